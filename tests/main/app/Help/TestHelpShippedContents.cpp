// The help contents as the program ships them: the top-level entries of both sections, the
// page files they name, the texts of their titles, and the page every app window's help
// button asks for.
#include "UlvoTestPaths.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Help/HelpAppController.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/Index/HelpIndexBuilder.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/Search/HelpToc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <string>

namespace {
// The camera app's type, which its editor tabs and per-camera apps build their page ids from.
constexpr int kCameraApp = 5;

QString PagesRoot()
{
    // The pages are read from the source tree, while the contents file comes from the program's
    // built-in resources.
    return UlvoTestPaths::SourceDir() + QStringLiteral("/resources/Help/pages");
}

QString Text(const Json::Value& value, const char* key)
{
    // A missing member reads as a null value, which becomes an empty string, so callers need no
    // check of their own.
    return QString::fromStdString(value[key].asString());
}

// The shipped contents file as JSON (its comments skipped).
Json::Value ShippedContents()
{
    // Comes before the open, since a ":/" path can be found only once its resource is registered.
    InitHelpResources();
    QFile file(QStringLiteral(":/Help/helptoc.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return Json::Value();
    const std::string text = file.readAll().toStdString();
    Json::Value root;
    Json::Reader reader;
    // A file that cannot be opened or parsed gives a null value. Loops over a null value run zero
    // times, so the tests that collect wrong entries would find none; initTestCase therefore looks
    // at the contents first.
    if (!reader.parse(text, root, true))
        return Json::Value();
    return root;
}

// Every entry below this one, at any depth, shown or not.
int EntriesBelow(const Json::Value& entry)
{
    // Each child counts as 1 plus whatever lies below it. An entry with two children, one of which
    // has a child of its own, gives (1 + 1) + (1 + 0) = 3; an entry without "nodes" gives 0.
    int count = 0;
    for (const Json::Value& child : entry["nodes"])
        count += 1 + EntriesBelow(child);
    return count;
}

// Visits a parent before its children and passes the depth along, starting at 0 for the entries of
// the list it is given. An entry without "nodes" ends the descent.
void ForEachEntry(const Json::Value& entries, const std::function<void(const Json::Value&, int)>& visit, int depth = 0)
{
    for (const Json::Value& entry : entries) {
        visit(entry, depth);
        ForEachEntry(entry["nodes"], visit, depth + 1);
    }
}

void ForEachShippedEntry(const std::function<void(const Json::Value&, int)>& visit)
{
    // Held in a named variable because the loop below refers into it; a range-for over a member of
    // a temporary would outlive the temporary. Section titles are not visited, only the entries of
    // each "toc", which have depth 0.
    const Json::Value root = ShippedContents();
    for (const Json::Value& section : root["section"])
        ForEachEntry(section["toc"], visit);
}

// The text a title key shows in the contents tree; the key itself when the table has none.
QString TitleText(const QString& titleKey)
{
    // Copied because replace changes the string in place. Contents keys are written with a colon
    // and the text table uses an underscore: "helptoc:user" is looked up as "helptoc_user".
    QString key = titleKey;
    return GetTextByKey(key.replace(QLatin1Char(':'), QLatin1Char('_')));
}
} // namespace

// Compares four things that have to agree: the contents file, the page files, the text table and
// the page ids that windows ask for. Most tests collect every mismatch or use one data row for
// each case, so a single run reports all of them. The pages root and the server info are global
// and are reset at the end.
class TestHelpShippedContents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sections();
    void topLevelEntry_data();
    void topLevelEntry();
    void subEntriesNameTheirPage();
    void everyPageFileShipped();
    void everyTitleHasText();
    void appPageHeadedAsItsApp_data();
    void appPageHeadedAsItsApp();
    void pageHeadedAsItsEntry_data();
    void pageHeadedAsItsEntry();
    void helpButtonOpensPage_data();
    void helpButtonOpensPage();
};

void TestHelpShippedContents::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so none of them runs on contents that did
    // not load.
    QVERIFY(ShippedContents().isObject());
    // Needed by helpButtonOpensPage, whose controller has to find the pages in the source tree.
    SetHelpPagesRoot(PagesRoot());
}

