#include "base/streams/YMemoryStream.h"
#include "base/text/YCodePages.h"
#include "base/text/YTextReader.h"

#include <cstdlib>

namespace {

std::vector<YString> ReadLines(YByteSpan bytes, const YString& encoding, int bufferSize) {
    YMemoryStream stream(bytes);
    YTextReader reader(stream, "", bufferSize);
    reader.SetCodec(YEncoding::GetCodec(encoding));
    std::vector<YString> lines;
    for (YString line; reader.ReadLine(line);)
        lines.push_back(line);
    return lines;
}

} // namespace

/// The first byte chooses the codec, and the rest is the encoded text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char* const names[] = {"utf8", "utf16", "", kCodePages[data[0] / 4 % YCodePage::kCount].names[0]};
    const YString name = names[data[0] % 4];
    const YEncoding::Codec& codec = YEncoding::GetCodec(name);
    const YByteSpan bytes(data + 1, size - 1);

    // One round drops what is malformed; after it nothing may change.
    const YString text = codec.Decode(codec.Encode(codec.Decode(bytes)));
    if (codec.Decode(codec.Encode(text, true)) != text || ReadLines(bytes, name, 3) != ReadLines(bytes, name, 1024))
        std::abort();
    return 0;
}
