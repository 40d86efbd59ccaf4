// The users app's controller over the test server: the list reply and what it says besides
// its rows, the change requests as the server's request log shows them (for the logged-in
// server and for a recording server behind the central server), one change at a time, and
// the photo upload before a new user.
#include "UlvoTestRunner.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "UserTestSupport.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemModelTester>
#include <algorithm>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {
using UserTest::Call;
using UserTest::SiteStore;

// Reads the server's log afresh at each call, so a list taken before a change does not grow with
// it. The calls come in the order they were logged, and the tests index them by position.
QList<Call> PrivCalls(UlvoTestServer& server)
{
    return UserTest::Calls(server);
}

// A test may leave the flag set, since cleanup() puts it back to false.
void SetCmsHostForController(bool host)
{
    UserTest::SetCmsHost(host);
}

// Writes a small real PNG into the directory and returns its full path. The file goes with the
// QTemporaryDir, so the caller keeps that alive until the upload has been made.
QString PngFile(const QTemporaryDir& dir, const QString& name)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}
// A value of a section element that notes the thread it is written out on, as FromQVariant
// writes such a value as its text.
struct ThreadNotingText
{
    // Set by the converter that ProfileSaveIsWrittenOffTheGuiThread registers. Null means that no
    // value has been written out since the last reset. It is static because the converter gets
    // only a const value and has nowhere else to report to.
    static QThread* thread;
};
QThread* ThreadNotingText::thread = nullptr;
} // namespace
// Stands outside the unnamed namespace because the macro specialises a Qt template, which is only
// allowed at global scope. QVariant::fromValue and the converter's registration need it.
Q_DECLARE_METATYPE(ThreadNotingText)

class TestUserController : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these three by name: initTestCase() runs once before the tests, init() and
    // cleanup() around each test and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once for each row. The pair must keep matching names, or the test runs
    // without its rows.
    void SortText_data();
    void SortText();
    void CountsFromCategoryInfo_data();
    void CountsFromCategoryInfo();
    void HostileRepliesReadAsDefaults_data();
    void HostileRepliesReadAsDefaults();
    void LoadFillsModels();
    void FailedLoadKeepsLists();
    void ListLongerThanAServerHoldsIsRefused();
    void ProfileOfABigSiteIsRead();
    void LongProfileTextsReadFromTheTextCut_data();
    void LongProfileTextsReadFromTheTextCut();
    void ReloadFreesOldProfilesOffTheGuiThread();
    void SilentPollWhileSyncing();
    void ChangeRequests_data();
    void ChangeRequests();
    void SectionTextRoundTrip();
    void ProfileSaveIsWrittenOffTheGuiThread_data();
    void ProfileSaveIsWrittenOffTheGuiThread();
    void SecondChangeIsRefused();
    void FailedChangeDoesNotReload();
    void ClosedDuringChange();
    void CreateUserUploadsPhotoFirst();
    void FailedUploadCreatesNoUser();
    void Lookups();
    void ReportAsksInTheClientsLanguage_data();
    void ReportAsksInTheClientsLanguage();

private:
    // Returns false on failure instead of checking by itself: a QVERIFY in a helper would only
    // leave the helper, and the test would go on.
    bool Store(const QJsonObject& store);
    // One server serves the whole class, so its store and its log are shared by the tests; init()
    // is what separates them.
    UlvoTestServer m_Server;
};

// If the server does not start, the failure here makes Qt Test skip the test functions, so they do
// not each run into their timeouts.
void TestUserController::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

// Every test and data row starts from the same site. A test that needs something else stores or
// scripts it after this, in its own body.
void TestUserController::init()
{
    QVERIFY(UserTest::Prepare(m_Server));
    QVERIFY(Store(SiteStore()));
}

void TestUserController::cleanup()
{
    // Done here and not at the end of the test that sets the flag, because a failed check leaves a
    // test early while cleanup() still runs.
    SetCmsHostForController(false);
    // Reloads a test started go out after it; they must not reach the next test's log.
    QTest::qWait(400);
}

bool TestUserController::Store(const QJsonObject& store)
{
    return UserTest::Store(m_Server, store);
}

// Key 0 is the name, 1 the privilege and 2 the id, which is also what an unknown or missing key
// falls back to. Order 0 is ascending; 1 is descending and stands for a missing order too. So
// "name" alone reads as 0 and 1.
void TestUserController::SortText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("profileList");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("order");
    QTest::newRow("name ASC in capitals") << "name,ASC" << false << 0 << 0;
    QTest::newRow("name alone") << "name" << false << 0 << 1;
    // The two parts treat case differently: "ASC" in the first row is understood, while "Name" is
    // not the key "name" and falls back to 2.
    QTest::newRow("Name with a capital") << "Name,asc" << false << 2 << 0;
    QTest::newRow("absent") << "," << false << 2 << 1;
    QTest::newRow("priv_type desc") << "priv_type,desc" << false << 1 << 1;
    // The two lists name their privilege key differently. "priv_type" gives 1 for the users only,
    // "privilege" gives 1 for the profiles, so the flag must match the list the text came from.
    QTest::newRow("priv_type in the profile list") << "priv_type,asc" << true << 2 << 0;
    QTest::newRow("privilege in the profile list") << "privilege,asc" << true << 1 << 0;
    QTest::newRow("third part ignored") << "id,asc,desc" << false << 2 << 0;
    QTest::newRow("empty") << "" << false << 2 << 1;
}

void TestUserController::SortText()
{
    QFETCH(QString, text);
    QFETCH(bool, profileList);
    QFETCH(int, key);
    QFETCH(int, order);
    const SortState state = ParseSortText(text, profileList);
    QCOMPARE(state.key, key);
    QCOMPARE(state.order, order);
}

