/*
 * Turns a door's status bits into one of five named states and a tooltip. SetStatus tests the bits
 * in order of precedence, and the first match decides; ApplyStatus then shows the result and
 * restyles the label only when the state's name changes.
 */
#include "main/misc/View/DoorView/BreathingLight.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Door/Texts/DoorTexts.h"

#include <QStyle>
#include <QVariant>

namespace {
// "Unknown" when no bit is set, else each set bit's text from the lowest.
QString BitsToolTip(int bits)
{
    if (bits == 0)
        return GetTextByKey(QStringLiteral("tq_common_status_unknown"));
    QString text;
    // Example: 0x2400 adds the text of 0x400, then that of 0x2000.
    for (int bit = 1; bit != 0 && bit <= bits; bit <<= 1) {
        if (bits & bit)
            text += QStringLiteral("<a>%1</a>").arg(DoorStatusBitText(bit));
    }
    return text;
}
} // namespace

BreathingLight::BreathingLight(QWidget* parent) : QLabel(parent)
{
    setProperty("Status", QStringLiteral("Normal"));
    setFixedSize(16, 10);
}

bool BreathingLight::SetStatus(int doorStatus)
{
    // A status of 0 counts as an error too, with the "unknown" tooltip, since no error bit is set
    // then.
    if ((doorStatus & kErrorMask) || doorStatus == 0) {
        ApplyStatus(QStringLiteral("Error"), BitsToolTip(doorStatus & kErrorMask));
        return false;
    }
    // Tested before the alarm bits: 0x10400 gives "Disabled", not "Alarm".
    if (doorStatus & 0x10000) {
        ApplyStatus(QStringLiteral("Disabled"), DoorStatusBitText(0x10000));
        return false;
    }
    if (doorStatus & kAlarmMask) {
        ApplyStatus(QStringLiteral("Alarm"), BitsToolTip(doorStatus & kAlarmMask));
        return true;
    }
    if (doorStatus & 0x200) {
        ApplyStatus(QStringLiteral("Block"), GetTextByKey(QStringLiteral("tq_common_status_blocked")));
        return true;
    }
    ApplyStatus(QStringLiteral("Normal"), DoorStatusBitText(0x1));
    return true;
}

void BreathingLight::ApplyStatus(const QString& status, const QString& toolTip)
{
    // Set before the early return, as other bits can lead to the same state.
    setToolTip(toolTip);
    if (property("Status").toString() == status)
        return;
    setProperty("Status", status);
    // Qt does not reapply a property selector by itself when the property changes.
    style()->unpolish(this);
    style()->polish(this);
}
