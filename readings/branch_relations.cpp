#include "readings/branch_relations.h"

#include <array>

namespace {

constexpr char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
constexpr char16_t animals[] = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";

// Branch indices: 子 0, 丑 1, 寅 2, 卯 3, 辰 4, 巳 5, 午 6, 未 7, 申 8, 酉 9, 戌 10, 亥 11.
struct BranchPair
{
    int first;
    int second;
};

constexpr std::array<BranchPair, 6> sixHarmonies = {{
    {0, 1},  // 子丑
    {2, 11}, // 寅亥
    {3, 10}, // 卯戌
    {4, 9},  // 辰酉
    {5, 8},  // 巳申
    {6, 7},  // 午未
}};

constexpr std::array<BranchPair, 6> clashes = {{
    {0, 6},  // 子午
    {1, 7},  // 丑未
    {2, 8},  // 寅申
    {3, 9},  // 卯酉
    {4, 10}, // 辰戌
    {5, 11}, // 巳亥
}};

constexpr std::array<BranchPair, 6> harms = {{
    {0, 7},  // 子未
    {1, 6},  // 丑午
    {2, 5},  // 寅巳
    {3, 4},  // 卯辰
    {8, 11}, // 申亥
    {9, 10}, // 酉戌
}};

constexpr std::array<BranchPair, 6> breakings = {{
    {0, 9},  // 子酉
    {3, 6},  // 卯午
    {1, 4},  // 丑辰
    {7, 10}, // 未戌
    {2, 11}, // 寅亥
    {5, 8},  // 巳申
}};

struct BranchGroup
{
    std::array<int, 3> members;
    const char16_t* name;
};

constexpr std::array<BranchGroup, 4> threeHarmonies = {{
    {{8, 0, 4}, u"申子辰三合水局"},
    {{11, 3, 7}, u"亥卯未三合木局"},
    {{2, 6, 10}, u"寅午戌三合火局"},
    {{5, 9, 1}, u"巳酉丑三合金局"},
}};

// 子卯 punish each other as a pair; 寅巳申 and 丑戌未 as groups of three, any two of them.
constexpr std::array<BranchGroup, 3> punishments = {{
    {{0, 3, 3}, u"无礼之刑"},
    {{2, 5, 8}, u"寅巳申无恩之刑"},
    {{1, 10, 7}, u"丑戌未恃势之刑"},
}};

constexpr std::array<int, 4> selfPunishing = {4, 6, 9, 11}; // 辰 午 酉 亥

template <std::size_t N> bool listed(const std::array<BranchPair, N>& pairs, int a, int b)
{
    for (const BranchPair& pair : pairs) {
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a))
            return true;
    }
    return false;
}

template <std::size_t N>
const BranchGroup* sharedGroup(const std::array<BranchGroup, N>& groups, int a, int b)
{
    if (a == b)
        return nullptr;
    for (const BranchGroup& group : groups) {
        const auto& m = group.members;
        const bool hasA = m[0] == a || m[1] == a || m[2] == a;
        const bool hasB = m[0] == b || m[1] == b || m[2] == b;
        if (hasA && hasB)
            return &group;
    }
    return nullptr;
}

bool punishesItself(int branch)
{
    for (int b : selfPunishing) {
        if (b == branch)
            return true;
    }
    return false;
}

QString two(int a, int b)
{
    return QString(BranchChar(a)) + BranchChar(b);
}

QString clause(BranchRelation relation, int a, int b)
{
    switch (relation) {
    case BranchRelation::SixHarmony:
        return two(a, b) + QStringLiteral("六合");
    case BranchRelation::ThreeHarmony:
        return two(a, b) + QStringLiteral("同入") +
               QString::fromUtf16(sharedGroup(threeHarmonies, a, b)->name);
    case BranchRelation::Clash:
        return two(a, b) + QStringLiteral("相冲");
    case BranchRelation::Harm:
        return two(a, b) + QStringLiteral("相害");
    case BranchRelation::Punishment:
        if (a == b)
            return two(a, b) + QStringLiteral("自刑");
        return two(a, b) + QStringLiteral("相刑（%1）")
                               .arg(QString::fromUtf16(sharedGroup(punishments, a, b)->name));
    case BranchRelation::Breaking:
        return two(a, b) + QStringLiteral("相破");
    }
    return {};
}

} // namespace

QChar BranchChar(int index)
{
    return QChar(branches[index]);
}

QChar AnimalChar(int index)
{
    return QChar(animals[index]);
}

QList<BranchRelation> BranchRelations(int first, int second)
{
    QList<BranchRelation> relations;
    if (listed(sixHarmonies, first, second))
        relations << BranchRelation::SixHarmony;
    if (sharedGroup(threeHarmonies, first, second))
        relations << BranchRelation::ThreeHarmony;
    if (listed(clashes, first, second))
        relations << BranchRelation::Clash;
    if (listed(harms, first, second))
        relations << BranchRelation::Harm;
    if (first == second ? punishesItself(first)
                        : sharedGroup(punishments, first, second) != nullptr)
        relations << BranchRelation::Punishment;
    if (listed(breakings, first, second))
        relations << BranchRelation::Breaking;
    return relations;
}

QString RelationName(BranchRelation relation)
{
    switch (relation) {
    case BranchRelation::SixHarmony:
        return QStringLiteral("六合");
    case BranchRelation::ThreeHarmony:
        return QStringLiteral("三合");
    case BranchRelation::Clash:
        return QStringLiteral("六冲");
    case BranchRelation::Harm:
        return QStringLiteral("六害");
    case BranchRelation::Punishment:
        return QStringLiteral("相刑");
    case BranchRelation::Breaking:
        return QStringLiteral("相破");
    }
    return {};
}

QString RelationsCaption(const QList<BranchRelation>& relations)
{
    if (relations.isEmpty())
        return QStringLiteral("平常");
    QStringList names;
    for (BranchRelation relation : relations)
        names << RelationName(relation);
    return names.join(u'、');
}

QString RelationsBasis(int first, int second)
{
    const QList<BranchRelation> relations = BranchRelations(first, second);
    const QString head =
        first == second
            ? QStringLiteral("两人同属%1（%2）：").arg(AnimalChar(first)).arg(BranchChar(first))
            : QStringLiteral("%1属%2、%3属%4：")
                  .arg(AnimalChar(first))
                  .arg(BranchChar(first))
                  .arg(AnimalChar(second))
                  .arg(BranchChar(second));
    if (relations.isEmpty()) {
        return head + (first == second
                           ? QStringLiteral("两支相同，不合不冲，属平常之配。")
                           : QStringLiteral("两支之间无合、冲、刑、害、破，属平常之配。"));
    }
    QStringList clauses;
    for (BranchRelation relation : relations)
        clauses << clause(relation, first, second);
    return head + clauses.join(u'，') + u'。';
}
