/*
 * Edits a style in place through modal windows, so each change shows before the user has accepted
 * it. The constructor takes a snapshot of the settings, and Show puts it back unless the window
 * ends with Ok. The edits share one path: the style is given new values, it loads its definition
 * again, and Apply marks the window as changed and refreshes what is on screen. The textured
 * window builds on the same common constructor and adds a list of definitions and two size
 * factors, which it tries on a separate style before the live one takes them.
 */
#include "editors/frame/YStyleConfiguration.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "editors/colors/YColorButton.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/styles/YStyleSettings.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YTracker.h"
#include "values/YValueUnits.h"

namespace {

// Entry i labels the button that edits main colour i, so the order here must follow the style's
// colour indices. A main colour added without a label would leave a null pointer at the end of the
// array.
constexpr const char* kColorLabels[YStyleSettings::kMainColorCount] = {
    "General control background", "Control title background", "Background of editors", "Highlight of selectors"};
constexpr char kOkHelp[] = "<name><img icon=ok> button</name> accepts the settings and closes the window.";
constexpr char kCancelHelp[] = "<name><img icon=cancel> button</name> cancels any changes.";
constexpr char kWarning[] =
    "When you select different style, size of most control will change. Some properties of controls cannot be "
    "adjusted correctly until the application is restarted, so the style is fully updated only after a restart of the "
    "application.";
/// The side of a colour's square in a preset's picture, in unscaled units.
constexpr int kSwatchSize = 24;
// Serves both as the quantum of the size factors and as the step of their trackers, so from 1 the
// next values are 0.9 and 1.1.
constexpr double kResizeStep = 0.1;
constexpr int kWarningWidth = 420;

/// Text that wraps at a given width rather than widen the window.
class WrappedText final : public YStatic {
public:
    WrappedText(YControl* parent, const YString& id, YContent text, int width)
        : YStatic(parent, id, std::move(text)), width_(width) {}

    // The width is settled first and the height follows from the text wrapped at that width. At a
    // scale of 1.5 a width of 420 units becomes 630 pixels, and the text gets as many lines as it
    // then needs.
    YSize GetContentSize() const override {
        const int width = ScaleX(width_);
        return {width, ComputePlasticSize(YAxis::X, width)};
    }

private:
    int width_;
};

// Names the attribute that holds one colour of a preset: index 2 gives "value2". Storing, loading
// and drawing presets all go through it, and presets saved under another key would no longer be
// found.
YString ColorKey(int index) {
    return u"value"_y + YString::FromInteger(index);
}

void ReportError(const char* text, YControl* owner) {
    ShowErrorMessage(YContent(TranslateString(text)), owner);
}

} // namespace

// The style's dynamic type picks the window, which hands the textured window a typed reference.
// The window is owned here and lives until the return, because Restore needs the settings it saved
// on opening.
bool YBaseStyleConfiguration::Show(YBaseStyle& style, YControl& owner) {
    std::unique_ptr<YBaseStyleConfiguration> window;
    if (auto* textured = dynamic_cast<YTexturedStyle*>(&style))
        window = std::make_unique<YTexturedStyleConfiguration>(&owner.GetRoot(), *textured);
    else
        window = std::make_unique<YBaseStyleConfiguration>(&owner.GetRoot(), style);
    // Closing the window in any other way than Ok cancels too.
    if (window->ShowModal(&owner.GetRoot()) != YModalValue::Ok)
        window->Restore();
    return window->IsChanged();
}

