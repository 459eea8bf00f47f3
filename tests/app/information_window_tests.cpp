/*
 * Drives the main window's information commands end to end: the about box, the service window, web
 * page windows, the help window, and links handed to the desktop. Each test fills a
 * TemporarySettings before it builds the window, so the window reads those values. Commands are
 * reached through the catalogue by id (RunCatalogueCommand, CatalogueAction) or by clicking the
 * twin push button. Modal dialogs are inspected in a WhenModalShows callback registered before the
 * command runs. Links followed are read from a DesktopRecorder's urls list in the order they were
 * handed over. Web page checks poll with long QTRY timeouts because the engine loads
 * asynchronously.
 */
#include "information_window_tests.h"

#include "app_test_support.h"

#include "app/about_box.h"
#include "app/command_catalogue.h"
#include "app/entertainment_notice.h"
#include "app/help.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/service_window.h"
#include "app/settings.h"
#include "app/web_browser.h"
#include "app/web_page_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

#include <memory>

namespace {

// Gives the four contact settings distinct values so each can be found later; for example, 12345
// must show in the about box's contact text and again as the Uin parameter of the chat link.
void configureContacts(TemporarySettings& settings)
{
    settings.set(Setting::QQNumber, QStringLiteral("12345"));
    settings.set(Setting::SupportEmail, QStringLiteral("help@example.org"));
    settings.set(Setting::SupportPhone, QStringLiteral("010-12345678"));
    settings.set(Setting::HomePage, QStringLiteral("https://example.org/"));
}

// A failing QVERIFY here returns only from this helper, so the calling test carries on and fails
// at a later check; QFile closes on destruction, so the bytes are on disk when the helper returns.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The menu item opens the dialog, checked by check; closing only hides it. The button then frees
// it and shows a fresh one.
template <typename Dialog>
void openFromMenuThenButton(TFrmmain& window, const char16_t* id, QPushButton* button,
                            const QPointer<Dialog>& reference, std::function<void(Dialog*)> check)
{
    // Holds the dialog shown by the menu item; being a QPointer, it turns null once that dialog is
    // deleted, which the button's callback relies on.
    QPointer<QWidget> first;
    // Registered before the command because the dialog can only be inspected while it is up during
    // RunCatalogueCommand.
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        QVERIFY(dialog);
        check(dialog);
        first = modal;
    });
    RunCatalogueCommand(window, id);
    // After the menu run the first dialog must still exist but be hidden.
    QVERIFY(first && !first->isVisible());

    WhenModalShows([&](QWidget* modal) {
        // The button run must first have deleted the menu's dialog and then shown the one that the
        // global reference (About, Frm_servers) now points at.
        QVERIFY(first.isNull());
        QCOMPARE(modal, static_cast<QWidget*>(reference.data()));
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The reference must still be set after the button's dialog closes, so that dialog outlives
    // its closing in the same way the first one did.
    QVERIFY(reference);
}

} // namespace

void InformationWindowTests::aboutBoxFromMenuAndButton()
{
    TemporarySettings settings;
    configureContacts(settings);
    TFrmmain window;
    window.show();
    openFromMenuThenButton<TAbout>(
        window, u"dxBarButton45", window.RzButton3, About, [](TAbout* about) {
            QCOMPARE(about->windowTitle(), QStringLiteral("关于系统"));
            // At least its designed size, grown until every line shows whole.
            QVERIFY(about->width() >= 321 && about->height() >= 149);
            // Every label must be at least as wide as its minimum size hint; a word-wrapped label
            // must be as tall as heightForWidth at the width it actually got, because its size
            // hint height does not follow that width; objectName names the failing label.
            for (QLabel* label : about->findChildren<QLabel*>()) {
                const QSize needed = label->minimumSizeHint();
                QVERIFY2(label->width() >= needed.width() &&
                             label->height() >= (label->wordWrap()
                                                     ? label->heightForWidth(label->width())
                                                     : needed.height()),
                         qPrintable(label->objectName()));
            }
            QCOMPARE(about->Label1->text(), QStringLiteral("Moravel"));
            // Compared against qVersion at run time, so the test holds whichever Qt version runs
            // it.
            QVERIFY(about->Label2->text().contains(QString::fromLatin1(qVersion())));
            QCOMPARE(about->Label3->text(), LicenceText());
            // Label6 may break the notice over several lines; with the newlines removed it must
            // equal EntertainmentNotice() exactly.
            QCOMPARE(about->Label6->text().remove(u'\n'), EntertainmentNotice());
            QVERIFY(about->Label4->text().contains(QStringLiteral("12345")));
            // The email is a mailto link whose visible text is the address itself.
            QVERIFY(about->Label4->text().contains(
                QStringLiteral("<a href=\"mailto:help@example.org\">help@example.org</a>")));
        });
}

