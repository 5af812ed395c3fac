#pragma once

#include "base/text/YEncoding.h"

#include <exception>

/// Reads a stream line by line through a codec. It reads ahead by up to its buffer size.
class YTextReader {
public:
    static constexpr int kEndOfData = -1;

    /// Checks the byte-order mark at once.
    explicit YTextReader(YStream& stream, const YString& encoding = "utf-8", int bufferSize = 1024);

    /// False, with an empty line, at the end of the data. A failure of the stream ends the data too.
    bool ReadLine(YString& line);
    bool ReadLine(std::u16string& line);
    /// Throws the failure that ended the data, if one did: for callers to whom a part of the text is of no use.
    void ThrowIfFailed() const;
    /// Applies from the next line on.
    void SetCodec(const YEncoding::Codec& codec) { codec_ = &codec; }

    /// The next undecoded byte, or `kEndOfData`.
    int ReadByte() { return (position_ < count_ || Refill()) ? buffer_[position_++] : kEndOfData; }

private:
    bool Refill();

    YStream& stream_;
    const YEncoding::Codec* codec_;
    YBytes buffer_;
    size_t count_ = 0, position_ = 0;
    std::exception_ptr failure_;
};
