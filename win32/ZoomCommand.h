#pragma once

#include <windows.h>

#include <cstddef>

// The command of item `item` of the zoom menu (form/ZoomMenu.h), in the window's
// context menu and its system menu alike: below the system's own 0xF000, the four
// low bits left to it.
constexpr UINT ZoomCommand(std::size_t item) { return static_cast<UINT>(item + 1) * 0x0010; }
