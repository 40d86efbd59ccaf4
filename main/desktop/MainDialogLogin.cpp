// The road of one login session through the main window: the first slot after
// start-up, the login and the arrival of the desktop settings, the logout with its
// checks, the forced logouts, the privilege re-check and the restarts.
#include "main/desktop/MainDialog.h"
#include "main/desktop/SessionServices.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/ApplicationMenu/UlvoSystemTrayIcon.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TerminationSignals.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {
constexpr int kPasswordChangeEvent = 16;
constexpr int kDownloadQuestionTextId = 3252;  // "Current download task number: {0}. ..."
constexpr int kSslChangedTextId = 3287;        // "The SSL certificate has been changed. ..."
constexpr int kServiceNotAllowedTextId = 4963; // "You are not authorized to use this service."
constexpr int kUserSettingsChangedTextId = 3574;
constexpr int kPrivilegeChangedTextId = 3294;
constexpr int kCmsModifiedTextId = 2657;
constexpr int kCmsReloadTextId = 183;
constexpr int kRestartDelayMs = 3000;
constexpr int kSettingsWaitMs = 10000;
// How long a closing program waits for its logout to reach the server.
constexpr int kLogoutSendWaitMs = 4000;
// A program asked by a signal to end must be gone within a second of the signal, whatever the
// server does and however long the GUI thread took to get to it; the system takes a few
// hundred milliseconds of that to take back a big site's memory. The settings' store is
// waited for until this long after the signal: the save goes out at the start of the close,
// and the server keeps what it read whether its answer comes back or not.
constexpr int kSignalCloseBudgetMs = 450;
// The logout of a program asked by a signal to end is given until this long after the signal
// to leave, at least kLogoutLeaveMinMs and at most kLogoutLeaveMs, and its answer is not waited
// for past it: a request the program's end cuts off before it is written never reaches the
// server, and a server busy with a big site's lists answers a logout in half a second.
constexpr int kSignalLogoutByMs = 650;
constexpr int kLogoutLeaveMinMs = 50;
constexpr int kLogoutLeaveMs = 300;
// Long enough for the session's players to have stopped and their windows to be deleted.
constexpr int kReleaseMemoryAfterLogoutMs = 5000;

// Returns the request id.
int SendLogoutUrl()
{
    // Fire and forget: the client logs out locally whatever the server answers.
    const QUrl url(GetServerScheme(0) + QStringLiteral("://") + UrlHostText(GetLoginHost()) + QLatin1Char(':') +
                   QString::number(GetLoginPort()) +
                   QStringLiteral("/webapi/auth.cgi?api=ULVO.API.Auth&method=Logout&version=6"));
    return SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(), UlvoNetworkCallbackPtr());
}

// Runs a local loop until the request has ended (answered, failed or dropped) or the
// time is up.
void WaitForRequestEnd(int request, int timeoutMs)
{
    if (request <= 0)
        return;
    QEventLoop loop;
    const auto ended = [&loop, request](int id) {
        if (id == request)
            loop.quit();
    };
    QObject::connect(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved, &loop, ended);
    QObject::connect(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqDropped, &loop, ended);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The box deletes itself when it closes; one that did not is deleted here.
void RunBlocking(QPointer<UlvoDialogMsgBox> box)
{
    box->exec();
    delete box.data();
}

} // namespace

void MainDialog::SetupStandalone(int appType, const QString& launchParam)
{
    m_standaloneAppType = appType;
    m_launchParam = launchParam;
    // A standalone app keeps the user's settings but never stores them.
    if (m_pWinMgr)
        m_pWinMgr->GetUserSettingMgr()->SetStandalone(IsStandaloneApp());
    UpdateWindowTitle();
    // A process of one app alone shows no icon in the notification area.
    if (auto* tray = findChild<UlvoSystemTrayIcon*>())
        tray->setVisible(!IsStandaloneApp());
    // Started with a login: the process logs in by itself, without the login window.
    if (GlobalStore::GetLoginInfo()->HasHost()) {
        m_autoLogin = true;
        m_pLoginWindow->SetPage(2);
    }
}

