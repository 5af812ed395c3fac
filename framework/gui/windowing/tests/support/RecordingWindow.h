#pragma once

#include "gui/windowing/YSystemWindow.h"

#include <functional>
#include <string>
#include <utility>

namespace YTest {

/// A window that paints itself in one colour and writes down what it is told, as in "LeftDown 5,7; Focus+; ".
class RecordingWindow final : public YWindowListener {
public:
    explicit RecordingWindow(const YRect& rect, YColor fill = YColor(0xFF336699));

    /// Empties the record.
    std::string TakeLog() { return std::exchange(log_, {}); }
    bool HasLogged(const std::string& entry) const { return log_.find(entry) != log_.npos; }
    YSystemWindow* operator->() { return &window; }

    YWindowTraits GetWindowTraits() const override { return traits; }
    void OnPaint(YBitmap& backBuffer, bool everything) override;
    bool OnEvent(const YSystemEvent& event) override;
    void OnResize(YSize size) override;
    void OnCloseRequest() override { log_ += "Close; "; }
    void OnMaximizeRequest() override { log_ += "Maximize; "; }
    void OnCaptureLost() override { log_ += "CaptureLost; "; }
    void OnMouseLeave() override { ++leaves; }
    void OnActivatedWhileBlocked() override { log_ += "Blocked; "; }
    bool OnDropFiles(const std::vector<YString>& paths) override;

    YWindowTraits traits;
    YColor color;
    /// Answers whether an event is handled; without it, all are. It may destroy the window.
    std::function<bool(const YSystemEvent&)> onEvent;
    YSystemEvent lastEvent;
    int newBuffers = 0, leaves = 0;
    bool logsMoves = false;

private:
    std::string log_;

public:
    YSystemWindow window;
};

} // namespace YTest
