// The second half of a login: the server accepted the account; client and server
// versions are checked, the stores the desktop needs are loaded, and on complete
// success the login history entry is written.
#include "main/desktop/Login/LoginController.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/CameraVendorStore.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/PasswordCrypt.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/Login/LoginVersion.h"
#include "main/desktop/Login/LoginView.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonObject>
#include <QMetaMethod>

#define LOGIN_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

void LoginController::LoadServerData()
{
    m_loadCount = 0;
    m_loadError = 0;
    m_loadedEvents = 0;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("GetInfo"), 1, 0, Json::Value(Json::objectValue),
               AttemptTag(), MakeCustomCallback(this, &LoginController::QueryCMSCallback));
    GlobalStore::GetTqInfo()->Load();
    SetLoginInfo();
    ConnectStores(true);
}

void LoginController::SetLoginInfo()
{
    Json::Value params(Json::objectValue);
    params["client_type"] = 7;
    params["client_version"] = LoginVersion::kClientVersion;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("SetLoginInfo"), 1, 0, params, AttemptTag(),
               MakeCustomCallback(this, &LoginController::SetLoginInfoCallback));
}

void LoginController::SetLoginInfoCallback(bool ok, const Json::Value& data, DestructiblePtr)
{
    if (!ok)
        LOGIN_LOG(LOG_NOTICE, "SetLoginInfoCallback failed. Json response [%s]", MaskedJsonText(data).constData());
}

void LoginController::ConnectStores(bool blConnect)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_storeConnections))
        disconnect(connection);
    m_storeConnections.clear();
    if (!blConnect)
        return;
    UlvoTqInfo* tqInfo = GlobalStore::GetTqInfo();
    UlvoUserInfo* userInfo = GlobalStore::GetUserInfo();
    UlvoSrcList* srcList = GlobalStore::GetSrcList();
    m_storeConnections
        << connect(tqInfo, &UlvoTqInfo::SigLoadTqInfoDone, this, &LoginController::SlotLoadTqInfoDone)
        << connect(tqInfo, &UlvoTqInfo::SigLoadTqInfoDone, userInfo, &UlvoUserInfo::SlotLoadUserInfo)
        << connect(GlobalStore::GetAppsStatus(), &UlvoAppsStatus::SigLoadAppsStatusDone, this,
                   &LoginController::SlotLoadAppsStatusDone)
        << connect(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone, this,
                   &LoginController::SlotCheckGlobalInfoReady)
        << connect(srcList, &UlvoSrcList::SigDeviceLoaded, this, &LoginController::SlotCheckGlobalInfoReady)
        << connect(srcList, &UlvoSrcList::SigGrpMntListLoaded, this, &LoginController::SlotCheckGlobalInfoReady)
        << connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, this,
                   &LoginController::SlotCheckGlobalInfoReady)
        << connect(GlobalStore::GetArchivingInfo(), &UlvoArchivingInfo::SigLoadArchivingInfoBack, this,
                   &LoginController::SlotCheckGlobalInfoReady)
        << connect(userInfo, &UlvoUserInfo::SigLoadUserInfoDone, this, &LoginController::SlotLoadUserInfoDone)
        << connect(GlobalStore::GetSessionData(), &UlvoSessionData::SigLoadInfoDone, this,
                   &LoginController::SlotLoadSessionData);
}

void LoginController::QueryCMSCallback(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    if (!IsCurrent(custom))
        return;
    if (ok) {
        GetCmsRole()->SetInfo(data);
    } else {
        m_loadError = GetErrorCode(data);
        LOGIN_LOG(LOG_NOTICE, "QueryCMSCallback failed. Json response [%s]", MaskedJsonText(data).constData());
    }
    HideIfDataReady(LOAD_CMS);
}

