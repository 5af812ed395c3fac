/*
 * Edits a wave shaper's curve through the modal envelope dialog and checks the result in the
 * sound, in the saved state and in the built plug-in libraries. The dialog works directly on the
 * effect's envelope under the effect's lock, and each change event makes the effect update. As
 * ShowModal holds its caller until EndModal, the input is queued first and runs while the dialog
 * is open. Sound is compared by sending the same ramp again and again, with extra runs where
 * parameter glides must end first.
 */
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/tests/support/Desktop.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "plugins/YWaveShaper/YWaveShaperAudioEffectPlugin.h"
#include "tests/support/PluginFiles.h"
#include "tests/valueeditors/Vst2Instance.h"
#include "tools/yhost/YVst3HostObjects.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Shaper = YWaveShaperAudioEffectPlugin;

/// The shaper's curve in the framework's envelope dialog, as its editor's owner would open it: over the effect's own
/// envelope, under its lock, telling the effect after every edit.
class WaveShaperCurve : public testing::Test {
protected:
    // Sets the depth to 1 so that the curve takes part in the sound, then records the output and
    // the state as they are before any edit. Tests compare against these two, so nothing may be
    // edited earlier.
    WaveShaperCurve() {
        Shaper& effect = plugin.GetEffect<Shaper>();
        effect.Parameter(Shaper::kDepth).Set(1);
        effect.NotifyChangedAndUpdate();
        plugin.Process(ramp); // the depth glides there
        before = plugin.Process(ramp);
        chunkBefore = plugin.GetChunk();
    }

    /// Opens the dialog, bends the curve with a double click above its middle, and closes the dialog with `result`.
    YModalValue EditAndClose(YModalValue result, const std::function<void()>& meanwhile = {}) {
        Shaper& effect = plugin.GetEffect<Shaper>();
        YEnvelopeEditor dialog(nullptr, "shapeeditor", "Shape", effect.Shape(), &effect.Lock());
        dialog.GetGraph().parameterChangeEvent.Add(&dialog, [&effect] { effect.NotifyChangedAndUpdate(); });
        // Has to be queued before ShowModal, which would otherwise wait with nobody left to close
        // the dialog.
        desktop.Queue([&] {
            desktop.Advance(20);
            YEnvelopeGraph& graph = dialog.GetGraph();
            YGraphEditor& editor = dialog.GetGraphEditor();
            // The target is given in the graph's own coordinates and turned into pixels, so the
            // new point lands near (0.3, 0.7) whatever size the dialog has.
            desktop.DoubleClick(editor.GetScreenPosition() +
                                YPoint{int(graph.ToPixelX(0.3)), int(graph.ToPixelY(0.7))});
            desktop.Advance(20);
            // The caller's checks run after the edit has been handled and before the dialog
            // closes, which is the one moment when an edit can be tested that is neither accepted
            // nor cancelled.
            if (meanwhile)
                meanwhile();
            dialog.EndModal(result);
        });
        return dialog.ShowModal(nullptr);
    }

    YTest::Desktop desktop;
    YTest::Vst2Instance plugin;
    const std::vector<float> ramp = YTest::MakeRamp();
    std::vector<float> before;
    std::vector<uint8_t> chunkBefore;
};

TEST_F(WaveShaperCurve, AnEditIsHeardSavedAndReloadedIdentically) {
    EditAndClose(YModalValue::Ok, [&] {
        // Three points: the two fixed ends and the one that the double click added.
        EXPECT_EQ(plugin.GetEffect<Shaper>().Shape().GetCount(), 3);
        EXPECT_NE(plugin.Process(ramp), before) << "the edit sounds while the dialog is open";
    });
    const std::vector<float> after = plugin.Process(ramp);
    EXPECT_NE(after, before);

    // The state keeps six digits of each value, so the reloaded curve is the stored one, and stays so.
    YTest::Vst2Instance reloaded, again;
    reloaded.SetChunk(plugin.GetChunk());
    EXPECT_EQ(reloaded.GetChunk(), plugin.GetChunk());
    again.SetChunk(reloaded.GetChunk());
    EXPECT_EQ(again.GetEffect<Shaper>().Shape(), reloaded.GetEffect<Shaper>().Shape());
    // One ramp is played and dropped on each instance, as in the fixture, so that the depth has
    // glided to its value. Both get the same input in the same order, which keeps them exactly
    // comparable.
    reloaded.Process(ramp);
    again.Process(ramp);
    const std::vector<float> heard = reloaded.Process(ramp);
    EXPECT_EQ(again.Process(ramp), heard);
    // Against the live curve a small difference is allowed, since the reloaded points went through
    // the rounding of the stored state.
    for (size_t index = 0; index < heard.size(); ++index)
        ASSERT_NEAR(heard[index], after[index], 1e-5) << index;

    // VST 3 keeps the same state: what one interface saved, the other loads, and saves again unchanged.
    Vst3::Reference<YAudioPluginVST3Adapter> vst3{new YAudioPluginVST3Adapter(kProduct)};
    vst3->initialize(nullptr);
    Vst3::MemoryStream stream;
    stream.bytes = plugin.GetChunk();
    ASSERT_EQ(vst3->setState(&stream), Vst3::Result::OK);
    auto& loaded = dynamic_cast<Shaper&>(vst3->GetPlugin().GetEffect());
    EXPECT_EQ(loaded.Shape(), reloaded.GetEffect<Shaper>().Shape());
    Vst3::MemoryStream saved;
    ASSERT_EQ(vst3->getState(&saved), Vst3::Result::OK);
    // Closes the circle: VST 2 state into VST 3, saved there, and back into a new VST 2 instance.
    // The curve must still equal the first reloaded one.
    YTest::Vst2Instance fromVst3;
    fromVst3.SetChunk(saved.bytes);
    EXPECT_EQ(fromVst3.GetEffect<Shaper>().Shape(), reloaded.GetEffect<Shaper>().Shape());
    vst3->terminate();
}

