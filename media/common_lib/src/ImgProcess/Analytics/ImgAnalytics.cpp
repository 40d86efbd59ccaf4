/*
 * Runs a detector over a player's pictures and draws its result on an overlay above the video.
 * Init binds the tile, player and view, SetAnalyticsType creates the detector, and Start resets
 * it; in live use the paint handler SlotDraw drives starting and stopping. OnPictureShown feeds
 * pictures to the detector, which writes m_Result for the overlay and, in smart search, for the
 * alarm signals. m_ProcessMutex covers the detector and its result; where locks are nested, it is
 * taken before the zone, player or alarm mutex. Keep that order, as frames and painting may run on
 * different threads.
 */
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/ImageFactory.h"
#include "lib/Tools/UlvoListener.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/ImgProcess/Analytics/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/BlockAverageRequest.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/PictureWatch.h"
#include "media/common_lib/src/ImgProcess/TallyCounter.h"
#include "media/common_lib/src/ImgProcess/VirtualFence.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaUtils.h"
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <climits>

// Registers the overlay's images (arrows, fence marks, counter panels, handles) once.
static void InitAnalyticsImages()
{
    // Q_INIT_RESOURCE makes resources usable that are linked in from a static library; the local
    // static lets it run on the first call only.
    static const bool done = [] {
        Q_INIT_RESOURCE(UlvoAnalytics);
        return true;
    }();
    (void)done;
}

#define ANALYTICS_LOG(level, ...) ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::level, __VA_ARGS__)

ImgAnalytics::ImgAnalytics(QObject* parent) : QObject(parent)
{
    InitAnalyticsImages();
    for (UlvoOSDButton& handle : m_Handles) {
        handle.SetVisible(false);
        handle.SetSwapRGB(false);
    }
    // Every tile has one of these: the pictures are decoded once and shared.
    ImageFactory& images = ImageFactory::GetInstance();
    m_Images[0] = images.GetImage(QStringLiteral(":/images/la/arrow_green.png"));
    m_Images[1] = images.GetImage(QStringLiteral(":/images/la/arrow_red.png"));
    m_Images[2] = images.GetImage(QStringLiteral(":/images/la/virtual_fence_bt_01.png"));
    m_Images[3] = images.GetImage(QStringLiteral(":/images/la/virtual_fence_bt_04.png"));
    m_AlertTimer.start();
    m_Zone.SetAnalyticsType(m_nType);
}

ImgAnalytics::~ImgAnalytics()
{
    // A player that outlives this object must not call into it any more.
    RemoveHook();
    ReleaseDetector();
    // The overlay is a child widget, so its parent may have deleted it already; the guarded
    // pointer is then null and the delete does nothing.
    delete m_pPaintArea.data();
}

// Leaves the picture as it is; the analysis happens in OnPictureShown.
int ImgAnalytics::ProcessPicture(VideoPic*)
{
    return 1;
}

UlvoMpeg4Player* ImgAnalytics::BoundPlayer() const
{
    return m_pMediaPlayer.data();
}

AnalyticsTile* ImgAnalytics::Tile() const
{
    // The container is held as a QObject, so the cast goes sideways to the tile interface. Null
    // means that the container is gone or is no analytics tile, and callers must check for it.
    return m_pContainer ? dynamic_cast<AnalyticsTile*>(m_pContainer.data()) : nullptr;
}

// The player calls the hook under its hook mutex, and the smart search's analysis then
// takes m_PlayerMutex; so the player's hook is changed outside m_PlayerMutex, or the two
// threads could each hold the mutex the other waits for. Players die on the GUI thread,
// where the hook is changed, so the pointer stays good meanwhile.
void ImgAnalytics::RemoveHook()
{
    UlvoMpeg4Player* player = BoundPlayer();
    // Only this object's own hook is taken out; one that another object has since installed stays.
    if (player && player->GetMediaDataProcess() == this)
        player->SetMediaDataProcess(nullptr);
}