void InformationWindowTests::serviceWindowFromMenuAndButton()
{
    TemporarySettings settings;
    configureContacts(settings);
    TFrmmain window;
    window.show();
    openFromMenuThenButton<TFrm_servers>(
        window, u"dxBarButton53", window.RzBitBtn5, Frm_servers, [](TFrm_servers* service) {
            QCOMPARE(service->windowTitle(), QStringLiteral("客户服务"));
            QStringList headings;
            // headings and texts are parallel lists in display order, so texts[i] carries the
            // value for headings[i].
            for (QLabel* heading : service->headings)
                headings << heading->text();
            QCOMPARE(headings, QStringList({"商务合作", "服务电话", "QQ在线支持", "电子邮件"}));
            QVERIFY(service->texts[0]->text().contains(QStringLiteral("https://example.org/")));
            QVERIFY(service->texts[1]->text().contains(QStringLiteral("010-12345678")));
            // The chat entry carries the number as a Uin parameter of a link, not as bare text.
            QVERIFY(service->texts[2]->text().contains(QStringLiteral("Uin=12345")));
            QVERIFY(service->texts[3]->text().contains(QStringLiteral("mailto:help@example.org")));
        });
}

void InformationWindowTests::serviceWindowNamesWhatIsNotConfigured()
{
    TemporarySettings settings;
    TFrm_servers service;
    // With nothing configured, all four entries must say 尚未配置.
    QCOMPARE(service.texts.size(), 4);
    for (QLabel* text : service.texts)
        QVERIFY2(text->text().contains(QStringLiteral("尚未配置")), qPrintable(text->text()));
    // Only the chat entry is required to hold no anchor, so there is nothing to click there.
    QVERIFY(!service.texts[2]->text().contains(QStringLiteral("<a")));
}

