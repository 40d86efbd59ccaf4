// The desktop settings document: each member read with its type rule and default,
// the user's rights applied, and the blocks written back as the server expects them.
#include "lib/Json/UlvoJson.h"
#include "main/desktop/TaskBar/DesktopDocumentBound.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"

#include <QtTest>

namespace {
Json::Value SettingsJson(const char* text)
{
    Json::Value v;
    Json::Reader().parse(std::string(text), v);
    return v;
}

std::string Name(int type)
{
    return DesktopSettingsDocument::InstanceClassName(type);
}

// Every named app is allowed; a few rows deny some.
AppAllowedCheck AllowAllBut(QList<int> denied)
{
    // The list is captured by value, so the check stays valid after this function has returned.
    return [denied](int type) {
        // Type 22 is the shortcut group, which is no app of its own, so the check refuses it and a
        // group has to be judged by its members.
        return type > 0 && type != 22 && !DesktopSettingsDocument::InstanceClassName(type).empty() &&
               !denied.contains(type);
    };
}

// A desktop block whose menu order already holds every app, so reading it writes nothing by itself.
Json::Value FullDesktop()
{
    // DefaultAppOutsideCandidates depends on this: with an incomplete order the block could be
    // flagged for writing for a reason other than the one under test.
    Json::Value desk(Json::objectValue);
    Json::Value order(Json::arrayValue);
    for (int type : DesktopSettingsDocument::DefaultAppOrder())
        order.append(Name(type));
    desk["appview_order"] = order;
    return desk;
}

// Looks a setting up by its JSON key and returns it as an int, with booleans as 0 or 1, so one
// table can hold rows for both kinds.
int ValueOf(const DesktopSettingValues& v, const QString& key)
{
    if (key == "rememberWindowState")
        return v.rememberWindowState;
    if (key == "enableDefApp")
        return v.enableDefApp;
    if (key == "displayTimeFromClient")
        return v.displayTimeFromClient;
    if (key == "videoBgColor")
        return v.videoBgColor;
    if (key == "dispDuration")
        return v.dispDuration;
    if (key == "dispSnapshot")
        return v.dispSnapshot;
    if (key == "autoLogoutIdleDuration")
        return v.autoLogoutIdleDuration;
    if (key == "preservePlayRate")
        return v.preservePlayRate;
    // No row expects this number, so a key that is missing from the chain above fails its test
    // instead of passing by chance.
    return -1000;
}
} // namespace

// Read fills the values from the server's document and returns which blocks must be written back;
// Validate then applies the user's rights to the held values and reports the same way. The Block
// functions go the other way and build JSON from the values. Most tests here follow one stretch of
// that path, with a check from AllowAllBut as the user's rights.
class TestDesktopSettings : public QObject
{
    Q_OBJECT
private slots:
    void ClassNamesRoundTrip_data();
    void ClassNamesRoundTrip();
    void MemberTypeRules_data();
    void MemberTypeRules();
    void MissingDesktopTakesDefaults();
    void DefaultAppOutsideCandidates_data();
    void DefaultAppOutsideCandidates();
    void RightsDropShortcutsPinsAndRestores();
    void GroupWithoutAllowedMembersGoes();
    void PinsDropUnknownAndRepeats();
    void WallpaperValues_data();
    void WallpaperValues();
    void MissingWallpaperKeepsValues();
    void MiniWidgetOnlyPresentValues();
    void EmptyModuleListWrittenAsNull();
    void GeometryMembers();
    void GeometryWrittenPerType_data();
    void GeometryWrittenPerType();
    void DesktopBlockKeepsUnknownMembers();
    void RestoreEntryShapes_data();
    void RestoreEntryShapes();
    void ResetKeepsFullScreenAndAutoLogout();
    void AnyDocumentReadsWithoutHarm_data();
    void DocumentShortcutsCounted_data();
    void DocumentShortcutsCounted();
    void AnyDocumentReadsWithoutHarm();
};

// Type 0 means that the name belongs to no app. A name counts only as a whole: the window name of
// a known app, its bare name, or the prefix and suffix with nothing between them all give 0.
void TestDesktopSettings::ClassNamesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("live view") << "ULVO.TQ.App.Liveview.Instance" << 1;
    QTest::newRow("transactions") << "ULVO.TQ.App.Transactions.Instance" << 26;
    QTest::newRow("group") << "ULVO.UXB.VirtualGroup" << 22;
    QTest::newRow("window name is no instance") << "ULVO.TQ.App.Liveview.MainWindow" << 0;
    QTest::newRow("bare app string") << "Liveview" << 0;
    QTest::newRow("unknown app") << "ULVO.TQ.App.Nowhere.Instance" << 0;
    QTest::newRow("prefix and suffix only") << "ULVO.TQ.App..Instance" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestDesktopSettings::ClassNamesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(DesktopSettingsDocument::TypeFromClassName(name.toStdString()), type);
    // Many names give 0, so there is no way back from it and only real types are turned into a
    // name again.
    if (type != 0)
        QCOMPARE(QString::fromStdString(DesktopSettingsDocument::InstanceClassName(type)), name);
}

