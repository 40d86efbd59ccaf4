/*
 * Plays a row, or a part of it, in one section of the player window: a header with name and time,
 * and the picture below. SetSectionInfo builds the labels, SetMediaInfo stores the row, and
 * StartPlay makes a player with a job that a pool thread opens. FreePlayer cancels the job and
 * leaves the stop to the pool, so the GUI thread does not wait for the opening. New pictures pass
 * through ProcessPicture; m_PictureMutex guards the unadjusted copy kept there and m_GeometryMutex
 * the section's rectangle. m_pPlayer is null before StartPlay and after Stop.
 */
#include "main/misc/RecordingPlayer/SectionView.h"
#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Tools/RunInThread.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Utils/LogMasking.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"
#include "lib/MediaInfo/MediaInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QThreadPool>
#include <QTime>

#include <mutex>

#define SECTION_LOG(level, ...) ULVO_LOG(DebugLogger::REC, DebugLogger::level, __VA_ARGS__)

// One opening of a section's player. The pool task holds the mutex while the player
// opens; the GUI thread only sets the cancel flag and aborts the opening, and the
// stop that follows runs on the pool behind the same mutex. A standard mutex, which
// ThreadSanitizer sees, also when a stop waits for an opening.
struct SectionPlayJob
{
    std::mutex Mutex;
    // Atomic, because the GUI thread sets it without the mutex while the pool task may be reading
    // it.
    std::atomic<bool> Cancelled{false};
    UlvoMpeg4Player* Player = nullptr;
    MediaInfo Info;
    int Index = 0;
};

namespace {
constexpr int kUnsupportedHint = 1;
constexpr int kBtnTransaction = 3;
constexpr int kBtnSnapshot = 17;
constexpr int kBtnDragZoom = 18;
const QString kNoTime = QStringLiteral("--:--:--");

// Opens and starts the job's player; runs on a pool thread.
void ThreadDoPlay(const std::shared_ptr<SectionPlayJob>& job)
{
    std::lock_guard<std::mutex> lock(job->Mutex);
    // The section may have been freed, and the stop may even have run on another pool thread,
    // before this task got its turn.
    if (!job->Player || job->Cancelled)
        return;
    SECTION_LOG(LOG_DEBUG, "[%d] Start thread do play event.", job->Index);
    // The stream address carries the server's access token: it is logged masked.
    SECTION_LOG(LOG_DEBUG, "[%d] Wait to play event, streaming path: %s.", job->Index,
                qUtf8Printable(MaskUrlSecrets(job->Info.strCamPath)));
    job->Player->SetSource(job->Info, 1);
    const int position = int(job->Info.SeekPosMs);
    // The section may have been freed during SetSource, so the flag is tested once more before
    // playback starts.
    if (job->Cancelled)
        return;
    if (position > 0)
        job->Player->SeekTimeMS(position);
    else
        job->Player->Play();
    SECTION_LOG(LOG_DEBUG, "[%d] Finish thread do play event.", job->Index);
}

// Stops the job's player behind its opening and deletes it on the main thread. The
// caller has already cancelled the job; nothing here waits on the GUI thread.
void StopJobAsync(const std::shared_ptr<SectionPlayJob>& job)
{
    QThreadPool::globalInstance()->start([job] {
        std::lock_guard<std::mutex> lock(job->Mutex);
        UlvoMpeg4Player* player = job->Player;
        // Cleared under the mutex, so an opening that gets its turn after the stop finds no
        // player.
        job->Player = nullptr;
        if (!player)
            return;
        player->Stop();
        RunInThread(
            [job, player] {
                // Ordered after the stop by the job's mutex, which the stop holds until it has
                // handed the player over (Qt's event queue orders it too, but out of the
                // sanitizer's sight). Nothing else takes the mutex once the player is gone.
                {
                    std::lock_guard<std::mutex> stopped(job->Mutex);
                }
                player->Free();
                delete player;
            },
            QCoreApplication::instance()->thread(), 0);
    });
}
} // namespace

