/*
 * Builds a page of knobs and buttons from the plug-in's named multiparameters, with an optional
 * picture above them. UpdateUserControls is the centre: it discards the old controls, reads the
 * picture and the multiparameters afresh and fills the table through which others find a control.
 * Choosing or removing a picture changes the plug-in's state first and then rebuilds the page from
 * it. The handlers of the knobs and buttons carry the user's input on to the multiparameter whose
 * index they captured.
 */
#include "editors/frame/YUserControlsPage.h"

#include "base/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"
#include "editors/parameters/YParameterValue.h"
#include "editors/parameters/YRecordGestures.h"
#include "gui/controls/content/YColorBox.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/graphics/YBitmap.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/containers/YSpacer.h"
#include "gui/toolkit/values/YRotator.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "plugin/YParameterGesture.h"
#include "plugin/multiparameters/YMultiParameter.h"

#include <cmath>

namespace {

constexpr char kNoEditor[] =
    "<l1>No editor available</l1><p>There are no named multiparameters, therefore there are no "
    "controls here.<p>Switch to the edit mode to define some.";
/// In unscaled units.
constexpr YSize kButtonSize{120, 80};
constexpr int kGroupSpacing = 8;

// Tests for an empty name before the star. Both kinds are left off the page, and if none remains,
// the page shows a notice instead.
bool IsShown(const YMultiParameter& multiParameter) {
    return !multiParameter.name.IsEmpty() && !multiParameter.name.StartsWith("*");
}

bool IsSwitchLike(const YMultiParameter& multiParameter) {
    return multiParameter.mode == YMultiParameterMode::Switch || multiParameter.mode == YMultiParameterMode::Trigger;
}

} // namespace

// Creates the lasting frame: the picture on top, the bar of picture buttons at the bottom and the
// panel for the controls in what remains. The controls themselves come from UpdateUserControls.
YUserControlsPage::YUserControlsPage(YControl* parent, const YString& id,
                                     YAudioEffectPluginToAudioPluginAdapter& plugin)
    : YContainer(parent, id), plugin_(plugin) {
    // The picture lies on black, whatever the style.
    auto& image = Create<YColorBox>("UserImagePanel");
    image.ownColor = YColor::FromRGB(0, 0, 0);
    imagePanel_ = &image;
    auto& picture = imagePanel_->Create<YStatic>("UserImage", YString());
    picture.layoutRatio = {1, 1};
    imagePanel_->SetClientLayoutControl(&picture);
    AddLayout<YLayoutTop>().AddControl(image);
    // The bar is created only for the plug-in class that stores a picture. For others the remove
    // button's pointer stays null, which is why later uses test it.
    if (dynamic_cast<YTavolinAudioEffectPlugin*>(&plugin_)) {
        auto& bar = AddLayout<YLayoutBottom>().Create<YContainer>("UserImageBar");
        // The strips stack from the right edge: the picture's button is the outer one.
        auto& choose = bar.AddLayout<YLayoutRight>().Create<YButton>("ChooseUserImage", TranslateString("Picture..."));
        choose.SetHelp(TranslateString("Shows a PNG picture of your choice above the user controls. The picture is "
                                       "stored with the plug-in's state."));
        bar.AddLayout<YLayoutRight>().Create<YSpacer>("spacer", YSize{kGroupSpacing, kGroupSpacing});
        auto& remove =
            bar.AddLayout<YLayoutRight>().Create<YButton>("RemoveUserImage", TranslateString("Remove picture"));
        remove.SetHelp(TranslateString("Removes the picture from the user controls."));
        remove.clickEvent.Add(this, &YUserControlsPage::RemoveUserImage);
        removeImageButton_ = &remove;
        choose.clickEvent.Add(this, &YUserControlsPage::ChooseUserImage);
    }
    panel_ = &Create<YContainer>("UserControlsPanel");
    SetClientLayoutControl(panel_);
    // Comes last, because it uses the picture panel and the controls panel, whose pointers have no
    // value until the lines above set them.
    UpdateUserControls();
}

YUserControlsPage::~YUserControlsPage() = default;

