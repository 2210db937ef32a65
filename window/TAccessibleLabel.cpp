/*
 * Presents a TLabel to assistive technology as static text that gains a press action while the
 * label is a tab stop. TabStop() is asked on each call, so the offered actions follow the label's
 * current setting.
 */
#include "window/TAccessibleLabel.h"

#include "window/TLabel.h"

TAccessibleLabel::TAccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TLabel* TAccessibleLabel::Label() const { return static_cast<TLabel*>(widget()); }

QString TAccessibleLabel::text(QAccessible::Text kind) const
{
    // A name set explicitly on the label wins; the visible text stands in only when there is none.
    if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
        return Label()->text();
    return QAccessibleWidget::text(kind);
}

bool TAccessibleLabel::Pressable() const { return Label()->TabStop(); }

QStringList TAccessibleLabel::actionNames() const
{
    if (!Pressable())
        return {};
    return {pressAction()};
}

void TAccessibleLabel::doAction(const QString& actionName)
{
    // The conditions are checked again here, since a caller can ask for an action that was not
    // listed.
    if (actionName == pressAction() && Pressable() && Label()->isEnabled())
        Label()->Click();
}

QStringList TAccessibleLabel::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && Pressable())
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    return {};
}
