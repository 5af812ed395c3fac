/*
 * Builds the window for one band and ties each control to a field of the core's copy of that band.
 * A control writes its field first and then reports through Changed, which commits the band; the
 * core answers with changedEvent, and Refresh redraws the controls and the type buttons. Edits
 * from the table, the graph or the host's side arrive by that same event. UpdateTypeList is the
 * one place that decides the buttons' labels and looks and which of order, gain and Q can be used.
 */
#include "editors/equalizer/YBandWindow.h"

#include "base/text/YFormatter.h"
#include "base/text/YStringList.h"
#include "base/text/YTranslation.h"
#include "editors/equalizer/YEqualizerPictures.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/richtext/YSTML.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/parameters/YParameterSpec.h"
#include "values/YValueList.h"
#include "values/YValueUnits.h"

namespace {

using Field = YEqualizerEditorCore::Field;

constexpr const char* kWindowHelp =
    "<name>Band settings</name> window contains settings for the particular band and can be displayed by "
    "right-clicking on a band or from a band list (if provided).";

/// "12 dB/oct" to "120 dB/oct", one for each order.
YStringList MakeOrderTexts() {
    // A text's index is the order it stands for, because the switcher is bound to the order
    // itself. Order 0 gives 12 * 1 = 12 dB/oct and order 1 gives 12 * 2 = 24, so the list has to
    // start at 0 and include the maximum.
    YStringList texts;
    for (int order = 0; order <= BandPoint::kMaxOrder; ++order)
        texts.Add(FormatTranslated("{0} dB/oct", 12 * (order + 1)));
    return texts;
}

} // namespace

