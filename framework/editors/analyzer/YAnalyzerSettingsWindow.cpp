/*
 * Builds the modal dialog that edits an analyzer's settings through the caller's
 * YAnalyzerSettingsCopy. Plain numbers and switches are bound straight to fields of that copy,
 * while colours and enum choices go through mirror members that controls can point at. A control's
 * change event ends in Changed, which writes the mirrors back and then passes the copy on as far
 * as its Effect asks. Loading a preset runs the other way, so the mirrors must be refreshed from
 * the settings before the next Changed, which would otherwise overwrite what was loaded.
 */
#include "editors/analyzer/YAnalyzerSettingsWindow.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "dsp/spectrum/YSpectrumColors.h"
#include "editors/colors/YColorButton.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/containers/YTabSet.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "presets/YPresetManager.h"
#include "presets/YPresetTree.h"
#include "values/YValueEnum.h"
#include "values/YValueUnits.h"

#include <cmath>

namespace {

using Settings = YSpectralAnalyzerSettings;

// The selector works on viewType_, an int that is cast to and from YSpectrumViewType, so these
// names have to follow the order of the enumerators.
constexpr const char* kViewTypeNames[] = {"Normal", "1/3 oct", "1 oct"};

// The value writes through the pointer, so the variable has to outlive the control made from it.
// The maximum is in the variable's own unit, where 1 is 100%: the 0.2 passed for smoothness ends
// its tracker at 20%.
std::unique_ptr<YValuePercents> Percent(double* variable, double maximum, double controlDefault) {
    auto value = std::make_unique<YValuePercents>(variable, 0.0, maximum);
    value->SetDefaultNumber(controlDefault);
    return value;
}

std::unique_ptr<YValueNumber<double>> Decibels(double* variable, Settings::Range<double> range, double controlDefault) {
    auto value = std::make_unique<YValueNumber<double>>(variable, range.minimum, range.maximum);
    value->SetDefaultNumber(controlDefault);
    value->SetFormat(u"{+0.2} dB"_y);
    return value;
}

YTracker& AddTracker(YControl& parent, const char* id, const char* caption, std::unique_ptr<YValue> value,
                     const char* help) {
    auto& tracker = parent.Create<YTracker>(YString(id), std::move(value));
    tracker.SetHelp(TranslateString(help));
    parent.AddLabeledControl(TranslateString(caption), tracker);
    return tracker;
}

// The button flips the caller's bool itself through the switched reference, so handlers on
// changeEvent find the new state already in the settings. Both switchable and unswitchable are
// set, as a click has to be able to turn it on and off again. A null help is skipped, as for the
// graph buttons.
YButton& AddSwitch(YLayout& row, const char* id, const YString& caption, YStdIcon icon, bool& variable, YStdFont font,
                   int height, const char* help) {
    auto& button = row.Create<YButton>(YString(id), YContent(caption, YContentData::Image(icon)));
    button.switchable = true;
    button.unswitchable = true;
    button.SetSwitchedReference(&variable);
    button.SetButtonLook(false);
    button.SetFont(font);
    button.minimumClientSize.height = height;
    if (help)
        button.SetHelp(TranslateString(help));
    return button;
}

} // namespace

// The window is a local object: ShowModal runs it, and leaving this function destroys it together
// with its controls. The settings are held by reference, so the caller's copy has to last until
// then.
void YAnalyzerSettingsWindow::Show(YControl* owner, YAnalyzerSettingsCopy& settings, Options options) {
    YAnalyzerSettingsWindow window(owner, settings, options);
    window.ShowModal(owner);
}