void MainDialog::SlotCheckLoginStatus()
{
    m_pLoginWindow->LoadLastLogin();
    m_pLoginWindow->ShowLogin(LoginScreenNumber(), true, m_autoLogin);
    hide();
    m_autoLogin = false;
    if (!IsStandaloneApp() && m_hooks.preparePools)
        m_hooks.preparePools();
}

void MainDialog::SlotShowOfflineStandalone()
{
    ShowMainWindow();
    m_pLoginWindow->HideLogin();
    ShowStandaloneApp();
}

void MainDialog::ShowStandaloneApp()
{
    if (IsStandaloneApp() && m_hooks.showStandaloneApp)
        m_hooks.showStandaloneApp();
}

void MainDialog::SlotUserLogin()
{
    m_lastEventTimes[kPasswordChangeEvent] = QDateTime::currentSecsSinceEpoch();
    if (!IsStandaloneApp() && m_hooks.reinitPools)
        m_hooks.reinitPools();
    // The desktop settings' arrival hides the login window; without a settings
    // manager there is nothing to wait for.
    QTimer::singleShot(0, this, [this] {
        if (m_hooks.loadSettings)
            m_hooks.loadSettings();
        else
            SlotHideLoginWindow();
    });
    if (!IsStandaloneApp() && m_pWinMgr)
        m_pWinMgr->ShowHopwireTunnelWarning();
    m_loggedIn = true;
    m_stateBeforeFullScreen = windowState();
    if (m_hooks.markUnfinishedDownloads)
        m_hooks.markUnfinishedDownloads();
    GlobalStore::GetLoginInfo()->SetUserLoggedIn(true);
    TaskQueueMgr::Instance()->Start();
    WebSocketNotifier::Instance()->Connect();
    if (m_pSessionServices)
        m_pSessionServices->StartSession();
    UpdateWindowTitle();
}

void MainDialog::SlotHideLoginWindow()
{
    ShowMainWindow();
    m_pLoginWindow->HideLogin();
    ShowStandaloneApp();
}

