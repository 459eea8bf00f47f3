// GbkInitials over any GBK byte text, and NetNameTrait over any text a user could type.

#include "core/gbk_text.h"
#include "fuzz_support.h"
#include "readings/net_name.h"

#include <QSet>

namespace {

const QSet<QString>& knownTraits()
{
    static const QSet<QString> traits = [] {
        QSet<QString> all{QString()};
        for (char letter = 'a'; letter <= 'z'; ++letter)
            all.insert(TraitOfLetter(QString(QChar(letter))));
        return all;
    }();
    return traits;
}

bool isInitial(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '?';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray gbk = FuzzBytes(data, size);
    const QByteArray initials = GbkInitials(gbk);
    FUZZ_CHECK(initials.size() <= 255);
    for (const char c : initials)
        FUZZ_CHECK(isInitial(c));

    FUZZ_CHECK(knownTraits().contains(NetNameTrait(TrimNetName(FromGbk(gbk)))));
    FUZZ_CHECK(knownTraits().contains(NetNameTrait(FuzzUtf16(data, size))));
    return 0;
}
