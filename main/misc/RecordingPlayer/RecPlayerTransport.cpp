// The recording player's transport: play, pause, stop, rate, frame steps, seeking with
// the progress slider, the progress display and the time tip; the sections it plays
// through; and the entry functions other apps open the player with.
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/RecordingPlayer/RecPlayerHwAdmission.h"
#include "platform/D3d9Device.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QTime>
#include <QTimer>

#define TRANSPORT_LOG(level, ...) ULVO_LOG(DebugLogger::REC, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kTransportCheckIntervalMs = 3000;
constexpr int kReapplyRateMs = 100;
constexpr int kTextAppCountLimit = 1244;
} // namespace

bool RecPlayerMainWin::IsPreservePlayRate() const
{
    return IsUserPreservePlayRate();
}

// Starts or resumes the row, then sets the sound. The sound comes last because a start builds new
// players, and each is given volume and mute through its section.
void RecPlayerMainWin::SlotPlay()
{
    TRANSPORT_LOG(LOG_DEBUG, "Start playing");
    LayoutSections();
    if (m_nState == STATE_PAUSED)
        ResumeByMode();
    else
        DoPlay();
    TRANSPORT_LOG(LOG_DEBUG, "Play done");
    int volume = 50;
    bool muted = false;
    // Stop() writes volume and mute back under the same key. A row with no entry gets a null
    // pointer here and plays at 50, unmuted.
    if (PlayerAudioSetting* state = m_AudioStates.value(MakeAudioKey(m_MediaInfo))) {
        volume = state->GetVolume();
        muted = state->IsMuted();
    }
    for (SectionView* section : qAsConst(m_Sections)) {
        section->ShowUnsupported(false);
        section->SetVolume(volume);
        section->SetAudioEnabled(!muted);
    }
    UpdateAudioStatus();
}

void RecPlayerMainWin::DoPlay()
{
    // A row that is opening, playing or paused has been through this already, and Stop() takes its
    // load off once, so decoders are added only from idle or stopped.
    if (m_nState == STATE_IDLE || m_nState == STATE_STOPPED)
        AdmitHwDecoding();
    ShowHint(false, QString());
    m_pLastFrameLabel->hide();
    if (m_CurrentRow.isValid() && m_CurrentRow.data(ROLE_REC_SOURCE_KIND).toInt() == REC_SOURCE_ALERT) {
        SendMarkAsViewed(m_CurrentRow);
    } else {
        StopCheckEventValid();
        m_nCheckTimerId = startTimer(kTransportCheckIntervalMs, Qt::CoarseTimer);
    }
    if (m_CurrentRow.isValid()) {
        auto* model = const_cast<QAbstractItemModel*>(m_CurrentRow.model());
        model->setData(m_CurrentRow, true, ROLE_REC_PLAYED);
        if (m_CurrentRow.data(ROLE_REC_IN_PROGRESS).toBool())
            model->setData(m_CurrentRow, false, ROLE_REC_FLUSHED);
    }
    const bool keepRate = IsPreservePlayRate();
    if (!keepRate)
        m_nRateLevel = 0;
    m_blShowsRowEnd = false;
    // Set before the sections start, since SlotPlayStarted ignores a report that comes in any
    // other state.
    m_nState = STATE_OPENING;
    UpdateControls();
    // RowDuration() is in seconds and the slider in milliseconds: a row of 90 seconds gives 0 to
    // 90000.
    m_pSlider->setRange(0, RowDuration() * 1000);
    // No position equals -1, so the first UpdateProgress is shown even when it is 0.
    m_nLastShownPos = -1;
    PlaySections(true);
    // SectionView::StartPlay puts its section back to level 0, so a kept rate must be set again
    // after the start.
    if (keepRate)
        ReapplyRate();
    UpdateAudioStatus();
}

// Acts once per start: the row counts as playing when all its playing sections do, and the state
// then leaves STATE_OPENING, so further reports return at once.
void RecPlayerMainWin::SlotPlayStarted()
{
    if (m_nState != STATE_OPENING || !IsPlaying())
        return;
    m_nState = STATE_PLAYING;
    UpdateControls();
    SlotSetFixedRatio(m_pSettingPanel->IsFixedRatioChecked());
    for (SectionView* section : qAsConst(m_Sections))
        section->SetHeaderMode(m_nSectionMode);
}

