#include "main/app/Viewdeck/Data/ViewdeckListRules.h"

#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Models/ViewdeckUtils.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
const char* const kVdStatusEntries[] = {"-1", "0", "1", "2", "3", "4"};

bool IsConfiguring(int status)
{
    return status == 1 || status == 6;
}
} // namespace

QString VdStatusEntryKey(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("1");
    case 5:
        return QStringLiteral("2");
    case 11:
        return QStringLiteral("3");
    default:
        return QStringLiteral("4");
    }
}

Json::Value VdDefaultCounts()
{
    Json::Value counts(Json::objectValue);
    counts["total"] = 0;
    counts["vd_status"] = Json::Value(Json::objectValue);
    for (const char* entry : kVdStatusEntries)
        counts["vd_status"][entry] = 0;
    counts["vd_model"] = Json::Value(Json::objectValue);
    counts["vd_model"]["-1"] = 0;
    return counts;
}

Json::Value VdCategoryCounts(const Json::Value& filtered)
{
    Json::Value counts = VdDefaultCounts();
    const int total = filtered.isArray() ? int(filtered.size()) : 0;
    counts["total"] = total;
    counts["vd_status"]["-1"] = total;
    counts["vd_model"]["-1"] = total;
    if (!filtered.isArray())
        return counts;
    for (const Json::Value& record : filtered) {
        const std::string status = VdStatusEntryKey(VdInt(record, "status")).toStdString();
        counts["vd_status"][status] = counts["vd_status"][status].asInt() + 1;
        const std::string model = VdText(record, "platform").toStdString();
        counts["vd_model"][model] = counts["vd_model"].isMember(model) ? counts["vd_model"][model].asInt() + 1 : 1;
    }
    return counts;
}

Json::Value VdCategorySchema()
{
    Json::Value intRule(Json::objectValue);
    intRule["type"] = "int";
    Json::Value status(Json::objectValue);
    status["type"] = "object";
    for (const char* entry : kVdStatusEntries) {
        status["required"][entry] = intRule;
    }
    Json::Value model(Json::objectValue);
    model["type"] = "object";
    model["required"]["-1"] = intRule;
    model["optional"]["*"] = intRule;
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"]["total"] = intRule;
    schema["required"]["vd_status"] = status;
    schema["required"]["vd_model"] = model;
    return schema;
}

Json::Value VdRecordsOfEntry(const Json::Value& filtered, const QString& category, const QString& entry)
{
    Json::Value records(Json::arrayValue);
    if (!filtered.isArray())
        return records;
    for (const Json::Value& record : filtered) {
        bool keep = false;
        if (entry == QLatin1String("-1"))
            keep = true;
        else if (category == QLatin1String("vd_status"))
            keep = VdStatusEntryKey(VdInt(record, "status")) == entry;
        else if (category == QLatin1String("vd_model"))
            keep = VdText(record, "platform") == entry;
        if (keep)
            records.append(record);
    }
    return records;
}

bool VdEntryLess(const QString& category, const QString& a, const QString& b)
{
    if (category == QLatin1String("vd_status"))
        return a.toInt() < b.toInt();
    if (a == QLatin1String("-1") || b == QLatin1String("-1"))
        return a == QLatin1String("-1") && b != QLatin1String("-1");
    if (a.isEmpty() || b.isEmpty())
        return !a.isEmpty() && b.isEmpty();
    return a.toUtf8() < b.toUtf8();
}

bool IsVdRowCompatible(const Json::Value& record)
{
    return IsVdVersionCompatible(VdText(record, "platform"), VdText(record, "version"), VdText(record, "tqMinVer"));
}

VdButtonState VdButtonRules(const QList<Json::Value>& selected)
{
    VdButtonState state;
    if (selected.isEmpty())
        return state;
    state.deleteButton = true;
    for (const Json::Value& record : selected) {
        const int owner = VdInt(record, "ownerHbId");
        if (owner != 0) {
            ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Invalid hb id: [%d]", owner);
            return state;
        }
        if (IsConfiguring(VdInt(record, "status")))
            return state;
    }
    for (const Json::Value& record : selected) {
        if (!IsVdRowCompatible(record))
            continue;
        if (VdBool(record, "enable"))
            state.disable = true;
        else
            state.enable = true;
        if (VdInt(record, "status") == 0) {
            if (VdBool(record, "lock"))
                state.unlock = true;
            else
                state.lock = true;
        }
    }
    state.enableMenu = state.enable || state.disable;
    state.lockMenu = state.lock || state.unlock;
    const int status = VdInt(selected.first(), "status");
    const bool editable = selected.size() == 1 && status != 3 && status != 4;
    state.editMenu = state.editSettings = state.editLiveView = editable;
    return state;
}

