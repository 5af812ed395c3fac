/*
 * Passes the audio through while a pitch detector listens to it. TakeReading turns the detector's
 * current frequency into the nearest note and its deviation in cents, and Remember adds suitable
 * notes to a short history.
 */
#include "plugins/YTuner/YTunerAudioEffectPlugin.h"

#include "base/text/YNoteNames.h"
#include "dsp/pitch/YAutoTuner.h"

#include <cmath>

namespace {

using namespace YParameters;

constexpr double kConcertPitch = 440;

constexpr YParameterSpec kParameters[] = {
    {.id = "Base",
     .name = "Base frequency",
     .range = Continuous(400, 480, kConcertPitch),
     .format = "{0.2} Hz",
     .flags = NoUpdate,
     .help = "<name>Base frequency</name> defines the pitch standard, the predefined middle A frequency, which is "
             "normally 440Hz, but you may want to define it a different way for special musical purposes."},
};

} // namespace

YTunerAudioEffectPlugin::YTunerAudioEffectPlugin() : YAudioEffectPlugin(kParameters, {.panelFills = true}) {
    detector_.levelThreshold = 0.002;
    detector_.stabilityTime = 0.025;
    detector_.trackingSpeed = 0.75;
    detector_.SetOverlap(0.8);
}

void YTunerAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) {
    CopyInputToOutput(inputs, outputs, count);
    // Only the first channel is analysed.
    detector_.Feed(inputs[0], count);
}

std::optional<YTunerAudioEffectPlugin::Reading> YTunerAudioEffectPlugin::TakeReading() {
    const double frequency = detector_.GetFrequency();
    // Written as a negation so that NaN is turned away as well as zero.
    if (!(frequency > 0))
        return std::nullopt;
    // Scales the frequency to a 440 Hz standard: with a base of 432, a tone of 432 Hz counts as
    // 440. The reading still carries the measured frequency.
    const double pitch = YAutoTuner::FrequencyToNote(frequency * kConcertPitch / Value(kBase));
    const auto note = int(std::lround(pitch));
    // A pitch of 68.6 rounds to note 69 and gives -40 cents.
    const Reading reading{kNoteNames[note % kNoteNames.size()], int(std::floor(100 * (pitch - note) + 0.5)), frequency};
    Remember(reading);
    return reading;
}

void YTunerAudioEffectPlugin::Remember(const Reading& reading) {
    constexpr int kInTuneCents = 25, kHistoryLength = 20;
    // The first note enters whatever its deviation. Later ones must differ from the last entry and
    // lie within 25 cents, so a held note is entered once.
    if (!history_.empty() && (reading.noteName == history_.back() || std::abs(reading.cents) > kInTuneCents))
        return;
    if (history_.size() == kHistoryLength)
        history_.erase(history_.begin());
    history_.push_back(reading.noteName);
}
