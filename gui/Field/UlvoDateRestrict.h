#pragma once
#include <QDate>
#include <QObject>

class UlvoDateField;
class UlvoTimeField;

// Keeps a start and an end date field (and optionally their time fields) in order: the end
// date never lies before the start date, each picker is bounded by the other date while
// that field is enabled, and on the same day the end times begin at the start time. It
// holds plain pointers: the owner keeps the fields alive as long as this object. GUI thread.
class UlvoDateRestrict : public QObject
{
    Q_OBJECT
public:
    explicit UlvoDateRestrict(QObject* parent);

    void SetDateFields(UlvoDateField* from, UlvoDateField* to);
    void SetTimeFields(UlvoTimeField* from, UlvoTimeField* to);
    bool IsSameDay() const;

    static QDate EarliestDate();
    static QDate LatestDate();

public slots:
    void SlotDateFromChanged(QDate Date);
    void SlotDateToChanged(QDate Date);
    void SlotDateFromEnabled(bool blEnable);
    void SlotDateToEnabled(bool blEnable);
    void SlotTimeFromIdxChanged(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTimes();

    UlvoDateField* m_pDateFrom = nullptr;
    UlvoDateField* m_pDateTo = nullptr;
    UlvoTimeField* m_pTimeFrom = nullptr;
    UlvoTimeField* m_pTimeTo = nullptr;
};