void TestHelpShippedContents::cleanupTestCase()
{
    SetHelpPagesRoot(QString());
    // Clears the server info that the last row of helpButtonOpensPage left in the global store.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestHelpShippedContents::sections()
{
    const Json::Value sections = ShippedContents()["section"];
    QCOMPARE(int(sections.size()), 2);
    QCOMPARE(Text(sections[0], "title"), QStringLiteral("common:displayname"));
    // The 21 entries here and the 7 below match the number of rows in topLevelEntry_data. A new
    // top-level entry needs a new count here and a row there; without the count, an entry added at
    // the end would go unnoticed.
    QCOMPARE(int(sections[0]["toc"].size()), 21);
    QCOMPARE(Text(sections[1], "title"), QStringLiteral("helptoc:advanced_tab_addons"));
    QCOMPARE(int(sections[1]["toc"].size()), 7);
}

// Each top-level entry as the system ships it, in its place. "below" is how many entries the
// shipped file holds under it; ours holds no more than that (its pages beyond the ones the
// client's windows name are not written yet), and exactly that where "whole" is set.
void TestHelpShippedContents::topLevelEntry_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("below");
    QTest::addColumn<bool>("whole");
    // "-" for an absent flag, else "true" or "false".
    QTest::addColumn<QString>("nvr");
    QTest::addColumn<QString>("tarnclient");
    // One expected top-level entry. Its section and index are not stored but follow from the array
    // it is in and its position there.
    struct Row
    {
        const char* name;
        const char* id;
        const char* title;
        const char* content;
        // Counted over all depths, as EntriesBelow does. It is an exact number when the next field
        // is true and an upper limit otherwise.
        int below;
        bool whole;
        // The flags are text because they have three states. For "web desktop", "-" means the
        // entry has no nvr member at all, while "false" means tarnclient is present and switched
        // off.
        const char* nvr;
        const char* tarnclient;
    };
    // The order of the rows is part of the check: moving a row changes the index it is compared
    // with. The first two rows share id and title and differ in their page and in the tarnclient
    // flag.
    static const Row first[] = {
        {"web desktop", "ULVO.TQ.App.PersonalSettings.Instance", "helptoc:tarnwatch_desktop", "tarnwatch_desktop.html",
         10, false, "-", "false"},
        {"client desktop", "ULVO.TQ.App.PersonalSettings.Instance", "helptoc:tarnwatch_desktop", "tqc_desktop.html", 17,
         false, "-", "true"},
        {"camera", "ULVO.TQ.App.Camera.Instance", "helptoc:ip_camera", "ip_camera.html", 40, false, "-", "-"},
        {"notification", "ULVO.TQ.App.Notification.Instance", "helptoc:notification", "notification.html", 5, false,
         "-", "-"},
        {"action rule", "ULVO.TQ.App.ActionRule.Instance", "helptoc:action_rule", "action_rule.html", 3, false, "-",
         "-"},
        {"audio pattern", "ULVO.TQ.App.AudioPattern.Instance", "helptoc:audio_pattern", "audio_pattern.html", 0, true,
         "-", "-"},
        {"user", "ULVO.TQ.App.User.Instance", "helptoc:user", "user.html", 2, true, "-", "-"},
        {"e-map", "ULVO.TQ.App.Emap.Instance", "helptoc:emap", "emap.html", 2, true, "-", "-"},
        {"I/O module", "ULVO.TQ.App.IOModule.Instance", "helptoc:common_iomodule", "iomodule.html", 3, false, "-", "-"},
        {"snapshot", "ULVO.TQ.App.Snapshot.Instance", "helptoc:snapshot", "snapshot.html", 3, true, "-", "-"},
        {"log", "ULVO.TQ.App.Log.Instance", "helptoc:log", "log.html", 3, false, "-", "-"},
        {"archiving", "ULVO.TQ.App.Archiving.Instance", "archive:stowhold", "archiving.html", 1, false, "-", "-"},
        {"add-ons", "ULVO.TQ.App.AddOns.Instance", "helptoc:advanced_tab_addons", "add_ons.html", 0, true, "-", "-"},
        {"live view", "ULVO.TQ.App.Liveview.Instance", "helptoc:live_view", "liveview_desc.html", 6, false, "-", "-"},
        {"timeline", "ULVO.TQ.App.Timeline.Instance", "helptoc:timeline", "timeline_desc.html", 1, false, "-", "-"},
        {"smart search", "ULVO.TQ.App.SmartSearch.Instance", "helptoc:smartsearch", "smartsearch.html", 0, true, "-",
         "-"},
        {"recording", "ULVO.TQ.App.Event.Instance", "helptoc:recording", "recording.html", 6, false, "-", "-"},
        {"client", "ULVO.TQ.App.Client.Instance", "helptoc:client_management", "client.html", 2, true, "-", "-"},
        {"home mode", "ULVO.TQ.App.HomeMode.Instance", "helptoc:home_mode", "home_mode.html", 0, true, "-", "-"},
        {"backup", "Backup", "helptoc:backup_and_restore", "backup.html", 0, true, "-", "-"},
        {"legal", "Legal", "helptoc:about", "Home/legal_info.html", 3, false, "-", "-"},
    };
    // These ids may carry a page name after a colon, as the first two do, although the entries
    // stand at the top level.
    static const Row second[] = {
        {"local display", "ULVO.TQ.App.AddOns.Instance:local_display.html", "helptoc:local_display",
         "local_display.html", 0, true, "true", "-"},
        {"rigbook", "ULVO.TQ.App.AddOns.Instance:rigbook.html", "helptoc:rigbook", "rigbook.html", 0, true, "-", "-"},
        {"central management", "ULVO.TQ.App.CMS.Instance", "helptoc:central_management", "cms.html", 5, false, "-",
         "-"},
        {"video wall", "ULVO.TQ.App.VD.Instance", "helptoc:viewdeck", "viewdeck.html", 0, true, "-", "-"},
        {"joystick", "ULVO.TQ.App.Joystick.Instance", "helptoc:joystick", "joystick.html", 0, true, "-", "-"},
        {"door access", "ULVO.TQ.App.AxisAcsCtrler.Instance", "helptoc:axis_access_controller", "axisacsctrler.html", 5,
         false, "-", "-"},
        {"transactions", "ULVO.TQ.App.Transactions.Instance", "transactions:transactions", "transactions.html", 3,
         false, "-", "-"},
    };
    // The values must be streamed in the order in which the columns were added, since Qt Test
    // matches them by position.
    const auto add = [](int section, int index, const Row& row) {
        QTest::newRow(row.name) << section << index << row.id << row.title << row.content << row.below << row.whole
                                << row.nvr << row.tarnclient;
    };
    int index = 0;
    for (const Row& row : first)
        add(0, index++, row);
    // Positions start again at 0 for the second section, so "joystick" is expected at index 4 of
    // that list.
    index = 0;
    for (const Row& row : second)
        add(1, index++, row);
}

