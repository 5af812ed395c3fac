/*
 * Exercises the step sequencer, the signal generator editor and its advanced and harmonics
 * windows, and judges them mainly by the generator behind them. A typical test makes a generator,
 * hands it to an editor or its step fields to a window, acts by preset, mouse or direct call, and
 * reads the generator back. The suites are aliases of one rig, so the names group the tests but
 * the helpers are the same. Advance stands between an action and a check that depends on windows,
 * drawing or events having caught up.
 */
#include "base/YException.h"
#include "base/YRandom.h"
#include "base/files/YPath.h"
#include "base/xml/YXMLItem.h"
#include "dsp/audiofiles/YAudioData.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/generator/YGeneratorEditorCreators.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/generator/YSignalGeneratorEditorAdvanced.h"
#include "editors/generator/YSignalGeneratorEditorHarmonicsGenerator.h"
#include "editors/generator/YSignalGeneratorViewer.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YControlValue.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using StepSequencers = YTest::ControlRig;

TEST_F(StepSequencers, APresetIsCheckedAgainstTheStepsAndTheCurves) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    YStepSequencerEditor steps(&window, "StepSequencerEditor", "Step sequencer", generator.steps.count,
                               std::span(generator.steps.values), &generator);
    // Both ends of the count's range and a value inside it: 500 is cut to 32, -3 is raised to 2,
    // and 12 passes unchanged.
    const struct {
        const char* count;
        int expected;
    } counts[] = {{"500", 32}, {"-3", 2}, {"12", 12}};
    // The entries load into the same generator one after another. The 12 has to stay last, because
    // the stored preset is compared with it after the loop.
    for (const auto& entry : counts) {
        YXMLItem preset("Preset");
        preset.SetAttribute("Count", entry.count);
        preset.SetAttribute("Item3", "7");
        // One curve index beyond the table and one below it: 200 must end on the last curve and -5
        // on curve 0.
        preset.SetAttribute("Types3", "200");
        preset.SetAttribute("Types4", "-5");
        steps.LoadPreset(preset);
        EXPECT_EQ(generator.steps.count, entry.expected) << entry.count;
        EXPECT_EQ(generator.steps.values[3], 1.f) << "levels stay within -1..1";
        EXPECT_EQ(generator.steps.types[3], YWaveShapes::CurveCount - 1);
        EXPECT_EQ(generator.steps.types[4], 0);
    }
    YXMLItem stored("Preset");
    // Storing reads back what the last load left. Step 3 has a curve by then, while no preset ever
    // named one for step 0, so the first is written and the second left out.
    steps.StorePreset(stored);
    EXPECT_EQ(stored.GetAttributeInt("Count"), 12);
    EXPECT_TRUE(stored.HasAttribute("Item31")) << "all 32 values";
    EXPECT_TRUE(stored.HasAttribute("Types3"));
    EXPECT_FALSE(stored.HasAttribute("Types0")) << "only the curves that are not flat";
}

TEST_F(StepSequencers, PutARandomButtonBeforeThePresetsBar) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    YStepSequencerEditor steps(&window, "StepSequencerEditor", "Step sequencer", generator.steps.count,
                               std::span(generator.steps.values), &generator);
    // The names are gathered in the order of the owned objects, so a position in this list is also
    // an index into them; the check of the separator relies on that.
    std::vector<YString> names;
    for (const auto& button : steps.GetOwnedObjects())
        names.push_back(button->name);
    const auto random = std::ranges::find(names, "Random");
    ASSERT_NE(random, names.end());
    // The minimum keeps the range inside the list when fewer than four names remain, so a missing
    // button shows up as a failed comparison and not as a read past the end.
    EXPECT_EQ(std::vector(random, random + std::min<std::ptrdiff_t>(4, names.end() - random)),
              (std::vector<YString>{"Random", "presetbutton", "presetprevious", "presetnext"}));
    EXPECT_TRUE(steps.GetOwnedObjects()[size_t(random - names.begin())]->separated)
        << "the Random button ends a group of its own";
}

