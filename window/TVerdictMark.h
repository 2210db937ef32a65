#pragma once

#include <QLabel>

// A small tick or cross beside a question block, so that the verdict painted in
// green or red can also be told apart without seeing colours.
class TVerdictMark : public QLabel {
    Q_OBJECT
public:
    // Hidden until its first verdict.
    explicit TVerdictMark(QWidget* parent);

    void SetVerdict(bool correct);
    bool Correct() const { return correct_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool correct_ = false;
};
