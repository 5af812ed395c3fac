#pragma once

#include "base/xml/YXMLItem.h"

/// The short, fixed list of presets that a plug-in offers on the simplified face of its editor. It comes from the file
/// PRODUCTpresets.active, which we never write.
class YActivePresets {
public:
    /// A file that is missing or cannot be read gives an empty list.
    void Read(const YString& productName);

    int GetCount() const { return int(entries_.size()); }
    const YString& GetName(int index) const { return entries_.at(index).GetName(); }
    /// Throws for an index outside the list and for damaged data.
    YXMLItem GetSettings(int index) const;

private:
    /// Each has the name to show, and the settings as its binary data.
    std::vector<YXMLItem> entries_;
};
