#include "content/Quizzes.h"

namespace {

// The option letters are Cyrillic, and so is the first letter of "СuCl2" (U+0421);
// two captions end in a space. Keep them so.
constexpr TQuestion Questions[] = {
    {"1.Соль гидролизуется по аниону- это ", {"а) Na2CO3", "б) KCl", "в) AgNO3", "г) CaSO4"}, 0},
    {"2.Соль гидролизуется по катиону", {"а) Ca(NO3)2", "б) FeCl3", "в) RbSO4", "г) KBr"}, 1},
    {"3. Гидролизу не подвергается", {"а) SnCl4", "б) FeCl3", "в)ZnCl2", "г) NaCl"}, 3},
    {"4. Водный раствор какой из солей имеет нейтральную среду?",
     {"а) Al(NO3)2", "б) ZnCl2", "в) K2SO4", "г) Fe(NO3)2"},
     2},
    {"5. В каком растворе цвет лакмуса будет синим?", {"а) Fe2(SO4)3", "б) K2S", "в) \u0421uCl2", "г) (NH4)2SO4"}, 1},
    {"6. Среда раствора в результате гидролиза карбоната натрия ",
     {"а) щёлочная", "б)сильно кислая", "в)кислая", "г)нейтральная"},
     0},
};

constexpr TGradeBand GradeScale[] = {
    {0, 2, "Плохо!", clRed},
    {3, 4, "Удовлетворительно!", clBlue},
    {5, 5, "Хорошо!", clYellow},
    {6, 6, "Отлично!", clPurple},
};

}  // namespace

constinit const TQuiz Test2Quiz{Questions, GradeScale};
