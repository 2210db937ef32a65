#pragma once

#include "window/QtCompat.h"

#include <QAccessibleWidget>

class TRadioOption;

// An option as assistive technology meets it: a radio button that is not also
// labelled by its block. The block already names the question as the option's
// container; labelled by it too, the question was read twice on entering a block
// and again on every arrow.
class TAccessibleOption : public QAccessibleWidget {
public:
    explicit TAccessibleOption(TRadioOption* option);

    QAccessible::State state() const override;
    TAccessibleRelations relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TRadioOption* Option() const;
};
