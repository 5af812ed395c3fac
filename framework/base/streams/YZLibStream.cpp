/*
 * Compresses what is written to an inner stream, or inflates what is read from one, with zlib.
 * Open picks the direction, and a Codec holds the zlib state and a block of compressed bytes;
 * GetCodec rejects calls for the other direction. A compressor must be completed with Finish,
 * which writes out what zlib still holds; until then End and a new Open throw. total_ counts
 * uncompressed bytes either way.
 */
#include "base/streams/YZLibStream.h"

#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/YTranslation.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

namespace {

[[noreturn]] void ThrowInvalidContent(YErrorCode code) {
    throw YException(TranslateString("Source compressed stream has invalid content."), code);
}

} // namespace

struct YZLibStream::Codec {
    Codec(Mode direction, int quality) : mode(direction) {
        const bool compress = mode == Mode::Compress;
        // Maps quality to zlib's levels 0 to 9: 1 gives 0, 50 gives 4, and 91 or more gives 9.
        const int level = std::clamp((quality - 1) / 10, Z_NO_COMPRESSION, Z_BEST_COMPRESSION);
        if ((compress ? deflateInit(&state, level) : inflateInit(&state)) != Z_OK)
            throw YException(
                TranslateString(compress ? "Could not initialize deflating." : "Could not initialize inflating."),
                YErrorCode::StreamOpen);
    }
    // zlib's internal state points back at its z_stream, so a Codec must not be copied or moved.
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { mode == Mode::Compress ? deflateEnd(&state) : inflateEnd(&state); }

    Mode mode;
    z_stream state{};
    bool ended = false;
    uint8_t block[4096]; ///< Compressed bytes on their way to or from the inner stream.
};

YZLibStream::YZLibStream() = default;

YZLibStream::YZLibStream(YStream& inner, Mode mode, int quality) {
    Open(inner, mode, quality);
}

YZLibStream::~YZLibStream() = default;

void YZLibStream::Open(YStream& inner, Mode mode, int quality) {
    End();
    codec_ = std::make_unique<Codec>(mode, quality);
    inner_ = &inner;
    total_ = 0;
}

void YZLibStream::Finish() {
    // Called for its check alone: a second Finish throws here, since the first drops the codec.
    GetCodec(Mode::Compress);
    Deflate(Z_FINISH);
    codec_.reset();
}

void YZLibStream::End() {
    if (codec_ && codec_->mode == Mode::Compress)
        throw YException("ZLIB stream has not been terminated.", YErrorCode::StreamIO);
    codec_.reset();
    inner_ = nullptr;
}

YZLibStream::Codec& YZLibStream::GetCodec(Mode mode) {
    if (!codec_ || codec_->mode != mode)
        ThrowNotImplemented(mode == Mode::Compress ? "write to stream" : "read from stream");
    return *codec_;
}

void YZLibStream::Write(const void* data, int count) {
    z_stream& state = GetCodec(Mode::Compress).state;
    if (count <= 0)
        return;
    state.next_in = static_cast<const Bytef*>(data);
    state.avail_in = uInt(count);
    Deflate(Z_NO_FLUSH);
    total_ += count;
}

void YZLibStream::Deflate(int flush) {
    z_stream& state = codec_->state;
    // Room left in the block shows that zlib has no more output for now. Output that fills it
    // exactly costs one more pass, which may write nothing.
    do {
        state.next_out = codec_->block;
        state.avail_out = sizeof codec_->block;
        deflate(&state, flush);
        inner_->WriteBytes({codec_->block, state.next_out});
    } while (state.avail_out == 0);
}

int YZLibStream::Read(void* buffer, int count) {
    Codec& codec = GetCodec(Mode::Decompress);
    if (count <= 0)
        return 0;
    z_stream& state = codec.state;
    state.next_out = static_cast<Bytef*>(buffer);
    state.avail_out = uInt(count);
    while (state.avail_out > 0 && !codec.ended) {
        // Input is fetched only once zlib is stuck: it may hold output that needs none.
        const int result = inflate(&state, Z_SYNC_FLUSH);
        // Also the result of the first call, which has no input yet.
        if (result == Z_BUF_ERROR) {
            const int received = inner_->Read(codec.block, sizeof codec.block);
            // The inner data stopped before the end mark of the compressed stream.
            if (received <= 0)
                ThrowInvalidContent(YErrorCode::General);
            state.next_in = codec.block;
            state.avail_in = uInt(received);
        } else if (result == Z_STREAM_END)
            codec.ended = true;
        else if (result != Z_OK)
            ThrowInvalidContent(YErrorCode::StreamIO);
    }
    const int produced = count - int(state.avail_out);
    total_ += produced;
    if (total_ > kMaximumInflatedSize)
        ThrowInvalidContent(YErrorCode::StreamIO);
    return produced;
}

void YZLibStream::Flush() {
    // Reaches the inner stream only; bytes that zlib still holds wait for later output or Finish.
    if (inner_)
        inner_->Flush();
}

// `ended` is set when inflate meets the end mark, so this can still be false after a Read that
// took exactly the last bytes.
bool YZLibStream::IsEnd() {
    // The inner stream is read ahead, so its end says nothing about what is still to be inflated.
    if (codec_ && codec_->mode == Mode::Decompress)
        return codec_->ended;
    return !inner_ || inner_->IsEnd();
}

YBytes YZLibStream::Compress(YByteSpan bytes) {
    YMemoryStream target;
    YZLibStream compressor(target, Mode::Compress);
    compressor.WriteBytes(bytes);
    compressor.Finish();
    return target.TakeBuffer();
}

YBytes YZLibStream::Decompress(YByteSpan bytes) {
    YMemoryStream source(bytes);
    // ReadToEnd goes on to a short read, which comes only at the end mark, so data that was cut
    // off throws.
    return YZLibStream(source, Mode::Decompress).ReadToEnd();
}
