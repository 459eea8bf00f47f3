#include "tools/data_prep/table_layouts.h"

#include "data/dream_table.h"

#include <QDate>
#include <QRegularExpression>

namespace {

ColumnLayout column(const char* name, ValueRule rule = ValueRule::Any)
{
    return {QString::fromLatin1(name), rule};
}

TableLayout starSignArticleTable(const char* name)
{
    return {QStringLiteral("KelFile"),
            QString::fromLatin1(name),
            {column("title", ValueRule::StarSign), column("content")},
            QStringLiteral("title"),
            true,
            {}};
}

// The pairings' tables: a pair's key and its text (and the hearts of a sign pair).
TableLayout pairingTable(const char* name, ValueRule keyRule, bool hearts = false)
{
    QList<ColumnLayout> columns{column("title", keyRule)};
    if (hearts)
        columns << column("hearts", ValueRule::Hearts);
    columns << column("content", ValueRule::NotEmpty);
    return {QStringLiteral("KelBirth"),
            QString::fromLatin1(name),
            columns,
            QStringLiteral("title"),
            true,
            {}};
}

const QStringList& starSigns()
{
    static const QStringList signs = {
        QStringLiteral("白羊座"), QStringLiteral("金牛座"), QStringLiteral("双子座"),
        QStringLiteral("巨蟹座"), QStringLiteral("狮子座"), QStringLiteral("处女座"),
        QStringLiteral("天秤座"), QStringLiteral("天蝎座"), QStringLiteral("射手座"),
        QStringLiteral("摩羯座"), QStringLiteral("水瓶座"), QStringLiteral("双鱼座")};
    return signs;
}

QString checkPair(const QStringList& names, const QString& value)
{
    const QStringList parts = value.split(u'与');
    const qsizetype first = parts.size() == 2 ? names.indexOf(parts[0]) : -1;
    const qsizetype second = parts.size() == 2 ? names.indexOf(parts[1]) : -1;
    if (first < 0 || second < 0)
        return QStringLiteral("must be two of ") + names.join(u' ') +
               QStringLiteral(" joined by 与");
    if (first > second)
        return QStringLiteral("must name the two in the order ") + names.join(u' ');
    return {};
}

QString checkRange(const QString& value, int low, int high)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && QString::number(number) == value && number >= low && number <= high
               ? QString()
               : QStringLiteral("must be a whole number from %1 to %2").arg(low).arg(high);
}

QList<TableLayout> makeLayouts()
{
    using R = ValueRule;
    return {
        {QStringLiteral("dream"),
         QStringLiteral("shouji"),
         {column("num", R::WholeNumber), column("title"), column("jx"), column("content")},
         QStringLiteral("num"),
         true,
         {}},
        // The dream book: one row per keyword.
        {QStringLiteral("dream"),
         QStringLiteral("jiemeng"),
         {column("title", R::NotEmpty), column("category", R::DreamCategory), column("saying"),
          column("content", R::NotEmpty)},
         QStringLiteral("title"),
         true,
         {}},
        // Many characters share one row; lookups match any of them with like.
        {QStringLiteral("KelFile"),
         QStringLiteral("bihua"),
         {column("hanzi", R::NotEmpty), column("num", R::WholeNumber)},
         {},
         false,
         {}},
        {QStringLiteral("KelFile"),
         QStringLiteral("xingzuo2007"),
         {column("idxz", R::StarSign), column("content", R::NotEmpty)},
         QStringLiteral("idxz"),
         true,
         QStringLiteral("content")},
        starSignArticleTable("ndeq"),
        starSignArticleTable("aiqing"),
        starSignArticleTable("mingren"),
        starSignArticleTable("baojian"),
        starSignArticleTable("qingxv"),
        starSignArticleTable("shiye"),
        {QStringLiteral("KelBirth"),
         QStringLiteral("namefx"),
         {column("num", R::WholeNumber), column("content", R::NotEmpty)},
         QStringLiteral("num"),
         true,
         QStringLiteral("content")},
        {QStringLiteral("KelBirth"),
         QStringLiteral("sancai"),
         {column("title", R::ElementTitle), column("content", R::NotEmpty)},
         QStringLiteral("title"),
         true,
         QStringLiteral("content")},
        {QStringLiteral("KelBirth"),
         QStringLiteral("birth"),
         {column("day", R::NotEmpty), column("content")},
         QStringLiteral("day"),
         false,
         {}},
        {QStringLiteral("KelBirth"),
         QStringLiteral("Noter"),
         {column("Cid", R::NotEmpty), column("Tite", R::NotEmpty), column("content")},
         QStringLiteral("Cid"),
         true,
         {}},
        {QStringLiteral("KelBirth"),
         QStringLiteral("QQpd"),
         {column("bihua", R::NumberList), column("intro")},
         {},
         false,
         {}},
        // The sixty-four hexagrams of the divination charts, written by tools/classics.
        {QStringLiteral("KelBirth"),
         QStringLiteral("zhouyi"),
         {column("num", R::WholeNumber), column("gua", R::NotEmpty), column("title", R::NotEmpty),
          column("guaci", R::NotEmpty), column("yao1", R::NotEmpty), column("yao2", R::NotEmpty),
          column("yao3", R::NotEmpty), column("yao4", R::NotEmpty), column("yao5", R::NotEmpty),
          column("yao6", R::NotEmpty), column("yong")},
         QStringLiteral("num"),
         true,
         {}},
        {QStringLiteral("KelBirth"),
         QStringLiteral("huangdao"),
         {column("gn", R::Date), column("nn"), column("suici"), column("tszf"), column("wuhang"),
          column("cong"), column("pzbj"), column("jsyq"), column("yi"), column("xsyq"),
          column("ji")},
         QStringLiteral("gn"),
         false,
         {}},
        pairingTable("XZpd", R::StarSignPair, true),
        pairingTable("SXpd", R::ZodiacPair),
        pairingTable("XXpd", R::BloodTypePair),
        {QStringLiteral("KelBirth"),
         QStringLiteral("YFpd"),
         {column("num", R::AffinityBand), column("title", R::NotEmpty),
          column("content", R::NotEmpty)},
         QStringLiteral("num"),
         true,
         {}},
    };
}

} // namespace

