/*
 * Builds the users window around one controller that both tab pages share, and relays the mask
 * signals of the pages and the loading signals of the controller to the window's own. The
 * constructor creates and connects everything before it asks for the first load; later loads
 * report through the same connections. The help page follows the selected tab.
 */
#include "main/app/User/UserAppWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/app/User/Profile/ProfileListWidget.h"
#include "main/app/User/UserController.h"
#include "main/app/User/List/UserListWidget.h"
#include "main/app/User/UserResources.h"

#include <QLayout>

UserAppWidget::UserAppWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitUserResources();
    m_pController = new UserController(this);
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    SetIcon(GetAppIconPath(1, QStringLiteral("User"), QString()));
    setMinimumSize(1100, 603);

    m_pTabs = new UlvoTabWidget(this);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    AddContentWidget(m_pTabs);
    if (QWidget* content = GetContentWidget())
        if (content->layout())
            content->layout()->setContentsMargins(0, 0, 0, 0);
    m_pUserList = new UserListWidget(this, m_pController, m_pTabs);
    m_pTabs->addTab(m_pUserList, GetTextByKey(QStringLiteral("camera_list")));
    m_pProfileList = new ProfileListWidget(this, m_pController, m_pTabs);
    m_pTabs->addTab(m_pProfileList, GetTextByKey(QStringLiteral("tq_privilege_privilege_profile_header")));

    connect(m_pUserList, &UserListWidget::SigMask, this, &UlvoBaseWindow::SigMask);
    connect(m_pUserList, &UserListWidget::SigUnmask, this, &UlvoBaseWindow::SigUnmask);
    connect(m_pProfileList, &ProfileListWidget::SigMask, this, &UlvoBaseWindow::SigMask);
    connect(m_pProfileList, &ProfileListWidget::SigUnmask, this, &UlvoBaseWindow::SigUnmask);
    connect(m_pController, &UserController::SigStartLoading, this, &UlvoBaseWindow::SigMask);
    connect(m_pController, &UserController::SigDoneLoading, this, &UlvoBaseWindow::SigUnmask);
    // A failed load would otherwise leave the window masked until a later load succeeds.
    connect(m_pController, &UserController::SigFailLoading, this, &UserAppWidget::SlotFailLoading);
    // Comes last because Load(false) emits SigStartLoading before it returns: called ahead of the
    // connections above, it would leave the window unmasked during the first load.
    m_pController->Load(false);
}

UserAppWidget::~UserAppWidget() = default;

void UserAppWidget::SlotFailLoading()
{
    // Sent before the box is shown, so that lifting the mask does not depend on when ShowMsgBox
    // returns.
    emit SigUnmask();
    UlvoMsgWidget::ShowMsgBox(this, m_pController->GetLoadFailureText(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

QString UserAppWidget::GetHelpPage()
{
    // Kept in the order of the addTab calls, since the tab index picks the page: 0 is the user
    // list, 1 the profile list.
    const QStringList pages = {QStringLiteral("user_list.html"), QStringLiteral("user_priv_profile.html")};
    return GetHelpPageIdForServer(APP_TYPE, pages, m_pTabs->currentIndex());
}
