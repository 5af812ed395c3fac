/*
 * Edits the core's frequency areas in place, through controls that hold pointers into the core's
 * data. Edits end in Changed, which has the core commit the areas. Rows of the list match the
 * areas by index, and the property trackers point into elements of the vector, so whatever adds,
 * removes or loads areas has to call Refresh before the controls are used again. Presets write and
 * read the whole set through the same Store method.
 */
#include "editors/equalizer/YAreasEditor.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "editors/colors/YColorButton.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/lists/YListBox.h"
#include "gui/toolkit/values/YTracker.h"
#include "presets/YPresetManager.h"
#include "presets/YPresetTree.h"
#include "values/YValueUnits.h"

#include <cmath>

// The order matters: the preset manager must exist before the built-in sets are offered and the
// preset bar is made, and the controls must exist before Refresh fills them. The global controls
// keep pointers into the core's areas object, so the core has to outlive this window.
YAreasEditor::YAreasEditor(YControl* owner, YEqualizerEditorCore& core)
    : YWindow(owner, "YEqualizerAreasEditor", TranslateString("Area settings"), false), core_(core) {
    YFrequencyAreas& areas = core.GetAreas();
    presets_ = std::make_unique<YPresetManager>(u"YEqualizerAreas"_y,
                                                YPresetOwner::Of(
                                                    [this](YXMLItem& preset) {
                                                        // One Store method serves both directions, and the
                                                        // context decides whether it writes the preset or
                                                        // reads it.
                                                        YStoreContext context = YStoreContext::Storing(preset);
                                                        core_.GetAreas().Store(context);
                                                    },
                                                    [this](const YXMLItem& preset) {
                                                        // Loading can replace the areas the trackers point
                                                        // into, so the rows and bindings are renewed first
                                                        // and the result is committed after that.
                                                        YStoreContext context = YStoreContext::Loading(preset);
                                                        core_.GetAreas().Store(context);
                                                        Refresh();
                                                        Changed();
                                                    }));
    OfferBuiltInSets();
    CreatePresetBar(*this, *presets_);
    AddOkCancelButtons(*this, false);

    auto& globals = AddLayout<YLayoutTop>().Create<YPanel>("Globals");
    globals.SetCaption(TranslateString("Global settings"), YCaptionType::Small);
    globals.AddLayout<YLayoutGrid>(4);
    // The trackers write straight into the areas object, which is why their change handler has
    // nothing to copy and only commits.
    auto rowHeight = std::make_unique<YValueNumber<int>>(&areas.rowHeight, YFrequencyAreas::kMinRowHeight,
                                                         YFrequencyAreas::kMaxRowHeight);
    rowHeight->SetDefaultNumber(20);
    auto& rowHeightTracker = globals.Create<YTracker>("RowHeight", std::move(rowHeight));
    globals.AddLabeledControl(TranslateString("Row height"), rowHeightTracker);
    auto opacity = std::make_unique<YValuePercents>(&areas.alpha, 0.0, 1.0);
    opacity->SetDefaultNumber(0.5);
    auto& opacityTracker = globals.Create<YTracker>("Opacity", std::move(opacity));
    globals.AddLabeledControl(TranslateString("Opacity"), opacityTracker);
    for (YControl* control : {static_cast<YControl*>(&rowHeightTracker), static_cast<YControl*>(&opacityTracker)})
        control->changeEvent.Add(this, &YAreasEditor::Changed);
    auto& switches = globals.AddLayout<YLayoutTop>();
    const auto addSwitch = [&](const char* id, const char* caption, bool& variable, const char* help) {
        auto& box = switches.Create<YCheckBox>(YString(id), TranslateString(caption), &variable);
        box.SetHelp(TranslateString(help));
        box.changeEvent.Add(this, &YAreasEditor::Changed);
    };
    addSwitch("MaximizeRows", "Maximize rows", areas.maximizeRows,
              "Makes the rows covert the entire area if possible.");
    addSwitch("FromTop", "Start on the top", areas.fromTop,
              "Makes the first row at the top of the editor as opposed to bottom.");
    addSwitch("InvertRows", "Invert rows", areas.invertRows,
              "Inverts the row order making the bottom one appear at the top.");

    auto& list = AddLayout<YLayoutLeft>().Create<YListBox>("ListBox");
    list_ = &list;
    list.itemChecks = true;
    list.minimumClientSize = {200, 160};
    list.SetCaption(TranslateString("Areas"), YCaptionType::Small);
    list.OnSelect.Add(this, &YAreasEditor::LoadItemControls);
    // Copies the check marks of all rows, not just of the one clicked. The loop stops at the
    // shorter of the list and the vector, so a mismatch in length can't index past either.
    list.OnCheck.Add(this, [this] {
        for (int i = 0; i < list_->GetItemCount() && i < int(core_.GetAreas().items.size()); ++i)
            core_.GetAreas().items[size_t(i)].checkState = list_->GetItem(i).IsChecked() ? 3 : 0;
        Changed();
    });
    auto& add = list.AddOwnedObject(std::make_unique<YCaptionButton>("Add", YStdIcon::Plus));
    add.help = TranslateString("<name><img icon=plus> button</name> adds a new area.");
    add.itemEvent.Add(this, &YAreasEditor::AddArea);
    auto& remove = list.AddOwnedObject(std::make_unique<YCaptionButton>("Delete", YStdIcon::Minus));
    remove.help = TranslateString("<name><img icon=minus> button</name> deletes selected area.");
    remove.itemEvent.Add(this, &YAreasEditor::DeleteSelectedArea);

    auto& properties = Create<YPanel>("Properties");
    properties_ = &properties;
    properties.SetCaption(TranslateString("Area properties"), YCaptionType::Small);
    properties.minimumClientSize.width = 200;
    SetClientLayoutControl(&properties);
    properties.AddLayout<YLayoutGrid>(2);
    name_ = &properties.Create<YEdit>("Name");
    properties.AddLabeledControl(TranslateString("Name"), *name_);
    // A new name is put into the existing row instead of calling Refresh, which would rebuild the
    // list and set this edit's text again while the user types.
    name_->changeEvent.Add(this, [this] {
        auto& items = core_.GetAreas().items;
        const int selected = list_->GetSelected();
        // Nothing may be selected, and then there is no area to rename.
        if (selected < 0 || selected >= int(items.size()))
            return;
        items[size_t(selected)].name = name_->GetText();
        list_->GetItem(selected).content = YContent(name_->GetText());
        list_->Invalidate();
        Changed();
    });
    // The button edits shownColor_, not the area, because an area keeps its colour as a plain
    // number. The handler below copies the result back, and LoadItemControls fills shownColor_ for
    // each new selection.
    color_ = &properties.Create<YColorSelectButton>("Color", &shownColor_);
    properties.AddLabeledControl(TranslateString("Color"), *color_);
    color_->changeEvent.Add(this, [this] {
        auto& items = core_.GetAreas().items;
        if (const int selected = list_->GetSelected(); selected >= 0 && selected < int(items.size()))
            items[size_t(selected)].color = shownColor_.argb;
        Changed();
    });
    // This tracker and the three after it are created without a value, since what they edit
    // depends on the selection. LoadItemControls gives them their value objects.
    minimum_ = &properties.Create<YTracker>("Min");
    properties.AddLabeledControl(TranslateString("Min"), *minimum_);
    maximum_ = &properties.Create<YTracker>("Max");
    properties.AddLabeledControl(TranslateString("Max"), *maximum_);
    row_ = &properties.Create<YTracker>("Row");
    properties.AddLabeledControl(TranslateString("Row"), *row_);
    height_ = &properties.Create<YTracker>("Height");
    properties.AddLabeledControl(TranslateString("Height"), *height_);
    for (YTracker* tracker : {minimum_, maximum_, row_, height_})
        tracker->changeEvent.Add(this, &YAreasEditor::Changed);
    // Comes last because it uses the list, the panel and the property controls created above.
    Refresh();
}