void LoginController::SlotLoadTqInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode)
{
    if (!m_attemptOpen || (m_loadedEvents & (1u << LOAD_TQ_INFO)))
        return;
    if (!blSuccess) {
        m_loadError = ErrorCode;
        LOGIN_LOG(LOG_WARN, "WebApi error with error code [%d]", int(ErrorCode));
        ShowWebApiError(ErrorCode);
        AbandonAttempt();
        emit SigFailed();
        return;
    }
    if (!CheckTqcVersionCompatible()) {
        LOGIN_LOG(LOG_WARN, "Version is not compatible.");
        AbandonAttempt();
        emit SigFailed();
        return;
    }
    StartOtherLoads();
    HideIfDataReady(LOAD_TQ_INFO);
}

void LoginController::StartOtherLoads()
{
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    GlobalStore::GetSrcList()->SlotForceUpdateSrcList();
    GlobalStore::GetMulticastStreamInfo()->SetActive(true);
    GlobalStore::GetAppsStatus()->Load();
    GlobalStore::GetLayoutInfo()->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
    GlobalStore::GetArchivingInfo()->Load();
    GlobalStore::GetSessionData()->Load();
    // Once per login: the editors' vendor and model lists and the preloaded capabilities.
    PreloadCameraVendorInfo();
}

void LoginController::SlotLoadAppsStatusDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode)
{
    if (!blSuccess && m_attemptOpen && !(m_loadedEvents & (1u << LOAD_APPS_STATUS)))
        m_loadError = ErrorCode;
    HideIfDataReady(LOAD_APPS_STATUS);
}

void LoginController::SlotLoadUserInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode)
{
    if (!blSuccess && m_attemptOpen && !(m_loadedEvents & (1u << LOAD_USER_INFO)))
        m_loadError = ErrorCode;
    HideIfDataReady(LOAD_USER_INFO);
}

void LoginController::SlotLoadSessionData(bool blSuccess)
{
    if (!blSuccess && m_attemptOpen && !(m_loadedEvents & (1u << LOAD_SESSION)))
        m_loadError = WEBAPI_ERR_PRIVILEGE_NOT_ENOUGH;
    HideIfDataReady(LOAD_SESSION);
}

// One slot for the five loads that only report their end; the sending store and
// signal tell which of the ten completions this is.
void LoginController::SlotCheckGlobalInfoReady()
{
    const QObject* from = sender();
    const QMetaMethod signal = from ? from->metaObject()->method(senderSignalIndex()) : QMetaMethod();
    if (from == GlobalStore::GetServerList())
        HideIfDataReady(LOAD_SERVER_LIST);
    else if (signal == QMetaMethod::fromSignal(&UlvoSrcList::SigDeviceLoaded))
        HideIfDataReady(LOAD_DEVICES);
    else if (signal == QMetaMethod::fromSignal(&UlvoSrcList::SigGrpMntListLoaded))
        HideIfDataReady(LOAD_GROUPS_MOUNTS);
    else if (from == GlobalStore::GetLayoutInfo())
        HideIfDataReady(LOAD_LAYOUTS);
    else if (from == GlobalStore::GetArchivingInfo())
        HideIfDataReady(LOAD_ARCHIVING);
}

void LoginController::HideIfDataReady(LOAD_EVENT event)
{
    // A completion counts once, and only for the attempt under way.
    const quint32 bit = 1u << event;
    if (!m_attemptOpen || (m_loadedEvents & bit))
        return;
    m_loadedEvents |= bit;
    ++m_loadCount;
    if (m_loadCount < LOAD_EVENT_COUNT)
        return;
    ConnectStores(false);
    if (m_loadError != 0) {
        LOGIN_LOG(LOG_WARN, "WebApi error with error code [%d]", m_loadError);
        ShowWebApiError(m_loadError);
        emit SigFailed();
        return;
    }
    SaveLoginHistory();
    emit SigOk();
}

void LoginController::ShowWebApiError(int code)
{
    m_view->ShowError(GetTextByKey(QStringLiteral("tq_client_login_failed")), GetText(GetErrorTextId(code)), true);
}

