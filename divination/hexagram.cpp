#include "divination/hexagram.h"

#include <array>

// Sources: the trigrams' 先天 numbers, images and elements are those of the 梅花易数 tradition
// (《梅花易数》卷一, 八卦数 and 八卦万物属类); the order of the hexagrams and their names are
// the received 周易 (Kanripo KR1a0001, as tools/classics reads it). The test of this file checks
// the full names built here against the titles tools/classics writes into the hexagram table.

namespace {

constexpr std::array<int, 8> trigramOfXiantian = {7, 3, 5, 1,
                                                  6, 2, 4, 0}; // 乾 兑 离 震 巽 坎 艮 坤
constexpr char16_t trigramNames[] = u"坤震坎兑艮离巽乾";       // by lines
constexpr char16_t trigramImages[] = u"地雷水泽山火风天";

constexpr std::array<Element, 8> trigramElements = {
    Element::Earth, Element::Wood, Element::Water, Element::Metal, // 坤 震 坎 兑
    Element::Earth, Element::Fire, Element::Wood,  Element::Metal, // 艮 离 巽 乾
};

// The received number of each hexagram: rows the upper trigram, columns the lower, both in
// the 先天 order 乾 兑 离 震 巽 坎 艮 坤.
constexpr int kingWenTable[8][8] = {
    {1, 10, 13, 25, 44, 6, 33, 12},   // 乾 above
    {43, 58, 49, 17, 28, 47, 31, 45}, // 兑
    {14, 38, 30, 21, 50, 64, 56, 35}, // 离
    {34, 54, 55, 51, 32, 40, 62, 16}, // 震
    {9, 61, 37, 42, 57, 59, 53, 20},  // 巽
    {5, 60, 63, 3, 48, 29, 39, 8},    // 坎
    {26, 41, 22, 27, 18, 4, 52, 23},  // 艮
    {11, 19, 36, 24, 46, 7, 15, 2},   // 坤
};

constexpr std::array<const char16_t*, 64> hexagramNames = {
    u"乾",   u"坤",   u"屯", u"蒙",   u"需",   u"讼",   u"师",   u"比",   // 1–8
    u"小畜", u"履",   u"泰", u"否",   u"同人", u"大有", u"谦",   u"豫",   // 9–16
    u"随",   u"蛊",   u"临", u"观",   u"噬嗑", u"贲",   u"剥",   u"复",   // 17–24
    u"无妄", u"大畜", u"颐", u"大过", u"坎",   u"离",   u"咸",   u"恒",   // 25–32
    u"遁",   u"大壮", u"晋", u"明夷", u"家人", u"睽",   u"蹇",   u"解",   // 33–40
    u"损",   u"益",   u"夬", u"姤",   u"萃",   u"升",   u"困",   u"井",   // 41–48
    u"革",   u"鼎",   u"震", u"艮",   u"渐",   u"归妹", u"丰",   u"旅",   // 49–56
    u"巽",   u"兑",   u"涣", u"节",   u"中孚", u"小过", u"既济", u"未济", // 57–64
};

struct HexagramIndex
{
    std::array<int, 64> numberOfLines{}; // [1, 64]
    std::array<int, 65> linesOfNumber{}; // [0, 64), index 0 unused
};

constexpr HexagramIndex hexagramIndex = [] {
    HexagramIndex index;
    for (int upper = 0; upper < 8; ++upper) {
        for (int lower = 0; lower < 8; ++lower) {
            const int lines = trigramOfXiantian[upper] << 3 | trigramOfXiantian[lower];
            index.numberOfLines[lines] = kingWenTable[upper][lower];
            index.linesOfNumber[kingWenTable[upper][lower]] = lines;
        }
    }
    return index;
}();

constexpr bool everyNumberOnce()
{
    std::array<bool, 65> seen{};
    for (const int number : hexagramIndex.numberOfLines) {
        if (number < 1 || number > 64 || seen[number])
            return false;
        seen[number] = true;
    }
    return true;
}
static_assert(everyNumberOnce(), "the table numbers each of the 64 hexagrams once");

} // namespace

Trigram TrigramOfNumber(qint64 number)
{
    const int rest = static_cast<int>((number % 8 + 8) % 8); // a negative number counts too
    return {trigramOfXiantian[(rest == 0 ? 8 : rest) - 1]};
}

int XiantianNumber(Trigram trigram)
{
    for (int n = 0; n < 8; ++n) {
        if (trigramOfXiantian[n] == trigram.lines)
            return n + 1;
    }
    return 0;
}

QString TrigramName(Trigram trigram)
{
    return QString(QChar(trigramNames[trigram.lines]));
}

QString TrigramImage(Trigram trigram)
{
    return QString(QChar(trigramImages[trigram.lines]));
}

Element TrigramElement(Trigram trigram)
{
    return trigramElements[trigram.lines];
}

int KingWenNumber(Hexagram hexagram)
{
    return hexagramIndex.numberOfLines[hexagram.lines];
}

Hexagram HexagramOfNumber(int kingWenNumber)
{
    return {hexagramIndex.linesOfNumber[kingWenNumber]};
}

QString HexagramName(Hexagram hexagram)
{
    return QString::fromUtf16(hexagramNames[KingWenNumber(hexagram) - 1]);
}

QString HexagramFullName(Hexagram hexagram)
{
    const Trigram upper = hexagram.upper();
    if (upper == hexagram.lower())
        return TrigramName(upper) + u'为' + TrigramImage(upper); // 乾为天
    return TrigramImage(upper) + TrigramImage(hexagram.lower()) + HexagramName(hexagram);
}

QChar HexagramSymbol(Hexagram hexagram)
{
    return QChar(0x4DC0 + KingWenNumber(hexagram) - 1);
}

QString LineLabel(Hexagram hexagram, int line)
{
    const QChar kind = hexagram.isYang(line) ? u'九' : u'六';
    if (line == 1)
        return QStringLiteral("初") + kind;
    if (line == 6)
        return QStringLiteral("上") + kind;
    static constexpr char16_t middle[] = u"二三四五";
    return QString(kind) + QChar(middle[line - 2]);
}

QString LinePositionName(int line)
{
    static constexpr std::array<const char16_t*, 6> names = {u"初爻", u"二爻", u"三爻",
                                                             u"四爻", u"五爻", u"上爻"};
    return QString::fromUtf16(names[line - 1]);
}

ElementRelation RelationOf(Element first, Element second)
{
    // In the order 木 火 土 金 水 each element produces the next and overcomes the one after.
    const int step = (static_cast<int>(second) - static_cast<int>(first) + 5) % 5;
    static constexpr std::array<ElementRelation, 5> byStep = {
        ElementRelation::Same, ElementRelation::Produces, ElementRelation::Overcomes,
        ElementRelation::OvercomeBy, ElementRelation::ProducedBy};
    return byStep[step];
}
