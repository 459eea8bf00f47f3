/*
 * Parses the arguments of the meihua, liuyao and ziwei commands, hands the numbers, line values,
 * moment or birth data to the chart builders, and writes each chart through row. On the first bad
 * argument a command writes a message to err and returns CliBadInput before anything reaches out.
 * An empty result from a chart builder is reported the same way, as a moment outside the calendar.
 * Moments are kept to the minute, and their year is bounded by FirstCalendarYear and
 * LastCalendarYear.
 */
#include "cli/cli_commands.h"

#include "calendar/date_cn.h"
#include "calendar/lunar_date.h"
#include "core/clock.h"
#include "divination/hexagram_texts.h"
#include "divination/liuyao.h"
#include "divination/meihua.h"
#include "divination/ziwei.h"

#include <QRegularExpression>

#include <optional>

// moravel-cli meihua, liuyao and ziwei: the three charts of the 周易 menu as tab-separated rows.
// Hexagram lines are drawn from the top line down, as charts are read; a cast typed as line
// values (liuyao --lines) is written from the bottom line up, as it is cast.

namespace {

// "YYYY-MM-DD HH:MM" (one blank or a 'T' between), the moment's date inside 1901–2050.
std::optional<QDateTime> parseMoment(const QString& text, QString& message)
{
    // The anchored pattern must match the whole text, and the hour may have one or two digits, so
    // "2024-05-01 9:30" and "2024-05-01T09:30" both pass.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{1,2}):([0-9]{2})")));
    const QRegularExpressionMatch match = form.match(text);
    QDateTime moment;
    if (match.hasMatch())
        moment = QDateTime(
            QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()),
            QTime(match.captured(4).toInt(), match.captured(5).toInt()));
    // Digits that form no real date, such as month 13, give an invalid QDate and so an invalid
    // moment, which gets the form message.
    if (!moment.isValid()) {
        message = QStringLiteral("时刻无效，应写作 \"YYYY-MM-DD HH:MM\"：“%1”").arg(text);
        return std::nullopt;
    }
    // Only the year is bounded here; the chart builders decide whether the moment's hour falls
    // inside the calendar.
    if (moment.date().year() < FirstCalendarYear || moment.date().year() > LastCalendarYear) {
        message = QStringLiteral("时刻超出日历的范围（%2 至 %3 年）：“%1”")
                      .arg(text)
                      .arg(FirstCalendarYear)
                      .arg(LastCalendarYear);
        return std::nullopt;
    }
    return moment;
}

// Minute precision, in the shape parseMoment reads with a blank between date and time.
QString momentText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// With no cells the line is the label, a tab and a newline.
QString row(const QString& label, const QStringList& cells)
{
    return label + u'\t' + cells.join(u'\t') + u'\n';
}

// A yang line is drawn as one unbroken bar, and a yin line as two bars with a gap.
QString lineDrawing(bool yang)
{
    return yang ? QStringLiteral("▅▅▅▅▅") : QStringLiteral("▅▅ ▅▅");
}

// Three cells: the full name, the place in King Wen order written as 第N卦, and the symbol.
QString hexagramCells(Hexagram hexagram)
{
    return HexagramFullName(hexagram) + u'\t' +
           QStringLiteral("第%1卦").arg(KingWenNumber(hexagram)) + u'\t' + HexagramSymbol(hexagram);
}

// ---- meihua -------------------------------------------------------------------------------

constexpr char meihuaUsage[] = "用法：moravel-cli meihua --time \"YYYY-MM-DD HH:MM\"\n"
                               "      moravel-cli meihua 数1 数2 [数3]\n";

// A whole number from 1 to 12 digits, typed as people type numbers.
std::optional<qint64> parseCastNumber(const QString& text, QString& message)
{
    // At most twelve digits keeps toLongLong inside qint64. An all-zero text matches the pattern
    // but fails the positive test, while leading zeros are accepted, so "007" is 7.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}")));
    if (digits.match(text).hasMatch() && text.toLongLong() > 0)
        return text.toLongLong();
    message = QStringLiteral("应为 1 至 999999999999 的整数：“%1”").arg(text);
    return std::nullopt;
}