// Each vector holds a total and then its two parts: managers and spectators in the first, usable
// and unusable accounts in the second. In the "all members" row 1 + 4 gives {5, 1, 4}, and normal
// 2 + unexpired 1 = 3 against disabled 1 + expired 1 = 2 gives {5, 3, 2}.
void TestUserController::CountsFromCategoryInfo_data()
{
    QTest::addColumn<QString>("catogInfo");
    QTest::addColumn<QVector<int>>("privilege");
    QTest::addColumn<QVector<int>>("status");
    QTest::newRow("only managers") << R"({"managerCnt": 3})" << QVector<int>{3, 3, 0} << QVector<int>{0, 0, 0};
    QTest::newRow("all members")
        << R"({"managerCnt": 1, "spectatorCnt": 4, "normalCnt": 2, "unexpiredCnt": 1, "disabledCnt": 1, "expiredCnt": 1})"
        << QVector<int>{5, 1, 4} << QVector<int>{5, 3, 2};
    // A number sent as text still counts, so "7" is 7 spectators and a total of 7. Text that is no
    // number counts as 0.
    QTest::newRow("numbers as text") << R"({"spectatorCnt": "7", "expiredCnt": "x"})" << QVector<int>{7, 0, 7}
                                     << QVector<int>{0, 0, 0};
    // A category of the wrong kind gives zeros in both vectors, not missing vectors, so index 0
    // and 1 stay valid.
    QTest::newRow("no object") << R"([1, 2])" << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0};
}

void TestUserController::CountsFromCategoryInfo()
{
    QFETCH(QString, catogInfo);
    QFETCH(QVector<int>, privilege);
    QFETCH(QVector<int>, status);
    // Only "catogInfo" is put into the reply. The lists, the sort and the limit flag are absent on
    // purpose, and the checks at the end read their defaults.
    Json::Value data(Json::objectValue);
    Json::Value category;
    // Parse returns 0 when the text was read. Checking it first keeps a typing error in a row from
    // passing as a reply that reads as defaults.
    QCOMPARE(Parse(catogInfo.toStdString(), category, false), 0);
    data["catogInfo"] = category;
    QStandardItemModel users, profiles;
    const EnumReplyState state = ApplyEnumReply(data, &users, &profiles);
    QCOMPARE(state.counts.value(0), privilege);
    QCOMPARE(state.counts.value(1), status);
    // No "sortInfo": by id, descending; no limit flag: over the limit.
    QCOMPARE(state.userSort.key, 2);
    QCOMPARE(state.userSort.order, 1);
    QVERIFY(state.accountNumOverLimit);
}

// The texts are valid JSON of the wrong shape. The two numbers are the rows expected in the users'
// and the profiles' model.
void TestUserController::HostileRepliesReadAsDefaults_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("profiles");
    QTest::newRow("lists of the wrong kind") << R"({"Account": {"a": 1}, "ProfList": "x", "catogInfo": 5})" << 0 << 0;
    // An array's elements become rows whatever their kind, so 1, null and "x" give three user
    // rows. A list that is no array, as in the row before, gives none.
    QTest::newRow("rows of any kind") << R"({"Account": [1, null, "x"], "ProfList": [{"id": "1", "authIOList": 3}]})"
                                      << 3 << 1;
    // The two counts add up past what an int holds: 2147483647 twice would wrap to -2 in 32 bits,
    // and 1e300 does not fit either. The test therefore asks that no count is negative.
    QTest::newRow("huge counts") << R"({"catogInfo": {"managerCnt": 2147483647, "spectatorCnt": 2147483647,
                                       "normalCnt": 1e300, "sortInfo": 7}})"
                                 << 0 << 0;
    // The id of a built-in profile comes as 2.0, and its section holds a bare number beside an
    // object. The row must still be read as one profile.
    QTest::newRow("built-in id as real") << R"({"ProfList": [{"id": 2.0, "authIOList": [1, {"access": false}]}]})" << 0
                                         << 1;
}

void TestUserController::HostileRepliesReadAsDefaults()
{
    QFETCH(QString, reply);
    QFETCH(int, users);
    QFETCH(int, profiles);
    Json::Value data;
    QCOMPARE(Parse(reply.toStdString(), data, false), 0);
    QStandardItemModel userModel, profileModel;
    const EnumReplyState state = ApplyEnumReply(data, &userModel, &profileModel);
    QCOMPARE(userModel.rowCount(), users);
    QCOMPARE(profileModel.rowCount(), profiles);
    // The outer list has its two vectors whatever the reply held, so callers may index the
    // privilege and the status counts without a check.
    QCOMPARE(state.counts.size(), 2);
    for (const QVector<int>& counts : state.counts)
        for (int count : counts)
            QVERIFY(count >= 0);
}