void InformationWindowTests::webPageWindowReturnsToItsStartAddress()
{
    // Both pages are local files, so no network is needed; next.html is linked from start.html,
    // but the test loads it directly.
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("start.html")),
              "<html><body><a id='next' href='next.html'>next</a></body></html>");
    writeFile(folder.filePath(QStringLiteral("next.html")), "<html><body>next</body></html>");
    const QUrl start = QUrl::fromLocalFile(folder.filePath(QStringLiteral("start.html")));
    const QUrl next = QUrl::fromLocalFile(folder.filePath(QStringLiteral("next.html")));

    // ShowWebPage must also set the global FrmInterInfo, compared below; the QPointer lets later
    // checks see the window deleted.
    QPointer<TFrmInterInfo> page = ShowWebPage(QStringLiteral("四柱八字排盘"), start);
    // Attached before any wait, so a loadFinished that arrives while the url is polled is still
    // counted.
    QSignalSpy loaded(page->EmbeddedWB1, &WebBrowser::loadFinished);
    QCOMPARE(FrmInterInfo.data(), page.data());
    QCOMPARE(page->windowTitle(), QStringLiteral("四柱八字排盘"));
    QCOMPARE(page->size(), QSize(720, 540));
    QVERIFY(!page->isModal());
    // Polls the event loop for up to 20000 ms, as the page loads asynchronously and the engine's
    // first start can be slow.
    QTRY_COMPARE_WITH_TIMEOUT(page->EmbeddedWB1->url(), start, 20000);
    // The first page started the engine, in a module of its own.
    QVERIFY(WebEngineLoaded());
    QVERIFY(page->EmbeddedWB1->engineView());
    QCOMPARE(page->EmbeddedWB1->engineView()->metaObject()->className(), "QWebEngineView");

    // Both pages in the history, for 后退 in the context menu.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    // Emptied so the next wait counts only the load of next.html.
    loaded.clear();
    page->EmbeddedWB1->load(next);
    QTRY_COMPARE_WITH_TIMEOUT(page->EmbeddedWB1->url(), next, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);

    // The page's context menu is the program's own, never the engine's with its saving and
    // source items: after a step forward only 后退 and 刷新 can act.
    QWidget* pageArea = page->EmbeddedWB1->engineView()->focusProxy();
    QVERIFY(pageArea);
    QTest::mouseClick(pageArea, Qt::RightButton, {}, QPoint(40, 40));
    // The popup is polled for, for up to 10000 ms, rather than expected at once after the click.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 10000);
    auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList offered;
    // Only enabled, non-separator items are kept; with the history start then next, back can act,
    // forward cannot and nothing is selected, which leaves 后退 and 刷新.
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            offered << action->text();
    }
    QCOMPARE(offered, QStringList({"后退", "刷新"}));
    // The first action is 后退, so triggering it must bring the page back to start.
    menu->actions().constFirst()->trigger();
    menu->close();
    QTRY_COMPARE_WITH_TIMEOUT(page->EmbeddedWB1->url(), start, 20000);

    page->EmbeddedWB1->load(next);
    QTRY_COMPARE_WITH_TIMEOUT(page->EmbeddedWB1->url(), next, 20000);
    // RzBitBtn2 must go from next back to the start address; after RzBitBtn1, startAddress must
    // still be start.
    QTest::mouseClick(page->RzBitBtn2, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(page->EmbeddedWB1->url(), start, 20000);
    QTest::mouseClick(page->RzBitBtn1, Qt::LeftButton);
    QCOMPARE(page->startAddress(), start);

    // A second page lives beside the first; 退出 frees a page and empties the reference.
    QPointer<TFrmInterInfo> second = ShowWebPage(QStringLiteral("第二页"), next);
    QVERIFY(page && second && page != second);
    // RzBitBtn3 on the second page must delete it and empty FrmInterInfo, which pointed at it,
    // while the first page lives on until it is closed below.
    QTest::mouseClick(second->RzBitBtn3, Qt::LeftButton);
    QTRY_VERIFY(second.isNull());
    QVERIFY(FrmInterInfo.isNull());
    // Closing the first page deletes it as well, as the QPointer going null shows.
    page->close();
    QTRY_VERIFY(page.isNull());
}

void InformationWindowTests::webPageMenuOffersWhatCanAct_data()
{
    QTest::addColumn<bool>("canGoBack");
    QTest::addColumn<bool>("canGoForward");
    QTest::addColumn<bool>("canReload");
    QTest::addColumn<bool>("hasSelection");
    // The rows run from nothing able to act to back and forward both possible; hasSelection alone
    // decides 复制.
    QTest::newRow("before any page") << false << false << false << false;
    QTest::newRow("a first page") << false << false << true << false;
    QTest::newRow("back with a selection") << true << false << true << true;
    QTest::newRow("back and forward") << true << true << true << false;
}

