// The timeline window's commands: display settings kept per user, layout-list reloads,
// reset, archive deletion, the player mask, focus and placement of the tiles, full screen,
// and the layout editor and smart search it opens.
#include "dupfromtq/src/jsonutils.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Panel/UlvoPanel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"
#include "main/app/Timeline/TimelineLayoutList.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Timeline/Openers/TimelineOpeners.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#define TIMELINE_WIN_LOG(level, ...) ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kSettingsApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Layout");
// The layout store keeps the timeline layouts under this key.
constexpr int kTimelineLayoutKey = 1;
constexpr int kHintEmptyLayout = 5;
constexpr int kHintNotCamera = 2;
constexpr int kHintListTooLong = 10;

// The timeline's layout list was refused for its length: a window left without layouts by it
// says so, not that the user has no access to any layout.
bool IsLayoutListTooLong()
{
    const UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    // A missing store or fetcher counts as not too long, so PlaceViews falls back to the plain
    // empty-layout hint.
    const ViewLayoutFetcher* fetcher = store ? store->GetFetcher(kTimelineLayoutKey) : nullptr;
    return fetcher && fetcher->IsListTooLong();
}
} // namespace

// The reply handler also starts the choice of the default layout, so that choice waits for the
// settings to arrive or fail.
void TimelineWidget::LoadLayoutSetting()
{
    SendWebApi(kSettingsApi, QStringLiteral("LoadSetting"), 1, 0, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &TimelineWidget::LoadLayoutSettingCallback));
}

void TimelineWidget::LoadLayoutSettingCallback(bool blSuccess, const Json::Value& data)
{
    TIMELINE_WIN_LOG(LOG_DEBUG, "LayoutSetting: \nblSuccess=[%d] data=[%s]", int(blSuccess),
                     JsonToString(data, true).c_str());
    const Json::Value settings = blSuccess ? data : Json::Value();
    // Each save sends both settings: after a load that failed or could not be read, a toggle
    // applies here only, rather than sending the other setting as its default.
    UlvoMemberReader read(settings);
    const bool info = read.BoolOrNumber("timeline_info", true);
    const bool fixedRatio = read.BoolOrNumber("timeline_fixed_ratio", false);
    // While this is set, SaveLayoutSetting sends nothing. A later load that succeeds and can be
    // read clears it.
    m_blLayoutSettingUnread = !blSuccess || !read.IsReadable();
    if (blSuccess && !read.IsReadable())
        LogUnreadableReply(DebugLogger::TIMELINE, "timeline display settings", read);
    // When one of the two values could not be read, both fall back to info on and ratio off, so a
    // half-read pair is not applied.
    SetDisplayFlags(m_blLayoutSettingUnread ? true : info, m_blLayoutSettingUnread ? false : fixedRatio);
    // Runs from the event loop once this callback has returned, after a failed load as well: the
    // window needs a layout with or without its settings.
    QTimer::singleShot(0, this, &TimelineWidget::SlotSelectDefLayout);
}

// Sends both settings as they stand in the layout conf, so a caller has to write its change there
// before calling.
void TimelineWidget::SaveLayoutSetting()
{
    if (m_blLayoutSettingUnread) {
        TIMELINE_WIN_LOG(LOG_WARN, "Display settings not saved: they could not be read");
        return;
    }
    Json::Value params(Json::objectValue);
    params["appType"] = 1;
    params["showInfo"] = m_Layout.GetLayoutConf().blShowInfo;
    params["fixedRatio"] = m_Layout.GetLayoutConf().blFixedRatio;
    SendWebApi(kSettingsApi, QStringLiteral("SaveSetting"), 1, 0, params, nullptr);
}

void TimelineWidget::SlotBtnInfoChecked(bool blChecked)
{
    UpdateToggleTips();
    m_Layout.GetLayoutConf().blShowInfo = blChecked;
    SaveLayoutSetting();
}

void TimelineWidget::SlotBtnFixedRatioChecked(bool blChecked)
{
    m_Layout.GetLayoutConf().blFixedRatio = blChecked;
    SaveLayoutSetting();
}

