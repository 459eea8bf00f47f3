#include "readings/number_fortune.h"

#include "core/errors.h"

#include <array>

namespace {

// Each text is stored once; entries refer to it by key.
constexpr std::array<const char16_t*, 9> personalityTexts = {
    u"主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，凡事凭直觉判断，往往一眼便能看穿人心；做决定干脆利落，只是有时难免会忽略了细节。", // A
    u"主人性格类型：[独断独行/吸引人型]，其具体表现为：为人独断独行，主见极强，认定的事便坚持到底，不被人左右；自有一股吸引人的魅力，身边常聚着追随者，但宜多听旁人意见，以免刚愎自用。", // B
    u"主人性格类型：[热情/善变梦想家型]，其具体表现为：对人热情无遮掩，喜怒形于色，待朋友真诚大方；脑中总有许多美好的梦想，只是兴趣来得快也去得快，更需要学着持之以恒。", // C
    u"主人性格类型：[自我牺牲/性格被动型]，其具体表现为：惯于无条件付出，处处替别人着想，宁可委屈自己也不愿令人失望；性格被动，很少主动争取，遇事随遇而安，宜多为自己打算，要懂得拒绝。", // D
    u"主人性格类型：[要面包不要爱情型]，其具体表现为：责任心重，做事踏实可靠，看重实际的生活保障胜过浪漫的感情；对婚恋很理性，认为有了稳固的物质基础才谈得上幸福，只是比旁人更懂得未雨绸缪。", // E
    u"主人性格类型：[不善表达/疑心大型]，其具体表现为：在乎身边各人对自己的评价及观感，心思细密，却不善用言语表达内心想法；对人对事常存戒心，易多疑猜忌，宜敞开心扉，与人坦诚沟通。", // F
    u"主人性格类型：[大胆行事冲动派型]，其具体表现为：爱好追寻刺激，敢想敢做，遇到新鲜事物总想抢先一试；行事大胆，却常凭一时冲动而不计后果，若能三思而行，成就不可限量。", // G
    u"主人性格类型：[高度戒备难交心型]，其具体表现为：经常处于戒备状态，对陌生人保持距离，不轻易向人吐露心事；外表冷静随和，内心却有一道难以跨越的防线，朋友不多但相交甚深，一旦认定便忠诚相待，愿与之患难与共。", // H
    u"主人性格类型：[好奇心旺求知欲强型]，其具体表现为：好奇心极度旺盛，凡事都想追根究底，求知欲强，学习新事物又快又好；兴趣广泛，只是精力容易分散，宜专注一两个方向。", // I
};

struct Entry
{
    const char16_t* verdict;
    const char16_t* fortuneWord;
    Personality personality;
};

// Entries 0 to 24 cycle through the personalities A to I; from 25 on the key is as listed.
constexpr std::array<Entry, NumberFortuneEntryCount> entries = {{
    {u"大展鸿图，信用得固，名利双收，可获成功", u"吉", Personality::A},     // 0
    {u"根基不固，摇摇欲坠，一盛一衰，劳而无获", u"凶", Personality::B},     // 1
    {u"根深蒂固，蒸蒸日上，如意吉祥，百事顺遂", u"吉", Personality::C},     // 2
    {u"前途坎坷，苦难折磨，非有毅力，难望成功", u"凶", Personality::D},     // 3
    {u"阴阳和合，生意兴隆，名利双收，后福重重", u"吉", Personality::E},     // 4
    {u"万宝集门，天降幸运，立志奋发，得成大功", u"吉", Personality::F},     // 5
    {u"独营生意，和气吉祥，排除万难，必获成功", u"吉", Personality::G},     // 6
    {u"努力发达，贯彻志望，不忘进退，可望成功", u"吉", Personality::H},     // 7
    {u"虽抱奇才，有才无命，独营无力，财力难望", u"凶", Personality::I},     // 8
    {u"乌云遮月，暗淡无光，空费心力，徒劳无功", u"凶", Personality::A},     // 9
    {u"草木逢春，枝叶沾露，稳健着实，必得人望", u"吉", Personality::B},     // 10
    {u"薄弱无力，孤立无援，外祥内苦，谋事难成", u"凶", Personality::C},     // 11
    {u"天赋吉运，能得人望，善用智慧，必获成功", u"吉", Personality::D},     // 12
    {u"忍得若难，必有后福，是成是败，惟靠紧毅", u"凶", Personality::E},     // 13
    {u"谦恭做事，外得人和，大事成就，一门兴隆", u"吉", Personality::F},     // 14
    {u"能获众望，成就大业，名利双收，盟主四方", u"吉", Personality::G},     // 15
    {u"排除万难，有贵人助，把握时机，可得成功", u"吉", Personality::H},     // 16
    {u"经商做事，顺利昌隆，如能慎始，百事亨通", u"吉", Personality::I},     // 17
    {u"成功虽早，慎防亏空，内外不合，障碍重重", u"凶", Personality::A},     // 18
    {u"智商志大，历尽艰难，焦心忧劳，进得两难", u"凶", Personality::B},     // 19
    {u"先历困苦，后得幸福，霜雪梅花，春来怒放", u"吉", Personality::C},     // 20
    {u"秋草逢霜，怀才不遇，忧愁怨苦，事不如意", u"凶", Personality::D},     // 21
    {u"旭日升天，名显四方，渐次进展，终成大业", u"吉", Personality::E},     // 22
    {u"绵绣前程，须靠自力，多用智谋，能奏大功", u"吉", Personality::F},     // 23
    {u"天时地利，只欠人和，讲信修睦，即可成功", u"吉", Personality::G},     // 24
    {u"波澜起伏，千变万化，凌架万难，必可成功", u"凶", Personality::I},     // 25
    {u"一成一败，一盛一衰，惟靠谨慎，可守成功", u"凶带吉", Personality::A}, // 26
    {u"鱼临旱地，难逃恶运，此数大凶，不如更名", u"凶", Personality::I},     // 27
    {u"如龙得云，青云直上，智谋奋进，才略奏功", u"吉", Personality::A},     // 28
    {u"吉凶参半，得失相伴，投机取巧，吉凶无常", u"凶", Personality::B},     // 29
    {u"此数大吉，名利双收，渐进向上，大业成就", u"吉", Personality::C},     // 30
    {u"池中之龙，风云际会，一跃上天，成功可望", u"吉", Personality::D},     // 31
    {u"意气用事，人和必失，如能慎始，必可昌隆", u"吉", Personality::E},     // 32
    {u"灾难不绝，难望成功，此数大凶，不如更名", u"凶", Personality::F},     // 33
    {u"中吉之数，进退保守，生意安稳，成就普通", u"吉", Personality::G},     // 34
    {u"波澜得叠，常陷穷困，动不如静，有才无命", u"凶", Personality::I},     // 35
    {u"逢凶化吉，吉人天相，风调雨顺，生意兴隆", u"吉", Personality::A},     // 36
    {u"名虽可得，利则难获，艺界发展，可望成功", u"凶带吉", Personality::B}, // 37
    {u"云开见月，虽有劳碌，光明坦途，指日可望", u"吉", Personality::C},     // 38
    {u"一成一衰，沉浮不定，知难而退，自获天佑", u"吉带凶", Personality::D}, // 39
    {u"天赋吉运，德望兼备，继续努力，前途无限", u"吉", Personality::E},     // 40
    {u"事业不专，十九不成，专心进取，可望成功", u"吉带凶", Personality::F}, // 41
    {u"雨夜之花，外祥内苦，忍耐自重，转凶为吉", u"吉带凶", Personality::G}, // 42
    {u"虽用心计，事难遂愿，贪功冒进，必招失败", u"凶", Personality::H},     // 43
    {u"杨柳遇春，绿叶发枝，冲破难关，一举成名", u"吉", Personality::C},     // 44
    {u"坎坷不平，艰难重重，若无耐心，难望有成", u"凶", Personality::D},     // 45
    {u"有贵人助，可成大业，虽遇不幸，浮沉不定", u"吉", Personality::E},     // 46
    {u"美化丰实，鹤立鸡群，名利俱全，繁荣富贵", u"吉", Personality::F},     // 47
    {u"遇吉则吉，遇凶则凶，惟靠谨慎，逢凶化吉", u"凶", Personality::G},     // 48
    {u"吉凶互见，一成一败，凶中有吉，吉中有凶", u"吉带凶", Personality::H}, // 49
    {u"一盛一衰，浮沉不常，自重自处，可保平安", u"吉带凶", Personality::I}, // 50
    {u"草木逢春，雨过天晴，渡过难关，即获得成功", u"吉", Personality::A},   // 51
    {u"盛衰参半，外祥内苦，先吉后凶，先凶后吉", u"吉带凶", Personality::B}, // 52
    {u"虽倾全力，难望成功，此数大凶，最好改名", u"凶", Personality::C},     // 53
    {u"外观昌隆，内隐祸患，克服难关，开出泰运", u"吉带凶", Personality::E}, // 54
    {u"事与愿违，终难成功，欲速不达，有始无终", u"凶", Personality::F},     // 55
    {u"虽有困难，时来运转，旷野枯草，春来花开", u"吉", Personality::G},     // 56
    {u"半凶半吉，浮沉多端，始凶终吉，能保成功", u"凶带吉", Personality::H}, // 57
    {u"遇事猜疑，难望成事，大刀阔斧，始可有成", u"凶", Personality::I},     // 58
    {u"黑暗无光，心迷意乱，出尔反尔，难定方针", u"凶", Personality::A},     // 59
    {u"运遮半月，内隐风波，应有谨慎，始保平安", u"吉带凶", Personality::B}, // 60
    {u"烦闷懊恼，事业难展，自防灾祸，始免困境", u"凶", Personality::C},     // 61
    {u"万物化育，繁荣之象，专心一意，必能成功", u"吉", Personality::D},     // 62
    {u"见异思迁，十九不成，徒劳无功，不如更名", u"凶", Personality::E},     // 63
    {u"吉运自来，能享盛名，把握时机，必获成功", u"吉", Personality::F},     // 64
    {u"黑夜温长，进退维谷，内外不和，信用缺乏", u"凶", Personality::G},     // 65
    {u"独营事业，事事如意，功成名就，富贵自来", u"吉", Personality::I},     // 66
    {u"思虎虑周祥，计书力行，不失先机，可望成功", u"吉", Personality::F},   // 67
    {u"动摇不安，常陷逆境，不得时运，难得利润", u"凶", Personality::G},     // 68
    {u"惨淡经营，难免贫困，此数不吉，最好改名", u"凶", Personality::H},     // 69
    {u"吉凶参半，惟赖勇气，贯彻力行，始可成功", u"吉带凶", Personality::I}, // 70
    {u"利害混集，凶多吉少，得而复失，难以安顺", u"凶", Personality::A},     // 71
    {u"安乐自来，自然吉祥，力行不懈，终必成功", u"吉", Personality::B},     // 72
    {u"利不及费，坐食山空，如无章法，难望成功", u"凶", Personality::B},     // 73
    {u"吉中带凶，欲速不达，进不如守，可保安祥", u"吉带凶", Personality::C}, // 74
    {u"此数大凶，破产之象，宜速改名，以避厄运", u"凶", Personality::D},     // 75
    {u"先苦后甘，先甜后苦，如能守成，不致失败", u"吉带凶", Personality::E}, // 76
    {u"有得有失，华而不实，须防劫财，始保安顺", u"吉带凶", Personality::F}, // 77
    {u"如走夜路，前途无光，希望不大，劳而无功", u"凶", Personality::G},     // 78
    {u"得而复失，枉费心机，守成无贪，可保安稳", u"吉带凶", Personality::I}, // 79
    {u"最极之数，还本归元，能得繁荣，发达成功", u"吉", Personality::A},     // 80
}};

constexpr int entriesWith(Personality key)
{
    int count = 0;
    for (const Entry& entry : entries)
        count += entry.personality == key ? 1 : 0;
    return count;
}
static_assert(entriesWith(Personality::A) == 10 && entriesWith(Personality::B) == 9 &&
              entriesWith(Personality::C) == 9 && entriesWith(Personality::D) == 8 &&
              entriesWith(Personality::E) == 9 && entriesWith(Personality::F) == 10 &&
              entriesWith(Personality::G) == 10 && entriesWith(Personality::H) == 6 &&
              entriesWith(Personality::I) == 10);

} // namespace

