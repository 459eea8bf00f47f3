#include "divination/ziwei_html.h"

#include "calendar/lunar_date.h"
#include "divination/chart_html.h"
#include "divination/meihua.h"

namespace {

// clang-format off
constexpr std::array<int, 16> gridBranches = {
     5,  6,  7,  8, // 巳 午 未 申
     4, -1, -1,  9, // 辰 centre 酉
     3, -1, -1, 10, // 卯 centre 戌
     2,  1,  0, 11, // 寅 丑 子 亥
};
// clang-format on

constexpr int firstUnluckyStar = 22; // 擎羊; the minor stars before it are the lucky ones

// The transformations as small badges in their customary colours: 禄 green, 权 purple, 科 blue,
// 忌 red.
QString transformationBadge(Transformation transformation)
{
    const char* colour = nullptr;
    switch (transformation) {
    case Transformation::None:
        return {};
    case Transformation::Wealth:
        colour = "#2e7d32";
        break;
    case Transformation::Power:
        colour = "#6a1b9a";
        break;
    case Transformation::Fame:
        colour = "#1565c0";
        break;
    case Transformation::Obstacle:
        colour = "#c62828";
        break;
    }
    return QStringLiteral("<span style=\"background-color: %1; color: #ffffff\">%2</span>")
        .arg(QLatin1String(colour), TransformationName(transformation));
}

QString mark(const QString& text)
{
    return QStringLiteral(" <span style=\"background-color: #f3d98f; color: #7a1717\">%1</span>")
        .arg(text);
}

QString starList(const QList<ZiweiStar>& stars, bool major)
{
    QStringList texts;
    for (const ZiweiStar& star : stars) {
        const QString name = StarName(star.star);
        QString text;
        if (major)
            text = QStringLiteral("<span class=\"god pair\">%1</span>").arg(name);
        else if (star.star >= firstUnluckyStar)
            text = QStringLiteral("<span class=\"muted\">%1</span>").arg(name);
        else
            text = name;
        texts << text + transformationBadge(star.transformation);
    }
    return texts.join(QStringLiteral(" "));
}

struct Marks
{
    int yearPalace = -1;   // 流年
    int decadePalace = -1; // the 大限 that holds today's age
};

QString palaceCell(const ZiweiChart& chart, int palace, const Marks& marks)
{
    const ZiweiPalace& each = chart.palaces[palace];
    QString tags;
    if (each.branch == chart.bodyBranch)
        tags += mark(QStringLiteral("身宫"));
    if (palace == marks.decadePalace)
        tags += mark(QStringLiteral("大限"));
    if (palace == marks.yearPalace)
        tags += mark(QStringLiteral("流年"));
    QString stars = starList(each.majors, true);
    if (stars.isEmpty())
        stars = QStringLiteral("<span class=\"muted\">无主星</span>");
    const QString minors = starList(each.minors, false);
    if (!minors.isEmpty())
        stars += QStringLiteral("<br><span class=\"small\">%1</span>").arg(minors);
    // 命宫 is shaded as the present is in the four-pillar chart.
    return QStringLiteral("<td width=\"25%\" valign=\"top\"%1>%2"
                          "<p style=\"margin-top: 4px\"><b class=\"god\">%3</b> %4%5<br>"
                          "<span class=\"muted small\">%6–%7岁</span></p></td>")
        .arg(palace == 0 ? QStringLiteral(" bgcolor=\"#fbeccb\"") : QString(), stars,
             PalaceName(palace), PillarColoured(PillarOf(each.stem, each.branch)), tags,
             QString::number(each.decadeStart), QString::number(each.decadeStart + 9));
}

// The four transformations of the birth year, from the stars that carry them.
QString birthTransformations(const ZiweiChart& chart)
{
    std::array<QString, 5> byKind;
    for (const ZiweiPalace& palace : chart.palaces) {
        for (const QList<ZiweiStar>* stars : {&palace.majors, &palace.minors}) {
            for (const ZiweiStar& star : *stars)
                byKind[static_cast<int>(star.transformation)] = StarName(star.star);
        }
    }
    QStringList texts;
    for (const Transformation kind : {Transformation::Wealth, Transformation::Power,
                                      Transformation::Fame, Transformation::Obstacle})
        texts << byKind[static_cast<int>(kind)] + transformationBadge(kind);
    return texts.join(QStringLiteral(" "));
}

QString centreCell(const ZiweiChart& chart, const QString& name, const QDate& today,
                   const Marks& marks)
{
    const QString sex =
        (IsYangStem(chart.year.stem()) ? QStringLiteral("阳") : QStringLiteral("阴")) +
        (chart.sex == Sex::Male ? QStringLiteral("男") : QStringLiteral("女"));
    const QDate birth = chart.birthDate;
    const auto row = [](const QString& caption, const QString& value) {
        return QStringLiteral("<tr><td class=\"muted\" align=\"right\">%1</td><td>%2</td></tr>")
            .arg(caption, value);
    };
    QString rows;
    rows += row(QStringLiteral("公历"),
                QStringLiteral("%1年%2月%3日 %4时")
                    .arg(QString::number(birth.year()), QString::number(birth.month()),
                         QString::number(birth.day()), QString::number(chart.hour)));
    QString lunar = LunarDateName(chart.lunar) + u' ' + HourBranchName(chart.hourBranch);
    if (chart.hour == 23)
        lunar += QStringLiteral("<span class=\"muted small\">（23点后算作次日）</span>");
    rows += row(QStringLiteral("农历"), lunar);
    rows += row(QStringLiteral("五行局"),
                QStringLiteral("<b>%1</b> &nbsp;%2，大限%3")
                    .arg(ElementClassName(chart.elementClass), sex,
                         chart.forward ? QStringLiteral("顺行") : QStringLiteral("逆行")));
    rows += row(QStringLiteral("命身"),
                QStringLiteral("命宫在%1，身宫在%2")
                    .arg(BranchName(chart.lifeBranch), BranchName(chart.bodyBranch)));
    rows +=
        row(QStringLiteral("生年四化"), QStringLiteral("%1年 %2").arg(StemName(chart.year.stem()),
                                                                      birthTransformations(chart)));
    if (const std::optional<LunarDate> now = LunarDateOf(today); now && marks.yearPalace >= 0) {
        const int age = now->year - chart.lunar.year + 1;
        QString year =
            QStringLiteral("%1年（%2），虚岁%3，在%4")
                .arg(QString::number(now->year), PillarName(Pillar{(now->year - 4) % 60}),
                     QString::number(age), PalaceName(marks.yearPalace));
        if (marks.decadePalace >= 0)
            year += QStringLiteral("，行%1大限").arg(PalaceName(marks.decadePalace));
        rows += row(QStringLiteral("流年"), year);
    }
    const QString title = name.isEmpty() ? QStringLiteral("紫微斗数命盘")
                                         : QStringLiteral("%1 的命盘").arg(name.toHtmlEscaped());
    return QStringLiteral("<td colspan=\"2\" rowspan=\"2\" valign=\"middle\" align=\"center\">"
                          "<p align=\"center\" class=\"big\">%1</p>"
                          "<table align=\"center\" cellspacing=\"0\" cellpadding=\"2\">%2</table>"
                          "</td>")
        .arg(title, rows);
}

} // namespace