TEST_F(WaveShaperCurve, TheBuiltLibraryPlaysTheEditedCurveThroughBothInterfaces) {
    EditAndClose(YModalValue::Ok);
    const std::vector<uint8_t> state = plugin.GetChunk();
    // The same ramp, over and over, so that the glides to the new curve and the depth have long ended when the last
    // one plays.
    constexpr int kRepeats = 16;
    const std::vector<float> settled = plugin.Process(ramp, kRepeats);
    // Keeps the last of the sixteen ramps, by which time the output no longer depends on where the
    // glides began.
    const std::vector<float> edited(settled.end() - std::ptrdiff_t(ramp.size()), settled.end());
    ASSERT_NE(edited, before);
    // The library renders its input in one call, so the repeats are laid end to end here, to match
    // what the instance above was given.
    std::vector<float> ramps;
    for (int repeat = 0; repeat < kRepeats; ++repeat)
        ramps.insert(ramps.end(), ramp.begin(), ramp.end());
    std::vector<float> heard[2];
    for (const YHostInterface kind : {YHostInterface::VST2, YHostInterface::VST3}) {
        const auto library = YHostedPlugin::Load(YTest::PluginPath("YWaveShaper", kind), kind,
                                                 {.blockSize = YTest::Vst2Instance::kBlockLength});
        // Without the state the library would play its default curve and the comparison would say
        // nothing, so a failed load ends the test.
        ASSERT_TRUE(library->LoadState(state));
        EXPECT_EQ(library->SaveState(), state) << "the library keeps the state as the editor left it";
        const YChannels output = library->Render({ramps, ramps});
        // The comparison serves as the index: VST 2 goes to element 0 and VST 3 to element 1.
        std::vector<float>& last = heard[kind == YHostInterface::VST3];
        last.assign(output[0].end() - std::ptrdiff_t(ramp.size()), output[0].end());
        for (size_t index = 0; index < ramp.size(); ++index)
            ASSERT_NEAR(last[index], edited[index], 1e-5) << index;
    }
    // Each library may stray from the instance by 1e-5, but the two interfaces must agree to the
    // last bit.
    EXPECT_EQ(heard[0], heard[1]);
}

TEST_F(WaveShaperCurve, KeysDeleteTheNewPointsAndTheSoundComesBack) {
    constexpr int kSettle = 16; // ramps, until the glides have ended
    const auto settled = [&] {
        const std::vector<float> heard = plugin.Process(ramp, kSettle);
        return std::vector<float>(heard.end() - std::ptrdiff_t(ramp.size()), heard.end());
    };
    // Measured after the same number of ramps as the later results, so that a glide cannot be
    // taken for a difference of the curve.
    const std::vector<float> straight = settled();
    Shaper& effect = plugin.GetEffect<Shaper>();
    EditAndClose(YModalValue::Ok, [&] {
        EXPECT_NE(settled(), straight);
        // Ctrl+A selects every point, Delete takes all but the fixed ends.
        desktop.PressKey('A', YButtons::Ctrl);
        desktop.PressKey(YKey::Delete);
        desktop.Advance(20);
        // With the added point gone, the two ends are left, and since they were not moved the
        // sound can match exactly.
        EXPECT_EQ(effect.Shape().GetCount(), 2);
    });
    EXPECT_EQ(settled(), straight);
}

