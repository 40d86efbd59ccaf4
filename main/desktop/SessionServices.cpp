#include "main/desktop/SessionServices.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/TwoWayAudio/AudioAlertThread.h"
#include "main/desktop/TaskQueue/TaskQueueMgr.h"
#include "media/common_lib/src/AudioMixer.h"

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
}

SessionServices::~SessionServices()
{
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
