// The equalizer's editor under the VST 2 adapter, on an imaginary screen.

#include "plugins/YEqualizer/editor/YEqualizerEditor.h"

#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItem.h"
#include "editors/equalizer/YAreasEditor.h"
#include "editors/equalizer/YEqualizerEditorView.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "gui/controls/YPanel.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YControlValue.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"
#include "presets/YPresetManager.h"
#include "values/YReadOuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>

namespace {

using Field = YEqualizerAutomation::Field;

YEqualizerEditorView& ViewOf(YTest::PluginEditorRig& rig);

// Keeps a list of the automation requests that reach the host, in order, so that tests can check
// edits from the host's side. Tests clear it just before the action they study, which drops
// whatever came earlier.
class EqualizerEditor : public testing::Test {
protected:
    explicit EqualizerEditor(double size = 1, double rate = 48000) : rig(kProduct, size, rate) {
        EXPECT_EQ(kProduct.editor, &CreateYEqualizerEditor);
        // Other kinds of request are left out of the list. The hook is set after the rig is built,
        // so nothing sent during its construction is recorded.
        rig.onHostRequest = [this](Vst2::HostRequest request, int32_t index) {
            if (request == Vst2::HostRequest::Automate || request == Vst2::HostRequest::BeginEdit ||
                request == Vst2::HostRequest::EndEdit)
                requests.emplace_back(request, index);
        };
    }

    YEqualizerAudioEffectPlugin& Effect() { return rig.GetEffect<YEqualizerAudioEffectPlugin>(); }
    YGraphEditor& Graph() { return rig.Find<YGraphEditor>("Graph"); }
    // The bands' host parameters lie in one run, band by band, with `kFieldCount` fields each.
    // Band 3's gain is therefore at the first index + 3 * `kFieldCount` + `kGain`.
    int HostIndex(int band, Field field) {
        return Effect().BandAutomation().GetFirstIndex() + band * Field::kFieldCount + field;
    }
    /// The screen point of a band's point.
    YPoint PointOf(YBandPointGraph& graph, int band) {
        // A point's place is fractional, but the mouse moves in whole pixels, so it is rounded to
        // the nearest one.
        const YPointF at = graph.GetPointPixel(Graph(), band);
        return YTest::Desktop::At(Graph(), {int(std::lround(at.x)), int(std::lround(at.y))});
    }
    int Count(Vst2::HostRequest request, int index) const {
        return int(std::ranges::count(requests, std::pair{request, int32_t(index)}));
    }

    YTest::PluginEditorRig rig;
    std::vector<std::pair<Vst2::HostRequest, int32_t>> requests;
};

// Reaches the view through its graph control, so the rig must have its editor open. Callers hold
// the reference no longer than that editor.
YEqualizerEditorView& ViewOf(YTest::PluginEditorRig& rig) {
    return rig.Find<YEqualizerGraphEditor>("Graph").GetView();
}

TEST_F(EqualizerEditor, ADragMovesFrequencyAndGainInOneEditOfEachForTheHost) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    // A copy, since the drag changes the band in place.
    const BandPoint before = Effect().Equalizer().bands[3];
    const YPoint from = PointOf(view.GetBandGraph(), 3);
    requests.clear();
    // Screen y grows downwards, so -60 raises the gain while +80 raises the frequency.
    rig.desktop.Drag(from, from + YPoint{80, -60});
    rig.Advance(60);

