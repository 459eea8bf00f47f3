#include "dream_book_tests.h"

#include "data_fixture.h"
#include "pages/dream_windows.h"
#include "pages/library_widgets.h"
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The fixture's jiemeng in table order: 蛇, 蛇入怀, 草绳 (its text names 蛇), 下雨, 父亲, 元宝
// (its text holds "ABC").
QStringList keywordsOf(const DreamBook& book, const QList<qsizetype>& hits)
{
    QStringList keywords;
    for (const qsizetype index : hits)
        keywords << book.entries()[index].keyword;
    return keywords;
}

QStringList visibleLeaves(const QTreeWidget* tree)
{
    QStringList keys;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree),
                                    QTreeWidgetItemIterator::NoChildren);
         *it; ++it) {
        bool shown = true;
        for (const QTreeWidgetItem* item = *it; item; item = item->parent())
            shown = shown && !item->isHidden();
        if (shown)
            keys << LeafKey(*it);
    }
    return keys;
}

QStringList listed(const QTreeWidget* list)
{
    QStringList keys;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        keys << LeafKey(list->topLevelItem(i));
    return keys;
}

DreamSearchWindow* openSearch()
{
    ShowDreamSearch();
    return DreamSearch;
}

DreamBookWindow* openBook()
{
    ShowDreamBook();
    return DreamBookOpen;
}

} // namespace

void DreamBookTests::initTestCase()
{
    InstallFixtureDataFiles();
}

void DreamBookTests::cleanup()
{
    delete DreamSearch;
    delete DreamBookOpen;
}

void DreamBookTests::searchFindsKeywordsThenTexts_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("keywords");
    QTest::newRow("the keyword itself, longer keywords, then a text that names it")
        << "蛇" << QStringList{"蛇", "蛇入怀", "草绳"};
    QTest::newRow("梦见 before the word is dropped")
        << "梦见蛇" << QStringList{"蛇", "蛇入怀", "草绳"};
    QTest::newRow("梦见 as a word of its own is dropped")
        << "梦见 蛇 " << QStringList{"蛇", "蛇入怀", "草绳"};
    QTest::newRow("梦见 alone stays a word") << "梦见" << QStringList{};
    QTest::newRow("every word, in the keyword") << "怀  蛇" << QStringList{"蛇入怀"};
    QTest::newRow("a category finds its dreams in book order")
        << "物品" << QStringList{"草绳", "元宝"};
    QTest::newRow("a word of the saying") << "金银" << QStringList{"元宝"};
    QTest::newRow("Latin letters in any case") << "abc" << QStringList{"元宝"};
    QTest::newRow("words parted by a full-width blank") << "蛇　制表" << QStringList{};
    QTest::newRow("nothing holds the word") << "龙" << QStringList{};
    QTest::newRow("blanks only") << " \t " << QStringList{};
}

void DreamBookTests::searchFindsKeywordsThenTexts()
{
    QFETCH(QString, words);
    QFETCH(QStringList, keywords);
    const DreamBook book = DreamBook::Load();
    QCOMPARE(keywordsOf(book, book.search(words)), keywords);
}

void DreamBookTests::categoriesFollowTheBookOrder()
{
    const DreamBook book = DreamBook::Load();
    QCOMPARE(book.entries().size(), 6);
    QCOMPARE(book.entries()[3], (DreamEntry{"下雨", "自然", "行路逢雨有酒食",
                                            "测试用的第四条梦：一段说明里带着\t制表符，"
                                            "命令行输出时要换成空格。"}));
    QVERIFY(book.entries()[2].saying.isEmpty());
    QCOMPARE(book.find(QStringLiteral("元宝")), &book.entries()[5]);
    QVERIFY(!book.find(QStringLiteral("元")) && !book.find(QString()));
    QCOMPARE(book.categories(), QStringList({"人物", "动物", "物品", "自然"}));

    // A category the book does not know follows the known ones.
    const DreamBook other({{"甲", "杂项", "", "一"}, {"乙", "其他", "", "二"}});
    QCOMPARE(other.categories(), QStringList({"其他", "杂项"}));
}

void DreamBookTests::searchWindowListsHitsAsTheUserTypes()
{
    DreamSearchWindow* window = openSearch();
    QVERIFY(window && window->isVisible() && !window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("周公解析"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->focusWidget(), window->searchField);
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("共 6 条梦"));
    QCOMPARE(window->hitList->topLevelItemCount(), 0);
    QVERIFY(
        window->entryView->explanationBox->toPlainText().contains(QStringLiteral("本书收梦 6 条")));

    TypeText(window->searchField, QStringLiteral("蛇"));
    QCOMPARE(listed(window->hitList), QStringList({"蛇", "蛇入怀", "草绳"}));
    QCOMPARE(window->hitList->topLevelItem(2)->text(1), QStringLiteral("物品"));
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("找到 3 条梦"));
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇"));
    QCOMPARE(window->entryView->keywordLabel->fullText(), QStringLiteral("梦见蛇"));
    QCOMPARE(window->entryView->categoryLabel->fullText(), QStringLiteral("类别：动物"));
    QCOMPARE(window->entryView->sayingLabel->fullText(),
             QStringLiteral("《周公解梦》：蛇咬人主得大财"));
    QVERIFY(!window->entryView->sayingLabel->isHidden());
    QVERIFY(window->entryView->explanationBox->isReadOnly());

    TypeText(window->searchField, QStringLiteral("入"));
    QCOMPARE(listed(window->hitList), QStringList({"蛇入怀"}));
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇入怀"));

    window->searchField->setText(QStringLiteral("龙"));
    QCOMPARE(window->hitList->topLevelItemCount(), 0);
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("没有找到与“龙”相关的梦"));
    QVERIFY(window->currentKeyword().isEmpty());
    QVERIFY(window->entryView->keywordLabel->fullText().isEmpty());

    // A second opening raises the same window, as it was left.
    QCOMPARE(openSearch(), window);
    QCOMPARE(window->searchField->text(), QStringLiteral("龙"));
}

