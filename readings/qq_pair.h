#pragma once

#include <QString>

// QQ pairing: the digits of both numbers summed and folded into a key of table QQpd in
// KelBirth.dll.

// The key of two trimmed QQ numbers: the sum of all their digits, kept up to 100, else modulo
// 100. Throws ConversionError naming the first character that is not a digit.
int QQPairKey(const QString& own, const QString& other); // [0, 100]

// The input checks in their order: the message to show and the field to focus, or no message
// when both numbers may be read.
struct QQPairInputError
{
    QString message;
    bool inOwnNumber = true;
};
QQPairInputError CheckQQPairInput(const QString& own, const QString& other);

// The pairing text of the first matching row, or an empty text when none matches. Database
// errors are not caught here: they reach the general error report.
QString QQPairReading(const QString& own, const QString& other);
