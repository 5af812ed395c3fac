#pragma once

#include "gui/controls/YControl.h"

#include <vector>

/// What a control's layouts need, summed from the outermost inwards.
struct YLayoutSize {
    /// Taken as strips, with their spacing.
    YSize used;
    /// Still required of the area that remains.
    YSize need;
    /// Spacing within `used` that is needed only when something occupies that area: left and top, right and bottom.
    YSize lowGap, highGap;

    /// Moves a length from `need` to `used`; answers by how much it was more than the need.
    int TakeStrip(YAxis axis, int length);
    void ClearGaps() { lowGap = highGap = {}; }
};

/// Places some of a control's children in the area that the control's earlier layouts leave.
/// Made with `YControl::AddLayout`. It does not own its items, and one that is deleted leaves it.
class YLayout {
public:
    /// By which of their sizes items are measured.
    enum class SizeComputer { Minimal, Current };

    explicit YLayout(YControl& owner) : owner_(owner) {}
    virtual ~YLayout();
    YLayout(const YLayout&) = delete;
    YLayout& operator=(const YLayout&) = delete;

    /// Between items, on top of the style's spacing.
    int space = 0;
    /// Becomes the layout border of each control that is added, unless negative.
    YPerAxis<int> defaultBorder{-1, -1};

    /// Makes a child of the layout's control, and places it next.
    template <std::derived_from<YControl> Control, class... Arguments>
    Control& Create(Arguments&&... arguments) {
        Control& control = owner_.Create<Control>(std::forward<Arguments>(arguments)...);
        AddControl(control);
        return control;
    }
    /// Places a child next. It leaves the layout that it was in.
    virtual void AddControl(YControl& control);
    virtual void Remove(YControl& control);
    YControl& GetOwner() const { return owner_; }
    const std::vector<YControl*>& GetItems() const { return items_; }

    virtual void LoadFromXML(const YXMLItem& element);
    /// Reads what a child's element says to its layout.
    virtual void LoadChildAttributes(YControl&, const YXMLItem&) {}

    /// Places the items in the area, and answers what is left of it.
    virtual YRect Arrange(const YRect& area) = 0;
    virtual void ComputeSize(YLayoutSize& size, SizeComputer computer) = 0;
    virtual YElasticity GetElasticity() const { return {}; }

protected:
    void Add(YControl& control);
    /// 0 without items.
    int GetSpacing() const;
    /// The room that an item needs along an axis, with its borders.
    static int Measure(const YControl& item, YAxis axis, SizeComputer computer);
    /// Its elasticity on the axes along which it is stretched; none when it is hidden.
    static YElasticity GetStretch(const YControl& item);
    static void SetLength(YControl& item, YAxis axis, int length) { Along(item.size_, axis) = length; }

private:
    YControl& owner_;
    std::vector<YControl*> items_;
};
