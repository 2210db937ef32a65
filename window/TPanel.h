#pragma once

#include <QLabel>

// A raised panel with a one-line caption centred both ways. A caption wider than
// the panel is cut off at both ends, inside the bevel; hovering the panel shows
// the whole of it.
class TPanel : public QLabel {
    Q_OBJECT
public:
    TPanel(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    QColor FontColor() const { return palette().color(QPalette::WindowText); }
    void SetFontColor(const QColor& colour);
    void SetColor(const QColor& colour);
    // The bevel at `percent` of the design's width; font and bounds are the window's.
    void SetZoom(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int zoom_ = 100;
};
