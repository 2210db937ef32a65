/*
 * Shows a message in a modal box and returns once it is dismissed.
 */
#include "window/HandlerGuard.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok, parent);
    box.exec();
}
