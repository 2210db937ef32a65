#pragma once

#include <string_view>

// The program's own words, those that are not quiz content: what a screen reader
// is told, the error box's fallback and the start-up failure. UTF-8, each written
// here once; both window layers take them from here.
namespace Words {

inline constexpr std::string_view Right = "Верно";
inline constexpr std::string_view Wrong = "Неверно";

// The end of test as spoken: "<grade> Верно 3 из 5".
inline constexpr std::string_view ScoreOutOf = "из";
inline constexpr std::string_view ResetDone = "Ответы и оценка сброшены";

// The tally line is a button to a screen reader: what pressing it does.
inline constexpr std::string_view TallyHelp = "Пробел или Ввод показывает количество набранных баллов";
inline constexpr std::string_view TallyAction = "Показать баллы";

// The zoom: what a screen reader hears ("Масштаб 150%"), and the menu that offers it.
inline constexpr std::string_view ZoomSaid = "Масштаб";
inline constexpr std::string_view ZoomInItem = "Крупнее";
inline constexpr std::string_view ZoomOutItem = "Мельче";
inline constexpr std::string_view ZoomResetItem = "Обычный размер";
inline constexpr std::string_view ZoomInKeys = "Ctrl++";
inline constexpr std::string_view ZoomOutKeys = "Ctrl+-";
inline constexpr std::string_view ZoomResetKeys = "Ctrl+0";

// An exception that says nothing of itself.
inline constexpr std::string_view UnknownError = "Неизвестная ошибка";

// Why no window could be shown at all (Linux).
inline constexpr std::string_view CannotShowWindow = "окно не может быть показано";
inline constexpr std::string_view NoPlatformPlugin = "нет модуля платформы";
inline constexpr std::string_view PlatformDidNotStart = "платформа не запустилась";
inline constexpr std::string_view PlatformNamed = "платформа";
inline constexpr std::string_view AvailablePlatforms = "доступные платформы";
inline constexpr std::string_view NoAvailablePlatforms = "доступных платформ нет";

}  // namespace Words
