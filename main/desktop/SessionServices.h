#pragma once
#include <QObject>

class AudioAlertThread;
class JoystickController;
class JoystickThread;

// The client services the main window runs for the program and for each login: the local
// sound mixer (program start to end), the server alert sounds and the joystick (from a
// login to its logout), and the hooks between the joystick and its settings window. Owned by the main window; GUI thread.
class SessionServices : public QObject
{
    Q_OBJECT
public:
    explicit SessionServices(QObject* parent);
    ~SessionServices() override;

    void StartSession();
    void StopSession();

    AudioAlertThread* GetAudioAlert() const { return m_pAlert; }
    JoystickThread* GetJoystickThread() const { return m_pJoystick; }
    JoystickController* GetJoystickController() const { return m_pController; }

private:
    // The joystick settings window sits below the main window: it reaches the joystick
    // objects, and they reach it, through these.
    void InstallJoystickWindowHooks();
    void RemoveJoystickWindowHooks();

    AudioAlertThread* m_pAlert;
    JoystickThread* m_pJoystick;
    JoystickController* m_pController;
};
