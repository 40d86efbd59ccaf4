/*
 * Finds supported joysticks through SDL, reads them on a timer and reports the results as signals.
 * A slow poll opens new devices and drops detached ones; it starts the fast reading timer when the
 * first device appears and stops it when none is left. Each reading first passes the mode switch,
 * made by pressing and releasing the last two buttons together. Joystick mode then emits axis and
 * button signals, while mouse mode moves the cursor and turns those two buttons into clicks. One
 * mode applies to all devices, but the progress of a switch is kept per device.
 */
#include "lib/Joystick/JoystickWorker.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCursor>
#include <QTimer>
#include <SDL.h>

JoystickWorker::JoystickWorker()
{
    // Queued signals can carry these types to another thread only once they are registered.
    RegisterJoystickMetaTypes();
}

JoystickWorker::~JoystickWorker()
{
    for (JoystickDevice& device : m_Devices)
        SDL_JoystickClose(device.handle);
}

void JoystickWorker::EnsureTimers()
{
    // Both timers are made together, so testing one is enough.
    if (!m_pUpdate) {
        m_pUpdate = new QTimer(this);
        m_pUpdate->setInterval(UPDATE_MS);
        connect(m_pUpdate, &QTimer::timeout, this, &JoystickWorker::SlotUpdate);
        m_pPolling = new QTimer(this);
        m_pPolling->setInterval(POLLING_MS);
        connect(m_pPolling, &QTimer::timeout, this, &JoystickWorker::SlotPolling);
    }
}

void JoystickWorker::SlotStart()
{
    EnsureTimers();
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) {
        // SDL would otherwise take over SIGINT and SIGTERM to post quit events nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_JOYSTICK) != 0)
            ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_WARN, "Joystick support unavailable: %s", SDL_GetError());
    }
    // Readings are taken by polling; SDL's event queue would only fill up.
    SDL_JoystickEventState(SDL_IGNORE);
    m_Started = true;
    // A repeated start leaves a running poll alone. Otherwise the first poll runs at once, instead
    // of after the first 3 s interval.
    if (!m_pPolling->isActive()) {
        m_SaidNoDevice = false;
        SlotPolling();
        m_pPolling->start();
    }
}

void JoystickWorker::SlotStop()
{
    // The timers do not exist yet when a stop comes before any start or poll.
    if (m_pUpdate) {
        m_pUpdate->stop();
        m_pPolling->stop();
    }
    m_Updating = false;
    m_Started = false;
    // The handles must be closed before SDL_Quit, which shuts the joystick subsystem down; the
    // next SlotStart then finds it uninitialized and sets it up again.
    for (JoystickDevice& device : m_Devices)
        SDL_JoystickClose(device.handle);
    m_Devices.clear();
    PublishCount();
    SDL_Quit();
    emit SigJoystickPlugged(false);
}

void JoystickWorker::PublishCount()
{
    // Readers on other threads use this copy, since the hash itself may change under them.
    m_DeviceCount = m_Devices.size();
}

void JoystickWorker::SlotPolling()
{
    EnsureTimers();
    const bool wasEmpty = m_Devices.isEmpty();
    ScanNewDevices();
    RemoveDetachedDevices();
    PublishCount();
    if (m_Devices.isEmpty() && !m_SaidNoDevice) {
        // Once per start: the poll goes on quietly every few seconds.
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_INFO, "No supported joystick found");
        m_SaidNoDevice = true;
    }
    // Only a change between no device and some device goes further. If one joystick replaces
    // another within a single poll, the reading timer keeps running and SigJoystickPlugged stays
    // silent; only the per-device notifications are sent.
    if (wasEmpty == m_Devices.isEmpty())
        return;
    if (!m_Devices.isEmpty()) {
        m_pUpdate->start();
        m_Updating = true;
        m_SaidNoDevice = false;
        emit SigJoystickPlugged(true);
    } else {
        m_pUpdate->stop();
        m_Updating = false;
        emit SigJoystickPlugged(false);
    }
}

void JoystickWorker::ScanNewDevices()
{
    // Lets SDL notice devices that came or went, as no event loop does it here.
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        SDL_Joystick* handle = SDL_JoystickOpen(i);
        if (!handle)
            continue;
        // Room for the 32 hex digits of the GUID and the closing zero. The text is the key, so the
        // map holds at most one entry per GUID.
        char guid[33] = {0};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(handle), guid, int(sizeof guid));
        const QString key = QString::fromLatin1(guid);
        if (m_Devices.contains(key)) {
            // SDL counts opens: this one only balances the open above.
            SDL_JoystickClose(handle);
            continue;
        }
        const char* name = SDL_JoystickName(handle);
        const JOYSTICK_TYPE type =
            MatchJoystickType(QString::fromUtf8(name ? name : ""), SDL_JoystickNumButtons(handle));
        if (type == JOYSTICK_NONE) {
            SDL_JoystickClose(handle);
            continue;
        }
        JoystickDevice device;
        device.handle = handle;
        device.type = type;
        m_Devices.insert(key, device);
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_INFO, "Joystick plugged: %s", name);
        emit SigUpdateJoystickNotify(true, type);
    }
}

void JoystickWorker::RemoveDetachedDevices()
{
    for (auto it = m_Devices.begin(); it != m_Devices.end();) {
        if (SDL_JoystickGetAttached(it->handle) == SDL_TRUE) {
            ++it;
            continue;
        }
        // Sent before the erase, which invalidates the iterator the type is read from.
        emit SigUpdateJoystickNotify(false, it->type);
        SDL_JoystickClose(it->handle);
        it = m_Devices.erase(it);
    }
}