namespace {

// One line of the tables below, with its limits in Hz for easy reading. MakeSet converts them, and
// a row left out means row 0.
struct BuiltInArea {
    const char* name;
    double low, high; ///< Hz
    uint32_t color;   ///< 0xAARRGGBB
    int row = 0;
};

// Areas keep their limits as log10 of the frequency, so 20 Hz becomes about 1.301 and 20000 Hz
// about 4.301. Both limits must be above zero. Fields not named here keep the defaults of the
// area.
YFrequencyAreas MakeSet(std::initializer_list<BuiltInArea> areas, bool fromTop = false) {
    YFrequencyAreas set;
    set.fromTop = fromTop;
    for (const BuiltInArea& area : areas)
        set.items.push_back({.name = YString(area.name),
                             .minimum = std::log10(area.low),
                             .maximum = std::log10(area.high),
                             .color = area.color,
                             .row = area.row});
    return set;
}

} // namespace

// Names are returned untranslated, and OfferBuiltInSets translates them as it writes them. In the
// set of instruments, ranges that overlap are put in different rows: the kick at 40 to 120 Hz and
// the bass guitar at 40 to 400 Hz take rows 0 and 1, while kick, snare and cymbals don't meet and
// share row 0.
std::vector<std::pair<YString, YFrequencyAreas>> YAreasEditor::GetBuiltInSets() {
    return {
        {u"Mixing ranges"_y, MakeSet({{"Sub", 20, 60, 0x64B4463C},
                                      {"Bass", 60, 250, 0x64C8783C},
                                      {"Low mids", 250, 500, 0x64B4A03C},
                                      {"Mids", 500, 2000, 0x6450A050},
                                      {"High mids", 2000, 4000, 0x643C8CB4},
                                      {"Presence", 4000, 6000, 0x64505AC8},
                                      {"Brilliance", 6000, 20000, 0x648C50B4}})},
        {u"Trouble spots"_y, MakeSet({{"Rumble", 20, 40, 0x64B4463C},
                                      {"Mud", 200, 400, 0x64A0783C},
                                      {"Boxy", 400, 800, 0x64B4A03C},
                                      {"Honk", 800, 1500, 0x6450A050},
                                      {"Harsh", 2500, 5000, 0x643C8CB4},
                                      {"Sibilance", 5000, 9000, 0x648C50B4}})},
        {u"Instruments"_y, MakeSet({{"Kick", 40, 120, 0x64B4463C, 0},
                                    {"Bass guitar", 40, 400, 0x64C8783C, 1},
                                    {"Snare", 150, 250, 0x64B4A03C, 0},
                                    {"Guitar", 80, 1200, 0x6450A050, 2},
                                    {"Piano", 27, 4200, 0x643C8CB4, 3},
                                    {"Voice", 100, 1100, 0x64505AC8, 4},
                                    {"Cymbals", 3000, 16000, 0x648C50B4, 0}},
                                   true)},
    };
}

