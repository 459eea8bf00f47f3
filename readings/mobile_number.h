#pragma once

#include <QString>

#include <optional>

// The mobile-number reading: the last four digits of an 11-digit number folded into a key of
// table shouji in dream.dll.

// The key text of a trimmed number: the characters from the eighth on, as an integer, modulo
// 80 ("0" to "79" for digits). Throws ConversionError when they are not an integer (nothing
// there, or pasted non-digits).
QString MobileNumberKey(const QString& number);

// The most characters the number field holds.
inline constexpr int MobileNumberLength = 11;

// The input checks before the key: the message to show, or an empty text when the number may
// be read. A number that passes is eleven digits, so that its key always converts.
QString MobileNumberInputError(const QString& trimmedNumber);

struct MobileReading
{
    QString title;   // 状态
    QString jx;      // 吉凶
    QString content; // 具体表现
};

// The row of shouji for a key, or no value when no row matches. Throws DatabaseError when the
// data file cannot be queried.
std::optional<MobileReading> QueryMobileReading(const QString& key);

// As the dialog reads it: empty texts when no row matches, and no value when the data file
// cannot be queried, where the reading ends without a message.
std::optional<MobileReading> LookupMobileReading(const QString& key);