void DreamBookTests::searchWindowIsChosenFromWithTheKeyboard()
{
    DreamSearchWindow* window = openSearch();
    TypeText(window->searchField, QStringLiteral("蛇"));
    QTest::keyClick(window->searchField, Qt::Key_Down);
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇入怀"));
    QTest::keyClick(window->searchField, Qt::Key_Down);
    QCOMPARE(window->currentKeyword(), QStringLiteral("草绳"));
    QVERIFY(window->entryView->sayingLabel->isHidden()); // it has no saying
    QTest::keyClick(window->searchField, Qt::Key_Up);
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇入怀"));
    QCOMPARE(window->searchField->text(), QStringLiteral("蛇")); // the keys did not type
}

void DreamBookTests::searchWindowClosesOnEscape()
{
    QPointer<DreamSearchWindow> search = openSearch();
    QTest::keyClick(search->searchField, Qt::Key_Escape);
    QTRY_VERIFY(search.isNull());
    QPointer<DreamBookWindow> book = openBook();
    QTest::keyClick(book->tree, Qt::Key_Escape);
    QTRY_VERIFY(book.isNull());
    QVERIFY(openSearch() && DreamSearch->searchField->text().isEmpty());
}

void DreamBookTests::bookTreeHoldsEveryDreamByCategory()
{
    DreamBookWindow* window = openBook();
    QVERIFY(window && window->isVisible() && !window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("解梦全书"));
    QCOMPARE(window->focusWidget(), window->searchField);
    QStringList branches;
    for (int i = 0; i < window->tree->topLevelItemCount(); ++i)
        branches << window->tree->topLevelItem(i)->text(0);
    QCOMPARE(branches, QStringList({"人物（1）", "动物（2）", "物品（2）", "自然（1）"}));
    QCOMPARE(visibleLeaves(window->tree),
             QStringList({"父亲", "蛇", "蛇入怀", "草绳", "元宝", "下雨"}));
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("共 6 条梦，分 4 类"));
    QCOMPARE(window->currentKeyword(), QStringLiteral("父亲"));
    QCOMPARE(window->entryView->keywordLabel->fullText(), QStringLiteral("梦见父亲"));

    QVERIFY(window->showDream(QStringLiteral("元宝")));
    QVERIFY(window->entryView->explanationBox->toPlainText().endsWith(
        QStringLiteral("ABC 用来检验大小写。")));
    QVERIFY(!window->showDream(QStringLiteral("龙")));
    QCOMPARE(window->currentKeyword(), QStringLiteral("元宝"));
}

void DreamBookTests::bookSearchFiltersTheTreeUntilCleared()
{
    DreamBookWindow* window = openBook();
    TypeText(window->searchField, QStringLiteral("蛇"));
    QCOMPARE(visibleLeaves(window->tree), QStringList({"蛇", "蛇入怀", "草绳"}));
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("找到 3 条梦"));
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇"));
    QVERIFY(window->tree->topLevelItem(2)->isExpanded());
    QTest::keyClick(window->searchField, Qt::Key_Down);
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇入怀"));

    TypeText(window->searchField, QStringLiteral("龙"));
    QVERIFY(visibleLeaves(window->tree).isEmpty());
    QCOMPARE(window->countLabel->fullText(), QStringLiteral("没有找到与“蛇龙”相关的梦"));
    QVERIFY(window->currentKeyword().isEmpty());

    window->searchField->clear();
    QCOMPARE(visibleLeaves(window->tree).size(), 6);
    QCOMPARE(window->currentKeyword(), QStringLiteral("蛇入怀"));
    QVERIFY(!window->tree->topLevelItem(0)->isExpanded());
}

void DreamBookTests::longTextsNeverWidenTheWindow()
{
    const QString longWord = QString(300, QChar(u'梦'));
    DreamBookWindow window(DreamBook({{longWord, "其他", longWord, longWord}}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    QVERIFY(window.showDream(longWord) || window.currentKeyword() == longWord);
    QCOMPARE(window.width(), width);
    QVERIFY(window.minimumSizeHint().width() < 800);
    ElidedLabel* keyword = window.entryView->keywordLabel;
    QVERIFY(keyword->text().endsWith(QChar(0x2026)));
    QCOMPARE(keyword->toolTip(), QStringLiteral("梦见") + longWord);
    QCOMPARE(keyword->textFormat(), Qt::PlainText);
}

void DreamBookTests::databaseErrorShowsNoWindowAndNoMessage()
{
    MessageRecorder recorder;
    {
        DataFileRemoved removed(QStringLiteral("dream.dll"));
        RunGuarded([] { ShowDreamSearch(); });
        RunGuarded([] { ShowDreamBook(); });
    }
    QCoreApplication::processEvents();
    QVERIFY(DreamSearch.isNull() && DreamBookOpen.isNull());
    QVERIFY(recorder.infos.isEmpty() && recorder.errors.isEmpty());
}