void TestUserController::LoadFillsModels()
{
    UserController controller(nullptr, 0);
    // The testers watch the models through the whole load and end the run at the first broken
    // model rule, such as rows changed without the begin and end signals. They must exist before
    // Load() to see the insertion.
    QAbstractItemModelTester userTester(controller.GetUserModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester profileTester(controller.GetProfileModel(),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy started(&controller, &UserController::SigStartLoading);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    QSignalSpy userSort(&controller, &UserController::SigUserSort);
    QSignalSpy privSort(&controller, &UserController::SigPrivilegeSort);
    QSignalSpy syncing(&controller, &UserController::SigUpdatingDomain);
    controller.Load(false);
    // Checked before any event loop runs, so the start signal has to come from within Load()
    // itself and not with the reply.
    QCOMPARE(started.size(), 1);
    QVERIFY(done.wait(10000));
    QCOMPARE(controller.GetUserModel()->rowCount(), 4);
    QCOMPARE(controller.GetProfileModel()->rowCount(), 3);
    // Rows are in the order the list is shown in, so the index here is a row and not a user id.
    QCOMPARE(controller.GetUserAt(1).GetUser(), QString("anna"));
    QCOMPARE(controller.GetProfileAt(0).GetName(), QString("All-Object Manager"));
    QCOMPARE(controller.GetProfileAt(1).GetName(), QString("All-Object Spectator"));
    QCOMPARE(controller.GetProfileAt(2).GetName(), QString("Night shift"));
    // The two built-in profiles have access to both IO modules, the site's own profile to neither:
    // row < 2 is true for rows 0 and 1 only.
    for (int row = 0; row < 3; ++row) {
        const QVariantList io = controller.GetProfileAt(row).GetSection(SECTION_IOMODULE);
        QCOMPARE(io.size(), 2);
        for (const QVariant& object : io)
            QCOMPARE(object.toMap().value("access").toBool(), row < 2);
    }
    // admin a manager; anna (expires on a date) on Night shift, ben and dan spectators.
    QCOMPARE(controller.GetCategoryCounts().value(0), (QVector<int>{4, 1, 3}));
    QCOMPARE(controller.GetCategoryCounts().value(1), (QVector<int>{4, 2, 2}));
    QCOMPARE(userSort.value(0), (QList<QVariant>{0, 0}));
    QCOMPARE(privSort.value(0), (QList<QVariant>{1, 1}));
    QCOMPARE(syncing.value(0), (QList<QVariant>{false}));
    // The site's reply has to carry the limit flag for this to be false, since a reply without it
    // reads as over the limit, as CountsFromCategoryInfo shows.
    QVERIFY(!controller.IsAccountNumOverLimit());
    const QList<Call> calls = PrivCalls(m_Server);
    // One request fills both models, the counts and the sort. A second Enum here would mean that
    // the lists could come from different moments.
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).params;
    QCOMPARE(calls.at(0).method, QString("Enum"));
    QCOMPARE(params.value("start").toInt(), 0);
    QCOMPARE(params.value("limit").toInt(), -1);
    QCOMPARE(params.value("enumMode").toInt(), 0);
    QCOMPARE(params.value("status").toString(), QString("1,2,3,4"));
    QCOMPARE(params.value("privilege").toInt(), 4);
    QCOMPARE(params.value("blGetSortInfo").toBool(), true);
}

void TestUserController::FailedLoadKeepsLists()
{
    // The lists are filled by a good load first, as a controller that never loaded would have
    // nothing to keep.
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    QSignalSpy failed(&controller, &UserController::SigFailLoading);
    controller.Load(true);
    QVERIFY(done.wait(10000));
    // The refusal is stored only after the first load is done, or it would meet that one.
    QVERIFY(Store(QJsonObject{{"refuse", QJsonObject{{"Enum", 400}}}}));
    controller.Load(false);
    QVERIFY(failed.wait(10000));
    // Still the one signal of the first load: a failed load ends with SigFailLoading alone and
    // leaves the four rows in place.
    QCOMPARE(done.size(), 1);
    QCOMPARE(controller.GetUserModel()->rowCount(), 4);
}

void TestUserController::ListLongerThanAServerHoldsIsRefused()
{
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    QSignalSpy failed(&controller, &UserController::SigFailLoading);
    controller.Load(true);
    QVERIFY(done.wait(10000));
    // The script touches one reply only ("count" 1) and stretches its Account list to one row past
    // kMaxUsers, so the reply is otherwise the one that loaded before.
    QVERIFY(m_Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.UserPrivilege"},
                                        {"method", "Enum"},
                                        {"count", 1},
                                        {"grow", QJsonObject{{"member", "Account"}, {"rows", kMaxUsers + 1}}}}));
    controller.Load(false);
    QVERIFY(failed.wait(20000));
    // The reply is refused as a whole: no SigDoneLoading, and the earlier four rows are neither
    // cut nor replaced.
    QCOMPARE(done.size(), 1);
    QCOMPARE(controller.GetUserModel()->rowCount(), 4);
    // A list at the bound is read: its rows were built apart and only inserted here.
    QVERIFY(m_Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.UserPrivilege"},
                                        {"method", "Enum"},
                                        {"count", 1},
                                        {"grow", QJsonObject{{"member", "Account"}, {"rows", 500}}}}));
    controller.Load(false);
    QVERIFY(done.wait(20000));
    // The 500 rows replace the four and are not added to them. The site's own users keep their
    // places at the front, which is why row 1 is still anna.
    QCOMPARE(controller.GetUserModel()->rowCount(), 500);
    QCOMPARE(controller.GetUserAt(1).GetUser(), QString("anna"));
    // The profiles come from the same reply, which this thread reads before letting go of it.
    QCOMPARE(controller.GetProfileModel()->rowCount(), 3);
    QCOMPARE(controller.GetProfileAt(2).GetName(), QString("Night shift"));
}

// A profile of a 100,000-camera site lists each camera in its camera section beside the entries
// for all cameras, each server and each group; the list still loads. Refused, the User app
// of the big demo site answered "The operation failed." and showed no user.
void TestUserController::ProfileOfABigSiteIsRead()
{
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    QSignalSpy failed(&controller, &UserController::SigFailLoading);
    // One entry for each camera and five more for the entries that stand for all cameras, servers
    // or groups.
    const int entries = 100000 + 5;
    QVERIFY(m_Server.Script(QJsonObject{
        {"api", "ULVO.Tarnwatch.UserPrivilege"},
        {"method", "Enum"},
        {"count", 1},
        {"grow", QJsonObject{{"member", "ProfList.0.authCamList"}, {"rows", entries}, {"ids", QJsonArray{"objId"}}}}}));
    controller.Load(false);
    // Either signal ends the load; the time is only a freeze detector.
    QTRY_VERIFY_WITH_TIMEOUT(done.size() + failed.size() == 1, 120000);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(controller.GetProfileModel()->rowCount(), 3);
    // The script stretches the first profile of the reply, but the model may show it in another
    // row. Taking the longest section of the three avoids relying on the sort.
    int longest = 0;
    for (int row = 0; row < 3; ++row)
        longest = qMax(longest, int(controller.GetProfileAt(row).GetSection(SECTION_CAMERA).size()));
    QCOMPARE(longest, entries);
    QCOMPARE(controller.GetUserModel()->rowCount(), 4);
}

