#include "main/app/Timeline/TimelineWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Panel/UlvoPanel.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "main/app/Timeline/TimelineLayoutList.h"
#include "main/app/Timeline/Scale/RecordingSection.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"

#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {
const QString kNoTime = QStringLiteral("--:--:--");
constexpr int kItemCamera = 0;

// The camera of a layout channel as the cell keeps it.
SrcItemInfo CellChannelOf(const ChannelInfo& channel)
{
    SrcItemInfo item{QString()};
    item.ownerHbId = channel.HBId;
    item.name = channel.strItemName.isEmpty() ? channel.strName : channel.strItemName;
    if (channel.ItemType == kItemCamera) {
        if (channel.RegionId > 0)
            item.name += QStringLiteral(" - ") + channel.strRegionName;
        // The layout names a camera by its id on the server that records it ("id"); its
        // "idOnHost" is the logged-in server's id, which the day and month requests and the
        // recording streams of a recording server do not know.
        item.id = channel.CamId;
        item.idOnRecServer = channel.CamId;
        // A mounted archive's recordings stream from their mount.
        item.aux1 = channel.MountId;
        item.port = channel.HBPort;
        item.host = channel.szHBIP;
    }
    return item;
}
} // namespace

TimelineWidget::TimelineWidget(const Json::Value& launchParam)
    : UlvoAppWindow(APP_TYPE, launchParam), m_pWorker(std::make_unique<CallbackThread>())
{
    {
        QMutexLocker lock(&m_PlayClock.mutex);
        m_PlayClock.active = true;
        m_PlayClock.anchorPosMs = -1;
        m_PlayClock.anchorWallMs = -1;
    }
    m_SeekState.syncMode = true;
    // A cell of a camera group shows that it is no camera: the group's members are not read.
    m_Layout.SetReadsGroupMembers(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    for (int i = 0; i < CELL_COUNT; ++i) {
        auto* view = new TimelineView(this);
        auto* player = new UlvoMpeg4Player;
        player->Init(view, QRect(), QString(), MediaInfo(), 1, nullptr, 1, nullptr, true);
        // Every player times its pictures against the window's one play clock.
        if (MediaAgent* agent = player->GetAgent())
            agent->SetTimeSource(&m_PlayClock, view);
        view->SetPlayer(player);
        view->setMouseTracking(true);
        view->hide();
        m_Players[size_t(i)] = player;
        m_Views.append(view);
        m_Controllers.emplace_back(std::make_unique<TimelineViewController>());
        m_Controllers.back()->SetView(view);
        m_SeekState.controllers.append(m_Controllers.back().get());
    }
    m_SeekState.clock = &m_PlayClock;
    // Made here on the GUI thread and let go of with the window, so that a stop from the seek
    // job's thread posts its mask through a connection, not through a call object of its own
    // that whichever thread lets go of it last would free.
    connect(this, &TimelineWidget::SigMaskStoppedCell, this, &TimelineWidget::SlotMaskStoppedCell,
            Qt::QueuedConnection);
    // A cell the play tick moves on to its next recording keeps its last picture meanwhile.
    m_SeekState.stopView = [this](int cell) { StopView(cell, true); };
    m_SeekState.openSection = [this](int cell, int offsetMs) {
        TimelineViewController* controller = GetController(cell);
        return controller && OpenSection(controller->GetCurrentIndex(), offsetMs, cell);
    };

    BuildSidePanel();
    BuildStrip();
    setMinimumSize(1280, 600);
    SetIcon(GetAppTypeIconPath(APP_TYPE));
    LayoutTimelineStrip();
    LayoutSidePanel();
    m_pFocusFrame->raise();
    m_pTimeTip->raise();
    WireControls();
    connect(m_pWorker.get(), &CallbackThread::SigDone, this, &TimelineWidget::SlotSliderSeekBack, Qt::QueuedConnection);
    m_pWorker->start();
    if (UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo())
        connect(store, &UlvoLayoutInfo::SigLoadLayoutFinished, this, &TimelineWidget::SlotNotifyUpdateLayout);
    connect(AppSignaler::Instance(), &AppSignaler::SigArchivingDeleted, this, &TimelineWidget::SlotArchivingDeleted);

    Retranslate();
    ResetState();
    ShowStopped();
    UpdateOpenerButtons();
    // The content area takes its new size after the window's own resize event.
    GetContentWidget()->installEventFilter(this);
    m_blConstructed = true;
}

TimelineWidget::~TimelineWidget()
{
    m_pDayLoader->Stop();
    m_pMonthLoader->Stop();
    if (m_nCheckLayoutReq > 0)
        AbortReq(m_nCheckLayoutReq);
    if (m_nUiTimer)
        killTimer(m_nUiTimer);
    // The worker ends first: a seek job still running uses the players below.
    m_pWorker.reset();
    for (UlvoMpeg4Player*& player : m_Players) {
        // The player's agent goes only with the next events, its picture thread running on
        // meanwhile: it must no longer time its pictures against the cell, which goes with
        // this window.
        if (MediaAgent* agent = player->GetAgent())
            agent->SetTimeSource(nullptr, nullptr);
        player->SetMediaDataProcess(nullptr);
        player->Stop();
        player->Free();
        delete player;
        player = nullptr;
    }
    for (TimelineView* view : m_Views)
        view->SetPlayer(nullptr);
}

void TimelineWidget::Activate()
{
    if (m_blActive)
        return;
    TimeInfo* zone = GlobalStore::GetTimeInfo();
    {
        // Today is where the operator starts; the layout's load picks the date up.
        const QSignalBlocker block(m_pCalendar);
        m_pCalendar->SetSelectedDate(zone ? zone->GetServerNow().date() : QDate::currentDate());
    }
    // The window opens with its panels already fitted: no sliding then; the operator's own
    // folding and unfolding slides.
    for (UlvoPanel* panel : m_Panels)
        panel->SetAnimated(false);
    FitSidePanels(nullptr);
    for (UlvoPanel* panel : m_Panels)
        panel->SetAnimated(true);
    m_blActive = true;
    m_blBusy = true;
    if (m_nUiTimer)
        killTimer(m_nUiTimer);
    m_nUiTimer = startTimer(500, Qt::CoarseTimer);
    RelayoutAll(false);
    PlaceViews(GetFocusedCell());
    if (m_nArchId == 0) {
        m_pLayoutCombo->SetLayoutList(m_LayoutList, GetDefLayoutId());
        LoadLayoutSetting();
    } else {
        m_blBusy = false;
    }
}

void TimelineWidget::Deactivate()
{
    if (!m_blActive)
        return;
    for (int i = 0; i < CELL_COUNT; ++i) {
        TimelineViewController* controller = GetController(i);
        controller->SetSliderTime(controller->GetCurrentTime());
        m_Views.at(i)->ReleaseVolumeCamStatus();
        m_Views.at(i)->RegisterHwDecoding(false, ChannelInfo());
    }
    if (m_nUiTimer)
        killTimer(m_nUiTimer);
    m_nUiTimer = 0;
    m_pDayLoader->Stop();
    m_pMonthLoader->Stop();
    const int playState = m_nPlayState;
    StopAll(true);
    m_nPlayState = playState;
    LeaveFullScreen();
    m_blActive = false;
}

void TimelineWidget::OnEvent(QObject* target, QEvent* event)
{
    m_pLayoutCombo->OnQEvent(target, event);
    if (m_pLayoutEditorWin && m_pLayoutEditorWin->isVisible() && m_LayoutEditorEvents)
        m_LayoutEditorEvents(target, event);
}

void TimelineWidget::SetInitParam(const Json::Value& param)
{
    m_nArchId = GetJsonIntInRange(param, "archId", 0);
    m_pLayoutCombo->SetArchId(m_nArchId);
    UpdateOpenerButtons();
    LoadArchiveLayouts();
}

// Layouts ---------------------------------------------------------------------------

void TimelineWidget::HandleLaunchParam(const Json::Value& param)
{
    if (!param.isObject() || !param.isMember("param"))
        return;
    const int id = GetJsonIntInRange(param["param"], "itemId", -1);
    if (id >= 0)
        CheckLayoutValid(id);
}

void TimelineWidget::CheckLayoutValid(int layoutId)
{
    emit SigMask();
    if (m_nCheckLayoutReq > 0)
        AbortReq(m_nCheckLayoutReq);
    m_nCheckLayoutId = layoutId;
    Json::Value params(Json::objectValue);
    params["layoutId"] = layoutId;
    m_nCheckLayoutReq = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("CheckLayoutValid"), 2, 0,
                                   params, MakeCustomCallback(this, &TimelineWidget::CheckLayoutDone));
}