    const BandPoint& after = Effect().Equalizer().bands[3];
    // `x` is the base 10 logarithm of the frequency, so 0.1 is a factor of about 1.26.
    EXPECT_GT(after.x, before.x + 0.1);
    EXPECT_GT(after.y, before.y + 3);
    // However many mouse moves the drag is made of, the host must see one gesture per field: a
    // single begin, a single end and at least one value.
    for (Field field : {Field::kFrequency, Field::kGain}) {
        EXPECT_EQ(Count(Vst2::HostRequest::BeginEdit, HostIndex(3, field)), 1) << field;
        EXPECT_EQ(Count(Vst2::HostRequest::EndEdit, HostIndex(3, field)), 1) << field;
        EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(3, field)), 1) << field;
    }
    // Every value came between its begin and its end.
    int open = 0;
    // Frequency and gain may be open at the same time, so this counts open edits instead of
    // keeping a flag. A value at count 0 lies outside any edit, and a count other than 0 at the
    // end means that a begin or an end has no partner.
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
    // The click 100 pixels below first takes the pointer away, so that the next line is a real
    // move onto the point.
    rig.desktop.Click(point + YPoint{0, 100});
    rig.desktop.MoveMouse(point);
    for (int notch = 0; notch < 2; ++notch)
        rig.desktop.System().TurnWheel(YSystemEvent::WheelStep);
    rig.Advance(60);
    // Each notch adds 0.025 to the width, so two add 0.05. The host knows the same value as the
    // band's Q.
    EXPECT_NEAR(Effect().Equalizer().bands[3].width, before + 2 * 0.025, 1e-9);
    EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(3, Field::kQ)), 1);
}

TEST_F(EqualizerEditor, DraggingAWidthBarWidensTheBandAndReadsOutItsQAlone) {
    rig.Open();
    YBandPointGraph& graph = ViewOf(rig).GetBandGraph();
    const double before = Effect().Equalizer().bands[3].width;
    const YPoint point = PointOf(graph, 3);
    // On the bar right of the point, beyond the point itself.
    const YPoint bar = point + YPoint{Graph().ScaleX(20), 0};
    rig.desktop.MoveMouse(bar);
    rig.desktop.System().Press(YTest::Desktop::Button::Left);
    // The readout appears on the press, before any movement, and so still shows the old width.
    EXPECT_EQ(graph.GetReadout(), u"Q\n"_y + FormatWidthAsQ(before));
    rig.desktop.MoveMouse(bar + YPoint{10, 0});
    const double widened = Effect().Equalizer().bands[3].width;
    // The bar widens the band by 0.005 per pixel, so 10 pixels give 0.05.
    EXPECT_NEAR(widened, before + 10 * 0.005, 1e-9);
    EXPECT_EQ(graph.GetReadout(), u"Q\n"_y + FormatWidthAsQ(widened));
    rig.desktop.System().Release(YTest::Desktop::Button::Left);
    EXPECT_TRUE(graph.GetReadout().IsEmpty());

    // A point's drag reads out its frequency and gain as well.
    rig.desktop.MoveMouse(point);
    rig.desktop.System().Press(YTest::Desktop::Button::Left);
    // `Find` gives -1 for text that is not there, so these two checks require both units in the
    // readout.
    rig.desktop.MoveMouse(point + YPoint{0, -10});
    EXPECT_NE(graph.GetReadout().Find(u" dB"_y), -1);
    EXPECT_NE(graph.GetReadout().Find(u"Hz"_y), -1);
    rig.desktop.System().Release(YTest::Desktop::Button::Left);
}

TEST_F(EqualizerEditor, AHostsChangeMovesThePoint) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    const YPointF before = view.GetBandGraph().GetPointPixel(Graph(), 3);
    // The value is normalized, so 0.9 is close to the top of the gain range. The block that
    // follows lets the effect take up the host's change, and `Advance` then lets the editor show
    // it.
    rig.SetParameter(HostIndex(3, Field::kGain), 0.9);
    rig.Process(std::vector<float>(512));
    rig.Advance(120);
    const YPointF after = view.GetBandGraph().GetPointPixel(Graph(), 3);
    // A higher gain lies further up, at a smaller y.
    EXPECT_LT(after.y, before.y - 20);
    EXPECT_EQ(view.GetCore().GetBand(3).y, Effect().Equalizer().bands[3].y);
}

