/*
 * Translates one Qt key event into the form model's TKeyPress. Modifier flags and auto-repeat are
 * copied first, then the key code is mapped; a code without a case leaves Key at its default.
 */
#include "window/KeyPress.h"

#include <QKeyEvent>

// Only the keys the form model knows; with the Meta (Windows) key held, a key is
// the desktop's and reaches the model as Other.
TKeyPress ToKeyPress(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    TKeyPress press;
    press.Shift = modifiers.testFlag(Qt::ShiftModifier);
    press.Control = modifiers.testFlag(Qt::ControlModifier);
    press.Alt = modifiers.testFlag(Qt::AltModifier);
    press.AutoRepeat = event.isAutoRepeat();
    // Returning before the switch leaves Key at its default, while Shift, Control, Alt and
    // AutoRepeat are already filled in.
    if (modifiers.testFlag(Qt::MetaModifier))
        return press;
    switch (event.key()) {
    case Qt::Key_Tab: press.Key = TKey::Tab; break;
    // Qt reports Shift+Tab as Key_Backtab; it becomes Tab with Shift set, whatever the modifiers
    // said.
    case Qt::Key_Backtab:
        press.Key = TKey::Tab;
        press.Shift = true;
        break;
    case Qt::Key_Escape: press.Key = TKey::Escape; break;
    case Qt::Key_Return: press.Key = TKey::Return; break;
    case Qt::Key_Enter: press.Key = TKey::Enter; break;
    case Qt::Key_Space: press.Key = TKey::Space; break;
    case Qt::Key_Left: press.Key = TKey::Left; break;
    case Qt::Key_Right: press.Key = TKey::Right; break;
    case Qt::Key_Up: press.Key = TKey::Up; break;
    case Qt::Key_Down: press.Key = TKey::Down; break;
    case Qt::Key_Plus: press.Key = TKey::Plus; break;
    // On many layouts plus is Shift with the equals key, so that key counts as Plus without Shift
    // too.
    case Qt::Key_Equal: press.Key = TKey::Plus; break;
    case Qt::Key_Minus: press.Key = TKey::Minus; break;
    case Qt::Key_0: press.Key = TKey::Zero; break;
    case Qt::Key_Menu: press.Key = TKey::Menu; break;
    case Qt::Key_F10: press.Key = TKey::F10; break;
    default: break;
    }
    return press;
}
