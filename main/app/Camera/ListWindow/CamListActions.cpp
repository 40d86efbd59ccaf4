// The camera window's actions: button states for the selection, enable, disable and
// delete through the camera API with the rows' pending flags, the live preview, the
// per-camera app bar, the windows opened through launchers, the stream paths and the batch
// progress box.
#include "main/app/Camera/ListWindow/CamListWidget.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/app/Camera/ListWindow/RtspPathDisplayWindow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringList>
#include <QTimer>

namespace {
QMap<int, CamAppLauncher>& Launchers()
{
    static QMap<int, CamAppLauncher> launchers;
    return launchers;
}
} // namespace

ULVO_REGISTER_HOOK("SetCamAppLauncher", [] { return !Launchers().isEmpty(); });

void SetCamAppLauncher(int app, CamAppLauncher launcher)
{
    if (launcher)
        Launchers().insert(app, std::move(launcher));
    else
        Launchers().remove(app);
}

bool HasCamAppLauncher(int app)
{
    return Launchers().contains(app);
}

bool LaunchCamApp(int app, QWidget* parent, const CamAppTarget& target, const CamListAnswers& answers,
                  CamAppWindow* opened)
{
    const CamAppLauncher launcher = Launchers().value(app);
    if (!launcher)
        return false;
    const CamAppWindow window = launcher(parent, target, answers);
    if (opened)
        *opened = window;
    return true;
}

CamListButtonStates ComputeCamListButtons(const QList<CamSelectionRow>& selection, bool noCameras,
                                          const CamListRights& rights)
{
    CamListButtonStates states;
    states.exportOn = !noCameras && rights.adv18;
    if (selection.isEmpty())
        return states;
    bool anyDeleted = false, anyUnknown = false, anyStorageDown = false, notAllDeleting = false;
    bool allDeleted = true, disabledIdle = false, enabledIdle = false;
    for (const CamSelectionRow& row : selection) {
        anyDeleted = anyDeleted || row.status == 2;
        anyUnknown = anyUnknown || row.status == 10;
        anyStorageDown = anyStorageDown || row.recStorageStatus == 2;
        notAllDeleting = notAllDeleting || row.flags != CAM_FLAG_DELETING;
        allDeleted = allDeleted && row.status == 2;
        disabledIdle = disabledIdle || (row.status == 7 && row.flags == 0);
        enabledIdle = enabledIdle || (row.status != 7 && row.flags == 0);
    }
    if (anyDeleted || anyUnknown)
        disabledIdle = enabledIdle = false;
    const int status = selection.first().status;
    const bool editable = selection.size() == 1 && !anyDeleted && !anyUnknown && selection.first().flags == 0 &&
                          QList<int>{1, 3, 15, 16, 17, 18, 7}.contains(status) && !anyStorageDown;
    states.deleteOn = !anyStorageDown && !anyUnknown && notAllDeleting && rights.adv18 && (!anyDeleted || rights.adv5);
    states.editOn = editable && rights.adv17;
    states.editBatchOn = states.editOn;
    if (!allDeleted) {
        states.enableItemOn = disabledIdle && rights.adv17;
        states.disableItemOn = enabledIdle && rights.adv17;
        states.enableButtonOn = (states.enableItemOn || states.disableItemOn) && rights.adv17;
    }
    return states;
}

