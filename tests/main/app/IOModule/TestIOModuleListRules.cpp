/*
 * Checks the rules that filter, count, sort and read lists of I/O modules, working only on JSON
 * built in the code. The first tests share one fixture of five modules and deal in rows, the
 * positions in that array; Ids turns the rows a rule returns into module ids, so an expectation
 * names modules instead of positions. The last two tests build longer lists, take their digests
 * from DigestIOModules and compare what ReadIOModuleList returns against both. Qt Test calls a
 * slot ending in _data first and then runs its namesake once for each row it added.
 */
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/app/IOModule/IOModuleListReply.h"
#include "main/app/IOModule/IOModuleListRules.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QtTest>
#include <algorithm>

namespace {
// Turns fixture text into JSON. Parse returns 0 on success; for anything else qFatal ends the
// whole run, so a typo in a fixture cannot pass on as an empty value that some tests would accept.
Json::Value RulesJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// Dock and Gate on server 2 ("North hall"), Yard with no known address, one of each status kind.
Json::Value Modules()
{
    // The gaps matter as much as the values: Shed has no status, and Yard, Roof and Shed have no
    // owner_hb_id. The ids run from 1 while the rows run from 0, so row 4 is id 5. Changing a
    // record here changes the expected counts and ids in keyword_data, countsPerEntry and
    // entries_data.
    return RulesJson(R"([
        {"id": 1, "name": "Dock", "hostname": "127.0.0.9", "vendor": "AXIS", "model": "P8221", "status": 1, "owner_hb_id": 2},
        {"id": 2, "name": "Gate", "hostname": "127.0.0.10", "vendor": "Advantech", "model": "ADAM-6050", "status": 7, "owner_hb_id": 2},
        {"id": 3, "name": "Yard", "hostname": "0.0.0.0", "vendor": "unrecognized", "model": "", "status": 8},
        {"id": 4, "name": "Roof", "hostname": "127.0.0.11", "vendor": "AXIS", "model": "P8223", "status": 10},
        {"id": 5, "name": "Shed", "hostname": "127.0.0.12", "vendor": "AXIS", "model": "P8221"}])");
}

// Stands in for the server list as the name lookup handed to IOModuleRowsMatching. Ids other than
// 2 give an empty name, so a module without an owner cannot match by server.
QString ServerName(int hbId)
{
    return hbId == 2 ? QStringLiteral("North hall") : QString();
}

// Keeps the order of the rows, so comparing the result also checks the order a rule returns them
// in. A record without a readable id shows up as -1.
QList<int> Ids(const Json::Value& records, const QVector<int>& rows)
{
    QList<int> ids;
    for (int row : rows)
        ids << GetJsonInt(records[Json::ArrayIndex(row)], "id", -1);
    return ids;
}

// The choice with no keyword applied: 0 up to size - 1, or no rows for an empty array.
QVector<int> AllRows(const Json::Value& records)
{
    QVector<int> rows;
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
        rows << int(i);
    return rows;
}
} // namespace

class TestIOModuleListRules : public QObject
{
    Q_OBJECT
private slots:
    void keyword_data();
    void keyword();
    void countsPerEntry();
    void entries_data();
    void entries();
    void entryOrder();
    void readListInOrder_data();
    void readListInOrder();
    void readListShownBefore_data();
    void readListShownBefore();
};

// The column names and types must agree with the QFETCH lines of keyword(), which look them up by
// name at run time.
void TestIOModuleListRules::keyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("empty keeps all") << "" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("part of an address") << "0.0.1" << QList<int>{2, 4, 5};
    QTest::newRow("server name, any case") << "north" << QList<int>{1, 2};
    QTest::newRow("brand, any case") << "advan" << QList<int>{2};
    QTest::newRow("model") << "P8223" << QList<int>{4};
    QTest::newRow("unknown address") << "unknown" << QList<int>{3};
    QTest::newRow("nothing") << "zzz" << QList<int>{};
}

void TestIOModuleListRules::keyword()
{
    QFETCH(QString, keyword);
    QFETCH(QList<int>, ids);
    const Json::Value modules = Modules();
    QCOMPARE(Ids(modules, IOModuleRowsMatching(modules, keyword, &ServerName)), ids);
}

