// Reads each input as a shortcut description the way an app does when the desktop opens
// it: the category type, entry and item id, then the date entry's keyword, both from the
// entry text and from param.startTime; and writes the category keys of a shortcut from the
// same input taken as the panel's selection. No input may crash, throw or hang.
#include "lib/Json/UlvoJson.h"
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value description;
    if (!Json::Reader().parse(text, description, false))
        return 0;
    long long sink = 0;
    const DesktopShortcutTarget target = LaunchDesktopShortcutDelegate::ReadTarget(description);
    const Json::Value& param = description.isObject() ? description["param"] : description;
    sink += LaunchDesktopShortcutDelegate::DateEntryKeyword(target.entry, param).size();
    sink += LaunchDesktopShortcutDelegate::DateEntryKeyword(QString(), param).size();
    sink += target.itemId.toString().size() + target.categoryType.size();

    Json::Value shortcut(Json::objectValue);
    CreateDesktopShortcutDelegate::FillCategItemBase(target.categoryType, description, shortcut);
    Json::Value categInfo(Json::objectValue);
    CreateDesktopShortcutDelegate::FillCategParam(description, categInfo);
    // What the writer made must read back.
    const DesktopShortcutTarget again = LaunchDesktopShortcutDelegate::ReadTarget(shortcut);
    sink += again.entry.size();
    sink += LaunchDesktopShortcutDelegate::DateEntryKeyword(QString::fromStdString(categInfo["entryVal"].asString()),
                                                            Json::Value())
                .size();
    return sink == -1 ? 1 : 0;
}
