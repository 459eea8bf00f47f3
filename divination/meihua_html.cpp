#include "divination/meihua_html.h"

#include "calendar/lunar_date.h"

namespace {

QString trigramText(Trigram trigram)
{
    return ElementColoured(TrigramName(trigram) + ElementName(TrigramElement(trigram)),
                           TrigramElement(trigram));
}

// How another trigram stands to 体, in the words of the readings.
QString towardBody(Trigram other, Trigram body)
{
    switch (RelationOf(TrigramElement(other), TrigramElement(body))) {
    case ElementRelation::Same:
        return QStringLiteral("比和");
    case ElementRelation::Produces:
        return QStringLiteral("生体");
    case ElementRelation::Overcomes:
        return QStringLiteral("克体");
    case ElementRelation::ProducedBy:
        return QStringLiteral("体生之");
    case ElementRelation::OvercomeBy:
        return QStringLiteral("体克之");
    }
    return {};
}

// "14 ÷ 8 余 6", or "16 ÷ 8 除尽，作 8" where the remainder counts as the divisor.
QString division(qint64 sum, int divisor)
{
    const qint64 rest = sum % divisor;
    if (rest == 0)
        return QStringLiteral("%1 ÷ %2 除尽，作 %2").arg(sum).arg(divisor);
    return QStringLiteral("%1 ÷ %2 余 %3").arg(sum).arg(divisor).arg(rest);
}

QString countingLine(const MeihuaChart& chart)
{
    const QString upper = TrigramName(chart.main.upper());
    const QString lower = TrigramName(chart.main.lower());
    const QString line = LinePositionName(chart.movingLine);
    if (chart.time) {
        const MeihuaTime& time = *chart.time;
        return QStringLiteral("年支%1 %2 ＋ 月 %3 ＋ 日 %4 ＝ %5，%6，上卦%7；"
                              "加时支%8 %9 得 %10，%11，下卦%12；%13，动在%14")
            .arg(BranchName(time.yearBranch), QString::number(time.yearBranch + 1),
                 QString::number(time.lunar.month), QString::number(time.lunar.day),
                 QString::number(chart.upperSum), division(chart.upperSum, 8), upper,
                 BranchName(time.hourBranch), QString::number(time.hourBranch + 1))
            .arg(QString::number(chart.lowerSum), division(chart.lowerSum, 8), lower,
                 division(chart.lineSum, 6), line);
    }
    return QStringLiteral("上卦数 %1，上卦%2；下卦数 %3，下卦%4；动爻数 %5，动在%6")
        .arg(division(chart.upperSum, 8), upper, division(chart.lowerSum, 8), lower,
             division(chart.lineSum, 6), line);
}

QString castLine(const MeihuaChart& chart)
{
    if (!chart.time)
        return QStringLiteral("数字起卦");
    const MeihuaTime& time = *chart.time;
    const QDate date = time.moment.date();
    return QStringLiteral("时间起卦 &nbsp;公历%1年%2月%3日 %4 &nbsp;农历%5 %6")
        .arg(QString::number(date.year()), QString::number(date.month()),
             QString::number(date.day()), time.moment.time().toString(QStringLiteral("HH:mm")),
             LunarDateName(time.lunar), HourBranchName(time.hourBranch));
}

QString hexagramCell(Hexagram hexagram)
{
    return QStringLiteral("<td align=\"center\"><span class=\"pair\">%1</span><br>"
                          "<span class=\"muted small\">第%2卦 · 上%3下%4</span></td>")
        .arg(HexagramFullName(hexagram), QString::number(KingWenNumber(hexagram)),
             trigramText(hexagram.upper()), trigramText(hexagram.lower()));
}

QString hexagramTable(const MeihuaChart& chart)
{
    const QString drawings =
        QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
            .arg(HexagramDrawingHtml(chart.main, 1 << (chart.movingLine - 1)),
                 HexagramDrawingHtml(chart.nuclear), HexagramDrawingHtml(chart.changed));
    return QStringLiteral("<table class=\"grid\" width=\"99%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"4\"><tr><th width=\"33%\">本卦</th><th width=\"33%\">互卦"
                          "</th><th>变卦</th></tr>%1<tr>%2%3%4</tr></table>")
        .arg(drawings, hexagramCell(chart.main), hexagramCell(chart.nuclear),
             hexagramCell(chart.changed));
}

QString bodyAndUse(const MeihuaChart& chart)
{
    const Trigram body = chart.body();
    const Trigram use = chart.use();
    const Trigram changedUse = chart.bodyIsUpper ? chart.changed.lower() : chart.changed.upper();
    const QString place = chart.bodyIsUpper ? QStringLiteral("上卦") : QStringLiteral("下卦");
    const QString usePlace = chart.bodyIsUpper ? QStringLiteral("下卦") : QStringLiteral("上卦");
    const auto small = [](const QString& text) {
        return QStringLiteral("<br><span class=\"muted small\">%1</span>").arg(text);
    };
    const QString nuclear =
        QStringLiteral("上%1 %2<br>下%3 %4")
            .arg(trigramText(chart.nuclear.upper()), towardBody(chart.nuclear.upper(), body),
                 trigramText(chart.nuclear.lower()), towardBody(chart.nuclear.lower(), body));
    const QString cells =
        QStringLiteral("<tr><td align=\"center\"><span class=\"pair\">%1</span>%2</td>"
                       "<td align=\"center\"><span class=\"pair\">%3</span>%4</td>"
                       "<td align=\"center\">%5</td>"
                       "<td align=\"center\"><span class=\"pair\">%6</span>%7</td></tr>")
            .arg(trigramText(body), small(place + QStringLiteral("，不动")), trigramText(use),
                 small(QStringLiteral("%1，动在%2，%3")
                           .arg(usePlace, LinePositionName(chart.movingLine),
                                RelationName(chart.relation()))),
                 nuclear, trigramText(changedUse), small(towardBody(changedUse, body)));
    return QStringLiteral("<p class=\"head\">体用</p>"
                          "<table class=\"grid\" width=\"99%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"4\"><tr><th width=\"25%\">体卦</th><th width=\"25%\">用卦"
                          "</th><th width=\"25%\">互卦</th><th>变卦之用</th></tr>%1</table>"
                          "<p><b>%2</b>：%3。<span class=\"muted\">互卦看事情的经过，变卦之用看"
                          "结局。</span></p>")
        .arg(cells, RelationName(chart.relation()), RelationReading(chart.relation()));
}

QString textLine(const QString& label, const QString& text)
{
    return QStringLiteral("<p><span class=\"god\">%1</span> &nbsp;%2</p>")
        .arg(label, text.toHtmlEscaped());
}

} // namespace

