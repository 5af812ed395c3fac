/*
 * Composes the mark-up of a control's help page. ComposeHelpPage collects help from the control up
 * to the ancestor whose help it uses, then joins two parts: the meaning, followed by an overview
 * of what is inside, and the usage of that kind of control. The describing helpers return an empty
 * text when they have nothing to say, and their callers test for that.
 */
#include "gui/dialogs/help/YHelpPage.h"

#include "base/text/YTranslation.h"
#include "base/xml/YXMLItem.h"
#include "gui/controls/YControl.h"

namespace {

YString MakeHelpParagraph(const YString& text) {
    return text.IsEmpty() ? text : "<justify><s/></justify>" + text;
}

YString MakeHelpHeading(const char* text) {
    return "<center invert=1 singleline=1><l2>" + TranslateString(text) + "</l2></center>";
}

YString DescribeMeaning(const YControl& subject, const YXMLItem& collector) {
    YString text = MakeHelpParagraph(collector.GetAttribute("info"));
    if (const YString overview = GetHelpOverview(subject); !overview.IsEmpty())
        text += overview + "<p/><p><i><cgreen>" +
                TranslateString("Move mouse cursor on a control and press F1 to get detailed info about it. If another "
                                "application captures F1, try Ctrl+F1, Shift+F1 or another combination.") +
                "</cgreen></i></p>";
    return text;
}

YString DescribeUsage(const YXMLItem& collector) {
    if (!collector.FindAttribute("control") && !collector.FindSubItem("controlitem"))
        return {};
    YString text =
        MakeHelpHeading("General control usage") + "<tr><td><justify></justify>" + collector.GetAttribute("control");
    for (const YXMLItem* gesture : collector.GetSubItems("controlitem"))
        text += "<li>" + gesture->GetText() + "</li>";
    return text + "</td></tr>";
}

} // namespace

// ConvertHelpTextToHTML handles the same names for the manual; one added here needs adding there
// too, or it stays unconverted in the HTML page.
YString GetHelpTagSets() {
    return "<tagset name=\"name\"><b><cred></tagset>"
           "<tagset name=\"shortcut\"><p><cgreen></tagset>"
           "<tagset name=\"shortcutnop\"><cgreen></tagset>"
           "<tagset name=\"control\"><cgreen></tagset>"
           "<tagset name=\"value\"><cgreen></tagset>"
           "<tagset name=\"reference\"><cred><i></tagset>"
           "<tagset name=\"symbol\"><cgreen></tagset>"
           "<tagset name=\"example\"><i></tagset>"
           "<tagset name=\"range\"><cgreen></tagset>";
}

YString GetHelpOverview(const YControl& control) {
    YString text;
    if (!control.helpOverview)
        return text;
    for (const auto& button : control.GetOwnedObjects())
        if (button->visible)
            text += MakeHelpParagraph(button->help);
    for (const auto& child : control.GetChildren()) {
        if (!child->IsVisible() || !child->listedInOverview || child->frameDecoration)
            continue;
        // A container contributes its contents instead of its own text, and nothing at all if its
        // own helpOverview is off.
        if (child->helpContainer) {
            text += GetHelpOverview(*child);
        } else {
            YXMLItem collector;
            child->AppendHelp(collector);
            text += MakeHelpParagraph(collector.GetAttribute("info"));
        }
    }
    return text;
}

YHelpPage ComposeHelpPage(YControl& control) {
    // An ancestor's meaning replaces the control's own, and the usage of the control's kind stays.
    YXMLItem collector;
    // Climbs while a control defers to its parent, and stops at the root at the latest. The
    // subject found is appended after the loop, so its help comes last.
    YControl* subject = &control;
    for (; subject->useParentHelp && !subject->IsRoot(); subject = subject->GetParent())
        subject->AppendHelp(collector);
    subject->AppendHelp(collector);

    const YString meaning = DescribeMeaning(*subject, collector), usage = DescribeUsage(collector);
    // The heading for the meaning appears just when a usage part follows it; the usage brings its
    // own.
    const YString body = meaning.IsEmpty() || usage.IsEmpty()
                             ? meaning + usage
                             : MakeHelpHeading("Control meaning") + meaning + "<p/>" + usage;
    // The tag sets are left out of an empty page, because ShowHelp takes an empty text to mean
    // that there is no help.
    return {subject, body.IsEmpty() ? body : GetHelpTagSets() + body};
}