void ImgAnalytics::InstallHook()
{
    if (UlvoMpeg4Player* player = BoundPlayer())
        player->SetMediaDataProcess(this);
}

void ImgAnalytics::RepaintView()
{
    QWidget* widget = m_pViewWidget.data();
    if (!widget)
        return;
    // The live analysis re-applies the zone on the display thread: widgets repaint on theirs.
    if (QThread::currentThread() == widget->thread())
        widget->update();
    else
        QMetaObject::invokeMethod(widget, "update", Qt::QueuedConnection);
}

// The tile, player and view are checked before anything is changed, so a failed Init leaves an
// earlier binding as it was. A successful one drops the detector, so SetAnalyticsType has to
// follow before pictures are analysed.
bool ImgAnalytics::Init(QObject* container, int usage)
{
    AnalyticsTile* tile = container ? dynamic_cast<AnalyticsTile*>(container) : nullptr;
    if (!tile) {
        ANALYTICS_LOG(LOG_ERROR, "Init ImgAnalytics with null UlvoOsdPanelContainer");
        return false;
    }
    auto* player = dynamic_cast<UlvoMpeg4Player*>(tile->GetPlayer());
    if (!player) {
        ANALYTICS_LOG(LOG_ERROR, "Init ImgAnalytics with null UlvoMpeg4Player");
        return false;
    }
    auto* view = dynamic_cast<WidgetView*>(player->GetVideoView());
    if (!view || !view->GetWidget()) {
        ANALYTICS_LOG(LOG_ERROR, "Init ImgAnalytics with null WidgetView");
        return false;
    }
    ReleaseDetector();
    m_nState = STATE_READY;

    m_pViewWidget = view->GetWidget();
    m_rectView = m_pViewWidget->rect();
    m_Zone.SetViewRect(m_rectView);
    {
        QMutexLocker lock(&m_PlayerMutex);
        m_pMediaPlayer = player;
    }
    m_MediaInfo = tile->GetMediaInfo();
    m_pContainer = container;
    m_nUsage = usage;

    delete m_pPaintArea.data();
    m_pPaintArea = new AnalyticsPaintArea(m_pViewWidget);
    // The overlay keeps pointing at this object's handles and result, which is why the destructor
    // deletes it.
    m_pPaintArea->SetHandles(m_Handles, &m_Result);
    m_pPaintArea->setGeometry(m_rectView);
    m_pPaintArea->setMouseTracking(true);
    m_pPaintArea->setStyleSheet(QStringLiteral("QWidget {background: transparent;}"));
    m_pPaintArea->hide();

    // Deleting the old listener also removes its event filter and its connections, so a repeated
    // Init does not handle each event twice.
    delete m_pListener;
    m_pListener = new UlvoListener(this);
    m_pViewWidget->installEventFilter(m_pListener);
    // In live use the zone is not edited on the video, so the mouse signals stay unconnected
    // there.
    if (usage != USAGE_LIVE) {
        connect(m_pListener, &UlvoListener::SigMouseLeftClicked, this, &ImgAnalytics::SlotHandleMousePress);
        connect(m_pListener, &UlvoListener::SigMouseLeftReleased, this, &ImgAnalytics::SlotHandleMouseRelease);
        connect(m_pListener, &UlvoListener::SigMouseMoveListened, this, &ImgAnalytics::SlotHandleMouseMove);
    }
    connect(m_pListener, &UlvoListener::SigPaintListened, this, &ImgAnalytics::SlotDraw);
    connect(m_pListener, &UlvoListener::SigResizeListened, this, &ImgAnalytics::SlotHandleResizeView);

    if (usage == USAGE_SMART_SEARCH)
        player->SetDisplayAllPictures(1);
    return true;
}

