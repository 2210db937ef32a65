/*
 * Shows one real quiz window, sends it simulated clicks, keys and resizes, and tells a model which
 * of them should matter. A click goes to the widget found under the point and a key to the widget
 * holding the focus; both are looked up before the event is sent, because the event itself may
 * move the focus. Performing an action compares nothing, so the caller asks for the mismatch after
 * each one. That comparison needs the window to stay active, since focus is read from the whole
 * application.
 */
#include "tests/storm/StormSession.h"

#include "window/TButton.h"
#include "window/TLabel.h"
#include "window/TPanel.h"
#include "window/TRadioGroup.h"
#include "window/TRadioOption.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QColor>
#include <QTest>

StormSession::StormSession(const StormProgram& program)
    : form_(std::make_unique<TForm1>(*program.Quiz, *program.Layout)),
      model_(*program.Quiz)
{
    form_->show();
    form_->activateWindow();
    // The result can be dropped because Mismatch also checks that the window is active, so a
    // window that never got there is reported before the first action.
    static_cast<void>(QTest::qWaitForWindowActive(form_.get()));
    // Geometry is taken after the window is shown and becomes the baseline for the whole session.
    // The pointers belong to the form, which the session owns.
    for (const TRadioGroup* group : form_->RadioGroups())
        placedControls_.emplace_back(group, group->geometry());
    for (const QWidget* control : {static_cast<QWidget*>(form_->Label1), static_cast<QWidget*>(form_->Panel1),
                                   static_cast<QWidget*>(form_->BitBtn1), static_cast<QWidget*>(form_->Button1)})
        placedControls_.emplace_back(control, control->geometry());
    // Only the corner is kept for Label11, so a change of its size is not reported, while a change
    // of its position is.
    tallyLineCorner_ = form_->Label11->pos();
}

StormSession::~StormSession() = default;

bool StormSession::Active() const { return QApplication::activeWindow() == form_.get(); }

