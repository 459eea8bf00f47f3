/*
 * Checks the input parsers and the rich-text builders of the 梅花, 六爻 and 紫微 charts. Each HTML
 * string is loaded into a QTextDocument, the way the chart area shows it. The test then reads back
 * the document's top-level tables cell by cell and its plain text. The parser tests are
 * table-driven: each row gives the input and either the parsed value or the exact fault message,
 * and an empty fault means the input was accepted.
 */
#include "chart_html_tests.h"

#include "divination/cast_input.h"
#include "divination/liuyao_html.h"
#include "divination/meihua_html.h"
#include "divination/ziwei_html.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <memory>

namespace {

// The rich text laid out as the chart area lays it out.
std::unique_ptr<QTextDocument> documentOf(const QString& html)
{
    // The document is kept on the heap and returned through an owning pointer. The QTextTable
    // pointers tablesOf takes from it live only as long as the document does.
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

// The tables at the top level of the document, in their order.
QList<QTextTable*> tablesOf(const QTextDocument& document)
{
    QList<QTextTable*> tables;
    // Only direct children of the root frame are seen, so a table nested inside a cell is not
    // listed. Frames that are not tables fail the qobject_cast and are skipped.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables << table;
    }
    return tables;
}

// What a cell shows, blanks and line breaks made single blanks.
QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Anchoring at the cell's first position and moving to its last selects the whole cell.
    // simplified() then trims the text and turns each run of blanks and breaks into one blank, so
    // expected strings fit on one line.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText().simplified();
}

QString plainText(const QString& html)
{
    return documentOf(html)->toPlainText();
}

} // namespace

void ChartHtmlTests::castNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("optional");
    QTest::addColumn<qint64>("value"); // 0: no value
    QTest::addColumn<QString>("fault");

    // Blanks around the digits are trimmed before reading, as the next row shows.
    QTest::newRow("a number") << "5" << false << qint64(5) << "";
    QTest::newRow("blanks around it") << " 12 " << false << qint64(12) << "";
    QTest::newRow("twelve digits") << "999999999999" << false << qint64(999999999999) << "";
    // The limit is twelve digits. A thirteen-digit number gets the same message as a sign or a
    // letter.
    QTest::newRow("thirteen digits")
        << "1234567890123" << false << qint64(0) << "第一个数须是正整数，最多12位数字。";
    QTest::newRow("a sign") << "-3" << false << qint64(0) << "第一个数须是正整数，最多12位数字。";
    QTest::newRow("letters") << "12a" << false << qint64(0) << "第一个数须是正整数，最多12位数字。";
    // Zero is well formed but has its own message.
    QTest::newRow("zero") << "0" << false << qint64(0) << "第一个数须大于0。";
    // Two blanks count as empty.
    QTest::newRow("empty and needed") << "  " << false << qint64(0) << "请填写第一个数。";
    // An empty optional number is accepted with no value.
    QTest::newRow("empty and optional") << "" << true << qint64(0) << "";
}

void ChartHtmlTests::castNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, optional);
    QFETCH(qint64, value);
    QFETCH(QString, fault);
    // The label is passed in, and every fault message is built around it, e.g. 请填写第一个数。
    const CastNumber number = ParseCastNumber(text, QStringLiteral("第一个数"), optional);
    QCOMPARE(number.fault, fault);
    // value_or(0) folds "no value" into 0. The column can use 0 for that because zero itself is
    // refused.
    QCOMPARE(number.value.value_or(0), value);
}

void ChartHtmlTests::lineValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values"); // the six values when sound
    QTest::addColumn<QString>("fault");

    QTest::newRow("six digits") << "789678"
                                << "789678"
                                << "";
    // Blanks, ASCII and full-width commas, hyphens and 、 separate the values and are dropped.
    QTest::newRow("with separators") << " 7, 8，9 6-7、8 "
                                     << "789678"
                                     << "";
    // The count must be exactly six, and the message names how many were typed.
    QTest::newRow("five") << "78967"
                          << ""
                          << "填写了5个爻的数值；一卦六爻，须填六个，自初爻起。";
    QTest::newRow("seven") << "7896789"
                           << ""
                           << "填写了7个爻的数值；一卦六爻，须填六个，自初爻起。";
    // The message quotes the first value outside 6–9.
    QTest::newRow("a five among them")
        << "789675"
        << ""
        << "“5”不是爻的数值：每爻只能是6（老阴）、7（少阳）、8（少阴）或9（老阳）。";
    // Chinese numerals are not read as digits; the first one is quoted as a bad value.
    QTest::newRow("Chinese numerals")
        << "七八九六七八"
        << ""
        << "“七”不是爻的数值：每爻只能是6（老阴）、7（少阳）、8（少阴）或9（老阳）。";
    QTest::newRow("empty") << ""
                           << ""
                           << "请填写六个爻的数值，自初爻起，每爻为6、7、8或9。";
}

