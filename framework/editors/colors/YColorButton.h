#pragma once

#include "gui/toolkit/buttons/YButton.h"

/// A swatch that shows a colour. The colour lives in the button, or in a caller's variable that outlives it.
/// Its state is the colour as "color", RRGGBBAA.
class YColorButton : public YButton {
public:
    YColorButton(YControl* parent, const YString& id = {}, YValueCell<YColor> color = YColor());

    YColor GetColor() const { return color_.Get(); }
    /// Repaints when the colour differs. Posts no event.
    void SetColor(YColor color);
    /// Shows and edits the variable from now on; null returns to the button's own colour.
    void BindColor(YColor* variable);

    /// Reads "color", six or eight hexadecimal digits.
    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    YValueCell<YColor> color_;
};

/// A colour button whose click opens the window "Select a color". The button follows the editor while it is open,
/// and goes back to its colour when the user cancels. Either way it posts `changeEvent` once the window has closed.
class YColorSelectButton : public YColorButton {
public:
    YColorSelectButton(YControl* parent, const YString& id = {}, YValueCell<YColor> color = YColor());

    void Click(YPoint point = {}) override;
};