// Goes through painting, random values and Cancel in one window, because Cancel has to undo all of
// them together, including changes to steps that the mouse never touched.
TEST_F(StepSequencers, CancelRestoresEveryStepAndARightClickSetsTheBase) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    generator.steps.baseLowest = true;
    // A copy, taken before the window exists. The window writes straight into the generator's
    // steps, so a reference would follow every change and the final comparisons would prove
    // nothing.
    const YStepSequence before = generator.steps;
    Show();
    YStepSequencerEditor steps(&window, "StepSequencerEditor", "Step sequencer", generator.steps.count,
                               std::span(generator.steps.values), &generator);
    // A reference to a running count: it keeps growing with each event, which is why its value is
    // copied into a plain int before Cancel.
    const int& changes = Count(steps.changeEvent);
    steps.ShowNonModal(&window);
    Advance(20);
    YGraphEditor& graph = steps.GetGraphEditor();
    const YRect area = graph.GetGraphArea();
    // A sixteenth of the width lies in step 0 as long as fewer than 16 steps share the area; with
    // 8 steps, step 0 covers the first eighth. Half the height stands for a level near 0, so a
    // result of -1 can come only from the base and not from the place of the click.
    const YPoint first =
        graph.GetScreenPosition() + YPoint{area.left + area.Width() / 16, area.top + area.Height() / 2};
    // Painting hands out this curve with either button, so the right click below must reset the
    // value and still set curve 5.
    steps.selectedShape = 5;
    Click(first, Button::Right);
    EXPECT_EQ(generator.steps.values[0], -1.f) << "the bottom, when the steps rise from it";
    EXPECT_EQ(generator.steps.types[0], 5);
    steps.OnRandomValues();
    Advance(20);
    const int before_cancel = changes;
    steps.OnCancel();
    Advance(20);
    EXPECT_EQ(generator.steps.values, before.values);
    EXPECT_EQ(generator.steps.types, before.types);
    EXPECT_EQ(generator.steps.count, before.count);
    // Cancel restores values, curves and count but reports them as a single change, not one for
    // each step.
    EXPECT_EQ(changes, before_cancel + 1);
}

TEST_F(StepSequencers, CurvesRiseFromTheMiddleWhenTheBaseIsZero) {
    // Every step at the base: the filled area is the base line alone, which must lie where a level of 0 is drawn.
    for (const bool lowest : {false, true}) {
        YSignalGenerator& generator = Variable(YSignalGenerator());
        generator.steps.baseLowest = lowest;
        generator.steps.values.fill(lowest ? -1.f : 0.f);
        generator.steps.types.fill(9);
        YStepSequencerEditor steps(&window, "StepSequencerEditor", "Step sequencer", generator.steps.count,
                                   std::span(generator.steps.values), &generator);
        steps.color = YColor::FromRGB(255, 0, 0);
        steps.ShowNonModal(&window);
        Advance(20);
        YGraphEditor& graph = steps.GetGraphEditor();
        const YRect area = graph.GetGraphArea();
        const YBitmap picture = Screenshot(graph);
        const int column = area.left + area.Width() / 3;
        // One pixel below the top of the area. With each step at its base, nothing is filled there
        // in either case, so this is the plain background of the column.
        const YColor background = picture.GetPixel({column, area.top + 1});
        int tinted = 0, last = -1;
        for (int row = area.top; row <= area.bottom; ++row) {
            const YColor pixel = picture.GetPixel({column, row});
            // A pixel counts as filled when red rises by more than 30 while green stays within 10
            // of the background. A grey or white line lifts both channels alike and is passed
            // over.
            if (pixel.Red() > background.Red() + 30 && pixel.Green() <= background.Green() + 10) {
                ++tinted;
                // Rows run downwards, so this ends as the lowest tinted row. If nothing is tinted
                // it stays -1, far from the expected row, and the test fails.
                last = row;
            }
        }
        // The graph's own coordinate runs from 0 at the bottom to 1 at the top, so level -1 lies
        // at 0 and level 0 at 0.5.
        const int expected = int(std::floor(graph.ToPixelY(lowest ? 0 : 0.5)));
        EXPECT_NEAR(last, expected, 2) << (lowest ? "from the bottom" : "from the middle");
        // Only the thickness of the base line may be tinted. A fill that started from the wrong
        // base would cover about half the height.
        EXPECT_LE(tinted, 4) << "a step at the base fills nothing";
    }
}

using GeneratorEditors = YTest::ControlRig;

