#include "app/web_address.h"

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString LeadingScheme(const QString& address)
{
    const qsizetype colon = address.indexOf(u':');
    if (colon <= 0 || !isAsciiLetter(address[0]))
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = address[i];
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    if (colon + 1 < address.size() && isAsciiDigit(address[colon + 1]))
        return {};
    return address.left(colon).toLower();
}

QUrl WebAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    const QString scheme = LeadingScheme(trimmed);
    if (trimmed.isEmpty() || (!scheme.isEmpty() && scheme != u"http" && scheme != u"https"))
        return {};
    const QUrl url(scheme.isEmpty() ? QStringLiteral("http://") + trimmed : trimmed,
                   QUrl::TolerantMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() ||
        (url.scheme() != u"http" && url.scheme() != u"https"))
        return {};
    return url;
}