SectionView::SectionView(QWidget* parent) : UlvoOsdPanelContainer(parent)
{
    InitRecPlayerImages();
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

SectionView::~SectionView()
{
    // The player is detached from the section before the picture copy it feeds is deleted.
    FreePlayer();
    QMutexLocker lock(&m_PictureMutex);
    delete m_pUnadjusted;
    m_pUnadjusted = nullptr;
}

// A positive result is a factor, a negative one a divisor: levels 0 to 3 give 1, 2, 4 and 8,
// levels -1 to -3 give -2, -4 and -8. Levels further out stay at 8 or -8.
int SectionView::SpeedOfLevel(int level)
{
    if (level >= 0)
        return level == 2 ? 4 : 1 << qMin(level, 3);
    return -(1 << qMin(-level, 3));
}

// Can be called again: the labels and the panel are made once and then reused. It has to come
// before Stop, SetTimeLabel and PauseForModeChange, which write to m_pTimeLabel without a test.
void SectionView::SetSectionInfo(int index, const QRect& rect, int headerMode, int videoType)
{
    m_nIndex = index;
    m_nHeaderMode = headerMode;
    {
        QMutexLocker lock(&m_GeometryMutex);
        m_SectionRect = rect;
    }
    m_VideoRect = rect;
    m_blFixedRatio = false;
    m_MediaInfo.VideoType = videoType;

    QFont font;
    font.setPointSize(12);
    if (!m_pNameLabel) {
        m_pNameLabel = new QLabel(this);
        m_pTimeLabel = new QLabel(this);
        m_pMarkerLabel = new QLabel(this);
    }
    m_pNameLabel->setObjectName(QStringLiteral("SectionViewCamName"));
    m_pNameLabel->setFont(font);
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    BindPlayerBackgroundColor(m_pNameLabel);
    m_pTimeLabel->setObjectName(QStringLiteral("SectionViewTime"));
    m_pTimeLabel->setFont(font);
    m_pTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BindPlayerBackgroundColor(m_pTimeLabel);
    m_pMarkerLabel->setObjectName(QStringLiteral("SectionIcon_") + QString::number(index));
    m_pMarkerLabel->setAlignment(Qt::AlignCenter);

    if (!GetOsdPanel())
        AttachOsdPanel(new UlvoOsdPanel(this, {kBtnTransaction, kBtnSnapshot, kBtnDragZoom}, QList<int>(), true));
}

// The row is copied afresh before it is altered, so a repeated call does not add the index to
// EventId twice: for EventId 100, sections 0 to 3 use 100 to 103. The start offset replaces the
// row's own seek position and is where ThreadDoPlay begins.
bool SectionView::SetMediaInfo(const MediaInfo& info, const SectionParam& param)
{
    m_MediaInfo = info;
    m_MediaInfo.SeekPosMs = param.StartOffsetMs;
    m_Param = param;
    m_MediaInfo.FisheyeRegionType = param.RegionId;
    // A region given without a zoom gets 40.0; the whole picture, region -1, keeps its 0.
    if (param.RegionId != -1 && m_Param.Zoom == 0.0)
        m_Param.Zoom = 40.0;
    // Tells the engine's picture store apart when four sections play the same row.
    m_MediaInfo.EventId += m_nIndex;
    m_strCameraName = m_MediaInfo.strName;
    if (m_pNameLabel)
        m_pNameLabel->setToolTip(m_strCameraName);
    ElideName();
    return true;
}

// Needs SetMediaInfo first, since CreatePlayer copies m_MediaInfo into the job. The player is made
// before the later steps because ConfigOsdPanel does nothing without one and ApplyVideoRect gives
// it its display area.
void SectionView::StartPlay()
{
    const bool unknown = m_MediaInfo.VideoType == 0;
    if (unknown)
        SetUnsupportHint(kUnsupportedHint);
    SetUnsupportHintVisible(unknown);
    FreePlayer();
    CreatePlayer();
    PrepareFisheye();
    ConfigOsdPanel();
    ApplyVideoRect();
    m_nRateLevel = 0;
    m_nPictures = 0;
    // The pool task shares the job, never the section: a section deleted while its
    // player still opens leaves the job to the pool, which stops and frees the player.
    std::shared_ptr<SectionPlayJob> job = m_pJob;
    QThreadPool::globalInstance()->start([job] { ThreadDoPlay(job); });
}

void SectionView::CreatePlayer()
{
    auto* player = new UlvoMpeg4Player;
    // Init gets only the section index as event id; the real row reaches the player through
    // SetSource on the pool thread.
    MediaInfo placeholder;
    placeholder.EventId = m_nIndex;
    player->Init(this, geometry(), QString(), placeholder, 1, GetOsdPanel(), 1, nullptr, true);
    player->SetMediaDataProcess(this);
    // Queued, so the slots run in the section's own thread, whichever thread reports the change.
    player->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
    player->ConnectStatusChangeSignal(this, SLOT(SlotCheckPlayStarted(MAGENT_STS)), Qt::QueuedConnection);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        player->ConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)), Qt::QueuedConnection);
    m_pPlayer = player;
    m_pJob = std::make_shared<SectionPlayJob>();
    m_pJob->Player = player;
    m_pJob->Info = m_MediaInfo;
    m_pJob->Index = m_nIndex;
}