YBandWindow::YBandWindow(YControl* owner, YEqualizerEditorCore& core, const YEqualizerPictures& pictures, int band)
    : YWindow(owner, "EqBandSettings", FormatTranslated("Band {0} settings", band + 1), false), core_(core),
      pictures_(pictures), band_(band) {
    SetHelp(TranslateString(kWindowHelp));
    BandPoint& point = core.GetBand(band);
    // The clipboard works on the core's band itself, so a paste has already replaced the values
    // when its changedEvent comes.
    clipboard_.Setup(
        point, {.name = u"EqBand"_y, .filterName = TranslateString("Equalizer band"), .extensions = u"yeqb"_y}, true);
    clipboard_.Attach(*this, true, false);
    clipboard_.changedEvent.Add(this, [this] {
        // No field is named, since a paste can alter any part of the band.
        core_.Commit(band_);
        UpdateTypeList();
    });

    auto& types = AddLayout<YLayoutTop>().Create<YPanel>("bandtype", false);
    AddTypeButtons(types);

    const YDialogFooter footer = AddOkCancelButtons(*this);
    static_cast<void>(footer);

    AddLayout<YLayoutOccupyBorder>(0, 4, 0, 0);
    auto& general = AddLayout<YLayoutTop>().Create<YPanel>("settings");
    general.SetCaption(TranslateString("General"));
    general.SetHelp(
        TranslateString("<name>General panel</name> contains standard filter settings such as frequency or Q."));
    auto& invert =
        general.AddOwnedObject(std::make_unique<YCaptionButton>("InvertGain", TranslateString("Invert gain")));
    invert.help = TranslateString("<name>Invert gain</name> inverts the gain of the band, e.g. makes -6dB from +6dB.");
    invert.itemEvent.Add(this, &YBandWindow::OnInvertGain);
    general.AddLayout<YLayoutGrid>(2);

    auto frequency =
        std::make_unique<YValueFrequencyLog>(&point.x, BandPoint::kXRange.minimum, BandPoint::kXRange.maximum);
    // The same formula as in the band table, so a reset gives the same frequency in both places;
    // band 2, for example, goes to 3/7 of the range.
    frequency->SetDefaultNumber(BandPoint::kXRange.FromPosition((band + 1) / 7.0));
    frequency_ = &AddValue(general, "freq", "Frequency", std::move(frequency), Field::kFrequency,
                           "<name>Frequency</name> defines band central frequency, which has different meaning "
                           "depending of filter type.");
    q_ = &AddValue(general, "Q", "Q", std::make_unique<YValueQ>(&point.width), Field::kQ,
                   "<name>Q</name> defines bandwidth. Note that Q is an engineering term and the higher it is, the "
                   "lower the bandwidth. Therefore our implementation is trying to be more user-friendly, and by "
                   "increasing the value (thus to the right), the bandwidth is increased as well. The editor still "
                   "displays the Q value correctly.");
    auto gain =
        std::make_unique<YValueNumber<double>>(&point.y, BandPoint::kYRange.minimum, BandPoint::kYRange.maximum);
    gain->SetDefaultNumber(0);
    gain->SetFormat(YParameters::kDecibelFormat);
    gain_ = &AddValue(general, "Gain", "Gain", std::move(gain), Field::kGain,
                      "<name>Gain</name> defines how the particular frequencies are amplified or attenuated. This "
                      "parameter is used only by peak and shelf filters.");

    // Built when the first window opens and shared by the later ones.
    static const YStringList orderTexts = MakeOrderTexts();
    // Made here and not through AddValue, because a change of order must also renew the slopes
    // written on the type buttons.
    auto& order = general.Create<YSwitcher>("Order", std::make_unique<YValueList>(&point.order, orderTexts));
    order.SetHelp(TranslateString(
        "<name>Order</name> can potentially duplicate some of the filters creating steeper ones. By default, the "
        "order is 12 dB/oct using 2-pole filters. By specifying 24 dB/oct the plugin uses 4-pole filters instead "
        "etc."));
    general.AddLabeledControl(TranslateString("Order"), order);
    order.changeEvent.Add(this, [this] {
        Changed({});
        UpdateTypeList();
    });
    order_ = &order;
    // Controls in this list are redrawn by Refresh, which is how they show a value that was
    // changed elsewhere.
    valueControls_.push_back(&order);

    AddLayout<YLayoutOccupyBorder>(0, 4, 0, 0);
    auto& harmonics = AddLayout<YLayoutTop>().Create<YPanel>("Harmonics");
    harmonics.SetCaption(TranslateString("Harmonics"));
    harmonics.minimumClientSize.width = 450;
    harmonics.SetHelp(TranslateString(
        "<name>Harmonics panel</name> contains parameters of harmonics - cloned bands created at defined higher "
        "frequencies. This is often useful to remove natural noises, which usually bring some harmonics with them "
        "etc."));
    auto& linear = harmonics.AddOwnedObject(
        std::make_unique<YCaptionButton>("Linear", TranslateString("Linear"), true, &point.harmonicsLinear));
    linear.help = TranslateString(
        "<name>Linear button</name> enables the linear harmonics spacing. When the band frequency is say 100Hz, then "
        "in the default logarithmic mode the harmonics are 200Hz, 400Hz, 800Hz etc. This is suitable, because the "
        "filters themselves are logarithmic, however harmonics generated by physical instruments are not spaced this "
        "way, but rather 200Hz, 300Hz, 400Hz, 500Hz etc. In linear mode the harmonics work this way, but note that "
        "then there is only a limited set of harmonics and Q is modified to approximate a reasonable behaviour, which "
        "is not always possible.");
    linear.itemEvent.Add(this, [this] { Changed({}); });
    harmonics.AddLayout<YLayoutGrid>(2);
    // The trackers of depth, semitones and count are not kept in members, since the type of the
    // band does not decide whether they are enabled.
    AddValue(harmonics, "Depth", "Depth",
             std::make_unique<YValuePercents>(&point.harmonicsDepth, BandPoint::kHarmonicsDepthRange.minimum,
                                              BandPoint::kHarmonicsDepthRange.maximum),
             Field::kHarmonics,
             "<name>Depth</name> defines gain of the created harmonics. With maximum depth, all harmonics will have "
             "the same gain as the original band. Lower value makes higher harmonics have lower gain. Negative depth "
             "may even make one have positive and the other negative gain and is particulary useful for creative "
             "effects.");
    auto semitones = std::make_unique<YValueNumber<double>>(
        &point.harmonicsSemitones, BandPoint::kSemitonesRange.minimum, BandPoint::kSemitonesRange.maximum);
    semitones->SetDefaultNumber(12);
    AddValue(
        harmonics, "Semitones", "Semitones", std::move(semitones), Field::kHarmonicsSemitones,
        "<name>Semitones</name> defines frequency of the harmonics. For example if the band is at 100Hz and number "
        "of semitones is 12 (default), then the first harmonic will be at 200Hz (12 semitones higher), second at "
        "400Hz etc., thus logarithmically spaced harmonics. When linearily spaced harmonics are enabled, this "
        "merely changes the ratio between them. In this mode, 100Hz is followed by 200Hz, 300Hz, 400Hz, 500Hz "
        "etc.");
    // The count starts at 1 and resets to the maximum, which leaves the choice of harmonics to the
    // checkboxes below.
    auto count = std::make_unique<YValueNumber<int>>(&point.harmonicsMaxCount, 1, BandPoint::kMaxHarmonics);
    count->SetDefaultNumber(BandPoint::kMaxHarmonics);
    // Without a field the tracker opens no gesture, and its changes are committed without naming a
    // parameter.
    AddValue(harmonics, "maxcount", "Maximal count", std::move(count), {},
             "<name>Maximal count</name> defines maximum number of harmonics created.");

    auto& switches = harmonics.Create<YPanel>("HarmonicsSwitches", false);
    harmonics.AddLabeledControl(TranslateString("Harmonics"), switches);
    auto& row = switches.AddLayout<YLayoutHorizontal>();
    // Box k switches element k of the band's array, so the number of boxes must not exceed the
    // array's size. The help is set on the first box alone.
    for (int k = 0; k < BandPoint::kMaxHarmonics; ++k) {
        // The array holds plain bools, which the box binds to directly.
        auto& box = row.Create<YCheckBox>(YString::FromInteger(k), YString(), &point.harmonics[size_t(k)]);
        if (k == 0)
            box.SetHelp(TranslateString(
                "<name>Harmonics checkboxes</name> are useful to manually turn on/off particular harmonics."));
        box.changeEvent.Add(this, [this] { Changed({}); });
        valueControls_.push_back(&box);
    }

    // Events for other bands are skipped; a negative item concerns them all. The window's own
    // commits come back here too.
    core_.changedEvent.Add(this, [this](const YOnItemParams<int>& params) {
        if (params.item < 0 || params.item == band_)
            Refresh();
    });
    // Has to follow the creation of the type buttons and of order, gain and Q, all of which it
    // dereferences. Until this call the type buttons have no content.
    UpdateTypeList();
}

