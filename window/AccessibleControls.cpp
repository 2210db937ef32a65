/*
 * Registers a factory with Qt that picks an object's accessible interface by its class.
 */
#include "window/AccessibleControls.h"

#include "window/TAccessibleOption.h"
#include "window/TAccessibleLabel.h"
#include "window/TAnnouncer.h"
#include "window/TLabel.h"
#include "window/TRadioOption.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AccessibleControl(const QString&, QObject* object)
{
    if (auto* option = qobject_cast<TRadioOption*>(object))
        return new TAccessibleOption(option);
    if (auto* label = qobject_cast<TLabel*>(object))
        return new TAccessibleLabel(label);
    if (auto* announcement = qobject_cast<TAnnouncer*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    // Null makes Qt go on to its other factories, so other widgets keep their usual interface.
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    // The initialiser of a local static runs once, on the first call.
    static const bool installed = (QAccessible::installFactory(AccessibleControl), true);
    Q_UNUSED(installed);
}