void TimelineWidget::CheckLayoutDone(bool ok, const Json::Value& data)
{
    m_nCheckLayoutReq = 0;
    // A missing status counts as a deleted item.
    const int status = ok && data.isObject() ? GetJsonIntInRange(data, "itemStatus", 1) : 1;
    const bool valid = status != 1 && status != 2;
    if (!valid) {
        const QString key = status == 2 ? QStringLiteral("desktop_no_shortcut_privilege")
                                        : QStringLiteral("desktop_msg_shortcut_not_exist");
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    emit SigUnmask();
    const int id = valid ? m_nCheckLayoutId : GetDefLayoutId();
    if (id >= 0)
        ChangeLayout(id);
}

int TimelineWidget::GetDefLayoutId() const
{
    return ::GetDefLayoutId(m_LayoutList);
}

int TimelineWidget::GetLayoutIndex(int layoutId) const
{
    return ::GetLayoutIndex(m_LayoutList, layoutId);
}

Json::Value TimelineWidget::GetLayoutJson(int layoutId) const
{
    return ::GetLayoutJson(m_LayoutList, layoutId);
}

bool TimelineWidget::IsLayoutListed(int layoutId) const
{
    return ::IsLayoutListed(m_LayoutList, layoutId);
}

void TimelineWidget::SetDisplayFlags(bool showInfo, bool fixedRatio)
{
    m_Layout.GetLayoutConf().blShowInfo = showInfo;
    m_Layout.GetLayoutConf().blFixedRatio = fixedRatio;
}

void TimelineWidget::ChangeLayout(int layoutId)
{
    if (m_blSeekRunning) {
        // The job still reads the cells' channels and sections and pairs their tiles: a
        // layout pushed or picked meanwhile waits for SlotSliderSeekBack.
        m_blLayoutParked = true;
        m_nParkedLayoutId = layoutId;
        return;
    }
    // Read in the list, not copied: a layout of camera groups carries every member.
    const Json::Value& layout = LayoutIn(m_LayoutList, layoutId);
    const bool showInfo = m_Layout.GetLayoutConf().blShowInfo;
    const bool fixedRatio = m_Layout.GetLayoutConf().blFixedRatio;
    m_nCurrentLayoutId = layout.isNull() ? 0 : layoutId;
    for (TimelineView* view : m_Views)
        view->RegisterHwDecoding(false, ChannelInfo());
    UnpairFisheyeViews(m_SeekState);
    m_Layout.LoadLayout(layout, true);
    SetDisplayFlags(showInfo, fixedRatio);
    m_CellIndices.clear();
    {
        const QSignalBlocker infoBlock(m_pInfoButton);
        const QSignalBlocker ratioBlock(m_pFixedRatioButton);
        m_pInfoButton->setChecked(showInfo);
        m_pFixedRatioButton->setChecked(fixedRatio);
    }
    for (int i = 0; i < CELL_COUNT; ++i) {
        const ChannelInfo channel = m_Layout.GetChannel(i);
        TimelineViewController* controller = GetController(i);
        controller->ResetView();
        m_Views.at(i)->SetItemType(channel.ItemType);
        SetViewChannel(i, CellChannelOf(channel), channel);
        m_Views.at(i)->ResetImgEnhance();
        controller->SlotShowInfo(showInfo);
        m_CellIndices.append(i);
    }
    SetControlsEnabled(m_Layout.GetLayoutType() != LayoutConf::TYPE_NONE);
    if (m_Layout.IsOneScreenMode())
        m_Layout.ToggleOneScreenMode();
    PlaceViews(0);
    if (!m_blActive || m_CellIndices.isEmpty())
        return;
    for (int cell : m_CellIndices)
        StopView(cell);
    for (int i = 0; i < CELL_COUNT; ++i) {
        const ChannelInfo& channel = m_Layout.GetChannel(i);
        if (channel.blHwAcc)
            m_Views.at(i)->RegisterHwDecoding(true, channel);
    }
    m_pMonthLoader->SlotLoadMonth();
    m_pDayLoader->LoadDay(m_CellIndices, TimelineDayLoader::ModeLayout);
}

void TimelineWidget::SetViewChannel(int cell, const SrcItemInfo& channel, const ChannelInfo& layoutChannel)
{
    TimelineViewController* controller = GetController(cell);
    if (!controller)
        return;
    controller->SetChannel(channel, layoutChannel);
    TimelineView* view = m_Views.at(cell);
    view->SetTitle(channel.name, QString());
    view->SetTimeText(kNoTime);
    if (cell == GetFocusedCell())
        m_pFocusIcon->setToolTip(channel.name);
}

void TimelineWidget::SetSideContentEnabled(bool enabled)
{
    m_pSideContent->setEnabled(enabled);
}

void TimelineWidget::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pPlayControls->GetButton(PlaybackWidget::Play), m_pCalendar, m_pSyncButton, m_pLayoutEditorButton,
             m_pLayoutCombo, m_pInfoButton, m_pFixedRatioButton, m_pFullScreenButton, m_pHourField, m_pMinuteField,
             m_pSecondField, m_pGoButton, m_pSlider})
        control->setEnabled(enabled);
    m_pSmartSearchButton->setEnabled(enabled && CanSmartSearch(m_SeekState));
}

