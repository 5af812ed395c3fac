#pragma once

#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace YTest {

/// A window with a column for the controls under test.
class ControlRig : public ::testing::Test, public Desktop {
protected:
    template <class Control, class... Arguments>
    Control& Add(Arguments&&... arguments) {
        return column.Create<Control>(std::forward<Arguments>(arguments)...);
    }
    /// Gives the control that size inside its frame, whatever room there is.
    static void Fix(YControl& control, YSize size) {
        control.minimumClientSize = size;
        control.layoutRatio = {0, 0};
    }
    /// One that outlives the controls that are bound to it.
    template <class T>
    T& Variable(T initial) {
        return window.KeepAlive(std::make_unique<T>(initial));
    }
    /// How often the event has fired since.
    template <class Event>
    const int& Count(Event& event) {
        int& count = Variable(0);
        event.Add(&window, [&count] { ++count; });
        return count;
    }
    void Show() { Open(window); }
    void PressAt(YPoint point, Button button = Button::Left) {
        MoveMouse(point);
        System().Press(button);
    }
    void Release(Button button = Button::Left) { System().Release(button); }
    static YXMLItem Parse(const char* xml) {
        YXMLItem item;
        item.LoadFromString(xml);
        return item;
    }

    YWindow window{nullptr, "Rig"};
    YLayoutVertical& column = window.AddLayout<YLayoutVertical>();
};

} // namespace YTest
