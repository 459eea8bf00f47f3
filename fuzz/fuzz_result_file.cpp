// ResultFileText over any file, and any pane text saved by ResultFileBytes and read back.

#include "app/result_files.h"
#include "core/gbk_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    FUZZ_CHECK(!ResultFileText(bytes).contains(u'\r'));

    // A pane holds any characters, its lines ended by '\n' alone: taken here from the bytes
    // read as UTF-8 and as GBK.
    for (QString pane : {QString::fromUtf8(bytes), FromGbk(bytes)}) {
        pane.remove(u'\r');
        FUZZ_CHECK(ResultFileText(ResultFileBytes(pane)) == pane);
    }
    return 0;
}