void TestHelpShippedContents::topLevelEntry()
{
    QFETCH(int, section);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(int, below);
    QFETCH(bool, whole);
    QFETCH(QString, nvr);
    QFETCH(QString, tarnclient);
    // Copies the entry before the temporary contents are destroyed. A position that does not exist
    // gives a null value, whose empty id then fails the first comparison.
    const Json::Value entry = ShippedContents()["section"][section]["toc"][index];
    QCOMPARE(Text(entry, "id"), id);
    QCOMPARE(Text(entry, "title"), title);
    QCOMPARE(Text(entry, "content"), content);
    // Entries that are still allowed to lack pages may hold fewer than the expected number but not
    // more. The failure message gives the number found.
    if (whole)
        QCOMPARE(EntriesBelow(entry), below);
    else
        QVERIFY2(EntriesBelow(entry) <= below, qPrintable(QString::number(EntriesBelow(entry))));
    const auto flag = [&entry](const char* key) {
        // Asked first because a missing member would read as false, and an absent flag could then
        // not be told from one set to false.
        if (!entry.isMember(key))
            return QStringLiteral("-");
        return entry[key].asBool() ? QStringLiteral("true") : QStringLiteral("false");
    };
    QCOMPARE(flag("nvr"), nvr);
    QCOMPARE(flag("tarnclient"), tarnclient);
}

