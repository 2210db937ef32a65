#include "form/ApplicationTitle.h"

#include <cstddef>

namespace {

// Lower case for the letters a program file name can carry here: Latin, Latin-1 and
// Cyrillic. Anything else is kept as it is.
char32_t ToLower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// A byte that starts no well-formed character is carried through as it is,
// marked above the last code point.
constexpr char32_t StrayByte = 0x110000;

// One code point from the front of `text`.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6               ? 2
        : (lead >> 4) == 0xE               ? 3
        : (lead >> 3) == 0x1E              ? 4
                                           : 0;
    if (length == 1) {
        text.remove_prefix(1);
        return lead;
    }
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return StrayByte + lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return StrayByte + lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    return c;
}

void Append(std::string& out, char32_t c)
{
    if (c >= StrayByte) {
        out += static_cast<char>(c - StrayByte);
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ApplicationTitle(std::string_view programPath)
{
    std::string_view name = programPath.substr(programPath.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    // The first character is copied whole, bytes and all, whatever it is.
    if (!name.empty()) {
        std::string_view first = name;
        TakeCodePoint(first);
        title.assign(name.substr(0, name.size() - first.size()));
        name = first;
    }
    while (!name.empty())
        Append(title, ToLower(TakeCodePoint(name)));
    return title;
}