// The order matters. The mirrors are filled before a control is bound to them, the preset managers
// exist before the bars that take them by reference, and UpdateControlStates comes last because it
// uses the groups that AddAppearancePanel creates.
YAnalyzerSettingsWindow::YAnalyzerSettingsWindow(YControl* owner, YAnalyzerSettingsCopy& settings, Options options)
    : YWindow(owner, "AnalyzerSettings", TranslateString("Analyzer settings"), false), settings_(settings),
      options_(options) {
    minimumClientSize.width = 300;
    TakeColors();
    Settings& s = settings_.settings;
    // Enum choices are kept as ints because the value objects of the selectors write through
    // pointers to them; Changed casts them back.
    channelMode_ = int(s.channelMode);
    windowType_ = int(s.windowType);
    viewType_ = int(s.viewType);

    presets_ = std::make_unique<YPresetManager>(
        u"YSpectralAnalyzer"_y, YPresetOwner::Of([this](YXMLItem& preset) { settings_.StoreToPreset(preset); },
                                                 [this](const YXMLItem& preset) {
                                                     // LoadFromPreset has already applied the settings
                                                     // with a rebuild, so Changed isn't needed here. What
                                                     // is left is to copy the loaded colours and enum
                                                     // choices into the mirrors; with stale ones, the
                                                     // next edit of some other control would put the old
                                                     // colours and modes back over the preset.
                                                     settings_.LoadFromPreset(preset);
                                                     TakeColors();
                                                     channelMode_ = int(settings_.settings.channelMode);
                                                     windowType_ = int(settings_.settings.windowType);
                                                     viewType_ = int(settings_.settings.viewType);
                                                     Invalidate();
                                                     UpdateControlStates();
                                                 }));
    colorMapPresets_ = std::make_unique<YPresetManager>(
        u"YValueToColor5"_y, YPresetOwner::Of(
                                 [this](YXMLItem& preset) {
                                     // StoreColorSet serves both directions, and the context
                                     // decides whether it writes the preset or reads it. These
                                     // presets carry the five sonogram colours alone and leave the
                                     // other settings as they are.
                                     YStoreContext context = YStoreContext::Storing(preset);
                                     StoreColorSet(context, settings_.settings.sonogramColors);
                                 },
                                 [this](const YXMLItem& preset) {
                                     YStoreContext context = YStoreContext::Loading(preset);
                                     StoreColorSet(context, settings_.settings.sonogramColors);
                                     // TakeColors has to come before Changed: Changed copies
                                     // sonogramColors_ into the settings, so in the reverse order
                                     // the old colours would overwrite those just loaded.
                                     TakeColors();
                                     Changed(Effect::Display);
                                     Invalidate();
                                 }));
    prefilteringPresets_ = std::make_unique<YPresetManager>(
        u"YSpectralAnalyzerPrefilter"_y, YPresetOwner::Of(
                                             [this](YXMLItem& preset) {
                                                 YStoreContext context = YStoreContext::Storing(preset);
                                                 settings_.settings.prefiltering.Serialize(context);
                                             },
                                             [this](const YXMLItem& preset) {
                                                 YStoreContext context = YStoreContext::Loading(preset);
                                                 settings_.settings.prefiltering.Serialize(context);
                                                 Changed(Effect::Apply);
                                                 Invalidate();
                                             }));
    // Runs when all three managers exist and before a bar is made from one of them, so that a
    // first start has the built-in presets on file by then.
    OfferBuiltInPresets();
    CreatePresetBar(*this, *presets_);

    AddOkCancelButtons(*this);
    AddTopRow(*this);

    AddLayout<YLayoutOccupyBorder>(0, 6, 0, 0);
    auto& tabs = AddLayout<YLayoutTop>().Create<YTabSet>("Header", true);
    tabs.SetFont(YStdFont::Large1);
    tabs.SetHelp(TranslateString(
        "<name>Settings tab</name> contains the main analyzers settings - measurement & display options. "
        "<name>Prefiltering tab</name> contains a weighting filter settings. This basically lets you adjust gain to "
        "each frequency and can be used to simulate human auditory system for example."));
    auto& pages = AddLayout<YLayoutSwitch>();
    auto& settingsPage = pages.Create<YPanel>("Settings", false);
    auto& prefilterPage = pages.Create<YPanel>("Prefilter", false);
    tabs.AddTab(TranslateString("Settings"), &settingsPage);
    tabs.AddTab(TranslateString("Prefiltering"), &prefilterPage);

    AddBasicPanel(settingsPage);
    AddAppearancePanel(settingsPage);
    AddSonogramPanel(settingsPage);
    AddPrefilteringPage(prefilterPage);
    UpdateControlStates();
}

// Each preset is a full set of settings made from base with a few fields changed, so fields not
// named below keep base's values. The sizes are exponents: 11 is an FFT of 2^11 = 2048 points, 14
// one of 16384, and an overlapPow of 3 means an overlap of 8x.
std::vector<std::pair<YString, YSpectralAnalyzerSettings>>
YAnalyzerSettingsWindow::GetBuiltInPresets(const YSpectralAnalyzerSettings& base) {
    using enum YSpectrumViewType;
    std::vector<std::pair<YString, YSpectralAnalyzerSettings>> presets;
    const auto add = [&](const char* name, auto change) {
        YSpectralAnalyzerSettings settings = base;
        // Set for each preset, so that loading one switches the analyzer on even if base has it
        // off.
        settings.enabled = true;
        change(settings);
        presets.emplace_back(YString(name), std::move(settings));
    };
    add("Fast response", [](auto& s) { s.fftSizePow = 11, s.overlapPow = 3, s.averageLength = 0.03; });
    add("Precise", [](auto& s) {
        s.fftSizePow = 14, s.overlapPow = 3, s.averageLength = 0.3, s.superResolution = true;
        s.resolutionDecibels = -90;
    });
    add("Third octaves", [](auto& s) { s.viewType = ThirdOctaves, s.slope = 3, s.averageLength = 0.3; });
    add("Sonogram", [](auto& s) { s.sonogramEnabled = true, s.resolutionDecibels = -90, s.fftSizePow = 13; });
    add("Peak hold", [](auto& s) { s.graphs[2].enabled = true, s.decay = 0.9; });
    return presets;
}

// Both curves start as copies of base, which keeps its axis limits, and only the points are
// replaced. X is log10 of the frequency and Y the negated gain: 1000 Hz lands at x = 3 with 0 dB,
// and 100 Hz at x = 2 with +19.1, which shows that frequency 19.1 dB lower.
std::vector<std::pair<YString, YEnvelope>> YAnalyzerSettingsWindow::GetBuiltInPrefilterings(const YEnvelope& base) {
    // The curve lowers the display by its value: the A-weighting of IEC 61672, negated, at round frequencies.
    constexpr std::pair<double, double> kAWeighting[] = {{20, -50.5},  {31.5, -39.4}, {50, -30.2},   {100, -19.1},
                                                         {200, -10.9}, {500, -3.2},   {1000, 0},     {2000, 1.2},
                                                         {4000, 1},    {8000, -1.1},  {12500, -4.3}, {20000, -9.3}};
    YEnvelope flat = base, weighted = base;
    flat.points.clear();
    flat.AddEndPoints(0, 0);
    weighted.points.clear();
    for (const auto& [hertz, gain] : kAWeighting) {
        YEnvelopePoint point;
        point.Set(std::log10(hertz), -gain);
        weighted.InsertPoint(point);
    }
    weighted.points.front().SetFlag(YEnvelopePoint::FixedX);
    weighted.points.back().SetFlag(YEnvelopePoint::FixedX);
    return {{u"Flat"_y, flat}, {u"A-weighting"_y, weighted}};
}

