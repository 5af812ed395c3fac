#pragma once

#include "base/events/YEvent.h"
#include "base/events/YEventParams.h"
#include "dsp/generator/YStepSequence.h"
#include "editors/graphs/YGraph.h"

#include <algorithm>

/// The data of a bar graph: a caller's array of values and its number of bars, neither owned. Set both before the graph
/// goes into an editor.
template <class Value, int Capacity>
struct YBarGraphArrayWithCountBase {
    static constexpr int kCapacity = Capacity;

    Value* values = nullptr;
    int* count = nullptr;

    /// The number of bars, within the array.
    int GetCount() const { return values && count ? std::clamp(*count, 0, Capacity) : 0; }
    double GetValue(int index) const { return double(values[index]); }
    /// An edit by the mouse in the editor.
    void SetStep(YObject& /*editor*/, int index, double value) { values[index] = Value(value); }
};

/// The steps of a step sequence, each of which may carry a curve shape.
struct YStepSequencerGraphBase : YBarGraphArrayWithCountBase<float, YStepSequence::MaxCount> {
    /// The steps' shape numbers; null when the steps have none.
    uint8_t* shapes = nullptr;
    /// Painting a step also gives it this shape; -1 keeps its shape.
    int selectedShape = -1;
    /// Posted with (editor, step) when painting gave a step the selected shape.
    YEvent<YOnItemParams<int>> stepTypeChangeEvent;

    /// Points the data at a sequence, shapes included.
    void Bind(YStepSequence& sequence) {
        values = sequence.values.data();
        count = &sequence.count;
        shapes = sequence.types.data();
    }
    void SetStep(YObject& editor, int index, double value) {
        if (shapes && selectedShape >= 0) {
            shapes[index] = uint8_t(std::min(selectedShape, YStepSequence::MaxType));
            stepTypeChangeEvent.Post({&editor, index});
        }
        values[index] = float(value);
    }
};

/// Shows an array of values as adjacent bars, growing from a base value, and lets the user paint them with the left
/// button and reset them to the base with the right one; a drag edits every bar that it crosses. Bars narrower than two
/// pixels are neither drawn nor edited. Its ranges are 0..1 on both axes: the bars share the X axis, and
/// `minimum`..`maximum` fill the Y axis.
template <class Data>
class YBarGraph : public Data, public YGraph {
public:
    /// The values at the bottom and the top of the Y axis, and the one that the bars grow from.
    double minimum = 0, maximum = 1, base = 0;
    /// Posted with (editor, bar) after every edit.
    YEvent<YOnItemParams<int>> itemEvent;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;

protected:
    /// Pixels per normalised unit across and down, or nothing when the bars would be too narrow.
    struct Scale {
        double across = 0, down = 0;
    };
    std::optional<Scale> GetScale(const YGraphEditor& editor) const;

private:
    /// The bar and value of the last edit of a drag, so that a quick drag leaves no bar out.
    struct Stroke {
        int bar = -1;
        double value = 0;
    } stroke_;
};

extern template class YBarGraph<YBarGraphArrayWithCountBase<float, 256>>;
extern template class YBarGraph<YStepSequencerGraphBase>;