// Cuts the links between player and section before giving the player up, because it lives on until
// the pool has stopped it and the main thread has deleted it. Without a player it only logs.
void SectionView::FreePlayer()
{
    if (m_pPlayer) {
        if (UlvoOsdPanel* osd = GetOsdPanel())
            m_pPlayer->DisConnectChangeRenderTypeSignal(osd, SLOT(SlotUpdateRenderType(int)));
        ClearOsdPanel();
        m_pPlayer->ShowVideo(false);
        m_pPlayer->SetMediaDataProcess(nullptr);
        m_pPlayer->DisConnectStatusChangeSignal(this, nullptr);
        // An opening that still runs gives up; the stop waits for it on the pool.
        m_pJob->Cancelled = true;
        // The flag holds back an opening that has not begun; AbortPlay is for one already under
        // way in the engine.
        if (MediaAgent* agent = m_pPlayer->GetAgent())
            agent->AbortPlay();
        StopJobAsync(m_pJob);
        // The pool task holds its own reference, so the job outlives this one.
        m_pJob.reset();
        m_pPlayer = nullptr;
    }
    SECTION_LOG(LOG_DEBUG, "[%d]: Free player done.", m_nIndex);
}

void SectionView::PrepareFisheye()
{
    m_FisheyeView.SetMountType(m_MediaInfo.CamMountType);
    m_FisheyeView.SetRegionType(m_MediaInfo.FisheyeRegionType);
    if (FisheyeViewInfo* view = m_FisheyeView.GetViewInfo(0))
        view->Set(m_MediaInfo.FisheyeRegionType, QPoint(m_Param.PanX, m_Param.PanY), int(m_Param.Zoom));
    ApplyFisheyeParameter();
}

void SectionView::ConfigOsdPanel()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd || !m_pPlayer)
        return;
    int mask = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_ZOOM | UlvoOsdPanel::FEATURE_ICONS;
    // The fisheye features need blFisheyeOriginView as well as the matching view; buttons, zoom
    // and icons are on for any row.
    if (IsFisheyeOriginalView() && m_MediaInfo.blFisheyeOriginView)
        mask |= UlvoOsdPanel::FEATURE_FISHEYE;
    if (HasFisheyeRegionView() && m_MediaInfo.blFisheyeOriginView)
        mask |= UlvoOsdPanel::FEATURE_DRAG_MOVE;
    osd->ConfigOsdPanel(this, mask);
    const bool transaction = m_MediaInfo.RecEvtType == 2;
    osd->SetBtnVisible(kBtnTransaction, transaction);
    osd->SetBtnChecked(kBtnTransaction, transaction, true);
}

ImgEnhanceParam SectionView::CurrentAdjust() const
{
    ImgEnhanceParam adjust;
    adjust.SetBrightness(m_Adjust[0]);
    adjust.SetContrast(m_Adjust[1]);
    adjust.SetSaturation(m_Adjust[2]);
    adjust.SetSharpness(m_Adjust[3]);
    return adjust;
}

// Keeps the picture as it came before adjusting it in place, so ApplyImageSettings can start again
// from the original. Without an active adjustment the picture passes untouched and no copy is
// made. A null picture gives 0.
int SectionView::ProcessPicture(VideoPic* picture)
{
    if (!picture)
        return 0;
    ++m_nPictures;
    const ImgEnhanceParam adjust = CurrentAdjust();
    if (adjust.IsActive()) {
        QMutexLocker lock(&m_PictureMutex);
        if (!m_pUnadjusted)
            m_pUnadjusted = VideoPic::Clone(picture);
        else
            VideoPic::CopyFrom(m_pUnadjusted, picture);
        adjust.Apply(picture);
    }
    return 1;
}

