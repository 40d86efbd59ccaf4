/*
 * Builds the firmware page and drives an update from the first query to the client's restart, as a
 * chain of asynchronous requests in which each callback starts the next step. A load fills the
 * labels and, if an update is ready, starts the status poll, whose answer decides between the
 * Download and the Update button. Download runs an environment check, the install request with the
 * link and again the poll; Update runs a package check, a confirmation and the install request
 * with the local path. Link, size, checksum and path are members because they must survive from
 * one reply to a later click.
 */
#include "main/app/System/SysFirmwareWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/System/SysFirmwareInfo.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kFirmwareApi = "ULVO.Tarnwatch.System";
const char* const kInstallApi = "ULVO.Core.Package.Installation";
const char* const kDownloadApi = "ULVO.Core.Package.Installation.Download";
const char* const kPackageId = "Tarnwatch";
// The download is addressed by this fixed name and not by an id from a reply, so the tab can also
// follow or cancel a download that was running before it was opened.
const char* const kDownloadTask = "@VIREDIV_DOWNLOAD_Tarnwatch";

void SendFirmwareRequest(const char* api, const char* method, const Json::Value& params,
                         UlvoNetworkCallbackPtr callback)
{
    SendWebApi(QLatin1String(api), QLatin1String(method), 1, 0, params, std::move(callback));
}

// The name of the parameter is left to the caller because the methods differ: "status" takes
// "task_id", while "cancel" and "check" take "taskid".
Json::Value TaskParams(const char* name)
{
    Json::Value params(Json::objectValue);
    params[name] = kDownloadTask;
    return params;
}

void LogSendFailed()
{
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Send webapi failed");
}

QLabel* FieldLabel(const char* key, QWidget* parent)
{
    auto* label = new UlvoLabel(TranslateTextKey(key) + QLatin1Char(':'), parent);
    label->setMinimumHeight(28);
    return label;
}
} // namespace

SysFirmwareWidget::SysFirmwareWidget(QWidget* parent) : UlvoScrollArea(parent, true) {}

void SysFirmwareWidget::InitTab()
{
    // m_pContent doubles as the mark that the page is built; a second call would otherwise add a
    // second page and a second timer.
    if (m_pContent)
        return;
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pContent = new QWidget(holder);
    auto* grid = new QGridLayout(m_pContent);
    grid->setContentsMargins(8, 0, 8, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, 290);
    grid->setColumnMinimumWidth(1, 300);
    for (int row = 0; row < 4; ++row)
        grid->setRowMinimumHeight(row, 28);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    auto* description = new UlvoLabel(TranslateTextKey("firmware_update_update_desc1"), m_pContent);
    description->setWordWrap(true);
    grid->addWidget(description, 0, 0, 1, 2);
    grid->addWidget(FieldLabel("system_tarn_version", m_pContent), 1, 0);
    m_pVersion = new UlvoLabel(m_pContent);
    m_pVersion->setTextFormat(Qt::PlainText);
    grid->addWidget(m_pVersion, 1, 1);
    grid->addWidget(FieldLabel("tq_common_status", m_pContent), 2, 0);
    m_pState = new UlvoLabel(m_pContent);
    m_pState->setTextFormat(Qt::RichText);
    m_pState->setOpenExternalLinks(true);
    grid->addWidget(m_pState, 2, 1);
    m_pAutoUpdate = new UlvoCheckBox(m_pContent);
    m_pAutoUpdate->SetElidedText(TranslateTextKey("addons_auto_update"));
    grid->addWidget(m_pAutoUpdate, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The buttons start hidden, since which of them applies is known only after the first status
    // reply.
    auto makeButton = [this](const char* key) {
        auto* button = new UlvoShadowButton(m_pContent);
        button->SetElidedText(TranslateTextKey(key));
        button->hide();
        return button;
    };
    m_pDownload = makeButton("tq_common_common_download");
    m_pCancel = makeButton("tq_common_common_cancel");
    m_pUpdate = makeButton("localdisplay_ntp_updatenow");
    m_pProgress = new UlvoLabel(m_pContent);
    m_pProgress->hide();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pDownload, m_pCancel, m_pUpdate, m_pProgress})
        buttons->addWidget(widget);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 1, 1, 2);
    m_pBottomBar = new UlvoBottomBar(holder);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    layout->addWidget(m_pContent, 1);
    layout->addWidget(m_pBottomBar);
    setWidget(holder);
    setWidgetResizable(true);
    // The page stays hidden until a valid reply has filled it; LoadInfoCallBack shows both parts.
    m_pContent->hide();
    m_pBottomBar->hide();

    connect(m_pDownload, &QPushButton::clicked, this, &SysFirmwareWidget::SlotCheckEnv);
    connect(m_pCancel, &QPushButton::clicked, this, &SysFirmwareWidget::SlotCancel);
    connect(m_pUpdate, &QPushButton::clicked, this, &SysFirmwareWidget::SlotCheckPkg);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this,
            &SysFirmwareWidget::SlotSetAutoUpdate);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &SysFirmwareWidget::SigClose);
    m_pReloadTimer = new QTimer(this);
    connect(m_pReloadTimer, &QTimer::timeout, this, &SysFirmwareWidget::SlotLoadInfo);
    // The first load is sent at once, as the timer first fires after a whole kReloadMs.
    m_pReloadTimer->start(kReloadMs);
    SlotLoadInfo();
}

