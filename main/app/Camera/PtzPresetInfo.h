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

// The presets of a "ListPreset" reply ("presets"), in reply order; entries that are not
// objects are skipped.
QList<PresetInfo> ReadPresetList(const Json::Value& reply);

// The speed choices of the PTZ tabs: 1 (slow) to 5 (fast).
void FillPtzSpeedCombo(UlvoComboBox* combo);
