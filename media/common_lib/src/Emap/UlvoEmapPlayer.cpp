/*
 * Carries an e-map cell from Play to a painted map with live status. Play starts the worker
 * thread, whose started signal runs the load, and the worker hands its results back through this
 * player. The items have to be stored first, because handing over the picture and setting up the
 * subscription both read them back. Calls that cross threads are queued with the receiving object
 * as context. A failed load is queued again until the attempts run out, and Stop joins the thread
 * before the members it uses go away.
 */
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"

#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/EmapViewHost.h"
#include "media/common_lib/src/VideoPic.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

#define EMAP_LOG(level, ...) ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kMaxLoadAttempts = 3;

// The port is not compared, so items for different ports of one device all match it; SelectItem
// adds the port test itself.
bool Matches(const EmapItemInfo& item, const DeviceIdentifier& id)
{
    return item.hbId == id.HbId && item.id == id.ItemId && item.type == id.ViewType;
}
} // namespace

UlvoEmapPlayer::UlvoEmapPlayer() : m_Worker(this)
{
    RegisterEmapMetaTypes();
    RegisterDeviceStatusMetaTypes();
    m_pAudioOut = CreateAudioOut(this, false);
    m_Worker.moveToThread(&m_WorkerThread);
    // The worker already lives in the thread, so each start of the thread runs one load there, and
    // the signals it emits from there reach this player through the player's own event loop.
    connect(&m_WorkerThread, &QThread::started, &m_Worker, &EmapWorker::SlotLoadEmap);
    connect(&m_Worker, &EmapWorker::SigLoadEmapDone, this, &UlvoEmapPlayer::SlotLoadEmapDone);
    connect(&m_Worker, &EmapWorker::SigEmapInfoLoaded, this, &UlvoEmapPlayer::SigEmapInfoUpdated);
}

UlvoEmapPlayer::~UlvoEmapPlayer()
{
    // Stop joins the worker thread first: the worker uses this object's members, and a QThread
    // must not be destroyed while it still runs.
    Stop();
    Free();
    DeleteStatusSubscription();
}

void UlvoEmapPlayer::PreDestroy()
{
    EMAP_LOG(LOG_DEBUG2, "Emap[%d]: UlvoEmapPlayer PreDestroy() start", GetEmapId());
    // This only cancels the request and does not wait; IsReadyDestroy answers false for as long as
    // the worker is busy.
    m_Worker.Abort();
    EMAP_LOG(LOG_DEBUG2, "Emap[%d]: UlvoEmapPlayer PreDestroy() done", GetEmapId());
}

bool UlvoEmapPlayer::IsReadyDestroy()
{
    if (!m_Worker.IsBusy())
        return true;
    EMAP_LOG(LOG_INFO, "[%d] EmapWorker is still working", GetEmapId());
    return false;
}

bool UlvoEmapPlayer::Init(QWidget* parent, const QRect& displayRect, const QString&, const MediaInfo& info, int,
                          QWidget*, int renderMode, FisheyeMultiViewInfo*, bool)
{
    m_pParent = parent;
    if (!parent) {
        EMAP_LOG(LOG_DEBUG3, "Null parent window id.");
        return false;
    }
    // Free runs before the new media info is stored, so its log lines and the abort still concern
    // the old map.
    Free();
    m_MediaInfo = info;
    // m_rectShow takes only the size, while m_rectDisplay keeps the position too: a 300x200
    // rectangle at (10, 20) is shown as 300x200 at (0, 0).
    m_rectShow = QRect(0, 0, displayRect.width(), displayRect.height());
    m_rectDisplay = displayRect;
    m_RenderMode = renderMode;
    return true;
}

// Leaves the worker thread running and the item lists filled; joining the thread is left to Stop.
// A second call finds the image pointer null and releases nothing.
bool UlvoEmapPlayer::Free()
{
    EMAP_LOG(LOG_DEBUG2, "Emap[%d]: Do UlvoEmapPlayer free", GetEmapId());
    if (m_pCurrentImage) {
        m_pCurrentImage->Release();
        m_pCurrentImage = nullptr;
    }
    EMAP_LOG(LOG_DEBUG2, "Emap[%d]: UlvoEmapPlayer m_pCurrentImage released", GetEmapId());
    m_Worker.Abort();
    m_State = 0;
    m_VideoWidth = 0;
    m_VideoHeight = 0;
    EMAP_LOG(LOG_DEBUG2, "Emap[%d]: UlvoEmapPlayer free done", GetEmapId());
    return true;
}

