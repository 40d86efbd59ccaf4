#pragma once
#include <QSystemTrayIcon>
#include <functional>

class QAction;
class QMenu;
class QSignalMapper;

// The client's icon in the notification area: a plain click brings the client to the
// front; its menu opens the client, starts an app in a process of its own while someone
// is logged in, and reaches the options, the download list, help, About, logout and quit.
// The main window creates it only where the desktop offers a notification area.
class UlvoSystemTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT
public:
    // What the entries need of the main window, which sits above this library.
    struct Hooks
    {
        std::function<QWidget*()> settingsOwner;
        std::function<void()> showAbout;
        std::function<void()> logout;
        std::function<void(int)> openStandaloneApp;
        // Whether the client can open the app (help: 10); an entry it cannot open is not
        // shown. Unset: every app.
        std::function<bool(int)> canOpen;
    };

    enum Entry {
        ENTRY_OPEN,
        ENTRY_LIVEVIEW,
        ENTRY_TIMELINE,
        ENTRY_RECORDING,
        ENTRY_OPTIONS,
        ENTRY_DOWNLOADS,
        ENTRY_HELP,
        ENTRY_ABOUT,
        ENTRY_LOGOUT,
        ENTRY_QUIT,
        ENTRY_COUNT
    };

    explicit UlvoSystemTrayIcon(QObject* parent);
    ~UlvoSystemTrayIcon() override;

    void SetHooks(const Hooks& hooks);
    void SetUserLoggedIn(bool loggedIn);
    void Retranslate();
    QAction* GetAction(Entry entry) const { return m_actions[entry]; }
    QMenu* GetMenu() const { return m_pMenu; }

signals:
    void SigShowMainApp();
    void SigCloseMainApp();

public slots:
    void SlotShowClientSettings();
    void SlotLogout();
    void SlotOpenAppIfClicked(QSystemTrayIcon::ActivationReason Reason);
    void SlotOpenStandaloneApp(int AppType);
    void SlotShowDownloadHistory();

private:
    QMenu* m_pMenu;
    QAction* m_actions[ENTRY_COUNT] = {};
    QSignalMapper* m_pMapper;
    Hooks m_hooks;
    bool m_loggedIn = false;
};
