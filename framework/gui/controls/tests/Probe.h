/*
 * Gives tests a control that draws nothing but counts its paintings, logs the events it gets and
 * can hand them to a function of the test's. It also lets failed expectations print a rectangle by
 * its edges.
 */
#pragma once

#include "gui/controls/YControl.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

/// An elastic control without a frame, which records what happens to it.
class Probe : public YControl {
public:
    Probe(YControl* parent, const YString& id = {}, YSize content = {40, 20})
        : YControl(parent, id), content_(content) {
        SetControlType(YControlType::TabSet);
    }

    // The log is not cleared by the probe, so this counts from its construction on.
    int Count(YSystemEvent::Kind kind) const { return int(std::ranges::count(events, kind)); }

    YSize GetContentSize() const override { return content_; }
    YElasticity GetElasticity() const override { return {true, true}; }
    /// Like wrapped text, it keeps its area.
    int ComputePlasticSize(YAxis, int length) const override {
        // The default 40 x 20 is an area of 800, so a length of 100 gives 8. The max keeps a
        // length of 0 from dividing by zero.
        return content_.width * content_.height / std::max(length, 1);
    }
    void PaintContent(YDrawer&) override { ++paints; }
    bool HandleMouseEvent(const YSystemEvent& event) override {
        events.push_back(event.kind);
        // Calls a copy, so the handler may replace onEvent while it runs. A handler that destroys
        // the probe must return true, since false goes on to the base class.
        return (onEvent && std::function(onEvent)(event)) || YControl::HandleMouseEvent(event);
    }
    bool HandleDroppedFiles(const std::vector<YString>& paths) override {
        dropped = paths;
        return true;
    }

    std::function<bool(const YSystemEvent&)> onEvent;
    std::vector<YSystemEvent::Kind> events;
    std::vector<YString> dropped;
    int paints = 0;

private:
    YSize content_;
};

inline void PrintTo(const YRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
