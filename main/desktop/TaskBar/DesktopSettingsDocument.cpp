/*
 * Converts between the saved JSON settings and the decoded DesktopSettingValues record, tolerating
 * many members that are absent or of the wrong type. Read fills the record and ends by completing
 * the menu order; Validate is a separate step that drops what the allowed check refuses. Both
 * return marks for the blocks that need storing again. For a save, block builders turn the record
 * back into JSON, two of them starting from the loaded document so that members unknown here
 * survive. Apps are class names in the JSON and integer types in the record, where 0 stands for a
 * malformed name.
 */
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"

#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoAppTypes.h"

#include <climits>

const char* const DesktopSettingsDocument::kDesktopKey = "Desktop";
const char* const DesktopSettingsDocument::kTaskbarKey = "taskbar";
const char* const DesktopSettingsDocument::kMiniWidgetKey = "ULVO.UXB._Widget.Instance";
const char* const DesktopSettingsDocument::kGroupClassName = "ULVO.UXB.VirtualGroup";

namespace {
const std::string kAppPrefix = "ULVO.TQ.App.";
const std::string kInstanceSuffix = ".Instance";

bool IsObject(const Json::Value& v)
{
    // Compares the exact type, so null does not count as an object and the readers below treat it
    // like any other wrong type.
    return v.type() == Json::objectValue;
}

bool IsArray(const Json::Value& v)
{
    return v.type() == Json::arrayValue;
}

// A bool member takes a JSON boolean or integer (non-zero is true).
bool ReadBool(const Json::Value& v, bool fallback)
{
    // Strings and reals are not converted: "true" or 1.0 in the document gives the fallback.
    switch (v.type()) {
    case Json::booleanValue:
        return v.asBool();
    case Json::intValue:
        return v.asInt64() != 0;
    case Json::uintValue:
        return v.asUInt64() != 0;
    default:
        return fallback;
    }
}

// An int member takes only a JSON integer inside the signed 32-bit range.
int ReadInt(const Json::Value& v, int fallback)
{
    // A positive number may be held as signed or unsigned, so both kinds are handled. The value is
    // read at 64 bits and checked before it is narrowed: 2147483648 gives the fallback instead of
    // wrapping to a negative number.
    if (v.type() == Json::intValue) {
        const Json::Int64 n = v.asInt64();
        return (n >= INT_MIN && n <= INT_MAX) ? static_cast<int>(n) : fallback;
    }
    if (v.type() == Json::uintValue) {
        const Json::UInt64 n = v.asUInt64();
        return n <= static_cast<Json::UInt64>(INT_MAX) ? static_cast<int>(n) : fallback;
    }
    return fallback;
}

QString ReadString(const Json::Value& v, const QString& fallback)
{
    return v.type() == Json::stringValue ? QString::fromStdString(v.asString()) : fallback;
}

std::string ReadStdString(const Json::Value& v)
{
    // The empty result for a wrong type is too short to be a class name, so TypeFromClassName
    // turns it into 0 and callers need no check of their own.
    return v.type() == Json::stringValue ? v.asString() : std::string();
}

// An object member for writing: anything else there is replaced by an empty object.
Json::Value& ObjectMember(Json::Value& parent, const char* key)
{
    // The non-const lookup creates the member when it is absent. The reference points into parent,
    // so calls can be nested to build a path in place, and it must not outlive parent.
    Json::Value& member = parent[key];
    if (!IsObject(member))
        member = Json::Value(Json::objectValue);
    return member;
}

WindowRestoreState ReadRestoreEntry(const Json::Value& entry)
{
    WindowRestoreState state;
    // A malformed entry still yields a state, with type 0 or an empty geometry; Read appends it,
    // and Validate later puts its type to the allowed check like any other.
    if (!IsObject(entry))
        return state;
    state.appType = DesktopSettingsDocument::TypeFromClassName(ReadStdString(entry["className"]));
    const Json::Value& params = entry["params"];
    if (!IsObject(params) || !IsObject(params["windowState"]))
        return state;
    const Json::Value& ws = params["windowState"];
    if (!IsObject(ws))
        return state;
    state.maximized = ReadBool(ws["maximized"], false);
    state.minimized = ReadBool(ws["minimized"], false);
    // No window lies or reaches beyond Qt's widget size limit (2^24 - 1); within it, the
    // rectangle's corners cannot overflow an int.
    const auto extent = [](const Json::Value& v) {
        // Two limits apply in turn: 3000000000 does not fit an int, so ReadInt gives 0, while
        // 20000000 fits but is cut to 16777215.
        constexpr int kWidgetSizeMax = (1 << 24) - 1;
        return qBound(-kWidgetSizeMax, ReadInt(v, 0), kWidgetSizeMax);
    };
    state.geometry = QRect(extent(ws["pageX"]), extent(ws["pageY"]), extent(ws["width"]), extent(ws["height"]));
    return state;
}

DesktopWallpaperValues ReadWallpaper(const Json::Value& wp)
{
    // Starts from the defaults, so a block that is present but lacks a value resets that value
    // instead of keeping the one from an earlier load.
    DesktopWallpaperValues values;
    if (!IsObject(wp))
        return values;
    values.type = ReadString(wp["wallpaper_type"], QString()) == QLatin1String("history")
                      ? DESKTOP_WALLPAPER_TYPE_HISTORY
                      : DESKTOP_WALLPAPER_TYPE_DEFAULT;
    values.customizeColor = ReadBool(wp["customize_color"], false);
    values.customizeWallpaper = ReadBool(wp["customize_wallpaper"], false);
    values.textColor = ReadString(wp["text_color"], values.textColor);
    values.backgroundColor = ReadString(wp["background_color"], values.backgroundColor);
    values.position = DesktopSettingsDocument::WallpaperPosFromString(ReadString(wp["wallpaper_position"], QString()));
    values.path = ReadString(wp["wallpaper_path"], QString());
    return values;
}

// Only the values present replace the current ones.
void ReadMiniWidget(const Json::Value& block, MiniWidgetPanelState& state)
{
    if (!IsObject(block))
        return;
    // These stand in for members that are present but of the wrong type. An absent member is
    // different: it leaves the current state untouched.
    const MiniWidgetPanelState defaults;
    if (block.isMember("modulelist")) {
        const Json::Value& list = block["modulelist"];
        // Null counts as an empty list because MiniWidgetBlock writes it for one. Any other type
        // that is not an array leaves the current modules alone.
        if (IsArray(list) || list.type() == Json::nullValue) {
            state.moduleList.clear();
            for (const Json::Value& name : list)
                if (name.type() == Json::stringValue)
                    state.moduleList.append(QString::fromStdString(name.asString()));
        }
    }
    const Json::Value& params = block["restoreParams"];
    // Only the two flags are taken from here. Position and height come from "restoreSizePos"
    // below, although MiniWidgetBlock writes them in both places.
    if (IsObject(params) && params.isMember("windowState")) {
        const Json::Value& ws = params["windowState"];
        if (ws.isMember("docked"))
            state.docked = ReadBool(ws["docked"], defaults.docked);
        if (ws.isMember("minimized"))
            state.minimized = ReadBool(ws["minimized"], defaults.minimized);
    }
    if (block.isMember("restoreSizePos")) {
        const Json::Value& rsp = block["restoreSizePos"];
        if (rsp.isMember("fromRestore"))
            state.fromRestore = ReadBool(rsp["fromRestore"], defaults.fromRestore);
        if (rsp.isMember("height"))
            state.height = ReadInt(rsp["height"], defaults.height);
        if (rsp.isMember("pageX"))
            state.pageX = ReadInt(rsp["pageX"], defaults.pageX);
        if (rsp.isMember("pageY"))
            state.pageY = ReadInt(rsp["pageY"], defaults.pageY);
        if (rsp.isMember("dockPos"))
            state.dockPos = ReadInt(rsp["dockPos"], defaults.dockPos);
    }
}

QHash<int, WindowRestoreState> ReadGeometries(const Json::Value& document)
{
    QHash<int, WindowRestoreState> geometries;
    // Geometries sit at the top level of the document, one member per app class, beside blocks
    // such as "Desktop" and "taskbar". Those have no app class name, give type 0 and are skipped.
    for (const std::string& name : document.getMemberNames()) {
        const int type = DesktopSettingsDocument::TypeFromClassName(name);
        const Json::Value& member = document[name];
        if (type == 0 || !IsObject(member) || !member.isMember("restoreSizePos"))
            continue;
        const Json::Value& rsp = member["restoreSizePos"];
        // A null "restoreSizePos" is accepted and yields an entry made of fallbacks: not
        // maximized, with -1 for position and size.
        if (!IsObject(rsp) && rsp.type() != Json::nullValue)
            continue;
        WindowRestoreState state;
        state.appType = type;
        state.maximized = ReadBool(rsp["maximized"], false);
        state.geometry = QRect(ReadInt(rsp["pageX"], -1), ReadInt(rsp["pageY"], -1), ReadInt(rsp["width"], -1),
                               ReadInt(rsp["height"], -1));
        geometries.insert(type, state);
    }
    return geometries;
}

// The first occurrence of every allowed type, in order.
QList<int> ValidAppList(const QList<int>& list, const AppAllowedCheck& allowed)
{
    // With 9 refused, the list 5, 2, 5, 9 becomes 5, 2. Validate compares the result with its
    // input to learn whether anything was dropped.
    QList<int> result;
    for (int type : list)
        if (!result.contains(type) && allowed(type))
            result.append(type);
    return result;
}

// Drops the items the user may not use; a group keeps its remaining members and goes
// when none remain. True when anything was dropped.
bool ValidateShortcutList(QList<Json::Value>& items, const AppAllowedCheck& allowed)
{
    bool changed = false;
    // Runs from the end so that removing an item does not shift the ones still to be visited.
    for (int i = items.size() - 1; i >= 0; --i) {
        Json::Value& item = items[i];
        const int type = DesktopSettingsDocument::TypeOfShortcutItem(item);
        bool drop = false;
        // For these two types an item with "param" goes whatever the allowed check says; without
        // it, they are judged below like other apps. The type test comes first: a non-zero type
        // proves that the item is an object, which isMember needs.
        if ((type == 9 || type == 17) && item.isMember("param")) {
            drop = true;
        } else if (type == PW_SHORTCUT_GROUP) {
            QList<Json::Value> members;
            // Read through a const reference, because the non-const lookup would add a null
            // "subItems" to a group that has none.
            const Json::Value& subItems = static_cast<const Json::Value&>(item)["subItems"];
            if (IsArray(subItems))
                for (const Json::Value& sub : subItems)
                    members.append(sub);
            // Groups are checked from the inside out, at any depth. When one of three members is
            // refused, the group is rewritten with the other two and the list counts as changed
            // although the group itself stays.
            if (ValidateShortcutList(members, allowed)) {
                changed = true;
                Json::Value array(Json::arrayValue);
                for (const Json::Value& sub : members)
                    array.append(sub);
                item["subItems"] = array;
            }
            // Also true for a group whose "subItems" was missing or not an array. The group's own
            // type is never put to the allowed check; only its members decide.
            drop = members.isEmpty();
        } else {
            drop = !allowed(type);
        }
        if (drop) {
            items.removeAt(i);
            changed = true;
        }
    }
    return changed;
}
} // namespace

