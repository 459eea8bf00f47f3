#include "divination/ziwei.h"

#include "divination/meihua.h"

// Sources: the placing rules (安星诀) of 《紫微斗数全书》 as the received tables give them: 命宫
// and 身宫 from 寅 by month and hour, the palace stems by 五虎遁, the 五行局 from the 纳音 of 命宫,
// 紫微 by the day and the 局, the 紫微 and 天府 series, the hour, month and year stars, and the
// four transformations of the ten stems. Checked against iztro (see ziwei.h).

namespace {

constexpr int mod12(int value)
{
    return (value % 12 + 12) % 12;
}

// clang-format off
enum Star : int
{
    Ziwei, Tianji, Taiyang, Wuqu, Tiantong, Lianzhen, Tianfu, Taiyin, Tanlang, Jumen, // major
    Tianxiang, Tianliang, Qisha, Pojun,
    Wenchang, Wenqu, Zuofu, Youbi, Tiankui, Tianyue, Lucun, Tianma,                    // minor
    Qingyang, Tuoluo, Huoxing, Lingxing, Dikong, Dijie,
};
// clang-format on
static_assert(Dijie + 1 == StarCount && Pojun + 1 == MajorStarCount, "28 stars, 14 major");

constexpr std::array<const char16_t*, StarCount> starNames = {
    u"紫微", u"天机", u"太阳", u"武曲", u"天同", u"廉贞", u"天府", u"太阴", u"贪狼", u"巨门",
    u"天相", u"天梁", u"七杀", u"破军", u"文昌", u"文曲", u"左辅", u"右弼", u"天魁", u"天钺",
    u"禄存", u"天马", u"擎羊", u"陀罗", u"火星", u"铃星", u"地空", u"地劫",
};

// Steps from 紫微 (backward) and from 天府 (forward) to each star of their series.
constexpr std::array<std::pair<Star, int>, 6> ziweiSeries = {
    {{Ziwei, 0}, {Tianji, 1}, {Taiyang, 3}, {Wuqu, 4}, {Tiantong, 5}, {Lianzhen, 8}}};
constexpr std::array<std::pair<Star, int>, 8> tianfuSeries = {{{Tianfu, 0},
                                                               {Taiyin, 1},
                                                               {Tanlang, 2},
                                                               {Jumen, 3},
                                                               {Tianxiang, 4},
                                                               {Tianliang, 5},
                                                               {Qisha, 6},
                                                               {Pojun, 10}}};

// By year stem 甲 … 癸, the branches of 天魁 (甲戊庚 丑, 乙己 子, 丙丁 亥, 辛 午, 壬癸 卯), 天钺
// (甲戊庚 未, 乙己 申, 丙丁 酉, 辛 寅, 壬癸 巳) and 禄存 (甲寅 乙卯 丙戊巳 丁己午 庚申 辛酉 壬亥
// 癸子).
constexpr std::array<int, 10> kui = {1, 0, 11, 11, 1, 0, 1, 6, 3, 3};
constexpr std::array<int, 10> yue = {7, 8, 9, 9, 7, 8, 7, 2, 5, 5};
constexpr std::array<int, 10> lucun = {2, 3, 5, 6, 5, 6, 8, 9, 11, 0};

// By the year branch's group of three (申子辰 0, 巳酉丑 1, 寅午戌 2, 亥卯未 3): 天马, and where
// 火星 and 铃星 stand at the 子 hour.
constexpr std::array<int, 12> groupOfBranch = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
constexpr std::array<int, 4> tianma = {2, 11, 8, 5};     // 寅 亥 申 巳
constexpr std::array<int, 4> huoxing = {2, 3, 1, 9};     // 寅 卯 丑 酉
constexpr std::array<int, 4> lingxing = {10, 10, 3, 10}; // 戌 戌 卯 戌

// By year stem, the stars that turn 禄, 权, 科 and 忌.
constexpr Star transformations[10][4] = {
    {Lianzhen, Pojun, Wuqu, Taiyang},       // 甲
    {Tianji, Tianliang, Ziwei, Taiyin},     // 乙
    {Tiantong, Tianji, Wenchang, Lianzhen}, // 丙
    {Taiyin, Tiantong, Tianji, Jumen},      // 丁
    {Tanlang, Taiyin, Youbi, Tianji},       // 戊
    {Wuqu, Tanlang, Tianliang, Wenqu},      // 己
    {Taiyang, Wuqu, Taiyin, Tiantong},      // 庚
    {Jumen, Taiyang, Wenqu, Wenchang},      // 辛
    {Tianliang, Ziwei, Zuofu, Wuqu},        // 壬
    {Pojun, Jumen, Taiyin, Tanlang},        // 癸
};

constexpr std::array<const char16_t*, PalaceCount> palaceNames = {
    u"命宫", u"兄弟", u"夫妻", u"子女", u"财帛", u"疾厄",
    u"迁移", u"仆役", u"官禄", u"田宅", u"福德", u"父母",
};

// The 局 of an element: 水 2, 木 3, 金 4, 土 5, 火 6.
int classOfElement(Element element)
{
    switch (element) {
    case Element::Water:
        return 2;
    case Element::Wood:
        return 3;
    case Element::Metal:
        return 4;
    case Element::Earth:
        return 5;
    case Element::Fire:
        return 6;
    }
    return 2;
}

Element elementOfName(QChar name)
{
    static constexpr char16_t names[] = u"木火土金水";
    for (int e = 0; e < 5; ++e) {
        if (name == QChar(names[e]))
            return static_cast<Element>(e);
    }
    return Element::Water;
}

// Where 紫微 stands: the day is made a multiple of the 局 by the smallest addition; the
// quotient counts from 寅, and the addition is then taken back (odd) or added on (even).
int ziweiBranch(int day, int elementClass)
{
    int added = 0;
    while ((day + added) % elementClass != 0)
        ++added;
    const int quotient = (day + added) / elementClass;
    return mod12(2 + quotient - 1 + (added % 2 == 0 ? added : -added));
}

} // namespace