QString PersonalityText(Personality key)
{
    return QString::fromUtf16(personalityTexts[static_cast<int>(key)]);
}

QString NumberFortuneEntry(int index)
{
    const Entry& entry = entries.at(index);
    return QString::fromUtf16(entry.verdict) + u'|' + QString::fromUtf16(entry.fortuneWord) + u'|' +
           PersonalityText(entry.personality);
}

QString NumberFortuneFallback()
{
    return QStringLiteral("对不起,此号不在分解之类。");
}

QString NumberFortune(const QString& text)
{
    const qint64 remainder = StrToInt64(text) % NumberFortuneEntryCount; // [-80, 80]
    if (remainder < 0)
        return NumberFortuneFallback();
    return NumberFortuneEntry(static_cast<int>(remainder));
}

NumberReading SplitNumberFortune(const QString& entry)
{
    NumberReading reading;
    const qsizetype first = entry.indexOf(u'|');
    const QString rest = first < 0 ? entry : entry.mid(first + 1);
    if (first >= 0)
        reading.verdict = entry.left(first);
    const qsizetype second = rest.indexOf(u'|');
    if (second >= 0) {
        reading.fortuneWord = rest.left(second);
        reading.personality = rest.mid(second + 1);
    } else {
        reading.personality = rest;
    }
    return reading;
}
