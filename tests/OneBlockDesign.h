#pragma once

#include "layout/TFormLayout.h"

// Test1's design cut to its first block: the window for a quiz of one question.
inline const TFormLayout& OneBlockDesign()
{
    static const TFormLayout design = [] {
        TFormLayout cut = Test1Layout;
        cut.RadioGroups = cut.RadioGroups.first(1);
        return cut;
    }();
    return design;
}