// Prepares the state without creating a control, so that each window can lay out its own. The two
// preset callbacks capture this and work on the live style: the first writes its colours into a
// preset, the second takes them from one.
YBaseStyleConfiguration::YBaseStyleConfiguration(YControl* owner, YBaseStyle& style, Common)
    : YWindow(owner, "YBaseStyleConfiguration", TranslateString("Style configuration")), style_(style),
      presets_("ybasestyleconfiguration",
               YPresetOwner::Of(
                   [this](YXMLItem& preset) {
                       for (int i = 0; i < YStyleSettings::kMainColorCount; ++i)
                           preset.SetAttribute(ColorKey(i), style_.EditMainColor(i).ToHexString());
                   },
                   [this](const YXMLItem& preset) {
                       // A colour that the preset lacks stays as it is, since the fallback is the
                       // current colour written as hex and read back.
                       for (int i = 0; i < YStyleSettings::kMainColorCount; ++i)
                           style_.EditMainColor(i) = YColor::FromHexString(
                               preset.GetAttribute(ColorKey(i), style_.EditMainColor(i).ToHexString()));
                       // Called once after the loop, so the style is rebuilt a single time with
                       // the whole set of colours rather than once for each.
                       OnMainColorChanged();
                   })) {
    autoSaveState = true;
    saveSubcontrolState = false;
    resizable = {false, false};
    // Must happen before the user can touch a control, because Restore returns to exactly this
    // snapshot.
    style.StoreSettings(savedSettings_);
}

YBaseStyleConfiguration::YBaseStyleConfiguration(YControl* owner, YBaseStyle& style)
    : YBaseStyleConfiguration(owner, style, Common::Only) {
    AddColors(*this);
    YLayout& row = AddLayout<YLayoutTop>();
    auto& load = row.Create<YButton>("loaddef", TranslateString("Load definition"));
    load.SetHelp(TranslateString("<name>Load definition button</name> loads style resource from a file."));
    load.clickEvent.Add(this, [this] { ShowDefinitionDialog(false); });
    auto& save = row.Create<YButton>("savedef", TranslateString("Save definition"));
    save.SetHelp(TranslateString("<name>Save definition button</name> saves current style resource into a file."));
    save.clickEvent.Add(this, [this] { ShowDefinitionDialog(true); });
    AddOkAndCancel(row);
}

YBaseStyleConfiguration::~YBaseStyleConfiguration() = default;

// Fills either the window itself or a panel inside it, whichever the caller passes. The preset bar
// comes first and the colour grid gets a layout of its own.
void YBaseStyleConfiguration::AddColors(YControl& parent) {
    YPresetBarOptions options;
    options.rows = [this](const YXMLItem& preset, YContent& content) {
        const int side = ScaleY(kSwatchSize);
        // One square for each main colour, side by side. With four colours and a side of 24 the
        // picture is 96 by 24, and the second square covers columns 24 to 47, both included.
        YBitmap picture({YStyleSettings::kMainColorCount * side, side});
        for (int i = 0; i < YStyleSettings::kMainColorCount; ++i)
            picture.FillRect({i * side, 0, i * side + side - 1, side - 1},
                             YColor::FromHexString(preset.GetAttribute(ColorKey(i))));
        content = YContent::FromImage(std::make_shared<const YBitmap>(std::move(picture)));
        return true;
    };
    CreatePresetBar(parent, presets_, options);

    parent.AddLayout<YLayoutGrid>(4);
    for (int i = 0; i < YStyleSettings::kMainColorCount; ++i) {
        // The button is given a pointer to the style's own colour, so the change handler reads
        // nothing from the button and simply has the style take up its colours again.
        auto& button =
            parent.Create<YColorSelectButton>(u"maincoloreditor"_y + YString::FromInteger(i), &style_.EditMainColor(i));
        parent.AddLabeledControl(TranslateString(kColorLabels[i]), button);
        button.SetCaption(FormatTranslated("Main color {0}", i));
        button.SetHelp(
            TranslateString("<name>Color button</name> shows a color editor to configure particular color."));
        button.minimumClientSize.height = 32;
        button.enableSaveState = false;
        button.changeEvent.Add(this, [this] { OnMainColorChanged(); });
    }
}

// No click handler is attached to either button. The outcome reaches Show as the result of
// ShowModal, and that alone decides whether the settings are kept or put back.
void YBaseStyleConfiguration::AddOkAndCancel(YLayout& row) {
    auto& ok = row.Create<YButton>("ok", YButton::Kind::Ok);
    ok.SetHelp(TranslateString(kOkHelp));
    // Ends the window with Cancel, which puts the settings of its opening back.
    row.Create<YButton>("cancel", YButton::Kind::Cancel).SetHelp(TranslateString(kCancelHelp));
}