QList<int> DesktopSettingsDocument::DefaultAppOrder()
{
    // Serves both as the menu order of a new user and as the set from which CompleteAppOrder fills
    // gaps. Types 8 and 22 are not in it, so they appear in a menu only when the saved order names
    // them.
    return {1, 2, 5, 3, 6, 7, 4, 11, 9, 12, 10, 13, 14, 15, 16, 18, 20, 19, 21, 17, 23, 24, 25, 26};
}

QList<Json::Value> DesktopSettingsDocument::DefaultShortcutItems()
{
    QList<Json::Value> items;
    for (int type : {1, 2, 5, 3, 11, 10}) {
        // A shortcut needs no more than its class name; TypeOfShortcutItem recovers the type from
        // it.
        Json::Value item(Json::objectValue);
        item["className"] = InstanceClassName(type);
        items.append(item);
    }
    return items;
}

QList<int> DesktopSettingsDocument::DefaultAppCandidates()
{
    // Validate replaces a default app outside this list with 1, so 1 has to stay in it.
    return {1, 2, 3, 5};
}

std::string DesktopSettingsDocument::InstanceClassName(int appType)
{
    if (appType == PW_SHORTCUT_GROUP)
        return kGroupClassName;
    const std::string app = AppTypeToString(appType);
    // A type without a name gives an empty string instead of a prefix and suffix with nothing
    // between them, which would look like a class name.
    return app.empty() ? std::string() : kAppPrefix + app + kInstanceSuffix;
}

