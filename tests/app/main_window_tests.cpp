/*
 * Drives a real TFrmmain through Qt Test to check its start-up, fixed layout, centring, keyboard
 * reach, status line and the dialogs its commands open. Each test builds its own window on the
 * stack, so no test shares widgets with another. Dialogs are reached through global pointers such
 * as FrmWangming or FRM_Date, and through local QPointer guards that turn null once a dialog is
 * deleted. Before triggering a command that opens a modal dialog, a test registers a
 * WhenModalShows callback, and that callback checks and fills the dialog it is handed. Data-driven
 * tests pair a _data slot that adds rows with a test slot that fetches them by column name.
 */
#include "main_window_tests.h"

#include "app_test_support.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/panels.h"
#include "app/person_panel.h"
#include "app/promotion_panel.h"
#include "app/result_view.h"
#include "app/web_browser.h"
#include "calendar/almanac_dialog.h"
#include "calendar/date_win.h"
#include "calendar/day_chooser_window.h"
#include "calendar/today_card.h"
#include "core/clock.h"
#include "readings/mobile_dialog.h"
#include "readings/net_name_dialog.h"
#include "readings/number_dialogs.h"
#include "readings/pairing_dialogs.h"
#include "readings/qq_pair_dialog.h"
#include "test_support.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTimer>

#include <functional>

// Shows the window and checks the lazy start-up state. No web engine is loaded, no PersonPanel
// exists and no global shared OpenGL context exists. Then showPersonPanel must build the panel on
// demand.
void MainWindowTests::startUpLeavesTheWebEngineAndPersonPanelForLater()
{
    // This runs first in the program, as the main window starts in the program's own run.
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!WebEngineLoaded());
#ifdef Q_OS_LINUX
    // /proc/self/maps lists every file mapped into this process, so any loaded WebEngine library
    // shows up here however it came in.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("WebEngine"));
#endif
    QVERIFY(!window.findChild<PersonPanel*>());
    // The global share context exists only when OpenGL context sharing was switched on for the
    // application, which Qt WebEngine needs; null means start-up did not do that.
    QVERIFY(!QOpenGLContext::globalShareContext());

    // The panel is made when it is first shown, over the work area.
    window.showPersonPanel();
    PersonPanel* panel = window.findChild<PersonPanel*>();
    QVERIFY(panel && panel == window.personPanel() && panel->isVisible());
    // rect() starts at 0,0, so equality means the panel sits at the top-left of its parent with
    // exactly RzPanel4's size.
    QCOMPARE(panel->geometry(), window.RzPanel4->rect());
}

void MainWindowTests::windowHasItsLayout()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Moravel"));
    // With no maximize button and equal minimum and maximum sizes below, the window has no way to
    // change size.
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // It keeps its designed size: nothing to drag.
    QCOMPARE(window.minimumSize(), QSize(792, 566));
    QCOMPARE(window.maximumSize(), QSize(792, 566));
    QVERIFY(!window.RzStatusBar1->isSizeGripEnabled());

    // The fixed sizes add up to the client area. The height gives 566 − 22 menu − 84 RzPanel1 − 20
    // status bar = 440 for RzPanel3. The width gives 792 − 176 ScrollBox1 = 616. RzPanel4 is 440 −
    // 30 RzPanel5 = 410 high.
    QCOMPARE(window.menuBar()->height(), 22);
    QCOMPARE(window.RzPanel1->height(), 84);
    QCOMPARE(window.ScrollBox1->width(), 176);
    QCOMPARE(window.RzPanel5->height(), 30);
    QCOMPARE(window.RzStatusBar1->height(), 20);
    QCOMPARE(window.RzPanel3->size(), QSize(616, 440));
    QCOMPARE(window.RzPanel4->size(), QSize(616, 410));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("RzStatusPane1"))->width(), 463);

    const QList<QPushButton*> buttons{window.RzButton2, window.RzButton3, window.RzBitBtn3,
                                      window.RzBitBtn5, window.RzBitBtn4};
    const QStringList captions{"帮助中心", "关于系统", "QQ服务", "客户服务", "退出"};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->text(), captions[i]);
        // Every button is 72 by 21 except index 3 (RzBitBtn5), which is 80 wide. From the second
        // button on, each must start right of the previous one's right edge, so the five stay in
        // order left to right without overlapping.
        QCOMPARE(buttons[i]->size(), QSize(i == 3 ? 80 : 72, 21));
        if (i > 0)
            QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->geometry().left());
    }

    for (const char* name : {"EmbeddedWB1", "EmbeddedWB2"}) {
        auto* browser = window.findChild<WebBrowser*>(QLatin1String(name));
        QVERIFY(browser);
        QVERIFY(!browser->isVisible());
    }
    // No promotion server is configured: both browsers are hidden out of sight.
    QCOMPARE(window.EmbeddedWB1->geometry(), QRect(2, PromotionPanel::HiddenCentreTop, 595, 359));
    QCOMPARE(window.EmbeddedWB2->geometry(), QRect(-12, PromotionPanel::HiddenBannerTop, 803, 107));
    QVERIFY(!window.Memo1->isVisible());
    QVERIFY(window.Image15->isVisible());
}

