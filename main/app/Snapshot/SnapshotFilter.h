#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

class QAbstractButton;
class UlvoComboBox;
class UlvoDateTimeField;
class UlvoLineEdit;

// The snapshot list's filter pop-up: locked, modified, a time range and a keyword, each
// enabled by its own caption. MakeFilterRule turns the ticked entries into the members
// the list sends with its requests. Widget owned by its Qt parent; GUI thread.
class SnapshotFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    SnapshotFilter(QWidget* parent, QAbstractButton* filterButton);

    // locked / modified (1 yes, 2 no), from / to (seconds, display zone), keyword (UTF-8);
    // each only while its entry is ticked.
    Json::Value MakeFilterRule() const;

    UlvoComboBox* GetLockedField() const { return m_pLocked; }
    UlvoComboBox* GetModifiedField() const { return m_pModified; }
    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoLineEdit* GetKeywordField() const { return m_pKeyword; }

private:
    bool IsOn(QWidget* field) const;

    UlvoComboBox* m_pLocked;
    UlvoComboBox* m_pModified;
    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoLineEdit* m_pKeyword;
};
