// Which layout the live-view window shows: the layout list, the combo, the default and
// launch layouts, sequence layouts and layout changes on the server.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"

#include <QSignalBlocker>
#include <utility>

namespace {
// The hints of the first tile when no layout is shown: the user may see none of the site's
// layouts, or the site's layout list was refused for its length.
constexpr int kNoLayoutHint = 4;
constexpr int kListTooLongHint = 10;
} // namespace

int LiveviewWidget::GetDefaultLayoutId() const
{
    if (!m_LayoutList.isArray())
        return -1;
    for (Json::ArrayIndex i = 0; i < m_LayoutList.size(); ++i)
        if (GetJsonBool(m_LayoutList[i], "isDefault", false))
            return GetJsonIntInRange(m_LayoutList[i], "id", -1);
    return -1;
}

int LiveviewWidget::FindLayoutIndex(int id) const
{
    if (!m_LayoutList.isArray())
        return -1;
    for (Json::ArrayIndex i = 0; i < m_LayoutList.size(); ++i)
        if (m_LayoutList[i].isObject() && m_LayoutList[i].isMember("id") &&
            GetJsonIntInRange(m_LayoutList[i], "id", -1) == id)
            return int(i);
    return -1;
}

bool LiveviewWidget::IsLayoutInList(int id) const
{
    return id >= 0 && FindLayoutIndex(id) >= 0;
}

const Json::Value& LiveviewWidget::GetLayoutJson(int id) const
{
    static const Json::Value none;
    if (id == EMPTY_LAYOUT_ID) {
        static const Json::Value empty = [] {
            Json::Value layout(Json::objectValue);
            layout["Channels"] = Json::Value(Json::arrayValue);
            layout["appType"] = 0;
            layout["customPosList"] = Json::Value(Json::arrayValue);
            layout["type"] = 1;
            return layout;
        }();
        return empty;
    }
    const int index = id >= 0 ? FindLayoutIndex(id) : -1;
    return index >= 0 ? m_LayoutList[Json::ArrayIndex(index)] : none;
}

bool LiveviewWidget::IsSequenceSelected() const
{
    // Read in place: the status stream asks for every camera of a message, and a copy of
    // the layout with its channels costs more than the rest of the tile's handling.
    const int index = m_nSelectedLayoutId >= 0 ? FindLayoutIndex(m_nSelectedLayoutId) : -1;
    if (index < 0)
        return false; // no layout, or the empty one (type 1)
    return GetJsonIntInRange(m_LayoutList[Json::ArrayIndex(index)], "type", -1) == 0;
}

void LiveviewWidget::DoChangeLayout(int id, bool fromSequence)
{
    if (!fromSequence)
        m_nSelectedLayoutId = id;
    m_SeqTimer.stop();
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG2, "ChangeLayout: LayoutId=[%d]", id);
    // Read in the list, not copied: nothing below replaces the list or runs the event loop.
    const Json::Value& shown = GetLayoutJson(id);
    const Json::Value& selected = GetLayoutJson(m_nSelectedLayoutId);

    StopCamStatusSubscription();
    ResetViewsForLayoutChange();
    m_nStartedLayoutId = kNoStartedLayout;
    m_Layout.SetOneScreenMode(false);

    const bool isSequence = GetJsonIntInRange(selected, "type", -1) == 0;
    if (isSequence && !fromSequence) {
        QList<int> ids;
        const Json::Value& channels = shown["Channels"];
        if (channels.isArray())
            for (Json::ArrayIndex i = 0; i < channels.size(); ++i)
                ids.append(GetJsonIntInRange(channels[i], "id", -1));
        m_Sequence.Start(ids);
        m_SeqTimer.setInterval(GetJsonIntInRange(selected, "interval", 10) * 1000);
        SlotChangeSeqLayout();
        return;
    }
    if (isSequence && fromSequence) {
        if (m_Sequence.Count() > 1)
            m_SeqTimer.start();
    } else if (fromSequence) {
        // A step of a sequence that is no longer selected.
        return;
    } else {
        m_Sequence.Clear();
    }

    m_Layout.LoadLayout(shown, false);
    SetLayout();
    const int index = FindLayoutIndex(id);
    if (m_blActive) {
        StartCells(isSequence);
        StartCamStatusSubscription();
        if (!isSequence)
            m_nStartedLayoutId = id;
    }

    int focus = 0;
    for (int i = 0; i < VisibleCellCount() && i < m_Views.size(); ++i) {
        if (m_Views[i]->GetItemType() != -1) {
            focus = i;
            break;
        }
    }
    DoFocusView(focus, true);
    UpdateLayoutControls(id, isSequence);
    const bool noLayout = id < 0 && id != EMPTY_LAYOUT_ID;
    static const Json::Value nothing;
    const Json::Value& alertLayout = isSequence || index < 0 ? nothing : shown;
    if (!noLayout)
        m_pAlertPanel->SetLayout(alertLayout);
    const LiveviewShellHooks& hooks = GetLiveviewShellHooks();
    if (m_pAlertMgmtWin && hooks.setAlertManagementLayout)
        hooks.setAlertManagementLayout(m_pAlertMgmtWin, alertLayout);
    if (!isSequence)
        FetchCamAlertSetting();
    if (!m_Views.isEmpty()) {
        UlvoOsdPanelContainer* first = m_Views[0]->GetOsdContainer();
        if (noLayout && first) {
            // A list refused for its length is said as such, not as a user without layouts.
            const ViewLayoutFetcher* fetcher = GlobalStore::GetLayoutInfo()->GetFetcher(0);
            first->SetUnsupportHint(fetcher && fetcher->IsListTooLong() ? kListTooLongHint : kNoLayoutHint);
            first->SetUnsupportHintVisible(true);
        } else if (!IsValidLayoutType(m_Layout.GetLayoutType()) && first) {
            first->SetUnsupportHint(3);
            first->SetUnsupportHintVisible(true);
        }
    }
    Q_UNUSED(index)
}