std::string DesktopSettingsDocument::WindowName(int appType)
{
    const std::string app = AppTypeToString(appType);
    return app.empty() ? std::string() : kAppPrefix + app + ".MainWindow";
}

int DesktopSettingsDocument::TypeFromClassName(const std::string& className)
{
    if (className == kGroupClassName)
        return PW_SHORTCUT_GROUP;
    const size_t fixed = kAppPrefix.size() + kInstanceSuffix.size();
    // The length test must come first. "ULVO.TQ.App.Instance" has 20 characters and matches both
    // the prefix (12) and the suffix (9), which share a dot; without the test, 20 - 21 would wrap
    // around as an unsigned length below.
    if (className.size() <= fixed || className.compare(0, kAppPrefix.size(), kAppPrefix) != 0 ||
        className.compare(className.size() - kInstanceSuffix.size(), kInstanceSuffix.size(), kInstanceSuffix) != 0)
        return 0;
    // For "ULVO.TQ.App.Foo.Instance", 24 characters long, this takes 24 - 21 = 3 characters from
    // position 12: "Foo".
    return AppStringToType(className.substr(kAppPrefix.size(), className.size() - fixed));
}

int DesktopSettingsDocument::TypeOfShortcutItem(const Json::Value& item)
{
    return IsObject(item) ? TypeFromClassName(ReadStdString(item["className"])) : 0;
}

