#include "media/common_lib/src/CamStatus/CamStatusWorker.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/CamStatus/CamStatusMessage.h"
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <cstring>

#define STATUS_LOG(level, ...) ULVO_LOG(DebugLogger::CAM_STATUS, DebugLogger::level, __VA_ARGS__)

namespace {
// Status parts come from the server: a line shows them cut and masked like a body.
QByteArray ForLog(const QString& text)
{
    return MaskBodyForLog(text.toUtf8());
}

QMutex g_HbLock;
QMap<int, int> g_HbStatuses;

const char* const DIRECT_PATH =
    "/webapi/_______________________________________________________entry.cgi?api=ULVO.Tarnwatch.Camera.Status"
    "&version=2&method=Cycle&id_list=\"%1\"&iomoduleIds=\"%2\"&doorIds=\"%3\"&posIds=\"%4\"&cycle_time=%5"
    "&includeDeleted=true";
const char* const REDIRECT_PATH =
    "/webapi/_______________________________________________________entry.cgi?api=ULVO.Tarnwatch.CMS&version=1"
    "&method=Redirect&isMFStream=true&hbId=%6&webAPI={\"api\":\"ULVO.Tarnwatch.Camera.Status\",\"method\":"
    "\"Cycle\",\"version\":\"2\",\"id_list\":\"%1\",\"iomoduleIds\":\"%2\",\"doorIds\":\"%3\",\"posIds\":\"%4\","
    "\"cycle_time\":\"%5\",\"includeDeleted\":\"true\"}";

template <typename Map>
QString JoinKeys(const Map& map)
{
    QStringList ids;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        ids.append(QString::number(it.key()));
    return ids.join(QLatin1Char(','));
}
} // namespace

int GetHbStatus(int hbId)
{
    QMutexLocker lock(&g_HbLock);
    return g_HbStatuses.value(hbId, -1);
}

void SetHbStatus(int hbId, int status)
{
    QMutexLocker lock(&g_HbLock);
    g_HbStatuses.insert(hbId, status);
}

void ClearHbStatus()
{
    QMutexLocker lock(&g_HbLock);
    g_HbStatuses.clear();
}

CamStatusWorker::CamStatusWorker(int hbId) : m_HbId(hbId), m_pTimer(new QTimer(this)), m_pThread(new QThread)
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(0);
    connect(m_pTimer, &QTimer::timeout, this, &CamStatusWorker::GetDataAndParse);
    connect(m_pThread, &QThread::finished, m_pThread, &QObject::deleteLater);
    // The timer belongs to the worker's thread: it is stopped there, as the loop ends.
    connect(m_pThread, &QThread::finished, m_pTimer, &QTimer::stop, Qt::DirectConnection);
    moveToThread(m_pThread);
    m_pThread->start(QThread::currentThread()->priority() == QThread::IdlePriority
                         ? QThread::InheritPriority
                         : QThread::currentThread()->priority());
}

CamStatusWorker::~CamStatusWorker()
{
    Quit();
    QMutexLocker lock(&m_MfLock);
    if (m_pMf)
        m_pMf->Close();
    m_pMf.reset();
}

void CamStatusWorker::AddDevice(int id, int viewType)
{
    QMutexLocker lock(&m_Mutex);
    switch (viewType) {
    case 0:
        m_CamInfos.insert(id, CamStatusInfo());
        break;
    case 2:
        m_DoorStatuses.insert(id, 0);
        break;
    case 3:
        m_IOModuleInfos.insert(id, IOModuleStatusInfo());
        break;
    case 4:
        m_PosInfos.insert(id, PosStatusInfo());
        break;
    default:
        break;
    }
}