// The five colours run from the quietest level to the loudest, with alpha in the top byte:
// 0x80000000 is half-transparent black and 0xFF0000FF opaque blue. The order of the entries is
// also that of the colour buttons in the sonogram panel.
std::vector<std::pair<YString, std::array<std::uint32_t, 5>>> YAnalyzerSettingsWindow::GetBuiltInColorMaps() {
    // Each rises from transparent silence through a half-transparent floor to full scale.
    return {
        {u"Classic"_y, {0x00000000, 0x80000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000}},
        {u"Heat"_y, {0x00000000, 0x80400000, 0xFFC00000, 0xFFFF8000, 0xFFFFFF80}},
        {u"Greys"_y, {0x00000000, 0x80000000, 0xFF505050, 0xFFA0A0A0, 0xFFFFFFFF}},
        {u"Ice"_y, {0x00000000, 0x80000020, 0xFF0040A0, 0xFF00C0FF, 0xFFE0FFFF}},
    };
}

void YAnalyzerSettingsWindow::OfferBuiltInPresets() {
    // Each kind of preset gets its built-in ones the first time, into a file of its own; a file that exists is the
    // user's and stays as it is. Without a writable folder the presets are the user's alone.
    const auto offer = [](YPresetManager& manager, auto presets, const auto& store) {
        try {
            // The presence of the file is the only mark that the presets were offered. Deleting
            // the file brings them back at the next opening, while a single preset the user has
            // removed from it stays removed.
            if (YFile::Exists(manager.GetPresetsFilePath()))
                return;
            YXMLItem document = manager.LoadDocument();
            for (auto& [name, value] : presets) {
                auto& preset = document.AddSubItem(YPresetTree::kPreset);
                preset.SetAttribute(YPresetTree::kPresetName, TranslateString(name));
                YStoreContext context = YStoreContext::Storing(preset);
                store(context, value);
            }
            // Nothing is saved before this call, so a failure while the document is being built
            // leaves no file that would block the next attempt. Each manager has its own try, so
            // failing for one still lets the others be offered.
            manager.SaveDocument(document);
        } catch (const YException&) {
        }
    };
    // Built from fresh settings with the analyzer's point count, not from the current ones, so the
    // file doesn't pick up whatever the user has set at the moment.
    offer(*presets_, GetBuiltInPresets(YSpectralAnalyzerSettings(settings_.GetAnalyzer().GetPointCount())),
          [](YStoreContext& context, YSpectralAnalyzerSettings& settings) { settings.Store(context); });
    offer(*prefilteringPresets_, GetBuiltInPrefilterings(settings_.settings.prefiltering),
          [](YStoreContext& context, YEnvelope& curve) { curve.Serialize(context); });
    offer(*colorMapPresets_, GetBuiltInColorMaps(),
          [](YStoreContext& context, std::array<std::uint32_t, 5>& colors) { StoreColorSet(context, colors); });
}

// Closes while the mirrors and preset managers still exist. Left to the base class, it would run
// after the members of this class are destroyed, with controls still pointing at them.
YAnalyzerSettingsWindow::~YAnalyzerSettingsWindow() {
    CloseWindow();
}

// Copies the packed colours from the settings into the YColor mirrors that the colour buttons
// edit. Slots 0 to kKindCount - 1 belong to the graph kinds and the last to the comparison, the
// same order as in Changed, which makes the opposite copy.
void YAnalyzerSettingsWindow::TakeColors() {
    const Settings& s = settings_.settings;
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        graphColors_[size_t(kind)] = YColor(s.graphs[size_t(kind)].color);
    graphColors_.back() = YColor(s.comparison.color);
    for (size_t i = 0; i < sonogramColors_.size(); ++i)
        sonogramColors_[i] = YColor(s.sonogramColors[i]);
}

// Carries a control's edit onward. All the mirrors are written back on each call, whichever
// control changed, so they have to be up to date beforehand. The write comes before the switch
// because ApplyDisplay and Apply push the settings to the analyzer as they stand at that moment.
void YAnalyzerSettingsWindow::Changed(Effect effect) {
    Settings& s = settings_.settings;
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        s.graphs[size_t(kind)].color = graphColors_[size_t(kind)].argb;
    s.comparison.color = graphColors_.back().argb;
    for (size_t i = 0; i < sonogramColors_.size(); ++i)
        s.sonogramColors[i] = sonogramColors_[i].argb;
    s.channelMode = YSpectralAnalyzerChannelMode(channelMode_);
    s.windowType = YSignalWindowType(windowType_);
    s.viewType = YSpectrumViewType(viewType_);
    // Found by name, as the strip is made late in the constructor by AddSonogramPanel; without it
    // nothing is redrawn. Its paint callback reads the settings, so the colours above have to be
    // stored by then.
    if (YControl* preview = Find("ColorsPreview"))
        preview->Invalidate();
    // Display stores the copy in the analyzer without ApplySettings, while Apply adds
    // ApplySettings(false) and Rebuild ApplySettings(true).
    switch (effect) {
    case Effect::Display: settings_.ApplyDisplay(); break;
    case Effect::Apply: settings_.Apply(false); break;
    case Effect::Rebuild: settings_.Apply(true); break;
    // Leaves the analyzer alone: the copy and paste buttons only need the mirrors in the settings,
    // since CopyComparison and PasteComparison push these themselves.
    case Effect::None: break;
    }
}

