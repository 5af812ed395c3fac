/*
 * Writes a control's help as an HTML page with pictures, and saves plain screenshots of a window.
 * WriteDocumentation clears the pictures listed by the previous run, takes one image of the window
 * and hands it with the open page to a ManualWriter, which walks the tree of controls and cuts
 * their pictures from that image. The names of the pictures go into a list in the images folder,
 * even when writing the page fails, so that the next run can clear them. The stored settings
 * supply the framing texts and the output folder.
 */
#include "gui/dialogs/help/YDocumentationWriter.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "base/module/YConfiguration.h"
#include "base/module/YModule.h"
#include "base/text/YCharacter.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/windowing/YSystemWindow.h"
#include "gui/windowing/YWindows.h"

#include "embedded/ManualStyles.h"

#include <map>

namespace {

constexpr int kPictureIdLength = 56, kPicturePathLength = 250, kLastPictureNumber = 999, kLastScreenshotNumber = 99;
constexpr const char* kSettingsName = "Documentation";
/// In the folder of pictures: the names of those that the writer made there, one a line.
constexpr const char* kWrittenPicturesList = "pictures.txt";
// IsWrittenPictureName skips this name and its slash as 9 characters, and NoteControlKind spells
// it out in its links, so a change here needs both changed.
constexpr const char* kKindsFolder = "controls";

/// Keeps what is safe both in a file's name and in a link to it, on every system.
YString ToPlainName(const YString& text) {
    YString name;
    // Other units are dropped, not replaced, so different texts may give one name: "A/B" and "AB"
    // both give "AB".
    for (const char16_t unit : text)
        if (unit < 0x80 &&
            (YCharacter::IsLetter(unit) || YCharacter::IsDigit(unit) || unit == u' ' || unit == u'_' || unit == u'-'))
            name += unit;
    return name;
}

/// Only a picture's name, or one in the folder of control kinds: a list that was tampered with reaches nothing else.
bool IsWrittenPictureName(const YString& name) {
    // Example: "controls/Knob.png" is cut to "Knob.png", whose stem is plain, so it passes.
    // "../Knob.png" fails because its dots and slash do not survive ToPlainName.
    const YString plain = name.StartsWith(YString(kKindsFolder) + u'/') ? name.Mid(9) : name;
    return plain.EndsWith(".png") && plain.GetLength() > 4 &&
           ToPlainName(plain.Left(plain.GetLength() - 4)) == plain.Left(plain.GetLength() - 4);
}

/// Removes the pictures that an earlier page left in the folder, and their list.
void RemoveWrittenPictures(const YString& imagesFolder) {
    const YString list = CombinePath(imagesFolder, kWrittenPicturesList);
    if (!YFile::Exists(list))
        return;
    const YBytes bytes = YFile::Load(list);
    const YString text = YString::FromUTF8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    for (int start = 0; start < text.GetLength();) {
        const int end = text.Find(u'\n', start) < 0 ? text.GetLength() : text.Find(u'\n', start);
        const YString name = text.Mid(start, end - start);
        start = end + 1;
        // Each deletion is guarded by itself, so that a picture that cannot be deleted does not
        // keep the others.
        if (IsWrittenPictureName(name))
            GuardEntry("WriteDocumentation", [&] {
                if (YFile::Exists(CombinePath(imagesFolder, name)))
                    YFile::Delete(CombinePath(imagesFolder, name));
            });
    }
    YFile::Delete(list);
}

/// A maker's own style sheet beside the page stays.
void WriteStyleSheetBeside(const YString& pagePath) {
    const YString path = YFile::ReplaceFileName(pagePath, "styles.css");
    if (!YFile::Exists(path))
        YFile::Save(path, ManualStyles());
}

YString WithoutMaker(YString name) {
    name.ReplaceAllNoCase("Tavolin ", "");
    return name;
}

YString GetImagesFolder(const YString& pagePath) {
    return YFile::ReplaceFileName(pagePath, "images");
}

YBitmap TakeScreenshot(const YControl& control) {
    return control.IsLive() && control.GetSystemWindow() ? control.GetSystemWindow()->CopyImage() : YBitmap();
}

// Example: "<name>Gain</name> sets the level" gives "Gain". Without a closing tag the rest of the
// text is the title; without an opening one the title is empty.
YString ExtractTitle(const YString& help) {
    const YString opening = "<name>";
    const int start = help.FindNoCase(opening);
    const YString rest = start < 0 ? YString() : help.Mid(start + opening.GetLength());
    const int end = rest.FindNoCase("</name>");
    return end < 0 ? rest : rest.Left(end);
}

/// True when there was one.
bool ReplaceIconTags(YString& text, const std::function<YString()>& replacement) {
    bool replaced = false;
    // Each round searches again from the beginning, so a replacement must not itself contain an
    // icon tag, or the loop would not end. An icon tag that is not closed ends the loop and stays.
    // The replacement is called once for each tag, which matters where it saves a picture.
    for (int start, end; (start = text.FindNoCase("<img icon")) >= 0 && (end = text.Find(u'>', start)) >= 0;
         replaced = true)
        text.Delete(start, end + 1 - start).Insert(start, replacement());
    return replaced;
}

// Icon tags become the word "the", as no picture goes into running text: "Press <img icon=play>
// button" turns into "Press the button". An empty text gets no paragraph.
YString MakeHTMLParagraph(YString help) {
    ConvertHelpTextToHTML(help);
    ReplaceIconTags(help, [] { return "the"; });
    return help.IsEmpty() ? help : "\n<p>\n" + help + "\n</p>";
}

// Writes one page and keeps what belongs to it: the image that pictures are cut from, the kinds of
// control noted and the names of the files made. The page's stream must outlive it, and
// SaveWrittenPictures is to be called after WritePage, whether that succeeded or threw.
class ManualWriter {
public:
    ManualWriter(YStream& page, const YString& imagesFolder, YBitmap screenshot)
        : page_(page), imagesFolder_(imagesFolder), screenshot_(std::move(screenshot)) {}

