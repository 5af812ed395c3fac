/*
 * Translates X key events in two separate ways: GetKey looks up key symbols in a table of runs,
 * while Filter and GetText turn a press into text. A press goes to Filter first, which creates the
 * input context for its window and notes in accented_ a letter composed here. GetText then returns
 * that letter, asks the context, or falls back to plain symbols. The context serves one window at
 * a time, so a press in another window discards it, along with a pending dead key.
 */
#include "gui/windowing/YSystemEvent.h"

#include <utility>

#include "gui/windowing/x11/YX11Keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>

namespace {

/// Runs of key symbols, and the key code of the first of each.
constexpr struct {
    // A run works only where symbols and key codes ascend in step: XK_c lies 2 past XK_a, so
    // FindKey returns 'A' + 2 = 'C'. Capital letters are absent, as GetKey tries the unshifted
    // level first.
    KeySym first;
    int key;
    int count = 1;
} kKeys[] = {
    {XK_a, 'A', 26},
    {XK_0, '0', 10},
    {XK_F1, YKey::F1, 24},
    {XK_KP_0, YKey::Numpad0, 10},
    {XK_Left, YKey::Left, 4},
    {XK_KP_Left, YKey::Left, 4},
    {XK_Prior, YKey::PageUp, 3},
    {XK_KP_Prior, YKey::PageUp, 3},
    {XK_KP_Multiply, YKey::Multiply, 6},
    {XK_Home, YKey::Home},
    {XK_KP_Home, YKey::Home},
    {XK_Insert, YKey::Insert},
    {XK_KP_Insert, YKey::Insert},
    {XK_Delete, YKey::Delete},
    {XK_KP_Delete, YKey::Delete},
    {XK_Return, YKey::Return},
    {XK_KP_Enter, YKey::Return},
    {XK_KP_Begin, YKey::Clear},
    {XK_BackSpace, YKey::Backspace},
    {XK_Tab, YKey::Tab},
    {XK_Escape, YKey::Escape},
    {XK_space, YKey::Space},
    {XK_Shift_L, YKey::Shift},
    {XK_Shift_R, YKey::Shift},
    {XK_Control_L, YKey::Ctrl},
    {XK_Control_R, YKey::Ctrl},
    {XK_Alt_L, YKey::Alt},
    {XK_Alt_R, YKey::Alt},
    {XK_Pause, YKey::Pause},
    {XK_Caps_Lock, YKey::CapsLock},
    {XK_Print, YKey::Print},
    {XK_Help, YKey::Help},
    {XK_Menu, YKey::ContextMenu},
    {XK_plus, YKey::Plus, 4},
    {XK_equal, YKey::Plus},
};

int FindKey(KeySym symbol) {
    for (const auto& run : kKeys)
        if (symbol >= run.first && symbol < run.first + KeySym(run.count))
            return run.key + int(symbol - run.first);
    return 0;
}

/// A host that never sets a locale leaves the input method with the dead keys of Latin-1. These are Europe's others.
constexpr struct {
    KeySym deadKey;
    std::u16string_view letters, accented;
} kAccents[] = {
    {XK_dead_acute, u"cClLnNrRsSzZ", u"ćĆĺĹńŃŕŔśŚźŹ"},
    {XK_dead_caron, u"cCdDeElLnNrRsStTzZ", u"čČďĎěĚľĽňŇřŘšŠťŤžŽ"},
    {XK_dead_cedilla, u"gGkKlLnNsStT", u"ģĢķĶļĻņŅşŞţŢ"},
    {XK_dead_macron, u"aAeEiIoOuU", u"āĀēĒīĪōŌūŪ"},
    {XK_dead_ogonek, u"aAeEiIuU", u"ąĄęĘįĮųŲ"},
    {XK_dead_abovedot, u"eEIzZ", u"ėĖİżŻ"},
    {XK_dead_breve, u"aAgG", u"ăĂğĞ"},
    {XK_dead_doubleacute, u"oOuU", u"őŐűŰ"},
    {XK_dead_abovering, u"uU", u"ůŮ"},
};

/// 0 when the two make none of those letters.
char16_t Compose(KeySym deadKey, KeySym letter) {
    // The two strings run in parallel: a caron and 's' find index 12 in the letters, and index 12
    // of the accented ones is 'š'. The limit at XK_z is needed because the cast cuts the symbol to
    // 16 bits, so that a larger one could pass for a letter.
    for (const auto& accent : kAccents)
        if (const size_t index = accent.letters.find(char16_t(letter));
            accent.deadKey == deadKey && letter <= XK_z && index != accent.letters.npos)
            return accent.accented[index];
    return 0;
}

KeySym GetTypedSymbol(XKeyEvent& event) {
    KeySym symbol = NoSymbol;
    char unused[4];
    XLookupString(&event, unused, sizeof unused, &symbol, nullptr);
    return symbol;
}

/// Without an input method: Latin-1, and the symbols that carry their code point.
YString GetPlainText(XKeyEvent& event) {
    constexpr KeySym kUnicodeBase = 0x01000000;
    char byte = 0;
    KeySym symbol = NoSymbol;
    const int count = XLookupString(&event, &byte, 1, &symbol, nullptr);
    if (count == 1 && static_cast<unsigned char>(byte) < 0x80)
        return YString::FromChar(char16_t(byte));
    // Symbols from 0xA0 to 0xFF equal their code points; others carry theirs in the low half, so
    // 0x01000416 becomes 0x0416. Comparing the upper 16 bits rejects code points that one char16_t
    // cannot hold.
    const bool isCharacter = (symbol >= 0xA0 && symbol <= 0xFF) || symbol >> 16 == kUnicodeBase >> 16;
    return isCharacter ? YString::FromChar(char16_t(symbol)) : YString();
}

} // namespace