// Call it last, once the style has loaded its definition: it only marks the change and redraws, so
// windows refreshed earlier would show the former look.
void YBaseStyleConfiguration::Apply() {
    changed_ = true;
    style_.RefreshWindows();
    Invalidate();
}

// The edited colours are stored before the definition is loaded again, so that the reload works
// with them.
void YBaseStyleConfiguration::OnMainColorChanged() {
    style_.StoreMainColors();
    style_.LoadDefinition();
    Apply();
}

// One dialog serves both directions, and the flag selects its mode, its title and what happens to
// the chosen path. Leaving it without Ok touches neither the style nor a file.
void YBaseStyleConfiguration::ShowDefinitionDialog(bool save) {
    YFileDialog dialog(this, "BaseStyleLoadDialog", save ? YFileDialog::Mode::Save : YFileDialog::Mode::Open,
                       TranslateString(save ? "Save style definition" : "Load style definition"),
                       {YFileFilter(TranslateString("Style definition files"), {u"yrf"_y})});
    if (dialog.ShowModal(this) != YModalValue::Ok)
        return;
    if (save)
        SaveDefinition(dialog.GetFilePath());
    else
        LoadDefinition(dialog.GetFilePath());
}

// Loads straight into the live style and rolls back from a copy in memory if any step throws. A
// file that cannot be read ends in the same message as one with bad contents.
void YBaseStyleConfiguration::LoadDefinition(const YString& path) {
    // The style keeps what it has until the new definition has proved whole; then it takes it.
    YMemoryStream previous;
    // Taken before the try block: if the copy itself fails, the exception goes to the caller and
    // the style has not been touched.
    style_.SaveResources(previous);
    try {
        const YBytes bytes = YFile::Load(path);
        YMemoryStream stream(bytes);
        style_.LoadResources(stream);
        style_.LoadDefinition();
    } catch (const YException&) {
        // Writing left the stream at its end, so without the rewind there would be nothing to read
        // back.
        previous.Seek(0);
        // The failure may have come after part of the style was replaced, so both the resources
        // and the definition built from them are loaded again.
        GuardEntry("YBaseStyleConfiguration::OnLoadDefinition", [&] {
            style_.LoadResources(previous);
            style_.LoadDefinition();
        });
        // Returns before Apply, so a failed load neither counts as a change nor refreshes the
        // windows.
        return ReportError("Error loading specified style definition.", this);
    }
    Apply();
}

// Only reads the style, hence no call of Apply: saving a definition does not mark the window as
// changed.
void YBaseStyleConfiguration::SaveDefinition(const YString& path) {
    try {
        YFile::Save(path, [&](YStream& stream) { style_.SaveResources(stream); });
    } catch (const YException&) {
        ReportError("Error saving specified style definition.", this);
    }
}

// Loads the snapshot of the constructor and then the definition that goes with it, in that order.
// Apply follows because the style's windows have already been showing the edits.
void YBaseStyleConfiguration::Restore() {
    GuardEntry("YBaseStyleConfiguration::OnCancel", [&] {
        style_.LoadSettings(savedSettings_);
        style_.LoadDefinition();
    });
    Apply();
}

