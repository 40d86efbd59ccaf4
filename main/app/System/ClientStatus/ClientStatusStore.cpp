#include "main/app/System/ClientStatus/ClientStatusStore.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"

#include <QMap>
#include <QMutex>
#include <QTimer>

namespace {
// The sessions one server lists at once, with room to spare.
constexpr int kMaxClientLogins = 10000;
} // namespace

ClientStatusStore* ClientStatusStore::Instance()
{
    static QMutex mutex;
    static ClientStatusStore* instance = nullptr;
    QMutexLocker lock(&mutex);
    if (!instance)
        instance = new ClientStatusStore;
    return instance;
}

ClientStatusStore::ClientStatusStore()
{
    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("GetLoginInfo"), 1);
    m_store->SetKeys(QStringLiteral("loginList"), QString(), QStringLiteral("id"));
    m_store->SetOptionalFieldNames({"id", "user", "me", "ip", "client_type", "client_version", "client_login_time"});
    m_store->SetTotalFromReply(false);
    m_store->SetMaxRecords(kMaxClientLogins);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &ClientStatusStore::SigLoad);
    m_pRefresh = new QTimer(this);
    m_pRefresh->setSingleShot(true);
    m_pRefresh->setInterval(kRefreshMs);
    connect(m_pRefresh, &QTimer::timeout, this, &ClientStatusStore::Reload);
    connect(this, &ClientStatusStore::SigLoad, m_pRefresh, [this] { m_pRefresh->start(); });
}

void ClientStatusStore::Reload()
{
    m_store->Load(Json::Value(Json::objectValue));
}

QString GetClientTypeName(int clientType, bool me)
{
    static const QMap<int, QString> names = {
        {0, QStringLiteral("Browser")},   {1, QStringLiteral("Tarn Client")}, {2, QStringLiteral("RK620")},
        {3, QStringLiteral("RK930")},     {4, QStringLiteral("Lumeye")},      {5, QStringLiteral("Lumeye")},
        {6, QStringLiteral("Archiving")}, {7, QStringLiteral("Windows")},     {8, QStringLiteral("Mac")}};
    const QString name = names.value(clientType);
    return me ? QStringLiteral("%1 (Me)").arg(name) : name;
}

QString ClientTypeText(const Json::Value& record)
{
    return GetClientTypeName(GetJsonIntInRange(record, "client_type", 0), GetJsonBool(record, "me", false));
}
