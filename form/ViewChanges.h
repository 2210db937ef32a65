#pragma once

#include "form/TQuizForm.h"

#include <vector>

// What a window layer has to draw anew to go from the view it shows to the next,
// in the order it must be drawn: each block's selection, its fill with its tick or
// cross in one, and its accessible texts; the tally line; the grade's colour before
// its word, so that the word never shows in the colour of the grade before; the
// zoom; and what a screen reader is to be told, last. A layer draws these and
// nothing else.
struct TViewChange {
    enum class TWhat { Zoom, Selection, Verdict, BlockTexts, Tally, GradeColour, Grade, Announcement };
    TWhat What;
    int Block = -1;  // Selection, Verdict and BlockTexts only

    friend bool operator==(const TViewChange&, const TViewChange&) = default;
};

// shown: the view the layer shows now; none before its first.
std::vector<TViewChange> ViewChanges(const TFormView* shown, const TFormView& next);
