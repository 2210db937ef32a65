#pragma once

#include <QRadioButton>

// One option of a radio group. Unlike a plain QRadioButton it answers a click
// anywhere in its cell, wraps a text too long for one line inside the cell (and
// elides it, with the whole text as tooltip, only where even that cannot fit).
class TRadioOption : public QRadioButton {
    Q_OBJECT
public:
    TRadioOption(const QString& text, QWidget* parent);

    // The text as painted: the whole text unless the cell is too small for it.
    QString ShownText() const { return shownText_; }
    // The indicator at `percent` of the style's size, `indicatorGap` pixels from the
    // text; the font is the group's.
    void SetZoom(int percent, int indicatorGap);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect IndicatorRect() const;
    QRect TextRect() const;
    void UpdateShownText();

    QString shownText_;
    int zoom_ = 100;
    int indicatorGap_ = 0;
};
