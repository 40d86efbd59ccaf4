// Feeds arbitrary EnumSetting replies to the two-way audio window's reader: a reply that
// passes the schema gives at most as many gains as its list holds, whatever "total" claims,
// without a crash, a throw or a hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include "main/app/Camera/Audio/AudioSettingsReply.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    const AudioSettings settings = ReadAudioSettings(reply);
    if (!settings.valid)
        return 0;
    if (settings.gains.size() > int(reply["gainList"].size()))
        std::abort();
    if (!settings.listed && !settings.gains.isEmpty())
        std::abort();
    return 0;
}
