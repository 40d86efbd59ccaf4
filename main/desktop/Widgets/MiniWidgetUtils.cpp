/*
 * Translates between card kinds and their saved keys, and keeps the one set of card makers. The
 * panel looks a maker up at the moment an entry is ticked, so the set must be installed before the
 * panel's first show restores its cards.
 */
#include "main/desktop/Widgets/MiniWidgetUtils.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "main/misc/Debug/DebugLogger.h"

namespace {
// Settings already saved hold these strings, and the defaults of MiniWidgetPanelState repeat them;
// after a change here, old keys would fall back to home mode.
const QString kHomeModeKey = QStringLiteral("ULVO.TQ.App.HomeMode.Widget");
const QString kClientKey = QStringLiteral("ULVO.TQ.App.Client.Widget");
} // namespace

QString MapIndexToKey(int index)
{
    switch (index) {
    case MINI_WIDGET_HOME_MODE:
        return kHomeModeKey;
    case MINI_WIDGET_CLIENT_STATUS:
        return kClientKey;
    default:
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR,
                 "Mini widget index [%d] can not be mapped to mini widget key", index);
        return kHomeModeKey;
    }
}

MINI_WIDGET_INDEX MapKeyToIndex(const QString& key)
{
    if (key == kHomeModeKey)
        return MINI_WIDGET_HOME_MODE;
    if (key == kClientKey)
        return MINI_WIDGET_CLIENT_STATUS;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR,
             "Mini widget key [%s] can not be mapped to mini widget index", qUtf8Printable(key));
    return MINI_WIDGET_HOME_MODE;
}

namespace {
MiniWidgetMakers& Makers()
{
    // Created on first use, so the order of static initialisation does not matter.
    static MiniWidgetMakers makers;
    return makers;
}
} // namespace

ULVO_REGISTER_HOOK("SetMiniWidgetMakers.homeMode", [] { return bool(Makers().homeMode); });
ULVO_REGISTER_HOOK("SetMiniWidgetMakers.clientStatus", [] { return bool(Makers().clientStatus); });
ULVO_HOOK_SET_SIZE(MiniWidgetMakers, 2);

void SetMiniWidgetMakers(const MiniWidgetMakers& makers)
{
    // Replaces both makers together; an empty set uninstalls them, while cards already made stay.
    Makers() = makers;
}

const MiniWidgetMakers& GetMiniWidgetMakers()
{
    return Makers();
}
