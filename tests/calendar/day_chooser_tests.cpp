#include "day_chooser_tests.h"

#include "calendar/almanac_dialog.h"
#include "calendar/day_chooser.h"
#include "calendar/day_chooser_window.h"
#include "core/clock.h"
#include "data/connection_strings.h"
#include "test_support.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>

namespace {

QString fixtureAlmanac()
{
    return ConnectionStringFor(
        QDir(QStringLiteral(MORAVEL_DATA_FIXTURES)).filePath("KelBirth.dll"));
}

QList<QDate> datesOf(const QList<ChosenDay>& days)
{
    QList<QDate> dates;
    for (const ChosenDay& day : days)
        dates << day.date;
    return dates;
}

} // namespace

// clang-format off
void DayChooserTests::choosesWholeTermsSuitedAndNotUnsuited_data()
{
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<QDate>>("dates");
    const QDate march1(2009, 3, 1);
    const QDate march31(2009, 3, 31);
    QTest::newRow("unsuited on the same day drops it") << "嫁娶" << march1 << march31 << QList<QDate>{march1};
    QTest::newRow("range bounds are included") << "嫁娶" << march1 << QDate(2009, 4, 1) << QList<QDate>{march1, QDate(2009, 4, 1)};
    QTest::newRow("one-day range") << "嫁娶" << QDate(2009, 4, 1) << QDate(2009, 4, 1) << QList<QDate>{QDate(2009, 4, 1)};
    QTest::newRow("the glossary's 立卷 is 立券") << "立卷" << march1 << march31 << QList<QDate>{QDate(2009, 3, 3)};
    QTest::newRow("a part of a term is no term") << "池" << march1 << march31 << QList<QDate>{};
    QTest::newRow("诸事不宜 names no term") << "祭祀" << march1 << march31 << QList<QDate>{QDate(2009, 3, 2), QDate(2009, 3, 5)};
    QTest::newRow("a term in 忌 only") << "行丧" << march1 << march31 << QList<QDate>{};
}
// clang-format on

void DayChooserTests::choosesWholeTermsSuitedAndNotUnsuited()
{
    QFETCH(QString, purpose);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<QDate>, dates);
    const QList<ChosenDay> days = ChooseDays(fixtureAlmanac(), purpose, first, last);
    QCOMPARE(datesOf(days), dates);
    if (!days.isEmpty() && days.front().date == QDate(2009, 3, 1)) {
        QCOMPARE(days.front().nn, QStringLiteral("测试日一"));
        QCOMPARE(days.front().suici, QStringLiteral("干支一"));
        QCOMPARE(days.front().cong, QStringLiteral("冲煞一"));
    }
}

// The fifteen of the menu, then the others by the number of days they suit, markers left out.
void DayChooserTests::purposesPutTheMenuFirst()
{
    const QStringList expected =
        MenuPurposes() + QStringList{QStringLiteral("开池"), QStringLiteral("扫舍"),
                                     QStringLiteral("沐浴"), QStringLiteral("立券"),
                                     QStringLiteral("作灶"), QStringLiteral("斋醮"),
                                     QStringLiteral("行丧")};
    QCOMPARE(AlmanacPurposes(fixtureAlmanac()), expected);
    QCOMPARE(MenuPurposes().size(), 15);

    const QStringList all = AlmanacPurposes(BirthConnectionString());
    QCOMPARE(all.mid(0, 15), MenuPurposes());
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    for (const char16_t* marker : {u"余事勿取", u"诸事不宜", u"无"})
        QVERIFY(!all.contains(QString::fromUtf16(marker)));
    QVERIFY(all.contains(QStringLiteral("立券")));
}

// Checked day by day against the calendar library: every day of May 2026 whose 宜 holds 嫁娶
// and whose 忌 does not.
void DayChooserTests::mayOf2026ForAWedding()
{
    QList<QDate> expected;
    for (int day : {4, 5, 6, 11, 12, 14, 18, 20, 22, 24, 26, 29, 30})
        expected << QDate(2026, 5, day);
    const QList<ChosenDay> days =
        ChooseDays(BirthConnectionString(), QStringLiteral("嫁娶"), {2026, 5, 1}, {2026, 5, 31});
    QCOMPARE(datesOf(days), expected);
    QCOMPARE(days[1].nn, QStringLiteral("星期二 农历丙午(马)年三月十九 立夏"));
    QCOMPARE(days[1].suici, QStringLiteral("丙午年 癸巳月 己卯日"));
    QCOMPARE(days[1].cong, QStringLiteral("冲鸡(癸酉)煞西"));
}

