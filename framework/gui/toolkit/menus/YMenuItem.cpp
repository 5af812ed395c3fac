/*
 * Builds menu rows as mark-up with a picture cell, a gap and a text cell, and links items to their
 * submenus. Callers see submenu_, while ownedSubmenu_ keeps alive only a menu that the item owns.
 */
#include "gui/toolkit/menus/YMenuItem.h"

#include "gui/controls/richtext/YSTML.h"
#include "gui/toolkit/menus/YMenu.h"

namespace {

YString GetIconMarkup(std::optional<YStdIcon> icon) {
    // Without an icon the picture cell stays, but empty, so the text keeps its place.
    return icon ? "<img icon=" + kStdIcons.NameOfValue(*icon) + " align=center valign=center>" : YString();
}

/// An empty cell keeps the text clear of the picture.
YSTML MakeMenuRow(const YString& picture, const YString& textCell) {
    return YSTML("<tr padding=0 cellspaces=0 height=100%><td valign=center width=MaxStdIconSizeX padding=3>" + picture +
                 "</td><td width=4 padding=0></td>" + textCell + "</tr>");
}

YString MakeTextCell(const YString& text) {
    return "<td valign=center>" + text + "</td>";
}

YContent WithoutBorders(YSTML row) {
    YContent content = YContent::FromSTML(std::move(row));
    content.Edit().SetBorders(0, 0);
    return content;
}

} // namespace

YMenuItem::YMenuItem(YContent shown, int reported) : YListBoxItem(std::move(shown)), value(reported) {}

// Defined here, where YMenu is complete, as deleting ownedSubmenu_ requires.
YMenuItem::~YMenuItem() = default;

std::unique_ptr<YMenuItem> YMenuItem::WithIcon(const YString& text, std::optional<YStdIcon> icon, int value) {
    return std::make_unique<YMenuItem>(WithoutBorders(MakeMenuRow(GetIconMarkup(icon), MakeTextCell(text))), value);
}

std::unique_ptr<YMenuItem> YMenuItem::WithImage(const YString& text, YBitmap image, int value) {
    auto item = std::make_unique<YMenuItem>(YContent(), value);
    item->image_ = std::move(image);
    YSTML row = MakeMenuRow("<img number=0 align=center valign=center>", MakeTextCell(text));
    // Slot 0 is the picture that number=0 names. The row gets the address of image_, so the item
    // must exist and hold the bitmap first.
    row.SetImage(0, &item->image_);
    item->content = WithoutBorders(std::move(row));
    return item;
}

std::unique_ptr<YMenuItem> YMenuItem::WithDescription(const YString& title, const YString& description,
                                                      std::optional<YStdIcon> icon, int value) {
    const YString cell = "<td valign=center autosize=1><p><b>" + title + "</b><p>" + description + "</td>";
    return std::make_unique<YMenuItem>(WithoutBorders(MakeMenuRow(GetIconMarkup(icon), cell)), value);
}

YMenu* YMenuItem::GetSubmenu() const {
    return submenu_;
}

YMenu& YMenuItem::SetSubmenu(std::unique_ptr<YMenu> submenu) {
    // The menu must not be null, as the result refers to it. A menu owned before is deleted by the
    // move below.
    submenu_ = submenu.get();
    ownedSubmenu_ = std::move(submenu);
    return *ownedSubmenu_;
}

void YMenuItem::SetSubmenu(YMenu* submenu) {
    submenu_ = submenu;
    // Passing the owned menu again keeps it; any other pointer, null included, deletes it.
    if (submenu != ownedSubmenu_.get())
        ownedSubmenu_.reset();
}
