#pragma once

#include "form/KeyboardOrder.h"

#include <optional>
#include <span>

// What every key does in the quiz window, decided once for both window layers:
// they turn a key press into a TKeyPress, carry out the action that comes back,
// and let the desktop have the key only when the action is Pass.

// Enter: the keypad's. Plus: "+", "=" or the keypad's plus; Minus: "-" or the
// keypad's minus; Zero: "0" on either. Menu: the context menu key.
enum class TKey { Tab, Escape, Return, Enter, Space, Left, Right, Up, Down, Plus, Minus, Zero, Menu, F10, Other };

struct TKeyPress {
    TKey Key = TKey::Other;
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    bool AutoRepeat = false;  // the key held down
};

// How the focus comes to a stop: along the keyboard order either way, or onto the
// option the learner chooses.
enum class TFocusMove { Forward, Backward, Chosen };

struct TKeyAction {
    enum class Kind {
        Pass,  // not the window's key: the desktop's (Alt+F4, Alt+Space, Ctrl+Tab ...)
        Nothing,  // the window's key, and it does nothing here
        Focus,  // the focus moves to Stop, as Move says
        Select,  // the focus moves to option Stop.Option of block Stop.Block, which the learner chooses
        ClickTally,  // as a click on the tally line
        Reset,  // as a press of BitBtn1
        Finish,  // as a press of Button1
        ZoomIn,  // one zoom step larger
        ZoomOut,  // one zoom step smaller
        ZoomReset,  // back to the design's size
        OpenMenu,  // the window's context menu, at the focused control
    };

    Kind What = Kind::Pass;
    TTabStop Stop{};
    TFocusMove Move = TFocusMove::Forward;  // Focus and Select only

    friend bool operator==(const TKeyAction&, const TKeyAction&) = default;
};

// focus: the stop that has the keyboard focus, none when no control of the
// window has it; itemIndexes: each block's selected option, -1 where none.
TKeyAction KeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes);