QString CamStatusWorker::BuildPath()
{
    QMutexLocker lock(&m_Mutex);
    const QString cycle = QString::asprintf("%f", m_CycleTimeMs / 1000.0);
    QString path = QString::fromLatin1(m_HbId == 0 ? DIRECT_PATH : REDIRECT_PATH)
                       .arg(JoinKeys(m_CamInfos), JoinKeys(m_IOModuleInfos), JoinKeys(m_DoorStatuses),
                            JoinKeys(m_PosInfos), cycle);
    if (m_HbId != 0)
        path = path.arg(m_HbId);
    return path;
}

void CamStatusWorker::Init()
{
    STATUS_LOG(LOG_DEBUG, "Init CamStatusWorker start...");
    CreateMf();
    m_pTimer->start();
    STATUS_LOG(LOG_DEBUG, "Init CamStatusWorker end...");
}

void CamStatusWorker::Quit()
{
    STATUS_LOG(LOG_DEBUG, "Quit CamStatusWorker start...");
    AbortMf();
    if (QThread::currentThread() == m_pThread) {
        m_pTimer->stop();
        m_pThread->quit();
    } else {
        // Ended directly rather than by a queued call: while the application object is being
        // destroyed (its children, this manager's workers among them, go last) queued calls
        // are no longer delivered, and the wait would never end. The aborted read returns,
        // the loop ends and the thread stops the timer on its way out.
        m_pThread->quit();
        m_pThread->wait();
    }
    STATUS_LOG(LOG_DEBUG, "Quit CamStatusWorker end...");
}

int CamStatusWorker::GetTimerInterval() const
{
    return m_pTimer->interval();
}

void CamStatusWorker::CreateMf()
{
    AbortMf();
    UrlInfo info;
    info.protocol = QStringLiteral("http");
    info.host = GetLoginHost();
    info.port = GetLoginPort();
    // The login's own protocol, also for recording servers reached through it.
    info.secure = GlobalStore::GetLoginInfo()->IsHttps();
    info.path = BuildPath();
    STATUS_LOG(LOG_DEBUG, "Create MF: ip:[%s] port:[%d] path:[%s]", qUtf8Printable(info.host), info.port,
               qUtf8Printable(info.path));
    QMutexLocker lock(&m_MfLock);
    if (m_pMf)
        m_pMf->Close();
    m_pMf.reset(new MultipartFetch(info, READ_TIMEOUT_S));
}

void CamStatusWorker::AbortMf()
{
    QMutexLocker lock(&m_MfLock);
    if (m_pMf) {
        m_pMf->Abort();
        STATUS_LOG(LOG_DEBUG, "Cam status MF is aborted!");
    }
}

QString CamStatusWorker::FetchData()
{
    MultipartFetch* mf = m_pMf.get(); // replaced only on this thread
    uint32_t length = 0;
    char type[128] = {0};
    if (!mf || mf->NextPartInfo(&length, type, int(sizeof type)) != MultipartFetch::OK ||
        length > uint32_t(MultipartFetch::PART_BUFFER_SIZE)) {
        STATUS_LOG(LOG_INFO, "Error to get next part info. HbId=%d.", m_HbId);
        return QString();
    }
    QByteArray body(int(length) + 1, '\0');
    if (length > 0 && mf->FetchContent(reinterpret_cast<uint8_t*>(body.data()), length) != MultipartFetch::OK)
        return QString();
    const QString text = QString::fromUtf8(body.constData(), int(strnlen(body.constData(), size_t(length))));
    STATUS_LOG(LOG_DEBUG3, "Multipart HbId = [%d], Data = [%s]", m_HbId, ForLog(text).constData());
    return text;
}

void CamStatusWorker::GetDataAndParse()
{
    const QString text = FetchData();
    if (text.isEmpty()) {
        if (m_FailCount >= 2)
            SetAllDisconnected();
        ++m_FailCount;
        STATUS_LOG(LOG_INFO, "Fetch data from hb [%d] failed. Set all status disconnected and wait %d ms.", m_HbId,
                   RETRY_MS);
        m_pTimer->start(RETRY_MS);
        return;
    }
    ParseData(text);
    m_FailCount = 0;
    m_pTimer->start(0);
}

