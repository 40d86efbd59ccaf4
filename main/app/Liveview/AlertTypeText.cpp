/*
 * Builds the cause text of an alert from its list item alone, with no event record at hand.
 * GetAlertTypeText either marks the names stored in the item or walks the bits of the reason
 * through GetEventName, then joins what it gathered. InstallAlertTypeText registers it with the
 * alert list delegate, which asks for the text through that function.
 */
#include "main/app/Liveview/AlertTypeText.h"

#include "gui/Grid/AlertListDelegate.h"
#include "lib/Text/TextLookup.h"

#include <QModelIndex>
#include <QStringList>

namespace {
const int kRoleReason = 295;
const int kRoleEventNames = 296;

QString Joined(int first, int second)
{
    return GetText(first) + QStringLiteral(" - ") + GetText(second);
}
} // namespace

QString GetEventName(quint32 bit)
{
    switch (bit) {
    case 0x1: return GetText(3713);
    case 0x2: return GetText(3706);
    case 0x4: return GetText(3716);
    case 0x8: return GetText(3708);  // no input name without the event's record
    case 0x10: return GetText(3421);
    case 0x20: return Joined(3421, 3026);
    case 0x40: return Joined(3421, 3025);
    case 0x80: return Joined(3421, 3023);
    case 0x100: return Joined(3421, 3028);
    case 0x200: return Joined(3421, 3022);
    case 0x400: return Joined(3421, 3024);
    case 0x800: return Joined(3421, 3027);
    case 0x1000: return Joined(3421, 3029);
    case 0x4000: return GetText(3714);
    case 0x10000: return Joined(3416, 3712);
    case 0x20000: return Joined(3416, 3709);
    case 0x40000: return GetText(4878);
    // The number comes from the event's record, which this function does not get, so it is fixed
    // at 0.
    case 0x80000: return QStringLiteral("%1 %2").arg(GetText(818)).arg(0);
    case 0x200000: return Joined(3416, 3715);
    case 0x400000: return Joined(3416, 3710);
    case 0x800000: return Joined(3416, 3711);
    default:
        if (bit >= 0x1000000 && bit <= 0x40000000)
            return GetText(1537) + QStringLiteral(" - ");
        return GetText(3680);
    }
}

QString GetAlertTypeText(const QModelIndex& index, const QString& separator)
{
    // Read as 64 bits, so an unsigned reason with bit 31 set stays positive and takes the
    // application branch.
    const qlonglong reason = index.data(kRoleReason).toLongLong();
    QStringList names;
    if (reason > 0xFFFFFF) {
        for (const QString& name : index.data(kRoleEventNames).toStringList())
            names.append(QStringLiteral("ACAP - ") + name);
    } else {
        // A 64-bit counter can go beyond 0x80000000 and end the loop. Reason 0x5 gives the names
        // of 0x1 and 0x4.
        for (quint64 bit = 1; bit <= 0x80000000ULL; bit <<= 1) {
            if (!(quint64(reason) & bit))
                continue;
            const QString name = GetEventName(quint32(bit));
            if (!name.isEmpty())
                names.append(name);
        }
    }
    return names.join(separator);
}

void InstallAlertTypeText()
{
    SetAlertTypeTextProvider(&GetAlertTypeText);
}
