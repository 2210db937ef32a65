/*
 * Builds push buttons reachable by Tab and click, one kind with a cancel icon.
 */
#include "window/TButton.h"

#include "layout/CancelGlyph.h"
#include "window/CancelIcon.h"

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Inside a QDialog, QPushButton would otherwise turn autoDefault on.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

TBitBtn::TBitBtn(const QString& caption, QWidget* parent) : TButton(caption, parent)
{
    setIcon(CancelIcon());
    setIconSize(QSize(CancelGlyph.Size, CancelGlyph.Size));
}