// Returns 0 when no host is set, and 1 both for a new start and for a map that is already playing.
int UlvoEmapPlayer::Play()
{
    if (m_MediaInfo.strHost.isEmpty())
        return 0;
    EMAP_LOG(LOG_DEBUG3, "[%d]: Play() start", GetEmapId());
    if (m_State == 1) {
        EMAP_LOG(LOG_ERROR, "[%d]: Play already executed", GetEmapId());
        return 1;
    }
    if (m_pStatusReceiver)
        NotifyStatus(-2);
    // QThread::start does nothing for a thread that is still running, so a fresh load needs a Stop
    // between two calls of Play.
    m_WorkerThread.start(QThread::InheritPriority);
    m_State = 1;
    EMAP_LOG(LOG_DEBUG3, "[%d]: Play() Done", GetEmapId());
    return 1;
}

bool UlvoEmapPlayer::Stop()
{
    m_State = 0;
    EMAP_LOG(LOG_DEBUG3, "[%d]: Stop() start", GetEmapId());
    if (m_WorkerThread.isRunning()) {
        // quit takes effect only when the worker returns to its event loop, so the request is
        // aborted first to keep the wait short.
        m_Worker.Abort();
        m_WorkerThread.quit();
        m_WorkerThread.wait();
    }
    DeleteStatusSubscription();
    // m_pMediaView is a plain pointer and would dangle once the view is gone; m_pMediaViewObject
    // turns null then, so both are tested.
    if (m_pMediaView && m_pMediaViewObject)
        m_pMediaView->ClearEmap();
    EMAP_LOG(LOG_DEBUG3, "[%d]: Stop() Done", GetEmapId());
    return true;
}

bool UlvoEmapPlayer::SetDisplayRect(const QRect& rect)
{
    QMutexLocker lock(&m_RectMutex);
    if (m_rectDisplay != rect)
        m_rectDisplay = rect;
    return true;
}

bool UlvoEmapPlayer::ShowVideo(bool show)
{
    m_bShown = show;
    return true;
}

bool UlvoEmapPlayer::SetSource(const MediaInfo& info, int)
{
    m_MediaInfo = info;
    return true;
}

void UlvoEmapPlayer::SetVideoSize(int width, int height)
{
    if (width == m_VideoWidth && height == m_VideoHeight)
        return;
    m_VideoWidth = width;
    m_VideoHeight = height;
    m_rectShow = QRect(0, 0, width, height);
}

void UlvoEmapPlayer::SetMediaView(EmapViewHost* view)
{
    m_pMediaView = view;
    m_pMediaViewObject = view ? view->HostObject() : nullptr;
    if (view)
        view->SetPlayer(this);
}

void UlvoEmapPlayer::SetStatusReceiver(QObject* receiver, int channel)
{
    m_pStatusReceiver = receiver;
    m_StatusChannel = channel;
}

bool UlvoEmapPlayer::HasItem(const DeviceIdentifier& id)
{
    QMutexLocker lock(&m_ItemsMutex);
    for (const EmapItemInfo& item : qAsConst(m_EmapItems)) {
        if (Matches(item, id))
            return true;
    }
    return false;
}

void UlvoEmapPlayer::SelectItem(const DeviceIdentifier& device, bool select)
{
    QMutexLocker lock(&m_ItemsMutex);
    // Every item is written, so the former selection is cleared in the same pass. With ports 0 and
    // 1 of one module on the map, DIPortIdx 1 selects only the second; select false leaves nothing
    // selected.
    for (EmapItemInfo& item : m_EmapItems)
        item.blSelected = Matches(item, device) && item.portIdx == device.DIPortIdx ? select : false;
}