void RecPlayerMainWin::SlotPause()
{
    TRANSPORT_LOG(LOG_DEBUG, "RecPlayerMainWin::OnPause()");
    Pause();
    UpdateControls();
    TRANSPORT_LOG(LOG_DEBUG, "RecPlayerMainWin::OnPause() done.");
}

// Keeps the current section's time and fisheye region in m_MediaInfo as the place to go on from.
// Unlike Resume() it leaves the controls alone; SlotPause refreshes them, a slider drag does not.
void RecPlayerMainWin::Pause()
{
    for (SectionView* section : PlayingSections())
        section->Pause();
    m_MediaInfo.SeekPosMs = GetSectionTime(m_nCurrent);
    m_MediaInfo.FisheyeRegionType = m_SectionParams[m_nCurrent].RegionId;
    m_nState = STATE_PAUSED;
}

void RecPlayerMainWin::Resume()
{
    for (SectionView* section : PlayingSections())
        section->Resume();
    m_nState = STATE_PLAYING;
    UpdateControls();
}

void RecPlayerMainWin::SlotStop()
{
    TRANSPORT_LOG(LOG_DEBUG, "RecPlayerMainWin::OnStop().");
    Stop();
    UpdateControls();
    // Has to follow Stop(), because each section copies its last picture while stopping.
    ShowLastFrame();
    TRANSPORT_LOG(LOG_DEBUG, "RecPlayerMainWin::OnStop() done");
}

// Shows a row that has run out at its full length instead of the zero position Stop() leaves.
// Nothing happens without a valid row of some length. With end 60000 and slices of 15000, sections
// 0 to 3 are given 15000, 30000, 45000 and 60000.
void RecPlayerMainWin::ShowRowEnd()
{
    const int end = RowDuration() * 1000;
    if (!m_CurrentRow.isValid() || end <= 0)
        return;
    m_blShowsRowEnd = true;
    m_pSlider->setRange(0, end);
    m_pSlider->SetPosition(end);
    m_pCtrlPanel->SetTimeText(FormatTimeHtml(GetTimeText(end)));
    // The stop wrote "--:--:--" into the headers; a row that ran out shows where it ended
    // (in time slicing each section at the end of its own slice).
    const int slice = SliceLength();
    for (int i = 0; i < m_Sections.size(); ++i)
        m_Sections[i]->SetTimeLabel(m_nSectionMode == 1 && slice > 0 ? qMin((i + 1) * slice, end) : end);
}

void RecPlayerMainWin::Stop()
{
    m_blShowsRowEnd = false;
    StopCheckEventValid();
    for (SectionView* section : qAsConst(m_Sections))
        section->ShowMask(true, false);
    m_MediaInfo.SeekPosMs = 0;
    m_pSlider->SetPosition(0);
    if (!IsPreservePlayRate())
        m_nRateLevel = 0;
    // Keeps the current section's sound for the next play of this key. An existing entry is
    // updated, a missing one is not made.
    if (PlayerAudioSetting* state = m_AudioStates.value(MakeAudioKey(m_MediaInfo))) {
        state->SetMuted(!m_Sections[m_nCurrent]->IsAudioEnabled());
        state->SetVolume(m_Sections[m_nCurrent]->GetVolume());
    }
    // Read before the state changes: load is taken off only for a row that was started, so a
    // second Stop() removes nothing again.
    const bool registered = m_nState == STATE_PLAYING || m_nState == STATE_OPENING || m_nState == STATE_PAUSED;
    for (int i = 0; i < m_Sections.size(); ++i) {
        m_Sections[i]->Stop();
        m_Sections[i]->ResetDigitalZoom();
        if (UlvoOsdPanel* osd = m_Sections[i]->GetOsdPanel())
            osd->SlotHideBtnPanel();
        if (registered)
            RegisterHwDecoding(false, i);
    }
    m_blSlicesStarted = m_blSingleStarted = false;
    m_nState = STATE_STOPPED;
}

// Lays the final picture over the video area and lets it fade. Outside mode 0 it is section 0's
// picture; a null image shows nothing.
void RecPlayerMainWin::ShowLastFrame()
{
    const QImage image = GetSectionImage(m_nSectionMode == 0 ? m_nCurrent : 0);
    if (image.isNull())
        return;
    m_pFocusFrame->hide();
    m_pLastFrameLabel->setGeometry(GetVideoArea());
    m_pLastFrameLabel->SetImage(QPixmap::fromImage(image));
    m_pLastFrameLabel->SetText(m_MediaInfo.strName);
    m_pLastFrameLabel->show();
    m_pLastFrameLabel->raise();
    m_pLastFrameLabel->StartFadeOut();
}

