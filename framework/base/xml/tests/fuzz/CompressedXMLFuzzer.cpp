#include "base/streams/YZLibStream.h"
#include "base/xml/YXMLItem.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<YXMLItem> TryLoad(YByteSpan bytes, bool detect) {
    try {
        YXMLItem item;
        if (detect ? item.LoadAutoDetect(bytes) : item.LoadFromMemory(bytes))
            return item;
    } catch (const YException&) {
        // Refusing the input is fine.
    }
    return std::nullopt;
}

} // namespace

/// Takes the input once as what may be compressed data, and once as text, whose meaning compression must not change.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const YByteSpan bytes(data, size);
    TryLoad(bytes, true);
    if (TryLoad(YZLibStream::Compress(bytes), true) != TryLoad(bytes, false))
        std::abort();
    return 0;
}