// The profiles are read from the list reply's text, their entries a run at a time: a text past
// the cut, of a profile or of one of its entries, reaches the profile's record cut as it would
// be in the parsed reply, with one line for the reply, beside texts as they were sent; a list
// of short texts is read as sent.
void TestUserController::LongProfileTextsReadFromTheTextCut_data()
{
    QTest::addColumn<bool>("entry"); // the text of a camera entry, else the profile's description
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("expected");
    // Taken from the reader's own constant, so the rows just past the cut stay one byte past it if
    // the constant changes.
    const int cut = int(kDefaultReplyTextCut);
    // Just under the 64 MB every text of a reply is refused past.
    const int nearBound = 63 << 20;
    // 63 << 20 is 66,060,288 bytes, below the 67,108,864 of the bound, so the reply is cut and not
    // refused.
    QTest::newRow("a profile's description of 63 MB") << false << nearBound << cut;
    QTest::newRow("a profile's description just past the cut") << false << cut + 1 << cut;
    QTest::newRow("a camera entry's name of 63 MB") << true << nearBound << cut;
    QTest::newRow("a camera entry's name just past the cut") << true << cut + 1 << cut;
    QTest::newRow("a profile of short texts as sent") << true << 40 << 40;
}

void TestUserController::LongProfileTextsReadFromTheTextCut()
{
    QFETCH(bool, entry);
    QFETCH(int, bytes);
    QFETCH(int, expected);
    // A plain ASCII letter is one byte in the reply and one character in the QString, so the
    // lengths can be compared directly.
    const QString text(bytes, QLatin1Char('d'));
    // Holds a quote, an accented letter, a slash and a backslash, so a reader that handles escapes
    // wrongly shows it here even when the long text comes out right.
    const QString beside = QStringLiteral("Lobby \"east\" \u00e9 / \\");
    QJsonObject store = SiteStore();
    QJsonArray profiles = store["profiles"].toArray();
    QJsonObject night = profiles.at(2).toObject();
    QJsonArray cameras = night["authCamList"].toArray();
    QJsonObject entrance = cameras.at(0).toObject();
    entrance.insert("name", beside);
    // QJson objects and arrays are copied out by value, so each changed level has to be put back
    // into the one above: the entry, the camera list, the profile, the list of profiles and last
    // the store.
    cameras[0] = entrance;
    night.insert("desc", entry ? beside : text);
    if (entry)
        cameras.append(UserTest::SectionObj(0, 2, {{"liveview", true}, {"groupId", 0}, {"name", text}}));
    night.insert("authCamList", cameras);
    profiles[2] = night;
    store.insert("profiles", profiles);
    QVERIFY(Store(store));
    // Made before the load so that the warning about the cut falls within what it collects.
    const UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    controller.Load(false);
    QVERIFY(done.wait(120000));
    const ProfileData read = controller.GetProfileAt(2);
    QCOMPARE(read.GetName(), QString("Night shift"));
    const QVariantList section = read.GetSection(SECTION_CAMERA);
    // The entry rows append a second camera with the long name, while the description rows leave
    // the site's single one.
    QCOMPARE(section.size(), entry ? 2 : 1);
    QCOMPARE(section.at(0).toMap().value("name").toString(), beside);
    const QString kept = entry ? section.at(1).toMap().value("name").toString() : read.GetDesc();
    QCOMPARE(kept.size(), expected);
    // The cut keeps the front of the text and drops its end.
    QVERIFY(kept.startsWith(QLatin1String("dddd")));
    if (entry)
        QCOMPARE(read.GetDesc(), beside);
    // Written on the reading thread before the list was handed over.
    const QString lines = log.Text();
    const bool cut = bytes > int(kDefaultReplyTextCut);
    QCOMPARE(lines.count(QLatin1String("texts of the reply cut")), cut ? 1 : 0);
    // The line has to name the length before the cut and the place of the text in the reply. For a
    // camera entry of 63 MB that is 66060288 bytes at data/ProfList/[]/authCamList/[]/name, where
    // [] stands for any index.
    if (cut)
        QVERIFY2(lines.contains(QStringLiteral("ULVO.Tarnwatch.UserPrivilege Enum: 1 texts of the reply cut to %1 "
                                               "bytes, the longest of %2 bytes at data/ProfList/[]/%3")
                                    .arg(kDefaultReplyTextCut)
                                    .arg(bytes)
                                    .arg(entry ? QStringLiteral("authCamList/[]/name") : QStringLiteral("desc"))),
                 qPrintable(lines.right(2000)));
}

// With no profile list beside it the controller's model holds the last copies of the old
// profiles' records, which on a big site list every camera.
void TestUserController::ReloadFreesOldProfilesOffTheGuiThread()
{
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    controller.Load(true);
    QVERIFY(done.wait(10000));
    // The probe goes into row 2 of the loaded model, so this needs the first load done. It is
    // freed together with the record that holds it.
    QVERIFY(UserTest::PutFreeProbe(controller.GetProfileModel(), 2));
    // Replaces the profiles, which drops the model's copy of the record and with it the probe.
    controller.Load(true);
    QVERIFY(done.wait(10000));
    QCOMPARE(controller.GetProfileModel()->rowCount(), 3);
    QCOMPARE(controller.GetProfileAt(2).GetName(), QString("Night shift"));
    // The time is only a freeze detector.
    QTRY_VERIFY_WITH_TIMEOUT(UserTest::ProbeFreedOn() != 0, 10000);
    // The wait ends once the value leaves 0, that is once the probe is gone; 2 is what the test
    // takes for a release away from the GUI thread. A release in the model's own reset would stall
    // the window on a big site.
    QCOMPARE(UserTest::ProbeFreedOn(), 2);
}