// A boolean member takes true, false or an integer; an integer member takes only an integer that
// fits 32 bits. Anything else gives the member's default.
void TestDesktopSettings::MemberTypeRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("expected");
    QTest::newRow("bool from integer 1") << "rememberWindowState"
                                         << "1" << 1;
    QTest::newRow("bool from string is default") << "rememberWindowState"
                                                 << "\"yes\"" << 0;
    QTest::newRow("bool true") << "enableDefApp"
                               << "true" << 1;
    // The default here is true, so the result 1 shows that 0.0 was refused and not converted to
    // false.
    QTest::newRow("bool from real is default") << "displayTimeFromClient"
                                               << "0.0" << 1;
    QTest::newRow("bool from integer 0") << "displayTimeFromClient"
                                         << "0" << 0;
    QTest::newRow("int 2") << "videoBgColor"
                           << "2" << 2;
    // 2.0 is stored as a real number and is refused although its value is whole, so the rule goes
    // by the stored type.
    QTest::newRow("int from real is default") << "videoBgColor"
                                              << "2.0" << 0;
    QTest::newRow("int from string is default") << "videoBgColor"
                                                << "\"2\"" << 0;
    QTest::newRow("int beyond 32 bits is default") << "videoBgColor"
                                                   << "4294967296" << 0;
    // Negative numbers are kept as they are; the type rule does not limit the range.
    QTest::newRow("int negative") << "dispDuration"
                                  << "-1" << -1;
    QTest::newRow("int null is default") << "autoLogoutIdleDuration"
                                         << "null" << 10;
    // A conversion would give 1; the result is the default 3.
    QTest::newRow("int from bool is default") << "dispDuration"
                                              << "true" << 3;
    // An empty text stands for a member that is left out of the document altogether.
    QTest::newRow("bool missing is default") << "preservePlayRate"
                                             << "" << 1;
}

void TestDesktopSettings::MemberTypeRules()
{
    QFETCH(QString, key);
    QFETCH(QString, json);
    QFETCH(int, expected);
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    // Parsing an empty text would not give a missing member, so the key is added only when there
    // is something to parse.
    if (!json.isEmpty())
        doc["Desktop"][key.toStdString()] = SettingsJson(json.toUtf8().constData());
    DesktopSettingValues values;
    values.videoBgColor = 5; // a held value is replaced by the default, not kept
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    QCOMPARE(ValueOf(values, key), expected);
}

// With no Desktop block every desktop setting checked here falls back to its default, also those
// that held something else before, and the block is flagged so that the defaults get written.
void TestDesktopSettings::MissingDesktopTakesDefaults()
{
    DesktopSettingValues values;
    values.rememberWindowState = true;
    // The list is emptied first, so the six items found later must come from Read and not from the
    // struct's own start values.
    values.shortcutItems.clear();
    const DesktopSettingBlocks blocks = DesktopSettingsDocument::Read(SettingsJson("{}"), values, AllowAllBut({9}));
    QVERIFY(blocks.desktop);
    QCOMPARE(values.rememberWindowState, false);
    QCOMPARE(values.shortcutItems, DesktopSettingsDocument::DefaultShortcutItems());
    QCOMPARE(values.shortcutItems.size(), 6);
    QCOMPARE(values.shortcutItems.at(4)["className"].asString(), std::string("ULVO.TQ.App.System.Instance"));
    // System first, then every allowed app of the default order.
    QList<int> expected{11};
    // 11 already stands at the front and 9 is denied, so both are passed over; the others keep
    // their default order.
    for (int type : DesktopSettingsDocument::DefaultAppOrder())
        if (type != 11 && type != 9)
            expected.append(type);
    QCOMPARE(values.appViewOrder, expected);

    // A document that is not an object reads the same way.
    DesktopSettingValues fromArray;
    DesktopSettingsDocument::Read(SettingsJson("[1,2]"), fromArray, AllowAllBut({9}));
    QCOMPARE(fromArray.appViewOrder, expected);
}

// "written" tells whether the desktop block has to be saved because the stored default app was
// replaced.
void TestDesktopSettings::DefaultAppOutsideCandidates_data()
{
    QTest::addColumn<QString>("defaultApp");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("written");
    // The log app is known and allowed here, yet it may not be the default app, so the choice
    // falls back to 1, the live view.
    QTest::newRow("log is no candidate") << "ULVO.TQ.App.Log.Instance" << 1 << true;
    QTest::newRow("timeline stays") << "ULVO.TQ.App.Timeline.Instance" << 2 << false;
    QTest::newRow("recordings stays") << "ULVO.TQ.App.Event.Instance" << 3 << false;
    QTest::newRow("unknown name") << "ULVO.TQ.App.Nowhere.Instance" << 1 << true;
}

