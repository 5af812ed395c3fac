#pragma once

#include <functional>
#include <string>

// What a plug-in might leave behind in its host.
namespace YTest {

/// Takes a library or a VST 3 bundle.
bool IsLibraryLoaded(const std::string& path);
int CountThreads();
/// The visible ones: on Windows this thread's, on X11 all of the display.
int CountTopLevelWindows();

#ifdef _WIN32
/// Asks from a timer, which runs inside a plug-in's modal loop too. False after 20 seconds.
bool RunMessageLoopUntil(std::function<bool()> condition);
#endif

} // namespace YTest