// A directory still updating makes the controller ask again by itself. The first reply here says
// it is syncing and the second that it is not.
void TestUserController::SilentPollWhileSyncing()
{
    QJsonObject store = SiteStore();
    store.insert("syncing", 1);
    store.insert("domain", true);
    QVERIFY(Store(store));
    UserController controller(nullptr, 0);
    QSignalSpy started(&controller, &UserController::SigStartLoading);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    QSignalSpy syncing(&controller, &UserController::SigUpdatingDomain);
    controller.Load(false);
    QVERIFY(done.wait(10000));
    QCOMPARE(syncing.value(0), (QList<QVariant>{true}));
    // Both are read before the poll's reply arrives, while the first reply is still the current
    // state.
    QVERIFY(controller.IsDomainEnabled());
    QVERIFY(controller.IsDomainSyncing());
    // The poll reloads silently after its interval, and the next reply stops it.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 8000);
    // Still one start signal after two finished loads: the poll does not announce itself, so a
    // view does not show its loading state for it.
    QCOMPARE(started.size(), 1);
    QCOMPARE(syncing.value(1), (QList<QVariant>{false}));
    QTest::qWait(200);
    // One request for the load and one for the poll.
    QCOMPARE(PrivCalls(m_Server).size(), 2);
}

// Server 0 is the one logged in to, and its requests need no redirection. Any other id must show
// up in each logged call.
void TestUserController::ChangeRequests_data()
{
    QTest::addColumn<int>("serverId");
    QTest::newRow("logged-in server") << 0;
    QTest::newRow("recording server 5") << 5;
}

void TestUserController::ChangeRequests()
{
    QFETCH(int, serverId);
    UserController controller(nullptr, serverId);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    controller.Load(false);
    QVERIFY(done.wait(10000));

    // Each change waits in a loop of its own for the reply, so a true result means the server has
    // taken it and the next one may start. This is what lets the log order the changes.
    QVERIFY(controller.EnableUsers({"ben", "corp\\dan"}));
    QVERIFY(controller.DisableUsers({"anna"}));
    // The flag ends up in the request's "mode": true is sent as "2", false as "1", both checked
    // below.
    QVERIFY(controller.DeleteUsers({"ben"}, true));
    QVERIFY(controller.DeleteUsers({"corp\\dan"}, false));
    ProfileData night = controller.GetProfileById(3);
    QVERIFY(controller.EditProfile(night, false));
    // Applies the profile to the users with ids 1 and 2. It goes out under the same method as the
    // plain edit and differs by its "id" member.
    QVERIFY(controller.EditUsersPrivilege({1, 2}, night, true));
    QVERIFY(controller.EditUser(QVariantMap{{"userName", "anna"}, {"status", 1}}));
    QVERIFY(controller.DeleteProfiles({"3"}) == false); // anna still has it
    controller.CancelPhoto("photo_1.png");
    controller.UpdateDomain();
    // Counts from the log at each call, so the wait below sees new requests as they arrive.
    const auto loadsSent = [this] {
        int count = 0;
        for (const Call& call : PrivCalls(m_Server))
            count += call.method == "Enum";
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(loadsSent() >= 9, 10000);
    // Gives a surplus reload time to show up, as the wait above ends at nine and the exact count
    // comes later.
    QTest::qWait(200);

    // Reloads run beside the next change, so the log orders the changes among themselves.
    QList<Call> calls;
    int loads = 0;
    for (const Call& call : PrivCalls(m_Server)) {
        // Loads and changes alike are addressed to the controller's server by this id. The
        // redirection member below comes on top of it, and only for changes.
        QCOMPARE(call.hbId, serverId);
        if (call.method == "Enum") {
            QVERIFY(!call.params.contains("redirectHbId"));
            ++loads;
            continue;
        }
        calls << call;
        // Cancel and UpdateDomain are sent without redirectHbId even for server 5, so they are not
        // counted as changes here.
        const bool change = call.method != "Cancel" && call.method != "UpdateDomain";
        if (change && serverId != 0)
            QCOMPARE(call.params.value("redirectHbId").toInt(), serverId);
        else
            QVERIFY2(!call.params.contains("redirectHbId"), qPrintable(call.method));
    }
    QStringList methods;
    for (const Call& call : calls)
        methods << call.method;
    // Cancel and the directory update do not wait for each other.
    std::sort(methods.begin() + qMin(8, methods.size()), methods.end());
    // Only the entries from index 8 on were sorted, so the first eight still prove the order of
    // the changes. The qMin keeps the sort within a shorter list, which then fails this comparison
    // with both lists printed.
    QCOMPARE(methods, (QStringList{"Enable", "Disable", "DeleteUser", "DeleteUser", "EditPrivilege", "EditPrivilege",
                                   "EditUser", "DeleteProfile", "Cancel", "UpdateDomain"}));
    // The first load, one after each of the seven successful changes (the refused delete
    // has none) and one after the directory update.
    QCOMPARE(loads, 9);
    // Names are joined with a comma, and a directory account keeps its backslash.
    QCOMPARE(calls.at(0).params.value("users").toString(), QString("ben,corp\\dan"));
    QCOMPARE(calls.at(2).params.value("mode").toString(), QString("2"));
    QCOMPARE(calls.at(3).params.value("mode").toString(), QString("1"));
    const QJsonObject edit = calls.at(4).params;
    QCOMPARE(edit.value("name").toString(), QString("Night shift"));
    QCOMPARE(edit.value("privProfileId").toInt(), 3);
    QCOMPARE(edit.value("editPrivContent").toBool(), false);
    // The absence of "id" is what tells an edit of the profile from applying it to users.
    QVERIFY(!edit.contains("id"));
    const QJsonObject apply = calls.at(5).params;
    QCOMPARE(apply.value("id").toString(), QString("1,2"));
    QCOMPARE(apply.value("editPrivContent").toBool(), true);
    QCOMPARE(calls.at(7).params.value("id").toString(), QString("3"));
    // Searched by method and not by index: the sort above was made on the names alone, so in this
    // list Cancel may stand before or after UpdateDomain.
    for (const Call& call : calls) {
        if (call.method == "Cancel")
            QCOMPARE(call.params.value("photoName").toString(), QString("photo_1.png"));
    }
}

// Takes a section to its request text and back. A member the client does not know must survive, or
// saving a profile would drop what the server had put there.
void TestUserController::SectionTextRoundTrip()
{
    ProfileData profile;
    const QVariantMap camera{
        {"type", 0}, {"objId", 4}, {"liveview", true}, {"unknownMember", "kept"}, {"nested", QVariantMap{{"a", 1}}}};
    profile.SetSection(SECTION_CAMERA, {camera});
    const std::string text = SectionParamText(profile, SECTION_CAMERA);
    QVERIFY2(text.find('\n') == std::string::npos, text.c_str());
    // rfind with position 0 looks at the start only, so this is a test for the prefix.
    QVERIFY2(text.rfind("{\"data\":[", 0) == 0, text.c_str());
    const QVariantList back = ToQVariant(ParseSectionParamText(text)).toList();
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).toMap().value("unknownMember").toString(), QString("kept"));
    QCOMPARE(back.at(0).toMap().value("nested").toMap().value("a").toInt(), 1);
    QCOMPARE(back.at(0).toMap().value("liveview").toBool(), true);
    // A section the record lacks is sent empty; the server section only on a CMS host.
    QCOMPARE(SectionParamText(profile, SECTION_DOOR), std::string("{\"data\":[]}"));
    Json::Value params(Json::objectValue);
    AddPrivilegeSections(params, profile);
    QVERIFY(!params.isMember("authServerList"));
    // Six sections without the CMS host; "authServerList" is the seventh and is added below.
    QCOMPARE(params.size(), 6u);
    SetCmsHostForController(true);
    // The same object is filled again: the six members are written over and the server section
    // joins them.
    AddPrivilegeSections(params, profile);
    QCOMPARE(params["authServerList"].asString(), std::string("{\"data\":[]}"));
    // Text that is no JSON gives an empty value, and a "data" of the wrong kind gives an array, so
    // a caller can walk the result in both cases.
    QVERIFY(ParseSectionParamText("not json").empty());
    QVERIFY(ParseSectionParamText("{\"data\": 3}").isArray());
}

