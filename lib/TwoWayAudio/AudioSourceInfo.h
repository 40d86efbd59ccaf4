#pragma once
#include <QMetaType>

// One entry of an audio source list: the microphone (id 0), the separator row (id -1) or
// an audio pattern of the server with its length in seconds.
struct AudioSourceInfo
{
    int id = 0;
    int length = 0;
};
Q_DECLARE_METATYPE(AudioSourceInfo)