// Asks section by section whether the device can take another hardware decoder.
// m_MediaInfo.blHwAcc is one flag for the row: the first section refused clears it and ends the
// loop, so it ends true only if all pass. Without an initialized device the flag keeps its earlier
// value.
void RecPlayerMainWin::AdmitHwDecoding()
{
    D3d9Device* device = D3d9Device::GetInstance();
    if (!device || !device->IsInitialized())
        return;
    for (int i = 0; i < SECTION_COUNT; ++i) {
        const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
        HwDecoderBudget budget;
        budget.autoBalance = settings->AutoBalance;
        budget.maxDecoderNum = settings->MaxGpuDecoderNum;
        budget.lowestResolution = settings->LowestResolution;
        // Read anew on each turn, so that the section registered just before is counted in.
        budget.maxLoad = device->GetMaxHwLoad();
        budget.curLoad = device->GetCurHwLoad();
        budget.curCount = device->GetCurHwCount();
        const bool fits = RecSectionFitsHwBudget(budget, m_MediaInfo.ResoW, m_MediaInfo.ResoH);
        const bool allowed = RecSectionAllowsHw(IsFisheyeOriginalViewRow(), m_SectionParams[i].RegionId,
                                                m_SectionParams[i].ViewIdx, m_MediaInfo.VideoType);
        m_MediaInfo.blHwAcc = fits && allowed;
        if (!m_MediaInfo.blHwAcc)
            break;
        RegisterHwDecoding(true, i);
    }
}

// Adds or removes one section's share. The load is worked out from m_MediaInfo at the time of the
// call, so a removal must come while it still describes the row that was added.
void RecPlayerMainWin::RegisterHwDecoding(bool add, int section)
{
    D3d9Device* device = D3d9Device::GetInstance();
    SectionView* view = GetSection(section);
    if (!device || !view)
        return;
    const HwLoadInfo info = GetHwDecodeLoad(m_MediaInfo);
    device->UpdateHwAccCnt(view, &info, add);
}

// Sets one level on all playing sections or on none. If one refuses, all go back to m_nRateLevel,
// which changes only after the loop and so still holds the old level. A section without a player
// accepts any level.
bool RecPlayerMainWin::SetRate(int level)
{
    const QList<SectionView*> sections = PlayingSections();
    for (SectionView* section : sections) {
        if (!section->SetRate(level)) {
            TRANSPORT_LOG(LOG_ERROR, "Set rate failed: %d.", level);
            for (SectionView* back : sections)
                back->SetRate(m_nRateLevel);
            return false;
        }
    }
    m_nRateLevel = level;
    UpdateAudioStatus();
    TRANSPORT_LOG(LOG_DEBUG, "Set rate level: %d.", level);
    return true;
}

void RecPlayerMainWin::SlotRateFast()
{
    // Levels run from -3 to 3, which SectionView::SpeedOfLevel turns into an eighth to eight times
    // normal speed.
    if (m_nRateLevel < 3)
        SetRate(m_nRateLevel + 1);
}

void RecPlayerMainWin::SlotRateSlow()
{
    if (m_nRateLevel >= -2)
        SetRate(m_nRateLevel - 1);
}

// Players open on pool threads and may not run yet right after PlaySections, so this tries again
// every 100 ms until all playing sections do, and then sets the kept level.
void RecPlayerMainWin::ReapplyRate()
{
    bool all = true;
    for (SectionView* section : PlayingSections())
        all = all && section->IsPlaying();
    if (all) {
        SetRate(m_nRateLevel);
        return;
    }
    QPointer<RecPlayerMainWin> self(this);
    QTimer::singleShot(kReapplyRateMs, Qt::PreciseTimer, this, [self] {
        if (self)
            self->ReapplyRate();
    });
}

void RecPlayerMainWin::SlotNextFrame()
{
    for (SectionView* section : PlayingSections())
        section->NextFrame();
    m_MediaInfo.SeekPosMs = GetSectionTime(m_nCurrent);
    UpdateProgress(true);
}

void RecPlayerMainWin::SlotPrevFrame()
{
    if (m_nSectionMode == 0) {
        m_Sections[m_nCurrent]->PrevFrame();
    } else {
        const int slice = SliceLength();
        for (int i = 0; i < SECTION_COUNT; ++i) {
            // In time slicing a section steps back only while it is past the start of its slice:
            // with slices of 15000 ms, section 2 stays at 30000 but steps back from 30040.
            if (GetSectionTime(i) > i * slice)
                m_Sections[i]->PrevFrame();
        }
    }
    m_MediaInfo.SeekPosMs = GetSectionTime(m_nCurrent);
    // Forced, because a step back is a move the slider refuses otherwise.
    UpdateProgress(true);
}