void ChartHtmlTests::lineValues()
{
    QFETCH(QString, text);
    QFETCH(QString, values);
    QFETCH(QString, fault);
    const TypedLines lines = ParseLineValues(text);
    QCOMPARE(lines.fault, fault);
    // The values are compared only for accepted input, with the six ints written as one digit
    // string, e.g. 7,8,9,6,7,8 as "789678".
    if (fault.isEmpty()) {
        QString read;
        for (const int value : lines.values)
            read += QString::number(value);
        QCOMPARE(read, values);
    }
}

void ChartHtmlTests::lunarDateFaults_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("part"); // a LunarDatePart

    // The one range message shared by every row that falls outside the calendar.
    const QString range = QStringLiteral("农历日期须在1900年冬月十一至2050年冬月十八之间"
                                         "（公历1901年1月1日至2050年12月31日）。");
    // Rows with no fault carry Year only to fill the column, since part is compared only when
    // there is a fault.
    const int year = int(LunarDatePart::Year);
    // From the message below, 2023 has a leap 二月, and its 29th is accepted.
    QTest::newRow("a leap month the year has") << 2023 << 2 << true << 29 << "" << year;
    QTest::newRow("a leap month the year lacks")
        << 2023 << 3 << true << 1 << "农历2023年没有闰三月（这一年闰二月）。"
        << int(LunarDatePart::Month);
    QTest::newRow("a year without leap month")
        << 2024 << 1 << true << 1 << "农历2024年没有闰正月（这一年没有闰月）。"
        << int(LunarDatePart::Month);
    // 2020's leap 四月 has 29 days, so the 30th is refused on the day part.
    QTest::newRow("the 30th of a short leap month")
        << 2020 << 4 << true << 30 << "农历2020年闰四月只有二十九天，没有三十。"
        << int(LunarDatePart::Day);
    // Both ends are inclusive: 1900 冬月十一 and 2050 冬月十八 pass, and one day beyond either fails.
    QTest::newRow("the first day of the calendar") << 1900 << 11 << false << 11 << "" << year;
    QTest::newRow("before the calendar") << 1900 << 11 << false << 10 << range << year;
    QTest::newRow("the last day of the calendar") << 2050 << 11 << false << 18 << "" << year;
    QTest::newRow("after the calendar") << 2050 << 11 << false << 19 << range << year;
    // A leap month before the start gets the range message on the year, not a month fault.
    QTest::newRow("a leap month before the calendar") << 1900 << 8 << true << 1 << range << year;
}

void ChartHtmlTests::lunarDateFaults()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(QString, fault);
    QFETCH(int, part);
    const LunarDateCheck check = CheckLunarDate(LunarDate{year, month, leap, day});
    QCOMPARE(check.fault, fault);
    if (!fault.isEmpty())
        QCOMPARE(int(check.part), part);
}

