/*
 * Provides the effect that the plug-in tests run: a table of varied parameter records, and
 * processing that applies gain, then a second gain, then a delay. The last two work in place on
 * the outputs that the first has filled.
 */
#include "plugin/tests/support/TestEffect.h"

namespace YTest {
namespace {

using namespace YParameters;

constexpr const char* kModes[] = {"Soft", "Medium", "Hard", "Harder"};
constexpr YParameterSpec kParameters[] = {
    {.id = "gain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NoUpdate | OutputLevel},
    {.id = "glide", .name = "Glide", .range = Continuous(0, 100, 25, Square), .flags = Interpolated},
    {.id = "tone1", .name = "Tone", .range = SwitchedGroup(true)},
    {.id = "delay1", .name = "Delay", .range = Integer(0, 200, 0), .flags = NotRandomized},
    {.id = "mode1", .name = "Mode", .range = Enumeration(kModes, 1)},
    {.id = "invert", .name = "Invert", .range = Switch(false), .flags = EndsGroup},
    {.id = "note", .name = "Note", .range = Text()},
    {.id = "extra",
     .name = "Extra",
     .range = Continuous(0, 1, 1),
     .readout = SquareRootGainTextCallback,
     .sourceKey = 76},
};

} // namespace

TestEffect::TestEffect(const YEffectTraits& traits) : YAudioEffectPlugin(kParameters, traits) {
    // This sets the limit for Process, which records a call just while there is spare capacity and
    // so does not allocate during audio.
    calls.reserve(64);
}

void TestEffect::InitProcessing() {
    for (YAudioFilters::Delay& delay : delays_) {
        // Freed before the length is looked at, so a delay of 0 leaves no old line behind and
        // GetLatency follows suit.
        delay.Free();
        if (const int length = Parameter(kDelay).Index(); length > 0)
            delay.SetLength(length);
    }
}

void TestEffect::Process(const YTransport& transport, const float* const* inputs, float* const* outputs, int count) {
    if (calls.size() < calls.capacity())
        calls.push_back({count, Value(kGlide), transport.position});
    // Inversion is a factor of -1 on top of the gain.
    MixWithParameterGain(Parameter(kGain), inputs, outputs, count, Parameter(kInvert).IsOn() ? -1 : 1);
    ApplyGain(Parameter(kExtra), outputs, count);
    for (int c = 0; c < ChannelCount(); ++c)
        delays_[c].Process(outputs[c], count);
}

} // namespace YTest