// Holds the picture still during the drag; a row that is not playing keeps its state.
void RecPlayerMainWin::SlotProgSliderPressed()
{
    SetHideDashLine(true);
    if (m_nState == STATE_PLAYING)
        Pause();
}

// Only the time labels follow the drag; the seek waits for the release. In time slicing all
// sections share the place inside their slices: at 20000 with slices of 15000, sections 0 to 3
// show 5000, 20000, 35000 and 50000.
void RecPlayerMainWin::SlotProgSliderMoved(int Pos)
{
    const int slice = SliceLength();
    for (int i = 0; i < SECTION_COUNT; ++i) {
        if (m_nSectionMode == 1)
            m_Sections[i]->SetTimeLabel((slice > 0 ? Pos % slice : 0) + i * slice);
        else
            m_Sections[i]->SetTimeLabel(Pos);
    }
}

// A release at the row's end ends the item, one on a stopped row starts it again, and any other
// resumes the sections and seeks. A row that was paused before the press therefore plays
// afterwards.
void RecPlayerMainWin::SlotProgSliderReleased()
{
    SetHideDashLine(false);
    const int value = m_pSlider->value();
    if (value >= RowDuration() * 1000) {
        OnItemEnd();
        return;
    }
    if (m_nState == STATE_STOPPED) {
        // A stopped row (one that played to its end) plays again from the clicked place.
        m_MediaInfo.SeekPosMs = value;
        SlotPlay();
        return;
    }
    Resume();
    SeekAll(value);
    UpdateProgress(true);
}

// Qt matches style sheet rules on a dynamic property when the widget is polished, so the style is
// taken off and put on again after the change.
void RecPlayerMainWin::SetHideDashLine(bool hide)
{
    m_pDashLine->setProperty("HideDashLine", QVariant(hide));
    m_pDashLine->style()->unpolish(m_pDashLine);
    m_pDashLine->style()->polish(m_pDashLine);
}

// Gives each section its time for a row position, in time slicing the same offset inside its own
// slice. SeekSection fails without a player or at the row's end; the first failure ends the item
// and leaves the later sections unsought.
void RecPlayerMainWin::SeekAll(int pos)
{
    m_MediaInfo.SeekPosMs = pos;
    if (m_nSectionMode == 0) {
        if (!SeekSection(m_nCurrent, pos))
            OnItemEnd();
        return;
    }
    const int slice = SliceLength();
    for (int i = 0; i < SECTION_COUNT; ++i) {
        const int target = m_nSectionMode == 1 ? (slice > 0 ? pos % slice : 0) + i * slice : pos;
        if (!SeekSection(i, target)) {
            OnItemEnd();
            return;
        }
    }
    if (m_nSectionMode == 1)
        FocusSectionOfPosition();
}

bool RecPlayerMainWin::SeekSection(int section, int ms)
{
    SectionView* view = GetSection(section);
    return view && view->Seek(ms);
}

// Works out the row position for the section mode and shows it if it changed or force is set.
// Asking a section for its time also rewrites its label, so sections are asked here even if pos
// does not need them.
void RecPlayerMainWin::UpdateProgress(bool force)
{
    int pos = 0;
    if (m_nSectionMode == 0) {
        pos = GetSectionTime(m_nCurrent);
    } else if (m_nSectionMode == 2) {
        pos = GetSectionTime(0);
        for (int i = 1; i < SECTION_COUNT; ++i)
            m_Sections[i]->SetTimeLabel(pos);
    } else {
        const int slice = SliceLength();
        int last = 0;
        for (int i = 0; i < SECTION_COUNT; ++i)
            last = GetSectionTime(i);
        // The last section is t ms into its slice, and the current one is taken to be as far into
        // its own. With slices of 15000, section 1 current and the last at 50000, t is 5000 and
        // pos 20000. While the last section reports 0, t is negative and counts as 0.
        const int t = last - 3 * slice;
        pos = m_nCurrent * slice + (t < 0 ? 0 : t);
    }
    if (pos == m_nLastShownPos && !force)
        return;
    if (pos > RowDuration() * 1000) {
        m_nLastShownPos = 0;
        OnItemEnd();
        return;
    }
    if (m_nState == STATE_STOPPED)
        pos = 0;
    m_nLastShownPos = pos;
    m_pSlider->UpdatePosition(pos, force);
    m_pCtrlPanel->SetTimeText(FormatTimeHtml(GetTimeText(pos)));
}

