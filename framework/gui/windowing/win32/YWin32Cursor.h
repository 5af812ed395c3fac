#pragma once

#include "gui/windowing/YCursor.h"

#include <windows.h>

/// Owns the system cursor made from a picture.
class YWin32Cursor {
public:
    /// Throws YException when the system refuses.
    explicit YWin32Cursor(const YCursor::Picture& picture);
    ~YWin32Cursor() { DestroyCursor(cursor_); }
    YWin32Cursor(const YWin32Cursor&) = delete;
    YWin32Cursor& operator=(const YWin32Cursor&) = delete;

    HCURSOR GetHandle() const { return cursor_; }

private:
    HCURSOR cursor_;
};