TEST_F(EqualizerEditor, ALoadedStateMovesThePointsAndTheAnalyzersButtons) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    // The state is saved while band 3 still has its gain of 0, so loading it later must undo the
    // edits made in between.
    YXMLItem state("settings");
    YStoreContext saving = YStoreContext::Storing(state);
    rig.Plugin().Store(saving);

    view.GetCore().GetBand(3).y = 12;
    // Writing to the band is not enough by itself: `Commit` passes the change on, as `Apply` does
    // for the analyzer's settings.
    view.GetCore().Commit(3);
    view.GetAnalyzer().GetSettings().settings.sonogramEnabled = true;
    view.GetAnalyzer().GetSettings().Apply(true);
    const YPointF moved = view.GetBandGraph().GetPointPixel(Graph(), 3);

    YStoreContext loading = YStoreContext::Loading(state);
    rig.Plugin().Store(loading);
    rig.Advance(120);
    // The core, the drawn point and the analyzer are checked separately, because each has to be
    // refreshed after a load. Going from 12 dB back to 0 moves the point down, to a larger y.
    EXPECT_EQ(view.GetCore().GetBand(3).y, 0);
    EXPECT_GT(view.GetBandGraph().GetPointPixel(Graph(), 3).y, moved.y + 20);
    EXPECT_FALSE(view.GetAnalyzer().GetSettings().settings.sonogramEnabled);
    EXPECT_FALSE(view.GetAnalyzer().GetSonogramGraph().IsVisible());
}

TEST_F(EqualizerEditor, LooksRightAtEverySize) {
    // Without this variable the test still opens, edits and plays at each size, but saves no
    // pictures.
    const char* folder = std::getenv("TAVOLIN_EQUALIZER_PICTURES");
    for (const double size : {1.0, 1.5, 2.0}) {
        // A rig of its own for each size, since the fixture's rig has size 1.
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
        // A band that is switched off, so that the picture shows that look too.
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
        const auto play = [&](int blocks) {
            for (int i = 0; i < blocks; ++i) {
                for (float& sample : block) {
                    // Read as a signed number and divided by 2^31 the noise lies from -1 to just
                    // under 1, so its share stays within 0.02. The partials fall from 0.12 at 110
                    // Hz to about 0.024 at 2640 Hz and add up to 0.38 at most, so the sum cannot
                    // clip.
                    noise = noise * 1664525 + 1013904223;
                    double value = 0.02 * (int32_t(noise) / 2147483648.0);
                    for (const double partial : {110.0, 220.0, 330.0, 660.0, 1320.0, 2640.0})
                        value += 0.12 / std::sqrt(partial / 110) * std::sin(2 * std::numbers::pi * partial * phase);
                    sample = float(value);
                    // `phase` is the time in seconds. It lives outside the lambda, so a second
                    // call goes on where the first stopped, without a jump in the sound.
                    phase += 1 / 48000.0;
                }
                sized.Process(block);
                // Four blocks are 2048 samples, about 43 ms, so the editor gets to draw many times
                // while the sound plays and the sonogram fills up step by step.
                if (i % 4 == 0)
                    sized.Advance(40);
            }
        };
        play(200);
        static_cast<void>(effect);
        if (!folder)
            continue;
        // The size goes into the name in percent, so 1.5 gives `equalizer-150.png`.
        const YString name = YString(folder) + u"/equalizer-"_y + YString::FromInteger(int(size * 100));
        sized.SavePicture(name + u".png"_y);
        // As a user first sees it, with the table of bands folded away.
        view.GetBandsPanel().SetCollapsed(true);
        // Plays on for about 4.3 seconds, so that the picture is drawn from sound heard in the new
        // layout.
        play(400);
        sized.SavePicture(name + u"-folded.png"_y);
    }
}

} // namespace

