#include "main/desktop/Login/LoginController.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/ConnectionFinder/ConnectionFinder.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogMasking.h"
#include "lib/Utils/LoginHistory.h"
#include "lib/Utils/PasswordCrypt.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/Login/LoginHooks.h"
#include "main/desktop/Login/LoginRequest.h"
#include "main/desktop/Login/LoginView.h"
#include "main/desktop/Login/ServerText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFinalState>
#include <QNetworkReply>
#include <QState>
#include <QStateMachine>
#include <QUrl>
#include <QWidget>

#define LOGIN_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {

constexpr int kDefaultAttemptTimeLimitMs = 120000;
// The server refused the account or its password.
constexpr int kAuthRefusedCode = 400;

} // namespace

LoginController::LoginController(LoginView* view, QObject* parent)
    : QObject(parent), m_view(view), m_checker(new HttpsConnChecker(this)), m_finder(new ConnectionFinder(this))
{
    m_attemptTimer.setSingleShot(true);
    m_attemptTimer.setInterval(kDefaultAttemptTimeLimitMs);
    connect(&m_attemptTimer, &QTimer::timeout, this, &LoginController::SlotAttemptTimedOut);

    QObject* source = m_view->GetSignalObject();
    connect(source, SIGNAL(SigCancelLogin()), this, SLOT(SlotCancelLogin()));
    connect(source, SIGNAL(SigSearchHbClicked()), this, SLOT(SlotSearchHb()));
    connect(m_checker, &HttpsConnChecker::SigCheckDone, this, &LoginController::SlotCheckHttpsValid);
    connect(this, &LoginController::SigCanceled, this, [this] { m_view->HideMessage(); });
    // Every way an attempt ends stops its clock.
    connect(this, &LoginController::SigOk, this, &LoginController::EndAttempt);
    connect(this, &LoginController::SigFailed, this, &LoginController::EndAttempt);
    connect(this, &LoginController::SigCanceled, this, &LoginController::EndAttempt);
    connect(this, &LoginController::SigOtpRequired, this, &LoginController::EndAttempt);
    BuildStateMachine();
}

LoginController::~LoginController()
{
    ConnectStores(false);
    if (m_finder->IsRunning())
        m_finder->Abort();
}

QState* LoginController::AddState(STATE state, bool loginEnabled, bool busy, int page, bool runLogin)
{
    auto* s = new QState(m_machine);
    connect(s, &QState::entered, this, [this, state, loginEnabled, busy, page, runLogin] {
        m_view->SetLoginButtonEnabled(loginEnabled);
        if (state == STATE_OTP_MAIL)
            m_view->SetInputEnabled(false);
        else
            m_view->SetLoggingIn(busy);
        m_view->SetPage(page);
        // Queued: the route search runs a local event loop, and the machine must have
        // finished entering the state so that a cancel can still move it.
        if (runLogin)
            QMetaObject::invokeMethod(this, &LoginController::SlotLogin, Qt::QueuedConnection);
        if (state == STATE_OTP_MAIL)
            QMetaObject::invokeMethod(this, &LoginController::SlotSendOtpEmail, Qt::QueuedConnection);
    });
    m_states.append(s);
    return s;
}

