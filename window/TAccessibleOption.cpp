/*
 * Presents a TRadioOption as a checkable radio button with a single press action. Checked state is
 * read from the widget at each query, and the relations come from the base class with one kind
 * filtered out.
 */
#include "window/TAccessibleOption.h"

#include "window/TRadioOption.h"

#include <algorithm>

TAccessibleOption::TAccessibleOption(TRadioOption* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

TRadioOption* TAccessibleOption::Option() const { return static_cast<TRadioOption*>(widget()); }

QAccessible::State TAccessibleOption::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Option()->isChecked();
    return state;
}

TAccessibleRelations TAccessibleOption::relations(QAccessible::Relation match) const
{
    auto all = QAccessibleWidget::relations(match);
    QAccessibleInterface* block = parent();
    // Both conditions must hold: a label relation to some other object stays, and so does a
    // different relation to the block. The lambda takes auto because the container differs between
    // Qt 5 and Qt 6.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [block](const auto& relation) {
                                 return relation.second == QAccessible::Label && relation.first == block;
                             }),
              all.end());
    return all;
}

QStringList TAccessibleOption::actionNames() const { return {pressAction()}; }

// Selecting by assistive technology is a click, as Space is.
void TAccessibleOption::doAction(const QString& actionName)
{
    if (actionName == pressAction() && Option()->isEnabled())
        Option()->click();
}