// 5 巽 above, 3 离 below, the second line moving: 家人, its nuclear 未济, changed 小畜; 体 巽
// produces 用 离.
void ChartHtmlTests::meihuaByNumbers()
{
    // The moving line comes from the sum 5 + 3 = 8, and 8 ÷ 6 leaves 2, the second line, as the
    // plain text checked below states.
    const MeihuaChart chart = MeihuaByNumbers(5, 3);
    // The texts are looked up by the numbers of 家人 (37) and 小畜 (9), shown in the table as 第37卦 and
    // 第9卦.
    const auto document = documentOf(MeihuaChartHtml(
        chart, {QStringLiteral("张三"), {}}, LookUpHexagramText(37), LookUpHexagramText(9)));
    const QList<QTextTable*> tables = tablesOf(*document);
    // Two top-level tables: the grid of the three hexagrams, then the table of 体 and 用.
    QCOMPARE(tables.size(), 2);

    QTextTable* hexagrams = tables[0];
    // Row 0 holds the headings, row 1 the line drawings and row 2 the names.
    QCOMPARE(cellText(hexagrams, 0, 0) + cellText(hexagrams, 0, 1) + cellText(hexagrams, 0, 2),
             QStringLiteral("本卦互卦变卦"));
    QCOMPARE(cellText(hexagrams, 2, 0), QStringLiteral("风火家人 第37卦 · 上巽木下离火"));
    QCOMPARE(cellText(hexagrams, 2, 1), QStringLiteral("火水未济 第64卦 · 上离火下坎水"));
    QCOMPARE(cellText(hexagrams, 2, 2), QStringLiteral("风天小畜 第9卦 · 上巽木下乾金"));
    // Only the moving line of 本卦 is marked: the yin second line of 家人.
    QVERIFY(cellText(hexagrams, 1, 0).contains(u'×'));
    QVERIFY(!cellText(hexagrams, 1, 0).contains(u'○'));
    QVERIFY(!cellText(hexagrams, 1, 1).contains(u'×') && !cellText(hexagrams, 1, 2).contains(u'×'));

    QTextTable* bodyAndUse = tables[1];
    // Row 1 gives 体, 用, the nuclear hexagram's two trigrams and the changed lower trigram, each
    // with its relation to 体.
    QCOMPARE(cellText(bodyAndUse, 1, 0), QStringLiteral("巽木 上卦，不动"));
    QCOMPARE(cellText(bodyAndUse, 1, 1), QStringLiteral("离火 下卦，动在二爻，体生用"));
    QCOMPARE(cellText(bodyAndUse, 1, 2), QStringLiteral("上离火 体生之 下坎水 生体"));
    QCOMPARE(cellText(bodyAndUse, 1, 3), QStringLiteral("乾金 克体"));

    const QString text = document->toPlainText();
    QVERIFY(
        text.startsWith(QStringLiteral("张三\n数字起卦\n上卦数 5 ÷ 8 余 5，上卦巽；下卦数 3 ÷ 8 "
                                       "余 3，下卦离；动爻数 8 ÷ 6 余 2，动在二爻")));
    QVERIFY(text.contains(QStringLiteral("体生用：体去生用，有耗损之忧，不利。")));
    QVERIFY(text.contains(QStringLiteral("本卦家人  家人：利女贞。")));
    QVERIFY(text.contains(QStringLiteral("动爻六二  六二：无攸遂，在中馈，贞吉。")));
    QVERIFY(text.contains(QStringLiteral("变卦小畜  小畜：亨。密云不雨，自我西郊。")));
}

// The classical example: 辰 year, 腊月十七, 申 hour gives 34 and 43, 革 moving in its first line.
void ChartHtmlTests::meihuaByTimeShowsHowItCounted()
{
    // 2001-01-11 16:30 is the Gregorian moment of the lunar date in the comment above, as the
    // checked opening confirms.
    const std::optional<MeihuaChart> chart =
        MeihuaByTime(QDateTime(QDate(2001, 1, 11), QTime(16, 30)));
    // MeihuaByTime returns an optional, so it is checked before being dereferenced.
    QVERIFY(chart);
    const QString text =
        plainText(MeihuaChartHtml(*chart, {}, LookUpHexagramText(49), LookUpHexagramText(31)));
    // On a mismatch, QVERIFY2 prints the first 200 characters of what was drawn.
    QVERIFY2(text.startsWith(QStringLiteral(
                 "时间起卦  公历2001年1月11日 16:30  农历庚辰年腊月十七 申时\n"
                 "年支辰 5 ＋ 月 12 ＋ 日 17 ＝ 34，34 ÷ 8 余 2，上卦兑；加时支申 9 得 43，"
                 "43 ÷ 8 余 3，下卦离；43 ÷ 6 余 1，动在初爻")),
             qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("用克体")));

    // A sum that 8 or 6 divides counts as 8 or 6.
    const QString whole =
        plainText(MeihuaChartHtml(MeihuaByNumbers(16, 8), {}, HexagramText{}, HexagramText{}));
    QVERIFY(whole.contains(QStringLiteral("上卦数 16 ÷ 8 除尽，作 8，上卦坤；下卦数 8 ÷ 8 除尽，"
                                          "作 8，下卦坤；动爻数 24 ÷ 6 除尽，作 6，动在上爻")));
}

