/*
 * Turns a key that the host has caught into the events the window would get from the system: a
 * character first, then a key going down or up. A character from the host takes precedence over
 * its key number. Modifiers and pointer position are queried at the time of the call, as the host
 * does not pass them.
 */
#include "editors/shell/YHostKeys.h"

#include "gui/controls/YControl.h"
#include "gui/windowing/YSystemWindow.h"

namespace {

// Numbers without an entry, such as 17, translate to 0 and send nothing.
constexpr std::pair<int, int> kVirtualKeys[] = {
    {1, YKey::Backspace}, {2, YKey::Tab},     {4, YKey::Return},  {6, YKey::Escape},    {7, YKey::Space},
    {8, YKey::PageDown},  {9, YKey::End},     {10, YKey::Home},   {11, YKey::Left},     {12, YKey::Up},
    {13, YKey::Right},    {14, YKey::Down},   {15, YKey::PageUp}, {16, YKey::PageDown}, {18, YKey::Print},
    {19, YKey::Return},   {21, YKey::Insert}, {22, YKey::Delete}, {23, YKey::Help}};

int TranslateVirtualKey(int virtualKey) {
    for (const auto& [number, key] : kVirtualKeys)
        if (number == virtualKey)
            return key;
    return 0;
}

bool IsDigitKey(char16_t character) {
    return character >= u'0' && character <= u'9';
}

char16_t ToCapital(char16_t character) {
    return character >= u'a' && character <= u'z' ? char16_t(character - u'a' + u'A') : character;
}

/// Hosts give the character without regard to Shift. This is the US keyboard's.
char16_t ApplyShift(char16_t character) {
    // The digit is the index into the string: 1 gives the exclamation mark, 0 the closing bracket.
    return IsDigitKey(character) ? u")!@#$%^&*("[character - u'0'] : ToCapital(character);
}

int GetKeyOfCharacter(char16_t character) {
    const char16_t capital = ToCapital(character);
    return IsDigitKey(capital) || (capital >= u'A' && capital <= u'Z') ? capital : 0;
}

} // namespace

bool ProcessVSTKeyDown(bool down, int virtualKey, char16_t character, YControl& window) {
    // A modal dialog keeps the keyboard from its owner, by whichever way a key comes.
    if (const YSystemWindow* system = window.GetSystemWindow();
        system && system->GetListener().GetWindowTraits().blocked)
        return false;

    const YPoint pointer = window.GetMousePosition();
    YSystemEvent event{.x = pointer.x, .y = pointer.y, .buttons = YControl::QueryMouseButtons()};
    int key = character == 0 ? TranslateVirtualKey(virtualKey) : 0;
    if (key == YKey::Space)
        character = u' ';

    // The handler of the character may delete the window. This reference is then empty, and no key
    // event follows.
    const YControlRef<> target = &window;
    bool handled = false;
    if (character != 0) {
        event.kind = YSystemEvent::Character;
        event.character = event.Has(YButtons::Shift) ? ApplyShift(character) : character;
        handled = down && window.DispatchEvent(event);
        // Takes the character out of the event, and the key from its shifted form: a gives 65, but
        // Shift+1 gives a mark without a key code, so only the character is sent. Space ends the
        // same way.
        key = GetKeyOfCharacter(std::exchange(event.character, 0));
    }
    if (key != 0 && target) {
        event.kind = down ? YSystemEvent::KeyDown : YSystemEvent::KeyUp;
        event.key = key;
        handled |= window.DispatchEvent(event);
    }
    return handled;
}