void TestDesktopSettings::DefaultAppOutsideCandidates()
{
    QFETCH(QString, defaultApp);
    QFETCH(int, expected);
    QFETCH(bool, written);
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    doc["Desktop"]["defaultApp"] = defaultApp.toStdString();
    DesktopSettingValues values;
    const AppAllowedCheck allowed = AllowAllBut({});
    DesktopSettingBlocks blocks = DesktopSettingsDocument::Read(doc, values, allowed);
    // Either step may be the one that replaces the app, so the flags of both are joined before
    // they are checked.
    blocks |= DesktopSettingsDocument::Validate(values, allowed);
    QCOMPARE(values.defaultApp, expected);
    QCOMPARE(blocks.desktop, written);
    QCOMPARE(blocks.taskbar, false);
}

// One document carries denied apps in each list that depends on rights: shortcuts, group members,
// windows to restore, pins and the app menu order. Read and Validate get the same check, as they
// would for one user.
void TestDesktopSettings::RightsDropShortcutsPinsAndRestores()
{
    // A user without the system (11), log (4) and users (9) apps.
    Json::Value doc = SettingsJson(R"({
      "Desktop": {
        "ShortcutItems": [
          {"className": "ULVO.TQ.App.Liveview.Instance", "param": {"itemId": 3}, "title": "Lobby"},
          {"className": "ULVO.TQ.App.System.Instance"},
          {"className": "ULVO.TQ.App.User.Instance"},
          {"className": "ULVO.TQ.App.AxisAcsCtrler.Instance", "param": {}},
          "not an object",
          {"className": "ULVO.UXB.VirtualGroup", "title": "New Group",
           "subItems": [{"className": "ULVO.TQ.App.Camera.Instance"}, {"className": "ULVO.TQ.App.Log.Instance"}]}
        ],
        "restoreParams": [
          {"className": "ULVO.TQ.App.Log.Instance", "params": {"windowState": {"pageX": 1}}},
          {"className": "ULVO.TQ.App.Camera.Instance", "params": {"windowState": {"pageX": 2}}}
        ]
      },
      "taskbar": {"pined": [{"appName": "ULVO.TQ.App.Log.Instance"}, {"appName": "ULVO.TQ.App.Camera.Instance"}]}
    })");
    DesktopSettingValues values;
    const AppAllowedCheck allowed = AllowAllBut({4, 9, 11});
    DesktopSettingsDocument::Read(doc, values, allowed);
    // Only the flags of Validate are kept, so they show that applying the rights changed both
    // blocks.
    const DesktopSettingBlocks blocks = DesktopSettingsDocument::Validate(values, allowed);
    QVERIFY(blocks.desktop);
    QVERIFY(blocks.taskbar);

    // Kept: the live view with its launch parameter (whole item) and the group with its
    // allowed member. Dropped: system and users (no right), door access with a parameter,
    // the item that is no object.
    QCOMPARE(values.shortcutItems.size(), 2);
    QCOMPARE(values.shortcutItems.at(0)["title"].asString(), std::string("Lobby"));
    QCOMPARE(values.shortcutItems.at(0)["param"]["itemId"].asInt(), 3);
    const Json::Value& group = values.shortcutItems.at(1);
    QCOMPARE(group["title"].asString(), std::string("New Group"));
    // The group itself is type 22, which the check refuses; it stays because one of its two
    // members, the camera, is allowed.
    QCOMPARE(group["subItems"].size(), 1u);
    QCOMPARE(group["subItems"][0]["className"].asString(), std::string("ULVO.TQ.App.Camera.Instance"));
    QCOMPARE(values.restoreList.size(), 1);
    // Type 5 is the camera. The log entry stood before it in the document and is gone, so the
    // camera moves to index 0.
    QCOMPARE(values.restoreList.at(0).appType, 5);
    QCOMPARE(values.pinnedApps, QList<int>{5});
    // Even the system app, which otherwise leads the order, is left out when the user has no right
    // to it.
    QVERIFY(!values.appViewOrder.contains(4));
    QVERIFY(!values.appViewOrder.contains(11));
}

// A group lives as long as something allowed is left in it. The first loses its only member, the
// second has a text where the list should be, and the third holds a group whose member is allowed,
// so the rule works through nested groups.
void TestDesktopSettings::GroupWithoutAllowedMembersGoes()
{
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    doc["Desktop"]["ShortcutItems"] = SettingsJson(R"([
      {"className": "ULVO.UXB.VirtualGroup", "subItems": [{"className": "ULVO.TQ.App.Log.Instance"}]},
      {"className": "ULVO.UXB.VirtualGroup", "subItems": "broken"},
      {"className": "ULVO.UXB.VirtualGroup", "subItems": [
        {"className": "ULVO.UXB.VirtualGroup", "subItems": [{"className": "ULVO.TQ.App.Snapshot.Instance"}]}]}
    ])");
    DesktopSettingValues values;
    const AppAllowedCheck allowed = AllowAllBut({4});
    DesktopSettingsDocument::Read(doc, values, allowed);
    // FullDesktop already has a complete menu order, so the flag comes from the groups that were
    // removed.
    QVERIFY(DesktopSettingsDocument::Validate(values, allowed).desktop);
    QCOMPARE(values.shortcutItems.size(), 1);
    QCOMPARE(values.shortcutItems.at(0)["subItems"][0]["subItems"][0]["className"].asString(),
             std::string("ULVO.TQ.App.Snapshot.Instance"));
}

