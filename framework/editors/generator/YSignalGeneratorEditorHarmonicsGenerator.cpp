/*
 * Edits the settings from which harmonics are generated, and an audio sample whose analysed
 * harmonics can be mixed in. A changed control, a new seed, a loaded file or a dragged position
 * mark first writes to the shared generator under its lock and then goes through Regenerate, which
 * analyses the sample, rebuilds the wave, redraws this window and refreshes the main editor. The
 * sample and period graphs use the window's own copies of the audio. One enum order ties together
 * the settings table, the value objects and the generator's fields.
 */
#include "editors/generator/YSignalGeneratorEditorHarmonicsGenerator.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "base/files/YPath.h"
#include "base/text/YStringList.h"
#include "base/text/YTranslation.h"
#include "dsp/audiofiles/YAudioData.h"
#include "dsp/generator/YSignalGenerator.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/values/YValueRow.h"
#include "platform/YFileSystem.h"

#include <algorithm>
#include <cmath>

namespace {

// These numbers index kSettings, values_ and the result of SettingsOf, so all of them must change
// together. The order also decides the panels, because the constructor fills them by ranges:
// kHarmonicity to kFundamentalMinimum, then kSharpen to kHarmonize, with kSampleRatio on its own.
enum Setting {
    kHarmonicity,
    kSlope,
    kFullness,
    kFundamentalMinimum,
    kSharpen,
    kNoise,
    kClean,
    kCompress,
    kHarmonize,
    kSampleRatio,
    kSettingCount
};

// Holds no maximum, because the constructor gives every setting an upper limit of 1.
struct SettingSpec {
    const char* id;
    const char* label;
    double minimum, defaultValue;
    const char* help;
};

// One row for each Setting, in the same order. The default only starts the value object;
// ReadGenerator replaces the number before the window shows it. Labels and help are kept
// untranslated and go through TranslateString when the controls are made.
constexpr SettingSpec kSettings[kSettingCount] = {
    {"Harmonicity", "Harmonicity", -1, 0.5,
     "<name>Harmonicity</name> controls the ratio between natural harmonics and those, which sound disharmonically "
     "(despite the title \"harmonics\")."},
    {"Slope", "Slope", -1, -0.5, "<name>Slope</name> defines the amount of higher harmonics compared to lower ones."},
    {"Fullness", "Fullness", 0, 0.5, "<name>Fullness</name> controls the number of generated harmonics."},
    {"FundamentalMinimum", "Fundamental minimum", 0, 0.75,
     "<name>Fundamental minimum</name> controls the minimum level of the fundamental (1st harmonic)."},
    {"Sharpen", "Sharpen", -1, 0, "<name>Sharpen</name> is a sort of soft compression/expanding unit."},
    {"Noise", "Noise", 0, 0, "<name>Noise</name> defines amount of noise added to the timbre."},
    {"Clean", "Clean", 0, 0, "<name>Clean</name> controls the threshold of a gate."},
    {"Compress", "Compress", 0, 0,
     "<name>Compress</name> smallers dynamic range of the harmonics by increasing levels of the silent ones, but "
     "keeping levels of the loud ones."},
    {"Harmonize", "Harmonize", 0, 0, "<name>Harmonize</name> creates additional higher harmonics from existing ones."},
    {"SampleRatio", "Sample ratio", 0, 1,
     "<name>Sample ratio</name> mixes the harmonics of the analysed sample with the generated ones."},
};

/// The settings in the order of `Setting`.
std::array<double*, kSettingCount> SettingsOf(YHarmonics& harmonics) {
    // The pointers lead into the generator's own harmonics, so they may be followed only while its
    // lock is held. All fields are doubles, so the compiler would not notice two swapped entries;
    // a control would then drive the wrong field.
    return {&harmonics.harmonicity, &harmonics.slope,      &harmonics.fullness, &harmonics.fundamentalMinimum,
            &harmonics.sharpen,     &harmonics.noise,      &harmonics.clean,    &harmonics.compress,
            &harmonics.harmonize,   &harmonics.sampleRatio};
}

/// The analysis window's length.
constexpr int kAnalysisFrames = 2 * YWaveTable::Size;

} // namespace

