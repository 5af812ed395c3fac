#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YFileError.h"
#include "base/net/YURL.h"
#include "platform/YShell.h"

namespace YFile {
namespace {
constexpr const char* kExecuteFailure = "Could not execute file \"{0}\".";
}

int Execute(const YString& target, std::span<const YString> arguments, const YString& folder, bool wait) {
    std::vector<std::string> texts;
    for (const YString& argument : arguments)
        texts.push_back(argument.ToUTF8());
    const std::optional<int> result = YShell::Execute(target.ToUTF8(), texts, folder.ToUTF8(), wait);
    if (!result)
        ThrowFileError(kExecuteFailure, target);
    return *result;
}

void ExecuteFile(const YString& target) {
    if (!YShell::Open(target.ToUTF8()))
        ThrowFileError(kExecuteFailure, target);
}

YString MakeWebLink(const YString& address) {
    // On POSIX a document's path has no drive, and so no colon, to tell it from a host's name.
    return address.Find(u':') >= 0 || address.StartsWith("/") ? address : "http://" + address;
}

YString MakeMailLink(const YString& address, const YString& subject) {
    const YString link = "mailto: " + address;
    return subject.IsEmpty() ? link : link + "?subject=" + EscapeFormValue(subject);
}

void ComposeMailLink(const YString& address, const YString& subject) {
    ExecuteFile(MakeMailLink(address, subject));
}

void ExecuteWWW(const YString& address) {
    if (!address.IsEmpty())
        GuardEntry("YFile::ExecuteWWW", [&] { ExecuteFile(MakeWebLink(address)); });
}

void ExecuteMail(const YString& address, const YString& subject) {
    GuardEntry("YFile::ExecuteMail", [&] { ComposeMailLink(address, subject); });
}

} // namespace YFile
