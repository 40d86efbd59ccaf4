/*
 * Builds the tray menu once in the constructor; afterwards only the visibility, enabled state and
 * text of its actions change. SetHooks and SetUserLoggedIn store what they are given, work out
 * which entries show, and end in Retranslate, which writes the labels. Clicks leave as signals or
 * through the hooks, and an unset logout, About or app hook makes its click do nothing. The app
 * entries and Help share one signal mapper that turns the clicked action into an app type.
 */
#include "main/desktop/ApplicationMenu/UlvoSystemTrayIcon.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "resources/desktop/UlvoDesktopResources.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSignalMapper>

namespace {
// App type of each app entry and of Help (the pinnable window types).
struct AppEntry
{
    UlvoSystemTrayIcon::Entry entry;
    int appType;
    int nameTextId;
};
// Drives the click mapping, visibility and label of the app entries. The menu position is not
// taken from here: the constructor lists the same entries again when it fills the menu.
const AppEntry kAppEntries[] = {
    {UlvoSystemTrayIcon::ENTRY_LIVEVIEW, 1, 3420},
    {UlvoSystemTrayIcon::ENTRY_TIMELINE, 2, 1627},
    {UlvoSystemTrayIcon::ENTRY_RECORDING, 3, 1131},
};
} // namespace

UlvoSystemTrayIcon::UlvoSystemTrayIcon(QObject* parent) : QSystemTrayIcon(parent)
{
    // Comes before the icon is loaded below, because a ":/" path resolves only against registered
    // Qt resources.
    InitDesktopResources();
    // The menu has no parent: a context menu must not be a child of a hidden window.
    m_pMenu = new QMenu;
    m_pMenu->setMinimumWidth(150);
    m_pMapper = new QSignalMapper(this);
    // The menu owns the actions, so pointers from GetAction are valid only as long as the menu.
    for (int i = 0; i < ENTRY_COUNT; ++i)
        m_actions[i] = new QAction(m_pMenu);
    // Bold marks the default entry: it emits the same signal as a plain click on the icon.
    QFont bold = m_actions[ENTRY_OPEN]->font();
    bold.setBold(true);
    m_actions[ENTRY_OPEN]->setFont(bold);

    m_pMenu->addAction(m_actions[ENTRY_OPEN]);
    m_pMenu->addSeparator();
    for (Entry entry : {ENTRY_LIVEVIEW, ENTRY_TIMELINE, ENTRY_RECORDING})
        m_pMenu->addAction(m_actions[entry]);
    // While the app entries are hidden, this separator and the one above meet; QMenu collapses
    // neighbouring separators by default.
    m_pMenu->addSeparator();
    m_pMenu->addAction(m_actions[ENTRY_OPTIONS]);
    m_pMenu->addAction(m_actions[ENTRY_DOWNLOADS]);
    m_pMenu->addSeparator();
    m_pMenu->addAction(m_actions[ENTRY_HELP]);
    m_pMenu->addAction(m_actions[ENTRY_ABOUT]);
    m_pMenu->addSeparator();
    m_pMenu->addAction(m_actions[ENTRY_LOGOUT]);
    m_pMenu->addAction(m_actions[ENTRY_QUIT]);

    connect(m_actions[ENTRY_OPEN], &QAction::triggered, this, &UlvoSystemTrayIcon::SigShowMainApp);
    for (const AppEntry& app : kAppEntries) {
        // The map() overload without argument finds the action through sender(). A click on
        // ENTRY_TIMELINE thus emits mappedInt(2) and ends in SlotOpenStandaloneApp(2).
        connect(m_actions[app.entry], &QAction::triggered, m_pMapper, QOverload<>::of(&QSignalMapper::map));
        m_pMapper->setMapping(m_actions[app.entry], app.appType);
    }
    connect(m_actions[ENTRY_HELP], &QAction::triggered, m_pMapper, QOverload<>::of(&QSignalMapper::map));
    m_pMapper->setMapping(m_actions[ENTRY_HELP], PW_HELP);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &UlvoSystemTrayIcon::SlotOpenStandaloneApp);
    connect(m_actions[ENTRY_OPTIONS], &QAction::triggered, this, &UlvoSystemTrayIcon::SlotShowClientSettings);
    connect(m_actions[ENTRY_DOWNLOADS], &QAction::triggered, this, &UlvoSystemTrayIcon::SlotShowDownloadHistory);
    // The hook is read at click time, so hooks set after construction take effect.
    connect(m_actions[ENTRY_ABOUT], &QAction::triggered, this, [this] {
        if (m_hooks.showAbout)
            m_hooks.showAbout();
    });
    connect(m_actions[ENTRY_LOGOUT], &QAction::triggered, this, &UlvoSystemTrayIcon::SlotLogout);
    connect(m_actions[ENTRY_QUIT], &QAction::triggered, this, &UlvoSystemTrayIcon::SigCloseMainApp);
    connect(this, &QSystemTrayIcon::activated, this, &UlvoSystemTrayIcon::SlotOpenAppIfClicked);

    setContextMenu(m_pMenu);
    setIcon(QIcon(QStringLiteral(":/SystemTray/images/tray_icon.png")));
    // Must come last: it touches the actions created above and, through Retranslate, gives them
    // their first texts.
    SetUserLoggedIn(false);
}

