// Builds the desktop icon of each input taken as one stored shortcut record, at the desktop's
// and the group pop-up's sizes, and reads its launch parameters back. The server address of
// an item picture is checked on its own, so no input reaches the network. No record may
// crash, throw or hang.
#include "lib/Json/UlvoJson.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"

#include <QApplication>
#include <QUrl>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value record;
    if (!Json::Reader().parse(text, record, false) || !record.isObject())
        return 0;
    long long sink = 0;
    const Json::Value& icon = record["icon"];
    if (icon.isString()) {
        const QString path = QString::fromStdString(icon.asString());
        sink += ShortcutIcon::ItemIconUrl(path).toString().size();
        // Pictures from the server stay out of the run; data URLs are decoded.
        if (!path.contains(QLatin1String("data:image")))
            record["icon"] = "";
    }
    const int type = DesktopSettingsDocument::TypeOfShortcutItem(record);
    for (bool forceAppIcon : {false, true}) {
        ShortcutIcon item(nullptr, type, record, forceAppIcon ? 64 : 136, forceAppIcon ? 128 : 116, forceAppIcon);
        sink += item.HasTitle();
        sink += item.GetLaunchParamText().size();
        sink += item.GetLaunchParams().size();
        sink += item.GetIconPathTemplate().size();
    }
    return sink == -1 ? 1 : 0;
}
