#include "win32/KeyPress.h"

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

TKey KeyOf(WPARAM virtualKey, LPARAM flags)
{
    switch (virtualKey) {
    case VK_TAB: return TKey::Tab;
    case VK_ESCAPE: return TKey::Escape;
    case VK_RETURN: return (flags & (1 << 24)) ? TKey::Enter : TKey::Return;  // extended: the keypad's
    case VK_SPACE: return TKey::Space;
    case VK_LEFT: return TKey::Left;
    case VK_RIGHT: return TKey::Right;
    case VK_UP: return TKey::Up;
    case VK_DOWN: return TKey::Down;
    // "=" is the plus key unshifted: Ctrl with it is Ctrl+Plus as a browser takes it.
    case VK_OEM_PLUS:
    case VK_ADD: return TKey::Plus;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return TKey::Minus;
    case '0':
    case VK_NUMPAD0: return TKey::Zero;
    case VK_APPS: return TKey::Menu;
    case VK_F10: return TKey::F10;
    default: return TKey::Other;
    }
}

}  // namespace

std::optional<TKeyPress> ToKeyPress(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return std::nullopt;
    TKeyPress key;
    key.Key = KeyOf(message.wParam, message.lParam);
    key.Shift = Held(VK_SHIFT);
    key.Control = Held(VK_CONTROL);
    // A system key is one pressed with Alt, or F10, which the key rules know apart.
    key.Alt = Held(VK_MENU) || (message.message == WM_SYSKEYDOWN && message.wParam != VK_F10);
    key.AutoRepeat = (message.lParam & (1 << 30)) != 0;
    return key;
}
