/*
 * Tests the article library window opened from the main window's side bar. Its tree must list
 * every article exactly once under fixed categories, show the same title and text as the article
 * window a menu item opens, and find an article by a typed name. A data-driven test puts markup
 * into user input and contact settings and requires the labels of four windows to show it as plain
 * text. The library is reached through the global LibraryWindow after the side-bar click, and
 * cleanup deletes it and every TFrmNote window after each test.
 */
#include "library_tests.h"

#include "app_test_support.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "app/page_commands.h"
#include "app/settings.h"
#include "pages/article_library_window.h"
#include "pages/article_window.h"
#include "pages/library_widgets.h"
#include "test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Returns null when the side-bar link is missing, so the caller's QVERIFY fails instead of
// crashing; otherwise the click is expected to set LibraryWindow.
ArticleLibraryWindow* openFromSideBar(TFrmmain& window)
{
    auto* link = window.findChild<QPushButton*>(QStringLiteral("SideLink_ArticleLibrary"));
    if (!link)
        return nullptr;
    QTest::mouseClick(link, Qt::LeftButton);
    return LibraryWindow;
}

// Each article of the tree with the captions of its branch, such as "面相/桃花面相".
QMultiHash<QString, QString> placesOfArticles(const QTreeWidget* tree)
{
    QMultiHash<QString, QString> places;
    // NoChildren visits only the leaves, which are the articles; the code comes from column 0's
    // UserRole data, and the branch is built by walking the parents upward and prepending, so the
    // root comes first.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree),
                                    QTreeWidgetItemIterator::NoChildren);
         *it; ++it) {
        QStringList branch;
        for (const QTreeWidgetItem* item = (*it)->parent(); item; item = item->parent())
            branch.prepend(item->text(0));
        places.insert((*it)->data(0, Qt::UserRole).toString(), branch.join(u'/'));
    }
    return places;
}

} // namespace

void LibraryTests::cleanup()
{
    // Deleting a null LibraryWindow does nothing; article windows left open by menu commands are
    // deleted too, so none carry into the next test.
    delete LibraryWindow;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFrmNote*>(widget))
            delete widget;
    }
}

void LibraryTests::sideBarOpensTheLibraryWithEveryArticleOnce()
{
    TFrmmain window;
    ArticleLibraryWindow* library = openFromSideBar(window);
    QVERIFY(library && library->isVisible() && !library->isModal());
    QCOMPARE(library->parentWidget(), &window);

    QStringList categories;
    for (int i = 0; i < library->tree->topLevelItemCount(); ++i)
        categories << library->tree->topLevelItem(i)->text(0);
    QCOMPARE(categories,
             QStringList({"姓名", "八字", "风水", "经典", "周易", "面相", "痣相", "手相", "相学"}));

    const QMultiHash<QString, QString> places = placesOfArticles(library->tree);
    const QList<LibraryArticle> articles = ArticleLibrary::Load().articles();
    QVERIFY(articles.size() > 130);
    // Equal sizes plus each code counted once mean no article is missing and none appears twice.
    QCOMPARE(places.size(), articles.size());
    for (const LibraryArticle& article : articles)
        QVERIFY2(places.count(article.code) == 1, qPrintable(article.code));

    // Articles in no menu join their subject; an article of two menus stands under the first.
    QCOMPARE(places.value("a1"), QStringLiteral("姓名"));
    QCOMPARE(places.value("a3"), QStringLiteral("姓名"));
    for (const char* code : {"a2", "a4", "a5", "a6", "a8"})
        QCOMPARE(places.value(code), QStringLiteral("八字"));
    QCOMPARE(places.value("b1"), QStringLiteral("经典"));
    QCOMPARE(places.value("c1"), QStringLiteral("风水/风水常识"));
    QCOMPARE(places.value("ZY001"), QStringLiteral("周易"));
    QCOMPARE(places.value("MX035"), QStringLiteral("面相/桃花面相"));
    QCOMPARE(places.value("面相概述"), QStringLiteral("面相"));
    QCOMPARE(places.value("ZX001"), QStringLiteral("痣相"));
    QCOMPARE(places.value("SX015"), QStringLiteral("手相"));
    QCOMPARE(places.value("SX002"), QStringLiteral("手相/手相分布线"));
    QCOMPARE(places.value("SX022"), QStringLiteral("手相"));
    QCOMPARE(places.value("神曾国藩冰鉴"), QStringLiteral("相学"));
}

