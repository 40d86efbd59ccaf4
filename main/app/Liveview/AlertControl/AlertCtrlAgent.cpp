/*
 * Keeps the last alert state of each device and replays it to the view through single-shot timers
 * that rearm one another. An update is stored, may ask for previews, is signalled at once and then
 * starts whichever timers are idle. A show pass repeats the signals and starts the hide timer,
 * whose pass hides what should flash and starts the show timer again; the beep timer runs beside
 * them. Preview requests of every agent meet in one queue under a mutex, which is trimmed from its
 * oldest end, and requests arriving in quick succession share a pass.
 */
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "resources/Liveview/UlvoLiveviewResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QRecursiveMutex>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <list>

namespace {
constexpr int DETECT_FLAG = 8192;
constexpr int BEEP_MS = 1000;
// The wait before a show pass, as HIDE_MS is the wait before a hide pass. A flashing icon is
// therefore visible for 1000 ms and hidden for 500 ms: shown at 0, hidden at 1000, shown again at
// 1500.
constexpr int SHOW_MS = 500;
constexpr int HIDE_MS = 1000;
// Serves both as the shortest gap between two passes started by requests and as the age beyond
// which a waiting request no longer opens or raises a window.
constexpr qint64 POPUP_AGE_MS = 500;

// Built on first use, so the check registered at file scope below can call it even during static
// initialisation.
AlertAgentHooks& Hooks()
{
    static AlertAgentHooks hooks;
    return hooks;
}

QDateTime Now()
{
    return Hooks().now ? Hooks().now() : QDateTime::currentDateTime();
}

struct PreviewRequest
{
    // True once a pass has taken the request up, even if no window came of it; asking again clears
    // it.
    bool handled = false;
    int camId = 0;
    QString camName;
    QDateTime requestTime;
    QPointer<QWidget> previewWin;
    int blDI = 0;
    int ioModuleId = 0;
    int diPortIdx = 0;
};

// Shared by every agent of the process.
struct PopupState
{
    // 0 turns previews off: requests are then dropped before they reach the queue.
    int maxPopout = 0;
    // The window that asked last; when it is gone, previews belong to the main widget.
    QPointer<QObject> previewParent;
    // Ordered by latest request, oldest first, so trimming from the front closes the preview that
    // has gone longest without being asked for.
    std::list<PreviewRequest> requests;
    QDateTime lastProcessing;
    // Child of the application, so it goes before the application does.
    QPointer<QTimer> delayTimer;
    // Recursive because RequestPreview calls ProcessPreviewRequests while holding the lock, and
    // that function locks it again.
    QRecursiveMutex mutex;
};

PopupState& Popups()
{
    static PopupState state;
    return state;
}

QTimer* DelayTimer(PopupState& state)
{
    if (!state.delayTimer) {
        state.delayTimer = new QTimer(QCoreApplication::instance());
        state.delayTimer->setSingleShot(true);
    }
    return state.delayTimer;
}

QObject* PreviewOwner(PopupState& state)
{
    if (state.previewParent)
        return state.previewParent;
    if (Hooks().mainWidget)
        return Hooks().mainWidget();
    UlvoDesktopHost* host = GetDesktopHost();
    return host ? host->GetMainWidget() : nullptr;
}

void RaisePreview(QWidget* window)
{
    if (Hooks().raiseWindow) {
        Hooks().raiseWindow(window);
        return;
    }
    UlvoDesktopHost* host = GetDesktopHost();
    auto* base = qobject_cast<UlvoBaseWindow*>(window);
    if (host && base)
        host->RaiseDesktopWin(base);
    else
        window->raise();
}

UlvoSrcList* SrcList()
{
    return GlobalStore::GetSrcList();
}
} // namespace

