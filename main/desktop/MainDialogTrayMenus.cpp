// The drop-down menus of the task bar's tray: the user menu, the client's own application
// menu and the joystick menu. They live on the desktop area, which the task bar cannot
// reach itself, so the main window builds them, hands them to the task bar and wires
// the ways they uncheck its buttons.
#include "main/desktop/MainDialog.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "main/desktop/ApplicationMenu/ApplicationMenu.h"
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"
#include "main/desktop/JoystickSetting/JoystickMenu.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/Options/OptionMenu.h"
#include "main/desktop/SessionServices.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QPointer>

namespace {
// The joystick button stays checked while a settings window is open, however it was
// opened (directly or from the joystick menu), and is unchecked when that window goes.
void OpenJoystickSettingFor(TaskBar* taskBar, JOYSTICK_TYPE type)
{
    OpenJoystickSetting(type);
    if (JoystickSettingWidget* window = FindJoystickSetting())
        QObject::connect(window, &QObject::destroyed, taskBar,
                         [taskBar] { taskBar->SetBtnChecked(TaskBar::TRAY_JOYSTICK, false); });
}
} // namespace

void MainDialog::InitTrayMenus()
{
    TaskBar* taskBar = m_pTaskBar;

    // The user menu; asking for the options app type opens (or raises) the one options
    // window through it, also while the menu is hidden.
    auto* optionMenu = new OptionMenu(m_pDesktopArea);
    optionMenu->hide();
    optionMenu->SetUserSettingMgr(m_pWinMgr->GetUserSettingMgr());
    connect(this, &MainDialog::SigCreateOptionWidget, optionMenu, &OptionMenu::SlotOptionClicked);
    connect(GlobalStore::GetUserInfo(), &UlvoUserInfo::SigLoadUserInfoDone, optionMenu, &OptionMenu::UpdateUserName);
    connect(optionMenu, &OptionMenu::SigBtnOptionUncheck, taskBar, &TaskBar::SlotBtnOptionUncheck);
    connect(optionMenu, &OptionMenu::SigResMonStateChanged, taskBar, &TaskBar::SlotSetResMonEnabled);

    // The client's own menu; its update entry shows a dot once a newer client is known.
    auto* applicationMenu = new ApplicationMenu(m_pDesktopArea);
    applicationMenu->hide();
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigHasNewClientUpdate, applicationMenu,
            &ApplicationMenu::SetHasUpdate);
    applicationMenu->SetOpenClientSettings([this] {
        ClientSettingsDialog* dialog = GetClientSettingsDialog(this);
        dialog->show();
        dialog->raise();
    });
    connect(applicationMenu, &ApplicationMenu::SigBtnAdvanceUncheck, taskBar, &TaskBar::SlotBtnAdvanceUncheck);

    // Shown only while two or more joystick models are plugged in.
    auto* joystickMenu = new JoystickMenu(m_pDesktopArea);
    joystickMenu->hide();
    joystickMenu->SetOpenSetting([taskBar](JOYSTICK_TYPE type) { OpenJoystickSettingFor(taskBar, type); });

    taskBar->SetTrayMenus(optionMenu, applicationMenu, joystickMenu);
    TaskBar::JoystickHooks hooks;
    hooks.openSetting = [taskBar](JOYSTICK_TYPE type) { OpenJoystickSettingFor(taskBar, type); };
    hooks.isSettingOpen = &IsJoystickSettingOpen;
    taskBar->SetJoystickHooks(hooks);
}

void MainDialog::ConnectJoystickToTaskBar()
{
    // The worker polls on its own thread: its reports arrive queued.
    JoystickWorker* worker = m_pSessionServices->GetJoystickThread()->GetWorker();
    connect(worker, &JoystickWorker::SigJoystickPlugged, m_pTaskBar, &TaskBar::SlotUpdateJoystickBtn,
            Qt::QueuedConnection);
    connect(worker, &JoystickWorker::SigUpdateJoystickNotify, m_pTaskBar, &TaskBar::SlotUpdateJoystickList,
            Qt::QueuedConnection);
}
