/*
 * Creates a parent-owned picker and reads ShortDateFormat() once, at creation.
 */
#include "platform/date_edit.h"

#include "foundation/short_date_text.h"

#include <QDateEdit>

QDateEdit *NewDateEdit(QWidget *parent)
{
    auto *picker = new QDateEdit(parent);
    picker->setDisplayFormat(ShortDateFormat());
    return picker;
}
