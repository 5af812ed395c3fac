#pragma once

#include "gui/controls/YWindow.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/dialogs/YDialogs.h"

#include <gtest/gtest.h>

/// A window that owns the dialogs, and a user who answers them.
class DialogFixture : public testing::Test {
protected:
    DialogFixture() {
        RegisterDialogs();
        owner.autoSaveState = false;
    }

    YControl& Top() {
        YControl* top = owner.FindTopOwnedWindow();
        return top ? *top : owner;
    }

    /// These act on the innermost dialog.
    template <class Control = YControl>
    Control& Get(const YString& id) {
        auto* control = Top().Find<Control>(id);
        if (!control)
            throw std::runtime_error("no control " + id.ToUTF8() + " in " + Top().GetID().ToUTF8());
        return *control;
    }
    void Click(const YString& id) { desktop.Click(Get(id)); }
    YString GetLabel(const YString& id) { return Get<YStatic>(id).GetContent()->GetText(); }

    /// The next message is noted, and closed with that button.
    void Answer(const YString& button) {
        desktop.Queue([this, button] {
            messages.push_back(GetLabel("Info"));
            Click(button);
        });
    }
    /// The next text entry dialog gets that text.
    void Enter(const YString& text) {
        desktop.Queue([this, text] {
            desktop.Type(text);
            desktop.PressKey(YKey::Return);
        });
    }

    YTest::Desktop desktop;
    YWindow owner{nullptr, "Tavolin Owner"};
    std::vector<YString> messages;
};