void TimelineWidget::SlotSelectDefLayout()
{
    // A negative id means there is no default layout; the combo and the tiles then stay as they
    // are.
    const int id = GetDefLayoutId();
    if (id < 0)
        return;
    m_pLayoutCombo->SelectByData(id, true);
    ChangeLayout(id);
}

void TimelineWidget::SlotChangeLayout(int Index)
{
    // An index without data is ignored, and so is the layout already current, which spares a
    // second ChangeLayout for the same id.
    const QVariant data = m_pLayoutCombo->ItemData(Index);
    if (data.isValid() && data.toInt() != m_nCurrentLayoutId)
        ChangeLayout(data.toInt());
}

void TimelineWidget::SlotPreloadLayoutList()
{
    ReloadLayoutList(false);
}

void TimelineWidget::PreloadData()
{
    // Returns at once; the list is read when control is back in the event loop.
    QTimer::singleShot(0, this, &TimelineWidget::SlotPreloadLayoutList);
}

void TimelineWidget::SlotNotifyUpdateLayout(QSet<QString> LayoutIdSet, FetchReasonSet ReasonSet)
{
    // The ids are not needed: ReloadLayoutList reads the whole list again and finds out itself
    // whether the current layout changed.
    Q_UNUSED(LayoutIdSet)
    if (IsFetchLayoutReasonAcceptable(ReasonSet))
        ReloadLayoutList(true);
    else
        TIMELINE_WIN_LOG(LOG_DEBUG, "It's not acceptable reason to refresh layout from taskqueue");
}

void TimelineWidget::ReloadLayoutList(bool silent)
{
    // An archive window gets its list from LoadArchiveLayouts, and the store's list must not
    // overwrite it. ResetState therefore clears the id before it calls here.
    if (m_nArchId > 0)
        return;
    if (!silent)
        UpdateLoadingUI(true);
    // The list replaced is kept aside to compare with and freed on a pool thread, and the new
    // one copies only the channels the filter keeps, each once: a big site's layouts were
    // copied whole, then each kept channel twice more, and every channel's mount looked up
    // in the source list.
    Json::Value previous = std::exchange(m_LayoutList, Json::Value());
    // Without a store the list stays null, as the exchange above left it.
    if (UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo())
        m_LayoutList = FilteredLayoutList(store->GetLayout(kTimelineLayoutKey));
    // The current layout is kept while it is still listed. If layout 7 was current and is gone,
    // the default, say 3, takes its place, and the comparison below sets the new entry of 3
    // against the old entry of 7.
    const int id = IsLayoutListed(m_nCurrentLayoutId) ? m_nCurrentLayoutId : GetDefLayoutId();
    // The combo is refilled even if the current layout is unchanged, since other entries may have
    // been added, renamed or removed.
    m_pLayoutCombo->SetLayoutList(m_LayoutList, id);
    // A silent reload re-applies the layout only when it changed.
    const bool changed = !silent || LayoutIn(m_LayoutList, id) != LayoutIn(previous, m_nCurrentLayoutId);
    // Comes after the comparison, because the old list is moved away here.
    FreeOnPoolThread(std::move(previous));
    // A reload that is not silent always counts as changed, so the loading state it began above is
    // ended here. A silent one that finds no change leaves the tiles alone.
    if (changed) {
        ChangeLayout(id);
        UpdateLoadingUI(false);
    }
}

void TimelineWidget::UpdateLoadingUI(bool blLoading)
{
    TIMELINE_WIN_LOG(LOG_DEBUG, "UpdateLoadingUI: blLoading = %d", int(blLoading));
    if (blLoading) {
        emit SigMask();
        // The tiles are only hidden here. Ending the loading state does not bring them back:
        // PlaceViews shows those the layout uses.
        for (TimelineView* view : m_Views)
            view->hide();
    } else {
        emit SigUnmask();
    }
    m_pFocusFrame->setVisible(!blLoading);
    m_pStrip->setVisible(!blLoading);
}