QString TransformationName(Transformation transformation)
{
    switch (transformation) {
    case Transformation::None:
        return {};
    case Transformation::Wealth:
        return QStringLiteral("禄");
    case Transformation::Power:
        return QStringLiteral("权");
    case Transformation::Fame:
        return QStringLiteral("科");
    case Transformation::Obstacle:
        return QStringLiteral("忌");
    }
    return {};
}

QString StarName(int star)
{
    return QString::fromUtf16(starNames[star]);
}

QString ZiweiStar::text() const
{
    return StarName(star) + TransformationName(transformation);
}

QString PalaceName(int palace)
{
    return QString::fromUtf16(palaceNames[palace]);
}

QString ElementClassName(int elementClass)
{
    static constexpr std::array<const char16_t*, 5> names = {u"水二局", u"木三局", u"金四局",
                                                             u"土五局", u"火六局"};
    return QString::fromUtf16(names[elementClass - 2]);
}

int ZiweiChart::palaceAt(int branch) const
{
    return mod12(lifeBranch - branch);
}

int ZiweiChart::yearPalace(int lunarYear) const
{
    return palaceAt(mod12(lunarYear - 4));
}

int ZiweiChart::decadePalace(int age) const
{
    for (int palace = 0; palace < PalaceCount; ++palace) {
        const int start = palaces[palace].decadeStart;
        if (age >= start && age < start + 10)
            return palace;
    }
    return -1;
}