// The caller owns the result; type 0 and unknown types give null, which means no analysis.
// ResetAnalysis casts the detector by these same numbers for 7 and 8, so a change here must be
// made there too.
Detection* ImgAnalytics::CreateDetector(int type)
{
    switch (type) {
    case 1:
        return new MotionDetection();
    case 2:
        return new MissingObject();
    case 3:
        return new ForeignObject();
    case 4:
        return new CamOcclusion();
    case 5:
        return new FocusLost();
    case 6:
        return new Loitering();
    case 7:
        return new TallyCounter();
    case 8:
        return new VirtualFence();
    default:
        return nullptr;
    }
}

bool ImgAnalytics::ReleaseDetector()
{
    {
        // A picture being analysed holds this mutex throughout, so the detector is not deleted
        // under it.
        QMutexLocker lock(&m_ProcessMutex);
        delete m_pDetector;
        m_pDetector = nullptr;
    }
    // The mask keeps its cells: without a detector nothing reads it until the next zone.
    {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.ClearRegion();
        m_Zone.SetObjectBox(QRect(0, 0, 0, 0));
        m_Zone.ClearSelection();
    }
    return true;
}

bool ImgAnalytics::SetReady()
{
    QMutexLocker lock(&m_PlayerMutex);
    if (!m_pMediaPlayer)
        return false;
    m_nState = STATE_READY;
    return true;
}

bool ImgAnalytics::Start()
{
    {
        QMutexLocker lock(&m_PlayerMutex);
        // The mutex is let go at the end of this block because ResetAnalysis takes it again.
        if (!m_pMediaPlayer)
            return false;
    }
    // A smart search that is already running keeps its result; in the other usages a second Start
    // begins the analysis afresh.
    if (m_nUsage == USAGE_SMART_SEARCH && m_nState == STATE_ANALYSING)
        return true;
    m_nState = STATE_ANALYSING;
    ResetAnalysis();
    return true;
}

bool ImgAnalytics::Stop()
{
    if (m_nState == STATE_IDLE)
        return true;
    // This has to come before the state changes, as ProcessSmartSearchAlarm does nothing outside
    // STATE_ANALYSING. The null result makes it close an alarm that is still open.
    if (m_nUsage == USAGE_SMART_SEARCH && m_nState == STATE_ANALYSING) {
        QMutexLocker lock(&m_ProcessMutex);
        ProcessSmartSearchAlarm(nullptr);
    }
    RestoreHandles();
    if (m_pPaintArea)
        m_pPaintArea->HideAll();
    m_nState = STATE_IDLE;
    {
        QMutexLocker lock(&m_ProcessMutex);
        if (m_pDetector)
            m_pDetector->Reset();
    }
    RepaintView();
    return true;
}

// The new detector replaces the old one under the lock, then InitDetector, which locks for itself,
// gives it the stored size, sensitivity, step and direction. False means that the type has no
// detector.
bool ImgAnalytics::SetAnalyticsType(int type)
{
    {
        QMutexLocker lock(&m_ProcessMutex);
        delete m_pDetector;
        m_nType = type;
        m_pDetector = CreateDetector(type);
    }
    m_Zone.SetAnalyticsType(type);
    InitDetector();
    return HasDetector();
}

// The detector may be gone again once the lock is released, so code that uses the pointer tests it
// anew under m_ProcessMutex.
bool ImgAnalytics::HasDetector()
{
    QMutexLocker lock(&m_ProcessMutex);
    return m_pDetector != nullptr;
}

bool ImgAnalytics::SetSensitivity(int value)
{
    // The value is kept even without a detector, and InitDetector passes it to the next one; false
    // only says that no detector took it now.
    m_nSensitivity = value;
    QMutexLocker lock(&m_ProcessMutex);
    if (!m_pDetector)
        return false;
    m_pDetector->SetSensitivity(value);
    return true;
}