void LiveviewWidget::UpdateLayoutControls(int id, bool isSequence)
{
    const bool valid = IsValidLayoutType(m_Layout.GetLayoutType());
    for (UlvoBaseButton* button : m_ActionButtons)
        button->setEnabled(valid);
    m_pAlertMgmtBtn->setEnabled(valid && !isSequence);
    m_pAlertPanelToggle->setEnabled(valid && !isSequence);
    const bool noLayout = id < 0 && id != EMPTY_LAYOUT_ID;
    m_pLayoutCombo->setEnabled(!noLayout);
    m_pLayoutEditorBtn->setEnabled(!noLayout);
    if (!m_pAlertPanelToggle->isEnabled() && m_pAlertPanelToggle->isChecked())
        m_pAlertPanelToggle->setChecked(false);
}

void LiveviewWidget::SlotChangeSeqLayout()
{
    int id = EMPTY_LAYOUT_ID;
    if (!m_Sequence.Step(&id))
        id = EMPTY_LAYOUT_ID;
    DoChangeLayout(id, true);
}

void LiveviewWidget::SlotChangeLayout(int Idx)
{
    const QVariant data = m_pLayoutCombo->ItemData(Idx);
    const int id = data.isValid() ? data.toInt() : -1;
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "Layout changed, index = [%d], layout id = [%d]", Idx, id);
    if (id == m_nSelectedLayoutId) {
        m_pLayoutCombo->Commit();
        return;
    }
    const bool has = HasAdvancedPriv(0);
    const bool contains = HasManualRecordingView();
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
             "Has manual record privilege = [%d], contain manual record view = [%d]", has, contains);
    if (has && contains) {
        auto* confirm = new ManualRecordConfirmWindow(1);
        confirm->SetTargetIndex(id);
        connect(confirm, &ManualRecordConfirmWindow::SigStopManualRecording, this,
                &LiveviewWidget::SlotStopManualRecording);
        connect(confirm, &ManualRecordConfirmWindow::SigStopManualRecording, this,
                &LiveviewWidget::SlotConfirmLayoutChange);
        connect(confirm, &ManualRecordConfirmWindow::SigCancel, this, &LiveviewWidget::SlotRevertLayoutChange);
        connect(confirm, &ManualRecordConfirmWindow::SigKeepManualRecording, this,
                &LiveviewWidget::SlotConfirmLayoutChange);
        OpenDesktopWinOver(confirm, this);
        return;
    }
    m_nSelectedLayoutId = id;
    m_pLayoutCombo->Commit();
    QTimer::singleShot(5, Qt::PreciseTimer, this, [this] { DoChangeLayout(m_nSelectedLayoutId, false); });
}

void LiveviewWidget::SlotConfirmLayoutChange()
{
    m_pLayoutCombo->Commit();
    auto* confirm = qobject_cast<ManualRecordConfirmWindow*>(sender());
    m_nSelectedLayoutId = confirm ? confirm->GetTargetIndex() : 0;
    const QSignalBlocker block(m_pLayoutCombo);
    DoChangeLayout(m_nSelectedLayoutId, false);
}

