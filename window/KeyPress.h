#pragma once

#include "form/FormKeys.h"

class QKeyEvent;

// A Qt key event as the form model knows keys.
TKeyPress ToKeyPress(const QKeyEvent& event);