QList<int> JoystickWorker::ReadAxes(const JoystickDevice& device) const
{
    QList<int> axes;
    for (int i = 0; i < 3; ++i)
        axes.append(ConvertJoystickAxis(SDL_JoystickGetAxis(device.handle, i)));
    return axes;
}

QList<int> JoystickWorker::ReadButtons(const JoystickDevice& device) const
{
    QList<int> buttons;
    const int count = JoystickButtonCount(device.type);
    for (int i = 0; i < count; ++i)
        buttons.append(SDL_JoystickGetButton(device.handle, i) ? 1 : 0);
    return buttons;
}

// Returns true while the readings must not be reported. From joystick mode, pressing both buttons
// sets TO_MOUSE, releasing one keeps it, and releasing the second sets MOUSE_MODE and applies it;
// the way back runs through TO_JOYSTICK. Switching only on full release keeps a long hold from
// toggling the mode again and again.
bool JoystickWorker::CheckModeSwitch(JoystickDevice& device)
{
    const int count = device.buttons.size();
    const bool left = count >= 2 && device.buttons[count - 2] != 0;
    const bool right = count >= 2 && device.buttons[count - 1] != 0;
    const bool switching =
        device.switchState == JoystickDevice::TO_MOUSE || device.switchState == JoystickDevice::TO_JOYSTICK;
    if (left && right) {
        if (device.switchState == JoystickDevice::JOYSTICK_MODE)
            device.switchState = JoystickDevice::TO_MOUSE;
        else if (device.switchState == JoystickDevice::MOUSE_MODE)
            device.switchState = JoystickDevice::TO_JOYSTICK;
        return true;
    }
    if (!left && !right) {
        if (!switching)
            return false;
        device.switchState =
            device.switchState == JoystickDevice::TO_MOUSE ? JoystickDevice::MOUSE_MODE : JoystickDevice::JOYSTICK_MODE;
        ApplyModeSwitch(device);
        return true;
    }
    // One button alone is an ordinary press in a settled mode, but is swallowed while a switch is
    // under way.
    return switching;
}

void JoystickWorker::ApplyModeSwitch(JoystickDevice& device)
{
    m_Mode = device.switchState;
    if (m_Mode == JoystickDevice::MOUSE_MODE) {
        // Listeners get a centred stick and both buttons released, because the real releases were
        // swallowed during the switch and a movement or press begun earlier would otherwise never
        // end for them.
        device.axes = {0, 0, 0};
        emit SigAxisStateChanged(device.axes, device.type);
        const int count = device.buttons.size();
        for (int idx : {count - 2, count - 1}) {
            if (idx < 0)
                continue;
            device.buttons[idx] = 0;
            emit SigButtonStateChanged(device.buttons, device.type, idx);
        }
    } else {
        // Likewise releases both mouse buttons, in case one was pressed before the switch back.
        emit SigNewMouseEvent(true, false);
        emit SigNewMouseEvent(false, false);
    }
    emit SigModeChanged(m_Mode == JoystickDevice::JOYSTICK_MODE);
}

void JoystickWorker::MoveCursor(const QList<int>& axes) const
{
    // Full deflection moves 4 pixels per tick. The division truncates, so 127 gives 508 / 511 = 0
    // and the cursor first moves at 128.
    const int dx = (4 * axes.value(0, 0)) / 511;
    const int dy = (4 * axes.value(1, 0)) / 511;
    if (dx != 0 || dy != 0)
        QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

void JoystickWorker::SlotUpdate()
{
    SDL_JoystickUpdate();
    const QList<QString> keys = m_Devices.keys();
    for (const QString& key : keys) {
        auto it = m_Devices.find(key);
        if (it == m_Devices.end())
            continue;
        JoystickDevice& device = *it;
        // Kept before the new readings overwrite them, as the comparisons below need both.
        const QList<int> previousAxes = device.axes;
        const QList<int> previousButtons = device.buttons;
        device.axes = ReadAxes(device);
        device.buttons = ReadButtons(device);
        // This leaves the whole loop, so devices later in the list are not read until a tick
        // without a switch; their stored readings stay, and a button that still differs then is
        // reported.
        if (CheckModeSwitch(device))
            return; // nothing more is reported this tick
        const bool mouseMode = m_Mode == JoystickDevice::MOUSE_MODE;
        // A deflected stick is reported on every tick, even when held still; a centred one only
        // once, on its return to the centre.
        if (device.axes != QList<int>{0, 0, 0} || device.axes != previousAxes) {
            if (mouseMode)
                MoveCursor(device.axes);
            else
                emit SigAxisStateChanged(device.axes, device.type);
        }
        const int count = device.buttons.size();
        for (int i = 0; i < count; ++i) {
            // Before the first reading the list is empty and counts as released, so a button
            // already held when the device appears is reported as pressed.
            if (device.buttons[i] == previousButtons.value(i, 0))
                continue;
            const bool pressed = device.buttons[i] != 0;
            if (mouseMode && i == count - 2)
                emit SigNewMouseEvent(true, pressed);
            else if (mouseMode && i == count - 1)
                emit SigNewMouseEvent(false, pressed);
            else
                emit SigButtonStateChanged(device.buttons, device.type, i);
        }
    }
}