    void WritePage(const YControl& control) {
        const YDocumentationSettings settings = YDocumentationSettings::Load();
        WriteLine("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
        WriteLine("<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">");
        WriteLine("<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />");
        WriteLine("<title>" + EnsureModule().GetName() + "</title>");
        WriteLine(LoadDocumentation("DTAGS"));
        WriteLine("<link rel=\"stylesheet\" href=\"styles.css\" type=\"text/css\" />\n</head>\n<body>");
        YFile::AppendToStream(settings.introFile, page_);
        WriteLine(LoadDocumentation("DBEGIN"));
        if (IsPluginEditor(control))
            WriteLine(LoadDocumentation("DBEGINMAIN"));

        WriteSections(control);
        for (const YString& file : GetDocumentationIncludeFiles())
            YFile::AppendToStream(file, page_);
        for (int number = 1; number <= 9; ++number)
            YFile::AppendToStream(Format(settings.numberedFiles, number), page_);
        if (control.IsRootWindow())
            WriteControlKinds();

        WriteLine(LoadDocumentation("DEND"));
        YFile::AppendToStream(settings.outroFile, page_);
        WriteLine("</body>");
    }

private:
    static bool IsPluginEditor(const YControl& control) { return control.IsRoot() && control.IsEmbedded(); }

    void Write(const YString& text) {
        const std::string bytes = text.ToUTF8();
        page_.Write(bytes.data(), bytes.size());
    }
    void WriteLine(const YString& text) { Write(text + u'\n'); }

    // Goes depth first: the control's own section, its visible caption buttons, then its children.
    // A control not listed in the overview drops out with all that is in it.
    void WriteSections(const YControl& control) {
        if (!control.listedInOverview)
            return;
        YXMLItem collector;
        control.AppendHelp(collector);
        WriteOwnSection(control, collector.GetAttribute("info"));
        for (const auto& button : control.GetOwnedObjects())
            if (button->visible && control.GetCaptionType() != YCaptionType::None)
                WriteButtonSection(control, *button);
        if (control.IsRootWindow())
            NoteControlKind(control, collector);
        for (const auto& child : control.GetChildren())
            if (child->IsVisible() && !child->frameDecoration)
                WriteSections(*child);
    }

    // A plugin editor goes by the module's name, other controls by the name tag in their help, and
    // a window without one by its identifier. With neither a title nor a text nothing is written,
    // and no picture is saved.
    void WriteOwnSection(const YControl& control, const YString& info) {
        const YControlType type = control.GetControlType();
        const bool isWindow = type == YControlType::Window;
        YString title = IsPluginEditor(control) ? EnsureModule().GetName() : ExtractTitle(info);
        if (title.IsEmpty() && isWindow)
            title = control.GetID();
        if (title.IsEmpty() && info.IsEmpty())
            return;

        // Each call saves another file, so it is called just where its tag goes into the page.
        const auto picture = [&] { return "<img src=\"images/" + SavePicture(control, imagesFolder_) + "\" />"; };
        const bool titleHasPicture = ReplaceIconTags(title, picture);
        // Windows, panels and other containers get a large heading with the picture below,
        // provided their longer side is at least 8: a 6 by 40 panel qualifies, while a 7 by 7 one
        // gets a small heading like a single control.
        const bool isGroup =
            isWindow || type == YControlType::Panel || type == YControlType::Control || control.helpContainer;
        if (isGroup && std::max(control.GetWidth(), control.GetHeight()) >= 8) {
            const YString heading = isWindow ? "h1>" : "h2>";
            Write("\n\n<" + heading + title + "</" + heading + "\n<img src=\"images/" +
                  SavePicture(control, imagesFolder_) + "\" align=\"center\" />\n");
        } else {
            Write("\n\n<h3>" + (titleHasPicture ? YString() : picture() + u'\n') + title + "</h3>");
        }
        Write(MakeHTMLParagraph(info));
    }

    // A button whose help has no name tag gets no section, even if it has other help text. An icon
    // tag in the title is replaced by the button's picture; otherwise the picture goes before the
    // title.
    void WriteButtonSection(const YControl& control, const YCaptionButton& button) {
        YString title = ExtractTitle(button.help);
        if (title.IsEmpty())
            return;
        const auto picture = [&] { return "<img src=\"images/" + SaveButtonPicture(control, button) + "\" />"; };
        if (ReplaceIconTags(title, picture))
            Write("\n<h3>" + title + "</h3>\n");
        else
            Write("\n\n<h3>" + picture() + u'\n' + title + "</h3>");
        Write(MakeHTMLParagraph(button.help));
    }

    // The first control noted of a kind supplies its picture and text; later ones are skipped.
    // Entries are sorted by a hash bucket from 0 to 31, then by name: a hash of 70 gives 70 % 32 =
    // 6, which goes after bucket 5 whatever the names.
    void NoteControlKind(const YControl& control, const YXMLItem& collector) {
        const YString name = collector.GetAttribute("controlname");
        const std::pair key{name.HashNoCase() % 32, name};
        if (name.IsEmpty() || kinds_.contains(key))
            return;
        const YString folder = CombinePath(imagesFolder_, kKindsFolder);
        YFile::CreatePath(folder);
        YString& text = kinds_[key];
        text = "<h2>" + name + "</h2>\n\n<img src=\"images/controls/" + SavePicture(control, folder) +
               "\" align=\"center\" />\n\n<div class=\"controltypeinfo\">" + collector.GetAttribute("control") +
               "</div>\n\n<ul>";
        for (const YXMLItem* gesture : collector.GetSubItems("controlitem"))
            text += "<li>" + gesture->GetText() + "</li>\n";
        ConvertHelpTextToHTML(text += "</ul>");
    }

    void WriteControlKinds() {
        WriteLine("\n\n\n\n<br /><h1>Control specification</h1><br />\n");
        WriteLine(TranslateString(
            "<p>Here we will discuss the general properties of all application controls. The question-mark button and "
            "the F1 key show help on every control. This chapter lists each kind of control, and how it is used.</p>"));
        for (const auto& [key, text] : kinds_)
            WriteLine(text + "\n\n");
    }

    // These three answer the file's name, which is empty when there is nothing to show.
    YString SavePicture(const YControl& control, const YString& folder) {
        // An empty screenshot makes an empty picture, for which SaveUnderFreeName writes no file.
        // Otherwise the part of the screenshot at the control's position is copied, so anything
        // that covers the control there is in the picture too.
        YBitmap picture(screenshot_.IsEmpty() ? YSize() : control.GetEffectiveSize());
        picture.CopyBlit(picture.GetRect(), screenshot_, control.GetAbsolutePosition());
        return SaveUnderFreeName(picture, folder, control.GetIDPath(kPictureIdLength));
    }

    // A button that the caption bar shows as a control of its own is cut from the screenshot. For
    // others the content is painted into a bitmap of the size it measures.
    YString SaveButtonPicture(const YControl& control, const YCaptionButton& button) {
        const YCaptionBar* bar = YCaptionBar::Find(control);
        if (const YControl* shown = bar ? bar->GetSpecialCaptionButton(button) : nullptr)
            return SavePicture(*shown, imagesFolder_);
        YMeasuringDrawer measurer(control);
        YBitmap picture(button.content->MeasureContent(measurer));
        YDrawerUsingStyle<YDrawerToYBitmap> drawer(control, picture);
        // The background is the inverse of the text colour, made opaque by setting the top byte,
        // so that the content stands out: white text gets a black ground.
        picture.Fill(YColor(0xFF000000 | drawer.GetColor(YStdColor::Text).Inverted().argb));
        button.content->Paint(drawer, picture.GetRect());
        return SaveUnderFreeName(picture, imagesFolder_, control.GetIDPath(kPictureIdLength) + u'_' + button.name);
    }

    // Tries "Knob.png", then "Knob0.png", "Knob1.png" and so on up to "Knob999.png", which is
    // taken without a further check. The numbers also keep apart controls whose identifiers become
    // equal in ToPlainName.
    YString SaveUnderFreeName(const YBitmap& picture, const YString& folder, const YString& id) {
        if (picture.IsEmpty())
            return {};
        // A folder path of 240 characters leaves 10 for the stem; one of 250 or more leaves none,
        // and the name is then just the extension, with a number if needed.
        const YString stem = ToPlainName(id).Left(std::max(kPicturePathLength - folder.GetLength(), 0));
        YString name = stem + ".png";
        for (int number = 0; number <= kLastPictureNumber && YFile::Exists(CombinePath(folder, name)); ++number)
            name = stem + YString::FromInteger(number) + ".png";
        picture.SavePNG(CombinePath(folder, name));
        // Pictures of kinds are listed with their folder, the form that IsWrittenPictureName
        // accepts.
        written_ += (folder == imagesFolder_ ? name : YString(kKindsFolder) + u'/' + name) + u'\n';
        return name;
    }

public:
    /// Lists the pictures made so far, so that the next page here removes them and nothing else.
    void SaveWrittenPictures() const {
        if (written_.IsEmpty())
            return;
        const std::string bytes = written_.ToUTF8();
        YFile::Save(CombinePath(imagesFolder_, kWrittenPicturesList),
                    YByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }

private:
    YStream& page_;
    YString imagesFolder_;
    YBitmap screenshot_;
    /// The description of each kind of control, in the order in which manuals list them.
    std::map<std::pair<uint32_t, YString>, YString> kinds_;
    // One name a line, relative to the images folder, as RemoveWrittenPictures reads them.
    YString written_;
};

} // namespace

YDocumentationSettings YDocumentationSettings::Load() {
    const YString folder =
        GuardEntry("YDocumentationSettings::Load", [] { return EnsureModule().GetModuleDataPath(); });
    const YXMLItem configuration = LoadGlobalConfiguration();
    const YXMLItem* stored = configuration.FindSubItem(kSettingsName);
    // Each setting falls back by itself: a missing section or an empty value gives the default.
    const auto get = [&](const char* key, const YString& defaultValue) {
        const YString value = stored ? stored->GetAttribute(key) : YString();
        return value.IsEmpty() ? defaultValue : value;
    };
    // The values go by position, so their order must match that of the fields in the header.
    return {get("Intro", CombinePath(folder, "GENDOC_INTRO.txt")),
            get("Outro", CombinePath(folder, "GENDOC_OUTRO.txt")),
            get("Numbered", CombinePath(folder, "GENDOC_{0}.txt")), get("Output", folder)};
}

void YDocumentationSettings::Save() const {
    SaveGlobalConfiguration([&](YXMLItem& configuration) {
        // Reuses the stored section, so that saving again does not add a second one.
        YXMLItem* stored = configuration.FindSubItem(kSettingsName);
        YXMLItem& item = stored ? *stored : configuration.AddSubItem(kSettingsName);
        item.SetAttribute("Intro", introFile);
        item.SetAttribute("Outro", outroFile);
        item.SetAttribute("Numbered", numberedFiles);
        item.SetAttribute("Output", outputFolder);
    });
}

std::vector<YString>& GetDocumentationIncludeFiles() {
    static std::vector<YString> files;
    return files;
}

void WriteDocumentation(YControl& control, const YString& path) {
    YFile::Save(path, [&](YStream& page) {
        const YString imagesFolder = GetImagesFolder(path);
        // The old pictures go first, so that their names are free again and repeated runs do not
        // number them upwards. A failure here does not stop the page.
        GuardEntry("WriteDocumentation", [&] { RemoveWrittenPictures(imagesFolder); });
        YFile::CreatePath(imagesFolder);
        ManualWriter writer(page, imagesFolder, TakeScreenshot(control));
        try {
            writer.WritePage(control);
        } catch (...) {
            // The pictures made before the failure are listed too; otherwise no later run would
            // remove them.
            writer.SaveWrittenPictures();
            throw;
        }
        writer.SaveWrittenPictures();
    });
    WriteStyleSheetBeside(path);
}

YString WriteDocumentationIntoDataFolder(YControl& control) {
    const YString name = ToPlainName(WithoutMaker(control.GetID()));
    const YString folder = CombinePath(CombinePath(EnsureModule().GetModuleDataPath(), "Documentations"), name);
    const YString path = CombinePath(folder, name + "_documentation.htm");
    YFile::CreatePath(folder);
    WriteDocumentation(control, path);
    return path;
}

void OpenDocumentation(YControl& control) {
    RunShowingErrors(&control, "OpenDocumentation",
                     [&] { YFile::ExecuteFile(WriteDocumentationIntoDataFolder(control)); });
}

void SaveDocumentationAs(YControl& control) {
    // The control may be destroyed while the modal dialog is open, so the reference is tested
    // before it is used again.
    const YControlRef<> subject = &control;
    YFileDialog dialog(&control, "generatedocumentation", YFileDialog::Mode::Save,
                       TranslateString("Generate documentation"), {YFileFilter("HTM files", {"htm"})});
    YDocumentationSettings settings = YDocumentationSettings::Load();
    dialog.ChangeDirectory(settings.outputFolder);
    if (dialog.ShowModal(subject) != YModalValue::Ok || !subject)
        return;
    const YString path = dialog.GetFilePath();
    RunShowingErrors(subject, "SaveDocumentationAs", [&] {
        // The folder is stored before the page is written, so it is remembered even if writing
        // fails.
        settings.outputFolder = ExtractDirectory(path);
        settings.Save();
        WriteDocumentation(*subject, path);
    });
}

void SaveWindowScreenshot(YControl& control) {
    RunShowingErrors(&control, "SaveWindowScreenshot", [&] {
        const YCursorOverride cursor(YStdCursor::Wait);
        const YString stem =
            CombinePath(YDocumentationSettings::Load().outputFolder, WithoutMaker(EnsureModule().GetName()));
        const auto getPath = [&](int number) { return stem + YString::FromInteger(number, 10, 2, u'0') + ".png"; };
        int number = 0;
        // Stops at 99 without testing that number, so once 00 to 98 are taken, 99 is written each
        // time.
        while (number < kLastScreenshotNumber && YFile::Exists(getPath(number)))
            ++number;
        TakeScreenshot(control).SavePNG(getPath(number));
    });
}
