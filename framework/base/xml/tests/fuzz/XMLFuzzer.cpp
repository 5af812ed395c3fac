/*
 * Loads arbitrary bytes as XML, aborts if a copy differs from its original, and runs both layouts
 * and the binary decoder over whatever was accepted.
 */
#include "base/xml/YXMLItem.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    YXMLItem item;
    try {
        if (!item.LoadFromMemory({data, size}))
            return 0;
        if (YXMLItem(item) != item)
            std::abort();
        for (YXMLLayout layout : {YXMLLayout::Indented, YXMLLayout::Compact})
            YXMLItem().LoadFromMemory(item.SaveToBuffer(layout));
        item.GetBinaryData(item.HasAttribute("compressed"));
    } catch (const YException&) {
        // Refusing the input is fine.
    }
    return 0;
}
