/*
 * Supplies help texts and turns their tags into HTML. A topic is looked up first as a file in the
 * module's documentation folder, then among the embedded texts, which are parsed once, on first
 * use, into a map that later calls share. Loading and conversion are separate steps: a loaded text
 * keeps its tags until a caller passes it to the converter.
 */
#include "gui/dialogs/help/YDocumentationText.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YModule.h"
#include "embedded/HelpTexts.h"

#include <map>

namespace {

YString FromUTF8Bytes(std::span<const std::uint8_t> bytes) {
    return YString::FromUTF8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// The texts that come with the framework. A line "[KEY]" starts the text of KEY; lines before the first are comments.
const std::map<YString, YString, std::less<>>& GetBuiltInTexts() {
    static const auto texts = [] {
        std::map<YString, YString, std::less<>> result;
        const YString all = FromUTF8Bytes(HelpTexts());
        // Points into the map, whose entries keep their address when others are inserted. It is
        // null until the first key, which is how leading comment lines are dropped.
        YString* text = nullptr;
        for (int start = 0; start < all.GetLength();) {
            const int found = all.Find(u'\n', start), end = found < 0 ? all.GetLength() : found;
            YString line = all.Mid(start, end - start);
            start = end + 1;
            if (line.EndsWith("\r"))
                line = line.Left(line.GetLength() - 1);
            // A key that occurs twice continues its first text. Blank lines right after a key are
            // skipped, while those between lines stay: the lines "[A]", "", "x", "", "y" give
            // "x\n\ny".
            if (line.StartsWith("[") && line.EndsWith("]"))
                text = &result[line.Mid(1, line.GetLength() - 2)];
            else if (text && !(line.IsEmpty() && text->IsEmpty()))
                *text += (text->IsEmpty() ? YString() : YString(u"\n")) + line;
        }
        // Blank lines before the next key were appended as line breaks and are cut here.
        for (auto& [key, value] : result)
            while (value.EndsWith("\n"))
                value = value.Left(value.GetLength() - 1);
        return result;
    }();
    return texts;
}

} // namespace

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
        // An existing file wins even when it is empty, so a module can blank out a built-in text.
        if (YFile::Exists(file))
            return FromUTF8Bytes(YFile::Load(file));
        const auto found = GetBuiltInTexts().find(topic);
        return found == GetBuiltInTexts().end() ? YString() : found->second;
    });
}

std::vector<YString> GetBuiltInDocumentationTopics() {
    std::vector<YString> topics;
    for (const auto& [key, text] : GetBuiltInTexts())
        topics.push_back(key);
    return topics;
}
