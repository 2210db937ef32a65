#pragma once

#include <string>

// The program's name as the desktop knows it: the caption of its error boxes.
void SetApplicationTitle(std::wstring title);
const std::wstring& ApplicationTitle16();