// Changed takes no value from the control, so this works only with controls that write to a
// setting or a mirror before they raise changeEvent. The effect is captured by value and stays
// fixed for the control. The switches that enable the analyzer or a graph add a handler of their
// own instead, which also calls UpdateControlStates.
template <class Control>
void YAnalyzerSettingsWindow::Bind(Control& control, Effect effect) {
    control.changeEvent.Add(this, [this, effect] { Changed(effect); });
}

// The options decide what appears: without full, the row has just Freeze and Normalize, and the
// panel below just Opacity and the view type. The fixedSmoothing option counts only together with
// full, since the Smoothness tracker is inside that branch.
void YAnalyzerSettingsWindow::AddTopRow(YControl& parent) {
    Settings& s = settings_.settings;
    auto& row = parent.AddLayout<YLayoutTop>();
    auto& buttons = row.Create<YPanel>("switches", false);
    auto& line = buttons.AddLayout<YLayoutHorizontal>();
    if (options_.full) {
        auto& enable = AddSwitch(line, "enabled", TranslateString("Enable"), YStdIcon::Enable, s.enabled,
                                 YStdFont::Normal, 32, "<name>Enable button</name> enables the analyzer.");
        enable.changeEvent.Add(this, [this] {
            Changed(Effect::Rebuild);
            UpdateControlStates();
        });
    }
    Bind(AddSwitch(line, "freeze", TranslateString("Freeze"), YStdIcon::Pause, s.freeze, YStdFont::Normal, 32,
                   "<name>Freeze button</name> stops processing temporarily."),
         Effect::Apply);
    Bind(AddSwitch(line, "normalize", TranslateString("Normalize"), YStdIcon::Process, s.normalize, YStdFont::Normal,
                   32, "<name>Normalize button</name> makes the loudest frequency reach 0dB."),
         Effect::Display);

    auto& top = parent.AddLayout<YLayoutOccupyBorder>(0, 6, 0, 6);
    // The layout is added for its spacing alone; the cast marks the reference as deliberately
    // unused.
    static_cast<void>(top);
    auto& values = parent.AddLayout<YLayoutTop>().Create<YPanel>("general", false);
    values.AddLayout<YLayoutGrid>(4);
    auto& opacity = AddTracker(values, "Alpha", "Opacity", Percent(&s.alpha, 1, 0.5),
                               "<name>Opacity</name> controls opacity of all analyzer graphs.");
    Bind(opacity, Effect::Display);
    if (options_.full) {
        auto averaging = std::make_unique<YValueTimeMS>(&s.averageLength, 0.0, 1.0);
        averaging->SetDefaultNumber(0.1);
        averaging->SetSteps(0.001, 0.01);
        Bind(AddTracker(values, "Averaging", "Averaging", std::move(averaging),
                        "<name>Averaging</name> makes the analyser show mean values over a specified period of time, "
                        "which makes the values \"jump\" less and display more user-friendly value, which is however "
                        "not so accurate in the time-domain."),
             Effect::Rebuild);
        if (!options_.fixedSmoothing)
            Bind(AddTracker(values, "Smoothness", "Smoothness", Percent(&s.smoothness, 0.2, 0.01),
                            "<name>Smoothness</name> makes the analyser smooth out the curve, so it contains less "
                            "buming. It approximates energy in each frequency and resulting graph should be easier to "
                            "understand."),
                 Effect::Display);
    }
    auto& view = values.Create<YSelector>("ViewType", std::make_unique<YValueEnum<YSpectrumViewType>>(
                                                          YEnumNames<YSpectrumViewType>(kViewTypeNames), &viewType_));
    view.SetHelp(TranslateString(
        "<name>View type</name> controls the way the spectrum is displayed. By default a smooth curve is presented. "
        "This view provides the best resolution and detail, but other modes (1/3 octave, 1 octave) may be easier to "
        "read."));
    values.AddLabeledControl(TranslateString("View type"), view);
    Bind(view, Effect::Display);
}