bool LoginController::CheckTqcVersionCompatible()
{
    UlvoTqInfo* tqInfo = GlobalStore::GetTqInfo();
    const QString serverVer = LoginVersion::ServerVersionText(tqInfo->GetMap(QStringLiteral("version")));
    const QString serverMinVer = QString::fromLatin1(LoginVersion::kServerMinVersion);
    const QString clientMinVer = tqInfo->GetString(QStringLiteral("TarnClientMinVersion"));
    const QString clientVer = QString::fromLatin1(LoginVersion::kClientVersion);
    LOGIN_LOG(LOG_DEBUG, "ServerVer=[%s], ServerMinVer=[%s], ClientMinVer=[%s], ClientVer=[%s]",
              qUtf8Printable(serverVer), qUtf8Printable(serverMinVer), qUtf8Printable(clientMinVer),
              qUtf8Printable(clientVer));
    const QString appName = GetTextByKey(QStringLiteral("tq_client_app_name"));
    if (clientMinVer.isEmpty()) {
        m_view->ShowError(GetTextByKey(QStringLiteral("tq_client_login_failed")),
                          GetTextByKey(QStringLiteral("tq_client_upgrade_msg_ban_old_server_version"))
                              .replace(QLatin1String("{0}"), appName),
                          true);
        return false;
    }
    if (LoginVersion::CompareBuildNumbers(serverVer, serverMinVer) < 0) {
        LOGIN_LOG(LOG_DEBUG, "TQ version is too old (should be %s or later)", qUtf8Printable(serverMinVer));
    } else if (LoginVersion::CompareBuildNumbers(clientVer, clientMinVer) >= 0) {
        return true;
    } else {
        LOGIN_LOG(LOG_DEBUG, "TQ Client version is too old (should be %s or later)", qUtf8Printable(clientMinVer));
    }
    auto* box = new UlvoDialogMsgBox(
        m_view->GetDialogParent(),
        GetTextByKey(QStringLiteral("tq_client_upgrade_msg_tqc_incompatible")).replace(QLatin1String("{0}"), appName),
        MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &UlvoDialogMsgBox::SigYesClicked, this, &LoginController::SlotShowUpgradeTqcWizard);
    box->raise();
    box->show();
    m_view->ShowError(GetTextByKey(QStringLiteral("tq_client_login_failed")),
                      GetTextByKey(QStringLiteral("tq_client_upgrade_msg_incompatible_client_version"))
                          .replace(QLatin1String("{0}"), appName),
                      false);
    return false;
}

void LoginController::SaveLoginHistory()
{
    UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    QString host = info->GetHost();
    int port = info->GetPort();
    if (!info->GetTypedAddress().isEmpty()) {
        host = info->GetTypedAddress();
        port = 0;
    }
    QJsonObject entry;
    entry.insert(QStringLiteral("ServerName"), GlobalStore::GetTqInfo()->GetString(QStringLiteral("hostname")));
    entry.insert(QStringLiteral("Host"), host);
    entry.insert(QStringLiteral("Port"), port);
    entry.insert(QStringLiteral("User"), info->GetUser());
    entry.insert(QStringLiteral("Https"), info->IsHttps());
    if (info->IsHttps())
        entry.insert(QStringLiteral("SslCert"), UlvoLoginInfo::CertToBase64(info->GetSslCert()));
    if (!info->GetDeviceId().isEmpty()) {
        entry.insert(QStringLiteral("DeviceName"), info->GetDeviceName());
        // The device token skips the one-time password: it is stored protected.
        entry.insert(QStringLiteral("DeviceId"), EncryptPassword(info->GetDeviceId()));
    }
    if (CurrentClientSettings()->RememberPassword)
        entry.insert(QStringLiteral("Password"), info->GetPassword());
    // Replaces the entry of the same host, port and user (letter case aside) and
    // keeps the newest fifty.
    AddLoginHistory(entry);
}
