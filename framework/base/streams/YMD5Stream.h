#pragma once

#include "base/streams/YHashStream.h"

#include <array>

/// MD5 (RFC 1321). It is here because the message form's server expects it, and is no protection against forgery.
class YMD5Stream final : public YHashStream {
public:
    YMD5Stream();

    void Write(const void* data, int count) override;
    void Reset() override;
    void Finish() override;
    void WriteDigest(YStream& target) const override;
    int GetDigestSize() const override { return sizeof(state_); }

private:
    void TransformBlock(YByteSpan block) override;

    std::array<uint32_t, 4> state_{};
    uint64_t length_ = 0;
};
