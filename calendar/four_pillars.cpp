#include "calendar/four_pillars.h"

#include "calendar/solar_terms.h"

// Sources: the stems, branches, their elements, the hidden stems and the sound elements are the
// received tables of the Chinese almanac (as in 《三命通会》); the month and hour stems follow
// the rhymes 五虎遁 and 五鼠遁.

namespace {

constexpr char16_t stems[] = u"甲乙丙丁戊己庚辛壬癸";
constexpr char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
constexpr char16_t animals[] = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr char16_t elements[] = u"木火土金水";

constexpr std::array<Element, 12> branchElements = {
    Element::Water, Element::Earth, Element::Wood,  Element::Wood,  // 子 丑 寅 卯
    Element::Earth, Element::Fire,  Element::Fire,  Element::Earth, // 辰 巳 午 未
    Element::Metal, Element::Metal, Element::Earth, Element::Water, // 申 酉 戌 亥
};

// Stems by index: 甲 0, 乙 1, 丙 2, 丁 3, 戊 4, 己 5, 庚 6, 辛 7, 壬 8, 癸 9.
constexpr int hiddenStemTable[12][3] = {
    {9},       // 子 癸
    {5, 9, 7}, // 丑 己 癸 辛
    {0, 2, 4}, // 寅 甲 丙 戊
    {1},       // 卯 乙
    {4, 1, 9}, // 辰 戊 乙 癸
    {2, 6, 4}, // 巳 丙 庚 戊
    {3, 5},    // 午 丁 己
    {5, 3, 1}, // 未 己 丁 乙
    {6, 8, 4}, // 申 庚 壬 戊
    {7},       // 酉 辛
    {4, 7, 3}, // 戌 戊 辛 丁
    {8, 0},    // 亥 壬 甲
};
constexpr int hiddenStemCount[12] = {1, 3, 3, 1, 3, 3, 2, 3, 3, 1, 3, 2};

// By relation of the other stem's element to the day stem's (same, produced by it, overcome
// by it, overcoming it, producing it): the name for the same polarity, then the other.
constexpr const char16_t* tenGods[5][2] = {
    {u"比肩", u"劫财"}, {u"食神", u"伤官"}, {u"偏财", u"正财"},
    {u"七杀", u"正官"}, {u"偏印", u"正印"},
};

// One name for each pair of pillars, 甲子 乙丑 first.
constexpr const char16_t* naYin[30] = {
    u"海中金", u"炉中火", u"大林木", u"路旁土", u"剑锋金", u"山头火", // 甲子 … 乙亥
    u"涧下水", u"城头土", u"白蜡金", u"杨柳木", u"泉中水", u"屋上土", // 丙子 … 丁亥
    u"霹雳火", u"松柏木", u"长流水", u"沙中金", u"山下火", u"平地木", // 戊子 … 己亥
    u"壁上土", u"金箔金", u"覆灯火", u"天河水", u"大驿土", u"钗钏金", // 庚子 … 辛亥
    u"桑柘木", u"大溪水", u"沙中土", u"天上火", u"石榴木", u"大海水", // 壬子 … 癸亥
};

constexpr int mod(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// Julian day 2433191 (1949-10-01) is 甲子.
Pillar dayPillarOf(qint64 julianDay)
{
    return Pillar{mod(static_cast<int>((julianDay - 2433191) % 60), 60)};
}

struct Jie
{
    int term; // odd [1, 23]
    QDateTime moment;
};

// The 节 that opens a Gregorian month (0 and 13 reach into the years either side); every 节
// falls between the 3rd and the 9th of its month.
Jie jieOfMonth(int year, int month)
{
    if (month < 1)
        return jieOfMonth(year - 1, month + 12);
    if (month > 12)
        return jieOfMonth(year + 1, month - 12);
    return {2 * month - 1, SolarTermMoment(year, 2 * month - 1)};
}

// The month branch a 节 opens: 小寒 丑, 立春 寅, … 大雪 子.
int branchOfJie(int term)
{
    return ((term + 1) / 2) % 12;
}

constexpr int minutesPerYear = 3 * 24 * 60; // three days count one year
constexpr int minutesPerMonth = minutesPerYear / 12;
constexpr int minutesPerDay = minutesPerMonth / 30;
static_assert(minutesPerDay * 30 * 12 == minutesPerYear, "a luck year is twelve months of 30 days");

} // namespace

Pillar PillarOf(int stem, int branch)
{
    // The index n with n ≡ stem (mod 10) and n ≡ branch (mod 12).
    return Pillar{mod(6 * stem - 5 * branch, 60)};
}

QString StemName(int stem)
{
    return QString(QChar(stems[mod(stem, 10)]));
}

QString BranchName(int branch)
{
    return QString(QChar(branches[mod(branch, 12)]));
}

QString PillarName(Pillar pillar)
{
    return StemName(pillar.stem()) + BranchName(pillar.branch());
}

QString ZodiacAnimal(int branch)
{
    return QString(QChar(animals[mod(branch, 12)]));
}

Element StemElement(int stem)
{
    return static_cast<Element>(mod(stem, 10) / 2);
}

Element BranchElement(int branch)
{
    return branchElements[mod(branch, 12)];
}

QString ElementName(Element element)
{
    return QString(QChar(elements[static_cast<int>(element)]));
}

bool IsYangStem(int stem)
{
    return mod(stem, 2) == 0;
}

QString TenGodName(int dayStem, int stem)
{
    const int relation =
        mod(static_cast<int>(StemElement(stem)) - static_cast<int>(StemElement(dayStem)), 5);
    const bool samePolarity = IsYangStem(stem) == IsYangStem(dayStem);
    return QString::fromUtf16(tenGods[relation][samePolarity ? 0 : 1]);
}

std::span<const int> HiddenStems(int branch)
{
    const int b = mod(branch, 12);
    return {hiddenStemTable[b], static_cast<std::size_t>(hiddenStemCount[b])};
}

QString NaYinName(Pillar pillar)
{
    return QString::fromUtf16(naYin[mod(pillar.index, 60) / 2]);
}

Pillar DayPillarOf(const QDate& date)
{
    return dayPillarOf(date.toJulianDay());
}

Pillar YearPillarOfYear(int year)
{
    return Pillar{mod(year - 1984, 60)}; // 1984 is 甲子
}

std::optional<FourPillarsChart> FourPillars(const QDate& date, const QTime& time, Sex sex,
                                            LateZiHour lateZiHour)
{
    if (!date.isValid() || !time.isValid() || date.year() < FirstChartYear ||
        date.year() > LastChartYear)
        return std::nullopt;

    FourPillarsChart chart{};
    chart.birth = QDateTime(date, QTime(time.hour(), time.minute()), ChinaStandardTime());
    chart.sex = sex;
    chart.lateZiHour = lateZiHour;

    const Jie ofMonth = jieOfMonth(date.year(), date.month());
    const bool afterJie = chart.birth >= ofMonth.moment;
    const Jie previous = afterJie ? ofMonth : jieOfMonth(date.year(), date.month() - 1);
    const Jie next = afterJie ? jieOfMonth(date.year(), date.month() + 1) : ofMonth;
    chart.previousJieTerm = previous.term;
    chart.previousJie = previous.moment;
    chart.nextJieTerm = next.term;
    chart.nextJie = next.moment;

    // 立春 opens February: the year before it is the previous one.
    const bool beforeSpring = date.month() == 1 || (date.month() == 2 && !afterJie);
    const int pillarYear = beforeSpring ? date.year() - 1 : date.year();
    chart.year = YearPillarOfYear(pillarYear);

    // Months counted from 寅; the 寅 month of a 甲 year (1984) is 丙寅.
    const int monthFromTiger = mod(branchOfJie(previous.term) - 2, 12);
    chart.month = Pillar{mod(pillarYear * 12 + monthFromTiger + 14, 60)};

    const bool lateZi = time.hour() == 23;
    const qint64 julianDay = date.toJulianDay();
    chart.day = dayPillarOf(julianDay + (lateZi && lateZiHour == LateZiHour::NextDay ? 1 : 0));
    const int hourBranch = ((time.hour() + 1) / 2) % 12;
    const int hourDayStem = dayPillarOf(julianDay + (lateZi ? 1 : 0)).stem();
    chart.hour = PillarOf(mod(hourDayStem * 2 + hourBranch, 10), hourBranch);

    chart.forward = IsYangStem(chart.year.stem()) == (sex == Sex::Male);
    const qint64 span = (chart.forward ? chart.birth.secsTo(chart.nextJie)
                                       : chart.previousJie.secsTo(chart.birth)) /
                        60;
    qint64 rest = span;
    chart.startYears = static_cast<int>(rest / minutesPerYear);
    rest %= minutesPerYear;
    chart.startMonths = static_cast<int>(rest / minutesPerMonth);
    rest %= minutesPerMonth;
    chart.startDays = static_cast<int>(rest / minutesPerDay);
    chart.startHours = static_cast<int>(rest % minutesPerDay) * 2;
    chart.luckStart = chart.birth.addYears(chart.startYears)
                          .addMonths(chart.startMonths)
                          .addDays(chart.startDays)
                          .addSecs(chart.startHours * 3600);

    for (int k = 0; k < static_cast<int>(chart.luck.size()); ++k) {
        const int step = chart.forward ? k + 1 : -(k + 1);
        const int startYear = chart.luckStart.date().year() + 10 * k;
        chart.luck[k] = {Pillar{mod(chart.month.index + step, 60)}, startYear,
                         startYear - date.year() + 1};
    }

    for (const Pillar pillar : chart.pillars()) {
        ++chart.elementCount[static_cast<int>(StemElement(pillar.stem()))];
        ++chart.elementCount[static_cast<int>(BranchElement(pillar.branch()))];
    }
    return chart;
}
