// StrToInt64 and StrToInt against a plain reference: an optional sign, at least one ASCII
// digit, nothing else, within range.

#include "core/errors.h"
#include "fuzz_support.h"

#include <limits>
#include <optional>

namespace {

std::optional<__int128> reference(const QString& text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    __int128 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > (__int128(1) << 64))
            return std::nullopt; // out of any range asked for; stops the growth
    }
    return negative ? -value : value;
}

template <typename Int, typename Convert> void compare(const QString& text, Convert convert)
{
    std::optional<__int128> expected = reference(text);
    if (expected && (*expected < std::numeric_limits<Int>::min() ||
                     *expected > std::numeric_limits<Int>::max()))
        expected.reset();
    try {
        const Int value = convert(text);
        FUZZ_CHECK(expected && *expected == value);
    } catch (const ConversionError& error) {
        FUZZ_CHECK(!expected);
        FUZZ_CHECK(error.message() == ConversionMessage(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes as Latin-1 reach digits and signs quickly; as UTF-16 they reach every text.
    for (const QString& text :
         {QString::fromLatin1(FuzzBytes(data, size)), FuzzUtf16(data, size)}) {
        compare<qint64>(text, StrToInt64);
        compare<int>(text, StrToInt);
    }
    return 0;
}
