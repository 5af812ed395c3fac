#pragma once

#include "gui/controls/content/YControlContent.h"

#include <array>
#include <variant>

class YCheckBoxGroup;

/// A check mark with a label. It toggles when the mouse button goes down, and posts `changeEvent`.
class YCheckBox : public YControlContent {
public:
    /// A state of its own, or a variable that holds it and outlives the box.
    using Binding = std::variant<bool, YCheckBoxState, bool*, YCheckBoxState*>;

    YCheckBox(YControl* parent, const YString& id = {}, YContent content = YString(), Binding state = false);
    ~YCheckBox() override;

    /// Clicks go through the grayed state too. A bound `bool` cannot hold that.
    bool threeState = false;
    /// What a stored window state without a check state loads as.
    YCheckBoxState defaultState;

    YCheckBoxState GetState() const;
    bool IsChecked() const { return GetState() != YCheckBoxState::Off; }
    /// These post no event. In a group, any change makes the box the one that is on.
    void SetState(YCheckBoxState state);
    void SetChecked(bool on) { SetState(on ? YCheckBoxState::On : YCheckBoxState::Off); }
    void SetCheckReference(Binding state);
    /// What a click does.
    void Toggle();

    /// Replaces the style's picture of a state; null returns to that.
    void SetStateImage(YCheckBoxState state, std::shared_ptr<const YBitmap> image, int opacity = 255);
    /// Throws `YException` for a value that is no state.
    const YBitmap* GetStateImage(YCheckBoxState state) const;

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    int ComputePlasticSize(YAxis given, int length) const override;
    YControlFace GetFace() const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint) const override { return YStdCursor::Link; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

protected:
    void ClientRectChanged(YRect& content, YRect& client) override;

private:
    friend class YCheckBoxGroup;
    struct StateImage {
        std::shared_ptr<const YBitmap> bitmap;
        int opacity = 255;
    };

    static size_t GetImageIndex(YCheckBoxState state);
    /// Without regard to the group.
    void Write(YCheckBoxState state);

    Binding state_;
    YCheckBoxGroup* group_ = nullptr;
    std::array<StateImage, 3> images_;
};

/// A check box with a bold caption and an explanation below it. Both texts are mark-up.
class YCheckBoxWithInfo : public YCheckBox {
public:
    YCheckBoxWithInfo(YControl* parent, const YString& id, const YString& caption, const YString& info,
                      Binding state = false);
};
