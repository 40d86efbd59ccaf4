/*
 * Plays one source by steering a MediaAgent and lending it the pictures that a view shows. Init
 * sets parent, source and audio output; Play, Pause, the step calls and SeekTimeMS steer the
 * agent; Stop ends playback and Free releases widgets and pictures. The agent reaches back through
 * m_PicCtrl, which forwards to the player's DoPic methods, so that link is cut before anything
 * they use is deleted. m_State is 0 for stopped, 1 for playing and 2 for paused. The steering
 * calls hold m_ApiMutex and call each other under it, so it must be recursive.
 */
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4PlayerInternal.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/RunInThread.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <cstring>

namespace {
// Shared by all players in the process: Play adds one after the agent has started, Stop takes it
// off.
std::atomic<int> g_PlayingCount{0};

bool OnMainThread()
{
    // Also false while no application object exists.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

void UpdatePlayerCount(int delta)
{
    // fetch_add returns the old value. Adding delta gives the count this very call produced,
    // whereas a second load could already include another thread's change.
    const int count = g_PlayingCount.fetch_add(delta) + delta;
    PLAYER_LOG(LOG_DEBUG, "Updated player count = [%d]", count);
    emit AppSignaler::Instance()->SigPlayerCountChanged(count);
}

int GetPlayingPlayerCount()
{
    return g_PlayingCount.load();
}

int SimplePicCtrlIF::PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX,
                             double ratioY, int64_t timeMs)
{
    // Cleared first, so that a caller finds null rather than an old pointer when there is no
    // owner.
    if (data)
        *data = nullptr;
    if (!m_pOwner)
        return PIC_FAILED;
    // The pending image goes along with the request; without an owner it is not taken at all.
    return m_pOwner->DoPicLock(data, stride, width, height, waitMs, ratioX, ratioY, timeMs, TakePendingImage());
}

int SimplePicCtrlIF::PicUnlock()
{
    return m_pOwner ? m_pOwner->DoPicUnlock() : PIC_FAILED;
}

int SimplePicCtrlIF::PicDisplay(bool show)
{
    return m_pOwner ? m_pOwner->DoPicDisplay(show) : PIC_FAILED;
}

int SimplePicCtrlIF::PicClear()
{
    if (!m_pOwner)
        return PIC_FAILED;
    m_pOwner->ClearPictures();
    return PIC_OK;
}

int SimplePicCtrlIF::PicDropLast()
{
    return m_pOwner ? m_pOwner->DoPicDropLast() : PIC_FAILED;
}

UlvoMpeg4Player::UlvoMpeg4Player() : m_pAgent(new MediaAgent)
{
    m_pAgent->SetPicCtrl(&m_PicCtrl);
    // Gives the player an output object from the start; Init replaces it once the source and the
    // panel are known.
    m_pAudioOut = CreateAudioOut(this, false);
    m_State = 0;
}

UlvoMpeg4Player::~UlvoMpeg4Player()
{
    if (m_pAudioOut)
        m_pAudioOut->StopAndReset();
    m_pAgent->AbortPlay();
    Free();
    // The agent stops its modules from its own event loop.
    m_pAgent->SetPicCtrl(nullptr);
    m_pAgent->deleteLater();
    m_pAgent = nullptr;
    m_PicCtrl.SetPendingImage(nullptr);
}

// Uses the parent, both rectangles and the media info, so Init must have stored them before.
void UlvoMpeg4Player::CreateView(FisheyeMultiViewInfo* multiView)
{
    m_pVideoView = CreateWidgetView(m_pParent);
    m_pVideoView->SetGeometry(m_rectDisplay);
    m_pVideoView->SetViewRect(m_rectShow);
    m_pVideoView->SetViewVisible(true);
    m_pVideoView->SetFisheyeParam(m_MediaInfo.FisheyeParam, m_MediaInfo.CamMountType, multiView);
    if (multiView)
        m_MediaInfo.FisheyeRegionType = multiView->GetRegionType();
}

bool UlvoMpeg4Player::Init(QWidget* parent, const QRect& displayRect, const QString&, const MediaInfo& info,
                           int recordedStream, QWidget* osdPanel, int renderMode, FisheyeMultiViewInfo* multiView,
                           bool createView)
{
    PLAYER_LOG(LOG_DEBUG, "Initial mpeg4 player.");
    // Refused before anything is changed.
    if (!parent)
        return false;
    // Attached from the start and again after a Free, which detaches it.
    m_pAgent->SetPicCtrl(&m_PicCtrl);
    m_pParent = parent;
    m_MediaInfo = info;
    // The same size as the display rectangle but in the view's own coordinates: a display at (100,
    // 50) of 640 by 360 gives (0, 0) and 640 by 360.
    m_rectShow = QRect(0, 0, displayRect.width(), displayRect.height());
    m_rectDisplay = displayRect;
    m_RenderMode = renderMode;
    m_pOsdPanel = osdPanel;
    m_RecordedStream = recordedStream;
    // Mode 1 draws into a view, mode 0 into a plain child widget. An existing one is kept when
    // Init is called again. With createView false, Play makes the view on first use.
    if (renderMode == 1 && createView) {
        if (!m_pVideoView)
            CreateView(multiView);
    } else if (renderMode == 0) {
        if (!m_pPlainWidget)
            m_pPlainWidget = new QWidget(parent);
        m_pPlainWidget->setParent(parent);
        m_pPlainWidget->setGeometry(m_rectDisplay);
        m_pPlainWidget->show();
    }
    m_pAgent->SetParentWidget(parent);
    m_pAgent->SetMediaURL(m_MediaInfo.strCamPath, recordedStream);
    PlayerSourceInfo source;
    source.hardware = m_MediaInfo.blHwAcc;
    source.width = m_MediaInfo.ResoW;
    source.height = m_MediaInfo.ResoH;
    m_pAgent->SetVideoSourceInfo(source, recordedStream);
    // Must come after the media info and the panel are stored, as both decide what output is made.
    RecreateAudioOut();
    m_State = 0;
    return true;
}

void UlvoMpeg4Player::RecreateAudioOut()
{
    if (m_pAudioOut) {
        m_pAudioOut->StopAndReset();
        // Deleted later from the event loop, so a call or signal of the old output still under way
        // does not lose its object.
        m_pAudioOut->deleteLater();
        m_pAudioOut = nullptr;
    }
    // Real audio output needs both the source's permission and a panel; otherwise CreateAudioOut
    // is told that there is none.
    const bool hasOut = m_MediaInfo.blAudioOut && m_pOsdPanel;
    m_pAudioOut = CreateAudioOut(this, hasOut);
    m_pAudioOut->SetInfo(m_MediaInfo.CamId, m_MediaInfo.HBId, m_pOsdPanel);
    m_pAudioOut->QueryAudioPattern();
    connect(m_pAudioOut, &UlvoBaseAudioOut::SigMicStateChanged, this, &UlvoMpeg4Player::SlotMicStateChanged);
}

void UlvoMpeg4Player::SlotMicStateChanged(UlvoBaseAudioOut::MIC_STATE state)
{
    // Only an occupied or failed microphone has a message; other states leave the id at 0 and show
    // nothing.
    int textId = 0;
    if (state == UlvoBaseAudioOut::MIC_OCCUPIED)
        textId = 284;
    else if (state == UlvoBaseAudioOut::MIC_FAILED)
        textId = 279;
    const QString text = textId ? GetText(textId) : QString();
    if (text.isEmpty() || m_bMicMsgShown || !m_pOsdPanel)
        return;
    UlvoMsgWidget* box = ShowMsgBox(m_pOsdPanel, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (!box)
        return;
    // One box at a time: further states are ignored until this box is destroyed. With the player
    // as context object, the connection ends with it, so the lambda never runs on a deleted
    // player.
    m_bMicMsgShown = true;
    connect(box, &QObject::destroyed, this, [this] { m_bMicMsgShown = false; });
}

// Only hands the new source to the agent; it neither stops nor starts playback.
bool UlvoMpeg4Player::SetSource(const MediaInfo& info, int recordedStream)
{
    {
        QMutexLocker lock(&m_RectMutex);
        m_MediaInfo = info;
        // The size belonged to the old source, so it is reset under the same lock as the media
        // info.
        m_VideoWidth = 0;
        m_VideoHeight = 0;
    }
    m_RecordedStream = recordedStream;
    PLAYER_LOG(LOG_DEBUG, "Cam[%d]: prepare to do SetSource().", CamId());
    m_pAgent->SetMediaURL(m_MediaInfo.strCamPath, recordedStream);
    PlayerSourceInfo source;
    source.hardware = m_MediaInfo.blHwAcc;
    source.width = m_MediaInfo.ResoW;
    source.height = m_MediaInfo.ResoH;
    m_pAgent->SetVideoSourceInfo(source, recordedStream);
    return true;
}

int UlvoMpeg4Player::Play()
{
    QMutexLocker api(&m_ApiMutex);
    if (m_RenderMode == 1 && !m_pVideoView && m_pParent)
        CreateView(nullptr);
    // The start is passed as a fraction of the recording: a seek to 15000 ms in a 60-second
    // recording with no offset gives length 60000 and fraction 0.25. From the beginning, or when
    // the times give no positive length, both stay 0.
    const int64_t start = m_MediaInfo.RecOffsetMs + m_MediaInfo.SeekPosMs;
    int64_t length = 0;
    float fraction = 0.f;
    if (start > 0) {
        length = int64_t(m_MediaInfo.StopTime - m_MediaInfo.StartTime) * 1000;
        if (length > 0)
            fraction = float(start) / float(length);
        else
            length = 0;
    }
    // The agent reports success as 0, while this method returns 1 for it. State and count change
    // only after the agent has accepted.
    if (m_pAgent->Play(length, fraction) != 0)
        return 0;
    m_State = 1;
    UpdatePlayerCount(+1);
    return 1;
}

bool UlvoMpeg4Player::Stop()
{
    QMutexLocker api(&m_ApiMutex);
    PLAYER_LOG(LOG_DEBUG, "Cam[%d]: Do UlvoMpeg4 stop", CamId());
    // A second Stop ends here, so the player count drops once only.
    if (m_State == 0)
        return true;
    m_State = 0;
    // The agent's Stop calls a pending open off and follows its end, so nothing here
    // waits for the open (a slow server would hold the caller for the whole time-out).
    if (m_pAgent->Stop() != 0)
        PLAYER_LOG(LOG_ERROR, "Cam[%d]: Failed to stop media agent", CamId());
    UpdatePlayerCount(-1);
    if (m_bClearViewOnStop)
        StopDoneOnMainThread();
    return true;
}

void UlvoMpeg4Player::ClearView()
{
    // Clears only while stopped; a running or paused player keeps its picture.
    QMutexLocker api(&m_ApiMutex);
    if (m_State == 0)
        StopDoneOnMainThread();
}

void UlvoMpeg4Player::StopDoneOnMainThread()
{
    if (OnMainThread()) {
        StopDone();
        return;
    }
    // The completion touches the view: it runs on the main thread, guarded by this
    // player's life.
    QPointer<UlvoMpeg4Player> self(this);
    RunInThread(
        [self] {
            if (self)
                self->StopDone();
        },
        QCoreApplication::instance()->thread(), 0);
}

void UlvoMpeg4Player::StopDone()
{
    // The view is given no picture before the player clears its own.
    if (m_pVideoView)
        m_pVideoView->ShowPicture(nullptr);
    ClearPictures();
    PLAYER_LOG(LOG_DEBUG, "Cam[%d]: UlvoMpeg4 stop done", CamId());
}

bool UlvoMpeg4Player::Free()
{
    if (!OnMainThread()) {
        // Widgets die on the main thread only; refusing keeps the program alive.
        PLAYER_LOG(LOG_ERROR, "Cam[%d]: Free called off the main thread, refused", CamId());
        return false;
    }
    // Stop brings the count back down and tells the agent before its picture link is cut.
    if (m_State != 0) {
        PLAYER_LOG(LOG_NOTICE, "Please call stop before freeing player.");
        Stop();
    }
    // A stopped pipeline is released on a worker thread, and its decoder and output may
    // still be filling or showing a picture: detaching returns once no call reaches the
    // player and no picture is lent, so neither the view nor the pixels go under them.
    // Init attaches it again.
    m_pAgent->SetPicCtrl(nullptr);
    delete m_pPlainWidget;
    // Null again, so that a later Init makes a new widget.
    m_pPlainWidget = nullptr;
    if (m_pVideoView)
        delete m_pVideoView.data();
    m_pVideoView = nullptr;
    ClearPictures();
    m_DecodePool.ReleaseLocked();
    // Every picture of the pool gives its pixels back; each is free again by now.
    m_DecodePool.FreeBuffers(m_DecodePool.Count());
    m_ClonePool.ReleaseLocked();
    return true;
}

bool UlvoMpeg4Player::Pause()
{
    QMutexLocker api(&m_ApiMutex);
    // The agent's status, not m_State, decides which way to toggle, and it is read once, before
    // the call that changes it.
    const int s = m_pAgent->GetStatus();
    if (s != MAGENT_PLAYING)
        m_pAgent->Play(0, 0);
    else if (m_pAgent->CheckStsDone() == 0)
        m_pAgent->Pause();
    m_State = s == MAGENT_PLAYING ? 2 : 1;
    return true;
}

bool UlvoMpeg4Player::NextFrame()
{
    QMutexLocker api(&m_ApiMutex);
    if (m_pAgent->GetStatus() != MAGENT_PAUSED)
        return false;
    m_pAgent->Step(false);
    // The step may have run into the end. Stop then brings the player's own state and the count
    // into line with the agent.
    if (m_pAgent->GetStatus() == MAGENT_STOPPED) {
        Stop();
        return false;
    }
    return true;
}

int UlvoMpeg4Player::PreviousFrame()
{
    QMutexLocker api(&m_ApiMutex);
    if (m_pAgent->GetStatus() != MAGENT_PAUSED)
        return 0;
    const int64_t t = m_pAgent->GetDisplayTimeMS();
    if (t <= 0)
        return 0;
    // Goes back 1.2 seconds, and to the very beginning when less than a second would remain: 5000
    // gives 3800, while 2100 gives 900 and so 0.
    int64_t target = t - 1200;
    if (target < 1000)
        target = 0;
    if (m_pAgent->SetCurTimeMS(target) == 0) {
        m_pAgent->Step(true);
        return 1;
    }
    PLAYER_LOG(LOG_DEBUG3, "Cam[%d]: Agent failed to set time.", CamId());
    return 0;
}

int UlvoMpeg4Player::SeekTimeMS(int positionMs)
{
    QMutexLocker api(&m_ApiMutex);
    // A stopped player keeps the position as its start and plays from there.
    if (m_State == 0) {
        m_MediaInfo.SeekPosMs = positionMs;
        return Play();
    }
    // Pause toggles, so a paused player resumes here and gets 250 ms before the seek. The mutex
    // stays held meanwhile, so other steering calls wait.
    if (m_State == 2) {
        Pause();
        QThread::msleep(250);
    }
    if (m_MediaInfo.StopTime - m_MediaInfo.StartTime <= 0 || m_pAgent->CheckStsDone() != 0)
        return 0;
    // Positions count from the recording's offset, so it is added for the agent; GetPlayTime takes
    // it off again.
    if (m_pAgent->SetCurTimeMS(positionMs + m_MediaInfo.RecOffsetMs) != 0) {
        PLAYER_LOG(LOG_DEBUG3, "Cam[%d]: Agent failed to set time with frame index: %ld.", CamId(), long(positionMs));
        return 0;
    }
    PLAYER_LOG(LOG_DEBUG3, "Cam[%d]: Agent set time %ld MS.", CamId(), long(positionMs));
    return 1;
}

bool UlvoMpeg4Player::IsPlaying()
{
    return m_pAgent->GetStatus() == MAGENT_PLAYING;
}

bool UlvoMpeg4Player::IsPaused()
{
    return m_pAgent->GetStatus() == MAGENT_PAUSED;
}

bool UlvoMpeg4Player::IsStopped()
{
    const int s = m_pAgent->GetStatus();
    // Either side is enough: the player's own state is 0 at once after Stop, and the agent may end
    // by itself while m_State is still 1.
    return m_State == 0 || s == 0 || s == MAGENT_STOPPED || s == MAGENT_STOPPING;
}

// Mode 0 gives the recording's length and mode 1 the current position, which is 0 while stopped or
// without a length. Other modes give 0.
int64_t UlvoMpeg4Player::GetPlayTime(int mode)
{
    const int64_t recorded = int64_t(m_MediaInfo.StopTime - m_MediaInfo.StartTime) * 1000;
    int64_t t = 0;
    if (mode == 0) {
        t = recorded;
    } else if (mode == 1 && m_State != 0) {
        const int64_t length = m_MediaInfo.blLengthFromMedia ? m_pAgent->GetLength() : recorded;
        t = length > 0 ? m_pAgent->GetDisplayTimeMS() : 0;
    }
    // A 60-second recording with an offset of 5000 ms has 55000 ms to play. A position before the
    // offset would turn negative and is reported as 0.
    t -= m_MediaInfo.RecOffsetMs;
    return t < 0 ? 0 : t;
}

int64_t UlvoMpeg4Player::GetStartTimeMs() const
{
    // Widened before the multiplication, as seconds since the epoch times 1000 do not fit 32 bits.
    return int64_t(m_MediaInfo.StartTime) * 1000;
}

int UlvoMpeg4Player::GetEndReason()
{
    return m_pAgent->GetEndReason();
}

int UlvoMpeg4Player::GetMediaStatus()
{
    return m_pAgent->GetStatus();
}

void UlvoMpeg4Player::SetDisplayAllPictures(int on)
{
    m_pAgent->SetDisplayAll(on);
}

int UlvoMpeg4Player::GetBitrate()
{
    return m_pAgent->GetBitrate();
}

bool UlvoMpeg4Player::SetVolume(int volume)
{
    // The agent answers 0 for success, which becomes true here.
    return m_pAgent->SetVolume(volume) == 0;
}

int UlvoMpeg4Player::GetVolume()
{
    return m_pAgent->GetVolume();
}

bool UlvoMpeg4Player::SetMute(bool mute)
{
    return m_pAgent->SetMute(mute) == 0;
}

int UlvoMpeg4Player::SetRate(int rate)
{
    if (rate == 0)
        rate = 1; // as the base stores it: normal speed
    // The agent takes thousandths of normal speed. Positive rates multiply and negative ones
    // divide: 2 gives 2000, -2 gives 500 and -4 gives 250.
    const int agentRate = rate >= 1 ? rate * 1000 : -1000 / rate;
    if (m_pAgent->SetRate(agentRate) != 0)
        return 0;
    PLAYER_LOG(LOG_DEBUG3, "Cam[%d]: Set Play Rate to %d.", CamId(), agentRate);
    // The base learns the new rate, in thousandths too, only after the agent has taken it.
    CMediaPlayer::SetRate(agentRate);
    return 1;
}
