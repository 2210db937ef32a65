#pragma once

#include "layout/TFormLayout.h"

#include <windows.h>

#include <string>

// A top-level window whose controls sit at fixed client coordinates, scaled from
// the design's 96 dpi to the screen's. Resizing moves none of them; a window
// smaller than its contents scrolls. It opens at the designed outer rectangle,
// fitted into the work area of its screen.
class TForm {
public:
    TForm(TBounds outer, const std::wstring& caption);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }
    int Dpi() const { return dpi_; }

    // A design rectangle or point in client pixels, at the current dpi and scroll.
    RECT ClientBounds(TBounds design) const;
    POINT ClientPoint(int left, int top) const;

    // The window's own keys, tried by the message loop before it translates a
    // message: true when the message was used and goes no further.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

protected:
    // The extent of the contents, in design pixels: the scroll range.
    void SetContentExtent(int width, int height);
    void ScrollIntoView(HWND control);

    // Puts every control in place for the current dpi and scroll position.
    virtual void LayOut() {}
    virtual void DpiChanged() {}
    virtual void PaintBackground(HDC dc);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FormProc(UINT message, WPARAM wParam, LPARAM lParam);
    void UpdateScrollBars();
    void ScrollTo(int x, int y);
    void Scroll(int bar, WPARAM request);

    HWND handle_ = nullptr;
    int dpi_ = 96;
    SIZE extent_{};  // design pixels
    POINT scroll_{};  // client pixels
};
