/*
 * Supplies the texts of the home mode screens, the language and region for the map, and the shared
 * opener of the bound-devices window. The text functions keep no state. The opener lives in one
 * static function object that the setter replaces and the other opener functions read at the time
 * of the call.
 */
#include "main/app/HomeMode/Texts/HomeModeTexts.h"

#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/desktop/CoreTables/LocaleTables.h"

namespace {
BindingDevWinOpener& DevWinOpener()
{
    // Created on first use, so it exists however early another file's static initialisation sets
    // or queries it.
    static BindingDevWinOpener opener;
    return opener;
}
} // namespace

QString GetSwitchReasonText(int reason)
{
    switch (reason) {
    case 0:
        return GetTextByKey(QStringLiteral("tq_common_common_none"));
    case 1:
        return GetTextByKey(QStringLiteral("tq_common_manual"));
    case 2:
        return GetTextByKey(QStringLiteral("home_mode_geofence"));
    case 3:
        return GetTextByKey(QStringLiteral("action_rule_action_rule"));
    case 4:
        return GetTextByKey(QStringLiteral("tq_common_schedule"));
    default:
        return QString();
    }
}

QString GetBindingDevLinkText(int count, const QString& firstName)
{
    if (count <= 0)
        return QStringLiteral("--");
    // A count of 1 gives the name alone; a count of 3 gives "3" followed by the translated word,
    // and firstName is ignored.
    const QString text =
        count == 1 ? firstName
                   : QStringLiteral("%1 %2").arg(count).arg(GetTextByKey(QStringLiteral("home_mode_devices")));
    return QStringLiteral("<a href=\"HomeModeOverview\" style=\"color: #0079BC; text-decoration: underline\">%1</a>")
        .arg(text.toHtmlEscaped());
}

QString GetMobileOsText(int osType)
{
    switch (osType) {
    case 1:
        return QStringLiteral("iOS");
    case 2:
        return QStringLiteral("Android");
    default:
        return GetTextByKey(QStringLiteral("options_others"));
    }
}

QString MapLanguageFor(const QString& uiLanguage)
{
    return UiLanguageTag(uiLanguage);
}

QString MapRegionFor(const QString& uiLanguage)
{
    return UiRegionCode(uiLanguage);
}

QString GetMapLanguage()
{
    // MapLanguageFor passes its argument on as it is, so the running language is normalised here
    // first.
    return MapLanguageFor(NormalizeLanguageCode(GetEffectiveLanguage(nullptr)));
}

QString GetMapRegion()
{
    return MapRegionFor(NormalizeLanguageCode(GetEffectiveLanguage(nullptr)));
}

// The lambda looks at the opener whenever it is called, so it reports the current state and not
// the one at registration.
ULVO_REGISTER_HOOK("SetBindingDevWinOpener", [] { return bool(DevWinOpener()); });

void SetBindingDevWinOpener(BindingDevWinOpener opener)
{
    DevWinOpener() = std::move(opener);
}

bool HasBindingDevWinOpener()
{
    return bool(DevWinOpener());
}

void OpenBindingDevWin(QObject* stickTo, int hbId)
{
    // An empty std::function throws when called, so the test has to come before the call.
    if (DevWinOpener())
        DevWinOpener()(stickTo, hbId);
}
