/*
 * Creates the one holder on first use and serves the login record inside it; the free functions
 * are shortcuts that reach the record through Instance and read its fields under the record's own
 * lock.
 */
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"

namespace {
QMutex globalStoreMutex;
std::atomic<GlobalStore*> globalStoreInstance{nullptr};
}

struct GlobalStore::Private
{
    // Parentless, as every holder of login state: it outlives any window.
    UlvoLoginInfo loginInfo;
};

GlobalStore::GlobalStore() : d(new Private) {}

GlobalStore::~GlobalStore()
{
    delete d;
}

GlobalStore* GlobalStore::Instance()
{
    return GetOrCreateUnderLock(globalStoreInstance, globalStoreMutex, [] { return new GlobalStore; });
}

UlvoLoginInfo* GlobalStore::GetLoginInfo()
{
    return &Instance()->d->loginInfo;
}

QString GetLoginHost()
{
    return GlobalStore::GetLoginInfo()->GetHost();
}

int GetLoginPort()
{
    return GlobalStore::GetLoginInfo()->GetPort();
}

QString GetSessionId()
{
    return GlobalStore::GetLoginInfo()->GetSessionId();
}

bool IsLoginServer(const QString& host, int port)
{
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    const QString loginHost = login->GetHost();
    // The empty test matters before a login: an empty host with port 0 would otherwise match the
    // cleared record.
    return !loginHost.isEmpty() && host.compare(loginHost, Qt::CaseInsensitive) == 0 && port == login->GetPort();
}
