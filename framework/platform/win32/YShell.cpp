#include "platform/YShell.h"

#include "platform/win32/YWideText.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace YShell {
namespace {

/// Quotes so that CommandLineToArgvW and the C run time give the argument back unchanged.
std::string Quote(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"&|<>^") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, '\\') + '"';
}

/// An address has a scheme of more than one letter; it must keep its slashes, and a path must lose them.
std::wstring ToShellTarget(const std::string& target) {
    const size_t colon = target.find(':');
    return colon != std::string::npos && colon > 1 ? YWideText::FromUTF8(target) : YWideText::FromPath(target);
}

} // namespace

std::optional<int> Execute(const std::string& target, std::span<const std::string> arguments, const std::string& folder,
                           bool wait) {
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + Quote(argument);
    const std::wstring file = ToShellTarget(target), parameters = YWideText::FromUTF8(line),
                       directory = YWideText::FromPath(folder);

    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = L"open";
    request.lpFile = file.c_str();
    request.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    request.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&request))
        return std::nullopt;

    DWORD exitCode = 0;
    if (request.hProcess) {
        if (wait && WaitForSingleObject(request.hProcess, INFINITE) == WAIT_OBJECT_0)
            GetExitCodeProcess(request.hProcess, &exitCode);
        CloseHandle(request.hProcess);
    }
    return int(exitCode);
}

bool Open(const std::string& target) {
    return Execute(target, {}, {}, false).has_value();
}

void ShowWarning(const std::string& text) {
    MessageBoxW(nullptr, YWideText::FromUTF8(text).c_str(), nullptr, MB_ICONWARNING);
}

Session::Session() {
    if (SUCCEEDED(CoInitialize(nullptr)))
        thread_ = GetCurrentThreadId();
}

Session::~Session() {
    // On another thread, or after a refusal, the call would take away an apartment of the host's.
    if (thread_ == GetCurrentThreadId())
        CoUninitialize();
}

} // namespace YShell
