#pragma once
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoConditionData.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QDate>
#include <QMetaObject>
#include <QPointer>

class UlvoDatePicker;

// The date input: a button showing "yyyy/MM/dd" with a calendar icon that drops down a date
// picker 3 px under it. Its default is the server's current date; as a condition it reads
// "yyyy/M/d". The picker and its grey frame live in the desktop area so they can overlap
// anything; the field deletes them. Widget owned by its Qt parent; GUI thread.
class UlvoDateField : public UlvoBaseButton,
                      public UlvoRevertable,
                      public UlvoVarNameConditionData,
                      public UlvoUnderMouse
{
    Q_OBJECT
public:
    UlvoDateField(QWidget* parent, bool withToday = false);
    ~UlvoDateField() override;

    void SetDate(const QDate& date);
    QDate GetDate() const { return m_date; }
    UlvoDatePicker* GetDatePicker() const;
    QWidget* GetPickerShadow() const { return m_pShadow; }
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

signals:
    void SigDateChanged(QDate Date);
    void SigEnabled(bool blEnable);

public slots:
    void SetDatePickerVisible(bool blVisible);
    void SlotDateSelected(QDate Date);
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QDate m_date;
    QDate m_committedDate;
    QPointer<QWidget> m_pShadow;
    QPointer<UlvoDatePicker> m_pPicker;
    UlvoRelayConnection m_eventConnection;
};
