/*
 * Drives the LFO base class through a minimal plugin that writes the LFO straight to its output
 * and records both its host messages and its changes of shape. The rate starts at 4 Hz and there
 * are 1000 samples a second, so a cycle takes 250 samples and expected values can be worked out by
 * hand. The tests cover skipped time, click removal, host sync and the loading of old settings.
 */
#include "modulation-effects/YModulationPluginBase.h"

#include "base/xml/YXMLItem.h"
#include "modulation-effects/YModulationParameters.h"

#include <gtest/gtest.h>

namespace {

constexpr YParameterSpec kLFOParameters[] = {YParameters::LFORate(4), YAudioPluginHostSync::kGroup,
                                             YAudioPluginHostSync::kLength, YAudioPluginHostSync::kType,
                                             YAudioPluginHostSync::kPhase};

/// Plays its LFO, at 1000 samples a second, and notes what it tells its host.
class BareLFO final : public YModulationPluginBase {
public:
    // These are row numbers in the table above and must follow its order; the base class finds the
    // other sync rows by counting on from `kSync`.
    enum { kRate, kSync, kLength };

    BareLFO() : YModulationPluginBase(kLFOParameters, kRate, kSync) {
        const YPluginInterfaceFunction listen = [](void* self, int32_t code, YPluginCallData*) -> intptr_t {
            static_cast<BareLFO*>(self)->messages.push_back(YHostMessage(code));
            return 0;
        };
        // Connects the plugin to a host that is only the function above, with this object as its
        // context, so that each message ends up in `messages`.
        Dispatch(int32_t(YEffectCommand::Connect), YPluginCallData::Of(this, listen));
        Prepare(1, 1000);
    }

    void Process(const YTransport& transport, const float* const*, float* const* outputs, int count) override {
        RunLFO(transport, count, [&](YChunk chunk) { GenerateLFOBlock(outputs[0] + chunk.start, chunk, 0, 0); });
    }

    std::vector<float> Play(int count, const YTransport& transport = {}) {
        std::vector<float> samples(count);
        float* output = samples.data();
        Process(transport, nullptr, &output, count);
        return samples;
    }

    std::vector<YHostMessage> messages;
    int shapeChanges = 0;

private:
    void OnShapeChanged() override { ++shapeChanges; }
};

TEST(YModulationPluginBase, SkippedTimeMovesThePhase) {
    BareLFO lfo;
    // 1020 samples at 4 Hz are 4.08 cycles, so the next sample is the sine at 0.08 of a cycle,
    // about 0.48.
    lfo.ProcessSilence(1020);
    EXPECT_NEAR(lfo.Play(1)[0], std::sin(2 * std::numbers::pi * 4 * 1.02), 1e-6);
}

TEST(YModulationPluginBase, ANewShapeFadesInOverASecond) {
    for (const bool removeClicks : {true, false}) {
        BareLFO lfo;
        lfo.BlockState().removeClicks = removeClicks;
        const float last = lfo.Play(10).back();
        // InitProcessing reports a shape too, so the count starts afresh before the edit.
        lfo.shapeChanges = 0;
        lfo.Generator().shape = YWaveShapes::Rectangle;
        lfo.Generator().MarkChanged();

        // 500 samples are two whole cycles, so samples 0, 500 and 1000 all fall at 0.04 of a
        // cycle, where the rectangle is 1. What is left of the correction can then be read off:
        // all, half and none of it.
        const std::vector<float> next = lfo.Play(1001);
        EXPECT_EQ(lfo.shapeChanges, 1);
        EXPECT_NEAR(next[0], removeClicks ? last : 1, 0.03);
        EXPECT_NEAR(next[500], (next[0] + 1) / 2, 0.01);
        EXPECT_NEAR(next[1000], 1, 1e-6);
    }
}

TEST(YModulationPluginBase, SynchronisingDisablesTheRateAndCanHandItsSpeedOver) {
    BareLFO lfo;
    lfo.Parameter(BareLFO::kSync).Set(true);
    lfo.Update();
    // The second call changes nothing, and the single message expected below shows that it does
    // not refresh the host again.
    lfo.Update();
    EXPECT_FALSE(lfo.Parameter(BareLFO::kRate).IsEnabled());
    EXPECT_EQ(lfo.messages, std::vector{YHostMessage::RefreshParameters});

    // A tempo of 90 gives 90 / 60 = 1.5 Hz, one cycle per beat. The other two tempos end at the
    // limits of the Rate parameter, 20 Hz and 0.01 Hz.
    for (const auto& [tempo, hertz] : {std::pair{90., 1.5}, {6000, 20}, {0, 0.01}}) {
        lfo.Play(1, {.tempo = tempo});
        lfo.SetAsRate();
        EXPECT_NEAR(lfo.Value(BareLFO::kRate), std::log10(hertz), 1e-12);
        EXPECT_EQ(lfo.messages.back(), YHostMessage::ParameterEdited);
    }

    lfo.Parameter(BareLFO::kSync).Set(false);
    lfo.Update();
    EXPECT_TRUE(lfo.Parameter(BareLFO::kRate).IsEnabled());
}

TEST(YModulationPluginBase, OldSettingsAreConverted) {
    for (const auto& [key, stored, length] :
         {std::tuple{"parametersynclength", 2, 6}, {"parametersynclength_", 2, 5}, {"parametersynclength", 999, 14}}) {
        BareLFO lfo;
        // Both settings are missing from the old item, so loading has to put them back rather than
        // leave them as they were.
        lfo.Generator().envelopeDepth = 1;
        lfo.MIDIReset().enabled = true;
        YXMLItem old("settings");
        old.SetAttributeInt(key, stored);
        // An attribute instead of a child of that name, which sends StoreCustom down its branch
        // for built-in shapes.
        old.SetAttributeDouble("shape", YWaveShapes::Rectangle);
        lfo.LoadSettings(old);
        EXPECT_EQ(lfo.Parameter(BareLFO::kLength).Index(), length);
        EXPECT_FALSE(lfo.MIDIReset().enabled);

        YXMLItem saved("settings");
        lfo.StoreSettings(saved);
        BareLFO copy;
        copy.LoadSettings(saved);
        // The rectangle has survived being saved in the new form and loaded again.
        EXPECT_NEAR(copy.Play(10).back(), 1, 1e-6);
    }
}

} // namespace