void TimelineWidget::SlotArchivingDeleted(int ArchId)
{
    // Every timeline window may hear of the deletion; only the one opened for that task asks to be
    // closed.
    if (ArchId == m_nArchId)
        emit SigCloseClicked();
}

void TimelineWidget::SlotPlayerMask(bool blMask)
{
    for (TimelineView* view : m_Views)
        view->SlotSetVideoMask(blMask);
    m_pFocusFrame->setVisible(!blMask);
}

// Takes a used window back to the plain timeline's starting state. The archive id goes first,
// since the layout reload and the opener buttons depend on it; then come the layout, the clock and
// day, the tiles and the controls, with the base class last.
void TimelineWidget::ResetState()
{
    if (m_nArchId > 0) {
        // A pooled window opens next as the plain timeline: its title, its combo's sort
        // order and its layouts no longer belong to the archive task.
        SetTitle(GetTextByKey(QStringLiteral("event_event_timeline")));
        // Must precede the two calls below: ReloadLayoutList returns at once while the id is
        // positive, and UpdateOpenerButtons hides smart search for it.
        m_nArchId = 0;
        m_pLayoutCombo->SetArchId(0);
        UpdateOpenerButtons();
        ReloadLayoutList(true);
    }
    const int id = GetDefLayoutId();
    if (id >= 0) {
        m_pLayoutCombo->SelectByData(id, true);
        ChangeLayout(id);
    }
    // Remembered because the index is overwritten on the next line, while the old tile's focus
    // mark is removed only further down.
    const int oldFocus = GetFocusedCell();
    SetFocusedCell(0);
    m_nSeekBackMode = 2;
    m_nPlayState = 2;
    m_nRateLevel = 3;
    m_SeekState.syncMode = true;
    {
        // The three fields change under one lock, so a reader holding the mutex does not see the
        // new flag with old anchors.
        QMutexLocker lock(&m_PlayClock.mutex);
        m_PlayClock.active = true;
        m_PlayClock.anchorPosMs = -1;
        m_PlayClock.anchorWallMs = -1;
    }
    TimeInfo* zone = GlobalStore::GetTimeInfo();
    // The day is taken from the server's clock, which may be on another date than this computer's;
    // the local clock serves only when there is no TimeInfo.
    QDateTime today = zone ? zone->GetServerNow() : QDateTime::currentDateTime();
    today.setTime(QTime(0, 0));
    // The end is the next calendar midnight rather than the start plus 86400: where the zone
    // changes its clocks, the day has 23 or 25 hours.
    SetDay(int(today.toSecsSinceEpoch()), int(today.addDays(1).toSecsSinceEpoch()));
    m_pScale->SetZoomLevel(0);
    m_blBusy = false;
    m_CellIndices.clear();
    m_PendingSeeks.clear();
    for (int i = 0; i < CELL_COUNT; ++i) {
        GetController(i)->ClearSections();
        GetController(i)->SetCurrentTime(m_SeekState.dayStart);
        SetViewChannel(i, SrcItemInfo(QString()), ChannelInfo());
    }
    // Unfocus first, then focus tile 0: if the old focus was tile 0 as well, the reverse order
    // would leave it unmarked.
    if (TimelineView* old = GetView(oldFocus))
        old->SetFocused(false);
    m_Views.at(0)->SetFocused(true);
    ResetControls();
    UlvoAppWindow::ResetState();
}