// The effect given to each control tells how far its change has to go: Rebuild for
// super-resolution, channel mode, overlap and FFT size, Display for analytical smoothing and
// resolution, which are read while drawing, and Apply for the rest. With too light an effect, a
// new control would change the stored settings without the analyzer acting on them.
void YAnalyzerSettingsWindow::AddBasicPanel(YControl& page) {
    Settings& s = settings_.settings;
    auto& panel = page.AddLayout<YLayoutTop>().Create<YPanel>("Basic");
    panel.SetCaption(TranslateString("Basic settings"), YCaptionType::Small);
    auto& checks = panel.AddLayout<YLayoutTop>();
    const auto addCheck = [&](const char* id, const char* caption, bool& variable, Effect effect, const char* help) {
        auto& box = checks.Create<YCheckBox>(YString(id), TranslateString(caption), &variable);
        box.SetHelp(TranslateString(help));
        Bind(box, effect);
    };
    addCheck("SuperResolution", "Super-resolution mode", s.superResolution, Effect::Rebuild,
             "<name>Super-resolution mode</name> activates a special processing algorithm, which provides high "
             "resolution even in low frequency spectrum. Using standard FFT algorithms you can increase FFT size to "
             "get better bass resolution, but this also slows down the response. Super-resolution mode performs "
             "complicated processing, which keeps quick response in high frequencies as they are naturally quicker, "
             "but also highly enhances bass spectrum resolution. It requires additional CPU power.");
    addCheck("MaximizedSmoothing", "Analytical smoothing", s.maximizedSmoothing, Effect::Display,
             "<name>Analytical smoothing mode</name> activates a more complicated smoothing algorithm, which provides "
             "more accurate results, however it may require much more CPU power. Unlike normal smoothing this method "
             "doesn't change proportions of frequencies with higher magnitudes. It is useful mostly for technical "
             "analysis and for most musical signals it is often better to use the default smoothing method.");
    addCheck("EnableWhenHidden", "Enable when hidden", s.enableWhenHidden, Effect::Apply,
             "<name>Enable when hidden</name> causes the engine to process even when GUI is hidden. Otherwise the "
             "sonogram is stopped, therefore will not be immediately available when the GUI is shown again.");

    auto& grid = panel.Create<YPanel>("values", false);
    panel.AddLayout<YLayoutTop>().AddControl(grid);
    grid.AddLayout<YLayoutGrid>(4);
    Bind(AddTracker(grid, "Slope", "Slope", Decibels(&s.slope, Settings::kSlopeRange, 3),
                    "<name>Slope</name> makes the analyser increase magnitude of higher frequencies, since they are "
                    "typically lower in energy. 3dB per octave is a typical value, which makes pink noise horizontal "
                    "as pink noise contains equal energy in each octave. Therefore if you set slope to 3dB, the "
                    "response would be the same for the FFT and 1/3 octave graphs."),
         Effect::Apply);
    Bind(AddTracker(grid, "Deharmonize", "Deharmonize", Percent(&s.deharmonize, 1, 0),
                    "<name>Deharmonize</name> tries to remove harmonics in the content and leave only fundamentals. "
                    "This may help you find the dominant frequencies in the signal."),
         Effect::Apply);
    Bind(AddTracker(grid, "Decay", "Decay", Percent(&s.decay, 1, 0),
                    "<name>Decay</name> controls the speed the magnitudes return to the minimum value, the silence. "
                    "It is an alternative to averaging, which affects both the speed the frequencies gain and lose "
                    "their magnitudes. With 0% the magnitude goes to minimum immediately. With 100% it stays the same "
                    "forever, so it makes it basically computes the maximum."),
         Effect::Apply);
    Bind(AddTracker(grid, "Gain", "Gain", Decibels(&s.gain, Settings::kGainRange, 0),
                    "<name>Gain</name> makes all frequencies change magnitude by specified amount. This has no "
                    "meaning when normalization is enabled."),
         Effect::Apply);
    // The setting is a negative integer, the depth of the display below its top, so -60 shows a
    // range of 60 dB. Being an int, it can't use Decibels, which binds doubles.
    auto resolution = std::make_unique<YValueNumber<int>>(&s.resolutionDecibels, Settings::kResolutionRange.minimum,
                                                          Settings::kResolutionRange.maximum);
    resolution->SetDefaultNumber(-60);
    resolution->SetSteps(1, 10);
    resolution->SetFormat(u"{0} dB"_y);
    Bind(AddTracker(grid, "Resolution", "Resolution", std::move(resolution),
                    "<name>Resolution</name> defines vertical range on the display. Human auditory system has a "
                    "resolution of about 90dB and the relevant range is usually less than 60dB. However you may want "
                    "to use a higher resolution to check for technical problems - aliasing, distortion etc."),
         Effect::Display);
    Bind(AddTracker(grid, "TimeResolution", "Time resolution", Percent(&s.timeResolution, 1, 0),
                    "<name>Time resolution</name> improves time resolution, but lowers spectral resolution. This is "
                    "typically useful for more scientific analyses, where the signal is moving quickly and you need "
                    "to follow its movements quickly. This is often advantageous for sonograms with very high FFT "
                    "sizes."),
         Effect::Apply);
    Bind(AddTracker(grid, "PeakDetection", "Peak detection", Percent(&s.peakDetection, 1, 0),
                    "<name>Peak detection</name> tries to remove skirts of separate sinusoids letting you view the "
                    "frequencies contained in your audio material. This may be handy when performing more scientific "
                    "analyses."),
         Effect::Apply);
    Bind(AddTracker(grid, "PeakThreshold", "Peak threshold",
                    Decibels(&s.peakDetectionThreshold, Settings::kPeakThresholdRange, -40),
                    "<name>Peak threshold</name> defines the level of a peak below the maximum used for peak "
                    "detection. You can use this to control which peaks get through and get rid of small "
                    "insignificant ones."),
         Effect::Apply);
    auto& channels = grid.Create<YSwitcher>(
        "ChannelMode", std::make_unique<YValueEnum<YSpectralAnalyzerChannelMode>>(
                           YEnumNames<YSpectralAnalyzerChannelMode>(kSpectralAnalyzerChannelModeNames), &channelMode_));
    channels.SetHelp(TranslateString(
        "<name>Channel mode</name> defines which channels should be analyzed. By default all channels are merged into "
        "a mono sum, which is then analyzed. However you may want to analyze separate channels or display left and "
        "right channel at once."));
    grid.AddLabeledControl(TranslateString("Channel mode"), channels);
    Bind(channels, Effect::Rebuild);
    // The variable holds the exponent, not the factor: the default of 2 stands for 2^2 = 4. The
    // FFT size below works alike, where 12 gives 4096 points.
    auto overlap = std::make_unique<YValue2Pow>(&s.overlapPow, Settings::kOverlapPowRange.minimum,
                                                Settings::kOverlapPowRange.maximum);
    overlap->SetDefaultNumber(2);
    overlap->SetFormat(u"{0}x"_y);
    Bind(AddTracker(grid, "Overlap", "Overlap", std::move(overlap),
                    "<name>Overlapping</name> makes the analyser perform multiple FFT processing on the same data "
                    "which results in better precision at the cost of higher CPU impact. With higher overlapping the "
                    "response also speeds up."),
         Effect::Rebuild);
    auto size = std::make_unique<YValue2Pow>(&s.fftSizePow, Settings::kFFTSizePowRange.minimum,
                                             Settings::kFFTSizePowRange.maximum);
    size->SetDefaultNumber(12);
    Bind(AddTracker(grid, "FFTSize", "FFT size", std::move(size),
                    "<name>FFT size</name> defines FFT processing block size. It basically controls the resolution. "
                    "However for higher resolution in bass content it is recommended to use super-resolution mode "
                    "instead as it keeps the quick response in higher frequencies."),
         Effect::Rebuild);
    auto& window =
        grid.Create<YSwitcher>("WindowType", std::make_unique<YValueEnum<YSignalWindowType>>(
                                                 YEnumNames<YSignalWindowType>(kSignalWindowTypeNames), &windowType_));
    window.SetHelp(TranslateString(
        "<name>Window type</name> defines type of the window used to preprocess source samples. This has several "
        "consequences in the frequency response, but it is a little scientific parameter. If you do not have specific "
        "requirements you can just leave this default."));
    grid.AddLabeledControl(TranslateString("Window type"), window);
    Bind(window, Effect::Apply);
}

