#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/TaskBar/Shortcuts/DesktopShortcutTables.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QSet>
#include <QUrlQuery>

namespace {

CreateDesktopShortcutDelegate::AddShortcutHook& AddHook()
{
    static CreateDesktopShortcutDelegate::AddShortcutHook hook;
    return hook;
}

void AddToDesktop(const Json::Value& description)
{
    if (AddHook())
        AddHook()(description);
}

// The selection's string member, or the default when it is missing or not a string.
QString SelectionString(const Json::Value& selection, const char* name, const char* fallback)
{
    if (selection.isObject() && selection.isMember(name) && selection[name].isString())
        return QString::fromStdString(selection[name].asString());
    return QString::fromLatin1(fallback);
}

} // namespace

CreateDesktopShortcutDelegate::CreateDesktopShortcutDelegate(QWidget* owner) : QObject(nullptr), m_pOwner(owner) {}

void CreateDesktopShortcutDelegate::SetListView(QAbstractItemView* view)
{
    m_pListView = view;
}

void CreateDesktopShortcutDelegate::SetCategory(UlvoCategory* category)
{
    m_pCategory = category;
}

ULVO_REGISTER_HOOK("CreateDesktopShortcutDelegate::SetAddShortcutHook", [] { return bool(AddHook()); });

void CreateDesktopShortcutDelegate::SetAddShortcutHook(AddShortcutHook hook)
{
    AddHook() = std::move(hook);
}

void CreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value&, const QModelIndex&) {}

void CreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value&) {}

int CreateDesktopShortcutDelegate::GetOwnerAppType() const
{
    UlvoBaseWindow* top = GetTopBaseWin(m_pOwner);
    UlvoBaseWindow* app = top ? top->GetParentAppWin() : nullptr;
    return app ? app->GetAppType() : 0;
}

void CreateDesktopShortcutDelegate::SlotAddListItemShortcut()
{
    if (!m_pListView || !m_pListView->selectionModel())
        return;
    // One shortcut per selected row: a row selected across its columns is still one item.
    QSet<QPersistentModelIndex> rows;
    const QModelIndexList selected = m_pListView->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        const QPersistentModelIndex row(index.sibling(index.row(), 0));
        if (rows.contains(row))
            continue;
        rows.insert(row);
        Json::Value description(Json::objectValue);
        FillAppInfo(GetOwnerAppType(), description);
        FillListItemBase(description);
        FillListItemShortcut(description, index);
        AddToDesktop(description);
    }
}

void CreateDesktopShortcutDelegate::SlotAddCategItemShortcut()
{
    if (!m_pCategory)
        return;
    Json::Value description(Json::objectValue);
    FillAppInfo(GetOwnerAppType(), description);
    FillCategItemBase(description);
    FillCategItemShortcut(description);
    AddToDesktop(description);
}

const Json::Value& ShortcutRecordMember(const Json::Value& value, const char* key)
{
    static const Json::Value null;
    return value.type() == Json::objectValue ? value[key] : null;
}

int CreateDesktopShortcutDelegate::ReadRecordInt(const Json::Value& value, int fallback)
{
    int result = fallback;
    if (value.type() != Json::nullValue)
        JsonTryConvert(DebugLogger::TASKBAR, "shortcut launch parameter", [&] { result = value.asInt(); });
    return result;
}

void CreateDesktopShortcutDelegate::FillAppInfo(int appType, Json::Value& description)
{
    const AppShortcutInfo info = GetAppShortcutInfo(appType);
    const bool known = !info.desc.isEmpty();
    description["className"] = known ? AppTypeToInstanceClassName(appType) : std::string();
    description["icon"] = info.icon.toStdString();
    description["desc"] = info.desc.toStdString();
    description["title"] = "";
    description["removable"] = true;
}

void CreateDesktopShortcutDelegate::FillListItemBase(Json::Value& description)
{
    Json::Value& param = description["param"];
    param["blIconPathInModule"] = true;
    param["itemId"] = 0;
    param["blHasPriv"] = true;
}

void CreateDesktopShortcutDelegate::FillCategItemBase(Json::Value& description) const
{
    FillCategItemBase(GetCategoryKey(), GetCategoryData(), description);
}