void CamStatusWorker::SetAllDisconnected()
{
    QSet<DeviceIdentifier> changed;
    {
        QMutexLocker lock(&m_Mutex);
        for (auto it = m_CamInfos.begin(); it != m_CamInfos.end(); ++it) {
            CamStatusInfo fresh;
            fresh.Status = 0;
            if (it->Status != 0)
                changed.insert(Device(it.key(), 0));
            UpdateCamInfo(it.key(), fresh, &it.value(), -1);
        }
        for (auto it = m_IOModuleInfos.begin(); it != m_IOModuleInfos.end(); ++it) {
            if (it->Status != 3)
                changed.insert(Device(it.key(), 3));
            UpdateIOModuleInfo(it.key(), 3, 0);
        }
        for (auto it = m_PosInfos.begin(); it != m_PosInfos.end(); ++it) {
            if (it->Status != 9)
                changed.insert(Device(it.key(), 4));
            UpdatePosInfo(it.key(), 9, 0);
        }
    }
    if (!changed.isEmpty())
        emit SigDeviceStatusChanged(changed);
}

void CamStatusWorker::ParseData(const QString& text)
{
    CamStatusMessage m;
    if (!ParseCamStatusMessage(text, &m)) {
        STATUS_LOG(LOG_ERROR, "Incorrect multipart data [%s]", ForLog(text).constData());
        return;
    }
    QSet<DeviceIdentifier> changed;
    ParseCamDIStatus(m, &changed);
    ParseCameraStatus(m, &changed);
    ParseDoorStatus(m, &changed);
    ParseIOModuleStatus(m, &changed);
    ParsePosStatus(m, &changed);
    if (!changed.isEmpty())
        emit SigDeviceStatusChanged(changed);
    for (const StatusEntry& e : qAsConst(m.hbStatuses))
        ParseHbStatus(e.id, e.status, e.text);
    STATUS_LOG(LOG_DEBUG2, "AlertLastTime(new/origin): (%lld, %lld), AlertDelayedLastTime: (%lld, %lld)",
               static_cast<long long>(m.alertLastTime), static_cast<long long>(m_AlertLastTime),
               static_cast<long long>(m.alertDelayedLastTime), static_cast<long long>(m_AlertDelayedLastTime));
    if (m.alertLastTime > m_AlertLastTime) {
        emit SigNeedToReloadAlert(true);
        m_AlertLastTime = m.alertLastTime;
    }
    if (m.alertDelayedLastTime > m_AlertDelayedLastTime) {
        emit SigNeedToReloadAlert(false);
        m_AlertDelayedLastTime = m.alertDelayedLastTime;
    }
}

void CamStatusWorker::ParseCamDIStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed)
{
    QMutexLocker lock(&m_Mutex);
    STATUS_LOG(LOG_DEBUG3, "strCamDIStatus [%s]", ForLog(m.camDISection).constData());
    for (const StatusEntry& e : m.camDIs) {
        const DeviceIdentifier d = Device(e.id, 0, e.status);
        changed->remove(d); // the last value for a camera wins
        changed->insert(d);
    }
}