DesktopSettingBlocks DesktopSettingsDocument::Read(const Json::Value& document, DesktopSettingValues& values,
                                                   const AppAllowedCheck& allowed)
{
    static const Json::Value emptyObject(Json::objectValue);
    // The document is only looked at through const references, so a missing key reads as null and
    // is not added. Anything that is not an object is replaced by the empty one, which lets the
    // reads below go on without further checks.
    const Json::Value& doc = IsObject(document) ? document : emptyObject;
    const Json::Value& desk = IsObject(doc[kDesktopKey]) ? doc[kDesktopKey] : emptyObject;
    // The fallbacks come from a fresh record and not from values, so a setting missing in this
    // document does not keep what an earlier load put there.
    const DesktopSettingValues defaults;

    values.shortcutItems.clear();
    // Absent and empty differ: without the member the user gets the default shortcuts, while an
    // empty array means a desktop without shortcuts and stays empty. A member of another type also
    // gives an empty list.
    if (desk.isMember("ShortcutItems")) {
        if (IsArray(desk["ShortcutItems"]))
            for (const Json::Value& item : desk["ShortcutItems"])
                values.shortcutItems.append(item);
    } else {
        values.shortcutItems = DefaultShortcutItems();
    }

    values.appViewOrder.clear();
    if (IsArray(desk["appview_order"])) {
        // Entries that are no class name are skipped, but duplicates stay in until Validate
        // removes them.
        for (const Json::Value& name : desk["appview_order"]) {
            if (name.type() != Json::stringValue)
                continue;
            const int type = TypeFromClassName(name.asString());
            if (type != 0)
                values.appViewOrder.append(type);
        }
    }
    // System always has its place in the menu, where the user may use it: appended only to be
    // taken out again by the validation, it would make every load store the settings anew.
    if (!values.appViewOrder.contains(11) && (!allowed || allowed(11)))
        values.appViewOrder.append(11);

    values.rememberWindowState = ReadBool(desk["rememberWindowState"], defaults.rememberWindowState);
    values.enableDefApp = ReadBool(desk["enableDefApp"], defaults.enableDefApp);
    // A string that is no class name gives 0 here, which Validate turns into 1; a value that is
    // not a string gives the default directly.
    values.defaultApp = desk["defaultApp"].type() == Json::stringValue
                            ? TypeFromClassName(desk["defaultApp"].asString())
                            : defaults.defaultApp;
    values.defaultAppFullScreen = ReadBool(desk["defaultAppFullScreen"], defaults.defaultAppFullScreen);
    values.displayTimeFromClient = ReadBool(desk["displayTimeFromClient"], defaults.displayTimeFromClient);
    values.videoBgColor = ReadInt(desk["videoBgColor"], defaults.videoBgColor);
    values.dispDuration = ReadInt(desk["dispDuration"], defaults.dispDuration);
    values.dispSnapshot = ReadBool(desk["dispSnapshot"], defaults.dispSnapshot);
    values.useFFmpegScale = ReadBool(desk["useFFmpegScale"], defaults.useFFmpegScale);
    values.preservePlayRate = ReadBool(desk["preservePlayRate"], defaults.preservePlayRate);
    values.autoLogoutEnable = ReadBool(desk["autoLogoutEnable"], defaults.autoLogoutEnable);
    values.autoLogoutIdleDuration = ReadInt(desk["autoLogoutIdleDuration"], defaults.autoLogoutIdleDuration);
    values.autoLogoutRefreshTimer = ReadBool(desk["autoLogoutRefreshTimer"], defaults.autoLogoutRefreshTimer);

    values.restoreList.clear();
    // Iterating the empty object yields nothing, so a missing or malformed list leaves restoreList
    // empty.
    for (const Json::Value& entry : IsArray(desk["restoreParams"]) ? desk["restoreParams"] : emptyObject)
        values.restoreList.append(ReadRestoreEntry(entry));

    // Unlike the settings above, the wallpaper keeps its previous values when the document has no
    // such member. The mini widget state behaves the same way.
    if (desk.isMember("wallpaper"))
        values.wallpaper = ReadWallpaper(desk["wallpaper"]);

    ReadMiniWidget(doc[kMiniWidgetKey], values.miniWidget);
    values.geometries = ReadGeometries(doc);

    const Json::Value& taskbar = IsObject(doc[kTaskbarKey]) ? doc[kTaskbarKey] : emptyObject;
    values.pinnedApps.clear();
    if (IsArray(taskbar["pined"])) {
        for (const Json::Value& pin : taskbar["pined"]) {
            const int type = IsObject(pin) ? TypeFromClassName(ReadStdString(pin["appName"])) : 0;
            if (type != 0)
                values.pinnedApps.append(type);
        }
    }
    values.enableResourceMonitor = ReadBool(taskbar["enableResourceMonitor"], defaults.enableResourceMonitor);

    // Runs last because it needs the finished menu order; its marks are the only ones Read
    // reports.
    return CompleteAppOrder(values, allowed);
}