int printMeihua(const MeihuaChart& chart, QTextStream& out)
{
    // The texts first: a data file that cannot be read ends the command before any output.
    const HexagramText main = LookUpHexagramText(KingWenNumber(chart.main));
    const HexagramText changed = LookUpHexagramText(KingWenNumber(chart.changed));
    // A cast by time shows its moment, the lunar date and the hour branch; a cast by numbers shows
    // only 数字.
    if (chart.time) {
        const MeihuaTime& time = *chart.time;
        out << row(QStringLiteral("起卦"),
                   {QStringLiteral("时间"), momentText(time.moment),
                    LunarDateName(time.lunar) + u' ' + HourBranchName(time.hourBranch)});
    } else {
        out << row(QStringLiteral("起卦"), {QStringLiteral("数字")});
    }
    out << row(QStringLiteral("数理"), {QStringLiteral("上卦%1").arg(chart.upperSum),
                                        QStringLiteral("下卦%1").arg(chart.lowerSum),
                                        QStringLiteral("动爻%1").arg(chart.lineSum)});
    out << QStringLiteral("本卦\t") << hexagramCells(chart.main) << '\n';
    out << QStringLiteral("互卦\t") << hexagramCells(chart.nuclear) << '\n';
    out << QStringLiteral("变卦\t") << hexagramCells(chart.changed) << '\n';
    out << row(QStringLiteral("动爻"),
               {LineLabel(chart.main, chart.movingLine), LinePositionName(chart.movingLine)});
    // Each trigram gets its name, its element and whether it is the upper or lower one. Body and
    // use always sit on opposite trigrams, hence the negated flag for use.
    const auto trigramCells = [](Trigram trigram, bool upper) {
        return QStringList{TrigramName(trigram), ElementName(TrigramElement(trigram)),
                           upper ? QStringLiteral("上卦") : QStringLiteral("下卦")};
    };
    out << row(QStringLiteral("体卦"), trigramCells(chart.body(), chart.bodyIsUpper));
    out << row(QStringLiteral("用卦"), trigramCells(chart.use(), !chart.bodyIsUpper));
    out << row(QStringLiteral("体用"),
               {RelationName(chart.relation()), RelationReading(chart.relation())});

    out << row(QStringLiteral("卦辞"), {main.judgment});
    // movingLine runs from 1 for the bottom line to 6 for the top, so subtracting one gives the
    // index into the six line texts.
    out << row(QStringLiteral("爻辞"), {main.lines[chart.movingLine - 1]});
    out << row(QStringLiteral("变卦卦辞"), {changed.judgment});

    out << row(QStringLiteral("卦象"),
               {QStringLiteral("本卦"), QStringLiteral("互卦"), QStringLiteral("变卦")});
    // Lines are drawn from 6 down to 1. Only the main column marks the moving line: ○ after a yang
    // line, × after a yin one.
    for (int line = 6; line >= 1; --line) {
        QString drawing = lineDrawing(chart.main.isYang(line));
        if (line == chart.movingLine)
            drawing += chart.main.isYang(line) ? QStringLiteral(" ○") : QStringLiteral(" ×");
        out << row(LinePositionName(line), {drawing, lineDrawing(chart.nuclear.isYang(line)),
                                            lineDrawing(chart.changed.isYang(line))});
    }
    return CliSuccess;
}

// ---- liuyao -------------------------------------------------------------------------------

constexpr char liuyaoUsage[] =
    "用法：moravel-cli liuyao --lines 爻值 [--date \"YYYY-MM-DD HH:MM\"]\n"
    "      moravel-cli liuyao --coins 种子 [--date \"YYYY-MM-DD HH:MM\"]\n"
    "      moravel-cli liuyao --time [--date \"YYYY-MM-DD HH:MM\"]\n"
    "爻值：自初爻往上的六个数，各为 6（老阴）、7（少阳）、8（少阴）或 9（老阳）；\n"
    "种子：三枚铜钱摇卦所用的整数；不加 --date 时以此刻起卦。\n"
    "卦从上爻往下写出。\n";

