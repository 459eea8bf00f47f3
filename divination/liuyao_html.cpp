#include "divination/liuyao_html.h"

#include <algorithm>

namespace {

QString gridTable(const QString& rows)
{
    return QStringLiteral("<table class=\"grid\" width=\"99%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"3\">") +
           rows + QStringLiteral("</table>");
}

QString cell(const QString& content)
{
    return QStringLiteral("<td align=\"center\" valign=\"middle\">") + content +
           QStringLiteral("</td>");
}

QString coinFaces(const CoinToss& toss)
{
    QString faces;
    for (const bool back : toss.backs)
        faces += back ? QStringLiteral("<b class=\"god\">背</b>")
                      : QStringLiteral("<span class=\"muted\">字</span>");
    return faces;
}

QString najiaText(Pillar najia, Element element, const std::array<int, 2>& voidBranches)
{
    QString text = PillarColoured(najia) + ElementColoured(ElementName(element), element);
    if (najia.branch() == voidBranches[0] || najia.branch() == voidBranches[1])
        text += QStringLiteral(" <span class=\"muted small\">空</span>");
    return text;
}

QString castName(LiuyaoCast cast)
{
    switch (cast) {
    case LiuyaoCast::Coins:
        return QStringLiteral("铜钱摇卦");
    case LiuyaoCast::AutoCoins:
        return QStringLiteral("铜钱摇卦（由 Moravel 代摇）");
    case LiuyaoCast::Time:
        return QStringLiteral("时间起卦");
    case LiuyaoCast::Typed:
        return QStringLiteral("报数起卦");
    }
    return {};
}

QString placeText(const PalacePlace& place)
{
    const Element element = TrigramElement(place.palace);
    return QStringLiteral("%1宫%2 · %3")
        .arg(TrigramName(place.palace), ElementColoured(ElementName(element), element),
             GenerationName(place.generation));
}

QString momentLines(const LiuyaoChart& chart, LiuyaoCast cast)
{
    const QDate date = chart.moment.date();
    static constexpr char16_t units[] = u"年月日时";
    QStringList pillars;
    for (int i = 0; i < 4; ++i)
        pillars << PillarColoured(chart.pillars[i]) + QChar(units[i]);
    return QStringLiteral("%1 &nbsp;公历%2年%3月%4日 %5<br><span class=\"muted\">%6 &nbsp;"
                          "旬空：%7%8</span>")
        .arg(castName(cast), QString::number(date.year()), QString::number(date.month()),
             QString::number(date.day()), chart.moment.time().toString(QStringLiteral("HH:mm")),
             pillars.join(QStringLiteral(" ")), BranchName(chart.voidBranches[0]),
             BranchName(chart.voidBranches[1]));
}

QString hexagramTitle(const QString& label, Hexagram hexagram, const PalacePlace& place)
{
    return QStringLiteral("<span class=\"god\">%1</span> <span class=\"pair\">%2</span> "
                          "<span class=\"muted\">第%3卦</span> &nbsp;%4")
        .arg(label, HexagramFullName(hexagram), QString::number(KingWenNumber(hexagram)),
             placeText(place));
}

QString lineTable(const LiuyaoChart& chart, const QList<CoinToss>& tosses)
{
    const bool coins = tosses.size() == 6;
    const bool changes = chart.hasMovingLines;
    QString rows = QStringLiteral("<tr><th>爻位</th><th>六神</th><th>六亲</th><th>纳甲</th>"
                                  "<th>本卦</th><th>世应</th>");
    if (coins)
        rows += QStringLiteral("<th>铜钱</th>");
    if (changes)
        rows += QStringLiteral("<th>变爻</th><th>变卦</th>");
    rows += QStringLiteral("</tr>");
    for (int line = 6; line >= 1; --line) {
        const LiuyaoLine& each = chart.lines[line - 1];
        QString role;
        if (line == chart.place.subject)
            role = QStringLiteral("<b class=\"e1\">世</b>");
        else if (line == chart.place.object)
            role = QStringLiteral("<b class=\"god\">应</b>");
        rows += QStringLiteral("<tr>") + cell(LinePositionName(line)) +
                cell(SpiritName(each.spirit)) +
                cell(QStringLiteral("<span class=\"god\">%1</span>").arg(KinName(each.kin))) +
                cell(najiaText(each.najia, each.element, chart.voidBranches)) +
                cell(LineDrawingHtml(each.yang(), each.moving())) + cell(role);
        if (coins) {
            const CoinToss& toss = tosses[line - 1];
            rows += cell(coinFaces(toss) +
                         QStringLiteral(" <span class=\"small\">%1</span>").arg(toss.value()));
        }
        if (changes) {
            const QString change = each.moving()
                                       ? QStringLiteral("<span class=\"god\">%1</span> %2")
                                             .arg(KinName(each.changedKin),
                                                  najiaText(each.changedNajia, each.changedElement,
                                                            chart.voidBranches))
                                       : QString();
            rows += cell(change) + cell(LineDrawingHtml(chart.changed.isYang(line)));
        }
        rows += QStringLiteral("</tr>");
    }
    return gridTable(rows);
}

QString textLine(const QString& label, const QString& text)
{
    return QStringLiteral("<p><span class=\"god\">%1</span> &nbsp;%2</p>")
        .arg(label, text.toHtmlEscaped());
}

} // namespace

QString LineValueName(int value)
{
    static constexpr std::array<const char16_t*, 4> names = {u"老阴", u"少阳", u"少阴", u"老阳"};
    return QString::fromUtf16(names[value - 6]);
}

