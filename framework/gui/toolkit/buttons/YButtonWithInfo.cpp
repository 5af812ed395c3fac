/*
 * Composes a button's content as a table row, with the icon in a fixed-width cell and the title
 * and explanation stacked beside it.
 */
#include "gui/toolkit/buttons/YButtonWithInfo.h"

#include "base/text/YFormatter.h"

YButtonWithInfo::YButtonWithInfo(YControl* parent, const YString& id, const YString& title, const YString& info,
                                 std::optional<YStdIcon> icon)
    : YButton(parent, id) {
    // Without an icon the string is empty but its cell remains, so the texts keep the same indent
    // as on buttons that have one.
    const YString image =
        icon ? Format("<img icon={0} align=center valign=center>", kStdIcons.NameOfValue(*icon)) : YString();
    SetContent(YContent::FromMarkup(Format("<tr padding=0 cellspaces=0 height=100%>"
                                           "<td valign=center width=MaxStdIconSizeX padding=3>{0}</td>"
                                           "<td valign=center autosize=1><p><b>{1}</b><p>{2}</td></tr>",
                                           image, title, info)));
    GetContentHandle().Edit().alignment = YAlignment::Left;
}