// The four public calls that send a whole profile. The test body picks the call by this text, and
// the last row falls to its final else.
void TestUserController::ProfileSaveIsWrittenOffTheGuiThread_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("edit profile") << "EditProfile";
    QTest::newRow("create profile") << "CreateProfile";
    QTest::newRow("apply to users") << "EditUsersPrivilege";
    QTest::newRow("create user") << "CreateUser";
}

// A profile of a big site lists 100,000 cameras: the request's section texts (35 MB) were
// written on the GUI thread at each save. They are written elsewhere now, and read as before.
void TestUserController::ProfileSaveIsWrittenOffTheGuiThread()
{
    QFETCH(QString, method);
    // A static, because the converter is registered for the whole process: Qt refuses a second
    // registration for the same pair of types, and this body runs once for each of the four rows.
    static const bool registered = QMetaType::registerConverter<ThreadNotingText, QString>([](const ThreadNotingText&) {
        ThreadNotingText::thread = QThread::currentThread();
        return QStringLiteral("noted");
    });
    QVERIFY(registered);
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    controller.Load(true);
    QVERIFY(done.wait(10000));
    ProfileData profile = controller.GetProfileById(3);
    // The entries mix the kinds of value a section can hold: bools, ints, a 64-bit number, a real,
    // and text with a quote and an accented letter. A writer that treats one of them differently
    // shows up in the comparison of the texts.
    QVariantList cameras{QVariantMap{{"type", 2}, {"objId", 0}, {"groupId", 0}, {"liveview", true}}};
    for (int n = 1; n <= 300; ++n)
        cameras << QVariantMap{{"type", 0},
                               {"objId", n},
                               {"groupId", n % 3},
                               {"name", QStringLiteral("Camera \u00e9 %1 \"x\"").arg(n)},
                               {"liveview", n % 2 == 0},
                               {"playback", qlonglong(n % 3)},
                               {"ratio", 0.5}};
    // The probe is the last entry. Writing it runs the converter, which notes the thread that
    // wrote the section.
    cameras << QVariantMap{{"type", 0}, {"objId", 301}, {"name", QVariant::fromValue(ThreadNotingText())}};
    profile.SetSection(SECTION_CAMERA, cameras);
    // Both calls that create something need a profile the server does not know yet, which is
    // marked by the id -1.
    if (method == "CreateProfile" || method == "CreateUser") {
        profile.SetId(-1);
        profile.SetName("Fresh");
    }
    // Reset just before the save, so that a value left by an earlier row cannot satisfy the
    // checks.
    ThreadNotingText::thread = nullptr;
    bool sent = false;
    if (method == "EditProfile")
        sent = controller.EditProfile(profile, true);
    else if (method == "CreateProfile")
        sent = controller.CreateProfile(profile);
    else if (method == "EditUsersPrivilege")
        sent = controller.EditUsersPrivilege({2}, profile, true);
    else
        sent = controller.CreateUser(
            UserData(QVariantMap{{"user", "fresh"}, {"password", "Secret123"}, {"passwordConfirm", "Secret123"}}),
            profile);
    QVERIFY(sent);
    // Null would mean that the section was never written through the converter. These two checks
    // must stay ahead of the loop below: its SectionParamText runs on this thread, sets the
    // pointer again and would make the second one fail.
    QVERIFY(ThreadNotingText::thread);
    QVERIFY(ThreadNotingText::thread != QThread::currentThread());
    const QList<Call> calls = PrivCalls(m_Server);
    QVERIFY(!calls.isEmpty());
    // The reload after the change may already be in the log or not. If the last call is an Enum,
    // the change is the one before it.
    const Call& call = calls.last().method == "Enum" ? calls.at(calls.size() - 2) : calls.last();
    // Creating a profile has no method of its own: like an edit and like applying to users it goes
    // out as EditPrivilege.
    QCOMPARE(call.method, method == "CreateUser" ? QString("CreateUser") : QString("EditPrivilege"));
    // Every section as the profile's own text writes it, byte for byte.
    for (int section : GetPrivilegeSections()) {
        const QString key = GetSectionListKey(section);
        QCOMPARE(call.params.value(key).toString().toStdString(), SectionParamText(profile, section));
    }
    // Also compares the start with a fixed text, as the loop above would miss an error that both
    // writers share. The members come in alphabetical order and the accented letter as an escape.
    // For n = 1 the values are groupId 1 % 3 = 1, liveview false as 1 is odd, and playback 1.
    const std::string first = call.params.value("authCamList").toString().toStdString();
    QVERIFY2(first.rfind("{\"data\":[{\"groupId\":0,\"liveview\":true,\"objId\":0,\"type\":2},"
                         "{\"groupId\":1,\"liveview\":false,\"name\":\"Camera \\u00e9 1 \\\"x\\\"\",\"objId\":1,"
                         "\"playback\":1,\"ratio\":0.5,\"type\":0},",
                         0) == 0,
             first.substr(0, 300).c_str());
    // -1 for the two rows that create something and 3 for the others.
    QCOMPARE(call.params.value("privProfileId").toVariant().toInt(), profile.GetId());
    QCOMPARE(call.params.value("name").toString(), profile.GetName());
}

