/*
 * Builds a tree of controls from XML by looking up element names in a shared registry of creators.
 * `CreateChildren` calls the creator of each known child; a control's creator reaches
 * `LoadControl`, which reads the attributes through `YControl::LoadFromXML`, and that ends in
 * `CreateChildren` again, so the recursion follows the nesting of the elements. Layout elements
 * make no control: their children go to the same parent with `addToLayout` set. Values take a
 * separate path, from the "type" attribute through `CreateValue`. A name must be registered before
 * the XML that uses it is loaded, as unknown elements are skipped.
 */
#include "gui/controls/YXmlLoader.h"

#include "base/text/YLocale.h"
#include "base/threads/YThread.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YProgressBar.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutCorner.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSwitch.h"
#include "values/YValueEnum.h"
#include "values/YValueUnits.h"

#include <cmath>
#include <map>

namespace {

/// The element's children become children of the layout's control.
template <class Layout>
void CreateLayout(YControl& parent, const YXMLItem& element, bool) {
    // The layout has to be added before the children are made, because `LoadControl` puts each of
    // them into the parent's last layout.
    parent.AddLayout<Layout>().LoadFromXML(element);
    YXmlLoader::CreateChildren(parent, element, true);
}

// The arguments are captured by value, so the creator can outlive this call and makes a new,
// separate value each time it runs.
template <class Value, class... Arguments>
YXmlLoader::ValueCreator MakeValueCreator(Arguments... arguments) {
    return [=]() -> std::unique_ptr<YValue> { return std::make_unique<Value>(arguments...); };
}

template <class Number>
YXmlLoader::ValueCreator MakeNumberCreator() {
    return MakeValueCreator<YValueNumber<Number>>(Number(0), Number(0), Number(100));
}

template <class Enum>
YXmlLoader::ValueCreator MakeEnumCreator(YEnumNames<Enum> names) {
    return MakeValueCreator<YValueEnum<Enum>>(names);
}

} // namespace

// Being nested in `YXmlLoader`, it may use the private `MakeControlCreator`.
struct YXmlLoader::Registry {
    // The layout entries ignore the `addToLayout` they are given, while the control entries pass
    // it on to `LoadControl`.
    std::map<YString, Creator, YLessNoCase> creators{
        {"grid", CreateLayout<YLayoutGrid>},
        {"top", CreateLayout<YLayoutTop>},
        {"left", CreateLayout<YLayoutLeft>},
        {"right", CreateLayout<YLayoutRight>},
        {"bottom", CreateLayout<YLayoutBottom>},
        {"corner", CreateLayout<YLayoutCorner>},
        {"vertical", CreateLayout<YLayoutVertical>},
        {"horizontal", CreateLayout<YLayoutHorizontal>},
        {"overlay", CreateLayout<YLayoutSwitch>},
        {"occupyborder", CreateLayout<YLayoutOccupyBorder>},
        {"control", MakeControlCreator<YControl>()},
        {"panel", MakeControlCreator<YPanel>()},
        {"container", MakeControlCreator<YContainer>()},
        {"static", MakeControlCreator<YStatic>()},
        {"multilinestatic", MakeControlCreator<YStaticMultiLine>()},
        {"progressbar", MakeControlCreator<YProgressBar>()},
    };

