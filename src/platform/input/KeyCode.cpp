/*
 * Translates Qt key events into KeyCode numbers and those numbers into names. Keys without a
 * regular numbering stand in tables that serve both directions, searched by source for an event
 * and by code for a name. Letters, digits, function keys and mouse buttons are computed from their
 * distance to the first of their run, which needs the enumerators of a run to stay consecutive.
 */
#include "platform/input/KeyCode.h"

#include <QKeyEvent>

#include <span>

namespace Dravik::VelantoConnect {

namespace {

struct NamedKey
{
    KeyCode Code;
    const char* Name;
    /// A Qt key, or for the right-hand modifiers an XKB key symbol.
    int Source;
};

// The left modifiers stand here under Qt's shared number, so they are what remains when no
// right-hand symbol matched. Qt numbers the keypad's Enter apart from Return, so it needs no
// keypad flag.
constexpr NamedKey MainKeys[] = {
    {KeyCode::Backspace, "Backspace", Qt::Key_Backspace},
    {KeyCode::Tab, "Tab", Qt::Key_Tab},
    {KeyCode::Return, "Return", Qt::Key_Return},
    {KeyCode::Pause, "Pause", Qt::Key_Pause},
    {KeyCode::Escape, "Escape", Qt::Key_Escape},
    {KeyCode::Space, "Space", Qt::Key_Space},
    {KeyCode::Quote, "Quote", Qt::Key_Apostrophe},
    {KeyCode::Asterisk, "Asterisk", Qt::Key_Asterisk},
    {KeyCode::Plus, "Plus", Qt::Key_Plus},
    {KeyCode::Comma, "Comma", Qt::Key_Comma},
    {KeyCode::Minus, "Minus", Qt::Key_Minus},
    {KeyCode::Period, "Period", Qt::Key_Period},
    {KeyCode::Slash, "Slash", Qt::Key_Slash},
    {KeyCode::Semicolon, "Semicolon", Qt::Key_Semicolon},
    {KeyCode::Less, "Less", Qt::Key_Less},
    {KeyCode::Equals, "Equals", Qt::Key_Equal},
    {KeyCode::LeftBracket, "LeftBracket", Qt::Key_BracketLeft},
    {KeyCode::Backslash, "Backslash", Qt::Key_Backslash},
    {KeyCode::RightBracket, "RightBracket", Qt::Key_BracketRight},
    {KeyCode::BackQuote, "BackQuote", Qt::Key_QuoteLeft},
    {KeyCode::Delete, "Delete", Qt::Key_Delete},
    {KeyCode::KeypadEnter, "KeypadEnter", Qt::Key_Enter},
    {KeyCode::UpArrow, "UpArrow", Qt::Key_Up},
    {KeyCode::DownArrow, "DownArrow", Qt::Key_Down},
    {KeyCode::RightArrow, "RightArrow", Qt::Key_Right},
    {KeyCode::LeftArrow, "LeftArrow", Qt::Key_Left},
    {KeyCode::Insert, "Insert", Qt::Key_Insert},
    {KeyCode::Home, "Home", Qt::Key_Home},
    {KeyCode::End, "End", Qt::Key_End},
    {KeyCode::PageUp, "PageUp", Qt::Key_PageUp},
    {KeyCode::PageDown, "PageDown", Qt::Key_PageDown},
    {KeyCode::Numlock, "Numlock", Qt::Key_NumLock},
    {KeyCode::CapsLock, "CapsLock", Qt::Key_CapsLock},
    {KeyCode::ScrollLock, "ScrollLock", Qt::Key_ScrollLock},
    {KeyCode::LeftShift, "LeftShift", Qt::Key_Shift},
    {KeyCode::LeftControl, "LeftControl", Qt::Key_Control},
    {KeyCode::LeftAlt, "LeftAlt", Qt::Key_Alt},
    {KeyCode::LeftWindows, "LeftWindows", Qt::Key_Meta},
    {KeyCode::Print, "Print", Qt::Key_Print},
    {KeyCode::Menu, "Menu", Qt::Key_Menu},
};

// These Qt numbers also occur in MainKeys; a separate table, asked only for events with the keypad
// flag, keeps Slash and KeypadDivide apart.
constexpr NamedKey KeypadKeys[] = {
    {KeyCode::KeypadPeriod, "KeypadPeriod", Qt::Key_Period},
    {KeyCode::KeypadDivide, "KeypadDivide", Qt::Key_Slash},
    {KeyCode::KeypadMultiply, "KeypadMultiply", Qt::Key_Asterisk},
    {KeyCode::KeypadMinus, "KeypadMinus", Qt::Key_Minus},
    {KeyCode::KeypadPlus, "KeypadPlus", Qt::Key_Plus},
};

/// Qt gives both keys of a pair the same number; only the native symbol tells them apart.
constexpr NamedKey RightModifiers[] = {
    {KeyCode::RightShift, "RightShift", 0xffe2},
    {KeyCode::RightControl, "RightControl", 0xffe4},
    {KeyCode::RightAlt, "RightAlt", 0xffea},
    {KeyCode::RightWindows, "RightWindows", 0xffec},
};

// None means not found, which lets KeyCodeOf try its next rule.
KeyCode Lookup(std::span<const NamedKey> keys, int source)
{
    const auto found = std::ranges::find(keys, source, &NamedKey::Source);
    return found == keys.end() ? KeyCode::None : found->Code;
}

// Does not check the range; callers do so before they call.
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

} // namespace

QString KeyName(KeyCode key)
{
    using Table = std::span<const NamedKey>;
    // A code stands in one table at most, so the order of the tables does not matter here.
    for (const Table table : {Table(MainKeys), Table(KeypadKeys), Table(RightModifiers)}) {
        if (const auto found = std::ranges::find(table, key, &NamedKey::Code); found != table.end())
            return found->Name;
    }

    const auto after = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
    // KeyCode::F is 102, 5 after A at 97, and so gives 'A' + 5, "F".
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return QChar('A' + after(KeyCode::A));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return "Alpha" + QString::number(after(KeyCode::Alpha0));
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9)
        return "Keypad" + QString::number(after(KeyCode::Keypad0));
    // Function keys count from 1: F5 is 286, 4 after F1 at 282, and 4 + 1 gives "F5".
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return "F" + QString::number(after(KeyCode::F1) + 1);
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6)
        return "Mouse" + QString::number(after(KeyCode::Mouse0));
    // A number that belongs to no key, such as 20, becomes the text "20".
    return key == KeyCode::None ? QString("None") : QString::number(static_cast<int>(key));
}

