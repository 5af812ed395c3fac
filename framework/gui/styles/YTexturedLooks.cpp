/*
 * Reads the XML tree of a definition into one structure of textures, sizes and colours, and finds
 * the part that belongs to a control type. Read wraps the root in an Element, steps down by child
 * name, and lets each element build its own kind of look. Once the looks are filled, the
 * definition's sizes are raised to fit their pictures. The Find methods return pointers into the
 * object itself, so these last no longer than it does and show new values when it is assigned to.
 */
#include "gui/styles/YTexturedLooks.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "gui/styles/YStyleDefinition.h"
#include "gui/styles/YStyleReader.h"

namespace {

using Looks = YTexturedLooks;

/// One element of the definition, and the looks that can be read from it.
class Element {
public:
    // Holds only references, so an Element must not outlive the reader or the XML tree. That makes
    // it cheap to create one for each child.
    Element(YStyleReader& reader, const YXMLItem& item) : reader_(reader), item_(item) {}

    Element operator[](const char* child) const { return {reader_, item_.GetRequiredSubItem(child)}; }
    bool Has(const char* child) const { return item_.FindSubItem(child) != nullptr; }
    YImageSet Images(const char* child) const { return {reader_, item_.GetRequiredSubItem(child)}; }
    int Integer(const char* name, int fallback = 0) const { return YStyleReader::ReadInteger(item_, name, fallback); }
    int RequiredInteger(const char* name) const {
        // The result is dropped: the call is here to refuse a missing attribute, which Integer
        // alone would read as 0.
        item_.GetRequiredAttribute(name);
        return Integer(name);
    }
    int Length(const char* name, int fallback = 0) const { return reader_.ReadLength(item_, name, fallback); }
    YColor Color(const char* name, const char* fallback) const {
        return YColor::FromHexString(item_.GetAttribute(name, fallback));
    }
    YBitmap Bitmap(const char* name) const { return reader_.LoadBitmap(item_.GetRequiredAttribute(name)); }

    Looks::Caption Caption() const {
        // Text is always blended, but a definition that names an unknown operation is refused.
        if (const YString op = item_.GetAttribute("captiontextop"); !op.IsEmpty())
            ParseColorOp(op);
        const int height = reader_.ScaleY(RequiredInteger("captionheight"));
        return {.image = {reader_, item_},
                .textColor = Color("captiontextcolor", "FFFFFFFF"),
                .font = kStdFonts.Parse(item_.GetAttribute("captionfont")),
                .height = height,
                .topBorder = Length("topborder"),
                .imageHeight = reader_.ScaleY(Integer("captionimageheight", height)),
                .contentLeft = Length("contentleftborder"),
                .contentTop = Length("contenttopborder"),
                .contentRight = Length("contentrightborder"),
                .contentBottom = Length("contentbottomborder"),
                .textOffset = Length("captiontextoffset"),
                .backgroundUnderCaption = Integer("backgroundundercaption") != 0,
                .centerText = Integer("centertext", 1) != 0};
    }

    Looks::Panel Panel() const {
        Looks::Panel look{Images("image"), {}};
        // The names must stay in the order small, normal, large, since FindCaption computes the
        // index from the caption type. All three elements are required, even for a control that
        // shows no caption.
        for (auto caption = look.captions.begin(); const char* name : {"smallcaption", "normalcaption", "largecaption"})
            *caption++ = (*this)[name].Caption();
        return look;
    }

    Looks::Button Button() const { return {Images("image"), {Length("contentmovex"), Length("contentmovey")}}; }

    Looks::Check Check() const { return {Images("image"), {Images("off"), Images("on"), Images("grayed")}}; }

