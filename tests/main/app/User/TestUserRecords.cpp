// User and profile records, privilege objects and the privilege sections: defaults,
// validity, column counts, visibility and default grants of advanced operations, group
// names and the starting content of a new profile.
#include "UlvoTestLog.h"
#include "UlvoTestRunner.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/User/Privilege/AuthObject.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserRecords.h"
#include "main/app/User/UserRowItem.h"
#include "main/app/User/Tables/UserListTables.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {
// One flag sets both members, so central_enable and central_mode cannot disagree: true gives true
// and 1, false gives false and 0. The state sits in a shared instance and outlasts the test that
// set it.
void SetCmsHostForRecords(bool host)
{
    Json::Value info(Json::objectValue);
    info["central_enable"] = host;
    info["central_mode"] = host ? 1 : 0;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(info);
}

// The type and objId go in after the copy of the extra members, so the arguments win over entries
// of the same name in that map.
QVariantMap Obj(int type, int objId, const QVariantMap& more = {})
{
    QVariantMap map = more;
    map.insert("type", type);
    map.insert("objId", objId);
    return map;
}
// A value a record can hold that tells which thread let go of its last copy.
struct FreedOn
{
    // The destructor is the probe: copies of a FreedOn share one Mark, so it runs once, on
    // whichever thread drops the last of them.
    struct Mark
    {
        ~Mark()
        {
            // The last copy may go on a pool thread while the test thread reads the result, so
            // both sides take this mutex.
            const QMutexLocker lock(&mutex);
            thread = QThread::currentThread();
        }
        static QMutex mutex;
        static QThread* thread;
    };
    // Copying a record or its QVariant only adds a reference here. A default-made FreedOn has no
    // Mark, so its end leaves the recorded thread as it was.
    std::shared_ptr<Mark> mark;
    int value = 0;
};
QMutex FreedOn::Mark::mutex;
QThread* FreedOn::Mark::thread = nullptr;

// Null means that no Mark has been destroyed since the test last reset the pointer.
QThread* FreedOnThread()
{
    const QMutexLocker lock(&FreedOn::Mark::mutex);
    return FreedOn::Mark::thread;
}

// A value a record can hold that counts its conversions to text, as FromQVariant converts
// such a value.
struct CountedText
{
    // A plain int is enough as long as conversions happen on the test thread. The converter that
    // raises it is registered in ProfileCheckReadsNoSectionElement.
    static int conversions;
};
int CountedText::conversions = 0;
} // namespace
// QVariant::fromValue needs these declarations. They specialise a Qt template, so they stand at
// global scope, outside the unnamed namespace that holds the two types.
Q_DECLARE_METATYPE(FreedOn)
Q_DECLARE_METATYPE(CountedText)

class TestUserRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, even when a failed check has
    // left the function early. A test may therefore switch the host on and leave it on.
    void cleanup() { SetCmsHostForRecords(false); }
    void RecordDefaults();
    void RecordsTheEditorsSendBack_data();
    void RecordsTheEditorsSendBack();
    void ProfileCheckReadsNoSectionElement();
    void UserValidity_data();
    void UserValidity();
    void PrivilegeText_data();
    void PrivilegeText();
    void SectionsInUse();
    void HasAllSectionsFollowsHost();
    void NewProfileDefaults();
    void AccessColumnCount_data();
    void AccessColumnCount();
    void IndexRecord();
    void GroupIdAndLogs_data();
    void GroupIdAndLogs();
    void KeyValues();
    void AdvancedFlags_data();
    void AdvancedFlags();
    void ObjectNewDefaults_data();
    void ObjectNewDefaults();
    void UnnamedOperationsHaveNoName();
    void UserRowsHoldWholeAccounts_data();
    void UserRowsHoldWholeAccounts();
    void UserRowsFilterSortAndFindAsTheirRecords_data();
    void UserRowsFilterSortAndFindAsTheirRecords();
    void UserRowWriteReplacesItsAccount();
    void ReloadFreesOldRowsOffTheGuiThread_data();
    void ReloadFreesOldRowsOffTheGuiThread();
};

