/*
 * Holds a style's resources and the definition read from them, and answers colour, size and
 * caption queries from that definition. Settings are written into the index of the resources, and
 * take effect when LoadDefinition reads the index into a new definition. Painting code calls
 * GetColor with a control whose inversion flag PrepareControl has set. The geometry methods
 * combine the border and caption sizes that the derived class supplies.
 */
#include "gui/styles/YBaseStyle.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/module/YModule.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YControl.h"
#include "gui/styles/YBuiltInStyles.h"
#include "gui/styles/YStyleReader.h"

YBaseStyle::YBaseStyle() = default;
YBaseStyle::~YBaseStyle() = default;

YResourceContainer& YBaseStyle::GetResources() const {
    if (!resources_)
        throw YException(TranslateString("Style resources have not been loaded."));
    return *resources_;
}

void YBaseStyle::SetResources(std::unique_ptr<YResourceContainer> resources) {
    resources_ = std::move(resources);
}

void YBaseStyle::LoadResources(YStream& stream) {
    // Filled apart, so that an exception passes before the current resources are replaced.
    auto resources = std::make_unique<YResourceContainer>();
    resources->LoadFromStream(stream);
    SetResources(std::move(resources));
}

void YBaseStyle::SaveResources(YStream& stream) const {
    GetResources().Save(stream);
}

void YBaseStyle::LoadBuiltInResources() {
    YModule& module = EnsureModule();
    const auto loadFromModule = [&] {
        LoadResources(module.GetGlobalResources().GetResource("ystyle").OpenReader());
        return true;
    };
    if (GuardEntry("YBaseStyle::LoadBuiltInResources", loadFromModule))
        return;
    // The first file found decides: when it fails to load, the exception leaves this method and
    // the other folder is not tried.
    for (const YString& folder : {ExtractDirectory(module.GetPath()), YFile::GetCurrentDirectory()}) {
        if (const YString path = CombinePath(folder, "ystyle.yrf"); YFile::Exists(path)) {
            YStdFileStream file(path);
            return LoadResources(file);
        }
    }
    SelectDefaultStyle();
}

void YBaseStyle::SelectDefaultStyle() {
    SetResources(YBuiltInStyles::Open(YBuiltInStyles::kDefaultName));
}

void YBaseStyle::LoadSettings(const YXMLItem& settings) {
    // This edits the index only; the current definition keeps its colours and factors until it is
    // read again.
    YXMLItem& root = GetResources().GetIndex();
    for (int index = 0; index < YStyleSettings::kMainColorCount; ++index) {
        const YString name = YStyleSettings::GetMainColorAttribute(index);
        if (const YString* color = settings.FindAttribute(name))
            root.SetAttribute(name, YString(*color));
    }
    YStyleSettings::Read(settings).WriteResizeFactors(root);
}

// The colours come from the index but the resize factors from the definition. Colours edited in
// place are therefore stored only after StoreMainColors has copied them to the index.
void YBaseStyle::StoreSettings(YXMLItem& settings) const {
    for (int index = 0; index < YStyleSettings::kMainColorCount; ++index) {
        const YString name = YStyleSettings::GetMainColorAttribute(index);
        settings.SetAttribute(name, GetResources().GetIndex().GetRequiredAttribute(name));
    }
    GetSettings().WriteResizeFactors(settings);
}

void YBaseStyle::StoreMainColors() {
    GetSettings().WriteMainColors(GetResources().GetIndex());
}

void YBaseStyle::LoadDefinition() {
    try {
        if (!resources_)
            LoadBuiltInResources();
        ReadDefinition();
    } catch (...) {
        // Kept alive here because its index still supplies the user's settings for the default
        // style. It is null when loading the resources was what failed, and then there are no
        // settings to carry over.
        const std::unique_ptr<YResourceContainer> rejected = std::move(resources_);
        SelectDefaultStyle();
        if (rejected)
            YBaseStyle::LoadSettings(rejected->GetIndex());
        // The default is read before the exception goes on, so the caller can report the error and
        // still paint.
        ReadDefinition();
        throw;
    }
}

void YBaseStyle::ReadDefinition() {
    YStyleReader reader(GetResources());
    // Everything is read into a local first. A throw from either step leaves the old definition in
    // use, and the move at the end keeps the address of the member.
    YStyleDefinition definition = YStyleDefinition::Read(reader);
    ReadElements(reader, definition);
    definition_ = std::move(definition);
}

