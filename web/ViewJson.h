#pragma once

#include "form/TQuizForm.h"
#include "form/ViewChanges.h"

#include <string>
#include <vector>

// A view as the page's script reads it: its changes from the view shown before, in
// the order they are drawn, and what they draw:
//   {"changes": [["selection", block], ["tally", -1], ...],
//    "blocks": [{"itemIndex", "fill", "verdict" ("right", "wrong" or ""), "mark",
//                "name", "description"}],
//    "tally", "grade", "gradeColour", "announcement"}
// Colours are "#RRGGBB" on the page's light desktop; a fill of "" is the window's own.
std::string ViewJson(const TFormView& view, const std::vector<TViewChange>& changes);
