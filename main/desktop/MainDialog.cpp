#include "main/desktop/MainDialog.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/CMS/CMSInfo.h"
#include "main/desktop/TaskQueue/TaskQueueMgr.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QUrl>

namespace {
constexpr int kSslChangedTextId = 3287;      // tq_client_msg_ssl_change
constexpr int kServiceNotAllowedTextId = 4963; // "You are not authorized to use this service."
}

MainDialog::MainDialog(bool autoLogin)
    : m_autoLogin(autoLogin)
{
    setObjectName(QStringLiteral("MainDialog"));
    resize(1300, 650);
    // The certificate alarm comes from the network thread and arrives queued.
    connect(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired, this,
            &MainDialog::SlotLogoutForSslError);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigLogoutRequired, this,
            &MainDialog::SlotLogoutForTaskqueueError);
    GlobalStore::ConnectSignals();
}

MainDialog::~MainDialog() = default;

void MainDialog::SetupStandalone(int appType, const QString& launchParam)
{
    m_standaloneAppType = appType;
    m_launchParam = launchParam;
}

bool MainDialog::IsStandaloneApp() const
{
    return m_standaloneAppType != 0;
}

int MainDialog::GetStandaloneAppType() const
{
    return m_standaloneAppType;
}

bool MainDialog::IsAutoLogin() const
{
    return m_autoLogin;
}

void MainDialog::SlotCheckLoginStatus()
{
    ShowMainWindow();
}

void MainDialog::SlotShowOfflineStandalone()
{
    ShowMainWindow();
}

void MainDialog::SlotRestart()
{
    m_exitCode = GlobalStore::GetLoginInfo()->IsUserLoggedIn() ? 2 : 1;
    close();
}

bool MainDialog::SlotUserLogout(bool blCheckDownload, bool blShowLoginWindow, const QString& strMessage,
                                bool blSaveWinState)
{
    // This window has no downloads, desktop or login window of its own yet:
    // what it can end is the session itself.
    Q_UNUSED(blCheckDownload);
    Q_UNUSED(strMessage);
    Q_UNUSED(blSaveWinState);
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    if (login->IsUserLoggedIn()) {
        // Fire and forget: the client logs out locally whatever the server answers.
        const QUrl url(GetServerScheme(0) + QStringLiteral("://") + UrlHostText(GetLoginHost()) + QLatin1Char(':') +
                       QString::number(GetLoginPort()) +
                       QStringLiteral("/webapi/auth.cgi?api=ULVO.API.Auth&method=Logout&version=6"));
        SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(), UlvoNetworkCallbackPtr());
    }
    TaskQueueMgr::Instance()->Stop();
    WebSocketNotifier::Instance()->Disconnect();
    // The tunnel may take up to its setup deadline to end: not on this thread.
    HolePunchingMgr::Instance()->DisconnectInBackground();
    // Nothing of this login's server state may answer the next one.
    GlobalStore::ClearAll();
    GlobalStore::GetMulticastStreamInfo()->SetActive(false);
    CMSInfo::Instance()->Clear();
    if (blShowLoginWindow)
        login->Reset();
    else
        login->SetUserLoggedIn(false);
    return true;
}

void MainDialog::SlotLogoutForSslError()
{
    ShowForcedLogoutMessage(GetText(kSslChangedTextId));
}

void MainDialog::SlotLogoutForTaskqueueError(TQ_WEBAPI_ERR_CODE ErrorCode)
{
    const int textId = ErrorCode == WEBAPI_ERR_PRIVILEGE_NOT_ENOUGH ? kServiceNotAllowedTextId
                                                                    : GetErrorTextId(ErrorCode);
    ShowForcedLogoutMessage(GetText(textId));
}

void MainDialog::ShowForcedLogoutMessage(const QString& text)
{
    if (!GlobalStore::GetLoginInfo()->IsUserLoggedIn() || m_forcedLogoutMessage)
        return;
    TaskQueueMgr::Instance()->Stop();
    m_forcedLogoutMessage = UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true, true, 0);
    connect(m_forcedLogoutMessage.data(), &UlvoMsgWidget::SigOkClicked, this, [this] { SlotUserLogout(); });
}

void MainDialog::ShowMainWindow()
{
    if (!isVisible())
        show();
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void MainDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The exit code reaches the start-up as the result of the event loop.
    QCoreApplication::exit(m_exitCode);
}
