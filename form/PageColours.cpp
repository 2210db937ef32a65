/*
 * Gives the page a fixed classic colour set, whatever the desktop.
 */
#include "form/PageColours.h"

TDesktopColours PageDesktopColours() { return {ClassicBtnFace, ClassicWindowText, false}; }
