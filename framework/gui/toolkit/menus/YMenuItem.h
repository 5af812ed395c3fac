#pragma once

#include "gui/toolkit/lists/YListBox.h"

class YMenu;

/// A row of a `YMenu`.
class YMenuItem : public YListBoxItem {
public:
    explicit YMenuItem(YContent shown, int reported = 0);
    ~YMenuItem() override;

    // Rows with a cell for a picture. The texts are mark-up.
    static std::unique_ptr<YMenuItem> WithIcon(const YString& text, std::optional<YStdIcon> icon, int value);
    static std::unique_ptr<YMenuItem> WithImage(const YString& text, YBitmap image, int value);
    /// The title is bold, with the description under it.
    static std::unique_ptr<YMenuItem> WithDescription(const YString& title, const YString& description,
                                                      std::optional<YStdIcon> icon, int value);

    /// What the menu reports when the item is chosen.
    int value;
    /// Posted when it is chosen.
    YEvent<> clickEvent;

    /// Null when it opens nothing.
    YMenu* GetSubmenu() const;
    YMenu& SetSubmenu(std::unique_ptr<YMenu> submenu);
    /// One that someone else owns, and may delete.
    void SetSubmenu(YMenu* submenu);

private:
    YControlRef<YMenu> submenu_;
    std::unique_ptr<YMenu> ownedSubmenu_;
    /// The content points to it.
    YBitmap image_;
};