bool SysFirmwareWidget::IsDirty()
{
    // The box is null until InitTab has run, and a page that is not built has nothing to save.
    return m_pAutoUpdate && m_pAutoUpdate->IsDirty();
}

void SysFirmwareWidget::Commit()
{
    if (m_pAutoUpdate)
        m_pAutoUpdate->Commit();
}

void SysFirmwareWidget::showEvent(QShowEvent* event)
{
    UlvoScrollArea::showEvent(event);
    // The loading mask is asked for only while no reply has come; later reloads happen behind the
    // visible page.
    if (m_blFirstLoad)
        emit SigMask(true);
}

void SysFirmwareWidget::SlotLoadInfo()
{
    SendFirmwareRequest(kFirmwareApi, "GetFirmwareInfo", Json::Value(),
                        MakeCustomCallback(this, &SysFirmwareWidget::LoadInfoCallBack));
}

void SysFirmwareWidget::LoadInfoCallBack(bool ok, const Json::Value& data)
{
    // A failed request becomes an empty info with valid false, so the labels keep what an earlier
    // load showed.
    const FirmwareInfo info = ok ? ReadFirmwareInfo(data) : FirmwareInfo();
    if (info.valid) {
        m_pVersion->setText(info.installedVersion);
        if (info.hasAutoUpdate)
            m_pAutoUpdate->setChecked(info.autoUpdate);
        // The download parameters are replaced together and only by a reply that has them, so
        // link, size and checksum belong to the same package.
        if (info.hasUpgradeInfo) {
            m_strLink = info.link;
            m_nSize = info.size;
            m_strChecksum = info.checksum;
            m_blReady = info.ready;
        }
        m_pState->setText(FirmwareStateText(info, QLatin1String(info.beta ? kBetaProgramPage : kReleaseNotesPage)));
        // The poll starts even when nothing is being downloaded: its "finished" answer is what
        // brings up Download or Update. A progress above 0 means a download is running, so Cancel
        // and the percentage are shown without waiting for that answer.
        if (info.hasUpgradeInfo && !info.installing && info.ready) {
            if (info.progress > 0)
                ShowDownloadProgress();
            StartPolling();
        }
        m_pContent->show();
        m_pBottomBar->show();
    }
    // Committed after the box was set, so that the server's value counts as saved and not as the
    // user's edit.
    Commit();
    m_blFirstLoad = false;
    if (isVisible())
        emit SigUnmask();
}