// Cells -----------------------------------------------------------------------------

TimelineView* TimelineWidget::GetView(int cell) const
{
    return cell >= 0 && cell < m_Views.size() ? m_Views.at(cell) : nullptr;
}

TimelineViewController* TimelineWidget::GetController(int cell) const
{
    return cell >= 0 && cell < int(m_Controllers.size()) ? m_Controllers[size_t(cell)].get() : nullptr;
}

UlvoMpeg4Player* TimelineWidget::GetPlayer(int cell) const
{
    return cell >= 0 && cell < CELL_COUNT ? m_Players[size_t(cell)] : nullptr;
}

// Playback --------------------------------------------------------------------------

void TimelineWidget::SetDay(int dayStart, int dayEnd)
{
    m_SeekState.dayStart = dayStart;
    m_SeekState.dayEnd = dayEnd;
    if (m_pScale->GetDayStart() != dayStart || m_pScale->GetDayEnd() != dayEnd) {
        m_pScale->SetDayBounds(dayStart, dayEnd);
        m_pScale->UpdateDayLength();
    }
}

void TimelineWidget::SeekAllViews(int time, int after)
{
    SeekTargetMap targets;
    for (int i = 0; i < CELL_COUNT; ++i)
        targets.insert(i, SeekTarget{time, true});
    SeekViews(targets, after);
}