QString VdCommandName(int method)
{
    switch (method) {
    case VD_CMD_DELETE:
        return QStringLiteral("Delete");
    case VD_CMD_ENABLE:
        return QStringLiteral("Enable");
    case VD_CMD_DISABLE:
        return QStringLiteral("Disable");
    case VD_CMD_LOCK:
        return QStringLiteral("Lock");
    case VD_CMD_UNLOCK:
        return QStringLiteral("Unlock");
    default:
        return QString();
    }
}

QString VdCommandIds(const QList<Json::Value>& selected, int method)
{
    QStringList ids;
    for (const Json::Value& record : selected) {
        bool keep = false;
        const bool enabled = VdBool(record, "enable");
        const bool locked = VdBool(record, "lock");
        const bool normal = VdInt(record, "status") == 0;
        switch (method) {
        case VD_CMD_DELETE:
            keep = true;
            break;
        case VD_CMD_ENABLE:
            keep = IsVdRowCompatible(record) && !enabled;
            break;
        case VD_CMD_DISABLE:
            keep = IsVdRowCompatible(record) && enabled;
            break;
        case VD_CMD_LOCK:
            keep = IsVdRowCompatible(record) && normal && !locked;
            break;
        case VD_CMD_UNLOCK:
            keep = IsVdRowCompatible(record) && normal && locked;
            break;
        default:
            break;
        }
        if (keep)
            ids << QString::number(VdInt(record, "id"));
    }
    return ids.join(QLatin1Char(','));
}

bool VdSelectionProhibited(const QList<Json::Value>& selected)
{
    for (const Json::Value& record : selected) {
        if (VdInt(record, "status") == 11)
            return true;
    }
    return false;
}

bool VdCommandChecksCompatibility(int method)
{
    return method == VD_CMD_DISABLE || method == VD_CMD_LOCK || method == VD_CMD_UNLOCK;
}

QString VdStatusTextKey(int status, bool locked, int ownerHbId)
{
    switch (status) {
    case 0:
        return locked ? QStringLiteral("viewdeck_vd_locked") : QString();
    case 1:
    case 6:
        return QStringLiteral("viewdeck_vd_status_configuring");
    case 2:
        return ownerHbId == 0 ? QStringLiteral("camera_conn_status_failed")
                              : QStringLiteral("camera_conn_status_unknown");
    case 3:
        return QStringLiteral("viewdeck_vd_unpaired");
    case 4:
        return QStringLiteral("camera_conn_status_paired");
    case 5:
        return QStringLiteral("camera_conn_status_disabled");
    case 11:
        return QStringLiteral("tq_common_incompatible");
    default:
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Unknown vd status: [%d]", status);
        return QStringLiteral("camera_conn_status_unknown");
    }
}

QString VdStatusColor(int status)
{
    switch (status) {
    case 2:
    case 3:
    case 4:
    case 11:
        return QStringLiteral("#FA4B4B");
    default:
        return QStringLiteral("#575D61");
    }
}

QString VdStatusIconPath(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral(":/Viewdeck/images/%x/Default/icon_default_vd.png");
    case 1:
    case 6:
        return QString();
    case 5:
        return QStringLiteral(":/Viewdeck/images/%x/Default/icon_default_vd_disabled.png");
    default:
        return QStringLiteral(":/Viewdeck/images/%x/Default/icon_default_vd_error.png");
    }
}

bool IsVdStatusLoading(int status)
{
    return IsConfiguring(status);
}

static void InitViewdeckBundle()
{
    Q_INIT_RESOURCE(UlvoViewdeck);
}

void InitViewdeckResources()
{
    static const bool done = (InitViewdeckBundle(), true);
    (void)done;
}
