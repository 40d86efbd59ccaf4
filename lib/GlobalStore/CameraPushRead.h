#pragma once
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/Json/JsonValue.h"

#include <QString>

#include <vector>

// What the windows that list cameras hear of the camUpdate pushes the store took since they
// last heard: how many came, the camera records of those that update cameras ("updData"), in
// the order they came, and whether one removed cameras without updating any ("delData" alone).
struct CameraPushNotice
{
    int pushes = 0;
    std::vector<Json::Value> cameras;
    bool removals = false;
};

// Reads one camUpdate push (its notice data) into the steps it takes on the store's two
// camera lists, appended to steps, and into what the windows hear of it, added to notice. An
// update part ("camRecord" "updData") or a removal part ("delData") that does not match its
// rule is logged and takes no step, and a wrong update part stops the push; a push a
// conversion refuses takes none either, as if it never came. Each removal step of the
// removal part is numbered from removalOrder on (which moves past them), for the log of
// cameras it does not find. Plain function of values; any thread.
void ReadCameraPush(const Json::Value& message, const QString& deletedSuffix, int& removalOrder, CameraPushSteps& steps,
                    CameraPushNotice& notice);