namespace {

/// |H(e^jw)| in dB of the cookbook's biquads and of the textbook one-pole sections, computed here on their own.
double ClosedFormDecibels(BandPoint::Type type, double gain, double frequency, double q, double rate, double at) {
    using enum BandPoint::Type;
    // `w0` is the filter's own frequency and `w` the one being asked about, both in radians per
    // sample.
    const double w0 = 2 * std::numbers::pi * frequency / rate, w = 2 * std::numbers::pi * at / rate;
    // One sample of delay on the unit circle, e^(-jw), and two samples.
    const std::complex<double> z1 = std::polar(1.0, -w), z2 = z1 * z1;
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    if (type == LowPass6 || type == HighPass6) {
        // One pole at exp(-w0). The scaling makes the low-pass exactly 1 at 0 Hz and the high-pass
        // exactly 1 at half the sample rate.
        const double pole = std::exp(-w0);
        a1 = -pole;
        if (type == LowPass6)
            b0 = 1 - pole;
        else
            b0 = (1 + pole) / 2, b1 = -(1 + pole) / 2;
    } else {
        // `a` is the root of the linear gain, hence 40 and not 20. For 9 dB it is 1.68, and a peak
        // reaches a * a = 2.82 at its centre, which is 9 dB again.
        const double c = std::cos(w0), alpha = std::sin(w0) / (2 * q), a = std::pow(10.0, gain / 40);
        const double root = 2 * std::sqrt(a) * alpha;
        // The denominator that the pass filters and the notch share. The peak and the shelves
        // replace the parts of it that depend on the gain.
        a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
        switch (type) {
        // At the centre the numerator shrinks to alpha * a and the denominator to alpha / a, which
        // leaves a * a.
        case Peak: b0 = 1 + alpha * a, b1 = -2 * c, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a2 = 1 - alpha / a; break;
        case LowShelf:
            b0 = a * ((a + 1) - (a - 1) * c + root), b1 = 2 * a * ((a - 1) - (a + 1) * c),
            b2 = a * ((a + 1) - (a - 1) * c - root), a0 = (a + 1) + (a - 1) * c + root,
            a1 = -2 * ((a - 1) + (a + 1) * c), a2 = (a + 1) + (a - 1) * c - root;
            break;
        case HighShelf:
            b0 = a * ((a + 1) + (a - 1) * c + root), b1 = -2 * a * ((a - 1) + (a + 1) * c),
            b2 = a * ((a + 1) + (a - 1) * c - root), a0 = (a + 1) - (a - 1) * c + root,
            a1 = 2 * ((a - 1) - (a + 1) * c), a2 = (a + 1) - (a - 1) * c - root;
            break;
        case LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
        case HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
        // This form has a peak of 0 dB whatever the Q.
        case BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
        case Notch: b0 = 1, b1 = -2 * c, b2 = 1; break;
        default: break;
        }
    }
    // Dividing by the full denominator means that the coefficients need not be scaled to an `a0`
    // of 1. At the centre of a notch the result can fall towards minus infinity, which the caller
    // limits.
    return 20 * std::log10(std::abs((b0 + b1 * z1 + b2 * z2) / (a0 + a1 * z1 + a2 * z2)));
}

// The parameter is the sample rate in hertz.
class EqualizerResponse : public testing::TestWithParam<double> {};

// Compares the drawn curve with `ClosedFormDecibels` at 60 frequencies for one band at 1000 Hz, so
// an error shared by the filters and their drawing would still show. Each type is tried alone, and
// types with a slope also at order 2.
TEST_P(EqualizerResponse, TheDrawnCurveIsTheResponseOfTheFiltersForEveryType) {
    const double rate = GetParam();
    YTest::PluginEditorRig rig(kProduct, 1, rate);
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    YGraphEditor& graph = view.GetGraphEditor();
    YEqualizerEditorCore& core = view.GetCore();
    for (int type = 0; type < BandPoint::kTypeCount; ++type) {
        for (const int order : {0, 2}) {
            const auto kind = BandPoint::Type(type);
            // Order has no meaning for a type without a slope, so such a type is checked once.
            if (order > 0 && !YAudioFilters::HasSlope(kind))
                continue;
            // The drawn curve sums up the enabled bands, so the others are switched off to leave
            // the one under test.
            for (BandPoint& band : core.GetBands())
                band.enabled = false;
            BandPoint& band = core.GetBand(2);
            band = {.x = std::log10(1000.0), .y = 9, .enabled = true, .width = 0.5, .type = kind, .order = order};
            core.CommitAll();
            // The band keeps `y` = 9 for types without a gain too, where it must have no effect;
            // the expected curve uses 0 for them.
            const double gain = YAudioFilters::HasGain(kind) ? 9 : 0, q = WidthToQ(0.5);
            for (int i = 0; i < 60; ++i) {
                // Evenly spaced on a logarithmic scale: i = 0 gives 20 Hz and i = 59 gives 20000
                // Hz.
                const double hertz = 20 * std::pow(1000.0, i / 59.0);
                // Order n stands for n + 1 equal sections in a row, whose decibels add up: -3 dB
                // from one section is -9 dB at order 2. The drawn curve stops at 24 dB either way,
                // so the expected value is limited alike.
                const double expected =
                    std::clamp((order + 1) * ClosedFormDecibels(kind, gain, 1000, q, rate, hertz), -24.0, 24.0);
                EXPECT_NEAR(view.GetResponseGraph().GetResponseAt(graph, std::log10(hertz)), expected, 0.05)
                    << YAudioFilters::kFilterTypes[size_t(type)].storedName << " order " << order << " at " << hertz
                    << " Hz";
            }
        }
    }
}

// Both rates have more than 20 kHz below half the rate, so the tested range fits. The coefficients
// depend on the rate, so a curve computed for a fixed one would fail at one of the two.
INSTANTIATE_TEST_SUITE_P(AtTwoRates, EqualizerResponse, testing::Values(44100.0, 96000.0));

TEST_F(EqualizerEditor, ResetAndInvertReachTheEffectAndTheHost) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    YEqualizerEditorCore& core = view.GetCore();
    // One band with a gain and one at 0, the value whose sign an inversion can spoil unseen,
    // because -0 compares equal to 0.
    core.GetBand(1) = {.x = 2.5, .y = 6, .enabled = true};
    core.GetBand(2) = {.x = 3, .y = 0, .enabled = true};
    core.CommitAll();
    view.InvertGains();
    EXPECT_EQ(Effect().Equalizer().bands[1].y, -6);
    EXPECT_FALSE(std::signbit(Effect().Equalizer().bands[2].y)); // 0 stays 0, never -0
    view.InvertGains();
    EXPECT_EQ(Effect().Equalizer().bands[1].y, 6);
    requests.clear();
    view.ResetBands();
    // A newly made `YEqualizerBase` supplies the expected defaults, so the test holds no list of
    // its own.
    EXPECT_EQ(Effect().Equalizer().bands, YEqualizerBase().bands);
    EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(1, Field::kGain)), 1);
}

