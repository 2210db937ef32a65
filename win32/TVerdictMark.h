#pragma once

#include <windows.h>

// A small tick or cross beside a question block, so that the verdict painted in
// green or red can also be told apart without seeing colours. Its window text,
// the verdict word, is what a screen reader says.
class TVerdictMark {
public:
    explicit TVerdictMark(HWND parent);
    TVerdictMark(const TVerdictMark&) = delete;
    TVerdictMark& operator=(const TVerdictMark&) = delete;

    HWND Handle() const { return handle_; }
    void SetVerdict(bool correct);
    bool Correct() const { return correct_; }

    // In its own square, the lines scaled with it.
    void Draw(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF ink) const;

private:
    HWND handle_;
    bool correct_ = false;
};