// For each graph kind there is a switch in the upper row and a group of options below. The switch
// writes the graph's enabled flag, and UpdateControlStates then shows or hides the group with the
// same index, so both have to use the same numbering. The comparison has no switch in that row;
// its group takes the index kKindCount, one past the kinds.
void YAnalyzerSettingsWindow::AddAppearancePanel(YControl& page) {
    Settings& s = settings_.settings;
    auto& panel = page.AddLayout<YLayoutTop>().Create<YPanel>("Appearance");
    panel.SetCaption(TranslateString("Appearance"), YCaptionType::Small);
    auto& buttons = panel.AddLayout<YLayoutTop>();
    auto& groups = panel.AddLayout<YLayoutHorizontal>();
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind) {
        auto& enable = AddSwitch(buttons, "Enable", TranslateString(kGraphNames[kind]), YStdIcon::Enable,
                                 s.graphs[size_t(kind)].enabled, YStdFont::Bold, 24, nullptr);
        enable.changeEvent.Add(this, [this] {
            Changed(Effect::Rebuild);
            UpdateControlStates();
        });
        auto& group = AddGraphGroup(panel, s.graphs[size_t(kind)], graphColors_[size_t(kind)], kind, kGraphNames[kind]);
        groups.AddControl(group);
    }
    if (options_.comparison) {
        auto& group =
            AddGraphGroup(panel, s.comparison, graphColors_.back(), YSpectrumCombiner::kKindCount, "Comparison");
        groups.AddControl(group);
    }
}

