#pragma once

class YControl;

/// Sends a window the events of a key that the host has caught. `virtualKey` is the host interface's number, and
/// counts only when there is no character. Answers whether the window used the key.
bool ProcessVSTKeyDown(bool down, int virtualKey, char16_t character, YControl& window);
