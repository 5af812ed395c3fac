#pragma once

#include "base/text/YString.h"

#include <exception>
#include <string>
#include <type_traits>

/// Class of a failure. The high byte is the area, the low byte the case within it.
enum class YErrorCode {
    General = 0,
    NotImplemented = 1,
    BadArgument = 2,
    StreamIO = 256,
    StreamOpen = 257,
    StreamState = 258,
    Network = 512,
    NetworkProtocol = 513,
    Graphics = 768,
};

/// The framework's one exception type. Messages that can reach a user are translated before they are thrown.
class YException : public std::exception {
public:
    explicit YException(YString message, YErrorCode code = YErrorCode::General);
    YException(YString context, YString message, YErrorCode code = YErrorCode::General);

    const YString& GetContext() const noexcept { return context_; }
    /// Not named GetMessage, which is a macro on Windows.
    const YString& GetText() const noexcept { return message_; }
    YErrorCode GetCode() const noexcept { return code_; }
    /// The message in UTF-8.
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    YString context_, message_;
    std::string utf8_;
    YErrorCode code_;
};

/// Throws "Index out of range."; out of line, so that the checking path stays short.
[[noreturn]] void ThrowIndexOutOfRange();
/// For an operation that a class leaves to those derived from it.
[[noreturn]] void ThrowNotImplemented(const char* service);

/// Receives the reports of unexpected exceptions. There is none by default, and the reports are dropped.
using YDiagnosticSink = void (*)(const YString& text);
void SetDiagnosticSink(YDiagnosticSink sink) noexcept;
void ReportSystemException(const char* entryName) noexcept;

/// Runs the body of an entry point, which no exception may leave. A failure gives the neutral result (0, false, null);
/// one that is not a YException is also reported under the entry's name, "Class::Method".
template <class Body>
auto GuardEntry(const char* entryName, Body&& body) noexcept -> std::invoke_result_t<Body> {
    try {
        return body();
    } catch (const YException&) {
        // An expected failure, which the neutral result reports.
    } catch (...) {
        ReportSystemException(entryName);
    }
    return std::invoke_result_t<Body>();
}