// Both values are only stored here. The direction reaches the detector through ApplyDirectionMask
// and the dwell time at the next ResetAnalysis; unknown keys are ignored.
void ImgAnalytics::SetIntParam(int key, int value)
{
    if (key == PARAM_DIRECTION)
        m_nDirectionOption = value;
    else if (key == PARAM_DWELL)
        m_nDwellSec = value;
}

bool ImgAnalytics::SetParam(int value)
{
    m_nFrameStep = value;
    int step = 0;
    {
        QMutexLocker lock(&m_ProcessMutex);
        if (!m_pDetector)
            return false;
        m_pDetector->SetParam(value);
        // The step is read back because the detector decides which value it uses; that one goes
        // into the media info, while m_nFrameStep keeps the value asked for.
        step = m_pDetector->GetParam();
    }
    // The display thread reads the media info under the player mutex (one mutex at a time
    // on this thread).
    QMutexLocker lock(&m_PlayerMutex);
    if (m_MediaInfo.CamId != -1)
        m_MediaInfo.FrameStep = step;
    return true;
}

void ImgAnalytics::SetMediaInfo(const MediaInfo& info)
{
    MediaInfo copy = info;
    {
        QMutexLocker lock(&m_ProcessMutex);
        // The detector's own step overrides the caller's, so new media info does not undo an
        // earlier SetParam.
        if (m_pDetector)
            copy.FrameStep = m_pDetector->GetParam();
    }
    QMutexLocker lock(&m_PlayerMutex);
    m_MediaInfo = copy;
}

// Returns true only when the size differs from the last one; the detector has then been set up
// again, and the caller must refit whatever depends on the working size.
bool ImgAnalytics::UpdateVideoSize(QSize size)
{
    if (size == QSize(m_nFrameWidth, m_nFrameHeight))
        return false;
    m_nFrameWidth = size.width();
    m_nFrameHeight = size.height();
    InitDetector();
    return true;
}

// The caller holds m_ProcessMutex and has checked that there is a detector. An option other than 0
// or 1 leaves the mask as it is.
void ImgAnalytics::ApplyDirectionMask()
{
    if (m_nDirectionOption == 0)
        m_pDetector->SetDirectionMask(1);
    else if (m_nDirectionOption == 1)
        m_pDetector->SetDirectionMask(3);
}

void ImgAnalytics::InitDetector()
{
    QMutexLocker lock(&m_ProcessMutex);
    if (!m_pDetector)
        return;
    m_pDetector->Init(m_nFrameWidth, m_nFrameHeight, m_nSensitivity, m_nFrameStep);
    ApplyDirectionMask();
    // The working size is read after this call and passed to the zone, whose mask ResetAnalysis
    // later gives to the detector as its region.
    m_pDetector->CalcScale();
    QMutexLocker zone(&m_ZoneMutex);
    m_Zone.SetWorkSize(m_pDetector->GetWorkWidth(), m_pDetector->GetWorkHeight());
}

void ImgAnalytics::HideHandlesForAnalysis()
{
    // A quadrilateral uses four handles and a line two; the quadrilateral wins if both flags are
    // set. Only the images and the dragging go, since ResetAnalysis still reads the handles'
    // centres as the ends of the line.
    const int count = (m_nEditFlags & EDIT_QUADRILATERAL) ? 4 : (m_nEditFlags & EDIT_LINE) ? 2 : 0;
    for (int i = 0; i < count; ++i) {
        m_Handles[i].SetImages(QString(), QString(), QString(), QString(), QString());
        m_Handles[i].SetDraggable(false);
    }
}