TEST_F(GeneratorEditors, AShapeChosenInTheEditorIsTheShapeThatTheGeneratorPlays) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    const int& changes = Count(editor.changeEvent);
    Show();
    editor.SelectShape(12);
    Advance(20);
    EXPECT_EQ(generator.shape, 12);
    const auto played = generator.GetWaveTable().GetSamples();
    const YWaveTable::Cycle& saw = YWaveShapes::GetShape(12);
    // Every 97th sample stands for the whole cycle, and the first mismatch ends the test, so a
    // wrong table gives one message and not hundreds.
    for (int index = 0; index < YWaveTable::Size; index += 97)
        ASSERT_NEAR(played[size_t(index)], saw[size_t(index)], 1e-6) << index;
    EXPECT_GE(changes, 1);
    EXPECT_EQ(editor.Find<YControlValue>("Shape")->GetValue()->GetText(), "Saw");

    // The mode is changed once by a real click and once by calling the handler, so both the
    // button's wiring and the handler itself are covered.
    Click(At(*editor.Find<YButton>("ModeNormal")));
    EXPECT_EQ(generator.mode, YSignalGenerator::Mode::Normal);
    editor.OnModeButton(YSignalGenerator::Mode::Harmonics);
    EXPECT_EQ(generator.mode, YSignalGenerator::Mode::Harmonics);
}

TEST_F(GeneratorEditors, TheHostMayCloseTheEditorWhileItsShapeMenuIsOpen) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Fix(editor, {500, 300});
    Show();
    // Queued before the click, because the click is what opens the menu: the load and the close
    // are meant to arrive while it is still open, and code after the click would come too late.
    Queue([&] {
        generator.Load(YXMLItem("value")); // the host loads a state
        window.CloseWindow();
    });
    Click(At(editor.GetViewer()), Button::Right);
    Advance(20);
    // The loaded item is empty and names no shape, so the generator ends on the sine. It outlives
    // the closed window and can still be read.
    EXPECT_EQ(generator.shape, YWaveShapes::Sine);
}

TEST_F(GeneratorEditors, TheViewerDrawsTheCycleThatTheGeneratorPlays) {
    // A mix of everything that shapes the cycle: a morph between two shapes, a drawn shape, steps, smoothing and a
    // phase shift. Each point that the viewer draws is the level that the audio reads at that phase.
    YSignalGenerator& generator = Variable(YSignalGenerator());
    // A fractional shape is the morph: 2.3 lies between shapes 2 and 3.
    generator.shape = 2.3;
    generator.envelope.points = {{0, -1}, {0.3, 0.8}, {1, -1}};
    generator.envelope.points[1].type = YCurveType::Sines;
    generator.envelope.points[1].c = 0.4;
    generator.envelopeDepth = 0.6;
    generator.steps.depth = 0.5;
    generator.steps.values[1] = 0.9f;
    generator.steps.types[1] = 9;
    generator.smoothness = 0.3;
    generator.operations.phase = 0.25;
    // The fields above were written directly, past the editor, so the cycle has to be rebuilt
    // before anything draws or reads it.
    generator.UpdateWaveform();
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Fix(editor, {500, 300});
    Show();
    const auto& drawn = editor.GetViewer().GetDrawnCurve();
    ASSERT_GT(drawn.size(), 300u);
    EXPECT_EQ(drawn.front().phase, 0);
    // The points are evenly spaced and the last one stops a step short of 1, since phase 1 is
    // phase 0 again. With 400 points it lies at 0.9975, and adding 1/400 gives 1.
    EXPECT_NEAR(drawn.back().phase + 1.0 / double(drawn.size()), 1, 1e-12) << "one whole cycle across the viewer";
    // Each starts at the opposite end of the range, so the first level replaces both.
    double lowest = 1, highest = -1;
    for (const auto& point : drawn) {
        ASSERT_NEAR(point.level, generator.LookupWave(point.phase), 1e-5) << point.phase;
        lowest = std::min(lowest, point.level);
        highest = std::max(highest, point.level);
    }
    // A silent cycle would pass each comparison above, so the spread of the levels is checked as
    // well.
    EXPECT_GT(highest - lowest, 0.5) << "the test draws a real wave";
}

TEST_F(GeneratorEditors, TheViewerShiftsThePhase) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Fix(editor, {500, 300});
    Show();
    YSignalGeneratorViewer& viewer = editor.GetViewer();
    Wheel(At(viewer), 1);
    EXPECT_NEAR(generator.operations.phase, 0.01, 1e-12);
    DoubleClick(At(viewer));
    EXPECT_EQ(generator.operations.phase, 0);
    // Two widths of travel push the phase past its limit. The result must be exactly 1: the drag
    // clamps and does not wrap round to 0.
    Drag(viewer, {viewer.GetInclusiveClientRect().Width() * 2, 0});
    EXPECT_EQ(generator.operations.phase, 1) << "the phase stops at a whole cycle";
}

