/*
 * Keeps a pointer to the installed store access and supplies the base class answers used when
 * there is none. GetStoreAccess picks between the two on each call, so a later installation takes
 * effect for callers that ask again rather than keep the pointer.
 */
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QPointer>
#include <QTimeZone>

namespace {
// QPointer turns null when the installed object is destroyed, so GetStoreAccess then returns to
// the defaults instead of a dangling pointer.
QPointer<UlvoStoreAccess>& Installed()
{
    static QPointer<UlvoStoreAccess> installed;
    return installed;
}
} // namespace

QDateTime UlvoStoreAccess::GetServerNow() const
{
    return QDateTime::currentDateTime();
}

int UlvoStoreAccess::GetUtcOffsetMinutes(const QDateTime& when, bool) const
{
    // Seconds become minutes: an offset of 19800 s gives 330.
    return when.toLocalTime().offsetFromUtc() / 60;
}

qint64 UlvoStoreAccess::ToTimestampInZone(const QDateTime& wallTime) const
{
    // Only the date and time fields are taken over; 12:00 marked as UTC is read as 12:00 local
    // time.
    QDateTime local(wallTime.date(), wallTime.time(), Qt::LocalTime);
    return local.toSecsSinceEpoch();
}

bool UlvoStoreAccess::IsCmsHost() const
{
    return false;
}

std::vector<int> UlvoStoreAccess::GetServerIds(bool, int) const
{
    return {};
}

QString UlvoStoreAccess::GetServerName(int) const
{
    return QString();
}

bool UlvoStoreAccess::IsServerOnline(int) const
{
    return false;
}

QString UlvoStoreAccess::GetCamGroupName(int) const
{
    return QString();
}

QVariant UlvoStoreAccess::GetServerSrcInfo(int, QString* name) const
{
    if (name)
        name->clear();
    return QVariant();
}

QMap<int, Json::Value> UlvoStoreAccess::GetArchiveTasks() const
{
    return {};
}

Json::Value UlvoStoreAccess::GetArchiveTask(int) const
{
    return Json::Value();
}

Json::Value UlvoStoreAccess::GetLayout(int) const
{
    return Json::Value();
}

bool UlvoStoreAccess::HasAdvancedPriv(int) const
{
    return true; // no mask known: nothing is withheld
}

ULVO_REGISTER_HOOK("SetStoreAccess", [] { return !Installed().isNull(); });

void SetStoreAccess(UlvoStoreAccess* access)
{
    Installed() = access;
}

UlvoStoreAccess* GetStoreAccess()
{
    // Created on first use and not deleted, so the pointer stays valid through shutdown.
    static UlvoStoreAccess* defaults = new UlvoStoreAccess;
    UlvoStoreAccess* installed = Installed().data();
    return installed ? installed : defaults;
}

bool UlvoStoreAccess::IsAdminUser() const
{
    return false;
}