ULVO_REGISTER_HOOK("SetAlertAgentHooks.openPreview", [] { return bool(Hooks().openPreview); });
ULVO_REGISTER_SEAM("SetAlertAgentHooks.raiseWindow");
ULVO_REGISTER_SEAM("SetAlertAgentHooks.mainWidget");
ULVO_REGISTER_SEAM("SetAlertAgentHooks.writeAlarm");
ULVO_REGISTER_SEAM("SetAlertAgentHooks.stopAlarm");
ULVO_REGISTER_SEAM("SetAlertAgentHooks.now");
ULVO_HOOK_SET_SIZE(AlertAgentHooks, 6);

// Replaces the whole set: a member left empty in the argument returns to its fallback. To change
// one member, start from a copy of GetAlertAgentHooks().
void SetAlertAgentHooks(const AlertAgentHooks& hooks)
{
    Hooks() = hooks;
}

const AlertAgentHooks& GetAlertAgentHooks()
{
    return Hooks();
}

AlertCtrlAgent::AlertCtrlAgent()
    : m_pBeepTimer(new QTimer(this)), m_pShowTimer(new QTimer(this)), m_pHideTimer(new QTimer(this))
{
    qRegisterMetaType<DeviceIdentifier>("DeviceIdentifier");
    const std::pair<QTimer*, int> timers[] = {
        {m_pBeepTimer, BEEP_MS}, {m_pShowTimer, SHOW_MS}, {m_pHideTimer, HIDE_MS}};
    for (const auto& timer : timers) {
        // Single shot, because each pass decides whether another follows; the cycle ends by itself
        // once no device is in alert.
        timer.first->setSingleShot(true);
        timer.first->setInterval(timer.second);
    }
    m_pBeepTimer->setObjectName(QStringLiteral("AlertBeepTimer"));
    m_pShowTimer->setObjectName(QStringLiteral("AlertShowTimer"));
    m_pHideTimer->setObjectName(QStringLiteral("AlertHideTimer"));
    connect(m_pBeepTimer, &QTimer::timeout, this, &AlertCtrlAgent::SlotPlayBeep);
    connect(m_pShowTimer, &QTimer::timeout, this, &AlertCtrlAgent::SlotShowTimeout);
    connect(m_pHideTimer, &QTimer::timeout, this, &AlertCtrlAgent::SlotHideTimeout);

    InitLiveviewResources();
    QFile file(QStringLiteral(":/Liveview/audio/tqalarm.wav"));
    if (file.open(QIODevice::ReadOnly))
        m_Sound = WavSamples(file.readAll());
    if (m_Sound.isEmpty())
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "The alarm sound could not be read");
}

AlertCtrlAgent::~AlertCtrlAgent() = default;

QByteArray AlertCtrlAgent::WavSamples(const QByteArray& file)
{
    // The mixer takes bare samples: a header handed over with them would play as a click.
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return QByteArray();
    // Chunks follow the 12-byte RIFF header, each with a 4-byte id and a 4-byte length. After a
    // first chunk of 16 bytes, the next header is at 12 + 8 + 16 = 36 and its content at 44.
    qint64 pos = 12;
    while (pos + 8 <= file.size()) {
        const QByteArray id = file.mid(static_cast<int>(pos), 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + pos + 4);
        pos += 8;
        // A length that runs past the end of the file is cut to the bytes that are there.
        if (id == "data")
            return file.mid(static_cast<int>(pos), static_cast<int>(std::min<qint64>(size, file.size() - pos)));
        // Chunks are padded to an even length and size leaves the pad byte out: 5 bytes of content
        // move pos by 6.
        pos += size + (size & 1);
    }
    return QByteArray();
}

bool AlertCtrlAgent::IsActiveAlert(int alertType)
{
    // Clears only the detect bit: 8192 gives 0 and is inactive, 8197 gives 5 and is active. A
    // negative type is not active either.
    return (alertType & ~DETECT_FLAG) > 0;
}

void AlertCtrlAgent::StopAllTimers()
{
    m_pBeepTimer->stop();
    m_pShowTimer->stop();
    m_pHideTimer->stop();
}