DesktopSettingBlocks DesktopSettingsDocument::CompleteAppOrder(DesktopSettingValues& values,
                                                               const AppAllowedCheck& allowed)
{
    DesktopSettingBlocks blocks;
    // Keeps the user's own order and appends what is missing. With 1, 2, 5 and 11 allowed, an
    // order of 2, 1, 11 becomes 2, 1, 11, 5 and the desktop block is marked.
    for (int type : DefaultAppOrder()) {
        if (!values.appViewOrder.contains(type) && allowed(type)) {
            values.appViewOrder.append(type);
            blocks.desktop = true;
        }
    }
    return blocks;
}

DesktopSettingBlocks DesktopSettingsDocument::Validate(DesktopSettingValues& values, const AppAllowedCheck& allowed)
{
    DesktopSettingBlocks blocks;
    const QList<int> pinned = ValidAppList(values.pinnedApps, allowed);
    // A block is marked only when the check really changed something, so a second pass with the
    // same rights marks nothing. Pinned apps belong to the taskbar block, the other lists here to
    // the desktop block.
    if (pinned != values.pinnedApps) {
        values.pinnedApps = pinned;
        blocks.taskbar = true;
    }
    const QList<int> order = ValidAppList(values.appViewOrder, allowed);
    if (order != values.appViewOrder) {
        values.appViewOrder = order;
        blocks.desktop = true;
    }
    if (ValidateShortcutList(values.shortcutItems, allowed))
        blocks.desktop = true;
    // Also from the end, because entries are removed on the way. Entries that Read could not
    // identify have type 0 and are put to the same check.
    for (int i = values.restoreList.size() - 1; i >= 0; --i) {
        if (!allowed(values.restoreList.at(i).appType)) {
            values.restoreList.removeAt(i);
            blocks.desktop = true;
        }
    }
    if (!DefaultAppCandidates().contains(values.defaultApp)) {
        values.defaultApp = 1;
        blocks.desktop = true;
    }
    return blocks;
}

DesktopSettingBlocks DesktopSettingsDocument::SetDefaults(DesktopSettingValues& values, const AppAllowedCheck& allowed)
{
    const DesktopSettingValues defaults;
    values.pinnedApps.clear();
    values.shortcutItems = DefaultShortcutItems();
    values.appViewOrder = DefaultAppOrder();
    values.rememberWindowState = defaults.rememberWindowState;
    values.enableDefApp = defaults.enableDefApp;
    values.defaultApp = defaults.defaultApp;
    values.enableResourceMonitor = defaults.enableResourceMonitor;
    values.displayTimeFromClient = defaults.displayTimeFromClient;
    values.videoBgColor = defaults.videoBgColor;
    values.useFFmpegScale = defaults.useFFmpegScale;
    values.preservePlayRate = defaults.preservePlayRate;
    values.restoreList.clear();
    values.geometries.clear();
    values.dispSnapshot = defaults.dispSnapshot;
    values.dispDuration = defaults.dispDuration;
    values.miniWidget = defaults.miniWidget;
    // The default lists are the same for everyone, so the apps this user may not use are taken out
    // here. The marks tell only what this step removed: a user allowed every app in those lists
    // gets none.
    const DesktopSettingBlocks blocks = Validate(values, allowed);
    values.wallpaper = defaults.wallpaper;
    return blocks;
}

