#pragma once

#include "base/text/YString.h"

#include <vector>

class YControl;

/// Where the maker keeps the texts that frame a manual, which are copied into it byte for byte if they exist. They are
/// kept in the module's global configuration; each defaults to the module's data folder.
struct YDocumentationSettings {
    /// Never throws: what cannot be read is the default.
    static YDocumentationSettings Load();
    /// Throws `YException`.
    void Save() const;

    YString introFile, outroFile;
    /// These follow the controls' sections, for the numbers 1 to 9 in place of "{0}".
    YString numberedFiles;
    /// Where screenshots go, and where the save dialog starts.
    YString outputFolder;
};

/// Files that a deliverable adds to each of its manuals after the controls' sections, in the order added.
std::vector<YString>& GetDocumentationIncludeFiles();

/// Writes the help texts of a control and all in it as an HTML page in UTF-8, with its pictures in the folder
/// "images" beside it. Pictures that an earlier page made there are removed first; nothing else in it is touched.
/// A style sheet "styles.css" is written beside the page when there is none. Throws `YException`.
void WriteDocumentation(YControl& control, const YString& path);

/// Writes it as "Documentations/NAME/NAME_documentation.htm" in the module's data folder, NAME being the control's
/// identifier without the maker's name, and returns the page's path. Throws `YException`.
YString WriteDocumentationIntoDataFolder(YControl& control);

// These show their failures to the user.
/// Writes it into the module's data folder, and opens it in the web browser.
void OpenDocumentation(YControl& control);
/// Asks where to write it.
void SaveDocumentationAs(YControl& control);
/// As a PNG file named after the module, with the first free number.
void SaveWindowScreenshot(YControl& control);
