#include "cli/cli_commands.h"

#include "data/lookups.h"
#include "pages/article_library.h"
#include "pages/dream_book.h"
#include "pages/omen_pages.h"

namespace {

// One line per article whose title or text holds every word: code and title, tab-separated.
int searchArticles(const QString& words, QTextStream& out, QTextStream& err)
{
    const QList<LibraryArticle> found = ArticleLibrary::Load().search(words);
    for (const LibraryArticle& article : found)
        out << article.code << '\t' << article.title << '\n';
    if (found.isEmpty())
        err << QStringLiteral("没有找到含“%1”的文章。").arg(words.simplified()) << '\n';
    return CliSuccess;
}

} // namespace

int ArticleCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() == 2 && args.front() == QLatin1String("--search") &&
        !SearchWords(args.back()).isEmpty())
        return searchArticles(args.back(), out, err);
    if (args.size() != 1 || args.front().startsWith(QLatin1String("--"))) {
        err << QStringLiteral("用法：moravel-cli article 代码\n"
                              "      moravel-cli article --search 字词")
            << '\n';
        return CliBadInput;
    }
    const std::optional<NoterArticle> article = FindArticle(args.front());
    if (!article) {
        err << QStringLiteral("没有代码为“%1”的文章。").arg(args.front()) << '\n';
        return CliBadInput;
    }
    out << article->title << '\n' << article->text << '\n';
    return CliSuccess;
}

namespace {

// A page by its number 0 to 6, its menu entry or its window caption; -1 when none matches.
int omenPageOf(const QString& name)
{
    for (int page = 0; page < OmenPageCount; ++page) {
        if (name == QString::number(page) || name == OmenMenuCaption(page) ||
            name == OmenWindowCaption(page))
            return page;
    }
    return -1;
}

} // namespace

int OmenCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const int page = args.size() == 1 ? omenPageOf(args.front().trimmed()) : -1;
    if (page < 0) {
        err << QStringLiteral("用法：moravel-cli omen 征兆\n"
                              "征兆可写 0 至 6 的数字或它的名称：")
            << '\n';
        for (int each = 0; each < OmenPageCount; ++each)
            err << "  " << each << ' ' << OmenMenuCaption(each) << '\n';
        return CliBadInput;
    }
    out << OmenWindowCaption(page) << '\n'
        << OmenPageLines(page).join(u'\n') << "\n\n"
        << OmenExplanation();
    return CliSuccess;
}

namespace {

// Longer than any dream a person types; more is a mistake, such as a file pasted whole.
constexpr qsizetype maxDreamWords = 100;

// A field on one line of its own: tabs and line breaks inside it become blanks.
QString oneField(QString text)
{
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

} // namespace

int DreamCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString words = args.join(u' ');
    const bool option = !args.isEmpty() && args.front().startsWith(QLatin1String("--"));
    if (option || DreamWords(words).isEmpty()) {
        err << QStringLiteral("用法：moravel-cli dream 字词…") << '\n';
        return CliBadInput;
    }
    if (words.size() > maxDreamWords) {
        err << QStringLiteral("检索的字词太长（最多 %1 个字）。").arg(maxDreamWords) << '\n';
        return CliBadInput;
    }
    const DreamBook book = DreamBook::Load();
    const QList<qsizetype> hits = book.search(words);
    for (const qsizetype index : hits) {
        const DreamEntry& entry = book.entries()[index];
        out << oneField(entry.keyword) << '\t' << oneField(entry.category) << '\t'
            << oneField(entry.saying) << '\t' << oneField(entry.explanation) << '\n';
    }
    // Finding nothing is an answer, not an error: the status stays 0, as for article --search.
    if (hits.isEmpty())
        err << QStringLiteral("没有找到与“%1”相关的梦。").arg(words.simplified()) << '\n';
    return CliSuccess;
}