void CamStatusWorker::ParseCameraStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed)
{
    QMutexLocker lock(&m_Mutex);
    for (const CamStatusEntry& e : m.cameras) {
        STATUS_LOG(LOG_DEBUG3, "ParseCameraStatus [%s]", ForLog(e.text).constData());
        auto stored = m_CamInfos.find(e.camId);
        if (stored == m_CamInfos.end())
            continue;
        CamStatusInfo fresh;
        fresh.Status = e.status;
        fresh.AlertType = e.alertType;
        fresh.TriggeredEvt = e.triggeredEvt;
        fresh.Volume = e.volume;
        fresh.blMuted = e.muted;
        if (e.hasDetail) {
            fresh.AcapDetInfoVec = ParseAcapDetectInfo(e.detail);
            if (unsigned(fresh.TriggeredEvt) >= 0x1000000u) {
                for (AcapDetectInfo& info : fresh.AcapDetInfoVec) {
                    const unsigned shift = unsigned(24 + info.AppIdx) % 32u;
                    if (unsigned(fresh.TriggeredEvt) & (1u << shift))
                        info.blDetected = true;
                }
            }
        }
        if (m_HbId != 0) {
            const int hb = GetHbStatus(m_HbId);
            if (hb != -1 && hb != 0)
                fresh.Status = 0;
        }
        if (fresh.Status != stored->Status)
            changed->insert(Device(e.camId, 0));
        fresh.DetectTypes = m.detectTypes.value(e.camId, 0);
        int diPort = -1;
        auto inSet = changed->constFind(Device(e.camId, 0));
        if (inSet != changed->constEnd())
            diPort = inSet->DIPortIdx;
        if (diPort >= 0)
            fresh.AlertType += diPort;
        UpdateCamInfo(e.camId, fresh, &stored.value(), diPort);
    }
}

void CamStatusWorker::UpdateCamInfo(int id, const CamStatusInfo& fresh, CamStatusInfo* stored, int diPort)
{
    if (fresh.Status != stored->Status) {
        STATUS_LOG(LOG_DEBUG2, "Camera Status, HbId: %d, Cam Id: %d, Status: %d", m_HbId, id, fresh.Status);
        stored->Status = fresh.Status;
        emit SigDeviceStatusChanged(Device(id, 0), stored->Status);
    }
    if (fresh.Volume != stored->Volume || fresh.blMuted != stored->blMuted) {
        STATUS_LOG(LOG_DEBUG2, "Camera Audio, HbId: %d, Cam Id: %d, blMute: %d, Volume: %d", m_HbId, id,
                   int(fresh.blMuted), fresh.Volume);
        stored->Volume = fresh.Volume;
        stored->blMuted = fresh.blMuted;
        emit SigDeviceAudioChanged(Device(id, 0), stored->blMuted, stored->Volume);
    }
    if (fresh.AlertType != stored->AlertType || fresh.DetectTypes != stored->DetectTypes) {
        STATUS_LOG(LOG_DEBUG2, "Camera Alert, HbId: %d, Cam Id: %d, Alert Type: %d", m_HbId, id, fresh.AlertType);
        stored->AlertType = diPort >= 0 ? fresh.AlertType - diPort : fresh.AlertType;
        stored->DetectTypes = fresh.DetectTypes;
        emit SigDeviceAlertChanged(Device(id, 0, diPort), stored->AlertType, stored->DetectTypes);
    }
    if (fresh.TriggeredEvt != stored->TriggeredEvt) {
        STATUS_LOG(LOG_DEBUG2, "Camera TriggeredEvt, HbId: %d, Cam Id: %d, Alert Type: %d", m_HbId, id,
                   fresh.TriggeredEvt);
        stored->TriggeredEvt = fresh.TriggeredEvt;
        emit SigDeviceTriggeredEvent(Device(id, 0), stored->TriggeredEvt);
    }
    if (fresh.AcapDetInfoVec != stored->AcapDetInfoVec) {
        STATUS_LOG(LOG_DEBUG2, "HbId=[%d] CamId=[%d] acap info is changed.", m_HbId, id);
        stored->AcapDetInfoVec = fresh.AcapDetInfoVec;
        emit SigAcapInfoChanged(Device(id, 0), stored->AcapDetInfoVec);
    }
}

void CamStatusWorker::ParseDoorStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed)
{
    QMutexLocker lock(&m_Mutex);
    STATUS_LOG(LOG_DEBUG3, "ParseDoorStatus [%s]", ForLog(m.doorSection).constData());
    for (const StatusEntry& e : m.doors) {
        auto stored = m_DoorStatuses.find(e.id);
        if (stored == m_DoorStatuses.end())
            continue;
        if (e.status != stored.value())
            changed->insert(Device(e.id, 2));
        stored.value() = e.status;
    }
}

