/*
 * Takes arbitrary bytes as a saved state, loads it into a plug-in with a two-parameter effect, and
 * then sends MIDI, moves parameters, runs one block and saves. Bytes that do not load as XML end
 * the run early with 0. A non-finite result aborts, which the fuzzer records as a crash.
 */
#include "base/YException.h"
#include "base/xml/YStoreContext.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr YParameterSpec kParameters[] = {
    {.id = "gain", .name = "Gain", .range = YParameters::Continuous(-24, 24, 0)},
    {.id = "glide", .name = "Glide", .range = YParameters::Continuous(0, 1, 0), .flags = YParameters::Interpolated},
};

struct Effect : YAudioEffectPlugin {
    Effect() : YAudioEffectPlugin(kParameters) {}
    void Process(const YTransport&, const float* const* inputs, float* const* outputs, int count) override {
        MixWithParameterGain(Parameter(0), inputs, outputs, count);
        MixDryWet(Parameter(1), inputs, outputs, count);
    }
};

} // namespace

/// Whatever state is loaded, the plug-in goes on playing, naming its values and saving.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YStoreContext loading, storing("settings");
    if (!GuardEntry("StateFuzzer", [&] { return loading.GetItem().LoadFromMemory({data, size}); }))
        return 0;
    YAudioEffectPluginToAudioPluginAdapter plugin;
    // Without default settings, the outcome depends on the input bytes and not on what the machine
    // has stored.
    plugin.Initialize("Fuzzer", YEffectInterface<Effect>, {.surround = false, .defaultSettings = false});
    plugin.Store(loading);

    // A control change, a note-on and a pitch bend at its lowest position.
    for (const auto& message : {std::array<uint8_t, 3>{0xB1, 74, 127}, {0x90, 60, 100}, {0xE0, 0, 0}})
        plugin.ProcessMIDIEvent(0, message);
    for (int index = 0; index < 10; ++index) {
        plugin.SetParameter(index, 1);
        plugin.ParseParameterValueName(index, plugin.GetParameterValueName(index));
    }
    float left[64] = {1}, right[64] = {};
    float* buffers[kMaxChannels] = {left, right};
    plugin.ProcessAudio(buffers, buffers, 64);
    // One check serves both channels, because a NaN or an infinity in either carries over into the
    // sum.
    if (!std::isfinite(left[0] + right[0]))
        std::abort();
    plugin.Store(storing);
    return 0;
}
