#pragma once

#include <QString>

// The eighty-one numbers: any decimal integer text to one of 81 fixed readings.

// The nine personality types shared by the entries.
enum class Personality
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I
};

inline constexpr int NumberFortuneEntryCount = 81; // entries 0 to 80

// The entry of a decimal integer text: verdict "|" fortune word "|" personality text, or the
// fallback text (no "|") for a negative number that is not a multiple of 81. Throws
// ConversionError when the text is not an integer in signed 64-bit range.
QString NumberFortune(const QString& text);

QString NumberFortuneEntry(int index); // [0, 80]
QString NumberFortuneFallback();
QString PersonalityText(Personality key);

// An entry split as the number dialogs show it: at the first "|", then at the next one; a
// missing "|" leaves the part before it empty.
struct NumberReading
{
    QString verdict;     // 状态
    QString fortuneWord; // 吉凶
    QString personality; // 具体表现
};
NumberReading SplitNumberFortune(const QString& entry);
