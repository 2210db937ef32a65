#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <vector>

class TRadioOption;

// A captioned block of options of which at most one is selected. Click fires on
// every click of the learner's on an option, the selected one too (the quiz state
// refuses that one); setting ItemIndex from code never does.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    QString Caption() const { return title(); }
    QStringList Items() const;
    int Columns() const { return columns_; }

    int ItemIndex() const { return buttons_.checkedId(); }  // -1 when none is selected
    void SetItemIndex(int index);

    // Fills the whole block, option backgrounds included. Until set, the block
    // shows the window's colour.
    void SetColor(const QColor& colour);
    QColor Color() const;

    // Told to a screen reader only when changed: it is told of every new name,
    // even one the same as the last.
    void SetAccessibleTexts(const QString& name, const QString& description);

    // Its frame, caption and options at `percent` of the design's size, each
    // option's text `indicatorGap` pixels from its indicator; its font and bounds
    // are the window's to set.
    void SetZoom(int percent, int indicatorGap);
    int Zoom() const { return zoom_; }

    int OptionCount() const { return static_cast<int>(options_.size()); }
    TRadioOption* Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    int IndexOf(const QWidget* widget) const;

signals:
    void Click();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOutOptions();

    QButtonGroup buttons_;
    std::vector<TRadioOption*> options_;
    int columns_;
    int zoom_ = 100;
};
