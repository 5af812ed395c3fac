#pragma once

#include "gui/windowing/YWindowSystem.h"

#include <deque>
#include <functional>
#include <vector>

class YOffscreenWindow;

/// A back end without a display: its screen is a bitmap, its clock moves when told to, and its user is a program.
/// Points are in screen coordinates. Input is delivered at once; painting waits for the next message or screenshot.
class YOffscreenWindowSystem final : public YWindowSystem {
public:
    enum class Button { Left, Right, Middle };

    explicit YOffscreenWindowSystem(YSize screen = {1920, 1080});

    void MoveMouse(YPoint point);
    void Press(Button button, bool doubleClick = false);
    void Release(Button button);
    void TurnWheel(int distance);
    /// The modifier keys that are held from now on, as YButtons bits.
    void SetModifiers(uint8_t modifiers);
    /// These go to the window that has the focus, and answer whether it handled them.
    bool SendKey(int key, bool down);
    bool SendCharacter(char16_t character);
    /// Drops files on the window under the pointer.
    bool DropFiles(const std::vector<YString>& paths);
    /// Gives the focus to another application, whose window under the pointer has that title.
    void SwitchAway(const YString& title = {});
    /// As the desktop does when the user closes or resizes a window, or a host destroys its parent.
    void Close(YNativeHandle window);
    void Resize(YNativeHandle window, YSize size);
    void Maximize(YNativeHandle window);
    void Destroy(YNativeHandle window);

    /// Lets time pass, tick by tick.
    void Advance(int milliseconds);
    /// Queues a step for the next loop that runs out of messages, as a modal window's does.
    /// A loop that finds no step ends as if the application had quit, so that it cannot hang.
    void Queue(std::function<void()> step);
    size_t GetQueuedCount() const { return steps_.size(); }

    /// What the area of the screen shows once everything invalid is painted; black where there is no window.
    YBitmap Screenshot(const YRect& area);
    /// The cursor of the window that has the mouse; null where there is none.
    const YCursor::Picture* GetCursor() const;

    std::unique_ptr<YNativeWindow> CreateNativeWindow(YNativeWindow::Listener& listener, const YString& title,
                                                      bool inTaskBar, const YRect& rect) override;
    void Disconnect() override {}
    Message ProcessMessage(bool wait) override;
    void RequestQuit() override;
    int64_t GetTime() const override { return time_; }
    void SetTicking(bool ticking) override { ticking_ = ticking; }
    YRect GetWorkArea(std::optional<YPoint>) override { return YRect::FromSize(screen_); }
    YPoint GetPointerPosition() override { return pointer_; }
    void SetPointerPosition(YPoint position) override { pointer_ = position; }
    uint8_t GetMouseButtons() override { return buttons_; }
    YString GetTitleUnderPointer() override { return foreignTitle_; }
    void SetClipboardData(const YString& format, std::span<const uint8_t> bytes) override;
    std::optional<std::vector<uint8_t>> GetClipboardData(const YString& format) override;
    void SetClipboardText(const YString& text) override;
    std::optional<YString> GetClipboardText() override { return clipboardText_; }

private:
    friend class YOffscreenWindow;

    YOffscreenWindow* GetMouseWindow() const;
    bool Send(YOffscreenWindow* window, YSystemEvent event);
    void SetFocus(YOffscreenWindow* window);
    void Raise(YOffscreenWindow& window);
    bool PaintInvalid();

    YSize screen_;
    std::vector<YOffscreenWindow*> windows_; ///< From the back to the front.
    YOffscreenWindow *focused_ = nullptr, *captured_ = nullptr, *hovered_ = nullptr;
    YPoint pointer_;
    uint8_t buttons_ = 0;
    YString foreignTitle_;
    int64_t time_ = 0;
    bool ticking_ = false, quit_ = false, outOfSteps_ = false;
    std::deque<std::function<void()>> steps_;
    std::optional<YString> clipboardText_;
    YString clipboardFormat_;
    std::optional<std::vector<uint8_t>> clipboardData_;
};
