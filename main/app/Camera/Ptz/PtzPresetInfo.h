#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

class UlvoComboBox;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// One PTZ preset as the server reports it; the PTZ tabs and the patrol editor pass it on.
struct PresetInfo
{
    QString name;
    int type = 0;     // 1 the camera's home preset, 0 an ordinary one
    int position = 0; // the preset's number on the camera, its key on the server
    int speed = 3;    // 1 (slow) to 5 (fast)

    bool operator==(const PresetInfo& other) const
    {
        return name == other.name && type == other.type && position == other.position && speed == other.speed;
    }
    bool operator!=(const PresetInfo& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(PresetInfo)

// One patrol: a named tour of the camera's presets, each visited in turn at the patrol's
// speed and held for its stay time.
struct PatrolInfo
{
    int id = -1; // -1 until saved
    QString name;
    int speed = 3;
    int stayTime = 5; // seconds
    QList<PresetInfo> presetList;

    bool operator==(const PatrolInfo& other) const
    {
        return id == other.id && speed == other.speed && stayTime == other.stayTime && name == other.name &&
               presetList == other.presetList;
    }
    bool operator!=(const PatrolInfo& other) const { return !(*this == other); }
};

// The patrols of an "Enum" reply ("patrol"); each preset with speed 3.
QList<PatrolInfo> ReadPatrolList(const Json::Value& reply);

// The presets of a "ListPreset" reply ("presets"), in reply order; entries that are not
// objects are skipped.
QList<PresetInfo> ReadPresetList(const Json::Value& reply);

// The speed choices of the PTZ tabs: 1 (slow) to 5 (fast).
void FillPtzSpeedCombo(UlvoComboBox* combo);
