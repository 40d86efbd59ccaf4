#pragma once
#include <QAudioDeviceInfo>
#include <QList>

// The sound devices as the client's services see them, forwarded to the audio device
// watch of the media engine. Mode 0 is audio input, 1 audio output; any other mode gives
// a null device, an empty list and 0. Any thread.
QAudioDeviceInfo GetAudioDevice(int mode);
QList<QAudioDeviceInfo> GetAudioDeviceList(int mode);
int GetAudioDeviceCount(int mode);
