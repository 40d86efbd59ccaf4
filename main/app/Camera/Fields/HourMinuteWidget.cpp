#include "main/app/Camera/Fields/HourMinuteWidget.h"

#include "gui/ComboBox/UlvoTimeField.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

HourMinuteWidget::HourMinuteWidget(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    colon = new QLabel(QStringLiteral(":"), this);
    colon->setFixedWidth(4);
    colon->setAlignment(Qt::AlignCenter);
    hourField = new UlvoTimeField(this);
    hourField->SetTimeFormat("H");
    minuteField = new UlvoTimeField(this);
    minuteField->SetTimeFormat("i");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(hourField);
    row->addWidget(colon);
    row->addWidget(minuteField);
    connect(hourField, &QComboBox::currentTextChanged, this, &HourMinuteWidget::UpdateHour);
    connect(minuteField, &QComboBox::currentTextChanged, this, &HourMinuteWidget::UpdateMinute);
    Reset();
}

void HourMinuteWidget::Reset()
{
    time = GlobalStore::GetTimeInfo()->GetServerNow();
    time.setTime(QTime(0, 0));
    hourField->setCurrentIndex(0);
    minuteField->setCurrentIndex(0);
}

void HourMinuteWidget::SetDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return;
    time = GlobalStore::GetTimeInfo()->ToDateTime(static_cast<uint>(value.toSecsSinceEpoch()), true);
    UpdateFields();
}

void HourMinuteWidget::UpdateFields()
{
    hourField->setCurrentIndex(time.time().hour());
    minuteField->setCurrentIndex(time.time().minute());
}

QString HourMinuteWidget::GetTimeString() const
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

void HourMinuteWidget::SetTimeOfDay(const QTime& timeOfDay)
{
    if (timeOfDay.isValid())
        time.setTime(timeOfDay);
}

void HourMinuteWidget::UpdateHour(const QString& text)
{
    SetTimeOfDay(QTime(text.toInt(), time.time().minute(), 0, 0));
}

void HourMinuteWidget::UpdateMinute(const QString& text)
{
    SetTimeOfDay(QTime(time.time().hour(), text.toInt(), 0, 0));
}

void HourMinuteWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && isEnabled() && !disabledText.isEmpty())
        UpdateFields();
    QWidget::changeEvent(event);
}
