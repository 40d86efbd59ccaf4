/*
 * Builds a JSON array around one layout whose cells are filled in a loop: type 64 gives locations
 * 0 to 63 with camera ids 1 to 64, and type 0 leaves the channel array empty.
 */
#include "BenchLayoutList.h"
#include <string>

Json::Value BenchLayoutList(int layoutId, int type)
{
    Json::Value layout(Json::objectValue);
    layout["id"] = layoutId;
    layout["type"] = type;
    layout["isDefault"] = true;
    layout["appType"] = 0;
    layout["name"] = "Bench";
    Json::Value channels(Json::arrayValue);
    for (int i = 0; i < type; ++i) {
        Json::Value channel(Json::objectValue);
        channel["location"] = i;
        channel["id"] = i + 1;
        channel["idOnHost"] = i + 1;
        channel["itemType"] = 0;
        channel["videoType"] = 3;
        channel["name"] = "Cam " + std::to_string(i + 1);
        channels.append(channel);
    }
    // Assignment copies the array, so it has to follow the loop.
    layout["Channels"] = channels;
    Json::Value list(Json::arrayValue);
    list.append(layout);
    return list;
}