Json::Value DesktopSettingsDocument::DesktopBlock(const Json::Value& loadedDocument, const DesktopSettingValues& values)
{
    Json::Value block(Json::objectValue);
    // Begins with the loaded block so that members this code does not know are written back. Those
    // set below overwrite their old values.
    if (IsObject(loadedDocument) && IsObject(loadedDocument[kDesktopKey]))
        block = loadedDocument[kDesktopKey];

    Json::Value shortcuts(Json::arrayValue);
    // Shortcuts are kept as raw JSON from load to save, so their extra members survive too.
    for (const Json::Value& item : values.shortcutItems)
        shortcuts.append(item);
    block["ShortcutItems"] = shortcuts;

    Json::Value order(Json::arrayValue);
    for (int type : values.appViewOrder)
        order.append(InstanceClassName(type));
    block["appview_order"] = order;

    block["rememberWindowState"] = values.rememberWindowState;
    block["enableDefApp"] = values.enableDefApp;
    block["defaultApp"] = InstanceClassName(values.defaultApp);
    block["defaultAppFullScreen"] = values.defaultAppFullScreen;
    block["displayTimeFromClient"] = values.displayTimeFromClient;
    block["videoBgColor"] = values.videoBgColor;
    block["dispDuration"] = values.dispDuration;
    block["dispSnapshot"] = values.dispSnapshot;
    block["useFFmpegScale"] = values.useFFmpegScale;
    block["preservePlayRate"] = values.preservePlayRate;

    Json::Value restore(Json::arrayValue);
    for (const WindowRestoreState& state : values.restoreList)
        restore.append(RestoreEntry(state));
    block["restoreParams"] = restore;

    const DesktopWallpaperValues& wp = values.wallpaper;
    // Built anew rather than from the loaded block, so unknown members inside "wallpaper" are not
    // carried over.
    Json::Value wallpaper(Json::objectValue);
    wallpaper["wallpaper_type"] = wp.type == DESKTOP_WALLPAPER_TYPE_HISTORY ? "history" : "default";
    wallpaper["customize_color"] = wp.customizeColor;
    wallpaper["customize_wallpaper"] = wp.customizeWallpaper;
    wallpaper["text_color"] = wp.textColor.toStdString();
    wallpaper["background_color"] = wp.backgroundColor.toStdString();
    wallpaper["wallpaper_position"] = WallpaperPosToString(wp.position).toStdString();
    wallpaper["wallpaper_path"] = wp.path.toStdString();
    wallpaper["newImage"] = true;
    block["wallpaper"] = wallpaper;

    block["autoLogoutEnable"] = values.autoLogoutEnable;
    block["autoLogoutIdleDuration"] = values.autoLogoutIdleDuration;
    block["autoLogoutRefreshTimer"] = values.autoLogoutRefreshTimer;
    return block;
}

Json::Value DesktopSettingsDocument::TaskbarBlock(const DesktopSettingValues& values)
{
    Json::Value pinned(Json::arrayValue);
    for (int type : values.pinnedApps) {
        Json::Value entry(Json::objectValue);
        // Only "appName" is read back by Read; "windowName" is written beside it.
        entry["appName"] = InstanceClassName(type);
        entry["windowName"] = WindowName(type);
        pinned.append(entry);
    }
    Json::Value block(Json::objectValue);
    // The spelling of this key is part of the stored format: Read looks for exactly the same one,
    // and changing either side alone would lose the pinned apps.
    block["pined"] = pinned;
    block["enableResourceMonitor"] = values.enableResourceMonitor;
    return block;
}

