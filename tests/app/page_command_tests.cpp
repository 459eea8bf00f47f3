/*
 * Checks that catalogue commands of the main window open the right article, omen, chart, dream and
 * divination windows, and how many of each stay open. Commands are run by id through
 * CatalogueAction or RunCatalogueCommand. The resulting windows are found through global pointers
 * such as FrmNote, FormOnther and DreamSearch, or by scanning visible top-level widgets. Qt Test
 * calls cleanup after every test function, and cleanup deletes the dream windows and any top-level
 * article or omen windows left behind, so window counts start from zero.
 */
#include "page_command_tests.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/page_commands.h"
#include "app/side_bar.h"
#include "data/lookups.h"
#include "divination/liuyao_window.h"
#include "divination/meihua_window.h"
#include "divination/ziwei_window.h"
#include "pages/article_window.h"
#include "pages/dream_windows.h"
#include "pages/gender_chart_window.h"
#include "pages/library_widgets.h"
#include "pages/omen_window.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Collects visible top-level widgets of one QObject type. Hidden ones are skipped, so a window
// that was closed but kept does not count.
template <typename Window> QList<Window*> openWindows()
{
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

bool opensArticles(const CatalogueItem& item)
{
    return item.command == OpenArticleWithCode || item.command == dxBarButton171Click ||
           item.command == dxBarButton335Click || item.command == dxBarButton407Click;
}

// For OpenArticleWithCode the code is the item's UTF-16 argument; for the other three handlers it
// is the item's hint.
QString articleCode(const CatalogueItem& item)
{
    return item.command == OpenArticleWithCode ? QString::fromUtf16(item.argument) : ItemHint(item);
}

} // namespace

// Deleting through a QPointer that has already gone null deletes nothing, so these lines also work
// when neither dream window was opened.
void PageCommandTests::cleanup()
{
    delete DreamSearch;
    delete DreamBookOpen;
    // topLevelWidgets() returns a list by value, so deleting widgets does not disturb the loop's
    // list.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFrmNote*>(widget) || qobject_cast<TFormOnther*>(widget))
            delete widget;
    }
}

void PageCommandTests::aCodeFromTwoMenusOpensTheSameArticle_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("code");
    // Each row names two ids in different menus that lead to the same article code.
    QTest::newRow("姓名原理 of 造命 and 起名") << "dxBarButton122"
                                               << "Qiming01"
                                               << "a1";
    QTest::newRow("周易全书 of 周易(&Y) and 周易") << "dxBarButton405"
                                                   << "ZhouyiShu12"
                                                   << "ZY001";
}

void PageCommandTests::aCodeFromTwoMenusOpensTheSameArticle()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, code);
    TFrmmain window;
    const std::optional<NoterArticle> article = FindArticle(code);
    QVERIFY(article && !article->text.isEmpty());
    // Running each id must show FrmNote with the article's own title and text. Since each run
    // opens a new window, two are open at the end.
    for (const QString& id : {first, second}) {
        RunCatalogueCommand(window, id);
        QVERIFY(FrmNote && FrmNote->isVisible());
        QCOMPARE(FrmNote->windowTitle(), article->title);
        QCOMPARE(FrmNote->RzMemo1->toPlainText(), article->text);
    }
    QCOMPARE(openWindows<TFrmNote>().size(), 2);
}

// 十二星座幸运痣 and 痣相吉凶占卜 both carry ZX001: the caption is the article's, not the item's.
void PageCommandTests::itemsSharingAHintShowTheArticlesOwnTitle()
{
    TFrmmain window;
    QStringList captions;
    for (const CatalogueItem& item : CommandCatalogue()) {
        // Only items handled by dxBarButton171Click with the hint ZX001 are run.
        if (item.command == dxBarButton171Click && ItemHint(item) == u"ZX001") {
            captions << ItemCaption(item);
            RunCatalogueCommand(window, QLatin1String(item.id));
            QCOMPARE(FrmNote->windowTitle(), FindArticle(QStringLiteral("ZX001"))->title);
        }
    }
    QCOMPARE(captions, QStringList({"十二星座幸运痣", "痣相吉凶占卜"}));
    // The window title matches neither item caption, so it comes from the article.
    QVERIFY(!captions.contains(FrmNote->windowTitle()));
}

