#include "data/dream_table.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

QStringList DreamCategories()
{
    return {QStringLiteral("人物"), QStringLiteral("身体"), QStringLiteral("动物"),
            QStringLiteral("植物"), QStringLiteral("物品"), QStringLiteral("活动"),
            QStringLiteral("生活"), QStringLiteral("自然"), QStringLiteral("鬼神"),
            QStringLiteral("建筑"), QStringLiteral("情感"), QStringLiteral("其他")};
}

QList<DreamEntry> ReadDreamTable()
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select top %1 title,category,saying,content from jiemeng")
                     .arg(DreamTableRowLimit));
    QList<DreamEntry> entries;
    try {
        query.open();
        entries.reserve(query.recordCount());
        for (int row = 0; row < query.recordCount(); ++row) {
            entries << DreamEntry{
                TrimBlanks(query.fieldOfRow(row, 0)), TrimBlanks(query.fieldOfRow(row, 1)),
                TrimBlanks(query.fieldOfRow(row, 2)), TrimBlanks(query.fieldOfRow(row, 3))};
        }
    } catch (const std::exception&) {
        ThrowSilentAbort();
    }
    return entries;
}
