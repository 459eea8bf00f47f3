#pragma once

#include <QByteArray>
#include <QString>

// The net-name reading: a personality trait from the initials of a net name.

// The initials of a GBK byte text, at most 255 ASCII characters: for each character the
// upper-case first letter of a hanzi's reading, an ASCII letter upper-cased or a digit, the
// number a numbered symbol (①, ⑴, Ⅻ…) shows, a Greek letter's upper-case transliteration, a
// full-width letter or digit as it stands, or "?" for any other double-byte character. Blanks,
// punctuation and lone bytes give nothing.
QByteArray GbkInitials(QByteArrayView gbk);

// The text with "1" to "9" replaced by "A" to "I" and "0" by "J".
QString DigitsToLetters(const QString& text);

// The trait of one lower-case ASCII letter; the empty text for anything else.
QString TraitOfLetter(const QString& letter);

// The trait of the last character of a net name that yields an initial; the empty text when
// that is "?" or there is none.
QString NetNameTrait(const QString& name);

// The net name as the reading takes it from the user: blanks (the ideographic one too) and
// control characters trimmed at both ends.
QString TrimNetName(const QString& text);