void TestUserRecords::RecordDefaults()
{
    // The two record kinds differ when empty: a user without an id reads 0, a profile without one
    // reads -1.
    const UserData user;
    QCOMPARE(user.GetId(), 0);
    QCOMPARE(user.GetPhotoSize(), QSize(0, 0));
    QCOMPARE(user.GetStatus(), 0);
    const ProfileData profile;
    QCOMPARE(profile.GetId(), -1);
    QVERIFY(profile.GetSection(SECTION_CAMERA).isEmpty());
    // Numbers written as text read as their number; unknown members stay in the record.
    UserData typed(QVariantMap{{"id", "17"}, {"uid", qlonglong(1LL << 40)}, {"extra", "kept"}});
    QCOMPARE(typed.GetId(), 17);
    // 1 << 40 is 1099511627776, far past the int range, so this fails if the uid passes through an
    // int on its way out.
    QCOMPARE(typed.GetUid(), qint64(1LL << 40));
    typed.SetPhotoSize(QSize(120, 90));
    QCOMPARE(typed.GetPhotoSize(), QSize(120, 90));
    QCOMPARE(typed.value("extra").toString(), QString("kept"));
}

void TestUserRecords::RecordsTheEditorsSendBack_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<bool>("editable");
    const QVariantMap user{
        {"id", qlonglong(2)}, {"user", "anna"}, {"fullname", "Operations"}, {"status", qlonglong(1)}, {"lang", "ger"}};
    const QVariantMap profile{{"id", qlonglong(5)},
                              {"name", "Guards"},
                              {"desc", ""},
                              {"privilege", qlonglong(4)},
                              {"authCamList", QVariantList()}};
    // The map is taken by value, so the two well-formed records stay unchanged and each derived
    // row differs from its base in one member.
    auto with = [](QVariantMap map, const char* key, const QVariant& value) {
        map.insert(QLatin1String(key), value);
        return map;
    };
    QTest::newRow("user well formed") << false << user << true;
    // A missing member does not stop editing; what does is a member that is present with the wrong
    // kind.
    QTest::newRow("user without members") << false << QVariantMap() << true;
    QTest::newRow("user id as text") << false << with(user, "id", "2") << false;
    // 3000000000 is above 2147483647, so a whole number of the right kind is still refused when an
    // int cannot hold it.
    QTest::newRow("user status past the int range") << false << with(user, "status", qlonglong(3000000000)) << false;
    QTest::newRow("user description a number") << false << with(user, "fullname", qlonglong(7)) << false;
    QTest::newRow("profile well formed") << true << profile << true;
    QTest::newRow("profile kind as text") << true << with(profile, "privilege", "4") << false;
    QTest::newRow("profile name a number") << true << with(profile, "name", qlonglong(3)) << false;
    QTest::newRow("profile section no list") << true << with(profile, "authCamList", "all") << false;
    // Signed whole numbers of either width pass. The next rows show that unsigned, double and bool
    // values do not, even though QVariant could convert each of them to 5 or 1.
    QTest::newRow("profile id a plain int") << true << with(profile, "id", 5) << true;
    QTest::newRow("profile id unsigned") << true << with(profile, "id", qulonglong(5)) << false;
    QTest::newRow("profile id a double") << true << with(profile, "id", 5.0) << false;
    QTest::newRow("profile id a bool") << true << with(profile, "id", true) << false;
    // An invalid value under an existing key is treated like a missing member, not like one of the
    // wrong kind.
    QTest::newRow("profile id invalid") << true << with(profile, "id", QVariant()) << true;
    QTest::newRow("profile name a bool") << true << with(profile, "name", false) << false;
    QTest::newRow("profile name a list") << true << with(profile, "name", QVariantList{"a"}) << false;
    // Bytes count as text for a name, while a bool, a number or a list does not.
    QTest::newRow("profile name bytes") << true << with(profile, "name", QByteArray("Guards")) << true;
    // A section may be a text list as well as a variant list; a map or a single number is refused.
    QTest::newRow("profile section a text list") << true << with(profile, "authCamList", QStringList{"a"}) << true;
    QTest::newRow("profile section a map") << true << with(profile, "authCamList", QVariantMap{{"a", 1}}) << false;
    QTest::newRow("profile section a number") << true << with(profile, "authCamList", 3) << false;
    QTest::newRow("user status a double") << false << with(user, "status", 1.0) << false;
    QTest::newRow("user status a plain int") << false << with(user, "status", 1) << true;
}

// The editors send these members back: a record with one of another kind is not edited.
void TestUserRecords::RecordsTheEditorsSendBack()
{
    QFETCH(bool, profile);
    QFETCH(QVariantMap, record);
    QFETCH(bool, editable);
    // The flag picks the class that wraps the record, as users and profiles check different
    // members.
    QCOMPARE(profile ? ProfileData(record).IsEditable() : UserData(record).IsEditable(), editable);
}