void LoginController::BuildStateMachine()
{
    m_machine = new QStateMachine(this);
    QState* input = AddState(STATE_INPUT, true, false, 0, false);
    QState* loggingIn = AddState(STATE_LOGGING_IN, true, true, 0, true);
    QState* otpInput = AddState(STATE_OTP_INPUT, true, false, 1, false);
    QState* otpLoggingIn = AddState(STATE_OTP_LOGGING_IN, true, true, 1, true);
    QState* otpMail = AddState(STATE_OTP_MAIL, false, false, 1, false);
    auto* final = new QFinalState(m_machine);
    m_states.append(final);
    connect(input, &QState::entered, this, [this] {
        m_view->SetInputEnabled(true);
        // A refused password is typed again: the field takes the focus with its text selected.
        if (m_blRetypePassword)
            m_view->FocusPassword();
        m_blRetypePassword = false;
    });
    connect(otpInput, &QState::entered, this, [this] {
        m_view->SetInputEnabled(true);
        // A refused code is typed again: the busy login took the focus from its field.
        if (m_blRetypeOtp)
            m_view->FocusOtpCode();
        m_blRetypeOtp = false;
    });
    connect(final, &QState::entered, this, [this] {
        m_view->SetLoginButtonEnabled(false);
        emit SigFinished();
    });

    QObject* source = m_view->GetSignalObject();
    input->addTransition(source, SIGNAL(SigStartLogin()), loggingIn);
    loggingIn->addTransition(this, &LoginController::SigOk, final);
    loggingIn->addTransition(this, &LoginController::SigFailed, input);
    loggingIn->addTransition(this, &LoginController::SigCanceled, input);
    loggingIn->addTransition(this, &LoginController::SigOtpRequired, otpInput);
    loggingIn->addTransition(source, SIGNAL(SigCancelLogin()), input);
    otpInput->addTransition(source, SIGNAL(SigStartLogin()), otpLoggingIn);
    otpInput->addTransition(source, SIGNAL(SigLostPhoneClicked()), otpMail);
    otpInput->addTransition(source, SIGNAL(SigCancelOtp()), input);
    otpLoggingIn->addTransition(this, &LoginController::SigOk, final);
    otpLoggingIn->addTransition(this, &LoginController::SigFailed, otpInput);
    // The server asks for the code again (a wrong or expired one): back to the code page.
    otpLoggingIn->addTransition(this, &LoginController::SigOtpRequired, otpInput);
    otpLoggingIn->addTransition(this, &LoginController::SigCanceled, otpInput);
    otpLoggingIn->addTransition(source, SIGNAL(SigCancelLogin()), otpInput);
    otpMail->addTransition(this, &LoginController::SigMailDone, otpInput);

    connect(m_machine, &QStateMachine::started, this, &LoginController::SigStateMachineStarted);
}

void LoginController::Start(bool autoLogin)
{
    if (m_machine->isRunning())
        return;
    m_machine->setInitialState(m_states.at(autoLogin ? STATE_LOGGING_IN : STATE_INPUT));
    m_machine->start();
}

bool LoginController::IsRunning() const
{
    return m_machine->isRunning();
}

int LoginController::GetState() const
{
    if (!m_machine->isRunning())
        return -1;
    const QSet<QAbstractState*> active = m_machine->configuration();
    for (int i = 0; i < m_states.size(); ++i) {
        if (active.contains(m_states.at(i)))
            return i;
    }
    return -1;
}

QString LoginController::GetLoginErrorText(int code)
{
    return GetTextByKey(GetLoginErrorTextKey(code));
}

void LoginController::SetAttemptTimeLimit(int ms)
{
    m_attemptTimer.setInterval(ms);
}

int LoginController::GetAttemptTimeLimit() const
{
    return m_attemptTimer.interval();
}

// --- attempts -----------------------------------------------------------------------

void LoginController::BeginAttempt()
{
    ++m_attempt;
    m_attemptOpen = true;
    m_attemptTimer.start();
}

void LoginController::EndAttempt()
{
    m_attemptOpen = false;
    m_attemptTimer.stop();
}

// Whatever the attempt still waits for answers nobody from now on.
void LoginController::AbandonAttempt()
{
    ++m_attempt;
    EndAttempt();
    ConnectStores(false);
}

DestructiblePtr LoginController::AttemptTag() const
{
    return DestructiblePtr(new IdHolder(m_attempt));
}

bool LoginController::IsCurrent(const DestructiblePtr& custom) const
{
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    return m_attemptOpen && tag && tag->Id == m_attempt;
}

void LoginController::SlotAttemptTimedOut()
{
    if (!m_attemptOpen)
        return;
    LOGIN_LOG(LOG_WARN, "Login attempt timed out after %d ms.", m_attemptTimer.interval());
    AbandonAttempt();
    AbortAllReq();
    m_checker->Abort();
    ShowLoginError(QStringLiteral("tq_client_login_fail"));
    emit SigFailed();
}

void LoginController::ShowLoginError(const QString& detailKey)
{
    m_view->ShowError(GetTextByKey(QStringLiteral("tq_client_login_failed")), GetTextByKey(detailKey), true);
}

// --- route and certificate ------------------------------------------------------------

