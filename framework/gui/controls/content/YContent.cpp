/*
 * Measures and paints what a control shows. One kind of content is chosen in a fixed order: the
 * paint callback, custom content, rich text, then plain text with an image. The public size
 * methods deal with the borders and the callback, and leave the rest to private `Inner` methods
 * that work without borders; `Paint` uses the same measurements to align the content before
 * drawing it. `YContent` wraps the data in a shared pointer and copies it only when a shared one
 * is edited.
 */
#include "gui/controls/content/YContent.h"

#include "base/xml/YXMLItem.h"
#include "gui/controls/richtext/YSTML.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YClipGuard.h"
#include "gui/graphics/YFont.h"
#include "gui/graphics/YTextIterator.h"

// Starts from a fresh object, so a field added later is reset too unless it is copied here. Text
// flags, font and colours also return to their defaults.
void YContentData::Clear() {
    YContentData cleared;
    cleared.border = border;
    cleared.alignment = alignment;
    *this = std::move(cleared);
}

YString YContentData::GetText() const {
    return textSource ? textSource() : text.value_or(YString());
}

// The source has to go, because `GetText` would prefer it to the new text.
void YContentData::SetText(const YString& newText) {
    text = newText;
    textSource = nullptr;
}

void YContentData::SetSTML(YSTML document) {
    Clear();
    richText = std::make_shared<const YSTML>(std::move(document));
}

void YContentData::LoadFromXML(const YXMLItem& element) {
    if (const YString* markup = element.FindAttribute("stml")) {
        // The document is built before `SetSTML` runs, so `SingleLine` is still read from the old
        // flags, which `Clear` then resets.
        SetSTML(YSTML(*markup, HasFlag(textFlags, YTextFlags::SingleLine)));
    } else {
        // Markup excludes text and image, and an icon wins over a bitmap. Whatever is not given
        // keeps its present value.
        if (const YString* newText = element.FindAttribute("text"))
            SetText(*newText);
        if (const YString* icon = element.FindAttribute("icon"))
            image = kStdIcons.Parse(*icon);
        else if (const YString* bitmap = element.FindAttribute("bitmap"))
            image = kStdBitmaps.Parse(*bitmap);
    }
    // Read after the markup, since `SetSTML` would put the font back to its default.
    if (const YString* name = element.FindAttribute("font"))
        font = kStdFonts.Parse(*name);
    if (const YString* name = element.FindAttribute("alignment"))
        alignment = ParseAlignment(*name);
    // Tested for presence because 0 is a real border, while an unset one means the style's.
    if (element.HasAttribute("borderx"))
        border.x = element.GetAttributeInt("borderx");
    if (element.HasAttribute("bordery"))
        border.y = element.GetAttributeInt("bordery");
    minimumSpacing = element.GetAttributeInt("spacebetweentextandbitmap", minimumSpacing);
}

// The text comes last, so a text source is only called when nothing else is there. An image counts
// once it is set, even if it turns out to be a null bitmap.
bool YContentData::IsEmpty() const {
    return !HasImage() && !custom && !paintCallback && !richText && GetText().IsEmpty();
}

bool YContentData::IsPlastic() const {
    if (paintCallback)
        return false;
    if (custom)
        return custom->IsPlastic();
    return richText ? richText->CanWrap() : HasText() && !HasFlag(textFlags, YTextFlags::SingleLine);
}

const YBitmap* YContentData::GetImage(YDrawer& drawer) const {
    if (const auto* icon = std::get_if<YStdIcon>(&image))
        return &drawer.GetStdIcon(*icon);
    if (const auto* standard = std::get_if<YStdBitmap>(&image))
        return &drawer.GetStdBitmap(*standard);
    if (const auto* shared = std::get_if<std::shared_ptr<const YBitmap>>(&image))
        return shared->get();
    if (const auto* borrowed = std::get_if<const YBitmap*>(&image))
        return *borrowed;
    const auto* source = std::get_if<std::function<const YBitmap*()>>(&image);
    // The function is called anew each time, and several times within one measurement or painting,
    // so its answer should not change in between.
    return source && *source ? (*source)() : nullptr;
}