TEST_F(GeneratorEditors, ADescriptionChoosesAShapeByName) {
    // Must come before the first Load, which can build the editor's element only once its creator
    // is registered.
    RegisterGeneratorEditorCreators();
    Load(window, R"(<window><vertical><signalgeneratoreditor id="sine" type="Sine"/></vertical></window>)");
    EXPECT_EQ(window.Find<YSignalGeneratorEditor>("sine")->GetGenerator().shape, 5);
    EXPECT_THROW(Load(window, R"(<window><vertical><signalgeneratoreditor type="Square"/></vertical></window>)"),
                 YException);

    YXMLItem state;
    // The editor is looked up by id again after the load that threw, so the failed description
    // must have left the earlier window content in place.
    window.Find<YSignalGeneratorEditor>("sine")->StoreState(state);
    EXPECT_NE(state.FindSubItem("value"), nullptr);
}

TEST_F(GeneratorEditors, TheAdvancedWindowEnablesItsCurvesByTheirSwitches) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Show();
    editor.OnAdvanced();
    YSignalGeneratorEditorAdvanced& advanced = *editor.GetAdvancedWindow();
    EXPECT_FALSE(advanced.GetTransformEditor().childrenEnabled);
    EXPECT_FALSE(advanced.Find("CustomSample")->childrenEnabled);

    YAudioData sample;
    sample.SetFormat(1, 48000, 4, true);
    const float values[] = {0.5f, -0.25f, 0.1f, 0};
    std::ranges::copy(values, sample.GetChannel(0).begin());
    // The four frames are scaled so that the peak of 0.5 becomes 1, which turns -0.25 into -0.5.
    // Frame 0 fills entries 0 to 2047 and frame 1 starts at 2048, with no blending at the border.
    advanced.SetCustomSample(sample);
    EXPECT_TRUE(generator.hasCustomSample);
    EXPECT_EQ(generator.customSample[0], 1.f);
    EXPECT_EQ(generator.customSample[2047], 1.f);
    EXPECT_EQ(generator.customSample[2048], -0.5f);
    EXPECT_TRUE(advanced.Find("CustomSample")->childrenEnabled);
    EXPECT_THROW(advanced.SetCustomSample(YAudioData()), YException);
}

using HarmonicsGenerators = YTest::ControlRig;

