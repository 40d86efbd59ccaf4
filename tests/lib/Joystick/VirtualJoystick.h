#pragma once
#include <QString>

struct _SDL_Joystick;

// An SDL virtual joystick for the tests: attached on construction, detached ("unplugged")
// on Unplug or destruction. Axes and buttons set here are what the next
// SDL_JoystickUpdate reads.
class VirtualJoystick
{
public:
    VirtualJoystick(const QString& name, int buttons, int vendor);
    ~VirtualJoystick();
    bool IsAttached() const { return m_Handle != nullptr; }
    void SetAxis(int axis, int value);
    void SetButton(int button, bool down);
    void Unplug();

    // Starts SDL's joystick support when it is not running (a worker's stop ends it).
    static bool EnsureSdl();

private:
    _SDL_Joystick* m_Handle = nullptr;
    int m_InstanceId = -1;
};
