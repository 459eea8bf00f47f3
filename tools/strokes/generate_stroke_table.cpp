// Writes the stroke table bihua of KelFile.dll as a record file (content/README.md): every
// hanzi of GBK with the stroke count name numerology gives it, the characters of one count
// together in one record.
//
// Name numerology counts the strokes of a character's traditional form as the Kangxi
// dictionary writes it, its radical always in full form: 氵 as 水 (4), 扌 as 手 (4), 艹 as 艸 (6),
// 辶 as 辵 (7), 阝 as 阜 (8) or 邑 (7), 王 as 玉 (5), 月 under radical 130 as 肉 (6), and so on.
// The numerals 一 to 十 count by their value (四 4, 五 5, 六 6, 七 7, 八 8, 九 9, 十 10).
//
// Two methods give that count, and the table is settled where they disagree:
// - the radical method: the strokes of the Kangxi radical, which the dictionary's order of
//   radicals gives (radicals 1–6 have 1 stroke, 7–29 have 2, … 214 has 17), plus the residual
//   strokes of Unihan's kRSKangXi; 王 (radical 96, residual −1) thus counts 4, 水 counts 4.
//   It is the count of the table.
// - the total method: Unihan's kTotalStrokes of the form, plus what restoring a reduced radical
//   adds (氵 3 → 4, 艹 3 → 6, 阝 2 → 8 or 7, …); whether the radical is reduced is read from
//   kRSAdobe_Japan1_6, which gives the radical's written strokes.
// The two disagree where Unihan's residual misses strokes of the glyph (興 15 against 16) or
// where today's glyph has fewer strokes than the dictionary's (阝 of 2 inside 都 against 3).
// Every disagreement among the common characters (GB2312 level 1) is decided by the count of
// the dictionary's glyph in kangxiDecisions below; an undecided one stops the generator.
//
// Sources, Unicode's Unihan database as Debian's unicode-data ships it:
// - Unihan_Variants.txt, kTraditionalVariant: the traditional form of a simplified character.
//   Where it lists several, the first that differs from the character, unless the override
//   table below says otherwise.
// - Unihan_RadicalStrokeCounts.txt, kRSKangXi: radical and residual strokes of that form;
//   kRSAdobe_Japan1_6: the written strokes of its radical.
// - Unihan_IRGSources.txt, kTotalStrokes (first value): the total method, and the count of
//   the few characters kRSKangXi leaves out.
//
// Usage: generate_stroke_table RADICAL_STROKE_COUNTS VARIANTS IRG_SOURCES BZIP2_PROGRAM OUTPUT
// (each Unihan file .txt or .txt.bz2).

#include "tools/unihan/unihan_file.h"

#include <QCoreApplication>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <map>
#include <optional>

