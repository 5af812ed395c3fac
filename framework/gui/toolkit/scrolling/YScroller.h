#pragma once

#include "gui/controls/YPanel.h"
#include "gui/toolkit/scrolling/YScrollBar.h"

/// Shows a container that may be larger than itself. Make the scrolled controls in `GetContainer`.
class YScroller : public YControl {
public:
    /// `bars` says along which axes it scrolls.
    YScroller(YControl* parent, const YString& id = {}, YPerAxis<bool> bars = {true, true},
              YControlType type = YControlType::Control);

    YContainer& GetContainer() const { return container_; }
    YScrollBar& GetScrollBar(YAxis axis) const { return *bars_[axis]; }
    /// Measures the container anew, for after its controls have changed.
    void Actualise();

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {true, true}; }
    void Initialize() override;
    bool HandleMouseEvent(const YSystemEvent& event) override;

protected:
    /// What the container needs in a view of that size.
    virtual YSize MeasureContainer(YSize view) const;

private:
    YPerAxis<YScrollBar*> bars_;
    YContainer& container_;
};
