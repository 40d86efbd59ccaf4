#pragma once
#include <QDateTime>
#include <QWidget>

class QLabel;
class UlvoTimeField;

// A time of day as an hour and a minute field, holding a whole moment in the display time
// zone behind them so that its owner can save it as a UTC time stamp. A field's change
// replaces only its own component; the date and a zero second stay.
class HourMinuteWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HourMinuteWidget(QWidget* parent);

    // Today at midnight in the display zone, fields 00 and 00.
    void Reset();
    // The instant in the display zone; an invalid value changes nothing.
    void SetDateTime(const QDateTime& value);
    void UpdateFields();
    // The held moment in UTC, "yyyy-MM-ddTHH:mm:ss.zzzZ".
    QString GetTimeString() const;
    QDateTime GetDateTime() const { return time; }
    // A non-empty text makes re-enabling show the held time again.
    void SetDisabledText(const QString& text) { disabledText = text; }
    UlvoTimeField* GetHourField() const { return hourField; }
    UlvoTimeField* GetMinuteField() const { return minuteField; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateHour(const QString& text);
    void UpdateMinute(const QString& text);
    void SetTimeOfDay(const QTime& timeOfDay);

    QLabel* colon = nullptr;
    UlvoTimeField* hourField = nullptr;
    UlvoTimeField* minuteField = nullptr;
    QDateTime time;
    QString disabledText;
};