// A profile of a big site lists 100,000 cameras: the check before its editor opens reads the
// members it sends back and the sections' kinds, not every camera of them.
void TestUserRecords::ProfileCheckReadsNoSectionElement()
{
    // Qt refuses a second converter for the same pair of types, so the static makes the
    // registration run once per process and keeps its result for later calls.
    static const bool registered = QMetaType::registerConverter<CountedText, QString>([](const CountedText&) {
        ++CountedText::conversions;
        return QStringLiteral("text");
    });
    QVERIFY(registered);
    QVariantList cameras;
    // Each of the 50 cameras carries a counted value, so converting even one element would show in
    // the counter.
    for (int n = 0; n < 50; ++n)
        cameras << QVariantMap{{"type", 0}, {"objId", n + 1}, {"name", QVariant::fromValue(CountedText())}};
    // The note member holds a counted value too: it is neither a section nor one of the members
    // the editor sends back, so it must stay unconverted as well.
    ProfileData profile(QVariantMap{{"id", qlonglong(5)},
                                    {"name", "Guards"},
                                    {"privilege", qlonglong(2)},
                                    {"note", QVariant::fromValue(CountedText())},
                                    {"authCamList", cameras}});
    // Reset right before the check, so that only conversions made by IsEditable count.
    CountedText::conversions = 0;
    QVERIFY(profile.IsEditable());
    QCOMPARE(CountedText::conversions, 0);
    // A member sent back that goes out as its text is text to the check as well.
    profile.insert("desc", QVariant::fromValue(CountedText()));
    QVERIFY(profile.IsEditable());
    // Being convertible to text is enough for desc but not for privilege, which must be a whole
    // number.
    profile.insert("privilege", QVariant::fromValue(CountedText()));
    QVERIFY(!profile.IsEditable());
    // Still zero after a text member was accepted: the check looks at whether the kind can become
    // text and does not carry out the conversion.
    QCOMPARE(CountedText::conversions, 0);
}

void TestUserRecords::UserValidity_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<bool>("valid");
    // Validity rests on the presence of both id and status, not on their values, so two zeros are
    // valid while an id of 3 alone is not.
    QTest::newRow("both zero") << QVariantMap{{"id", 0}, {"status", 0}} << true;
    QTest::newRow("no status") << QVariantMap{{"id", 3}} << false;
    QTest::newRow("no id") << QVariantMap{{"status", 1}} << false;
    QTest::newRow("empty") << QVariantMap() << false;
}

void TestUserRecords::UserValidity()
{
    QFETCH(QVariantMap, record);
    QFETCH(bool, valid);
    QCOMPARE(UserData(record).IsValid(), valid);
}

void TestUserRecords::PrivilegeText_data()
{
    QTest::addColumn<int>("privilege");
    QTest::addColumn<QString>("text");
    QTest::newRow("manager") << 1 << "Manager";
    QTest::newRow("spectator") << 2 << "Spectator";
    // Only 1 reads as Manager. Every other number tried here, 0 and 3 included, falls back to
    // Spectator.
    QTest::newRow("zero") << 0 << "Spectator";
    QTest::newRow("three") << 3 << "Spectator";
}

void TestUserRecords::PrivilegeText()
{
    QFETCH(int, privilege);
    QFETCH(QString, text);
    ProfileData profile;
    profile.SetPrivilege(privilege);
    QCOMPARE(profile.GetPrivilegeText(), text);
}

