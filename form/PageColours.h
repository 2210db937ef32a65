#pragma once

#include "form/DesktopColours.h"

// A web page has no desktop to take the design's two desktop colours from, and a
// browser's dark scheme is no reason to change the design: its fixed colours were
// chosen against the classic light desktop, so the page always shows that one.
TDesktopColours PageDesktopColours();