// Puts the controls back to their starting look without running the slots behind them. The
// blockers last until the method returns. Were SlotBtnInfoChecked or SlotBtnFixedRatioChecked to
// run from here, they would save the reset state as the user's setting.
void TimelineWidget::ResetControls()
{
    const QSignalBlocker scrollBlock(m_pScrollBar);
    const QSignalBlocker dayBlock(m_pDayArea);
    const QSignalBlocker calendarBlock(m_pCalendar);
    const QSignalBlocker syncBlock(m_pSyncButton);
    const QSignalBlocker infoBlock(m_pInfoButton);
    const QSignalBlocker ratioBlock(m_pFixedRatioButton);
    const QSignalBlocker gotoBlock(m_pGotoPanel);
    for (int i = 0; i < m_ViewBars.size(); ++i)
        m_ViewBars.at(i)->setVisible(i == GetFocusedCell());
    // Hidden before its value changes: the slider has no blocker, but its hide event ends a drag,
    // so setting 0 reports no handle position.
    m_pSlider->hide();
    m_pSlider->setValue(0);
    m_pTimeTip->hide();
    m_pHoverLine->hide();
    m_pStrip->update();
    m_pScrollBar->setRange(1, 1);
    m_pScrollBar->setValue(1);
    m_pScale->UpdateHourLabels();
    m_pScale->UpdateScaleBars();
    m_pScale->UpdateSegments();
    m_pScrollBar->hide();
    m_pScale->UpdateSliderTime();
    m_pCalendar->SetMarkedDatesOnly(true);
    m_pCalendar->ClearMarkedDates();
    m_pSyncButton->setChecked(m_SeekState.syncMode);
    m_pLayoutPanel->SetCollapsed(false);
    m_pInfoButton->setChecked(false);
    // The blocked toggle does not reach SlotBtnInfoChecked, so the tips, and the controllers
    // below, are updated by hand.
    UpdateToggleTips();
    for (auto& controller : m_Controllers)
        controller->SlotShowInfo(false);
    m_pFixedRatioButton->setChecked(false);
    m_pGotoPanel->SetCollapsed(true);
    // Both buttons stay disabled until UpdateControlStates finds recorded sections.
    m_pGoButton->setEnabled(false);
    m_pSmartSearchButton->setEnabled(false);
    SetGotoTime(0);
    m_pSideContent->adjustSize();
}

// Moves the focus to a cell and refreshes what depends on it. PlaceViews also calls it with the
// cell already focused, so the work of switching sits in the branch, while the frame and the
// paired OSD are refreshed either way.
void TimelineWidget::SetFocusView(int cell)
{
    const int old = GetFocusedCell();
    if (cell != old) {
        if (TimelineView* view = GetView(old)) {
            view->setCursor(GetAppCursor(0));
            view->SetFocused(false);
        }
        if (UlvoTimelineWidget* bar = GetViewBar(old))
            bar->hide();
        if (UlvoTimelineWidget* bar = GetViewBar(cell))
            bar->show();
        // Out of sync mode the slider shows the focused cell's own time, so it has to follow the
        // focus; a cell with player state 0 is stopped and has no slider. In sync mode the slider
        // is left as it is.
        if (!IsSyncMode()) {
            m_pSlider->setVisible(CellPlayerState(cell) != 0);
            // Comes after setVisible, because PlaceHandle hides the slider again for a time
            // outside its range.
            m_pSlider->PlaceHandle(m_pScale->TimeToSliderValue(GetCellCurrentTime(cell)));
        }
        // Set before UpdateControlStates and ScrollToFocusedTime, since out of sync mode the
        // button states are worked out from the focused cell.
        SetFocusedCell(cell);
        if (TimelineView* view = GetView(cell)) {
            view->SetFocused(true);
            m_pFocusIcon->setToolTip(view->GetCamName());
        }
        UpdateControlStates();
        m_pScale->ScrollToFocusedTime();
        SetGotoTime(GetCellCurrentTime(cell));
    }
    if (TimelineView* view = GetView(cell)) {
        m_pFocusFrame->AttachTo(view);
        // isVisibleTo asks whether the tile would show inside the content widget. Plain isVisible
        // is false while the window itself is hidden, and the frame would then stay off after it
        // opens.
        m_pFocusFrame->setVisible(view->isVisibleTo(GetContentWidget()));
        m_pFocusFrame->raise();
    }
    // Both calls need the new focus to be stored already: the old cell's pair then drops its
    // fisheye panel, and the new cell's pair connects to it.
    UpdatePairedOsd(old);
    UpdatePairedOsd(cell);
}