void SectionView::OnPictureShown(VideoPic*) {}

// Draws the kept picture again with the new settings, which needs no new picture from the player.
// The clone is made under the mutex but adjusted outside it, so ProcessPicture is not held up; the
// kept picture stays unadjusted, so successive settings do not add up.
void SectionView::ApplyImageSettings()
{
    VideoPic* copy = nullptr;
    {
        QMutexLocker lock(&m_PictureMutex);
        copy = VideoPic::Clone(m_pUnadjusted);
    }
    if (!copy)
        return;
    CurrentAdjust().Apply(copy);
    if (m_pPlayer)
        m_pPlayer->ShowImageOnVideoView(copy, false);
    delete copy;
}

void SectionView::SetBrightness(int value)
{
    m_Adjust[0] = value;
    ApplyImageSettings();
}

void SectionView::SetContrast(int value)
{
    m_Adjust[1] = value;
    ApplyImageSettings();
}

void SectionView::SetSaturation(int value)
{
    m_Adjust[2] = value;
    ApplyImageSettings();
}

void SectionView::SetSharpness(int value)
{
    m_Adjust[3] = value;
    ApplyImageSettings();
}

// Without a player this succeeds and stores nothing, so an empty section does not fail the
// window's change of rate. The volume is applied again because any level but 0 is silent.
bool SectionView::SetRate(int level)
{
    if (!m_pPlayer)
        return true;
    if (!m_pPlayer->SetRate(SpeedOfLevel(level)))
        return false;
    m_nRateLevel = level;
    ApplyVolume();
    return true;
}

bool SectionView::Seek(int ms)
{
    if (!m_pPlayer)
        return false;
    // The end itself is refused: in a row of 60 seconds 59999 passes and 60000 fails, which
    // RecPlayerMainWin::SeekAll takes as the end of the item.
    if (ms >= (m_MediaInfo.StopTime - m_MediaInfo.StartTime) * 1000)
        return false;
    m_MediaInfo.SeekPosMs = ms;
    m_Param.StartOffsetMs = ms;
    return m_pPlayer->SeekTimeMS(ms) != 0;
}

void SectionView::NextFrame()
{
    if (!m_pPlayer)
        return;
    m_pPlayer->NextFrame();
    // Both stored positions follow the step, so m_Param and m_MediaInfo agree on where the section
    // stands, as after Seek.
    m_Param.StartOffsetMs = int(m_pPlayer->GetPlayTime(1));
    m_MediaInfo.SeekPosMs = m_Param.StartOffsetMs;
}

void SectionView::PrevFrame()
{
    if (!m_pPlayer)
        return;
    m_pPlayer->PreviousFrame();
    m_Param.StartOffsetMs = int(m_pPlayer->GetPlayTime(1));
    m_MediaInfo.SeekPosMs = m_Param.StartOffsetMs;
}

// The player's Pause() works as a toggle, since Resume() calls it too. The IsPlaying tests keep a
// second Pause() from starting the picture and a second Resume() from halting it.
void SectionView::Pause()
{
    if (m_pPlayer && m_pPlayer->IsPlaying()) {
        m_pPlayer->Pause();
        m_pPlayer->SetMute(true);
    }
}

void SectionView::Resume()
{
    if (m_pPlayer && !m_pPlayer->IsPlaying()) {
        m_pPlayer->SetMute(false);
        m_pPlayer->Pause();
        // Mutes again if the section's sound is off or the rate is not normal, which the
        // SetMute(false) above does not consider.
        ApplyVolume();
    }
}

void SectionView::PauseForModeChange()
{
    m_pTimeLabel->setText(TimeText(-1, true));
    Pause();
}

void SectionView::Stop()
{
    // Taken while the player still exists, and as a deep copy, so the image does not depend on the
    // player's memory.
    m_LastFrame = m_pPlayer ? m_pPlayer->GetCurrentImage().copy() : QImage();
    m_pTimeLabel->setText(TimeText(-1, true));
    {
        QMutexLocker lock(&m_PictureMutex);
        delete m_pUnadjusted;
        m_pUnadjusted = nullptr;
    }
    FreePlayer();
}

// Clamps to 0 to 100, so 130 is kept as 100. The value is stored even when there is no player to
// take it.
void SectionView::SetVolume(int volume)
{
    m_nVolume = qBound(0, volume, 100);
    ApplyVolume();
}

