#include "data/stored_text.h"

#include "core/gbk_text.h"

#include <cstdio>

namespace {

void terminalBell()
{
    std::fputs("\a", stderr);
}

BeepHandler beepHandler = terminalBell;

int hexDigitValue(char c) // [0, 15], or -1
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

void SetBeepHandler(BeepHandler handler)
{
    beepHandler = handler ? handler : terminalBell;
}

QByteArray HexToBytes(const QString& text)
{
    // Pairs are counted on GBK bytes: a Chinese character in the text is one bad pair.
    const QByteArray digits = ToGbk(text);
    QByteArray bytes;
    bytes.reserve(digits.size() / 2);
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        const int high = hexDigitValue(digits[i]);
        const int low = hexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0) {
            beepHandler();
            continue;
        }
        bytes += char(high * 16 + low);
    }
    return bytes;
}

QByteArray DecodeStoredBytes(const QString& stored, quint16 key, int rounds)
{
    QByteArray bytes = HexToBytes(stored);
    const qsizetype n = bytes.size();
    if (n < 2)
        return bytes;
    const auto hi = quint8(key >> 8);
    const auto lo = quint8(key & 0xFF);
    auto* b = reinterpret_cast<quint8*>(bytes.data());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype j = 1; j < n; ++j) // forward, chained left to right
            b[j] = quint8(b[j - 1] + b[j]) ^ hi;
        for (qsizetype i = n - 2; i >= 0; --i) // backward, chained right to left
            b[i] = quint8(b[i + 1] + b[i]) ^ lo;
    }
    return bytes;
}

QString DecodeStoredText(const QString& stored, quint16 key, int rounds)
{
    return FromGbk(DecodeStoredBytes(stored, key, rounds));
}
