// Reads each input as the per-user desktop settings document, checks it against two sets
// of rights, and writes every block back. No document may crash, throw or hang.
#include "lib/Json/UlvoJson.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value document;
    if (!Json::Reader().parse(text, document, false))
        return 0;
    long long sink = 0;
    // Each pass declares its own values, so nothing carries over from one set of rights to the
    // other.
    for (int admin : {0, 1}) {
        // Types 1 to 29 pass with admin 1; with admin 0, types 9, 11 and 19 are refused too. Type
        // 9 is thus allowed in one pass only, while 0 and 30 are refused in both.
        const AppAllowedCheck allowed = [admin](int type) {
            return type > 0 && type < 30 && (admin || (type != 9 && type != 11 && type != 19));
        };
        DesktopSettingValues values;
        DesktopSettingsDocument::Read(document, values, allowed);
        // Runs after Read and before the blocks are written, so the writers meet the checked
        // values and not those straight from the document.
        DesktopSettingsDocument::Validate(values, allowed);
        DesktopSettingsDocument::CompleteAppOrder(values, allowed);
        sink += DesktopSettingsDocument::DesktopBlock(document, values).size();
        sink += DesktopSettingsDocument::TaskbarBlock(values).size();
        sink += DesktopSettingsDocument::MiniWidgetBlock(document, values.miniWidget).size();
        for (const WindowRestoreState& state : values.restoreList)
            sink += DesktopSettingsDocument::RestoreEntry(state).size();
        for (auto it = values.geometries.cbegin(); it != values.geometries.cend(); ++it)
            sink += DesktopSettingsDocument::GeometryMember(it.key(), it.value()).size();
        for (const Json::Value& item : values.shortcutItems)
            sink += DesktopSettingsDocument::TypeOfShortcutItem(item);
    }
    // Makes the result depend on sink, so the sizes added up above count as used.
    return sink == -1 ? 1 : 0;
}