void TestUserRecords::SectionsInUse()
{
    // This expects the host to be off, the state cleanup leaves behind. Section 0, the server
    // section, joins the list only on a host and then comes first.
    QCOMPARE(GetPrivilegeSections(), (QList<int>{1, 2, 3, 4, 5, 6}));
    SetCmsHostForRecords(true);
    QCOMPARE(GetPrivilegeSections(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(GetSectionName(0), QString("ProfileServer"));
    QCOMPARE(GetSectionName(6), QString("ProfileAdvanced"));
    // Numbers just outside 0 to 6 give an empty name on both sides of the range.
    QCOMPARE(GetSectionName(7), QString());
    QCOMPARE(GetSectionName(-1), QString());
}

void TestUserRecords::HasAllSectionsFollowsHost()
{
    ProfileData profile;
    // Empty lists are enough, since the check asks whether each section is present and not whether
    // it has content.
    for (int section = 1; section <= 6; ++section)
        profile.SetSection(section, {});
    QVERIFY(profile.HasAllSections());
    // The record itself does not change here. The role alone makes it incomplete, because section
    // 0 is now required too.
    SetCmsHostForRecords(true);
    QVERIFY(!profile.HasAllSections());
    profile.SetSection(0, {});
    QVERIFY(profile.HasAllSections());
}

void TestUserRecords::NewProfileDefaults()
{
    // The host role has to be on before the defaults are set, so that the server section is among
    // those in use.
    SetCmsHostForRecords(true);
    ProfileData profile;
    // Access starts as false, so reading true below proves that the default overwrote it.
    profile.SetSection(SECTION_SERVER, {Obj(9, 5, {{"access", false}})});
    // Two of the five camera permissions start as true and three are absent, while note is no
    // permission and must survive the reset.
    profile.SetSection(SECTION_CAMERA, {Obj(0, 3, {{"liveview", true}, {"audio", true}, {"note", "x"}})});
    // Both operations belong to the advanced section but get opposite defaults: 23 ends up denied
    // and 24 granted.
    profile.SetSection(SECTION_ADVANCED, {Obj(-1, 23, {{"groupId", 4}}), Obj(-1, 24, {{"groupId", 6}})});
    profile.SetNewProfileDefaults();
    QCOMPARE(profile.GetSection(SECTION_SERVER).value(0).toMap().value("access").toBool(), true);
    const QVariantMap camera = profile.GetSection(SECTION_CAMERA).value(0).toMap();
    // A missing key also reads as false through toBool, so it is liveview and audio, which began
    // as true, that show the clearing.
    for (const char* key : {"liveview", "playback", "lens", "audio", "digitalOut"})
        QCOMPARE(camera.value(key).toBool(), false);
    QCOMPARE(camera.value("note").toString(), QString("x"));
    QCOMPARE(profile.GetSection(SECTION_ADVANCED).value(0).toMap().value("access").toBool(), false);
    QCOMPARE(profile.GetSection(SECTION_ADVANCED).value(1).toMap().value("access").toBool(), true);
    // Sections the record lacked are there now, empty.
    QVERIFY(profile.contains("authDoorList"));
    // With the host on this asks for all seven sections, though the record was given only three.
    QVERIFY(profile.HasAllSections());
}

void TestUserRecords::AccessColumnCount_data()
{
    QTest::addColumn<int>("privilege");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("count");
    QTest::newRow("manager cameras") << 1 << 1 << 1;
    // A spectator's cameras have five columns, as many as the camera permissions checked in
    // NewProfileDefaults, while a manager's have one. For doors the privilege makes no difference.
    QTest::newRow("spectator cameras") << 2 << 1 << 5;
    QTest::newRow("manager doors") << 1 << 3 << 4;
    QTest::newRow("spectator doors") << 2 << 3 << 4;
    QTest::newRow("spectator e-maps") << 2 << 4 << 2;
    QTest::newRow("manager layouts") << 1 << 5 << 1;
    QTest::newRow("servers") << 2 << 0 << 1;
    // An unknown privilege or section gives -1, which no real section can have as its count.
    QTest::newRow("unknown type") << 3 << 1 << -1;
    QTest::newRow("unknown section") << 1 << 7 << -1;
}

void TestUserRecords::AccessColumnCount()
{
    QFETCH(int, privilege);
    QFETCH(int, section);
    QFETCH(int, count);
    QCOMPARE(GetAccessColumnCount(privilege, section), count);
}

void TestUserRecords::IndexRecord()
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QVariantMap{{"id", 4}}, kRecordRole);
    // A row may hold something other than a map under the record role; it must read as an empty
    // record, just as an invalid index does.
    model.setData(model.index(1, 0), QString("no map"), kRecordRole);
    QCOMPARE(GetRecordFromIndex(model.index(0, 0)).value("id").toInt(), 4);
    QVERIFY(GetRecordFromIndex(model.index(1, 0)).isEmpty());
    QVERIFY(GetRecordFromIndex(QModelIndex()).isEmpty());
    // Statuses 2 and 3 share the disabled picture, and 4 is back to the normal one.
    QVERIFY(GetDefaultUserPhotoPath(2).endsWith("icon_thumb_user_disable.png"));
    QVERIFY(GetDefaultUserPhotoPath(3).endsWith("icon_thumb_user_disable.png"));
    QVERIFY(GetDefaultUserPhotoPath(4).endsWith("icon_thumb_user.png"));
}

