/*
 * Supplies the design of the six-question window in the same form as Test1Layout, ready for
 * WindowGeometry to scale.
 */
#include "layout/TFormLayout.h"

namespace {

// Each block starts 7 pixels below the end of the one before, as in 72 + 81 + 7 = 160; a changed
// height moves all the tops beneath it.
constexpr TRadioGroupLayout RadioGroups[] = {
    // Left Top Width Height  Columns
    {{40, 72, 361, 81}, 2},  // RadioGroup1
    {{40, 160, 361, 73}, 3},  // RadioGroup2
    {{40, 240, 361, 65}, 2},  // RadioGroup3
    {{40, 312, 361, 81}, 2},  // RadioGroup4
    {{40, 400, 361, 81}, 2},  // RadioGroup5
    {{40, 488, 361, 65}, 2},  // RadioGroup6
};

}  // namespace

// The span takes its length from the array, so a block added there needs no count changed here.
constinit const TFormLayout Test2Layout{
    .Caption = "2",
    .Window = {214, 12, 540, 715},
    .Color = clBtnFace,
    .Font = {11, false, clWindowText},
    .Label1 = {{144, 16, 80, 29}, "Тест 2", std::nullopt, {24, true, clWindowText}},
    .Label11 = {{96, 576, 203, 16}, "Количество набранных баллов", clWhite, {13, false, clBlack}},
    .RadioGroups = RadioGroups,
    .Panel1 = {{24, 608, 169, 33}, "Оценка", clBtnFace, {13, true, clNavy}},
    .BitBtn1 = {{224, 608, 105, 33}, "Обнуление"},
    .Button1 = {{360, 608, 97, 33}, "Конец теста"},
};
