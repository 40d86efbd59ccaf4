#include "main/desktop/MainDialog.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include <QCloseEvent>
#include <QCoreApplication>

MainDialog::MainDialog(bool autoLogin)
    : m_autoLogin(autoLogin)
{
    setObjectName(QStringLiteral("MainDialog"));
    resize(1300, 650);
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
