#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

class UlvoComboBox;
class UlvoDateTimeField;

// The filter pop-up of the intercom log: a time window (from, to) and the kind of event,
// each switched on by its caption's check box.
class IntercomFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    IntercomFilter(QWidget* parent, QAbstractButton* filterButton);

    // "blTimeFrom"/"filterTimeFrom"/"textTimeFrom", the same for "To", and "blEvent" with
    // "filterEvent" (the entry type: choice + 2) and "textEvent" (the choice, 1-5).
    Json::Value GetFilterParams();

    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoComboBox* GetEventCombo() const { return m_pEvent; }

private:
    bool IsEntryOn(QWidget* field) const;

    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoComboBox* m_pEvent;
};
