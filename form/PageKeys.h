#pragma once

#include "form/KeyDecision.h"

#include <optional>
#include <span>

// What every key does on the web page: the window's keys, except that a browser
// has its own zoom (Ctrl with plus, minus and zero, and its text size) and its
// own context menu, which the page leaves to it.
TKeyAction PageKeyAction(const TKeyPress& key, std::optional<TTabStop> focus, std::span<const int> itemIndexes);