// Names and questions are the user's, the texts the data's: both are shown as they stand, never
// read as markup.
void ChartHtmlTests::textsFromTheUserOrTheDataAreShownAsTyped()
{
    // Were the name read as markup, it would show as 王& with the tags gone. The question also
    // carries a %1 that must survive untouched.
    const QString name = QStringLiteral("<b>王&amp;</b>");
    const QString question = QStringLiteral("求财 <i>%1</i>");
    HexagramText crafted;
    crafted.judgment = QStringLiteral("<font color=red>判</font>");
    // Every line text is the same, so whichever line moves, lines[0] is what appears.
    crafted.lines.fill(QStringLiteral("<br>爻"));

    const QString meihua =
        plainText(MeihuaChartHtml(MeihuaByNumbers(1, 1), {name, question}, crafted, crafted));
    // Two blanks and 所问： join the name and question, and both appear with their tags as text.
    QVERIFY(meihua.startsWith(name + QStringLiteral("  所问：") + question));
    QVERIFY(meihua.contains(crafted.judgment));
    QVERIFY(meihua.contains(crafted.lines[0]));

    const std::optional<LiuyaoChart> chart =
        LiuyaoChartOf({9, 9, 9, 9, 9, 9}, QDateTime(QDate(2024, 5, 12), QTime(9, 0)));
    QVERIFY(chart);
    const QString liuyao = plainText(
        LiuyaoChartHtml(*chart, LiuyaoCast::Typed, {}, {name, question}, crafted, crafted));
    QVERIFY(liuyao.startsWith(name + QStringLiteral("  所问：") + question));
    QVERIFY(liuyao.contains(crafted.judgment));

    const std::optional<ZiweiChart> ziwei = ZiweiChartOf(QDate(1980, 5, 7), 8, Sex::Male);
    QVERIFY(ziwei);
    QVERIFY(plainText(ZiweiChartHtml(*ziwei, name, QDate(2026, 6, 1)))
                .contains(name + QStringLiteral(" 的命盘")));
}

// 789678 on 1949-10-01, a 甲子 day: 既济 of the 坎 palace (三世), its third and fourth lines
// moving into 随; 戌 and 亥 are void.
void ChartHtmlTests::liuyaoArrangement()
{
    // The chart comes from the typed values. The seeded tosses are only drawn into the coins
    // column, so the rows are compared without column 6 and the coins are checked on their own
    // below.
    const std::optional<LiuyaoChart> chart =
        LiuyaoChartOf({7, 8, 9, 6, 7, 8}, QDateTime(QDate(1949, 10, 1), QTime(12, 0)));
    QVERIFY(chart);
    CoinTosser tosser(7);
    QList<CoinToss> tosses;
    for (int i = 0; i < 6; ++i)
        tosses << tosser.toss();
    const auto document = documentOf(LiuyaoChartHtml(
        *chart, LiuyaoCast::Coins, tosses, {}, LookUpHexagramText(63), LookUpHexagramText(17)));
    const QString text = document->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("铜钱摇卦  公历1949年10月1日 12:00\n"
                                            "己丑年 癸酉月 甲子日 庚午时  旬空：戌亥\n"
                                            "本卦 水火既济 第63卦  坎宫水 · 三世\n"
                                            "变卦 泽雷随 第17卦  震宫木 · 归魂")),
             qPrintable(text.left(200)));

    const QList<QTextTable*> tables = tablesOf(*document);
    QCOMPARE(tables.size(), 1);
    QTextTable* lines = tables[0];
    // A header row plus six line rows, top line first, so line n sits in row 7 − n.
    QCOMPARE(lines->rows(), 7);
    QStringList header;
    for (int column = 0; column < lines->columns(); ++column)
        header << cellText(lines, 0, column);
    // Nine columns, with 本卦 at index 4 and 铜钱 at index 6.
    QCOMPARE(header,
             (QStringList{"爻位", "六神", "六亲", "纳甲", "本卦", "世应", "铜钱", "变爻", "变卦"}));
    // Rows from the top line down; the coins column shows each line's toss.
    const auto rowText = [&](int row) {
        QStringList cells;
        for (int column = 0; column < lines->columns(); ++column) {
            if (column != 6)
                cells << cellText(lines, row, column);
        }
        return cells.join(u'|');
    };
    QCOMPARE(rowText(1), QStringLiteral("上爻|玄武|兄弟|戊子水||应||"));
    QCOMPARE(rowText(2), QStringLiteral("五爻|白虎|官鬼|戊戌土 空||||"));
    // The fourth line, a 6 (old yin), is marked × and changes to 丁亥水. The third, a 9 (old yang),
    // is marked ○ below and changes to 庚辰土.
    QCOMPARE(rowText(3), QStringLiteral("四爻|螣蛇|父母|戊申金|×||兄弟 丁亥水 空|"));
    QCOMPARE(rowText(4), QStringLiteral("三爻|勾陈|兄弟|己亥水 空|○|世|官鬼 庚辰土|"));
    QCOMPARE(rowText(6), QStringLiteral("初爻|青龙|子孙|己卯木||||"));
    for (int line = 1; line <= 6; ++line) {
        // tosses[line − 1] is the toss for line `line` counted from the bottom, e.g. the first
        // toss belongs to 初爻 in row 6.
        QVERIFY(cellText(lines, 7 - line, 6).endsWith(QString::number(tosses[line - 1].value())));
    }

    QVERIFY(text.contains(QStringLiteral("本卦既济  既济：亨。小利贞。初吉终乱。")));
    QVERIFY(text.contains(QStringLiteral("动爻  九三：高宗伐鬼方，三年克之，小人勿用。")));
    QVERIFY(text.contains(QStringLiteral("动爻  六四：繻有衣袽，终日戒。")));
    QVERIFY(text.contains(QStringLiteral("变卦随  随：")));
}

