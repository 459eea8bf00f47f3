#include "divination/liuyao.h"

#include "divination/meihua.h"

// Sources: the 纳甲 of the eight trigrams and the eight palaces with their 世 and 应 are those of
// 京房's system as 《火珠林》 and 《卜筮正宗》 give them (乾金甲子外壬午, 坎水戊寅外戊申,
// 艮土丙辰外 丙戌, 震木庚子外庚午, 巽木辛丑外辛未, 离火己卯外己酉, 坤土乙未外癸丑, 兑金丁巳外丁亥);
// the six spirits by the day stem follow the rhyme 甲乙起青龙, 丙丁起朱雀, 戊日起勾陈, 己日起螣蛇,
// 庚辛起 白虎, 壬癸起玄武. Checked against a second, independent implementation of the same rules,
// the najia library (github.com/bopo/najia, MIT): tools/liuyao_check writes its palace, 世应, 纳甲
// and 六亲 of all 64 hexagrams and its spirits and void branches of all 60 days into
// tests/fixtures/liuyao, and the divination tests compare every row.

namespace {

struct Najia
{
    int innerStem;               // the stem of the trigram as the lower one
    int outerStem;               // as the upper one
    std::array<int, 6> branches; // lines 1–3 as the lower trigram, 4–6 as the upper
};

// By trigram lines: 坤 0, 震 1, 坎 2, 兑 3, 艮 4, 离 5, 巽 6, 乾 7. Stems 甲 0 … 癸 9, branches
// 子 0 … 亥 11.
constexpr std::array<Najia, 8> najiaTable = {{
    {1, 9, {7, 5, 3, 1, 11, 9}}, // 坤 乙 未巳卯, 癸 丑亥酉
    {6, 6, {0, 2, 4, 6, 8, 10}}, // 震 庚 子寅辰, 庚 午申戌
    {4, 4, {2, 4, 6, 8, 10, 0}}, // 坎 戊 寅辰午, 戊 申戌子
    {3, 3, {5, 3, 1, 11, 9, 7}}, // 兑 丁 巳卯丑, 丁 亥酉未
    {2, 2, {4, 6, 8, 10, 0, 2}}, // 艮 丙 辰午申, 丙 戌子寅
    {5, 5, {3, 1, 11, 9, 7, 5}}, // 离 己 卯丑亥, 己 酉未巳
    {7, 7, {1, 11, 9, 7, 5, 3}}, // 巽 辛 丑亥酉, 辛 未巳卯
    {0, 8, {0, 2, 4, 6, 8, 10}}, // 乾 甲 子寅辰, 壬 午申戌
}};

// 世 of each generation of a palace: 本宫 six, 一世 to 五世 one to five, 游魂 four, 归魂 three.
constexpr std::array<int, 8> subjectOfGeneration = {6, 1, 2, 3, 4, 5, 4, 3};

// Every hexagram's place, built as the palaces grow: from the pure hexagram the lines change
// from the bottom up to the fifth (一世 … 五世); 游魂 turns the fourth line back, and 归魂
// restores the palace's own lower trigram.
constexpr std::array<PalacePlace, 64> palaceTable = [] {
    std::array<PalacePlace, 64> table{};
    for (int palace = 0; palace < 8; ++palace) {
        const int pure = palace << 3 | palace;
        int lines = pure;
        for (int generation = 0; generation < 8; ++generation) {
            if (generation >= 1 && generation <= 5)
                lines ^= 1 << (generation - 1);
            else if (generation == 6)
                lines ^= 1 << 3;
            else if (generation == 7)
                lines = (lines & ~7) | (pure & 7);
            const int subject = subjectOfGeneration[generation];
            table[lines] = {Trigram{palace}, generation, subject,
                            subject > 3 ? subject - 3 : subject + 3};
        }
    }
    return table;
}();

constexpr bool everyHexagramHasOnePalace()
{
    std::array<int, 64> count{};
    for (int palace = 0; palace < 8; ++palace) {
        for (int lines = 0; lines < 64; ++lines) {
            if (palaceTable[lines].palace.lines == palace)
                ++count[lines];
        }
    }
    for (const int c : count) {
        if (c != 1)
            return false;
    }
    // The pure hexagrams head their own palaces.
    for (int palace = 0; palace < 8; ++palace) {
        if (palaceTable[palace << 3 | palace].generation != 0)
            return false;
    }
    return true;
}
static_assert(everyHexagramHasOnePalace(), "the eight palaces share out the 64 hexagrams");

Kin kinOf(Element palace, Element line)
{
    switch (RelationOf(palace, line)) {
    case ElementRelation::Same:
        return Kin::Brothers;
    case ElementRelation::Produces:
        return Kin::Children;
    case ElementRelation::Overcomes:
        return Kin::Wealth;
    case ElementRelation::OvercomeBy:
        return Kin::Officer;
    case ElementRelation::ProducedBy:
        return Kin::Parents;
    }
    return Kin::Brothers;
}

} // namespace

