/*
 * Drives a signal generator editor with simulated mouse, keys and direct calls, and checks what
 * reaches the played sound and the saved state. The editor works through a pointer on the
 * generator inside a running plug-in instance, so an edit lands in the effect's own data and the
 * change event then makes the effect update. Tests let the desktop advance so that queued input
 * and timers run, then process silent blocks and compare the samples. Other cases edit while a
 * second thread plays, cancel the tool windows, or measure the processor time of an idle editor.
 */
#include "base/xml/YXMLItem.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/generator/YSignalGeneratorEditorAdvanced.h"
#include "editors/generator/YSignalGeneratorViewer.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YControlValue.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"
#include "tests/valueeditors/Vst2Instance.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Oscillator = YOscillatorAudioEffectPlugin;

/// The framework's generator editor over the oscillator's own generator, as its editor places it.
class OscillatorShape : public testing::Test {
protected:
    // Builds the chain that the tests rely on: the editor gets the address of the effect's
    // generator, and the change event is connected before the window opens. Without that event the
    // generator's fields would still change, but the effect would not be told to update.
    OscillatorShape() {
        Oscillator& effect = plugin.GetEffect<Oscillator>();
        editor = &window.AddLayout<YLayoutHorizontal>().Create<YSignalGeneratorEditor>("Shape", &effect.GetGenerator());
        editor->changeEvent.Add(&window, [&effect] { effect.NotifyChangedAndUpdate(); });
        editor->minimumClientSize = {500, 300};
        desktop.Open(window);
        desktop.Advance(20);
    }
    /// Two quiet cycles, to let a new table in.
    std::vector<float> Listen() { return plugin.Process(silence, 8); }

    // The order of these members matters at the end: they are destroyed from the last to the
    // first, so the window and its editor go while the plug-in that owns the generator, and the
    // desktop that shows the window, still exist.
    YTest::Desktop desktop;
    YTest::Vst2Instance plugin;
    YWindow window{nullptr, "Oscillator"};
    YSignalGeneratorEditor* editor = nullptr;
    const std::vector<float> silence = std::vector<float>(YTest::Vst2Instance::kBlockLength);
};

TEST_F(OscillatorShape, TheMouseAndTheMenuChangeTheSoundWhichTheStateKeeps) {
    const std::vector<float> sine = Listen();

    // The signal type menu, from the viewer's right button, and a choice in it by keys.
    desktop.Queue([&] {
        // Thirteen presses, as step runs from 0 to 12 inclusive. The keys are queued before the
        // click because they are meant for the menu that the click opens.
        for (int step = 0; step <= 12; ++step)
            desktop.PressKey(YKey::Down);
        desktop.PressKey(YKey::Return);
    });
    desktop.Click(desktop.At(editor->GetViewer()), YTest::Desktop::Button::Right);
    desktop.Advance(20);
    YSignalGenerator& generator = plugin.GetEffect<Oscillator>().GetGenerator();
    EXPECT_NE(generator.shape, YWaveShapes::Sine);
    const std::vector<float> chosen = Listen();
    EXPECT_NE(chosen, sine);

    // A drag along the smoothness slider.
    YControl& smoothness = *editor->Find("Smoothness");
    // The drag distance follows the slider's width, so the gesture does not depend on the layout's
    // pixel sizes.
    desktop.Drag(smoothness, {smoothness.GetWidth() / 3, 0});
    desktop.Advance(20);
    EXPECT_GT(generator.smoothness, 0);
    const std::vector<float> smoothed = Listen();
    EXPECT_NE(smoothed, chosen);

    // Two generations of the state: the first is loaded from the edited plug-in, the second from
    // what the first saves. Equal chunks show that saving a loaded state changes nothing further.
    YTest::Vst2Instance reloaded, again;
    reloaded.SetChunk(plugin.GetChunk());
    again.SetChunk(reloaded.GetChunk());
    EXPECT_EQ(reloaded.GetChunk(), plugin.GetChunk());
    // The reloaded numbers may differ from the live ones by the rounding of the stored form, hence
    // a tolerance here, while the chunks above must match byte for byte.
    EXPECT_NEAR(reloaded.GetEffect<Oscillator>().GetGenerator().shape, generator.shape, 1e-6);
    EXPECT_NEAR(reloaded.GetEffect<Oscillator>().GetGenerator().smoothness, generator.smoothness, 1e-6);
    // An exact comparison is possible because both instances start from equal states and have
    // played nothing yet.
    EXPECT_EQ(reloaded.Process(silence, 8), again.Process(silence, 8)) << "a reloaded state sounds the same";
    YTest::Vst2Instance fresh;
    EXPECT_NE(reloaded.Process(silence, 8), fresh.Process(silence, 8));

    Vst3::Reference<YAudioPluginVST3Adapter> vst3{new YAudioPluginVST3Adapter(kProduct)};
    vst3->initialize(nullptr);
    Vst3::MemoryStream stream;
    stream.bytes = plugin.GetChunk();
    ASSERT_EQ(vst3->setState(&stream), Vst3::Result::OK);
    // The generators are compared in their stored form, which covers whatever Store writes without
    // naming each field here.
    YXMLItem viaVst3, viaVst2;
    dynamic_cast<Oscillator&>(vst3->GetPlugin().GetEffect()).GetGenerator().Store(viaVst3);
    reloaded.GetEffect<Oscillator>().GetGenerator().Store(viaVst2);
    EXPECT_TRUE(viaVst3 == viaVst2) << "the generator reloads the same through VST 3";
    vst3->terminate();
}

