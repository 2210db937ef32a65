#pragma once

#include <string_view>

// The web page's own words. UTF-8.
namespace PageWords {

// The browser tab's title: each program's name as the desktop menus give it, which a
// learner can find among other tabs, where the window's "1" or "2" would not do.
inline constexpr std::string_view Test1Title = "Тест 1: гидролиз органических веществ";
inline constexpr std::string_view Test2Title = "Тест 2: гидролиз солей";

// What a browser that cannot run the page shows instead of it.
inline constexpr std::string_view BrowserTooOld =
    "Этот браузер слишком старый для теста: откройте файл в более новом браузере.";

}  // namespace PageWords