TEST_F(EqualizerEditor, AutoListenPlaysABandPassWhileTheButtonIsHeld) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    YGraphEditor& graph = Graph();
    const YRect area = graph.GetGraphArea();
    // A fifth of the way across and close to the top edge, a place clear of the bands' points.
    const YPoint empty = YTest::Desktop::At(graph, {area.left + area.Width() / 5, area.top + 10});

    // Without the switch or Shift a press on empty ground does nothing.
    rig.desktop.Click(empty);
    EXPECT_FALSE(Effect().Equalizer().freeListening);

    rig.desktop.MoveMouse(empty);
    // Shift is held for the press alone. Listening has to last until the button is released, even
    // though the key is up by then.
    rig.desktop.System().SetModifiers(YButtons::Shift);
    rig.desktop.System().Press(YTest::Desktop::Button::Left);
    rig.desktop.System().SetModifiers(0);
    // The checks below read through the optional, so the test must stop here if it is empty.
    ASSERT_TRUE(Effect().Equalizer().freeListening);
    // The expected frequency comes from the pixel: the screen x less the graph's own position,
    // turned into a position on the axis and then into a base 10 logarithm.
    EXPECT_NEAR(std::log10(Effect().Equalizer().freeListening->frequency),
                BandPoint::kXRange.FromPosition(graph.PixelToX(empty.x - graph.GetScreenPosition().x)), 1e-9);
    EXPECT_GT(Effect().Equalizer().freeListening->width, 0.9);
    // What the host hears is that band-pass alone.
    const double band = view.GetCore().GetResponse().GetMagnitudeAt(Effect().Equalizer().freeListening->frequency);
    // A band-pass has 0 dB at its centre, so any other band still playing there would move the
    // value.
    EXPECT_NEAR(band, 0, 0.01);
    rig.desktop.System().Release(YTest::Desktop::Button::Left);
    EXPECT_FALSE(Effect().Equalizer().freeListening);

    // With the switch, a held band plays alone while it is dragged.
    rig.desktop.Click(rig.Find<YButton>("AutoListen"));
    rig.Advance(60);
    EXPECT_TRUE(Effect().Equalizer().listenMode);
    // Found after the wait, in case switching the mode moves anything on the graph.
    const YPoint point = PointOf(view.GetBandGraph(), 3);
    rig.desktop.MoveMouse(point);
    rig.desktop.System().Press(YTest::Desktop::Button::Left);
    // The band is selected from the press on, and -1 again, meaning none, after the release.
    EXPECT_EQ(Effect().Equalizer().selectedBand, 3);
    rig.desktop.System().Release(YTest::Desktop::Button::Left);
    EXPECT_EQ(Effect().Equalizer().selectedBand, -1);
}

} // namespace

