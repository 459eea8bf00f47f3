// HexToBytes and DecodeStoredText over any stored value, and the codec's round trip with the
// data-preparation tool's encoder. The first three bytes choose the key and the rounds.

#include "core/gbk_text.h"
#include "data/stored_text.h"
#include "fuzz_support.h"
#include "tools/data_prep/stored_text_encoder.h"

namespace {

int beeps = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    SetBeepHandler([] { ++beeps; });
    const quint16 key = quint16(data[0] << 8 | data[1]);
    const int rounds = int(data[2] % 16) - 2; // [-2, 13]: none at all below 1
    const QByteArray rest = FuzzBytes(data + 3, size - 3);

    // Every digit pair gives a byte or a beep; nothing else is lost or made up.
    const QString stored = QString::fromUtf8(rest);
    beeps = 0;
    const QByteArray bytes = HexToBytes(stored);
    FUZZ_CHECK(bytes.size() + beeps == ToGbk(stored).size() / 2);
    beeps = 0;
    const QByteArray decoded = DecodeStoredBytes(stored, key, rounds);
    FUZZ_CHECK(decoded.size() == bytes.size());

    // The encoder and the decoder are each other's inverse, on any bytes.
    const QString encoded = EncodeStoredBytes(rest, key, rounds);
    beeps = 0;
    FUZZ_CHECK(DecodeStoredBytes(encoded, key, rounds) == rest);
    FUZZ_CHECK(beeps == 0);
    FUZZ_CHECK(EncodeStoredBytes(decoded, key, rounds) == EncodeStoredBytes(bytes, 0, 0));
    DecodeStoredText(stored, key, rounds);
    return 0;
}