void CreateDesktopShortcutDelegate::FillCategItemBase(const QString& key, const Json::Value& selection,
                                                      Json::Value& description)
{
    const QString entry = SelectionString(selection, "entry", "0");
    bool parsed = false;
    const int entryInt = entry.toInt(&parsed, 10);
    description["title"] = entry == QLatin1String("-1") ? "[{0}-{1}]" : "[{0}]";
    Json::Value& param = description["param"];
    param["blCategItem"] = true;
    Json::Value& categInfo = param["categInfo"];
    categInfo["type"] = key.toStdString();
    categInfo["typeLocalStr"] = GetCategoryTypeTextKey(key).toStdString();
    categInfo["entryValLocalStr"] = EntryTextKey(key, entry).toStdString();
    categInfo["entryVal"] = parsed ? Json::Value(entryInt) : Json::Value(entry.toStdString());
}

Json::Value CreateDesktopShortcutDelegate::GetCategoryData() const
{
    return m_pCategory ? m_pCategory->GetSelectedEntryJson() : Json::Value();
}

QString CreateDesktopShortcutDelegate::GetCategoryKey() const
{
    return m_pCategory ? m_pCategory->GetCategoryKey() : QString();
}

bool CreateDesktopShortcutDelegate::IsEntryAll() const
{
    return SelectionString(GetCategoryData(), "entry", "0") == QLatin1String("-1");
}

bool CreateDesktopShortcutDelegate::IsDateCategory() const
{
    return GetCategoryKey() == QLatin1String("date");
}

bool CreateDesktopShortcutDelegate::IsEventCameraCategory() const
{
    return GetCategoryKey() == QLatin1String("evt_cam");
}

void CreateDesktopShortcutDelegate::FillCategParam(Json::Value& categInfo) const
{
    FillCategParam(GetCategoryData(), categInfo);
}

void CreateDesktopShortcutDelegate::FillCategParam(const Json::Value& selection, Json::Value& categInfo)
{
    const QString entry = SelectionString(selection, "entry", "0");
    const QString half = SelectionString(selection, "time_duration", "");
    QString localStr = entry;
    QString value = entry + QStringLiteral(" 00:00 - 24:00");
    if (entry == QLatin1String("-1")) {
        value = entry;
    } else if (half == QLatin1String("am")) {
        localStr = entry + QStringLiteral(" AM");
        value = entry + QStringLiteral(" 00:00 - 12:00");
    } else if (half == QLatin1String("pm")) {
        localStr = entry + QStringLiteral(" PM");
        value = entry + QStringLiteral(" 12:00 - 24:00");
    }
    categInfo["entryValLocalStr"] = localStr.toStdString();
    categInfo["entryVal"] = value.toStdString();
}

QString CreateDesktopShortcutDelegate::MakeModuleIconPath(const QString& path, int scaleType)
{
    if (scaleType == 1)
        return QStringLiteral("resources/images/1x/") + path;
    if (scaleType == 2)
        return QStringLiteral("resources/images/2x/") + path;
    return path;
}

QString CreateDesktopShortcutDelegate::MakeJpegDataUrl(const QString& base64)
{
    return QStringLiteral("data:image/jpeg;base64,") + base64;
}

QString CreateDesktopShortcutDelegate::MakeTimeTitle(const QString& name, time_t time)
{
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    const TimeInfo* info = GlobalStore::GetTimeInfo();
    const QString text =
        info ? info->FormatTime(uint(time), format) : QDateTime::fromSecsSinceEpoch(qint64(time)).toString(format);
    const int blank = text.indexOf(QLatin1Char(' '));
    const QString date = blank < 0 ? text : text.left(blank);
    const QString clock = blank < 0 ? QString() : text.mid(blank + 1);
    return QStringLiteral("<div>%1</div><div>%2</div>").arg(name + QLatin1Char('_') + date, clock);
}

QString CreateDesktopShortcutDelegate::MakeImageUrl(const QString& api, int serverId, const QString& fileName)
{
    QVariantMap params;
    params.insert(QStringLiteral("filename"), fileName);
    QVariantMap outer;
    outer.insert(QStringLiteral("isImage"), true);
    const QUrlQuery query = MakeWebApiQuery(api, QStringLiteral("Load"), 1, serverId, params, serverId != 0, outer);
    // A fixed token: the login's own token never goes into a stored description.
    return QStringLiteral("%1?%2&UlvoToken=--------")
        .arg(QStringLiteral("/webapi/entry.cgi"), query.toString(QUrl::FullyEncoded));
}
