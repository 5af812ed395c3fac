#pragma once

#include "gui/controls/YPanel.h"

#include <functional>

class YAudioPlugin;
class YButton;
class YCaptionButton;
class YCheckBox;
class YControlValue;
class YEnvelopeEditorControl;
class YLayoutSwitch;
class YListBox;
class YMenu;
class YParameterLinkList;

/// What owns a list of links, a multiparameter or a modulator, and how it changes the list. Each runs on the GUI
/// thread, and takes the plug-in's locks itself.
class YLinkListOwner {
public:
    virtual YParameterLinkList& GetLinks() = 0;
    /// Binds a link to another parameter.
    virtual void ChooseTarget(int link, int parameter) = 0;
    /// Inserts a link to the parameter after the one at `after`, and answers its index.
    virtual int AddTarget(int after, int parameter) = 0;
    /// False for the only link, which stays.
    virtual bool DeleteTarget(int link) = 0;
    /// A link's range, switches or shape has changed.
    virtual void OnLinkEdited(int /*link*/) {}

protected:
    ~YLinkListOwner() = default;
};

/// The "Parameters" panel of the multiparameter and modulator windows: the list of the parameters that a control
/// drives, and the selected one's parameter, range, inversion and shape, or in the mode "Banks" its interpolation.
/// It edits the live links under the plug-in's state lock, and knows them by their index.
class YLinkListPanel final : public YPanel {
public:
    YLinkListPanel(YControl* parent, const YString& id, YAudioPlugin& plugin, YLinkListOwner& owner);

    /// Refills the list from the links, and binds the details to the selected link.
    void Rebuild();
    /// Shows the selected link's values anew, after the host or the owner has moved them.
    void Refresh();
    /// The bank page in place of the range, for a multiparameter in the mode "Banks".
    void ShowBankPage(bool banks);

    int GetSelected() const { return selected_; }
    void Select(int link);
    /// The details of the selected link, as the user would set them.
    void ChooseParameter(int parameter);
    void AddLink(int parameter);
    /// Shows a message instead for the only link.
    void DeleteSelected();
    YListBox& GetList() const { return *list_; }

private:
    void OnChooseParameter();
    /// Copies the controls into the selected link.
    void WriteLink();
    /// Which details the selected link's range mode and place use.
    void ApplyEnableRules();

    YAudioPlugin& plugin_;
    YLinkListOwner& owner_;
    int selected_ = 0;
    int rangeMode_ = 0;
    double value_ = 0, maxValue_ = 0, range_ = 1;
    bool invert_ = false, useFirstRange_ = false, interpolate_ = true, shapeEnabled_ = false;

    YListBox* list_ = nullptr;
    YButton* parameterButton_ = nullptr;
    YControlValue* rangeModeControl_ = nullptr;
    YControlValue* valueControl_ = nullptr;
    YControlValue* maxValueControl_ = nullptr;
    YControlValue* depthControl_ = nullptr;
    YCheckBox* invertBox_ = nullptr;
    YCheckBox* useFirstRangeBox_ = nullptr;
    YCheckBox* interpolateBox_ = nullptr;
    YEnvelopeEditorControl* shape_ = nullptr;
    YCaptionButton* shapeButton_ = nullptr;
    YLayoutSwitch* pages_ = nullptr;
    YControl* normalPage_ = nullptr;
    YControl* bankPage_ = nullptr;
};

/// The commands of the smart-learn menu.
enum class YLearnCommand { Learn = 0, ClearAndLearn = 1 };

/// The smart-learn menu of a multiparameter or a modulator, not yet shown: "Learn" and "Clear & Learn", to which the
/// caller may add items. When the links are learning already, it ends that instead and answers null.
std::unique_ptr<YMenu> CreateLearnMenu(YControl& anchor, const YString& id, YAudioPlugin& plugin,
                                       YParameterLinkList& links);
