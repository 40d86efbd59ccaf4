#pragma once
class QWidget;

// The fields of the widget library on one page: a condition bar with conditions, time
// fields, a multi-select field, a menu field, a colour field and an open tree combo box.
QWidget* BuildFieldsPage(QWidget* parent);