YSize YContentData::GetBorder(YDrawer& drawer) const {
    return {border.x.value_or(drawer.GetMetric(YStdSize::XBorderInContent)),
            border.y.value_or(drawer.GetMetric(YStdSize::YBorderInContent))};
}

/// The axis along which image and text follow each other.
YAxis YContentData::GetImageAxis() const {
    return arrangement == Arrangement::ImageLeft || arrangement == Arrangement::ImageRight ? YAxis::X : YAxis::Y;
}

// A tinted mask is measured here directly, as `GetImage` answers null for it.
YSize YContentData::GetImageSize(YDrawer& drawer) const {
    if (const auto* tinted = std::get_if<TintedMask>(&image))
        return tinted->mask ? tinted->mask->GetSize() : YSize();
    const YBitmap* bitmap = GetImage(drawer);
    return bitmap ? bitmap->GetSize() : YSize();
}

/// 0 unless there is both an image and a text.
int YContentData::GetSpacing(YDrawer& drawer) const {
    if (GetImageSize(drawer).IsEmpty() || GetText().IsEmpty())
        return 0;
    return std::max(minimumSpacing, drawer.GetMetric(GetImageAxis() == YAxis::X ? YStdSize::XSpaceInContent
                                                                                : YStdSize::YSpaceInContent));
}

// Adds up the sides along the image axis and takes the larger one across it. An image of 16 by 16
// left of a text of 50 by 12, with a spacing of 4, gives 16 + 4 + 50 = 70 by 16.
YSize YContentData::JoinWithImage(YDrawer& drawer, YSize textSize) const {
    const YSize imageSize = GetImageSize(drawer);
    const YAxis axis = GetImageAxis();
    YSize size = Larger(imageSize, textSize);
    Along(size, axis) = Along(imageSize, axis) + GetSpacing(drawer) + Along(textSize, axis);
    return size;
}

// The reverse of `JoinWithImage` for one side: of a width of 70, an image of 16 and a spacing of 4
// leave 50 for the text. Across the image axis the text has the full length. The result is
// negative when the image alone does not fit.
int YContentData::GetRoomForText(YDrawer& drawer, YAxis axis, int length) const {
    return axis == GetImageAxis() ? length - Along(GetImageSize(drawer), axis) - GetSpacing(drawer) : length;
}

YSize YContentData::MeasureContent(YDrawer& drawer) const {
    YSize size;
    if (paintCallback) {
        // It takes whatever room it gets.
    } else if (custom) {
        size = custom->Measure(drawer);
    } else if (richText) {
        // The height comes first, and the width is then the one needed to keep to it.
        size.height = richText->ComputeMinimalHeight(drawer, font);
        size.width = richText->ComputeWidthForHeight(drawer, size.height, font);
    } else {
        // An empty label still has the height of a line, unless it shows an image.
        const YString shown = GetText();
        const bool hasLine = HasText() && (!shown.IsEmpty() || !HasImage());
        size = JoinWithImage(drawer, hasLine ? GetTextSize(drawer.GetFont(font), shown) : YSize());
    }
    const YSize borders = GetBorder(drawer);
    // A width of 0 gets no borders, but the height always does: an empty label with a line of 15
    // and borders of 2 measures 0 by 19.
    return {size.width > 0 ? size.width + 2 * borders.width : 0, size.height + 2 * borders.height};
}

int YContentData::GetInnerWidthForHeight(YDrawer& drawer, int height) const {
    if (custom)
        return custom->GetWidthForHeight(drawer, height);
    if (richText)
        return richText->ComputeWidthForHeight(drawer, height, font);
    YSize textSize;
    if (const YString shown = GetText(); !shown.IsEmpty())
        textSize.width = GetTextWidthForHeight(YPlainTextSource(drawer.GetFont(font), shown),
                                               GetRoomForText(drawer, YAxis::Y, height), textFlags);
    return JoinWithImage(drawer, textSize).width;
}

