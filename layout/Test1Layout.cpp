/*
 * Supplies one window's design as constants, which WindowGeometry scales into the pixels the
 * window is placed by.
 */
#include "layout/TFormLayout.h"

namespace {

// The layout below keeps only a span over this array, so the array must live as long as the layout
// does.
constexpr TRadioGroupLayout RadioGroups[] = {
    // Left Top Width Height  Columns
    {{56, 64, 401, 89}, 2},  // RadioGroup1
    {{56, 160, 401, 73}, 3},  // RadioGroup2
    {{56, 240, 401, 73}, 2},  // RadioGroup3
    {{56, 320, 401, 81}, 2},  // RadioGroup4
    {{56, 408, 401, 81}, 2},  // RadioGroup5
};

}  // namespace

// Initialised at compile time, so start-up code in another source can't read it before it is
// filled.
constinit const TFormLayout Test1Layout{
    .Caption = "1",
    .Window = {693, 67, 582, 720},
    .Color = clSkyBlue,
    .Font = {11, false, clWindowText},
    .Label1 = {{64, 16, 80, 29}, "Тест 1", std::nullopt, {24, true, clWindowText}},
    .Label11 = {{152, 560, 203, 16}, "Количество набранных баллов", clSkyBlue, {13, false, clBlack}},
    .RadioGroups = RadioGroups,
    .Panel1 = {{56, 616, 105, 33}, "Оценка", clBtnFace, {13, true, clNavy}},
    .BitBtn1 = {{224, 616, 105, 33}, "Обнуление"},
    .Button1 = {{392, 616, 105, 33}, "Конец теста"},
};
