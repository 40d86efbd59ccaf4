// The camera window's actions: button states for the selection, enable, disable and
// delete through the camera API with the rows' pending flags, the live preview and the
// per-camera app bar.
#include "main/app/Camera/List/CamListWidget.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoHookRegistry.h"
#include "lib/Tools/UlvoUserRights.h"
#include "main/app/Camera/List/CamAppIcon.h"
#include "main/app/Camera/List/CamAppLaunch.h"
#include "main/app/Camera/List/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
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
    m_editMenu->setEnabled(states.editOn && HasCamAppLauncher(CAM_APP_EDITOR));
    m_editItem->setEnabled(states.editOn);
    m_enableItem->setEnabled(states.enableItemOn);
    m_disableItem->setEnabled(states.disableItemOn);
    m_enableMenu->setEnabled(states.enableButtonOn);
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
    m_appBarHint->setVisible(!one);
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

void CamListWidget::SlotDelete()
{
    if (!HasAdvancedPriv(18))
        return;
    bool anyLive = false;
    for (const QModelIndex& index : SelectedRows())
        anyLive = anyLive || index.data(CAM_ROLE_STATUS).toInt() != 2;
    if (!anyLive && !HasAdvancedPriv(5))
        return;
    // Without the right to remove recordings of live cameras they are kept; the question is
    // the plain one.
    m_deleteQuestion = ShowMsgBox(this,
                                  TranslateTextKey(anyLive ? "camera_camera_del_warning"
                                                           : "camera_camera_del_deleted_camera"),
                                  0, MSG_BUTTONS_YES_NO, true);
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
    if (m_deleteQuestion && m_deleteQuestion->isVisible())
        m_deleteQuestion->close();
    // Recordings are kept unless the operator may remove them.
    SendCameraRequest(QStringLiteral("Delete"), ids, !HasAdvancedPriv(5));
    SlotSelected();
}

void CamListWidget::WebapiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to load webapi");
        const QStringList ids = CamRecText(request, "cameraIds").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& id : ids)
            if (QStandardItem* item = m_rowsById.value(id.toInt()))
                SetCamStsFlag(item->index(), 0, false);
        ShowMsgBox(this, GetErrorMsg(data), 0, 0, true);
        SlotSelected();
    }
    if (CamRecText(request, "method") == QLatin1String("Delete"))
        QTimer::singleShot(0, this, [] {
            if (UlvoSrcList* sources = GlobalStore::GetSrcList())
                sources->SlotForceUpdateSrcList();
        });
    emit AppSignaler::Instance()->SigCamAppListUpdate();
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
        ShowMsgBox(this, TranslateTextKey("tq_privilege_no_privilege_watch_liveview"), 0, 0, true);
        return;
    }
    const int camId = Index.data(CAM_ROLE_ID).toInt();
    const QString name = Index.data(CAM_ROLE_NAME).toString();
    if (Index.data(CAM_ROLE_DEVICE_TYPE).toInt() & kCamDeviceIntercom)
        OpenIntercomPreviewPlayer(this, Index.data(CAM_ROLE_OWNER_HB_ID).toInt(), camId, name, false);
    else
        OpenPreviewPlayer(this, camId, name, 0);
}

namespace {
void Launch(CamListWidget* window, int app, const QModelIndex& index)
{
    if (!index.isValid() || !HasCamAppLauncher(app))
        return;
    CamAppTarget target;
    target.camId = index.data(CAM_ROLE_ID).toInt();
    target.serverId = index.data(CAM_ROLE_OWNER_HB_ID).toInt();
    target.camIdOnRecServer = index.data(CAM_ROLE_ID_ON_REC_SERVER).toInt();
    target.name = index.data(CAM_ROLE_NAME).toString();
    // The intercom app names a recording server's camera by its id there.
    if (app == CAM_APP_INTERCOM && target.serverId != 0)
        target.camId = target.camIdOnRecServer;
    Launchers().value(app)(window, target);
}
} // namespace

void CamListWidget::SlotLaunchEventDetection() { Launch(this, CAM_APP_EVENT_DETECTION, CurrentIndex()); }
void CamListWidget::SlotLaunchIOPort() { Launch(this, CAM_APP_IO_PORT, CurrentIndex()); }
void CamListWidget::SlotLaunchPtzApp() { Launch(this, CAM_APP_PTZ, CurrentIndex()); }
void CamListWidget::SlotLaunchFisheyeApp() { Launch(this, CAM_APP_FISHEYE, CurrentIndex()); }
void CamListWidget::SlotLiveViewAnalytics() { Launch(this, CAM_APP_ANALYTICS, CurrentIndex()); }
void CamListWidget::SlotLaunchIntercomApp() { Launch(this, CAM_APP_INTERCOM, CurrentIndex()); }
void CamListWidget::SlotLaunchEditor() { Launch(this, CAM_APP_EDITOR, CurrentIndex()); }
void CamListWidget::SlotTwoWayAudio() { Launch(this, CAM_APP_TWO_WAY_AUDIO, CurrentIndex()); }
