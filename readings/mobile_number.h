#pragma once

#include <QString>

#include <optional>

// The mobile-number reading: the last four digits of an 11-digit number folded into a key of
// table shouji in dream.dll.

// The key text of a trimmed number: the characters from the eighth on, as an integer, modulo
// 80 ("0" to "79" for digits). Throws ConversionError when they are not an integer (nothing
// there, or pasted non-digits).
QString MobileNumberKey(const QString& number);

// The input check before the key: the message to show, or an empty text when the number may
// be read.
QString MobileNumberInputError(const QString& trimmedNumber);

struct MobileReading
{
    QString title;   // 状态
    QString jx;      // 吉凶
    QString content; // 具体表现
};

// The row of shouji for a key; empty texts when no row matches. No value when the data file
// cannot be queried: that reading ends without a message.
std::optional<MobileReading> LookupMobileReading(const QString& key);