void TimelineWidget::SeekViews(const SeekTargetMap& targets, int after)
{
    SetDay(m_pScale->GetDayStart(), m_pScale->GetDayEnd());
    const SeekTarget first = targets.isEmpty() ? SeekTarget{m_SeekState.dayEnd, true} : targets.first();
    const int common = FindPlayableTime(m_SeekState, first, -1, false);
    CellSeekTimes resolved;
    resolved.reserve(targets.size());
    bool anyPlayable = false;
    // The slider and the go-to fields show one target: in sync mode every cell's (the last
    // one's, all being equal in time), else the focused cell's. Set once, not per cell.
    bool showTarget = false;
    int shownTime = 0;
    int shownPosition = 0;
    for (auto it = targets.constBegin(); it != targets.constEnd(); ++it) {
        const int cell = it.key();
        TimelineViewController* controller = GetController(cell);
        if (!controller)
            continue;
        const int t = m_SeekState.syncMode ? common : FindPlayableTime(m_SeekState, it.value(), cell, false);
        const bool none = t == m_SeekState.dayEnd;
        const int position = none ? it->time : t;
        if (!m_SeekState.syncMode)
            controller->SetCurrentTime(position);
        if (m_SeekState.syncMode || cell == GetFocusedCell()) {
            showTarget = true;
            shownTime = t;
            shownPosition = position;
        }
        m_Views.at(cell)->SetTimeText(kNoTime);
        resolved.append({cell, t});
        CMediaPlayer* player = m_Views.at(cell)->GetPlayer();
        if (!none || (player && player->GetState() != 0))
            anyPlayable = true;
    }
    if (showTarget) {
        const bool none = shownTime == m_SeekState.dayEnd;
        if (m_SeekState.syncMode)
            for (auto& c : m_Controllers)
                c->SetCurrentTime(shownPosition);
        m_pSlider->setVisible(!none);
        m_pSlider->PlaceHandle(m_pScale->TimeToSliderValue(shownPosition));
        SetGotoTime(none ? 0 : shownTime);
    }
    if (m_blSeekRunning || m_pDayLoader->GetPendingRequest() > 0) {
        // A push, a layout reload or another seek while a job runs: the job still holds the
        // cells' sections, so the latest target per cell waits for SlotSliderSeekBack (or
        // for the day load in flight, which replaces the sections).
        for (auto it = targets.constBegin(); it != targets.constEnd(); ++it)
            m_PendingSeeks.insert(it.key(), it.value());
        return;
    }
    if (!anyPlayable) {
        SetSideContentEnabled(true);
        m_blBusy = false;
        return;
    }
    m_blSeekRunning = true;
    m_nSeekBackMode = after;
    SetSideContentEnabled(false);
    m_blBusy = true;
    m_pWorker->RunTask(new FuncSeekVideo(&m_SeekState, resolved));
    emit SigSeekPosted();
}