void LoginController::SlotLogin()
{
    LOGIN_LOG(LOG_DEBUG, "Start Login");
    const ServerText server = ParseServerText(m_view->GetHost());
    bool https = m_view->IsHttpsChecked();
    if (server.HasScheme && server.Https != https) {
        // A typed "https://" or "http://" decides, and the box shows it.
        https = server.Https;
        m_view->SetHttpsChecked(https);
    }
    FoundConnection found;
    if (!m_finder->FindConnection(server.Address.toStdString(), https, found)) {
        if (m_finder->GetError() == ConnectionFinder::ERR_ABORTED) {
            emit SigCanceled();
            return;
        }
        ShowLoginError(QStringLiteral("tq_client_login_fail"));
        emit SigFailed();
        return;
    }
    FillLoginRecord(found, server, https);
    UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    if (info->IsHttps())
        m_checker->CheckSslConnection(info->GetHost(), info->GetPort());
    else
        SlotDoLogin();
}

void LoginController::FillLoginRecord(const FoundConnection& found, const ServerText& server, bool https)
{
    const bool relay = IsHopwireMethod(found.method);
    QString address = server.Host;
    int port = relay ? 0 : found.port;
    const QString account = m_view->GetUser();
    const QString password = EncryptPassword(m_view->GetPassword());
    const QJsonValue saved = FindLoginHistory(address, port, account);

    QString typedAddress;
    if (relay) {
        typedAddress = address;
        address = QString::fromStdString(found.ip);
        port = found.port;
    } else {
        address = QString::fromStdString(found.ip);
    }

    // A saved device token lets the server skip the one-time password; it is kept
    // protected, and one that does not decrypt is not sent.
    QString deviceId;
    const QString savedDeviceId = saved.toObject().value(QStringLiteral("DeviceId")).toString();
    if (!savedDeviceId.isEmpty() && !TryDecryptPassword(savedDeviceId, &deviceId)) {
        LOGIN_LOG(LOG_WARN, "The saved device token does not decrypt; it is not sent.");
        deviceId.clear();
    }

    UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    info->SetLoginData(address, port, account, password, https);
    info->SetDeviceId(deviceId);
    info->SetTypedAddress(typedAddress);
    info->SetConnMethod(found.method);
    // The kept certificate is only ever the one saved with this server's history.
    info->SetSslCert(https ? UlvoLoginInfo::CertFromBase64(GetHistorySslCert(saved)) : QSslCertificate());
}

void LoginController::SlotCheckHttpsValid(HttpsConnChecker::CHECK_RESULT ConnResult)
{
    switch (ConnResult) {
    case HttpsConnChecker::CR_NORMAL:
        SlotDoLogin();
        break;
    case HttpsConnChecker::CR_NON_SSL_ERROR:
        ShowLoginError(QStringLiteral("tq_client_login_fail"));
        emit SigFailed();
        break;
    case HttpsConnChecker::CR_SSL_ERROR: {
        auto* box =
            new UlvoDialogMsgBox(m_view->GetDialogParent(), GetTextByKey(QStringLiteral("tq_client_msg_ssl_error")),
                                 MSG_BUTTONS_CONTINUE_CANCEL, MSG_ICON_QUESTION);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &UlvoDialogMsgBox::SigContinueClicked, this, &LoginController::SlotDoLogin);
        connect(box, &UlvoDialogMsgBox::SigCancelClicked, this, &LoginController::SlotCancelLogin);
        box->raise();
        box->show();
        break;
    }
    }
}

// --- authentication -------------------------------------------------------------------

void LoginController::SlotDoLogin()
{
    BeginAttempt();
    UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    if (info->IsHttps()) {
        info->SetSslCert(m_checker->GetPeerCertificate());
        DoSendLoginRequest();
        return;
    }
    const QString url = MakeEncryptionInfoUrl(GetServerScheme(0), info->GetHost(), info->GetPort());
    SendGet(MakeNetworkRequest(QUrl(url), QString(), false), AttemptTag(),
            MakeSimpleCallback(this, &LoginController::SendLoginRequest));
}

