#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "lib/Json/JsonValue.h"

class UlvoDateTimeField;
class UlvoLineEdit;

// The cardholder list's filter pop-up: a From / To time range and a keyword, each switched
// on by its caption. The parameters of the last applied filter (the committed ones) are
// what the list merges into every list and count request; editing without OK leaves them
// alone. Widget owned by its Qt parent; GUI thread.
class DoorCardholderFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    explicit DoorCardholderFilter(QWidget* parent);

    // The members of the ticked entries: "blTimeFrom"/"filterTimeFrom",
    // "blTimeTo"/"filterTimeTo" (seconds since 1970) and "blKeyword"/"filterKeyword"
    // (UTF-8, percent-encoded). An empty object with nothing ticked.
    Json::Value GetFilterParams() const;
    Json::Value GetCommittedParams() const { return m_committed; }
    // Back to the defaults with every caption clear, committed, and nothing filtered.
    void Clear();

    UlvoDateTimeField* GetFromField() const { return m_pFrom; }
    UlvoDateTimeField* GetToField() const { return m_pTo; }
    UlvoLineEdit* GetKeywordField() const { return m_pKeyword; }

public slots:
    void SlotUpdateCommittedParams();

private:
    bool IsOn(QWidget* field) const;

    UlvoDateTimeField* m_pFrom;
    UlvoDateTimeField* m_pTo;
    UlvoLineEdit* m_pKeyword;
    Json::Value m_committed;
};