void LiveviewWidget::SlotRevertLayoutChange()
{
    const QSignalBlocker block(m_pLayoutCombo);
    m_pLayoutCombo->Revert();
    // A layout shown by the default or a launch choice was selected without a commit: the
    // combo goes back to the layout on show.
    if (m_pLayoutCombo->CurrentData().toInt() != m_nSelectedLayoutId || !m_pLayoutCombo->CurrentData().isValid()) {
        m_pLayoutCombo->SelectByData(m_nSelectedLayoutId, true);
        m_pLayoutCombo->Commit();
    }
}

bool LiveviewWidget::HasManualRecordingView()
{
    for (MediaView* view : m_Views) {
        UlvoOsdPanelContainer* tile = view->GetOsdContainer();
        UlvoOsdPanel* osd = tile ? tile->GetOsdPanel() : nullptr;
        if (osd && osd->IsBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING))
            return true;
    }
    return false;
}

void LiveviewWidget::RequestLayoutCheck(int id)
{
    emit SigMask();
    if (m_nCheckLayoutReq > 0)
        AbortReq(m_nCheckLayoutReq);
    m_nCheckLayoutId = id;
    Json::Value params(Json::objectValue);
    params["layoutId"] = id;
    m_nCheckLayoutReq = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("CheckLayoutValid"), 2, 0,
                                   params, MakeCustomCallback(this, &LiveviewWidget::CheckLayoutDone));
}

void LiveviewWidget::CheckLayoutDone(bool ok, const Json::Value& data)
{
    m_nCheckLayoutReq = 0;
    const int status = ok && data.isObject() ? GetJsonIntInRange(data, "itemStatus", 1) : 1;
    const bool passed = ok && status != 1 && status != 2;
    if (!passed) {
        UlvoMsgWidget::ShowMsgBox(this, GetText(status == 2 ? 1252 : 1251), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    emit SigUnmask();
    const int id = passed ? m_nCheckLayoutId : GetDefaultLayoutId();
    if (id < 0)
        return;
    m_pLayoutCombo->SetSelectedValue(id);
    m_pLayoutCombo->SelectByData(id, true);
    DoChangeLayout(id, false);
}

void LiveviewWidget::SlotSelectDefLayout()
{
    const int id = GetDefaultLayoutId();
    if (id < 0)
        return;
    m_pLayoutCombo->SelectByData(id, true);
    // The window's first layout is the default one and plays already: the display
    // settings just loaded apply to its tiles in place, as a rebuild would apply them,
    // and the players keep their streams instead of starting over.
    if (id == m_nSelectedLayoutId && id == m_nStartedLayoutId) {
        ApplySettingsToActions();
        return;
    }
    DoChangeLayout(id, false);
}

void LiveviewWidget::ReloadLayoutList(bool comboOnly)
{
    if (!comboOnly)
        emit SigMask();
    // Copied only when the store's list changed since: the window's preload at login came
    // right after the login's own fetch, and each copy of a big site's list is a tenth of a
    // second of the GUI thread. The first window after a fetch takes the copy its fetcher
    // made on the network thread.
    UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
    if (store->GetLayoutSerial(0) != m_layoutListSerial) {
        FreeOnPoolThread(std::exchange(m_LayoutList, store->TakeLayoutCopy(0)));
        m_layoutListSerial = store->GetLayoutSerial(0);
    }
    const int id = IsLayoutInList(m_nSelectedLayoutId) ? m_nSelectedLayoutId : GetDefaultLayoutId();
    m_pLayoutCombo->SetLayoutList(m_LayoutList, id);
    if (!comboOnly) {
        DoChangeLayout(id, false);
        emit SigUnmask();
    }
}

void LiveviewWidget::SlotPreloadLayoutList()
{
    ReloadLayoutList(false);
}

void LiveviewWidget::SlotReloadLayoutCmbSortInfo()
{
    const int id = IsLayoutInList(m_nSelectedLayoutId) ? m_nSelectedLayoutId : GetDefaultLayoutId();
    m_pLayoutCombo->SetLayoutList(m_LayoutList, id);
}

void LiveviewWidget::SlotNotifyUpdateLayout(QSet<QString> LayoutIdSet, FetchReasonSet ReasonSet)
{
    bool relevant = false;
    for (int reason : ReasonSet)
        relevant = relevant || (reason >= 1 && reason <= 10 && reason != FETCH_REASON_TIMELINE_UPDATE);
    if (!relevant)
        return;
    const bool affected =
        LayoutIdSet.isEmpty() || LayoutIdSet.contains(QString::number(m_nSelectedLayoutId)) ||
        (IsSequenceSelected() && !m_Sequence.IsAtEnd() && LayoutIdSet.contains(QString::number(m_Sequence.Current())));
    ReloadLayoutList(!affected);
}
