#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The quiz keeps its texts in UTF-8; Win32 wants UTF-16.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// A window's text, as GetWindowTextW reads it.
std::wstring WindowText(HWND window);