// The index tells two sorts of group apart: below kKindCount it is a graph kind that can be copied
// to the clipboard, and kKindCount itself is the comparison, which has its own Show box and a
// paste button. The panel is recorded in groups_ under that index for UpdateControlStates. The
// graph and colour are taken by reference because the controls write to them as long as the window
// lives.
YPanel& YAnalyzerSettingsWindow::AddGraphGroup(YControl& panel, Settings::Graph& graph, YColor& color, int index,
                                               const char* caption) {
    auto& group = panel.Create<YPanel>(YString(caption));
    group.SetCaption(TranslateString(caption), YCaptionType::Small);
    groups_[size_t(index)] = &group;
    // The options repeat in each group, so their help texts are set only in the first one.
    const bool first = index == 0;
    auto& column = group.AddLayout<YLayoutVertical>();
    const auto addCheck = [&](const char* id, const char* text, bool& variable, const char* help) {
        auto& box = column.Create<YCheckBox>(YString(id), TranslateString(text), &variable);
        if (first)
            box.SetHelp(TranslateString(help));
        Bind(box, Effect::Display);
    };
    if (index == YSpectrumCombiner::kKindCount) {
        auto& box = column.Create<YCheckBox>("ComparisonEnable", TranslateString("Show"), &graph.enabled);
        Bind(box, Effect::Display);
    }
    addCheck("ShowPeaks", "Show peaks", graph.peaks,
             "<name>Show peaks</name> enables detection of frequencies with highest magnitudes. Displayed are those "
             "frequencies, which are at most 20dB lower than the maximum, and there may be at most 8 of them. Note "
             "that this feature requires additional CPU power. ");
    addCheck("ShowColorValues", "Show sonogram", graph.showColorValues,
             "<name>Show sonogram</name> displays a small single-state sonogram in the bottom of the graph. This may "
             "help you compare relevant frequencies, because it is usually easier to compare colors than graph "
             "values.");
    addCheck("ShowColorValuesFill", "Full sonogram", graph.showColorValuesFill,
             "<name>Full sonogram</name> makes the sonogram enabled by <reference>Show sonogram</reference> fill the "
             "whole area.");
    addCheck("FillInterior", "Fill interior", graph.fill,
             "<name>Fill interior</name> makes the resulting graph filled. Note that this takes additional CPU power.");
    addCheck("OverrideColor", "Override color", graph.overrideColor,
             "<name>Override color</name> changes color of the graph to the one editable below.");
    auto& colorButton = column.Create<YColorSelectButton>("Color", &color);
    Bind(colorButton, Effect::Display);

    if (!options_.comparison)
        return group;
    if (index < YSpectrumCombiner::kKindCount) {
        auto& copy = group.AddOwnedObject(std::make_unique<YCaptionButton>("comparecopy", YStdIcon::ClipboardCopy));
        copy.help = TranslateString("<name><img icon=clipboardcopy> button</name> copies current state into a "
                                    "clipboard so you can paste into another analyzer for comparison.");
        copy.itemEvent.Add(this, [this, index] {
            // Brings the mirrors into the settings without a push; CopyComparison does the push
            // itself, so the analyzer copies with the colours and modes now on screen.
            Changed(Effect::None);
            try {
                // A false result, for a curve that is off, is ignored: nothing goes to the
                // clipboard then, and what was there stays.
                settings_.CopyComparison(YSpectrumCombiner::Kind(index));
            } catch (const YException&) {
                // The clipboard is busy; nothing was copied.
            }
        });
    } else {
        auto& paste = group.AddOwnedObject(std::make_unique<YCaptionButton>("comparepaste", YStdIcon::ClipboardPaste));
        paste.help = TranslateString("<name><img icon=clipboardpaste> button</name> pastes a comparison from system "
                                     "clipboard.");
        paste.itemEvent.Add(this, [this] {
            // PasteComparison pushes the copy, lets the analyzer take the spectrum and then pulls
            // everything back, so the mirrors have to be in the settings before it starts.
            Changed(Effect::None);
            try {
                settings_.PasteComparison();
            } catch (const YException&) {
                return; // No spectrum on the clipboard: nothing changes.
            }
            // The paste has replaced the settings with the analyzer's, so the visibility of the
            // groups is worked out again.
            UpdateControlStates();
        });
    }
    return group;
}

void YAnalyzerSettingsWindow::AddSonogramPanel(YControl& page) {
    Settings& s = settings_.settings;
    auto& panel = page.AddLayout<YLayoutTop>().Create<YPanel>("Sonogram");
    panel.SetCaption(TranslateString("Sonogram settings"), YCaptionType::Small);
    // A colour map is listed as a strip of its gradient.
    CreatePresetBar(panel, *colorMapPresets_,
                    {.menuMode = true, .rows = [this](const YXMLItem& preset, YContent& content) {
                         // A local copy, so that loading a preset for its row in the menu leaves
                         // the user's colours alone.
                         std::array<std::uint32_t, 5> colors = settings_.settings.sonogramColors;
                         YXMLItem data = YPresetTree::CopyPresetData(preset);
                         YStoreContext context = YStoreContext::Loading(data);
                         StoreColorSet(context, colors);
                         // The bitmap is shared because the row's content goes on using it after
                         // this callback has returned.
                         auto strip = std::make_shared<YBitmap>(YSize{ScaleX(200), ScaleY(24)});
                         YDrawerToYBitmap drawer(*strip);
                         DrawColorMapPreview(drawer, &colors, strip->GetRect(), strip->GetRect());
                         content = YContent::FromImage(strip);
                         return true;
                     }});
    auto& colors = panel.AddLayout<YLayoutTop>().Create<YPanel>("Colors", false);
    auto& row = colors.AddLayout<YLayoutHorizontal>();
    // The buttons edit the mirrors from the quietest stop to the loudest; the strip below them
    // follows through the invalidation in Changed.
    for (size_t i = 0; i < sonogramColors_.size(); ++i) {
        auto& button =
            row.Create<YColorSelectButton>(u"Color"_y + YString::FromInteger(int64_t(i)), &sonogramColors_[i]);
        Bind(button, Effect::Display);
    }
    YContent gradient;
    // Reads the settings at each paint, so it shows a change without being handed the new colours,
    // but only after Changed has copied them there.
    gradient.Edit().paintCallback = [this](YDrawer& drawer, const YRect& rect) {
        DrawColorMapPreview(drawer, &settings_.settings.sonogramColors, rect, rect);
    };
    // Changed looks this control up by its id, so the two strings have to match.
    auto& preview = panel.AddLayout<YLayoutTop>().Create<YStatic>("ColorsPreview", std::move(gradient), true);
    preview.minimumClientSize.height = 14;
    panel.AddLayout<YLayoutGrid>(2);
    Bind(AddTracker(panel, "SonogramAlpha", "Opacity", Percent(&s.sonogramAlpha, 1, 1),
                    "<name>Opacity</name> controls opacity of the sonogram."),
         Effect::Display);
}