void TimelineWidget::SlotSliderSeekBack(int SeekRet)
{
    const SeekTargetMap pending = m_PendingSeeks;
    m_blSeekRunning = false;
    if (!pending.isEmpty()) {
        m_PendingSeeks.clear();
        SeekViews(pending, m_nSeekBackMode);
    } else {
        ShowSeekResult(SeekRet);
    }
    RunParkedChanges();
}

void TimelineWidget::RunParkedChanges()
{
    // A replayed seek may have posted another job: the changes wait for that one too.
    if (m_blSeekRunning)
        return;
    if (m_blLayoutParked) {
        m_blLayoutParked = false;
        // The new layout loads its own day, which makes any parked refresh moot.
        m_pDayLoader->DropParkedLoad();
        ChangeLayout(m_nParkedLayoutId);
        return;
    }
    m_pDayLoader->RunParkedLoad();
}

void TimelineWidget::ShowSeekResult(int SeekRet)
{
    if (SeekRet == 1) {
        if (m_nSeekBackMode == 0) {
            ShowPlayState(0);
        } else if (m_nSeekBackMode == 1) {
            QTimer::singleShot(300, this, &TimelineWidget::SlotBtnPauseClicked);
        }
    } else if (NoViewActive(m_SeekState)) {
        ShowStopped();
    }
    SetSideContentEnabled(true);
    m_blBusy = false;
}

