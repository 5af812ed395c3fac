#pragma once

#include "base/events/YEvent.h"
#include "base/events/YEventParams.h"
#include "editors/graphs/YGraph.h"

#include <algorithm>
#include <functional>

/// A vertical marker line bound to a value, which the user drags across the editor. Its position runs from 0 at the
/// left of the editor's whole X range to 1 at its right. Without a bound value it draws nothing and takes no mouse.
class YLineGraphVertical : public YGraph {
public:
    /// Within so many pixels of the line the pointer grabs it.
    static constexpr int kGrabDistance = 3;

    /// Shows the value, or none when null; the value must outlive the graph.
    explicit YLineGraphVertical(double* value = nullptr) : value_(value) {}

    /// Binds another value, or none.
    void SetValue(double* value) { value_ = value; }
    double* GetValue() const { return value_; }
    bool IsHovered() const { return hovered_; }
    bool IsDragged() const { return dragged_; }

    /// The value's position, 0..1.
    virtual double ToPosition(double value) const { return std::clamp(value, 0.0, 1.0); }
    /// The value at a position, 0..1.
    virtual double FromPosition(double position) const { return std::clamp(position, 0.0, 1.0); }

    /// The read-out shown while the line is dragged; none when empty.
    std::function<YString(double value)> format;
    /// Posted whenever a drag moves the value.
    YEvent<YOnItemParams<double>> changeEvent;

    /// The column of the line in the editor's pixels.
    int GetColumn(const YGraphEditor& editor) const;

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor& editor, const YSystemEvent& event) override;
    std::optional<YControl::Cursor> GetCursor(const YGraphEditor& editor, YPoint point) const override;

private:
    bool IsNear(const YGraphEditor& editor, YPoint point) const;

    double* value_;
    bool hovered_ = false;
    bool dragged_ = false;
};

/// A marker on the log-frequency axis of 20 Hz to 20 kHz: its value is log10 of a frequency, and it never leaves
/// that range.
class YLineGraphVerticalLogFrequency final : public YLineGraphVertical {
public:
    explicit YLineGraphVerticalLogFrequency(double* logFrequency = nullptr);

    double ToPosition(double value) const override;
    double FromPosition(double position) const override;
};