// Closes the window while its members are still alive, as they are destroyed only after this body
// has run.
YBandWindow::~YBandWindow() {
    CloseWindow();
}

// Makes one button for each type and starts a new row wherever YAudioFilters asks for it. The
// buttons stay blank here, because their labels depend on the order and are set by UpdateTypeList.
// Every slot of typeButtons_ gets filled, which lets the other methods dereference them without a
// check.
void YBandWindow::AddTypeButtons(YControl& panel) {
    auto& rows = panel.AddLayout<YLayoutVertical>();
    YPanel* row = nullptr;
    for (int type = 0; type < BandPoint::kTypeCount; ++type) {
        // The test for null gives the first type a row even if it is not marked as the start of
        // one.
        if (!row || YAudioFilters::StartsTypeRow(BandPoint::Type(type))) {
            row = &rows.Create<YPanel>(YString::FromInteger(type), false);
            row->AddLayout<YLayoutHorizontal>();
        }
        auto& button = row->GetLastLayout()->Create<YButton>();
        button.minimumClientSize.height = 35;
        button.SetTag(0, band_);
        button.SetTag(1, type);
        button.SetTag(2, Field::kType);
        button.clickEvent.Add(this, [this, type] {
            // The type must be written before Changed, which commits whatever the core's copy
            // holds at that moment.
            core_.GetBand(band_).type = BandPoint::Type(type);
            UpdateTypeList();
            Changed(Field::kType);
        });
        // Only ends the window with Ok; choosing the type is left to the click handler.
        button.doubleClickEvent.Add(this, [this] { EndModal(YModalValue::Ok); });
        typeButtons_[size_t(type)] = &button;
    }
}