QString KinName(Kin kin)
{
    switch (kin) {
    case Kin::Brothers:
        return QStringLiteral("兄弟");
    case Kin::Children:
        return QStringLiteral("子孙");
    case Kin::Wealth:
        return QStringLiteral("妻财");
    case Kin::Officer:
        return QStringLiteral("官鬼");
    case Kin::Parents:
        return QStringLiteral("父母");
    }
    return {};
}

QString SpiritName(int spirit)
{
    static constexpr std::array<const char16_t*, 6> names = {u"青龙", u"朱雀", u"勾陈",
                                                             u"螣蛇", u"白虎", u"玄武"};
    return QString::fromUtf16(names[spirit]);
}

int FirstSpirit(int dayStem)
{
    // 甲乙 青龙, 丙丁 朱雀, 戊 勾陈, 己 螣蛇, 庚辛 白虎, 壬癸 玄武.
    static constexpr std::array<int, 10> byStem = {0, 0, 1, 1, 2, 3, 4, 4, 5, 5};
    return byStem[dayStem];
}

PalacePlace PalaceOf(Hexagram hexagram)
{
    return palaceTable[hexagram.lines];
}

QString GenerationName(int generation)
{
    static constexpr std::array<const char16_t*, 8> names = {u"本宫", u"一世", u"二世", u"三世",
                                                             u"四世", u"五世", u"游魂", u"归魂"};
    return QString::fromUtf16(names[generation]);
}

Pillar NajiaOf(Hexagram hexagram, int line)
{
    const bool upper = line > 3;
    const Najia& najia = najiaTable[(upper ? hexagram.upper() : hexagram.lower()).lines];
    return PillarOf(upper ? najia.outerStem : najia.innerStem, najia.branches[line - 1]);
}

std::array<int, 2> VoidBranches(Pillar day)
{
    const int weekStart = day.index - day.stem(); // the 甲 day opening the 旬
    return {(weekStart + 10) % 12, (weekStart + 11) % 12};
}

std::optional<LiuyaoChart> LiuyaoChartOf(const std::array<int, 6>& values, const QDateTime& moment)
{
    for (const int value : values) {
        if (value < 6 || value > 9)
            return std::nullopt;
    }
    if (!moment.isValid())
        return std::nullopt;
    const std::optional<FourPillarsChart> pillars =
        FourPillars(moment.date(), moment.time(), Sex::Male);
    if (!pillars)
        return std::nullopt;

    LiuyaoChart chart;
    chart.moment = moment;
    chart.pillars = pillars->pillars();
    for (int line = 1; line <= 6; ++line) {
        LiuyaoLine& each = chart.lines[line - 1];
        each.value = values[line - 1];
        if (each.yang())
            chart.main.lines |= 1 << (line - 1);
        if (each.moving())
            chart.hasMovingLines = true;
    }
    chart.changed = chart.main;
    for (int line = 1; line <= 6; ++line) {
        if (chart.lines[line - 1].moving())
            chart.changed = chart.changed.changed(line);
    }
    chart.place = PalaceOf(chart.main);
    chart.changedPlace = PalaceOf(chart.changed);
    chart.voidBranches = VoidBranches(pillars->day);

    const Element palace = chart.palaceElement();
    const int firstSpirit = FirstSpirit(pillars->day.stem());
    for (int line = 1; line <= 6; ++line) {
        LiuyaoLine& each = chart.lines[line - 1];
        each.najia = NajiaOf(chart.main, line);
        each.element = BranchElement(each.najia.branch());
        each.kin = kinOf(palace, each.element);
        each.spirit = (firstSpirit + line - 1) % 6;
        each.changedNajia = NajiaOf(chart.changed, line);
        each.changedElement = BranchElement(each.changedNajia.branch());
        each.changedKin = kinOf(palace, each.changedElement);
    }
    return chart;
}

int CoinToss::value() const
{
    int sum = 0;
    for (const bool back : backs)
        sum += back ? 3 : 2;
    return sum;
}

CoinTosser::CoinTosser(quint64 seed) : state(seed) {}

CoinToss CoinTosser::toss()
{
    // SplitMix64 (S. Vigna): a fixed, portable sequence for a seed, unlike the distributions of
    // the standard library.
    state += 0x9E3779B97F4A7C15ULL;
    quint64 z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    CoinToss toss;
    for (int coin = 0; coin < 3; ++coin)
        toss.backs[coin] = (z >> (coin * 21) & 1) != 0;
    return toss;
}

std::optional<std::array<int, 6>> LiuyaoLinesByTime(const QDateTime& moment)
{
    const std::optional<MeihuaChart> cast = MeihuaByTime(moment);
    if (!cast)
        return std::nullopt;
    std::array<int, 6> values{};
    for (int line = 1; line <= 6; ++line) {
        const bool yang = cast->main.isYang(line);
        const bool moving = line == cast->movingLine;
        values[line - 1] = yang ? (moving ? 9 : 7) : (moving ? 6 : 8);
    }
    return values;
}
