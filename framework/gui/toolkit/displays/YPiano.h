#pragma once

#include "gui/controls/YControl.h"
#include "gui/toolkit/displays/YColorChoice.h"
#include "values/YValueCell.h"

#include <span>

class YScrollBar;

/// A keyboard on which the user chooses one note, or marks any keys. Key 0 is a C. A change posts `changeEvent`.
/// Invalidate it after changing a member, or what one refers to.
class YPiano : public YControl {
public:
    static constexpr int kOctaveWidth = 110, kKeysPerOctave = 12;

    /// It scrolls with a button at each side, or else with a scroll bar.
    YPiano(YControl* parent, const YString& id = {}, bool withButtons = false);

    /// Posted after every click, even beside the keys.
    YEvent<> clickEvent;

    int octaveCount = 10;
    /// The number under the first octave.
    int octaveLabelBase = -2;
    /// Replace the numbers, unless there are none.
    std::vector<YString> octaveLabels;
    /// A byte for each key, which must outlive the piano. With `markedKeys`, a click toggles a key's mark.
    std::span<uint8_t> markedKeys;
    std::span<const uint8_t> highlightedKeys;
    YColorChoice selectionColor = YStdColor::Red, highlightColor = YStdColor::Blue;
    /// It makes do with any width, and does not ask for that of all its keys.
    bool fillWidth = true;

    int GetNote() const { return note_.Get(); }
    /// Both scroll to the note, and post no event.
    void SetNote(int note);
    /// Keeps the note in a variable that outlives the piano; null returns to its own.
    void SetValueReference(int* variable);

    /// -1 for none.
    int KeyAt(YPoint point) const;
    /// In pixels.
    int GetScrollPosition() const;
    void SetScrollPosition(int pixels);
    /// Centres a key that is out of view.
    void ScrollToKey(int key);
    void SetScrollControlsVisible(bool visible);

    YSize GetContentSize() const override;
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool HandleMouseEvent(const YSystemEvent& event) override;

private:
    /// The last rows of the black keys, and of the white ones.
    struct Rows {
        int split, bottom;
    };

    Rows GetRows() const;
    void AddBorderButton(const YString& id, YStdIcon icon, int step);
    void OnClick(YPoint point);
    void SetHoverKey(int key);
    void PaintKey(YDrawer& drawer, int key, int octaveLeft) const;
    void PaintLabel(YDrawer& drawer, int octave, int octaveLeft) const;

    YValueCell<int> note_;
    YScrollBar* scrollBar_ = nullptr;
    std::vector<YControl*> scrollControls_;
    int hoverKey_ = -1, offset_ = 0;
    /// The key to scroll to once the width is known.
    std::optional<int> pendingKey_;
};
