#pragma once

#include "layout/TFormLayout.h"
#include "layout/WindowGeometry.h"
#include "layout/ZoomPlacement.h"

#include <windows.h>

#include <string>

// A top-level window whose controls sit at fixed client coordinates, placed where
// the window's geometry (layout/WindowGeometry.h) puts them. Resizing moves none
// of them; a window smaller than its contents scrolls. It opens at `outer`, in the
// screen's pixels, fitted into the work area of its screen.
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
    // The screen's dpi (the system's, or the screen's own where the system can tell
    // per screen), the frame the system draws around a client at it, and its focus line.
    static int ScreenDpi();
    static TScreenMetrics ScreenMetrics(int dpi);
    TScreenMetrics Screen() const { return ScreenMetrics(dpi_); }

    // A placed rectangle in client pixels, at the current scroll position.
    RECT Scrolled(TBounds placed) const;

    // The window's own keys, tried by the message loop before it translates a
    // message: true when the message was used and goes no further.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

protected:
    // The extent of the contents, in client pixels: the scroll range, taken by the
    // scroll bars at their next update.
    void SetContentExtent(TExtent extent) { extent_ = extent; }
    void UpdateScrollBars();
    void ScrollIntoView(HWND control);
    // Percent of the design's size, the window `outer` large at it: it grows or
    // shrinks inside the work area, and the focused control stays in view.
    void SetZoom(int percent, TBounds outer);

    // Puts every control in place for the current dpi and scroll position.
    virtual void LayOut() {}
    virtual void DpiChanged() {}
    virtual void PaintBackground(HDC dc);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FormProc(UINT message, WPARAM wParam, LPARAM lParam);
    void ScrollTo(int x, int y);
    void Scroll(int bar, WPARAM request);
    TBounds WorkArea() const;

    HWND handle_ = nullptr;
    TZoomPlacement zoomPlacement_;
    int dpi_ = 96;
    int zoom_ = 100;
    TExtent extent_{};
    POINT scroll_{};  // client pixels
};
