#pragma once

#include <QtGlobal>

#include <array>

// The Mandarin syllable of every GBK hanzi. The definitions are generated at build time by
// tools/pinyin from Unicode's Unihan database; the generated file's banner names the version.

inline constexpr int PinyinSyllableCount = 405;
inline constexpr int PinyinLeadCount = 126;  // lead bytes 0x81 to 0xFE
inline constexpr int PinyinTrailCount = 191; // trail bytes 0x40 to 0xFE, 0x7F included
inline constexpr int PinyinTableSize = PinyinLeadCount * PinyinTrailCount;
static_assert(PinyinTableSize == 24066);

// Toneless lower-case syllables of at most six letters; syllable number n, [1, 405], at
// [n - 1]. 1 to 393: the common syllables, "a" to "zuo" in alphabetical order, ü written "u";
// 394: empty; 395 to 405: "ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv".
// No syllable starts with i, u or v.
extern const std::array<const char*, PinyinSyllableCount> PinyinSyllables;

// The syllable number of each GBK double-byte character, 0 where it has no reading: every
// GB2312 hanzi and most extension hanzi have one; row 0xFE and all non-hanzi positions none.
extern const std::array<quint16, PinyinTableSize> PinyinTable;

// lead in [0x81, 0xFE], trail in [0x40, 0xFE].
constexpr int PinyinTableIndex(unsigned lead, unsigned trail)
{
    return int(lead - 0x81) * PinyinTrailCount + int(trail - 0x40);
}