void SectionView::SetAudioEnabled(bool enabled)
{
    m_blAudioEnabled = enabled;
    ApplyVolume();
}

void SectionView::ApplyVolume()
{
    if (!m_pPlayer)
        return;
    const bool sound = m_blAudioEnabled && IsAudioActive();
    m_pPlayer->SetVolume(m_nVolume);
    m_pPlayer->SetMute(!sound);
}

// Sound needs normal speed: at any level but 0 the section is silent whatever the base class would
// answer.
bool SectionView::IsAudioActive()
{
    if (m_nRateLevel != 0)
        return false;
    return UlvoOsdPanelContainer::IsAudioActive();
}

// Returns the position in ms and shows it in the header. Without a player, or in player state 0,
// it returns 0 and leaves the label as it is.
int SectionView::UpdateTime()
{
    if (!m_pPlayer || m_pPlayer->GetState() == 0)
        return 0;
    const int pos = int(m_pPlayer->GetPlayTime(1));
    m_pTimeLabel->setText(TimeText(pos, true));
    return pos;
}

void SectionView::SetTimeLabel(int ms)
{
    m_pTimeLabel->setText(TimeText(ms, true));
}

void SectionView::SetTimeLabelText(const QString& text)
{
    m_pTimeLabel->setText(text);
}

QString SectionView::ClockText(uint secs)
{
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    if (TimeInfo* info = GlobalStore::GetTimeInfo())
        return info->FormatTime(secs, format);
    return QDateTime::fromSecsSinceEpoch(secs).toString(format);
}

void SectionView::ClearTimeText(bool keep)
{
    if (!keep)
        m_pTimeLabel->clear();
}

QString SectionView::GetTimeLabelText() const
{
    return m_pTimeLabel ? m_pTimeLabel->text() : QString();
}

// Gives empty text for an unknown video type or while an unsupported hint is set, and dashes for a
// negative time. With absolute it is date and time without the rate; otherwise 65000 ms into a row
// of 3600 seconds at level 1 gives "00:01:05 / 01:00:00  x2".
QString SectionView::TimeText(int ms, bool absolute) const
{
    if (m_MediaInfo.VideoType == 0 || GetUnsupportHintType() != 0)
        return QString();
    if (ms < 0)
        return kNoTime;
    const int dur = m_MediaInfo.StopTime - m_MediaInfo.StartTime;
    int secs = 0;
    // A row of no length stays at 0, which also keeps the modulo below from dividing by zero. In a
    // row of 60 seconds, 60000 gives 60 and then 59.
    if (dur != 0) {
        secs = ms / 1000;
        // The last moment of the row shows the second before its end.
        if (ms != 0 && ms % (dur * 1000) == 0)
            --secs;
    }
    QString suffix;
    if (m_nRateLevel > 0)
        suffix = QStringLiteral("  x%1").arg(SpeedOfLevel(m_nRateLevel));
    else if (m_nRateLevel < 0)
        suffix = QStringLiteral("  x1/%1").arg(-SpeedOfLevel(m_nRateLevel));
    if (absolute)
        return ClockText(uint(m_MediaInfo.StartTime + secs));
    const QString format = QStringLiteral("hh:mm:ss");
    return QStringLiteral("%1 / %2%3")
        .arg(QTime(0, 0, 0).addSecs(secs).toString(format), QTime(0, 0, 0).addSecs(dur).toString(format), suffix);
}

void SectionView::ElideName()
{
    if (!m_pNameLabel || !m_pTimeLabel)
        return;
    // The name is centred over the full width and the time sits at the right, so a time's width is
    // kept free on both sides: 600 wide with tw at 140 leaves 320 for the name.
    const int tw = m_pTimeLabel->fontMetrics().horizontalAdvance(QStringLiteral("1970/01/01 00:00:00")) + 8;
    m_pNameLabel->setText(m_pNameLabel->fontMetrics().elidedText(m_strCameraName, Qt::ElideRight, width() - 2 * tw,
                                                                 Qt::TextShowMnemonic));
}

