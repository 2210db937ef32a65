#pragma once

#include <QLabel>

// A one-line caption that keeps its left and top edges and takes its size from
// its text. Click fires when a mouse press and release both land on it, or on
// Click() from the window's keys or a screen reader.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // An own colour makes the label opaque; without one it shows what lies behind.
    void SetColor(const QColor& colour);
    // A Tab stop that the mouse does not take the focus to: clicking it leaves the
    // focus where the learner put it.
    void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }

    // As a click with the mouse.
    void Click() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
