#pragma once

#include "gui/controls/YControlRef.h"
#include "gui/controls/YPanel.h"

#include <array>

class YAudioEffectPluginToAudioPluginAdapter;
class YControl;

/// What the editor shows outside its edit mode: a knob for each named continuous multiparameter and a button for each
/// switch or trigger, grouped by the multiparameters' groups, over the user's picture when there is one. A name that
/// starts with "*" keeps a multiparameter off the page.
class YUserControlsPage final : public YContainer {
public:
    static constexpr int kCount = 4;

    YUserControlsPage(YControl* parent, const YString& id, YAudioEffectPluginToAudioPluginAdapter& plugin);
    ~YUserControlsPage() override;

    /// Builds the page anew from the multiparameters and the picture.
    void UpdateUserControls();
    /// The knob of multiparameter n, or its button at n + 4; null where it has none.
    YControl* GetUserControl(int entry) const { return table_[size_t(entry)]; }

    /// Asks for a PNG file and shows it as the picture, or tells the user why it cannot.
    void ChooseUserImage();
    /// Takes the file as the picture, after checking that it is a PNG image of bounded size. Throws `YException`
    /// otherwise, and keeps the picture that there was.
    void LoadUserImage(const YString& path);
    void RemoveUserImage();

private:
    void OnKnob(int index);
    void OnSwitch(int index);

    YAudioEffectPluginToAudioPluginAdapter& plugin_;
    std::array<YControlRef<>, 2 * kCount> table_;
    std::array<bool, kCount> switched_{};
    YControl* imagePanel_;
    YControl* panel_;
    /// Only where the plug-in keeps a picture.
    YControl* removeImageButton_ = nullptr;
};