// Joins the two lists under one lock: the first selected item, then the first channel record of
// its device. The result is a default ChannelInfo when nothing is selected or the device has no
// record yet.
ChannelInfo UlvoEmapPlayer::GetSelectedChannelInfo()
{
    QMutexLocker lock(&m_ItemsMutex);
    for (const EmapItemInfo& item : qAsConst(m_EmapItems)) {
        if (!item.blSelected)
            continue;
        for (const ChannelInfo& channel : qAsConst(m_ChannelInfos)) {
            if (Matches(item, channel.GetDeviceIdentifier()))
                return channel;
        }
        break;
    }
    return ChannelInfo();
}

void UlvoEmapPlayer::SetDigitalOutState(const DeviceIdentifier& device, int outputIdx, int state)
{
    QMutexLocker lock(&m_ItemsMutex);
    for (ChannelInfo& channel : m_ChannelInfos) {
        const DeviceIdentifier id = channel.GetDeviceIdentifier();
        if (id.HbId != device.HbId || id.ItemId != device.ItemId || id.ViewType != device.ViewType)
            continue;
        // An unknown output index is skipped, not inserted, and the loop goes on so that several
        // records of one device stay alike.
        auto output = channel.DigitalOutMap.find(outputIdx);
        if (output != channel.DigitalOutMap.end())
            output->second.current_state = state;
    }
}

EmapItemInfo UlvoEmapPlayer::GetSelectedItem()
{
    QMutexLocker lock(&m_ItemsMutex);
    for (const EmapItemInfo& item : qAsConst(m_EmapItems)) {
        if (item.blSelected)
            return item;
    }
    EmapItemInfo none;
    none.portIdx = 0;
    return none;
}

EmapItemInfoList UlvoEmapPlayer::GetEmapItems()
{
    QMutexLocker lock(&m_ItemsMutex);
    // The copy lets callers walk the items without holding the mutex.
    return m_EmapItems;
}

QList<ChannelInfo> UlvoEmapPlayer::GetChannelInfos()
{
    QMutexLocker lock(&m_ItemsMutex);
    return m_ChannelInfos;
}

void UlvoEmapPlayer::RefreshStatus()
{
    if (m_pStatusSubscription)
        m_pStatusSubscription->EmitCurrentStatus();
}

int UlvoEmapPlayer::GetCamStatus(int hbId, int id)
{
    return CamStatusMgr::GetCamStatus(hbId, id);
}

int UlvoEmapPlayer::GetDoorStatus(int hbId, int id)
{
    return CamStatusMgr::GetDoorStatus(hbId, id);
}

int UlvoEmapPlayer::GetIOModuleStatus(int hbId, int id)
{
    return CamStatusMgr::GetIOModuleStatus(hbId, id);
}

int UlvoEmapPlayer::GetPosStatus(int hbId, int id)
{
    return CamStatusMgr::GetPosStatus(hbId, id);
}

EmapItemSource UlvoEmapPlayer::GetItemSource() const
{
    EmapItemSource source;
    source.ownerHbId = m_MediaInfo.HBId;
    source.host = m_MediaInfo.strHost;
    source.port = m_MediaInfo.HBPort;
    // The lambda captures nothing, so it does not depend on this player's lifetime; it looks up a
    // server's address at the time it is called.
    source.serverAddress = [](int hbId, QString* host, int* port) {
        const RecServerInfo server = GetServerInfo(hbId);
        *host = server.ip;
        *port = server.port;
    };
    return source;
}

void UlvoEmapPlayer::SetEmapItems(const EmapItemInfoList& items)
{
    QMutexLocker lock(&m_ItemsMutex);
    m_EmapItems = items;
}

void UlvoEmapPlayer::LoadEmapImage(const QImage& image, bool hideItemName, bool smallIcon)
{
    EMAP_LOG(LOG_DEBUG2, "UlvoEmapPlayer::LoadImage().start");
    if (m_pMediaView && m_pMediaViewObject) {
        EMAP_LOG(LOG_DEBUG3, "UlvoEmapPlayer: m_pMediaView->SlotLoadEmapData()");
        EmapViewHost* view = m_pMediaView;
        const EmapItemInfoList items = GetEmapItems();
        // The lambda holds its own copies of the picture and the items, so the worker may go on
        // meanwhile. With the view object as context, Qt runs it on the view's thread and drops it
        // if the view dies first.
        QMetaObject::invokeMethod(
            m_pMediaViewObject, [=] { view->SlotLoadEmapData(image, items, hideItemName, smallIcon); },
            Qt::QueuedConnection);
    }
    if (m_pStatusReceiver) {
        EMAP_LOG(LOG_DEBUG3, "UlvoEmapPlayer: CS_CONNECTING");
        NotifyStatus(1);
    }
    EMAP_LOG(LOG_DEBUG2, "UlvoEmapPlayer::LoadImage() end.");
}

