/*
 * Passes text and named byte formats to the window system's clipboard. Reads come back as
 * optionals, and Require turns an empty one into an exception. XML travels through a memory stream
 * and the same byte functions, so it follows their rules.
 */
#include "gui/windowing/YClipboard.h"

#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/windowing/YClipboardError.h"
#include "gui/windowing/YWindows.h"

namespace {

YWindowSystem& GetSystem() {
    return YWindows::CreateInstance().GetWindowSystem();
}

template <class Content>
Content Require(std::optional<Content> content) {
    if (!content)
        ThrowClipboardError(YClipboardError::NoData);
    return std::move(*content);
}

} // namespace

void ThrowClipboardError(YClipboardError error, const YString& reason) {
    // The error's value is the index, so the messages must keep the order of YClipboardError:
    // Memory is 0 and NoData is 3.
    static constexpr const char* kMessages[] = {"System memory error occured. ", "Error opening system clipboard. ",
                                                "Error accessing clipboard. ", "No data present in clipboard. "};
    throw YException(TranslateString(kMessages[int(error)]) +
                     (reason.IsEmpty() ? TranslateString("No error description available.") : reason));
}

void YClipboard::SetData(const YString& format, std::span<const uint8_t> bytes) {
    if (!bytes.empty())
        GetSystem().SetClipboardData(format, bytes);
}

std::vector<uint8_t> YClipboard::GetData(const YString& format) {
    return Require(GetSystem().GetClipboardData(format));
}

void YClipboard::SetText(const YString& text) {
    GetSystem().SetClipboardText(text);
}

YString YClipboard::GetText() {
    return Require(GetSystem().GetClipboardText());
}

void YClipboard::CopyXML(const YString& format, const YXMLItem& item) {
    YMemoryStream stream;
    item.Write(stream);
    SetData(format, stream.GetBuffer());
}

void YClipboard::PasteXML(const YString& format, YXMLItem& item) {
    YMemoryStream stream(GetData(format));
    // Bytes that are present but do not load as XML are reported like a missing format.
    if (!item.Load(stream))
        ThrowClipboardError(YClipboardError::NoData);
}
