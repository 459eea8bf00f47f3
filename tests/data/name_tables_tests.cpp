#include "name_tables_tests.h"

#include "core/gbk_text.h"
#include "data/connection_strings.h"
#include "data/query.h"
#include "data/stored_text.h"
#include "tools/data_prep/data_file_builder.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

QString programFile(const char* name)
{
    return ConnectionStringFor(QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath(name));
}

} // namespace

void NameTablesTests::gridNumbersAbove81ReadAsEightyBelow()
{
    QList<QStringList> rows{{"1", "一"}, {"2", "二"}, {"10", "十"}, {"80", "八十"}, {"90", "九十"}};
    AppendHighGridNumbers(rows);
    // 81 is a number of its own; 90 keeps its row; nothing stands for the missing 3 to 9.
    const QList<QStringList> added = rows.mid(5);
    QCOMPARE(added, (QList<QStringList>{{"82", "二"}, {"160", "八十"}}));
}

// clang-format off
void NameTablesTests::programStrokeTableCountsAsNameNumerologyDoes_data()
{
    QTest::addColumn<QString>("hanzi");
    QTest::addColumn<int>("strokes");
    const QList<std::pair<const char16_t*, int>> examples = {
        {u"张", 11}, {u"王", 4}, {u"李", 7}, {u"刘", 15}, {u"陈", 16}, {u"杨", 13}, {u"黄", 12},
        {u"赵", 14}, {u"吴", 7}, {u"周", 8}, {u"林", 8}, {u"胡", 11}, {u"郭", 15}, {u"郑", 19},
        {u"海", 11}, {u"明", 8}, {u"华", 14}, {u"清", 12}, {u"三", 3}, {u"四", 4},
        // 欧阳明华 of the name readings: 歐 15, 陽 17.
        {u"欧", 15}, {u"阳", 17},
        // Radicals in full form and the radicals standing alone.
        {u"水", 4}, {u"玉", 5}, {u"珍", 10}, {u"芳", 10}, {u"道", 16}, {u"阿", 13},
        {u"情", 12}, {u"胜", 12}, {u"然", 12}, {u"祥", 11}, {u"被", 11}, {u"罗", 20},
        // Numerals by their value.
        {u"一", 1}, {u"五", 5}, {u"六", 6}, {u"七", 7}, {u"八", 8}, {u"九", 9}, {u"十", 10},
        // Overrides: 叶 as 葉; surnames in their own form.
        {u"叶", 15}, {u"后", 6}, {u"余", 7}, {u"范", 11}, {u"于", 3}, {u"姜", 9}, {u"谷", 7},
        {u"沈", 8},
        // A traditional character counts as itself.
        {u"張", 11},
        // Where Unihan's residual misses strokes of the glyph, the dictionary's count stands.
        {u"兴", 16}, {u"興", 16}, {u"斌", 12}, {u"柴", 10}, {u"紫", 12}, {u"政", 9}, {u"致", 10},
        {u"露", 21}, {u"萧", 19}, {u"流", 11}, {u"泰", 10}, {u"求", 7},
        // Where today's glyph is shorter than the dictionary's, the dictionary's count stands.
        {u"成", 7}, {u"建", 9}, {u"以", 5}, {u"之", 4}, {u"及", 4}, {u"巨", 5}, {u"敬", 13},
        {u"诚", 14}, {u"朗", 11}, {u"魏", 18}, {u"养", 15}, {u"莲", 17}, {u"娜", 10},
        // The sides in full form: 氵 水, 艹 艸, 辶 辵, left 阝 阜, right 阝 邑, 王 玉, 月 肉; the
        // moon 月 and 王 alone count as written.
        {u"河", 9}, {u"花", 10}, {u"远", 17}, {u"院", 15}, {u"都", 16}, {u"邦", 11},
        {u"玲", 10}, {u"琳", 13}, {u"育", 10}, {u"肖", 9}, {u"服", 8}, {u"期", 12},
    };
    for (const auto& [hanzi, strokes] : examples)
        QTest::newRow(qPrintable(QString::fromUtf16(hanzi))) << QString::fromUtf16(hanzi) << strokes;
}
// clang-format on

void NameTablesTests::programStrokeTableCountsAsNameNumerologyDoes()
{
    QFETCH(QString, hanzi);
    QFETCH(int, strokes);
    Query query(programFile("KelFile.dll"));
    query.setSql(QStringLiteral("Select num from bihua where hanzi like ") +
                 QuotedSql(u'%' + hanzi + u'%'));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.field(0).toInt(), strokes);
}

