#include "main/app/AudioPattern/DefaultAudioPatterns.h"

#include <iterator>

namespace {
// The clip names the servers give their built-in patterns, by pattern id.
const char* const kBuiltInNames[] = {
    "Alarm Sound",
    "Alarm beeping",
    "Bell",
    "Digital alarm clock beeping",
    "Warning Signal Danger",
    "Dog bark",
    "Emergency SFX",
    "Mans voice saying Hello",
    "Siren",
    "Mans voice saying Stop",
};
const int kBuiltInCount = int(std::size(kBuiltInNames));
// The clips' own lengths are not known to the client; every built-in clip is allowed this
// long, and the caller's own stop (a call's notification time) usually ends it earlier.
const int kBuiltInLengthSeconds = 30;
const char* const kDefaultFormat = ".mp3";

bool IsBuiltIn(int patternId)
{
    return patternId >= 1 && patternId <= kBuiltInCount;
}
} // namespace

int GetDefaultAudioPatternLengthById(int patternId)
{
    return IsBuiltIn(patternId) ? kBuiltInLengthSeconds : 0;
}

AudioPatternPlayInfo MakeDefaultAudioPatternInfo(int patternId, int serverId)
{
    AudioPatternPlayInfo info;
    info.id = patternId;
    info.length = GetDefaultAudioPatternLengthById(patternId);
    info.isDefault = true;
    if (IsBuiltIn(patternId))
        info.fileName = QLatin1String(kBuiltInNames[patternId - 1]) + QLatin1String(kDefaultFormat);
    info.hbId = serverId;
    return info;
}
