#include "pages/dream_windows.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"
#include "pages/article_window.h"
#include "pages/library_widgets.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <memory>
#include <utility>

QPointer<DreamSearchWindow> DreamSearch;
QPointer<DreamBookWindow> DreamBookOpen;

namespace {

constexpr QSize searchWindowSize(720, 480);
constexpr QSize bookWindowSize(780, 540);
constexpr int listWidth = 250;

const QString searchHint = QStringLiteral("输入梦中所见，如：蛇 掉牙 下雨");

QString countText(qsizetype hits, const QString& words)
{
    return hits == 0 ? QStringLiteral("没有找到与“%1”相关的梦").arg(words.simplified())
                     : QStringLiteral("找到 %1 条梦").arg(hits);
}

QString guidanceText(qsizetype entries)
{
    return QStringLiteral("本书收梦 %1 条。在上方输入梦中所见的人、物或事，"
                          "相符的梦随打随列；几个字词以空格分开，找的是同时含有它们的梦。\n\n"
                          "梦的说法是民间流传的旧说，只当作文化与消遣来读。")
        .arg(entries);
}

QSplitter* createSplitter(QWidget* left, QWidget* right, int width)
{
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({listWidth, width - listWidth});
    return splitter;
}

// Opens a window of the kind made by `make`, or raises the open one.
template <typename Window, typename Make>
void showSingle(QPointer<Window>& open, QWidget* parent, Make make)
{
    if (open) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    // The book is read before any window exists: a database error leaves none behind.
    std::unique_ptr<Window> window = make(DreamBook::Load(), parent);
    open = window.get();
    CentreOnScreen(window.get());
    window.release()->show();
}

} // namespace

DreamEntryView::DreamEntryView(QWidget* parent) : QWidget(parent)
{
    keywordLabel = new ElidedLabel(this);
    keywordLabel->setObjectName(QStringLiteral("DreamKeyword"));
    QFont heading = SongFont(16);
    heading.setBold(true);
    keywordLabel->setFont(heading);
    keywordLabel->setStyleSheet(QStringLiteral("QLabel { color: #5b3a0e; padding: 2px 4px; }"));
    categoryLabel = new ElidedLabel(this);
    categoryLabel->setObjectName(QStringLiteral("DreamCategory"));
    categoryLabel->setStyleSheet(QStringLiteral("QLabel { color: #7a6a55; padding: 0 4px; }"));
    sayingLabel = new ElidedLabel(this);
    sayingLabel->setObjectName(QStringLiteral("DreamSaying"));
    sayingLabel->setStyleSheet(QStringLiteral("QLabel { color: #7a1717; padding: 2px 4px; }"));
    explanationBox = new QPlainTextEdit(this);
    explanationBox->setObjectName(QStringLiteral("DreamExplanation"));
    SetUpArticleBox(explanationBox);
    explanationBox->setFont(SongFont(14));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keywordLabel);
    layout->addWidget(categoryLabel);
    layout->addWidget(sayingLabel);
    layout->addWidget(explanationBox, 1);
}

void DreamEntryView::showEntry(const DreamEntry& entry)
{
    keywordLabel->show();
    categoryLabel->show();
    keywordLabel->setFullText(QStringLiteral("梦见") + entry.keyword);
    categoryLabel->setFullText(QStringLiteral("类别：") + entry.category);
    sayingLabel->setFullText(QStringLiteral("《周公解梦》：") + entry.saying);
    sayingLabel->setVisible(!entry.saying.isEmpty());
    explanationBox->setPlainText(entry.explanation);
}

void DreamEntryView::showNote(const QString& note)
{
    for (ElidedLabel* label : {keywordLabel, categoryLabel, sayingLabel}) {
        label->setFullText(QString());
        label->hide();
    }
    explanationBox->setPlainText(note);
}

