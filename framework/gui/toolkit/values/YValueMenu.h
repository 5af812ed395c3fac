#pragma once

#include "gui/controls/YControl.h"

#include <functional>
#include <span>

// Menus from which the user chooses the index of a step or tab.

/// Opens a plain menu at the pointer, with at least that many columns. The caller keeps it for as long as it is open.
[[nodiscard]] std::unique_ptr<YControl> OpenChoiceMenu(YControl& owner, const YString& id,
                                                       std::span<const YContent> choices, int columns,
                                                       std::function<void(int index)> onChoice);

/// Where each column starts when a long list falls into runs that begin with the same word, such as "Sine 1" to
/// "Sine 5". Empty when it does not.
std::vector<int> FindStepColumns(std::span<const YContent> steps);
/// Shows the steps as columns of buttons at the pointer, and returns when the user has chosen or cancelled.
std::optional<int> RunColumnMenu(YControl& owner, std::span<const YContent> steps, std::span<const int> columnStarts);
