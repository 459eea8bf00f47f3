#include "pages/chart_page.h"

#include "calendar/date_cn.h"
#include "core/current_subject.h"
#include "core/gbk_text.h"

#include <algorithm>

namespace {

// The element colours of ChartWindow::ChartStyleSheet, for the bars drawn as cell backgrounds.
constexpr std::array<const char*, 5> elementColours = {"#2e7d32", "#c62828", "#8b5a2b", "#b8860b",
                                                       "#1565c0"};

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

int elementOfStem(int stem)
{
    return static_cast<int>(StemElement(stem));
}

int elementOfBranch(int branch)
{
    return static_cast<int>(BranchElement(branch));
}

// A text in the colour of its element, with further classes where given.
QString coloured(const QString& text, int element, const char* more = "")
{
    return QStringLiteral("<span class=\"e%1%2%3\">%4</span>")
        .arg(element)
        .arg(*more ? QStringLiteral(" ") : QString(), QLatin1String(more), text);
}

QString colouredPillar(Pillar pillar, const char* more = "")
{
    return coloured(StemName(pillar.stem()), elementOfStem(pillar.stem()), more) +
           coloured(BranchName(pillar.branch()), elementOfBranch(pillar.branch()), more);
}

QString monthDayTime(const QDateTime& moment)
{
    return QStringLiteral("%1月%2日 %3")
        .arg(moment.date().month())
        .arg(moment.date().day())
        .arg(moment.time().toString(QStringLiteral("HH:mm")));
}

QString sexWord(Sex sex)
{
    return sex == Sex::Male ? QStringLiteral("乾造（男）") : QStringLiteral("坤造（女）");
}

// The hour in GBK bytes 4 and 5 of the subject's birth time, blanks trimmed; −1 when absent.
int subjectHour(const QString& birthTime)
{
    bool ok = false;
    const int hour = FromGbk(ToGbk(birthTime).mid(3, 2)).trimmed().toInt(&ok);
    return ok && hour >= 0 && hour <= 23 ? hour : -1;
}

QString cell(const QString& content, bool now = false)
{
    return (now ? QStringLiteral("<td align=\"center\" class=\"now\">")
                : QStringLiteral("<td align=\"center\">")) +
           content + QStringLiteral("</td>");
}

// Qt's rich text sets a collapsed border a little inside the text's edge: 99 % keeps the table
// within the width, where 100 % would overflow it by the border.
QString gridTable(const QString& rows)
{
    return QStringLiteral("<table class=\"grid\" width=\"99%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"1\">") +
           rows + QStringLiteral("</table>");
}

QString pillarTable(const FourPillarsChart& chart)
{
    const std::array<Pillar, 4> pillars = chart.pillars();
    const int dayStem = chart.day.stem();
    QString gods, stems, branches, hidden, sounds;
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        const Pillar p = pillars[i];
        gods += cell(QStringLiteral("<span class=\"god\">%1</span>")
                         .arg(i == 2 ? QStringLiteral("日主") : TenGodName(dayStem, p.stem())));
        stems += cell(coloured(StemName(p.stem()), elementOfStem(p.stem()), "big"));
        branches += cell(coloured(BranchName(p.branch()), elementOfBranch(p.branch()), "big"));
        QStringList lines;
        for (const int stem : HiddenStems(p.branch())) {
            lines << coloured(StemName(stem), elementOfStem(stem)) +
                         QStringLiteral(" <span class=\"god\">%1</span>")
                             .arg(TenGodName(dayStem, stem));
        }
        hidden += cell(QStringLiteral("<span class=\"small\">%1</span>").arg(lines.join(u"<br>")));
        sounds += cell(NaYinName(p));
    }
    const auto row = [](const char16_t* caption, const QString& cells) {
        return QStringLiteral("<tr><th class=\"side\" width=\"48\">%1</th>%2</tr>")
            .arg(QString::fromUtf16(caption), cells);
    };
    return gridTable(QStringLiteral("<tr><th></th><th>年柱</th><th>月柱</th><th>日柱</th>"
                                    "<th>时柱</th></tr>") +
                     row(u"十神", gods) + row(u"天干", stems) + row(u"地支", branches) +
                     row(u"藏干", hidden) + row(u"纳音", sounds));
}