void CamListWidget::SlotSelected()
{
    QList<CamSelectionRow> selection;
    for (const QModelIndex& index : SelectedRows())
        selection.append({index.data(CAM_ROLE_STATUS).toInt(), index.data(CAM_ROLE_STATUS_FLAGS).toInt(),
                          index.data(CAM_ROLE_REC_STORAGE_STATUS).toInt()});
    const bool noCameras = GetCategory()->GetFirstEntryCount() <= 0;
    const CamListButtonStates states =
        ComputeCamListButtons(selection, noCameras, {HasAdvancedPriv(5), HasAdvancedPriv(17), HasAdvancedPriv(18)});
    m_deleteButton->setEnabled(states.deleteOn);
    // The editor and the wizards join the client through their launchers: until then their
    // items are hidden and a button left without items is hidden with them.
    const bool editor = HasCamAppLauncher(CAM_APP_EDITOR), batchEdit = HasCamAppLauncher(CAM_APP_BATCH_EDIT_WIZARD);
    m_editItem->setVisible(editor);
    m_editBatchItem->setVisible(batchEdit);
    m_editMenu->setVisible(editor || batchEdit);
    m_editMenu->setEnabled(states.editOn);
    m_editItem->setEnabled(states.editOn);
    m_editBatchItem->setEnabled(states.editBatchOn);
    m_enableItem->setEnabled(states.enableItemOn);
    m_disableItem->setEnabled(states.disableItemOn);
    m_enableMenu->setEnabled(states.enableButtonOn);
    m_addCamItem->setVisible(HasCamAppLauncher(CAM_APP_ADD_WIZARD));
    m_addBatchItem->setVisible(HasCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD));
    m_addMenu->setVisible(m_addCamItem->isVisible() || m_addBatchItem->isVisible());
    m_exportItem->setVisible(HasCamAppLauncher(CAM_APP_EXPORT_WIZARD));
    m_importItem->setVisible(HasCamAppLauncher(CAM_APP_IMPORT_WIZARD));
    m_exportItem->setEnabled(states.exportOn);
    m_configMenu->setVisible(m_exportItem->isVisible() || m_importItem->isVisible());
    m_groupButton->setVisible(HasCamAppLauncher(CAM_APP_GROUP_EDITOR));
    UpdateAppIconBar();
}

void CamListWidget::UpdateAppIconBar()
{
    const QModelIndexList rows = SelectedRows();
    const bool one = rows.size() == 1;
    const QModelIndex row = one ? rows.first() : QModelIndex();
    const bool ready = one && row.data(CAM_ROLE_STATUS).toInt() == 1 && row.data(CAM_ROLE_STATUS_FLAGS).toInt() == 0 &&
                       HasAdvancedPriv(17);
    const bool audioOut = one && row.data(CAM_ROLE_AUDIO_OUT).toBool();
    const bool ptz = one && row.data(CAM_ROLE_PTZ_SHOW_ICON).toBool();
    const bool fisheye = one && row.data(CAM_ROLE_FISHEYE_TYPE).toInt() > 0;
    const bool io = one && (row.data(CAM_ROLE_DI_NUM).toInt() > 0 || row.data(CAM_ROLE_DO_NUM).toInt() > 0);
    const bool intercom = one && (row.data(CAM_ROLE_DEVICE_TYPE).toInt() & kCamDeviceIntercom);
    struct Rule
    {
        CamAppIcon* icon;
        int app;
        bool visible;
        bool enabled;
    };
    const Rule rules[] = {{m_eventDetectionIcon, CAM_APP_EVENT_DETECTION, one, ready},
                          {m_analyticsIcon, CAM_APP_ANALYTICS, one, ready},
                          {m_ioPortIcon, CAM_APP_IO_PORT, io, ready},
                          {m_ptzIcon, CAM_APP_PTZ, ptz, ready},
                          {m_twoWayAudioIcon, CAM_APP_TWO_WAY_AUDIO, audioOut, ready},
                          {m_fisheyeIcon, CAM_APP_FISHEYE, fisheye, ready},
                          {m_intercomIcon, CAM_APP_INTERCOM, intercom, one}};
    for (const Rule& rule : rules) {
        // An app that is not part of the client yet offers no icon.
        rule.icon->setVisible(rule.visible && HasCamAppLauncher(rule.app));
        rule.icon->setEnabled(rule.enabled);
    }
    m_page->SetTabHintVisible(!one);
}

void CamListWidget::SetCamStsFlag(const QModelIndex& index, int flags, bool add)
{
    if (!index.isValid())
        return;
    const int old = index.data(CAM_ROLE_STATUS_FLAGS).toInt();
    const int value = add ? (flags | old) : flags;
    if (!m_model->setData(index, value, CAM_ROLE_STATUS_FLAGS)) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to set camera flags");
        return;
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Set camera status (flag [%d] | sts [%d]) = [%d]", flags, old,
             value);
}

