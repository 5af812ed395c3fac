/*
 * Decodes a FLAC stream with libFLAC into one growing float vector per channel, and copies these
 * into a YAudioData at the end. Read starts the decoder, which calls back for input bytes, stream
 * information and decoded blocks. The stream information must arrive before the first block,
 * because Append checks every block against it. An exception in a guarded callback waits in
 * failure_ until the library has returned. An object serves for one Read, as its state is not
 * reset.
 */
#include "base/YException.h"
#include "dsp/audiofiles/YAudioFileInput.h"
#include "dsp/audiofiles/YAudioFileReaders.h"

#include <FLAC/stream_decoder.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace {

/// Drives libFLAC from start to end, so it needs none of the seeking callbacks.
class FLACReader {
public:
    explicit FLACReader(YStream& source) : source_(source) {}

    YAudioData Read() {
        const std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder(
            FLAC__stream_decoder_new(), FLAC__stream_decoder_delete);
        if (!decoder)
            ThrowInvalidAudioFile("Error allocating flac decoder.");
        // Has to precede the initialisation. It makes the finish call below return false when the
        // decoded samples do not match the stored checksum.
        FLAC__stream_decoder_set_md5_checking(decoder.get(), true);
        if (FLAC__stream_decoder_init_stream(decoder.get(), OnRead, nullptr, nullptr, nullptr, nullptr, OnFrame,
                                             OnMetadata, OnError, this) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
            ThrowInvalidAudioFile("Error initializing flac decoder.");

        const bool decoded = FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
        const bool checksumMatches = FLAC__stream_decoder_finish(decoder.get());
        // Comes before the general check, since the kept exception tells more than "Could not load
        // flac file."
        if (failure_)
            std::rethrow_exception(failure_);
        if (!decoded || !checksumMatches || samples_[0].empty())
            ThrowDamaged();

        YAudioData audio;
        // At least one block has passed Append here, so the channel count is valid and all vectors
        // have the same length. Clearing is needless, as the copy below overwrites every sample.
        audio.SetFormat(static_cast<int>(info_.channels), info_.sample_rate, std::ssize(samples_[0]), false);
        audio.sourceBits = static_cast<int>(info_.bits_per_sample);
        for (int channel = 0; channel < audio.GetChannelCount(); ++channel)
            std::ranges::copy(samples_[channel], audio.GetChannel(channel).begin());
        return audio;
    }

private:
    [[noreturn]] static void ThrowDamaged() { ThrowInvalidAudioFile("Could not load flac file."); }

    /// No exception may pass through the library: it is kept for Read to throw.
    template <class Body>
    static bool Guarded(void* context, Body body) noexcept {
        auto& self = *static_cast<FLACReader*>(context);
        try {
            body(self);
        } catch (...) {
            self.failure_ = std::current_exception();
        }
        // Looks at failure_ and not just at this call, so after one failure every later guarded
        // callback reports failure too.
        return !self.failure_;
    }

    static FLAC__StreamDecoderReadStatus OnRead(const FLAC__StreamDecoder*, FLAC__byte* buffer, size_t* size,
                                                void* context) {
        // The size goes in as the room in the buffer and comes out as the number of bytes read,
        // where 0 means the end of the stream.
        const auto read = [&](FLACReader& self) { *size = self.source_.Read(buffer, static_cast<int>(*size)); };
        if (*size == 0 || !Guarded(context, read))
            return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
        return *size > 0 ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }

    static FLAC__StreamDecoderWriteStatus OnFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                  const FLAC__int32* const* channels, void* context) {
        return Guarded(context, [&](FLACReader& self) { self.Append(frame->header, channels); })
                   ? FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE
                   : FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }

    /// Only the stream information is reported unless more is asked for. Its first copy holds.
    static void OnMetadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* block, void* context) {
        auto& self = *static_cast<FLACReader*>(context);
        // A valid block names at least one channel, so 0 means that none has been taken yet.
        if (block->type == FLAC__METADATA_TYPE_STREAMINFO && self.info_.channels == 0)
            self.info_ = block->data.stream_info;
    }

    /// Tags after the last frame are reported here too; real damage shows in the checksum.
    static void OnError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    // Called through Guarded, so throwing here makes the decoder abort.
    void Append(const FLAC__FrameHeader& header, const FLAC__int32* const* channels) {
        const int64_t frames = std::ssize(samples_[0]) + int64_t{header.blocksize};
        // FLAC stores a total of 0 when the length is unknown; then only CheckSize limits it.
        const bool pastItsLength = info_.total_samples != 0 && static_cast<uint64_t>(frames) > info_.total_samples;
        // Without stream information the channel count is still 0, so any block is refused. A
        // change of channels or bit depth midway is refused too, because the result has one format
        // throughout.
        if (header.channels != info_.channels || header.bits_per_sample != info_.bits_per_sample ||
            info_.bits_per_sample < 8 || info_.sample_rate < 11000 || pastItsLength)
            ThrowDamaged();
        // Also bounds the channel count, which the loop below uses to index samples_.
        YAudioData::CheckSize(static_cast<int>(info_.channels), frames);

        // For 16 bits this is 1 / 32768, so -32768 becomes exactly -1 and 32767 slightly less than
        // 1. DecodeSample divides by 32767 instead.
        const float scale = std::ldexp(1.f, 1 - static_cast<int>(info_.bits_per_sample));
        for (unsigned channel = 0; channel < info_.channels; ++channel) {
            // Grows by blocks already decoded, not by the claimed total. The new samples fill the
            // last `blocksize` places.
            samples_[channel].resize(static_cast<size_t>(frames));
            std::transform(channels[channel], channels[channel] + header.blocksize,
                           samples_[channel].end() - header.blocksize,
                           [scale](FLAC__int32 sample) { return static_cast<float>(sample) * scale; });
        }
    }

    YStream& source_;
    // Must start zeroed, since OnMetadata and Append take 0 channels to mean that nothing has
    // arrived.
    FLAC__StreamMetadata_StreamInfo info_{};
    std::vector<float> samples_[YAudioData::MaxChannels];
    std::exception_ptr failure_;
};

} // namespace

YAudioData YAudioFileReaders::ReadFLAC(YStream& stream) {
    return FLACReader(stream).Read();
}
