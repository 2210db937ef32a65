#pragma once

#include <string>
#include <string_view>

// The name the program goes by on the desktop and in error boxes, made from its
// file name: no directory (either slash ends one, as on Windows), nothing from the
// first full stop on, and every letter after the first in lower case
// ("/opt/x/TEST1.bin" and "C:\x\TEST1.EXE" give "Test1"). UTF-8 in and out.
std::string ApplicationTitle(std::string_view programPath);