void CamListWidget::SendCameraRequest(const QString& method, const QList<int>& ids, bool keepEvents)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    Json::Value params(Json::objectValue);
    params["cameraIds"] = texts.join(QLatin1Char(',')).toStdString();
    if (method == QLatin1String("Delete"))
        params["keepEvents"] = keepEvents;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), method, 8, 0, params, m_requestCallback);
}

namespace {
// A window masked by the list: the list owns it and is its modal parent.
void OpenMasked(CamListWidget* list, UlvoBaseWindow* window)
{
    window->SetParentAppWin(list);
    window->SetParentModalWin(list);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

void SetEnabledState(CamListWidget* window, const QModelIndexList& rows, bool enable)
{
    QList<int> ids;
    for (const QModelIndex& index : rows) {
        if (index.data(CAM_ROLE_STATUS_FLAGS).toInt() > 1 || index.data(CAM_ROLE_ENABLED).toBool() == enable)
            continue;
        ids.append(index.data(CAM_ROLE_ID).toInt());
        window->SetCamStsFlag(index, enable ? CAM_FLAG_ENABLING : CAM_FLAG_DISABLING, true);
    }
    Q_UNUSED(ids);
}
} // namespace

void CamListWidget::SlotSetEnable()
{
    if (!HasManagerPriv())
        return;
    QList<int> ids;
    for (const QModelIndex& index : SelectedRows())
        if (index.data(CAM_ROLE_STATUS_FLAGS).toInt() <= 1 && !index.data(CAM_ROLE_ENABLED).toBool())
            ids.append(index.data(CAM_ROLE_ID).toInt());
    SetEnabledState(this, SelectedRows(), true);
    SendCameraRequest(QStringLiteral("Enable"), ids, false);
    SlotSelected();
}

void CamListWidget::SlotSetDisable()
{
    if (!HasManagerPriv())
        return;
    QList<int> ids;
    for (const QModelIndex& index : SelectedRows())
        if (index.data(CAM_ROLE_STATUS_FLAGS).toInt() <= 1 && index.data(CAM_ROLE_ENABLED).toBool())
            ids.append(index.data(CAM_ROLE_ID).toInt());
    SetEnabledState(this, SelectedRows(), false);
    SendCameraRequest(QStringLiteral("Disable"), ids, false);
    SlotSelected();
}

UlvoRadioMsgWidget* CamListWidget::GetDeleteDialog() const
{
    return qobject_cast<UlvoRadioMsgWidget*>(m_deleteDialog.data());
}

void CamListWidget::SlotDelete()
{
    if (!HasAdvancedPriv(18))
        return;
    if (!m_deleteDialog) {
        UlvoRadioMsgWidget* dialog = ShowRadioMsgBox(
            TranslateTextKey("tq_common_common_delete"), TranslateTextKey("camera_camera_del_warning"),
            {TranslateTextKey("camera_camera_del_remove_event"), TranslateTextKey("camera_camera_del_keep_event")},
            this, &CamListWidget::SlotMsgBtnOK, &CamListWidget::SlotCloseWindow);
        dialog->setMinimumSize(560, 200);
        // OK deletes: Return refuses, and the deletion takes a click.
        UlvoDialogKeys::Of(dialog)->SetDefaultButton(dialog->GetButton(BOTTOM_BAR_CANCEL));
        dialog->SetParentAppWin(this);
        dialog->SetParentModalWin(this);
        m_deleteDialog = dialog;
    }
    GetDeleteDialog()->SetCheckedIndex(0);
    bool anyLive = false;
    for (const QModelIndex& index : SelectedRows())
        anyLive = anyLive || index.data(CAM_ROLE_STATUS).toInt() != 2;
    if (anyLive) {
        if (HasAdvancedPriv(5)) {
            OpenMasked(this, m_deleteDialog);
            return;
        }
        // Without the right to remove recordings they are kept, and a plain question asks.
        GetDeleteDialog()->SetCheckedIndex(1);
        m_deleteQuestion =
            ShowMsgBox(this, TranslateTextKey("camera_camera_del_warning"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                ->SetConfirmsRisk();
    } else {
        if (!HasAdvancedPriv(5))
            return;
        m_deleteQuestion = ShowMsgBox(this, TranslateTextKey("camera_camera_del_deleted_camera"), MSG_ICON_QUESTION,
                                      MSG_BUTTONS_YES_NO, true)
                               ->SetConfirmsRisk();
    }
    if (m_deleteQuestion)
        connect(m_deleteQuestion, &UlvoMsgWidget::SigYesClicked, this, &CamListWidget::SlotMsgBtnOK);
}

void CamListWidget::SlotMsgBtnOK()
{
    QList<int> ids;
    for (const QModelIndex& index : SelectedRows()) {
        if (index.data(CAM_ROLE_STATUS_FLAGS).toInt() & CAM_FLAG_DELETING)
            continue;
        ids.append(index.data(CAM_ROLE_ID).toInt());
        SetCamStsFlag(index, CAM_FLAG_DELETING, true);
    }
    const bool keepEvents = GetDeleteDialog() && GetDeleteDialog()->GetCheckedIndex() == 1;
    SlotCloseWindow();
    SendCameraRequest(QStringLiteral("Delete"), ids, keepEvents);
    SlotSelected();
}

void CamListWidget::SlotCloseWindow()
{
    if (m_deleteDialog && m_deleteDialog->isVisible())
        m_deleteDialog->close();
}

void CamListWidget::WebapiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load webapi");
        const QStringList ids = CamRecText(request, "cameraIds").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& id : ids)
            if (QStandardItem* item = m_rowsById.value(id.toInt()))
                SetCamStsFlag(item->index(), 0, false);
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        SlotSelected();
    } else {
        // The push of the changed cameras normally rewrites their rows; without one they
        // would show their transition for ever.
        const QString method = CamRecText(request, "method");
        const int flag = method == QLatin1String("Delete")    ? int(CAM_FLAG_DELETING)
                         : method == QLatin1String("Disable") ? int(CAM_FLAG_DISABLING)
                         : method == QLatin1String("Enable")  ? int(CAM_FLAG_ENABLING)
                                                              : 0;
        QList<int> ids;
        for (const QString& id : CamRecText(request, "cameraIds").split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.append(id.toInt());
        if (flag && !ids.isEmpty())
            QTimer::singleShot(m_pendingSettleMs, this, [this, ids, flag] { SettlePendingRows(ids, flag); });
    }
    if (CamRecText(request, "method") == QLatin1String("Delete"))
        QTimer::singleShot(0, this, [] {
            if (UlvoSrcList* sources = GlobalStore::GetSrcList())
                sources->SlotForceUpdateSrcList();
        });
    emit AppSignaler::Instance()->SigCamAppListUpdate();
}

void CamListWidget::SettlePendingRows(const QList<int>& ids, int flag)
{
    for (int id : ids) {
        QStandardItem* item = m_rowsById.value(id);
        if (item && (item->data(CAM_ROLE_STATUS_FLAGS).toInt() & flag)) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN,
                     "No update of camera [%d] came after its request, reading the page again", id);
            SilentRefresh();
            ReloadCountsSilently();
            return;
        }
    }
}

