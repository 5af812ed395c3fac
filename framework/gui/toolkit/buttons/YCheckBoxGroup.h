#pragma once

#include <vector>

class YCheckBox;

/// Turns check boxes into radio buttons. It does not own them, and either side may go first.
class YCheckBoxGroup {
public:
    YCheckBoxGroup() = default;
    ~YCheckBoxGroup();
    YCheckBoxGroup(const YCheckBoxGroup&) = delete;
    YCheckBoxGroup& operator=(const YCheckBoxGroup&) = delete;

    /// The box is switched off when another is already on.
    void Add(YCheckBox& box);
    void Remove(YCheckBox& box);
    /// Switches that box on and all others off, without events.
    void Select(const YCheckBox* box);
    /// Null when none is on.
    YCheckBox* GetSelected() const;
    /// In the order of `Add`; -1 when none is on.
    int GetSelectedIndex() const;

private:
    std::vector<YCheckBox*> boxes_;
};