// tosses: the coins of each line from the bottom, for a cast by coins.
int printLiuyao(const LiuyaoChart& chart, const QStringList& tosses, QTextStream& out)
{
    const HexagramText main = LookUpHexagramText(KingWenNumber(chart.main));
    const HexagramText changed = LookUpHexagramText(KingWenNumber(chart.changed));
    // Only a cast by coins passes tosses, so the 摇卦 row appears only then.
    if (!tosses.isEmpty())
        out << row(QStringLiteral("摇卦"), tosses);
    QStringList pillars;
    // The four unit characters, for year, month, day and hour, follow the four pillars in order;
    // the terminator of the literal is never read.
    static constexpr char16_t units[] = u"年月日时";
    for (int i = 0; i < 4; ++i)
        pillars << PillarName(chart.pillars[i]) + QChar(units[i]);
    out << row(QStringLiteral("时间"), {momentText(chart.moment), pillars.join(u' ')});
    // The two void branches are joined into a single cell.
    out << row(QStringLiteral("旬空"),
               {BranchName(chart.voidBranches[0]) + BranchName(chart.voidBranches[1])});
    const auto hexagramRow = [&](const QString& label, Hexagram hexagram,
                                 const PalacePlace& place) {
        out << row(label,
                   {HexagramFullName(hexagram), TrigramName(place.palace) + u'宫',
                    ElementName(TrigramElement(place.palace)), GenerationName(place.generation)});
    };
    hexagramRow(QStringLiteral("本卦"), chart.main, chart.place);
    // The changed hexagram's row, and its judgment below, appear only when some line moves.
    if (chart.hasMovingLines)
        hexagramRow(QStringLiteral("变卦"), chart.changed, chart.changedPlace);
    out << row(QStringLiteral("卦辞"), {main.judgment});
    if (chart.hasMovingLines) {
        out << row(QStringLiteral("变卦卦辞"), {changed.judgment});
    }
    // Every line row has seven cells after its label. The role cell is 世 or 应 for the two marked
    // lines, and the moving and change cells stay empty for a still line.
    for (int line = 6; line >= 1; --line) {
        const LiuyaoLine& each = chart.lines[line - 1];
        QString role;
        if (line == chart.place.subject)
            role = QStringLiteral("世");
        else if (line == chart.place.object)
            role = QStringLiteral("应");
        QString moving, change;
        if (each.moving()) {
            moving = each.yang() ? QStringLiteral("○") : QStringLiteral("×");
            // The change cell joins the changed line's kin, najia pillar and element into one
            // text.
            change = KinName(each.changedKin) + PillarName(each.changedNajia) +
                     ElementName(each.changedElement);
        }
        out << row(LinePositionName(line), {SpiritName(each.spirit), KinName(each.kin),
                                            PillarName(each.najia) + ElementName(each.element),
                                            lineDrawing(each.yang()), role, moving, change});
    }
    return CliSuccess;
}

// ---- ziwei --------------------------------------------------------------------------------

constexpr char ziweiUsage[] =
    "用法：moravel-cli ziwei 日期 小时 性别 [--lunar [--leap]]\n"
    "日期：公历，写作 YYYY-MM-DD；加 --lunar 时为农历的年、月、日，闰月再加 --leap；\n"
    "小时：0 至 23；性别：男 或 女（也可写 male 或 female）。\n";

// Month and day may be typed with one or two digits. Conversion is tried first, and only an
// invalid result leads to the tests for the cause, in order: month or day out of form, a leap
// month the year lacks (LunarMonthLength gives 0), day 30 in a 29-day month, and otherwise the
// range. The month name is looked up only after the first test has held the month within 1 to 12.
std::optional<LunarDate> parseLunarDate(const QString& text, bool leap, QString& message)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        message = QStringLiteral("农历日期无效，应写作 YYYY-MM-DD：“%1”").arg(text);
        return std::nullopt;
    }
    const LunarDate lunar{match.captured(1).toInt(), match.captured(2).toInt(), leap,
                          match.captured(3).toInt()};
    if (GregorianDateOf(lunar).isValid())
        return lunar;
    if (lunar.month < 1 || lunar.month > 12 || lunar.day < 1 || lunar.day > 30)
        message = QStringLiteral("农历日期无效，月为 1 至 12，日为 1 至 30：“%1”").arg(text);
    else if (leap && LunarMonthLength(lunar.year, lunar.month, true) == 0)
        message = QStringLiteral("农历 %1 年没有闰%2月")
                      .arg(lunar.year)
                      .arg(QStringLiteral("正二三四五六七八九十冬腊").at(lunar.month - 1));
    else if (LunarMonthLength(lunar.year, lunar.month, leap) == 29 && lunar.day == 30)
        message = QStringLiteral("农历日期无效，这个月只有 29 天：“%1”").arg(text);
    else
        message = QStringLiteral("日期超出日历的范围（公历 1901-01-01 至 2050-12-31，"
                                 "农历 1900-11-11 至 2050-11-18）：“%1”")
                      .arg(text);
    return std::nullopt;
}

} // namespace

int MeihuaCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString message;
    // --time is taken only with exactly one value after it; every other layout is read as numbers.
    if (args.size() == 2 && args.front() == QLatin1String("--time")) {
        const std::optional<QDateTime> moment = parseMoment(args.back(), message);
        if (!moment) {
            err << message << '\n';
            return CliBadInput;
        }
        const std::optional<MeihuaChart> chart = MeihuaByTime(*moment);
        if (!chart) {
            // The message takes an empty chart to mean the 子时 starting at 23:00 belongs to the
            // next day, which lies outside the calendar.
            err << QStringLiteral("%1 23:00 起的子时已属日历范围以外的一天")
                       .arg(moment->date().toString(QStringLiteral("yyyy-MM-dd")))
                << '\n';
            return CliBadInput;
        }
        return printMeihua(*chart, out);
    }
    // Two or three numbers are expected, and a first argument starting with "--" is an unknown
    // option, answered with the usage.
    if (args.size() < 2 || args.size() > 3 || args.front().startsWith(QLatin1String("--"))) {
        err << meihuaUsage;
        return CliBadInput;
    }
    // With two numbers, numbers[2] stays zero and is passed on as nullopt.
    std::array<qint64, 3> numbers{};
    for (int i = 0; i < args.size(); ++i) {
        const std::optional<qint64> number = parseCastNumber(args[i], message);
        if (!number) {
            err << message << '\n';
            return CliBadInput;
        }
        numbers[i] = *number;
    }
    return printMeihua(MeihuaByNumbers(numbers[0], numbers[1],
                                       args.size() == 3 ? std::optional(numbers[2]) : std::nullopt),
                       out);
}

int LiuyaoCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList rest = args;
    QString message;
    QDateTime moment = QDateTime::currentDateTime();
    // --date may stand anywhere. It and its value are removed before the mode is matched, so it
    // works before or after the mode; without it, the current local time is used.
    if (const qsizetype at = rest.indexOf(QLatin1String("--date")); at >= 0) {
        if (at + 1 >= rest.size()) {
            err << liuyaoUsage;
            return CliBadInput;
        }
        const std::optional<QDateTime> parsed = parseMoment(rest[at + 1], message);
        if (!parsed) {
            err << message << '\n';
            return CliBadInput;
        }
        moment = *parsed;
        rest.remove(at, 2);
    }
    // Seconds and milliseconds are dropped, so the current time is cast and printed to the minute
    // like a typed moment.
    moment.setTime(QTime(moment.time().hour(), moment.time().minute()));

    std::array<int, 6> values{};
    QStringList tosses;
    // The six values run from the bottom line up, each taken from its digit, so "777888" gives
    // three yang lines below three yin ones.
    if (rest.size() == 2 && rest.front() == QLatin1String("--lines")) {
        static const QRegularExpression lines(
            QRegularExpression::anchoredPattern(QStringLiteral("[6-9]{6}")));
        if (!lines.match(rest.back()).hasMatch()) {
            err << QStringLiteral("应为自初爻往上的六个爻值，各为 6、7、8 或 9：“%1”")
                       .arg(rest.back())
                << '\n';
            return CliBadInput;
        }
        for (int i = 0; i < 6; ++i)
            values[i] = rest.back()[i].digitValue();
    } else if (rest.size() == 2 && rest.front() == QLatin1String("--coins")) {
        bool ok = false;
        // Any text toULongLong reads as an unsigned 64-bit number is a seed; a sign, a blank or
        // too large a number is refused.
        const quint64 seed = rest.back().toULongLong(&ok);
        if (!ok) {
            err << QStringLiteral("种子应为非负整数：“%1”").arg(rest.back()) << '\n';
            return CliBadInput;
        }
        CoinTosser tosser(seed);
        for (int i = 0; i < 6; ++i) {
            const CoinToss toss = tosser.toss();
            QString faces;
            // Each of the three coins shows 背 or 字, and the cell ends with the line value the toss
            // gives.
            for (const bool back : toss.backs)
                faces += back ? u'背' : u'字';
            tosses << faces + QString::number(toss.value());
            values[i] = toss.value();
        }
    } else if (rest.size() == 1 && rest.front() == QLatin1String("--time")) {
        // --time takes no value: the lines come from the moment alone, whether typed with --date
        // or the current one.
        const std::optional<std::array<int, 6>> cast = LiuyaoLinesByTime(moment);
        if (!cast) {
            err << QStringLiteral("时刻超出日历的范围：“%1”").arg(momentText(moment)) << '\n';
            return CliBadInput;
        }
        values = *cast;
    } else {
        err << liuyaoUsage;
        return CliBadInput;
    }
    // The chart builder may still refuse the moment, for instance the current time when no --date
    // was given.
    const std::optional<LiuyaoChart> chart = LiuyaoChartOf(values, moment);
    if (!chart) {
        err << QStringLiteral("时刻超出日历的范围（1901 至 2050 年）：“%1”").arg(momentText(moment))
            << '\n';
        return CliBadInput;
    }
    return printLiuyao(*chart, tosses, out);
}

int ZiweiCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QStringList rest = args;
    // The flags are removed wherever they stand, and removeAll counts every copy, so a repeated
    // flag counts once.
    const bool lunarInput = rest.removeAll(QLatin1String("--lunar")) > 0;
    const bool leap = rest.removeAll(QLatin1String("--leap")) > 0;
    // Three positional arguments must remain, and --leap without --lunar is refused.
    if (rest.size() != 3 || (leap && !lunarInput)) {
        err << ziweiUsage;
        return CliBadInput;
    }
    QString message;
    QDate date;
    if (lunarInput) {
        const std::optional<LunarDate> lunar = parseLunarDate(rest[0], leap, message);
        if (!lunar) {
            err << message << '\n';
            return CliBadInput;
        }
        date = GregorianDateOf(*lunar);
    } else {
        date = ParseCalendarDate(rest[0], message);
        if (!date.isValid()) {
            err << message << '\n';
            return CliBadInput;
        }
    }
    static const QRegularExpression hourForm(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,2}")));
    // One or two digits, then the range check, so "07" is 7 and "24" is refused.
    const int hour = hourForm.match(rest[1]).hasMatch() ? rest[1].toInt() : -1;
    if (hour < 0 || hour > 23) {
        err << QStringLiteral("小时应为 0 至 23 的整数：“%1”").arg(rest[1]) << '\n';
        return CliBadInput;
    }
    // toLower lets "Male" and "FEMALE" match; the Chinese words are unchanged by it.
    const QString sexText = rest[2].toLower();
    Sex sex = Sex::Male;
    if (sexText == u"female" || sexText == u"女")
        sex = Sex::Female;
    else if (sexText != u"male" && sexText != u"男") {
        err << QStringLiteral("性别应为 男 或 女（也可写 male 或 female）：“%1”").arg(rest[2])
            << '\n';
        return CliBadInput;
    }
    const std::optional<ZiweiChart> chart = ZiweiChartOf(date, hour, sex);
    if (!chart) {
        err << QStringLiteral("%1 23:00 起的子时已属日历范围以外的一天")
                   .arg(date.toString(QStringLiteral("yyyy-MM-dd")))
            << '\n';
        return CliBadInput;
    }
    // The polarity comes from the year stem of the chart and is shown together with the sex.
    const QString polarity =
        IsYangStem(chart->year.stem()) ? QStringLiteral("阳") : QStringLiteral("阴");
    out << row(ElementClassName(chart->elementClass),
               {polarity + (sex == Sex::Male ? u'男' : u'女'),
                LunarDateName(chart->lunar) + u' ' + HourBranchName(chart->hourBranch)});
    // Today's lunar year is passed to every palace, or 0 when today has no lunar date.
    const std::optional<LunarDate> today = LunarDateOf(Today());
    // One tab-separated line per palace, PalaceCount lines in all.
    for (int palace = 0; palace < PalaceCount; ++palace)
        out << ZiweiPalaceFields(*chart, palace, today ? today->year : 0).join(u'\t') << '\n';
    return CliSuccess;
}
