/*
 * Turns the server's firmware replies into plain structs and those structs into the texts the user
 * reads. ReadFirmwareInfo fills its result section by section and returns early when one is
 * missing, so the flags valid and hasUpgradeInfo tell which fields hold the server's values.
 * ReadFirmwareStatus does the same for one answer of the download poll, and the two text functions
 * work on parsed values without touching JSON.
 */
#include "main/app/System/SysFirmwareInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

#include <cmath>

const char* const kReleaseNotesPage = "https://www.tarnwatch.com/release-notes/tarnwatch";
const char* const kBetaProgramPage = "https://www.tarnwatch.com/beta-program";

namespace {
QString FirmwareText(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

// The object test comes first because isMember may not be asked of an array or a string; such a
// reply ends here as "not there".
bool HasObject(const Json::Value& object, const char* name)
{
    return object.isObject() && !object.isNull() && object.isMember(name) && object[name].isObject() &&
           !object[name].isNull();
}
} // namespace

FirmwareInfo ReadFirmwareInfo(const Json::Value& data)
{
    FirmwareInfo info;
    if (!HasObject(data, "basicInfo"))
        return info;
    info.valid = true;
    const Json::Value& basic = data["basicInfo"];
    info.installedVersion = FirmwareText(basic, "version");
    // Without "additional" hasAutoUpdate stays false, so the caller can tell "not reported" from
    // "off".
    if (HasObject(basic, "additional")) {
        info.hasAutoUpdate = true;
        info.autoUpdate = GetJsonBool(basic["additional"], "autoupdate", false);
    }
    if (!HasObject(data, "upgradeInfo"))
        return info;
    info.hasUpgradeInfo = true;
    const Json::Value& upgrade = data["upgradeInfo"];
    info.beta = GetJsonBool(upgrade, "beta", false);
    info.latestVersion = FirmwareText(upgrade, "version");
    // Both texts go into one arg call, so a percent sign in the server's version is not taken for
    // a place marker.
    if (info.beta)
        info.latestVersion =
            QStringLiteral("%1 (%2)").arg(info.latestVersion, TranslateTextKey("firmware_update_beta"));
    info.link = FirmwareText(upgrade, "link");
    info.size = GetJsonIntInRange(upgrade, "size", 0);
    info.checksum = FirmwareText(upgrade, "checksum");
    info.ready = GetJsonBool(upgrade, "blupgrade", false);
    info.installing = GetJsonBool(upgrade, "installing", false);
    info.progress = GetJsonDouble(upgrade, "progress", 0);
    return info;
}

FirmwareStatus ReadFirmwareStatus(const Json::Value& data)
{
    FirmwareStatus status;
    status.finished = GetJsonBool(data, "finished", false);
    status.hasTaskId = data.isObject() && !data.isNull() && data.isMember("taskid");
    status.progress = GetJsonDouble(data, "progress", 1.0);
    // With 1.0 as the fallback, a reply without a usable progress stays out of the poll's
    // percentage branch, which needs a value below 1.
    if (!std::isfinite(status.progress))
        status.progress = 1.0;
    status.installing = GetJsonBool(data, "installing", false);
    return status;
}

QString FormatDownloadProgress(double progress)
{
    // 0.999 gives 99.9 and shows 99%, 1.7 is bound to 100%, and NaN shows 0%.
    const double percent = std::isfinite(progress) ? qBound(0.0, progress * 100, 100.0) : 0.0;
    return TranslateTextKey("rigbook_status_rb_downloading") + QStringLiteral("(%1%)").arg(int(std::trunc(percent)));
}

QString FirmwareStateText(const FirmwareInfo& info, const QString& notesPage)
{
    if (!info.hasUpgradeInfo)
        return QStringLiteral("<span style='color: %1;'>%2</span>")
            .arg(QStringLiteral("#FA4B4B"), TranslateTextKey("rigbook_status_check_new_rb_err").toHtmlEscaped());
    QString state;
    QString link;
    // An installation under way wins over a ready update, so the link appears only in the ready
    // state.
    if (info.installing) {
        state = TranslateTextKey("localdisplay_installing");
    } else if (info.ready) {
        state = TranslateTextKey("firmware_update_update_tq_upgrade");
        state.replace(QLatin1String("{0}"), info.latestVersion);
        link = TranslateTextKey("rigbook_update_rb_whats_new");
    } else {
        state = TranslateTextKey("firmware_update_no_new_update");
    }
    // The version is the server's text: escaped, so it can carry no markup or link of its own.
    QString text = QStringLiteral("<span style='color: #1CA600;'>%1&nbsp;</span>").arg(state.toHtmlEscaped());
    if (!link.isEmpty())
        text +=
            QStringLiteral("(<a href=\"%2\"style='color: #0079BC; text-decoration: none; font-weight: bold;'>%3</a>)")
                .arg(notesPage.toHtmlEscaped(), link.toHtmlEscaped());
    return text;
}