void TestUserRecords::GroupIdAndLogs_data()
{
    QTest::addColumn<QVariantMap>("object");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QString>("logged");
    // A group name of "*" means that the name is not compared, and an empty log text means that no
    // AuthObject message may appear. A missing group is an error for type 0 but not for type 9.
    QTest::newRow("server without group") << Obj(9, 2) << 0 << QString() << QString();
    QTest::newRow("camera without group") << Obj(0, 2) << 0 << QString("*") << "AuthObject: Cannot get GroupId";
    // An unexpected layout group is logged, yet its name is still usable: the number 2 comes back
    // as the text "2".
    QTest::newRow("layout group 2") << Obj(4, 1, {{"groupId", 2}}) << 2 << "2"
                                    << "AuthObject: Invalid Group Id of Layout";
    QTest::newRow("timeline layout") << Obj(4, 1, {{"groupId", 1}}) << 1 << "Timeline" << QString();
    QTest::newRow("type 13") << Obj(13, 1, {{"groupId", 0}}) << 0 << "0"
                             << "AuthObject: Invalid Type";
    QTest::newRow("advanced group 7") << Obj(-1, 1, {{"groupId", 7}}) << 7 << QString("*")
                                      << "AuthObject: Invalid Adv Type";
    QTest::newRow("advanced snapshot") << Obj(-1, 9, {{"groupId", 3}}) << 3 << "Snapshot" << QString();
    // This row gives its group as groupingId instead of groupId.
    QTest::newRow("e-map") << Obj(3, 9, {{"groupingId", 0}}) << 0 << "Local Host" << QString();
}

void TestUserRecords::GroupIdAndLogs()
{
    QFETCH(QVariantMap, object);
    QFETCH(int, group);
    QFETCH(QString, groupName);
    QFETCH(QString, logged);
    // Set up before the object exists, so that a message logged by its construction or by either
    // group call falls within the log.
    UlvoTestLog log(DebugLogger::USER, DebugLogger::LOG_ERROR);
    const AuthObject auth(object);
    QCOMPARE(auth.GroupId(), group);
    // Called even in rows that do not compare the name, since this call may be the one that logs
    // the expected error.
    const QString name = auth.GroupName();
    if (groupName != "*")
        QCOMPARE(name, groupName);
    // Rows that expect silence rule out any text with the AuthObject prefix, while the others only
    // need their own message to be in the log.
    if (logged.isEmpty())
        QVERIFY2(!log.Text().contains("AuthObject:"), qPrintable(log.Text()));
    else
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
}

void TestUserRecords::KeyValues()
{
    AuthObject camera(Obj(0, 1, {{"liveview", true}, {"digitalOut", true}, {"groupingId", 5}}));
    QCOMPARE(camera.GroupId(), 5);
    // Keys are addressed by position: 0 is liveview, 1 playback and 4 digitalOut. Positions 5 and
    // -1 lie outside the camera's five keys and read as false.
    QCOMPARE(camera.GetKeyValue(0), true);
    QCOMPARE(camera.GetKeyValue(4), true);
    QCOMPARE(camera.GetKeyValue(5), false);
    QCOMPARE(camera.GetKeyValue(-1), false);
    camera.SetKeyValue(1, true);
    QCOMPARE(camera.ToMap().value("playback").toBool(), true);
    // A write outside the range is ignored. The map began with five members and playback made it
    // six, so position 9 must not add a seventh.
    camera.SetKeyValue(9, true);
    QCOMPARE(camera.ToMap().size(), 6);
    QVERIFY(camera.HasStatus());
    // Having a status does not depend on the status member: this camera has none, so its value
    // reads as -1.
    QCOMPARE(camera.GetStatus(), -1);
    QCOMPARE(camera.GetDeviceType(), 1);
    // Object 0 of type 2 stands for all cameras and has a fixed name, with no objName needed.
    QCOMPARE(AuthObject(Obj(2, 0)).GetName(), QString("All cameras"));
    QCOMPARE(AuthObject(Obj(7, 3, {{"objName", "Gate"}})).GetName(), QString("Gate"));
    // Without an objName the id serves as the name, so GetName gives "3" while HasName still says
    // that there is none.
    QCOMPARE(AuthObject(Obj(7, 3)).GetName(), QString("3"));
    QVERIFY(!AuthObject(Obj(7, 3)).HasName());
}

void TestUserRecords::AdvancedFlags_data()
{
    QTest::addColumn<int>("objId");
    QTest::addColumn<int>("privilege");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVariant>("access");
    // An invalid QVariant in the access column means that the default step must leave the member
    // out altogether, which is different from writing false.
    QTest::newRow("26 spectator") << 26 << 2 << false << QVariant(false);
    QTest::newRow("26 manager") << 26 << 1 << false << QVariant(false);
    // Hidden does not mean denied: operation 2 is not shown to a spectator, yet it is granted by
    // default. Operation 30 is hidden from both kinds but granted only to the manager.
    QTest::newRow("2 spectator") << 2 << 2 << false << QVariant(true);
    QTest::newRow("2 manager") << 2 << 1 << true << QVariant();
    QTest::newRow("30 manager") << 30 << 1 << false << QVariant(true);
    QTest::newRow("30 spectator") << 30 << 2 << false << QVariant(false);
    QTest::newRow("0 spectator") << 0 << 2 << true << QVariant();
    // Privilege 3 is neither manager nor spectator: the operation is shown and access is still
    // written as false.
    QTest::newRow("5 other type") << 5 << 3 << true << QVariant(false);
}