namespace {

TEST_F(EqualizerEditor, TheRightButtonOnAPointOpensItsBandWindowWhoseTypesAndFieldsEditTheBand) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    const YPoint point = PointOf(view.GetBandGraph(), 3);
    rig.desktop.Click(point, YTest::Desktop::Button::Right);
    rig.Advance(60);
    YBandWindow* window = view.GetBandWindow();
    // Stops the test before the null pointer would be used.
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetBandIndex(), 3);

    requests.clear();
    window->GetTypeButton(BandPoint::Type::LowPass6).Click();
    rig.Advance(60);
    EXPECT_EQ(Effect().Equalizer().bands[3].type, BandPoint::Type::LowPass6);
    EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(3, Field::kType)), 1);
    // A one-pole low-pass has neither a Q nor a gain, but its slope can be made steeper, so just
    // the order stays open to editing.
    EXPECT_FALSE(window->GetQControl().IsEnabled());
    EXPECT_FALSE(window->GetGainControl().IsEnabled());
    EXPECT_TRUE(window->GetOrderControl().IsEnabled());

    window->GetOrderControl().Step(2);
    rig.Advance(60);
    EXPECT_EQ(Effect().Equalizer().bands[3].order, 2);
    // Order 2 means three sections. The labels show the slope that each type would have at the
    // current order: 3 * 6 = 18 dB for the one-pole type and 3 * 12 = 36 dB for the other.
    EXPECT_NE(window->GetTypeLabel(BandPoint::Type::LowPass6).Find(u"<p><i>(18 dB/oct)</i>"_y), -1);
    EXPECT_NE(window->GetTypeLabel(BandPoint::Type::LowPass).Find(u"<p><i>(36 dB/oct)</i>"_y), -1);
    EXPECT_NE(window->GetTypeLabel(BandPoint::Type::LowPass).Find(u"<b>Low-pass</b>"_y), -1);
    // A peak has no slope, so its label must not mention one.
    EXPECT_EQ(window->GetTypeLabel(BandPoint::Type::Peak).Find(u"dB/oct"_y), -1);
    EXPECT_TRUE(window->GetTypeButton(BandPoint::Type::LowPass6).GetContent()->richText) << "shown as rich text";

    // Another band's window takes this one's place.
    view.OpenBandWindow(1, true);
    rig.Advance(60);
    // The window is asked for again, because `window` still points to the one that was replaced.
    ASSERT_TRUE(view.GetBandWindow());
    EXPECT_EQ(view.GetBandWindow()->GetBandIndex(), 1);
}

TEST_F(EqualizerEditor, ABandCopiedInOneWindowPastesIntoAnother) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    YEqualizerEditorCore& core = view.GetCore();
    core.GetBand(1) = {.x = 2.2, .y = -4.5, .enabled = true, .width = 0.3, .type = BandPoint::Type::Notch};
    core.Commit(1);
    view.OpenBandWindow(1, true);
    view.GetBandWindow()->GetClipboard().Copy();
    // Opening band 4's window replaces the one that was copied from, so the copied band has to
    // outlive its window.
    view.OpenBandWindow(4, true);
    // Leaves just the requests that the paste itself causes.
    requests.clear();
    view.GetBandWindow()->GetClipboard().Paste();
    rig.Advance(60);
    const BandPoint& pasted = Effect().Equalizer().bands[4];
    EXPECT_EQ(pasted.type, BandPoint::Type::Notch);
    EXPECT_EQ(pasted.x, 2.2);
    // The width is allowed a small rounding difference on its way through the clipboard, while the
    // frequency above must match exactly.
    EXPECT_NEAR(pasted.width, 0.3, 1e-6);
    EXPECT_EQ(Effect().Equalizer().bands[1].x, 2.2); // the source is as it was
    // The host hears of the pasted values, so that its automation and the band agree.
    EXPECT_GE(Count(Vst2::HostRequest::Automate, HostIndex(4, Field::kType)), 1);
}