/// A vertical line at the analysis position, which the left button drags.
class YSignalGeneratorEditorHarmonicsGenerator::PositionMark : public YGraph {
public:
    // Keeps a reference to the window, through which it reaches the generator, its lock and
    // Regenerate.
    explicit PositionMark(YSignalGeneratorEditorHarmonicsGenerator& window) : window_(window) {
        colorIndex = YStdColor::Red;
    }

    void Draw(YGraphEditor& editor, YDrawer& drawer) override {
        const YRect& area = editor.GetGraphArea();
        const int x = int(std::lround(editor.ToPixelX(GetPosition())));
        // The line is left out when the position falls outside the visible part of the graph.
        if (x >= area.left && x <= area.right)
            drawer.VerticalLine(x, area.top, area.bottom, GetColor(editor, drawer));
    }
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override {
        const bool press = event.kind == YSystemEvent::LeftDown;
        // Anything but a press or a move during a drag ends here. The comma expression first
        // updates dragging_, which a button release clears and other events leave as it was, and
        // then returns false, so the event counts as not handled.
        if (!press && !(event.kind == YSystemEvent::MouseMove && dragging_))
            return dragging_ = dragging_ && event.kind != YSystemEvent::LeftUp, false;
        const YPoint point = editor.ToLocal(event);
        // Only a press within 4 scaled pixels of the line grabs it: at scale 1, with the line at
        // 200, a press at 196 to 204 does and one at 205 does not. Moves skip this test, so the
        // line keeps following a fast pointer.
        if (press && std::abs(point.x - editor.ToPixelX(GetPosition())) > editor.ScaleX(4))
            return false;
        dragging_ = true;
        {
            // The lock ends with this block, because Regenerate below takes it itself. Dragging
            // past an edge is clamped, so -0.2 is stored as 0 and 1.3 as 1.
            const YMutexLocker lock(window_.generator_.GetLock());
            window_.generator_.harmonics.samplePosition = std::clamp(editor.PixelToX(point.x), 0.0, 1.0);
        }
        editor.Invalidate();
        // Runs for the press and for each move, so the sound and both graphs follow the drag.
        window_.Regenerate();
        return true;
    }
    std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const override {
        // Uses the same 4 pixel distance as the press in HandleMouse, so the cursor shows where a
        // press would grab; keep the two equal. During a drag it stays on whatever the distance.
        if (dragging_ || std::abs(point.x - editor.ToPixelX(GetPosition())) <= editor.ScaleX(4))
            return YStdCursor::ArrowLR;
        return std::nullopt;
    }

private:
    // Reads the position from the generator each time and keeps no copy, so a change made
    // elsewhere appears at the next drawing.
    double GetPosition() const {
        const YMutexLocker lock(window_.generator_.GetLock());
        return window_.generator_.harmonics.samplePosition;
    }

    YSignalGeneratorEditorHarmonicsGenerator& window_;
    bool dragging_ = false;
};

YFileFilter YSignalGeneratorEditorHarmonicsGenerator::MakeAudioFileFilter() {
    std::vector<YString> extensions;
    // FileExtensions is one string with semicolons between the extensions; the filter wants them
    // as separate entries.
    for (const YString& extension : YString(YAudioData::FileExtensions).Split(u';'))
        extensions.push_back(extension);
    return YFileFilter(TranslateString("Audio files"), std::move(extensions));
}

