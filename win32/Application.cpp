/*
 * Holds one process-wide title, which reads as empty until SetApplicationTitle stores one.
 */
#include "win32/Application.h"

namespace {

std::wstring& Title()
{
    static std::wstring title;
    return title;
}

}  // namespace

void SetApplicationTitle(std::wstring title) { Title() = std::move(title); }

const std::wstring& ApplicationTitle16() { return Title(); }
