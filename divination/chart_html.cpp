#include "divination/chart_html.h"

namespace {

constexpr char stillColour[] = "#5b3a0e";
constexpr char movingColour[] = "#c0392b";

// A bar is an empty cell with a background. Every row ends in a cell of the marks' size, empty
// or holding a mark, which sets the bars' thickness; the spacing makes the gaps between bars
// and between the halves of a yin line.
constexpr char barTable[] =
    "<table align=\"center\" cellspacing=\"3\" cellpadding=\"0\" style=\"font-size: 6px\">";

QString bar(const char* colour, int width, int columns = 1)
{
    return QStringLiteral("<td bgcolor=\"%1\" width=\"%2\"%3></td>")
        .arg(QLatin1String(colour))
        .arg(width)
        .arg(columns > 1 ? QStringLiteral(" colspan=\"%1\"").arg(columns) : QString());
}

QString lineRow(bool yang, bool moving)
{
    const char* colour = moving ? movingColour : stillColour;
    const QString cells =
        yang ? bar(colour, 62, 3)
             : bar(colour, 26) + QStringLiteral("<td width=\"4\"></td>") + bar(colour, 26);
    return QStringLiteral("<tr>%1<td style=\"font-size: 9px; color: %2\">%3</td></tr>")
        .arg(cells, QLatin1String(movingColour),
             moving ? MovingMark(yang) : QStringLiteral("&nbsp;"));
}

} // namespace

QString ElementColoured(const QString& text, Element element)
{
    return QStringLiteral("<span class=\"e%1\">%2</span>").arg(static_cast<int>(element)).arg(text);
}

QString PillarColoured(Pillar pillar)
{
    return ElementColoured(StemName(pillar.stem()), StemElement(pillar.stem())) +
           ElementColoured(BranchName(pillar.branch()), BranchElement(pillar.branch()));
}

QString MovingMark(bool yang)
{
    return yang ? QStringLiteral("○") : QStringLiteral("×");
}

QString LineDrawingHtml(bool yang, bool moving)
{
    return QLatin1String(barTable) + lineRow(yang, moving) + QStringLiteral("</table>");
}

QString HexagramDrawingHtml(Hexagram hexagram, int movingLines)
{
    QString html = QLatin1String(barTable);
    for (int line = 6; line >= 1; --line)
        html += lineRow(hexagram.isYang(line), (movingLines >> (line - 1) & 1) != 0);
    return html + QStringLiteral("</table>");
}

QString CastHeadingHtml(const CastHeading& heading)
{
    QStringList parts;
    if (!heading.name.isEmpty())
        parts << QStringLiteral("<b>%1</b>").arg(heading.name.toHtmlEscaped());
    if (!heading.question.isEmpty())
        parts << QStringLiteral("所问：%1").arg(heading.question.toHtmlEscaped());
    return parts.join(QStringLiteral(" &nbsp;"));
}
