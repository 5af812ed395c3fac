#pragma once

#include <optional>
#include <span>
#include <string>

/// Starting other programs. Texts are UTF-8. No command interpreter ever reads them, and the state of this process,
/// such as its working folder, stays as it is.
namespace YShell {

/// Runs a program, found on the search path, or opens a document. The answer is the exit code when waiting, else 0;
/// nothing on failure.
std::optional<int> Execute(const std::string& target, std::span<const std::string> arguments, const std::string& folder,
                           bool wait);

/// Hands a document or an address to the program that the user has chosen for its kind.
bool Open(const std::string& target);

/// For when our own windows cannot be shown: the system's message box, or the error stream where there is none.
void ShowWarning(const std::string& text);

/// Keeps the calling thread ready to use the shell: on Windows, in a COM apartment.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// For the unloading of the library, during which no other library may be called.
    void Abandon() { thread_ = 0; }

private:
    unsigned long thread_ = 0;
};

} // namespace YShell