void AlertCtrlAgent::StopAlarm()
{
    if (Hooks().stopAlarm)
        Hooks().stopAlarm();
    else
        AudioMixer::GetInstance()->StopBeep();
}

void AlertCtrlAgent::Start()
{
    m_blStopped = false;
    m_Items.clear();
    SlotShowTimeout();
    m_pBeepTimer->start();
}

void AlertCtrlAgent::Stop()
{
    // Set before the signal goes out, so an update that a connected slot sends back is stored but
    // starts no timer.
    m_blStopped = true;
    StopAllTimers();
    m_Items.clear();
    emit SigHideAllAlertIconFrame();
    StopAlarm();
}

// Unlike Stop, this also forgets the agent's settings and emits no hide signal. The process-wide
// maxPopout stays as it is.
void AlertCtrlAgent::Reset()
{
    m_blEnableBeep = false;
    m_blEnableIconFlash = false;
    m_FrameType = 0;
    m_blStopped = true;
    m_Items.clear();
    StopAllTimers();
    StopAlarm();
}

void AlertCtrlAgent::SetAlertSettings(bool enableBeep, bool enableIconFlash, int frameType, int maxPopout)
{
    m_blEnableBeep = enableBeep;
    m_blEnableIconFlash = enableIconFlash;
    m_FrameType = frameType;
    {
        PopupState& state = Popups();
        QMutexLocker lock(&state.mutex);
        state.maxPopout = maxPopout;
    }
    // A stopped agent only stores the settings; no signal goes out and no timer starts.
    if (m_blStopped)
        return;
    if (frameType == 0)
        emit SigHideAllAlertFrame();
    if (!enableBeep)
        StopAlarm();
    StartTimers(HasActiveAlert());
}

void AlertCtrlAgent::SlotUpdateItemAlert(DeviceIdentifier Item, int AlertType, int DetectTypes)
{
    // QMap::insert keeps the old key when an equal one exists, so the entry is removed first to
    // let the new identifier take its place.
    m_Items.remove(Item);
    m_Items.insert(Item, ItemAlertState{DetectTypes, AlertType});
    if (m_blStopped)
        return;
    PopupPreviews(Item, AlertType);
    UpdateItemAlert(Item, AlertType, DetectTypes);
    StartTimers(IsActiveAlert(AlertType));
}

void AlertCtrlAgent::UpdateItemAlert(DeviceIdentifier Item, int alertType, int detectTypes)
{
    // An exact comparison, not a bit test: the detect flag with further bits set counts as an
    // alert instead.
    const bool blDetect = alertType == DETECT_FLAG;
    const bool blFrameEnabled = m_FrameType != 0;
    const bool blAlert = IsActiveAlert(alertType);
    // Item is a copy, so the key in m_Items is untouched. DIPortIdx carries the whole port mask
    // here, not one index: 8197 gives 5, which stands for ports 0 and 2.
    if (Item.ViewType == 3 && alertType >= DETECT_FLAG)
        Item.DIPortIdx = alertType - DETECT_FLAG;
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3,
             "Alert, Item Type: %d, Item Id: %d, Alert Type: %d , DIPortIdx = %d", Item.ViewType, Item.ItemId,
             alertType, Item.DIPortIdx);
    emit SigShowAlert(Item, blAlert, blFrameEnabled);
    emit SigShowDetect(Item, blDetect, detectTypes);
}

bool AlertCtrlAgent::HasActiveAlert() const
{
    for (const ItemAlertState& state : m_Items) {
        if (IsActiveAlert(state.alertType))
            return true;
    }
    return false;
}

void AlertCtrlAgent::StartTimers(bool newAlertActive)
{
    // The two timers take turns, so either one running means the cycle is alive. Restarting it on
    // each update would keep pushing the flashing back while updates come quickly.
    if (!m_pShowTimer->isActive() && !m_pHideTimer->isActive())
        m_pShowTimer->start();
    if (m_blEnableBeep && !m_pBeepTimer->isActive() && newAlertActive)
        m_pBeepTimer->start();
}