// Hands the current zone, line and limits to the detector and clears the result, the frame counter
// and the alarm fields. Edits to the zone therefore count from the next call on. The caller must
// hold none of the mutexes, as they are taken here in turn.
void ImgAnalytics::ResetAnalysis()
{
    {
        QMutexLocker lock(&m_ProcessMutex);
        if (m_pDetector)
            m_pDetector->Reset();
    }
    {
        QMutexLocker lock(&m_PlayerMutex);
        m_nFrameCounter = 0;
    }
    HideHandlesForAnalysis();
    {
        QMutexLocker lock(&m_ProcessMutex);
        const int viewW = m_rectView.width();
        const int viewH = m_rectView.height();
        // Without a view size there is nothing to convert zone geometry from.
        if (m_nFrameWidth > 0 && m_pDetector && viewW > 0 && viewH > 0) {
            const QRect box = m_Zone.GetObjectBox();
            const int w = m_pDetector->GetWorkWidth();
            const int h = m_pDetector->GetWorkHeight();
            // Scales a handle's centre from view to working coordinates: with a view 640 wide and
            // a working picture 160 wide, x = 320 becomes 80.
            auto toWork = [&](int index) {
                const QPoint p = m_Handles[index].GetCenter();
                return QPoint(p.x() * w / viewW, p.y() * h / viewH);
            };
            switch (m_nType) {
            case 3:
                // Type 3 gets its minimum size in frame pixels, not in working pixels as type 7
                // does: a box 64 wide in a 640 wide view of a 1920 wide frame gives 192.
                m_pDetector->SetMinObjectSize(int(double(m_nFrameWidth) * box.width() / viewW),
                                              int(double(m_nFrameHeight) * box.height() / viewH));
                break;
            case 6:
                m_pDetector->SetDwellSeconds(m_nDwellSec);
                break;
            case 7:
                ApplyDirectionMask();
                m_pDetector->SetMinObjectSize(w * box.width() / viewW, h * box.height() / viewH);
                static_cast<TallyCounter*>(m_pDetector)->SetLine(toWork(0), toWork(1));
                break;
            case 8:
                ApplyDirectionMask();
                m_pDetector->SetMinObjectSize(w, h);
                static_cast<VirtualFence*>(m_pDetector)->SetLine(toWork(0), toWork(1));
                break;
            default:
                break;
            }
            QMutexLocker zone(&m_ZoneMutex);
            m_pDetector->SetRegion(m_Zone.GetMask());
        }
        m_Result = DetectResult();
        // The revision goes up with each result written or cleared.
        ++m_nResultRevision;
    }
    QMutexLocker lock(&m_AlarmMutex);
    // The alarm is forgotten without a signal; an end signal comes only from
    // ProcessSmartSearchAlarm.
    m_nAlarmStart = -1;
    m_nAlarmEnd = -1;
    m_bAlarmOpen = false;
}

void ImgAnalytics::OnPictureShown(VideoPic* picture)
{
    if (!picture || !HasDetector())
        return;
    if (m_nUsage == USAGE_SMART_SEARCH) {
        AnalyzeFrameForSmartSearch(picture);
        return;
    }
    // A new picture size changes the working size, so the region is built again from its own
    // string, then the handles, buttons and object size follow. This comes before the state test
    // so that the zone fits the picture even while nothing is analysed.
    if (UpdateVideoSize(QSize(picture->m_Width, picture->m_Height))) {
        QMutexLocker lock(&m_ZoneMutex);
        m_Zone.SetRegionString(m_Zone.GetRegionString());
        m_Zone.RememberHandlePositions();
        lock.unlock();
        SyncButtonsFromZone();
        SetObjectSize(m_nObjectSize);
    }
    if (m_nState != STATE_ANALYSING)
        return;
    QMutexLocker lock(&m_ProcessMutex);
    const int64_t now = GetCurrentMSecs();
    // The unsigned cast covers a clock that is set back: a difference of -5 becomes a huge number,
    // so the picture is analysed at once and the analysis does not stall until the clock catches
    // up.
    if (m_pDetector && uint64_t(now - m_nLastAnalysisMs) > uint64_t(LIVE_INTERVAL_MS)) {
        m_pDetector->ProcessFrame(picture, &m_Result);
        ++m_nResultRevision;
        m_nLastAnalysisMs = now;
        // The next picture analysed is the first one shown after the interval: its decoder
        // averages its rows into the working picture while converting them.
        if (picture->m_pAverageRequest)
            picture->m_pAverageRequest->Ask(m_pDetector->GetBlockGrid(), now + LIVE_INTERVAL_MS + 1);
    }
}

