// The names, class names, resource folders, tooltips and sets of the app types.
#include "lib/Text/TextLookup.h"
#include "lib/Tools/StandaloneAppTypes.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoStaticTables.h"

#include <QtTest>

// Checks the lookups that lead from an app type number to its app string, resource folder,
// tooltip, class names and window title, and the way back from a class name or a shortcut's JSON
// to the number. Qt Test runs the private slots as tests; a slot ending in _data runs before its
// namesake and fills the rows which that test fetches by column name. The tests share no state, so
// their order does not matter. Type numbers and text ids are written out as literals, so a change
// to the library's tables has to be repeated here.
class TestAppTypes : public QObject
{
    Q_OBJECT
private slots:
    void typeTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("tooltip");
        QTest::newRow("live view") << 1 << "Liveview"
                                   << "Liveview" << 3420;
        // App string and resource folder are separate values: type 3 is "Event" as an app but
        // keeps its resources under "Recording".
        QTest::newRow("recording is Event") << 3 << "Event"
                                            << "Recording" << 1131;
        QTest::newRow("help") << 10 << "HelpBrowser"
                              << "Help" << 1848;
        QTest::newRow("viewdeck") << 12 << "VD"
                                  << "Viewdeck" << 3464;
        QTest::newRow("door") << 17 << "AxisAcsCtrler"
                              << "Door" << 356;
        QTest::newRow("transactions") << 26 << "Transactions"
                                      << "Transaction" << 4934;
        QTest::newRow("options") << 28 << "PersonalSettings"
                                 << "Options" << 3440;
        QTest::newRow("joystick") << 29 << "Joystick"
                                  << "Joystick" << 2113;
        // A type without an app string still has a tooltip: 22 and 27 both give 3680, with an
        // empty app string and folder.
        QTest::newRow("22 names no app") << 22 << ""
                                         << "" << 3680;
        QTest::newRow("27 names no app") << 27 << ""
                                         << "" << 3680;
    }

    void typeTable()
    {
        QFETCH(int, type);
        QFETCH(QString, app);
        QFETCH(QString, folder);
        QFETCH(int, tooltip);
        QCOMPARE(QString::fromStdString(AppTypeToString(type)), app);
        QCOMPARE(GetApplicationResourcesName(type), folder);
        QCOMPARE(GetTaskbarIconTooltipStringId(type), tooltip);
        // Compared through GetText and not with a written text, so the check holds whatever
        // language the texts are in.
        QCOMPARE(GetTaskbarIconTooltip(type), GetText(tooltip));
    }

    void classNames_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("type");
        QTest::newRow("help instance") << "ULVO.TQ.App.HelpBrowser.Instance" << 10;
        // Type 22 has no app string to build a name from, so a class name outside the
        // "ULVO.TQ.App" pattern leads to it.
        QTest::newRow("virtual group") << "ULVO.UXB.VirtualGroup" << 22;
        QTest::newRow("application is not an instance") << "ULVO.TQ.App.Liveview.Application" << 0;
        QTest::newRow("main window is not an instance") << "ULVO.TQ.App.Liveview.MainWindow" << 0;
        QTest::newRow("bare app string") << "Camera" << 5;
        // "Recording" is the folder of type 3, not its app string "Event", so the name is unknown
        // and gives 0.
        QTest::newRow("resource folder is no app string") << "ULVO.TQ.App.Recording.Instance" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void classNames()
    {
        QFETCH(QString, className);
        QFETCH(int, type);
        QCOMPARE(AppTypeFromClassName(className.toStdString()), type);
        // The same name wrapped in a shortcut object must give the same type, the 0 of unknown and
        // empty names included.
        Json::Value shortcut(Json::objectValue);
        shortcut["className"] = className.toStdString();
        QCOMPARE(AppTypeFromJson(shortcut), type);
    }

    void classNameBuilders()
    {
        QCOMPARE(AppTypeToInstanceClassName(1), std::string("ULVO.TQ.App.Liveview.Instance"));
        QCOMPARE(AppTypeToMainWindowClassName(19), std::string("ULVO.TQ.App.CMS.MainWindow"));
        QCOMPARE(MakeAppApplicationClassName(5, "Batch"), std::string("ULVO.TQ.App.Camera.Batch.Application"));
        QCOMPARE(MakeAppApplicationClassName(5, ""), std::string("ULVO.TQ.App.Camera.Application"));
        // Type 27 has an empty app string, so that part goes together with its dot: one dot stands
        // before "Batch", not two.
        QCOMPARE(MakeAppApplicationClassName(27, "Batch"), std::string("ULVO.TQ.App.Batch.Application"));
        const Json::Value shortcut = MakeAppShortcutJson(7);
        QCOMPARE(shortcut["className"].asString(), std::string("ULVO.TQ.App.Snapshot.Instance"));
        QCOMPARE(AppTypeFromJson(shortcut), 7);
        // A bare number is no shortcut object: the result is 0, not the 3 it holds.
        QCOMPARE(AppTypeFromJson(Json::Value(3)), 0);
    }

    void everyTypeRoundTrips()
    {
        // 28 and 29 have app strings but are not in the full list, so they are added by hand.
        for (int type : GetAllAppTypes() + QList<int>{28, 29})
            QCOMPARE(AppTypeFromClassName(AppTypeToInstanceClassName(type)), type);
        // Lists compare element by element, so the order counts too: 5 comes before 3, and 4 after
        // 7.
        QCOMPARE(GetAllAppTypes(),
                 (QList<int>{1, 2, 5, 3, 6, 7, 4, 11, 9, 12, 10, 13, 14, 15, 16, 18, 20, 19, 21, 17, 23, 24, 25, 26}));
    }

    void invertedNamesKeepTheLargerId()
    {
        // Four entries with three names: 3 and 7 share "A", the 7 is kept, and three keys remain.
        const QMap<std::string, int> inverted = InvertAppNameMap({{3, "A"}, {1, "B"}, {7, "A"}, {2, "C"}});
        QCOMPARE(inverted.value("A"), 7);
        QCOMPARE(inverted.value("B"), 1);
        QCOMPARE(inverted.size(), 3);
    }

    void standaloneAndAdminSets()
    {
        QList<int> standalone;
        QList<int> adminOnly;
        // Runs from 0 to 30 to collect whole sets, so a type wrongly accepted shows up as well as
        // one that is missing.
        for (int type = 0; type <= 30; ++type) {
            if (IsStandaloneAppType(type))
                standalone << type;
            if (IsAdminOnlyAppType(type))
                adminOnly << type;
        }
        QCOMPARE(standalone, (QList<int>{1, 2, 3, 7, 10, 20}));
        QCOMPARE(adminOnly, (QList<int>{9, 11, 12, 14, 15, 16, 18, 19, 23, 24}));
        QVERIFY(IsOfflineStandaloneAppType(10));
        QVERIFY(CanRunOffline(10));
        // Standalone does not imply offline: type 1 is in the first set but not in the second.
        QVERIFY(!IsOfflineStandaloneAppType(1));
        QCOMPARE(GetStandaloneIconPath(7), QString(":/Snapshot/images/1x/AppIcon/Snapshot_m.png"));
        QCOMPARE(GetStandaloneIconPath(3), QString(":/Recording/images/1x/AppIcon/Recording_m.png"));
        // Type 4 is not standalone, so it has no icon path.
        QCOMPARE(GetStandaloneIconPath(4), QString());
    }

    void windowTitles()
    {
        const QString camera = GetText(1050);
        QCOMPARE(GetAppWindowTitle(5, {{"HbId", 3}, {"HbName", "Recorder 3"}}), camera + " - Recorder 3");
        // An HbId of 0 means no server: the name is ignored even though it is given.
        QCOMPARE(GetAppWindowTitle(5, {{"HbId", 0}, {"HbName", "Recorder 3"}}), camera);
        QCOMPARE(GetAppWindowTitle(5, {}), camera);
        // The id alone decides on the suffix, so a missing name leaves the title ending in " - ".
        QCOMPARE(GetAppWindowTitle(5, {{"HbId", 2}}), camera + " - ");
        // The id may also come as text, here "4". The first argument is a text id this time, not
        // an app type.
        QCOMPARE(GetWindowTitleWithServer(3571, {{"HbId", "4"}, {"HbName", "R4"}}), GetText(3571) + " - R4");
    }

    void serverScopedTypes()
    {
        QList<int> scoped = GetServerScopedAppTypes();
        QCOMPARE(scoped, (QList<int>{15, 14, 9, 6, 7, 18, 12, 17, 16, 1, 25}));
        scoped.clear(); // a copy: the table stays
        QCOMPARE(GetServerScopedAppTypes().size(), 11);
    }
};

QObject* MakeAppTypeTests()
{
    // Created without a parent, so the caller owns it.
    return new TestAppTypes;
}

#include "TestAppTypes.moc"