void SectionView::SetSectionRect(const QRect& rect)
{
    {
        QMutexLocker lock(&m_GeometryMutex);
        m_SectionRect = rect;
    }
    // A section without height is hidden and keeps its old geometry and video rectangle.
    if (rect.height() <= 0) {
        hide();
        return;
    }
    show();
    setGeometry(rect);
    if (m_pNameLabel) {
        // The labels lie over one another in the header, so the one that belongs to the mode is
        // shown and raised. Mode 2 shows none of the three.
        m_pMarkerLabel->setVisible(m_nHeaderMode == 1);
        m_pNameLabel->setVisible(m_nHeaderMode == 0);
        m_pTimeLabel->setVisible(m_nHeaderMode != 2);
        if (m_nHeaderMode == 0)
            m_pNameLabel->raise();
        else if (m_nHeaderMode == 1)
            m_pMarkerLabel->raise();
    }
    ApplyVideoRect();
}

void SectionView::ApplyVideoRect()
{
    QRect sectionRect;
    {
        QMutexLocker lock(&m_GeometryMutex);
        sectionRect = m_SectionRect;
    }
    // In the section's own coordinates, below the header; the panel, the player and the overlays
    // all take this one rectangle.
    m_VideoRect = QRect(0, HEADER_HEIGHT, width(), sectionRect.height() - HEADER_HEIGHT);
    if (m_blFixedRatio)
        m_VideoRect = CalcVideoRect(m_MediaInfo, m_VideoRect, m_MediaInfo.ResoW, m_MediaInfo.ResoH);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->setGeometry(m_VideoRect);
    if (m_pPlayer)
        m_pPlayer->SetDisplayRect(m_VideoRect);
    if (QLabel* icon = GetTransIconLabel()) {
        icon->setGeometry(m_VideoRect);
        icon->raise();
    }
    // A transaction's text is laid over the picture; left at its first size it would be a
    // strip in the corner, under the picture.
    if (TransOsdMsgWidget* text = GetTransOsdMsgWidget()) {
        text->setGeometry(m_VideoRect);
        text->raise();
    }
}

QRect SectionView::GetOsdRect(UlvoOsdPanel*)
{
    return m_VideoRect;
}

// Lays out the header, the hint and the mask. The picture's rectangle depends on m_SectionRect
// instead, and SetSectionRect sets it through ApplyVideoRect.
void SectionView::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    if (m_pNameLabel) {
        m_pTimeLabel->setGeometry(0, 0, width(), HEADER_HEIGHT);
        m_pNameLabel->setGeometry(0, 0, width(), HEADER_HEIGHT);
        m_pMarkerLabel->setGeometry(0, 1, 45, 20);
    }
    const QRect below(0, HEADER_HEIGHT, width(), height() - HEADER_HEIGHT);
    if (GetUnsupportHint())
        GetUnsupportHint()->setGeometry(below);
    if (GetMaskWidget())
        GetMaskWidget()->setGeometry(below);
    ElideName();
}

void SectionView::ShowMask(bool show, bool onlyIfShown)
{
    // Hiding with onlyIfShown set changes nothing; a mask already up stays.
    if (!show && onlyIfShown)
        return;
    QWidget* mask = GetMaskWidget();
    if (!mask)
        return;
    mask->setGeometry(0, HEADER_HEIGHT, m_VideoRect.width(), m_VideoRect.height());
    mask->setVisible(show);
    if (show)
        mask->raise();
}

void SectionView::ShowUnsupported(bool show)
{
    SetUnsupportHint(show ? kUnsupportedHint : 0);
    SetUnsupportHintVisible(show);
}

// Speaks for this section alone; RecPlayerMainWin::SlotPlayStarted checks that the other playing
// sections run too.
void SectionView::SlotCheckPlayStarted(MAGENT_STS Status)
{
    if (Status == MAGENT_PLAYING)
        emit SigPlayStarted();
}

// Takes the same mutex as the writers of m_SectionRect. A point on the edge counts as inside.
bool SectionView::ContainsPoint(const QPoint& point) const
{
    QMutexLocker lock(&m_GeometryMutex);
    return m_SectionRect.contains(point, false);
}

// Without a player both this and IsStopped() are false, so a section that was never started is
// neither.
bool SectionView::IsPlaying()
{
    return m_pPlayer && m_pPlayer->IsPlaying();
}

bool SectionView::IsStopped()
{
    return m_pPlayer && m_pPlayer->IsStopped();
}

// The section keeps ownership: the pointer is null before StartPlay and must not be used after the
// next FreePlayer.
CMediaPlayer* SectionView::GetPlayer()
{
    return m_pPlayer;
}
