#pragma once

#include <initializer_list>

class YXMLItem;

// For `YControl::AppendHelp`. Both translate their texts.

/// Says what kind of control it is, and what such a control is for.
void DescribeControl(YXMLItem& collector, const char* name, const char* description);
/// Appends a line for each gesture; null ones are left out.
void DescribeGestures(YXMLItem& collector, std::initializer_list<const char*> lines);
