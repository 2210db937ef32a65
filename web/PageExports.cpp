// The module's calls for web/page.js. A stop comes as its target (TFocusTarget's
// order; -1: none), block and option; a view goes back as a pointer to its JSON, which
// stays valid until the next call, or null when there is nothing to draw.
#include "web/KeyPress.h"
#include "web/PageForm.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>

namespace {

TPageForm* Form = nullptr;
std::string Reply;
// Where the page writes a key's KeyboardEvent.key and .code, each ended by a NUL.
char KeyText[128];

const char* Out(std::string json)
{
    Reply = std::move(json);
    return Reply.empty() ? nullptr : Reply.c_str();
}

std::optional<TTabStop> ToStop(int target, int block, int option)
{
    if (target < 0 || target > static_cast<int>(TFocusTarget::Button1))
        return std::nullopt;
    const auto kind = static_cast<TFocusTarget>(target);
    if (kind != TFocusTarget::Option)
        return TTabStop{kind};
    return TTabStop{kind, block, option};
}

enum TModifier { Shift = 1, Control = 2, Alt = 4, Meta = 8, Repeat = 16 };

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quiz_start()
{
    static TPageForm form(ThisPage);
    Form = &form;
    return Out(form.View());
}

EMSCRIPTEN_KEEPALIVE const char* quiz_click(int target, int block, int option)
{
    const std::optional<TTabStop> stop = ToStop(target, block, option);
    return Out(Form && stop ? Form->Click(*stop) : std::string());
}

EMSCRIPTEN_KEEPALIVE char* quiz_key_text() { return KeyText; }

EMSCRIPTEN_KEEPALIVE int quiz_key(int modifiers, int target, int block, int option)
{
    KeyText[sizeof KeyText - 1] = '\0';
    const std::string_view key = KeyText;
    const std::string_view code = key.size() + 1 < sizeof KeyText ? std::string_view(KeyText + key.size() + 1) : "";
    const TKeyPress press = ToKeyPress(key, code, modifiers & Shift, modifiers & Control, modifiers & Alt,
                                       modifiers & Meta, modifiers & Repeat);
    return Form && Form->Key(press, ToStop(target, block, option));
}
}