void PageCommandTests::threeClicksOpenThreeWindows()
{
    TFrmmain window;
    for (int click = 0; click < 3; ++click)
        CatalogueAction(window, u"dxBarButton94")->trigger(); // 命自我立
    const QList<TFrmNote*> windows = openWindows<TFrmNote>();
    // Three triggers leave three visible windows, so the command never reuses an open one.
    QCOMPARE(windows.size(), 3);
    for (TFrmNote* article : windows)
        QCOMPARE(article->windowTitle(), QStringLiteral("命自我立"));
}

void PageCommandTests::omenItemsOpenTheirPages_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("page");
    QTest::newRow("打喷嚏占卜") << "dxBarButton65"
                                << "打喷嚏占卜吉凶" << 0;
    QTest::newRow("面热测占卜") << "dxBarButton72"
                                << "面热测吉凶" << 1;
    QTest::newRow("心惊测占卜") << "dxBarButton66"
                                << "心惊测吉凶" << 2;
    QTest::newRow("犬吠测占卜") << "dxBarButton67"
                                << "犬吠测吉凶" << 3;
    QTest::newRow("眼跳测占卜") << "dxBarButton68"
                                << "眼跳测吉凶" << 4;
    QTest::newRow("耳热测占卜") << "dxBarButton69"
                                << "耳热测吉凶" << 5;
    QTest::newRow("耳鸣测占卜") << "dxBarButton70"
                                << "耳鸣测吉凶" << 6;
}

void PageCommandTests::omenItemsOpenTheirPages()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    QFETCH(int, page);
    TFrmmain window;
    // After two triggers, two omen windows are open and FormOnther is the later one. It must show
    // the caption and page for this id, from page 0 for dxBarButton65 up to page 6 for
    // dxBarButton70.
    CatalogueAction(window, id)->trigger();
    CatalogueAction(window, id)->trigger();
    QCOMPARE(openWindows<TFormOnther>().size(), 2);
    QCOMPARE(FormOnther->windowTitle(), caption);
    QCOMPARE(FormOnther->activePage(), page);
}

void PageCommandTests::chartItemReopensOnItsFirstTab()
{
    TFrmmain window;
    QList<int> openedOn;
    QList<QPointer<TFrm_NanNv>> opened;
    for (int opening = 0; opening < 2; ++opening) {
        // The zero-delay timer fires once events are processed during the modal opening. It
        // records the opening tab, moves to tab 2 and closes, so the next opening shows whether
        // the tab was reset.
        QTimer::singleShot(0, [&] {
            opened << Frm_NanNv;
            openedOn << Frm_NanNv->RzPageControl1->currentIndex();
            QVERIFY(Frm_NanNv->isModal());
            Frm_NanNv->RzPageControl1->setCurrentIndex(2);
            Frm_NanNv->close();
        });
        CatalogueAction(window, u"dxBarButton39")->trigger(); // 工具 > 生男生女
    }
    // Both openings started on tab 0, although the first was left on tab 2.
    QCOMPARE(openedOn, QList<int>({0, 0}));
    QVERIFY(opened[0].isNull());                   // destroyed by the next opening
    QVERIFY(opened[1] && !opened[1]->isVisible()); // kept until then
}

// 什么是八字, 所谓三才, 称骨算命法 and 血型测命 belong to no menu; the side bar pops them up.
void PageCommandTests::sideBarOffersTheArticlesInNoMenu()
{
    TFrmmain window;
    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_grpMingli"));
    QVERIFY(link);
    QMenu* menu = SideBarPopUpMenu(link);
    QCOMPARE(menu->objectName(), QStringLiteral("SidePopup_grpMingli"));
    QCOMPARE(SideBarPopUpMenu(link), menu); // built once
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions, QStringList({"什么是八字", "所谓三才", "称骨算命法", "血型测命"}));
    // The third pop-up entry opens 称骨算命法 in FrmNote.
    menu->actions().at(2)->trigger();
    QCOMPARE(FrmNote->windowTitle(), QStringLiteral("称骨算命法"));
}