Json::Value DesktopSettingsDocument::MiniWidgetBlock(const Json::Value& loadedDocument,
                                                     const MiniWidgetPanelState& state)
{
    Json::Value block(Json::objectValue);
    if (IsObject(loadedDocument) && IsObject(loadedDocument[kMiniWidgetKey]))
        block = loadedDocument[kMiniWidgetKey];

    // Creates or repairs both levels in place while keeping other members the loaded block has
    // there.
    Json::Value& ws = ObjectMember(ObjectMember(block, "restoreParams"), "windowState");
    ws["docked"] = state.docked;
    ws["minimized"] = state.minimized;
    ws["height"] = state.height;
    ws["pageX"] = state.pageX;
    ws["pageY"] = state.pageY;

    Json::Value& rsp = ObjectMember(block, "restoreSizePos");
    rsp["fromRestore"] = state.fromRestore;
    rsp["height"] = state.height;
    rsp["pageX"] = state.pageX;
    rsp["pageY"] = state.pageY;
    rsp["dockPos"] = state.dockPos;

    if (state.moduleList.isEmpty()) {
        // An empty list is stored as null, which ReadMiniWidget reads as no modules. Leaving the
        // member out would instead keep whatever modules the reader already had.
        block["modulelist"] = Json::Value(Json::nullValue);
    } else {
        Json::Value list(Json::arrayValue);
        for (const QString& name : state.moduleList)
            list.append(name.toStdString());
        block["modulelist"] = list;
    }
    return block;
}

Json::Value DesktopSettingsDocument::GeometryMember(int appType, const WindowRestoreState& state)
{
    Json::Value rsp(Json::objectValue);
    rsp["maximized"] = state.maximized;
    rsp["fromRestore"] = true;
    rsp["pageX"] = state.geometry.x();
    rsp["pageY"] = state.geometry.y();
    // Types outside 1 to 26 are stored without a size. ReadGeometries then finds neither value and
    // gives -1 for both, the mark for the window's own size.
    if (appType >= 1 && appType <= 26) {
        rsp["width"] = state.geometry.width();
        rsp["height"] = state.geometry.height();
    }
    // Returns only the value; the caller stores it under the app's class name at the top level,
    // where ReadGeometries looks for it.
    Json::Value member(Json::objectValue);
    member["restoreSizePos"] = rsp;
    return member;
}

Json::Value DesktopSettingsDocument::RestoreEntry(const WindowRestoreState& state)
{
    Json::Value ws(Json::objectValue);
    // Flags are written only where needed: a maximized window stores both, a merely minimized one
    // stores "minimized" alone, and a normal one stores neither. ReadRestoreEntry takes an absent
    // flag as false, so all three cases come back unchanged.
    if (state.maximized) {
        ws["maximized"] = true;
        ws["minimized"] = state.minimized;
    } else if (state.minimized) {
        ws["minimized"] = true;
    }
    ws["pageX"] = state.geometry.x();
    ws["pageY"] = state.geometry.y();
    ws["width"] = state.geometry.width();
    ws["height"] = state.geometry.height();
    Json::Value entry(Json::objectValue);
    entry["className"] = InstanceClassName(state.appType);
    // The chained lookups create the "params" object on the way, giving the nesting that
    // ReadRestoreEntry expects.
    entry["params"]["windowState"] = ws;
    return entry;
}

QString DesktopSettingsDocument::WallpaperPosToString(int position)
{
    switch (position) {
    case DESKTOP_WALLPAPER_FILL:
        return QStringLiteral("fill");
    case DESKTOP_WALLPAPER_FIT:
        return QStringLiteral("fit");
    case DESKTOP_WALLPAPER_STRETCH:
        return QStringLiteral("stretch");
    case DESKTOP_WALLPAPER_TILE:
        return QStringLiteral("tile");
    // Covers the centre position itself and any integer outside the enum, so what is stored is one
    // of the five known words.
    default:
        return QStringLiteral("center");
    }
}

DESKTOP_WALLPAPER_POS DesktopSettingsDocument::WallpaperPosFromString(const QString& text)
{
    if (text == QLatin1String("fill"))
        return DESKTOP_WALLPAPER_FILL;
    if (text == QLatin1String("fit"))
        return DESKTOP_WALLPAPER_FIT;
    if (text == QLatin1String("stretch"))
        return DESKTOP_WALLPAPER_STRETCH;
    if (text == QLatin1String("tile"))
        return DESKTOP_WALLPAPER_TILE;
    // Unknown words end here as well. The comparison is case-sensitive, so "Fill" is read as
    // centre and would be saved as "center" next time.
    return DESKTOP_WALLPAPER_CENTER;
}
