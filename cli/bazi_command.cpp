#include "cli/cli_commands.h"

#include "calendar/date_cn.h"
#include "calendar/four_pillars.h"
#include "core/clock.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

// moravel-cli bazi: the chart as tab-separated rows, one pillar to a column.

namespace {

struct BaziArguments
{
    QDate date;
    QTime time;
    Sex sex = Sex::Male;
    LateZiHour lateZiHour = LateZiHour::NextDay;
};

constexpr char sameDayOption[] = "--zi-same-day";

// The arguments or a message saying what is wrong with them.
std::optional<BaziArguments> parseArguments(const QStringList& args, QString& message)
{
    QStringList rest = args;
    BaziArguments parsed;
    if (rest.removeAll(QLatin1String(sameDayOption)) > 0)
        parsed.lateZiHour = LateZiHour::SameDay;
    if (rest.size() != 3) {
        message = QStringLiteral("用法：moravel-cli bazi 日期 时间 性别 [%1]")
                      .arg(QLatin1String(sameDayOption));
        return std::nullopt;
    }

    // Whole texts of ASCII digits: '$' would let a trailing newline through.
    static const QRegularExpression dateForm(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QRegularExpressionMatch date = dateForm.match(rest[0]);
    if (date.hasMatch())
        parsed.date =
            QDate(date.captured(1).toInt(), date.captured(2).toInt(), date.captured(3).toInt());
    if (!parsed.date.isValid()) {
        message = QStringLiteral("日期无效，应写作 YYYY-MM-DD：“%1”").arg(rest[0]);
        return std::nullopt;
    }
    if (parsed.date.year() < FirstChartYear || parsed.date.year() > LastChartYear) {
        message = QStringLiteral("日期超出排盘的范围（%2-01-01 至 %3-12-31）：“%1”")
                      .arg(rest[0])
                      .arg(FirstChartYear)
                      .arg(LastChartYear);
        return std::nullopt;
    }

    static const QRegularExpression timeForm(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2}):([0-9]{2})")));
    const QRegularExpressionMatch time = timeForm.match(rest[1]);
    if (time.hasMatch())
        parsed.time = QTime(time.captured(1).toInt(), time.captured(2).toInt());
    if (!parsed.time.isValid()) {
        message = QStringLiteral("时间无效，应写作 HH:MM：“%1”").arg(rest[1]);
        return std::nullopt;
    }

    const QString sex = rest[2].toLower();
    if (sex == u"male" || sex == u"男")
        parsed.sex = Sex::Male;
    else if (sex == u"female" || sex == u"女")
        parsed.sex = Sex::Female;
    else {
        message = QStringLiteral("性别应为 男 或 女（也可写 male 或 female）：“%1”").arg(rest[2]);
        return std::nullopt;
    }
    return parsed;
}

// Longer input lines are refused: a birth takes some 30 characters.
constexpr qint64 longestLine = 256;

// One line of standard input without its line end, at most longestLine bytes; nothing at the
// end of the input. `tooLong` tells that the line was longer (and has been read to its end).
std::optional<QByteArray> readLine(QFile& input, bool& tooLong)
{
    tooLong = false;
    QByteArray line(longestLine + 2, Qt::Uninitialized);
    const qint64 read = input.readLine(line.data(), line.size());
    if (read <= 0)
        return std::nullopt;
    line.truncate(read);
    if (!line.endsWith('\n') && read == longestLine + 1) {
        tooLong = true;
        char rest[longestLine];
        while (true) {
            const qint64 more = input.readLine(rest, sizeof rest);
            if (more <= 0 || rest[more - 1] == '\n')
                break;
        }
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

QString row(const QString& label, const QStringList& cells)
{
    return label + u'\t' + cells.join(u'\t') + u'\n';
}

QString moment(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void writeChart(const BaziArguments& parsed, QTextStream& out)
{
    const FourPillarsChart chart =
        *FourPillars(parsed.date, parsed.time, parsed.sex, parsed.lateZiHour);
    const int dayStem = chart.day.stem();

    out << row(QStringLiteral("出生"),
               {moment(chart.birth),
                chart.sex == Sex::Male ? QStringLiteral("男") : QStringLiteral("女"),
                QStringLiteral("北京时间")});
    out << row(QStringLiteral("农历"), {LunarMonthName(parsed.date) + LunarDayName(parsed.date),
                                        QStringLiteral("属") + ZodiacAnimal(chart.year.branch())});
    out << row(QStringLiteral("子时"),
               {chart.lateZiHour == LateZiHour::NextDay ? QStringLiteral("23:00 起换日")
                                                        : QStringLiteral("夜子时不换日")});
    out << row(QStringLiteral("节令"),
               {SolarTermNameOf(chart.previousJieTerm) + u' ' + moment(chart.previousJie),
                SolarTermNameOf(chart.nextJieTerm) + u' ' + moment(chart.nextJie)});

    QStringList names, gods, hidden, hiddenGods, sounds;
    const std::array<Pillar, 4> pillars = chart.pillars();
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        const Pillar pillar = pillars[i];
        names << PillarName(pillar);
        gods << (i == 2 ? QStringLiteral("日主") : TenGodName(dayStem, pillar.stem()));
        QString stems;
        QStringList stemGods;
        for (const int stem : HiddenStems(pillar.branch())) {
            stems += StemName(stem);
            stemGods << TenGodName(dayStem, stem);
        }
        hidden << stems;
        hiddenGods << stemGods.join(u' ');
        sounds << NaYinName(pillar);
    }
    out << row(QStringLiteral("四柱"), {QStringLiteral("年柱"), QStringLiteral("月柱"),
                                        QStringLiteral("日柱"), QStringLiteral("时柱")});
    out << row(QStringLiteral("干支"), names);
    out << row(QStringLiteral("十神"), gods);
    out << row(QStringLiteral("藏干"), hidden);
    out << row(QStringLiteral("藏干十神"), hiddenGods);
    out << row(QStringLiteral("纳音"), sounds);

    QStringList counts;
    QString missing;
    for (int e = 0; e < 5; ++e) {
        const QString name = ElementName(static_cast<Element>(e));
        counts << name + QString::number(chart.elementCount[e]);
        if (chart.elementCount[e] == 0)
            missing += name;
    }
    if (!missing.isEmpty())
        counts << QStringLiteral("缺") + missing;
    out << row(QStringLiteral("五行"), counts);

    out << row(QStringLiteral("起运"),
               {chart.forward ? QStringLiteral("顺排") : QStringLiteral("逆排"),
                QStringLiteral("出生后%1年%2个月%3天%4小时")
                    .arg(chart.startYears)
                    .arg(chart.startMonths)
                    .arg(chart.startDays)
                    .arg(chart.startHours),
                moment(chart.luckStart) + QStringLiteral(" 交运")});
    for (const LuckPillar& luck : chart.luck) {
        out << row(QStringLiteral("大运"),
                   {PillarName(luck.pillar), TenGodName(dayStem, luck.pillar.stem()),
                    QStringLiteral("%1年").arg(luck.startYear),
                    QStringLiteral("%1岁").arg(luck.startAge)});
    }
    // The ten years from this one, or from the year of birth when that is later.
    const int firstYear = std::max(Today().year(), parsed.date.year());
    for (int year = firstYear; year < firstYear + 10; ++year) {
        const Pillar pillar = YearPillarOfYear(year);
        out << row(QStringLiteral("流年"),
                   {QString::number(year), PillarName(pillar), TenGodName(dayStem, pillar.stem()),
                    QStringLiteral("%1岁").arg(year - parsed.date.year() + 1)});
    }
}

// moravel-cli bazi without a birth: one birth a line on standard input, "DATE TIME SEX" with
// the option after them where it is wanted, or given once for all before; a chart for each, an
// empty line between two. A bad line is reported with its number and passed over; the status
// is then 2.
int chartsOfLines(const QStringList& options, QTextStream& out, QTextStream& err)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        err << QStringLiteral("moravel-cli：无法读取标准输入") << '\n';
        return CliFailure;
    }
    int status = CliSuccess;
    int lineNumber = 0;
    bool first = true;
    bool tooLong = false;
    while (const std::optional<QByteArray> line = readLine(input, tooLong)) {
        ++lineNumber;
        const QString text = QString::fromUtf8(*line).trimmed();
        if (text.isEmpty() && !tooLong)
            continue;
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        QString message = tooLong ? QStringLiteral("这一行超过 %1 字节").arg(longestLine)
                                  : QStringLiteral("应为“日期 时间 性别”：“%1”").arg(text);
        const bool threeWords = words.size() - words.count(QLatin1String(sameDayOption)) == 3;
        const std::optional<BaziArguments> parsed =
            tooLong || !threeWords ? std::nullopt : parseArguments(options + words, message);
        if (!parsed) {
            err << QStringLiteral("第 %1 行：").arg(lineNumber) << message << '\n';
            status = CliBadInput;
            continue;
        }
        if (!first)
            out << '\n';
        first = false;
        writeChart(*parsed, out);
    }
    return status;
}

} // namespace

int BaziCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty() || args == QStringList{QLatin1String(sameDayOption)})
        return chartsOfLines(args, out, err);
    QString message;
    const std::optional<BaziArguments> parsed = parseArguments(args, message);
    if (!parsed) {
        err << message << '\n';
        return CliBadInput;
    }
    writeChart(*parsed, out);
    return CliSuccess;
}
