/*
 * Keeps its bytes in owned_, or reads a borrowed span in attached_ until something has to change
 * them; Detach makes the switch. An attached span that is not empty hides owned_. The methods keep
 * position_ within the data, and the unsigned subtraction in Write and the subspan calls rely on
 * that.
 */
#include "base/streams/YMemoryStream.h"

#include <algorithm>
#include <utility>

void YMemoryStream::Write(const void* data, int count) {
    if (count <= 0)
        return;
    Detach();
    const auto* bytes = static_cast<const uint8_t*>(data);
    // With 10 bytes held and position_ at 8, writing 5 overwrites 2 and appends 3.
    const size_t overwritten = std::min(size_t(count), owned_.size() - position_);
    std::copy_n(bytes, overwritten, owned_.data() + position_);
    owned_.insert(owned_.end(), bytes + overwritten, bytes + count);
    position_ += size_t(count);
}

int YMemoryStream::Read(void* buffer, int count) {
    // The cap gives a short read at the end instead of the exception from ReadInPlace.
    const YByteSpan bytes = ReadInPlace(std::min(size_t(std::max(count, 0)), GetCurrentData().size()));
    std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
    return int(bytes.size());
}

YLineStatus YMemoryStream::ReadTextLine(char* buffer, int size) {
    // Noted first, because ReadLineBytes consumes carriage returns even when it stores nothing.
    const bool atEnd = IsEnd();
    const YLineStatus status = ReadLineBytes(buffer, size, false);
    return status == YLineStatus::End && !atEnd ? YLineStatus::Complete : status;
}

YByteSpan YMemoryStream::ReadInPlace(size_t count) {
    const YByteSpan rest = GetCurrentData();
    if (count > rest.size())
        ThrowDataMissing();
    position_ += count;
    return rest.first(count);
}

void YMemoryStream::Seek(int64_t offset, YSeekOrigin origin) {
    position_ = size_t(std::clamp<int64_t>(GetSeekTarget(offset, origin), 0, GetSize()));
}

YBytes YMemoryStream::TakeBuffer() {
    Detach();
    position_ = 0;
    return std::exchange(owned_, {});
}

void YMemoryStream::SetBuffer(YBytes bytes) {
    owned_ = std::move(bytes);
    attached_ = {};
    position_ = 0;
}

void YMemoryStream::AttachBuffer(YByteSpan bytes) {
    Clear();
    attached_ = bytes;
}

void YMemoryStream::SetCapacity(size_t capacity) {
    Detach();
    owned_.resize(std::min(owned_.size(), capacity));
    owned_.reserve(capacity);
    // The position must not stay beyond data that was cut.
    position_ = std::min(position_, capacity);
}

void YMemoryStream::Detach() {
    if (!attached_.empty())
        owned_.assign(attached_.begin(), attached_.end());
    attached_ = {};
}