    Looks::Tracker Tracker() const {
        Looks::Tracker look{
            Images("image"), Images("selector"), {}, Integer("selectoroverlay") != 0, Length("bordersize")};
        // With the button off, valueButton stays empty and the definition need not have a
        // valuebutton element. YTexturedStyle then gives the whole width to the track.
        if (Integer("enablevaluebutton") == 0)
            return look;
        look.valueButton = Images("valuebutton");
        // Only the first layer's width changes, and it does so in place, as layers is a reference.
        // The user's factor widens it and the reader's zoom is divided out: 40 with resizeX 1.5
        // and zoom 2 gives 30. Fractions are cut off. The check for an empty list is needed
        // because front would be undefined on one.
        if (auto& layers = look.valueButton->GetNormal().layers; !layers.empty()) {
            int& width = layers.front().placement.minimalSize.width;
            width = int(width * reader_.GetSettings().resizeX / reader_.GetZoom());
        }
        return look;
    }

    Looks::Dial Dial() const {
        // A dial may leave out any of its pictures: a missing child gives an empty image set
        // instead of an exception.
        const auto optional = [&](const char* child) { return Has(child) ? Images(child) : YImageSet(); };
        Looks::Dial look{optional("image"), optional("selector"), optional("valuebutton"), optional("arc")};
        // The look's own initial values serve as fallbacks, so the defaults stand in one place,
        // the struct.
        look.baseAngle = YStyleReader::ReadDecimal(item_, "baseangle", look.baseAngle);
        look.selectorRatio = YStyleReader::ReadDecimal(item_, "selectorratio", look.selectorRatio);
        return look;
    }

    Looks::ScrollBar ScrollBar() const {
        return {Images("image"), Images("locator"), reader_.Zoom(RequiredInteger("arrowsize"))};
    }

    Looks::ItemBar ItemBar() const { return {Images("image"), Images("item"), Images("selecteditem")}; }

    Looks::Selection Selection() const { return {Images("selector"), Images("selecteditem")}; }

private:
    YStyleReader& reader_;
    const YXMLItem& item_;
};

/// A style is usable without dials, so a fault in one does not refuse it.
void ReadDials(const Element& root, const YStyleReader& reader, Looks& looks, YStyleDefinition& definition) {
    // The rotator and the knob have separate guards, so a fault in one still lets the other load.
    // The assignment happens after Dial has returned, so a dial that fails keeps its empty look.
    GuardEntry("Load rotator", [&] { looks.rotator = root["rotator"].Dial(); });
    GuardEntry("Load knob", [&] {
        looks.knob = root["knob"].Dial();
        YSize size = looks.knob.valueButton.GetFirstImageSize();
        if (!reader.IsScalable())
            size.height = reader.ScaleY(size.height);
        // A knob is exactly as large as the first picture of its value button, and cannot be made
        // smaller. If reading it fails above, the definition keeps the sizes it had.
        definition[YControlType::Knob].defaultSize = definition[YControlType::Knob].minimalSize = size;
    });
}

void RaiseSizes(const Looks& looks, YStyleDefinition& definition) {
    using enum YControlType;
    // The result of FindImage is dereferenced unchecked, so a type may be listed here only if
    // FindImage knows it. The knob's size is set in ReadDials instead.
    for (YControlType type : {Panel, Control, Edit, Menu, Button, CaptionButton, Tracker, ProgressBar, HScrollBar,
                              VScrollBar, TabSet, MenuBar})
        definition.RaiseSizes(type, looks.FindImage(type)->GetMinimalSize());
    // Items lie on their bar, so the bar must have room for one of them as well as for its own
    // background.
    definition.RaiseSizes(TabSet, looks.tabSet.item.GetMinimalSize());
    definition.RaiseSizes(MenuBar, looks.menuBar.item.GetMinimalSize());
}

} // namespace