void TestUserRecords::AdvancedFlags()
{
    QFETCH(int, objId);
    QFETCH(int, privilege);
    QFETCH(bool, shown);
    QFETCH(QVariant, access);
    AuthObject object(Obj(-1, objId, {{"groupId", 0}}));
    QCOMPARE(object.IsShownFor(privilege), shown);
    // Applied to a fresh object with no access member, so whatever is found afterwards was written
    // by this call. Reading an absent key gives the invalid value that some rows expect.
    object.ApplyDefaultAccess(privilege);
    QCOMPARE(object.ToMap().value("access"), access);
    // Objects of other sections have no flags.
    QVERIFY(AuthObject(Obj(0, objId)).IsShownFor(privilege));
}

void TestUserRecords::ObjectNewDefaults_data()
{
    QTest::addColumn<QVariantMap>("object");
    QTest::addColumn<bool>("granted");
    QTest::newRow("advanced 23") << Obj(-1, 23) << false;
    QTest::newRow("advanced 24") << Obj(-1, 24) << true;
    QTest::newRow("advanced 18") << Obj(-1, 18) << false;
    QTest::newRow("door") << Obj(11, 1) << false;
    QTest::newRow("server") << Obj(9, 1) << true;
    QTest::newRow("all e-maps") << Obj(5, 0) << false;
    // A type with no rule of its own starts out granted.
    QTest::newRow("unlisted type") << Obj(20, 1) << true;
}

void TestUserRecords::ObjectNewDefaults()
{
    QFETCH(QVariantMap, object);
    QFETCH(bool, granted);
    AuthObject auth(object);
    auth.SetNewProfileDefaults();
    const QStringList keys = PrivObjPermKeys().value(auth.GetSection());
    // Without this guard an empty key list would let the loop below pass without checking
    // anything.
    QVERIFY(!keys.isEmpty());
    // Compared as a QVariant and not through toBool, so a denied permission must be written as
    // false and cannot simply be absent.
    for (const QString& key : keys)
        QCOMPARE(auth.ToMap().value(key), QVariant(granted));
}

void TestUserRecords::UnnamedOperationsHaveNoName()
{
    // Operations 6 and 8 have no name while 7, between them, does. The last check shows that the
    // rule concerns advanced operations and not the number, since object 7 of type 9 has a name.
    QVERIFY(!AuthObject(Obj(-1, 6)).HasName());
    QVERIFY(!AuthObject(Obj(-1, 8)).HasName());
    QVERIFY(AuthObject(Obj(-1, 7)).HasName());
    QCOMPARE(AuthObject(Obj(-1, 7)).GetName(), QString("Download logs"));
    QVERIFY(AuthObject(Obj(9, 7)).HasName());
}

// The class is declared only in this source file, so other code gets the test object through this
// function. The caller receives a new object without a parent.
QObject* NewTestUserRecords()
{
    return new TestUserRecords;
}
#include "TestUserRecords.moc"

void TestUserRecords::UserRowsHoldWholeAccounts_data()
{
    QTest::addColumn<QString>("accounts");
    QTest::newRow("same members") << R"([{"id":1,"name":"a","enable":true},{"id":2,"name":"b","enable":false}])";
    // Members differ in number and order from row to row, so a row cannot borrow its layout from
    // the one before.
    QTest::newRow("members differ by row")
        << R"([{"name":"a"},{"id":2,"zone":"x","groups":[1,2]},{"desc":"d","id":3,"name":"c"}])";
    // Covers names outside ASCII, an empty name, a null value and nesting, each of which must come
    // through unchanged.
    QTest::newRow("nested and odd names") << R"([{"priv":{"a":[{"b":1}]},"ñame":"é","Ä":null,"":"empty","id":9.5}])";
    // Elements that are not objects still get a row each, which keeps row numbers in step with the
    // array.
    QTest::newRow("an element no object") << R"([{"id":1},"text",7,null,[1]])";
}