void InformationWindowTests::webPageMenuOffersWhatCanAct()
{
    QFETCH(bool, canGoBack);
    QFETCH(bool, canGoForward);
    QFETCH(bool, canReload);
    QFETCH(bool, hasSelection);
    QStringList done;
    // Builds one callback per command that appends its name to done, so the test can see which
    // commands a trigger actually ran.
    auto record = [&done](const char* command) { return [&done, command] { done << command; }; };
    QWidget owner;
    // The state flags and the callbacks are passed in the menu's fixed order: back, forward,
    // reload, copy.
    std::unique_ptr<QMenu> menu(CreateWebPageMenu(
        {canGoBack, canGoForward, canReload, hasSelection},
        {record("back"), record("forward"), record("reload"), record("copy")}, &owner));

    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items << action;
    }
    // Exactly four non-separator items, in the same order as the arguments.
    QCOMPARE(items.size(), 4);
    const QStringList texts{"后退", "前进", "刷新", "复制"};
    const QList<bool> enabled{canGoBack, canGoForward, canReload, hasSelection};
    const QStringList commands{"back", "forward", "reload", "copy"};
    // Every item is triggered whatever its state; the command of a disabled item must not appear
    // in done, and that of an enabled one must.
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->text(), texts[i]);
        QCOMPARE(items[i]->isEnabled(), enabled[i]);
        items[i]->trigger();
        QCOMPARE(done.contains(commands[i]), enabled[i]);
    }
}

void InformationWindowTests::chartItemsWaitForAConfiguredService()
{
    TemporarySettings settings;
    // The built-in host is the default; an empty value switches the service off.
    settings.set(Setting::ChartServiceHost, QString());
    {
        // The first window lives in its own block, so it is gone before the setting changes; the
        // second window is built after the change and must show the enabled state.
        TFrmmain window;
        // With the host empty, the action is disabled, its status tip names the missing setting,
        // and the catalogue item's hint is empty.
        QAction* chart = CatalogueAction(window, u"dxBarButton402");
        QVERIFY(!chart->isEnabled());
        QCOMPARE(chart->statusTip(), MissingSettingHint(Setting::ChartServiceHost));
        QVERIFY(ItemHint(*FindCatalogueItem(u"dxBarButton402")).isEmpty());
    }
    settings.set(Setting::ChartServiceHost, QStringLiteral("127.0.0.1:9"));
    TFrmmain window;
    QAction* chart = CatalogueAction(window, u"dxBarButton402");
    QVERIFY(chart->isEnabled());
    QCOMPARE(ItemHint(*FindCatalogueItem(u"dxBarButton402")),
             QStringLiteral("http://127.0.0.1:9/sm/paipan/pp_bazi.asp"));
    // Triggering must open the page window with the main window as its parent, reachable through
    // FrmInterInfo.
    chart->trigger();
    QPointer<TFrmInterInfo> page = FrmInterInfo.data();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("四柱八字排盘"));
    QCOMPARE(page->startAddress(),
             QUrl(QStringLiteral("http://127.0.0.1:9/sm/paipan/pp_bazi.asp")));
    QCOMPARE(page->parentWidget(), &window);
    page->close();
    QTRY_VERIFY(page.isNull());
}

void InformationWindowTests::linksGoToTheDesktop()
{
    TemporarySettings settings;
    configureContacts(settings);
    DesktopRecorder desktop;
    TFrmmain window;
    window.show();
    // Four ways out, in order: the email item, the chat item, the chat button RzBitBtn3 and the
    // home page item; each hands one URL to the desktop, so the chat link appears twice in the
    // list.
    RunCatalogueCommand(window, u"dxBarButton63");
    RunCatalogueCommand(window, u"dxBarButton64");
    QTest::mouseClick(window.RzBitBtn3, Qt::LeftButton);
    RunCatalogueCommand(window, u"dxBarButton44");
    // The chat link carries the QQNumber value 12345 as Uin; the other parameters are fixed.
    const QUrl chat(QStringLiteral("http://wpa.qq.com/msgrd?V=1&Uin=12345&Site=????&Menu=yes"));
    QCOMPARE(desktop.urls, QList<QUrl>({QUrl(QStringLiteral("mailto:help@example.org")), chat, chat,
                                        QUrl(QStringLiteral("https://example.org/"))}));
}

