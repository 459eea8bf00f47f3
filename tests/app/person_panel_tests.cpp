#include "person_panel_tests.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/panels.h"
#include "app/person_panel.h"
#include "app/result_view.h"
#include "app/web_browser.h"
#include "core/gbk_text.h"
#include "core/result_pane.h"
#include "readings/personal_readings.h"
#include "test_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

// The window reads the program's own data files: 欧阳明华 counts 歐 15, 陽 17, 明 8, 華 14.

namespace {

// Types text key by key, as a keyboard or an input method that sends keys would.
void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void enterPerson(PersonPanel& panel, const QString& surname, const QString& givenName,
                 const QString& date, int hour, const QString& bloodType)
{
    panel.NameA->clear();
    panel.NameB->clear();
    panel.BirthDateEdit->clear();
    typeText(panel.NameA, surname);
    typeText(panel.NameB, givenName);
    QTest::keyClicks(panel.BirthDateEdit, date);
    panel.BirthHourBox->setCurrentIndex(panel.BirthHourBox->findData(hour));
    panel.BloodTypeBox->setCurrentIndex(panel.BloodTypeBox->findData(bloodType));
}

QStringList paneLines(const TFrmmain& window)
{
    return window.RzMemo1->toPlainText().split(u'\n');
}

} // namespace

void PersonPanelTests::typingFillsTheSubjectAndReadingsWriteThePane()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.showPersonPanel();
    PersonPanel& panel = *window.personPanel();
    QVERIFY(panel.isVisible());
    enterPerson(panel, QStringLiteral("欧阳"), QStringLiteral("明华"), QStringLiteral("1980-05-07"),
                8, QStringLiteral("A型"));

    QTest::mouseClick(panel.readingButton(PersonReading::NameAnalysis), Qt::LeftButton);
    const CurrentSubject& subject = window.subject;
    QCOMPARE(subject.Surname, QStringLiteral("欧阳"));
    QCOMPARE(subject.GivenName, QStringLiteral("明华"));
    QCOMPARE(subject.BloodType, QStringLiteral("A型"));
    QCOMPARE(ToGbk(subject.BirthTimeText).mid(3, 2), QByteArray(" 8"));
    QCOMPARE(subject.BirthDateText, QStringLiteral("1980-05-07"));
    QCOMPARE(subject.LunarDateText, QStringLiteral("庚申年三月廿三"));
    QCOMPARE(subject.StarSign, QStringLiteral("金牛座"));
    QCOMPARE(subject.Zodiac, QStringLiteral("猴"));
    QCOMPARE(subject.BirthdayKey, QStringLiteral("5月7日"));

    // The pane comes into view in place of the panel, showing its first line, and takes the
    // focus.
    QVERIFY(window.RzMemo1->isVisible());
    QVERIFY(!panel.isVisible());
    QCOMPARE(QApplication::focusWidget(), window.RzMemo1);
    QStringList lines = paneLines(window);
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines[0], QStringLiteral("欧阳明华，您的姓名经过系统的分析，结果如下："));
    QCOMPARE(lines.mid(3, 5),
             (QStringList{"天格：32", "地格：22", "人格：25", "总格：54", "外格：30"}));
    // The text of 总格 54 without indent, then the others under their headings.
    QVERIFY(lines[10].startsWith(QStringLiteral("【凶】石上栽花之数。")));
    QCOMPARE(lines.mid(11, 3), (QStringList{"", "补充：", "天格32分析："}));
    QVERIFY(lines[14].startsWith(QStringLiteral("    【吉】宝马金鞍之数。")));
    QVERIFY(lines[23].startsWith(QStringLiteral("    【半吉】浮沉不定之数。"))); // 外格 30
    QVERIFY(!window.RzMemo1->toPlainText().contains(QStringLiteral("无结果")));
    QCOMPARE(window.RzMemo1->textCursor().position(), 0);

    // Back on the panel the entry is still there; the next reading uses the same subject.
    QTest::mouseClick(window.resultView->backButton, Qt::LeftButton);
    QVERIFY(panel.isVisible());
    QVERIFY(!window.RzMemo1->isVisible());
    QCOMPARE(panel.NameA->text(), QStringLiteral("欧阳"));
    QTest::mouseClick(panel.readingButton(PersonReading::ThreeTalents), Qt::LeftButton);
    QVERIFY(window.RzMemo1->isVisible());
    lines = paneLines(window);
    QCOMPARE(lines.mid(0, 3),
             (QStringList{"欧阳明华，您的三才为木土木，经系统分析如下：", "", ""}));
    QVERIFY(lines[3].startsWith(QStringLiteral("    【大凶】人格之土上受天木所克")));
}