void TestDesktopSettings::PinsDropUnknownAndRepeats()
{
    // The list holds a repeat, an unknown app and a number, so that each reason for dropping an
    // entry occurs once.
    Json::Value doc = SettingsJson(R"({"taskbar": {"pined": [
      {"appName": "ULVO.TQ.App.Camera.Instance"}, {"appName": "ULVO.TQ.App.Nowhere.Instance"}, 7,
      {"appName": "ULVO.TQ.App.Liveview.Instance"}, {"appName": "ULVO.TQ.App.Camera.Instance"}],
      "enableResourceMonitor": 1}})");
    doc["Desktop"] = FullDesktop();
    DesktopSettingValues values;
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    // Read drops what it cannot turn into an app, the unknown name and the 7, but leaves the
    // repeated camera in.
    QCOMPARE(values.pinnedApps, (QList<int>{5, 1, 5}));
    QVERIFY(DesktopSettingsDocument::Validate(values, AllowAllBut({})).taskbar);
    // Validate removes the repeat and keeps the first occurrence, so 5, 1, 5 becomes 5, 1 and the
    // user's order stays.
    QCOMPARE(values.pinnedApps, (QList<int>{5, 1}));
    QCOMPARE(values.enableResourceMonitor, true);

    const Json::Value block = DesktopSettingsDocument::TaskbarBlock(values);
    QCOMPARE(block["pined"].size(), 2u);
    QCOMPARE(block["pined"][1]["appName"].asString(), std::string("ULVO.TQ.App.Liveview.Instance"));
    // Only appName was in the document; the window name is derived from the type when the block is
    // written.
    QCOMPARE(block["pined"][1]["windowName"].asString(), std::string("ULVO.TQ.App.Liveview.MainWindow"));
    QCOMPARE(block["enableResourceMonitor"].asBool(), true);
}

// Positions and types are compared with upper and lower case kept apart: "TILE" becomes center and
// "History" becomes the default type 0. Only "history" gives type 1.
void TestDesktopSettings::WallpaperValues_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("expectedPos");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QString>("writtenPos");
    QTest::newRow("tile history") << "tile"
                                  << "history" << 4 << 1 << "tile";
    QTest::newRow("fill default") << "fill"
                                  << "default" << 1 << 0 << "fill";
    QTest::newRow("fit") << "fit"
                         << "" << 2 << 0 << "fit";
    QTest::newRow("stretch") << "stretch"
                             << "x" << 3 << 0 << "stretch";
    QTest::newRow("unknown position is center") << "TILE"
                                                << "History" << 0 << 0 << "center";
}

void TestDesktopSettings::WallpaperValues()
{
    QFETCH(QString, position);
    QFETCH(QString, type);
    QFETCH(int, expectedPos);
    QFETCH(int, expectedType);
    QFETCH(QString, writtenPos);
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    // Asking for a missing key through a non-const value creates it, so this line adds the
    // wallpaper member that the next lines fill.
    Json::Value& wp = doc["Desktop"]["wallpaper"];
    wp["wallpaper_position"] = position.toStdString();
    wp["wallpaper_type"] = type.toStdString();
    wp["text_color"] = 12; // wrong type: default
    DesktopSettingValues values;
    values.wallpaper.textColor = "#123456";
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    QCOMPARE(int(values.wallpaper.position), expectedPos);
    QCOMPARE(values.wallpaper.type, expectedType);
    QCOMPARE(values.wallpaper.textColor, QStringLiteral("#FFFFFF"));
    // background_color is not in the block at all and also takes its default. Once the wallpaper
    // block exists, missing and wrong members are treated alike.
    QCOMPARE(values.wallpaper.backgroundColor, QStringLiteral("#0079BC"));

    // The position is written from the parsed value, so an unknown text from the document is
    // replaced by "center" and not sent back.
    const Json::Value written = DesktopSettingsDocument::DesktopBlock(doc, values)["wallpaper"];
    QCOMPARE(QString::fromStdString(written["wallpaper_position"].asString()), writtenPos);
    QCOMPARE(written["wallpaper_type"].asString(), std::string(expectedType == 1 ? "history" : "default"));
    // This member was not in the document that was read; DesktopBlock adds it.
    QCOMPARE(written["newImage"].asBool(), true);
}