void DayChooserTests::windowListsDaysAndOpensOne()
{
    const ScopedToday today(QDate(2026, 5, 20));
    QWidget owner;
    auto* window = new DayChooserWindow(&owner);
    QPointer<DayChooserWindow> guard = window;
    window->show();
    QCOMPARE(window->monthEdit->date(), QDate(2026, 5, 20));
    QCOMPARE(window->firstDayEdit->date(), QDate(2026, 5, 20));
    QCOMPARE(window->lastDayEdit->date(), QDate(2026, 6, 18));
    QVERIFY(window->wholeMonth->isChecked());
    QCOMPARE(window->purposeBox->itemText(2), QStringLiteral("嫁娶"));
    window->purposeBox->setCurrentIndex(2);
    QTest::mouseClick(window->searchButton, Qt::LeftButton);
    QCOMPARE(window->dayList->topLevelItemCount(), 13);
    QTreeWidgetItem* fifth = window->dayList->topLevelItem(1);
    QCOMPARE(fifth->text(0), QStringLiteral("2026-05-05"));
    QCOMPARE(fifth->text(3), QStringLiteral("冲鸡(癸酉)煞西"));
    QVERIFY(window->summary->text().contains(QStringLiteral("13")));

    emit window->dayList->itemActivated(fifth, 0);
    QVERIFY(FormHuangdao);
    QCOMPARE(FormHuangdao->parentWidget(), &owner);
    QCOMPARE(FormHuangdao->Label1->text(),
             QStringLiteral("2026-05-05  星期二 农历丙午(马)年三月十九 立夏"));
    QCOMPARE(FormHuangdao->SYear->currentText(), QStringLiteral("2026"));
    FormHuangdao->close();

    window->purposeBox->setCurrentText(QStringLiteral("行丧"));
    window->firstDayEdit->setDate({2026, 1, 1});
    window->lastDayEdit->setDate({2026, 12, 31});
    QVERIFY(window->dayRange->isChecked());
    QTest::mouseClick(window->searchButton, Qt::LeftButton);
    QCOMPARE(window->dayList->topLevelItemCount(), 0);
    QCOMPARE(window->summary->text(),
             QStringLiteral("2026-01-01 至 2026-12-31没有宜行丧而不忌行丧的日子。"));

    QTest::mouseClick(window->closeButton, Qt::LeftButton);
    QTRY_VERIFY(!guard);
}

void DayChooserTests::windowRejectsAReversedRange()
{
    MessageRecorder messages;
    DayChooserWindow window;
    window.firstDayEdit->setDate({2026, 5, 31});
    window.lastDayEdit->setDate({2026, 5, 1});
    QTest::mouseClick(window.searchButton, Qt::LeftButton);
    QCOMPARE(messages.infos, QStringList{QStringLiteral("结束的日子不能早于开始的日子!")});
    QCOMPARE(window.dayList->topLevelItemCount(), 0);
}

// A menu purpose the almanac writes otherwise would find no day in a whole year.
void DayChooserTests::everyMenuPurposeIsAnAlmanacWord()
{
    for (const QString& purpose : MenuPurposes()) {
        QVERIFY2(
            !ChooseDays(BirthConnectionString(), purpose, {2026, 1, 1}, {2026, 12, 31}).isEmpty(),
            qPrintable(purpose));
    }
}

// clang-format off
void DayChooserTests::windowSearchesTheComingDays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("summary");
    QTest::newRow("thirty days, today included") << QDate(2026, 5, 20) << "嫁娶" << QDate(2026, 6, 18) << "嫁娶吉日：按黄历用语“嫁娶”查找" << "2026-05-20 至 2026-06-18宜嫁娶而不忌嫁娶的日子共 13 天，双击一天可看全天黄历。";
    QTest::newRow("a word the almanac writes otherwise") << QDate(2026, 5, 20) << "立卷" << QDate(2026, 6, 18) << "立卷吉日：黄历写作“立券”，按此查找" << "2026-05-20 至 2026-06-18宜立券而不忌立券的日子共 9 天，双击一天可看全天黄历。";
    QTest::newRow("the almanac ends before the thirty days") << QDate(2050, 12, 20) << "祭祀" << QDate(2050, 12, 31) << "祭祀吉日：按黄历用语“祭祀”查找" << "2050-12-20 至 2050-12-31宜祭祀而不忌祭祀";
}
// clang-format on

void DayChooserTests::windowSearchesTheComingDays()
{
    QFETCH(QDate, today);
    QFETCH(QString, purpose);
    QFETCH(QDate, last);
    QFETCH(QString, note);
    QFETCH(QString, summary);
    const ScopedToday pinned(today);
    DayChooserWindow window;
    window.wholeMonth->setChecked(true);
    window.searchComingDays(purpose, purpose + QStringLiteral("吉日"));
    QVERIFY(window.dayRange->isChecked());
    QCOMPARE(window.firstDayEdit->date(), today);
    QCOMPARE(window.lastDayEdit->date(), last);
    QCOMPARE(window.termNote->text(), note);
    QVERIFY2(window.summary->text().startsWith(summary), qPrintable(window.summary->text()));
    QCOMPARE(window.dayList->topLevelItemCount(),
             ChooseDays(BirthConnectionString(), purpose, today, last).size());

    // Choosing another purpose drops the command's name from the note.
    window.purposeBox->setCurrentText(QStringLiteral("出行"));
    QCOMPARE(window.termNote->text(), QStringLiteral("按黄历用语“出行”查找"));
}