// Adds the sets to the preset document in memory and saves it once at the end. A YException on the
// way is swallowed, so the window still opens without them.
void YAreasEditor::OfferBuiltInSets() {
    try {
        // An existing file is left alone whatever it holds, so the user's presets are not
        // overwritten and sets the user has deleted from it don't come back.
        if (YFile::Exists(presets_->GetPresetsFilePath()))
            return;
        YXMLItem document = presets_->LoadDocument();
        for (const auto& [name, set] : GetBuiltInSets()) {
            auto& preset = document.AddSubItem(YPresetTree::kPreset);
            preset.SetAttribute(YPresetTree::kPresetName, TranslateString(name));
            // Store also loads, so it needs an object it may modify, while the set in this loop is
            // const.
            YFrequencyAreas copy = set;
            YStoreContext context = YStoreContext::Storing(preset);
            copy.Store(context);
        }
        presets_->SaveDocument(document);
    } catch (const YException&) {
        // Without a writable folder the menu offers what the user has, which is nothing.
    }
}

// Closes the window here, while the members of this class still exist; they are destroyed once
// this body has ended.
YAreasEditor::~YAreasEditor() {
    CloseWindow();
}

// The areas have already been modified when this is called, so it only has to pass them on.
void YAreasEditor::Changed() {
    core_.CommitAreas();
}