namespace {

// Characters that name numerology counts in their own form although Unihan also lists them as
// the simplification of another character: surnames such as 后 (not 後) and 余 (not 餘), and
// characters that stand in their own right in names (千 is not 韆, 志 is not 誌, 家 is not 傢).
constexpr char16_t ownForm[] = u"后余范于姜谷沈胡"                       // surnames
                               u"朱党朴涂郁蒙卜曲向栗干咸"               // more surnames
                               u"才千丑斗出冬秋松志合同回克面了里家芸舍" // own right
                               u"御制征系只采借注卷折旋致困板表";

// Characters whose traditional form is not the first that Unihan lists.
struct TraditionalOverride
{
    char16_t simplified;
    char16_t traditional;
};
constexpr TraditionalOverride traditionalOverrides[] = {
    {u'叶', u'葉'}, // Unihan lists 叶 itself first
    {u'郑', u'鄭'}, // likewise
    {u'台', u'臺'}, // not 檯 or 颱
    {u'当', u'當'}, // not 噹
    {u'尽', u'盡'}, // not 儘
    {u'么', u'麼'}, // not 幺
    {u'荡', u'蕩'}, // not 盪
};

// The count of the Kangxi dictionary's glyph where the two methods disagree, by the form that
// is counted (so 兴 and 興 alike). Each comment gives the simplified character where it
// differs, the radical and total methods' counts, and why the count stands.
struct KangxiDecision
{
    char16_t form;
    int strokes;
};
// clang-format off
constexpr KangxiDecision kangxiDecisions[] = {
    {u'啊', 11}, // 11/10: 阝 inside the character is written with 3 strokes
    {u'哎', 9}, // 9/8: 艾 has 艹 of 4
    {u'骯', 14}, // 肮 14/13: 骨 is 10 strokes in the dictionary's glyph
    {u'敖', 11}, // 11/10: 敖 is 11 strokes in the dictionary's glyph
    {u'熬', 15}, // 15/14: 敖 is 11 strokes in the dictionary's glyph
    {u'襖', 19}, // 袄 19/18: 奧 is 13 strokes in the dictionary's glyph
    {u'傲', 13}, // 13/12: 敖 is 11 strokes in the dictionary's glyph
    {u'懊', 17}, // 17/16: 奧 is 13 strokes in the dictionary's glyph
    {u'澳', 17}, // 17/16: 奧 is 13 strokes in the dictionary's glyph
    {u'梆', 11}, // 11/10: 阝 inside the character is written with 3 strokes
    {u'綁', 13}, // 绑 13/12: 阝 inside the character is written with 3 strokes
    {u'飽', 14}, // 饱 14/13: 食 as radical counts 9 in full form
    {u'奔', 9}, // 9/8: 卉 is 6 strokes in the dictionary's glyph
    {u'迸', 15}, // 15/13: 辶 inside the character is written with 4 strokes
    {u'蔽', 18}, // 18/17: 敝 is 12 strokes in the dictionary's glyph
    {u'畢', 11}, // 毕 11/10: 畢 is 11 strokes in the dictionary's glyph
    {u'斃', 18}, // 毙 18/17: 敝 is 12 strokes in the dictionary's glyph
    {u'幣', 15}, // 币 15/14: 敝 is 12 strokes in the dictionary's glyph
    {u'敝', 12}, // 12/11: 敝 is 12 strokes in the dictionary's glyph
    {u'弊', 15}, // 15/14: 敝 is 12 strokes in the dictionary's glyph
    {u'貶', 12}, // 贬 12/11: 之 and 乏 are 4 and 5 strokes in the dictionary's glyph
    {u'表', 9}, // 9/8: filed under 衣, which counts 6
    {u'鱉', 23}, // 鳖 23/22: 敝 is 12 strokes in the dictionary's glyph
    {u'憋', 16}, // 16/15: 敝 is 12 strokes in the dictionary's glyph
    {u'斌', 12}, // 11/12: 文 4 + 武 8
    {u'餅', 17}, // 饼 17/14: 食 as radical counts 9 in full form
    {u'糙', 17}, // 17/16: 辶 inside the character is written with 4 strokes
    {u'搽', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'差', 10}, // 10/9: 差 is 10 strokes in the dictionary's glyph
    {u'柴', 10}, // 9/10: 此 is 6 strokes; Unihan's residual counts it 5
    {u'饞', 26}, // 馋 26/25: 食 as radical counts 9 in full form
    {u'城', 10}, // 10/9: 成 is 7 strokes in the dictionary's glyph
    {u'成', 7}, // 7/6: 成 is 7 strokes in the dictionary's glyph
    {u'誠', 14}, // 诚 14/13: 成 is 7 strokes in the dictionary's glyph
    {u'躇', 20}, // 20/18: 者 is 9 strokes in the dictionary's glyph
    {u'滁', 14}, // 14/13: 阝 inside the character is written with 3 strokes
    {u'儲', 18}, // 储 18/17: 者 is 9 strokes in the dictionary's glyph
    {u'疵', 11}, // 10/11: 此 is 6 strokes; Unihan's residual counts it 5
    {u'磁', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'雌', 14}, // 13/14: 此 is 6 strokes; Unihan's residual counts it 5
    {u'慈', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'瓷', 11}, // 11/10: 瓦 is 5 strokes in the dictionary's glyph
    {u'磋', 15}, // 15/14: 差 is 10
    {u'搓', 14}, // 14/13: 差 is 10
    {u'搭', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'瘩', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'戴', 18}, // 18/17: 異 is 12 strokes in the dictionary's glyph
    {u'誕', 14}, // 诞 14/13: 廴 is written with 3 strokes
    {u'禱', 19}, // 祷 19/18: 壽 is 14 strokes in the dictionary's glyph
    {u'滌', 15}, // 涤 15/14: 攸 is 7 strokes in the dictionary's glyph
    {u'鼎', 13}, // 13/12: the radical 鼎 counts 13
    {u'懂', 17}, // 17/16: 艹 inside the character is written with 4 strokes
    {u'都', 16}, // 16/15: 者 is 9 strokes in the dictionary's glyph
    {u'毒', 8}, // 8/9: the dictionary writes it with 毋, 8 strokes
    {u'堵', 12}, // 12/11: 者 is 9 strokes in the dictionary's glyph
    {u'睹', 14}, // 14/13: 者 is 9 strokes in the dictionary's glyph
    {u'賭', 16}, // 赌 16/15: 者 is 9 strokes in the dictionary's glyph
    {u'墮', 15}, // 堕 15/14: 阝 inside the character is written with 3 strokes
    {u'餓', 16}, // 饿 16/15: 食 as radical counts 9 in full form
    {u'餌', 15}, // 饵 15/14: 食 as radical counts 9 in full form
    {u'乏', 5}, // 5/4: 之 and 乏 are 4 and 5 strokes in the dictionary's glyph
    {u'飯', 13}, // 饭 13/12: 食 as radical counts 9 in full form
    {u'泛', 9}, // 9/8: 之 and 乏 are 4 and 5 strokes in the dictionary's glyph
    {u'縫', 17}, // 缝 17/16: 辶 inside the character is written with 4 strokes
    {u'噶', 16}, // 16/15: 艹 inside the character is written with 4 strokes
    {u'敢', 12}, // 12/11: 敢 is 12 strokes in the dictionary's glyph
    {u'骨', 10}, // 10/9: 骨 is 10 strokes in the dictionary's glyph
    {u'剮', 11}, // 剐 11/10: 咼 is 9 strokes in the dictionary's glyph
    {u'觀', 25}, // 观 25/24: 雚 is 18 strokes with its 艹 of 4
    {u'館', 17}, // 馆 17/16: 食 as radical counts 9 in full form
    {u'罐', 24}, // 24/23: 雚 is 18 strokes with its 艹 of 4
    {u'灌', 22}, // 22/21: 雚 is 18 strokes with its 艹 of 4
    {u'廣', 15}, // 广 15/14: 黃 is 12 strokes in the dictionary's glyph
    {u'瑰', 15}, // 15/14: 鬼 is 10 strokes in the dictionary's glyph
    {u'龜', 16}, // 龟 16/17: the radical 龜 counts 16
    {u'鬼', 10}, // 10/9: 鬼 is 10 strokes in the dictionary's glyph
    {u'鍋', 17}, // 锅 17/16: 咼 is 9 strokes in the dictionary's glyph
    {u'過', 16}, // 过 16/15: 辶 inside the character is written with 4 strokes
    {u'骸', 16}, // 16/15: 骨 is 10 strokes in the dictionary's glyph
    {u'憨', 16}, // 16/15: 敢 is 12
    {u'罕', 9}, // 9/8: 网 counts 6 in full form
    {u'護', 21}, // 护 21/20: 艹 inside the character is written with 4 strokes
    {u'嘩', 15}, // 哗 15/13: 艹 inside the character is written with 4 strokes
    {u'華', 14}, // 华 14/13: 艹 inside the character is written with 4 strokes
    {u'猾', 14}, // 14/13: 骨 is 10 strokes in the dictionary's glyph
    {u'滑', 14}, // 14/13: 骨 is 10 strokes in the dictionary's glyph
    {u'槐', 14}, // 14/13: 鬼 is 10 strokes in the dictionary's glyph
    {u'歡', 22}, // 欢 22/21: 雚 is 18 strokes with its 艹 of 4
    {u'慌', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'磺', 17}, // 17/16: 黃 is 12 strokes in the dictionary's glyph
    {u'簧', 18}, // 18/17: 黃 is 12 strokes in the dictionary's glyph
    {u'謊', 17}, // 谎 17/16: 艹 inside the character is written with 4 strokes
    {u'魂', 14}, // 14/13: 鬼 is 10 strokes in the dictionary's glyph
    {u'獲', 18}, // 获 18/17: 艹 inside the character is written with 4 strokes
    {u'禍', 14}, // 祸 14/13: 咼 is 9 strokes in the dictionary's glyph
    {u'圾', 7}, // 7/6: 及 is 4 strokes in the dictionary's glyph
    {u'飢', 11}, // 饥 11/10: 食 as radical counts 9 in full form
    {u'極', 13}, // 极 13/12: 亟 is 9 strokes in the dictionary's glyph
    {u'及', 4}, // 4/3: 及 is 4 strokes in the dictionary's glyph
    {u'汲', 8}, // 8/7: 及 is 4 strokes in the dictionary's glyph
    {u'級', 10}, // 级 10/9: 及 is 4 strokes in the dictionary's glyph
    {u'繭', 19}, // 茧 19/18: 繭 is 19 strokes in the dictionary's glyph
    {u'鍵', 17}, // 键 17/16: 建 is 9 (廴 of 3)
    {u'健', 11}, // 11/10: 廴 is written with 3 strokes
    {u'餞', 17}, // 饯 17/16: 食 as radical counts 9 in full form
    {u'建', 9}, // 9/8: 廴 is written with 3 strokes
    {u'嚼', 21}, // 21/20: 爵 is 18
    {u'餃', 15}, // 饺 15/14: 食 as radical counts 9 in full form
    {u'剿', 16}, // 16/13: the dictionary files it 14 strokes past 刀
    {u'驚', 23}, // 惊 23/22: 艹 inside the character is written with 4 strokes
    {u'警', 20}, // 20/19: 艹 inside the character is written with 4 strokes
    {u'敬', 13}, // 13/12: 艹 inside the character is written with 4 strokes
    {u'廄', 14}, // 厩 14/12: 皀 is 7 strokes in the dictionary's glyph
    {u'舊', 18}, // 旧 18/17: 艹 inside the character is written with 4 strokes
    {u'矩', 10}, // 10/9: 巨 is 5 strokes in the dictionary's glyph
    {u'拒', 9}, // 9/8: 巨 is 5 strokes in the dictionary's glyph
    {u'巨', 5}, // 5/4: 巨 is 5 strokes in the dictionary's glyph
    {u'距', 12}, // 12/11: 巨 is 5 strokes in the dictionary's glyph
    {u'炬', 9}, // 9/8: 巨 is 5 strokes in the dictionary's glyph
    {u'爵', 18}, // 18/17: 爵 is 18 strokes in the dictionary's glyph
    {u'考', 6}, // 6/8: the character itself is 6 strokes; 耂 counts as written
    {u'塊', 13}, // 块 13/12: 鬼 is 10 strokes in the dictionary's glyph
    {u'寬', 15}, // 宽 15/14: 寬 is 15 strokes in the dictionary's glyph
    {u'礦', 20}, // 矿 20/19: 黃 is 12 strokes in the dictionary's glyph
    {u'曠', 19}, // 旷 19/18: 黃 is 12 strokes in the dictionary's glyph
    {u'巋', 21}, // 岿 20/21: 山 3 + 歸 18
    {u'魁', 14}, // 14/13: 鬼 is 10 strokes in the dictionary's glyph
    {u'傀', 12}, // 12/11: 鬼 is 10 strokes in the dictionary's glyph
    {u'饋', 21}, // 馈 21/20: 食 as radical counts 9 in full form
    {u'愧', 14}, // 14/13: 鬼 is 10 strokes in the dictionary's glyph
    {u'擴', 19}, // 扩 19/18: 黃 is 12 strokes in the dictionary's glyph
    {u'廓', 14}, // 14/13: 阝 inside the character is written with 3 strokes
    {u'榔', 13}, // 13/12: 阝 inside the character is written with 3 strokes
    {u'廊', 12}, // 12/11: 阝 inside the character is written with 3 strokes
    {u'朗', 11}, // 11/10: 良 is written whole, 7 strokes
    {u'籬', 25}, // 篱 25/24: 离 is 11 strokes in the dictionary's glyph
    {u'離', 19}, // 离 19/18: 离 is 11 strokes in the dictionary's glyph
    {u'灕', 23}, // 漓 23/22: 离 is 11 strokes in the dictionary's glyph
    {u'禮', 18}, // 礼 18/17: 豊 is 13 strokes in the dictionary's glyph
    {u'厲', 15}, // 厉 15/14: 萬 is 13 (艹 of 4)
    {u'勵', 17}, // 励 17/16: 萬 is 13 (艹 of 4)
    {u'璃', 16}, // 16/15: 离 is 11 strokes in the dictionary's glyph
    {u'蓮', 17}, // 莲 17/16: 辶 inside the character is written with 4 strokes
    {u'漣', 15}, // 涟 15/14: 辶 inside the character is written with 4 strokes
    {u'鏈', 19}, // 链 19/18: 辶 inside the character is written with 4 strokes
    {u'餾', 19}, // 馏 19/18: 食 as radical counts 9 in full form
    {u'流', 11}, // 10/11: 㐬 is 7 strokes, as in 疏
    {u'窿', 17}, // 17/16: 阝 inside the character is written with 3 strokes
    {u'虜', 12}, // 虏 12/13: the dictionary writes 虍 over 毌 and 力, 12 strokes
    {u'露', 21}, // 20/21: 雨 8 + 路 13
    {u'潞', 17}, // 16/17: 水 4 + 路 13
    {u'祿', 13}, // 禄 13/12: 彔 is 8 strokes in the dictionary's glyph
    {u'鋁', 15}, // 铝 15/14: 呂 is 7 strokes in the dictionary's glyph
    {u'邁', 20}, // 迈 20/19: 辶 inside the character is written with 4 strokes
    {u'饅', 20}, // 馒 20/19: 食 as radical counts 9 in full form
    {u'莽', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'貓', 16}, // 猫 16/15: 艹 inside the character is written with 4 strokes
    {u'錨', 17}, // 锚 17/16: 艹 inside the character is written with 4 strokes
    {u'檬', 18}, // 18/17: 艹 inside the character is written with 4 strokes
    {u'夢', 14}, // 梦 14/13: 夢 is 14 strokes in the dictionary's glyph
    {u'醚', 17}, // 17/16: 辶 inside the character is written with 4 strokes
    {u'謎', 17}, // 谜 17/16: 辶 inside the character is written with 4 strokes
    {u'冪', 16}, // 幂 16/15: 冪 is 16 strokes in the dictionary's glyph
    {u'描', 13}, // 13/12: 艹 inside the character is written with 4 strokes
    {u'瞄', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'衊', 21}, // 蔑 21/20: 艹 inside the character is written with 4 strokes
    {u'摸', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'摹', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'模', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'膜', 17}, // 17/16: 艹 inside the character is written with 4 strokes
    {u'魔', 21}, // 21/20: 鬼 is 10 strokes in the dictionary's glyph
    {u'漠', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'寞', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'墓', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'暮', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'幕', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'募', 13}, // 13/12: 艹 inside the character is written with 4 strokes
    {u'慕', 15}, // 15/14: 艹 inside the character is written with 4 strokes
    {u'哪', 10}, // 10/9: 阝 inside the character is written with 3 strokes
    {u'娜', 10}, // 10/9: 阝 inside the character is written with 3 strokes
    {u'餒', 16}, // 馁 16/15: 食 as radical counts 9 in full form
    {u'匿', 11}, // 11/10: 艹 inside the character is written with 4 strokes
    {u'孽', 20}, // 20/19: 艹 inside the character is written with 4 strokes
    {u'瘧', 15}, // 疟 15/14: kept at the dictionary's placement, 疒 5 + 10
    {u'挪', 11}, // 11/10: 阝 inside the character is written with 3 strokes
    {u'諾', 16}, // 诺 16/15: 若 is 9 (艹 of 4)
    {u'蓬', 17}, // 17/16: 辶 inside the character is written with 4 strokes
    {u'篷', 17}, // 17/16: 辶 inside the character is written with 4 strokes
    {u'撇', 16}, // 16/15: 敝 is 12 strokes in the dictionary's glyph
    {u'瞥', 17}, // 17/16: 敝 is 12 strokes in the dictionary's glyph
    {u'瓶', 11}, // 11/10: 瓦 is 5 strokes in the dictionary's glyph
    {u'魄', 15}, // 15/14: 鬼 is 10 strokes in the dictionary's glyph
    {u'祁', 8}, // 8/7: 阝 is written with 3 strokes
    {u'譴', 21}, // 谴 21/20: 遣 is 14 (辶 of 4)
    {u'羌', 8}, // 8/7: 羊 is 6 strokes in the dictionary's glyph
    {u'擒', 17}, // 17/16: 禽 is 13
    {u'禽', 13}, // 13/12: 禽 is 13 strokes in the dictionary's glyph
    {u'卿', 11}, // 11/10: 卿 is 11 strokes in the dictionary's glyph
    {u'擎', 17}, // 17/16: 敬 is 13 (艹 of 4)
    {u'瓊', 20}, // 琼 20/19: 瓊 is 20 strokes in the dictionary's glyph
    {u'求', 7}, // 6/7: written with 7 strokes; 水 stands whole, no side form to restore
    {u'渠', 13}, // 13/12: 巨 is 5
    {u'顴', 27}, // 颧 27/26: 雚 is 18 strokes with its 艹 of 4
    {u'權', 22}, // 权 22/21: 雚 is 18 strokes with its 艹 of 4
    {u'醛', 17}, // 17/16: 荃 has 艹 of 4
    {u'饒', 21}, // 饶 21/20: 食 as radical counts 9 in full form
    {u'惹', 13}, // 13/12: 艹 inside the character is written with 4 strokes
    {u'薩', 20}, // 萨 20/19: 阝 inside the character is written with 3 strokes
    {u'搔', 14}, // 14/13: 蚤 is 10 strokes in the dictionary's glyph
    {u'騷', 20}, // 骚 20/19: 蚤 is 10
    {u'嫂', 13}, // 13/12: 叟 is 10 strokes in the dictionary's glyph
    {u'澀', 16}, // 涩 16/18: kept at the dictionary's placement, 水 4 + 12
    {u'殺', 11}, // 杀 11/10: 殺 is 11 strokes in the dictionary's glyph
    {u'奢', 12}, // 12/11: 者 is 9 strokes in the dictionary's glyph
    {u'盛', 12}, // 12/11: 成 is 7 strokes in the dictionary's glyph
    {u'蝕', 15}, // 蚀 15/14: 食 is 9
    {u'飾', 14}, // 饰 14/13: 食 as radical counts 9 in full form
    {u'瘦', 15}, // 15/14: 叟 is 10
    {u'蔬', 18}, // 17/18: 艸 6 + 疏 12
    {u'薯', 20}, // 20/19: 者 is 9 strokes in the dictionary's glyph
    {u'曙', 18}, // 18/17: 者 is 9 strokes in the dictionary's glyph
    {u'似', 7}, // 7/6: 以 is 5
    {u'飼', 14}, // 饲 14/13: 食 as radical counts 9 in full form
    {u'艘', 16}, // 16/15: 叟 is 10
    {u'隨', 21}, // 随 21/20: 阝 inside the character is written with 3 strokes
    {u'髓', 23}, // 23/21: 骨 is 10 strokes in the dictionary's glyph
    {u'隧', 21}, // 21/20: 阝 inside the character is written with 3 strokes
    {u'塔', 13}, // 13/12: 艹 inside the character is written with 4 strokes
    {u'撻', 17}, // 挞 17/16: 辶 inside the character is written with 4 strokes
    {u'泰', 10}, // 9/10: written with 10 strokes; 氺 is not the side form 氵
    {u'絛', 13}, // 绦 13/12: 攸 is 7 strokes in the dictionary's glyph
    {u'體', 23}, // 体 23/22: 骨 is 10 strokes in the dictionary's glyph
    {u'條', 11}, // 条 11/10: 攸 is 7 strokes in the dictionary's glyph
    {u'廷', 7}, // 7/6: 廴 is written with 3 strokes
    {u'庭', 10}, // 10/9: 廴 is written with 3 strokes
    {u'挺', 11}, // 11/10: 廷 is 7 (廴 of 3)
    {u'艇', 13}, // 13/12: 廷 is 7 (廴 of 3)
    {u'屠', 12}, // 12/11: 者 is 9 strokes in the dictionary's glyph
    {u'腿', 16}, // 16/15: 退 is 10 (辶 of 4)
    {u'褪', 16}, // 16/15: 退 is 10 (辶 of 4)
    {u'橢', 16}, // 椭 16/15: 隋 is 12 (阝 of 3)
    {u'瓦', 5}, // 5/4: 瓦 is 5 strokes in the dictionary's glyph
    {u'襪', 21}, // 袜 21/20: 蔑 is 15 (艹 of 4)
    {u'王', 4}, // 4/5: the character itself is 4 strokes; only 王 as a side counts as 玉 5
    {u'巍', 21}, // 21/20: 鬼 is 10 strokes in the dictionary's glyph
    {u'魏', 18}, // 18/17: 鬼 is 10 strokes in the dictionary's glyph
    {u'瘟', 15}, // 15/14: 昷 is 10 strokes in the dictionary's glyph
    {u'瓮', 9}, // 9/8: 瓦 is 5 strokes in the dictionary's glyph
    {u'撾', 17}, // 挝 17/15: 辶 inside the character is written with 4 strokes
    {u'蝸', 15}, // 蜗 15/14: 咼 is 9 strokes in the dictionary's glyph
    {u'渦', 13}, // 涡 13/12: 咼 is 9 strokes in the dictionary's glyph
    {u'窩', 14}, // 窝 14/13: 咼 is 9 strokes in the dictionary's glyph
    {u'霧', 19}, // 雾 19/18: 務 is 11
    {u'務', 11}, // 务 11/10: 務 is 11 strokes in the dictionary's glyph
    {u'吸', 7}, // 7/6: 及 is 4 strokes in the dictionary's glyph
    {u'涎', 11}, // 11/10: 延 is 7 (廴 of 3)
    {u'餡', 17}, // 馅 17/16: 食 as radical counts 9 in full form
    {u'橡', 16}, // 16/15: 象 is 12
    {u'像', 14}, // 14/13: 象 is 12
    {u'象', 12}, // 12/11: 象 is 12 strokes in the dictionary's glyph
    {u'蕭', 19}, // 萧 18/19: 肅 is 13 strokes; Unihan's residual counts it 12
    {u'嘯', 16}, // 啸 15/16: 肅 is 13 strokes; Unihan's residual counts it 12
    {u'些', 8}, // 7/8: 此 is 6 strokes; Unihan's residual counts it 5
    {u'卸', 8}, // 8/9: kept at the dictionary's placement, 卩 2 + 6
    {u'釁', 25}, // 衅 25/26: kept at the dictionary's placement, 酉 7 + 18
    {u'興', 16}, // 兴 15/16: the split 臼 is written with 7 strokes: 16
    {u'修', 10}, // 10/9: 攸 is 7 strokes in the dictionary's glyph
    {u'羞', 11}, // 11/10: 羊 and 丑 as the dictionary writes them, 11
    {u'繡', 19}, // 绣 18/19: 肅 is 13 strokes; Unihan's residual counts it 12
    {u'墟', 15}, // 15/14: 虛 is 12
    {u'噓', 15}, // 嘘 14/15: 口 3 + 虛 12
    {u'巡', 7}, // 7/6: 辶 is written with 4 strokes
    {u'嚴', 20}, // 严 20/19: 嚴 is 20 strokes in the dictionary's glyph
    {u'研', 11}, // 11/9: 幵 is 6 strokes in the dictionary's glyph
    {u'蜒', 13}, // 13/12: 廴 is written with 3 strokes
    {u'延', 7}, // 7/6: 廴 is written with 3 strokes
    {u'癢', 20}, // 痒 20/19: 養 is 15 (食 of 9)
    {u'養', 15}, // 养 15/14: 食 as radical counts 9 in full form
    {u'椰', 13}, // 13/12: 阝 inside the character is written with 3 strokes
    {u'耶', 9}, // 9/8: 阝 inside the character is written with 3 strokes
    {u'爺', 13}, // 爷 13/12: 耶 is 9 (阝 of 3)
    {u'以', 5}, // 5/4: 以 is 5 strokes in the dictionary's glyph
    {u'異', 12}, // 异 12/11: 異 is 12 strokes in the dictionary's glyph
    {u'翼', 18}, // 18/17: 異 is 12
    {u'蔭', 17}, // 荫 17/16: 阝 inside the character is written with 3 strokes
    {u'飲', 13}, // 饮 13/12: 食 as radical counts 9 in full form
    {u'印', 6}, // 6/5: 印 is 6 strokes in the dictionary's glyph
    {u'營', 17}, // 营 17/16: 營 is 17 strokes in the dictionary's glyph
    {u'與', 14}, // 与 14/13: 與 is 14 with the split 臼 of 7
    {u'嶼', 17}, // 屿 17/16: 與 is 14
    {u'御', 11}, // 11/12: 卸 is 8, as 卸 itself
    {u'獄', 15}, // 狱 14/15: 犬 4 + 言 7 + 犬 4
    {u'譽', 21}, // 誉 21/20: 與 is 14
    {u'豫', 16}, // 16/15: 象 is 12
    {u'淵', 12}, // 渊 12/13: kept at the dictionary's placement, 水 4 + 8
    {u'臟', 24}, // 脏 24/23: 藏 is 18 (艹 of 4)
    {u'鑿', 27}, // 凿 27/28: kept at the dictionary's placement, 金 8 + 19
    {u'蚤', 10}, // 10/9: 蚤 is 10 strokes in the dictionary's glyph
    {u'眨', 10}, // 10/9: 乏 is 5
    {u'鍺', 17}, // 锗 17/16: 者 is 9 strokes in the dictionary's glyph
    {u'甄', 14}, // 14/13: 瓦 is 5 strokes in the dictionary's glyph
    {u'整', 16}, // 15/16: 束 7 + 攴 4 + 正 5
    {u'政', 9}, // 8/9: 正 5 + 攴 4
    {u'芝', 10}, // 10/9: 艹 inside the character is written with 4 strokes
    {u'之', 4}, // 4/3: 之 and 乏 are 4 and 5 strokes in the dictionary's glyph
    {u'擲', 19}, // 掷 19/18: 鄭 is 15 (阝 of 3)
    {u'致', 10}, // 9/10: 至 6 + 攴 4
    {u'豬', 16}, // 猪 16/15: 者 is 9 strokes in the dictionary's glyph
    {u'諸', 16}, // 诸 16/15: 者 is 9 strokes in the dictionary's glyph
    {u'贅', 18}, // 赘 18/17: 敖 is 11
    {u'墜', 15}, // 坠 15/14: 阝 inside the character is written with 3 strokes
    {u'滋', 14}, // 14/13: 艹 inside the character is written with 4 strokes
    {u'紫', 12}, // 11/12: 此 is 6 strokes; Unihan's residual counts it 5
    {u'嘴', 16}, // 15/16: 此 is 6 strokes; Unihan's residual counts it 5
};
// clang-format on

// Reduced radicals and their written strokes as kTotalStrokes counts them.
struct ReducedRadical
{
    int radical;
    int writtenStrokes;
};
constexpr ReducedRadical reducedRadicals[] = {
    {61, 3},  // 忄
    {64, 3},  // 扌
    {85, 3},  // 氵
    {94, 3},  // 犭
    {96, 4},  // 王
    {113, 4}, // 礻
    {122, 5}, // 罒
    {125, 4}, // 耂
    {130, 4}, // 月
    {140, 3}, // 艹
    {145, 5}, // 衤
    {162, 3}, // 辶
    {163, 2}, // 阝 (邑)
    {170, 2}, // 阝 (阜)
};

// The first radical of each stroke count in the Kangxi dictionary's order of its 214 radicals.
struct RadicalGroup
{
    int firstRadical;
    int strokes;
};
constexpr RadicalGroup radicalGroups[] = {
    {1, 1},    {7, 2},    {30, 3},   {61, 4},   {95, 5},   {118, 6},
    {147, 7},  {167, 8},  {176, 9},  {187, 10}, {195, 11}, {201, 12},
    {205, 13}, {209, 14}, {211, 15}, {212, 16}, {214, 17},
};

int radicalStrokes(int radical) // radical in [1, 214]
{
    int strokes = 0;
    for (const RadicalGroup& group : radicalGroups) {
        if (radical >= group.firstRadical)
            strokes = group.strokes;
    }
    return strokes;
}

constexpr char16_t numerals[] = u"一二三四五六七八九十";

struct Unihan
{
    QString version;
    QHash<char32_t, QList<char32_t>> traditional; // kTraditionalVariant
    QHash<char32_t, int> kangxiStrokes;           // radical in full form plus residual
    QHash<char32_t, int> kangxiRadical;           // the radical of kRSKangXi
    QHash<char32_t, QString> adobeRadicals;       // kRSAdobe_Japan1_6
    QHash<char32_t, int> totalStrokes;            // kTotalStrokes, first value
};

char32_t codeOf(QStringView name) // "U+8449"
{
    bool ok = false;
    const auto code = char32_t(name.mid(2).toUInt(&ok, 16));
    if (!ok || !name.startsWith(u"U+"))
        FailGenerator(QStringLiteral("bad code point %1").arg(name));
    return code;
}

Unihan readUnihan(const QStringList& paths, const QString& bzip2)
{
    Unihan unihan;
    const QByteArray radicals = ReadUnihanFile(paths[0], bzip2);
    unihan.version = UnihanVersion(radicals);
    ForEachUnihanEntry(radicals, {u"kRSAdobe_Japan1_6"},
                       [&](char32_t code, QStringView, QStringView value) {
                           unihan.adobeRadicals.insert(code, value.toString());
                       });
    ForEachUnihanEntry(radicals, {u"kRSKangXi"}, [&](char32_t code, QStringView, QStringView v) {
        // "96.-1": radical 96, residual −1; only the first value counts.
        const QStringView first = v.split(u' ').front();
        const qsizetype dot = first.indexOf(u'.');
        bool radicalOk = false, residualOk = false;
        const int radical = first.left(dot).toInt(&radicalOk);
        const int residual = first.mid(dot + 1).toInt(&residualOk);
        if (dot < 0 || !radicalOk || !residualOk || radical < 1 || radical > 214)
            FailGenerator(QStringLiteral("bad kRSKangXi %1 of %2").arg(v, UnicodeName(code)));
        unihan.kangxiStrokes.insert(code, radicalStrokes(radical) + residual);
        unihan.kangxiRadical.insert(code, radical);
    });
    ForEachUnihanEntry(ReadUnihanFile(paths[1], bzip2), {u"kTraditionalVariant"},
                       [&](char32_t code, QStringView, QStringView value) {
                           QList<char32_t>& forms = unihan.traditional[code];
                           for (QStringView name : value.split(u' ', Qt::SkipEmptyParts))
                               forms << codeOf(name);
                       });
    ForEachUnihanEntry(ReadUnihanFile(paths[2], bzip2), {u"kTotalStrokes"},
                       [&](char32_t code, QStringView, QStringView value) {
                           unihan.totalStrokes.insert(code, value.split(u' ').front().toInt());
                       });
    if (unihan.kangxiStrokes.isEmpty() || unihan.traditional.isEmpty() ||
        unihan.totalStrokes.isEmpty())
        FailGenerator(QStringLiteral("a Unihan file holds none of its fields"));
    return unihan;
}

char32_t traditionalForm(const Unihan& unihan, char32_t hanzi)
{
    for (const TraditionalOverride& o : traditionalOverrides) {
        if (o.simplified == hanzi)
            return o.traditional;
    }
    if (QStringView(ownForm).contains(QChar(hanzi)))
        return hanzi;
    for (char32_t form : unihan.traditional.value(hanzi)) {
        if (form != hanzi)
            return form;
    }
    return hanzi;
}

// The radical method; 0 for a character Unihan has no strokes for (々, the iteration mark, is
// Han but no ideograph).
int radicalMethod(const Unihan& unihan, char32_t form, char32_t hanzi)
{
    for (char32_t c : {form, hanzi}) {
        if (unihan.kangxiStrokes.contains(c))
            return unihan.kangxiStrokes.value(c);
        if (unihan.totalStrokes.contains(c))
            return unihan.totalStrokes.value(c);
    }
    return 0;
}

// Whether kRSAdobe_Japan1_6 writes the radical with fewer strokes than its full form, such as
// "C+1359+85.3.5" (radical 85 written with 3 strokes) for 河; unknown when it lists no entry
// under that radical.
std::optional<bool> radicalWrittenReduced(const Unihan& unihan, char32_t c, int radical)
{
    for (QStringView entry : QStringView(unihan.adobeRadicals.value(c)).split(u' ')) {
        const QList<QStringView> parts = entry.split(u'+');
        if (parts.size() != 3)
            continue;
        const QList<QStringView> counts = parts[2].split(u'.');
        if (counts.size() == 3 && counts[0].toInt() == radical)
            return counts[1].toInt() < radicalStrokes(radical);
    }
    return std::nullopt;
}

// The total method; 0 where kTotalStrokes has no count.
int totalMethod(const Unihan& unihan, char32_t form, char32_t hanzi)
{
    const char32_t c = unihan.totalStrokes.contains(form) ? form : hanzi;
    const int total = unihan.totalStrokes.value(c);
    if (total == 0 || !unihan.kangxiRadical.contains(c))
        return total;
    const int radical = unihan.kangxiRadical.value(c);
    for (const ReducedRadical& reduced : reducedRadicals) {
        if (reduced.radical != radical)
            continue;
        // Without an Adobe entry the residual tells: the radical then takes what it leaves.
        const int residual = unihan.kangxiStrokes.value(c) - radicalStrokes(radical);
        const bool isReduced = radicalWrittenReduced(unihan, c, radical)
                                   .value_or(total - residual == reduced.writtenStrokes);
        return isReduced ? total + radicalStrokes(radical) - reduced.writtenStrokes : total;
    }
    return total;
}

std::optional<int> decidedStrokes(char32_t form)
{
    for (const KangxiDecision& decision : kangxiDecisions) {
        if (decision.form == form)
            return decision.strokes;
    }
    return std::nullopt;
}

int strokesOf(const Unihan& unihan, char32_t hanzi)
{
    if (const qsizetype numeral = QStringView(numerals).indexOf(QChar(hanzi)); numeral >= 0)
        return int(numeral) + 1;
    const char32_t form = traditionalForm(unihan, hanzi);
    return decidedStrokes(form).value_or(radicalMethod(unihan, form, hanzi));
}

// The hanzi that GBK stores at these two bytes, as Qt's GBK decoder maps them; 0 for none.
char32_t gbkHanziAt(int lead, int trail)
{
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    const char bytes[] = {char(lead), char(trail)};
    const QString text = decoder.decode(QByteArrayView(bytes, 2));
    if (decoder.hasError() || text.size() != 1 || text[0].script() != QChar::Script_Han)
        return 0;
    return text[0].unicode();
}

// Stops the generator on a common character whose two counts disagree without a decision.
void requireDecisions(const Unihan& unihan)
{
    QString undecided;
    for (int lead = 0xb0; lead <= 0xd7; ++lead) { // GB2312 level 1
        for (int trail = 0xa1; trail <= 0xfe; ++trail) {
            const char32_t hanzi = gbkHanziAt(lead, trail);
            if (hanzi == 0 || QStringView(numerals).contains(QChar(hanzi)))
                continue;
            const char32_t form = traditionalForm(unihan, hanzi);
            const int radical = radicalMethod(unihan, form, hanzi);
            const int total = totalMethod(unihan, form, hanzi);
            if (total != 0 && radical != total && !decidedStrokes(form))
                undecided += QStringLiteral(" %1 (%2 %3/%4)")
                                 .arg(QString::fromUcs4(&hanzi, 1), QString::fromUcs4(&form, 1))
                                 .arg(radical)
                                 .arg(total);
        }
    }
    if (!undecided.isEmpty())
        FailGenerator(QStringLiteral("the radical and total methods disagree without a decision "
                                     "in kangxiDecisions:") +
                      undecided);
}

// Every hanzi GBK can store, in GBK order, as Qt's GBK decoder maps its two bytes.
QList<char32_t> gbkHanzi()
{
    QList<char32_t> hanzi;
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        for (int trail = 0x40; trail <= 0xfe; ++trail) {
            if (trail == 0x7f)
                continue;
            if (const char32_t c = gbkHanziAt(lead, trail); c != 0)
                hanzi << c;
        }
    }
    if (hanzi.size() < 20000)
        FailGenerator(QStringLiteral("only %1 GBK hanzi decoded").arg(hanzi.size()));
    return hanzi;
}

