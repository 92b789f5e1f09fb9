#pragma once

#include <QString>

#include <vector>

class QKeyEvent;

namespace Dravik::VelantoConnect {

// clang-format off
/// The key numbers. They are stored in the preferences and never change.
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39,
    Asterisk = 42, Plus, Comma, Minus, Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Less, Equals, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numlock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    LeftWindows = 311, RightWindows, Print = 316, Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};
// clang-format on

/// The enumerator's name, such as "Space", "F5" or "Alpha1"; the number for a code outside the list.
QString KeyName(KeyCode key);

/// `None` for a key that has no number. A modifier without a native code counts as the left one.
KeyCode KeyCodeOf(const QKeyEvent& event);

} // namespace Dravik::VelantoConnect