QString elementPanel(const FourPillarsChart& chart)
{
    QString bars;
    QString missing;
    for (int e = 0; e < 5; ++e) {
        const QString name = ElementName(static_cast<Element>(e));
        const int count = chart.elementCount[e]; // [0, 8]
        // A bar of 16 pixels a character; an empty count keeps its row with no bar.
        const QString bar =
            count == 0 ? QString()
                       : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                        "<td bgcolor=\"%1\" width=\"%2\" height=\"10\"></td>"
                                        "</tr></table>")
                             .arg(QLatin1String(elementColours[e]))
                             .arg(count * 16);
        bars += QStringLiteral("<tr><td><b class=\"e%1\">%2</b></td><td width=\"132\" "
                               "valign=\"middle\">%3</td><td class=\"e%1\">%4</td></tr>")
                    .arg(e)
                    .arg(name, bar)
                    .arg(count);
        if (count == 0)
            missing += name;
    }
    const int dayStem = chart.day.stem();
    const QString element = ElementName(StemElement(dayStem));
    const QString self =
        QStringLiteral("%1%2（%3%4）")
            .arg(StemName(dayStem), element,
                 IsYangStem(dayStem) ? QStringLiteral("阳") : QStringLiteral("阴"), element);
    const QString summary =
        missing.isEmpty() ? QStringLiteral("五行俱全") : QStringLiteral("五行缺") + missing;
    return QStringLiteral("<p class=\"head\" style=\"margin-top: 0px\">五行个数</p>"
                          "<table cellspacing=\"0\" cellpadding=\"1\">%1</table>"
                          "<p>八字八个字按五行计数。<br>日主 %2<br><b>%3</b></p>"
                          "<p class=\"note\">命理之说属民间传统，仅供参考。</p>")
        .arg(bars, self, summary);
}

// Three rows of a run of years: the years with ages, the pillars, the ten gods.
QString cycleTable(const QStringList& years, const QList<Pillar>& pillars, int dayStem,
                   int nowColumn)
{
    QString yearRow, pairRow, godRow;
    for (qsizetype i = 0; i < years.size(); ++i) {
        const bool now = i == nowColumn;
        yearRow += cell(years[i], now);
        pairRow += cell(colouredPillar(pillars[i], "pair"), now);
        godRow += cell(QStringLiteral("<span class=\"god\">%1</span>")
                           .arg(TenGodName(dayStem, pillars[i].stem())),
                       now);
    }
    return gridTable(
        QStringLiteral("<tr>%1</tr><tr>%2</tr><tr>%3</tr>").arg(yearRow, pairRow, godRow));
}

QString yearWithAge(int year, int age)
{
    return QStringLiteral("%1 <span class=\"muted small\">%2岁</span>").arg(year).arg(age);
}

QString luckSection(const FourPillarsChart& chart, int thisYear)
{
    QStringList years;
    QList<Pillar> pillars;
    int nowColumn = -1;
    for (const LuckPillar& luck : chart.luck) {
        if (thisYear >= luck.startYear && thisYear < luck.startYear + 10)
            nowColumn = int(years.size());
        years << yearWithAge(luck.startYear, luck.startAge);
        pillars << luck.pillar;
    }
    const QString start = QStringLiteral("%1，出生后%2年%3个月%4天%5小时起运，%6年%7月%8日交运")
                              .arg(chart.forward ? QStringLiteral("顺排") : QStringLiteral("逆排"))
                              .arg(chart.startYears)
                              .arg(chart.startMonths)
                              .arg(chart.startDays)
                              .arg(chart.startHours)
                              .arg(chart.luckStart.date().year())
                              .arg(chart.luckStart.date().month())
                              .arg(chart.luckStart.date().day());
    return QStringLiteral(
               "<p class=\"head\">大运 &nbsp;<span style=\"font-weight: normal; color: #3b2a12\">"
               "%1</span></p>")
               .arg(start) +
           cycleTable(years, pillars, chart.day.stem(), nowColumn);
}

