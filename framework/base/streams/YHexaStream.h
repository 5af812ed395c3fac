#pragma once

#include "base/streams/YStream.h"

/// A filter that stores each byte as two upper-case hexadecimal digits. Positions and sizes count bytes.
class YHexaStream : public YStream {
public:
    explicit YHexaStream(YStream& inner) : inner_(inner) {}

    void Write(const void* data, int count) override;
    /// Accepts either case, drops an unpaired last digit, and throws on any other character.
    int Read(void* buffer, int count) override;
    void Seek(int64_t offset, YSeekOrigin origin = YSeekOrigin::Start) override { inner_.Seek(2 * offset, origin); }
    int64_t GetPosition() override { return inner_.GetPosition() / 2; }
    int64_t GetSize() override { return inner_.GetSize() / 2; }
    void Flush() override { inner_.Flush(); }
    bool IsEnd() override { return inner_.IsEnd(); }

private:
    YStream& inner_;
};
