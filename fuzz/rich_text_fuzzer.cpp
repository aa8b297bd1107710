// A diary stream (RTF as rich-edit controls write it, or plain text), read as the diary pages read
// it. What reads must write a stream that reads again to the same document and writes the same bytes.
#include "fuzz_environment.h"

#include "horses/rich_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const TRichText read = ReadRichText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray written = WriteRichText(read);
    const TRichText again = ReadRichText(written);
    if (!(again == read) || WriteRichText(again) != written)
        std::abort();
    return 0;
}