void CamStatusWorker::ParseIOModuleStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed)
{
    QMutexLocker lock(&m_Mutex);
    STATUS_LOG(LOG_DEBUG3, "Parse IO Module Status [%s]", ForLog(m.ioModuleSection).constData());
    for (const StatusEntry& e : m.ioModules) {
        auto stored = m_IOModuleInfos.find(e.id);
        if (stored == m_IOModuleInfos.end())
            continue;
        if (e.status != stored->Status)
            changed->insert(Device(e.id, 3));
        UpdateIOModuleInfo(e.id, e.status, e.alertType);
        STATUS_LOG(LOG_DEBUG3, "IO module alert changed result id[%d] status[%d] LA[%d]", e.id, e.status, e.alertType);
    }
}

void CamStatusWorker::UpdateIOModuleInfo(int id, int status, int alert)
{
    IOModuleStatusInfo& stored = m_IOModuleInfos[id];
    stored.Status = status;
    STATUS_LOG(LOG_DEBUG2, "IOModule Alert, HbId: %d, Id: %d, AlertType: %d", m_HbId, id, alert);
    const int previous = stored.AlertType;
    stored.AlertType = alert;
    emit SigDeviceAlertChanged(Device(id, 3, previous - 0x2000), alert, 0);
}

void CamStatusWorker::ParsePosStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed)
{
    QMutexLocker lock(&m_Mutex);
    STATUS_LOG(LOG_DEBUG3, "ParsePosStatus [%s]", ForLog(m.posSection).constData());
    for (const StatusEntry& e : m.posDevices) {
        auto stored = m_PosInfos.find(e.id);
        if (stored == m_PosInfos.end())
            continue;
        if (e.status != stored->Status)
            changed->insert(Device(e.id, 4));
        UpdatePosInfo(e.id, e.status, e.alertType);
    }
}

void CamStatusWorker::UpdatePosInfo(int id, int status, int alert)
{
    PosStatusInfo& stored = m_PosInfos[id];
    if (status != stored.Status) {
        STATUS_LOG(LOG_DEBUG2, "Pos Status, HbId: %d, Id: %d, AlertType: %d", m_HbId, id, status);
        stored.Status = status;
        emit SigDeviceStatusChanged(Device(id, 4), status);
    }
    if (alert != stored.AlertType) {
        STATUS_LOG(LOG_DEBUG2, "Pos Alert, HbId: %d, Id: %d, AlertType: %d", m_HbId, id, alert);
        stored.AlertType = alert;
        emit SigDeviceAlertChanged(Device(id, 4), alert, 0);
    }
}

void CamStatusWorker::ParseHbStatus(int hbId, int status, const QString& text)
{
    STATUS_LOG(LOG_DEBUG3, "ParseHbStatus [%s]", ForLog(text).constData());
    if (GetHbStatus(hbId) == -1) {
        STATUS_LOG(LOG_ERROR, "Can't find Hb id = [%d]", hbId);
        return;
    }
    SetHbStatus(hbId, status);
}

CamStatusInfo CamStatusWorker::GetCamInfo(int id, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    if (found)
        *found = m_CamInfos.contains(id);
    return m_CamInfos.value(id, CamStatusInfo());
}

IOModuleStatusInfo CamStatusWorker::GetIOModuleInfo(int id, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    if (found)
        *found = m_IOModuleInfos.contains(id);
    return m_IOModuleInfos.value(id, IOModuleStatusInfo());
}

int CamStatusWorker::GetDoorStatus(int id, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    if (found)
        *found = m_DoorStatuses.contains(id);
    return m_DoorStatuses.value(id, 0);
}

PosStatusInfo CamStatusWorker::GetPosInfo(int id, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    if (found)
        *found = m_PosInfos.contains(id);
    return m_PosInfos.value(id, PosStatusInfo());
}
