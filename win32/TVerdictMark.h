#pragma once

#include <windows.h>

// A small tick or cross beside a question block, so that the verdict painted in
// green or red can also be told apart without seeing colours. Its window text,
// "Верно" or "Неверно", is what a screen reader says.
class TVerdictMark {
public:
    static constexpr int Size = 14;  // design pixels

    explicit TVerdictMark(HWND parent);

    HWND Handle() const { return handle_; }
    void SetVerdict(bool correct);
    bool Correct() const { return correct_; }

    void Draw(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF ink, int dpi) const;

private:
    HWND handle_;
    bool correct_ = false;
};
