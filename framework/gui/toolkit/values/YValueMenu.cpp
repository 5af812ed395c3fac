/*
 * Offers a list of steps in one of two ways. OpenChoiceMenu returns at once and reports the choice
 * through a callback, while RunColumnMenu stays in a modal loop and returns the index itself.
 * FindStepColumns works out the column starts that RunColumnMenu takes; its empty result means
 * that the list is too short or has no long run.
 */
#include "gui/toolkit/values/YValueMenu.h"

#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/toolkit/menus/YWindowMenu.h"

namespace {

/// Steps are grouped from this number on, if that many in a row share their first word.
constexpr size_t kLeastGroupedSteps = 20;
constexpr int kLeastRun = 5;
/// The modal value of the first step's button, clear of the standard ones.
constexpr int kFirstStepResult = 100;

/// Empty unless it starts with a letter.
YString GetFirstWord(const YString& text) {
    // A text such as "-3 dB" gives an empty word, which FindStepColumns does not count towards a
    // run.
    const char16_t first = text.ToLower()[0];
    if (first < u'a' || first > u'z')
        return {};
    const int space = text.Find(u' ');
    return space < 0 ? text : text.Left(space);
}

} // namespace

std::unique_ptr<YControl> OpenChoiceMenu(YControl& owner, const YString& id, std::span<const YContent> choices,
                                         int columns, std::function<void(int)> onChoice) {
    auto menu = std::make_unique<YMenu>(&owner, id);
    for (int index = 0; const YContent& choice : choices)
        menu->AddItem(choice, index++);
    if (columns > 0)
        menu->SetColumnCount(columns);
    // Items carry their index as the result value, so a negative result means that nothing was
    // chosen.
    menu->closeEvent.Add(&owner, [&closed = *menu, onChoice = std::move(onChoice)] {
        if (closed.GetResultValue() >= 0)
            onChoice(closed.GetResultValue());
    });
    menu->ShowNonModal(&owner);
    return menu;
}

std::vector<int> FindStepColumns(std::span<const YContent> steps) {
    if (steps.size() < kLeastGroupedSteps)
        return {};
    std::vector<YString> words;
    for (const YContent& step : steps)
        words.push_back(GetFirstWord(step->GetText()));

    std::vector<int> starts{0};
    int run = 1, longestRun = 1;
    // Steps that belong to no run share a column, which ends where the next run starts.
    bool columnHoldsRun = true;
    // Five "Sine" steps, then "Noise", "Click" and thirteen "Saw" steps give the starts 0, 5 and
    // 7: "Noise" ends the first run, "Click" joins its column, and "Saw" opens a new one.
    for (size_t index = 1; index < words.size(); ++index) {
        if (!words[index].IsEmpty() && words[index] == words[index - 1]) {
            longestRun = std::max(longestRun, ++run);
            columnHoldsRun = true;
            continue;
        }
        run = 1;
        const bool startsRun = index + 1 < words.size() && words[index] == words[index + 1];
        // A column starts where the one before held a run that has now ended, or where a new run
        // begins.
        if (std::exchange(columnHoldsRun, false) || startsRun)
            starts.push_back(int(index));
    }
    // One run of five is enough to keep all the columns, short ones included.
    return longestRun >= kLeastRun ? starts : std::vector<int>();
}

std::optional<int> RunColumnMenu(YControl& owner, std::span<const YContent> steps, std::span<const int> columnStarts) {
    YWindowMenu window(owner.GetID() + "Menu");
    window.SetOwnerWindow(&owner);
    for (int index = 0; index < int(steps.size()); ++index) {
        // The search needs the starts in ascending order, as FindStepColumns gives them. Step 0
        // opens a layout in any case, so that GetLastLayout has one for the first button.
        if (index == 0 || std::ranges::binary_search(columnStarts, index))
            window.AddLayout<YLayoutLeft>();
        window.GetLastLayout()->Create<YButton>(YString::FromInteger(index), steps[size_t(index)]).modalValue =
            YModalValue(kFirstStepResult + index);
    }
    window.RecomputeLayout();
    window.MoveToScreenPoint(YControl::GetScreenMousePosition());
    const int result = int(window.ShowModal(&owner));
    // A result of 103 is step 3; anything below 100 means that no step was chosen.
    return result >= kFirstStepResult ? std::optional(result - kFirstStepResult) : std::nullopt;
}
