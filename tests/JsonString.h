#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A UTF-8 text as a JSON string, for the test tools that hand what they read to
// the Python drivers.
inline std::string JsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
