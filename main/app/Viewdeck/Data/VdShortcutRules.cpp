#include "main/app/Viewdeck/Data/VdShortcutRules.h"

void FillVdCategoryShortcut(Json::Value& shortcut, int hbId)
{
    if (!shortcut.isObject())
        shortcut = Json::Value(Json::objectValue);
    shortcut["param"]["blCmsApp"] = true;
    shortcut["param"]["hbId"] = hbId;
}

void FillVdDecoderShortcut(Json::Value& shortcut, const QString& name, int decoderId, int hbId)
{
    if (!shortcut.isObject())
        shortcut = Json::Value(Json::objectValue);
    shortcut["title"] = name.toStdString();
    FillVdCategoryShortcut(shortcut, hbId);
    shortcut["param"]["itemId"] = decoderId;
}