void TestUserRecords::UserRowsHoldWholeAccounts()
{
    QFETCH(QString, accounts);
    Json::Value data(Json::objectValue);
    QVERIFY(Json::Reader().parse(accounts.toStdString(), data["Account"]));
    const QList<QStandardItem*> rows = BuildUserRows(data);
    QCOMPARE(rows.size(), int(data["Account"].size()));
    for (int i = 0; i < rows.size(); ++i) {
        const Json::Value& account = data["Account"][Json::ArrayIndex(i)];
        // Every member of the account, of every kind, as the list reads a record.
        QCOMPARE(rows[i]->data(kRecordRole), ToQVariant(account));
    }
    // These items were never handed to a model, so the test still owns them.
    qDeleteAll(rows);
}

void TestUserRecords::UserRowsFilterSortAndFindAsTheirRecords_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("plain account") << R"({"id":3,"user":"amy","privilege":1,"status":4,"lang":"enu"})";
    QTest::newRow("members missing") << R"({"fullname":"nobody"})";
    // Text numbers include one with a leading space, so the members read beforehand must parse
    // text exactly as the whole record does.
    QTest::newRow("numbers as text") << R"({"id":"12","user":"7","privilege":"2","status":" 3"})";
    QTest::newRow("odd kinds") << R"({"id":true,"user":42,"privilege":[1],"status":{"a":1}})";
    QTest::newRow("null members") << R"({"id":null,"user":null,"privilege":null,"status":null})";
    // 1e20 fits no 64-bit integer and 1.9 is not whole, so both ways of reading must overflow and
    // round alike.
    QTest::newRow("wide and fractional") << R"({"id":1e20,"user":"x","privilege":1.9,"status":-4})";
    QTest::newRow("not an object") << R"("text")";
    QTest::newRow("null") << R"(null)";
    QTest::newRow("an array") << R"([{"id":1}])";
}

// A row keeps its account as parsed and answers the list's filters, sorts and look-ups from a
// few members read beforehand: each must read as the whole record reads.
void TestUserRecords::UserRowsFilterSortAndFindAsTheirRecords()
{
    QFETCH(QString, account);
    Json::Value data(Json::objectValue);
    data["Account"] = Json::Value(Json::arrayValue);
    // The account is parsed straight into element 0 of the array, so a bare text, a null or an
    // array can stand in the place of an account too.
    QVERIFY(Json::Reader().parse(account.toStdString(), data["Account"][0]));
    UserRowModel model;
    // From here on the model owns the items, so they are not deleted by hand.
    model.invisibleRootItem()->appendRows(BuildUserRows(data));
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex index = model.index(0, 0);
    const QVariant expected = ToQVariant(data["Account"][0]);
    // Only an account that converts to a map counts as a record. For a text, a null or an array
    // the comparison is against an empty map.
    const QVariantMap record = expected.type() == QVariant::Map ? expected.toMap() : QVariantMap();
    // Taken before anything asks for the record role, so the keys come from the row as it was
    // parsed and not from a record built by an earlier read.
    const QVariantMap keys = GetUserListKeys(index);
    // Two category kinds with three items each give six filters, and each must accept or reject
    // the row the same way from the keys as from the record.
    for (int kind = 0; kind < 2; ++kind)
        for (int item = 0; item < 3; ++item)
            QCOMPARE(UserCategoryAccepts(kind, item, keys), UserCategoryAccepts(kind, item, record));
    // Column -1 is what Qt uses for no sorting, so it is compared along with columns 0 to 3. The
    // id is checked beside the sort key each time.
    for (int column = -1; column < 4; ++column) {
        const UserSortValues fromKeys = MakeUserSortValues(column, keys);
        const UserSortValues fromRecord = MakeUserSortValues(column, record);
        QCOMPARE(fromKeys.key.value, fromRecord.key.value);
        QCOMPARE(fromKeys.id.value, fromRecord.id.value);
    }
    QCOMPARE(UserData(keys).GetId(), UserData(record).GetId());
    QCOMPARE(UserData(keys).GetUser(), UserData(record).GetUser());
    // Read after the few members, the whole record is still the account's.
    QCOMPARE(index.data(kRecordRole), expected);
    QCOMPARE(GetRecordFromIndex(index), record);
    QCOMPARE(model.itemData(index).value(kRecordRole), expected);
    // An account that converts to an invalid value must leave the role out of the item data, not
    // appear there as an empty entry.
    QCOMPARE(model.itemData(index).contains(kRecordRole), expected.isValid());
}