void MainWindowTests::windowOpensCentredOnTheScreen()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    // The frame is 800 by 600 pixels around the client area, wherever the desktop draws it.
    const QPoint frameCentre = window.pos() + QPoint(400, 300);
    // The frame centre may be one pixel off the available area's centre on each axis, which allows
    // for rounding when an odd length is halved.
    QVERIFY(qAbs(frameCentre.x() - (area.x() + area.width() / 2)) <= 1);
    QVERIFY(qAbs(frameCentre.y() - (area.y() + area.height() / 2)) <= 1);
}

void MainWindowTests::resultPaneIsHiddenReadOnlyAndQuiet()
{
    TFrmmain window;
    window.show();
    QPlainTextEdit* pane = window.RzMemo1;
    QVERIFY(!pane->isVisible());
    QVERIFY(pane->isReadOnly());
    QVERIFY(pane->toPlainText().isEmpty());
    QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(pane->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(pane->palette().color(QPalette::Base), QColor(246, 255, 238));
    // Equal active and inactive highlight colours keep a selection looking the same when the
    // window loses focus.
    QCOMPARE(pane->palette().color(QPalette::Inactive, QPalette::Highlight),
             pane->palette().color(QPalette::Active, QPalette::Highlight));
    // Every text field of the current subject starts empty, so no reading has a person until one
    // is entered.
    const CurrentSubject& subject = window.subject;
    for (const QString* field :
         {&subject.Surname, &subject.GivenName, &subject.BloodType, &subject.BirthTimeText,
          &subject.BirthDateText, &subject.LunarDateText, &subject.StarSign, &subject.Zodiac,
          &subject.BirthdayKey}) {
        QVERIFY(field->isEmpty());
    }
}

void MainWindowTests::keyboardReachesEveryCommand()
{
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // F1, Ctrl+S and Ctrl+O on the window itself.
    const QList<std::pair<const char16_t*, QKeySequence>> keys{
        {u"dxBarButton50", QKeySequence(Qt::Key_F1)},
        {u"SaveResultItem", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {u"OpenRecordItem", QKeySequence(Qt::CTRL | Qt::Key_O)}};
    for (const auto& [id, key] : keys) {
        QAction* action = CatalogueAction(window, id);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), key);
        // A QAction's shortcut works only while the action is added to a visible widget. Being in
        // the window's own list lets the key work wherever the focus is in the window.
        QVERIFY(window.actions().contains(action));
    }

    // Enter on a focused side-bar link runs it.
    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_dxBarButton19"));
    QVERIFY(link);
    // The link's own handlers are removed first, so pressing Return only counts a click here
    // instead of running the real command.
    QObject::disconnect(link, &QPushButton::clicked, nullptr, nullptr);
    int clicks = 0;
    connect(link, &QPushButton::clicked, &window, [&] { ++clicks; });
    link->setFocus();
    // Outside a dialog a QPushButton is not autoDefault and ignores Return by default. A count of
    // one therefore shows that the link was set up to answer Return.
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(clicks, 1);

    // Tab runs from the result pane along the row under it, then along the bar.
    QList<QWidget*> order{window.RzMemo1};
    for (const char* name : {"ResultBackButton", "Result_SaveResultItem", "Result_SaveResultAsItem",
                             "Result_OpenRecordItem"})
        order << window.resultView->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(!order.contains(nullptr));
    order << window.RzButton2 << window.RzButton3 << window.RzBitBtn3 << window.RzBitBtn5
          << window.RzBitBtn4;
    // Ten widgets: the pane, the four buttons of the result row and the five bar buttons.
    QCOMPARE(order.size(), 10);
    QWidget* at = order.front();
    // Walks the focus chain from the pane, skipping widgets not in the list, and requires the next
    // listed widget reached to be the expected one. The chain is circular, so the inner loop
    // always stops. Object names are compared so that a failure prints which widget came out of
    // order.
    for (qsizetype i = 1; i < order.size(); ++i) {
        do
            at = at->nextInFocusChain();
        while (!order.contains(at));
        QCOMPARE(at->objectName(), order[i]->objectName());
    }
}

