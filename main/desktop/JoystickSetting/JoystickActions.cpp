/*
 * Translates between what the joystick settings show and what they store. The action's position in
 * the text id table selects its title, and that title is also the prefix of its numbered values.
 * Stored values and combo positions differ by an offset and by a separator row, which the two
 * conversion functions account for.
 */
#include "main/desktop/JoystickSetting/JoystickActions.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Joystick/JoystickTypes.h"
#include "lib/Text/TextLookup.h"

namespace {
const int kActionTextIds[] = {2120, 2123, 2124, 2126, 3453, 2338, 2125, 2117, 2118,
                              809,  2121, 2129, 2128, 2305, 2384, 2309, 629};
constexpr int kNextPresetTextId = 2119;
constexpr int kPreviousPresetTextId = 2122;
constexpr int kStartTextId = 2127;
constexpr int kStopTextId = 1232;
constexpr int kNumberedCount = 50;
constexpr int kDigitalOutputs = 4;

// Built on first use, so callers do not depend on the order of static initialisation; it stays
// empty until a provider is installed.
std::function<QStringList()>& AudioSourceNames()
{
    static std::function<QStringList()> provider;
    return provider;
}

QStringList Numbered(int textId, int count)
{
    const QString text = GetText(textId);
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << text + QString::number(i);
    return list;
}
} // namespace

QStringList GetJoystickActionTexts()
{
    QStringList texts;
    for (int id : kActionTextIds)
        texts << GetText(id);
    return texts;
}

QStringList GetJoystickValueTexts(int action)
{
    switch (action) {
    case JS_OPT_PRESET:
        return QStringList{GetText(kNextPresetTextId), GetText(kPreviousPresetTextId)} +
               Numbered(kActionTextIds[JS_OPT_PRESET], kNumberedCount);
    case JS_OPT_PATROL:
        return Numbered(kActionTextIds[JS_OPT_PATROL], kNumberedCount);
    case JS_OPT_AUTO_PAN:
    case JS_OPT_TRACKING:
        return {GetText(kStartTextId), GetText(kStopTextId)};
    case JS_OPT_DIGITAL_OUTPUT:
        return Numbered(kActionTextIds[JS_OPT_DIGITAL_OUTPUT], kDigitalOutputs);
    case JS_OPT_AUDIO_OUTPUT:
        return AudioSourceNames() ? AudioSourceNames()() : QStringList();
    default:
        return {};
    }
}

int GetJoystickStoredValue(int action, int comboIndex)
{
    int value = comboIndex;
    if (action != JS_OPT_AUTO_PAN && action != JS_OPT_TRACKING)
        ++value;
    // Skips the separator row. For presets, positions 0 and 1 store 1 and 2, position 2 is the
    // separator, and position 3 becomes 4 and is stored as 3, the first numbered preset.
    if ((action == JS_OPT_PRESET && value > 3) || (action == JS_OPT_AUDIO_OUTPUT && value > 2))
        --value;
    return value;
}

int GetJoystickValueIndex(int action, int storedValue, int count)
{
    // With the 52 preset texts, stored 3 gives index 2, while stored 53 gives 52, which is out of
    // range and becomes -1.
    const int index = (action == JS_OPT_AUTO_PAN || action == JS_OPT_TRACKING) ? storedValue : storedValue - 1;
    return index >= 0 && index < count ? index : -1;
}

ULVO_REGISTER_HOOK("SetJoystickAudioSourceNames", [] { return bool(AudioSourceNames()); });

void SetJoystickAudioSourceNames(std::function<QStringList()> provider)
{
    AudioSourceNames() = std::move(provider);
}