void AlertCtrlAgent::SlotShowTimeout()
{
    // A copy: a connected slot may feed the agent an update while this pass runs.
    const QMap<DeviceIdentifier, ItemAlertState> items = m_Items;
    bool anyActive = false;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        UpdateItemAlert(it.key(), it->alertType, it->detectTypes);
        anyActive = anyActive || IsActiveAlert(it->alertType);
    }
    // Frame type 2 flashes, and another non-zero type stays steady. With nothing to flash the
    // cycle ends here until StartTimers revives it.
    if (anyActive && (m_blEnableIconFlash || m_FrameType == 2))
        m_pHideTimer->start();
}

void AlertCtrlAgent::SlotHideTimeout()
{
    const QMap<DeviceIdentifier, ItemAlertState> items = m_Items;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!IsActiveAlert(it->alertType))
            continue;
        if (m_blEnableIconFlash)
            emit SigHideAlertIcon(it.key());
        if (m_FrameType == 2)
            emit SigHideAlertFrame(it.key());
    }
    // Started even when no alert is left: the show pass then signals the current state and lets
    // the cycle end.
    m_pShowTimer->start();
}

void AlertCtrlAgent::SlotPlayBeep()
{
    // Leaves the timer idle while beeps are off; StartTimers starts it again once they are enabled
    // and a device is in alert.
    if (!m_blEnableBeep)
        return;
    if (Hooks().writeAlarm)
        Hooks().writeAlarm(m_Sound);
    else
        AudioMixer::GetInstance()->WriteBeepData(m_Sound.constData(), m_Sound.size());
    if (HasActiveAlert())
        m_pBeepTimer->start();
    else
        StopAlarm();
}

void AlertCtrlAgent::PopupPreviews(const DeviceIdentifier& Item, int alertType)
{
    if (!IsActiveAlert(alertType))
        return;
    UlvoSrcList* list = SrcList();
    if (!list)
        return;
    switch (Item.ViewType) {
    case 0: {
        const int camId = list->GetCamIdByRecServerId(Item.HbId, Item.ItemId);
        RequestPreview(camId, list->GetCamName(camId), 0, 0, 0);
        break;
    }
    case 4: {
        const int camId = GetPosPairedCamId(list, list->GetPosDeviceByRecServerId(Item.HbId, Item.ItemId));
        RequestPreview(camId, list->GetCamName(camId), 0, 0, 0);
        break;
    }
    case 3: {
        const int moduleId = list->GetIOModuleIdByRecServerId(Item.HbId, Item.ItemId);
        // Subtracted rather than masked, because 8192 is also the bit of port 13: 8192 + 8192 + 1
        // = 16385 leaves 8193, which is ports 0 and 13.
        const quint32 mask = static_cast<quint32>(alertType - DETECT_FLAG);
        for (int port = 0; port < 32; ++port) {
            if (!(mask & (1u << port)))
                continue;
            const int camId = list->GetIOPortPairedCamId(true, Item.ItemId, Item.HbId, port);
            RequestPreview(camId, list->GetCamName(camId), 1, moduleId, port);
        }
        break;
    }
    default:
        break;
    }
}

void AlertCtrlAgent::SetPreviewParent(QObject* parent)
{
    PopupState& state = Popups();
    QMutexLocker lock(&state.mutex);
    state.previewParent = parent;
}

