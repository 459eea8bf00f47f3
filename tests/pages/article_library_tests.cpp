#include "article_library_tests.h"

#include "data_fixture.h"
#include "pages/article_library_window.h"
#include "pages/article_window.h"
#include "pages/library_widgets.h"
#include "test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The fixture's Noter in table order: a1 姓名原理, a'1 带引号的代码, ZX001 痣相吉凶, MX001
// "Face 面相文章", whose text names 周易, and ZY001 周易全书.
const QList<ArticleShelf> fixtureShelves = {
    {"姓名", "", {"a1", "b6"}}, // b6 has no article
    {"面相", "", {"MX001"}},
    {"面相", "痣相", {"ZX001", "a1"}}, // a1 stands once, on the first shelf
    {"相学", "", {"ZY999"}},           // a shelf without articles
};

// The codes of the tree's visible articles, in tree order.
QStringList visibleCodes(const QTreeWidget* tree)
{
    QStringList codes;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree),
                                    QTreeWidgetItemIterator::NoChildren);
         *it; ++it) {
        bool shown = true;
        for (const QTreeWidgetItem* item = *it; item; item = item->parent())
            shown = shown && !item->isHidden();
        if (shown)
            codes << (*it)->data(0, Qt::UserRole).toString();
    }
    return codes;
}

QStringList codesOf(const QList<LibraryArticle>& articles)
{
    QStringList codes;
    for (const LibraryArticle& article : articles)
        codes << article.code;
    return codes;
}

ArticleLibraryWindow* openLibrary()
{
    ShowArticleLibrary(fixtureShelves);
    return LibraryWindow;
}

} // namespace

void ArticleLibraryTests::initTestCase()
{
    InstallFixtureDataFiles();
}

void ArticleLibraryTests::cleanup()
{
    delete LibraryWindow;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFrmNote*>(widget))
            delete widget;
    }
}

void ArticleLibraryTests::searchFindsTitlesThenTexts_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("a word only inside one article's text") << "缩进" << QStringList{"a1"};
    QTest::newRow("title hits before text hits") << "周易" << QStringList{"ZY001", "MX001"};
    QTest::newRow("Latin letters in any case") << "fACE" << QStringList{"MX001"};
    QTest::newRow("every word, each in title or text") << " 面相  周易 " << QStringList{"MX001"};
    QTest::newRow("words parted by a full-width blank") << "面相　周易" << QStringList{"MX001"};
    QTest::newRow("words that no one article holds together") << "缩进 周易" << QStringList{};
    QTest::newRow("blanks only") << " \t " << QStringList{};
}

void ArticleLibraryTests::searchFindsTitlesThenTexts()
{
    QFETCH(QString, words);
    QFETCH(QStringList, codes);
    QCOMPARE(codesOf(ArticleLibrary::Load().search(words)), codes);
}

void ArticleLibraryTests::shelvesHoldEveryArticleOnce()
{
    const ArticleLibrary library = ArticleLibrary::Load();
    QCOMPARE(library.articles().size(), 5);
    QCOMPARE(library.find(QStringLiteral("a'1"))->title, QStringLiteral("带引号的代码"));
    QCOMPARE(library.find(QStringLiteral("a1"))->text.left(9),
             QStringLiteral("　　首行缩进保留。"));
    QVERIFY(!library.find(QStringLiteral("A1")));

    const QList<ArticleShelf> expected = {
        {"姓名", "", {"a1"}},
        {"面相", "", {"MX001"}},
        {"面相", "痣相", {"ZX001"}},
        {OtherArticlesCategory(), "", {"a'1", "ZY001"}}, // in table order
    };
    QCOMPARE(library.shelve(fixtureShelves), expected);
    QCOMPARE(library.shelve({}).size(), 1);
    QCOMPARE(ArticleLibrary().shelve(fixtureShelves), QList<ArticleShelf>());
}

void ArticleLibraryTests::treeHoldsEveryRowOnceByCategory()
{
    ArticleLibraryWindow* window = openLibrary();
    QVERIFY(window && window->isVisible() && !window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("文章库"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));

    QStringList categories;
    for (int i = 0; i < window->tree->topLevelItemCount(); ++i)
        categories << window->tree->topLevelItem(i)->text(0);
    QCOMPARE(categories, QStringList({"姓名", "面相", "其他"}));
    const QTreeWidgetItem* face = window->tree->topLevelItem(1);
    QCOMPARE(face->child(0)->text(0), QStringLiteral("Face 面相文章"));
    QCOMPARE(face->child(1)->text(0), QStringLiteral("痣相"));
    QCOMPARE(face->child(1)->child(0)->text(0), QStringLiteral("痣相吉凶"));
    QCOMPARE(visibleCodes(window->tree), QStringList({"a1", "MX001", "ZX001", "a'1", "ZY001"}));
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("共 5 篇文章"));

    // The first article shows at once, as the article window shows it.
    QPlainTextEdit box;
    QCOMPARE(window->currentCode(), QStringLiteral("a1"));
    QCOMPARE(window->titleLabel->fullText(), LoadArticle(QStringLiteral("a1"), &box));
    QCOMPARE(window->articleBox->toPlainText(), box.toPlainText());
    QVERIFY(window->articleBox->isReadOnly());
    QCOMPARE(window->articleBox->palette().color(QPalette::Base), QColor(239, 248, 254));
}

