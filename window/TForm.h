#pragma once

#include "layout/TFormLayout.h"
#include "layout/WindowFrame.h"
#include "layout/ZoomPlacement.h"

#include <QScrollArea>

// A top-level window whose controls sit at fixed client coordinates. Resizing
// moves none of them; a window smaller than its contents scrolls.
class TForm : public QScrollArea {
    Q_OBJECT
public:
    // designed: the designed position and size with the window manager's frame
    // included, which the window takes as far as the screen's work area allows
    explicit TForm(TBounds designed);

    QWidget* Client() const { return widget(); }
    void SetColor(const QColor& colour);
    QColor Color() const { return palette().color(QPalette::Window); }

    // The window manager's frame around the client, in logical pixels; none until drawn.
    TExtent Frame() const;
    // The scroll range: how far the controls reach, in client coordinates.
    void FitContents(TExtent extent);
    // The window at `percent` of the design's size, `outer` large, as far as the work
    // area allows; back at the design's size it stands where and as large as it was before.
    void FitZoomed(int percent, TBounds outer);

protected:
    bool event(QEvent* event) override;

private:
    void TakeOuterSize();

    TZoomPlacement zoomPlacement_;
    QSize outerSize_;
    bool outerSizeTaken_ = false;
};
