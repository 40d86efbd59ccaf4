// Feeds arbitrary text to the joystick options reader: it must never fail, every pair it
// gives is non-negative, and the written form of those pairs reads back the same.
#include "lib/Joystick/JoystickTypes.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QList<JS_SETTING_ITEM_PAIR> pairs = ParseJoystickOptions(text);
    for (const JS_SETTING_ITEM_PAIR& pair : pairs)
        if (pair.first < 0 || pair.second < 0)
            __builtin_trap();
    if (ParseJoystickOptions(MakeJoystickOptionsString(pairs)) != pairs)
        __builtin_trap();
    if (size >= 4) {
        const int x = int(int16_t(data[0] | data[1] << 8));
        const int y = int(int16_t(data[2] | data[3] << 8));
        const int ax = ConvertJoystickAxis(x);
        const int ay = ConvertJoystickAxis(y);
        const int sector = GetJoystickDirection(ax, ay);
        const int speed = JoystickSpeed(ax, ay);
        if (ax < -511 || ax > 511 || sector < 0 || sector > 32 || speed < 1 || speed > 5)
            __builtin_trap();
    }
    return 0;
}