// Every menu item that opens an article finds it, title and text, in the program's library,
// apart from the placeholder items captioned "New Item".
void PageCommandTests::everyArticleItemFindsItsArticle()
{
    QStringList missing;
    int articles = 0;
    for (const CatalogueItem& item : CommandCatalogue()) {
        // Placeholder items are skipped. Every other article item's code is looked up and counted.
        if (!opensArticles(item) || ItemCaption(item) == u"New Item")
            continue;
        const QString code = articleCode(item);
        ++articles;
        const std::optional<NoterArticle> article = FindArticle(code);
        const bool complete = article && !article->title.isEmpty() && !article->text.isEmpty();
        if (!complete)
            missing << code;
    }
    // Missing codes are joined into the failure message so that all gaps show at once.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    // Requiring more than 100 checked articles keeps the filter from passing while matching almost
    // nothing.
    QVERIFY(articles > 100);
}

// 周公解析 and 解梦全书 open their windows from the menu and from the side bar's 解梦 pop-up,
// on the program's own dream book; a second click brings the open window back.
void PageCommandTests::dreamItemsOpenTheDreamBook()
{
    TFrmmain window;
    RunCatalogueCommand(window, u"dxBarButton38");
    QVERIFY(DreamSearch && DreamSearch->isVisible());
    QCOMPARE(DreamSearch->parentWidget(), &window);
    // Typing 掉牙 must set the search keyword and fill the entry's saying.
    TypeText(DreamSearch->searchField, QStringLiteral("掉牙"));
    QCOMPARE(DreamSearch->currentKeyword(), QStringLiteral("掉牙"));
    QVERIFY(!DreamSearch->entryView->sayingLabel->fullText().isEmpty());

    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_mnuJiemeng"));
    QVERIFY(link && link->isEnabled());
    QMenu* menu = CatalogueMenu(window, u"mnuJiemeng");
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions, QStringList({"周公解析", "解梦全书"}));
    menu->actions().at(1)->trigger();
    QVERIFY(DreamBookOpen && DreamBookOpen->isVisible());
    // The dream book's tree has 12 top-level entries.
    QCOMPARE(DreamBookOpen->tree->topLevelItemCount(), 12);

    // The raw pointer is kept and the first pop-up entry is run again. DreamSearch must still be
    // the same window with 掉牙 still typed, so an open search window is brought back rather than
    // replaced.
    DreamSearchWindow* search = DreamSearch;
    menu->actions().at(0)->trigger();
    QCOMPARE(DreamSearch.data(), search);
    QCOMPARE(search->searchField->text(), QStringLiteral("掉牙"));
}

// The 周易 menu of the bar and the side bar's 周易 pop-up open the same three charts, each a new
// window in front of the main window with the person's name in its form.
void PageCommandTests::divinationItemsOpenTheirCharts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    // Each chart is reached from the bar's 周易 menu and from the side bar's pop-up, which gives six
    // rows.
    for (const char* id : {"dxBarButton408", "ZhouyiShu03"})
        QTest::newRow(id) << id << "六爻起卦";
    for (const char* id : {"dxBarButton413", "ZhouyiShu07"})
        QTest::newRow(id) << id << "紫微斗数排盘";
    for (const char* id : {"dxBarButton412", "ZhouyiShu08"})
        QTest::newRow(id) << id << "梅花易数";
}

void PageCommandTests::divinationItemsOpenTheirCharts()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    TFrmmain window;
    // The subject's name is set before opening, so the chart's nameField shows surname and given
    // name joined: 欧阳 + 明华 = 欧阳明华.
    window.subject.Surname = QStringLiteral("欧阳");
    window.subject.GivenName = QStringLiteral("明华");
    QAction* item = CatalogueAction(window, id);
    QVERIFY(item && item->isEnabled());
    // The count of visible charts with this title goes from 1 to 2, so each click opens a new
    // window.
    for (int click = 1; click <= 2; ++click) {
        item->trigger();
        QList<ChartWindow*> charts;
        for (ChartWindow* chart : openWindows<ChartWindow>()) {
            if (chart->windowTitle() == title)
                charts << chart;
        }
        QCOMPARE(charts.size(), click);
    }
    // findChild returns one chart that is a child of the main window, and its nameField must hold
    // the full name.
    QPointer<ChartWindow> chart = window.findChild<ChartWindow*>();
    QVERIFY(chart && chart->parentWidget() == &window);
    QCOMPARE(chart->findChild<QLineEdit*>(QStringLiteral("nameField"))->text(),
             QStringLiteral("欧阳明华"));
    // All charts are closed, and the guarded one must end deleted, so closing a chart window frees
    // it.
    for (ChartWindow* each : window.findChildren<ChartWindow*>())
        each->close();
    QTRY_VERIFY(chart.isNull());
}