QString StormSession::Name(const QWidget* widget) const
{
    if (!widget)
        return QStringLiteral("nothing");
    // Options are looked up first, so they are named by group and index whatever object name they
    // have. The class name is the last resort for a widget with no name.
    const auto& groups = form_->RadioGroups();
    for (std::size_t q = 0; q < groups.size(); ++q) {
        if (const int option = groups[q]->IndexOf(widget); option >= 0)
            return QStringLiteral("%1 option %2").arg(groups[q]->objectName()).arg(option);
    }
    if (widget == form_->Client())
        return QStringLiteral("client area");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

QWidget* StormSession::Expected(const QuizWindowModel::Focus& focus) const
{
    switch (focus.Where) {
    case QuizWindowModel::Focus::Kind::Option:
        return form_->RadioGroups()[static_cast<std::size_t>(focus.Block)]->Option(focus.Option);
    case QuizWindowModel::Focus::Kind::Tally: return form_->Label11;
    case QuizWindowModel::Focus::Kind::ResetButton: return form_->BitBtn1;
    case QuizWindowModel::Focus::Kind::FinishButton: return form_->Button1;
    }
    // A null result makes Mismatch demand that no widget has the focus.
    return nullptr;
}

void StormSession::PerformClick(QPoint point, QString& reached)
{
    QWidget* client = form_->Client();
    // childAt gives null where no child lies under the point. The click then goes to the client
    // area itself, and the model is told nothing.
    QWidget* target = client->childAt(point);
    if (!target)
        target = client;
    reached = Name(target);

    const auto& groups = form_->RadioGroups();
    int block = -1;
    int option = -1;
    // The loop ends as soon as a group knows the target, leaving block at that group: option 2 of
    // the third group gives block 2, option 2. If no group knows it, block is just the last index,
    // so it may be used only when option is 0 or more.
    for (std::size_t q = 0; q < groups.size() && option < 0; ++q) {
        option = groups[q]->IndexOf(target);
        block = static_cast<int>(q);
    }

    // The event takes coordinates relative to its target, so the point is mapped from the client
    // area.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(client, point));

    // Clicks on anything else, such as a caption or the panel, reach the window but not the model,
    // so the comparison then demands that nothing changed.
    if (option >= 0)
        model_.ClickOption(block, option);
    else if (target == form_->Label11)
        model_.ClickTally();
    else if (target == form_->BitBtn1)
        model_.ClickResetButton();
    else if (target == form_->Button1)
        model_.ClickFinishButton();
}

void StormSession::PerformKey(Qt::Key key, Qt::KeyboardModifiers modifiers, QString& reached)
{
    QWidget* target = QApplication::focusWidget();
    reached = Name(target);
    // With no focused widget the key goes to the form, though reached still says "nothing".
    QTest::keyClick(target ? target : form_.get(), key, modifiers);

    switch (key) {
    case Qt::Key_Tab: model_.Tab(true); break;
    case Qt::Key_Backtab: model_.Tab(false); break;
    case Qt::Key_Left: model_.Arrow(QuizWindowModel::ArrowKey::Left); break;
    case Qt::Key_Right: model_.Arrow(QuizWindowModel::ArrowKey::Right); break;
    case Qt::Key_Up: model_.Arrow(QuizWindowModel::ArrowKey::Up); break;
    case Qt::Key_Down: model_.Arrow(QuizWindowModel::ArrowKey::Down); break;
    // Escape is the one key here whose modifiers count: with Shift held, say, the model stays as
    // it was. The other cases tell the model the same thing whatever the modifiers.
    case Qt::Key_Escape:
        if (modifiers == Qt::NoModifier)
            model_.Escape();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: model_.Enter(); break;
    case Qt::Key_Space: model_.Space(); break;
    default: break;
    }
}

QString StormSession::Perform(const StormAction& action)
{
    QString reached;
    switch (action.What) {
    case StormAction::Kind::Click: PerformClick(action.Point, reached); break;
    case StormAction::Kind::Key: PerformKey(action.Key, action.Modifiers, reached); break;
    // The model is not told of a resize, so captions, selections, focus and the recorded geometry
    // must all survive it. The result stays empty, and the log then shows the action without an
    // arrow.
    case StormAction::Kind::Resize: form_->resize(action.Size); break;
    }
    // Posted work (repaints, layout, deferred updates) runs as between real events.
    QCoreApplication::processEvents();
    return reached;
}

std::optional<QString> StormSession::Mismatch() const
{
    const auto& groups = form_->RadioGroups();
    // The model's count sets the range, so the form must have at least that many groups.
    for (int q = 0; q < model_.BlockCount(); ++q) {
        const TRadioGroup* group = groups[static_cast<std::size_t>(q)];
        if (group->ItemIndex() != model_.Selection(q))
            return QStringLiteral("%1: ItemIndex %2, expected %3")
                .arg(group->objectName())
                .arg(group->ItemIndex())
                .arg(model_.Selection(q));
        // ItemIndex already equals the model's selection at this point; this catches radio buttons
        // that disagree with it, such as two checked at once.
        for (int i = 0; i < group->OptionCount(); ++i) {
            if (group->Option(i)->isChecked() != (i == model_.Selection(q)))
                return QStringLiteral("%1 option %2: checked %3 while ItemIndex is %4")
                    .arg(group->objectName())
                    .arg(i)
                    .arg(group->Option(i)->isChecked())
                    .arg(model_.Selection(q));
        }
        const auto colour = model_.Colour(q);
        const bool painted = colour != QuizWindowModel::BlockColour::Unpainted;
        // For an unpainted block this comes out red but is not used: only the missing fill is
        // checked then, and the group's own colour is ignored.
        const QColor expected = colour == QuizWindowModel::BlockColour::Green ? QColor(0x00, 0x80, 0x00)
                                                                              : QColor(0xFF, 0x00, 0x00);
        if (group->autoFillBackground() != painted || (painted && group->Color() != expected))
            return QStringLiteral("%1: colour %2 (filled %3), expected %4")
                .arg(group->objectName(), group->Color().name())
                .arg(group->autoFillBackground())
                .arg(painted ? expected.name() : QStringLiteral("the window's"));
    }
    const QString tally = QString::fromStdString(model_.TallyCaption());
    if (form_->Label11->Caption() != tally)
        return QStringLiteral("Label11 reads \"%1\", expected \"%2\"").arg(form_->Label11->Caption(), tally);
    const QString grade = QString::fromStdString(model_.PanelCaption());
    if (form_->Panel1->Caption() != grade)
        return QStringLiteral("Panel1 reads \"%1\", expected \"%2\"").arg(form_->Panel1->Caption(), grade);
    const QColor gradeColour = QColor::fromRgb(model_.PanelFontColour());
    if (form_->Panel1->FontColor() != gradeColour)
        return QStringLiteral("Panel1 font colour %1, expected %2")
            .arg(form_->Panel1->FontColor().name(), gradeColour.name());

    const QWidget* focus = QApplication::focusWidget();
    const QWidget* expectedFocus = Expected(model_.FocusedControl());
    if (focus != expectedFocus)
        return QStringLiteral("focus on %1, expected %2").arg(Name(focus), Name(expectedFocus));

    for (const auto& [control, geometry] : placedControls_) {
        if (control->geometry() != geometry)
            return QStringLiteral("%1 moved or resized").arg(Name(control));
    }
    if (form_->Label11->pos() != tallyLineCorner_)
        return QStringLiteral("Label11 moved");
    if (!Active())
        return QStringLiteral("the window is no longer active");
    return std::nullopt;
}