int YContentData::GetWidthForHeight(YDrawer& drawer, int height) const {
    const YSize borders = GetBorder(drawer);
    return paintCallback ? 0 : GetInnerWidthForHeight(drawer, height - 2 * borders.height) + 2 * borders.width;
}

YSize YContentData::GetInnerSizeForWidth(YDrawer& drawer, int width) const {
    if (custom)
        return custom->GetSizeForWidth(drawer, width);
    if (richText)
        return richText->MeasureText(drawer, width, font);
    YSize textSize;
    if (const YString shown = GetText(); !shown.IsEmpty())
        textSize.height = GetTextHeightForWidth(YPlainTextSource(drawer.GetFont(font), shown),
                                                GetRoomForText(drawer, YAxis::X, width), textFlags, &textSize.width);
    return JoinWithImage(drawer, textSize);
}

// The borders come off before measuring and go back on after. With a width of 100 and side borders
// of 3, the content is offered 94; if it uses 60, `usedWidth` becomes 66. A paint callback gives 0
// for both.
int YContentData::GetHeightForWidth(YDrawer& drawer, int width, int* usedWidth) const {
    const YSize borders = paintCallback ? YSize() : GetBorder(drawer);
    const YSize inner = paintCallback ? YSize() : GetInnerSizeForWidth(drawer, width - 2 * borders.width);
    if (usedWidth)
        *usedWidth = inner.width + 2 * borders.width;
    return inner.height + 2 * borders.height;
}

YSize YContentData::GetInnerMinimalSize(YDrawer& drawer) const {
    if (custom)
        return custom->GetMinimalSize(drawer);
    if (richText)
        return {richText->ComputeMinimalWidth(drawer, font), richText->ComputeMinimalHeight(drawer, font)};
    YSize textSize;
    if (const YString shown = GetText(); !shown.IsEmpty()) {
        const YPlainTextSource source(drawer.GetFont(font), shown);
        // The width is that of the text wrapped as tightly as its flags allow, the height that of
        // the text left unwrapped.
        textSize = {GetMinimalTextWidth(source, textFlags), GetTextSize(source).height};
    }
    return JoinWithImage(drawer, textSize);
}

YSize YContentData::GetMinimalSize(YDrawer& drawer) const {
    if (paintCallback)
        return {};
    const YSize inner = GetInnerMinimalSize(drawer), borders = GetBorder(drawer);
    return {inner.width + 2 * borders.width, inner.height + 2 * borders.height};
}

void YContentData::Paint(YDrawer& drawer, YRect rect) const {
    const YClipGuard clip(drawer, rect);
    // With nothing visible, the measuring below, which may be costly for long text, is skipped.
    if (drawer.GetClipRect().IsEmpty())
        return;
    // The height is found for the full width first, then the width that this height needs, and
    // neither may exceed the rectangle. A paint callback is left out because it measures 0 and
    // would get no room.
    if (alignment != YAlignment::LeftTop && !paintCallback) {
        const int height = GetHeightForWidth(drawer, rect.Width());
        const int width = GetWidthForHeight(drawer, height);
        rect = AlignInRect({std::min(width, rect.Width()), std::min(height, rect.Height())}, rect, alignment);
    }
    // The callback, too, gets the rectangle without the borders.
    const YSize borders = GetBorder(drawer);
    rect = rect.Inset(borders.width, borders.height);

    if (paintCallback)
        paintCallback(drawer, rect);
    else if (custom)
        custom->Paint(drawer, rect);
    else if (richText)
        richText->Draw(drawer, rect, false, font,
                       std::holds_alternative<YColor>(textColor) ? std::get<YColor>(textColor) : YColor());
    else
        PaintTextAndImage(drawer, rect);
}