void TestUserRecords::UserRowWriteReplacesItsAccount()
{
    Json::Value data(Json::objectValue);
    QVERIFY(Json::Reader().parse(R"([{"id":1,"user":"old","status":1,"fullname":"Old"}])", data["Account"]));
    UserRowModel model;
    model.invisibleRootItem()->appendRows(BuildUserRows(data));
    const QModelIndex index = model.index(0, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The new record has no status or fullname, so a leftover from the old account would show in
    // the comparisons below.
    const QVariantMap written{{"id", 2}, {"user", "new"}, {"desc", "d"}};
    QVERIFY(model.setData(index, written, kRecordRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(GetRecordFromIndex(index), written);
    // The keys drop desc, which the list does not filter, sort or look up by, and the old status
    // of 1 is gone with its account.
    QCOMPARE(GetUserListKeys(index), (QVariantMap{{"id", 2}, {"user", "new"}}));
    // A write of the item data reaches the row the same way.
    const QVariantMap again{{"id", 3}, {"status", 2}};
    QVERIFY(model.setItemData(index, {{kRecordRole, again}}));
    QCOMPARE(GetRecordFromIndex(index), again);
    QCOMPARE(GetUserListKeys(index), again);
    // A row of another item kind answers from its whole record.
    auto* plain = new QStandardItem;
    plain->setData(QVariantMap{{"id", 5}, {"user", "p"}, {"lang", "enu"}}, kRecordRole);
    model.appendRow(plain);
    // The whole map comes back, lang included, because a plain item has no separate keys to offer.
    QCOMPARE(GetUserListKeys(model.index(1, 0)), (QVariantMap{{"id", 5}, {"user", "p"}, {"lang", "enu"}}));
}

void TestUserRecords::ReloadFreesOldRowsOffTheGuiThread_data()
{
    QTest::addColumn<bool>("recordHeld");
    QTest::newRow("old rows held by nothing else") << false;
    QTest::newRow("a record read before the reload held") << true;
}

// A reload replaces every row: the old rows' accounts and records are let go of on a pool
// thread, and a record read from an old row before stays whole and is freed by its last
// holder.
void TestUserRecords::ReloadFreesOldRowsOffTheGuiThread()
{
    QFETCH(bool, recordHeld);
    Json::Value data(Json::objectValue);
    QVERIFY(Json::Reader().parse(R"({"Account":[{"id":1,"user":"old"},{"id":2,"user":"other","fullname":"O"}],
                                     "ProfList":[]})",
                                 data));
    UserRowModel users;
    QStandardItemModel profiles;
    ApplyEnumReply(data, &users, &profiles);
    QVariantMap probed{{"id", 1}, {"user", "old"}};
    // The Mark is created inside the expression, so the record holds the only references to it.
    // The 7 shows later whether a held record is still whole.
    probed.insert("probe", QVariant::fromValue(FreedOn{std::make_shared<FreedOn::Mark>(), 7}));
    QVERIFY(users.setData(users.index(0, 0), probed, kRecordRole));
    // The second row is never read: it goes as parsed.
    QVariantMap held = recordHeld ? GetRecordFromIndex(users.index(0, 0)) : QVariantMap();
    // The test gives up its own copy before the reload. Otherwise it would be the last holder, and
    // the row's release on the pool thread would not be seen.
    probed.clear();
    // Clears what an earlier data row may have recorded, so that null again means not yet freed.
    FreedOn::Mark::thread = nullptr;

    QVERIFY(Json::Reader().parse(R"({"Account":[{"id":3,"user":"new"}],"ProfList":[]})", data));
    ApplyEnumReply(data, &users, &profiles);
    QCOMPARE(users.rowCount(), 1);
    QCOMPARE(GetRecordFromIndex(users.index(0, 0)), (QVariantMap{{"id", 3}, {"user", "new"}}));
    // The release runs on the pool after ApplyEnumReply has returned, so the result can only be
    // read once the pool is idle. Ten seconds is the limit before the test fails.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    if (recordHeld) {
        // The pool has finished but the held record still keeps the Mark alive, so no thread may
        // be recorded yet.
        QCOMPARE(FreedOnThread(), nullptr);
        QCOMPARE(held.value("user").toString(), QString("old"));
        QCOMPARE(held.value("probe").value<FreedOn>().value, 7);
        // Drops the last reference here, so the destructor runs at once on the test's own thread.
        held.clear();
        QCOMPARE(FreedOnThread(), QThread::currentThread());
    } else {
        // Checked first because null also differs from the current thread: without it the next
        // check would pass even if nothing had been freed.
        QVERIFY(FreedOnThread() != nullptr);
        QVERIFY(FreedOnThread() != QThread::currentThread());
    }
}