void ImgAnalytics::AnalyzeFrameForSmartSearch(VideoPic* picture)
{
    UlvoMpeg4Player* player = nullptr;
    int fisheyeRegion = -1;
    int eventId = 0;
    {
        QMutexLocker lock(&m_PlayerMutex);
        const int step = m_nFrameStep;
        // Analyses one picture in every step * 10: with step 2 these are counts 0, 20, 40 and so
        // on. ResetAnalysis sets the counter to 0, so the first picture after it is not skipped.
        if (m_nState == STATE_ANALYSING && m_MediaInfo.FrameStep > 0 && step > 0 &&
            m_nFrameCounter % (step * 10) != 0) {
            ++m_nFrameCounter;
            return;
        }
        // The fields are copied so that the mutex can be released; the calls below lock it again
        // themselves.
        player = m_pMediaPlayer.data();
        fisheyeRegion = m_MediaInfo.FisheyeRegionType;
        eventId = m_MediaInfo.EventId;
    }
    if (player && player->GetState() == 0) {
        ANALYTICS_LOG(LOG_ERROR, "Player stop or m_pMediaPlayer is nullptr");
        return;
    }
    VideoPic* viewPicture = nullptr;
    if (fisheyeRegion != -1) {
        VideoView* view = player ? player->GetVideoView() : nullptr;
        // With a fisheye region set, the view's last queued picture is analysed in place of the
        // one passed in. It is released at the end of the method, so a return added in between
        // would leak it.
        viewPicture = view ? view->GetLastQueuedPic() : nullptr;
        if (!viewPicture) {
            ANALYTICS_LOG(LOG_ERROR, "Null pProcessImg");
            return;
        }
        picture = viewPicture;
    }
    const bool changed = UpdateVideoSize(QSize(picture->m_Width, picture->m_Height));
    if (m_nState == STATE_ANALYSING) {
        // Another size or event makes the gathered state useless, so the detector starts over
        // before it sees this picture.
        if (changed || eventId != m_nLastEventId) {
            ResetAnalysis();
            Start();
            m_nLastEventId = eventId;
        }
        QMutexLocker lock(&m_ProcessMutex);
        if (m_pDetector) {
            m_pDetector->ProcessFrame(picture, &m_Result);
            ++m_nResultRevision;
            ProcessSmartSearchAlarm(&m_Result);
        }
    } else if (m_nState == STATE_READY && player && player->GetState() == 1) {
        // Not under the player mutex: Stop takes the processing mutex before it.
        InitDetector();
    }
    {
        QMutexLocker lock(&m_PlayerMutex);
        ++m_nFrameCounter;
    }
    if (viewPicture)
        viewPicture->Release();
}