// Can be called from the handlers of the picture buttons: it deletes only the children of the
// controls panel, and those buttons sit in the bar outside it. The table is emptied first, so that
// it does not refer to controls about to be deleted.
void YUserControlsPage::UpdateUserControls() {
    table_.fill({});
    YMultiParameters* multiParameters = plugin_.GetMultiParameters();

    // The user's picture, which the state keeps as PNG.
    YBitmap image;
    if (auto* shell = dynamic_cast<YTavolinAudioEffectPlugin*>(&plugin_))
        GuardEntry("YUserControlsPage::UpdateUserControls", [&] {
            if (const std::vector<uint8_t> png = shell->GetUserImage(); !png.empty())
                image.LoadFromMemory(png);
        });
    // Without a stored picture the bitmap keeps no size, and both the black panel and the remove
    // button are hidden.
    const bool hasImage = image.GetWidth() > 0 && image.GetHeight() > 0;
    imagePanel_->SetVisible(hasImage);
    if (removeImageButton_)
        removeImageButton_->SetVisible(hasImage);
    if (hasImage) {
        imagePanel_->Find<YStatic>("UserImage")
            ->SetContent(YContent::FromImage(std::make_shared<const YBitmap>(std::move(image))));
    }

    // The shown ones in order, then stably by group: those without a group come first.
    std::vector<int> shown;
    // A null set of multiparameters leaves the list empty, so the function returns with the notice
    // before anything below dereferences the pointer.
    if (multiParameters)
        for (int index = 0; index < kCount; ++index)
            if (IsShown((*multiParameters)[index]))
                shown.push_back(index);
    // With the groups "", "B", "" and "A" at indices 0 to 3, the order becomes 0, 2, 3, 1.
    std::ranges::stable_sort(
        shown, [&](int a, int b) { return (*multiParameters)[a].group.Compare((*multiParameters)[b].group) < 0; });

    panel_->RemoveLayouts();
    panel_->DeleteChildren();
    if (shown.empty()) {
        panel_->SetClientLayoutControl(&panel_->Create<YStatic>("NoEditor", YContent::FromMarkup(kNoEditor)));
        // New controls are measured anew with the whole window.
        return ResetMinimalSize();
    }

    YLayout& column = panel_->AddLayout<YLayoutVertical>();
    // Aims at a roughly square page: three or four controls give two in a row, one gives a single
    // column. The count covers the whole page, not each group.
    const int perRow = int(std::ceil(std::sqrt(double(shown.size()))));
    YLayout* groupColumn = &column;
    YLayout* row = nullptr;
    int inRow = 0;
    YString groupName;
    bool first = true;
    for (const int index : shown) {
        YMultiParameter& multiParameter = (*multiParameters)[index];
        // The sort has put equal groups side by side, so a change of name is enough to open a new
        // panel. Leading controls without a group go straight into the page's column.
        if (first ? !multiParameter.group.IsEmpty() : multiParameter.group != groupName) {
            // Space goes between blocks only, not above the first.
            if (!first)
                column.Create<YSpacer>("spacer", YSize{kGroupSpacing, kGroupSpacing});
            groupName = multiParameter.group;
            YPanel& group = column.Create<YPanel>(groupName);
            group.SetCaption(groupName, YCaptionType::Small);
            groupColumn = &group.AddLayout<YLayoutVertical>();
            // The old row belongs to the previous group's panel. Clearing it makes the next
            // control start a row in the new one, even if the old row had room.
            row = nullptr;
        }
        first = false;
        if (!row || inRow >= perRow) {
            row = &groupColumn->Create<YContainer>().AddLayout<YLayoutHorizontal>();
            inRow = 0;
        }
        ++inRow;

        auto& cell = row->Create<YContainer>(multiParameter.name);
        if (IsSwitchLike(multiParameter)) {
            auto& button = cell.AddLayout<YLayoutVertical>().Create<YButton>(multiParameter.name, multiParameter.name);
            button.switchable = true;
            // The flag is filled before the button refers to it. It lives in the page's array, so
            // the reference outlasts this function. A trigger is given no such reference.
            switched_[size_t(index)] = multiParameter.IsSwitchedOn();
            if (multiParameter.mode == YMultiParameterMode::Switch)
                button.SetSwitchedReference(&switched_[size_t(index)]);
            button.minimumClientSize = kButtonSize;
            button.layoutRatio = {0, 0};
            button.SetTag(0, index);
            button.SetHelp(multiParameter.info);
            button.clickEvent.Add(this, [this, index] { OnSwitch(index); });
            // Buttons take the upper half of the table: with four multiparameters, the button of
            // index 1 is at 5, whereas its knob would be at 1.
            table_[size_t(index + kCount)] = &button;
        } else {
            auto& inner = cell.AddLayout<YLayoutVertical>().Create<YContainer>(multiParameter.name);
            inner.layoutRatio = {0, 0};
            YLayout& knobColumn = inner.AddLayout<YLayoutVertical>();
            knobColumn.Create<YStatic>("Label", multiParameter.name).layoutRatio.y = 0;
            // The knob edits the multiparameter's own value, so its change handler takes nothing
            // from the knob and only applies what is already there.
            auto& knob = knobColumn.Create<YRotator>(multiParameter.name,
                                                     std::make_unique<YParameterValue>(multiParameter.value));
            knob.SetTag(0, index);
            knob.SetHelp(multiParameter.info);
            BindRecordGestures(knob, plugin_);
            knob.changeEvent.Add(this, [this, index] { OnKnob(index); });
            table_[size_t(index)] = &knob;
        }
    }
    ResetMinimalSize();
}

