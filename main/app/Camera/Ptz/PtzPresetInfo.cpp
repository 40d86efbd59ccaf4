/*
 * Turns the server's JSON replies about presets and patrols into lists of plain structs, and fills
 * the combo box that offers the five speeds. Both readers work alike: a reply without the expected
 * array gives an empty list, entries that are not objects are dropped, and the rest keep their
 * order. Callers cannot tell a malformed reply from an empty one.
 */
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"

QList<PresetInfo> ReadPresetList(const Json::Value& reply)
{
    QList<PresetInfo> out;
    if (!reply.isObject() || !reply.isMember("presets") || !reply["presets"].isArray())
        return out;
    for (const Json::Value& item : reply["presets"]) {
        if (!item.isObject())
            continue;
        PresetInfo info;
        info.name = QString::fromStdString(GetJsonString(item, "name", ""));
        info.type = GetJsonIntInRange(item, "type", 0);
        info.position = GetJsonIntInRange(item, "position", 0);
        info.speed = GetJsonIntInRange(item, "speed", 3);
        out.append(info);
    }
    return out;
}

QList<PatrolInfo> ReadPatrolList(const Json::Value& reply)
{
    QList<PatrolInfo> out;
    if (!reply.isObject() || !reply.isMember("patrol") || !reply["patrol"].isArray())
        return out;
    for (const Json::Value& item : reply["patrol"]) {
        if (!item.isObject())
            continue;
        PatrolInfo patrol;
        patrol.id = GetJsonIntInRange(item, "id", 0);
        patrol.name = QString::fromStdString(GetJsonString(item, "name", ""));
        patrol.speed = GetJsonIntInRange(item, "speed", 3);
        patrol.stayTime = GetJsonIntInRange(item, "stayTime", 5);
        // A patrol without a preset array is still kept, with an empty tour.
        if (item.isMember("presetList") && item["presetList"].isArray()) {
            for (const Json::Value& entry : item["presetList"]) {
                if (!entry.isObject())
                    continue;
                // The entry's speed is not read, so it stays at the struct's 3. A preset listed at
                // speed 5 therefore compares unequal to its copy in a patrol; match the two by
                // position.
                PresetInfo preset;
                preset.name = QString::fromStdString(GetJsonString(entry, "name", ""));
                preset.position = GetJsonIntInRange(entry, "position", 0);
                preset.type = GetJsonIntInRange(entry, "type", 0);
                patrol.presetList.append(preset);
            }
        }
        out.append(patrol);
    }
    return out;
}

void FillPtzSpeedCombo(UlvoComboBox* combo)
{
    if (!combo)
        return;
    // Clearing first lets the combo be filled again, for instance with newly translated texts,
    // without doubling its items.
    combo->clear();
    combo->setMaxVisibleItems(5);
    combo->AddItem(QStringLiteral("1 (%1)").arg(TranslateTextKey("common_slow")), 1);
    for (int speed = 2; speed <= 4; ++speed)
        combo->AddItem(QString::number(speed), speed);
    combo->AddItem(QStringLiteral("5 (%1)").arg(TranslateTextKey("common_fast")), 5);
}