// The size factors start from the style's current settings, so choosing a definition without
// touching the trackers keeps the size.
YTexturedStyleConfiguration::YTexturedStyleConfiguration(YControl* owner, YTexturedStyle& style)
    : YBaseStyleConfiguration(owner, style, Common::Only), textured_(style), resizeX_(style.GetSettings().resizeX),
      resizeY_(style.GetSettings().resizeY) {
    YLayout& buttons = AddLayout<YLayoutBottom>();
    YLayout& column = AddLayout<YLayoutVertical>();

    YContent text = YContent::FromMarkup(TranslateString(kWarning));
    text.Edit().alignment = YAlignment::LeftTop;
    // About as wide as the colours below.
    auto& warning = column.Create<WrappedText>("warning", std::move(text), kWarningWidth);
    warning.layoutRatio = {100, 0};

    auto& styles = column.Create<YListBox>("styles");
    styles.SetCaption(TranslateString("Available styles"));
    styles.minimumVisibleRows = 8;
    styles.minimumClientSize.width = 300;
    const std::vector<YString> names = style.GetDefinitionNames();
    // Items are added in the order of the names, so an index into the names is also an index into
    // the list.
    for (const YString& name : names)
        styles.AddItem(YContent(name));
    // The comparison ignores case. When no name matches, the index stays -1 and no entry is
    // selected.
    for (int index = 0; index < int(names.size()); ++index)
        if (names[size_t(index)].EqualsNoCase(style.GetSelectedName()))
            appliedEntry_ = index;
    if (appliedEntry_ >= 0)
        styles.SetSelected(appliedEntry_);
    // Attached after the initial selection, so that opening the window does not apply settings,
    // and the handler does not run while the list pointer is still null.
    styles.OnSelect.Add(this, [this] { OnSettingsChanged(); });
    styles_ = &styles;

    // The list takes the height that the window has to spare.
    auto& size = column.Create<YPanel>("size");
    size.layoutRatio.y = 0;
    size.SetCaption(TranslateString("Size"));
    size.AddLayout<YLayoutGrid>(2);
    // Each tracker gets a pointer to its factor, which is a member and therefore outlives the
    // constructor. The handler finds the new factor there and asks no tracker for it.
    for (auto& [id, label, factor] : {std::tuple{"resizex", "X", &resizeX_}, std::tuple{"resizey", "Y", &resizeY_}}) {
        auto value = std::make_unique<YValueStepPercents>(kResizeStep, factor, YStyleSettings::kMinimalResize,
                                                          YStyleSettings::kMaximalResize);
        // A step of the keys or the wheel is one of the quantum, which a finer one would round away.
        value->SetSteps(kResizeStep, kResizeStep);
        auto& tracker = size.Create<YTracker>(id, std::move(value));
        size.AddLabeledControl(YString(label), tracker);
        tracker.changeEvent.Add(this, [this] { OnSettingsChanged(); });
    }

    auto& colors = column.Create<YPanel>("colors");
    colors.layoutRatio.y = 0;
    colors.SetCaption(TranslateString("Color settings"));
    AddColors(colors);
    AddOkAndCancel(buttons);
}

YTexturedStyleConfiguration::~YTexturedStyleConfiguration() = default;

// Starts from all the settings the style has now and overwrites only the definition's name and the
// two factors, so that the main colours and the rest carry over.
void YTexturedStyleConfiguration::OnSettingsChanged() {
    YXMLItem settings;
    textured_.StoreSettings(settings);
    // Null when the list is empty or has no current item. In that case the style's own name stays
    // in the settings.
    const YListBoxItem* entry = styles_->GetItemCount() > 0 ? styles_->GetCurrentItem() : nullptr;
    if (entry)
        settings.SetAttribute("Style", entry->GetText());
    settings.SetAttributeDouble("ResizeX", resizeX_);
    settings.SetAttributeDouble("ResizeY", resizeY_);

    // The qualified call uses the base class's loading in place of the textured one, so no
    // definition is chosen, yet the new size still takes effect.
    if (!entry) {
        // No definition to change: the size alone.
        textured_.YBaseStyle::LoadSettings(settings);
        textured_.LoadDefinition();
        return Apply();
    }
    // A definition that cannot be read whole is tried on a style of its own first.
    const auto trial = YTexturedStyle::Create(settings);
    // A trial style that reports another name than the one asked for counts as a failed load. The
    // live style has not been touched by then, and only the selection has to go back to the entry
    // in use, if there is one.
    if (!trial->GetSelectedName().EqualsNoCase(entry->GetText())) {
        if (appliedEntry_ >= 0)
            styles_->SetSelected(appliedEntry_);
        return ShowErrorMessage(YContent(TranslateString("Error loading specified style definition.")), this);
    }
    textured_.LoadSettings(settings);
    textured_.LoadDefinition();
    // Remembered only after success, so a later failure returns the selection to an entry that did
    // load.
    appliedEntry_ = styles_->GetSelected();
    Apply();
}