QString MeihuaIntroductionHtml()
{
    return QStringLiteral(
        "<p class=\"info\">梅花易数可以按时间起卦，也可以报两三个数起卦。选好起卦方式，按“起卦”，"
        "本机即时排出本卦、互卦、变卦与体用，全程不经网络。</p>"
        "<p class=\"head\">时间起卦</p>"
        "<p>取起卦时刻的农历：年支的序数（子为一、丑为二……亥为十二）加月数、日数，除以八，"
        "余数定上卦；这个和再加时支的序数，除以八，余数定下卦；同一总数除以六，余数定动爻。"
        "余数为零时，卦取八，爻取六。闰月按本月计，23点以后算作次日子时。</p>"
        "<p class=\"head\">数字起卦</p>"
        "<p>报两个数，第一个数定上卦，第二个数定下卦，两数之和定动爻；报三个数，前两个数定上下卦，"
        "第三个数定动爻。卦数依先天八卦：乾一、兑二、离三、震四、巽五、坎六、艮七、坤八。</p>"
        "<p class=\"head\">体与用</p>"
        "<p>动爻所在的单卦为用，另一单卦为体。用生体、体克用，以及体用五行相同的比和，旧说为吉；"
        "用克体、体生用，旧说不利。</p>"
        "<p class=\"note\">梅花易数相传出自宋人邵雍，是流传民间的占法。排出的卦象可作了解"
        "传统文化的参考，不宜据此决断大事。</p>");
}

QString MeihuaChartHtml(const MeihuaChart& chart, const CastHeading& heading,
                        const HexagramText& mainText, const HexagramText& changedText)
{
    QString lead = CastHeadingHtml(heading);
    if (!lead.isEmpty())
        lead += QStringLiteral("<br>");
    QString html = QStringLiteral("<p class=\"info\">%1%2<br><span class=\"muted\">%3</span></p>")
                       .arg(lead, castLine(chart), countingLine(chart));
    html += hexagramTable(chart);
    html += bodyAndUse(chart);
    html += QStringLiteral("<p class=\"head\">卦辞与爻辞</p>");
    html += textLine(QStringLiteral("本卦") + HexagramName(chart.main), mainText.judgment);
    html += textLine(QStringLiteral("动爻") + LineLabel(chart.main, chart.movingLine),
                     mainText.lines[chart.movingLine - 1]);
    html += textLine(QStringLiteral("变卦") + HexagramName(chart.changed), changedText.judgment);
    html += QStringLiteral("<p class=\"note\">卦辞、爻辞录自《周易》经文。以卦断事是旧时民间的"
                           "占法，仅供参考。</p>");
    return html;
}
