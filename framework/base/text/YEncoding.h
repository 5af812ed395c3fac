#pragma once

#include "base/streams/YStream.h"

#include <string>
#include <string_view>

class YTextReader;

/// Conversions between the framework's UTF-16 text and byte encodings.
namespace YEncoding {

/// A codec is stateless, serves any thread and never fails on content: it drops or replaces what it cannot convert.
class Codec {
public:
    virtual YString GetName() const = 0;
    /// Stops at the first zero character.
    virtual YString Decode(YByteSpan bytes) const = 0;
    /// `terminate` adds one zero character.
    virtual YBytes Encode(const YString& text, bool terminate = false) const;
    /// Checks or writes the byte-order mark, if the encoding has one.
    virtual void ReadHeader(YStream&) const {}
    virtual void WriteHeader(YStream&) const {}
    /// Appends to `line` up to a line feed or zero, without carriage returns. False when the data ended first.
    virtual bool ReadLine(YTextReader& reader, std::u16string& line) const = 0;
    /// Appends the encoded text to `bytes`.
    virtual void Write(YBytes& bytes, std::u16string_view text) const = 0;

protected:
    ~Codec() = default;
};

/// "utf-8", "utf-16" (little-endian), the name or alias of a code page, or the empty name for ASCII; in any letter
/// case. Throws for any other name.
const Codec& GetCodec(const YString& name);

} // namespace YEncoding
