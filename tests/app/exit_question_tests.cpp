#include "exit_question_tests.h"

#include "app_test_support.h"
#include "test_support.h"

#include "app/command_catalogue.h"
#include "app/exit_question.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {
const QString webDirectory = QStringLiteral("https://www.2345.com/");
}

void ExitQuestionTests::dialogHasItsLayout()
{
    TemporarySettings settings;
    QWidget asking;
    asking.setGeometry(40, 60, 500, 400);
    asking.show();
    QVERIFY(QTest::qWaitForWindowExposed(&asking));
    TFrmMsG dialog(&asking);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("退出系统"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
    // Centred on the window that asks.
    QVERIFY((dialog.frameGeometry().center() - asking.frameGeometry().center()).manhattanLength() <=
            2);
    QCOMPARE(dialog.Label1->text(), QStringLiteral("您是否确定要退出系统？"));
    QCOMPARE(dialog.CheckBox1->text(), QStringLiteral("设2345万能网址大全为首页"));
    QCOMPARE(dialog.Button1->text(), QStringLiteral("是(&Y)"));
    QCOMPARE(dialog.Button2->text(), QStringLiteral("否(&N)"));
    QVERIFY(!dialog.answer);

    QTRY_COMPARE(QApplication::focusWidget(), dialog.Button1);
    QTest::keyClick(&dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.Button2);
    QTest::keyClick(&dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.CheckBox1);
}

// clang-format off
void ExitQuestionTests::startPageDecidesTheCheckBox_data()
{
    QTest::addColumn<QString>("startPage"); // a null text: no value at all
    QTest::addColumn<bool>("offered");
    QTest::newRow("value missing") << QString() << true;
    QTest::newRow("the web directory") << webDirectory << false;
    QTest::newRow("the web directory with blanks around") << "  " + webDirectory + " " << false;
    QTest::newRow("letter case differs") << "HTTPS://WWW.2345.COM/" << true;
    QTest::newRow("another page") << "about:blank" << true;
}
// clang-format on

void ExitQuestionTests::startPageDecidesTheCheckBox()
{
    QFETCH(QString, startPage);
    QFETCH(bool, offered);
    TemporarySettings settings;
    if (!startPage.isNull())
        WriteStartPage(startPage);
    TFrmMsG dialog;
    QCOMPARE(dialog.CheckBox1->isVisibleTo(&dialog), offered);
    QCOMPARE(dialog.CheckBox1->isChecked(), offered);

    // Nothing is written when the box is not offered; otherwise yes writes the address.
    dialog.Button1->click();
    QVERIFY(dialog.answer);
    QCOMPARE(ReadStartPage(), offered ? webDirectory : startPage);
}

void ExitQuestionTests::yesWritesTheStartPageOnlyWhenChecked_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked") << true;
    QTest::newRow("unchecked by the user") << false;
}

void ExitQuestionTests::yesWritesTheStartPageOnlyWhenChecked()
{
    QFETCH(bool, checked);
    TemporarySettings settings;
    WriteStartPage(QStringLiteral("http://old.example/"));
    TFrmMsG dialog;
    dialog.show();
    if (!checked)
        QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QVERIFY(dialog.answer);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ReadStartPage(), checked ? webDirectory : QStringLiteral("http://old.example/"));
}

// Without the check box the buttons move up under the question: no empty row is left.
void ExitQuestionTests::hiddenCheckBoxLeavesNoRow()
{
    TemporarySettings settings;
    TFrmMsG offering;
    WriteStartPage(webDirectory);
    TFrmMsG plain;
    QVERIFY(offering.CheckBox1->isVisibleTo(&offering));
    QVERIFY(!plain.CheckBox1->isVisibleTo(&plain));
    QVERIFY(plain.width() <= offering.width());
    QVERIFY(plain.height() < offering.height());
    plain.show();
    const int questionBottom =
        std::max(plain.Label1->geometry().bottom(), plain.Image1->geometry().bottom());
    QVERIFY(plain.Button1->y() - questionBottom <= 12);
}

// The key is created when it is missing, as the registry call creates it.
void ExitQuestionTests::startPageKeyIsCreated()
{
    TemporarySettings settings;
    QVERIFY(!QFile::exists(settings.startPageFile()));
    TFrmMsG dialog;
    QVERIFY(QFile::exists(settings.startPageFile()));
    QCOMPARE(ReadStartPage(), QString());
}

