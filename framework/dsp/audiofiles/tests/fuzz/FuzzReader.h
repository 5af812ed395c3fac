#pragma once

#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "dsp/audiofiles/YAudioFileReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

/// A reader either refuses with a YException, or gives audio that is safe to process.
inline int FuzzReader(YAudioData (*read)(YStream&), YByteSpan bytes) {
    try {
        YMemoryStream stream(bytes);
        const YAudioData audio = read(stream);
        for (int channel = 0; channel < audio.GetChannelCount(); ++channel) {
            if (audio.sampleRate < 1 ||
                !std::ranges::all_of(audio.GetChannel(channel), [](float x) { return std::isfinite(x); }))
                std::abort();
        }
    } catch (const YException&) {
    }
    return 0;
}
