#pragma once

#include "form/Words.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

// Shows what an exception from an event handler says, in an error box captioned
// with the application's title, and lets the event loop go on.
void ShowErrorBox(QWidget* parent, const QString& message);

// Wraps an event handler so that no exception crosses Qt's event loop, where it
// would be undefined behaviour.
template <class Handler> auto Guarded(QWidget* parent, Handler handler)
{
    return [parent, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorBox(parent, QString::fromUtf8(error.what()));
        } catch (...) {
            ShowErrorBox(parent, QString::fromUtf8(Words::UnknownError.data(), Words::UnknownError.size()));
        }
    };
}