// clang-format off
void MainWindowTests::numberCommandsOpenAFreshDialogEachTime_data()
{
    // Each row gives a menu action id and the title its modal dialog must show.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::newRow("QQ号码分析") << "dxBarButton22" << "QQ号码测试";
    QTest::newRow("更多数字分析") << "dxBarButton23" << "任意号码分析";
}
// clang-format on

void MainWindowTests::numberCommandsOpenAFreshDialogEachTime()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    TFrmmain window;
    window.show();
    auto* action = window.findChild<QAction*>(id);

    QPointer<QWidget> first;
    // The first opening types 12345, presses Return and expects RzLabel10 to hold a result. The
    // QPointer lets the test see when that dialog is deleted.
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), caption);
        QVERIFY(modal->isModal());
        first = modal;
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("edtmun"));
        QTest::keyClicks(field, QStringLiteral("12345"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!modal->findChild<QLabel*>(QStringLiteral("RzLabel10"))->text().isEmpty());
    });
    action->trigger();
    // QTRY_VERIFY keeps processing events, which lets queued deletions run before the guard is
    // read.
    QTRY_VERIFY(first.isNull());

    // The second opening must show an empty field and an empty label, so it is a new dialog rather
    // than the first one reused.
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("edtmun"))->text(), QString());
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("RzLabel10"))->text(), QString());
    });
    action->trigger();
    // Whichever row ran, the global pointers of both number dialogs must end null.
    QTRY_VERIFY(FrmQQhm.isNull() && Frm_onther.isNull());
}

void MainWindowTests::calendarCommandOpensAFreshWindowEachTime()
{
    TFrmmain window;
    window.show();
    auto* action = window.findChild<QAction*>(QStringLiteral("dxBarButton43"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("万年历法"));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("SideLink_dxBarButton43")));

    QPointer<QWidget> first;
    WhenModalShows([&](QWidget* modal) {
        QVERIFY(qobject_cast<TFRM_Date*>(modal));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Moravel 万年历"));
        QVERIFY(modal->isModal());
        first = modal;
    });
    action->trigger();
    // Closing does not free the window; the next opening does.
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    WhenModalShows([&](QWidget* modal) {
        // By the second opening the first window has already been deleted, and the dialog on
        // screen is the one FRM_Date now points at.
        QVERIFY(first.isNull());
        QCOMPARE(modal, FRM_Date.data());
    });
    action->trigger();
    // After this opening FRM_Date still holds a window, which stays until the next opening.
    QVERIFY(FRM_Date);
}