void ArticleLibraryTests::typingFiltersTheTreeAndShowsTheBestHit()
{
    ArticleLibraryWindow* window = openLibrary();
    TypeText(window->searchField, QStringLiteral("周易"));
    QCOMPARE(visibleCodes(window->tree), QStringList({"MX001", "ZY001"}));
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("找到 2 篇文章"));
    QCOMPARE(window->currentCode(), QStringLiteral("ZY001")); // its title holds the word
    QCOMPARE(window->tree->currentItem()->data(0, Qt::UserRole).toString(),
             QStringLiteral("ZY001"));
    QVERIFY(window->tree->topLevelItem(2)->isExpanded());

    // A hit inside the text is marked and brought into view.
    window->showArticle(QStringLiteral("MX001"));
    QCOMPARE(window->titleLabel->fullText(), QStringLiteral("Face 面相文章"));
    const QList<QTextEdit::ExtraSelection> marks = window->articleBox->extraSelections();
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks[0].cursor.selectedText(), QStringLiteral("周易"));
    QCOMPARE(window->articleBox->textCursor().position(), 4);

    window->searchField->clear();
    QCOMPARE(visibleCodes(window->tree).size(), 5);
    QCOMPARE(window->currentCode(), QStringLiteral("MX001"));
    QVERIFY(window->articleBox->extraSelections().isEmpty());
    QVERIFY(!window->tree->topLevelItem(0)->isExpanded());
}

void ArticleLibraryTests::searchThatFindsNothingEmptiesTheTreeUntilCleared()
{
    ArticleLibraryWindow* window = openLibrary();
    TypeText(window->searchField, QStringLiteral("紫微"));
    QVERIFY(visibleCodes(window->tree).isEmpty());
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("没有找到含“紫微”的文章"));
    QVERIFY(window->currentCode().isEmpty());
    QVERIFY(window->articleBox->toPlainText().isEmpty());
    QVERIFY(!window->openButton->isEnabled());

    window->searchField->clear();
    QCOMPARE(window->currentCode(), QStringLiteral("a1"));
    QVERIFY(window->openButton->isEnabled());
}

void ArticleLibraryTests::activatingAnArticleOpensItsWindow()
{
    ArticleLibraryWindow* window = openLibrary();
    window->showArticle(QStringLiteral("ZX001"));
    QTest::keyClick(window->tree, Qt::Key_Return);
    QTRY_VERIFY(FrmNote && FrmNote->isVisible());
    QCOMPARE(FrmNote->windowTitle(), QStringLiteral("痣相吉凶"));
    QCOMPARE(FrmNote->RzMemo1->toPlainText(), window->articleBox->toPlainText());

    TFrmNote* first = FrmNote;
    window->openButton->click();
    QVERIFY(FrmNote != first);
    QCOMPARE(FrmNote->windowTitle(), QStringLiteral("痣相吉凶"));
}

void ArticleLibraryTests::secondOpeningRaisesTheSameWindow()
{
    ArticleLibraryWindow* window = openLibrary();
    TypeText(window->searchField, QStringLiteral("缩进"));
    QCOMPARE(openLibrary(), window);
    QCOMPARE(window->searchField->text(), QStringLiteral("缩进"));

    QPointer<ArticleLibraryWindow> closed = window;
    window->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(LibraryWindow.isNull());
    QVERIFY(openLibrary() && LibraryWindow->searchField->text().isEmpty());
}

void ArticleLibraryTests::databaseErrorShowsNoWindowAndNoMessage()
{
    MessageRecorder recorder;
    {
        DataFileRemoved removed(QStringLiteral("KelBirth.dll"));
        RunGuarded([] { ShowArticleLibrary(fixtureShelves); });
    }
    QCoreApplication::processEvents();
    QVERIFY(LibraryWindow.isNull());
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());
}

// What the user types and what the data file holds is text: never markup that loads a picture
// (an image path on a FIFO hangs the window, /dev/zero eats memory), and never so wide that the
// window grows past the screen.
// clang-format off
void ArticleLibraryTests::hostileTextNeitherRendersNorWidens_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("search");
    const QString picture = QStringLiteral("zz<img src=\"/dev/zero\">");
    QTest::newRow("a picture in the search") << "题目" << picture;
    QTest::newRow("a picture in a title") << picture << "";
    QTest::newRow("a title found by a search") << "<b>粗</b>" << "粗";
    QTest::newRow("a search of 10,000 characters") << "题目" << QString(10000, u'字');
    QTest::newRow("a title of 10,000 characters") << QString(10000, u'长') << "";
    QTest::newRow("a search of many lines") << "题目" << "甲\n乙\n丙\n丁\n戊";
}
// clang-format on

void ArticleLibraryTests::hostileTextNeitherRendersNorWidens()
{
    QFETCH(QString, title);
    QFETCH(QString, search);
    ArticleLibrary library(
        {{QStringLiteral("a1"), title, QStringLiteral("正文：粗细字")},
         {QStringLiteral("a2"), QStringLiteral("另一篇"), QStringLiteral("正文")}});
    ArticleLibraryWindow window(library, {{QStringLiteral("姓名"), QString(), {"a1", "a2"}}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    window.searchField->setText(search);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), size);
    QVERIFY(window.minimumSizeHint().width() <= size.width());

    for (QLabel* label : window.findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    if (window.currentCode() == u"a1")
        QCOMPARE(window.titleLabel->fullText(), title);
    // Tool tips take what looks like markup as markup: the title's reads as the title.
    const QString tip = window.tree->topLevelItem(0)->child(0)->toolTip(0);
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QVERIFY(shown.toPlainText().startsWith(title.left(500)));
}
