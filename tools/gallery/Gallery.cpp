#include "tools/gallery/Gallery.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/xml/YXMLItem.h"
#include "embedded/GalleryDescription.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/content/YPanelGradient.h"
#include "gui/dialogs/YDialogs.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "gui/dialogs/textentry/YEditTextDialog.h"
#include "gui/toolkit/buttons/YButtonWithInfo.h"
#include "gui/toolkit/buttons/YCheckBox.h"
#include "gui/toolkit/displays/YBarMeter.h"
#include "gui/toolkit/displays/YPiano.h"
#include "gui/toolkit/lists/YStringListBoxWithTree.h"
#include "gui/toolkit/menus/YMenuBar.h"
#include "gui/toolkit/scrolling/YViewer.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YSelector.h"
#include "gui/toolkit/values/YSwitcher.h"
#include "gui/toolkit/values/YValueButton.h"
#include "gui/windowing/YTimer.h"
#include "values/YValueEnum.h"

namespace {

constexpr const char* kViewerText =
    "<b>Rich text</b><p>It has <i>italic</i> and <b>bold</b> words, and wraps at the edge of its viewer.<hline>"
    "<p>What does not fit is reached with the scroll bar, or with the wheel.";

/// Elements for the controls that the plug-ins make only in code.
void RegisterGalleryControls() {
    YXmlLoader::RegisterControl<YButtonWithInfo>("buttonwithinfo", "With info", "A line that explains it.",
                                                 YStdIcon::Report);
    YXmlLoader::RegisterControl<YCheckBoxWithInfo>("checkboxwithinfo", "With info", "A line that explains it.");
    YXmlLoader::RegisterControl<YValueButton>("valuebutton");
    YXmlLoader::RegisterControl<YViewer>("viewer", YContent::FromMarkup(kViewerText));
    YXmlLoader::RegisterControl<YBarMeter>("barmeter");
    YXmlLoader::RegisterControl<YPiano>("piano");
    YXmlLoader::RegisterControl<YPiano>("pianowithbuttons", true);
    YXmlLoader::RegisterControl<YColorBox>("colorbox");
    YXmlLoader::RegisterControl<YPanelGradientBlack>("gradient");
}

YString GetShapeName(int index) {
    constexpr const char* kShapes[] = {"Sine", "Saw", "Pulse", "Noise"};
    return Format("{0} {1}", kShapes[index / 6], index % 6 + 1);
}

/// Counts for two seconds, unless the user cancels.
void ShowProgress(YControl& owner) {
    constexpr int kSteps = 10;
    YProgressWindow progress(&owner, {.message = "Counting.", .maximum = kSteps, .canCancel = true, .levels = 2});
    int done = 0;
    YTimer timer([&] {
        if (progress.IsCancelled() || ++done > kSteps * kSteps)
            return progress.EndModal(YModalValue::Ok);
        progress.SetProgress(done / kSteps);
        progress.SetProgress(done % kSteps, 1);
    });
    timer.Start(20);
    progress.ShowModal(&owner);
}

} // namespace

template <class Control>
Control& Gallery::Get(const char* id) const {
    Control* control = Find<Control>(id);
    if (!control)
        throw YException(Format("The gallery has no control \"{0}\".", id));
    return *control;
}

Gallery::Gallery(const YString& folder) : YWindow(nullptr, "Gallery", "Gallery") {
    RegisterDialogs();
    RegisterGalleryControls();
    YXMLItem description;
    description.LoadFromMemory(GalleryDescription());
    LoadFromXML(description);

    // A tab's page has its caption as id.
    for (int index = 0; index < GetPages().GetTabCount(); ++index) {
        YTabSet::Tab& tab = GetPages().GetTab(index);
        tab.page = Find<YPanel>(tab.content->GetText());
    }
    Get<YTabSet>("bands").GetTab(1).enableFlag = &bandEnabled_;
    for (int index = 1; index <= 10000; ++index)
        Get<YListBox>("long").AddItem(Format("Item {0}", index));

    ConnectMenus();
    ConnectButtons();
    ConnectValues();
    ConnectDisplays();
    ConnectDialogs(folder);
}

YTabSet& Gallery::GetPages() const {
    return Get<YTabSet>("pages");
}

/// A description cannot disable an item, nor hold a separator.
void Gallery::ConnectMenus() {
    auto& bar = Get<YMenuBar>("menu");
    YMenu& file = *bar.GetItem(0).GetSubmenu();
    file.AddSeparator();
    file.AddItem("Close", YStdIcon::Close, 0).clickEvent.Add(this, [this] { EndModal(YModalValue::Cancel); });
    bar.GetItem(1).GetSubmenu()->GetItem(1).enabled = false;
    bar.GetItem(2).enabled = false;
}

void Gallery::ConnectButtons() {
    Get<YButton>("left").JoinGroup(side_, 0);
    Get<YButton>("right").JoinGroup(side_, 1);
    channels_.Add(Get<YCheckBox>("mono"));
    channels_.Add(Get<YCheckBox>("stereo"));
}

void Gallery::ConnectValues() {
    for (const char* id : {"Frequency", "Panorama"})
        Get<YKnob>(id).SetCaption(id);
    Get<YSwitcher>("grouped").SetValueObject(std::make_unique<YValueList>(0, 24, GetShapeName));
    for (const char* id : {"selector", "pressed"})
        Get<YSelector>(id).SetValue(std::make_unique<YValueEnum<YCaptionType>>(kCaptionTypes, YCaptionType::Small));
    Get<YSelector>("pressed").pressedCell = Get<YSelector>("pressed").alwaysShaded = true;
}

void Gallery::ConnectDisplays() {
    for (const char* id : {"level", "upright"})
        Get<YBarMeter>(id).AddRange(YBarMeter::Range2Colors(0.7)).to = 0.85;
    Get<YBarMeter>("upright").segmentSize = 4;
    Get<YPiano>("note").SetNote(64);
    Get<YPiano>("scale").markedKeys = scale_;
}

void Gallery::ConnectDialogs(const YString& folder) {
    const std::vector filters{YFileFilter("Audio files", {"wav", "flac"}), YFileFilter("Presets", {"xml"})};
    auto& page = Get<YContainer>("Dialogs");
    page.SetClientLayoutControl(&page.Create<YFileSelector>("files", folder));

    const auto onClick = [this](const char* id, auto show) { Get<YButton>(id).clickEvent.Add(this, show); };
    onClick("information", [this] { ShowInformationMessage("The preset has been saved.", this); });
    onClick("error", [this] { ShowErrorMessage("The preset could not be saved.", this); });
    onClick("question", [this] { AskQuestion("Replace the preset?", this); });
    onClick("working", [this] { ShowProgress(*this); });
    onClick("entry", [this] {
        YString name = "Warm";
        ShowTextEntryDialog("Name of the preset", name, this);
    });
    onClick("lines", [this] {
        YString notes;
        ShowTextEntryDialog("Notes", notes, this, {.multiLine = true});
    });
    onClick("picker", [this] {
        YStringListBoxWithTreeWindow picker("GalleryPicker", "Select parameter", "Global");
        picker.AddEntry(std::vector<YString>{"Output"}, 0);
        picker.AddEntry(std::vector<YString>{"Band 1", "Gain"}, 1);
        picker.ShowModal(this);
    });
    onClick("open", [=, this] {
        YFileDialog(this, "GalleryOpen", YFileDialog::Mode::Open, "Open", filters, folder).ShowModal(this);
    });
    onClick("save", [=, this] {
        YFileDialog(this, "GallerySave", YFileDialog::Mode::Save, "Save", filters, folder).ShowModal(this);
    });
}