// Creates a labeled tracker, lists it for Refresh and routes its changes to Changed. With a field
// it also opens and closes a gesture around a drag, so that the host takes the drag as one edit.
// Without one, as for the maximal count, there is neither a gesture nor a field tag.
YControlValue& YBandWindow::AddValue(YControl& grid, const YString& id, const char* caption,
                                     std::unique_ptr<YValue> value, std::optional<Field> field, const char* help) {
    auto& tracker = grid.Create<YTracker>(id, std::move(value));
    tracker.SetHelp(TranslateString(help));
    tracker.SetTag(0, band_);
    if (field)
        tracker.SetTag(2, *field);
    grid.AddLabeledControl(TranslateString(caption), tracker);
    if (field) {
        // The optional is captured by value and dereferenced later, which is valid because this
        // handler is added only when it holds a field.
        tracker.gestureBeginEvent.Add(this, [this, field] { core_.BeginGesture(band_, {*field}); });
        tracker.gestureEndEvent.Add(this, [this] { core_.EndGesture(); });
    }
    tracker.changeEvent.Add(this, [this, field] { Changed(field); });
    valueControls_.push_back(&tracker);
    return tracker;
}

// A named field is sent to the host alone: Changed(kQ) commits the range from kQ to kQ. Without a
// field the range is left to Commit.
void YBandWindow::Changed(std::optional<Field> field) {
    if (field)
        core_.Commit(band_, *field, *field);
    else
        core_.Commit(band_);
}

// Redrawing is enough, since the controls read the band's fields through their bindings. Nothing
// here may commit: a commit fires changedEvent, which calls Refresh again, and the two would never
// end.
void YBandWindow::Refresh() {
    for (YControl* control : valueControls_)
        control->Invalidate();
    UpdateCaptionBar();
    UpdateTypeList();
}

// Rebuilds all labels, because the slope shown on them follows the order: a type with a slope of
// 12 at order 2 reads 12 * 3 = 36 dB/oct. Types without a slope show their name alone.
void YBandWindow::UpdateTypeList() {
    const BandPoint& point = core_.GetBand(band_);
    for (int type = 0; type < BandPoint::kTypeCount; ++type) {
        const auto kind = BandPoint::Type(type);
        const auto& info = YAudioFilters::kFilterTypes[size_t(type)];
        // The picture in a cell of its own size, and the name in bold with the slope in italics below it.
        YString label = u"<b>"_y + TranslateString(info.displayName) + u"</b>"_y;
        if (YAudioFilters::HasSlope(kind))
            label += u"<p><i>"_y + FormatTranslated("({0} dB/oct)", info.slope * (point.order + 1)) + u"</i>"_y;
        const std::shared_ptr<const YBitmap>& picture = pictures_.GetTypePicture(kind);
        typeLabels_[size_t(type)] =
            (picture ? u"<tr><td autosize=1 valign=center><img number=0><td valign=center>"_y : u"<center>"_y) + label;
        YSTML document(typeLabels_[size_t(type)]);
        // Fills the image slot that the markup above names as number 0, so the two numbers must
        // agree.
        if (picture)
            document.SetImage(0, picture.get());
        YButton& button = *typeButtons_[size_t(type)];
        button.SetContent(YContent::FromSTML(std::move(document)));
        // The chosen type is the one button without the usual look, which sets it apart from the
        // rest.
        button.SetButtonLook(kind != point.type);
    }
    // Only the type counts here, not whether the band is on, so unlike in the table a band that is
    // off can still be adjusted.
    order_->SetEnabled(YAudioFilters::HasSlope(point.type));
    gain_->SetEnabled(YAudioFilters::HasGain(point.type));
    q_->SetEnabled(YAudioFilters::HasQ(point.type));
}

void YBandWindow::OnInvertGain() {
    double& gain = core_.GetBand(band_).y;
    gain = -gain;
    // Negating a gain of 0.0 yields -0.0, which compares equal to 0, so the test is on the size
    // and not on the sign. A gain of +6 simply becomes -6.
    if (std::abs(gain) < 1e-50)
        gain = 0; // Never -0.
    core_.Commit(band_, Field::kGain, Field::kGain);
}
