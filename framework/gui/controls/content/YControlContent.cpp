#include "gui/controls/content/YControlContent.h"

#include "gui/controls/YDrawerUsingStyle.h"

YControlContent::YControlContent(YControl* parent, const YString& id, YContent content)
    : YControl(parent, id), content_(std::move(content)) {}

void YControlContent::SetContent(YContent content) {
    content_ = std::move(content);
    ContentChanged(content_);
    // Not Invalidate, whose overrides set the content.
    InvalidateRect(GetRect());
}

void YControlContent::LoadFromXML(const YXMLItem& element) {
    YControl::LoadFromXML(element);
    content_.Edit().LoadFromXML(element);
}

YSize YControlContent::GetContentSize() const {
    YMeasuringDrawer drawer(*this);
    const YContent content = GetContent();
    return plastic ? content->GetMinimalSize(drawer) : content->MeasureContent(drawer);
}

int YControlContent::ComputePlasticSize(YAxis given, int length) const {
    YMeasuringDrawer drawer(*this);
    const YContent content = GetContent();
    return given == YAxis::X ? content->GetHeightForWidth(drawer, length) : content->GetWidthForHeight(drawer, length);
}

void YControlContent::PaintBackground(YDrawer& drawer) {
    if (invertedColors)
        drawer.FillRectangle(GetRect(),
                             drawer.GetColor(YStdColor::Shape).Inverted().WithOpacity(drawer.GetStateAlpha()));
    else
        YControl::PaintBackground(drawer);
}

void YControlContent::PaintContent(YDrawer& drawer) {
    GetContent()->Paint(drawer, GetContentRect());
}