// Decides whether the constructor may reopen a path that came with the generator's state. It first
// judges the text as written, then resolves links and judges the target, and finally asks the file
// system. Each failed test returns false, and the caller then leaves the file unopened.
bool YSignalGeneratorEditorHarmonicsGenerator::IsLocalRegularFile(const YString& path) {
    const auto slashed = [](YString text) {
        text.Replace(u'\\', u"/"_y);
        return text;
    };
    // Links, shares and devices: scheme://, \\server\share, //server/share, \\?\ and \\.\ paths.
    if (path.IsEmpty() || path.Find(u"://"_y) >= 0 || slashed(path).StartsWith(u"//"_y))
        return false;
    // Links are resolved before the remaining tests, so a path that looks local but leads to a
    // share or a device is judged by where it ends. An empty result counts as a refusal.
    const std::string resolved = YFileSystem::ResolveLinks(path.ToUTF8());
    if (resolved.empty())
        return false;
    YString real = slashed(YString::FromUTF8(resolved));
    // Windows gives a resolved path as \\?\C:\..., or \\?\UNC\server\... for a share.
    if (real.StartsWith(u"//?/"_y)) {
        // Cuts the four characters of the prefix: //?/C:/a.wav becomes C:/a.wav and goes on, while
        // //?/UNC/server/a.wav becomes UNC/server/a.wav and is refused on the next line.
        real = real.Mid(4);
        if (real.StartsWithNoCase(u"UNC/"_y))
            return false;
    }
    // Slashes were unified above, so one test covers both spellings of a share. The other prefixes
    // are the Unix trees that hold devices and kernel data instead of ordinary files.
    if (real.StartsWith(u"//"_y) || real.StartsWith(u"/dev/"_y) || real.StartsWith(u"/proc/"_y) ||
        real.StartsWith(u"/sys/"_y))
        return false;
    // Windows' device names, whatever the folder or extension: CON, NUL, COM1...
    const YString base = YFile::RemoveExtension(YFile::GetFileName(real)).ToUpper();
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (base == device)
            return false;
    // Matches exactly three letters and one digit, so com1.wav is refused through its base name
    // COM1, while COM10 and COMET pass.
    if (base.GetLength() == 4 && (base.StartsWith(u"COM"_y) || base.StartsWith(u"LPT"_y)) && base[3] >= u'0' &&
        base[3] <= u'9')
        return false;
    // Asks about the resolved path. A missing status, as well as a directory, gives false.
    const std::optional<YFileSystem::Status> status = YFileSystem::GetStatus(resolved);
    return status && !status->isDirectory;
}

// Extends a sample of at least one table length but less than the analysis window to exactly that
// window. With a table of S frames, S to 2S - 1 frames become 2S; S - 1 frames or fewer, and 2S or
// more, come back unchanged. Channel count and sample rate are kept, and the audio is copied to
// the start.
YAudioData YSignalGeneratorEditorHarmonicsGenerator::PadForAnalysis(const YAudioData& sample) {
    const int frames = sample.GetFrameCount();
    if (frames < YWaveTable::Size || frames >= kAnalysisFrames)
        return sample;
    YAudioData padded;
    padded.SetFormat(sample.GetChannelCount(), sample.sampleRate, kAnalysisFrames, true);
    for (int channel = 0; channel < sample.GetChannelCount(); ++channel)
        std::ranges::copy(sample.GetChannel(channel), padded.GetChannel(channel).begin());
    return padded;
}

