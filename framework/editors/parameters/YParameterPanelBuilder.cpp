/*
 * Turns a table of parameter records into a panel of controls. The records are first put in
 * display order, then each listed one either opens a group or adds a control to the current
 * container. Controls are collected in a grid that is made when its first control arrives and goes
 * on until the column count or the container changes. Since spans and text widths depend on what a
 * row or grid ends up holding, they are settled when it is finished, the last one after the loop.
 */
#include "editors/parameters/YParameterPanelBuilder.h"

#include "editors/presets/YPresetBar.h"
#include "gui/controls/YControlIds.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/parameters/YParameterInfo.h"
#include "presets/YPresetManager.h"

#include <algorithm>

namespace {

/// A label and a control, or a control that names itself across both.
constexpr int kCellsPerParameter = 2;
constexpr int kLeastGroupWidth = 195, kJoinedGroupIndent = 8, kLabelBorder = 2;

/// Makes the trackers' texts all as wide as the widest, so that their tracks end in line.
void AlignTextStrips(std::span<YControl* const> controls) {
    std::vector<YTracker*> trackers;
    for (YControl* control : controls)
        if (auto* tracker = dynamic_cast<YTracker*>(control))
            trackers.push_back(tracker);
    // With no trackers this is the end iterator, which is not dereferenced because the loop below
    // does not run either. For widths 40, 55 and 48, all three get the text that is 55 wide.
    const auto widest = std::ranges::max_element(trackers, {}, &YTracker::GetSizingWidth);
    for (YTracker* tracker : trackers)
        tracker->sizingText = (*widest)->sizingText;
}

} // namespace

YParameterPanelBuilder::Bindings YParameterPanelBuilder::BuildControls(YControl& container,
                                                                       std::span<YParameterInfo> records,
                                                                       YLock& textLock, const Options& options) {
    // One entry per record in the table's order, whatever the display order, so that callers can
    // use a record's index. The early return also protects Begin, which reads the first record.
    Bindings bindings(records.size());
    if (records.empty())
        return bindings;
    YParameterPanelBuilder builder(container, textLock, options);
    const std::vector<YParameterInfo*> ordered = builder.Order(records);
    builder.Begin(ordered);
    // The position counts unlisted records too, so a control's name, such as "Group3", does not
    // depend on which of the records before it are listed.
    for (int position = 0; YParameterInfo * record : ordered) {
        if (builder.IsListed(*record))
            bindings[size_t(record - records.data())] = builder.Add(*record, position);
        ++position;
    }
    // The last run and grid have no successor to finish them.
    builder.FinishGrid();
    return bindings;
}

std::vector<YParameterInfo*> YParameterPanelBuilder::Order(std::span<YParameterInfo> records) const {
    std::vector<YParameterInfo*> ordered;
    for (YParameterInfo& record : records)
        ordered.push_back(&record);
    // Each moves once, in the table's order, from wherever the earlier moves have left it.
    for (YParameterInfo& record : records) {
        // For A B C D with a move of -2 on C and -1 on D, C goes first to give C A B D, then D
        // moves from there to give C A D B.
        if (const int offset = record.move[size_t(options_.mode)]; offset != 0) {
            const auto from = ordered.erase(std::ranges::find(ordered, &record)) - ordered.begin();
            // The list is one shorter after the erase, so an offset that is too large puts the
            // record last, and one that is too small puts it first.
            ordered.insert(ordered.begin() + std::clamp<ptrdiff_t>(from + offset, 0, std::ssize(ordered)), &record);
        }
    }
    return ordered;
}

// An unmarked record is listed in the main panel, an AdvancedOnly one in the advanced panel, and
// an Advanced one in both. The same goes for groups: the listed parameters of an unlisted group
// land in whichever container is current.
bool YParameterPanelBuilder::IsListed(const YParameterInfo& record) const {
    using enum YParameterFlag;
    if (record.Has(Hidden))
        return false;
    return record.Has(AdvancedOnly) ? options_.advanced : !options_.advanced || record.Has(Advanced);
}

int YParameterPanelBuilder::GetColumns(const YParameterInfo& record) const {
    return record.columns[size_t(options_.mode)];
}

void YParameterPanelBuilder::Begin(std::span<YParameterInfo* const> ordered) {
    // Taken from the first record even if it is not listed. Groups without a column count of their
    // own fall back on it.
    columns_ = defaultColumns_ = std::max(GetColumns(*ordered.front()), 1);
    // If the first listed group asks to join a row, this makes the row. OpenGroup relies on it, as
    // a joining group uses `row_` without creating one.
    const auto firstGroup = std::ranges::find_if(ordered, [this](const YParameterInfo* record) {
        return record->range.type == YParameterType::Group && IsListed(*record);
    });
    // What precedes the group shares its row.
    if (firstGroup != ordered.end() && (*firstGroup)->TestPanelFlag(options_.mode)) {
        row_ = &main_.AddLayout<YLayoutTop>();
        current_ = &row_->Create<YContainer>("MainContainer");
    }
}