// clang-format off
void InformationWindowTests::unconfiguredLinksAreDisabledWithAHint_data()
{
    QTest::addColumn<QString>("id");
    // Setting is stored as int, a type QTest columns take without registration, and turned back
    // with Setting(setting) below.
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("button");
    // Each row holds the catalogue id, the setting it needs, and the push button that shares its
    // command, or an empty name where none does.
    QTest::newRow("给我们发邮件") << "dxBarButton63" << int(Setting::SupportEmail) << "";
    QTest::newRow("与QQ对话") << "dxBarButton64" << int(Setting::QQNumber) << "RzBitBtn3";
    QTest::newRow("公司主页") << "dxBarButton44" << int(Setting::HomePage) << "";
}
// clang-format on

void InformationWindowTests::unconfiguredLinksAreDisabledWithAHint()
{
    QFETCH(QString, id);
    QFETCH(int, setting);
    QFETCH(QString, button);
    TemporarySettings settings;
    DesktopRecorder desktop;
    TFrmmain window;
    window.show();
    // Waits for exposure because the menu is popped up below at a point mapped from the window's
    // position.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* action = CatalogueAction(window, id);
    const QString hint = MissingSettingHint(Setting(setting));
    QVERIFY(action->isVisible() && !action->isEnabled());
    QCOMPARE(action->statusTip(), hint);
    // Triggering the disabled action must hand nothing to the desktop.
    action->trigger();
    QVERIFY(desktop.urls.isEmpty());

    // Only the chat row has a twin button, which must be disabled and carry the same hint as
    // tooltip and status tip.
    if (!button.isEmpty()) {
        auto* twin = window.findChild<QPushButton*>(button);
        QVERIFY(!twin->isEnabled());
        QCOMPARE(twin->toolTip(), hint);
        QCOMPARE(twin->statusTip(), hint);
    }

    // The hint shows in the status bar while the mouse is over the disabled item.
    QMenu* service = action->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(action->associatedObjects().constFirst());
    // The action's first associated object is taken as the menu that holds it; the test fails if
    // there is none or it is not a QMenu.
    QVERIFY(service);
    service->popup(window.mapToGlobal(QPoint(300, 40)));
    QTest::mouseMove(service, service->actionGeometry(action).center());
    // Polled, because the hovered item's hint reaches the main window's status bar through events.
    QTRY_COMPARE(window.statusBar()->currentMessage(), hint);
    service->close();
}

void InformationWindowTests::otherProductsFillTheirMenu()
{
    TemporarySettings settings;
    {
        TFrmmain window;
        QMenu* products = CatalogueMenu(window, u"mnuFuwuProducts");
        // With the setting empty, the submenu holds a single disabled placeholder whose status tip
        // names the missing setting.
        QCOMPARE(products->actions().size(), 1);
        QVERIFY(!products->actions().front()->isEnabled());
        QCOMPARE(products->actions().front()->statusTip(),
                 MissingSettingHint(Setting::OtherProducts));
    }
    // The value is a comma-separated list of name|address pairs, with a space allowed after each
    // comma; each pair gives one item named by the part before the bar.
    settings.set(Setting::OtherProducts,
                 QStringLiteral("择日通|https://a.example/, 农历助手|https://b.example/x"));
    DesktopRecorder desktop;
    TFrmmain window;
    QMenu* products = CatalogueMenu(window, u"mnuFuwuProducts");
    QStringList names;
    for (QAction* action : products->actions())
        names << action->text();
    QCOMPARE(names, QStringList({"择日通", "农历助手"}));
    // Triggering the last item must hand exactly its own address, and nothing else, to the
    // desktop.
    products->actions().back()->trigger();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("https://b.example/x"))});
}