YSignalGeneratorEditorHarmonicsGenerator::YSignalGeneratorEditorHarmonicsGenerator(YSignalGenerator& generator,
                                                                                   YSignalGeneratorEditor& editor,
                                                                                   int valueControlKind)
    : YWindow(&editor, "YSignalGeneratorHarmonicsGenerator", TranslateString("Harmonics generator"), false),
      generator_(generator), editor_(editor), sample_(std::make_unique<YAudioData>()),
      period_(std::make_unique<YAudioData>()), positionMark_(std::make_unique<PositionMark>(*this)) {
    SetCaptionType(YCaptionType::Normal);
    SetHelp(TranslateString("<name>Harmonics generator</name> is a powerful tool, that can generate various "
                            "harmonics-based timbres and even analyze a sample file and extract harmonics from it."));
    for (int setting = 0; setting < kSettingCount; ++setting) {
        values_[size_t(setting)] =
            std::make_unique<YValuePercents>(kSettings[setting].defaultValue, kSettings[setting].minimum, 1.0);
    }
    // Replaces the defaults by the generator's settings while no control listens yet, so opening
    // the window regenerates nothing.
    ReadGenerator();
    AddCloseButton(*this);

    const YValueControlKind kind = valueControlKind == 2   ? YValueControlKind::ValueButton
                                   : valueControlKind == 1 ? YValueControlKind::Knob
                                                           : YValueControlKind::Tracker;
    const auto panel = [&](const char* id, const char* caption, const char* help) -> YPanel& {
        auto& made = AddLayout<YLayoutTop>().Create<YPanel>(id);
        made.SetCaption(TranslateString(caption), YCaptionType::Normal);
        made.SetHelp(TranslateString(help));
        return made;
    };
    // Makes the control for one setting in the given panel. The index selects both the table row
    // and the value object, so label, range and stored number stay together.
    const auto setting = [&](YControl& owner, int index) {
        const SettingSpec& spec = kSettings[index];
        YControlValue& control =
            CreateValueControl(owner, kind, TranslateString(spec.label), spec.id, values_[size_t(index)].get());
        control.SetHelp(TranslateString(spec.help));
        // The order matters: Regenerate builds from the generator's fields, so they are written
        // first, and harmonicsEvent goes out last, when listeners can read the finished harmonics.
        control.changeEvent.Add(this, [this] {
            WriteGenerator();
            Regenerate();
            editor_.harmonicsEvent.Post({&editor_});
        });
    };

    auto& generatorPanel = panel("Generator", "Generator",
                                 "<name>Generator</name> makes up a timbre. Touching any of its parameters changes the "
                                 "harmonics, while only the Random seed button changes their structure completely.");
    // Adds settings 0 to 3; the post-processor loop below adds 4 to 8, and the sample analyzer
    // takes 9. A setting inserted into the enum lands in a panel by its place in these ranges.
    for (int index = kHarmonicity; index <= kFundamentalMinimum; ++index)
        setting(generatorPanel, index);
    auto& seed = generatorPanel.AddLayout<YLayoutTop>().Create<YButton>("NewSeed", TranslateString("Random seed"));
    seed.SetHelp(TranslateString("<name>Random seed button</name> generates a new series of harmonics."));
    seed.clickEvent.Add(this, [this] { OnNewSeed(); });

    auto& postProcessor = panel("PostProcessor", "Post-processor",
                                "<name>Post-processor</name> transforms the timbre after the generator and the sample "
                                "analyzer were mixed by the Sample ratio.");
    for (int index = kSharpen; index <= kHarmonize; ++index)
        setting(postProcessor, index);

    auto& analyzer = Create<YPanel>("SampleAnalyzer");
    analyzer.SetCaption(TranslateString("Sample analyzer"), YCaptionType::Normal);
    analyzer.SetHelp(TranslateString("<name>Sample analyzer</name> extracts the harmonics of one period of a sample. "
                                     "It is off while no sample is loaded; only the file's path is stored."));
    SetClientLayoutControl(&analyzer);
    auto& top = analyzer.AddLayout<YLayoutTop>();
    auto& file = top.Create<YButton>("File", TranslateString("Load file"));
    file.layoutRatio.x = 0;
    file.SetHelp(TranslateString("<name>Load file button</name> lets you select a sample file to analyzer."));
    file.clickEvent.Add(this, [this] { LoadAnalysisFile(); });
    setting(analyzer, kSampleRatio);
    // Shows the analyser's status text, which ShowAnalysis replaces after every regeneration; it
    // is read-only because nothing reads it back.
    log_ = &analyzer.AddLayout<YLayoutBottom>().Create<YMultiLineEdit>("Log", YString(), false);
    log_->SetControlType(YControlType::Panel);
    log_->SetReadOnly(true);
    log_->minimumVisibleLines = 2;
    log_->layoutRatio.y = 0;

    auto& graphs = analyzer.AddLayout<YLayoutHorizontal>();
    const auto graphEditor = [&](const char* id, const char* caption, const char* help) -> YGraphEditor& {
        auto& made = graphs.Create<YGraphEditor>(id);
        made.SetCaption(TranslateString(caption), YCaptionType::Normal);
        made.SetHelp(TranslateString(help));
        made.minimumClientSize = {250, 150};
        made.SetOption(YGraphEditorOption::BottomLabels, false);
        return made;
    };
    sampleEditor_ = &graphEditor("Sample", "Sample",
                                 "<name>Sample graph</name> shows the analyzed sample and contains a position mark "
                                 "which shows the position in the sample which is analyzed and the harmonics are "
                                 "extracted from. Drag the mark to analyse another place.");
    // The mark and the images are members of this window and only lent to the graph editors, which
    // is why the destructor removes the editors first.
    sampleEditor_->AddGraph(*positionMark_, true);
    sampleEditor_->AddGraph(sampleImage_, true);
    periodEditor_ = &graphEditor("SamplePeriod", "Period",
                                 "<name>Period graph</name> shows the image of one period of the analyzed signal.");
    periodEditor_->AddGraph(periodImage_, true);
    for (YGraphEditor* made : {sampleEditor_, periodEditor_}) {
        made->rangeY = {-1, 1};
        made->SetAxisRenderer(YGraphAxis::Y, &percentAxis_);
    }

    // A stored path is opened again only when it is safe to: states and presets come from anywhere.
    YString stored;
    bool empty = false;
    {
        // Copies the path and the emptiness flag and lets go of the lock, so that checking and
        // reading the file below do not hold up other users of the generator.
        const YMutexLocker lock(generator_.GetLock());
        stored = generator_.harmonics.sampleFilePath;
        empty = generator_.sampleAnalysis.GetSample().GetFrameCount() == 0;
    }
    // A sample that the generator already holds is kept; the file is read only when there is none
    // and its path passes the check.
    if (empty && IsLocalRegularFile(stored)) {
        try {
            YAudioData sample;
            sample.LoadFile(stored);
            // Taken only after the file has been read. If loading throws, this line is not reached
            // and the generator stays as it was.
            const YMutexLocker lock(generator_.GetLock());
            generator_.sampleAnalysis.SetSample(PadForAnalysis(sample));
        } catch (const YException&) {
            // The analyser says so at the next regeneration.
        }
    }
    // Only displays what the generator holds; unlike Regenerate it rebuilds no wave and posts no
    // event, so opening the window does not count as an edit.
    ShowAnalysis();
}