// Turns the exceptions of LoadUserImage into a message with the path and the reason. The picture
// in use stays, since the checks come before anything is stored.
void YUserControlsPage::ChooseUserImage() {
    YFileDialog dialog(this, "UserImageDialog", YFileDialog::Mode::Open, TranslateString("Choose picture"),
                       {YFileFilter(TranslateString("PNG images"), {"png"})});
    if (dialog.ShowModal(this) != YModalValue::Ok)
        return;
    try {
        LoadUserImage(dialog.GetFilePath());
    } catch (const YException& error) {
        ShowErrorMessage(
            FormatTranslated("The picture \"{0}\" cannot be used: {1}", dialog.GetFilePath(), error.GetText()), this);
    }
}

// Needs the plug-in class that stores pictures, since the cast to a reference throws for any
// other. All checks precede SetUserImage, so a failure leaves the state and the page as they were.
void YUserControlsPage::LoadUserImage(const YString& path) {
    auto& shell = dynamic_cast<YTavolinAudioEffectPlugin&>(plugin_);
    YStdFileStream file(path);
    const int64_t size = file.GetSize();
    // Checked before the buffer is allocated, which bounds the memory a huge file could claim.
    // Testing for zero or less first keeps a negative size out of the unsigned comparison.
    if (size <= 0 || uint64_t(size) > YTavolinAudioEffectPlugin::kMaxUserImageSize)
        throw YException(TranslateString("The picture is empty or too large."), YErrorCode::BadArgument);
    std::vector<uint8_t> png(size_t(size), 0);
    // A short read counts as a failure, because the rest of the buffer would be zeros rather than
    // the file's data.
    if (file.Read(png.data(), int(size)) != int(size))
        throw YException(TranslateString("The file cannot be read."), YErrorCode::BadArgument);
    // Decoded once here, so that the state never keeps what no editor could show.
    YBitmap image;
    // Decodes the very bytes that will be stored, not the file a second time. The bitmap is only a
    // test and is dropped afterwards; the page decodes its own from the state.
    YMemoryStream stream{YByteSpan(png)};
    image.LoadPNG(stream);
    if (image.GetWidth() <= 0 || image.GetHeight() <= 0)
        throw YException(TranslateString("The file holds no PNG image."), YErrorCode::BadArgument);
    shell.SetUserImage(std::move(png));
    UpdateUserControls();
}

void YUserControlsPage::RemoveUserImage() {
    // Empty data stands for no picture, which is what the rebuild of the page tests for.
    dynamic_cast<YTavolinAudioEffectPlugin&>(plugin_).SetUserImage({});
    UpdateUserControls();
}

// A knob exists only where the multiparameters do, so the pointer is not tested here. The state
// lock is held until Apply has passed the new value on.
void YUserControlsPage::OnKnob(int index) {
    YMultiParameter& multiParameter = (*plugin_.GetMultiParameters())[index];
    const YMutexLocker locker(plugin_.StateLock());
    multiParameter.Apply(true);
}

void YUserControlsPage::OnSwitch(int index) {
    YMultiParameter& multiParameter = (*plugin_.GetMultiParameters())[index];
    // The gesture object spans the toggle, as it lives to the end of the function. A
    // multiparameter whose value has no parameter passes -1 as the index.
    const YParameterGesture gesture(
        plugin_, multiParameter.value.parameter ? multiParameter.value.parameter->GetFirstIndex() : -1);
    multiParameter.ToggleSwitch();
}
