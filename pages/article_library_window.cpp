#include "pages/article_library_window.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"
#include "core/window_manners.h"
#include "pages/article_window.h"
#include "pages/library_widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <memory>

QPointer<ArticleLibraryWindow> LibraryWindow;

namespace {

constexpr QSize clientSize(800, 540);
constexpr int treeWidth = 250;
// Marks beyond this many in one article add nothing the reader could use and slow typing.
constexpr int maxMarks = 2000;

QString codeOf(const QTreeWidgetItem* item)
{
    return LeafKey(item);
}

bool isArticle(const QTreeWidgetItem* item)
{
    return !codeOf(item).isEmpty();
}

} // namespace

ArticleLibraryWindow::ArticleLibraryWindow(ArticleLibrary articles,
                                           const QList<ArticleShelf>& shelves, QWidget* parent)
    : QWidget(parent, Qt::Window), library(std::move(articles))
{
    setObjectName(QStringLiteral("ArticleLibraryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("文章库"));
    setFont(SongFont(12));
    resize(clientSize);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);

    auto* browser = new QWidget(splitter);
    searchField = CreateSearchField(browser, QStringLiteral("LibrarySearch"),
                                    QStringLiteral("输入字词，检索标题与正文"));
    tree = CreateBrowseTree(browser, QStringLiteral("LibraryTree"));
    countLabel = new ElidedLabel(browser);
    countLabel->setObjectName(QStringLiteral("LibraryCount"));
    auto* browserLayout = new QVBoxLayout(browser);
    browserLayout->setContentsMargins(6, 6, 0, 6);
    browserLayout->addWidget(searchField);
    browserLayout->addWidget(tree, 1);
    browserLayout->addWidget(countLabel);

    auto* reader = new QWidget(splitter);
    titleLabel = CreateHeadingLabel(reader, QStringLiteral("LibraryTitle"));
    openButton = new QPushButton(QStringLiteral("在新窗口中打开"), reader);
    openButton->setObjectName(QStringLiteral("LibraryOpen"));
    openButton->setAutoDefault(false);
    articleBox = new QPlainTextEdit(reader);
    articleBox->setObjectName(QStringLiteral("LibraryArticle"));
    SetUpArticleBox(articleBox);
    auto* heading = new QHBoxLayout;
    heading->addWidget(titleLabel, 1);
    heading->addWidget(openButton);
    auto* readerLayout = new QVBoxLayout(reader);
    readerLayout->setContentsMargins(0, 6, 6, 6);
    readerLayout->addLayout(heading);
    readerLayout->addWidget(articleBox, 1);

    splitter->addWidget(browser);
    splitter->addWidget(reader);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({treeWidth, clientSize.width() - treeWidth});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    buildTree(shelves);
    connect(searchField, &QLineEdit::textChanged, this, &ArticleLibraryWindow::filter);
    connect(searchField, &QLineEdit::returnPressed, tree, qOverload<>(&QWidget::setFocus));
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showItem(item); });
    connect(tree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openInOwnWindow(codeOf(item)); });
    connect(openButton, &QPushButton::clicked, this, [this] { openInOwnWindow(shownCode); });

    ForwardNavigationKeys(searchField, tree);
    CloseOnEscape(this);

    filter(QString());
    QTreeWidgetItemIterator first(tree, QTreeWidgetItemIterator::NoChildren);
    if (*first) {
        tree->setCurrentItem(*first);
        ExpandTo(*first);
    }
    SetUpWindowManners(this, {.firstField = searchField});
}

void ArticleLibraryWindow::buildTree(const QList<ArticleShelf>& shelves)
{
    QHash<QString, QTreeWidgetItem*> categories;
    QFont bold = tree->font();
    bold.setBold(true);
    for (const ArticleShelf& shelf : library.shelve(shelves)) {
        QTreeWidgetItem*& category = categories[shelf.category];
        if (!category) {
            category = new QTreeWidgetItem(tree, {shelf.category});
            category->setFont(0, bold);
        }
        QTreeWidgetItem* holder = category;
        if (!shelf.section.isEmpty())
            holder = new QTreeWidgetItem(category, {shelf.section});
        for (const QString& code : shelf.codes) {
            const QString title = library.find(code)->title;
            auto* leaf = new QTreeWidgetItem(holder, {title});
            leaf->setData(0, Qt::UserRole, code);
            leaf->setToolTip(0, PlainToolTip(title));
        }
    }
}