YColor YBaseStyle::GetColor(YStdColor color, const YControl* control, YDrawState state) const {
    YColor result = definition_.colors[size_t(color)];
    // Without a control there is neither a state to fade for nor an inversion to apply.
    if (!control)
        return result;
    result = definition_.Fade(result, state);

    // Two inversions cancel each other out.
    const bool inverted = control->invertedColors != control->contentInverted;
    // This relies on the order of YStdColor: everything from Red on is treated as a signal colour.
    const bool isSignal = color >= YStdColor::Red;
    if (!inverted && !isSignal)
        return result;
    YHSV hsv = result.GetHSV();
    if (isSignal) {
        // Red, green and blue follow the brightness of the text by a third, and so stand out where the text does.
        const int text = definition_.colors[size_t(YStdColor::Text)].GetHSV().value;
        // With a colour value of 255 and a text value of 60, this gives 170 + 20 = 190, or 170 +
        // 65 = 235 when inverted. The sum cannot exceed 170 + 85 = 255.
        hsv.value = uint8_t(2 * hsv.value / 3 + (inverted ? 255 - text : text) / 3);
    } else {
        hsv.value = uint8_t(255 - hsv.value);
    }
    result.SetHSV(hsv);
    return result;
}

int YBaseStyle::GetTextShadowAlpha(const YControl& control) const {
    return definition_[control.GetControlType()].textShadowAlpha;
}

YSize YBaseStyle::GetBordersOf(const YControl& control, Border border) const {
    // A window frame has the same metrics for every control type and for both kinds of border.
    if (control.windowFrame)
        return {GetMetric(YStdSize::WindowBorderSizeX), GetMetric(YStdSize::WindowBorderSizeY)};
    return GetBorders(control.GetControlType(), border);
}

std::optional<int> YBaseStyle::FindCaptionHeight(const YControl& control) const {
    if (control.GetCaptionType() == YCaptionType::None)
        return std::nullopt;
    return GetCaptionHeight(control.GetControlType(), control.GetCaptionType(), control.windowFrame);
}

YRect YBaseStyle::PlaceCaption(const YControl& control, YRect rect) const {
    // The caption height replaces the top and is not added to it, so an inset made before is lost
    // there. Without a caption the top stays as given.
    rect.top = FindCaptionHeight(control).value_or(rect.top);
    return rect;
}

int YBaseStyle::AddBorder(const YControl& control, YAxis axis, int length) const {
    // Counts the frame on both sides but no caption: a length of 100 with a border of 3 gives 106.
    return length + 2 * Along(GetBordersOf(control, Border::Frame), axis);
}

int YBaseStyle::RemoveBorder(const YControl& control, YAxis axis, int length) const {
    return length - 2 * Along(GetBordersOf(control, Border::Frame), axis);
}

YStyle::Rects YBaseStyle::GetClientRects(const YControl& control) const {
    const auto inside = [&](Border border) {
        const YSize size = GetBordersOf(control, border);
        return PlaceCaption(control, control.GetRect().Inset(size.width, size.height));
    };
    return {inside(Border::Frame), inside(Border::Client)};
}

bool YBaseStyle::IsInCaption(const YControl& control, YPoint point) const {
    const YControlType type = control.GetControlType();
    // Without a caption, the strip of the top border takes its place.
    if (control.GetCaptionType() == YCaptionType::None)
        return point.y < GetBorders(type, Border::Client).height;
    return point.y < GetCaptionHeight(type, control.GetCaptionType(), false);
}

YSize YBaseStyle::GetMinimalContentSize(const YControl& control) const {
    const YSize outer = definition_[control.GetControlType()].minimalSize;
    return {RemoveBorder(control, YAxis::X, outer.width), RemoveBorder(control, YAxis::Y, outer.height)};
}

YSize YBaseStyle::GetDefaultSize(const YControl& control) const {
    const YStyleDefinition::TypeTraits& traits = definition_[control.GetControlType()];
    // A default below the minimum is raised to it, for width and height separately.
    return Larger(traits.defaultSize, traits.minimalSize);
}

YSize YBaseStyle::GetFrameHeight(const YControl& control) const {
    return {0, FindCaptionHeight(control).value_or(2 * GetBordersOf(control, Border::Client).height)};
}

YSize YBaseStyle::GetOuterSize(const YControl& control, YSize inner, Border border) const {
    const YSize size = GetBordersOf(control, border);
    // The bottom border always counts, while the caption takes the place of the top one. An inner
    // height of 100 with a border of 3 and a caption of 20 gives 123, or 106 without the caption.
    return {inner.width + 2 * size.width,
            inner.height + size.height + FindCaptionHeight(control).value_or(size.height)};
}

void YBaseStyle::PrepareControl(YControl& control) {
    // The nearest control whose type states a preference decides, starting with the control
    // itself. A stated false ends the search too, and without any preference the content is not
    // inverted.
    std::optional<bool> invert;
    for (const YControl* decider = &control; decider && !invert; decider = decider->GetParent())
        invert = definition_[decider->GetControlType()].invert;
    control.contentInverted = invert.value_or(false);
}