TEST_F(WaveShaperCurve, CancelRestoresTheSoundAndTheStateExactly) {
    EditAndClose(YModalValue::Cancel);
    // No audio is processed while this dialog is open, so there is no glide to wait for and the
    // very next ramp must equal the reference.
    EXPECT_EQ(plugin.Process(ramp), before);
    EXPECT_EQ(plugin.GetChunk(), chunkBefore);
}

TEST_F(WaveShaperCurve, TheHostMayLoadAStateInTheMiddleOfADrag) {
    Shaper& effect = plugin.GetEffect<Shaper>();
    YEnvelopeEditor dialog(nullptr, "shapeeditor", "Shape", effect.Shape(), &effect.Lock());
    dialog.GetGraph().parameterChangeEvent.Add(&dialog, [&effect] { effect.NotifyChangedAndUpdate(); });
    desktop.Queue([&] {
        desktop.Advance(20);
        YEnvelopeGraph& graph = dialog.GetGraph();
        // The point at (1, 1) is the curve's right end, the last in the list, and it is the one
        // held by the mouse when the state arrives.
        const YPoint end =
            dialog.GetGraphEditor().GetScreenPosition() + YPoint{int(graph.ToPixelX(1)), int(graph.ToPixelY(1))};
        desktop.MoveMouse(end);
        desktop.System().Press(YTest::Desktop::Button::Left);
        desktop.MoveMouse(end + YPoint{-10, 20});
        // A second instance supplies a state whose curve has a single point. After it is loaded,
        // the position in the list that the drag began with no longer exists.
        YTest::Vst2Instance other;
        {
            // The lock covers the change of the points and is released at the end of this block,
            // before the state is saved.
            const YMutexLocker lock(other.GetEffect<Shaper>().Lock());
            other.GetEffect<Shaper>().Shape().points.resize(1);
        }
        plugin.SetChunk(other.GetChunk());
        // The drag goes on as if nothing had happened, now over the shortened curve. This move and
        // the release are what the test is about.
        desktop.MoveMouse(end + YPoint{-30, 40});
        desktop.System().Release(YTest::Desktop::Button::Left);
        desktop.Advance(20);
        dialog.EndModal(YModalValue::Ok);
    });
    dialog.ShowModal(nullptr);
    plugin.Process(ramp);
    // Asks no more than that a curve with at least one point is left; how the drag ends is not
    // laid down.
    EXPECT_GE(effect.Shape().GetCount(), 1);
}

TEST_F(WaveShaperCurve, TheAudioPlaysOnWhileTheCurveIsDraggedAndStatesArrive) {
    Shaper& effect = plugin.GetEffect<Shaper>();
    std::atomic<bool> playing = true;
    std::atomic<int> blocks = 0;
    // Processes ramps while the main thread moves points and loads states, and checks that no
    // sample becomes infinite or not a number.
    std::thread audio([&] {
        while (playing) {
            const std::vector<float> output = plugin.Process(ramp);
            for (const float sample : output)
                ASSERT_TRUE(std::isfinite(sample));
            ++blocks;
        }
    });
    YTest::Vst2Instance other;
    const std::vector<uint8_t> state = other.GetChunk();
    {
        YEnvelopeEditor dialog(nullptr, "shapeeditor", "Shape", effect.Shape(), &effect.Lock());
        dialog.GetGraph().parameterChangeEvent.Add(&dialog, [&effect] { effect.NotifyChangedAndUpdate(); });
        desktop.Queue([&] {
            desktop.Advance(20);
            YEnvelopeGraph& graph = dialog.GetGraph();
            const YPoint origin = dialog.GetGraphEditor().GetScreenPosition();
            // Each round adds a point, drags it down to the right and then replaces the whole
            // curve by loading a state, so the next round begins from the loaded curve again.
            for (int round = 0; round < 5; ++round) {
                desktop.DoubleClick(origin + YPoint{int(graph.ToPixelX(0.3)), int(graph.ToPixelY(0.8))});
                desktop.Drag(origin + YPoint{int(graph.ToPixelX(0.3)), int(graph.ToPixelY(0.8))},
                             origin + YPoint{int(graph.ToPixelX(0.6)), int(graph.ToPixelY(0.2))});
                plugin.SetChunk(state);
                desktop.Advance(20);
            }
            dialog.EndModal(YModalValue::Cancel);
        });
        dialog.ShowModal(nullptr);
    }
    // The dialog is gone by now. At least ten blocks must have been played before the thread is
    // told to stop.
    while (blocks < 10)
        std::this_thread::yield();
    playing = false;
    audio.join();
    // The fixture changed the depth but not the curve, so the curve at opening is an untouched
    // one, as in the other instance, and the rest comes from the loaded state.
    EXPECT_EQ(plugin.GetChunk(), state) << "Cancel goes back to the curve at opening, the first state that arrived";
}

} // namespace
