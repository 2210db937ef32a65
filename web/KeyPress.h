#pragma once

#include "form/KeyDecision.h"

#include <string_view>

// A browser's key event, by its KeyboardEvent.key and .code, as the form's key.
// The Command key of a Mac counts as Control, as its browsers zoom with it.
TKeyPress ToKeyPress(std::string_view key, std::string_view code, bool shift, bool control, bool alt, bool meta,
                     bool repeat);