QString yearsSection(const FourPillarsChart& chart, int firstYear, int thisYear)
{
    const int birthYear = chart.birth.date().year();
    QStringList years;
    QList<Pillar> pillars;
    for (int year = firstYear; year < firstYear + 10; ++year) {
        years << yearWithAge(year, year - birthYear + 1);
        pillars << YearPillarOfYear(year);
    }
    return QStringLiteral(
               "<p class=\"head\">流年 &nbsp;<span style=\"font-weight: normal; color: #3b2a12\">"
               "自%1年起十年，年龄按虚岁</span></p>")
               .arg(firstYear) +
           cycleTable(years, pillars, chart.day.stem(), thisYear - firstYear);
}

} // namespace

std::optional<ChartRequest> ChartRequestFromSubject(const CurrentSubject& subject)
{
    const QDate date = QDate::fromString(subject.BirthDateText.trimmed(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    ChartRequest request;
    request.name = subject.Surname + subject.GivenName;
    request.date = date;
    request.time = QTime(std::max(subjectHour(subject.BirthTimeText), 0), 0);
    return request;
}

QString FourPillarsIntroductionHtml()
{
    return QStringLiteral(
        "<p class=\"info\">请在上方填写出生的公历日期与时间（北京时间），按“开始排盘”，"
        "本机即可排出四柱八字、十神藏干、大运与流年，全程不经网络。</p>"
        "<p class=\"head\">怎样排盘</p>"
        "<p>年柱以立春交节的时刻为界，不以元旦或春节为界；月柱以十二节（小寒、立春、惊蛰……"
        "大雪）的交节时刻为界。节气时刻依太阳视黄经推算，精确到分钟。</p>"
        "<p>大运的顺逆由年干阴阳与性别决定：阳年生男、阴年生女顺排，其余逆排。"
        "起运岁数按出生到前后节令的时长折算，三天折合一年。</p>"
        "<p>夜间子时有两种算法：一种从23点起就换作次日，日柱随之换日（子初换日）；另一种把"
        "23点至24点算作夜子时，日柱仍用当日，时柱取次日子时。两种都有人用，可在表中选择。</p>"
        "<p class=\"note\">四柱八字是流传已久的民间命理之说，排出的命盘可作了解传统文化的参考，"
        "不宜据此决断人生大事。</p>");
}

std::optional<QString> FourPillarsChartHtml(const ChartRequest& request, const QDate& today)
{
    const std::optional<FourPillarsChart> computed =
        FourPillars(request.date, request.time, request.sex, request.lateZiHour);
    if (!computed)
        return std::nullopt;
    const FourPillarsChart& chart = *computed;

    const QString name = request.name.isEmpty()
                             ? QString()
                             : QStringLiteral("<b>%1</b> &nbsp;").arg(esc(request.name));
    const QString birth =
        QStringLiteral("%1 &nbsp; 公历 %2年%3月%4日 %5（北京时间） &nbsp; 农历%6%7 &nbsp; 属%8")
            .arg(sexWord(request.sex))
            .arg(request.date.year())
            .arg(request.date.month())
            .arg(request.date.day())
            .arg(request.time.toString(QStringLiteral("HH:mm")), LunarMonthName(request.date),
                 LunarDayName(request.date), ZodiacAnimal(chart.year.branch()));
    const QString terms =
        QStringLiteral("生于%1（%2）之后、%3（%4）之前 &nbsp;·&nbsp; %5")
            .arg(SolarTermNameOf(chart.previousJieTerm), monthDayTime(chart.previousJie),
                 SolarTermNameOf(chart.nextJieTerm), monthDayTime(chart.nextJie),
                 chart.lateZiHour == LateZiHour::NextDay ? QStringLiteral("23点起算作次日")
                                                         : QStringLiteral("夜子时日柱仍用当日"));

    const int thisYear = today.year();
    QString html = QStringLiteral("<p class=\"info\">%1%2<br><span class=\"muted\">%3</span></p>")
                       .arg(name, birth, terms);
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                           "<td valign=\"top\">%1</td><td width=\"14\"></td>"
                           "<td width=\"190\" valign=\"top\">%2</td></tr></table>")
                .arg(pillarTable(chart), elementPanel(chart));
    html += luckSection(chart, thisYear);
    html += yearsSection(chart, std::max(thisYear, request.date.year()), thisYear);
    return html;
}