void TimelineWidget::StopView(int cell, bool keepHeld)
{
    const int from = cell < 0 ? 0 : cell;
    const int to = cell < 0 ? CELL_COUNT - 1 : cell;
    for (int i = from; i <= to && i < m_Views.size(); ++i) {
        TimelineView* view = m_Views.at(i);
        if (keepHeld && view->IsHoldingPicture())
            continue;
        view->Stop();
        // Stops may come from the seek job's thread; on the tile's own thread this is a call
        // (made directly: a crossing stops every cell at once).
        if (QThread::currentThread() == view->thread())
            view->SlotSetVideoMask(true);
        else
            emit SigMaskStoppedCell(i);
    }
}

void TimelineWidget::SlotMaskStoppedCell(int cell)
{
    if (cell >= 0 && cell < m_Views.size())
        m_Views.at(cell)->SlotSetVideoMask(true);
}

bool TimelineWidget::OpenSection(int sectionIndex, int offsetMs, int cell)
{
    TimelineViewController* controller = GetController(cell);
    if (!controller || sectionIndex < 0 || sectionIndex >= controller->GetSections().size())
        return false;
    const SrcItemInfo channel = controller->GetChannel();
    const ChannelInfo layoutChannel = controller->GetLayoutChannel();
    FisheyeMultiViewInfo fisheye = layoutChannel.FisheyeView;
    controller->SetCurrentIndex(sectionIndex);
    controller->SetNextIndex(sectionIndex + 1);
    MediaInfo info =
        FillMediaInfoFromRecording(SegmentOf(controller->GetSections().at(sectionIndex)), channel, layoutChannel);
    info.SeekPosMs = offsetMs;
    TimelineView* view = m_Views.at(cell);
    view->SetMediaInfo(info);
    view->SetFisheyeMultiViewInfo(fisheye);
    QMetaObject::invokeMethod(controller, "SlotSetFixedAspectRatio", Qt::AutoConnection,
                              Q_ARG(bool, m_Layout.GetLayoutConf().blFixedRatio));
    view->Play(m_nRateLevel);
    return true;
}

void TimelineWidget::StopAll(bool hideHover)
{
    if (hideHover) {
        m_pTimeTip->hide();
        m_pHoverLine->hide();
        m_pStrip->update();
    }
    StopView(-1);
    ShowStopped();
}

void TimelineWidget::ShowPlayState(int state)
{
    m_nPlayState = state;
    UpdateTimeTexts();
    m_pPlayControls->SetEventNavEnabled(!m_SeekState.syncMode);
    m_pPlayControls->SetMode(state);
    UpdateControlStates();
}

void TimelineWidget::ShowStopped()
{
    m_nPlayState = 2;
    UpdateTimeTexts();
    m_pPlayControls->SetMode(2);
    m_pSlider->hide();
    ResetAllViews();
    UpdateControlStates();
}

void TimelineWidget::ResetAllViews()
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        m_Views.at(i)->SetTimeText(kNoTime);
        GetController(i)->ResetView();
    }
}

void TimelineWidget::UpdateTimeTexts()
{
    static const char* const kRateLabels[] = {"1/8", "1/4", "1/2", "1", "2", "4", "8"};
    TimeInfo* zone = GlobalStore::GetTimeInfo();
    // Cells playing in step share their second: each second is formatted once a tick.
    QHash<uint, QString> clocks;
    for (int i = 0; i < CELL_COUNT; ++i) {
        TimelineViewController* controller = GetController(i);
        CMediaPlayer* player = m_Views.at(i)->GetPlayer();
        QString text = kNoTime;
        if (!controller->GetSections().isEmpty() && player && player->GetState() != 0 &&
            controller->GetCurrentTime() != m_SeekState.dayEnd) {
            const uint t = uint(controller->GetCurrentTime());
            auto clock = clocks.constFind(t);
            if (clock == clocks.constEnd())
                clock = clocks.insert(t, zone ? zone->FormatTime(t, QStringLiteral("hh:mm:ss"))
                                              : QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm:ss")));
            text = m_nRateLevel == 3 ? *clock
                                     : QStringLiteral("%1 x%2").arg(
                                           *clock, QLatin1String(kRateLabels[qBound(0, m_nRateLevel.load(), 6)]));
        }
        m_Views.at(i)->SetTimeText(text);
    }
}
