/*
 * Answers the widget library's questions by passing each one to a store or to the CMS role, looked
 * up again on each call, so no state is kept here. The source list's two load signals are relayed
 * through the base class's own signals.
 */
#include "lib/GlobalStore/GlobalStoreAccess.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Tools/UlvoCmsRole.h"

GlobalStoreAccess::GlobalStoreAccess(QObject* parent) : UlvoStoreAccess(parent)
{
    UlvoSrcList* src = GlobalStore::GetSrcList();
    // Signal to signal: a widget connects to the base class and does not need the source list's
    // type.
    connect(src, &UlvoSrcList::SigDeviceLoaded, this, &UlvoStoreAccess::SigDeviceLoaded);
    connect(src, &UlvoSrcList::SigGrpMntListLoaded, this, &UlvoStoreAccess::SigGrpMntListLoaded);
}

QDateTime GlobalStoreAccess::GetServerNow() const
{
    return GlobalStore::GetTimeInfo()->GetServerNow();
}

int GlobalStoreAccess::GetUtcOffsetMinutes(const QDateTime& when, bool addClockOffset) const
{
    return GlobalStore::GetTimeInfo()->GetUtcOffsetMinutes(when, addClockOffset);
}

qint64 GlobalStoreAccess::ToTimestampInZone(const QDateTime& wallTime) const
{
    return GlobalStore::GetTimeInfo()->ToTimestampInZone(wallTime, false);
}

bool GlobalStoreAccess::IsCmsHost() const
{
    return GetCmsRole()->IsHost();
}

std::vector<int> GlobalStoreAccess::GetServerIds(bool onlyEnabled, int slaveMode) const
{
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, onlyEnabled, slaveMode);
    return ids;
}

QString GlobalStoreAccess::GetServerName(int id) const
{
    return GlobalStore::GetServerList()->GetServerName(id, false);
}

bool GlobalStoreAccess::IsServerOnline(int id) const
{
    return GlobalStore::GetServerList()->IsServerOnline(id);
}

QString GlobalStoreAccess::GetCamGroupName(int id) const
{
    RecServerSrc group;
    // GetGroupSrc returns 0 when it has filled group; any other result gives an empty name.
    return GlobalStore::GetSrcList()->GetGroupSrc(id, group) == 0 ? group.name : QString();
}

QVariant GlobalStoreAccess::GetServerSrcInfo(int hbId, QString* name) const
{
    UlvoSrcList* src = GlobalStore::GetSrcList();
    const RecServerSrc source = hbId == 0 ? src->GetLocalServerSrc() : src->GetRecServerSrc(hbId);
    // The name is written even when the source has type 0 and the answer is an invalid QVariant.
    if (name)
        *name = source.name;
    return source.type == 0 ? QVariant() : QVariant::fromValue(source);
}

bool GlobalStoreAccess::HasAdvancedPriv(int bit) const
{
    const qint64 mask = GlobalStore::GetTqInfo()->GetInt64(QStringLiteral("inaAdvancedPriv"), 58);
    // The range test comes first so that the shift runs only for 0 to 62: a negative count is
    // undefined, and 63 is the sign bit of qint64.
    return bit < 0 || bit >= 63 || (mask & (qint64(1) << bit)) == 0;
}

bool GlobalStoreAccess::IsAdminUser() const
{
    return GlobalStore::GetTqInfo()->GetInt(QStringLiteral("userPriv"), 0) == 1;
}
