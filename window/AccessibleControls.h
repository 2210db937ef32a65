#pragma once

// Makes the options, the keyboard-reachable tally line and the announcements read
// as they should to assistive technology. Call before any control is created.
void InstallAccessibleControls();
