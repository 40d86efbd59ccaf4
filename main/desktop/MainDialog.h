#pragma once
#include "lib/Network/WebApiErrCode.h"

#include <QPointer>
#include <QWidget>

class UlvoMsgWidget;

// The main window, reduced to what the start-up drives: an empty window that
// is shown by the first queued slot, and the exit code with which it ends the
// event loop (0 normal, 1 restart, 2 restart with the same login). It filters
// every event of the application.
class MainDialog : public QWidget
{
    Q_OBJECT
public:
    explicit MainDialog(bool autoLogin);
    ~MainDialog() override;

    // Runs as a process of one app alone, of the given type and shortcut parameter.
    void SetupStandalone(int appType, const QString& launchParam);
    bool IsStandaloneApp() const;
    int GetStandaloneAppType() const;
    bool IsAutoLogin() const;

public slots:
    void SlotCheckLoginStatus();
    void SlotShowOfflineStandalone();
    // Ends the run with 2 when a user is logged in, else 1; the start-up then
    // starts a new instance.
    void SlotRestart();
    // Ends the session: the server's logout URL, the task-queue poll and the push
    // channel stop, and the login record is cleared. Returns false when the
    // operator chose to stay (never, as long as there is nothing to confirm).
    bool SlotUserLogout(bool blCheckDownload = false, bool blShowLoginWindow = true,
                        const QString& strMessage = QString(), bool blSaveWinState = true);
    // Forced logouts: the login server's certificate changed, or the task-queue
    // poll found the session gone. One message at a time; its OK logs out.
    void SlotLogoutForSslError();
    void SlotLogoutForTaskqueueError(TQ_WEBAPI_ERR_CODE ErrorCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowMainWindow();
    void ShowForcedLogoutMessage(const QString& text);

    bool m_autoLogin = false;
    int m_standaloneAppType = 0;
    QString m_launchParam;
    int m_exitCode = 0;
    QPointer<UlvoMsgWidget> m_forcedLogoutMessage;
};
