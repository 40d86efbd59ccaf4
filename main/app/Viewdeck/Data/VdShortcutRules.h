#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// What the decoder app adds to a desktop shortcut: "param"."blCmsApp" true and "param"."hbId"
// (the window's recording server, 0 for the logged-in one); for one decoder also its name as
// "title" and its id as "param"."itemId".
void FillVdCategoryShortcut(Json::Value& shortcut, int hbId);
void FillVdDecoderShortcut(Json::Value& shortcut, const QString& name, int decoderId, int hbId);