    // The numbers are only starting points, which `CreateValue` lets the element override. The
    // ends of "frequencylog" are logarithms: log10(20) is about 1.3 and log10(20000) about 4.3,
    // matching the 20 and 20000 of "frequency".
    std::map<YString, ValueCreator, YLessNoCase> values{
        {"int", MakeNumberCreator<int>()},
        {"int32", MakeNumberCreator<int>()},
        {"int64", MakeNumberCreator<int64_t>()},
        {"int16", MakeNumberCreator<int16_t>()},
        {"float", MakeNumberCreator<float>()},
        {"double", MakeNumberCreator<double>()},
        {"stepdouble", MakeValueCreator<YValueStepDouble>()},
        {"percents", MakeValueCreator<YValuePercents>(0.0, 0.0, 1.0)},
        {"signalgeneratorshape", MakeValueCreator<YValueSignalGeneratorShape>(5.0, 0.0, 15.0)},
        {"frequency", MakeValueCreator<YValueFrequency>(1000.0, 20.0, 20000.0)},
        {"frequencylog", MakeValueCreator<YValueFrequencyLog>(2.0, std::log10(20.0), std::log10(20000.0))},
        {"frequencylinear", MakeValueCreator<YValueFrequencyLinear>(1000.0, 20.0, 20000.0)},
        {"volume", MakeValueCreator<YValueVolume>(1.0, 0.0, 1.0)},
        {"panorama", MakeValueCreator<YValuePan>(0.0, -1.0, 1.0)},
        {"pitch", MakeValueCreator<YValuePitch>(1.0, 0.25, 4.0)},
        {"timems", MakeValueCreator<YValueTimeMS>(1.0, 0.0, 1.0)},
        {"stdicon", MakeEnumCreator(kStdIcons)},
        {"stdbitmap", MakeEnumCreator(kStdBitmaps)},
        {"stdcursor", MakeEnumCreator(kStdCursors)},
        {"stdfont", MakeEnumCreator(kStdFonts)},
        {"stdcolor", MakeEnumCreator(kStdColors)},
        {"horizontalobjectlayout", MakeEnumCreator(kHorizontalObjectLayouts)},
        {"verticalobjectlayout", MakeEnumCreator(kVerticalObjectLayouts)},
        {"language", MakeEnumCreator(YLocale::kLanguages)},
        {"country", MakeEnumCreator(YLocale::kCountries)},
        {"threadpriority", MakeEnumCreator(YThread::kPriorities)},
        {"controltype", MakeEnumCreator(kControlTypes)},
        {"captiontype", MakeEnumCreator(kCaptionTypes)},
        {"modalvalue", MakeEnumCreator(kModalValues)},
        {"checkboxstate", MakeEnumCreator(kCheckBoxStates)},
    };
};

// Built on the first call, whoever makes it, so the built-in names are in place before any
// registration and can be replaced by one.
YXmlLoader::Registry& YXmlLoader::GetRegistry() {
    static Registry registry;
    return registry;
}

void YXmlLoader::Register(const YString& name, Creator creator) {
    GetRegistry().creators[name] = std::move(creator);
}

void YXmlLoader::RegisterValue(const YString& type, ValueCreator creator) {
    GetRegistry().values[type] = std::move(creator);
}

// The pointer leads into the map. Adding other names leaves it valid, since map nodes do not move,
// but registering the same name again changes the function behind it.
const YXmlLoader::Creator* YXmlLoader::FindCreator(const YString& name) {
    const auto& creators = GetRegistry().creators;
    const auto found = creators.find(name);
    return found == creators.end() ? nullptr : &found->second;
}

void YXmlLoader::CreateChildren(YControl& parent, const YXMLItem& element, bool addToLayout) {
    for (const YXMLItem* child : element.GetSubItems())
        if (const Creator* create = FindCreator(child->GetName()))
            (*create)(parent, *child, addToLayout);
}

std::unique_ptr<YValue> YXmlLoader::CreateValue(const YXMLItem& element) {
    const auto& values = GetRegistry().values;
    const auto found = values.find(element.GetRequiredAttribute("type"));
    if (found == values.end())
        return nullptr;
    // Two elements of the same type get separate values. One of type "percents", for instance,
    // starts from 0.0, 0.0 and 1.0 before its definition is read.
    std::unique_ptr<YValue> value = found->second();
    value->LoadDefinition(element);
    return value;
}

