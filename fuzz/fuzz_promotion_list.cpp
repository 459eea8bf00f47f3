// The promotion server's list and flag bodies: any bytes split into lines, every line read by
// both browsers, and the flags at every position.

#include "app/promotion_list.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = FuzzBytes(data, size);
    const QStringList lines = PromoListLines(body);
    FUZZ_CHECK(!body.isEmpty() || lines.isEmpty());
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        for (int field = 0; field < 3; ++field)
            FUZZ_CHECK(PromoLineField(line, field).has_value());
        FUZZ_CHECK(!PromoLineField(line, 3) && !PromoLineField(line, -1));
        for (QStringView kind : {u"0", u"1"}) {
            const PromoPage page = ReadPromoLine(line, kind);
            if (page.use != PromoLineUse::Show)
                continue;
            // Whatever the list says, only a whole web address with a host is ever opened.
            const QString scheme = page.address.scheme();
            FUZZ_CHECK(scheme == u"http" || scheme == u"https");
            FUZZ_CHECK(!page.address.host().isEmpty() && !page.address.isRelative());
            FUZZ_CHECK(page.seconds >= 0 && page.seconds <= MaxPromoSeconds);
        }
    }
    for (qsizetype position = 0; position <= body.size(); ++position) {
        const std::optional<int> flag = PromoFlag(body, position);
        FUZZ_CHECK(!flag || (*flag >= 0 && *flag <= 9));
    }
    return 0;
}
