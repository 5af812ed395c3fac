#pragma once

#include "base/text/YString.h"

#include <vector>

class YControl;

/// Where the maker keeps the texts that frame a manual, which are copied into it byte for byte if they exist.
struct YDocumentationSettings {
    static YDocumentationSettings& Get();

    YString introFile = u"C:/GENDOC_INTRO.txt"_y, outroFile = u"C:/GENDOC_OUTRO.txt"_y;
    /// These follow the controls' sections.
    std::vector<YString> includeFiles;
    /// And then these, for the numbers 1 to 9.
    YString numberedFiles = u"C:/GENDOC_{0}.txt"_y;
    /// Where screenshots go, and where the save dialog starts. Empty is "C:/", or without drives the home folder.
    YString outputFolder;
};

/// Writes the help texts of a control and all in it as an HTML page. Its pictures replace the folder "images" beside
/// the page. Throws `YException`.
void WriteDocumentation(YControl& control, const YString& path);

// These show their failures to the user.
/// Writes it into the module's data folder, and opens it in the web browser.
void OpenDocumentation(YControl& control);
/// Asks where to write it.
void SaveDocumentationAs(YControl& control);
/// As a PNG file named after the module, with the first free number.
void SaveWindowScreenshot(YControl& control);
