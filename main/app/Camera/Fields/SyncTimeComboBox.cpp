/*
 * Offers a period as a list of numbers beside a list of units, and converts the pair to and from
 * hours. A changed unit refills the numbers, so setting a value picks the unit first and looks for
 * the number afterwards. Both lists stay empty until the units are reset.
 */
#include "main/app/Camera/Fields/SyncTimeComboBox.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>

namespace {
enum { TEXT_UNIT_HOURS = 4669, TEXT_UNIT_DAYS = 5201, UNIT_HOUR = 0, UNIT_DAY = 1 };
} // namespace

SyncTimeComboBox::SyncTimeComboBox(QWidget* parent) : QWidget(parent)
{
    valueField = new UlvoComboBox(this);
    unitField = new UlvoComboBox(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(valueField);
    row->addWidget(unitField);
    for (int h = 1; h <= 23; ++h)
        hourValues.append(QString::number(h));
    for (int d = 1; d <= 30; ++d)
        dayValues.append(QString::number(d));
    connect(unitField, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SyncTimeComboBox::SlotUpdateTimeCmd);
}

void SyncTimeComboBox::ResetUnits()
{
    unitField->clear();
    unitField->AddItem(GetText(TEXT_UNIT_HOURS), UNIT_HOUR);
    unitField->AddItem(GetText(TEXT_UNIT_DAYS), UNIT_DAY);
    unitField->setCurrentIndex(0);
    valueField->setCurrentIndex(0);
}

void SyncTimeComboBox::SetHours(int hours)
{
    int number = hours;
    int unit = UNIT_HOUR;
    if (hours >= 24) {
        unit = UNIT_DAY;
        // Division drops the remainder: 50 hours becomes 2 days and reads back as 48. 800 hours
        // gives 33 days, which is not listed, so 1 day is chosen.
        number = hours / 24;
    }
    const int unitIndex = unitField->findData(unit, Qt::UserRole);
    // Must come before the number is looked up: a changed index runs SlotUpdateTimeCmd at once,
    // which replaces the whole number list.
    unitField->setCurrentIndex(unitIndex < 0 ? 0 : unitIndex);
    const int valueIndex = valueField->findText(QString::number(number));
    valueField->setCurrentIndex(valueIndex < 0 ? 0 : valueIndex);
}

int SyncTimeComboBox::GetHours() const
{
    if (!isEnabled())
        return 0;
    const int number = valueField->currentText().toInt();
    return IsUnitDay() ? number * 24 : number;
}

bool SyncTimeComboBox::IsUnitDay() const
{
    return unitField->currentIndex() >= 0 && unitField->currentData(Qt::UserRole).toInt() == UNIT_DAY;
}

void SyncTimeComboBox::SlotUpdateTimeCmd()
{
    valueField->clear();
    // Clearing the unit list also changes its index and leads here; the numbers then stay empty
    // and no signal is sent.
    if (unitField->count() == 0)
        return;
    const int unit = unitField->currentData(Qt::UserRole).toInt();
    if (unit == UNIT_HOUR)
        valueField->addItems(hourValues);
    else if (unit == UNIT_DAY)
        valueField->addItems(dayValues);
    else
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Time Unit ComboBox Corrupted");
    emit SigChangeTimeUnitToDay(IsUnitDay());
}