// A Desktop block without a wallpaper member leaves the held wallpaper alone, unlike plain
// settings such as videoBgColor, which go back to their defaults when missing.
void TestDesktopSettings::MissingWallpaperKeepsValues()
{
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    DesktopSettingValues values;
    values.wallpaper.position = DESKTOP_WALLPAPER_TILE;
    values.wallpaper.path = "/a.png";
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    QCOMPARE(values.wallpaper.position, DESKTOP_WALLPAPER_TILE);
    QCOMPARE(values.wallpaper.path, QStringLiteral("/a.png"));
    // A number outside the known positions is written as center, the same fallback that reading
    // uses.
    QCOMPARE(DesktopSettingsDocument::WallpaperPosToString(9), QStringLiteral("center"));
}

// The panel's numbers follow a third rule: a missing member keeps the held value, and a member of
// the wrong type takes the default. pageX and pageY show the two cases side by side.
void TestDesktopSettings::MiniWidgetOnlyPresentValues()
{
    DesktopSettingValues values;
    values.miniWidget.pageX = 5;
    Json::Value doc = SettingsJson(R"({"ULVO.UXB._Widget.Instance": {
        "modulelist": ["ULVO.TQ.App.Client.Widget", 4, "ULVO.TQ.App.HomeMode.Widget"],
        "restoreParams": {"windowState": {"docked": 1}},
        "restoreSizePos": {"height": 200, "dockPos": -1, "pageY": "9"}}})");
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    const MiniWidgetPanelState& s = values.miniWidget;
    // The number between the two names is skipped, and the names around it keep their order.
    QCOMPARE(s.moduleList, (QStringList{"ULVO.TQ.App.Client.Widget", "ULVO.TQ.App.HomeMode.Widget"}));
    // The integer 1 counts as true, as it does for the desktop's booleans.
    QCOMPARE(s.docked, true);
    QCOMPARE(s.minimized, false);
    QCOMPARE(s.height, 200);
    QCOMPARE(s.dockPos, -1);
    QCOMPARE(s.pageX, 5);   // missing: unchanged
    QCOMPARE(s.pageY, 631); // present with the wrong type: default

    // A missing block leaves everything; "modulelist": null empties the list.
    DesktopSettingsDocument::Read(SettingsJson("{}"), values, AllowAllBut({}));
    QCOMPARE(values.miniWidget.height, 200);
    // Null is a real value here, an emptied panel, and must not be taken for a missing list.
    // EmptyModuleListWrittenAsNull checks the writing side of the same rule.
    DesktopSettingsDocument::Read(SettingsJson(R"({"ULVO.UXB._Widget.Instance": {"modulelist": null}})"), values,
                                  AllowAllBut({}));
    QVERIFY(values.miniWidget.moduleList.isEmpty());
}

void TestDesktopSettings::EmptyModuleListWrittenAsNull()
{
    // The loaded block has a member this client does not know and a restoreParams of the wrong
    // type. The first must survive the writing and the second must be replaced by an object.
    const Json::Value loaded =
        SettingsJson(R"({"ULVO.UXB._Widget.Instance": {"webOnly": 7, "restoreParams": "broken"}})");
    MiniWidgetPanelState state;
    state.moduleList.clear();
    state.docked = true;
    state.height = 250;
    const Json::Value block = DesktopSettingsDocument::MiniWidgetBlock(loaded, state);
    // The presence is checked apart from the value, because reading a missing key from a const
    // Json::Value also returns null.
    QVERIFY(block.isMember("modulelist"));
    QCOMPARE(block["modulelist"].type(), Json::nullValue);
    QCOMPARE(block["webOnly"].asInt(), 7);
    QCOMPARE(block["restoreParams"]["windowState"]["docked"].asBool(), true);
    QCOMPARE(block["restoreParams"]["windowState"]["height"].asInt(), 250);
    QCOMPARE(block["restoreSizePos"]["fromRestore"].asBool(), true);
    // The test never sets dockPos, so the 1 is the start value of MiniWidgetPanelState.
    QCOMPARE(block["restoreSizePos"]["dockPos"].asInt(), 1);

    Json::Value doc(Json::objectValue);
    doc["ULVO.UXB._Widget.Instance"] = block;
    DesktopSettingValues values;
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    // Reading the written block back must give an equal state, which ties the writer's key names
    // to the reader's and turns the null back into an empty list.
    QVERIFY(values.miniWidget == state);
}

