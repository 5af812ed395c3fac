#include "gui/windowing/YWindowSystem.h"

#include "gui/windowing/win32/YWin32Clipboard.h"
#include "gui/windowing/win32/YWin32Window.h"

#include <algorithm>

namespace {

/// The host's message loop delivers our messages like any others; ours run only for modal windows and long tasks.
class YWindowSystemMSWindows final : public YWindowSystem {
public:
    std::unique_ptr<YNativeWindow> CreateNativeWindow(YNativeWindow::Listener& listener, const YString& title,
                                                      bool inTaskBar, const YRect& rect) override {
        if (!class_)
            class_.emplace(GetListener());
        return std::make_unique<YWin32Window>(*class_, listener, title, inTaskBar, rect);
    }

    void Disconnect() override { class_.reset(); }

    Message ProcessMessage(bool wait) override {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Not GetMessage: a message that is sent, not posted, may end a modal window without making it return.
            if (wait)
                MsgWaitForMultipleObjectsEx(0, nullptr, TickMilliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            return Message::None;
        }
        if (message.message == WM_QUIT) {
            exitCode_ = int(message.wParam);
            return Message::Quit;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return message.message == WM_PAINT || message.message == WM_TIMER ? Message::Recurring : Message::Ordinary;
    }

    void RequestQuit() override { PostQuitMessage(exitCode_); }

    void KeepLibraryLoaded() override {
        static const wchar_t anchor = 0;
        HMODULE library;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, &anchor, &library);
    }

    void SetTicking(bool ticking) override {
        if (class_)
            class_->SetTicking(ticking);
    }

    YRect GetWorkArea(std::optional<YPoint> point) override { return YWin32Window::GetWorkArea(point); }

    YPoint GetPointerPosition() override {
        POINT point{};
        GetCursorPos(&point);
        return {point.x, point.y};
    }

    void SetPointerPosition(YPoint position) override { SetCursorPos(position.x, position.y); }
    uint8_t GetMouseButtons() override { return YWin32Window::GetCurrentButtons(); }

    YString GetTitleUnderPointer() override {
        const YPoint point = GetPointerPosition();
        char16_t title[256] = {};
        GetWindowTextW(WindowFromPoint({point.x, point.y}), reinterpret_cast<wchar_t*>(title), int(std::size(title)));
        return title;
    }

    void SetClipboardData(const YString& format, std::span<const uint8_t> bytes) override {
        YWin32Clipboard::Set(RegisterClipboardFormatW(ToWin32(format)), bytes);
    }

    std::optional<std::vector<uint8_t>> GetClipboardData(const YString& format) override {
        return YWin32Clipboard::Get(RegisterClipboardFormatW(ToWin32(format)));
    }

    void SetClipboardText(const YString& text) override {
        YWin32Clipboard::Set(CF_UNICODETEXT, {reinterpret_cast<const uint8_t*>(text.ToWide()),
                                              (size_t(text.GetLength()) + 1) * sizeof(char16_t)});
    }

    std::optional<YString> GetClipboardText() override {
        // Whoever filled the block may have left out the terminator.
        if (const auto bytes = YWin32Clipboard::Get(CF_UNICODETEXT)) {
            std::u16string units(bytes->size() / sizeof(char16_t), u'\0');
            std::copy_n(bytes->begin(), units.size() * sizeof(char16_t), reinterpret_cast<uint8_t*>(units.data()));
            return YString::FromWideBuffer(units);
        }
        if (const auto bytes = YWin32Clipboard::Get(CF_TEXT))
            return YString::FromNarrowBuffer({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
        return {};
    }

private:
    std::optional<YWin32WindowClass> class_;
    int exitCode_ = 0;
};

} // namespace

std::unique_ptr<YWindowSystem> YWindowSystem::CreateNative() {
    return std::make_unique<YWindowSystemMSWindows>();
}