void LoginController::SendLoginRequest(QNetworkReply* reply, DestructiblePtr custom)
{
    if (!IsCurrent(custom))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        LOGIN_LOG(LOG_DEBUG, "Failed to request: %s", ReplyErrorTextForLog(reply).constData());
        emit SigFailed();
        return;
    }
    Json::Value root;
    const QByteArray body = reply->readAll();
    if (ParseWebApiBody(body, root) != 0) {
        LOGIN_LOG(LOG_ERROR, "Failed to get public key. Parse error with: %s", MaskBodyForLog(body).constData());
        emit SigFailed();
        return;
    }
    // A reply that is not an object has no members to index: the reader would throw.
    if (root.type() != Json::objectValue || !root["success"].isBool() || !root["success"].asBool()) {
        LOGIN_LOG(LOG_ERROR, "Response is failure.");
        emit SigFailed();
        return;
    }
    if (!ReadEncryptionInfo(root["data"], m_encryptionInfo)) {
        LOGIN_LOG(LOG_ERROR, "Failed to get public key: the encryption information is incomplete.");
        ShowLoginError(QStringLiteral("tq_client_login_fail"));
        emit SigFailed();
        return;
    }
    DoSendLoginRequest();
}

void LoginController::DoSendLoginRequest()
{
    UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
    const bool otpPage = m_view->GetPage() == 1;
    const QString base = MakeAuthBase(GetServerScheme(0), info->GetHost(), info->GetPort());
    const QString credentials =
        MakeLoginCredentials(m_view->GetUser(), m_view->GetPassword(), otpPage ? m_view->GetOtpCode() : QString());
    const QString session =
        MakeAuthSession(info->GetDeviceName(), info->GetDeviceId(), otpPage, otpPage && m_view->IsTrustDeviceChecked());

    QString url;
    if (info->IsHttps()) {
        url = base + credentials + session;
    } else {
        QString error;
        const QString envelope = BuildLoginEnvelope(credentials, m_encryptionInfo, &error);
        if (envelope.isEmpty()) {
            // Nothing half-encrypted goes out.
            LOGIN_LOG(LOG_ERROR, "Login parameters not encrypted: %s", qUtf8Printable(error));
            ShowLoginError(QStringLiteral("tq_client_login_fail"));
            emit SigFailed();
            return;
        }
        url = base + m_encryptionInfo.CipherKey + QLatin1Char('=') + envelope + session;
    }
    LOGIN_LOG(LOG_DEBUG2, "Login Url: %s", qUtf8Printable(base));
    SendGet(MakeNetworkRequest(QUrl(url, QUrl::TolerantMode), QString(), false), AttemptTag(),
            MakeSimpleCallback(this, &LoginController::LoginRequestCallback));
}

void LoginController::LoginRequestCallback(QNetworkReply* reply, DestructiblePtr custom)
{
    if (!IsCurrent(custom))
        return;
    AuthReply auth;
    if (reply->error() != QNetworkReply::NoError) {
        LOGIN_LOG(LOG_DEBUG, "Failed to request: %s", ReplyErrorTextForLog(reply).constData());
    } else {
        auth = ReadAuthReply(reply->readAll());
        if (auth.Problem)
            LOGIN_LOG(LOG_DEBUG, "%s", auth.Problem);
    }
    if (auth.Success) {
        UlvoLoginInfo* info = GlobalStore::GetLoginInfo();
        info->SetSessionId(auth.Sid);
        if (!auth.Did.isEmpty())
            info->SetDeviceId(auth.Did);
        LoadServerData();
        return;
    }
    const int code = auth.Code;
    if (code == 403) {
        LOGIN_LOG(LOG_DEBUG, "OTP is required.");
        // Asked again on the code page: the code sent was not taken.
        if (m_view->GetPage() == 1) {
            ShowLoginError(QStringLiteral("login_error_otp_failed"));
            m_blRetypeOtp = true;
        }
        emit SigOtpRequired();
        return;
    }
    if (code == 410) {
        LOGIN_LOG(LOG_DEBUG, "Open Reset Password Webengine.");
        EndAttempt();
        OpenPasswordPage();
        return;
    }
    LOGIN_LOG(LOG_DEBUG, "Auth Error: %d", code);
    m_view->ShowError(GetTextByKey(QStringLiteral("tq_client_login_failed")), GetLoginErrorText(code), true);
    // A code refused on its page (a wrong one is 404) is typed again, as a refused password is.
    const bool onCodePage = m_view->GetPage() == 1;
    m_blRetypePassword = !onCodePage && code == kAuthRefusedCode;
    m_blRetypeOtp = onCodePage;
    emit SigFailed();
}

