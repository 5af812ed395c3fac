/*
 * Turns what a window is told into text in a single log, so that tests can compare both content
 * and order. An event is written down before onEvent sees it, so it is on record even if the
 * handler throws or refuses it.
 */
#include "gui/windowing/tests/support/RecordingWindow.h"

namespace YTest {

RecordingWindow::RecordingWindow(const YRect& rect, YColor fill)
    : color(fill), window(*this, "Test window", false, rect.TopLeft(), rect.Size()) {}

void RecordingWindow::OnPaint(YBitmap& backBuffer, bool everything) {
    // Adds 1 for a full paint and 0 for a partial one.
    newBuffers += everything;
    backBuffer.Fill(color);
}

bool RecordingWindow::OnEvent(const YSystemEvent& event) {
    // Indexed by event.kind, so the order must match that enumeration.
    static constexpr const char* kNames[] = {
        "LeftDown",     "RightDown", "MiddleDown", "LeftUp", "RightUp", "MiddleUp", "LeftDouble", "RightDouble",
        "MiddleDouble", "Move",      "Wheel",      "Enter",  "Leave",   "KeyDown",  "KeyUp",      "Character"};
    using std::to_string;
    if (event.kind == YSystemEvent::Focus)
        log_ += event.gained ? "Focus+; " : event.other ? "Focus- to ours; " : "Focus-; ";
    else if (event.IsKeyboard())
        log_ += kNames[int(event.kind)] + (" " + to_string(event.key + event.character)) + "; ";
    else if (event.kind == YSystemEvent::MouseWheel)
        log_ += "Wheel " + to_string(event.wheel) + "; ";
    else if (event.kind != YSystemEvent::MouseMove || logsMoves)
        log_ += kNames[int(event.kind)] + (" " + to_string(event.x)) + "," + to_string(event.y) + "; ";
    lastEvent = event;
    // A copy, because the handler may destroy this window, and onEvent with it, while it runs.
    const auto handle = onEvent;
    return !handle || handle(event);
}

void RecordingWindow::OnResize(YSize size) {
    log_ += "Resize " + std::to_string(size.width) + "x" + std::to_string(size.height) + "; ";
}

bool RecordingWindow::OnDropFiles(const std::vector<YString>& paths) {
    for (const YString& path : paths)
        log_ += "Drop " + path.ToUTF8() + "; ";
    return true;
}

} // namespace YTest