// Builds one row for each area in the same order, as the other methods use the row index as the
// index of the area. The property controls are reloaded even if the selection stays the same,
// because their pointers may refer to elements that have moved.
void YAreasEditor::Refresh() {
    YList<YListBoxItem> rows;
    for (const YFrequencyArea& area : core_.GetAreas().items) {
        auto row = std::make_unique<YListBoxItem>(YContent(area.name));
        row->SetCheck(area.IsEnabled() ? YCheckBoxState::On : YCheckBoxState::Off);
        rows.Add(std::move(row));
    }
    list_->SetItems(std::move(rows));
    LoadItemControls();
}

// Binds the property controls to the selected area, or to nothing useful when the selection is
// negative or past the end. The value objects hold pointers to fields of a vector element, so they
// last only until the vector grows, shrinks or is replaced.
void YAreasEditor::LoadItemControls() {
    auto& items = core_.GetAreas().items;
    const int selected = list_->GetSelected();
    YFrequencyArea* item = selected >= 0 && selected < int(items.size()) ? &items[size_t(selected)] : nullptr;
    // Both limits of an area may take the whole range a band point has on the X axis, which is in
    // log10 of the frequency too.
    constexpr auto kRange = BandPoint::kXRange;
    if (item) {
        name_->SetText(item->name);
        shownColor_ = YColor(item->color);
        minimum_->SetValueObject(std::make_unique<YValueFrequencyLog>(&item->minimum, kRange.minimum, kRange.maximum));
        maximum_->SetValueObject(std::make_unique<YValueFrequencyLog>(&item->maximum, kRange.minimum, kRange.maximum));
        row_->SetValueObject(std::make_unique<YValueNumber<int>>(&item->row, 0, YFrequencyArea::kMaxRows));
        height_->SetValueObject(std::make_unique<YValueNumber<int>>(&item->height, 1, YFrequencyArea::kMaxRows));
    } else {
        name_->SetText({});
        minimum_->SetValueObject({});
        maximum_->SetValueObject({});
        // With no area to edit, Row and Height are bound to members of this window, which live as
        // long as it does, so they no longer point into the vector.
        row_->SetValueObject(std::make_unique<YValueNumber<int>>(&ownRow_, 0, YFrequencyArea::kMaxRows));
        height_->SetValueObject(std::make_unique<YValueNumber<int>>(&ownHeight_, 1, YFrequencyArea::kMaxRows));
    }
    // The values were exchanged without the user touching the controls, so they are told to
    // repaint. For the colour button only the content of shownColor_ has changed.
    for (YControl* control :
         {static_cast<YControl*>(color_), static_cast<YControl*>(minimum_), static_cast<YControl*>(maximum_),
          static_cast<YControl*>(row_), static_cast<YControl*>(height_)})
        control->Invalidate();
    properties_->SetEnabled(item != nullptr);
}

// Appending can move all the areas in memory, so Refresh rebinds the controls before anything else
// happens. The new area is the last one: with three areas before, it gets index 3.
void YAreasEditor::AddArea() {
    core_.GetAreas().items.emplace_back();
    Refresh();
    list_->SetSelected(list_->GetItemCount() - 1);
    // Refresh bound the properties to the selection it found, so they are loaded once more for the
    // new area. Only then does the name edit hold the text to be selected for overtyping.
    LoadItemControls();
    Changed();
    name_->SetFocus();
    name_->SelectAll();
}

// Does nothing without a valid selection. After the erase the later areas move down by one, so
// removing index 1 of four turns 2 and 3 into 1 and 2, and Refresh brings rows and pointers in
// line before the commit.
void YAreasEditor::DeleteSelectedArea() {
    auto& items = core_.GetAreas().items;
    const int selected = list_->GetSelected();
    if (selected < 0 || selected >= int(items.size()))
        return;
    items.erase(items.begin() + selected);
    Refresh();
    Changed();
}
