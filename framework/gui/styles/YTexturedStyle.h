#pragma once

#include "gui/styles/YBaseStyle.h"
#include "gui/styles/YTexturedLooks.h"

/// The style of all our windows. It paints controls from the textures and plain shapes of a definition, which is one
/// of those that are built in or a "yrf" file in its folder. docs/styles.md describes the format.
///
///     YStyle::SetDefault(YTexturedStyle::Create(settings));
class YTexturedStyle final : public YBaseStyle {
public:
    /// A style that is ready for use, whatever the settings and the user's files hold.
    static std::shared_ptr<YTexturedStyle> Create(const YXMLItem& settings);

    /// Of the files in the folder and the built-in definitions, sorted.
    std::vector<YString> GetDefinitionNames() const;
    /// The definition that is in use, which need not be the one that was asked for.
    const YString& GetSelectedName() const { return selectedName_; }

    Description GetDescription() const override;
    /// The folder that was set, or else the user's if it exists, or else that of all users.
    YString GetDefinitionsFolder() const override;
    /// Takes the definition that "Style" names, or else "Default"; a file wins over a built-in one of its name.
    /// Throws `YException` for a file that cannot be read, and then changes nothing.
    void LoadSettings(const YXMLItem& settings) override;
    void StoreSettings(YXMLItem& settings) const override;

    int GetCaptionHeight(YControlType type, YCaptionType caption, bool withoutBorder) const override;
    YSize GetBorders(YControlType type, Border border) const override;
    Rects GetClientRects(const YControl& control) const override;
    YSize GetFrameHeight(const YControl& control) const override;
    YRect AdjustContentRect(const YControl& control, YRect content) const override;
    double GetTrackerValueAt(const YControl& tracker, int x) const override;
    YRect GetTrackerValueButtonRect(const YControl& tracker) const override;
    int GetScrollBarArrowSize(const YControl& scrollBar) const override;
    void PrepareControl(YControl& control) override;
    void ReleaseControl(YControl& control) override;

    void PaintControl(const YControl& control, YDrawer& drawer) const override;
    void DrawCheckIcon(const YControl& control, YDrawer& drawer, YCheckBoxState state,
                       const YRect& rect) const override;
    void DrawListItem(const YControl& control, YDrawer& drawer, const YRect& rect, ItemState item) const override;
    void DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint center,
                          bool open) const override;
    void DrawTreeLines(const YControl& control, YDrawer& drawer, YPoint from, YPoint to) const override;
    void DrawTab(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected) const override;
    void DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                         bool enabled) const override;
    void DrawSplitter(const YControl& control, YDrawer& drawer, const YRect& rect, bool vertical,
                      bool dragging) const override;

private:
    void ReadElements(YStyleReader& reader, YStyleDefinition& definition) override;
    void SelectDefaultStyle() override;
    /// False when there is no definition of that name.
    bool Select(const YString& name);

    const YTexturedLooks::Tracker& GetTrackerLook(const YControl& tracker) const;
    const YTexturedLooks::ScrollBar& GetScrollBarLook(const YControl& scrollBar) const;
    /// Nothing when the tracker shows no value button.
    std::optional<int> FindValueButtonWidth(const YControl& tracker) const;
    /// What the value button leaves.
    YRect GetTrackRect(const YControl& tracker) const;

    void PaintPanel(const YControl& control, YDrawer& drawer) const;
    void PaintCaptionText(const YControl& control, YDrawer& drawer, const YTexturedLooks::Caption& caption) const;
    void PaintCheckBox(const YControl& control, YDrawer& drawer) const;
    void PaintTracker(const YControl& control, YDrawer& drawer) const;
    void PaintScrollBar(const YControl& control, YDrawer& drawer) const;

    YTexturedLooks looks_;
    YString selectedName_;
};
