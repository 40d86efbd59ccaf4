#pragma once
#include "gui/ComboBox/UlvoComboBox.h"

#include <QList>
#include <QVariant>
#include <string>

enum TimeUnit { TIME_UNIT_SECOND = 0, TIME_UNIT_MINUTE = 1, TIME_UNIT_HOUR = 2 };

// A combo box of times of day ("00:00", "00:15", ...) built from a format of unit letters
// ("H:I", "H:I:S"), a step per unit and the hours of the day (23 or 25 on the days the
// clock changes). Each item's value is the seconds since midnight. A start text hides the
// times whose text sorts below it. Widget owned by its Qt parent; GUI thread.
class UlvoTimeField : public UlvoComboBox
{
    Q_OBJECT
public:
    explicit UlvoTimeField(QWidget* parent);

    // Adds the units of the format and lists their times; set it once, after the steps.
    void SetTimeFormat(std::string format);
    // A step below 1 is refused (logged): the list could not advance.
    void SetStep(int unit, int step);
    int GetStep(int unit) const;
    void SetTimeRange(int hoursInDay, int shiftHour);
    void SetStartText(QVariant text);
    void RebuildTimeItems();
    const QList<int>& GetUnits() const { return m_units; }

private:
    void BuildTimeItems(const QString& prefix, int position, int value);

    int m_nHoursInDay = 24;
    int m_nShiftHour = 0;
    int m_steps[3] = {1, 1, 1};
    QVariant m_startText;
    QList<int> m_units;
};

// A quarter-hour time field that pairs with another as start and end: the end field offers
// the times after the start's time plus "23:59" (86400) and follows each change of it.
class UlvoPairTimeField : public UlvoTimeField
{
    Q_OBJECT
public:
    explicit UlvoPairTimeField(QWidget* parent);

    static void MakeTimePair(UlvoPairTimeField* start, UlvoPairTimeField* end);
    // -1 not paired, 0 start field, 1 end field.
    void SetPairType(int type, UlvoPairTimeField* partner);
    int GetPairType() const { return m_nPairType; }
    void UpdateSelectableTimeList();

public slots:
    void SlotPairUpdate();

private:
    int m_nPairType = -1;
    UlvoPairTimeField* m_pPartner = nullptr;
};
