// The page's actions: the update with the server's download, its cancel, auto-update, run and
// stop with the central-management questions, and the restore to the default version.
#include "main/app/AddOns/AddOnsContentWidget.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/AddOnsUpdateButton.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {
QString RestartWarning(const char* nameKey)
{
    return TranslateTextKey("addons_update_warning").replace(QLatin1String("{0}"), TranslateTextKey(nameKey));
}
} // namespace

AddOnsContentWidget::~AddOnsContentWidget()
{
    if (m_pProgressTimer)
        m_pProgressTimer->stop();
    // A download this page started must not go on with nobody to see it.
    if (m_pUpdateBtn->GetState() == AddOnsUpdateButton::STATE_CANCEL)
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("DownloadCancel"), 1, ServerId(),
                   ServiceParams(), UlvoNetworkCallbackPtr());
    for (int reqId :
         {m_nDownloadCancelReq, m_nDownloadStartReq, m_nDownloadProgressReq, m_nGetInfoReq, m_nCheckUpdateReq})
        if (reqId > 0)
            AbortReq(reqId);
}

void AddOnsContentWidget::SlotUpdateBtnPress()
{
    switch (m_pUpdateBtn->GetState()) {
    case AddOnsUpdateButton::STATE_UPDATE:
        // The update restarts the server's package.
        if (UlvoMsgWidget* box = AskQuestion(RestartWarning("tq_common_tarnwatch"))) {
            box->SetConfirmsRisk();
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &AddOnsContentWidget::SlotDownloadStart);
        }
        break;
    case AddOnsUpdateButton::STATE_CANCEL:
        DownloadCancel();
        break;
    default:
        break;
    }
}

void AddOnsContentWidget::SlotDownloadStart()
{
    if (m_nDownloadStartReq == 0)
        m_nDownloadStartReq = Send("DownloadStart", ServiceParams(), &AddOnsContentWidget::DownloadStartCallback);
}

void AddOnsContentWidget::DownloadStartCallback(bool ok, const Json::Value&)
{
    m_nDownloadStartReq = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Update download failed");
        ShowFailure(TranslateTextKey("tq_common_error_system"));
        CheckUpdate();
        return;
    }
    m_pUpdateBtn->SetState(AddOnsUpdateButton::STATE_CANCEL);
    SlotDownloadProgress();
}

void AddOnsContentWidget::SlotDownloadProgress()
{
    if (m_nDownloadProgressReq == 0)
        m_nDownloadProgressReq =
            Send("DownloadProgress", ServiceParams(), &AddOnsContentWidget::DownloadProgressCallback);
}

void AddOnsContentWidget::DownloadProgressCallback(bool ok, const Json::Value& data)
{
    m_nDownloadProgressReq = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to get udpate progress");
        return;
    }
    const AddOnsProgress progress = ReadDownloadProgress(data);
    switch (progress.status) {
    case 1:
        m_pProgress->setText(MakeProgressText(progress.percent));
        m_pProgress->show();
        m_pUpdateBtn->SetState(AddOnsUpdateButton::STATE_CANCEL);
        if (!m_pProgressTimer) {
            m_pProgressTimer = new QTimer(this);
            m_pProgressTimer->setSingleShot(true);
            connect(m_pProgressTimer, &QTimer::timeout, this, &AddOnsContentWidget::SlotDownloadProgress);
        }
        m_pProgressTimer->start(kProgressPollMs);
        break;
    case 2:
        m_pProgress->hide();
        m_pUpdateBtn->SetState(AddOnsUpdateButton::STATE_UPDATING);
        emit SigStartUpdate(m_nServiceId, QString());
        break;
    case 4:
        m_pUpdateBtn->SetState(AddOnsUpdateButton::STATE_UPDATE);
        m_pProgress->hide();
        break;
    default:
        m_pProgress->hide();
        break;
    }
}

void AddOnsContentWidget::DownloadCancel()
{
    if (m_nDownloadCancelReq == 0)
        m_nDownloadCancelReq = Send("DownloadCancel", ServiceParams(), &AddOnsContentWidget::DownloadCancelCallback);
}

void AddOnsContentWidget::DownloadCancelCallback(bool ok, const Json::Value&)
{
    m_nDownloadCancelReq = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to cancel udpate");
        return;
    }
    if (m_pUpdateBtn->GetState() == AddOnsUpdateButton::STATE_UPDATING) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Already updating, failed to cancel");
        return;
    }
    m_pUpdateBtn->SetState(AddOnsUpdateButton::STATE_UPDATE);
}

void AddOnsContentWidget::SlotSetAutoupdate(bool blEnable)
{
    Json::Value params = ServiceParams();
    params["blEnable"] = blEnable;
    Send("SetAutoUpdate", params, &AddOnsContentWidget::SetAutoupdateCallback);
}

void AddOnsContentWidget::SetAutoupdateCallback(bool ok, const Json::Value&)
{
    if (ok)
        return;
    ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "SetAutoupdate failed");
    // Back to the state before the click, without asking the server again.
    m_pAutoUpdate->blockSignals(true);
    m_pAutoUpdate->setChecked(!m_pAutoUpdate->isChecked());
    m_pAutoUpdate->blockSignals(false);
}