void ChartHtmlTests::liuyaoWithoutMovingLines()
{
    const std::optional<LiuyaoChart> chart =
        LiuyaoChartOf({7, 7, 7, 7, 7, 7}, QDateTime(QDate(1949, 10, 1), QTime(12, 0)));
    QVERIFY(chart);
    const auto document = documentOf(
        LiuyaoChartHtml(*chart, LiuyaoCast::Typed, {}, {}, LookUpHexagramText(1), HexagramText{}));
    QTextTable* lines = tablesOf(*document).front();
    QCOMPARE(lines->columns(), 6); // no coins, nothing changes
    const QString text = document->toPlainText();
    QVERIFY(!text.contains(QStringLiteral("变卦")));
    QVERIFY(text.contains(QStringLiteral("六爻安静，没有动爻，以本卦断。")));

    // All six lines of 乾 moving are read by 用九.
    const std::optional<LiuyaoChart> allMoving =
        LiuyaoChartOf({9, 9, 9, 9, 9, 9}, QDateTime(QDate(1949, 10, 1), QTime(12, 0)));
    // All six lines of 乾 moving change it into 坤, number 2, and the reading uses 用九.
    QVERIFY(plainText(LiuyaoChartHtml(*allMoving, LiuyaoCast::Typed, {}, {}, LookUpHexagramText(1),
                                      LookUpHexagramText(2)))
                .contains(QStringLiteral("六爻皆动  用九：见群龙无首，吉。")));
}

void ChartHtmlTests::liuyaoTossesBuildFromTheBottom()
{
    // With no tosses yet, the page opens with the prompt.
    const auto document = documentOf(LiuyaoTossesHtml({}));
    QVERIFY(document->toPlainText().startsWith(QStringLiteral("默想所问之事")));

    // 背背背 9 first, then 字字字 6.
    CoinToss nine, six;
    // Three backs make 9, old yang; three faces make 6, old yin.
    nine.backs = {true, true, true};
    six.backs = {false, false, false};
    const auto two = documentOf(LiuyaoTossesHtml({nine, six}));
    // After two of the six tosses, 6 − 2 = 4 remain.
    QVERIFY(two->toPlainText().startsWith(
        QStringLiteral("第2次：字字字，合计 6，老阴，是动爻。还要再摇 4 次。")));
    QTextTable* table = tablesOf(*two).front();
    // The rows run top line down: rows 1–4 are still untossed, the second toss is in row 5 and the
    // first in row 6.
    QCOMPARE(table->rows(), 7);
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(cellText(table, row, 1), QStringLiteral("未摇"));
    QCOMPARE(cellText(table, 5, 0) + u'|' + cellText(table, 5, 1) + u'|' + cellText(table, 5, 2),
             QStringLiteral("二爻|字字字|6 老阴"));
    QCOMPARE(cellText(table, 6, 0) + u'|' + cellText(table, 6, 1) + u'|' + cellText(table, 6, 2),
             QStringLiteral("初爻|背背背|9 老阳"));

    // Six tosses complete the hexagram.
    QVERIFY(plainText(LiuyaoTossesHtml({nine, nine, nine, six, six, six}))
                .contains(QStringLiteral("六爻已成。")));
}

