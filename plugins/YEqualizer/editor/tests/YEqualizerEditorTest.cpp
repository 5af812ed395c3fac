// The equalizer's editor under the VST 2 adapter, on an imaginary screen.

#include "plugins/YEqualizer/editor/YEqualizerEditor.h"

#include "editors/equalizer/YEqualizerEditorView.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "gui/controls/YPanel.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using Field = YEqualizerAutomation::Field;

YEqualizerEditorView& ViewOf(YTest::PluginEditorRig& rig);

class EqualizerEditor : public testing::Test {
protected:
    explicit EqualizerEditor(double size = 1, double rate = 48000) : rig(kProduct, size, rate) {
        EXPECT_EQ(kProduct.editor, &CreateYEqualizerEditor);
        rig.onHostRequest = [this](Vst2::HostRequest request, int32_t index) {
            if (request == Vst2::HostRequest::Automate || request == Vst2::HostRequest::BeginEdit ||
                request == Vst2::HostRequest::EndEdit)
                requests.emplace_back(request, index);
        };
    }

    YEqualizerAudioEffectPlugin& Effect() { return rig.GetEffect<YEqualizerAudioEffectPlugin>(); }
    YGraphEditor& Graph() { return rig.Find<YGraphEditor>("Graph"); }
    int HostIndex(int band, Field field) {
        return Effect().BandAutomation().GetFirstIndex() + band * Field::kFieldCount + field;
    }
    /// The screen point of a band's point.
    YPoint PointOf(YBandPointGraph& graph, int band) {
        const YPointF at = graph.GetPointPixel(Graph(), band);
        return YTest::Desktop::At(Graph(), {int(std::lround(at.x)), int(std::lround(at.y))});
    }
    int Count(Vst2::HostRequest request, int index) const {
        return int(std::ranges::count(requests, std::pair{request, int32_t(index)}));
    }

    YTest::PluginEditorRig rig;
    std::vector<std::pair<Vst2::HostRequest, int32_t>> requests;
};

YEqualizerEditorView& ViewOf(YTest::PluginEditorRig& rig) {
    return rig.Find<YEqualizerGraphEditor>("Graph").GetView();
}

TEST_F(EqualizerEditor, ADragMovesFrequencyAndGainInOneEditOfEachForTheHost) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    const BandPoint before = Effect().Equalizer().bands[3];
    const YPoint from = PointOf(view.GetBandGraph(), 3);
    requests.clear();
    rig.desktop.Drag(from, from + YPoint{80, -60});
    rig.Advance(60);

    const BandPoint& after = Effect().Equalizer().bands[3];
    EXPECT_GT(after.x, before.x + 0.1);
    EXPECT_GT(after.y, before.y + 3);
    for (Field field : {Field::kFrequency, Field::kGain}) {
        EXPECT_EQ(Count(Vst2::HostRequest::BeginEdit, HostIndex(3, field)), 1) << field;
        EXPECT_EQ(Count(Vst2::HostRequest::EndEdit, HostIndex(3, field)), 1) << field;
        EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(3, field)), 1) << field;
    }
    // Every value came between its begin and its end.
    int open = 0;
    for (const auto& [request, index] : requests) {
        open += request == Vst2::HostRequest::BeginEdit ? 1 : request == Vst2::HostRequest::EndEdit ? -1 : 0;
        if (request == Vst2::HostRequest::Automate) {
            EXPECT_GT(open, 0);
        }
    }
    EXPECT_EQ(open, 0);
}

TEST_F(EqualizerEditor, TheWheelOverAPointChangesItsQ) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    const double before = Effect().Equalizer().bands[3].width;
    // Straight from the move, before a hint can open under the pointer.
    const YPoint point = PointOf(view.GetBandGraph(), 3);
    rig.desktop.Click(point + YPoint{0, 100});
    rig.desktop.MoveMouse(point);
    for (int notch = 0; notch < 2; ++notch)
        rig.desktop.System().TurnWheel(YSystemEvent::WheelStep);
    rig.Advance(60);
    EXPECT_NEAR(Effect().Equalizer().bands[3].width, before + 2 * 0.025, 1e-9);
    EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(3, Field::kQ)), 1);
}

TEST_F(EqualizerEditor, AHostsChangeMovesThePoint) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    const YPointF before = view.GetBandGraph().GetPointPixel(Graph(), 3);
    rig.SetParameter(HostIndex(3, Field::kGain), 0.9);
    rig.Process(std::vector<float>(512));
    rig.Advance(120);
    const YPointF after = view.GetBandGraph().GetPointPixel(Graph(), 3);
    EXPECT_LT(after.y, before.y - 20);
    EXPECT_EQ(view.GetCore().GetBand(3).y, Effect().Equalizer().bands[3].y);
}

TEST_F(EqualizerEditor, LooksRightAtEverySize) {
    const char* folder = std::getenv("TAVOLIN_EQUALIZER_PICTURES");
    for (const double size : {1.0, 1.5, 2.0}) {
        YTest::PluginEditorRig sized(kProduct, size);
        sized.Open();
        auto& effect = sized.GetEffect<YEqualizerAudioEffectPlugin>();
        YEqualizerEditorView& view = ViewOf(sized);
        YEqualizerEditorCore& core = view.GetCore();
        core.GetBand(0) = {.x = std::log10(80.0), .y = 4, .type = BandPoint::Type::LowShelf};
        core.GetBand(1) = {.x = std::log10(250.0), .y = -5, .width = 0.7};
        core.GetBand(2) = {.x = std::log10(1200.0), .y = 3, .width = 0.55};
        core.GetBand(3) = {.x = std::log10(3500.0), .y = -7.5, .width = 0.35};
        core.GetBand(4) = {.x = std::log10(9000.0), .y = 5, .type = BandPoint::Type::HighShelf};
        core.GetBand(5) = {.x = std::log10(18000.0), .enabled = false, .type = BandPoint::Type::LowPass};
        core.CommitAll();
        auto& settings = view.GetAnalyzer().GetSettings();
        settings.settings.enabled = settings.settings.sonogramEnabled = true;
        settings.Apply(true);
        view.GetBandGraph().SetSelectedBand(2);
        view.GetBandsPanel().SetCollapsed(false);
        // A chord of partials over quiet noise, for the analyzer and the sonogram.
        uint32_t noise = 1;
        std::vector<float> block(512);
        double phase = 0;
        for (int i = 0; i < 200; ++i) {
            for (float& sample : block) {
                noise = noise * 1664525 + 1013904223;
                double value = 0.02 * (int32_t(noise) / 2147483648.0);
                for (const double partial : {110.0, 220.0, 330.0, 660.0, 1320.0, 2640.0})
                    value += 0.12 / std::sqrt(partial / 110) * std::sin(2 * std::numbers::pi * partial * phase);
                sample = float(value);
                phase += 1 / 48000.0;
            }
            sized.Process(block);
            if (i % 4 == 0)
                sized.Advance(40);
        }
        static_cast<void>(effect);
        if (folder)
            sized.SavePicture(YString(folder) + u"/equalizer-"_y + YString::FromInteger(int(size * 100)) + u".png"_y);
    }
}

} // namespace