namespace {

int strokesInTable(const QString& hanzi)
{
    Query query(programFile("KelFile.dll"));
    query.setSql(QStringLiteral("Select num from bihua where hanzi like ") +
                 QuotedSql(u'%' + hanzi + u'%'));
    query.open();
    return query.isEmpty() ? 0 : query.field(0).toInt();
}

int chineseNumber(QStringView text) // 一 to 九十九
{
    const QString digits = QStringLiteral("一二三四五六七八九");
    const qsizetype ten = text.indexOf(u'十');
    if (ten < 0)
        return int(digits.indexOf(text.front())) + 1;
    const int tens = ten == 0 ? 1 : int(digits.indexOf(text.front())) + 1;
    return tens * 10 + (ten + 1 < text.size() ? int(digits.indexOf(text.back())) + 1 : 0);
}

} // namespace

void NameTablesTests::strokeCountsOfTheArticleMatchTheTable()
{
    // XM005 lists name characters with their counts: 张（張，十一画） and “林”八画.
    Query article(programFile("KelBirth.dll"));
    article.setSql(QStringLiteral("select content from Noter where Cid = 'XM005'"));
    article.open();
    QCOMPARE(article.recordCount(), 1);
    const QString text = article.field(0);
    static const QRegularExpression counted(
        QStringLiteral("(\\p{Han})（(?:\\p{Han}，)?([一二三四五六七八九十]+)画|"
                       "“(\\p{Han})”([一二三四五六七八九十]+)画"));
    int checked = 0;
    for (const QRegularExpressionMatch& match : counted.globalMatch(text)) {
        const bool quoted = match.capturedLength(1) == 0;
        const QString hanzi = match.captured(quoted ? 3 : 1);
        const int strokes = chineseNumber(match.capturedView(quoted ? 4 : 2));
        QVERIFY2(strokesInTable(hanzi) == strokes,
                 qPrintable(QStringLiteral("%1: article %2, table %3")
                                .arg(hanzi)
                                .arg(strokes)
                                .arg(strokesInTable(hanzi))));
        ++checked;
    }
    QCOMPARE(checked, 40);
}

void NameTablesTests::programStrokeTableHoldsEveryGbkHanziOnce()
{
    // One record per count; the query reads the first row only, so each count on its own.
    Query query(programFile("KelFile.dll"));
    QHash<QChar, int> rowsOf;
    for (int strokes = 1; strokes <= 64; ++strokes) {
        query.setSql(QStringLiteral("select hanzi from bihua where num = '%1'").arg(strokes));
        query.open();
        if (query.isEmpty())
            continue;
        QCOMPARE(query.recordCount(), 1);
        for (QChar c : query.field(0))
            ++rowsOf[c];
    }
    QByteArray gb2312;
    for (int lead = 0xb0; lead <= 0xf7; ++lead) {
        for (int trail = 0xa1; trail <= 0xfe; ++trail)
            gb2312 += char(lead) + QByteArray(1, char(trail));
    }
    int gb2312Hanzi = 0;
    for (QChar c : FromGbk(gb2312)) {
        if (c.script() != QChar::Script_Han)
            continue; // the five empty places of row 0xD7
        ++gb2312Hanzi;
        QVERIFY2(rowsOf.value(c) == 1, qPrintable(QString(c)));
    }
    QCOMPARE(gb2312Hanzi, 6763);
    for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QString(it.key())));
    QVERIFY(rowsOf.size() > 20000); // the GBK extension as well
}

void NameTablesTests::programNameTablesCoverEveryKey()
{
    Query numbers(programFile("KelBirth.dll"));
    for (int number = 1; number <= 160; ++number) {
        numbers.setSql(QStringLiteral("Select content from namefx where num = ") +
                       QuotedSql(QString::number(number)));
        numbers.open();
        QVERIFY2(numbers.recordCount() == 1, qPrintable(QString::number(number)));
        const QString text = DecodeStoredText(numbers.field(0), StoredTextKey, StoredTextRounds);
        QVERIFY2(text.startsWith(u'【'), qPrintable(text));
    }
    Query titles(programFile("KelBirth.dll"));
    const QString elements = QStringLiteral("木火土金水");
    for (QChar tian : elements) {
        for (QChar ren : elements) {
            for (QChar di : elements) {
                const QString title = QString(tian) + ren + di;
                titles.setSql(QStringLiteral("Select content from sancai where title = ") +
                              QuotedSql(title) + u' ');
                titles.open();
                QVERIFY2(titles.recordCount() == 1, qPrintable(title));
            }
        }
    }
}
