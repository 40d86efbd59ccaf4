#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "media/src/AudioDeviceInfo.h"

QAudioDeviceInfo GetAudioDevice(int mode)
{
    return AudioDeviceInfo::GetInstance()->GetDeviceInfo(mode);
}

QList<QAudioDeviceInfo> GetAudioDeviceList(int mode)
{
    return AudioDeviceInfo::GetInstance()->GetDeviceList(mode);
}

int GetAudioDeviceCount(int mode)
{
    return AudioDeviceInfo::GetInstance()->GetDeviceCount(mode);
}