void TimelineWidget::UpdatePairedOsd(int cell)
{
    TimelineView* view = GetView(cell);
    TimelineView* paired = view ? GetPairedOsd(m_SeekState, view) : nullptr;
    if (!paired)
        return;
    // Only the focused cell with an active paired player gets the connection; in the other cases
    // the pair's fisheye panel is hidden.
    if (cell == GetFocusedCell() && paired->IsPlayerActive()) {
        paired->ConnectFisheyeOsd(view);
    } else if (UlvoOsdPanel* osd = paired->GetOsdPanel()) {
        osd->HideFisheyePanel();
    }
}

// Shows, places and labels the tiles for the current layout, then hands the focus on. It is safe
// to repeat for the same cell, as after a relayout.
void TimelineWidget::PlaceViews(int focusedCell)
{
    const int count = m_Layout.GetViewCount();
    const bool emptyLayout = m_Layout.GetLayoutType() == LayoutConf::TYPE_NONE;
    for (int i = 0; i < CELL_COUNT; ++i) {
        TimelineView* view = m_Views.at(i);
        // With four views and cell 2 focused, one-screen mode shows tile 2 alone; otherwise tiles
        // 0 to 3 are shown.
        const bool shown = m_Layout.IsOneScreenMode() ? i == focusedCell : i < count;
        if (!shown) {
            view->hide();
            continue;
        }
        view->setGeometry(m_Layout.GetViewRect(i));
        view->show();
        const int itemType = view->GetItemType();
        int hint = 0;
        // The empty-layout hint goes on tile 0 only and wins over the one for its item type. The
        // length check is for the plain timeline, as an archive task's layouts do not come from
        // that store.
        if (i == 0 && emptyLayout)
            hint = m_nArchId == 0 && IsLayoutListTooLong() ? kHintListTooLong : kHintEmptyLayout;
        else if (itemType != -1 && itemType != 0)
            hint = kHintNotCamera;
        view->SetUnsupportType(hint);
        view->SlotSetUnsupportVisible(hint != 0);
    }
    // The button position is updated after the loop, once the tile has its new geometry.
    if (TimelineView* focused = GetView(focusedCell))
        focused->UpdateOsdBtnPosition();
    // Comes last, since the focus frame is attached to the tile and copies its visibility.
    SetFocusView(focusedCell);
}

// Full screen ---------------------------------------------------------------------------

void TimelineWidget::SetFullScreen(bool on)
{
    // The main window first: entering full screen gives its desktop area the whole screen.
    ShowHostAppFullScreen(on);
    if (ApplyFullScreenFrame(on))
        return;
    // Same size, so no resize event follows: lay out here, after the header has gone. The
    // events run meanwhile may close the window.
    const QPointer<TimelineWidget> self(this);
    QCoreApplication::processEvents();
    if (self)
        RelayoutAll(true);
}

void TimelineWidget::SlotToggleFullScreen()
{
    // This is the state being left: true brings the side panel and its shadow back, false hides
    // them, and SetFullScreen gets the opposite.
    const bool fullScreen = IsHostAppFullScreen();
    // The side panel goes first, so that the layout below already has the room.
    m_pSidePanel->setVisible(fullScreen);
    m_pSideShadow->setVisible(fullScreen);
    SetFullScreen(!fullScreen);
}

void TimelineWidget::LeaveFullScreen()
{
    // Unlike the toggle, this does nothing outside full screen, so Abort can call it in either
    // state.
    if (!IsHostAppFullScreen())
        return;
    m_pSidePanel->show();
    m_pSideShadow->show();
    SetFullScreen(false);
}

void TimelineWidget::Abort()
{
    LeaveFullScreen();
}

// The apps the side panel opens --------------------------------------------------------

QPushButton* TimelineWidget::GetLayoutEditorButton() const
{
    return m_pLayoutEditorButton;
}

QPushButton* TimelineWidget::GetSmartSearchButton() const
{
    return m_pSmartSearchButton;
}