// An entry counts when its name is a known app and restoreSizePos is an object or null. A text, a
// missing member, an unknown app and an array in place of the block are all passed over, which
// leaves the live view and the camera.
void TestDesktopSettings::GeometryMembers()
{
    Json::Value doc = SettingsJson(R"({
      "ULVO.TQ.App.Liveview.Instance": {"restoreSizePos": {"maximized": true, "pageX": 15, "pageY": 25,
                                                           "width": 1024, "height": 700}},
      "ULVO.TQ.App.Camera.Instance": {"restoreSizePos": null},
      "ULVO.TQ.App.Log.Instance": {"restoreSizePos": "broken"},
      "ULVO.TQ.App.Event.Instance": {"other": 1},
      "ULVO.TQ.App.Nowhere.Instance": {"restoreSizePos": {}},
      "ULVO.TQ.App.System.Instance": [1],
      "Desktop": {}
    })");
    DesktopSettingValues values;
    // Type 7 is not in the document, so the size of 2 below also proves that Read rebuilds the map
    // and does not add to it.
    values.geometries.insert(7, WindowRestoreState());
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    QCOMPARE(values.geometries.size(), 2);
    QCOMPARE(values.geometries.value(1).geometry, QRect(15, 25, 1024, 700));
    QCOMPARE(values.geometries.value(1).maximized, true);
    // A null restoreSizePos still makes an entry, with -1 for every part of the place and size.
    QCOMPARE(values.geometries.value(5).geometry, QRect(-1, -1, -1, -1));
    QCOMPARE(values.geometries.value(5).appType, 5);
}

// The options and joystick windows, 28 and 29, are written with their place only; the other two
// rows also get a width and a height.
void TestDesktopSettings::GeometryWrittenPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withSize");
    QTest::newRow("live view") << 1 << true;
    QTest::newRow("transactions") << 26 << true;
    QTest::newRow("options") << 28 << false;
    QTest::newRow("joystick") << 29 << false;
}

void TestDesktopSettings::GeometryWrittenPerType()
{
    QFETCH(int, type);
    QFETCH(bool, withSize);
    // The state's appType is not set, since GeometryMember goes by the type it is given.
    WindowRestoreState state;
    state.geometry = QRect(3, 4, 500, 400);
    const Json::Value rsp = DesktopSettingsDocument::GeometryMember(type, state)["restoreSizePos"];
    QCOMPARE(rsp["pageX"].asInt(), 3);
    QCOMPARE(rsp["pageY"].asInt(), 4);
    QCOMPARE(rsp["fromRestore"].asBool(), true);
    QCOMPARE(rsp["maximized"].asBool(), false);
    QCOMPARE(rsp.isMember("width"), withSize);
    QCOMPARE(rsp.isMember("height"), withSize);
}

// DesktopBlock starts from the loaded block and writes the held values over it. Members that only
// the web client uses are thus sent back unchanged and not lost on each save.
void TestDesktopSettings::DesktopBlockKeepsUnknownMembers()
{
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    doc["Desktop"]["webOnlyOption"]["keep"] = "me";
    doc["Desktop"]["videoBgColor"] = 1;
    DesktopSettingValues values;
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    // The document says 1 and the value is changed to 0 after reading, so the 0 in the block shows
    // that the held value wins.
    values.videoBgColor = 0;
    // Pins belong to the taskbar block; the check for "pined" below makes sure that they do not
    // end up in this one.
    values.pinnedApps = {1};
    const Json::Value block = DesktopSettingsDocument::DesktopBlock(doc, values);
    QCOMPARE(block["webOnlyOption"]["keep"].asString(), std::string("me"));
    QCOMPARE(block["videoBgColor"].asInt(), 0);
    for (const char* key :
         {"ShortcutItems", "appview_order", "rememberWindowState", "enableDefApp", "defaultApp", "defaultAppFullScreen",
          "displayTimeFromClient", "videoBgColor", "dispDuration", "dispSnapshot", "useFFmpegScale", "preservePlayRate",
          "restoreParams", "wallpaper", "autoLogoutEnable", "autoLogoutIdleDuration", "autoLogoutRefreshTimer"})
        QVERIFY2(block.isMember(key), key);
    // There is nothing to restore here, and the member must still be an empty array and not null.
    QCOMPARE(block["restoreParams"].type(), Json::arrayValue);
    QCOMPARE(block["defaultApp"].asString(), std::string("ULVO.TQ.App.Liveview.Instance"));
    // A stored order is kept as it was read; System is moved to the front only when the order is
    // built from the defaults.
    QCOMPARE(block["appview_order"][0].asString(), std::string("ULVO.TQ.App.Liveview.Instance"));
    QVERIFY(!block.isMember("pined"));

    // No loaded document: the block is built from the values alone.
    const Json::Value bare = DesktopSettingsDocument::DesktopBlock(Json::Value(), values);
    QVERIFY(!bare.isMember("webOnlyOption"));
    // 17 is the number of keys in the list above, so a setting added to the block needs a change
    // in both places.
    QCOMPARE(bare.size(), 17u);
}

// A maximized window writes both flags, a window that is only minimized writes just that one, and
// a normal window writes neither.
void TestDesktopSettings::RestoreEntryShapes_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QString>("keys");
    QTest::newRow("maximized") << true << false << "maximized=1 minimized=0";
    QTest::newRow("maximized and minimized") << true << true << "maximized=1 minimized=1";
    QTest::newRow("minimized") << false << true << "minimized=1";
    QTest::newRow("normal") << false << false << "";
}