std::optional<ZiweiChart> ZiweiChartOf(const QDate& birthDate, int hour, Sex sex)
{
    if (!birthDate.isValid() || hour < 0 || hour > 23)
        return std::nullopt;
    const std::optional<LunarDate> lunar =
        LunarDateOf(hour == 23 ? birthDate.addDays(1) : birthDate);
    if (!lunar)
        return std::nullopt;

    ZiweiChart chart;
    chart.birthDate = birthDate;
    chart.hour = hour;
    chart.sex = sex;
    chart.lunar = *lunar;
    chart.month = lunar->leap && lunar->day > 15 ? lunar->month % 12 + 1 : lunar->month;
    chart.year = Pillar{((lunar->year - 4) % 60 + 60) % 60};
    chart.hourBranch = HourBranch(hour);
    const int h = chart.hourBranch;
    const int m = chart.month;
    chart.lifeBranch = mod12(2 + m - 1 - h);
    chart.bodyBranch = mod12(2 + m - 1 + h);

    const int yearStem = chart.year.stem();
    const int tigerStem = (yearStem % 5 * 2 + 2) % 10; // the stem of 寅 (五虎遁)
    const auto stemOf = [&](int branch) { return (tigerStem + mod12(branch - 2)) % 10; };
    const Pillar life = PillarOf(stemOf(chart.lifeBranch), chart.lifeBranch);
    chart.elementClass = classOfElement(elementOfName(NaYinName(life).back()));
    chart.forward = IsYangStem(yearStem) == (sex == Sex::Male);

    // Where each star stands.
    std::array<int, StarCount> at{};
    const int ziwei = ziweiBranch(lunar->day, chart.elementClass);
    const int tianfu = mod12(4 - ziwei);
    for (const auto& [star, steps] : ziweiSeries)
        at[star] = mod12(ziwei - steps);
    for (const auto& [star, steps] : tianfuSeries)
        at[star] = mod12(tianfu + steps);
    at[Wenchang] = mod12(10 - h);
    at[Wenqu] = mod12(4 + h);
    at[Zuofu] = mod12(4 + m - 1);
    at[Youbi] = mod12(10 - (m - 1));
    at[Tiankui] = kui[yearStem];
    at[Tianyue] = yue[yearStem];
    at[Lucun] = lucun[yearStem];
    at[Qingyang] = mod12(at[Lucun] + 1);
    at[Tuoluo] = mod12(at[Lucun] - 1);
    const int group = groupOfBranch[chart.year.branch()];
    at[Tianma] = tianma[group];
    at[Huoxing] = mod12(huoxing[group] + h);
    at[Lingxing] = mod12(lingxing[group] + h);
    at[Dikong] = mod12(11 - h);
    at[Dijie] = mod12(11 + h);

    std::array<Transformation, StarCount> transformation{};
    for (int kind = 0; kind < 4; ++kind)
        transformation[transformations[yearStem][kind]] = static_cast<Transformation>(kind + 1);

    for (int palace = 0; palace < PalaceCount; ++palace) {
        ZiweiPalace& each = chart.palaces[palace];
        each.branch = mod12(chart.lifeBranch - palace);
        each.stem = stemOf(each.branch);
        const int steps =
            mod12(chart.forward ? each.branch - chart.lifeBranch : chart.lifeBranch - each.branch);
        each.decadeStart = chart.elementClass + 10 * steps;
    }
    for (int star = 0; star < StarCount; ++star) {
        ZiweiPalace& palace = chart.palaces[chart.palaceAt(at[star])];
        (star < MajorStarCount ? palace.majors : palace.minors)
            .append({star, transformation[star]});
    }
    return chart;
}

QStringList ZiweiPalaceFields(const ZiweiChart& chart, int palace, int lunarYear)
{
    const ZiweiPalace& each = chart.palaces[palace];
    const auto starTexts = [](const QList<ZiweiStar>& stars) {
        QStringList texts;
        for (const ZiweiStar& star : stars)
            texts << star.text();
        return texts.join(u' ');
    };
    QStringList marks;
    if (each.branch == chart.bodyBranch)
        marks << QStringLiteral("身宫");
    if (lunarYear != 0 && chart.decadePalace(lunarYear - chart.lunar.year + 1) == palace)
        marks << QStringLiteral("大限");
    if (lunarYear != 0 && chart.yearPalace(lunarYear) == palace)
        marks << QStringLiteral("流年");
    return {PalaceName(palace),
            StemName(each.stem) + BranchName(each.branch),
            starTexts(each.majors),
            starTexts(each.minors),
            QStringLiteral("%1-%2").arg(each.decadeStart).arg(each.decadeStart + 9),
            marks.join(u' ')};
}
