/*
 * Turns a browser's key strings into the form's TKeyPress. ToKey first replaces an unidentified
 * name by one drawn from the code, then tells the two Enter keys apart, then searches a fixed
 * table. ToKeyPress adds the modifier flags to the result.
 */
#include "web/KeyPress.h"

#include <utility>

namespace {

TKey ToKey(std::string_view key, std::string_view code)
{
    static constexpr std::pair<std::string_view, TKey> Named[] = {
        {"Tab", TKey::Tab},        {"Escape", TKey::Escape},    {"Esc", TKey::Escape},       {" ", TKey::Space},
        {"Spacebar", TKey::Space}, {"ArrowLeft", TKey::Left},   {"ArrowRight", TKey::Right}, {"ArrowUp", TKey::Up},
        {"ArrowDown", TKey::Down}, {"Left", TKey::Left},        {"Right", TKey::Right},      {"Up", TKey::Up},
        {"Down", TKey::Down},      {"+", TKey::Plus},           {"=", TKey::Plus},           {"-", TKey::Minus},
        {"0", TKey::Zero},         {"ContextMenu", TKey::Menu}, {"F10", TKey::F10},
    };
    // WebKitGTK names Shift+Tab's key "Unidentified": its code still says which key it was.
    if (key == "Unidentified")
        key = code == "Space" ? std::string_view(" ") : code == "NumpadEnter" ? std::string_view("Enter") : code;
    // Tested after the substitution above, so an unidentified key with the code "NumpadEnter" also
    // ends as TKey::Enter.
    if (key == "Enter")
        return code == "NumpadEnter" ? TKey::Enter : TKey::Return;
    // Names must match exactly; a key not in the table, such as "a", becomes TKey::Other.
    for (const auto& [name, value] : Named) {
        if (key == name)
            return value;
    }
    return TKey::Other;
}

}  // namespace

TKeyPress ToKeyPress(std::string_view key, std::string_view code, bool shift, bool control, bool alt, bool meta,
                     bool repeat)
{
    return {ToKey(key, code), shift, control || meta, alt, repeat};
}
