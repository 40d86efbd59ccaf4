#pragma once
#include <QStringList>
#include <QWidget>

class UlvoComboBox;

// A time synchronisation period: 1 to 23 hours, or 1 to 30 days. Periods are kept in
// hours; a period of a day or more is a whole number of days.
class SyncTimeComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit SyncTimeComboBox(QWidget* parent);

    // The two units, hours chosen, first value.
    void ResetUnits();
    // Below 24 hours as hours, else as whole days (rounded down); a number not listed
    // chooses the first value.
    void SetHours(int hours);
    // 0 while disabled.
    int GetHours() const;
    bool IsUnitDay() const;
    UlvoComboBox* GetValueField() const { return valueField; }
    UlvoComboBox* GetUnitField() const { return unitField; }

signals:
    void SigChangeTimeUnitToDay(bool blUnitDay);

public slots:
    // Lists the values of the chosen unit.
    void SlotUpdateTimeCmd();

private:
    UlvoComboBox* valueField = nullptr;
    UlvoComboBox* unitField = nullptr;
    QStringList hourValues;
    QStringList dayValues;
};