// The rules go from the most specific to the most general, and the first match wins.
KeyCode KeyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);

    // Has to come before MainKeys, where the same event would be found as the left key.
    if (const KeyCode right = Lookup(RightModifiers, static_cast<int>(event.nativeVirtualKey()));
        right != KeyCode::None)
        return right;
    // A keypad key that is not in this table goes on to the rules below: with Num Lock off, the
    // keypad's 8 arrives as Key_Up and becomes UpArrow.
    if (onKeypad && Lookup(KeypadKeys, key) != KeyCode::None)
        return Lookup(KeypadKeys, key);
    // Key_5 is 5 steps from Key_0, which gives Keypad5 (261) with the keypad flag and Alpha5 (53)
    // without it.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Offset(onKeypad ? KeyCode::Keypad0 : KeyCode::Alpha0, key - Qt::Key_0);
    // Qt reports the same key number for a letter with or without Shift, so case makes no
    // difference.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Offset(KeyCode::A, key - Qt::Key_A);
    // F13 and above fall through to the table, which has no entry for them, and give None.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Offset(KeyCode::F1, key - Qt::Key_F1);

    switch (key) {
    // Shift+Tab arrives as Backtab; it is the same key, and Shift has a code of its own.
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_AltGr:
        return KeyCode::RightAlt;
    case Qt::Key_Super_L:
        return KeyCode::LeftWindows;
    default:
        return Lookup(MainKeys, key);
    }
}

} // namespace Dravik::VelantoConnect
