/*
 * Chooses a definition, keeps the looks that were read from it, and answers questions about the
 * size and place of a control's parts. Create loads the settings, during which Select takes the
 * resources from a file or a built-in style, and then loads the definition; ReadElements fills
 * looks_ when the base class asks for it. The geometry methods work from looks_ and the control's
 * current state and cache nothing, so their answers follow a change of either.
 */
#include "gui/styles/YTexturedStyle.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/files/YFileList.h"
#include "base/module/YResourceContainer.h"
#include "base/streams/YStdFileStream.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YCaptionBar.h"
#include "gui/styles/YBuiltInStyles.h"

namespace {

constexpr const char* kExtension = "yrf";
constexpr const char* kFolderName = "YTexturedStyles";
// StoreSettings writes under this name and LoadSettings reads it back, so both must keep using the
// same one.
constexpr const char* kStyleAttribute = "Style";
/// A tracker shows its value button only while it is this many times as wide.
constexpr double kValueButtonRoom = 1.3;

/// Whether the name, joined to a folder, stays in that folder.
bool IsBareFileName(const YString& name) {
    // Both kinds of slash would lead into another folder, as in "../x", and a colon can name a
    // drive. A zero character would end the path early for system calls that take C strings. An
    // empty name is refused too, which is how a missing "Style" attribute leads to the default.
    return !name.IsEmpty() && std::ranges::none_of(std::initializer_list<char16_t>{u'/', u'\\', u':', u'\0'},
                                                   [&](char16_t unit) { return name.Find(unit) >= 0; });
}

} // namespace

std::shared_ptr<YTexturedStyle> YTexturedStyle::Create(const YXMLItem& settings) {
    auto style = std::make_shared<YTexturedStyle>();
    try {
        style->LoadSettings(settings);
    } catch (const std::exception&) {
        // A definition that cannot be read gives way to the default one. The qualified call below
        // then loads the remaining settings in the base class alone, since the virtual one would
        // try the failing file again.
        style->SelectDefaultStyle();
        style->YBaseStyle::LoadSettings(settings);
    }
    // Stands outside the try block so that it runs for the chosen and the default definition
    // alike.
    GuardEntry("YTexturedStyle::Create", [&] { style->LoadDefinition(); });
    return style;
}

YStyle::Description YTexturedStyle::GetDescription() const {
    return {"YTexturedStyle", "Universal textured style using XML definition",
            "Tavolin. The built-in font is Inter, by Rasmus Andersson, under the SIL Open Font License 1.1."};
}

YString YTexturedStyle::GetDefinitionsFolder() const {
    if (!definitionsFolder_.IsEmpty())
        return definitionsFolder_;
    const YString own = CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), kFolderName);
    // The folder of all users is returned without a check that it exists, so callers test for
    // themselves: GetDefinitionNames asks for an accessible directory, and Select for the file.
    return YFile::DirectoryExists(own) ? own : CombinePath(YFile::GetSystemPath(YFile::SystemPath::Data), kFolderName);
}

std::vector<YString> YTexturedStyle::GetDefinitionNames() const {
    std::vector<YString> names = YBuiltInStyles::GetNames();
    if (const YString folder = GetDefinitionsFolder(); YFile::IsAccessibleDirectory(folder))
        for (const YFileList::Entry& file : YFileList(folder, false, true))
            if (YFile::GetExtension(file.name).EqualsNoCase(kExtension))
                names.push_back(YFile::RemoveExtension(file.name));
    std::ranges::stable_sort(names, [](const YString& a, const YString& b) { return a.CompareNoCase(b) < 0; });
    // A file with the name of a built-in style is listed once. Only neighbouring repeats are
    // dropped, so this relies on the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void YTexturedStyle::LoadSettings(const YXMLItem& settings) {
    // The definition is chosen before the base class reads its settings, so an unreadable file
    // throws while those are still untouched. A missing or unknown name does not throw; Select
    // returns false and the default is taken.
    if (!Select(settings.GetAttribute(kStyleAttribute)))
        Select(YBuiltInStyles::kDefaultName);
    YBaseStyle::LoadSettings(settings);
}

bool YTexturedStyle::Select(const YString& name) {
    if (!IsBareFileName(name))
        return false;
    const YString path = CombinePath(GetDefinitionsFolder(), YFile::MakeFileName(name, kExtension));
    if (YFile::Exists(path)) {
        YStdFileStream file(path);
        LoadResources(file);
    } else if (auto builtIn = YBuiltInStyles::Open(name)) {
        SetResources(std::move(builtIn));
    } else {
        return false;
    }
    // Reached only once the resources are in place, so after an exception or an unknown name the
    // former name stays, and StoreSettings saves that.
    selectedName_ = name;
    return true;
}

void YTexturedStyle::SelectDefaultStyle() {
    YBaseStyle::SelectDefaultStyle();
    // Without this, StoreSettings would save the name of a definition that is not in use.
    selectedName_ = YBuiltInStyles::kDefaultName;
}

void YTexturedStyle::StoreSettings(YXMLItem& settings) const {
    YBaseStyle::StoreSettings(settings);
    settings.SetAttribute(kStyleAttribute, selectedName_);
}

void YTexturedStyle::ReadElements(YStyleReader& reader, YStyleDefinition& definition) {
    // Read builds a complete new object, so if it throws, looks_ keeps its former content.
    looks_ = YTexturedLooks::Read(reader, definition);
}