TEST_F(HarmonicsGenerators, AStoredPathIsOpenedOnlyWhenItIsALocalFile) {
    const YTest::TemporaryFolder folder;
    // Four bytes are no playable sound, and need not be: the check concerns the path and the kind
    // of file, not the content.
    const YString file = YString::FromUTF8(folder.Write("note.wav", "RIFF"));
    const auto in = [&](const char* name) { return YString::FromUTF8(folder.Path(name)); };
    // One ordinary file is accepted. Refused are a folder, a missing file, devices, network shares
    // with either kind of slash, a web address, and a reserved device name that hides behind a
    // folder and an extension.
    const struct {
        YString path;
        bool safe;
    } cases[] = {
        {file, true},           {YString::FromUTF8(folder.Path()), false}, {in("missing.wav"), false},
        {"/dev/zero", false},   {"//server/share/note.wav", false},        {"\\\\server\\share\\note.wav", false},
        {"\\\\.\\COM1", false}, {"http://example.org/note.wav", false},    {in("NUL.wav"), false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(YSignalGeneratorEditorHarmonicsGenerator::IsLocalRegularFile(entry.path), entry.safe)
            << entry.path.ToUTF8();
}

TEST_F(HarmonicsGenerators, AShortSampleIsPaddedWithSilenceAndEveryReaderIsOffered) {
    YAudioData sample;
    sample.SetFormat(2, 44100, 10000, true);
    std::ranges::fill(sample.GetChannel(1), 0.5f);
    // 10000 frames grow to 16384, the next power of two. Frames 9999 and 10000 are the two sides
    // of the seam: the sound stays at the front and the silence follows it directly.
    const YAudioData padded = YSignalGeneratorEditorHarmonicsGenerator::PadForAnalysis(sample);
    ASSERT_EQ(padded.GetFrameCount(), 16384);
    EXPECT_EQ(padded.GetChannel(1)[9999], 0.5f);
    EXPECT_EQ(padded.GetChannel(1)[10000], 0.f);
    sample.SetFormat(1, 44100, 100, true);
    EXPECT_EQ(YSignalGeneratorEditorHarmonicsGenerator::PadForAnalysis(sample).GetFrameCount(), 100)
        << "too short for any analysis";

    const YFileFilter filter = YSignalGeneratorEditorHarmonicsGenerator::MakeAudioFileFilter();
    for (const char* extension : {"wav", "yaf", "aif", "aiff", "mp3", "flac"})
        EXPECT_TRUE(filter.Accepts(YString("a.") + extension)) << extension;
}

TEST_F(HarmonicsGenerators, ANewSeedMakesNewHarmonicsAndTheWindowShowsThem) {
    YSignalGenerator& generator = Variable(YSignalGenerator());
    generator.mode = YSignalGenerator::Mode::Harmonics;
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Show();
    editor.OnHarmonicsGenerator();
    // Hides the rig's own window for the rest of the test.
    YSignalGeneratorEditorHarmonicsGenerator& window = *editor.GetHarmonicsGeneratorWindow();
    Advance(20);
    // Copied after the window has opened and settled, so that a difference found later comes from
    // the new seed and not from the opening.
    const YHarmonics::Values before = generator.harmonics.magnitudes;
    const uint64_t seed = generator.harmonics.seed;
    window.OnNewSeed();
    EXPECT_NE(generator.harmonics.seed, seed);
    EXPECT_NE(generator.harmonics.magnitudes, before);
    EXPECT_EQ(window.GetLog().GetText(), "Sample not loaded or too short.");
}

/// A mono 16-bit WAV file of a sine.
std::string MakeSineWav(double frequency, int frames) {
    std::string data;
    // Writes the lowest byte first, as WAV requires: the value 0x1234 in two bytes becomes 34 12.
    const auto put = [&](uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            data += char(value >> (8 * byte) & 0xFF);
    };
    data += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: of the 44-byte header 36 remain, plus 2
    // bytes for each frame. For 44100 frames that is 88236.
    put(36 + 2 * uint32_t(frames), 4);
    data += "WAVEfmt ";
    // The format block: 16 bytes long, PCM, one channel, 44100 frames a second, 88200 bytes a
    // second, 2 bytes a frame, 16 bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
    data += "data";
    put(2 * uint32_t(frames), 4);
    // The cast to 16 bits comes first to get the signed sample, and the mask then drops the sign
    // extension: -2 becomes 0xFFFE.
    for (int frame = 0; frame < frames; ++frame)
        put(uint32_t(int16_t(20000 * std::sin(2 * std::numbers::pi * frequency * frame / 44100))) & 0xFFFF, 2);
    return data;
}

TEST_F(HarmonicsGenerators, LoadFileAnalysesASampleIntoHarmonics) {
    const YTest::TemporaryFolder folder;
    YSignalGenerator& generator = Variable(YSignalGenerator());
    generator.mode = YSignalGenerator::Mode::Harmonics;
    // Set before the editor and its harmonics window exist, so that the window meets the path when
    // it opens.
    generator.harmonics.sampleFilePath = "/dev/zero"; // from a state that came from anywhere
    auto& editor = Add<YSignalGeneratorEditor>("editor", &generator);
    Show();
    editor.OnHarmonicsGenerator();
    YSignalGeneratorEditorHarmonicsGenerator& window = *editor.GetHarmonicsGeneratorWindow();
    EXPECT_EQ(generator.sampleAnalysis.GetSample().GetFrameCount(), 0) << "a device is never opened";

    // One second of sound, which holds exactly 220 periods.
    const std::string path = folder.Write("tone.wav", MakeSineWav(220, 44100));
    window.AnalyseFile(YString::FromUTF8(path));
    EXPECT_EQ(generator.harmonics.sampleFilePath, YString::FromUTF8(path));
    EXPECT_TRUE(window.GetLog().GetText().StartsWith("Sample analyzed successfuly."))
        << window.GetLog().GetText().ToUTF8();
    const auto& magnitudes = generator.harmonics.magnitudes;
    // The wave peaks at 20000 of 32768, about 0.61, yet more than 0.9 is expected: the magnitudes
    // are not the raw amplitude of the file.
    EXPECT_GT(magnitudes[0], 0.9f) << "a sine is its fundamental";
    EXPECT_LT(*std::max_element(magnitudes.begin() + 1, magnitudes.end()), 0.5f);
}

} // namespace
