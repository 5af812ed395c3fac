#include "base/xml/YXMLItem.h"
#include "editors/envelope/YADSREditor.h"
#include "editors/modulators/YModulatorEditor.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "modulators/YLFOBank.h"
#include "plugins/YBandPass/YBandPass2AudioEffectPlugin.h"
#include "tests/valueeditors/Vst2Instance.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <gtest/gtest.h>

namespace {

using BandPass = YBandPass2AudioEffectPlugin;

/// The band pass's first modulator as an envelope that the input's level opens, driving the output gain; the
/// framework's ADSR editor in the modulator's window edits it.
class ModulatorEnvelope : public testing::Test {
protected:
    ModulatorEnvelope() {
        YLFO& modulator = First(plugin);
        modulator.ChooseTarget(0, BandPass::kGain);
        modulator.targets[0].enabled = true;
        modulator.SetMode(YLFO::Mode::Envelope);
        modulator.SetEnabled(true);
    }
    static YLFO& First(const YTest::Vst2Instance& instance) { return (*YLFOBank::Of(instance.GetPlugin()))[0]; }

    /// The gain that the envelope gives block by block while a loud note plays, then the sound of it, after the
    /// envelope of the previous note has died away: a note that ends plays its attack to the end first, and the
    /// longest attack lasts ten seconds.
    static std::pair<std::vector<double>, std::vector<float>> Render(const YTest::Vst2Instance& instance) {
        const std::vector<float> silence(YTest::Vst2Instance::kBlockLength),
            loud(YTest::Vst2Instance::kBlockLength, 0.5f);
        instance.Process(silence, 12 * 48000 / YTest::Vst2Instance::kBlockLength);
        std::vector<double> gains;
        std::vector<float> sound;
        for (int block = 0; block < 60; ++block) {
            const std::vector<float> heard = instance.Process(loud);
            sound.insert(sound.end(), heard.begin(), heard.end());
            gains.push_back(instance.GetPlugin().GetParameter(BandPass::kGain));
        }
        return {gains, sound};
    }

    YTest::Desktop desktop;
    YTest::Vst2Instance plugin;
};

TEST_F(ModulatorEnvelope, ADragInTheADSREditorIsHeardSavedAndReloadedThroughBothInterfaces) {
    const auto before = Render(plugin);
    YModulatorEditor window(nullptr, plugin.GetPlugin(), First(plugin), YEditorMode::Sliders);
    desktop.Open(window);
    YTabSet& modes = window.GetModeTabs();
    modes.SetSelected(int(YLFO::Mode::Envelope), true);
    desktop.Advance(20);
    auto* adsr = window.Find<YADSREditor>("Envelope.ADSR");
    ASSERT_NE(adsr, nullptr);
    const double attack = First(plugin).envelope.adsr.parameters[YADSR::Attack];
    YControl& slider = *adsr->Find("EditorNormal")->Find("Attack");
    desktop.Drag(slider, {slider.GetWidth() / 4, 0});
    desktop.Advance(20);
    EXPECT_GT(First(plugin).envelope.adsr.parameters[YADSR::Attack], attack);

    const auto after = Render(plugin);
    EXPECT_NE(after.first, before.first) << "a slower attack raises the gain later";
    EXPECT_LT(after.first[2], before.first[2]);
    EXPECT_NE(after.second, before.second);

    // What VST 2 saved reloads the same envelope, which renders the same gains; VST 3 reads it alike.
    const std::vector<uint8_t> state = plugin.GetChunk();
    YTest::Vst2Instance reloaded;
    reloaded.SetChunk(state);
    EXPECT_EQ(reloaded.GetChunk(), state);
    // The state keeps six digits of each setting, so the reloaded envelope is the stored one from here on.
    const auto& stored = First(reloaded).envelope.adsr.parameters;
    for (size_t index = 0; index < stored.size(); ++index)
        EXPECT_NEAR(stored[index], First(plugin).envelope.adsr.parameters[index], 1e-5) << index;
    const auto heard = Render(reloaded);
    for (size_t block = 0; block < heard.first.size(); ++block)
        ASSERT_NEAR(heard.first[block], after.first[block], 1e-6) << block;

    Vst3::Reference<YAudioPluginVST3Adapter> vst3{new YAudioPluginVST3Adapter(kProduct)};
    vst3->initialize(nullptr);
    Vst3::MemoryStream stream;
    stream.bytes = state;
    ASSERT_EQ(vst3->setState(&stream), Vst3::Result::OK);
    YLFO& viaVst3 = (*YLFOBank::Of(vst3->GetPlugin()))[0];
    EXPECT_EQ(viaVst3.envelope.adsr.parameters, stored);
    Vst3::MemoryStream saved;
    ASSERT_EQ(vst3->getState(&saved), Vst3::Result::OK);
    YTest::Vst2Instance fromVst3;
    fromVst3.SetChunk(saved.bytes);
    EXPECT_EQ(First(fromVst3).envelope.adsr.parameters, stored);
    EXPECT_EQ(fromVst3.GetChunk(), state);
    vst3->terminate();
}

} // namespace
