/*
 * Turns home-mode values into display text and keeps one process-wide callback that opens the
 * bound-devices window. SetBindingDevWinOpener replaces that callback, and OpenBindingDevWin runs
 * it or does nothing while it is empty, so callers depend on a function signature and not on the
 * window class.
 */
#include "main/app/HomeMode/HomeModeTexts.h"
#include "lib/Tools/UlvoHookRegistry.h"

#include "lib/Text/TextLookup.h"

namespace {
BindingDevWinOpener& Opener()
{
    // Built on the first call, so code that runs during static initialisation elsewhere still
    // finds a constructed function.
    static BindingDevWinOpener opener;
    return opener;
}
} // namespace

QString HomeModeReasonText(int reason)
{
    switch (reason) {
    case 0: return GetTextByKey(QStringLiteral("tq_common_common_none"));
    case 1: return GetTextByKey(QStringLiteral("tq_common_manual"));
    case 2: return GetTextByKey(QStringLiteral("home_mode_geofence"));
    case 3: return GetTextByKey(QStringLiteral("action_rule_action_rule"));
    case 4: return GetTextByKey(QStringLiteral("tq_common_schedule"));
    default: return QString();
    }
}

QString BoundDevicesText(int count, const QString& firstName)
{
    if (count <= 0)
        return QStringLiteral("--");
    const QString text = count == 1 ? firstName : QStringLiteral("%1 %2").arg(count).arg(GetTextByKey(QStringLiteral("home_mode_devices")));
    // Escaping covers the finished text, so a name such as "<b>" is shown as typed and does not
    // become markup.
    return QStringLiteral("<a href=\"HomeModeOverview\" style=\"color: #0079BC; text-decoration: underline\">%1</a>")
        .arg(text.toHtmlEscaped());
}

ULVO_REGISTER_HOOK("SetBindingDevWinOpener", [] { return bool(Opener()); });

void SetBindingDevWinOpener(BindingDevWinOpener opener)
{
    Opener() = std::move(opener);
}

bool HasBindingDevWinOpener()
{
    return bool(Opener());
}

void OpenBindingDevWin(QWidget* parent, int serverId)
{
    if (Opener())
        Opener()(parent, serverId);
}