void InformationWindowTests::helpReadsOnlyPagesOfItsSize()
{
    QTemporaryDir folder;
    // Three pages that must all be refused: a file of 2 * 1024 * 1024 bytes, a folder named like a
    // page, and a name with no file behind it; each must give the not-found text naming that page.
    writeFile(folder.filePath(QStringLiteral("big.html")), QByteArray(2 * 1024 * 1024, 'x'));
    QDir(folder.path()).mkdir(QStringLiteral("folder.html"));
    HelpBrowser browser;
    for (const char* page : {"big.html", "folder.html", "missing.html"}) {
        browser.setSource(QUrl::fromLocalFile(folder.filePath(QLatin1String(page))));
        QVERIFY2(browser.toPlainText().startsWith(
                     QStringLiteral("找不到帮助页“%1”").arg(QLatin1String(page))),
                 page);
    }
}

void InformationWindowTests::helpTablesReadWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("narrowest");
    const QDir folder = QFileInfo(HelpIndexFile()).dir();
    int pages = 0;
    // Only help pages that contain <table get rows, two each: one at the window's default size and
    // one at its minimum size.
    for (const QString& name : folder.entryList({QStringLiteral("*.html")})) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (!file.readAll().contains("<table"))
            continue;
        ++pages;
        QTest::addRow("%s", qPrintable(name)) << name << false;
        QTest::addRow("%s at the narrowest", qPrintable(name)) << name << true;
    }
    // At least five such pages must exist, so an empty or moved help folder cannot let the test
    // pass with no rows.
    QVERIFY(pages >= 5);
}

// No cell of a help table breaks a word into a column of single characters, and short cells
// (headings, names) stay on one line, at the window's size and at the narrowest it can be made.
void InformationWindowTests::helpTablesReadWhole()
{
    QFETCH(QString, page);
    QFETCH(bool, narrowest);
    HelpWindow help(QUrl::fromLocalFile(HelpIndexFile()));
    QCOMPARE(help.size(), QSize(720, 540));
    // At the narrowest the window is shrunk to its minimumSize before it is shown.
    if (narrowest)
        help.resize(help.minimumSize());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Given by bare file name, relative to the help index the window opened with.
    help.Browser->setSource(QUrl(page));
    QTextDocument* document = help.Browser->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    QStringList broken;
    int cells = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Only blocks inside a table are counted as cells.
        if (!QTextCursor(block).currentTable())
            continue;
        ++cells;
        // Without this call the block's QTextLayout may hold no lines yet.
        layout->blockBoundingRect(block); // laid out up to here
        const QString text = block.text();
        const QTextLayout* lines = block.layout();
        // Cells of one character or on a single line cannot be broken.
        if (text.size() < 2 || lines->lineCount() < 2)
            continue;
        // A cell of at most six characters must fit on one line, so any wrap counts as broken; a
        // longer cell fails only if a line other than its last holds one character. For example, a
        // 4-character heading over 2 lines fails, as does a 30-character cell whose first line
        // holds a single character.
        bool faulty = text.size() <= 6;
        for (int i = 0; i < lines->lineCount() - 1; ++i)
            faulty = faulty || lines->lineAt(i).textLength() == 1;
        if (faulty)
            broken << QStringLiteral("%1 in %2 lines").arg(text).arg(lines->lineCount());
    }
    QVERIFY(cells > 0);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

