#pragma once

#include "form/TQuizForm.h"

#include <array>
#include <string_view>

// The design has no menu; the window's context menu and the Windows system menu
// offer only the zoom, to a learner who does not know its keys, each item with
// its keys beside it and enabled only where it would change the size.
struct TZoomMenuItem {
    std::string_view Words;
    std::string_view Keys;
    bool Enabled;
    const TFormView& (TQuizForm::*Choose)();
};

std::array<TZoomMenuItem, 3> ZoomMenuItems(int zoom);