QByteArray recordFile(const Unihan& unihan)
{
    std::map<int, QString> byCount;
    const QList<char32_t> hanzi = gbkHanzi();
    QString withoutStrokes;
    for (char32_t c : hanzi) {
        if (const int strokes = strokesOf(unihan, c); strokes > 0)
            byCount[strokes] += QChar(c);
        else
            withoutStrokes += QChar(c);
    }
    if (withoutStrokes.size() > 20) // 々, 〇 and the Suzhou numerals 〡 to 〩 only
        FailGenerator(QStringLiteral("%1 GBK hanzi without strokes: %2")
                          .arg(withoutStrokes.size())
                          .arg(withoutStrokes));

    QByteArray out =
        "# Generated by tools/strokes/generate_stroke_table; do not edit.\n"
        "# Source: Unicode's Unihan database, version " +
        unihan.version.toUtf8() +
        " (Debian's unicode-data): kTraditionalVariant\n"
        "# (Unihan_Variants.txt), kRSKangXi (Unihan_RadicalStrokeCounts.txt) and kTotalStrokes\n"
        "# (Unihan_IRGSources.txt). Strokes of the traditional form as the Kangxi dictionary\n"
        "# writes it, the radical counted in its full form: radical plus residual, with " +
        QByteArray::number(std::size(kangxiDecisions)) +
        " counts\n"
        "# decided where kTotalStrokes disagrees; the rule, the decisions and the overrides are in\n"
        "# the generator. Building moravel_data_files regenerates it.\n"
        "# " +
        QByteArray::number(hanzi.size() - withoutStrokes.size()) +
        " hanzi of GBK; the characters of one count share a record. Left out, as Unihan gives\n"
        "# no strokes for them: " +
        withoutStrokes.toUtf8() + "\n";
    for (const auto& [strokes, characters] : byCount)
        out += "\nhanzi: " + characters.toUtf8() + "\nnum: " + QByteArray::number(strokes) + '\n';
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SetGeneratorName("generate_stroke_table");
    const QStringList args = app.arguments();
    if (args.size() != 6)
        FailGenerator(QStringLiteral("usage: generate_stroke_table RADICAL_STROKE_COUNTS VARIANTS "
                                     "IRG_SOURCES BZIP2_PROGRAM OUTPUT"));
    const Unihan unihan = readUnihan(args.mid(1, 3), args[4]);
    requireDecisions(unihan);

    QSaveFile output(args[5]);
    if (!output.open(QIODevice::WriteOnly) || output.write(recordFile(unihan)) < 0 ||
        !output.commit())
        FailGenerator(QStringLiteral("cannot write %1").arg(args[5]));
    return 0;
}