void InformationWindowTests::helpOpensOurPagesWithoutCompiledHelp()
{
    QVERIFY2(QFile::exists(HelpIndexFile()), qPrintable(HelpIndexFile()));
    QTemporaryDir folder;
    // Switches to an empty temporary folder, so no compiled help lies in the current folder and
    // the built-in HTML help opens; the old folder is restored at the end.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    TFrmmain window;
    RunCatalogueCommand(window, u"dxBarButton50");
    // FrmHelp points at the latest help window, which the second open below relies on.
    QPointer<HelpWindow> help = FrmHelp.data();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("帮助主题"));
    QCOMPARE(help->Browser->source(), QUrl::fromLocalFile(HelpIndexFile()));
    QCOMPARE(help->titleLabel->text(), QStringLiteral("Moravel 帮助"));
    // The page's own banner is left to the window; its text and links are there.
    const QString index = help->Browser->toPlainText();
    QVERIFY(!index.startsWith(QStringLiteral("Moravel 帮助")));
    QVERIFY2(index.contains(QStringLiteral("怎样使用")), qPrintable(index));
    // On the first page there is no history either way.
    QVERIFY(!help->BackButton->isEnabled() && !help->ForwardButton->isEnabled());

    // A link to another page stays in the window; 后退, 前进 and 目录 move through them.
    help->Browser->setSource(QUrl(QStringLiteral("settings.html")));
    QCOMPARE(help->Browser->source().fileName(), QStringLiteral("settings.html"));
    QCOMPARE(help->titleLabel->text(), QStringLiteral("设置文件"));
    QVERIFY(help->Browser->toPlainText().contains(QStringLiteral("ChartServiceHost")));
    QVERIFY(help->BackButton->isEnabled());
    // 后退 returns to index.html and enables 前进; 前进 and then 目录 (HomeButton) must end on index.html
    // again.
    QTest::mouseClick(help->BackButton, Qt::LeftButton);
    QCOMPARE(help->Browser->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(help->ForwardButton->isEnabled());
    QTest::mouseClick(help->ForwardButton, Qt::LeftButton);
    QTest::mouseClick(help->HomeButton, Qt::LeftButton);
    QCOMPARE(help->Browser->source().fileName(), QStringLiteral("index.html"));

    // 帮助中心 opens a second window beside the first; Esc and 关闭 close them.
    QTest::mouseClick(window.RzButton2, Qt::LeftButton);
    QPointer<HelpWindow> second = FrmHelp.data();
    // Opening help again must make a new window rather than reuse the first.
    QVERIFY(second && second != help);
    // The second window's frame is placed 24 pixels right of and below the first one's.
    QCOMPARE(second->frameGeometry().topLeft(), help->frameGeometry().topLeft() + QPoint(24, 24));
    QTest::keyClick(second->Browser, Qt::Key_Escape);
    QTRY_VERIFY(second.isNull());
    QTest::mouseClick(help->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(help.isNull());

    // Where the compiled help lies in the current folder, the desktop gets it.
    writeFile(folder.filePath(QStringLiteral("RUdadi.chm")), "ITSF");
    {
        // The recorder is built here with the file scheme, and the help command's single desktop
        // URL must be the local path of the .chm file.
        DesktopRecorder desktop({QStringLiteral("file")});
        RunCatalogueCommand(window, u"dxBarButton50");
        QCOMPARE(desktop.urls,
                 QList<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("RUdadi.chm")))});
    }
    // Puts the current folder back so later tests resolve paths as before.
    QDir::setCurrent(before);
}

void InformationWindowTests::entertainmentNoticeOnTheFirstStartAndTheHelp()
{
    QVERIFY(EntertainmentNotice().contains(QStringLiteral("仅供娱乐")));
    {
        TemporarySettings settings; // a user who never started Moravel
        TFrmmain first;
        first.show();
        // A fresh settings store gets the notice in the first window's status bar and is marked as
        // having shown it, so the second window in the same store shows no message.
        QCOMPARE(first.statusBar()->currentMessage(), EntertainmentNotice());
        // The message stands alone, not over the welcome line.
        QVERIFY(!first.findChild<QLabel*>(QStringLiteral("RzStatusPane1"))->isVisible());
        QVERIFY(EntertainmentNoticeShown());
        TFrmmain second;
        QCOMPARE(second.statusBar()->currentMessage(), QString());
    }

    // The help's first page says the same sentence.
    QFile index(HelpIndexFile());
    // The help index, read as UTF-8, must contain the notice text word for word.
    QVERIFY(index.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(index.readAll()).contains(EntertainmentNotice()));
}