// Has to run again when m_nArchId changes, since an archive window offers no smart search.
void TimelineWidget::UpdateOpenerButtons()
{
    m_pLayoutEditorButton->setVisible(bool(GetTimelineOpeners().layoutEditor));
    m_pSmartSearchButton->setVisible(m_nArchId == 0 && CanOpenShellApp(PW_SMART_SEARCH));
}

void TimelineWidget::SlotOpenLayoutEditor()
{
    const TimelineLayoutEditorOpener& opener = GetTimelineOpeners().layoutEditor;
    if (!opener)
        return;
    if (m_pLayoutEditorWin) {
        // One editor per window: a second press brings the open one to the front.
        RaiseHostDesktopWin(m_pLayoutEditorWin);
        return;
    }
    TimelineLayoutEditorRequest request;
    request.owner = this;
    const QVariant picked = m_pLayoutCombo->CurrentData();
    // The combo's pick wins when it is valid and not negative; with no pick, or with -1, the
    // editor opens on the layout now shown.
    request.layoutId = picked.isValid() && picked.toInt() >= 0 ? picked.toInt() : m_nCurrentLayoutId;
    request.archId = m_nArchId;
    // The id decides, not the pointer: ResetState clears only the id, so m_pArchLayouts may still
    // be there in a plain timeline.
    request.archLayouts = m_nArchId > 0 ? m_pArchLayouts : nullptr;
    request.fixedRatio = m_Layout.GetLayoutConf().blFixedRatio;
    // The editor keeps this function and could call it after the timeline window is gone, so it
    // holds a guarded pointer instead of this.
    QPointer<TimelineWidget> self = this;
    request.sortInfoChanged = [self] {
        if (self)
            self->SlotReloadLayoutCmbSortInfo();
    };
    const TimelineLayoutEditor editor = opener(request);
    // Nothing has been stored yet, so the next press simply tries again.
    if (!editor.window)
        return;
    // Stored before the window opens, so SlotReleaseChildWin can recognise it when it closes.
    m_pLayoutEditorWin = editor.window;
    m_LayoutEditorEvents = editor.onEvent;
    editor.window->SetTitle(GetTextByKey(QStringLiteral("event_timeline_layout_win_title")));
    connect(editor.window, &UlvoBaseWindow::SigClose, this, &TimelineWidget::SlotReleaseChildWin);
    editor.window->SetParentAppWin(this);
    editor.window->SetParentModalWin(this);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor.window);
    else
        editor.window->show();
}

void TimelineWidget::SlotReleaseChildWin(UlvoBaseWindow* pWin)
{
    // Another window's close signal leaves the editor's pointer alone. The event function came
    // with the editor, so it is dropped together with it.
    if (pWin && pWin == m_pLayoutEditorWin) {
        m_pLayoutEditorWin = nullptr;
        m_LayoutEditorEvents = nullptr;
    }
}

void TimelineWidget::SlotReloadLayoutCmbSortInfo()
{
    // Refilling the combo applies the new sort order. ChangeLayout is not called, so the tiles
    // keep what they show.
    const int id = IsLayoutListed(m_nCurrentLayoutId) ? m_nCurrentLayoutId : GetDefLayoutId();
    m_pLayoutCombo->SetLayoutList(m_LayoutList, id);
}

void TimelineWidget::SlotRunSmartSearch()
{
    // Checked here as well as in the button's state, which is only as fresh as the last
    // UpdateControlStates.
    if (!CanOpenShellApp(PW_SMART_SEARCH) || !CanSmartSearch(m_SeekState))
        return;
    // The search starts from the focused cell, with its layout channel and its current time.
    TimelineViewController* controller = GetController(GetFocusedCell());
    const ChannelInfo& channel = controller->GetLayoutChannel();
    Json::Value params(Json::objectValue);
    params["HbId"] = channel.HBId;
    // Smart search picks the camera by its id on the server that records it (the layout's
    // "id"); "idOnHost" is the logged-in server's id, which differs on a recording server.
    params["CamId"] = channel.CamId;
    params["MountId"] = channel.MountId;
    params["StartTime"] = Json::Int64(controller->GetCurrentTime());
    OpenShellApp(PW_SMART_SEARCH, params, this);
}
