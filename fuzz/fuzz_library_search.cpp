// The library window's search field: any text typed into it, over a small library whose titles
// and texts hold markup, Latin and Chinese words. The window never grows, its labels never take
// markup, and the tree shows exactly the articles the search finds.

#include "fuzz_support.h"
#include "pages/article_library_window.h"
#include "pages/library_widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const QList<LibraryArticle> articles = {
    {"a1", "姓名原理", "姓名之学，以笔画论吉凶。Name and Fate."},
    {"a2", "<b>粗</b><img src=\"/dev/zero\">", "正文里有 <i>斜体</i> 与 &amp; 符号。"},
    {"a3", QString(300, u'长'), QString(2000, u'字') + QStringLiteral(" 周易 ")},
    {"a4", "周易全书", "乾：元亨利贞。\n坤：元亨，利牝马之贞。"},
};

ArticleLibraryWindow* window = nullptr;
QSize shownSize;

QSet<QString> visibleCodes()
{
    QSet<QString> codes;
    for (QTreeWidgetItemIterator it(window->tree, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        bool shown = true;
        for (const QTreeWidgetItem* item = *it; item; item = item->parent())
            shown = shown && !item->isHidden();
        if (shown)
            codes.insert((*it)->data(0, Qt::UserRole).toString());
    }
    return codes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_library_search";
    static char* argv[] = {name, nullptr};
    // Kept for the whole run, as the program keeps its own.
    new QApplication(argc, argv);
    window = new ArticleLibraryWindow(ArticleLibrary(articles),
                                      {{QStringLiteral("姓名"), QString(), {"a1", "a2"}}});
    window->show();
    QCoreApplication::processEvents();
    shownSize = window->size();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString search = FuzzUtf16(data, size);
    window->searchField->setText(search);
    QCoreApplication::processEvents();
    FUZZ_CHECK(window->size() == shownSize);
    for (const QLabel* label : window->findChildren<QLabel*>())
        FUZZ_CHECK(label->textFormat() == Qt::PlainText);

    const QString typed = window->searchField->text(); // the field may cut a long text
    const QList<LibraryArticle> hits = ArticleLibrary(articles).search(typed);
    QSet<QString> found;
    for (const LibraryArticle& article : hits)
        found.insert(article.code);
    if (SearchWords(typed).isEmpty()) {
        FUZZ_CHECK(visibleCodes().size() == articles.size());
    } else {
        FUZZ_CHECK(visibleCodes() == found);
        FUZZ_CHECK(window->currentCode().isEmpty() || found.contains(window->currentCode()));
    }
    return 0;
}
