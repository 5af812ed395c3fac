/*
 * Serves lines that a codec decodes from a buffered stream. The codec is handed the reader itself,
 * whose ReadByte calls Refill once the buffer is used up. Refill stores a stream failure and
 * reports the end of data; ThrowIfFailed raises it later.
 */
#include "base/text/YTextReader.h"

#include "base/YException.h"

#include <algorithm>

YTextReader::YTextReader(YStream& stream, const YString& encoding, int bufferSize)
    : stream_(stream), codec_(&YEncoding::GetCodec(encoding)), buffer_(size_t(std::max(bufferSize, 1))) {
    codec_->ReadHeader(stream_);
}

bool YTextReader::ReadLine(std::u16string& line) {
    line.clear();
    // Text gathered before the data ended still counts as a line.
    return codec_->ReadLine(*this, line) || !line.empty();
}

bool YTextReader::ReadLine(YString& line) {
    std::u16string units;
    const bool found = ReadLine(units);
    line = units;
    return found;
}

void YTextReader::ThrowIfFailed() const {
    if (failure_)
        std::rethrow_exception(failure_);
}

bool YTextReader::Refill() {
    count_ = position_ = 0;
    // After a failure the stream is not read again.
    if (failure_)
        return false;
    try {
        count_ = size_t(std::max(stream_.Read(buffer_.data(), int(buffer_.size())), 0));
    } catch (const YException&) {
        failure_ = std::current_exception();
    }
    return count_ > 0;
}
