// How a YXMLItem keeps binary data in its text.
#include "base/xml/YXMLItem.h"

#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"

namespace {

YBytes DecodeHex(const YString& digits) {
    YMemoryStream bytes;
    bytes.WriteHexString(digits);
    return bytes.TakeBuffer();
}

} // namespace

// Replaces only the text; attributes and sub-items stay.
void YXMLItem::SetBinaryBuffer(std::span<const uint8_t> bytes, bool compressed) {
    text_ = compressed ? YMemoryStream(YZLibStream::Compress(bytes)).ToHexString(true)
                       : YMemoryStream(bytes).ToHexString(true);
}

std::vector<uint8_t> YXMLItem::GetBinaryData(bool compressed) const {
    return compressed ? YZLibStream::Decompress(DecodeHex(text_)) : DecodeHex(text_);
}

void YXMLItem::GetBinaryBuffer(std::span<uint8_t> buffer, bool compressed) const {
    if (!compressed) {
        // Two digits make one byte, so a buffer of 4 bytes takes at most 8 digits and the copy
        // stays within it, however long the text is.
        std::ranges::copy(DecodeHex(text_.View().substr(0, 2 * buffer.size())), buffer.begin());
        return;
    }
    YMemoryStream deflated(DecodeHex(text_));
    const int length = int(buffer.size());
    // Asks for just the buffer's length, so any data beyond it is ignored without an error.
    if (YZLibStream(deflated, YZLibStream::Mode::Decompress).Read(buffer.data(), length) != length)
        throw YException("Value doesn't have correct format.");
}

void YXMLItem::SetBinaryData(YStream& stream, bool compressed) {
    stream.Seek(0);
    SetBinaryBuffer(stream.ReadToEnd(), compressed);
}

void YXMLItem::GetBinaryData(YStream& stream, bool compressed) const {
    const int64_t start = stream.GetPosition();
    stream.WriteBytes(GetBinaryData(compressed));
    stream.Seek(start);
}

// The source is written out in full before the text changes, so it may be this item.
void YXMLItem::SetXMLData(const YXMLItem& source, bool compressed) {
    SetBinaryBuffer(source.SaveToBuffer(), compressed);
}

// The bytes are decoded into a buffer of their own before the target is cleared, so the target may
// be this item.
bool YXMLItem::GetXMLData(YXMLItem& target, bool compressed) const {
    return target.LoadFromMemory(GetBinaryData(compressed));
}