// Joins single detections into alarms with one start and one end signal. Both callers hold
// m_ProcessMutex; a null result means that the analysis is stopping and ends an open alarm at
// once.
void ImgAnalytics::ProcessSmartSearchAlarm(const DetectResult* result)
{
    int64_t now = 0;
    int lengthSec = 0;
    int eventId = 0;
    {
        QMutexLocker lock(&m_PlayerMutex);
        if (m_nState != STATE_ANALYSING || !m_pMediaPlayer || m_MediaInfo.CamId == -1)
            return;
        now = m_pMediaPlayer->GetPlayTime(1);
        lengthSec = m_MediaInfo.StopTime - m_MediaInfo.StartTime;
        eventId = m_MediaInfo.EventId;
    }
    // The margin widens the alarm on both sides. In a 60 s clip with type 1 it is 10000 ms:
    // detections from 25000 to 30000 give an alarm from 15000 to 40000. Type 3 adds 5000.
    int64_t margin = lengthSec > 0 ? 10000 : 0;
    if (m_nType == 3)
        margin += 5000;
    QMutexLocker lock(&m_AlarmMutex);
    if (result && !result->m_listAlarmRects.isEmpty()) {
        if (!m_bAlarmOpen) {
            m_bAlarmOpen = true;
            m_nAlarmStart = int(std::max<int64_t>(0, now - margin));
            // The signals go out with m_ProcessMutex and m_AlarmMutex held, so a directly
            // connected slot must not call back into methods that take them.
            emit SigProcessAlarm(true, eventId, m_nAlarmStart);
        }
        // Each detection moves the end on, so a pause shorter than the margin does not split the
        // alarm.
        m_nAlarmEnd = int(now);
        return;
    }
    if (!m_bAlarmOpen)
        return;
    int64_t end = int64_t(m_nAlarmEnd) + margin;
    // The alarm stays open until play time has passed the last detection plus the margin.
    if (end < now || !result) {
        m_bAlarmOpen = false;
        // Without a clip length there is no end to keep the alarm within.
        if (lengthSec > 0)
            end = std::min<int64_t>(end, int64_t(lengthSec) * 1000);
        m_nAlarmEnd = int(end);
        emit SigProcessAlarm(false, eventId, m_nAlarmEnd);
    }
}

void ImgAnalytics::SetAlertClock(MsClock clock)
{
    m_AlertClock = clock;
    // Times from two clocks cannot be compared, so the blink phase is measured afresh from the new
    // one; null goes back to the built-in timer.
    m_nAlertStartMs = clock ? clock() : m_AlertTimer.elapsed();
}

// Makes the icon blink while detections last and relies on being called often, as it has no timer
// event of its own. The icon is shown for the first 1000 ms and off from 1000 to 1300. The first
// call after that only ends the phase, and the next one shows the icon and starts a new phase.
void ImgAnalytics::UpdateAlertIcon(bool detected)
{
    auto now = [this] { return m_AlertClock ? m_AlertClock() : m_AlertTimer.elapsed(); };
    if (m_nType == 0)
        return;
    if (!detected) {
        m_bAlertPhase = false;
        emit SigShowAlertIcon(ALERT_CLEARED);
        return;
    }
    const qint64 t = now() - m_nAlertStartMs;
    if (t >= 1000 && m_bAlertPhase) {
        if (t <= 1300) {
            emit SigShowAlertIcon(ALERT_BLINK_OFF);
        } else {
            m_nAlertStartMs = now();
            m_bAlertPhase = false;
        }
        return;
    }
    emit SigShowAlertIcon(ALERT_SHOWN);
    if (!m_bAlertPhase) {
        m_nAlertStartMs = now();
        m_bAlertPhase = true;
    }
}

DetectResult ImgAnalytics::GetResult()
{
    QMutexLocker lock(&m_ProcessMutex);
    return m_Result;
}

void ImgAnalytics::AdoptPaintArea(QWidget* widget)
{
    // A new parent hides a widget: only move it when it is not there yet.
    if (m_pPaintArea->parentWidget() != widget) {
        const bool shown = m_pPaintArea->isVisible();
        m_pPaintArea->setParent(widget);
        m_pPaintArea->setVisible(shown);
    }
}

