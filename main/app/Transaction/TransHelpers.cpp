/*
 * Turns transaction values into what the windows show: time texts, status colours and the names of
 * sources and connectors. GetTransTimeText() picks the clock, while FormatTransTime() works only
 * on the two times it is given.
 */
#include "main/app/Transaction/TransHelpers.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "main/app/Transaction/TransRecord.h"

#include <QModelIndex>

namespace {
QString HelperText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

// Calendar dates are compared directly, so both times must be in the same zone.
QString FormatTransTime(const QDateTime& when, const QDateTime& now)
{
    const QString time = when.toString(QStringLiteral("hh:mm:ss"));
    if (when.date() == now.date())
        return HelperText("common_today") + QLatin1Char(' ') + time;
    // Yesterday is taken as the zone gives it (a day back at this time of day, moved out of
    // any gap), which costs a zone look-up: dates more than a few days off cannot be it.
    const qint64 daysBack = when.date().daysTo(now.date());
    // With now on 10 May, 9 May passes the look-up, 7 May is three days back and fails it, and 6
    // May skips it. A future date gives a negative count and is written in full.
    if (daysBack >= 1 && daysBack <= 3 && when.date() == now.addDays(-1).date())
        return HelperText("common_yesterday") + QLatin1Char(' ') + time;
    return when.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

QString GetTransTimeText(const QModelIndex& index)
{
    const uint begin = index.data(TRANS_ROLE_BEGIN_TMSTMP).toUInt();
    TimeInfo* time = GlobalStore::GetTimeInfo();
    if (!time)
        return FormatTransTime(QDateTime::fromSecsSinceEpoch(begin), QDateTime::currentDateTime());
    // Both times come from TimeInfo, so "today" follows the server's clock, not this computer's.
    return FormatTransTime(time->ToDateTime(begin, true), time->GetServerNow());
}

QColor GetPosStatusColor(int status)
{
    return QColor(GetPosStatusColorName(status));
}

QString GetTransSourceText(int transSource)
{
    switch (transSource) {
    case 0:
        return HelperText("transactions_pos");
    case 1:
        return HelperText("transactions_third_party");
    case 2:
        return HelperText("transactions_axis_barcode");
    default:
        return QString();
    }
}

QString GetConnectorText(int connector)
{
    switch (connector) {
    case 1:
        return HelperText("transactions_connection_type_serial");
    case 2:
        return HelperText("transactions_connection_type_webAPI");
    // Any value but 1 and 2 reads as TCP, whereas an unknown source above gives an empty text.
    default:
        return HelperText("transactions_connection_type_TCP");
    }
}
