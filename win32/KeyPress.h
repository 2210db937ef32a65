#pragma once

#include "form/KeyDecision.h"

#include <windows.h>

#include <optional>

// A key press as the form's key rules know it, from WM_KEYDOWN or WM_SYSKEYDOWN
// and the modifiers held at the time; none for any other message.
std::optional<TKeyPress> ToKeyPress(const MSG& message);