void AddOnsContentWidget::SlotEnableBtnPressed()
{
    const bool stopped = !IsRunning();
    if (m_nServiceId == ADDONS_CMS) {
        UlvoMsgWidget* box = AskQuestion(TranslateTextKey(
            stopped ? "tq_generic_setting_centralized_enable" : "tq_generic_setting_change_from_rec_to_others_alert"));
        if (box) {
            // Stopping the package unpairs this recording server from its host.
            box->SetConfirmsRisk(!stopped);
            if (stopped)
                connect(box, &UlvoMsgWidget::SigYesClicked, this, &AddOnsContentWidget::SlotCheckSambaEnable);
            else
                connect(box, &UlvoMsgWidget::SigYesClicked, this, &AddOnsContentWidget::SlotSetPackageEnable);
        }
    } else {
        SlotSetPackageEnable();
    }
    m_pAction->HideMenu();
}

void AddOnsContentWidget::SlotCheckSambaEnable()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("CheckSambaEnabled"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &AddOnsContentWidget::CheckSambaEnabledCallback));
}

void AddOnsContentWidget::CheckSambaEnabledCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ShowFailure(TranslateTextKey("tq_common_error_system"));
        emit SigUnmask();
        return;
    }
    if (ReadSambaEnabled(data)) {
        SlotSetPackageEnable();
        return;
    }
    if (UlvoMsgWidget* box = AskQuestion(TranslateTextKey("tq_centralized_enable_samba_warning")))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &AddOnsContentWidget::SlotSetPackageEnable);
}

void AddOnsContentWidget::SlotSetPackageEnable()
{
    const bool enable = !IsRunning();
    Json::Value params = ServiceParams();
    params["serviceName"] = GetServiceName().toStdString();
    params["description"] = enable ? "addons:addons_enabled" : "addons:addons_disabled";
    emit SigMask(true);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), enable ? QStringLiteral("Enable") : QStringLiteral("Disable"),
               1, ServerId(), params, MakeCustomCallback(this, &AddOnsContentWidget::SetPackageEnableCallback));
}

void AddOnsContentWidget::SetPackageEnableCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        ShowFailure(TranslateTextKey(IsTransactionsStillRunning(data) ? "transactions_notice_trans_still_running"
                                                                      : "tq_common_error_system"));
        emit SigUnmask();
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to set package enable/disable");
        return;
    }
    emit SigMask(true);
    if (m_nServiceId == ADDONS_CMS && ServerId() == 0)
        ShowGlobalLoadingMask(true);
    CheckEnableDone();
}

void AddOnsContentWidget::CheckEnableDone()
{
    Send("CheckEnableDone", ServiceParams(), &AddOnsContentWidget::CheckEnableDoneCallback);
}

void AddOnsContentWidget::CheckEnableDoneCallback(bool ok, const Json::Value&)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to wait for enable");
        // Nothing more will come for this change: the masks go and the operator hears of it.
        if (m_nServiceId == ADDONS_CMS && ServerId() == 0)
            ShowGlobalLoadingMask(false);
        emit SigUnmask();
        ShowFailure(TranslateTextKey("tq_common_error_system"));
        SlotRefresh();
        return;
    }
    if (m_nServiceId != ADDONS_CMS) {
        SlotRefresh();
        emit SigUnmask();
        return;
    }
    if (ServerId() != 0) {
        if (UlvoAppWindow* window = GetParentAppWin(this))
            emit window->SigForceClose();
        return;
    }
    UlvoAppsStatus* status = GlobalStore::GetAppsStatus();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(status, &UlvoAppsStatus::SigLoadAppsStatusDone, this, [this, connection] {
        QObject::disconnect(*connection);
        Restart();
    });
    status->Load();
}

void AddOnsContentWidget::SlotRestoreDefault()
{
    QString text;
    if (m_nServiceId == ADDONS_RIGBOOK)
        text = TranslateTextKey("rigbook_confirm_restore");
    else if (m_nServiceId == ADDONS_LOCAL_DISPLAY)
        text = RestartWarning("localdisplay_local_display");
    if (text.isEmpty())
        return;
    if (UlvoMsgWidget* box = AskQuestion(text)) {
        box->SetConfirmsRisk();
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &AddOnsContentWidget::SlotRestoreYes);
    }
}

void AddOnsContentWidget::SlotRestoreYes()
{
    const QString name = GetServiceName();
    if (name.isEmpty()) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Can get service name");
        return;
    }
    Json::Value params = ServiceParams();
    params["serviceName"] = name.toStdString();
    params["description"] = "addons:addons_restored";
    Send("Restore", params, &AddOnsContentWidget::RestoreDefaultCallback);
    if (m_nServiceId != ADDONS_LOCAL_DISPLAY && ServerId() == 0) {
        QWidget* main = GetHostMainWidget();
        m_pRestoringBox =
            ShowMsgBox(main ? static_cast<QObject*>(main) : this, TranslateTextKey("rigbook_restoring_default"),
                       MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 1);
    } else {
        emit SigMask(true);
    }
}

void AddOnsContentWidget::RestoreDefaultCallback(bool ok, const Json::Value&)
{
    if (!ok)
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Fail to Restore");
    if (m_nServiceId == ADDONS_LOCAL_DISPLAY || ServerId() != 0) {
        emit SigUnmask();
        emit SigRefreshAll();
        return;
    }
    if (m_pRestoringBox)
        m_pRestoringBox->close();
    m_pRestoringBox = nullptr;
    Restart();
}