TEST_F(EqualizerEditor, TheAreasComeWithSetsOfTheirOwn) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    // The editor works on the view's core, so what it loads ends up in the effect's own areas,
    // where the test looks.
    YAreasEditor editor(&Graph(), view.GetCore());
    ASSERT_EQ(editor.GetPresets().GetPresetCount(), int(YAreasEditor::GetBuiltInSets().size()));
    ASSERT_TRUE(editor.GetPresets().LoadPresetAt(0));
    const YFrequencyAreas& loaded = Effect().Equalizer().areas;
    // A copy, which stays valid even if the sets are returned as a temporary.
    const YFrequencyAreas shipped = YAreasEditor::GetBuiltInSets()[0].second;
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(loaded.items.size(), shipped.items.size());
    for (size_t i = 0; i < loaded.items.size(); ++i) {
        EXPECT_EQ(loaded.items[i].name, shipped.items[i].name);
        EXPECT_NEAR(loaded.items[i].minimum, shipped.items[i].minimum, 1e-9);
        EXPECT_NEAR(loaded.items[i].maximum, shipped.items[i].maximum, 1e-9);
    }
    // The list on screen has to follow the loaded set as well, not just the data behind it.
    EXPECT_EQ(editor.GetList().GetItemCount(), int(YAreasEditor::GetBuiltInSets()[0].second.items.size()));
}

TEST_F(EqualizerEditor, AnAreaAddedInItsWindowShowsBehindTheCurveAndIsStored) {
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    YAreasEditor editor(&Graph(), view.GetCore());
    // The new area becomes the selected one, so the name typed next and the deletion at the end
    // both apply to it.
    editor.AddArea();
    editor.GetNameEdit().SetText(u"Vocals"_y);
    // Sends the text's change at once, so the test need not wait for it.
    editor.GetNameEdit().FireChangeEventNow();
    EXPECT_EQ(Effect().Equalizer().areas.items.size(), 1u);
    EXPECT_EQ(Effect().Equalizer().areas.items[0].name, u"Vocals"_y);
    // A rectangle that is not empty shows that the area has a place behind the curve without any
    // picture being compared.
    EXPECT_FALSE(view.GetAreasGraph().GetAreaRect(Graph(), 0).IsEmpty());
    editor.DeleteSelectedArea();
    EXPECT_TRUE(Effect().Equalizer().areas.items.empty());
}

} // namespace

namespace {

// Saves a picture of each of the equalizer's windows for a person to look at, and compares nothing
// itself. With no folder to save to it has no purpose, so it is skipped, unlike
// `LooksRightAtEverySize`, which still plays.
TEST_F(EqualizerEditor, ItsWindowsLookRight) {
    const char* folder = std::getenv("TAVOLIN_EQUALIZER_PICTURES");
    if (!folder)
        GTEST_SKIP() << "TAVOLIN_EQUALIZER_PICTURES names no folder for the pictures";
    rig.Open();
    YEqualizerEditorView& view = ViewOf(rig);
    // The window is made ready and given time to draw before the picture is taken; the other way
    // round the picture could miss its content.
    const auto save = [&](YControl& window, const char* name) {
        window.PrepareToShow();
        rig.Advance(100);
        rig.desktop.Screenshot(window).SavePNG(YString(folder) + u"/"_y + YString(name) + u".png"_y);
    };
    view.OpenBandWindow(2, true);
    save(*view.GetBandWindow(), "band-window");
    // This window and the settings window below are locals that name the graph as their parent, so
    // they go away at the end of the test, before the rig does.
    YAreasEditor areas(&Graph(), view.GetCore());
    areas.AddArea();
    save(areas, "areas-editor");
    YAnalyzerSettingsWindow settings(&Graph(), view.GetAnalyzer().GetSettings(), {.full = true});
    save(settings, "analyzer-settings");
    // Turns to the second tab, since the picture before this showed the window as it opens.
    settings.Find<YTabSet>("Header")->SetSelected(1);
    save(settings, "analyzer-prefiltering");
}

} // namespace