TEST(OscillatorEditor, ItsShapeEditorChangesTheSoundThroughThePlugInsOwnEditor) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    auto& editor = rig.Find<YSignalGeneratorEditor>("signaleditor");
    const std::vector<float> silence(512);
    // The first block is thrown away and the second is the reference. The same pair of calls
    // follows the edit, so both recordings come after one block of settling.
    rig.Process(silence);
    const std::vector<float> sine = rig.Process(silence);
    rig.desktop.Queue([&] {
        for (int step = 0; step <= 12; ++step)
            rig.desktop.PressKey(YKey::Down);
        rig.desktop.PressKey(YKey::Return);
    });
    rig.desktop.Click(rig.desktop.At(editor.GetViewer()), YTest::Desktop::Button::Right);
    rig.Advance(50);
    EXPECT_NE(rig.GetEffect<Oscillator>().GetGenerator().shape, YWaveShapes::Sine);
    rig.Process(silence);
    EXPECT_NE(rig.Process(silence), sine);
}

TEST_F(OscillatorShape, TheHarmonicsModeSoundsItsBars) {
    const std::vector<float> sine = Listen();
    // Calls the handlers directly instead of clicking, in the order a user would need: the mode
    // first, then the random bars that it plays.
    editor->OnModeButton(YSignalGenerator::Mode::Harmonics);
    editor->OnRandomize(false);
    desktop.Advance(20);
    EXPECT_EQ(plugin.GetEffect<Oscillator>().GetGenerator().mode, YSignalGenerator::Mode::Harmonics);
    EXPECT_NE(Listen(), sine);
}

TEST_F(OscillatorShape, TheSoundGoesOnWhileEveryPartOfTheEditorIsUsed) {
    std::atomic<bool> playing = true;
    std::atomic<int> blocks = 0;
    // Plays without pause until the flag falls. The effect is thus processing while the main
    // thread edits the generator, saves its state and loads it again.
    std::thread audio([&] {
        while (playing) {
            for (const float sample : plugin.Process(silence))
                ASSERT_TRUE(std::isfinite(sample));
            ++blocks;
        }
    });
    const std::vector<uint8_t> state = plugin.GetChunk();
    // Steps through the shapes 0, 3, 6, 9, 12 and 15, with a little desktop time after each so
    // that its update overlaps the playing.
    for (int shape = 0; shape < 16; shape += 3) {
        editor->SelectShape(shape);
        desktop.Advance(10);
    }
    YControl& smoothness = *editor->Find("Smoothness");
    desktop.Drag(smoothness, {smoothness.GetWidth() / 4, 0});
    editor->OnEditStepSequencer();
    editor->GetStepSequencerWindow()->OnRandomValues();
    editor->GetStepSequencerWindow()->OnRandomShapes();
    plugin.SetChunk(state);
    // The state was loaded behind the editor's back, so the editor has to be told to read the
    // generator again before it is used further.
    editor->Refresh();
    editor->OnAdvanced();
    desktop.Advance(20);
    editor->OnModeButton(YSignalGenerator::Mode::Harmonics);
    editor->OnRandomize(true);
    editor->OnConvertToHarmonics();
    desktop.Advance(20);
    // Waits until at least ten blocks have been played, so that the test cannot end before the
    // audio thread has done real work. The flag must fall before the join, or the thread's loop
    // would not end.
    while (blocks < 10)
        std::this_thread::yield();
    playing = false;
    audio.join();
    EXPECT_EQ(plugin.GetEffect<Oscillator>().GetGenerator().mode, YSignalGenerator::Mode::Harmonics);
}

