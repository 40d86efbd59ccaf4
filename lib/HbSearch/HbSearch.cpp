#include "lib/HbSearch/HbSearch.h"
#include "dupfromtq/src/findhostsock.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QFutureWatcher>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <qendian.h>

namespace {

QMutex s_mutex; // guards the three below
QList<HbSearchInfo> s_results;
bool s_abort = false;
HbSearchEndpoints s_endpoints;

QString TextItem(const char* text, size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

HbSearchInfo InfoOf(const FHOSTRecord& record)
{
    HbSearchInfo info;
    info.port = int(record.port);
    info.item80 = int(record.pkt80);
    info.item81 = int(record.pkt81);
    info.item82 = int(record.pkt82);
    info.item83 = int(record.pkt83);
    info.item84 = int(record.pkt84);
    info.item85 = int(record.pkt85);
    info.name = TextItem(record.name, sizeof(record.name));
    info.ip = QHostAddress(qFromBigEndian(record.ip)).toString();
    info.identity = TextItem(record.hostKey, sizeof(record.hostKey));
    info.version = TextItem(record.version, sizeof(record.version));
    info.model = TextItem(record.model, sizeof(record.model));
    return info;
}

// Called with the mutex held.
void AddAnswer(const FHOSTRecord& record)
{
    const QString identity = TextItem(record.hostKey, sizeof(record.hostKey));
    for (const HbSearchInfo& known : qAsConst(s_results)) {
        if (known.identity == identity)
            return;
    }
    s_results.append(InfoOf(record));
}

void CopyAddress(char (&target)[16], const QString& ip)
{
    std::memset(target, 0, sizeof(target));
    const QByteArray latin = ip.toLatin1().left(int(sizeof(target)) - 1);
    std::memcpy(target, latin.constData(), size_t(latin.size()));
}

int LogTransport(const char* message)
{
    ULVO_LOG_TEXT(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, QString::fromUtf8(message).trimmed());
    return 0;
}

} // namespace

HbSearch::HbSearch() = default;

HbSearch::~HbSearch()
{
    QMutexLocker lock(&s_mutex);
    s_abort = true;
}

void HbSearch::StartSearch()
{
    {
        QMutexLocker lock(&s_mutex);
        s_results.clear();
    }
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        emit SigHbSearchDone();
    });
    watcher->setFuture(QtConcurrent::run(&HbSearch::DoHbSearch));
}

int HbSearch::GetHbCount()
{
    QMutexLocker lock(&s_mutex);
    return s_results.size();
}

int HbSearch::GetHbInfo(int index, HbSearchInfo& info)
{
    QMutexLocker lock(&s_mutex);
    if (index < 0 || index >= s_results.size()) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Invalid parameter!");
        return -1;
    }
    info = s_results.at(index);
    return 0;
}

int GetHbInfo(int index, HbSearchInfo& info)
{
    return HbSearch::GetHbInfo(index, info);
}

void HbSearch::SetEndpoints(const HbSearchEndpoints& endpoints)
{
    QMutexLocker lock(&s_mutex);
    s_endpoints = endpoints;
}

HbSearchEndpoints HbSearch::GetEndpoints()
{
    QMutexLocker lock(&s_mutex);
    return s_endpoints;
}

int HbSearch::DoHbSearch()
{
    HbSearchEndpoints endpoints;
    {
        QMutexLocker lock(&s_mutex);
        s_abort = false;
        endpoints = s_endpoints;
    }

    FHOSTCtx ctx;
    ctx.level1 = LogTransport;
    FHOSTRecord query{};
    query.pktA4 = 0x1020000;
    query.pktA6 = 120;
    query.packetType = 1;
    FHOSTPktDesc desc;
    desc.record = &query;
    PacketAddIds(&ctx, &desc, 0xa4, 0xa6, 0x01, 0);

    const auto aborted = [] {
        QMutexLocker lock(&s_mutex);
        return s_abort ? 1 : 0;
    };
    FHOSTSockParams local;
    CopyAddress(local.ip, endpoints.listenIp);
    local.port = endpoints.listenPort;
    local.seconds = endpoints.searchSeconds;
    // Only the listening loop consults the abort flag: a stop inside a broadcast would
    // read as a failed send.
    local.stop = aborted;
    local.ctx = &ctx;
    FHOSTSockParams destination;
    CopyAddress(destination.ip, endpoints.sendIp);
    destination.port = endpoints.sendPort;
    destination.seconds = endpoints.resendSeconds;
    destination.ctx = &ctx;

    FHOSTSearchOps ops;
    ops.lock = [](int on) {
        if (on)
            s_mutex.lock();
        else
            s_mutex.unlock();
    };
    ops.filter = [](FHOSTRecord* record) { return record->packetType == 2 || record->packetType == 6 ? 1 : 0; };
    ops.onFound = [](FHOSTRecord* record) { AddAnswer(*record); };

    if (UDPSearch(&local, &ops, &destination, &desc) != 0) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Fail to send hb search packet!");
        return -1;
    }
    return 0;
}