void ArticleLibraryWindow::showArticle(const QString& code)
{
    SelectLeaf(tree, code);
}

QString ArticleLibraryWindow::currentCode() const
{
    return shownCode;
}

void ArticleLibraryWindow::filter(const QString& words)
{
    const bool filtering = !SearchWords(words).isEmpty();
    const QList<LibraryArticle> hits = library.search(words);
    QSet<QString> found;
    for (const LibraryArticle& article : hits)
        found.insert(article.code);

    FilterTree(tree, found, filtering);

    const qsizetype total = library.articles().size();
    if (!filtering) {
        countLabel->setFullText(QStringLiteral("共 %1 篇文章").arg(total));
        tree->collapseAll();
        if (tree->currentItem()) {
            ExpandTo(tree->currentItem());
            tree->scrollToItem(tree->currentItem());
            markWords();
        } else {
            showArticle(lastCode); // a search that found nothing had cleared it
        }
        return;
    }
    tree->expandAll();
    if (hits.isEmpty()) {
        countLabel->setFullText(QStringLiteral("没有找到含“%1”的文章").arg(words.simplified()));
        tree->setCurrentItem(nullptr);
        return;
    }
    countLabel->setFullText(QStringLiteral("找到 %1 篇文章").arg(hits.size()));
    // The best hit (its title holds the words) is shown at once, as the user types.
    const QString best = hits.front().code;
    if (best == shownCode)
        markWords();
    else
        showArticle(best);
}

void ArticleLibraryWindow::showItem(QTreeWidgetItem* item)
{
    if (!item) {
        shownCode.clear();
        titleLabel->setFullText(QString());
        articleBox->clear();
        openButton->setEnabled(false);
        return;
    }
    if (!isArticle(item) || codeOf(item) == shownCode)
        return;
    const LibraryArticle* article = library.find(codeOf(item));
    shownCode = article->code;
    lastCode = shownCode;
    titleLabel->setFullText(article->title);
    articleBox->setPlainText(article->text);
    openButton->setEnabled(true);
    markWords();
}

void ArticleLibraryWindow::markWords()
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextCursor first;
    QTextDocument* document = articleBox->document();
    for (const QString& word : SearchWords(searchField->text())) {
        for (QTextCursor hit = document->find(word); !hit.isNull() && marks.size() < maxMarks;
             hit = document->find(word, hit)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = hit;
            mark.format.setBackground(QColor(255, 222, 110));
            marks << mark;
            if (first.isNull() || hit.selectionStart() < first.selectionStart())
                first = hit;
        }
    }
    articleBox->setExtraSelections(marks);
    QTextCursor at(document);
    if (!first.isNull())
        at.setPosition(first.selectionStart());
    articleBox->setTextCursor(at);
    if (first.isNull())
        articleBox->moveCursor(QTextCursor::Start);
    else
        articleBox->centerCursor();
}

void ArticleLibraryWindow::openInOwnWindow(const QString& code)
{
    if (!code.isEmpty())
        ShowArticle(code, parentWidget());
}

void ShowArticleLibrary(const QList<ArticleShelf>& shelves, QWidget* parent)
{
    if (LibraryWindow) {
        LibraryWindow->showNormal();
        LibraryWindow->raise();
        LibraryWindow->activateWindow();
        return;
    }
    // The library is read before any window exists: a database error leaves none behind.
    auto window = std::make_unique<ArticleLibraryWindow>(ArticleLibrary::Load(), shelves, parent);
    LibraryWindow = window.get();
    CentreOnScreen(window.get());
    window.release()->show();
}
