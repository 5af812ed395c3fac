#include "editors/generator/YSignalGeneratorEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"
#include "tests/valueeditors/Vst2Instance.h"

#include <gtest/gtest.h>

namespace {

using Ring = YRingModulatorAudioEffectPlugin;

TEST(RingModulatorShape, EachOscillatorsEditorChangesItsOwnGenerator) {
    YTest::Desktop desktop;
    YTest::Vst2Instance plugin;
    Ring& effect = plugin.GetEffect<Ring>();
    YWindow window(nullptr, "Ring");
    auto& row = window.AddLayout<YLayoutHorizontal>();
    YSignalGeneratorEditor* editors[2];
    for (int oscillator = 0; oscillator < 2; ++oscillator) {
        editors[oscillator] =
            &row.Create<YSignalGeneratorEditor>(YString::FromInteger(oscillator), &effect.Generator(oscillator));
        editors[oscillator]->changeEvent.Add(&window, [&effect] { effect.NotifyChangedAndUpdate(); });
    }
    desktop.Open(window);
    const std::vector<float> ones(YTest::Vst2Instance::kBlockLength, 0.5f);
    const std::vector<float> before = plugin.Process(ones, 8);

    editors[0]->SelectShape(12);
    desktop.Advance(20);
    EXPECT_EQ(effect.Generator(0).shape, 12);
    EXPECT_EQ(effect.Generator(1).shape, YWaveShapes::Sine);
    const std::vector<float> after = plugin.Process(ones, 8);
    EXPECT_NE(after, before);

    YTest::Vst2Instance reloaded;
    reloaded.SetChunk(plugin.GetChunk());
    EXPECT_EQ(reloaded.GetEffect<Ring>().Generator(0).shape, 12);
}

} // namespace
