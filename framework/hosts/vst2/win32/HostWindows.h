#pragma once

/// For hosts that ignore the request to resize: fits the windows around an editor's HWND to its new size, from its
/// parent out to the floating frame. False when the editor has no window.
bool ResizeHostWindows(void* editorWindow, int width, int height);
