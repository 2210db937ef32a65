#include "window/TForm.h"

#include "layout/WindowFrame.h"
#include "layout/WorkArea.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace {

// A scroll area reads as a plain container to assistive technology; as the
// top-level window it must read as a window.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object)
{
    auto* form = qobject_cast<TForm*>(object);
    if (form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

// The work area of the screen the designed position lies on: where the window
// can stand without being under a panel or off the screen.
TBounds WorkAreaAt(TBounds outer)
{
    const QScreen* screen = QGuiApplication::screenAt(QPoint(outer.Left, outer.Top));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return UsableWorkArea({area.x(), area.y(), area.width(), area.height()}, screen->devicePixelRatio());
}

}  // namespace

TForm::TForm(TBounds designed)
{
    const TBounds outer = FitToWorkArea(designed, WorkAreaAt(designed));
    outerSize_ = QSize(outer.Width, outer.Height);
    static const bool accessibleAsWindow = (QAccessible::installFactory(AccessibleForm), true);
    Q_UNUSED(accessibleAsWindow);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    setWidget(client);
    // The frame is unknown until the window manager has drawn one: start with
    // the client as large as the whole window and take the frame off once known.
    move(outer.Left, outer.Top);
    resize(outerSize_);
}

void TForm::SetColor(const QColor& colour)
{
    QPalette own = palette();
    own.setColor(QPalette::Window, colour);
    setPalette(own);
}

TExtent TForm::Frame() const
{
    if (!isVisible())
        return {};
    const QSize frame = frameGeometry().size() - size();
    return {frame.width(), frame.height()};
}

void TForm::FitContents(TExtent extent) { Client()->setMinimumSize(extent.Width, extent.Height); }

void TForm::FitZoomed(int percent, TBounds zoomed)
{
    if (!isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QRect outer = frameGeometry();
    const TExtent frame = Frame();
    const std::optional<TBounds> placed = zoomPlacement_.Place(
        percent, {outer.x(), outer.y(), outer.width(), outer.height()}, zoomed.Width, zoomed.Height,
        WorkAreaAt({outer.x(), outer.y(), zoomed.Width, zoomed.Height}));
    if (!placed)
        return;
    move(placed->Left, placed->Top);
    resize(placed->Width - frame.Width, placed->Height - frame.Height);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (!outerSizeTaken_
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        TakeOuterSize();
    return handled;
}

void TForm::TakeOuterSize()
{
    if (!isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const std::optional<TExtent> client = ClientInsideFrame({outerSize_.width(), outerSize_.height()},
                                                            {frame.width(), frame.height()}, {width(), height()});
    if (!client)
        return;
    outerSizeTaken_ = true;
    resize(client->Width, client->Height);
}