// The control must already have a parent, which is dereferenced without a test. Its attributes and
// its whole subtree are loaded before the layout receives it.
void YXmlLoader::LoadControl(YControl& control, const YXMLItem& element, bool addToLayout) {
    control.LoadFromXML(element);
    const YControl& parent = *control.GetParent();
    YLayout* layout = parent.GetLastLayout();
    // This test must follow `LoadFromXML`, where the attribute "clientlayout" may make this
    // control the parent's client layout control. Such a control stays out of the layout, even
    // inside a layout's element.
    if (addToLayout && layout && parent.GetClientLayoutControl() != &control) {
        layout->AddControl(control);
        layout->LoadChildAttributes(control, element);
    }
}

// Some setters act at once, so the order matters.
void YControl::LoadFromXML(const YXMLItem& element) {
    // The second argument is the answer for a missing attribute, so passing the current value
    // keeps it. Any number but 0 counts as true.
    const auto getFlag = [&](const char* name, bool value) { return element.GetAttributeInt(name, value) != 0; };
    const auto readFlag = [&](const char* name, bool& value) { value = getFlag(name, value); };
    const auto readNumber = [&](const char* name, int& value) { value = element.GetAttributeInt(name, value); };

    if (const YString* id = element.FindAttribute("id"))
        SetID(*id);
    SetVisible(getFlag("visible", visible_));
    if (const YString* name = element.FindAttribute("controltype"))
        SetControlType(kControlTypes.Parse(*name));
    SetEnabled(getFlag("enabled", enabled_));
    readFlag("tabstop", tabStop);
    if (const YString* name = element.FindAttribute("font"))
        SetFont(kStdFonts.Parse(*name));

    // Each side is read on its own: an element with only "sizex" keeps the height it had.
    readNumber("posx", position_.x);
    readNumber("posy", position_.y);
    readNumber("sizex", size_.width);
    readNumber("sizey", size_.height);
    readNumber("minclientsizex", minimumClientSize.width);
    readNumber("minclientsizey", minimumClientSize.height);
    readFlag("autodetectminimalsize", autoDetectMinimalSize);
    readFlag("overlaycontrol", overlay);
    readFlag("adaptsize", adaptSize);
    readFlag("plastic", plastic);
    readFlag("plasticadaptsize", plasticAdaptSize);
    readFlag("collapsable", collapsable);
    // Comes after "collapsable" has been read, so the setter meets the new value of that flag.
    SetCollapsed(getFlag("collapsed", collapsed_));

    readNumber("layoutratiox", layoutRatio.x);
    readNumber("layoutratioy", layoutRatio.y);
    readNumber("layoutborderx", layoutBorder.x);
    readNumber("layoutbordery", layoutBorder.y);
    // A control without a parent, such as a window, ignores this attribute.
    if (parent_ && getFlag("clientlayout", false))
        parent_->SetClientLayoutControl(this);
    if (const YString* name = element.FindAttribute("layoutplacement"))
        layoutPlacement = ParseAlignment(*name);
    readFlag("layoutsaveratio", layoutSaveRatio);

    if (const YString* text = element.FindAttribute("caption"))
        SetCaption(*text);
    if (const YString* name = element.FindAttribute("captiontype"))
        SetCaptionType(kCaptionTypes.Parse(*name));
    // On unless the element says 0, and then the buttons stay as they were: the flag is only ever
    // added here, not removed.
    if (getFlag("showhelp", true))
        SetCaptionButtons(captionButtons_ | YCaptionFlag::Help);
    help_ = element.GetAttribute("help", help_);
    readFlag("useparenthelp", useParentHelp);

    readFlag("closeonescape", closeOnEscape);
    readFlag("movetoscreencenter", moveToScreenCenter);
    readFlag("autosavestate", autoSaveState);
    readFlag("savewindowpos", saveWindowPosition);
    readFlag("savewindowsize", saveWindowSize);
    readFlag("enablesavestate", enableSaveState);
    readFlag("savesubcontrolstate", saveSubcontrolState);

    // Last, so the children are created in a parent whose own attributes are complete. With false
    // they join no layout; only a layout's element passes true. For a "static" inside a "top"
    // inside a "panel", the panel loads "top" with false, and `CreateLayout` then loads the
    // "static" with true.
    YXmlLoader::CreateChildren(*this, element, false);
}