// Runs for each paint of the view and does more than draw. Live use starts, stops and restarts the
// analysis here, smart search only draws, and the settings window sets itself up on its first
// paint while playing.
void ImgAnalytics::SlotDraw(QWidget* pWidget, QPaintEvent*)
{
    AnalyticsTile* tile = Tile();
    if (!tile || !m_pPaintArea || !pWidget)
        return;
    UlvoMpeg4Player* player = BoundPlayer();
    if (m_nUsage == USAGE_LIVE) {
        const bool run = player && player->IsPlaying() && tile->GetAnalyticsEnabledFlag() != 0 &&
                         tile->GetAnalyticsSettingType() != 0 && !tile->IsFisheyeDewarpView();
        if (!run) {
            m_bRestartLatch = false;
            Stop();
            RemoveHook();
            m_pPaintArea->HideAll();
            m_pPaintArea->update();
            return;
        }
        if (m_nState == STATE_IDLE)
            m_bRestartLatch = false;
        // The analysis restarts once after its first quiet stretch.
        if (m_nFramesWithoutAlarm > QUIET_PAINTS_BEFORE_RESTART && !m_bRestartLatch) {
            m_bRestartLatch = true;
            Stop();
            // Stop leaves the state idle, so the block below starts the analysis again within this
            // same paint.
            RemoveHook();
            m_nFramesWithoutAlarm = 0;
        }
        if (m_nState != STATE_ANALYSING) {
            // The test above lets a running analysis go on with any flag but 0; a new start needs
            // exactly 1.
            if (tile->GetAnalyticsEnabledFlag() != 1)
                return;
            tile->ReapplyAnalyticsSetting();
            tile->SetAnalyticsMode(tile->GetAnalyticsMode());
            InstallHook();
            // The view size must be known before Start, because ResetAnalysis converts the zone
            // from view coordinates.
            ApplyViewRect(pWidget->rect());
            Start();
            // Start changes nothing when the player is gone, so the state tells whether it worked.
            if (m_nState != STATE_ANALYSING)
                return;
        }
        AdoptPaintArea(pWidget);
        m_pPaintArea->ClearPixmap();
        Draw();
        if (tile->GetDigitalZoomLevel() >= 2)
            m_pPaintArea->SetPixmap(GrabOverlayPixmap(pWidget));
        return;
    }
    if (m_nUsage == USAGE_SMART_SEARCH) {
        AdoptPaintArea(pWidget);
        Draw();
        return;
    }
    if (!tile->IsAnalyticsSettingsPlayer()) {
        ANALYTICS_LOG(LOG_ERROR, "AnalyticsAppPlayer is null");
        return;
    }
    if (!player || !player->IsPlaying()) {
        m_bRestartLatch = false;
        tile->EnableAllButtons(false);
        return;
    }
    // In this usage the latch means that the setting has been applied since playback began; it is
    // cleared when the player is not playing, so the next playback applies it again.
    if (m_bRestartLatch) {
        Draw();
        tile->EnableAllButtons(true);
        return;
    }
    InstallHook();
    tile->ReapplyAnalyticsSetting();
    m_bRestartLatch = true;
    if (m_nState == STATE_ANALYSING) {
        tile->SetAnalyticsMode(tile->GetAnalyticsMode());
        tile->StartAnalytics();
    }
}

// The analysis is stopped and unhooked before the view size changes, then set up again in the same
// order as in SlotDraw, so the detector gets its zone from the new size. Smart search only takes
// over the new size.
void ImgAnalytics::SlotHandleResizeView(QWidget* pResizedWidget, QResizeEvent*)
{
    AnalyticsTile* tile = Tile();
    UlvoMpeg4Player* player = BoundPlayer();
    if (!pResizedWidget || !tile || !player)
        return;
    bool restart = false;
    if (m_nUsage == USAGE_LIVE || m_nUsage == USAGE_SETTINGS) {
        // Without playback the new size is not taken over here; in live use SlotDraw applies it
        // before the next start.
        if (!player->IsPlaying()) {
            Stop();
            return;
        }
        if (m_nState == STATE_ANALYSING) {
            Stop();
            RemoveHook();
            restart = true;
        }
    }
    ApplyViewRect(pResizedWidget->rect());
    if (restart) {
        tile->ReapplyAnalyticsSetting();
        tile->SetAnalyticsMode(tile->GetAnalyticsMode());
        InstallHook();
        Start();
    }
    RepaintView();
}
