#include "app/promotion_list.h"

#include "app/web_address.h"
#include "core/gbk_text.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A display time is a whole number of seconds written in decimal digits alone.
std::optional<int> displaySeconds(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > MaxPromoSeconds)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

QStringList PromoListLines(const QByteArray& body)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QString text = body.startsWith(byteOrderMark)
                             ? QString::fromUtf8(body.sliced(byteOrderMark.size()))
                             : FromGbk(body);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.sliced(start, end - start);
        if (end < text.size() && text[end] == u'\r')
            ++end;
        if (end < text.size() && text[end] == u'\n')
            ++end;
        start = end;
    }
    return lines;
}

std::optional<QString> PromoLineField(const QString& line, int field)
{
    if (field < 0 || field > 2)
        return std::nullopt;
    const QString trimmed = line.trimmed();
    const qsizetype first = trimmed.indexOf(u'>');
    if (first < 0)
        return QString();
    if (field == 0)
        return trimmed.left(first);
    const qsizetype second = trimmed.indexOf(u'>', first + 1);
    if (field == 1)
        return second < 0 ? trimmed.sliced(first + 1)
                          : trimmed.sliced(first + 1, second - first - 1);
    return second < 0 ? QString() : trimmed.sliced(second + 1).trimmed();
}

std::optional<int> PromoFlag(const QByteArray& body, qsizetype position)
{
    if (position < 0 || position >= body.size())
        return std::nullopt;
    const char c = body[position];
    if (c < '0' || c > '9')
        return std::nullopt;
    return c - '0';
}

PromoPage ReadPromoLine(const QString& line, QStringView kind)
{
    PromoPage page;
    if (*PromoLineField(line, 0) != kind)
        return page;
    const QString address = *PromoLineField(line, 2);
    const QString scheme = LeadingScheme(address);
    // A script, file or data address is never the browser's business: pass it by.
    if (!scheme.isEmpty() && scheme != u"http" && scheme != u"https")
        return page;

    page.use = PromoLineUse::Skip;
    const std::optional<int> seconds = displaySeconds(*PromoLineField(line, 1));
    const QUrl url = WebAddress(address);
    if (!seconds || url.isEmpty())
        return page;
    page.use = PromoLineUse::Show;
    page.address = url;
    page.seconds = *seconds;
    return page;
}