// Counts are taken over rows, not over the whole array. The entry "-1" holds the sum of its
// category, and the fallback -1 given to GetJsonInt makes an absent count differ from a count of
// 0.
void TestIOModuleListRules::countsPerEntry()
{
    const Json::Value modules = Modules();
    const Json::Value counts = CountIOModuleCategories(modules, AllRows(modules));
    QCOMPARE(GetJsonInt(counts, "total", -1), 5);
    const Json::Value& status = counts[kIOModuleStatusKey];
    QCOMPARE(GetJsonInt(status, "-1", -1), 5);
    QCOMPARE(GetJsonInt(status, "1", -1), 1);
    // A record without a status reads as disconnected.
    QCOMPARE(GetJsonInt(status, "3", -1), 1);
    QCOMPARE(GetJsonInt(status, "7", -1), 1);
    // Statuses 8 and 10 have no entry of their own and land here together: 1 + 1 + 1 + 2 over the
    // entries 1, 3, 7 and 12 makes the 5 under "-1".
    QCOMPARE(GetJsonInt(status, "12", -1), 2);
    const Json::Value& brand = counts[kIOModuleBrandKey];
    QCOMPARE(GetJsonInt(brand, "-1", -1), 5);
    QCOMPARE(GetJsonInt(brand, "AXIS", -1), 3);
    QCOMPARE(GetJsonInt(brand, "unrecognized", -1), 1);
    // Counts and the all-zero default both pass the category's check; a count missing does not.
    QCOMPARE(ValidateJsonByRule(IOModuleCategorySchema(), counts), 0);
    QCOMPARE(ValidateJsonByRule(IOModuleCategorySchema(), IOModuleDefaultCounts()), 0);
    QCOMPARE(GetJsonInt(CountIOModuleCategories(RulesJson("[]"), {}), "total", -1), 0);
    // Only the modules at the rows given are counted.
    const Json::Value some = CountIOModuleCategories(modules, {0, 4});
    QCOMPARE(GetJsonInt(some, "total", -1), 2);
    QCOMPARE(GetJsonInt(some[kIOModuleBrandKey], "AXIS", -1), 2);
    // Rows 0 and 4 are Dock and Shed, neither with status 7. The expected 0, not -1, shows that an
    // entry nobody falls into is still written, which the schema check needs.
    QCOMPARE(GetJsonInt(some[kIOModuleStatusKey], "7", -1), 0);
    Json::Value broken = counts;
    broken[kIOModuleStatusKey].removeMember("12");
    QVERIFY(ValidateJsonByRule(IOModuleCategorySchema(), broken) != 0);
}

void TestIOModuleListRules::entries_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("all statuses") << kIOModuleStatusKey << "-1" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("normal") << kIOModuleStatusKey << "1" << QList<int>{1};
    QTest::newRow("disconnected, status missing") << kIOModuleStatusKey << "3" << QList<int>{5};
    // Yard has status 8 and Roof 10.
    QTest::newRow("others hold every other status") << kIOModuleStatusKey << "12" << QList<int>{3, 4};
    QTest::newRow("brand, exact") << kIOModuleBrandKey << "AXIS" << QList<int>{1, 4, 5};
    // Unlike the keyword, an entry is compared with its case, since it is a key of the counts and
    // not something typed.
    QTest::newRow("brand in another case") << kIOModuleBrandKey << "axis" << QList<int>{};
}

void TestIOModuleListRules::entries()
{
    QFETCH(QString, category);
    QFETCH(QString, entry);
    QFETCH(QList<int>, ids);
    const Json::Value modules = Modules();
    QCOMPARE(Ids(modules, IOModuleRowsOfEntry(modules, AllRows(modules), category.toStdString(), entry.toStdString())),
             ids);
    // Among the rows given only: the keyword's, say.
    const QVector<int> firstTwo{0, 1};
    // Rows 0 and 1 hold ids 1 and 2, so the expectation is cut down to ids up to 2. For the brand
    // AXIS, {1, 4, 5} becomes {1}.
    QList<int> kept;
    for (int id : ids)
        if (id <= 2)
            kept << id;
    QCOMPARE(Ids(modules, IOModuleRowsOfEntry(modules, firstTwo, category.toStdString(), entry.toStdString())), kept);
}

void TestIOModuleListRules::entryOrder()
{
    std::vector<std::string> status{"12", "7", "3", "1"};
    // The entries are strings but must sort as numbers; compared as text, "12" would come before
    // "3".
    std::sort(status.begin(), status.end(), IOModuleEntrySortFunc(kIOModuleStatusKey));
    QCOMPARE(status, (std::vector<std::string>{"1", "3", "7", "12"}));
    std::vector<std::string> brands{"unrecognized", "AXIS", "Advantech", "Moxa"};
    // Case counts here: 'X' has a lower code than 'd', so AXIS precedes Advantech. Ignoring case
    // would swap the two.
    std::sort(brands.begin(), brands.end(), IOModuleEntrySortFunc(kIOModuleBrandKey));
    QCOMPARE(brands, (std::vector<std::string>{"AXIS", "Advantech", "Moxa", "unrecognized"}));
}

// Lets main create the test without seeing its class. The caller owns the object.
QObject* NewTestIOModuleListRules()
{
    return new TestIOModuleListRules;
}

// An unreadableAt of -1 leaves every id intact; otherwise it is the index of the module whose id
// is spoiled, here the first or the last place.
void TestIOModuleListRules::readListInOrder_data()
{
    QTest::addColumn<int>("modules");
    QTest::addColumn<int>("unreadableAt");
    QTest::newRow("one module") << 1 << -1;
    QTest::newRow("a few hundred") << 255 << -1;
    QTest::newRow("a site's thousands") << 9999 << -1;
    QTest::newRow("id unreadable in the last module") << 2000 << 1999;
    QTest::newRow("id unreadable in the first module") << 2000 << 0;
}

