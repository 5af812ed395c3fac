#pragma once

#include "base/text/YString.h"

#include <vector>

/// Turns the tags of help texts into HTML, whatever their letter case. Other tags stay.
void ConvertHelpTextToHTML(YString& text);

/// The text of `topic`.txt in the module's documentation folder, read as UTF-8; when there is no such file, the text
/// that comes with the framework for that topic; empty when there is neither or the file cannot be read.
YString LoadDocumentation(const YString& topic);
/// The topics that come with the framework.
std::vector<YString> GetBuiltInDocumentationTopics();