// 黄道吉日 opens another modeless dialog each time, the main window staying usable; each
// frees itself when closed. The side bar's 择吉 opens the day chooser the same way.
void MainWindowTests::almanacCommandsOpenModelessWindows()
{
    TFrmmain window;
    window.show();
    QAction* almanac = window.findChild<QAction*>(QStringLiteral("dxBarButton291"));
    QVERIFY(almanac);
    almanac->trigger();
    // FormHuangdao holds the window opened last, so reading it after each trigger yields two
    // distinct windows.
    QPointer<TFormHuangdao> first = FormHuangdao;
    almanac->trigger();
    QPointer<TFormHuangdao> second = FormHuangdao;
    QVERIFY(first && second && first != second);
    QVERIFY(first->isVisible() && second->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // Being parented to the main window, any almanac window still open is deleted along with it.
    QCOMPARE(first->parentWidget(), &window);

    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(second);
    second->close();
    // Once the second window is deleted, the global FormHuangdao also reads null.
    QTRY_VERIFY(!FormHuangdao);

    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_Zeji"));
    QVERIFY(link && link->isEnabled());
    QVERIFY(link->text().endsWith(QStringLiteral("择吉")));
    QTest::mouseClick(link, Qt::LeftButton);
    // findChild on the main window shows that the day chooser is one of its children.
    auto* chooser = window.findChild<DayChooserWindow*>();
    QVERIFY(chooser && chooser->isVisible() && !chooser->isModal());
    QPointer<DayChooserWindow> guard = chooser;
    chooser->close();
    QTRY_VERIFY(!guard);
}

void MainWindowTests::netNameCommandOpensAFreshDialogEachTime()
{
    // Records the information messages raised during the test, which are checked at the end.
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    auto* action = window.findChild<QAction*>(QStringLiteral("dxBarButton82"));
    QCOMPARE(action->text(), QStringLiteral("网名分析"));
    QCOMPARE(action->statusTip(), QStringLiteral("网名与性格"));
    QMenu* tools = nullptr;
    // Finds the 工具(&G) menu by its caption. 网名分析 must then sit directly after the dxBarButton23
    // item. If that item were absent, indexOf would give −1 and the check would demand that the
    // action come first.
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->text() == QStringLiteral("工具(&G)"))
            tools = menu->menu();
    }
    QVERIFY(tools);
    const QList<QAction*> items = tools->actions();
    const auto* anyNumber = window.findChild<QAction*>(QStringLiteral("dxBarButton23"));
    QCOMPARE(items.indexOf(action), items.indexOf(anyNumber) + 1);
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("SideLink_dxBarButton82")));

    QPointer<QWidget> first;
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal, FrmWangming.data());
        QCOMPARE(modal->windowTitle(), QStringLiteral("网名与性格"));
        QVERIFY(modal->isModal());
        first = modal;
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("edtmun"));
        QTest::keyClicks(field, QStringLiteral("xiaoming"));
        QTest::keyClick(field, Qt::Key_Return);
        // The reading for xiaoming is a fixed text, so the whole label can be compared.
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("RzLabel8"))->text(),
                 QStringLiteral("你的性格：大丈夫主义者"));
    });
    action->trigger();
    QTRY_VERIFY(first.isNull());
    QVERIFY(FrmWangming.isNull());

    // The reopened dialog is blank. Return is pressed with the field still empty to raise the
    // empty-name message.
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("edtmun"))->text(), QString());
        QCOMPARE(modal->findChild<QLabel*>(QStringLiteral("RzLabel8"))->text(), QString());
        QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("edtmun")), Qt::Key_Return);
    });
    action->trigger();
    QTRY_VERIFY(FrmWangming.isNull());
    // Only the empty-name attempt raised a message, and only one; the earlier reading raised none.
    QCOMPARE(recorder.infos, QStringList{"请输入你的网名！"});
}

void MainWindowTests::mobileAndPairingCommandsOpenFreshDialogs()
{
    TFrmmain window;
    window.show();
    auto* mobile = window.findChild<QAction*>(QStringLiteral("dxBarButton19"));
    QCOMPARE(mobile->text(), QStringLiteral("手机号码分析"));
    QPointer<QWidget> first;
    WhenModalShows([&](QWidget* modal) {
        // The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(modal, static_cast<QWidget*>(Frm_SJcs.data()));
        QCOMPARE(modal->windowTitle(), QStringLiteral("手机号码测算"));
        first = modal;
    });
    mobile->trigger();
    // Closing only hides the mobile dialog; the next opening frees it.
    QVERIFY(first && !first->isVisible());
    WhenModalShows([&](QWidget* modal) {
        QVERIFY(first.isNull());
        QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("edtmun"))->text(), QString());
    });
    mobile->trigger();

    auto* pairing = window.findChild<QAction*>(QStringLiteral("dxBarButton280"));
    QCOMPARE(pairing->text(), QStringLiteral("QQ缘分配对"));
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("QQ号码缘分配对"));
        first = modal;
    });
    pairing->trigger();
    // The pairing dialog and its global FormQQpeidui must both be gone once it closes.
    QTRY_VERIFY(first.isNull() && FormQQpeidui.isNull());
}

