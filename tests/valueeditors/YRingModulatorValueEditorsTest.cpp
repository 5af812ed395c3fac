/*
 * Places two generator editors in one window, each over one of the ring modulator's two
 * generators, and checks that an edit reaches its own generator and leaves the other alone. Both
 * change events lead to the same effect update. The edited pair is then saved, loaded through VST
 * 2 and VST 3, and compared in its stored form and by ear.
 */
#include "base/xml/YXMLItem.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "plugins/YRingModulator/YRingModulatorAudioEffectPlugin.h"
#include "tests/valueeditors/Vst2Instance.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <array>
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
    // The index picks both the editor and its generator, so editor 0 must never touch generator 1.
    for (int oscillator = 0; oscillator < 2; ++oscillator) {
        editors[oscillator] =
            &row.Create<YSignalGeneratorEditor>(YString::FromInteger(oscillator), &effect.Generator(oscillator));
        editors[oscillator]->changeEvent.Add(&window, [&effect] { effect.NotifyChangedAndUpdate(); });
    }
    desktop.Open(window);
    // A constant 0.5 rather than silence: a ring modulator multiplies its input, and silence would
    // hide any change of shape.
    const std::vector<float> ones(YTest::Vst2Instance::kBlockLength, 0.5f);
    const std::vector<float> before = plugin.Process(ones, 8);

    editors[0]->SelectShape(12);
    desktop.Advance(20);
    EXPECT_EQ(effect.Generator(0).shape, 12);
    // Generator 1 has to keep its sine here, which would fail if both editors shared one
    // generator.
    EXPECT_EQ(effect.Generator(1).shape, YWaveShapes::Sine);
    const std::vector<float> after = plugin.Process(ones, 8);
    EXPECT_NE(after, before);

    // The second one by the mouse; its step sequencer's Cancel leaves it as the drag left it.
    YControl& smoothness = *editors[1]->Find("Smoothness");
    desktop.Drag(smoothness, {smoothness.GetWidth() / 3, 0});
    desktop.Advance(20);
    EXPECT_GT(effect.Generator(1).smoothness, 0);
    // Snapshot taken after the drag and before the step sequencer opens, as this is the point that
    // Cancel must return to.
    YXMLItem dragged;
    effect.Generator(1).Store(dragged);
    editors[1]->OnEditStepSequencer();
    desktop.Advance(20);
    YStepSequencerEditor& steps = *editors[1]->GetStepSequencerWindow();
    steps.OnRandomValues();
    desktop.Advance(20);
    desktop.Click(*steps.Find("cancelbutton"));
    desktop.Advance(20);
    YXMLItem cancelled;
    effect.Generator(1).Store(cancelled);
    EXPECT_TRUE(cancelled == dragged);

    // Both generators reload the same through either interface, and sound the same.
    const auto stored = [](Ring& ring) {
        std::array<YXMLItem, 2> items;
        for (int oscillator = 0; oscillator < 2; ++oscillator)
            ring.Generator(oscillator).Store(items[size_t(oscillator)]);
        return items;
    };
    YTest::Vst2Instance reloaded, again;
    reloaded.SetChunk(plugin.GetChunk());
    again.SetChunk(reloaded.GetChunk());
    EXPECT_EQ(reloaded.GetEffect<Ring>().Generator(0).shape, 12);
    EXPECT_EQ(reloaded.GetChunk(), plugin.GetChunk());
    // The reference is the reloaded pair rather than the live one, whose numbers have not yet been
    // through the stored form's rounding.
    const auto expected = stored(reloaded.GetEffect<Ring>());
    EXPECT_EQ(stored(again.GetEffect<Ring>()), expected);
    // Both instances are new and have played nothing, so equal states must give exactly equal
    // samples.
    EXPECT_EQ(again.Process(ones, 8), reloaded.Process(ones, 8));

    Vst3::Reference<YAudioPluginVST3Adapter> vst3{new YAudioPluginVST3Adapter(kProduct)};
    vst3->initialize(nullptr);
    Vst3::MemoryStream stream;
    stream.bytes = plugin.GetChunk();
    ASSERT_EQ(vst3->setState(&stream), Vst3::Result::OK);
    EXPECT_EQ(stored(dynamic_cast<Ring&>(vst3->GetPlugin().GetEffect())), expected);
    vst3->terminate();
}

} // namespace
