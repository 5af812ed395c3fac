/*
 * Saves and loads the areas and the layout of their rows, each type through one Store for both
 * directions. The list gives every area a child element of its own, and loading rebuilds the list
 * from those children.
 */
#include "dsp/equalizer/YFrequencyAreas.h"

#include "base/text/YColorText.h"
#include "base/xml/YStoreContext.h"

void YFrequencyArea::Store(YStoreContext& context) {
    constexpr auto kRange = BandPoint::kXRange;
    context.ChildOrEmpty("Min").StoreClamped("value", minimum, kRange.minimum, kRange.maximum);
    context.ChildOrEmpty("Max").StoreClamped("value", maximum, kRange.minimum, kRange.maximum);
    if (context.IsStoring())
        context.GetItem().SetAttribute("Color", FormatColorText(color));
    else
        color = ParseColorText(context.GetAttributeText("Color"));
    // If Store answers false the area gets 1 and is shown. Otherwise only the low two bits count:
    // 6 becomes 2.
    checkState = context.Store("Enabled", checkState) ? checkState & 3 : 1;
    context.StoreClamped("Row", row, 0, kMaxRows);
    context.StoreClamped("Height", height, 1, kMaxRows);
    context.Store("Name", name);
}

void YFrequencyAreas::Store(YStoreContext& context) {
    YXMLItem& element = context.GetItem();
    if (context.IsStoring()) {
        // Removes the old areas alone, so that saving again replaces them and leaves other
        // children in place.
        element.RemoveChildrenNamed("Item");
        for (YFrequencyArea& area : items) {
            auto child = YStoreContext::Storing(element.AddSubItem("Item"));
            area.Store(child);
        }
    } else {
        items.clear();
        for (const YXMLItem* stored : element.GetSubItems("Item")) {
            auto child = YStoreContext::Loading(*stored);
            // Starts from a default area, not from one that was in the list before.
            items.emplace_back().Store(child);
        }
    }
    context.StoreClamped("RowHeight", rowHeight, 20, kMinRowHeight, kMaxRowHeight);
    context.Store("FromTop", fromTop, false);
    context.Store("InvertRows", invertRows, false);
    context.Store("MaximizeRows", maximizeRows, false);
    context.StoreClamped("Alpha", alpha, 0.5, 0.0, 1.0);
}