void TestDesktopSettings::RestoreEntryShapes()
{
    QFETCH(bool, maximized);
    QFETCH(bool, minimized);
    QFETCH(QString, keys);
    WindowRestoreState state{2, maximized, minimized, QRect(1, 2, 300, 200)};
    const Json::Value entry = DesktopSettingsDocument::RestoreEntry(state);
    QCOMPARE(entry["className"].asString(), std::string("ULVO.TQ.App.Timeline.Instance"));
    const Json::Value& ws = entry["params"]["windowState"];
    QStringList shown;
    // A missing flag and a false one must look different, so a flag is listed only when the key is
    // present. The fixed order of the keys makes the joined text comparable.
    for (const char* key : {"maximized", "minimized"})
        if (ws.isMember(key))
            shown << QStringLiteral("%1=%2").arg(key).arg(int(ws[key].asBool()));
    QCOMPARE(shown.join(' '), keys);
    QCOMPARE(ws["width"].asInt(), 300);
    QCOMPARE(ws["pageY"].asInt(), 2);

    // Read back it is the same entry.
    Json::Value doc(Json::objectValue);
    doc["Desktop"] = FullDesktop();
    // restoreParams does not exist yet; appending to a null value turns it into an array with this
    // one entry.
    doc["Desktop"]["restoreParams"].append(entry);
    DesktopSettingValues values;
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    QCOMPARE(values.restoreList.size(), 1);
    QVERIFY(values.restoreList.at(0) == state);

    // A place or size beyond any window's is held at the widget size limit, where the
    // rectangle's corners still fit an int.
    Json::Value& far = doc["Desktop"]["restoreParams"][0]["params"]["windowState"];
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    far["pageX"] = Json::Int(-2147483647 - 1);
    far["pageY"] = Json::Int(2147483647);
    far["width"] = 0;
    far["height"] = Json::Int(2147483647);
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    // The limit is 16777215, so the right edge can reach at most 16777215 + 16777215 - 1 =
    // 33554429. With two values of 2147483647 the sum would overflow. A width of 0 lies within the
    // limits and is kept.
    QCOMPARE(values.restoreList.at(0).geometry, QRect(-16777215, 16777215, 0, 16777215));
}

// A reset clears pins, window places, wallpaper and panel, but leaves the full screen choice and
// the auto logout settings as the user had them.
void TestDesktopSettings::ResetKeepsFullScreenAndAutoLogout()
{
    DesktopSettingValues values;
    values.defaultAppFullScreen = true;
    values.autoLogoutEnable = true;
    values.autoLogoutIdleDuration = 45;
    values.rememberWindowState = true;
    values.pinnedApps = {1, 2};
    values.geometries.insert(1, WindowRestoreState());
    values.wallpaper.path = "/x";
    values.miniWidget.docked = true;
    // Denying 11 shows that SetDefaults applies the rights itself: the menu order comes out
    // without System, and the six default shortcuts become five.
    DesktopSettingsDocument::SetDefaults(values, AllowAllBut({11}));
    QCOMPARE(values.defaultAppFullScreen, true);
    QCOMPARE(values.autoLogoutEnable, true);
    QCOMPARE(values.autoLogoutIdleDuration, 45);
    QCOMPARE(values.rememberWindowState, false);
    QVERIFY(values.pinnedApps.isEmpty());
    QVERIFY(values.geometries.isEmpty());
    QVERIFY(values.wallpaper.path.isEmpty());
    QCOMPARE(values.miniWidget.docked, false);
    QVERIFY(!values.appViewOrder.contains(11));
    QCOMPARE(values.shortcutItems.size(), 5); // the System shortcut is not allowed
}

// Each row puts a wrong JSON type at a different depth: the whole document, a block, a member of a
// block, and the parts of the mini widget.
void TestDesktopSettings::AnyDocumentReadsWithoutHarm_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("null") << "null";
    QTest::newRow("string") << "\"x\"";
    QTest::newRow("blocks of wrong kinds") << R"({"Desktop": 3, "taskbar": [], "ULVO.UXB._Widget.Instance": "x"})";
    // One valid name stands between bad ones in appview_order, so the list is not simply broken as
    // a whole.
    QTest::newRow("members of wrong kinds") << R"({"Desktop": {"ShortcutItems": {"a": 1}, "appview_order": [1, null,
        "ULVO.TQ.App.Camera.Instance"], "restoreParams": [3, {"params": 1}, {"params": {"windowState": 2}}],
        "wallpaper": [], "defaultApp": 4}, "taskbar": {"pined": {"x": 1}}})";
    QTest::newRow("mini widget parts of wrong kinds") << R"({"ULVO.UXB._Widget.Instance": {"modulelist": 3,
        "restoreParams": {"windowState": 5}, "restoreSizePos": [1]}})";
}

