#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

// One entry of a paired camera's stream field: its text and its stream type.
struct TransStreamItem
{
    QString text;
    int type = 0;
};

// The stream entries of a camera "GetInfo" reply ("cameras"[0]["stm_info"]), as the display
// page lists them: "%1 (%2, %3FPS)" by profile, the low bandwidth stream only when the camera
// has a third stream. False when the reply holds no camera, so the field keeps its list.
bool ParseStreamItems(const Json::Value& data, QList<TransStreamItem>& items);
// "%1 (%2, %3FPS)" of a profile type, resolution and frame rate.
QString StreamItemText(int type, const QString& resolution, int fps);