YTexturedLooks YTexturedLooks::Read(YStyleReader& reader, YStyleDefinition& definition) {
    const Element root(reader, reader.GetRoot());
    YTexturedLooks looks;
    looks.window = root["window"].Panel();
    looks.panel = root["panel"].Panel();
    looks.control = root["control"].Panel();
    looks.edit = root["edit"].Panel();
    looks.menu = root["menu"].Panel();
    looks.button = root["button"].Button();
    looks.captionButton = root["captionbutton"].Button();
    looks.checkBox = root["checkbox"].Check();
    // Must follow the check box, whose look is copied when the definition has no radiobutton
    // element.
    looks.radioButton = root.Has("radiobutton") ? root["radiobutton"].Check() : looks.checkBox;
    looks.tracker = root["tracker"].Tracker();
    looks.progressBar = root["progressbar"].Tracker();
    ReadDials(root, reader, looks, definition);
    looks.horizontalScrollBar = root["hscrollbar"].ScrollBar();
    looks.verticalScrollBar = root["vscrollbar"].ScrollBar();
    looks.tabSet = root["tabset"].ItemBar();
    looks.menuBar = root["menubar"].ItemBar();

    const Element checks = root["controlcheckbox"];
    // The order off, on, grayed must match YCheckBoxState, whose value DrawCheckIcon uses as the
    // index.
    looks.checkIcons = {checks.Bitmap("iconoff"), checks.Bitmap("iconon"), checks.Bitmap("icongrayed")};
    looks.checkIconAlpha = uint8_t(checks.Integer("alpha", 255));
    looks.listSelection = root["listcontrol"].Selection();
    // The menu element is read twice: above for its background and captions, here for the pictures
    // of its items.
    looks.menuSelection = root["menu"].Selection();

    const Element tree = root["treecontrol"];
    looks.treeLineColor = tree.Color("linecolor", "000000A0");
    looks.treeFillColor = tree.Color("fillcolor", "C0C0C0C0");
    looks.treeCrossOffset = tree.Length("parentcrossoffset", 3);
    looks.verticalSplitter = root["splitter"].Images("vimage");
    looks.horizontalSplitter = root["splitter"].Images("himage");

    // Comes last because it measures the pictures that the lines above have loaded.
    RaiseSizes(looks, definition);
    return looks;
}

const YTexturedLooks::Panel* YTexturedLooks::FindPanel(YControlType type) const {
    // List boxes and trees borrow the look of a plain control, and a switcher that of an edit.
    switch (type) {
    case YControlType::Window: return &window;
    case YControlType::Panel: return &panel;
    case YControlType::Control:
    case YControlType::ListBox:
    case YControlType::TreeControl: return &control;
    case YControlType::Edit:
    case YControlType::Switcher: return &edit;
    case YControlType::Menu: return &menu;
    default: return nullptr;
    }
}

const YTexturedLooks::Caption* YTexturedLooks::FindCaption(YControlType type, YCaptionType caption) const {
    const Panel* look = FindPanel(type);
    // None has no slot in the array and must be caught before the subtraction. Small gives index
    // 0, Normal 1 and Large 2, provided that the enumerators follow one another in that order.
    return look && caption != YCaptionType::None ? &look->captions[size_t(caption) - size_t(YCaptionType::Small)]
                                                 : nullptr;
}

const YImageSet* YTexturedLooks::FindImage(YControlType type) const {
    // Types with a panel are answered first, so the switch needs only the others. A type that is
    // in neither gets null, and PaintPanel then draws nothing for it.
    if (const Panel* look = FindPanel(type))
        return &look->image;
    switch (type) {
    case YControlType::Button: return &button.image;
    case YControlType::CaptionButton: return &captionButton.image;
    case YControlType::CheckBox: return &checkBox.image;
    case YControlType::Tracker: return &tracker.image;
    case YControlType::ProgressBar: return &progressBar.image;
    case YControlType::Rotator: return &rotator.image;
    case YControlType::Knob: return &knob.image;
    case YControlType::HScrollBar: return &horizontalScrollBar.image;
    case YControlType::VScrollBar: return &verticalScrollBar.image;
    case YControlType::TabSet: return &tabSet.image;
    case YControlType::MenuBar: return &menuBar.image;
    default: return nullptr;
    }
}