void ExitQuestionTests::noAndOtherWaysOutWriteNothing()
{
    TemporarySettings settings;
    {
        TFrmMsG dialog;
        dialog.show();
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        QVERIFY(!dialog.answer);
    }
    {
        TFrmMsG dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.answer);
    }
    QCOMPARE(ReadStartPage(), QString());

    settings.set(Setting::StartPageAddress, QString());
    TFrmMsG unconfigured;
    QVERIFY(!unconfigured.CheckBox1->isVisibleTo(&unconfigured));
}

// clang-format off
void ExitQuestionTests::everyWayOutAsksOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("yes");
    for (const char* way : {"close box", "退出系统", "退出 button"}) {
        QTest::addRow("%s, no", way) << QString::fromUtf8(way) << false;
        QTest::addRow("%s, yes", way) << QString::fromUtf8(way) << true;
    }
}
// clang-format on

void ExitQuestionTests::everyWayOutAsksOnce()
{
    QFETCH(QString, way);
    QFETCH(bool, yes);
    TemporarySettings settings;
    TFrmmain window;
    QSignalSpy ending(&window, &TFrmmain::applicationEnding);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int asked = 0;
    auto answer = [&](QWidget* modal) {
        auto* question = qobject_cast<TFrmMsG*>(modal);
        QVERIFY(question);
        ++asked;
        (yes ? question->Button1 : question->Button2)->click();
    };
    WhenModalShows(answer);
    if (way == QStringLiteral("close box"))
        window.close();
    else if (way == QStringLiteral("退出系统"))
        RunCatalogueCommand(window, u"dxBarButton5");
    else
        QTest::mouseClick(window.RzBitBtn4, Qt::LeftButton);

    QCOMPARE(asked, 1);
    QCOMPARE(window.isVisible(), !yes);
    QCOMPARE(ending.size(), yes ? 1 : 0);
    if (yes) {
        // The shutdown that follows closes the window again without a second question.
        QVERIFY(window.close());
        QCOMPARE(asked, 1);
        QCOMPARE(ending.size(), 1);
    }
}

void ExitQuestionTests::answerSeamAnswersWithoutADialog()
{
    TFrmMsG::setNextAnswer(false);
    QVERIFY(!ExitConfirm());
    TFrmMsG::setNextAnswer(true);
    QVERIFY(ExitConfirm());
}

// Only a web address is ever written, and the box names the host it would write.
// clang-format off
void ExitQuestionTests::boxNamesTheConfiguredAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("caption"); // empty: no box
    QTest::addColumn<QString>("written");
    QTest::newRow("the built-in web directory") << webDirectory << "设2345万能网址大全为首页" << webDirectory;
    QTest::newRow("another web directory") << "https://nav.example.org/home" << "设nav.example.org为首页" << "https://nav.example.org/home";
    QTest::newRow("without a scheme") << "nav.example.org" << "设nav.example.org为首页" << "http://nav.example.org";
    QTest::newRow("a local file") << "file:///etc/passwd" << "" << "";
    QTest::newRow("a script") << "javascript:alert(1)" << "" << "";
}
// clang-format on

void ExitQuestionTests::boxNamesTheConfiguredAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, caption);
    QFETCH(QString, written);
    TemporarySettings settings;
    settings.set(Setting::StartPageAddress, address);
    TFrmMsG dialog;
    QCOMPARE(dialog.CheckBox1->isVisibleTo(&dialog), !caption.isEmpty());
    if (!caption.isEmpty())
        QCOMPARE(dialog.CheckBox1->text(), caption);
    dialog.Button1->click();
    QVERIFY(dialog.answer);
    QCOMPARE(ReadStartPage(), written);
}

void ExitQuestionTests::startPageThatCannotBeWrittenKeepsTheQuestion()
{
    MessageRecorder recorder;
    TemporarySettings settings;
    QVERIFY(QDir().mkdir(settings.startPageFile())); // no file can be written there
    TFrmMsG dialog;
    dialog.show();
    QVERIFY(dialog.CheckBox1->isChecked());
    dialog.Button1->click();
    QCOMPARE(recorder.infos, QStringList{"未能设置浏览器首页：首页设置无法保存。"});
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.answer);
    // Without the box the program can still be left.
    QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    dialog.Button1->click();
    QVERIFY(dialog.answer);
}