YSignalGeneratorEditorHarmonicsGenerator::~YSignalGeneratorEditorHarmonicsGenerator() {
    CloseWindow();
    DeleteChildren(); // the graph editors show members of this window
}

// Goes from the generator to the value objects; WriteGenerator is the reverse. Both pair entries
// by Setting index and hold the lock while they use the pointers from SettingsOf.
void YSignalGeneratorEditorHarmonicsGenerator::ReadGenerator() {
    const YMutexLocker lock(generator_.GetLock());
    const std::array<double*, kSettingCount> settings = SettingsOf(generator_.harmonics);
    for (int index = 0; index < kSettingCount; ++index)
        values_[size_t(index)]->Set(*settings[size_t(index)]);
}

// Writes all ten settings whichever control moved. It does not touch the seed, the sample position
// or the file path, which have writers of their own.
void YSignalGeneratorEditorHarmonicsGenerator::WriteGenerator() {
    const YMutexLocker lock(generator_.GetLock());
    const std::array<double*, kSettingCount> settings = SettingsOf(generator_.harmonics);
    for (int index = 0; index < kSettingCount; ++index)
        *settings[size_t(index)] = values_[size_t(index)]->Get();
}

// Copies the audio and the status under the lock, then draws from the copies after releasing it.
// The two audio objects are assigned to and never replaced, so the pointers held by the images
// stay valid.
void YSignalGeneratorEditorHarmonicsGenerator::ShowAnalysis() {
    YString status;
    {
        const YMutexLocker lock(generator_.GetLock());
        *sample_ = generator_.sampleAnalysis.GetSample();
        *period_ = generator_.sampleAnalysis.GetPeriod();
        status = generator_.sampleAnalysis.GetStatusText();
    }
    // An empty sample or period is passed as null, so the image gets no audio instead of a
    // zero-length one.
    sampleImage_.SetAudio(sample_->GetFrameCount() > 0 ? sample_.get() : nullptr);
    periodImage_.SetAudio(period_->GetFrameCount() > 0 ? period_.get() : nullptr);
    // Skips rendering while the graph editor is not live. One test serves both editors, as they
    // are created together in the same layout.
    if (sampleEditor_->IsLive()) {
        sampleImage_.Render(*sampleEditor_);
        periodImage_.Render(*periodEditor_);
    }
    log_->SetText(status);
    sampleEditor_->Invalidate();
    periodEditor_->Invalidate();
}

