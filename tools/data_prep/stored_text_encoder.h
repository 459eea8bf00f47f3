#pragma once

#include <QByteArray>
#include <QString>

// The inverse of DecodeStoredBytes / DecodeStoredText (data/stored_text.h): the bytes after
// `rounds` encoding rounds (none when rounds <= 0), as upper-case hexadecimal digits.
QString EncodeStoredBytes(const QByteArray& plain, quint16 key, int rounds);

// EncodeStoredBytes of the GBK bytes of the text.
QString EncodeStoredText(const QString& plain, quint16 key, int rounds);
