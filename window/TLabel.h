#pragma once

#include <QLabel>

// A one-line caption that keeps its left and top edges and takes its size from
// its text. Click fires when a mouse press and release both land on it, or, on a
// label given a focus policy, when Space or Enter is pressed while it has the focus.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // An own colour makes the label opaque; without one it shows what lies behind.
    void SetColor(const QColor& colour);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
