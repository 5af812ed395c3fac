#pragma once

#include "base/text/YString.h"

/// Turns the tags of help texts into HTML, whatever their letter case. Other tags stay.
void ConvertHelpTextToHTML(YString& text);

/// The text of `topic`.txt in the module's documentation folder; empty when it cannot be read.
YString LoadDocumentation(const YString& topic);