// 1980-05-07 8:00, a man: 命宫 戊子, 身宫 at 申; on 2026-06-01 (丙午 year) he is 47 by the
// Chinese count, in the 大限 of 官禄 (辰) and the 流年 palace 迁移 (午).
void ChartHtmlTests::ziweiSquare()
{
    const std::optional<ZiweiChart> chart = ZiweiChartOf(QDate(1980, 5, 7), 8, Sex::Male);
    QVERIFY(chart);
    const auto document =
        documentOf(ZiweiChartHtml(*chart, QStringLiteral("李四"), QDate(2026, 6, 1)));
    const QList<QTextTable*> tables = tablesOf(*document);
    QCOMPARE(tables.size(), 1);
    QTextTable* square = tables[0];
    QCOMPARE(square->rows(), 4);
    QCOMPARE(square->columns(), 4);

    // Clockwise from the top left: 巳午未申 on top, 酉戌 down the right, 亥子丑寅 along the
    // bottom from the right, 卯辰 up the left. Each palace names its stem and branch after its
    // name, and the cell of the centre spans the middle four.
    const QString branches = QStringLiteral("巳午未申辰酉卯戌寅丑子亥");
    // The cells are visited row by row, left to right, skipping the centre. `branches` lists the
    // branch of each visited cell in that order: 巳午未申, then 辰 and 酉, 卯 and 戌, then 寅丑子亥.
    int next = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QTextTableCell cell = square->cellAt(row, column);
            // cellAt inside a span returns the spanning cell, whose row and column are its
            // top-left. So (1,2), (2,1) and (2,2) are skipped here.
            if (cell.row() != row || cell.column() != column)
                continue; // inside the centre
            if (row == 1 && column == 1) {
                QCOMPARE(cell.rowSpan(), 2);
                QCOMPARE(cell.columnSpan(), 2);
                continue;
            }
            // The position in the 子-first order is the branch number, e.g. 巳 gives 5.
            const int branch =
                int(QStringLiteral("子丑寅卯辰巳午未申酉戌亥").indexOf(branches[next++]));
            const ZiweiPalace& palace = chart->palaces[chart->palaceAt(branch)];
            const QString name = PalaceName(chart->palaceAt(branch)) + u' ' +
                                 StemName(palace.stem) + BranchName(palace.branch);
            QVERIFY2(cellText(square, row, column).contains(name),
                     qPrintable(cellText(square, row, column)));
        }
    }
    // Exactly twelve outer cells, one per branch.
    QCOMPARE(next, 12);

    // Cell (3,2) is 子, where the 命宫 lies; cell (0,3) is 申, the 身宫.
    QCOMPARE(cellText(square, 3, 2), QStringLiteral("武曲权 天府 命宫 戊子 6–15岁"));
    QCOMPARE(cellText(square, 0, 3), QStringLiteral("廉贞 文曲 右弼 禄存 财帛 甲申 身宫 86–95岁"));
    // 辰 at (1,0) holds the current 大限 and 午 at (0,1) the 流年 palace.
    QVERIFY(cellText(square, 1, 0).contains(QStringLiteral("官禄 庚辰 大限 46–55岁")));
    QVERIFY(cellText(square, 0, 1).contains(QStringLiteral("迁移 壬午 流年")));
    const QString centre = cellText(square, 1, 1);
    for (const char16_t* expected :
         {u"李四 的命盘", u"公历 1980年5月7日 8时", u"农历 庚申年三月廿三 辰时", u"火六局",
          u"阳男，大限顺行", u"命宫在子，身宫在申", u"庚年 太阳禄 武曲权 太阴科 天同忌",
          u"2026年（丙午），虚岁47，在迁移，行官禄大限"})
        QVERIFY2(centre.contains(QString::fromUtf16(expected)), qPrintable(centre));
}
