#pragma once
#include <QWidget>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowMainWindow();

    bool m_autoLogin = false;
    int m_standaloneAppType = 0;
    QString m_launchParam;
    int m_exitCode = 0;
};
