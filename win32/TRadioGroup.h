#pragma once

#include "quiz/TColor.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

#include <windows.h>

#include <array>
#include <optional>

// A captioned block of four options of which at most one is selected: a group
// box and four radio buttons, standard controls that screen readers know. The
// buttons do not check themselves; the block decides, so a click on the option
// already selected changes nothing.
class TRadioGroup {
public:
    TRadioGroup(HWND parent, const TQuestion& question, const TRadioGroupLayout& design);

    HWND Frame() const { return frame_; }
    HWND Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    int OptionCount() const { return static_cast<int>(options_.size()); }
    int IndexOf(HWND control) const;  // -1: not one of this block's options
    const TRadioGroupLayout& Design() const { return design_; }

    int ItemIndex() const { return itemIndex_; }  // -1 when none is selected
    // From code: raises nothing.
    void SetItemIndex(int index);
    // The learner picks an option: true when that changed the selection.
    bool Choose(int index);

    // Until set, the block shows the window's colour.
    std::optional<TColor> Color;

    // bounds: the block in client pixels; lineHeight: of font.
    void LayOut(RECT bounds, HFONT font, int lineHeight);

private:
    TRadioGroupLayout design_;
    HWND frame_;
    std::array<HWND, TQuestion::OptionCount> options_{};
    int itemIndex_ = -1;
};