bool MainDialog::SlotUserLogout(bool blCheckDownload, bool blShowLoginWindow, const QString& strMessage,
                                bool blSaveWinState)
{
    if (blCheckDownload && m_hooks.activeDownloadCount) {
        const int count = m_hooks.activeDownloadCount();
        if (count > 0) {
            QPointer<UlvoDialogMsgBox> box = new UlvoDialogMsgBox(
                this, GetText(kDownloadQuestionTextId).replace(QStringLiteral("{0}"), QString::number(count)),
                MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
            bool yes = false;
            connect(box.data(), &UlvoDialogMsgBox::SigYesClicked, this, [&yes] { yes = true; });
            RunBlocking(box);
            if (!yes)
                return false;
        }
    }
    const bool loggedIn = IsUserLoggedIn();
    if (loggedIn && !strMessage.isEmpty()) {
        QPointer<UlvoDialogMsgBox> box = new UlvoDialogMsgBox(this, strMessage, MSG_BUTTONS_OK, MSG_ICON_NONE);
        emit SigLogoutMsgDialog(box.data());
        box->raise();
        RunBlocking(box);
    }
    if (m_hooks.closeDesktopWidgetPanel)
        m_hooks.closeDesktopWidgetPanel(true);
    GlobalStore::GetMulticastStreamInfo()->SetActive(false);
    if (loggedIn) {
        {
            QMutexLocker locker(&m_settingsSavedLock);
            m_settingsSavedCount = 0;
        }
        if (m_hooks.resetDesktop)
            m_hooks.resetDesktop(blSaveWinState, !blShowLoginWindow);
        else
            NotifyUserSettingSaved();
        WaitForUserSettingSaved();
        m_logoutRequest = SendLogoutUrl();
    }
    if (m_hooks.stopAllDownloads)
        m_hooks.stopAllDownloads();
    RepairDownloadHistory();
    if (CurrentClientSettings()->ClearDownload)
        ClearDownloadHistory();
    TaskQueueMgr::Instance()->Stop();
    WebSocketNotifier::Instance()->Disconnect();
    if (m_pSessionServices)
        m_pSessionServices->StopSession();
    // The tunnel may take up to its setup deadline to end: not on this thread.
    HolePunchingMgr::Instance()->DisconnectInBackground();
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    if (blShowLoginWindow) {
        m_pLoginWindow->ShowLogin(LoginScreenNumber(), false, false);
        if (m_hooks.resetTaskBar)
            m_hooks.resetTaskBar();
        hide();
        // Only now: until the window is hidden its desktop still shows the wallpaper.
        if (m_hooks.releaseWallpaper)
            m_hooks.releaseWallpaper();
        login->Reset();
    }
    m_loggedIn = false;
    // Closing keeps the login for a restart with the same login, but not the state.
    login->SetUserLoggedIn(false);
    // Nothing of this login's server state may answer the next one. A program ending on a
    // signal has no next login and ends without taking its stores apart: on a site of
    // 100,000 cameras that walk alone took a fifth of a second of the GUI thread.
    if (!m_closingOnSignal)
        GlobalStore::ClearAll();
    GetCmsRole()->Clear();
    UpdateWindowTitle();
    // The session's players and windows end on their own threads and in later events:
    // once they have, what they freed goes back to the system while the login window waits.
    if (loggedIn && blShowLoginWindow) {
        QTimer::singleShot(kReleaseMemoryAfterLogoutMs, this, [this] {
            if (!m_loggedIn)
                ReleaseFreedMemory("logout");
        });
    }
    return true;
}

void MainDialog::WaitForUserSettingSaved()
{
    {
        QMutexLocker locker(&m_settingsSavedLock);
        if (m_settingsSavedCount >= 1)
            return;
    }
    // The wait ends on the notice itself, at most after ten seconds, or sooner when a
    // signal asked the program to end.
    const int waitMs = int(qMin<qint64>(kSettingsWaitMs, m_signalCloseDeadline.remainingTime() < 0
                                                             ? kSettingsWaitMs
                                                             : m_signalCloseDeadline.remainingTime()));
    if (waitMs <= 0)
        return;
    QEventLoop loop;
    m_pSettingsWait = &loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    {
        QMutexLocker locker(&m_settingsSavedLock);
        if (m_settingsSavedCount >= 1)
            return;
    }
    loop.exec();
}

bool MainDialog::CloseOnTerminationSignal()
{
    // Nobody is there to answer a question: the close goes through without one.
    m_closingOnSignal = true;
    m_signalCloseDeadline = QDeadlineTimer(TerminationTimeLeft(kSignalCloseBudgetMs));
    m_signalLogoutDeadline = QDeadlineTimer(TerminationTimeLeft(kSignalLogoutByMs));
    if (close())
        return true;
    m_closingOnSignal = false;
    m_signalCloseDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    return false;
}

void MainDialog::closeEvent(QCloseEvent* event)
{
    m_logoutRequest = 0;
    // Nobody is left to take the answers to what the session asked: their reading would only
    // hold up the desktop document's save and the logout, which go out after this.
    if (m_closingOnSignal)
        StopReadingAllReplies();
    if (!SlotUserLogout(!m_closingOnSignal, false, QString(), true)) {
        event->ignore();
        return;
    }
    // The program ends next, and with it the network thread: the session's logout must
    // reach the server first (bounded, should the server not answer).
    // The logout's time to leave counts from the signal too.
    WaitForRequestEnd(std::exchange(m_logoutRequest, 0),
                      m_closingOnSignal ? int(qBound<qint64>(kLogoutLeaveMinMs, m_signalLogoutDeadline.remainingTime(),
                                                             kLogoutLeaveMs))
                                        : kLogoutSendWaitMs);
    SaveWindowGeometryAndState();
    event->accept();
    // The exit code reaches the start-up as the result of the event loop.
    QCoreApplication::exit(m_exitCode);
}

void MainDialog::SlotRestart()
{
    const int code = IsUserLoggedIn() ? 2 : 1;
    // A close that the operator refuses must not leave a restart armed for a later
    // ordinary close.
    const int previous = m_exitCode;
    m_exitCode = code;
    if (!close())
        m_exitCode = previous;
}

void MainDialog::ShowForcedLogoutMessage(const QString& text)
{
    if (!IsUserLoggedIn() || m_forcedLogoutMessage)
        return;
    TaskQueueMgr::Instance()->Stop();
    m_forcedLogoutMessage = UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true, true, 0);
    connect(m_forcedLogoutMessage.data(), &UlvoMsgWidget::SigOkClicked, this, [this] { SlotUserLogout(); });
}