void PersonPanelTests::nameFieldsKeepOnlyChineseText()
{
    TFrmmain window;
    window.showPersonPanel();
    PersonPanel& panel = *window.personPanel();
    typeText(panel.NameA, QStringLiteral("a王 1"));
    QCOMPARE(panel.NameA->text(), QStringLiteral("王"));
    QTest::keyClick(panel.NameA, Qt::Key_Backspace);
    QCOMPARE(panel.NameA->text(), QString());

    // Text from an input method or a paste is filtered the same way.
    panel.NameB->insert(QStringLiteral("Ming明 华"));
    QCOMPARE(panel.NameB->text(), QStringLiteral("明华"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x欧"));
    panel.NameA->setFocus();
    QApplication::sendEvent(panel.NameA, &commit);
    QCOMPARE(panel.NameA->text(), QStringLiteral("欧"));
}

// clang-format off
void PersonPanelTests::inputFaultsAreShownAndWriteNothing_data()
{
    QTest::addColumn<PersonReading>("reading");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field"); // the one that takes the focus
    const PersonReading names = PersonReading::NameAnalysis;
    const PersonReading birthday = PersonReading::Birthday;
    QTest::newRow("no surname") << names << "" << "1980-05-07" << 8 << "请输入姓氏！" << "NameA";
    QTest::newRow("date before 1901") << birthday << "王" << "1899-05-07" << 8 << "出生日期须在1901年至2050年之间！" << "BirthDateEdit";
    QTest::newRow("no such date") << PersonReading::Zodiac << "王" << "1980-13-01" << 8 << "请输入正确的出生日期，例如1980-05-07！" << "BirthDateEdit";
    QTest::newRow("born after today") << PersonReading::Year << "王" << "2050-12-31" << 8 << "出生日期不能晚于今天！" << "BirthDateEdit";
    QTest::newRow("no hour") << birthday << "王" << "1980-05-07" << -1 << "请选择出生时辰！" << "BirthHourBox";
    QTest::newRow("血型论命 without a blood type") << PersonReading::BloodType << "王" << "" << -1 << "请选择血型！" << "BloodTypeBox";
}
// clang-format on

void PersonPanelTests::inputFaultsAreShownAndWriteNothing()
{
    QFETCH(PersonReading, reading);
    QFETCH(QString, surname);
    QFETCH(QString, date);
    QFETCH(int, hour);
    QFETCH(QString, message);
    QFETCH(QString, field);
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.showPersonPanel();
    PersonPanel& panel = *window.personPanel();
    enterPerson(panel, surname, QStringLiteral("明"), date, hour, QString());
    QTest::mouseClick(panel.readingButton(reading), Qt::LeftButton);
    QCOMPARE(recorder.infos, QStringList{message});
    QCOMPARE(QApplication::focusWidget()->objectName(), field);
    QVERIFY(window.subject.Surname.isEmpty());
    QVERIFY(panel.isVisible());
    QVERIFY(!window.RzMemo1->isVisible());
    QVERIFY(window.RzMemo1->toPlainText().isEmpty());
}

void PersonPanelTests::everyReadingHasAnEnabledButton()
{
    TFrmmain window;
    const QStringList captions{"姓名分析", "三才吉凶", "血型论命", "属相论命", "星座运程",
                               "生日论命", "本年运程", "情商解析", "星座实力", "星座名人",
                               "身体保健", "五大建议", "星座缺陷"};
    QSet<QString> names;
    for (int i = 0; i < PersonReadingCount; ++i) {
        const QPushButton* button = window.personPanel()->readingButton(PersonReading(i));
        QVERIFY(button);
        QCOMPARE(button->text(), captions[i]);
        names.insert(button->objectName());
        QVERIFY(button->isEnabled());
    }
    QCOMPARE(names.size(), PersonReadingCount);
    QVERIFY(!names.contains(QStringLiteral("RzBitBtn3")) && !names.contains("RzBitBtn5"));
}

// 张三, born 1980-05-07 at eight with blood type AB: each reading's button and its item of 算命
// or 星座 write what the reading itself writes for that subject.
void PersonPanelTests::buttonAndMenuItemWriteTheirReading_data()
{
    QTest::addColumn<PersonReading>("reading");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("expected");
    PersonEntry person{QStringLiteral("张"), QStringLiteral("三"), QDate(1980, 5, 7), 8,
                       QStringLiteral("AB型")};
    const CurrentSubject subject = SubjectOfPerson(person);
    const auto linesOf = [&](auto reading) {
        ResultLines pane;
        reading(subject, pane);
        return pane.lines;
    };
    const auto article = [&](StarSignArticleKind kind) {
        return linesOf(
            [kind](const CurrentSubject& s, ResultPane& p) { StarSignArticleReading(s, p, kind); });
    };
    using P = PersonReading;
    using K = StarSignArticleKind;
    QTest::newRow("血型论命") << P::BloodType << "Suanming08" << linesOf(BloodTypeReading);
    QTest::newRow("属相论命") << P::Zodiac << "Suanming06" << linesOf(ZodiacReading);
    QTest::newRow("生日论命") << P::Birthday << "Suanming04" << linesOf(BirthdayReading);
    QTest::newRow("星座运程") << P::StarSign << "Xingzuo06" << linesOf(StarSignReading);
    QTest::newRow("本年运程") << P::Year << "Xingzuo05" << linesOf(YearReading);
    QTest::newRow("情商解析") << P::EmotionalQuotient << "Xingzuo07"
                              << article(K::EmotionalQuotient);
    QTest::newRow("星座实力") << P::Strength << "Xingzuo08" << article(K::Strength);
    QTest::newRow("星座名人") << P::Celebrities << "Xingzuo09" << article(K::Celebrities);
    QTest::newRow("身体保健") << P::Health << "Xingzuo10" << article(K::Health);
    QTest::newRow("五大建议") << P::Advice << "Xingzuo11" << article(K::Advice);
    QTest::newRow("星座缺陷") << P::Flaws << "Xingzuo12" << article(K::Flaws);
}

void PersonPanelTests::buttonAndMenuItemWriteTheirReading()
{
    QFETCH(PersonReading, reading);
    QFETCH(QString, item);
    QFETCH(QStringList, expected);
    // The header, and real text from the program's own data files after the empty lines.
    QVERIFY(expected.first().startsWith(QStringLiteral("张三，")));
    QVERIFY(expected.last().trimmed().size() > 20);

    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    window.showPersonPanel();
    enterPerson(*window.personPanel(), QStringLiteral("张"), QStringLiteral("三"),
                QStringLiteral("1980-05-07"), 8, QStringLiteral("AB型"));
    QTest::mouseClick(window.personPanel()->readingButton(reading), Qt::LeftButton);
    QVERIFY(window.resultView->isVisible());
    QCOMPARE(window.RzMemo1->toPlainText(), expected.join(u'\n'));

    QTest::mouseClick(window.resultView->backButton, Qt::LeftButton);
    window.RzMemo1->clear();
    QAction* action = CatalogueAction(window, item);
    QCOMPARE(action->text(), PersonReadingCaption(reading));
    action->trigger();
    QVERIFY(window.resultView->isVisible());
    QCOMPARE(window.RzMemo1->toPlainText(), expected.join(u'\n'));
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());
}

void PersonPanelTests::hiddenStarItemsStayHidden()
{
    TFrmmain window;
    window.show();
    QMenu* stars = CatalogueMenu(window, u"mnuXingzuo");
    stars->popup(QPoint(200, 200));
    for (const char16_t* id :
         {u"Xingzuo01", u"Xingzuo02", u"Xingzuo03", u"Xingzuo04", u"Xingzuo15", u"Xingzuo16"}) {
        QAction* action = CatalogueAction(window, id);
        QVERIFY2(!action->isVisible(), qPrintable(action->text()));
        QVERIFY(stars->actionGeometry(action).isEmpty());
    }
    QVERIFY(!stars->actionGeometry(CatalogueAction(window, u"Xingzuo05")).isEmpty());
    stars->close();
}

void PersonPanelTests::panelAndPaneLieOverTheCentreBrowser()
{
    TFrmmain window;
    window.show();
    // A widget's place among its siblings is its place in the stack, the last one on top.
    const auto above = [&](QWidget* upper, QWidget* lower) {
        const QObjectList stack = window.RzPanel4->children();
        return stack.indexOf(upper) > stack.indexOf(lower);
    };

    const QRect browserPlace = window.EmbeddedWB1->geometry();
    window.showPersonPanel();
    QCOMPARE(window.RzPanel4->size(), QSize(616, 410)); // the panel fits without growing it
    QCOMPARE(window.personPanel()->geometry(), window.RzPanel4->rect());
    QVERIFY(above(window.personPanel(), window.EmbeddedWB1));
    QVERIFY(above(window.personPanel(), window.Image15));

    window.ShowResultPane();
    QCOMPARE(window.resultView->geometry(), window.RzPanel4->rect());
    QVERIFY(above(window.resultView, window.EmbeddedWB1));
    QVERIFY(!window.personPanel()->isVisible());

    // Closing the panel shows again what lay under it, untouched.
    QTest::mouseClick(window.resultView->backButton, Qt::LeftButton);
    QTest::mouseClick(window.personPanel()->CloseButton, Qt::LeftButton);
    QVERIFY(!window.personPanel()->isVisible() && !window.resultView->isVisible());
    QVERIFY(window.Image15->isVisible());
    QCOMPARE(window.EmbeddedWB1->geometry(), browserPlace);
}

void PersonPanelTests::sideBarAndNamingMenuReachThePanel()
{
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_PersonReadings"));
    QVERIFY(link);
    QVERIFY(link->text().contains(QStringLiteral("个人测算")));
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(window.personPanel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), window.personPanel()->NameA);
    QTest::mouseClick(window.personPanel()->CloseButton, Qt::LeftButton);

    // With nobody entered, 姓名分析 of 起名(&Q) brings the panel and says what is missing.
    QAction* analysis = CatalogueAction(window, u"Qiming04");
    QCOMPARE(analysis->text(), QStringLiteral("姓名分析"));
    analysis->trigger();
    QVERIFY(window.personPanel()->isVisible());
    QCOMPARE(recorder.infos, QStringList{"请输入姓氏！"});
    QVERIFY(!window.RzMemo1->isVisible());

    // Once entered, the menu items read the person the panel holds.
    enterPerson(*window.personPanel(), QStringLiteral("欧阳"), QStringLiteral("明华"),
                QStringLiteral("1980-05-07"), 8, QString());
    QTest::mouseClick(window.personPanel()->CloseButton, Qt::LeftButton);
    CatalogueAction(window, u"Qiming05")->trigger();
    QVERIFY(window.RzMemo1->isVisible());
    QVERIFY(paneLines(window).front().startsWith(QStringLiteral("欧阳明华，您的三才为木土木")));
    analysis->trigger();
    QCOMPARE(paneLines(window)[3], QStringLiteral("天格：32"));
    QCOMPARE(recorder.infos.size(), 1);
}
