#pragma once

#include "form/KeyDecision.h"

#include <optional>
#include <span>

// What every key does on the web page: the window's keys, except that a browser
// has its own zoom (Ctrl with plus, minus and zero, and its text size) and its
// own context menu, which the page leaves to it; and a page is not a window: Tab
// at the last stop and Shift+Tab at the first go on out of the page, as the browser
// takes them, so that a page inside another (a learning platform's frame) never
// holds the keyboard.
TKeyAction PageKeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes);

// Where the focus stands after the learner's click or tap on the control at `clicked`:
// an option or a button takes it, as a desktop's controls do, whatever the browser
// does itself; the tally line is a label and leaves it where it was (none).
std::optional<TTabStop> FocusAfterClick(const TTabStop& clicked);
