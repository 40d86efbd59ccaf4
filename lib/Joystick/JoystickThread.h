#pragma once
#include <QObject>
#include <QThread>
#include <functional>

class JoystickWorker;

// The joystick worker and the thread it runs on, owned by the main window. Start and stop
// reach the worker as queued signals; synthetic clicks come back to the GUI thread.
class JoystickThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int JOYSTICK_APP_TYPE = 29;
    // How long the destructor waits for the thread to end.
    static constexpr int STOP_WAIT_MS = 3000;

    explicit JoystickThread(QObject* parent = nullptr);
    ~JoystickThread() override;

    JoystickWorker* GetWorker() const { return m_pWorker; }
    void StartIfEnabled();
    void StopWorker();
    int GetMode() const;
    bool IsJoystickPlugged() const;

    // Whether the joystick app is enabled on the server; the apps-status store by default.
    static void SetAppEnabledCheck(std::function<bool()> check);
    // Closes an open joystick settings window; installed by the main window at start-up.
    static void SetCloseSettingWindow(std::function<void()> close);

signals:
    void SigStartWorker();
    void SigStopWorker();

public slots:
    void SlotUpdateJoystickAppEnabled();
    void SlotDoMouseEvent(bool blLeftButton, bool blDown);

private:
    QThread m_Thread;
    JoystickWorker* m_pWorker;
};
