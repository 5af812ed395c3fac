#include "base/text/YTextWriter.h"

#include "base/YException.h"

#include <utility>

namespace {
constexpr size_t kBufferSize = 1024;
}

YTextWriter::YTextWriter(YStream& stream, const YString& encoding)
    : stream_(stream), codec_(YEncoding::GetCodec(encoding)) {
    codec_.WriteHeader(stream_);
}

YTextWriter::~YTextWriter() {
    GuardEntry("YTextWriter::~YTextWriter", [this] { Close(); });
}

void YTextWriter::Write(const YString& text) {
    WriteUnits(text.View());
}

void YTextWriter::WriteUnits(std::u16string_view text) {
    codec_.Write(pending_, text);
    if (pending_.size() >= kBufferSize)
        Close();
}

void YTextWriter::WriteLine(const YString& text) {
    Write(text);
    WriteUnits(u"\n");
}

void YTextWriter::Close() {
    // Taken out first, so that bytes are not written twice after a failure.
    YBytes bytes = std::exchange(pending_, {});
    stream_.WriteBytes(bytes);
    bytes.clear();
    pending_ = std::move(bytes);
}