UlvoSystemTrayIcon::~UlvoSystemTrayIcon()
{
    // setContextMenu does not take ownership, so the menu is deleted here, and its actions with
    // it.
    delete m_pMenu;
}

void UlvoSystemTrayIcon::SetHooks(const Hooks& hooks)
{
    m_hooks = hooks;
    // A new canOpen can change which entries show, so the current login state is applied again.
    SetUserLoggedIn(m_loggedIn);
}

void UlvoSystemTrayIcon::SetUserLoggedIn(bool loggedIn)
{
    m_loggedIn = loggedIn;
    const auto canOpen = [this](int appType) { return !m_hooks.canOpen || m_hooks.canOpen(appType); };
    // Has to precede Retranslate, which reads this enabled state to decide whether to name the
    // host.
    m_actions[ENTRY_LOGOUT]->setEnabled(loggedIn);
    for (const AppEntry& app : kAppEntries)
        m_actions[app.entry]->setVisible(loggedIn && canOpen(app.appType));
    m_actions[ENTRY_HELP]->setVisible(canOpen(PW_HELP));
    Retranslate();
}

void UlvoSystemTrayIcon::Retranslate()
{
    setToolTip(GetText(3231));
    m_actions[ENTRY_OPEN]->setText(GetText(3438));
    // The translated pattern decides where the app name goes, by the position of "{0}".
    for (const AppEntry& app : kAppEntries)
        m_actions[app.entry]->setText(GetText(3305).replace(QStringLiteral("{0}"), GetText(app.nameTextId)));
    m_actions[ENTRY_OPTIONS]->setText(GetText(3306));
    m_actions[ENTRY_DOWNLOADS]->setText(GetText(1328));
    m_actions[ENTRY_HELP]->setText(GetText(3410));
    m_actions[ENTRY_ABOUT]->setText(GetText(3327));
    QString logout = GetText(3426);
    if (m_actions[ENTRY_LOGOUT]->isEnabled())
        logout += QStringLiteral(" - ") + GetLoginHost();
    m_actions[ENTRY_LOGOUT]->setText(logout);
    m_actions[ENTRY_QUIT]->setText(GetText(3304));
}

void UlvoSystemTrayIcon::SlotShowClientSettings()
{
    QWidget* owner = m_hooks.settingsOwner ? m_hooks.settingsOwner() : nullptr;
    ClientSettingsDialog* dialog = GetClientSettingsDialog(owner);
    dialog->show();
    dialog->raise();
}

void UlvoSystemTrayIcon::SlotLogout()
{
    if (m_hooks.logout)
        m_hooks.logout();
}

void UlvoSystemTrayIcon::SlotOpenAppIfClicked(QSystemTrayIcon::ActivationReason Reason)
{
    // Trigger is the plain click; double click, middle click and the context menu request are
    // ignored here.
    if (Reason == QSystemTrayIcon::Trigger)
        emit SigShowMainApp();
}

void UlvoSystemTrayIcon::SlotOpenStandaloneApp(int AppType)
{
    if (m_hooks.openStandaloneApp)
        m_hooks.openStandaloneApp(AppType);
}

void UlvoSystemTrayIcon::SlotShowDownloadHistory()
{
    ShowDownloadHistory();
}