void LibraryTests::libraryShowsWhatTheMenuItemShows_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"dxBarButton122", "NoMenu03", "Fengshui02", "dxBarButton405",
                           "Mianxiang40", "Zhixiang10", "Shouxiang13", "Xiangxue03", "Xiangxue06"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void LibraryTests::libraryShowsWhatTheMenuItemShows()
{
    QFETCH(QString, id);
    // The item is first mapped to its article code; the library must then show that article with
    // the same title and text as the FrmNote window the command opened.
    const std::optional<QString> code = ArticleCodeOf(*FindCatalogueItem(id));
    QVERIFY(code);
    TFrmmain window;
    RunCatalogueCommand(window, id);
    QVERIFY(FrmNote);
    ArticleLibraryWindow* library = openFromSideBar(window);
    QVERIFY(library);
    library->showArticle(*code);
    QCOMPARE(library->currentCode(), *code);
    QCOMPARE(library->titleLabel->fullText(), FrmNote->windowTitle());
    QCOMPARE(library->articleBox->toPlainText(), FrmNote->RzMemo1->toPlainText());
}

void LibraryTests::typingFindsAClassicByItsName()
{
    TFrmmain window;
    ArticleLibraryWindow* library = openFromSideBar(window);
    QVERIFY(library);
    TypeText(library->searchField, QStringLiteral("冰鉴"));
    QCOMPARE(library->currentCode(), QStringLiteral("神曾国藩冰鉴"));
    QCOMPARE(library->titleLabel->fullText(), QStringLiteral("冰鉴"));
    // At least two highlighted matches of the typed name in the article text.
    QVERIFY(library->articleBox->extraSelections().size() >= 2);
    QVERIFY(library->countLabel->fullText().startsWith(QStringLiteral("找到")));
}

// Labels show what the user types and what the settings and data files hold as text: markup
// there would load pictures (a FIFO, /dev/zero) or change what the window shows.
void LibraryTests::labelsShowUserAndDataTextAsText_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the library's search") << "library";
    QTest::newRow("the about box's contact lines") << "about";
    QTest::newRow("the service window's contact lines") << "service";
    QTest::newRow("the net-name reading") << "netname";
}

void LibraryTests::labelsShowUserAndDataTextAsText()
{
    QFETCH(QString, window);
    // Upper case: the net-name field turns letters into capitals as they are typed.
    const QString hostile = QStringLiteral("<IMG SRC=X>");
    TemporarySettings settings;
    settings.set(Setting::SupportPhone, hostile);
    settings.set(Setting::QQNumber, hostile);
    TFrmmain main;
    // Must end above zero, so at least one label shows the markup unchanged as text.
    int showing = 0;
    if (window == u"library") {
        ArticleLibraryWindow* library = openFromSideBar(main);
        QVERIFY(library);
        TypeText(library->searchField, hostile);
        showing = LabelsShowingAsText(hostile);
    } else {
        // The other rows open their dialog by catalogue id and count the labels inside the modal
        // callback while it is up.
        const char16_t* command = window == u"about"     ? u"dxBarButton45"
                                  : window == u"service" ? u"dxBarButton53"
                                                         : u"dxBarButton82";
        WhenModalShows([&](QWidget* modal) {
            // The net-name dialog gets the markup typed into the field edtmun and confirmed with
            // Return before counting.
            if (window == u"netname") {
                auto* field = modal->findChild<QLineEdit*>(QStringLiteral("edtmun"));
                QVERIFY(field);
                TypeText(field, hostile);
                QTest::keyClick(field, Qt::Key_Return);
            }
            showing = LabelsShowingAsText(hostile);
        });
        RunCatalogueCommand(main, command);
    }
    // A failing QVERIFY inside the callback only leaves the callback, so the recorded failure is
    // checked here before the count.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(showing > 0);
}