// The curve editor works directly on settings.prefiltering, so a moved point is in the copy at
// once and the change event has only to apply it. For the same reason a loaded prefilter preset
// needs no more than a redraw to show up here.
void YAnalyzerSettingsWindow::AddPrefilteringPage(YControl& page) {
    Settings& s = settings_.settings;
    auto& depth = page.AddLayout<YLayoutTop>().Create<YPanel>("DepthRow");
    depth.SetCaption(TranslateString("Prefiltering curve"), YCaptionType::Small);
    // A quick choice among the curves, as from a menu.
    CreatePresetBar(depth, *prefilteringPresets_, {.menuMode = true});
    depth.AddLayout<YLayoutGrid>(2);
    Bind(AddTracker(depth, "Depth", "Depth", Percent(&s.prefilteringDepth, 1, 1),
                    "<name>Depth</name> controls the amount of prefiltering. 100% makes the analyzer follow the "
                    "prefiltering graph precisely, 0% essentially disables this feature."),
         Effect::Apply);

    // The curve in dB over log10 Hz, which the analyzer subtracts from what it shows.
    auto& editor = page.Create<YGraphEditor>("Prefiltering");
    page.SetClientLayoutControl(&editor);
    editor.minimumClientSize = {500, 300};
    // X runs in log10 Hz, so each decade has the same width: 100 Hz is 2, 1000 Hz is 3 and 10000
    // Hz is 4. Both ranges come from the envelope itself, and the frequency axis is built from the
    // same limits so that its lines fall where the curve is drawn.
    editor.rangeX = {s.prefiltering.minX, s.prefiltering.maxX};
    editor.rangeY = {s.prefiltering.minY, s.prefiltering.maxY};
    editor.SetFormatter(YGraphAxis::X, YGraphEditor::FormatLogFrequencyValue);
    editor.SetFormatter(YGraphAxis::Y, YGraphEditor::FormatDecibelValue);
    // Kept by the window, so that they outlive the editor that shows them.
    auto& frequencies =
        KeepAlive(std::make_unique<YAxisRendererFrequencyLog>(s.prefiltering.minX, s.prefiltering.maxX));
    auto& levels = KeepAlive(std::make_unique<YAxisRendererVolumedBValues>(-90, 20, 10));
    editor.SetAxisRenderer(YGraphAxis::X, &frequencies);
    editor.SetAxisRenderer(YGraphAxis::Y, &levels);
    auto& curve = KeepAlive(std::make_unique<YEnvelopeGraph>());
    curve.SetEnvelope(&s.prefiltering);
    curve.changeEvent.Add(this, [this] { Changed(Effect::Apply); });
    editor.AddGraph(curve);
    prefilteringGraph_ = &curve;
}

// Draws a colour map over a dotted background, so that transparent stops can be told from dark
// ones. The part to paint is rect, and full is the whole strip that the gradient spans: painting a
// part with the same full gives the same colours as painting all of it. Both rectangles include
// their right and bottom edges. With null colours the background alone is drawn.
void YAnalyzerSettingsWindow::DrawColorMapPreview(YDrawer& drawer, const std::array<std::uint32_t, 5>* colors,
                                                  const YRect& full, const YRect& rect) {
    drawer.FillRectangle(rect, YColor::FromRGB(0, 0, 0));
    // Or-ing with 1 gives the first odd coordinate at or after the edge: 4 becomes 5, and 5 stays.
    // The dots therefore sit on the same pixels whichever part is painted.
    for (int y = rect.top | 1; y <= rect.bottom; y += 2)
        for (int x = rect.left | 1; x <= rect.right; x += 2)
            drawer.SetPixel({x, y}, YColor::FromRGB(255, 255, 255));
    if (!colors)
        return;
    for (int x = rect.left; x <= rect.right; ++x) {
        // The right edge is inclusive, so the width is right - left + 1. For a strip from 0 to
        // 199, x = 100 gives 0.5 and x = 199 gives 0.995; the position stays below 1 as long as
        // rect lies within full.
        const double position = double(x - full.left) / (full.right - full.left + 1);
        const YColor color(YSpectrumColors::LookUpColorMap(*colors, position));
        drawer.FillRectangle({x, std::min(rect.top, rect.bottom), x, std::max(rect.top, rect.bottom)}, color);
    }
}

// Shows a graph's group only while the graph is enabled. The pointers for the graph kinds are used
// unchecked, which requires AddAppearancePanel to have run; the comparison's is checked for null,
// since the options can leave that group out. UpdateLayout comes last so that the layout takes the
// new visibility into account.
void YAnalyzerSettingsWindow::UpdateControlStates() {
    const Settings& s = settings_.settings;
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        groups_[size_t(kind)]->SetVisible(s.graphs[size_t(kind)].enabled);
    if (YPanel* comparison = groups_.back())
        comparison->SetVisible(s.comparison.enabled || options_.comparison);
    UpdateLayout();
}
