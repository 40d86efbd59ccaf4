#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QStringList>

// The camera's audio output settings as the server's EnumSetting reply gives them.
struct AudioSettings
{
    bool valid = false;  // the reply passed its schema; nothing else is read otherwise
    bool keep = false;   // the camera keeps its own gain
    bool listed = false; // the camera offers a list of gains ("total" above 0)
    QStringList gains;   // that list, in order
    int gainMin = 0;     // a range of gains, both 0 for none
    int gainMax = 0;
    QString savedGain;
    QString unit;
};

// Reads an EnumSetting reply. The list holds the first "total" elements of "gainList" that
// have a "gain" text; a "total" past the array's end takes no more than the array has.
AudioSettings ReadAudioSettings(const Json::Value& data);
