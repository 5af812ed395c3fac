#pragma once

#include "gui/controls/YControl.h"
#include "gui/controls/content/YContent.h"

/// A control that shows a `YContent`, and is measured by it.
class YControlContent : public YControl {
public:
    YControlContent(YControl* parent, const YString& id = {}, YContent content = {});

    /// What it shows now.
    virtual YContent GetContent() const { return content_; }
    /// Repaints, but keeps its size.
    void SetContent(YContent content);

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    int ComputePlasticSize(YAxis given, int length) const override;
    void PaintBackground(YDrawer& drawer) override;
    void PaintContent(YDrawer& drawer) override;

protected:
    /// May amend content that has just been set.
    virtual void ContentChanged(YContent&) {}
    /// For changes that need no repaint.
    YContent& GetContentHandle() { return content_; }

private:
    YContent content_;
};