void CamListWidget::SlotRefreshCamList()
{
    GetCategory()->RestartAutoUpdate();
    emit AppSignaler::Instance()->SigCamAppListUpdate();
}

void CamListWidget::SlotPlayPreview(QModelIndex Index)
{
    if (Index.data(CAM_ROLE_STATUS).toInt() != 1)
        return;
    if (!Index.data(CAM_ROLE_LIVEVIEW_PRIV).toBool()) {
        ShowMsgBox(this, TranslateTextKey("tq_privilege_no_privilege_watch_liveview"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                   true);
        return;
    }
    const int camId = Index.data(CAM_ROLE_ID).toInt();
    const QString name = Index.data(CAM_ROLE_NAME).toString();
    if (Index.data(CAM_ROLE_DEVICE_TYPE).toInt() & kCamDeviceIntercom)
        OpenIntercomPreviewPlayer(this, Index.data(CAM_ROLE_OWNER_HB_ID).toInt(), camId, name, false);
    else
        OpenPreviewPlayer(this, camId, name, 0);
}

CamAppTarget CamListWidget::TargetOf(const QModelIndex& index) const
{
    CamAppTarget target;
    target.camId = index.data(CAM_ROLE_ID).toInt();
    target.serverId = index.data(CAM_ROLE_OWNER_HB_ID).toInt();
    target.camIdOnRecServer = index.data(CAM_ROLE_ID_ON_REC_SERVER).toInt();
    target.name = index.data(CAM_ROLE_NAME).toString();
    target.status = index.data(CAM_ROLE_STATUS).toInt();
    return target;
}

void CamListWidget::LaunchWindow(int app, const CamAppTarget& target)
{
    CamListAnswers answers;
    answers.cameraSaved = [this] { SlotRefreshCamList(); };
    answers.camerasAdded = [this] { SlotRefresh(); };
    answers.batchStarted = [this](int processId) { SlotBatchProcessStart(processId); };
    CamAppWindow opened;
    if (LaunchCamApp(app, this, target, answers, &opened) && opened.window)
        AdoptChildWindow(app, opened.window, target.camId, opened.onEvent);
}

void CamListWidget::LaunchForCurrent(int app)
{
    const QModelIndex index = CurrentIndex();
    if (!index.isValid())
        return;
    CamAppTarget target = TargetOf(index);
    // The intercom app names a recording server's camera by its id there.
    if (app == CAM_APP_INTERCOM && target.serverId != 0)
        target.camId = target.camIdOnRecServer;
    LaunchWindow(app, target);
}

void CamListWidget::SlotLaunchEventDetection()
{
    LaunchForCurrent(CAM_APP_EVENT_DETECTION);
}
void CamListWidget::SlotLaunchIOPort()
{
    LaunchForCurrent(CAM_APP_IO_PORT);
}
void CamListWidget::SlotLaunchPtzApp()
{
    LaunchForCurrent(CAM_APP_PTZ);
}
void CamListWidget::SlotLaunchFisheyeApp()
{
    LaunchForCurrent(CAM_APP_FISHEYE);
}
void CamListWidget::SlotLiveViewAnalytics()
{
    LaunchForCurrent(CAM_APP_ANALYTICS);
}
void CamListWidget::SlotLaunchIntercomApp()
{
    LaunchForCurrent(CAM_APP_INTERCOM);
}
void CamListWidget::SlotTwoWayAudio()
{
    LaunchForCurrent(CAM_APP_TWO_WAY_AUDIO);
}

void CamListWidget::SlotEditCamSingle()
{
    const QModelIndex index = CurrentIndex();
    if (!index.isValid())
        return;
    const int status = index.data(CAM_ROLE_STATUS).toInt();
    if (status == 8) {
        ShowMsgBox(this, TranslateTextKey("camera_unrecognized_suggestion"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (status == 10) {
        ShowMsgBox(this, TranslateTextKey("camera_server_disconn_suggestion"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (!HasAdvancedPriv(17) || !m_editMenu->isEnabled())
        return;
    const int camId = index.data(CAM_ROLE_ID).toInt();
    if (UlvoBaseWindow* open = GetOpenEditor(camId)) {
        RaiseHostDesktopWin(open);
        return;
    }
    LaunchWindow(CAM_APP_EDITOR, TargetOf(index));
}

void CamListWidget::SlotEditCamBatch()
{
    if (!HasAdvancedPriv(17))
        return;
    LaunchWindow(CAM_APP_BATCH_EDIT_WIZARD, TargetOf(CurrentIndex()));
}

void CamListWidget::SlotAddCamSingle()
{
    if (!HasAdvancedPriv(18))
        return;
    LaunchWindow(CAM_APP_ADD_WIZARD, CamAppTarget());
}

void CamListWidget::SlotAddCamBatch()
{
    if (!HasAdvancedPriv(18))
        return;
    LaunchWindow(CAM_APP_BATCH_ADD_WIZARD, CamAppTarget());
}

void CamListWidget::SlotGroup()
{
    if (!IsAdminUser())
        return;
    LaunchWindow(CAM_APP_GROUP_EDITOR, CamAppTarget());
}

void CamListWidget::SlotExportConfig()
{
    LaunchWindow(CAM_APP_EXPORT_WIZARD, CamAppTarget());
}

void CamListWidget::SlotImportConfig()
{
    if (!HasAdvancedPriv(18))
        return;
    LaunchWindow(CAM_APP_IMPORT_WIZARD, CamAppTarget());
}

void CamListWidget::SlotShowRtspPath()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const QModelIndex& row = rows.first();
    auto* window = new RtspPathDisplayWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    OpenMasked(this, window);
    window->LoadStreamPath(row.data(CAM_ROLE_ID).toInt(), row.data(CAM_ROLE_NAME).toString(),
                           row.data(CAM_ROLE_VIDEO_TYPE).toInt(), row.data(CAM_ROLE_MULTICAST).toBool());
}

void CamListWidget::AdoptChildWindow(int app, UlvoBaseWindow* window, int camId,
                                     std::function<void(QObject*, QEvent*)> onEvent)
{
    if (!window)
        return;
    switch (app) {
    case CAM_APP_EDITOR:
        m_openEditors.insert(camId, window);
        break;
    case CAM_APP_ADD_WIZARD:
        m_addWizard = window;
        break;
    case CAM_APP_BATCH_ADD_WIZARD:
        m_batchAddWizard = window;
        break;
    default:
        break;
    }
    if (onEvent)
        m_childEventSinks.insert(window, std::move(onEvent));
    if (!window->GetParentAppWin())
        window->SetParentAppWin(this);
    connect(window, &UlvoBaseWindow::SigClose, this, &CamListWidget::SlotChildWinClosed, Qt::UniqueConnection);
    // A window deleted without closing is forgotten all the same.
    QObject* object = window;
    connect(window, &QObject::destroyed, this, [this, object] { ForgetChildWindow(object); });
}

UlvoBaseWindow* CamListWidget::GetOpenEditor(int camId) const
{
    return qobject_cast<UlvoBaseWindow*>(m_openEditors.value(camId).data());
}

void CamListWidget::SlotChildWinClosed(UlvoBaseWindow* pWin)
{
    ForgetChildWindow(pWin);
}

void CamListWidget::ForgetChildWindow(QObject* window)
{
    m_childEventSinks.remove(window);
    if (m_addWizard.data() == window)
        m_addWizard = nullptr;
    if (m_batchAddWizard.data() == window)
        m_batchAddWizard = nullptr;
    for (auto editor = m_openEditors.begin(); editor != m_openEditors.end();) {
        if (editor.value().data() == window || !editor.value())
            editor = m_openEditors.erase(editor);
        else
            ++editor;
    }
}

void CamListWidget::SlotBatchProcessStart(int BatchProcessId)
{
    if (!m_batchAddHelper) {
        m_batchAddHelper = new CamBatchAddHelper(this);
        connect(m_batchAddHelper, &CamBatchAddHelper::SigBatchProcessDone, this, &CamListWidget::SlotBatchProcessDone);
        connect(m_batchAddHelper, &CamBatchAddHelper::SigGetProgressFailed, this,
                &CamListWidget::SlotBatchProcessFailed);
    }
    m_batchAddHelper->StartAddProgressPolling(BatchProcessId);
    if (m_progressBox)
        m_progressBox->close();
    m_progressBox =
        ShowMsgBox(this, TranslateTextKey("tq_common_msg_waiting"), MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 2);
    if (m_progressBox)
        connect(m_batchAddHelper, &CamBatchAddHelper::SigUpdateAddProgress, m_progressBox.data(),
                &UlvoMsgWidget::SlotUpdateProgress);
}

void CamListWidget::SlotBatchProcessDone()
{
    if (!m_progressBox)
        return;
    QPointer<UlvoMsgWidget> box = m_progressBox;
    m_progressBox = nullptr;
    QTimer::singleShot(300, this, [box] {
        if (box)
            box->close();
    });
    if (isVisible())
        m_category->ReloadSelected(false);
}

void CamListWidget::SlotBatchProcessFailed(const QString& message)
{
    if (!m_progressBox)
        return;
    // The operator learns that the batch did not finish; the list still reloads, since the
    // server may have applied part of it before it failed.
    QPointer<UlvoMsgWidget> box = m_progressBox;
    m_progressBox = nullptr;
    box->close();
    ShowMsgBox(this, message, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    if (isVisible())
        m_category->ReloadSelected(false);
}
