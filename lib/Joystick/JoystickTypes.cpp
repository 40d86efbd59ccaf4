/*
 * Holds the fixed facts about the supported models and the calculations on their readings. One
 * table ties type, SDL name, button count and web API name together, and the lookups walk it,
 * giving none, zero or an empty text for an unknown model. The remaining functions convert button
 * options to and from text, and raw axis values into deflection, speed and direction.
 */
#include "lib/Joystick/JoystickTypes.h"
#include <QtMath>
#include <cmath>
#include <cstdlib>

namespace {
struct Model
{
    JOYSTICK_TYPE type;
    const char* sdlName;
    int buttons;
    const char* modelName;
};

const Model kModels[] = {
    {JOYSTICK_AXIS_T8311, "AXIS T8311", 6, "AXIS - T8311"},
    {JOYSTICK_CH_IPD, "CH Products IP Desktop Controller", 12, "CH Products - IPD-USB"},
};

const Model* FindModel(JOYSTICK_TYPE type)
{
    for (const Model& model : kModels)
        if (model.type == type)
            return &model;
    return nullptr;
}

// Digits up to the closing quote as a decimal number; 0 when they are not one.
int ReadNumber(const QString& text, int from, int* end)
{
    // Without a closing quote the end becomes the text size, which also ends the caller's loop.
    const int close = text.indexOf(QLatin1Char('"'), from);
    *end = close < 0 ? text.size() : close;
    bool ok = false;
    const int value = text.mid(from, *end - from).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

void RegisterJoystickMetaTypes()
{
    qRegisterMetaType<JOYSTICK_TYPE>("JOYSTICK_TYPE");
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<JS_SETTING_ITEM_PAIR>("JS_SETTING_ITEM_PAIR");
}

JOYSTICK_TYPE MatchJoystickType(const QString& sdlName, int buttons)
{
    for (const Model& model : kModels)
        if (buttons == model.buttons && sdlName.compare(QLatin1String(model.sdlName), Qt::CaseInsensitive) == 0)
            return model.type;
    return JOYSTICK_NONE;
}

int JoystickButtonCount(JOYSTICK_TYPE type)
{
    const Model* model = FindModel(type);
    return model ? model->buttons : 0;
}

QString JoystickTypeToModelName(JOYSTICK_TYPE type)
{
    const Model* model = FindModel(type);
    return model ? QString::fromLatin1(model->modelName) : QString();
}

JOYSTICK_TYPE ModelNameToJoystickType(const QString& name)
{
    for (const Model& model : kModels)
        if (name == QLatin1String(model.modelName))
            return model.type;
    return JOYSTICK_NONE;
}

QList<int> GetJoystickButtonOrder(JOYSTICK_TYPE type)
{
    const int count = JoystickButtonCount(type);
    if (count < 2)
        return {};
    // L and R (the last two buttons) first, then the others in index order.
    QList<int> order{count - 2, count - 1};
    for (int i = 0; i < count - 2; ++i)
        order.append(i);
    return order;
}

// The entries follow GetJoystickButtonOrder, not the button index: for the T8311 the first two
// belong to buttons 4 and 5, and {3, 0} to button 0.
JoystickSettingRec GetDefaultJoystickSetting(JOYSTICK_TYPE type)
{
    JoystickSettingRec rec;
    if (type == JOYSTICK_AXIS_T8311)
        rec.options = {{1, 0}, {2, 0}, {3, 0}, {8, 0}, {5, 0}, {6, 0}};
    else if (type == JOYSTICK_CH_IPD)
        rec.options = {{1, 0}, {2, 0}, {10, 0}, {9, 0}, {11, 1}, {12, 1},
                       {3, 0}, {8, 0}, {6, 0},  {7, 0}, {4, 0},  {5, 0}};
    return rec;
}

QString MakeJoystickOptionsString(const QList<JS_SETTING_ITEM_PAIR>& options)
{
    QStringList items;
    for (const JS_SETTING_ITEM_PAIR& pair : options)
        items.append(QStringLiteral("[\"%1\",\"%2\"]").arg(pair.first).arg(pair.second));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Scans for [" and reads two quoted numbers from there, so [["1","0"],["11","1"]] gives (1,0) and
// (11,1). The outer bracket is skipped because no quote follows it. A pair lacking its second
// value, or holding a negative one, is left out.
QList<JS_SETTING_ITEM_PAIR> ParseJoystickOptions(const QString& text)
{
    QList<JS_SETTING_ITEM_PAIR> pairs;
    int option = -1;
    int param = -1;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('[') && text[i + 1] == QLatin1Char('"')) {
            int end = 0;
            option = ReadNumber(text, i + 2, &end);
            param = -1;
            i = end;
            if (i + 2 < text.size() && text[i + 1] == QLatin1Char(',') && text[i + 2] == QLatin1Char('"')) {
                param = ReadNumber(text, i + 3, &end);
                i = end;
            }
            if (option >= 0 && param >= 0)
                pairs.append({option, param});
            option = param = -1;
        }
    }
    return pairs;
}

int ConvertJoystickAxis(int raw)
{
    // Raw 32767 gives 511, and -32768 gives -512, then -511. Just outside the dead zone 33 stays
    // 33, while -33 becomes -32.
    const int a = raw / 64; // truncated toward zero
    if (a >= 0)
        return a <= 32 ? 0 : a;
    return a >= -32 ? 0 : a + 1;
}

int JoystickSpeed(int x, int y)
{
    // For (300, 200) the steps are 2 and 1, the root of 5 truncates to 2, and the speed is 2. A
    // full diagonal gives 7 and is capped at 5; even the centre gives 1.
    const int qx = x / 102;
    const int qy = y / 102;
    const int speed = int(std::sqrt(double(qy * qy + qx * qx)));
    return qBound(1, speed, 5);
}

int GetJoystickDirection(int x, int y)
{
    if (x == 0 && y == 0)
        return 32;
    // Handled apart because the ratio below divides by x.
    if (x == 0)
        return y > 0 ? 24 : 8;
    // Finds the sector within one quadrant by comparing with the tangents of the sector borders,
    // 5.625 degrees and then every 11.25; steeper than the last border leaves 8. For (100, -100)
    // the ratio 1 first fits at k = 4, so the code is 4, while (-100, 100) gives 16 + 4 = 20.
    const double ratio = double(std::abs(y)) / double(std::abs(x));
    int j = 8;
    for (int k = 0; k < 8; ++k) {
        if (ratio <= std::tan((2 * k + 1) * M_PI / 32)) {
            j = k;
            break;
        }
    }
    // The modulo matters for a slight downward tilt: j = 0 would otherwise give 32, the code of
    // the centre.
    if (x > 0)
        return y <= 0 ? j : (32 - j) % 32;
    return y > 0 ? 16 + j : 16 - j;
}
