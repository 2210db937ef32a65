#pragma once

#include <QAccessibleWidget>

class TLabel;

// A label as assistive technology meets it: named by its text and, once the
// keyboard can reach it (the tally line), with a press action that does what a
// click does.
class TAccessibleLabel : public QAccessibleWidget {
public:
    explicit TAccessibleLabel(TLabel* label);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TLabel* Label() const;
    bool Pressable() const;
};
