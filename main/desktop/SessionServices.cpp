#include "main/desktop/SessionServices.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/TwoWayAudio/Players/AudioAlertThread.h"
#include "main/desktop/JoystickSetting/JoystickActions.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include <QPointer>
#include "media/common_lib/src/AudioMixer/AudioMixer.h"

SessionServices::SessionServices(QObject* parent)
    : QObject(parent), m_pAlert(new AudioAlertThread), m_pJoystick(new JoystickThread(this)),
      m_pController(new JoystickController(this))
{
    RegisterJoystickMetaTypes();
    AudioMixer* mixer = AudioMixer::GetInstance();
    if (mixer->GetStatus() == BaseThread::STOPPED)
        mixer->Start(QStringLiteral("AudioMixerThread"), QThread::LowPriority);
    JoystickWorker* worker = m_pJoystick->GetWorker();
    connect(worker, &JoystickWorker::SigAxisStateChanged, m_pController, &JoystickController::SlotAxisChanged);
    connect(worker, &JoystickWorker::SigButtonStateChanged, m_pController, &JoystickController::SlotButtonChanged);
    // A setting the server pushes reloads them.
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigJoystickSetting, m_pController,
            &JoystickController::SlotLoadSetting);
    InstallJoystickWindowHooks();
}

void SessionServices::InstallJoystickWindowHooks()
{
    JoystickSettingServices services;
    services.thread = m_pJoystick;
    services.controller = m_pController;
    QPointer<MainDialog> dialog = qobject_cast<MainDialog*>(parent());
    services.raise = [dialog](UlvoBaseWindow* window) {
        if (dialog)
            dialog->RaiseDesktopWin(window);
    };
    SetJoystickSettingServices(services);
    QPointer<JoystickController> controller = m_pController;
    SetJoystickAudioSourceNames(
        [controller] { return controller ? controller->GetAudioPatternNames() : QStringList(); });
    JoystickController::SetSettingWindowHooks(
        {&IsJoystickSettingOpen, &OpenJoystickSetting, [] { CloseJoystickSetting(false); }});
    JoystickThread::SetCloseSettingWindow([] { CloseJoystickSetting(true); });
}

void SessionServices::RemoveJoystickWindowHooks()
{
    CloseJoystickSetting(true);
    SetJoystickSettingServices({});
    SetJoystickAudioSourceNames({});
    JoystickController::SetSettingWindowHooks({});
    JoystickThread::SetCloseSettingWindow({});
}

SessionServices::~SessionServices()
{
    RemoveJoystickWindowHooks();
    StopSession();
    delete m_pAlert; // joins its thread, bounded
    // The mixer lives as long as the program's main window.
    AudioMixer::GetInstance()->Destroy();
}

void SessionServices::StartSession()
{
    m_pAlert->Start();
    m_pJoystick->StartIfEnabled();
    m_pController->SlotLoadSetting();
}

void SessionServices::StopSession()
{
    m_pAlert->Stop();
    m_pJoystick->StopWorker();
}
