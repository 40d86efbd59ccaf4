// The program-wide constant tables, each read as its readers look it up.
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/desktop/CoreTables/InterfaceTables.h"
#include "main/desktop/CoreTables/LocaleTables.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/desktop/CoreTables/ServerDataTables.h"
#include "main/app/User/Tables/UserListTables.h"

#include <QStandardItem>
#include <QtTest>

namespace {
// Builds a user row as the list functions read it. Privilege and status go in only when given: the
// default QVariant() is invalid, so the key stays out of the map, and a missing value can be told
// from a stored 0.
QVariantMap User(int id, const QString& name, const QVariant& privilege = QVariant(),
                 const QVariant& status = QVariant())
{
    QVariantMap user{{QStringLiteral("id"), id}, {QStringLiteral("user"), name}};
    if (privilege.isValid())
        user.insert(QStringLiteral("privilege"), privilege);
    if (status.isValid())
        user.insert(QStringLiteral("status"), status);
    return user;
}
} // namespace

// Checks the tables through their lookup functions. A slot named with _data fills the rows for the
// slot of the same name without it, which QtTest then runs once per row, so the two names have to
// change together.
class TestCoreTables : public QObject
{
    Q_OBJECT
private slots:
    // The tables name their texts by id; the checks look the ids up by key.
    void initTestCase() { InitTextKeyTable(); }
    // The stored text is a column key and an order word with a comma between them. The values of a
    // row follow the order of the addColumn calls, and each QFETCH or QTEST must use the type its
    // column was declared with.
    void sortSettingRestores_data()
    {
        QTest::addColumn<bool>("profileList");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::newRow("privilege type descending") << false << "priv_type,desc" << 1 << int(Qt::DescendingOrder);
        QTest::newRow("order in capitals") << false << "name,ASC" << 0 << int(Qt::AscendingOrder);
        // A key the table does not know leads to column 2, the id, instead of failing. The next
        // row shows the same for a key that differs only in its capital letter.
        QTest::newRow("unknown key is the id") << false << "nickname,asc" << 2 << int(Qt::AscendingOrder);
        QTest::newRow("key compared exactly") << false << "Name,asc" << 2 << int(Qt::AscendingOrder);
        // The word asc, in small or capital letters, gives ascending; "up" falls to descending
        // just as "desc" does.
        QTest::newRow("other order word is descending") << false << "name,up" << 0 << int(Qt::DescendingOrder);
        // Column 1 has a different key on each list: priv_type for users, privilege for profiles.
        // Hence the next row, where the user key on the profile list counts as unknown and ends at
        // column 2.
        QTest::newRow("profile privilege") << true << "privilege,asc" << 1 << int(Qt::AscendingOrder);
        QTest::newRow("user key on the profile list") << true << "priv_type,asc" << 2 << int(Qt::AscendingOrder);
    }
    void sortSettingRestores()
    {
        QFETCH(bool, profileList);
        QFETCH(QString, stored);
        // Starts at -1, which no row expects, so a parse that leaves the column unwritten fails
        // the check.
        int column = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
        ParseSortSetting(profileList ? ProfileSortKeyTable() : UserSortKeyTable(), stored, &column, &order);
        QTEST(column, "column");
        // The cast matches the int column of the data: QTEST needs the value and the column to
        // have the same type, and the enum is not an int to it.
        QTEST(int(order), "order");
    }

    // The way back from sortSettingRestores: column 1 descending gives "priv_type,desc", the text
    // that its first row reads into that same column and order.
    void sortSettingSaves()
    {
        QCOMPARE(SortSettingText(UserSortKeyTable(), 1, Qt::DescendingOrder), QStringLiteral("priv_type,desc"));
        QCOMPARE(SortSettingText(ProfileSortKeyTable(), 1, Qt::AscendingOrder), QStringLiteral("privilege,asc"));
        // Column 5 has no key. The text then keeps the comma and the order with an empty key in
        // front.
        QCOMPARE(SortSettingText(UserSortKeyTable(), 5, Qt::AscendingOrder), QStringLiteral(",asc"));
    }

