#pragma once

#include "base/text/YString.h"
#include "gui/controls/YControlIds.h"
#include "gui/graphics/YDrawer.h"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class YSTML;
class YXMLItem;

/// One line, centred vertically: the flags of most labels.
inline constexpr YTextFlags kLabelText = YTextFlags::Middle | YTextFlags::SingleLine;
inline constexpr YTextFlags kCenteredLabelText = kLabelText | YTextFlags::Center;

/// Content that measures and paints itself. Sizes are without the borders. Copies of a content share it.
class YCustomContent {
public:
    virtual ~YCustomContent() = default;

    virtual void Paint(YDrawer& drawer, const YRect& rect) const = 0;
    virtual YSize Measure(YDrawer& drawer) const = 0;
    /// Whether one side depends on the other; only then do the rest need overriding.
    virtual bool IsPlastic() const { return false; }
    virtual int GetWidthForHeight(YDrawer& drawer, int /*height*/) const { return Measure(drawer).width; }
    /// The width really used, and the height needed.
    virtual YSize GetSizeForWidth(YDrawer& drawer, int /*width*/) const { return Measure(drawer); }
    virtual YSize GetMinimalSize(YDrawer& drawer) const { return Measure(drawer); }
};

/// What a control, row, tab or menu item shows: custom content, or else rich text, or else a text, an image or both.
/// The drawer supplies the style's fonts, colours, icons and spacing.
struct YContentData {
    /// A shape in one of the style's colours.
    struct TintedMask {
        std::shared_ptr<const YAlphaMask> mask;
        YStdColor color = YStdColor::Shape;
    };
    /// A plain pointer, and what the function answers, must outlive every copy of the content.
    using Image = std::variant<std::monostate, YStdIcon, YStdBitmap, std::shared_ptr<const YBitmap>, const YBitmap*,
                               TintedMask, std::function<const YBitmap*()>>;
    /// Where the image stands beside a text.
    enum class Arrangement { ImageRight, ImageLeft, ImageBelow, ImageAbove };

    std::optional<YString> text;
    /// Replaces the text, and is asked each time.
    std::function<YString()> textSource;
    YTextFlags textFlags = YTextFlags::Middle;
    std::variant<YStdColor, YColor> textColor = YStdColor::Text;
    int textOpacity = 255;
    YStdFont font = YStdFont::Own;

    Image image;
    YPlacement imagePlacement = YPlacement::Center;
    int imageOpacity = 255;
    Arrangement arrangement = Arrangement::ImageLeft;
    /// Between image and text, where it is more than the style's.
    int minimumSpacing = 0;

    std::shared_ptr<const YSTML> richText;
    std::shared_ptr<const YCustomContent> custom;
    /// Custom content that needs no room of its own; it wins over `custom`.
    std::function<void(YDrawer& drawer, const YRect& rect)> paintCallback;

    /// In place of the style's.
    YPerAxis<std::optional<int>> border;
    /// `LeftTop` paints into the whole rectangle; any other takes only the room that the content needs.
    YAlignment alignment = YAlignment::LeftTop;

    /// Keeps the borders and the alignment.
    void Clear();
    YString GetText() const;
    void SetText(const YString& newText);
    /// Clears everything else first.
    void SetSTML(YSTML document);
    void SetBorders(int x, int y) { border = {x, y}; }
    void LoadFromXML(const YXMLItem& element);

    bool HasImage() const { return image.index() != 0; }
    bool IsEmpty() const;
    /// Whether its height depends on its width.
    bool IsPlastic() const;
    /// Null for a tinted mask too.
    const YBitmap* GetImage(YDrawer& drawer) const;

    // These sizes include the borders.
    /// With lines broken only at newlines.
    YSize MeasureContent(YDrawer& drawer) const;
    int GetWidthForHeight(YDrawer& drawer, int height) const;
    int GetHeightForWidth(YDrawer& drawer, int width, int* usedWidth = nullptr) const;
    /// The least of each side, which it cannot have both at once.
    YSize GetMinimalSize(YDrawer& drawer) const;

    void Paint(YDrawer& drawer, YRect rect) const;

private:
    bool HasText() const { return text || textSource; }
    YSize GetBorder(YDrawer& drawer) const;
    YAxis GetImageAxis() const;
    YSize GetImageSize(YDrawer& drawer) const;
    int GetSpacing(YDrawer& drawer) const;
    YSize JoinWithImage(YDrawer& drawer, YSize textSize) const;
    int GetRoomForText(YDrawer& drawer, YAxis axis, int length) const;
    YSize GetInnerSizeForWidth(YDrawer& drawer, int width) const;
    int GetInnerWidthForHeight(YDrawer& drawer, int height) const;
    YSize GetInnerMinimalSize(YDrawer& drawer) const;
    void PaintTextAndImage(YDrawer& drawer, const YRect& rect) const;
    void PaintImage(YDrawer& drawer, const YRect& rect) const;
};

/// A cheap handle to a `YContentData`, which is shared between copies until one of them is edited.
class YContent {
public:
    using Arrangement = YContentData::Arrangement;

    YContent() = default;
    YContent(const YString& text, YTextFlags flags = kLabelText);
    YContent(const char* text, YTextFlags flags = kLabelText) : YContent(YString(text), flags) {}
    YContent(YStdIcon icon) : YContent(FromImage(icon)) {}
    YContent(const YString& text, YContentData::Image image, Arrangement arrangement = Arrangement::ImageLeft);
    static YContent FromImage(YContentData::Image image, YPlacement placement = YPlacement::Center);
    static YContent FromSTML(YSTML document);
    static YContent FromMarkup(const YString& markup, bool singleLine = false);

    const YContentData& operator*() const;
    const YContentData* operator->() const { return &**this; }
    /// Makes the data this handle's own. The reference is for immediate use, not for after the handle is copied.
    YContentData& Edit();

private:
    std::shared_ptr<YContentData> data_;
};