void YContentData::PaintTextAndImage(YDrawer& drawer, const YRect& rect) const {
    const YString shown = GetText();
    if (shown.IsEmpty())
        return PaintImage(drawer, rect);

    YRect textRect = rect;
    if (const YSize imageSize = GetImageSize(drawer); !imageSize.IsEmpty()) {
        const YAxis axis = GetImageAxis();
        const int length = Along(imageSize, axis);
        YRect imageRect = rect;
        // Both ends belong to the rectangle, hence the 1. With x from 0 to 99, an image of 16 and
        // a spacing of 4, `ImageLeft` puts the image at 0 to 15 and the text at 20 to 99;
        // `ImageRight` puts the image at 84 to 99 and the text at 0 to 79.
        if (arrangement == Arrangement::ImageLeft || arrangement == Arrangement::ImageAbove) {
            High(imageRect, axis) = Low(rect, axis) + length - 1;
            Low(textRect, axis) += length + GetSpacing(drawer);
        } else {
            Low(imageRect, axis) = High(rect, axis) - length + 1;
            High(textRect, axis) -= length + GetSpacing(drawer);
        }
        PaintImage(drawer, imageRect);
    }
    const auto* standard = std::get_if<YStdColor>(&textColor);
    const YColor color = standard ? drawer.GetColor(*standard) : std::get<YColor>(textColor);
    drawer.AlignedTextOut(drawer.GetFont(font), textRect, shown, textFlags, color.WithOpacity(textOpacity));
}

void YContentData::PaintImage(YDrawer& drawer, const YRect& rect) const {
    // Adding 1 lets the shift stand in for a division by 255 at full strength: 255 and 255 give
    // 256 * 255 >> 8 = 255, while a state of 127 gives 128 * 255 >> 8 = 127.
    const int opacity = (drawer.GetStateAlpha() + 1) * imageOpacity >> 8;
    if (const auto* tinted = std::get_if<TintedMask>(&image); tinted && tinted->mask) {
        YBitmap colored;
        // The opacity is already in the colour here, so it is not passed on when drawing. A null
        // mask falls through to `GetImage` and paints nothing.
        tinted->mask->ToBitmap(colored, drawer.GetColor(tinted->color).WithOpacity(opacity));
        drawer.DrawBitmapPlaced(rect, colored, colored.GetRect(), imagePlacement);
    } else if (const YBitmap* bitmap = GetImage(drawer)) {
        drawer.DrawBitmapPlaced(rect, *bitmap, bitmap->GetRect(), imagePlacement, opacity);
    }
}

YContent::YContent(const YString& text, YTextFlags flags) {
    Edit().text = text;
    data_->textFlags = flags;
}

// Unlike the default for plain text, these flags lack `SingleLine`, so the text may wrap.
YContent::YContent(const YString& text, YContentData::Image image, Arrangement arrangement)
    : YContent(text, YTextFlags::Middle) {
    data_->image = std::move(image);
    data_->arrangement = arrangement;
}

YContent YContent::FromImage(YContentData::Image image, YPlacement placement) {
    YContent content;
    content.Edit().image = std::move(image);
    content.data_->imagePlacement = placement;
    return content;
}

YContent YContent::FromSTML(YSTML document) {
    YContent content;
    content.Edit().SetSTML(std::move(document));
    return content;
}

YContent YContent::FromMarkup(const YString& markup, bool singleLine) {
    return FromSTML(YSTML(markup, singleLine));
}

// Handles without data share one default object, so reading through a handle never meets a null
// pointer.
const YContentData& YContent::operator*() const {
    static const YContentData nothing;
    return data_ ? *data_ : nothing;
}

YContentData& YContent::Edit() {
    // A count of 1 means the data is this handle's alone. At 0 there is none yet and the copy is
    // of the default object; above 1 the other handles keep the old data. The copy is cheap for
    // rich text and custom content, which stay shared.
    if (data_.use_count() != 1)
        data_ = std::make_shared<YContentData>(**this);
    return *data_;
}