QStringList TableLayout::columnNames() const
{
    QStringList names;
    for (const ColumnLayout& c : columns)
        names << c.name;
    return names;
}

QStringList DataFileStems()
{
    return {QStringLiteral("dream"), QStringLiteral("KelFile"), QStringLiteral("KelBirth")};
}

const QList<TableLayout>& TableLayouts()
{
    static const QList<TableLayout> layouts = makeLayouts();
    return layouts;
}

QList<TableLayout> TablesOf(const QString& dataFileStem)
{
    QList<TableLayout> tables;
    for (const TableLayout& table : TableLayouts()) {
        if (table.dataFile == dataFileStem)
            tables << table;
    }
    return tables;
}

QString CheckValue(ValueRule rule, const QString& value)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^(0|[1-9][0-9]*)$"));
    static const QRegularExpression numberList(QStringLiteral("^,((0|[1-9][0-9]*),)+$"));
    static const QRegularExpression elementTitle(QStringLiteral("^[木火土金水]{3}$"));
    static const QStringList animals =
        QStringLiteral("鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪").split(u' ');
    static const QStringList bloodTypes = QStringLiteral("A型 B型 O型 AB型").split(u' ');

    switch (rule) {
    case ValueRule::Any:
        return {};
    case ValueRule::NotEmpty:
        return value.trimmed().isEmpty() ? QStringLiteral("must not be empty") : QString();
    case ValueRule::WholeNumber:
        return wholeNumber.match(value).hasMatch()
                   ? QString()
                   : QStringLiteral("must be a whole number without leading zeros");
    case ValueRule::StarSign:
        return starSigns().contains(value)
                   ? QString()
                   : QStringLiteral("must be one of ") + starSigns().join(u' ');
    case ValueRule::ElementTitle:
        return elementTitle.match(value).hasMatch()
                   ? QString()
                   : QStringLiteral("must be three of the elements 木火土金水");
    case ValueRule::NumberList:
        return numberList.match(value).hasMatch()
                   ? QString()
                   : QStringLiteral("must list whole numbers each between commas, like ,5,12,");
    case ValueRule::DreamCategory:
        return DreamCategories().contains(value)
                   ? QString()
                   : QStringLiteral("must be one of ") + DreamCategories().join(u' ');
    case ValueRule::Date: {
        const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        return date.isValid() && date.toString(QStringLiteral("yyyy-MM-dd")) == value
                   ? QString()
                   : QStringLiteral("must be a valid date written YYYY-MM-DD");
    }
    case ValueRule::StarSignPair:
        return checkPair(starSigns(), value);
    case ValueRule::ZodiacPair:
        return checkPair(animals, value);
    case ValueRule::BloodTypePair:
        return checkPair(bloodTypes, value);
    case ValueRule::Hearts:
        return checkRange(value, 1, 5);
    case ValueRule::AffinityBand:
        return checkRange(value, 1, 10);
    }
    return {};
}