std::unique_ptr<YParameterBinding> YParameterPanelBuilder::Add(YParameterInfo& record, int position) {
    const YParameterType type = record.range.type;
    if (type == YParameterType::Group)
        return BindParameterGroup(record, OpenGroup(record, position));
    // Zero keeps the present columns. Any positive count, even an unchanged one, starts a new row.
    if (GetColumns(record) > 0)
        StartGrid(GetColumns(record));
    // Without a captioned group before it, the switch becomes an ordinary control in the grid.
    if (type == YParameterType::Switch && record.Has(YParameterFlag::CaptionSwitch) && captionedGroup_)
        return CreateCaptionSwitch(record, *captionedGroup_);

    auto binding = type == YParameterType::Action
                       ? CreateActionButton(record, *current_, "Button" + YString::FromInteger(position))
                       : CreateParameterControl(record, *current_, options_.mode, textLock_);
    // A type without a control gives null and takes no cells.
    if (binding)
        Place(record, *binding);
    return binding;
}

YControl& YParameterPanelBuilder::OpenGroup(const YParameterInfo& record, int position) {
    const bool joins = record.TestPanelFlag(options_.mode), captioned = !record.Has(YParameterFlag::NoCaption);
    if (!joins)
        row_ = &main_.AddLayout<YLayoutTop>();
    auto& group = row_->Create<YPanel>("Group" + YString::FromInteger(position), captioned);
    group.minimumClientSize.width = kLeastGroupWidth;
    group.SetCaption(record.name, captioned ? YCaptionType::Normal : YCaptionType::None);
    // A group without a caption leaves this alone, so its caption switches go to the last
    // captioned group before it.
    if (captioned)
        captionedGroup_ = &group;
    else if (joins)
        group.AddLayout<YLayoutOccupyBorder>(kJoinedGroupIndent);
    if (const auto icon = kStdIcons.Find(record.icon))
        group.AddLayout<YLayoutRight>().Create<YStatic>("icon", YContent(*icon));
    // A group with presets of its own offers them, and random settings drawn from them, in its caption.
    if (auto* presets = dynamic_cast<YPresetManager*>(record.presets)) {
        CreateRandomButton(group, *presets);
        CreatePresetBar(group, *presets, {.full = false});
    }

    // Only the last group can be collapsed, and it takes its row with it.
    current_->collapsable = false;
    group.collapsable = options_.collapsibleGroups || record.Has(YParameterFlag::Collapsible);
    // `current_` is still the preceding container here, so this must come before the assignment
    // below.
    if (joins)
        group.collapseRing = current_;

    current_ = &group;
    // Comes after `current_` has changed: the old grid then has another owner, and StartGrid
    // finishes it instead of adding a row to it.
    StartGrid(GetColumns(record) > 0 ? GetColumns(record) : defaultColumns_);
    return group;
}

// After a grid of 2 columns, another 2 in the same container adds a row, while 3 ends the grid. No
// new grid is made here; Place does that.
void YParameterPanelBuilder::StartGrid(int columns) {
    // As many columns in the same place go on in the same grid, on a new row, so that the columns line up.
    if (grid_ && columns == columns_ && &grid_->GetOwner() == current_) {
        FinishRun();
        grid_->AddRow();
        return;
    }
    FinishGrid();
    columns_ = columns;
}

// A non-empty run implies a grid, since Place makes the grid before it adds to `placed_`. The run
// must be cleared before the next row, or that row's span would be decided by old controls.
void YParameterPanelBuilder::FinishRun() {
    if (placed_.empty())
        return;
    // A lone control fills its row, and a last check box may use the empty cells rather than widen its column.
    if (placed_.size() == 1 || dynamic_cast<YCheckBox*>(placed_.back()))
        grid_->SetSpanAndSkip(*placed_.back(), grid_->GetColumns(), false);
    placed_.clear();
}

void YParameterPanelBuilder::FinishGrid() {
    if (!grid_)
        return;
    // Needs `grid_`, so it comes before the reset.
    FinishRun();
    if (options_.mode == YEditorMode::Sliders)
        AlignTextStrips(grid_->GetItems());
    grid_ = nullptr;
}

void YParameterPanelBuilder::Place(const YParameterInfo& record, const YParameterBinding& binding) {
    // Waiting for the first control keeps a group with nothing listed from getting an empty grid.
    // Three columns make six cells.
    if (!grid_) {
        grid_ = &current_->AddLayout<YLayoutGrid>(kCellsPerParameter * columns_);
        grid_->evenColumnRun = kCellsPerParameter;
    }
    YControl& control = *placed_.emplace_back(&binding.GetControl());
    if (!binding.NeedsLabel() || record.name.IsEmpty()) {
        grid_->AddControl(control);
        grid_->SetSpanAndSkip(control, kCellsPerParameter);
        return;
    }
    const YTextFlags flags = options_.mode == YEditorMode::Sliders ? kLabelText : kCenteredLabelText;
    // Created before the control is added, as the grid is filled in order and the label belongs in
    // the cell in front.
    auto& label = grid_->Create<YStatic>(record.id + "Label", YContent(record.name, flags));
    label.layoutBorder.x = kLabelBorder;
    if (options_.mode == YEditorMode::Knobs)
        label.layoutPlacement = YAlignment::Center;
    if (record.Has(YParameterFlag::Bold))
        label.SetFont(YStdFont::Bold);
    control.companion = &label;
    grid_->AddControl(control);
}
