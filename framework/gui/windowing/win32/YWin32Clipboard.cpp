/*
 * Copies bytes between memory of our own and the global blocks that the clipboard works with.
 * Small guard classes close the clipboard, unlock and free, so a failure that throws halfway
 * leaves nothing open or locked.
 */
#include "gui/windowing/win32/YWin32Clipboard.h"

#include "gui/windowing/YClipboardError.h"

#include <algorithm>
#include <memory>
#include <windows.h>

namespace {

[[noreturn]] void Fail(YClipboardError error) {
    // Call this straight after the failed call, before anything else can replace the system's last
    // error.
    wchar_t reason[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, reason,
                   DWORD(std::size(reason)), nullptr);
    ThrowClipboardError(error, YString(reinterpret_cast<const char16_t*>(reason)).Trimmed());
}

class OpenedClipboard {
public:
    explicit OpenedClipboard(YClipboardError failure) {
        // Clipboard viewers hold it for a moment after every change.
        for (int attempt = 1; !OpenClipboard(nullptr); ++attempt) {
            // Ten attempts with nine pauses between them, so a clipboard that stays busy costs
            // some 45 milliseconds or more.
            if (attempt == 10)
                Fail(failure);
            Sleep(5);
        }
    }
    ~OpenedClipboard() { CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

class LockedBlock {
public:
    explicit LockedBlock(HGLOBAL block) : block_(block), data_(static_cast<uint8_t*>(GlobalLock(block))) {
        if (!data_)
            Fail(YClipboardError::Memory);
    }
    ~LockedBlock() { GlobalUnlock(block_); }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;

    uint8_t* begin() const { return data_; }
    uint8_t* end() const { return data_ + GlobalSize(block_); }

private:
    HGLOBAL block_;
    uint8_t* data_;
};

struct BlockDeleter {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};

} // namespace

void YWin32Clipboard::Set(unsigned format, std::span<const uint8_t> bytes) {
    std::unique_ptr<void, BlockDeleter> block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size()));
    if (!block)
        Fail(YClipboardError::Memory);
    // The lock is a temporary and ends with this statement, so the block is unlocked when the
    // clipboard gets it.
    std::ranges::copy(bytes, LockedBlock(block.get()).begin());

    const OpenedClipboard opened(YClipboardError::Open);
    // If either call fails, the block is still ours and is freed on the way out.
    if (!EmptyClipboard() || !SetClipboardData(format, block.get()))
        Fail(YClipboardError::Access);
    // The clipboard owns it now.
    static_cast<void>(block.release());
}

std::optional<std::vector<uint8_t>> YWin32Clipboard::Get(unsigned format) {
    const OpenedClipboard opened(YClipboardError::Access);
    // The clipboard keeps this block, and it may be used only while the clipboard is open; hence
    // the copy below.
    const HANDLE block = GetClipboardData(format);
    if (!block)
        return {};
    const LockedBlock locked(block);
    return std::vector(locked.begin(), locked.end());
}