void TestUserController::SecondChangeIsRefused()
{
    UserController controller(nullptr, 0);
    // Starts as true, so the false checked below can only come from the refused call.
    bool second = true;
    bool secondRan = false;
    // The second change comes while the first waits in its loop.
    QTimer::singleShot(0, &controller, [&] {
        secondRan = true;
        second = controller.DisableUsers({"anna"});
    });
    // Its loop is what fires the timer above, so the second change runs inside this call and is
    // finished before it returns.
    QVERIFY(controller.EnableUsers({"ben"}));
    QVERIFY(secondRan);
    QVERIFY(!second);
    // The mark of a running change has to be cleared by the time the first call returns, or the
    // controller would refuse every later change.
    QVERIFY(!controller.IsMutationRunning());
    // Long enough for a request that was put off instead of refused to reach the log.
    QTest::qWait(200);
    int disables = 0;
    for (const Call& call : PrivCalls(m_Server))
        disables += call.method == "Disable";
    QCOMPARE(disables, 0);
    // The next change after the first is free to run.
    QVERIFY(controller.DisableUsers({"anna"}));
}

void TestUserController::FailedChangeDoesNotReload()
{
    QVERIFY(Store(QJsonObject{{"refuse", QJsonObject{{"Enable", 401}}}}));
    UserController controller(nullptr, 0);
    QSignalSpy started(&controller, &UserController::SigStartLoading);
    QVERIFY(!controller.EnableUsers({"ben"}));
    QTest::qWait(200);
    // No reload was started, so the lists keep what they showed. The one logged call is the
    // refused Enable itself.
    QCOMPARE(started.size(), 0);
    QCOMPARE(PrivCalls(m_Server).size(), 1);
}

// The controller is deleted by a timer inside the loop in which EnableUsers waits. The call must
// notice that, return false and touch no member on its way out.
void TestUserController::ClosedDuringChange()
{
    auto* controller = new UserController(nullptr, 0);
    QTimer::singleShot(0, [controller] { delete controller; });
    // The pointer is dangling once this returns, so nothing may use the controller afterwards.
    QVERIFY(!controller->EnableUsers({"ben"}));
}

void TestUserController::CreateUserUploadsPhotoFirst()
{
    QTemporaryDir dir;
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    // This load is the first entry in the log, which is why CreateUser is looked for at index 1
    // below.
    controller.Load(true);
    QVERIFY(done.wait(10000));
    UserData user;
    user.SetUser("erin");
    user.SetFullname("Erin Q");
    user.SetPassword("Secret12");
    user.SetPasswordConfirm("Secret12");
    user.SetLang("enu");
    // Here the photo name is the path of a local file. The request later carries the name the
    // server gave the uploaded file.
    user.SetPhotoName(PngFile(dir, "erin.png"));
    user.SetPhotoSize(QSize(120, 90));
    ProfileData profile;
    profile.SetName("erin-profile");
    profile.SetPrivilege(2);
    QVERIFY(controller.CreateUser(user, profile));

    // The upload belongs to another API and is not among PrivCalls, so it is read from the log
    // directly.
    const QJsonArray uploads = m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload");
    QCOMPARE(uploads.size(), 1);
    const QJsonArray parts = uploads.at(0).toObject().value("multipart").toArray();
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.at(0).toObject().value("name").toString(), QString("userPhoto"));
    QCOMPARE(parts.at(0).toObject().value("filename").toString(), QString("erin.png"));
    QCOMPARE(parts.at(0).toObject().value("content_type").toString(), QString("image/png"));
    const QList<Call> calls = PrivCalls(m_Server);
    QCOMPARE(calls.value(1).method, QString("CreateUser"));
    const QJsonObject params = calls.value(1).params;
    // The server's name for the photo, known only from the upload's reply. This is why the upload
    // has to be answered before the user is created.
    QCOMPARE(params.value("photoName").toString(), QString("photo_1_erin.png"));
    QCOMPARE(params.value("photoWidth").toInt(), 120);
    // The full name travels as the user's description.
    QCOMPARE(params.value("userDesc").toString(), QString("Erin Q"));
    QCOMPARE(params.value("displayLang").toString(), QString("enu"));
    // A profile that was only named here has no server id and goes out as -1. The second user
    // below takes an existing profile and sends its id, 2.
    QCOMPARE(params.value("privProfileId").toInt(), -1);
    QCOMPARE(params.value("editPrivContent").toBool(), false);
    QCOMPARE(params.value("authCamList").toString(), QString("{\"data\":[]}"));

    // Without a photo no photo members go out.
    user.SetUser("fay");
    // Only the name is cleared; the size of 120 by 90 is still set. That photoWidth and
    // photoHeight stay away shows that the name decides for all three members.
    user.SetPhotoName(QString());
    QVERIFY(controller.CreateUser(user, controller.GetProfileById(2)));
    // Without this a missing request would pass, since the checks in the loop only run for the
    // user "fay".
    bool seen = false;
    for (const Call& call : PrivCalls(m_Server)) {
        if (call.method == "CreateUser" && call.params.value("userName").toString() == "fay") {
            QVERIFY(!call.params.contains("photoName"));
            QVERIFY(!call.params.contains("photoWidth"));
            QVERIFY(!call.params.contains("photoHeight"));
            QCOMPARE(call.params.value("privProfileId").toInt(), 2);
            seen = true;
        }
    }
    QVERIFY(seen);
}

