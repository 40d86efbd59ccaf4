// Feeds arbitrary ListPreset and patrol Enum replies to the PTZ window's readers: every
// entry becomes a preset or a patrol with its defaults, and the first free position is found,
// whatever the server sends, without a crash, a throw or a hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include "main/app/Camera/Ptz/PtzAppPreset.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    const QList<PresetInfo> presets = ReadPresetList(reply);
    const int free = PtzAppPreset::FirstFreePosition(presets);
    for (const PresetInfo& preset : presets)
        if (preset.position == free)
            __builtin_trap();
    for (const PatrolInfo& patrol : ReadPatrolList(reply))
        if (patrol.presetList.size() > int(size))
            __builtin_trap();
    return 0;
}