void SysFirmwareWidget::SlotSetAutoUpdate()
{
    if (!IsDirty()) {
        m_pBottomBar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    m_pBottomBar->ShowStatusByCode(STATUS_SAVING);
    // The mask covers the page until SetAutoUpdateCallBack lifts it, which it does on success and
    // on failure.
    emit SigMask(false);
    SendFirmwareRequest(kFirmwareApi, m_pAutoUpdate->isChecked() ? "AutoUpdateEnable" : "AutoUpdateDisable",
                        Json::Value(), MakeCustomCallback(this, &SysFirmwareWidget::SetAutoUpdateCallBack));
}

void SysFirmwareWidget::SetAutoUpdateCallBack(bool ok, const Json::Value&)
{
    // Only a success commits. After a failure the box keeps its unsaved state, so Save can send
    // the change again.
    if (ok) {
        Commit();
        m_pBottomBar->ShowStatusByCode(STATUS_APPLIED);
        SlotLoadInfo();
    } else {
        m_pBottomBar->ClearStatusAfter(0);
        ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    emit SigUnmask();
}

void SysFirmwareWidget::SlotCheckEnv()
{
    // Download stays disabled over both requests, the check and the install, so a second click
    // can't start a second download. CheckEnvCallBack enables it again on failure, otherwise
    // DownloadCallBack does.
    m_pDownload->setEnabled(false);
    Json::Value params(Json::objectValue);
    params["id"] = kPackageId;
    params["size"] = m_nSize;
    SendFirmwareRequest(kFirmwareApi, "CheckUpgradeEnv", params,
                        MakeCustomCallback(this, &SysFirmwareWidget::CheckEnvCallBack));
}

void SysFirmwareWidget::CheckEnvCallBack(bool ok, const Json::Value& data)
{
    if (ok) {
        StartDownload();
        return;
    }
    m_pDownload->setEnabled(true);
    LogSendFailed();
    ShowErrorMsgBox(this, data);
}

// The same "install" method serves two steps: with a url, size and checksum it fetches the
// package, with a path, as in SlotUpgrade, it installs the fetched one.
void SysFirmwareWidget::StartDownload()
{
    Json::Value params(Json::objectValue);
    params["url"] = m_strLink.toStdString();
    params["name"] = kPackageId;
    params["filesize"] = m_nSize;
    params["checksum"] = m_strChecksum.toStdString();
    SendFirmwareRequest(kInstallApi, "install", params, MakeCustomCallback(this, &SysFirmwareWidget::DownloadCallBack));
}

void SysFirmwareWidget::DownloadCallBack(bool ok, const Json::Value& data)
{
    if (ok) {
        ShowDownloadProgress();
        StartPolling();
    } else {
        LogSendFailed();
        ShowErrorMsgBox(this, data);
    }
    // Enabled after a success too, although it is hidden by then, so that it can be used when a
    // later status shows it again.
    m_pDownload->setEnabled(true);
}

void SysFirmwareWidget::ShowDownloadProgress()
{
    m_pDownload->hide();
    m_pCancel->show();
    // Cleared so that the percentage of an earlier download is not seen before the first status
    // arrives.
    m_pProgress->clear();
    m_pProgress->show();
}

// One chain of status requests at a time: a reload during a download joins the running
// chain instead of starting a second one.
void SysFirmwareWidget::StartPolling()
{
    if (m_blPolling)
        return;
    m_blPolling = true;
    SlotGetStatus();
}

void SysFirmwareWidget::SlotGetStatus()
{
    SendFirmwareRequest(kInstallApi, "status", TaskParams("task_id"),
                        MakeCustomCallback(this, &SysFirmwareWidget::GetStatusCallBack));
}

// Handles one link of the poll chain: it either plans the next request or clears m_blPolling, and
// each new exit must do one of the two, or StartPolling would stay blocked. The next request is
// timed from the reply, so a slow server never has two status requests of this chain open.
void SysFirmwareWidget::GetStatusCallBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        m_blPolling = false;
        LogSendFailed();
        ShowErrorMsgBox(this, data);
        return;
    }
    const FirmwareStatus status = ReadFirmwareStatus(data);
    if (status.finished) {
        m_blPolling = false;
        m_pCancel->hide();
        m_pProgress->hide();
        // A finished task that still has an id offers Update; without an id there is no package to
        // install and Download is offered.
        m_pUpdate->setVisible(status.hasTaskId);
        m_pDownload->setVisible(!status.hasTaskId);
        return;
    }
    // A progress of 0.375 shows 37% and asks again after kPollMs.
    if (status.progress < 1) {
        m_pProgress->setText(FormatDownloadProgress(status.progress));
        QTimer::singleShot(kPollMs, this, &SysFirmwareWidget::SlotGetStatus);
        return;
    }
    // The download part is complete but the server is still installing, so the polling goes on
    // without a new percentage.
    if (status.installing) {
        QTimer::singleShot(kPollMs, this, &SysFirmwareWidget::SlotGetStatus);
        return;
    }
    m_blPolling = false;
}

