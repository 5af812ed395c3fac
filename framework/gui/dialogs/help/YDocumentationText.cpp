#include "gui/dialogs/help/YDocumentationText.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YModule.h"
#include "base/streams/YStdFileStream.h"

void ConvertHelpTextToHTML(YString& text) {
    const auto replaceTag = [&](const YString& tag, const YString& opening, const YString& closing) {
        text.ReplaceAllNoCase("<" + tag + ">", opening);
        text.ReplaceAllNoCase("</" + tag + ">", closing);
    };
    for (const YString tag : {"name", "shortcut", "shortcutnop", "control", "value", "range", "reference", "symbol",
                              "example", "cred", "cblue", "cgreen"})
        replaceTag(tag, "<span class=\"" + tag + "\">", "</span>");
    replaceTag("p", "<br />", "");
    replaceTag("l1", "<h2>", "</h2>");
    replaceTag("l2", "<h1>", "</h1>");
    replaceTag("l3", "<h1>", "</h1>");
}

YString LoadDocumentation(const YString& topic) {
    return GuardEntry("YModule::LoadDocumentation", [&] {
        const YString folder = CombinePath(YModule::GetGlobalDataPath(), EnsureModule().GetDocumentationName());
        const YString file = CombinePath(folder, topic + ".txt");
        return YFile::Exists(file) ? YStdFileStream(file).ToText(true) : YString();
    });
}
