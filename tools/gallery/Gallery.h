#pragma once

#include "gui/controls/YWindow.h"
#include "gui/toolkit/buttons/YCheckBoxGroup.h"
#include "gui/toolkit/containers/YTabSet.h"

#include <array>

/// A window with every control, built from Gallery.xml, and a button for every dialog. It needs a default style.
class Gallery : public YWindow {
public:
    /// The file controls show that folder, and can change what is in it.
    explicit Gallery(const YString& folder);

    YTabSet& GetPages() const;

private:
    /// Throws `YException` when the description has none such.
    template <class Control>
    Control& Get(const char* id) const;

    // What a description cannot say.
    void ConnectMenus();
    void ConnectButtons();
    void ConnectValues();
    void ConnectDisplays();
    void ConnectGraphs();
    void ConnectEditors();
    void ConnectDialogs(const YString& folder);

    YCheckBoxGroup channels_;
    int side_ = 0;
    bool bandEnabled_ = true;
    std::array<uint8_t, 120> scale_{1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0};
};
