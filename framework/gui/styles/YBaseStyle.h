#pragma once

#include "gui/controls/YStyle.h"
#include "gui/styles/YStyleDefinition.h"

class YResourceContainer;

/// A style that is defined by the index of a resource container. It answers all that needs only a `YStyleDefinition`,
/// and leaves painting, captions and borders to the derived class.
///
/// It takes resources, then settings, then `LoadDefinition`; only the last changes the look.
class YBaseStyle : public YStyle {
public:
    /// The configuration windows lie in a higher layer, which sets this. True when the user changed anything.
    static inline bool (*showConfiguration)(YBaseStyle& style, YControl& owner) = nullptr;

    YBaseStyle();
    ~YBaseStyle() override;

    /// Throws `YException` while there are none.
    YResourceContainer& GetResources() const;
    /// A failure leaves the previous resources.
    void LoadResources(YStream& stream) override;
    void SaveResources(YStream& stream) const override;
    /// The module's resource "ystyle", or else "ystyle.yrf" beside the module or in the current folder, or else the
    /// default style.
    void LoadBuiltInResources();

    /// A colour that the item lacks stays as it is; a missing resize factor becomes 1.
    void LoadSettings(const YXMLItem& settings) override;
    void StoreSettings(YXMLItem& settings) const override;
    /// A bad definition throws `YException`, but only after the default style has taken its place with the same
    /// settings: the style is whole either way.
    void LoadDefinition() override;
    bool Configure(YControl& owner) override { return showConfiguration && showConfiguration(*this, owner); }

    const YStyleSettings& GetSettings() const { return definition_.settings; }
    /// For a colour button to edit in place; the address never changes.
    YColor& EditMainColor(int index) { return definition_.settings.mainColors.at(size_t(index)); }
    /// Has the next `LoadDefinition` use the main colours as they were edited.
    void StoreMainColors();
    YColor GetIconColor() const { return definition_.iconColor; }

    const YBitmap& GetIcon(YStdIcon icon) const override { return definition_.icons[size_t(icon)]; }
    const YBitmap& GetBitmap(YStdBitmap bitmap) const override { return definition_.bitmaps[size_t(bitmap)]; }
    const YFont& GetFont(YStdFont font) const override { return definition_.fonts[size_t(font)]; }
    const YCursor& GetCursor(YStdCursor cursor) const override { return definition_.cursors[size_t(cursor)]; }
    YColor GetColor(YStdColor color, const YControl* control, YDrawState state) const override;
    int GetMetric(YStdSize metric) const override { return definition_.metrics[size_t(metric)]; }
    int GetTextShadowAlpha(const YControl& control) const override;
    int ScaleX(int units) const override { return int(units * GetSettings().resizeX); }
    int ScaleY(int units) const override { return int(units * GetSettings().resizeY); }

    YRect PlaceCaption(const YControl& control, YRect rect) const override;
    int AddBorder(const YControl& control, YAxis axis, int length) const override;
    int RemoveBorder(const YControl& control, YAxis axis, int length) const override;
    Rects GetClientRects(const YControl& control) const override;
    bool IsInCaption(const YControl& control, YPoint point) const override;
    YSize GetMinimalContentSize(const YControl& control) const override;
    YSize GetDefaultSize(const YControl& control) const override;
    YSize GetFrameHeight(const YControl& control) const override;
    YSize GetOuterSize(const YControl& control, YSize inner, Border border) const override;
    void PrepareControl(YControl& control) override;

    /// With `withoutBorder`, the caption alone.
    virtual int GetCaptionHeight(YControlType type, YCaptionType caption, bool withoutBorder) const = 0;
    virtual YSize GetBorders(YControlType type, Border border) const = 0;

protected:
    const YStyleDefinition& GetDefinition() const { return definition_; }
    void SetResources(std::unique_ptr<YResourceContainer> resources);
    /// Reads the derived style's own elements, and may adjust `definition`. When it throws, it has changed no member.
    virtual void ReadElements(YStyleReader& reader, YStyleDefinition& definition) = 0;
    /// Takes the resources of the built-in default style.
    virtual void SelectDefaultStyle();

private:
    void ReadDefinition();
    YSize GetBordersOf(const YControl& control, Border border) const;
    /// Nothing when the control shows no caption.
    std::optional<int> FindCaptionHeight(const YControl& control) const;

    std::unique_ptr<YResourceContainer> resources_;
    YStyleDefinition definition_;
};
