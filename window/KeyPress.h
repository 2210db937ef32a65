#pragma once

#include "form/KeyDecision.h"

class QKeyEvent;

// A Qt key event as the form model knows keys.
TKeyPress ToKeyPress(const QKeyEvent& event);
