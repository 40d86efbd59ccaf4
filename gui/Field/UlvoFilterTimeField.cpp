/*
 * Builds a date-time field without the slash, which may grow in width but not in height.
 */
#include "gui/Field/UlvoFilterTimeField.h"

#include "gui/Field/UlvoDateTimeField.h"

#include <QSizePolicy>

UlvoDateTimeField* NewFilterTimeField(QWidget* parent)
{
    auto* field = new UlvoDateTimeField(parent, false);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->setMinimumHeight(32);
    return field;
}
