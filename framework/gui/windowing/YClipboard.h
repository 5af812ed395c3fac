#pragma once

#include "base/text/YString.h"

#include <cstdint>
#include <span>
#include <vector>

class YXMLItem;

/// The system's clipboard, for the GUI thread. A format is known by its name, such as "TavolinColor".
/// Setting replaces everything on the clipboard. Failures, among them a missing format, throw YException.
class YClipboard {
public:
    /// No bytes leave the clipboard as it is.
    static void SetData(const YString& format, std::span<const uint8_t> bytes);
    static std::vector<uint8_t> GetData(const YString& format);

    static void SetText(const YString& text);
    static YString GetText();

    /// Puts the item on the clipboard as an indented UTF-8 document.
    static void CopyXML(const YString& format, const YXMLItem& item);
    static void PasteXML(const YString& format, YXMLItem& item);
};