DreamSearchWindow::DreamSearchWindow(DreamBook dreams, QWidget* parent)
    : QWidget(parent, Qt::Window), book(std::move(dreams))
{
    setObjectName(QStringLiteral("DreamSearchWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("周公解析"));
    setFont(SongFont(12));
    resize(searchWindowSize);

    auto* prompt = new QLabel(QStringLiteral("梦见："), this);
    searchField = CreateSearchField(this, QStringLiteral("DreamSearchField"), searchHint);
    prompt->setBuddy(searchField);

    auto* browser = new QWidget;
    hitList = CreateBrowseTree(browser, QStringLiteral("DreamHits"));
    hitList->setColumnCount(2);
    hitList->setRootIsDecorated(false);
    hitList->setHeaderHidden(false);
    hitList->setHeaderLabels({QStringLiteral("梦象"), QStringLiteral("类别")});
    hitList->header()->setStretchLastSection(false);
    hitList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    hitList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    countLabel = new ElidedLabel(browser);
    countLabel->setObjectName(QStringLiteral("DreamCount"));
    auto* browserLayout = new QVBoxLayout(browser);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->addWidget(hitList, 1);
    browserLayout->addWidget(countLabel);

    entryView = new DreamEntryView;

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(prompt);
    searchRow->addWidget(searchField, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(searchRow);
    layout->addWidget(createSplitter(browser, entryView, searchWindowSize.width()), 1);

    connect(searchField, &QLineEdit::textChanged, this, &DreamSearchWindow::search);
    connect(searchField, &QLineEdit::returnPressed, hitList, qOverload<>(&QWidget::setFocus));
    connect(hitList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showItem(item); });
    ForwardNavigationKeys(searchField, hitList);
    CloseOnEscape(this);

    search(QString());
    SetUpWindowManners(this, {.firstField = searchField});
}

void DreamSearchWindow::search(const QString& words)
{
    const QList<qsizetype> hits = book.search(words);
    hitList->clear();
    shownKeyword.clear();
    if (DreamWords(words).isEmpty()) {
        countLabel->setFullText(QStringLiteral("共 %1 条梦").arg(book.entries().size()));
        entryView->showNote(guidanceText(book.entries().size()));
        return;
    }
    countLabel->setFullText(countText(hits.size(), words));
    if (hits.isEmpty()) {
        entryView->showNote(QStringLiteral("书中没有与“%1”相关的梦，换一个字词试试，"
                                           "例如只输入梦中最要紧的那样东西。")
                                .arg(words.simplified()));
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(hits.size());
    for (const qsizetype index : hits) {
        const DreamEntry& entry = book.entries()[index];
        auto* item = new QTreeWidgetItem({entry.keyword, entry.category});
        item->setData(0, Qt::UserRole, entry.keyword);
        item->setToolTip(0, PlainToolTip(entry.keyword));
        items << item;
    }
    hitList->addTopLevelItems(items);
    // The best hit is shown at once, as the user types.
    hitList->setCurrentItem(items.front());
}

void DreamSearchWindow::showItem(QTreeWidgetItem* item)
{
    const DreamEntry* entry = book.find(LeafKey(item));
    if (!entry || entry->keyword == shownKeyword)
        return;
    shownKeyword = entry->keyword;
    entryView->showEntry(*entry);
}

DreamBookWindow::DreamBookWindow(DreamBook dreams, QWidget* parent)
    : QWidget(parent, Qt::Window), book(std::move(dreams))
{
    setObjectName(QStringLiteral("DreamBookWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("解梦全书"));
    setFont(SongFont(12));
    resize(bookWindowSize);

    auto* browser = new QWidget;
    searchField = CreateSearchField(browser, QStringLiteral("DreamBookSearch"), searchHint);
    tree = CreateBrowseTree(browser, QStringLiteral("DreamBookTree"));
    countLabel = new ElidedLabel(browser);
    countLabel->setObjectName(QStringLiteral("DreamBookCount"));
    auto* browserLayout = new QVBoxLayout(browser);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->addWidget(searchField);
    browserLayout->addWidget(tree, 1);
    browserLayout->addWidget(countLabel);

    entryView = new DreamEntryView;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(createSplitter(browser, entryView, bookWindowSize.width()));

    buildTree();
    connect(searchField, &QLineEdit::textChanged, this, &DreamBookWindow::filter);
    connect(searchField, &QLineEdit::returnPressed, tree, qOverload<>(&QWidget::setFocus));
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showItem(item); });
    ForwardNavigationKeys(searchField, tree);
    CloseOnEscape(this);

    filter(QString());
    // The first dream is shown at once, its category opened, the tree left at its top.
    QTreeWidgetItemIterator first(tree, QTreeWidgetItemIterator::NoChildren);
    if (*first) {
        tree->setCurrentItem(*first);
        ExpandTo(*first);
    }
    SetUpWindowManners(this, {.firstField = searchField});
}

void DreamBookWindow::buildTree()
{
    QFont bold = tree->font();
    bold.setBold(true);
    QHash<QString, QTreeWidgetItem*> branches;
    for (const QString& category : book.categories()) {
        auto* branch = new QTreeWidgetItem(tree, {category});
        branch->setFont(0, bold);
        branches.insert(category, branch);
    }
    for (const DreamEntry& entry : book.entries()) {
        auto* leaf = new QTreeWidgetItem(branches.value(entry.category), {entry.keyword});
        leaf->setData(0, Qt::UserRole, entry.keyword);
        leaf->setToolTip(0, PlainToolTip(entry.keyword));
    }
    for (QTreeWidgetItem* branch : std::as_const(branches))
        branch->setText(0,
                        QStringLiteral("%1（%2）").arg(branch->text(0)).arg(branch->childCount()));
}

bool DreamBookWindow::showDream(const QString& keyword)
{
    return SelectLeaf(tree, keyword);
}

void DreamBookWindow::filter(const QString& words)
{
    const bool filtering = !DreamWords(words).isEmpty();
    const QList<qsizetype> hits = book.search(words);
    QSet<QString> found;
    for (const qsizetype index : hits)
        found.insert(book.entries()[index].keyword);
    FilterTree(tree, found, filtering);

    if (!filtering) {
        countLabel->setFullText(QStringLiteral("共 %1 条梦，分 %2 类")
                                    .arg(book.entries().size())
                                    .arg(tree->topLevelItemCount()));
        tree->collapseAll();
        if (tree->currentItem()) {
            ExpandTo(tree->currentItem());
            tree->scrollToItem(tree->currentItem());
        } else {
            showDream(lastKeyword); // a search that found nothing had cleared it
        }
        return;
    }
    tree->expandAll();
    countLabel->setFullText(countText(hits.size(), words));
    if (hits.isEmpty()) {
        tree->setCurrentItem(nullptr);
        return;
    }
    const QString& best = book.entries()[hits.front()].keyword;
    if (best != shownKeyword)
        showDream(best);
}

void DreamBookWindow::showItem(QTreeWidgetItem* item)
{
    if (!item) {
        shownKeyword.clear();
        entryView->showNote(QStringLiteral("没有找到相符的梦。"));
        return;
    }
    const DreamEntry* entry = book.find(LeafKey(item));
    if (!entry || entry->keyword == shownKeyword)
        return;
    shownKeyword = entry->keyword;
    lastKeyword = shownKeyword;
    entryView->showEntry(*entry);
}

void ShowDreamSearch(QWidget* parent)
{
    showSingle(DreamSearch, parent, [](DreamBook book, QWidget* owner) {
        return std::make_unique<DreamSearchWindow>(std::move(book), owner);
    });
}

void ShowDreamBook(QWidget* parent)
{
    showSingle(DreamBookOpen, parent, [](DreamBook book, QWidget* owner) {
        return std::make_unique<DreamBookWindow>(std::move(book), owner);
    });
}