TEST_F(OscillatorShape, CancelInItsToolWindowsGoesBackToTheSoundAndTheStateAtOpening) {
    YSignalGenerator& generator = plugin.GetEffect<Oscillator>().GetGenerator();
    // Both depths are raised first, so that the custom shape and the steps have a part in the
    // sound before their windows edit them.
    for (const char* depth : {"EnvelopeDepth", "StepDepth"}) {
        YControl& slider = *editor->Find(depth);
        desktop.Drag(slider, {slider.GetWidth() / 3, 0});
    }
    desktop.Advance(20);
    ASSERT_GT(generator.envelopeDepth, 0);
    ASSERT_GT(generator.steps.depth, 0);
    // The audio thread takes a table that the generator's worker builds when it is done, which may take a while
    // in a slow build: the table counts as played once it has stayed the same over some time.
    const auto playedTable = [&] {
        std::vector<float> played;
        // The empty start makes the first round count as a change, so the quickest result takes
        // eleven rounds: one to fill the copy and ten that match it. A single difference sets the
        // count back to zero. After 500 rounds the last table is returned as it is, so a table
        // that keeps changing cannot hang the test.
        for (int unchanged = 0, round = 0; unchanged < 10 && round < 500; ++round) {
            Listen();
            const auto samples = generator.GetWaveTable().GetSamples();
            const std::vector<float> now(samples.begin(), samples.end());
            unchanged = now == played ? unchanged + 1 : 0;
            played = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return played;
    };
    const std::vector<float> table = playedTable();
    const std::vector<uint8_t> state = plugin.GetChunk();

    // The custom shape: a new point in the modal envelope editor is heard at once; Cancel takes it back.
    desktop.Queue([&] {
        desktop.Advance(20);
        YEnvelopeEditor* dialog = nullptr;
        // The dialog is made inside OnEditCustomShape, which hands out no pointer to it, so it is
        // searched for among the open windows by its type.
        for (YControl* window : YControl::GetWindows())
            if (auto* found = dynamic_cast<YEnvelopeEditor*>(window))
                dialog = found;
        ASSERT_NE(dialog, nullptr);
        const YEnvelopeGraph& graph = dialog->GetGraph();
        desktop.DoubleClick(dialog->GetGraphEditor().GetScreenPosition() +
                            YPoint{int(graph.ToPixelX(0.4)), int(graph.ToPixelY(0.9))});
        desktop.Advance(20);
        EXPECT_NE(playedTable(), table) << "the new point sounds while the dialog is open";
        desktop.Click(*dialog->Find("cancelbutton"));
    });
    // Does not return until the dialog is closed, which is why everything done inside it was
    // queued beforehand.
    editor->OnEditCustomShape();
    desktop.Advance(20);
    EXPECT_EQ(playedTable(), table);
    EXPECT_EQ(plugin.GetChunk(), state);

    // The step sequencer: a stroke along its top raises every step it crosses; Cancel takes them all back.
    editor->OnEditStepSequencer();
    desktop.Advance(20);
    YStepSequencerEditor& steps = *editor->GetStepSequencerWindow();
    YGraphEditor& graph = steps.GetGraphEditor();
    const YRect area = graph.GetGraphArea();
    const YPoint origin = graph.GetScreenPosition();
    // The stroke stays two pixels inside the graph area on each side. That is close enough to the
    // top for values above 0.95, and wide enough to reach the first and the last step.
    desktop.Drag(origin + YPoint{area.left + 2, area.top + 2}, origin + YPoint{area.right - 2, area.top + 2});
    desktop.Advance(20);
    EXPECT_GT(generator.steps.values[0], 0.95f);
    EXPECT_GT(generator.steps.values[size_t(generator.steps.count - 1)], 0.95f);
    EXPECT_NE(playedTable(), table);
    EXPECT_NE(plugin.GetChunk(), state);
    desktop.Click(*steps.Find("cancelbutton"));
    desktop.Advance(20);
    EXPECT_EQ(playedTable(), table);
    EXPECT_EQ(plugin.GetChunk(), state);
}

TEST_F(OscillatorShape, TheEditorIdlesCheaply) {
    // Nothing moves in an idle generator editor: two seconds of its timers and paints cost less than half a percent
    // of a core.
    const std::clock_t cpu = std::clock();
    desktop.Advance(2000);
    // Processor seconds divided by the two seconds advanced. For example, 0.010 seconds of work
    // gives 0.005, which is just the limit below.
    const double share = double(std::clock() - cpu) / CLOCKS_PER_SEC / 2.0;
    std::printf("An idle generator editor takes %.4f%% of a core.\n", share * 100);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Left out under the address and thread sanitizers, whose instrumentation adds processor time
    // of its own; the figure is still printed there.
    EXPECT_LT(share, 0.005);
#endif
}

} // namespace
