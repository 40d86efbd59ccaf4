/*
 * Plugs a software joystick into SDL and moves its axes and buttons, so no hardware is needed.
 * Construction can fail quietly: the handle then stays null and SetAxis, SetButton and Unplug do
 * nothing, so IsAttached is what tells success.
 */
#include "VirtualJoystick.h"
#include <SDL.h>

bool VirtualJoystick::EnsureSdl()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

VirtualJoystick::VirtualJoystick(const QString& name, int buttons, int vendor)
{
    if (!EnsureSdl())
        return;
    // The descriptor holds a bare pointer into these bytes, so they must live until the attach
    // call returns.
    const QByteArray utf8 = name.toUtf8();
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 3;
    desc.nbuttons = Uint16(buttons);
    desc.vendor_id = Uint16(vendor);
    desc.product_id = Uint16(buttons);
    desc.name = utf8.constData();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        return;
    m_Handle = SDL_JoystickOpen(index);
    if (m_Handle)
        m_InstanceId = SDL_JoystickInstanceID(m_Handle);
}

VirtualJoystick::~VirtualJoystick()
{
    Unplug();
}

void VirtualJoystick::SetAxis(int axis, int value)
{
    if (m_Handle)
        SDL_JoystickSetVirtualAxis(m_Handle, axis, Sint16(value));
}

void VirtualJoystick::SetButton(int button, bool down)
{
    if (m_Handle)
        SDL_JoystickSetVirtualButton(m_Handle, button, down ? 1 : 0);
}

void VirtualJoystick::Unplug()
{
    if (!m_Handle)
        return;
    // A stop of the worker may have ended SDL's joystick support, and the device with it.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        // SDL detaches by device index, and indexes shift as devices come and go; the instance id
        // stays the same, so it finds the current index.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == m_InstanceId) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(m_Handle);
    }
    m_Handle = nullptr;
}
