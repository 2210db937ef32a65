#pragma once

#include "tests/storm/QuizWindowModel.h"
#include "tests/storm/StormAction.h"
#include "layout/TFormLayout.h"
#include "quiz/TQuiz.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TForm1;

struct StormProgram {
    const char* Name;
    const TQuiz* Quiz;
    const TFormLayout* Layout;
};

// One real quiz window, shown and active, driven by learner actions next to a
// reference model of what it must then show.
class StormSession {
public:
    explicit StormSession(const StormProgram& program);
    ~StormSession();
    StormSession(const StormSession&) = delete;
    StormSession& operator=(const StormSession&) = delete;

    bool Active() const;
    const TForm1& Form() const { return *form_; }
    const QuizWindowModel& Model() const { return model_; }

    // Sends the action to the window and to the model; returns what it reached.
    QString Perform(const StormAction& action);
    // The first way in which the window differs from the model, if any.
    std::optional<QString> Mismatch() const;

private:
    QString Name(const QWidget* widget) const;
    QWidget* Expected(const QuizWindowModel::Focus& focus) const;
    void PerformClick(QPoint point, QString& reached);
    void PerformKey(Qt::Key key, Qt::KeyboardModifiers modifiers, QString& reached);

    std::unique_ptr<TForm1> form_;
    QuizWindowModel model_;
    std::vector<std::pair<const QWidget*, QRect>> placedControls_;
    QPoint tallyLineCorner_;
};