// The common end of every edit here. Callers change the generator first and release its lock;
// harmonicsEvent is not posted here and is left to them.
void YSignalGeneratorEditorHarmonicsGenerator::Regenerate() {
    {
        const YMutexLocker lock(generator_.GetLock());
        // The analysis comes before the rebuild, so the wave is made with the pitch and harmonics
        // of the current sample and position. Both steps share one hold of the lock, so no other
        // holder sees a new analysis beside the old wave.
        generator_.AnalyzeSamplePitch();
        generator_.UpdateWaveform();
    }
    ShowAnalysis();
    // The main editor reads the new harmonics before the change event goes out, so its controls
    // are current when listeners react.
    editor_.Refresh();
    editor_.FireChangeEvent();
}

void YSignalGeneratorEditorHarmonicsGenerator::OnNewSeed() {
    {
        // The block ends before Regenerate, which takes the same lock again.
        const YMutexLocker lock(generator_.GetLock());
        generator_.harmonics.NewSeed();
    }
    Regenerate();
    editor_.harmonicsEvent.Post({&editor_});
}

// Reads the file before touching the generator, so a YException from loading leaves the old
// sample, path and wave in place.
void YSignalGeneratorEditorHarmonicsGenerator::AnalyseFile(const YString& path) {
    YAudioData sample;
    sample.LoadFile(path);
    {
        const YMutexLocker lock(generator_.GetLock());
        // The padded sample and its path are set under one lock, so the stored path belongs to the
        // audio in use. The path is what lets a later window load the sample again.
        generator_.sampleAnalysis.SetSample(PadForAnalysis(sample));
        generator_.harmonics.sampleFilePath = path;
    }
    Regenerate();
    editor_.harmonicsEvent.Post({&editor_});
}

void YSignalGeneratorEditorHarmonicsGenerator::LoadAnalysisFile() {
    YFileDialog dialog(this, "AudioFileAnalysis", YFileDialog::Mode::Open, TranslateString("Analyse audio file"),
                       {MakeAudioFileFilter()});
    if (dialog.ShowModal(this) != YModalValue::Ok)
        return;
    // AnalyseFile lets its exceptions through; this handler turns a YException into a message over
    // the window.
    try {
        AnalyseFile(dialog.GetFilePath());
    } catch (const YException& error) {
        ShowErrorMessage(error.GetText(), this);
    }
}