void SysFirmwareWidget::SlotCancel()
{
    // Disabled until the reply, so the task is cancelled once per click. The poll is not stopped
    // here; its next "finished" answer chooses the button to show.
    m_pCancel->setEnabled(false);
    m_pProgress->hide();
    SendFirmwareRequest(kInstallApi, "cancel", TaskParams("taskid"),
                        MakeCustomCallback(this, &SysFirmwareWidget::CancelCallBack));
}

void SysFirmwareWidget::CancelCallBack(bool ok, const Json::Value& data)
{
    if (ok) {
        m_pCancel->hide();
    } else {
        LogSendFailed();
        ShowErrorMsgBox(this, data);
    }
    m_pCancel->setEnabled(true);
}

// The package is checked again at the click because it may be gone since the poll reported it; the
// reply also brings the path that the installation needs.
void SysFirmwareWidget::SlotCheckPkg()
{
    m_pUpdate->setEnabled(false);
    emit SigMask(true);
    SendFirmwareRequest(kDownloadApi, "check", TaskParams("taskid"),
                        MakeCustomCallback(this, &SysFirmwareWidget::CheckPkgCallBack));
}

void SysFirmwareWidget::CheckPkgCallBack(bool ok, const Json::Value& data)
{
    if (ok) {
        // Kept in a member, since SlotUpgrade runs only later, when the user confirms.
        m_strPackagePath = QString::fromStdString(GetJsonString(data, "filename", ""));
        ConfirmUpgrade();
    } else {
        // The check failed, so the user is led back to Download and the old path is dropped.
        m_pDownload->show();
        m_pUpdate->hide();
        m_strPackagePath.clear();
    }
    emit SigUnmask();
    m_pUpdate->setEnabled(true);
}

void SysFirmwareWidget::ConfirmUpgrade()
{
    // The box does not block: this method returns while it is open, the caller lifts its mask, and
    // only Yes leads on to SlotUpgrade.
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("tq_client_firmware_restart_confirm"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &SysFirmwareWidget::SlotUpgrade);
}

void SysFirmwareWidget::SlotUpgrade()
{
    QWidget* main = GetHostMainWidget();
    // The main window is preferred as the box's parent, with this tab as the substitute when there
    // is none.
    m_pInstallingBox =
        ShowMsgBox(main ? static_cast<QObject*>(main) : this, TranslateTextKey("localdisplay_installing"),
                   MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 1);
    // Stopped before the install request goes out. Nothing here starts the queue again, because
    // with a main window the outcome leads out of the session, by a restart or, after OK on the
    // error, by a logout.
    TaskQueueMgr::Instance()->Stop();
    Json::Value params(Json::objectValue);
    params["path"] = m_strPackagePath.toStdString();
    SendFirmwareRequest(kInstallApi, "install", params, MakeCustomCallback(this, &SysFirmwareWidget::UpgradeCallBack));
}

void SysFirmwareWidget::UpgradeCallBack(bool ok, const Json::Value& data)
{
    QWidget* main = GetHostMainWidget();
    if (ok) {
        // The main window restarts the client; it lives above this library, so it is asked by name.
        if (main)
            QMetaObject::invokeMethod(main, "SlotRestart", Qt::QueuedConnection);
        return;
    }
    // A QPointer turns null when its box is destroyed, so a box that is already gone is skipped.
    if (m_pInstallingBox)
        m_pInstallingBox->close();
    UlvoMsgWidget* box = ShowErrorMsgBox(this, data);
    // The main window is the context of the connection, so it does not depend on this tab still
    // existing when OK is clicked.
    if (box && main)
        connect(box, &UlvoMsgWidget::SigOkClicked, main, [main] { QMetaObject::invokeMethod(main, "SlotUserLogout"); });
}
