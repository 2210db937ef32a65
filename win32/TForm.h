#pragma once

#include "layout/TFormLayout.h"
#include "layout/ZoomPlacement.h"

#include <windows.h>

#include <string>

// A top-level window whose controls sit at fixed client coordinates, scaled from
// the design's 96 dpi to the screen's and by the learner's zoom. Resizing moves
// none of them; a window smaller than its contents scrolls. It opens at the
// designed outer rectangle, fitted into the work area of its screen.
class TForm {
public:
    TForm(TBounds outer, const std::wstring& caption);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }
    // The dpi every design length is scaled to: the screen's times the zoom.
    int Dpi() const { return MulDiv(dpi_, zoom_, 100); }
    int Zoom() const { return zoom_; }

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
    // Percent of the design's size: the window grows or shrinks with it inside
    // the work area, and the focused control stays in view.
    void SetZoom(int percent);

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
    TBounds WorkArea() const;

    HWND handle_ = nullptr;
    TBounds design_{};  // the outer rectangle
    TZoomPlacement zoomPlacement_;
    int dpi_ = 96;
    int zoom_ = 100;
    SIZE extent_{};  // design pixels
    POINT scroll_{};  // client pixels
};
