#pragma once

#include "base/streams/YStream.h"

/// A growable stream in memory. It can also read someone else's bytes in place; those are copied by the first write.
class YMemoryStream : public YStream {
public:
    YMemoryStream() = default;
    /// Reads `bytes` in place: they must outlive the stream's use of them.
    explicit YMemoryStream(YByteSpan bytes) { AttachBuffer(bytes); }
    explicit YMemoryStream(YBytes&& bytes) { SetBuffer(std::move(bytes)); }

    void Write(const void* data, int count) override;
    int Read(void* buffer, int count) override;
    /// Unlike in other streams, a zero byte does not end a line, and data that holds only a carriage return is an empty
    /// line rather than the end.
    YLineStatus ReadTextLine(char* buffer, int size) override;
    /// The position is limited to the data.
    void Seek(int64_t offset, YSeekOrigin origin = YSeekOrigin::Start) override;
    int64_t GetPosition() override { return int64_t(position_); }
    void Flush() override {}
    bool IsEnd() override { return position_ >= GetBuffer().size(); }
    int64_t GetSize() override { return int64_t(GetBuffer().size()); }

    /// All the data; valid until the stream is next changed.
    YByteSpan GetBuffer() const { return attached_.empty() ? YByteSpan(owned_) : attached_; }
    /// The data from the current position on.
    YByteSpan GetCurrentData() const { return GetBuffer().subspan(position_); }
    /// As `ReadBytes`, without a copy.
    YByteSpan ReadInPlace(size_t count);
    /// Hands the data over without a copy and leaves the stream empty.
    YBytes TakeBuffer();
    /// These replace the data and rewind.
    void SetBuffer(YBytes bytes);
    void AttachBuffer(YByteSpan bytes);
    void AttachBuffer(const void* data, size_t count) { AttachBuffer({static_cast<const uint8_t*>(data), count}); }
    void Clear() { SetBuffer({}); }

    /// Makes room for `capacity` bytes, and cuts data beyond them.
    void SetCapacity(size_t capacity);
    /// Gives back the memory beyond the data.
    void Compact() { owned_.shrink_to_fit(); }

private:
    void Detach();

    YBytes owned_;
    YByteSpan attached_;
    size_t position_ = 0;
};