// Drops at most four leading zeros and colons, so one minute digit and the seconds remain:
// "00:05:23" gives "5:23", "00:00:07" gives "0:07" and "01:00:00" gives "1:00:00".
QString RecPlayerMainWin::TrimLeadingZeros(const QString& text)
{
    int n = 0;
    while (n < 4 && n < text.size() && (text[n] == QLatin1Char('0') || text[n] == QLatin1Char(':')))
        ++n;
    return text.mid(n);
}

// Splits at the first slash, since a slow rate adds a second one: "00:01:05 / 01:00:00  x1/4"
// becomes "1:05" and "1:00:00  x1/4". Without a slash the right part is empty.
QString RecPlayerMainWin::FormatTimeHtml(const QString& text)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    QString left = slash < 0 ? text : text.left(slash);
    if (left.endsWith(QLatin1Char(' ')))
        left.chop(1);
    QString right = slash < 0 ? QString() : text.mid(slash + 1);
    if (right.startsWith(QLatin1Char(' ')))
        right.remove(0, 1);
    return QStringLiteral("<span style=\"font-size: 12px; color:#2480D3;\">%1</span>"
                          "<span style=\"font-size: 12px; color:#36434D;\"> / %2</span>")
        .arg(TrimLeadingZeros(left), TrimLeadingZeros(right));
}

