/*
 * Builds the exception with its UTF-8 text ready, throws the two stock failures, and passes
 * reports of unexpected exceptions to one process-wide sink.
 */
#include "base/YException.h"

#include "base/text/YFormatter.h"

#include <atomic>

namespace {

constinit std::atomic<YDiagnosticSink> diagnosticSink = nullptr;

} // namespace

YException::YException(YString message, YErrorCode code) : YException({}, std::move(message), code) {}

// The UTF-8 copy is made from the member, since the parameter has been moved from by then.
YException::YException(YString context, YString message, YErrorCode code)
    : context_(std::move(context)), message_(std::move(message)), utf8_(message_.ToUTF8()), code_(code) {}

void ThrowIndexOutOfRange() {
    throw YException("Index out of range.");
}

void ThrowNotImplemented(const char* service) {
    throw YException(FormatTranslated("Service \"{0}\" is not implemented.", YString(service)),
                     YErrorCode::NotImplemented);
}

void SetDiagnosticSink(YDiagnosticSink sink) noexcept {
    diagnosticSink = sink;
}

void ReportSystemException(const char* entryName) noexcept {
    try {
        // Reads the pointer once, so that the sink tested is the sink called.
        if (const YDiagnosticSink sink = diagnosticSink)
            sink(Format("SYSTEM EXCEPTION! {0}", entryName));
    } catch (...) {
        // There is nobody left to tell.
    }
}
