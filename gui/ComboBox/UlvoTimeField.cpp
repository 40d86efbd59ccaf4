/*
 * Builds a drop-down list of clock times by recursion over the units of a format, and rebuilds an
 * end field's list when its start field changes. The range, start-text and pair updates empty the
 * combo box before listing the times again, because RebuildTimeItems only appends. A row's text is
 * the clock reading while its value counts elapsed seconds, so the two differ after the shifted
 * hour on a day with a clock change. Steps must be set before the format, which lists the times at
 * once.
 */
#include "gui/ComboBox/UlvoTimeField.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

namespace {
// Seconds in one of each unit, indexed by TimeUnit.
const int kUnitFactor[3] = {1, 60, 3600};
} // namespace

UlvoTimeField::UlvoTimeField(QWidget* parent) : UlvoComboBox(parent)
{
    setMinimumWidth(10);
}

void UlvoTimeField::SetTimeFormat(std::string format)
{
    const QStringList parts = QString::fromStdString(format).split(QLatin1Char(':'));
    for (const QString& part : parts) {
        const QString letter = part.toLower();
        if (letter == QLatin1String("s"))
            m_units.append(TIME_UNIT_SECOND);
        else if (letter == QLatin1String("i"))
            m_units.append(TIME_UNIT_MINUTE);
        else if (letter == QLatin1String("h"))
            m_units.append(TIME_UNIT_HOUR);
    }
    RebuildTimeItems();
}

void UlvoTimeField::SetStep(int unit, int step)
{
    if (unit < TIME_UNIT_SECOND || unit > TIME_UNIT_HOUR)
        return;
    if (step < 1) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Time step %d of unit %d refused: steps are positive", step,
                 unit);
        return;
    }
    m_steps[unit] = step;
}

int UlvoTimeField::GetStep(int unit) const
{
    return unit >= TIME_UNIT_SECOND && unit <= TIME_UNIT_HOUR ? m_steps[unit] : 0;
}

void UlvoTimeField::SetTimeRange(int hoursInDay, int shiftHour)
{
    if (hoursInDay == m_nHoursInDay && shiftHour == m_nShiftHour)
        return;
    m_nHoursInDay = hoursInDay;
    m_nShiftHour = shiftHour;
    clear();
    RebuildTimeItems();
}

void UlvoTimeField::SetStartText(QVariant text)
{
    if (text == m_startText)
        return;
    m_startText = text;
    clear();
    RebuildTimeItems();
}

void UlvoTimeField::RebuildTimeItems()
{
    BuildTimeItems(QString(), 0, 0);
}

// Each level fixes one unit and hands the text and seconds so far to the next; past the last unit
// the row is added. With H:I, 01:30 is reached as 3600, then 3600 + 30 * 60 = 5400.
void UlvoTimeField::BuildTimeItems(const QString& prefix, int position, int value)
{
    if (position >= m_units.size()) {
        // Zero-padded parts, largest unit first, make text order match time order: a start text of
        // 09:00 drops 08:45 and keeps 09:00.
        if (!m_startText.canConvert<QString>() || prefix.compare(m_startText.toString(), Qt::CaseSensitive) >= 0)
            AddItem(prefix, value);
        return;
    }
    const int unit = m_units.at(position);
    int count = 0;
    if (unit == TIME_UNIT_SECOND || unit == TIME_UNIT_MINUTE)
        count = 60;
    else if (unit == TIME_UNIT_HOUR)
        count = m_nHoursInDay < 24 ? 23 : (m_nHoursInDay == 24 ? 24 : 25);
    else
        return;
    const QString head = prefix.isEmpty() ? prefix : prefix + QLatin1Char(':');
    for (int c = 0; c < count; c += m_steps[unit]) {
        int shown = c;
        // With a shift hour of 1, a 23-hour day runs 00, 01, 03, where 03 is worth 7200. A 25-hour
        // day runs 00, 01, 01, 02, where the second 01 is worth 7200.
        if (unit == TIME_UNIT_HOUR && m_nHoursInDay < 24 && c > m_nShiftHour)
            shown = c + 1;
        else if (unit == TIME_UNIT_HOUR && m_nHoursInDay > 24 && c > m_nShiftHour)
            shown = c - 1;
        BuildTimeItems(head + QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0')), position + 1,
                       value + c * kUnitFactor[unit]);
    }
}

UlvoPairTimeField::UlvoPairTimeField(QWidget* parent) : UlvoTimeField(parent)
{
    SetStep(TIME_UNIT_MINUTE, 15);
    SetTimeFormat("H:I");
    setCurrentIndex(0);
}

void UlvoPairTimeField::MakeTimePair(UlvoPairTimeField* start, UlvoPairTimeField* end)
{
    if (!start || !end)
        return;
    // The start field makes no connection, so changing the end leaves the start's list alone.
    start->SetPairType(0, end);
    end->SetPairType(1, start);
}

void UlvoPairTimeField::SetPairType(int type, UlvoPairTimeField* partner)
{
    m_nPairType = type;
    // The old connection goes first, or pairing the same two fields again would run the slot twice
    // per change.
    if (m_pPartner)
        disconnect(m_pPartner, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &UlvoPairTimeField::SlotPairUpdate);
    if (type == -1) {
        m_pPartner = nullptr;
    } else if (type == 0) {
        m_pPartner = partner;
    } else if (type == 1) {
        m_pPartner = partner;
        if (partner) {
            connect(partner, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &UlvoPairTimeField::SlotPairUpdate);
            UpdateSelectableTimeList();
        }
    } else {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Set pair type with unhandled type '%d'", type);
    }
}

void UlvoPairTimeField::SlotPairUpdate()
{
    if (!m_pPartner || m_nPairType != 1) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Pair field is null or not to type, pair update abort");
        return;
    }
    UpdateSelectableTimeList();
}

void UlvoPairTimeField::UpdateSelectableTimeList()
{
    if (!m_pPartner) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Pair field is null, update list abort");
        return;
    }
    // A start without a current row counts as midnight. This field's own choice must be read
    // before clear() drops it.
    const int pairTime = m_pPartner->currentIndex() < 0 ? 0 : m_pPartner->CurrentDataToInt();
    const int selected = CurrentDataToInt();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Pair time = '%d', select time '%d'", pairTime, selected);
    setUpdatesEnabled(false);
    clear();
    RebuildTimeItems();
    AddItem(QStringLiteral("23:59"), 86400);
    // Values ascend, so removal from the front can stop at the first later time: a start of 10:00
    // (36000) leaves 10:15 (36900) on top. After a start of 23:45 (85500) the 86400 row is the one
    // left.
    while (count() > 0 && itemData(0, Qt::UserRole).toInt() <= pairTime)
        removeItem(0);
    SetCurrentByData(selected, 0);
    setUpdatesEnabled(true);
}