// clang-format off
void MainWindowTests::pairingWindowsOpenFreshFromMenuAndSideBar_data()
{
    // The columns are the action id, the dialog title, and the texts for the first and second
    // inputs.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("缘分测试") << "dxBarButton52" << "缘分测试" << "张三" << "李四";
    QTest::newRow("星座配对") << "dxBarButton27" << "星座配对" << "双鱼座" << "白羊座";
    QTest::newRow("生肖配对") << "dxBarButton26" << "生肖配对" << "鼠" << "马";
    QTest::newRow("血型配对") << "dxBarButton28" << "血型配对" << "O型" << "A型";
    // This id comes from the 星座 menu and does not start with dxBarButton, so the side-bar part of
    // the test is skipped for it.
    QTest::newRow("星座缘分 of the 星座 menu") << "Xingzuo13" << "星座配对" << "狮子座" << "狮子座";
}
// clang-format on

// Each opening shows a fresh window whose first field has the focus; a reading fills the
// result from the program's own tables; the side bar offers the four menu items.
void MainWindowTests::pairingWindowsOpenFreshFromMenuAndSideBar()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    QFETCH(QString, first);
    QFETCH(QString, second);
    MessageRecorder recorder;
    TFrmmain window;
    window.show();
    QAction* action = CatalogueAction(window, id);
    QVERIFY(action && action->isEnabled());

    // An input is treated as a combo box if it is one, and otherwise as a line edit.
    const auto enter = [](QWidget* input, const QString& text) {
        if (auto* choice = qobject_cast<QComboBox*>(input))
            choice->setCurrentText(text);
        else
            static_cast<QLineEdit*>(input)->setText(text);
    };
    QPointer<QWidget> opened;
    WhenModalShows([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), caption);
        QVERIFY(qobject_cast<PairingDialog*>(modal));
        opened = modal;
        QWidget* firstInput = modal->findChild<QWidget*>(QStringLiteral("firstInput"));
        // QTRY_COMPARE waits until the focus has settled on the first input after the dialog
        // appears.
        QTRY_COMPARE(QApplication::focusWidget(), firstInput);
        enter(firstInput, first);
        enter(modal->findChild<QWidget*>(QStringLiteral("secondInput")), second);
        QTest::keyClick(modal, Qt::Key_Return);
        const auto* result = modal->findChild<QPlainTextEdit*>(QStringLiteral("resultText"));
        // A result longer than 100 characters shows that a real reading was written, not an empty
        // or short message.
        QVERIFY(result->toPlainText().size() > 100);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    action->trigger();
    QTRY_VERIFY(opened.isNull());
    // A valid pair must raise no information or error message.
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());

    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_") + id);
    // For dxBarButton ids the side-bar link must work too. Its opening must show an empty result,
    // which proves the dialog is a fresh one.
    if (id.startsWith(QStringLiteral("dxBarButton"))) {
        QVERIFY(link && link->isEnabled());
        WhenModalShows([&](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), caption);
            const auto* result = modal->findChild<QPlainTextEdit*>(QStringLiteral("resultText"));
            QVERIFY(result->toPlainText().isEmpty());
        });
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // Whatever row ran, every pairing global is null once its dialog has closed.
    QTRY_VERIFY(StarSignPairing.isNull() && ZodiacPairing.isNull() && BloodTypePairing.isNull() &&
                NameAffinity.isNull());
}

void MainWindowTests::statusLineShowsTodayWithItsLunarDate()
{
    // Worked cases of TodayLine. A normal day gives "今天是", the date and weekday, the lunar date
    // and, on 2008-02-04, the term 立春. Scheduled holidays and make-up workdays switch to "今天："
    // with their label and drop the lunar part. A 2031 new year with no schedule keeps the lunar
    // form. 2051-01-01 shows only the date and weekday.
    QCOMPARE(TFrmmain::TodayLine(QDate(2008, 2, 4)),
             QStringLiteral("今天是 2008年2月4日 星期一  农历腊月廿八 立春"));
    QCOMPARE(TFrmmain::TodayLine(QDate(2008, 2, 7)),
             QStringLiteral("今天：春节放假  2008年2月7日 星期四"));
    QCOMPARE(TFrmmain::TodayLine(QDate(2026, 2, 14)),
             QStringLiteral("今天：调休上班  2026年2月14日 星期六"));
    QCOMPARE(TFrmmain::TodayLine(QDate(2031, 1, 23)), // 春节 of a year without schedule
             QStringLiteral("今天是 2031年1月23日 星期四  农历正月初一"));
    QCOMPARE(TFrmmain::TodayLine(QDate(2051, 1, 1)), QStringLiteral("今天是 2051年1月1日 星期日"));

    // The window reads the one clock; on a make-up workday the status bar says so, and today's
    // almanac card lies in the work area.
    const ScopedToday today(QDate(2026, 2, 14));
    TFrmmain window;
    const auto* date = window.findChild<QLabel*>(QStringLiteral("RzStatusPane2"));
    QCOMPARE(date->text(), QStringLiteral("今天：调休上班  2026年2月14日 星期六"));
    // The lunar date sits in the tooltip. Any U+2060 word joiners are stripped first so the lunar
    // text can be matched as one string.
    QVERIFY(date->toolTip().remove(QChar(0x2060)).contains(QStringLiteral("农历腊月廿七")));
    QCOMPARE(window.todayCard->day(), QDate(2026, 2, 14));
    QCOMPARE(window.todayCard->parentWidget(), window.RzPanel4);
}

