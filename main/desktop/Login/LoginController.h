#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/WebApiErrCode.h"
#include "main/desktop/Login/HttpsConnChecker.h"
#include "main/desktop/Login/LoginEnvelope.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

class ConnectionFinder;
class LoginView;
class QAbstractState;
class QFinalState;
class QNetworkReply;
class QState;
class QStateMachine;
class QWidget;

// Turns what the operator typed into a session: finds a route to the server, checks
// its HTTPS certificate (or over plain HTTP fetches its key and encrypts the login
// parameters), authenticates, handles the one-time password (403) and the forced
// password change (410), then loads and checks everything the desktop needs and
// writes the login history. A state machine drives the window's pages and busy look.
// GUI thread only.
//
// Each attempt has a number: replies and store completions of an attempt that was
// cancelled, failed or timed out count for nothing. An attempt that waits on the
// server longer than the time limit fails. The query of the authentication address
// (account, password or envelope, code, device id) never reaches a log line.
class LoginController : public QObject
{
    Q_OBJECT
public:
    // The window's states, in this order.
    enum STATE {
        STATE_INPUT = 0,
        STATE_LOGGING_IN,
        STATE_OTP_INPUT,
        STATE_OTP_LOGGING_IN,
        STATE_OTP_MAIL,
        STATE_FINAL
    };

    explicit LoginController(LoginView* view, QObject* parent = nullptr);
    ~LoginController() override;

    // Starts the machine in "logging in" (autoLogin) or "input".
    void Start(bool autoLogin);
    bool IsRunning() const;
    // The current state, or -1 while the machine is stopped.
    int GetState() const;

    // The translated login error text of an authentication error code.
    static QString GetLoginErrorText(int code);

    // A server that answers nothing within this time fails the attempt (ms; default 120 s).
    void SetAttemptTimeLimit(int ms);
    int GetAttemptTimeLimit() const;

    // --- the loading after authentication ---------------------------------------
    void LoadServerData();
    void ConnectStores(bool blConnect);
    bool CheckTqcVersionCompatible();
    void SaveLoginHistory();
    int GetLoadCount() const { return m_loadCount; }
    int GetLoadError() const { return m_loadError; }

signals:
    void SigStateMachineStarted();
    void SigOtpRequired();
    void SigOk();
    void SigFailed();
    void SigCanceled();
    void SigMailDone();
    void SigFinished();

public slots:
    void SlotLoadTqInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);
    void SlotLoadAppsStatusDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);
    void SlotLoadUserInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);
    void SlotLoadSessionData(bool blSuccess);
    void SlotCheckGlobalInfoReady();
    void SlotLogin();
    void SlotCheckHttpsValid(HttpsConnChecker::CHECK_RESULT ConnResult);
    void SlotCancelLogin();
    void SlotDoLogin();
    void SlotSearchHb();
    void SlotFillHbInfo(QString strIp, int Port, QString strUsername, QString strPassword, bool blHttps);
    void SlotSendOtpEmail();
    void SlotShowUpgradeTqcWizard();

private:
    // The ten completions the loading waits for; each counts once per attempt.
    enum LOAD_EVENT {
        LOAD_CMS = 0,
        LOAD_TQ_INFO,
        LOAD_APPS_STATUS,
        LOAD_USER_INFO,
        LOAD_SESSION,
        LOAD_SERVER_LIST,
        LOAD_DEVICES,
        LOAD_GROUPS_MOUNTS,
        LOAD_LAYOUTS,
        LOAD_ARCHIVING,
        LOAD_EVENT_COUNT
    };

    void BuildStateMachine();
    QState* AddState(STATE state, bool loginEnabled, bool busy, int page, bool runLogin);
    void FillLoginRecord(const struct FoundConnection& found, const struct ServerText& server, bool https);
    void SendLoginRequest(QNetworkReply* reply, DestructiblePtr custom);
    void DoSendLoginRequest();
    void LoginRequestCallback(QNetworkReply* reply, DestructiblePtr custom);
    void OpenPasswordPage();
    void SendOtpEmailCallback(bool ok, const Json::Value& data, DestructiblePtr custom);
    void QueryCMSCallback(bool ok, const Json::Value& data, DestructiblePtr custom);
    void SetLoginInfoCallback(bool ok, const Json::Value& data, DestructiblePtr custom);
    void SetLoginInfo();
    void StartOtherLoads();
    void HideIfDataReady(LOAD_EVENT event);
    void ShowLoginError(const QString& detailKey);
    void ShowWebApiError(int code);

    // Attempt bookkeeping: a new number starts the time limit; ending stops it.
    void BeginAttempt();
    void EndAttempt();
    void AbandonAttempt();
    bool IsCurrent(const DestructiblePtr& custom) const;
    DestructiblePtr AttemptTag() const;
    void SlotAttemptTimedOut();

    LoginView* m_view;
    QStateMachine* m_machine = nullptr;
    QList<QAbstractState*> m_states;
    int m_loadCount = 0;
    int m_loadError = 0;
    quint32 m_loadedEvents = 0;
    QPointer<QWidget> m_resetPwdWeb;
    HttpsConnChecker* m_checker;
    ConnectionFinder* m_finder;
    EncryptionInfo m_encryptionInfo;
    int m_attempt = 0;
    bool m_attemptOpen = false;
    // The last attempt's account or password was refused (the input page focuses the password).
    bool m_blRetypePassword = false;
    bool m_blRetypeOtp = false;
    QTimer m_attemptTimer;
    QList<QMetaObject::Connection> m_storeConnections;
};
