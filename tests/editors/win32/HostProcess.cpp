/*
 * Counts what the process still holds through the Win32 API: a loaded module, its threads, this
 * thread's visible windows. The message loop shares its condition with a timer callback through
 * one static variable, so a single wait can run at a time.
 */
#include "tests/editors/HostProcess.h"

#include <utility>
#include <windows.h>

#include <tlhelp32.h>

bool YTest::IsLibraryLoaded(const std::string& path) {
    // GetModuleHandleA gets the bare file name. Without a separator, npos + 1 wraps to 0 and the
    // whole path is used.
    return GetModuleHandleA(path.substr(path.find_last_of("/\\") + 1).c_str()) != nullptr;
}

int YTest::CountThreads() {
    // The snapshot lists the threads of the whole system, hence the test of the owner below.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

namespace {

BOOL CALLBACK CountIfVisible(HWND window, LPARAM count) {
    *reinterpret_cast<int*>(count) += IsWindowVisible(window) != FALSE;
    return TRUE;
}

/// Empty once it has held.
std::function<bool()> loopCondition;

void CALLBACK AskLoopCondition(HWND, UINT, UINT_PTR, DWORD) {
    if (loopCondition && loopCondition())
        loopCondition = nullptr;
}

} // namespace

int YTest::CountTopLevelWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountIfVisible, reinterpret_cast<LPARAM>(&count));
    return count;
}

bool YTest::RunMessageLoopUntil(std::function<bool()> condition) {
    loopCondition = std::move(condition);
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, AskLoopCondition);
    const DWORD start = GetTickCount();
    // GetMessageW blocks, but the timer wakes it about every 20 ms, so the deadline is still
    // checked. The unsigned difference survives a wrap of the tick count.
    for (MSG message; loopCondition && GetTickCount() - start < 20000 && GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    KillTimer(nullptr, timer);
    // Empties the condition after a timeout too, so that no later tick calls into the caller's
    // captured variables.
    return !std::exchange(loopCondition, nullptr);
}