void RecPlayerMainWin::SlotShowTimeTip()
{
    if (m_nState != STATE_PLAYING && m_nState != STATE_PAUSED) {
        SlotHideTimeTip();
        return;
    }
    const int listWidth = m_pPlaylistPanel->isHidden() ? 0 : m_pPlaylistPanel->width();
    const int right = width() - 2 - listWidth;
    const int x = mapFromGlobal(QCursor::pos()).x();
    const int dashX = x - m_pDashLine->width() / 2;
    const int baseY = m_pSlider->y() + (m_pSlider->height() - 6) / 2 - m_pDashLine->height();
    if (dashX <= 2 || dashX + m_pDashLine->width() >= right) {
        SlotHideTimeTip();
        return;
    }
    m_pDashLine->move(qMax(4, qMin(dashX, right - m_pDashLine->width() - 2)), baseY + 6);
    const int handle = GetSliderHandleWidth(m_pSlider);
    const int span = m_pSlider->width() - handle;
    // The handle's centre cannot reach the slider's ends, so the time spreads over the width less
    // one handle. For a slider 612 wide, a handle of 12, a row of 3600 seconds and x at 308, it is
    // 3600 * 300 / 600 = 1800, shown as "30:00".
    const int seconds = span > 0 ? RowDuration() * (x - handle / 2 - 2) / span : 0;
    m_pTimeTipLabel->setText(TrimLeadingZeros(QTime(0, 0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"))));
    m_pTimeTipLabel->adjustSize();
    m_pTimeTipLabel->move(qMax(2, qMin(x - m_pTimeTipLabel->width() / 2, right - m_pTimeTipLabel->width())),
                          baseY + 10 - m_pTimeTipLabel->height());
    m_pDashLine->show();
    m_pDashLine->raise();
    m_pTimeTipLabel->show();
    m_pTimeTipLabel->raise();
}

void RecPlayerMainWin::SlotHideTimeTip()
{
    m_pTimeTipLabel->hide();
    m_pDashLine->hide();
}

// More than a read: UpdateTime also rewrites the section's time label. A missing section gives 0.
int RecPlayerMainWin::GetSectionTime(int section)
{
    SectionView* view = GetSection(section);
    return view ? view->UpdateTime() : 0;
}

// One stopped section is enough here, while IsPlaying() asks all of them. With no playing sections
// the answers are false here and true there.
bool RecPlayerMainWin::IsStopped()
{
    for (SectionView* section : PlayingSections()) {
        if (section->IsStopped())
            return true;
    }
    return false;
}

bool RecPlayerMainWin::IsPlaying()
{
    for (SectionView* section : PlayingSections()) {
        if (!section->IsPlaying())
            return false;
    }
    return true;
}

QImage RecPlayerMainWin::GetSectionImage(int section)
{
    SectionView* view = GetSection(section);
    return view ? view->GetLastFrame() : QImage();
}

QString RecPlayerMainWin::GetTimeText(int ms)
{
    return m_Sections[m_nCurrent]->TimeText(ms, false);
}

void RecPlayerMainWin::SlotAfterStop()
{
    UpdateAudioStatus();
}

// Reaches the sections only; Stop() later stores the current section's sound for the row.
void RecPlayerMainWin::SlotConfigAudioVolume()
{
    for (SectionView* section : qAsConst(m_Sections)) {
        section->SetVolume(m_pCtrlPanel->GetVolume());
        section->SetAudioEnabled(!m_pCtrlPanel->IsMuted());
    }
}

namespace {
bool RefuseAtLimit(QWidget* parent)
{
    if (RecPlayerMainWin::OpenWindowCount() < RecPlayerMainWin::MAX_WINDOWS)
        return false;
    QWidget* main = GetMainWidget();
    UlvoMsgWidget::ShowMsgBox(main ? main : parent, GetText(kTextAppCountLimit), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return true;
}

void OpenOnDesktop(RecPlayerMainWin* window, QWidget* parentWin)
{
    window->SetStickToWin(parentWin);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}
} // namespace

RecPlayerMainWin* OpenRecPlayerWin(QWidget* privParent, QWidget* parentWin, QAbstractItemModel* source,
                                   int playlistMode, int eventId, const QModelIndex& row)
{
    if (!CheckPlayVideoPriv(privParent))
        return nullptr;
    // One clip, one window: asked again (a click and then a double click on an alert), the
    // window that plays it comes to the front.
    if (RecPlayerMainWin* open = RecPlayerMainWin::FindWindowPlaying(row)) {
        if (UlvoDesktopHost* host = GetDesktopHost())
            host->RaiseDesktopWin(open);
        else
            open->raise();
        return open;
    }
    // Tested after the search for an open window, so a clip that already plays comes forward even
    // at the limit.
    if (RefuseAtLimit(privParent))
        return nullptr;
    auto* window = new RecPlayerMainWin(0, false);
    window->InitPlayback();
    window->CopyPlaylist(source);
    window->SetPlaylistMode(playlistMode);
    window->ApplyTexts();
    // The row belongs to the source model, but the window plays from its own copy, so the index is
    // made again from the row number once CopyPlaylist has run.
    const QModelIndex copied = row.isValid() ? window->GetPlaylistModel()->index(row.row(), 0) : QModelIndex();
    window->StartPlay(eventId, copied);
    OpenOnDesktop(window, parentWin);
    return window;
}

RecPlayerMainWin* OpenEventPlayer(QWidget* parentWin, const Json::Value& launch)
{
    if (RefuseAtLimit(parentWin))
        return nullptr;
    auto* window = new RecPlayerMainWin(0, false);
    const bool autoList = launch.isObject() && launch["blAutoPlayList"].isBool() && launch["blAutoPlayList"].asBool();
    window->SetPlaylistMode(autoList ? 1 : 0);
    window->ApplyTexts();
    // The window opens when its list has come; a window closed before that never opens.
    QPointer<QWidget> parent(parentWin);
    // Connected before the load starts, so a signal sent during the call is not missed. As context
    // object the window takes the connection with it when deleted; a parent deleted earlier
    // reaches OpenOnDesktop as null.
    QObject::connect(window, &RecPlayerMainWin::SigLoadFromJsonParamDone, window, [window, parent] {
        window->InitPlayback();
        window->StartPlay(-1, QModelIndex());
        OpenOnDesktop(window, parent.data());
    });
    window->LoadFromJsonParam(launch.isObject() ? launch["params"] : Json::Value());
    return window;
}

// Returns the window while its list still loads; the signal's handler opens it.
RecPlayerMainWin* OpenInstantPlayback(QWidget* parentWin, int cameraId, int evtSrcId)
{
    if (RefuseAtLimit(parentWin))
        return nullptr;
    auto* window = new RecPlayerMainWin(0, false);
    QPointer<QWidget> parent(parentWin);
    QObject::connect(window, &RecPlayerMainWin::SigInstPlaybackLoadDone, window, [window, parent] {
        window->InitPlayback();
        window->SetPlaylistMode(2);
        window->ApplyTexts();
        window->StartPlay(-1, QModelIndex());
        OpenOnDesktop(window, parent.data());
    });
    window->LoadInstantPlayback(cameraId, evtSrcId);
    return window;
}