void TestUserController::FailedUploadCreatesNoUser()
{
    // The server now refuses the upload, which must stop the whole creation and not leave a user
    // without the photo.
    QVERIFY(Store(QJsonObject{{"uploadRefuse", true}}));
    QTemporaryDir dir;
    UserController controller(nullptr, 0);
    UserData user;
    user.SetUser("gus");
    user.SetPhotoName(PngFile(dir, "gus.png"));
    QVERIFY(!controller.CreateUser(user, ProfileData()));
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload").size(), 1);
    // Nothing was loaded in this test, so an empty list means that neither CreateUser nor a reload
    // went out.
    QVERIFY(PrivCalls(m_Server).isEmpty());
    // A file that is no picture never leaves the client.
    QFile junk(dir.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(100, 'x'));
    // Closed before the upload so that the bytes are in the file and not still in the write
    // buffer.
    junk.close();
    // An empty name is the sign of failure. The file ends in .png but holds a hundred times "x",
    // so it is judged by its content, and the count of uploads stays at 1.
    QVERIFY(controller.UploadPhoto(junk.fileName()).isEmpty());
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Photo", "Upload").size(), 1);
}

void TestUserController::Lookups()
{
    UserController controller(nullptr, 0);
    QSignalSpy done(&controller, &UserController::SigDoneLoading);
    controller.Load(true);
    QVERIFY(done.wait(10000));
    QCOMPARE(controller.GetUserByName("admin").GetId(), 1);
    // Names are matched with their case, and a miss gives an empty record, which callers have to
    // test for.
    QVERIFY(controller.GetUserByName("Admin").isEmpty());
    QCOMPARE(controller.GetUserById(3).GetUser(), QString("ben"));
    QCOMPARE(controller.GetProfileByName("Night shift").GetId(), 3);
    QCOMPARE(controller.GetProfiles().size(), 3);
    const ProfileData fresh = controller.GetNewProfileTemplate();
    // The template carries the id that marks a profile the server does not have yet. Its rights
    // start switched off, so a new profile grants live view only when someone turns it on.
    QCOMPARE(fresh.GetId(), -1);
    QCOMPARE(fresh.GetSection(SECTION_CAMERA).value(0).toMap().value("liveview").toBool(), false);
    QVERIFY(fresh.contains("authDoorList"));
}

void TestUserController::ReportAsksInTheClientsLanguage_data()
{
    QTest::addColumn<QVariant>("loginLang");
    // An invalid value means that the installer left no setting at all, which is not the same as
    // an empty text. The test then removes the key.
    QTest::addColumn<QVariant>("installerLang");
    QTest::addColumn<QString>("lang");
    // A language chosen in the options is sent as it stands. In the second row that choice is
    // empty, and the installer's numeric 1036 is turned into the code "fre".
    QTest::newRow("chosen in the options") << QVariant("ger") << QVariant() << "ger";
    // The client shows the installer's language then, and so does the report.
    QTest::newRow("only the installer chose") << QVariant(QString()) << QVariant("1036") << "fre";
}

void TestUserController::ReportAsksInTheClientsLanguage()
{
    QFETCH(QVariant, loginLang);
    QFETCH(QVariant, installerLang);
    QFETCH(QString, lang);
    {
        // The block ends the life of this store before the settings are read again below.
        ClientSettingsStore store;
        store.setValue("LoginLang", loginLang);
        // The setting outlives a data row, so it is either written or removed, never left as the
        // row before had it.
        if (installerLang.isValid())
            store.setValue("InstallerLang", installerLang);
        else
            store.remove("InstallerLang");
    }
    // The client answers from settings held in memory, so the values just stored count only after
    // this.
    ReloadClientSettings();
    const UserController controller(nullptr, 5);
    // Only builds the description of the download: it works on a const controller that has loaded
    // nothing.
    const DownloadTaskInfo task = controller.MakeReportTask({"1025", "1027"});
    QCOMPARE(task.FileType, 7);
    QCOMPARE(task.FileName, QString("userPrivReport.html"));
    // The server id stands in the task and again in the request's parameters, checked below; both
    // must name the controller's server.
    QCOMPARE(task.HbId, 5);
    QCOMPARE(QString::fromStdString(task.JsonParams["lang"].asString()), lang);
    QCOMPARE(QString::fromStdString(task.JsonParams["uidList"].asString()), QString("1025,1027"));
    QCOMPARE(task.JsonParams["hbId"].asInt(), 5);
    QVERIFY(task.JsonParams["isDownloadFile"].asBool());
}

// Gives other code a way to create the test, whose class is known in this source alone. The object
// has no parent, so it belongs to the caller. For the same reason the moc output is included at
// the end: it needs the class definition.
QObject* NewTestUserController()
{
    return new TestUserController;
}
#include "TestUserController.moc"
