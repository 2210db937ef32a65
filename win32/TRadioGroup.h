#pragma once

#include "quiz/TColor.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"
#include "win32/OptionPainting.h"

#include <windows.h>

#include <array>
#include <optional>

// A captioned block of four options of which at most one is selected: a group
// box and four radio buttons, standard controls that screen readers know. The
// buttons do not check themselves; the block shows the selection it is given.
// The block paints its options itself, so that their indicators grow with the zoom.
class TRadioGroup {
public:
    // bounds: where the block stands, in the parent's client pixels; lineHeight: of font.
    TRadioGroup(HWND parent, const TQuestion& question, const TRadioGroupLayout& design, RECT bounds, HFONT font,
                int lineHeight);
    TRadioGroup(const TRadioGroup&) = delete;
    TRadioGroup& operator=(const TRadioGroup&) = delete;

    HWND Frame() const { return frame_; }
    HWND Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    int OptionCount() const { return static_cast<int>(options_.size()); }
    int IndexOf(HWND control) const;  // -1: not one of this block's options
    const TRadioGroupLayout& Design() const { return design_; }

    int ItemIndex() const { return itemIndex_; }  // -1 when none is selected
    void SetItemIndex(int index);
    // The option a WM_COMMAND from `control` says the learner clicked, now the
    // block's ItemIndex; -1 when it is no click of the learner's on an option.
    int LearnerClick(HWND control, WORD code);

    // Until set, the block shows the window's colour.
    std::optional<TColor> Color;

    // bounds: the block in client pixels; lineHeight: of font; look: how large
    // its options' indicators, gaps and focus lines are drawn.
    void LayOut(RECT bounds, HFONT font, int lineHeight, const TOptionLook& look);

private:
    RECT OptionBounds(RECT bounds, int lineHeight, int index) const;
    static LRESULT OptionProc(HWND option, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, void* group);
    static LRESULT PaintedOver(HWND option, UINT message, WPARAM wParam, LPARAM lParam);

    TRadioGroupLayout design_;
    HWND frame_;
    std::array<HWND, TQuestion::OptionCount> options_{};
    int itemIndex_ = -1;
    int focusing_ = 0;
    TOptionLook look_;
};
