#pragma once

#include "base/streams/YStream.h"

/// A write-only stream that feeds a message digest, block by block.
class YHashStream : public YStream {
public:
    void Write(const void* data, int count) override;
    /// Starts a new digest.
    virtual void Reset() { fill_ = 0; }
    /// Completes the digest. Unless overridden, pads the last block with zeros.
    virtual void Finish();
    virtual void WriteDigest(YStream& target) const = 0;
    /// In bytes.
    virtual int GetDigestSize() const = 0;
    /// The finished digest in upper-case hexadecimal digits.
    YString GetDigestText() const;

protected:
    explicit YHashStream(size_t blockSize) : block_(blockSize) {}
    virtual void TransformBlock(YByteSpan block) = 0;

private:
    YBytes block_;
    size_t fill_ = 0;
};