std::array<int, 16> ZiweiGridBranches()
{
    return gridBranches;
}

QString ZiweiIntroductionHtml()
{
    return QStringLiteral(
        "<p class=\"info\">填好出生日期（公历或农历）、出生时辰与性别，按“开始排盘”，本机即可排出"
        "紫微斗数命盘，全程不经网络。</p>"
        "<p class=\"head\">命盘怎样看</p>"
        "<p>十二宫按地支排成方盘：上排巳、午、未、申，下排寅、丑、子、亥，左边辰、卯，右边酉、戌，"
        "中间写命主的生辰。每宫列出主星与辅星、宫名与宫干支，以及这一宫所管的十年大限。"
        "生年天干所化的禄、权、科、忌标在星名之后。</p>"
        "<p class=\"head\">排盘的取舍</p>"
        "<p>23点以后出生算作次日子时；闰月前十五天按本月、后半月按下月安星；年份以正月初一为界。"
        "这几处各家说法不一，Moravel 取其中常见的一种。</p>"
        "<p class=\"note\">紫微斗数是流传民间的命理之说，命盘可作了解传统文化的参考，"
        "不宜据此决断人生大事。</p>");
}

QString ZiweiChartHtml(const ZiweiChart& chart, const QString& name, const QDate& today)
{
    Marks marks;
    if (const std::optional<LunarDate> now = LunarDateOf(today);
        now && now->year >= chart.lunar.year) {
        marks.yearPalace = chart.yearPalace(now->year);
        marks.decadePalace = chart.decadePalace(now->year - chart.lunar.year + 1);
    }
    QString rows;
    for (int row = 0; row < 4; ++row) {
        rows += QStringLiteral("<tr>");
        for (int column = 0; column < 4; ++column) {
            const int branch = gridBranches[row * 4 + column];
            if (branch >= 0)
                rows += palaceCell(chart, chart.palaceAt(branch), marks);
            else if (row == 1 && column == 1)
                rows += centreCell(chart, name, today, marks);
        }
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral(
               "<table class=\"grid\" width=\"99%\" border=\"1\" cellspacing=\"0\" "
               "cellpadding=\"4\">%1</table>"
               "<p class=\"note\">命宫以浅金色衬底。宫名下是这一宫大限所管的岁数（虚岁）；"
               "“身宫”“大限”“流年”标在宫名之后，大限与流年按今天所在的农历年推算。"
               "淡色的辅星是擎羊、陀罗、火星、铃星、地空、地劫六煞。</p>")
        .arg(rows);
}
