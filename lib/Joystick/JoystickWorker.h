#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>

struct _SDL_Joystick;
class QTimer;

// One accepted device: its SDL handle, model, mode-switch progress and last readings.
struct JoystickDevice
{
    enum SwitchState { JOYSTICK_MODE = 0, TO_MOUSE = 1, TO_JOYSTICK = 2, MOUSE_MODE = 3 };
    _SDL_Joystick* handle = nullptr;
    JOYSTICK_TYPE type = JOYSTICK_NONE;
    int switchState = JOYSTICK_MODE;
    QList<int> axes{0, 0, 0};
    QList<int> buttons;
};

// Reads the supported joysticks through SDL on the joystick thread: a device poll every
// 3 s, readings every 10 ms while a device is present, changes reported as signals. Every
// SDL call and every member belongs to that thread; the mode and the device count are
// published as atomics for readers on the GUI thread.
class JoystickWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int UPDATE_MS = 10;
    static constexpr int POLLING_MS = 3000;

    JoystickWorker();
    ~JoystickWorker() override;

    int GetMode() const { return m_Mode; }
    bool IsPlugged() const { return m_DeviceCount > 0; }
    bool IsUpdating() const { return m_Updating; }
    // Between SlotStart and SlotStop: polling for devices. Any thread.
    bool IsStarted() const { return m_Started; }

signals:
    void SigJoystickPlugged(bool blPlugged);
    void SigUpdateJoystickNotify(bool blAdded, JOYSTICK_TYPE Type);
    void SigAxisStateChanged(QList<int> Axes, JOYSTICK_TYPE Type);
    void SigButtonStateChanged(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx);
    void SigModeChanged(bool blJoystickMode);
    void SigNewMouseEvent(bool blLeftButton, bool blDown);

public slots:
    void SlotStart();
    void SlotStop();
    void SlotPolling();
    void SlotUpdate();

private:
    void EnsureTimers();
    void ScanNewDevices();
    void RemoveDetachedDevices();
    QList<int> ReadAxes(const JoystickDevice& device) const;
    QList<int> ReadButtons(const JoystickDevice& device) const;
    bool CheckModeSwitch(JoystickDevice& device);
    void ApplyModeSwitch(JoystickDevice& device);
    void MoveCursor(const QList<int>& axes) const;
    void PublishCount();

    std::atomic<int> m_Mode{JoystickDevice::JOYSTICK_MODE};
    std::atomic<int> m_DeviceCount{0};
    std::atomic<bool> m_Updating{false};
    std::atomic<bool> m_Started{false};
    QTimer* m_pUpdate = nullptr;
    QTimer* m_pPolling = nullptr;
    QHash<QString, JoystickDevice> m_Devices; // by SDL GUID text
    bool m_SaidNoDevice = false;
};
