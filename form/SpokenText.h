#pragma once

#include <string>
#include <string_view>

// The text a screen reader is given for a question or an option. Its number or
// letter is followed by a space ("1.спирты" becomes "1. спирты", "в)ZnCl2" becomes
// "в) ZnCl2"): run together, a speech synthesiser reads "1.спирты" as "one point
// спирты". Everything else is kept as shown. UTF-8 in and out.
std::string SpokenText(std::string_view shown);