// However the modules are read, each place of the list holds its own module's record, role
// values and digest, and the list's digest is that of the modules in their order.
void TestIOModuleListRules::readListInOrder()
{
    QFETCH(int, modules);
    QFETCH(int, unreadableAt);
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < modules; ++i) {
        Json::Value& module = list.append(Json::Value(Json::objectValue));
        module["id"] = i + 1;
        module["name"] = "IO " + std::to_string(i + 1);
        module["hostname"] = "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        module["io_list"] = Json::Value(Json::arrayValue);
        // The port count cycles through 0 to 4, so neighbouring modules differ and a record put in
        // the wrong place shows.
        for (int port = 0; port < i % 5; ++port)
            module["io_list"].append(port);
    }
    // An array is no usable id. This must come before the digests are taken, because they have to
    // describe the list that is read.
    if (unreadableAt >= 0)
        list[Json::ArrayIndex(unreadableAt)]["id"] = Json::Value(Json::arrayValue);
    WebApiListShape shape;
    shape.dataKey = "modules";
    shape.optionalFields[QStringLiteral("name")] = QStringLiteral("all");
    std::vector<quint64> expectedDigests;
    const quint64 expected = DigestIOModules(list, &expectedDigests);

    // No shown digest is passed, so the records and roles are built in full.
    const std::unique_ptr<IOModuleList> read = ReadIOModuleList(list, shape, nullptr);
    QCOMPARE(read->readable, unreadableAt < 0);
    QCOMPARE(read->records.size(), modules);
    QCOMPARE(int(read->roles.size()), modules);
    QCOMPARE(read->digest, expected);
    QVERIFY(read->digests == expectedDigests);
    for (int i = 0; i < modules; ++i) {
        const std::string name = "IO " + std::to_string(i + 1);
        QCOMPARE(read->records[i]->data["name"].asString(), name);
        // One unreadable id clears readable for the whole list, yet the module keeps its place,
        // name and roles; only its id is left unchecked.
        if (i != unreadableAt)
            QCOMPARE(read->records[i]->id, std::to_string(i + 1));
        QCOMPARE(read->modules[Json::ArrayIndex(i)]["name"].asString(), name);
        const IOModuleRoleValues& roles = read->roles[size_t(i)];
        // Finds a role's value by a linear search of the pairs. A missing role gives an invalid
        // QVariant, whose text is empty and so fails the name check.
        const auto role = [&roles](int which) {
            for (const auto& value : roles)
                if (value.first == which)
                    return value.second;
            return QVariant();
        };
        QCOMPARE(role(IOM_ROLE_NAME).toString(), QString::fromStdString(name));
        QCOMPARE(role(IOM_ROLE_PORT_COUNT).toInt(), i % 5);
    }
}

void TestIOModuleListRules::readListShownBefore_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("same");

    // shown: 0 none, 1 the digest of this very list, 2 that of the list before one module changed.
    QTest::newRow("no list shown") << false << 0 << false;
    QTest::newRow("the list shown") << false << 1 << true;
    QTest::newRow("one module changed since") << false << 2 << false;
    QTest::newRow("the list shown, one id unreadable") << true << 1 << true;
}

// A poll that brings the list the page shows reads only the digests (and whether every id is
// readable): the records and roles it would build are thrown away by the page.
void TestIOModuleListRules::readListShownBefore()
{
    QFETCH(bool, unreadable);
    QFETCH(int, shown);
    QFETCH(bool, same);
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 600; ++i) {
        Json::Value& module = list.append(Json::Value(Json::objectValue));
        module["id"] = i + 1;
        module["name"] = "IO " + std::to_string(i + 1);
    }
    // Spoiled before the copy below, so both lists carry the same bad id and differ only in the
    // renamed module.
    if (unreadable)
        list[Json::ArrayIndex(7)]["id"] = Json::Value(Json::arrayValue);
    Json::Value before = list;
    before[Json::ArrayIndex(300)]["name"] = "IO renamed";
    // Indexed by the column shown. The digest 0 stands for no list, and index 1 is also the digest
    // each row expects back.
    const quint64 digests[] = {0, DigestIOModules(list, nullptr), DigestIOModules(before, nullptr)};
    WebApiListShape shape;
    shape.dataKey = "modules";
    shape.optionalFields[QStringLiteral("name")] = QStringLiteral("all");

    const std::unique_ptr<IOModuleList> read = ReadIOModuleList(list, shape, nullptr, digests[shown]);
    QCOMPARE(read->sameAsShown, same);
    QCOMPARE(read->digest, digests[1]);
    QCOMPARE(int(read->digests.size()), 600);
    QCOMPARE(read->readable, !unreadable);
    // The raw modules and their digests are kept even when the records and roles are skipped.
    QCOMPARE(read->modules.size(), 600U);
    QCOMPARE(read->records.size(), same ? 0 : 600);
    QCOMPARE(int(read->roles.size()), same ? 0 : 600);
    // Index 300 holds id 301. The rename was made in the copy, so the list read still has the old
    // name.
    if (!same)
        QCOMPARE(read->records[300]->data["name"].asString(), std::string("IO 301"));
}

#include "TestIOModuleListRules.moc"
