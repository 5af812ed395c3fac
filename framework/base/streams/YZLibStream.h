#pragma once

#include "base/streams/YStream.h"

#include <memory>

/// A filter that writes or reads the zlib format (RFC 1950).
class YZLibStream : public YStream {
public:
    enum class Mode { Decompress, Compress };

    /// A kilobyte can inflate to a megabyte, so reading fails beyond this many bytes.
    static constexpr int64_t kMaximumInflatedSize = 128 << 20;

    YZLibStream();
    /// `quality` runs from 1 (stored) to 100 (smallest).
    YZLibStream(YStream& inner, Mode mode, int quality = 100);
    ~YZLibStream() override;

    void Open(YStream& inner, Mode mode, int quality = 100);
    /// Completes the compressed data. Without it the data is unusable.
    void Finish();
    /// Lets go of the inner stream; throws while compressed data is unfinished.
    void End();

    YStream* GetSubstream() override { return inner_; }
    void Write(const void* data, int count) override;
    /// Gives 0 after the end of the compressed data; throws when that data is damaged or cut short.
    int Read(void* buffer, int count) override;
    /// Counts uncompressed bytes.
    int64_t GetPosition() override { return total_; }
    /// Flushes the inner stream, not the compressor.
    void Flush() override;
    bool IsEnd() override;

    static YBytes Compress(YByteSpan bytes);
    static YBytes Decompress(YByteSpan bytes);

private:
    struct Codec;

    Codec& GetCodec(Mode mode);
    void Deflate(int flush);

    YStream* inner_ = nullptr;
    std::unique_ptr<Codec> codec_;
    int64_t total_ = 0;
};
