#pragma once
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QDate>
#include <QString>
#include <QWidget>

class UlvoCheckBox;
class UlvoDateField;
class UlvoRadioButton;
class UlvoRadioButtonGroup;
class UserData;

// The account status row of a local user: "Disable this account", either immediately or
// from a date. Server statuses 1 show as not disabled, 2 as disabled at once, and every
// other value as disabled after the record's date (the server's today when it has none).
class StatusEditor : public QWidget, public UlvoRevertable, public UlvoRetranslatable
{
    Q_OBJECT
public:
    explicit StatusEditor(QWidget* parent);

    // Shows the record's status and date; the form commits afterwards.
    void SetStatus(const UserData& user);
    bool IsDisableChecked() const;
    bool IsImmediately() const;
    // The date field's date as "yyyy/MM/dd".
    QString GetExpiredDate() const;

    UlvoCheckBox* GetDisableBox() const { return m_pDisable; }
    UlvoRadioButton* GetImmediately() const { return m_pImmediately; }
    UlvoRadioButton* GetAfter() const { return m_pAfter; }
    UlvoDateField* GetDateField() const { return m_pDate; }
    QWidget* GetOptionArea() const { return m_pOptions; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    void Retranslate() override;

private:
    void UpdateEnabled();

    UlvoCheckBox* m_pDisable;
    QWidget* m_pOptions;
    UlvoRadioButton* m_pImmediately;
    UlvoRadioButton* m_pAfter;
    UlvoRadioButtonGroup* m_pGroup;
    UlvoDateField* m_pDate;
};

// The date an untouched status row shows for a record: its "expiredDate", or the server's
// today when it has none.
QDate StatusRowDate(const UserData& user);
// The status an untouched status row sends back for a record: 1, 2, or 3 (from the date).
int StatusRowValue(int serverStatus);