YX11Keyboard::YX11Keyboard(YX11Display& display) : display_(display) {
    // A held key then repeats its press alone, without releases between.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
}

YX11Keyboard::~YX11Keyboard() {
    // The context has to go before the input method that it belongs to.
    Forget(contextWindow_);
    if (method_ && *method_)
        XCloseIM(*method_);
}

// X reports the state from just before the event, so a button or modifier that the event itself
// changes is not yet accounted for; the callers correct that.
uint8_t YX11Keyboard::GetButtons(unsigned state) {
    constexpr std::pair<unsigned, uint8_t> kBits[] = {{Button1Mask, YButtons::Left},  {Button2Mask, YButtons::Middle},
                                                      {Button3Mask, YButtons::Right}, {ControlMask, YButtons::Ctrl},
                                                      {Mod1Mask, YButtons::Alt},      {ShiftMask, YButtons::Shift}};
    uint8_t buttons = 0;
    for (const auto& [mask, bit] : kBits)
        if (state & mask)
            buttons |= bit;
    return buttons;
}

int YX11Keyboard::GetKey(XKeyEvent& event) {
    // Num Lock decides what a keypad key means, so the symbol as typed counts here: XK_KP_7 gives
    // Numpad7, XK_KP_Home gives Home.
    if (const KeySym typed = GetTypedSymbol(event); IsKeypadKey(typed))
        return FindKey(typed);
    // The current layout first; then the others, so that Ctrl+C also works while a Cyrillic one is active.
    for (int level = 0; level < 2; ++level)
        for (const int group : {int(XkbGroupForCoreState(event.state)), 0, 1, 2, 3})
            if (const int key = FindKey(XkbKeycodeToKeysym(event.display, KeyCode(event.keycode), group, level)))
                return key;
    return 0;
}

bool YX11Keyboard::Filter(XEvent& event) {
    if (event.type == KeyPress && event.xkey.window != contextWindow_) {
        Forget(contextWindow_);
        contextWindow_ = event.xkey.window;
        // Tried once only: after a failure method_ holds null, no context is made, and GetText
        // uses plain symbols.
        if (!method_)
            method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
        if (*method_)
            context_ = XCreateIC(*method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                                 contextWindow_, XNFocusWindow, contextWindow_, nullptr);
        if (context_)
            XSetICFocus(context_);
    }
    if (event.type == KeyPress && context_ && std::string_view(XLocaleOfIM(*method_)) == "C") {
        // The caron key is remembered and then swallowed by XFilterEvent below. A following 's'
        // composes to 'š'; the context is reset to drop its own half-finished sequence, and the
        // press passes on to GetText. A modifier leaves previousSymbol_ alone, so that caron,
        // Shift, 'S' still gives 'Š'.
        const KeySym symbol = GetTypedSymbol(event.xkey);
        accented_ = IsModifierKey(symbol) ? 0 : Compose(std::exchange(previousSymbol_, symbol), symbol);
        if (accented_) {
            XFree(Xutf8ResetIC(context_));
            return false;
        }
    }
    return context_ && XFilterEvent(&event, None);
}

YString YX11Keyboard::GetText(XKeyEvent& event) {
    if (event.state & Mod1Mask)
        return {};
    YString text;
    if (accented_) {
        text = YString::FromChar(accented_);
    } else if (context_) {
        std::string utf8(256, '\0');
        Status status = 0;
        const int count = Xutf8LookupString(context_, &event, utf8.data(), int(utf8.size()), nullptr, &status);
        // With any other status, the buffer holds no text; input longer than the 256 bytes is
        // dropped that way too.
        if (status == XLookupChars || status == XLookupBoth)
            text = utf8.substr(0, size_t(count));
    } else {
        text = GetPlainText(event);
    }
    // Delete types nothing, and Ctrl makes characters only of letters.
    const bool controlOnly = (event.state & ControlMask) && !text.IsEmpty() && text[0] >= u' ';
    // Ctrl+C gives 0x03, below the space, and is kept; Ctrl+1 gives a plain '1' and is dropped.
    return controlOnly || text[0] == 0x7F || text[0] == 0 ? YString() : text;
}

// Does nothing for a window without the context, so it may be called for any window. The context
// names its window as client, and so must be destroyed first.
void YX11Keyboard::Forget(Window window) {
    if (window != contextWindow_)
        return;
    if (context_)
        XDestroyIC(context_);
    context_ = nullptr;
    previousSymbol_ = NoSymbol;
    accented_ = 0;
    contextWindow_ = None;
}