void MainWindowTests::scrollResultToTopKeepsTheText()
{
    TFrmmain window;
    window.show();
    // The pane is shown so that its scroll bar gets a real range.
    window.RzMemo1->show();
    // Scrolling an empty pane to the top must leave it empty.
    window.ScrollResultToTop();
    QCOMPARE(window.RzMemo1->toPlainText(), QString());

    // One long first line plus 80 short ones make the text taller than the pane, so the bar has
    // room to move.
    QStringList lines{QStringLiteral("张三，您的血型为A型，经系统分析如下：") +
                      QString(400, QChar(0x5409))};
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("    第%1行").arg(i);
    const QString text = lines.join(u'\n');
    window.RzMemo1->setPlainText(text);
    window.RzMemo1->moveCursor(QTextCursor::End);
    QScrollBar* bar = window.RzMemo1->verticalScrollBar();
    // Moving the cursor to the end scrolls down. QTRY waits until the layout has moved the bar off
    // its minimum.
    QTRY_VERIFY(bar->value() > bar->minimum());

    // Scrolling to the top must reset both the bar and the cursor to the start without changing
    // the text.
    window.ScrollResultToTop();
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(window.RzMemo1->textCursor().position(), 0);
    QCOMPARE(window.RzMemo1->toPlainText(), text);
}

// clang-format off
void MainWindowTests::nameKeyFiltersKeepOnlyWideCharacters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Chinese character") << 0x5f20 << true;
    QTest::newRow("code 127") << 127 << true;
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("Enter") << 13 << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("digit") << int('5') << false;
    QTest::newRow("blank") << int(' ') << false;
}
// clang-format on

void MainWindowTests::nameKeyFiltersKeepOnlyWideCharacters()
{
    QFETCH(int, code);
    QFETCH(bool, kept);
    TFrmmain window;
    QChar a(code), b(code);
    // Both handlers take the character by reference and reset it to a null QChar when they reject
    // it. For example, 'a' becomes QChar(), while 0x5f20, 8, 13 and 127 pass through unchanged.
    window.NameAKeyPress(a);
    window.NameBKeyPress(b);
    QCOMPARE(a, kept ? QChar(code) : QChar());
    // Both name fields must filter alike.
    QCOMPARE(b, a);
}

void MainWindowTests::statusLinesFitOnHolidays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::newRow("清明节 on the day of 清明") << QDate(2026, 4, 5);
    QTest::newRow("the longest holiday name") << QDate(2015, 9, 3);
    QTest::newRow("a Saturday of work") << QDate(2026, 2, 14);
    QTest::newRow("a long date with a term") << QDate(2026, 12, 22);
    QTest::newRow("the longest lunar date with a term") << QDate(2026, 11, 22);
}

// For each pinned day, the two status panes must sit side by side, and the date pane must be at
// least as wide as its text needs so the line is not cut.
void MainWindowTests::statusLinesFitOnHolidays()
{
    QFETCH(QDate, today);
    const ScopedToday pinned(today);
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The width is fixed at 792, so whether the text fits depends only on how the panes share it.
    QCOMPARE(window.width(), 792);
    const auto* welcome = window.findChild<QLabel*>(QStringLiteral("RzStatusPane1"));
    const auto* date = window.findChild<QLabel*>(QStringLiteral("RzStatusPane2"));
    QVERIFY2(date->x() >= welcome->geometry().right(), "the panes lie side by side");
    QVERIFY2(date->width() >= date->sizeHint().width(), qPrintable(date->text()));
}