void LoginController::OpenPasswordPage()
{
    if (m_resetPwdWeb)
        return;
    QWidget* page = MakePasswordPage(m_view->GetDialogParent());
    if (!page) {
        LOGIN_LOG(LOG_ERROR, "No password change page can be opened.");
        ShowLoginError(QStringLiteral("tq_client_login_fail"));
        emit SigFailed();
        return;
    }
    m_resetPwdWeb = page;
    connect(page, &QObject::destroyed, this, [this] {
        m_view->HideMessage();
        emit SigFailed();
    });
}

// --- cancel, OTP mail, server search ------------------------------------------------

void LoginController::SlotCancelLogin()
{
    if (m_finder->IsRunning()) {
        m_view->SetLoginButtonEnabled(false);
        m_finder->Abort();
        return;
    }
    AbandonAttempt();
    AbortAllReq();
    if (GlobalStore::GetLoginInfo()->IsHttps())
        m_checker->Abort();
    GlobalStore::ClearAll();
    m_loadCount = 0;
    emit SigCanceled();
}

void LoginController::SlotSendOtpEmail()
{
    LOGIN_LOG(LOG_DEBUG, "Sending Otp Email");
    Json::Value params(Json::objectValue);
    params["username"] = m_view->GetUser().toStdString();
    SendWebApi(QStringLiteral("ULVO.Core.OTP.Mail"), QStringLiteral("send"), 1, 0, params,
               MakeCustomCallback(this, &LoginController::SendOtpEmailCallback));
}

void LoginController::SendOtpEmailCallback(bool ok, const Json::Value& data, DestructiblePtr)
{
    if (ok) {
        LOGIN_LOG(LOG_DEBUG, "Send Email Successfully.");
        m_view->ShowMessage(GetTextByKey(QStringLiteral("login_otp_mail_success")));
    } else {
        const Json::Value& err = data["error"]["errors"]["err"];
        const std::string code = err.isString() ? err.asString() : std::string();
        QString key = QStringLiteral("uicommon_error_system");
        if (code == "otp_no_emergency_code")
            key = QStringLiteral("login_otp_no_emergency_code");
        else if (code == "mail_service_not_enable")
            key = QStringLiteral("login_mail_service_not_enable");
        else if (code == "no_mail_address")
            key = QStringLiteral("login_no_mail_address");
        LOGIN_LOG(LOG_DEBUG, "Send Email Failed. Code: %s, Msg: %s", code.c_str(), qUtf8Printable(GetTextByKey(key)));
        m_view->ShowError(GetTextByKey(QStringLiteral("tq_log_msg_notify_mail_send_failed")), GetTextByKey(key), true);
    }
    emit SigMailDone();
}

void LoginController::SlotSearchHb()
{
    QWidget* window = MakeServerSelection(m_view->GetDialogParent());
    if (!window)
        return;
    connect(window, SIGNAL(SigHbSelected(QString, int, QString, QString, bool)), this,
            SLOT(SlotFillHbInfo(QString, int, QString, QString, bool)));
    window->show();
    window->raise();
}

void LoginController::SlotFillHbInfo(QString strIp, int Port, QString strUsername, QString strPassword, bool blHttps)
{
    m_view->SetHost(Port > 0 ? strIp + QLatin1Char(':') + QString::number(Port) : strIp);
    m_view->SetUser(strUsername);
    m_view->SetPassword(DecryptPassword(strPassword));
    m_view->SetHttpsChecked(blHttps);
    if (strUsername.isEmpty())
        m_view->FocusUser();
    else
        m_view->FocusPassword();
}

void LoginController::SlotShowUpgradeTqcWizard()
{
    QWidget* wizard = MakeUpgradeWizard(m_view->GetDialogParent());
    if (!wizard)
        return;
    connect(wizard, SIGNAL(SigCancelLogin()), this, SLOT(SlotCancelLogin()));
    connect(wizard, SIGNAL(SigCloseApp()), m_view->GetSignalObject(), SIGNAL(SigCloseApp()));
    wizard->show();
    wizard->raise();
}