// Getting through Read and Validate is a check in itself, because JsonCpp raises an error when a
// key is looked up in a text, a number or an array.
void TestDesktopSettings::AnyDocumentReadsWithoutHarm()
{
    QFETCH(QString, json);
    const Json::Value doc = SettingsJson(json.toUtf8().constData());
    DesktopSettingValues values;
    DesktopSettingsDocument::Read(doc, values, AllowAllBut({}));
    DesktopSettingsDocument::Validate(values, AllowAllBut({}));
    // Writing after any read gives objects the server can take.
    QCOMPARE(DesktopSettingsDocument::DesktopBlock(doc, values).type(), Json::objectValue);
    QCOMPARE(DesktopSettingsDocument::MiniWidgetBlock(doc, values.miniWidget).type(), Json::objectValue);
    // The check allows System, so it must be in the menu order whatever the document said.
    QVERIFY(values.appViewOrder.contains(11));
}

QObject* CreateDesktopSettingsTests()
{
    // The object has no parent, so nothing here deletes it and that is left to the caller.
    return new TestDesktopSettings;
}

void TestDesktopSettings::DocumentShortcutsCounted_data()
{
    QTest::addColumn<QByteArray>("data"); // the data of a "Load" reply
    // "most" is the bound for the text count, "followed" whether the scan could make sense of the
    // text, and the last two are the counts before and after parsing. An inTree of -1 leaves the
    // parsed count unchecked.
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<int>("inText");
    QTest::addColumn<int>("inTree");
    const QByteArray desktop =
        R"({"data":{"Desktop":{"ShortcutItems":[{"className":"a"},)"
        R"({"className":"ULVO.UXB.VirtualGroup","subItems":[{"className":"b"},{"className":"c"}]}],)"
        R"("restoreParams":[{"className":"d"},{"className":"e"}]}}})";
    // The shortcut a, the group and its members b and c make 4. The entries of restoreParams are
    // no shortcuts and do not count.
    QTest::newRow("a list and a group's members") << desktop << 100 << true << 4 << 4;
    // The text scan stops as soon as it passes the bound, at 2 + 1 = 3, while the count in the
    // parsed tree has no bound and gives 4.
    QTest::newRow("stopped past the bound") << desktop << 2 << true << 3 << 4;
    QTest::newRow("escaped key") << QByteArray(R"({"data":{"Desktop":{"Shortcut\u0049tems":[1,2,3]}}})") << 100 << true
                                 << 3 << 3;
    // The list holds two entries, a text and an array. "subItems" is an entry here and not a key,
    // so the array after it adds nothing more.
    QTest::newRow("a key's name as a text is no list")
        << QByteArray(R"({"data":{"Desktop":{"title":"ShortcutItems","ShortcutItems":["subItems",[1]]}}})") << 100
        << true << 2 << 2;
    // One outer group, one group inside it and that group's two members make 1 + 1 + 2 = 4.
    QTest::newRow("members of members")
        << QByteArray(R"({"data":{"Desktop":{"ShortcutItems":[{"subItems":[{"subItems":[1,2]}]}]}}})") << 100 << true
        << 4 << 4;
    // The title contains an escaped quote and brackets. A scan that ended the text too early would
    // take those brackets for structure and miscount the two entries.
    QTest::newRow("strings with quotes and brackets")
        << QByteArray(R"({"data":{"Desktop":{"ShortcutItems":[{"title":"a\"],[{"},"x"]}}})") << 100 << true << 2 << 2;
    // The scan gives up on a comment and returns false, which hands the text over to the real
    // parser.
    QTest::newRow("a comment is left to the parse")
        << QByteArray(R"({"data":{"Desktop":{/* x */"ShortcutItems":[1]}}})") << 100 << false << 0 << -1;
    // Finding no document is not a failure: the text was followed to its end and the count is 0.
    QTest::newRow("no document") << QByteArray(R"({"other":[1,2]})") << 100 << true << 0 << 0;
}

// The shortcuts of the whole document, its groups' members with them, in its text before it is
// parsed and in the parsed reply alike.
void TestDesktopSettings::DocumentShortcutsCounted()
{
    QFETCH(QByteArray, data);
    QFETCH(int, most);
    QFETCH(bool, followed);
    QFETCH(int, inText);
    QFETCH(int, inTree);
    Json::ArrayIndex count = 0;
    // The text is passed as a begin pointer and an end pointer one past the last byte, so its
    // length comes from the byte array and not from a closing zero.
    QCOMPARE(
        CountDocumentShortcutsInText(data.constData(), data.constData() + data.size(), Json::ArrayIndex(most), &count),
        followed);
    // The count has a meaning only when the scan followed the text, so it is not compared
    // otherwise.
    if (followed)
        QCOMPARE(int(count), inText);
    if (inTree >= 0)
        QCOMPARE(int(CountDocumentShortcuts(SettingsJson(data.constData()))), inTree);
}

#include "TestDesktopSettings.moc"