// An entry below the top level that names a page in its id names the page it opens.
void TestHelpShippedContents::subEntriesNameTheirPage()
{
    QStringList wrong;
    // Takes the part of the id after the first colon: "ULVO.TQ.App.User.Instance:user_list.html"
    // must open "user_list.html". Ids without a colon name no page and are passed over.
    ForEachShippedEntry([&wrong](const Json::Value& entry, int depth) {
        const QString id = Text(entry, "id");
        const int colon = id.indexOf(QLatin1Char(':'));
        if (depth > 0 && colon >= 0 && id.mid(colon + 1) != Text(entry, "content"))
            wrong << id + QStringLiteral(" -> ") + Text(entry, "content");
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// Every entry this client can show opens a page that ships in the English help folder, and
// that page's own id (which the search reports) is the entry's.
void TestHelpShippedContents::everyPageFileShipped()
{
    const QDir english(PagesRoot() + QStringLiteral("/enu"));
    QStringList missing;
    ForEachShippedEntry([&](const Json::Value& entry, int) {
        // Asked with both values of the second argument; an entry is left out only when neither of
        // them shows it.
        if (!IsTocEntryShown(entry, false) && !IsTocEntryShown(entry, true))
            return;
        const QString content = Text(entry, "content");
        QFile page(english.filePath(content));
        if (!page.open(QIODevice::ReadOnly)) {
            missing << content;
            return;
        }
        const QString id = Text(entry, "id");
        // The id is read out of the page itself. If it differed from the entry's id, a search hit
        // would report an id that does not lead back to this entry.
        const QString pageId = ReadHelpPage(QString::fromUtf8(page.readAll())).id;
        // An entry without an id is checked only for having its file. The list also takes pages
        // that exist but carry another id, and the text then names both ids.
        if (!id.isEmpty() && pageId != id)
            missing << QStringLiteral("%1 (page id %2, entry %3)").arg(content, pageId, id);
    });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestHelpShippedContents::everyTitleHasText()
{
    QStringList untranslated;
    const Json::Value root = ShippedContents();
    // Section titles need their own loop, because ForEachShippedEntry visits only the entries
    // inside the sections.
    for (const Json::Value& section : root["section"]) {
        const QString key = Text(section, "title");
        // A lookup without a text gives back the key it was asked for, in its underscore form. The
        // key is therefore converted the same way before comparing; with the colon left in, a
        // missing text would never be noticed.
        if (TitleText(key) == QString(key).replace(QLatin1Char(':'), QLatin1Char('_')))
            untranslated << key;
    }
    ForEachShippedEntry([&untranslated](const Json::Value& entry, int) {
        const QString key = Text(entry, "title");
        if (TitleText(key) == QString(key).replace(QLatin1Char(':'), QLatin1Char('_')))
            untranslated << key;
    });
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
}

namespace {
// The heading and the window title a page file reads, and the title its search entry names.
struct PageHeads
{
    QString title;
    QString heading;
    QString searchTitle;
};

PageHeads ReadPageHeads(const QString& page)
{
    QFile file(PagesRoot() + QStringLiteral("/enu/") + page);
    // A page that cannot be read gives three empty strings, which then fail against the expected
    // name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // Matches a heading without attributes and with plain text only. An "h1" with a class or with
    // nested tags gives an empty string, and entities such as &amp; are compared as written, not
    // decoded.
    const QRegularExpression heading(QStringLiteral("<h1>([^<]*)</h1>"));
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return {title.match(html).captured(1), heading.match(html).captured(1), ReadHelpPage(html).title};
}
} // namespace

void TestHelpShippedContents::appPageHeadedAsItsApp_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("appTitleKey");
    // An app's own page reads, in its window title and its heading, the name under which the
    // contents list it and its window is titled.
    struct App
    {
        const char* name;
        const char* page;
        const char* titleKey;
    };
    static const App apps[] = {
        {"live view", "liveview_desc.html", "tq_common_common_liveview"},
        {"timeline", "timeline_desc.html", "event_event_timeline"},
        {"recording", "recording.html", "camera_recording"},
        {"log", "log.html", "tq_common_common_log"},
        {"camera", "ip_camera.html", "camera_ip_camera"},
        {"e-map", "emap.html", "tq_common_common_emap"},
        {"snapshot", "snapshot.html", "tq_common_common_snapshot"},
        {"user", "user.html", "tq_common_common_user"},
        {"video wall", "viewdeck.html", "tq_common_common_vd"},
        {"I/O module", "iomodule.html", "tq_common_common_iomodule"},
        {"action rule", "action_rule.html", "action_rule_action_rule"},
        {"notification", "notification.html", "tq_common_notification"},
        {"audio pattern", "audio_pattern.html", "audio_pattern_audio_pattern"},
        {"door access", "axisacsctrler.html", "axis_access_controller_axis_access_controller"},
        {"add-ons", "add_ons.html", "tq_common_advanced_tab_addons"},
        {"central management", "cms.html", "tq_common_common_central_management"},
        {"smart search", "smartsearch.html", "tq_common_common_smartsearch"},
        {"client", "client.html", "tq_client_client_management"},
        {"archiving", "archiving.html", "archive_stowhold"},
        {"video analytics", "video_analytics.html", "video_analytics_video_analytics"},
        {"home mode", "home_mode.html", "home_mode_home_mode"},
        {"transactions", "transactions.html", "transactions_transactions"},
        {"joystick", "joystick.html", "joystick_joystick_control"},
    };
    for (const App& app : apps)
        QTest::newRow(app.name) << app.page << app.titleKey;
}

void TestHelpShippedContents::appPageHeadedAsItsApp()
{
    QFETCH(QString, page);
    QFETCH(QString, appTitleKey);
    const PageHeads heads = ReadPageHeads(page);
    const QString name = TitleText(heads.searchTitle);
    // The two keys often differ, as with "helptoc:ip_camera" in the contents and
    // "camera_ip_camera" for the app. Their texts must be equal, so changing one of them means
    // changing the other.
    QCOMPARE(name, GetTextByKey(appTitleKey));
    // The page's own wording is written out in the HTML, so renaming an app also means editing the
    // heading and the title in its page.
    QCOMPARE(heads.heading, name);
    QCOMPARE(heads.title, name);
}

// Every page the contents open in this client is headed and titled as its entry names it, and
// its search entry names it so too: the tree, the window title after a click, the page and a
// search hit read alike.
void TestHelpShippedContents::pageHeadedAsItsEntry_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("titleKey");
    // The rows come from the contents themselves, so a new entry is covered without any change
    // here. If two entries open the same page there are two rows, and both entries must then use
    // the same title key.
    ForEachShippedEntry([](const Json::Value& entry, int) {
        if (!IsTocEntryShown(entry, false) && !IsTocEntryShown(entry, true))
            return;
        const QString page = Text(entry, "content");
        // The name comes from a temporary string, which is fine because newRow keeps its own copy.
        QTest::newRow(qPrintable(page)) << page << Text(entry, "title");
    });
}

void TestHelpShippedContents::pageHeadedAsItsEntry()
{
    QFETCH(QString, page);
    QFETCH(QString, titleKey);
    const PageHeads heads = ReadPageHeads(page);
    // Compares the keys and not just their texts, so a different key with the same wording fails
    // as well.
    QCOMPARE(heads.searchTitle, titleKey);
    QCOMPARE(heads.heading, TitleText(titleKey));
    QCOMPARE(heads.title, TitleText(titleKey));
}

// The page ids the app windows' help buttons ask for, built as each window builds them, and
// the page each one must open.
void TestHelpShippedContents::helpButtonOpensPage_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<bool>("nvrServer");
    QTest::addColumn<QString>("page");
    // Pairs the app type number that a window passes to GetHelpPageId with the page its help
    // button must open. The numbers have to match those the windows use.
    struct App
    {
        const char* name;
        int type;
        const char* page;
    };
    // These ask with an empty page name and so for the app's own page. "options" expects
    // tqc_desktop.html, whose id the contents also give to tarnwatch_desktop.html, so that row
    // also settles which of the two is opened.
    static const App fronts[] = {
        {"live view", 1, "liveview_desc.html"},
        {"timeline", 2, "timeline_desc.html"},
        {"recording", 3, "recording.html"},
        {"log", 4, "log.html"},
        {"camera", kCameraApp, "ip_camera.html"},
        {"e-map", 6, "emap.html"},
        {"snapshot", 7, "snapshot.html"},
        {"user", 9, "user.html"},
        {"video wall", 12, "viewdeck.html"},
        {"I/O module", 13, "iomodule.html"},
        {"action rule", 14, "action_rule.html"},
        {"notification", 15, "notification.html"},
        {"audio pattern", 16, "audio_pattern.html"},
        {"door access", 17, "axisacsctrler.html"},
        {"add-ons", 18, "add_ons.html"},
        {"central management", 19, "cms.html"},
        {"smart search", 20, "smartsearch.html"},
        {"client", 21, "client.html"},
        {"archiving", 23, "archiving.html"},
        {"video analytics", 24, "video_analytics.html"},
        {"home mode", 25, "home_mode.html"},
        {"transactions", 26, "transactions.html"},
        {"options", 28, "tqc_desktop.html"},
        {"joystick", 29, "joystick.html"},
    };
    for (const App& app : fronts)
        QTest::newRow(app.name) << GetHelpPageId(app.type, QString()) << false << app.page;
    // Windows whose tabs name their own pages.
    static const App tabs[] = {
        {"options account tab", 28, "options_account.html"},
        {"options desktop tab", 28, "options_desktop.html"},
        {"options others tab", 28, "options_others.html"},
        {"log advanced tab", 4, "log_advanced.html"},
        {"snapshot list tab", 7, "snapshot_list.html"},
        {"snapshot advanced tab", 7, "snapshot_advanced.html"},
        {"e-map list", 6, "emap_list.html"},
        {"user list tab", 9, "user_list.html"},
        {"privilege profile tab", 9, "user_priv_profile.html"},
        {"client download tab", 21, "client_download.html"},
        {"connected clients tab", 21, "client_conn.html"},
        {"alert settings tab", 1, "liveview_alert_settings.html"},
        {"alert history tab", 1, "liveview_alert_history.html"},
        {"alert advanced tab", 1, "liveview_alert_advanced.html"},
        {"door controller tab", 17, "axisacsctrler_list.html"},
        {"door log center tab", 17, "axisacsctrler_log_center.html"},
        {"door advanced tab", 17, "axisacsctrler_advanced.html"},
        {"rigbook", 18, "rigbook.html"},
        {"camera device tab", kCameraApp, "camera_settings_device_info.html"},
        {"camera video tab", kCameraApp, "camera_settings_video.html"},
        {"camera advanced tab", kCameraApp, "camera_settings_advanced.html"},
        {"camera live view tab", kCameraApp, "camera_settings_liveview_setting_general.html"},
        {"camera live view advanced tab", kCameraApp, "camera_settings_liveview_setting_advanced.html"},
        {"camera intercom tab", kCameraApp, "camera_settings_intercom.html"},
        {"camera recording tab", kCameraApp, "recording_settings_recording.html"},
        {"camera schedule tab", kCameraApp, "recording_settings_sche.html"},
        {"camera recording advanced tab", kCameraApp, "recording_settings_advance.html"},
        {"camera stream profile tab", kCameraApp, "recording_settings_profile.html"},
        {"camera optimization tab", kCameraApp, "optimization_normal.html"},
    };
    for (const App& tab : tabs)
        QTest::newRow(tab.name) << GetHelpPageId(tab.type, QString::fromLatin1(tab.page)) << false << tab.page;
    // The only row that needs an NVR server: the contents mark the local display entry with nvr
    // set to true.
    QTest::newRow("local display on an NVR")
        << GetHelpPageId(18, QStringLiteral("local_display.html")) << true << "local_display.html";
    // Per-camera apps and the windows that name their page id themselves.
    struct Sub
    {
        const char* name;
        // The name can repeat, as for DeviceIO and PTZ; the page name then tells the rows apart.
        const char* sub;
        const char* page;
    };
    static const Sub subs[] = {
        {"two-way audio", "AudioOutput", "two_way_audio.html"},
        {"fisheye", "FisheyeSetting", "fisheye_dewarping.html"},
        {"live view analytics", "LiveviewAnalytics", "liveview_analytics.html"},
        {"digital input", "DeviceIO", "io_port_digital_input.html"},
        {"digital output", "DeviceIO", "io_port_digital_output.html"},
        {"PTZ presets", "PTZ", "preset_position.html"},
        {"PTZ patrols", "PTZ", "patrol.html"},
        {"PTZ advanced", "PTZ", "ptz_control_advanced.html"},
    };
    for (const Sub& sub : subs)
        QTest::newRow(sub.name) << GetHelpPageIdForApplication(kCameraApp, QString::fromLatin1(sub.sub),
                                                               QString::fromLatin1(sub.page))
                                << false << sub.page;
    QTest::newRow("e-map viewer") << "ULVO.TQ.App.EmapViewer.Instance" << false << "emap_viewer.html";
    // Asks with type 0 and no page name, so the id rests on the application name alone.
    QTest::newRow("snapshot editor") << GetHelpPageIdForApplication(0, QStringLiteral("SnapshotEditor"), QString())
                                     << false << "snapshot_editor.html";
    QTest::newRow("messages tab") << "ULVO.TQ.App.TaskQ.Instance:messages_message.html" << false
                                  << "messages_message.html";
    QTest::newRow("message settings tab")
        << "ULVO.TQ.App.TaskQ.Instance:messages_advanced.html" << false << "messages_advanced.html";
}

// The help window opened with a button's page id shows that page from the help folder, and
// the contents tree marks the entry of that id.
void TestHelpShippedContents::helpButtonOpensPage()
{
    QFETCH(QString, pageId);
    QFETCH(bool, nvrServer);
    QFETCH(QString, page);
    QVariantMap info;
    if (nvrServer)
        info.insert(QStringLiteral("unique"), QStringLiteral("ulvomark_nvr"));
    // Set for every row, also when the map is empty, because the store is global and would
    // otherwise still hold the NVR name from an earlier row.
    GlobalStore::GetTqInfo()->SetInfo(info);
    // Declared before the controller and so destroyed after it, which keeps the pointer given to
    // SetIndexPanel valid for as long as the controller exists.
    HelpIndexPanel panel(nullptr);
    HelpAppController controller(nullptr);
    controller.SetIndexPanel(&panel);
    // The panel and the wanted page are both handed over before the load. The checks follow
    // directly after LoadIndex without waiting, so the page must be shown and the entry marked by
    // the time the call returns.
    controller.SetPendingPageId(pageId);
    controller.LoadIndex(false, true);
    QVERIFY(controller.IsLoaded());
    const QUrl shown = controller.GetShownUrl();
    QCOMPARE(shown, GetLocalPageUrl(PagesRoot(), QStringLiteral("enu"), page));
    // Equal addresses do not prove that there is a file behind them, so its existence is checked
    // as well.
    QVERIFY2(QFileInfo::exists(shown.toLocalFile()), qPrintable(shown.toLocalFile()));
    const QList<QTreeWidgetItem*> selected = panel.GetTree()->selectedItems();
    // Exactly one entry may be marked; this also makes the access to the first element below
    // valid.
    QCOMPARE(selected.size(), 1);
    // The whole id must match, including any page name after the colon. Marking only the app's
    // main entry is not enough when a tab asked for its own page.
    QCOMPARE(selected.at(0)->data(0, HelpIndexTreeWidget::NODE_ROLE).toMap().value(QStringLiteral("id")).toString(),
             pageId);
}

QObject* NewTestHelpShippedContents()
{
    // Returned without a parent, like the other test's factory function; the class itself is not
    // visible outside this source file.
    return new TestHelpShippedContents;
}

#include "TestHelpShippedContents.moc"