int YTexturedStyle::GetCaptionHeight(YControlType type, YCaptionType caption, bool withoutBorder) const {
    const YTexturedLooks::Caption* look = looks_.FindCaption(type, caption);
    // A switcher borrows the look of an edit, captions included, so it has to be excluded by its
    // type. For others, a height of 20 and a gap of 3 give 23, or 20 without the border.
    if (!look || type == YControlType::Switcher)
        return 0;
    return look->height + (withoutBorder ? 0 : look->topBorder);
}

YSize YTexturedStyle::GetBorders(YControlType type, Border) const {
    // The kind of border is ignored: an image has one border, which serves for all kinds.
    const YImageSet* image = looks_.FindImage(type);
    return image ? image->GetBorder() : YSize();
}

YStyle::Rects YTexturedStyle::GetClientRects(const YControl& control) const {
    const YControlType type = control.GetControlType();
    Rects rects = YBaseStyle::GetClientRects(control);
    // Two cases replace what the base class found: a rotator uses its whole area, and a tracker
    // that shows its value button has its content in that button.
    if (type == YControlType::Rotator)
        rects.content = rects.client = control.GetRect();
    else if (type == YControlType::Tracker && FindValueButtonWidth(control))
        rects.content = rects.client = GetTrackerValueButtonRect(control);

    const YImageSet* image = looks_.FindImage(type);
    // The offset is added last, so that it also moves the rectangles that were replaced above.
    const YPoint offset = image ? image->GetContentOffset() : YPoint();
    return {rects.content.Moved(offset), rects.client.Moved(offset)};
}

YSize YTexturedStyle::GetFrameHeight(const YControl& control) const {
    const YTexturedLooks::Caption* caption = looks_.FindCaption(control.GetControlType(), control.GetCaptionType());
    const int border = GetBorders(control.GetControlType(), Border::Frame).height;
    // A caption takes the place of the upper border: with a border of 4 and a caption of 20 the
    // frame is 24 high, and without a caption 8.
    return {0, border + (caption ? caption->height : border)};
}

YRect YTexturedStyle::AdjustContentRect(const YControl& control, YRect content) const {
    const YControlType type = control.GetControlType();
    if ((type != YControlType::Button && type != YControlType::CaptionButton) || !control.GetDrawState().pressed)
        return content;
    return content.Moved((type == YControlType::Button ? looks_.button : looks_.captionButton).contentMove);
}

const YTexturedLooks::Tracker& YTexturedStyle::GetTrackerLook(const YControl& tracker) const {
    return tracker.GetControlType() == YControlType::ProgressBar ? looks_.progressBar : looks_.tracker;
}

std::optional<int> YTexturedStyle::FindValueButtonWidth(const YControl& tracker) const {
    const std::optional<YImageSet>& button = GetTrackerLook(tracker).valueButton;
    const YControlFace face = tracker.GetFace();
    if (!button || !face.valueButton)
        return std::nullopt;
    // The wider of texture and text counts. If that is 40, the tracker must be at least 52 wide to
    // show the button. Painting, the track and the client rectangles all ask here, so they agree
    // on whether it is shown.
    const int width = std::max(button->GetMinimalSize().width, face.valueTextWidth);
    return tracker.GetWidth() >= kValueButtonRoom * width ? std::optional(width) : std::nullopt;
}

YRect YTexturedStyle::GetTrackRect(const YControl& tracker) const {
    YRect rect = tracker.GetRect();
    // With the right edge at 99 and a button of 30 the track ends at 68, and PaintTracker starts
    // the button's picture at 69.
    if (const std::optional<int> button = FindValueButtonWidth(tracker))
        rect.right -= *button + 1;
    return rect;
}

double YTexturedStyle::GetTrackerValueAt(const YControl& tracker, int x) const {
    const int border = GetTrackerLook(tracker).borderSize;
    // Values run between the borders: a track 110 wide with borders of 5 leaves 100, so an x of 55
    // gives 0.5. The result is not clamped, and an x left of the border gives a negative one. The
    // lower limit of 1 prevents a division by zero on a track no wider than its borders.
    return (double(x) - border) / std::max(1, GetTrackRect(tracker).Width() - 2 * border);
}

YRect YTexturedStyle::GetTrackerValueButtonRect(const YControl& tracker) const {
    const std::optional<int> width = FindValueButtonWidth(tracker);
    const YRect rect = tracker.GetRect();
    return width ? YRect{std::max(0, rect.Width() - *width), 0, rect.right, rect.bottom} : YRect();
}

const YTexturedLooks::ScrollBar& YTexturedStyle::GetScrollBarLook(const YControl& scrollBar) const {
    return scrollBar.GetControlType() == YControlType::HScrollBar ? looks_.horizontalScrollBar
                                                                  : looks_.verticalScrollBar;
}

int YTexturedStyle::GetScrollBarArrowSize(const YControl& scrollBar) const {
    return GetScrollBarLook(scrollBar).arrowSize;
}

void YTexturedStyle::PrepareControl(YControl& control) {
    YBaseStyle::PrepareControl(control);
    // The bar gets the inside of the caption's picture. Its right and bottom are inclusive, hence
    // the -1: a width of 100 and a contentRight of 4 give 95. A control without a caption loses
    // any bar left from before. PaintCaptionText needs this bar and draws no text without it.
    if (const YTexturedLooks::Caption* caption = looks_.FindCaption(control.GetControlType(), control.GetCaptionType()))
        YCaptionBar::Prepare(control,
                             {caption->contentLeft, caption->contentTop, control.GetWidth() - caption->contentRight - 1,
                              caption->imageHeight - caption->contentBottom - 1});
    else
        YCaptionBar::Remove(control);
}

void YTexturedStyle::ReleaseControl(YControl& control) {
    YCaptionBar::Remove(control);
}
