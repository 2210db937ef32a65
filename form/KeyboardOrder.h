#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The window's keyboard order. Tab and Shift+Tab stop once in each question block,
// in block order, at its selected option or, in a block not yet answered, at its
// first option (without selecting it: a learner who only reads must not answer);
// then at the tally line, then at BitBtn1 and at Button1, and wrap at the ends.
enum class TFocusTarget { Option, Label11, BitBtn1, Button1 };

struct TTabStop {
    TFocusTarget Target;
    int Block = -1;  // Option only: the question block, from 0
    int Option = -1;  // Option only: the option within the block, from 0

    friend bool operator==(const TTabStop&, const TTabStop&) = default;
};

// itemIndexes: each block's selected option, -1 where none is selected.
std::vector<TTabStop> KeyboardOrder(std::span<const int> itemIndexes);

// The stop Tab (forward) or Shift+Tab goes to from `current`, which may be any
// option of a block (arrows move within it) or none of the stops at all: from
// outside the order, Tab goes to the first stop and Shift+Tab to the last.
TTabStop NextTabStop(std::span<const int> itemIndexes, const TTabStop* current, bool forward);
