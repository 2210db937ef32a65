#include "TForm.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// A scroll area reads as a plain container to assistive technology; as the
// top-level window it must read as a window, named by its title.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object)
{
    auto* form = qobject_cast<TForm*>(object);
    if (form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

TForm::TForm(TBounds outer)
    : outerSize_(outer.Width, outer.Height)
{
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

void TForm::FitContents()
{
    const QRect extent = Client()->childrenRect();
    Client()->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (!outerSizeTaken_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                             || event->type() == QEvent::Show))
        TakeOuterSize();
    return handled;
}

void TForm::TakeOuterSize()
{
    if (!isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == QSize(0, 0))
        return;
    outerSizeTaken_ = true;
    resize(outerSize_ - frame);
}