void MainDialog::SlotLogoutForSslError()
{
    if (!IsUserLoggedIn() || m_forcedLogoutMessage)
        return;
    if (m_hooks.hideAllWindows)
        m_hooks.hideAllWindows();
    ShowForcedLogoutMessage(GetText(kSslChangedTextId));
}

void MainDialog::SlotLogoutForTaskqueueError(TQ_WEBAPI_ERR_CODE ErrorCode)
{
    if (!IsUserLoggedIn() || m_forcedLogoutMessage)
        return;
    const int textId =
        ErrorCode == WEBAPI_ERR_PRIVILEGE_NOT_ENOUGH ? kServiceNotAllowedTextId : GetErrorTextId(ErrorCode);
    if (m_hooks.hideAllWindows)
        m_hooks.hideAllWindows();
    ShowForcedLogoutMessage(GetText(textId));
}

void MainDialog::SlotPasswordChanged(int User, qlonglong ActionTime)
{
    Q_UNUSED(User);
    if (m_lastEventTimes.value(kPasswordChangeEvent, 0) >= ActionTime)
        return;
    m_lastEventTimes[kPasswordChangeEvent] = ActionTime;
    if (m_passwordChangeMessage)
        return;
    CloseAllMessages();
    m_passwordChangeMessage = UlvoMsgWidget::ShowMsgBox(this, GetText(kUserSettingsChangedTextId), MSG_ICON_INFO,
                                                        MSG_BUTTONS_OK, false, true, 0);
    connect(m_passwordChangeMessage.data(), &UlvoMsgWidget::SigOkClicked, this,
            &MainDialog::SlotLogoutForPasswordChanged);
}

void MainDialog::SlotLogoutForPasswordChanged()
{
    if (m_passwordChangeMessage) {
        m_passwordChangeMessage->close();
        m_passwordChangeMessage->deleteLater();
    }
    m_passwordChangeMessage = nullptr;
    SlotUserLogout();
}

void MainDialog::SlotCheckUserPriv(QString strUidList)
{
    const QString uid = QString::number(GlobalStore::GetTqInfo()->GetInt(QStringLiteral("uid")));
    // Whole ids only: "14" is not in "3,140".
    if (!strUidList.split(QLatin1Char(','), Qt::KeepEmptyParts).contains(uid, Qt::CaseSensitive))
        return;
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, GetText(kPrivilegeChangedTextId), MSG_ICON_INFO, MSG_BUTTONS_OK, true, true, 0);
    connect(box, &UlvoMsgWidget::SigOkClicked, this, &MainDialog::SlotRestart);
}

void MainDialog::SlotRecServerMaskChanged()
{
    if (IsUserLoggedIn())
        RestartWithMask();
}

void MainDialog::RestartWithMask()
{
    if (!m_pRestartMask)
        m_pRestartMask = new UlvoLoadingMask(this);
    m_pRestartMask->SetText(GetText(kCmsModifiedTextId));
    m_pRestartMask->setGeometry(rect());
    m_pRestartMask->Show(true);
    QTimer::singleShot(kRestartDelayMs, this, &MainDialog::SlotRestart);
}

void MainDialog::SlotHandleServiceComplete(int Service, bool blEnabled, int HbId)
{
    Q_UNUSED(blEnabled);
    Q_UNUSED(HbId);
    if (Service == 2) {
        if (!m_pRestartMask)
            m_pRestartMask = new UlvoLoadingMask(this);
        m_pRestartMask->SetText(GetText(kCmsReloadTextId));
        m_pRestartMask->setGeometry(rect());
        m_pRestartMask->Show(true);
        QTimer::singleShot(kRestartDelayMs, this, &MainDialog::SlotRestart);
    } else if (Service >= 3 && Service <= 9) {
        GlobalStore::GetAppsStatus()->Load();
    }
}