// The call is queued, so the worker may use this as well as the GUI thread. The slot is found at
// run time by name and argument types: changing its signature breaks the call without a compile
// error.
void UlvoEmapPlayer::NotifyStatus(int status)
{
    QObject* receiver = m_pStatusReceiver;
    if (receiver)
        QMetaObject::invokeMethod(receiver, "SlotUpdateCamStatusByChannel", Qt::QueuedConnection,
                                  Q_ARG(int, m_StatusChannel), Q_ARG(int, 0), Q_ARG(int, status));
}

// The item list is read when the queued call runs, so it must have been stored by then.
void UlvoEmapPlayer::RequestStatusSubscription()
{
    QMetaObject::invokeMethod(
        this, [this] { SetupStatusSubscription(); }, Qt::QueuedConnection);
}

void UlvoEmapPlayer::SetupStatusSubscription()
{
    DeleteStatusSubscription();
    QList<DeviceIdentifier> devices;
    for (const EmapItemInfo& item : GetEmapItems()) {
        // Items of type 1 take no part in the subscription.
        if (item.type != 1)
            devices.append(DeviceIdentifier(item.hbId, item.id, item.type, -1));
    }
    m_pStatusSubscription = SubscribeCamStatus(devices);
    auto changed = qOverload<>(&CamStatusSubscription::SigDeviceStatusChanged);
    connect(m_pStatusSubscription, changed, this, &UlvoEmapPlayer::SigEmapInfoUpdated);
    if (m_pMediaView && m_pMediaViewObject) {
        EmapViewHost* view = m_pMediaView;
        // The view object is the context of these connections, so they end with it and the
        // captured plain pointer is not used afterwards.
        connect(m_pStatusSubscription, changed, m_pMediaViewObject, [view] { view->UpdateEmap(); });
        connect(m_pStatusSubscription, &CamStatusSubscription::SigDeviceAlertChanged, m_pMediaViewObject,
                [view](DeviceIdentifier item, int alertType, int detectTypes) {
                    view->EmitUpdateItemAlert(item, alertType, detectTypes);
                });
    }
    // The first refresh waits for the next pass of the event loop; if the subscription is deleted
    // by then, RefreshStatus finds a null pointer and does nothing.
    QTimer::singleShot(0, this, [this] { RefreshStatus(); });
}

void UlvoEmapPlayer::DeleteStatusSubscription()
{
    CamStatusSubscription* subscription = m_pStatusSubscription;
    // The member is cleared before the object goes, so code reached during the deletion cannot
    // find the dying subscription through it.
    m_pStatusSubscription = nullptr;
    if (!subscription)
        return;
    if (subscription->thread() == QThread::currentThread())
        delete subscription;
    else
        subscription->deleteLater();
}

// Records are added one by one, so a reader may see the list partly filled.
void UlvoEmapPlayer::AddChannelInfo(const ChannelInfo& channel)
{
    QMutexLocker lock(&m_ItemsMutex);
    m_ChannelInfos.append(channel);
}

void UlvoEmapPlayer::SlotLoadEmapDone(bool blSuccess)
{
    if (blSuccess) {
        m_LoadRetry = 0;
        return;
    }
    // With kMaxLoadAttempts at 3, the first and second failures in a row each queue another load
    // and the third reports status 0; a success in between starts the count again.
    ++m_LoadRetry;
    if (m_LoadRetry < kMaxLoadAttempts) {
        // The worker's requests and their replies stay on its own thread.
        QMetaObject::invokeMethod(&m_Worker, &EmapWorker::SlotLoadEmap, Qt::QueuedConnection);
        return;
    }
    NotifyStatus(0);
}