QString LiuyaoIntroductionHtml()
{
    return QStringLiteral(
        "<p class=\"info\">先在心中默想所问之事，再选起卦方式：亲手摇卦，每按一次“摇卦”掷三枚"
        "铜钱，六次成卦；也可以请 Moravel 一次摇完，或按时间起卦，或把已有的六爻数值填进来。"
        "排卦全在本机完成，不经网络。</p>"
        "<p class=\"head\">铜钱与爻</p>"
        "<p>三枚铜钱一齐掷下，背面记三，字面记二，合计六、七、八、九：六为老阴，七为少阳，"
        "八为少阴，九为老阳。第一次得初爻，自下而上，六次得上爻。老阴、老阳是动爻，"
        "动而变为其反，本卦由此生出变卦。</p>"
        "<p class=\"head\">纳甲装卦</p>"
        "<p>按京房八宫定卦所属之宫与五行、世爻与应爻；各爻依纳甲配上天干地支，以地支五行对宫的"
        "五行定六亲（兄弟、子孙、妻财、官鬼、父母）；六神按起卦之日的天干，自初爻起青龙、"
        "朱雀、勾陈、螣蛇、白虎、玄武；旬空取日柱所在之旬缺的两支。日柱以23点换日。</p>"
        "<p class=\"note\">六爻纳甲是流传已久的民间占法。排出的卦可作了解传统文化的参考，"
        "不宜据此决断大事。</p>");
}

QString LiuyaoTossesHtml(const QList<CoinToss>& tosses)
{
    const qsizetype done = std::min<qsizetype>(tosses.size(), 6);
    QString lead;
    if (done == 0) {
        lead = QStringLiteral("默想所问之事，按“摇卦”掷出第一爻。");
    } else {
        const CoinToss& last = tosses[done - 1];
        const bool moving = last.value() == 6 || last.value() == 9;
        lead =
            QStringLiteral("第%1次：%2，合计 %3，%4%5。")
                .arg(QString::number(done), coinFaces(last), QString::number(last.value()),
                     LineValueName(last.value()), moving ? QStringLiteral("，是动爻") : QString());
        lead += done < 6 ? QStringLiteral("还要再摇 %1 次。").arg(6 - done)
                         : QStringLiteral("六爻已成。");
    }
    QString rows = QStringLiteral("<tr><th>爻位</th><th>铜钱</th><th>数</th><th>爻</th></tr>");
    for (int line = 6; line >= 1; --line) {
        if (line > done) {
            rows += QStringLiteral("<tr>") + cell(LinePositionName(line)) +
                    cell(QStringLiteral("<span class=\"muted\">未摇</span>")) + cell(QString()) +
                    cell(QString()) + QStringLiteral("</tr>");
            continue;
        }
        const CoinToss& toss = tosses[line - 1];
        const int value = toss.value();
        rows += QStringLiteral("<tr>") + cell(LinePositionName(line)) + cell(coinFaces(toss)) +
                cell(QStringLiteral("%1 %2").arg(QString::number(value), LineValueName(value))) +
                cell(LineDrawingHtml(value == 7 || value == 9, value == 6 || value == 9)) +
                QStringLiteral("</tr>");
    }
    return QStringLiteral("<p class=\"info\">%1</p>").arg(lead) + gridTable(rows);
}

QString LiuyaoChartHtml(const LiuyaoChart& chart, LiuyaoCast cast, const QList<CoinToss>& tosses,
                        const CastHeading& heading, const HexagramText& mainText,
                        const HexagramText& changedText)
{
    QString lead = CastHeadingHtml(heading);
    if (!lead.isEmpty())
        lead += QStringLiteral("<br>");
    QString html = QStringLiteral("<p class=\"info\">%1%2</p>").arg(lead, momentLines(chart, cast));
    html +=
        QStringLiteral("<p>%1").arg(hexagramTitle(QStringLiteral("本卦"), chart.main, chart.place));
    if (chart.hasMovingLines)
        html += QStringLiteral("<br>%1").arg(
            hexagramTitle(QStringLiteral("变卦"), chart.changed, chart.changedPlace));
    html += QStringLiteral("</p>");
    html += lineTable(chart, tosses);

    html += QStringLiteral("<p class=\"head\">卦辞与爻辞</p>");
    html += textLine(QStringLiteral("本卦") + HexagramName(chart.main), mainText.judgment);
    int moving = 0;
    for (int line = 1; line <= 6; ++line) {
        if (chart.lines[line - 1].moving()) {
            html += textLine(QStringLiteral("动爻"), mainText.lines[line - 1]);
            ++moving;
        }
    }
    // 乾 and 坤 with all six lines moving are read by 用九 and 用六.
    if (moving == 6 && !mainText.allLines.isEmpty())
        html += textLine(QStringLiteral("六爻皆动"), mainText.allLines);
    if (chart.hasMovingLines)
        html +=
            textLine(QStringLiteral("变卦") + HexagramName(chart.changed), changedText.judgment);
    else
        html += QStringLiteral("<p class=\"muted\">六爻安静，没有动爻，以本卦断。</p>");
    html += QStringLiteral("<p class=\"note\">“空”标出落在旬空的爻；○为老阳、×为老阴，是动爻。"
                           "卦辞、爻辞录自《周易》经文，以卦断事属民间旧说，仅供参考。</p>");
    return html;
}
