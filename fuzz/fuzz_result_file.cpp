// ResultFileText over any file, and any pane text saved by ResultFileBytes and read back.

#include "app/result_files.h"
#include "core/gbk_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const std::optional<QString> text = ResultFileText(bytes);
    FUZZ_CHECK(!text || !text->contains(u'\r'));
    // A NUL byte is never text.
    FUZZ_CHECK(!text || !bytes.contains('\0'));

    // A pane holds any characters but NUL, its lines ended by '\n' alone: taken here from the
    // bytes read as UTF-8 and as GBK. Whatever the program saves, it opens again unchanged.
    for (QString pane : {QString::fromUtf8(bytes), FromGbk(bytes)}) {
        pane.remove(u'\r');
        pane.remove(QChar(0));
        FUZZ_CHECK(ResultFileText(ResultFileBytes(pane)) == pane);
    }
    return 0;
}
