#include "app/catalogue_item.h"

#include "app/settings.h"

#include <QRegularExpression>

QString NotOfferedHint()
{
    return QStringLiteral("此功能暂未提供");
}

QString ItemCaption(const CatalogueItem& item)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
    return QString::fromUtf16(item.caption).remove(accessKey).remove(u'&');
}

QString ItemHint(const CatalogueItem& item)
{
    if (!item.hint)
        return QString::fromUtf16(item.caption).remove(u'&');
    if (HasFlag(item.flags, ItemFlag::ChartPage))
        return ChartServiceAddress(QString::fromUtf16(item.hint)).toString();
    return QString::fromUtf16(item.hint);
}