    // Kind 0 filters by privilege and kind 1 by status; item 0 of either is its "all" entry. For
    // kind 1, item 1 takes the usable statuses 1 and 4, and item 2 the unusable ones, such as 3.
    void userCategoryFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<bool>("shown");
        QTest::newRow("usable: normal") << 1 << 1 << User(1, "a", 2, 1) << true;
        QTest::newRow("usable: valid until a date") << 1 << 1 << User(1, "a", 2, 4) << true;
        QTest::newRow("usable: disabled hidden") << 1 << 1 << User(1, "a", 2, 2) << false;
        QTest::newRow("unusable: expired") << 1 << 2 << User(1, "a", 2, 3) << true;
        QTest::newRow("all statuses: expired") << 1 << 0 << User(1, "a", 2, 3) << true;
        // "All statuses" still asks for a status it knows: a user without the key is hidden even
        // under item 0.
        QTest::newRow("missing status hidden in all") << 1 << 0 << User(1, "a", 2) << false;
        QTest::newRow("managers") << 0 << 1 << User(1, "a", 1, 1) << true;
        QTest::newRow("viewer not a manager") << 0 << 1 << User(1, "a", 2, 1) << false;
        QTest::newRow("all privileges: viewer") << 0 << 0 << User(1, "a", 2, 1) << true;
        // A kind or an item past the table hides the user; the lookup must give false here and not
        // read beyond the end.
        QTest::newRow("kind outside the table") << 2 << 0 << User(1, "a", 2, 1) << false;
        QTest::newRow("item outside the table") << 0 << 3 << User(1, "a", 2, 1) << false;
    }
    void userCategoryFilter()
    {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(QVariantMap, user);
        QTEST(UserCategoryAccepts(kind, item, user), "shown");
    }

    void userAndProfileOrder()
    {
        // Equal names fall back to the id, compared as numbers.
        QVERIFY(UserRowLess(0, User(9, "same"), User(10, "same")));
        // The swapped pair must be false, since sorting needs a strict order. Compared as text,
        // "10" would come before "9" and both checks would turn round.
        QVERIFY(!UserRowLess(0, User(10, "same"), User(9, "same")));
        // Column 2 looks at the id alone: 9 comes before 10 although the name b comes after a.
        QVERIFY(UserRowLess(2, User(9, "b"), User(10, "a")));
        // Column 1 puts the privilege first: 1 before 2, although both the name and the id of the
        // first user are the larger ones.
        QVERIFY(UserRowLess(1, User(5, "z", 1), User(1, "a", 2)));
        // An empty row still yields a value of the column's type, an empty string for the name and
        // 0 for the id, so that incomplete rows can be compared.
        QCOMPARE(UserSortGetters().at(0)->Call(QVariantMap()), QVariant(QString()));
        QCOMPARE(UserSortGetters().at(2)->Call(QVariantMap()).toInt(), 0);

        // Both profiles have privilege 2, so the tie decides. The ids are set against the names
        // (alpha has 7, beta has 3), which shows that profiles fall back to the name, where the
        // first user check falls back to the id.
        const QVariantMap first{{"name", "alpha"}, {"privilege", 2}, {"id", 7}};
        const QVariantMap second{{"name", "beta"}, {"privilege", 2}, {"id", 3}};
        QVERIFY(ProfileRowLess(1, first, second));
        QVERIFY(!ProfileRowLess(1, second, first));
        // A profile without an id reads as -1, unlike a user, whose missing id reads as 0.
        QCOMPARE(ProfileSortGetters()[2](QVariantMap()).toInt(), -1);
    }

    // The getters are found by position: 0 name, 1 privilege as text, 2 number of users, 3
    // description. A column put in between shifts those after it, and the header texts are
    // compared in order too.
    void profileColumns()
    {
        const QVariantMap profile{{"name", "night"}, {"privilege", 3}, {"userNum", 4}, {"desc", "shift"}};
        const auto& getters = ProfileColumnGetters();
        QCOMPARE(getters.size(), 4);
        QCOMPARE(getters[0](profile).toString(), QStringLiteral("night"));
        QCOMPARE(getters[1](profile).toString(), GetText(4450)); // anything but 1 reads as viewer
        QCOMPARE(getters[1](QVariantMap{{"privilege", 1}}).toString(), GetText(4430));
        QCOMPARE(getters[2](profile).toInt(), 4);
        // toString() makes an empty string of a missing description, so the cell of a profile
        // without one stays blank.
        QCOMPARE(getters[3](QVariantMap()).toString(), QString());
        QCOMPARE(ProfileColumnHeaderTexts(), (QVector<int>{3431, 4447, 4417, 3393}));
        QCOMPARE(UserExpiryDateFormat, QStringLiteral("yyyy/MM/dd"));
        QCOMPARE(UserPhotoThumbSize, QSize(120, 90));
        QVERIFY(EmptyUserPhoto.id == 0 && EmptyUserPhoto.path.isEmpty() && !EmptyUserPhoto.data);
    }

    // The server numbers its modes differently from the choices: choice 7 travels as 4, for
    // example. The "loaded" column is read from the "server" text of the same row, so each row
    // covers saving and loading.
    void archiveRecModes_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QList<int>>("loaded");
        QTest::newRow("three choices") << QList<int>{0, 3, 7} << "1,5,4" << QList<int>{0, 3, 7};
        // A choice the table lacks is saved as "0", while an empty list is saved as an empty
        // string. Both load as no choices, so the unknown 9 does not come back.
        QTest::newRow("choice without entry") << QList<int>{9} << "0" << QList<int>{};
        QTest::newRow("none") << QList<int>{} << "" << QList<int>{};
    }
    void archiveRecModes()
    {
        QFETCH(QList<int>, choices);
        QTEST(ArchiveRecModesToServer(choices), "server");
        QFETCH(QString, server);
        QTEST(ArchiveRecModesFromServer(server), "loaded");
    }

    // Three numbers load as two choices, the unknown one being left out. Text that is no number is
    // skipped as well, without stopping the rest: "x,4" still gives choice 7.
    void archiveRecModesLoadDropsUnknown()
    {
        QCOMPARE(ArchiveRecModesFromServer(QStringLiteral("10,2,99")), (QList<int>{1, 2}));
        QCOMPARE(ArchiveRecModesFromServer(QStringLiteral("x,4")), (QList<int>{7}));
    }

    // The rows are checked by position, so a row inserted before index 2 or 8 moves these keys.
    // Group 3 is the last index of the four group texts checked at the end.
    void archiveAttributeRows()
    {
        const auto& rows = ArchiveAttributeRows();
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows[2].key, QStringLiteral("dayLimit"));
        QVERIFY(rows[2].flagA && !rows[2].flagB);
        QCOMPARE(rows[8].key, QStringLiteral("blSrcRecNoOverlap"));
        QCOMPARE(rows[8].group, 3);
        QVERIFY(rows[8].flagB);
        QCOMPARE(ArchiveAttributeGroupTexts(), (QVector<int>{3520, 260, 3401, 3333}));
    }

    // An operation number has a meaning only together with its table: 3 is Disable for a mount and
    // a reconnect for a share. The share flag chooses the table before the number is looked up.
    void recServerOperations_data()
    {
        QTest::addColumn<bool>("share");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("mount save") << false << 0 << "ULVO.Tarnwatch.Recording.Mount.Wizard"
                                    << "Save" << QByteArray("SigSaveMountDone");
        QTest::newRow("mount disable") << false << 3 << "ULVO.Tarnwatch.Recording.Mount"
                                       << "Disable" << QByteArray("SigOperationDone");
        QTest::newRow("share delete") << true << 2 << "ULVO.Tarnwatch.Share"
                                      << "DelRecShare" << QByteArray("SigDeleteFolderDone");
        QTest::newRow("share reconnect") << true << 3 << "ULVO.Tarnwatch.Share"
                                         << "ReconnetRemoteMount" << QByteArray("SigReconnectFolderDone");
    }
    void recServerOperations()
    {
        QFETCH(bool, share);
        QFETCH(int, operation);
        // The row is held by reference, so the container it comes from has to live on after this
        // statement.
        const RecServerOperation& row = (share ? RecShareOperations() : RecMountOperations()).at(operation);
        QTEST(row.api, "api");
        QTEST(row.method, "method");
        QTEST(QByteArray(row.signal), "signal");
    }

    // Only the exact names in capital letters between brackets become characters. Other text has
    // to come through unchanged, brackets included, because a typed string may hold them as plain
    // text.
    void posTypedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("names to characters") << "A<CR><LF>B" << QString("A\r\nB");
        QTest::newRow("first and last") << "<NUL>x<DEL>" << (QString(QChar(0)) + "x" + QChar(0x7F));
        // The name takes just its own closing bracket; the second one stays as text.
        QTest::newRow("repeated bracket kept") << "<CR>>" << QString("\r>");
        QTest::newRow("unknown name kept") << "<Total>"
                                           << "<Total>";
        QTest::newRow("lower case kept") << "<cr>"
                                         << "<cr>";
        // In ASCII these three marks lie between Z and a, so a match written as the range A-z
        // would take them for letters. They must stay as typed.
        QTest::newRow("punctuation between brackets kept") << "<[>_<^>"
                                                           << "<[>_<^>";
        QTest::newRow("underscore does not join a name") << "<C_R>"
                                                         << "<C_R>";
        QTest::newRow("plain text") << "12.50 EUR"
                                    << "12.50 EUR";
    }
    void posTypedNames()
    {
        QFETCH(QString, typed);
        QTEST(PosNamesToText(typed), "stored");
    }

    void posRichText()
    {
        // 33 names are the 32 codes from 0x00 to 0x1F plus 0x7F. The space, 0x20, is the first
        // code after that range and has no name.
        QCOMPARE(PosControlCharNames().size(), 33);
        QVERIFY(!PosControlCharNames().contains(QChar(' ')));
        // The literal is split on purpose: a hex escape takes as many hex digits as follow, and A
        // and B are hex digits, so "\x02AB" in one piece would be a single escape.
        QCOMPARE(PosTextToRichText(QString("\x02"
                                           "AB\x03")),
                 QStringLiteral("&lt;STX&gt;AB&lt;ETX&gt;"));
        // With a colour the name is wrapped in a font tag; the check above, without one, gets no
        // tag. The brackets of the name are escaped in both, or rich text would read them as
        // markup.
        QCOMPARE(PosTextToRichText(QString("\t"), QColor(Qt::red)),
                 QStringLiteral("<font color=#ff0000>&lt;HT&gt;</font>"));
        // Device text is shown as it came, never as markup.
        QCOMPARE(PosTextToRichText(QStringLiteral("<b>1 & 2</b>")), QStringLiteral("&lt;b&gt;1 &amp; 2&lt;/b&gt;"));
    }

    void userFilterTables()
    {
        QCOMPARE(UserFilterOptionTexts().value("privilege").value("2"), 4450);
        QCOMPARE(UserFilterOptionTexts().value("status").value("0"), 3352);
        QCOMPARE(UserCountKeys()[0][0], (QSet<QString>{"managerCnt", "spectatorCnt"}));
        // Indexed by kind and item as in userCategoryFilter. The four keys of "all statuses" stand
        // beside the two of item 2, so the number shown for unusable users is made of the disabled
        // and the expired ones.
        QCOMPARE(UserCountKeys()[1][0], (QSet<QString>{"normalCnt", "unexpiredCnt", "disabledCnt", "expiredCnt"}));
        QCOMPARE(UserCountKeys()[1][2], (QSet<QString>{"disabledCnt", "expiredCnt"}));
        // An empty selection cannot be deleted, and one profile that may not go blocks the whole
        // selection: 3 and 4 pass, while 3 with 2 does not.
        QVERIFY(!CanDeleteProfiles({}));
        QVERIFY(CanDeleteProfiles({3, 4}));
        QVERIFY(!CanDeleteProfiles({3, 2}));
    }

    // The type of an object leads to its kind, which groups the list, and to its rank within it.
    // For cameras the "all" entry has rank 0 and a group has rank 2.
    void privilegeObjectKinds_data()
    {
        QTest::addColumn<QVariantMap>("object");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rank");
        // An object without a type counts as an advanced operation, kind 6. That differs from a
        // type the table does not know, such as 42 below, which falls to kind 0.
        QTest::newRow("no type: advanced operation") << QVariantMap{{"objId", 3}} << 6 << 0;
        QTest::newRow("camera group ranks last") << QVariantMap{{"type", 1}} << 1 << 2;
        QTest::newRow("all cameras first") << QVariantMap{{"type", 2}} << 1 << 0;
        QTest::newRow("all servers") << QVariantMap{{"type", 10}} << 0 << 0;
        QTest::newRow("door") << QVariantMap{{"type", 11}} << 3 << 1;
        QTest::newRow("layout") << QVariantMap{{"type", 4}} << 5 << 1;
        QTest::newRow("unknown type") << QVariantMap{{"type", 42}} << 0 << 0;
    }
    void privilegeObjectKinds()
    {
        QFETCH(QVariantMap, object);
        QTEST(AuthObjKind(object), "kind");
        // The 0 given here is the rank of a type with no entry, so unknown types sort to the
        // front.
        QTEST(AuthObjTypeOrder().value(AuthObjType(object), 0), "rank");
    }

    void privilegePermissions()
    {
        const QVariantMap camera{{"type", 0}, {"audio", true}, {"liveview", false}};
        // Audio is the one permission set to true in this map, so column 3 must be reading it.
        // Columns past the end and the negative one read as not permitted.
        QVERIFY(ReadPermission(camera, 3));
        QVERIFY(!ReadPermission(camera, 0));
        QVERIFY(!ReadPermission(camera, 5));
        QVERIFY(!ReadPermission(camera, -1));
        // An "all" type leads to the type of its single items: 2, all cameras, to 0, the camera,
        // and 12 to 11, the door.
        QCOMPARE(AuthObjItemTypes().value(2), QList<int>{0});
        QCOMPARE(AuthObjItemTypes().value(12), QList<int>{11});
        QCOMPARE(AuthObjItemTypes().size(), 6);
        QCOMPARE(PrivObjListKeys().value(3), QStringLiteral("authDoorList"));
        QCOMPARE(PermRequires().value(1).value(1), QList<int>{3});
        QCOMPARE(PermImplies().value(5).value(0), QList<int>{1});
    }

    // The number of columns depends on the profile type and the kind together: a camera has 1 for
    // a manager and 5 for a viewer, a door 4 for both. An unknown profile type has none.
    void privilegeColumns_data()
    {
        QTest::addColumn<int>("profileType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");
        QTest::newRow("manager door") << 1 << 3 << 4;
        QTest::newRow("viewer door") << 2 << 3 << 4;
        QTest::newRow("manager camera") << 1 << 1 << 1;
        QTest::newRow("viewer camera") << 2 << 1 << 5;
        QTest::newRow("viewer e-map") << 2 << 4 << 2;
        QTest::newRow("manager layout") << 1 << 5 << 1;
        QTest::newRow("unknown profile type") << 3 << 0 << 0;
    }
    void privilegeColumns()
    {
        QFETCH(int, profileType);
        QFETCH(int, kind);
        QTEST(PrivColumnCount(profileType, kind), "columns");
    }

    // In these rows a shown operation goes with -1, no default, and a hidden one with a default of
    // 0 or 1. A change that shows or hides an operation therefore has to look at both columns.
    void advancedOperations_data()
    {
        QTest::addColumn<int>("profileType");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("defaultAccess");
        QTest::newRow("viewer: play video") << 2 << 2 << false << 1;
        QTest::newRow("manager: play video") << 1 << 2 << true << -1;
        QTest::newRow("viewer: add layout") << 2 << 26 << false << 0;
        QTest::newRow("manager: add layout") << 1 << 26 << false << 0;
        QTest::newRow("viewer: edit analytics") << 2 << 30 << false << 0;
        QTest::newRow("manager: edit analytics") << 1 << 31 << false << 1;
        QTest::newRow("viewer: delete recordings") << 2 << 5 << false << 0;
        QTest::newRow("manager: delete recordings") << 1 << 5 << true << -1;
        QTest::newRow("free: download log") << 2 << 7 << true << -1;
        // Operation 6 has no name to show, so it never becomes a row, yet it still has its default
        // access of 1.
        QTest::newRow("no name is never a row") << 1 << 6 << false << 1;
    }
    void advancedOperations()
    {
        QFETCH(int, profileType);
        QFETCH(int, operation);
        QTEST(IsAdvOperShown(profileType, operation), "shown");
        QTEST(AdvOperDefaultAccess(profileType, operation), "defaultAccess");
    }

    void advancedOperationTables()
    {
        // The tables differ in size by design of their lookups: 56 operations have a text, 37 have
        // flags and 10 have dependents. An id found in one need not be in the others.
        QCOMPARE(AdvOperTexts().size(), 56);
        QCOMPARE(AdvOperFlags().size(), 37);
        QCOMPARE(AdvOperDependents().size(), 10);
        // The two snapshot operations read apart in the privilege list: one for live view, one
        // for recordings.
        QCOMPARE(AdvOperTexts().value(1), GetTextIdByKey(QStringLiteral("tq_privilege_take_snapshot_liveview")));
        QCOMPARE(AdvOperTexts().value(9), GetTextIdByKey(QStringLiteral("tq_privilege_take_snapshot_recording")));
        for (int id : {42, 48, 57})
            QCOMPARE(AdvOperTexts().value(id), AdvOperTexts().value(7));
        QCOMPARE(AdvGroupTexts().size(), 13);
        QVERIFY(!AdvGroupTexts().contains(7));
        // The dependents are followed down through their own dependents: 33 leads to the eleven
        // ids from 34 to 44, without 33 itself. They are sorted before the comparison because the
        // order of the walk is no part of the check.
        QList<int> cleared = AdvOperDependentsDeep(33);
        std::sort(cleared.begin(), cleared.end());
        QCOMPARE(cleared, (QList<int>{34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}));
        // An operation that nothing depends on gives an empty list.
        QCOMPARE(AdvOperDependentsDeep(2), QList<int>{});
    }

    void uiLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("region");
        QTest::newRow("czech") << "csy"
                               << "cs"
                               << "cz";
        QTest::newRow("danish") << "dan"
                                << "da"
                                << "dk";
        QTest::newRow("traditional chinese") << "cht"
                                             << "zh-TW"
                                             << "tw";
        // An empty code and an unknown one both fall back to English and the region us, so a
        // caller gets a usable pair in either case.
        QTest::newRow("empty") << ""
                               << "en"
                               << "us";
        QTest::newRow("unknown") << "xyz"
                                 << "en"
                                 << "us";
        QTest::newRow("server spelling is not an interface code") << "ger"
                                                                  << "en"
                                                                  << "us";
    }
    void uiLocale()
    {
        QFETCH(QString, code);
        QTEST(UiLanguageTag(code), "tag");
        QTEST(UiRegionCode(code), "region");
    }

    // The stemmer is looked up by the server's spelling, not the interface code: "ger" gives
    // german, and "deu" falls back to english. In uiLocale the same "ger" is the unknown one.
    void helpStemmer()
    {
        QCOMPARE(HelpStemmerLanguages().size(), 13);
        QCOMPARE(QByteArray(HelpStemmerLanguage("krn")), QByteArray("english"));
        QCOMPARE(QByteArray(HelpStemmerLanguage("ger")), QByteArray("german"));
        QCOMPARE(QByteArray(HelpStemmerLanguage("deu")), QByteArray("english"));
        QCOMPARE(UiLocaleCodes().size(), 20);
    }

    // Custom item roles begin at Qt::UserRole, 256, and the numbers are reused between maps: 266
    // is idpoint for a controller and excl_sch for a rule. A role must be looked up in the map of
    // its own record type.
    void doorRoles_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("member");
        QTest::newRow("door name") << "door" << 258 << "name";
        QTest::newRow("controller mac") << "controller" << 262 << "mac_addr";
        QTest::newRow("controller id points") << "controller" << 266 << "idpoint";
        QTest::newRow("id point token") << "idpoint" << 263 << "door_token";
        QTest::newRow("cardholder rules") << "cardholder" << 276 << "acsrule_ids";
        QTest::newRow("cardholder long access") << "cardholder" << 284 << "enable_long_access_time";
        QTest::newRow("rule exclusions") << "rule" << 266 << "excl_sch";
        QTest::newRow("log camera server") << "log" << 274 << "cam_hb_id";
        QTest::newRow("log last") << "log" << 276 << "cam_id_on_server";
    }
    void doorRoles()
    {
        QFETCH(QString, map);
        QFETCH(int, role);
        const QMap<QString, const RoleKeyMap*> maps = {
            {"door", &DoorRoleKeys()},           {"controller", &DoorControllerRoleKeys()},
            {"idpoint", &IdPointRoleKeys()},     {"cardholder", &DoorCardholderRoleKeys()},
            {"rule", &DoorAccessRuleRoleKeys()}, {"log", &DoorLogRoleKeys()},
        };
        // A map name used in a data row needs an entry above: value() gives a null pointer for a
        // missing one, and this line would follow it.
        const RoleKeyMap& keys = *maps.value(map);
        // Checked before at(), which throws on a missing role; this way the row fails with a
        // message.
        QVERIFY(keys.count(role));
        QTEST(QString::fromStdString(keys.at(role)), "member");
    }

    // Reading gives an invalid variant, not a default, when there is nothing to read: a role the
    // record has no value for, a role beyond the map (300, where the log map ends at 276), or a
    // record that is no JSON object.
    void doorRecordRoles()
    {
        Json::Value record(Json::objectValue);
        record["cam_hb_id"] = 3;
        record["tmstmp"] = "1700000000";
        QCOMPARE(ReadRecordRole(DoorLogRoleKeys(), record, 274).toInt(), 3);
        QVERIFY(!ReadRecordRole(DoorLogRoleKeys(), record, 275).isValid());
        QVERIFY(!ReadRecordRole(DoorLogRoleKeys(), record, 300).isValid());
        QVERIFY(!ReadRecordRole(DoorLogRoleKeys(), Json::Value("text"), 274).isValid());
        QStandardItem item;
        // Copies the record's values into the item under the roles of the map. Role 261 is tmstmp,
        // and the time stays the text it came as.
        FillItemFromRecord(&item, DoorLogRoleKeys(), record);
        QCOMPARE(item.data(261).toString(), QStringLiteral("1700000000"));
        QCOMPARE(DoorCardholderRoleKeys().size(), size_t(28));
        QCOMPARE(DoorLogRoleKeys().size(), size_t(20));
    }

    void accessRuleWeek()
    {
        Json::Value recurrence(Json::objectValue);
        // A rule without recurr_str counts as allowed throughout: 336 times '1'. A stored pattern
        // replaces that default, as the string of zeros shows.
        QCOMPARE(AccessRuleWeekPattern(recurrence), QString(336, QLatin1Char('1')));
        recurrence["recurr_str"] = std::string(336, '0');
        QCOMPARE(AccessRuleWeekPattern(recurrence), QString(336, QLatin1Char('0')));
        QCOMPARE(AccessRuleEventKeys().value(1), QStringLiteral("until_day"));
        QCOMPARE(AccessRuleScheduleKeys().value(4), QStringLiteral("recurr_str"));
    }

    // The config string holds one character per position, 38 in all, so 37 is the last index.
    // Position 3 is checked and locked in column 1 whatever the string says, but follows the
    // string in column 2.
    void doorLogSettings_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("locked");
        const QString off(38, QLatin1Char('0'));
        QString on5 = off;
        on5[5] = QLatin1Char('1');
        QTest::newRow("always logged as event") << off << 1 << 3 << true << true;
        QTest::newRow("alarm column not forced") << off << 2 << 3 << false << false;
        QTest::newRow("free position off") << off << 1 << 5 << false << false;
        QTest::newRow("free position on") << on5 << 1 << 5 << true << false;
        // The string ends long before position 37; a position past its end reads as unchecked.
        QTest::newRow("short string") << QString("1") << 2 << 37 << false << false;
    }
    void doorLogSettings()
    {
        QFETCH(QString, config);
        QFETCH(int, column);
        QFETCH(int, position);
        bool locked = false;
        // This call also fills locked, so it has to come before the check of locked below.
        QTEST(IsDoorLogEventChecked(config, column, position, &locked), "checked");
        QTEST(locked, "locked");
    }

    void doorLogFilterAndForms()
    {
        const QList<int> all = DoorLogFilterEventTypes(DoorLogFilterGroups());
        QCOMPARE(all.size(), 38);
        QVERIFY(!all.contains(6));
        // Group 10 is listed in the settings and has a text, but no events of its own, so code
        // that goes through the groups must cope with one that has no event entry.
        QVERIFY(DoorLogConfigGroups().contains(10));
        QVERIFY(!DoorLogConfigGroupEvents().contains(10));
        QCOMPARE(DoorLogGroupTexts().value(10), 3686);
        QCOMPARE(DoorLogFilterKeys().size(), 21);
        QCOMPARE(DoorLogFilterKeys().value(5), std::string("filterEventSourceItem"));
        QCOMPARE(CardholderBatchEditKeys().value(263), QStringLiteral("validFrom"));
        QCOMPARE(CardholderBatchEditTexts().value(284), 474);
        // Both tables must hold the same roles: a field added to the batch edit needs its key and
        // its text.
        QCOMPARE(CardholderBatchEditKeys().keys(), CardholderBatchEditTexts().keys());
        QCOMPARE(DoorCtrlerSearchColumns().size(), 5);
        QCOMPARE(QByteArray(DoorCtrlerSearchColumns().at(4).member), QByteArray("mac"));
        QCOMPARE(DoorCtrlerSearchColumns().at(4).width, 208);
        QCOMPARE(DoorCtrlerEditorSize, QSize(700, 525));
    }

    // The label is plain text beside the seconds and is not worked out from them, so both change
    // together: "5 minutes" is 5 x 60 = 300 and "30 minutes" is 30 x 60 = 1800.
    void intervalOptions_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("seconds");
        QTest::newRow("fps first") << "fps" << 0 << "1 second" << 1;
        QTest::newRow("fps last") << "fps" << 4 << "1 minute" << 60;
        QTest::newRow("fps log") << "fpslog" << 3 << "5 minutes" << 300;
        QTest::newRow("memory sample") << "sample" << 5 << "10 minutes" << 600;
        QTest::newRow("memory window") << "window" << 3 << "30 minutes" << 1800;
    }
    void intervalOptions()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        const QMap<QString, const QVector<IntervalOption>*> lists = {
            {"fps", &FpsIntervalOptions()},
            {"fpslog", &FpsLogIntervalOptions()},
            {"sample", &MemorySampleIntervalOptions()},
            {"window", &MemoryWindowOptions()},
        };
        // The list name and the index come from the data row and must exist: value() gives a null
        // pointer for an unknown name, and at() does not accept an index past the end.
        const IntervalOption& option = lists.value(list)->at(index);
        QTEST(option.label, "label");
        QTEST(option.seconds, "seconds");
    }

    void debugKeysAndSizes()
    {
        QCOMPARE(DebugKeySequenceA().size(), 12);
        QCOMPARE(DebugKeySequenceB().size(), 6);
        QCOMPARE(MemoryTimeModes(), (QStringList{"Real Time", "Elapsed Time"}));
        QCOMPARE(UserDeletePromptSizeNoCheck, QSize(420, 167));
        QCOMPARE(CameraDisplayWindowSize, QSize(630, 384));
    }
};

// Lets other sources create the test without seeing its class, which is declared only here. The
// object has no parent, so whoever calls this has to delete it.
QObject* NewCoreTablesTest()
{
    return new TestCoreTables;
}

#include "TestCoreTables.moc"
