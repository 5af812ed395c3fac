/*
 * Fills an XML item with the translated help of a control: two attributes for its name and
 * purpose, and one sub-item for each gesture.
 */
#include "gui/toolkit/YControlHelp.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"

void DescribeControl(YXMLItem& collector, const char* name, const char* description) {
    collector.SetAttribute("controlname", TranslateString(name));
    collector.SetAttribute("control", TranslateString(description));
}

void DescribeGestures(YXMLItem& collector, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        if (line)
            collector.AddSubItem("controlitem", TranslateString(line));
}
