#include "tools/data_prep/stored_text_encoder.h"

#include "core/gbk_text.h"

QString EncodeStoredBytes(const QByteArray& plain, quint16 key, int rounds)
{
    QByteArray bytes = plain;
    const qsizetype n = bytes.size();
    const auto hi = quint8(key >> 8);
    const auto lo = quint8(key & 0xFF);
    auto* b = reinterpret_cast<quint8*>(bytes.data());
    for (int round = 0; round < rounds; ++round) {
        // Each step reads a neighbour that the decoder had already replaced, so the passes
        // run in the opposite directions and in the opposite order.
        for (qsizetype i = 0; i + 1 < n; ++i)
            b[i] = quint8((b[i] ^ lo) - b[i + 1]);
        for (qsizetype j = n - 1; j >= 1; --j)
            b[j] = quint8((b[j] ^ hi) - b[j - 1]);
    }
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString EncodeStoredText(const QString& plain, quint16 key, int rounds)
{
    return EncodeStoredBytes(ToGbk(plain), key, rounds);
}