void AlertCtrlAgent::RequestPreview(int camId, const QString& camName, int blDI, int ioModuleId, int diPortIdx)
{
    PopupState& state = Popups();
    QMutexLocker lock(&state.mutex);
    if (camId <= 0 || state.maxPopout == 0)
        return;
    auto found = state.requests.end();
    for (auto it = state.requests.begin(); it != state.requests.end(); ++it) {
        // Module and port belong to the match, so two DI ports paired with the same camera stay
        // separate requests with a window each.
        if (it->camId == camId && it->ioModuleId == ioModuleId && it->diPortIdx == diPortIdx)
            found = it;
    }
    const QDateTime now = Now();
    if (found == state.requests.end()) {
        PreviewRequest request;
        request.camId = camId;
        request.camName = camName;
        request.requestTime = now;
        request.blDI = blDI;
        request.ioModuleId = ioModuleId;
        request.diPortIdx = diPortIdx;
        state.requests.push_back(request);
    } else {
        // Moved to the back with its window pointer kept, so a preview that is still open is
        // raised instead of opened twice, and is trimmed last.
        PreviewRequest copy = *found;
        copy.handled = false;
        copy.requestTime = now;
        state.requests.erase(found);
        state.requests.push_back(copy);
    }
    if (!state.lastProcessing.isValid() || state.lastProcessing.msecsTo(now) >= POPUP_AGE_MS) {
        ProcessPreviewRequests();
        return;
    }
    QTimer* timer = DelayTimer(state);
    if (timer->isActive())
        return;
    // The timer is reused, so its earlier connection has to go first; otherwise one timeout would
    // run the pass several times.
    timer->disconnect();
    QObject::connect(timer, &QTimer::timeout, timer, &AlertCtrlAgent::ProcessPreviewRequests);
    // With the last pass at 0 ms and this request at 200 ms, the timer runs for 300 ms; requests
    // that arrive meanwhile join the same pass.
    timer->start(static_cast<int>(POPUP_AGE_MS - state.lastProcessing.msecsTo(now)));
}

void AlertCtrlAgent::ProcessPreviewRequests()
{
    PopupState& state = Popups();
    QMutexLocker lock(&state.mutex);
    const int maxPopout = state.maxPopout;
    const QDateTime now = Now();
    while (static_cast<int>(state.requests.size()) > maxPopout) {
        QPointer<QWidget> window = state.requests.front().previewWin;
        state.requests.pop_front();
        // Closed later from the event loop, not inside this loop over the queue. The window is
        // also the context object, so the call is dropped if it is destroyed first.
        if (window)
            QTimer::singleShot(10, window.data(), [window] {
                if (window)
                    window->close();
            });
    }
    for (PreviewRequest& request : state.requests) {
        // A request older than 500 ms stays queued but opens nothing, so a late pass does not pop
        // up a stale alert.
        if (request.handled || request.requestTime.msecsTo(now) > POPUP_AGE_MS)
            continue;
        // Marked before the window calls: a hook on this thread can re-enter through the recursive
        // mutex, and a nested pass then skips this request.
        request.handled = true;
        if (request.previewWin) {
            ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "Raise Preview of Camera: %d", request.camId);
            RaisePreview(request.previewWin);
            continue;
        }
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG2, "Create Preview of Camera: %d", request.camId);
        if (!Hooks().openPreview)
            continue;
        const bool di = request.blDI == 1;
        request.previewWin = Hooks().openPreview(PreviewOwner(state), request.camId, request.camName, 1, QString(),
                                                 di ? 5 : 0, di ? request.ioModuleId : 0, di ? request.diPortIdx : 0);
    }
    state.lastProcessing = now;
}

void AlertCtrlAgent::ClearPreviewRequests()
{
    PopupState& state = Popups();
    QMutexLocker lock(&state.mutex);
    state.requests.clear();
    // An invalid time makes the next request run its pass at once.
    state.lastProcessing = QDateTime();
    if (state.delayTimer)
        state.delayTimer->stop();
}

int AlertCtrlAgent::PendingPreviewCount()
{
    PopupState& state = Popups();
    QMutexLocker lock(&state.mutex);
    // Handled requests count too, since they stay queued to keep track of their windows.
    return static_cast<int>(state.requests.size());
}
