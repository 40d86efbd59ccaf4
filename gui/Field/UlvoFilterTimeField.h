#pragma once

class QWidget;
class UlvoDateTimeField;

// A filter's From or To field: a date-time field that takes its row's width at 32 px high.
UlvoDateTimeField* NewFilterTimeField(QWidget* parent);
