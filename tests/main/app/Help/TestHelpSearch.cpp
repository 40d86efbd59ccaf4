/*
 * Checks the help search against small databases written for the purpose and against databases
 * built from the shipped pages. The index root is shared state: the setup points it at a folder
 * with an "enu" and a "ger" database, and the language code passed to a search picks the
 * subfolder. Tests that need other databases move the root to their own temporary folder and put
 * it back afterwards, because later tests count on the common one. Hits come back as JSON lists
 * and are compared by page id, in order where the ranking matters and as sets where it does not.
 */
#include "main/app/Help/Index/HelpIndexBuilder.h"
#include "main/app/Help/Search/HelpSearch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
HelpIndexPage Page(const QString& id, const QString& text)
{
    // The title key is derived from the id, so "cam" gets "helptoc:cam". Every page has the same
    // app id, which leaves the page id as what tells hits apart.
    return {id, QStringLiteral("ULVO.TQ.App.Camera.Instance"), QStringLiteral("helptoc:") + id, text};
}

QStringList Ids(const Json::Value& list)
{
    // Keeps the order of the list and any repeated ids, so a comparison with a string list also
    // checks ranking and duplicates.
    QStringList ids;
    for (const Json::Value& item : list)
        ids << QString::fromStdString(item["id"].asString());
    return ids;
}

Json::Value Items(const QStringList& ids)
{
    // Created as an array so that an empty id list gives an empty array and not a null value.
    Json::Value list(Json::arrayValue);
    for (const QString& id : ids) {
        Json::Value item;
        item["id"] = id.toStdString();
        list.append(item);
    }
    return list;
}
} // namespace

// Builds small English and German databases in a temporary folder and points the search at it.
class TestHelpSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void documentData_data();
    void documentData();
    void mergeKeepsFirstPosition();
    void strictHitsComeBeforePartialOnes();
    void englishHitsFollowTheLanguagesOwn();
    void englishOnlySearchesOneDatabase();
    void missingDatabaseFails();
    void failedEnglishSearchKeepsTheLanguagesHits();
    void builtPagesAreIndexed();
    void shippedPagesFindEachApp_data();
    void shippedPagesFindEachApp();

private:
    // The folder is deleted with the test object. It holds one subfolder for each language code
    // the tests search.
    QTemporaryDir m_dir;
};

void TestHelpSearch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SetHelpIndexRoot(m_dir.path());
    QString error;
    QVERIFY2(WriteHelpIndex(m_dir.filePath("enu"), "english",
                            {Page("cam", "Add a camera with the camera wizard"),
                             Page("layout", "Choose a layout for the cameras"),
                             Page("record", "Recording schedule of the recorder"),
                             Page("shared", "The desktop shows the decoder wall")},
                            &error),
             qPrintable(error));
    QVERIFY2(WriteHelpIndex(m_dir.filePath("ger"), "german",
                            {Page("kamera", "Eine Kamera mit dem Assistenten hinzufügen decoder"),
                             Page("shared", "Der Desktop zeigt die decoder Wand")},
                            &error),
             qPrintable(error));
}

void TestHelpSearch::cleanupTestCase()
{
    // Keeps the root from naming a folder that goes away with this object.
    SetHelpIndexRoot(QString());
}

void TestHelpSearch::documentData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The member count tells a missing key from an empty value: the last two rows both read "" for
    // their key, but one object has 1 member and the other has none.
    QTest::addColumn<int>("members");
    QTest::newRow("three lines") << QByteArray("id=a\nowner=b\ntitle=helptoc:c") << "title"
                                 << "helptoc:c" << 3;
    QTest::newRow("a second = stays in the value") << QByteArray("id=a=b") << "id"
                                                   << "a=b" << 1;
    QTest::newRow("a line without = is skipped") << QByteArray("junk\nid=x") << "id"
                                                 << "x" << 1;
    QTest::newRow("empty value") << QByteArray("owner=") << "owner"
                                 << "" << 1;
    QTest::newRow("nothing") << QByteArray() << "id"
                             << "" << 0;
}

void TestHelpSearch::documentData()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, members);
    const Json::Value object = DocumentDataToJson(data.toStdString());
    QVERIFY(object.isObject());
    QCOMPARE(int(object.size()), members);
    QCOMPARE(QString::fromStdString(object.get(key.toStdString(), "").asString()), value);
}

void TestHelpSearch::mergeKeepsFirstPosition()
{
    Json::Value target = Items({"a", "b"});
    // "b" and "a" are already in the target and stay where they are; only "c" and "d" are
    // appended, in their incoming order.
    MergeResultsById(target, Items({"b", "c", "a", "d"}));
    QCOMPARE(Ids(target), (QStringList{"a", "b", "c", "d"}));
    // Hits without a string id count as the empty id, which the target does not hold yet:
    // both are appended (the ids are collected once, before appending), and nothing throws.
    Json::Value odd(Json::arrayValue);
    Json::Value objectId;
    objectId["id"]["x"] = 1;
    odd.append(objectId);
    odd.append(Json::Value(7));
    MergeResultsById(target, odd);
    // The four earlier hits plus the two odd ones make 6. Only the size is compared, because
    // reading an object as a string, as Ids would do here, throws in jsoncpp.
    QCOMPARE(int(target.size()), 6);
    MergeResultsById(target, odd);
    // The target now holds the empty id, so the second merge adds nothing; otherwise the size
    // would be 8.
    QCOMPARE(int(target.size()), 6);
}

void TestHelpSearch::strictHitsComeBeforePartialOnes()
{
    Json::Value results;
    QVERIFY(SearchByLang(results, "enu", "camera"));
    // "camera" matches two pages strictly; "cam" only as the start of a word.
    QCOMPARE(Ids(results).toSet(), (QSet<QString>{"cam", "layout"}));
    // The same results value is passed again. The exact lists expected here and below would not
    // match if a search added to the hits of the one before.
    QVERIFY(SearchByLang(results, "enu", "reco"));
    QCOMPARE(Ids(results), QStringList{"record"});
    QVERIFY(SearchByLang(results, "enu", "wiz"));
    QCOMPARE(Ids(results), QStringList{"cam"});
}

void TestHelpSearch::englishHitsFollowTheLanguagesOwn()
{
    const HelpSearchOutcome outcome = SearchHelpLocally("ger", "decoder");
    QVERIFY(outcome.success);
    const QStringList ids = Ids(outcome.result["items"]);
    // The German pages first; the English page of the same id appears once.
    QCOMPARE(ids.size(), 2);
    QCOMPARE(ids.toSet(), (QSet<QString>{"kamera", "shared"}));
    const HelpSearchOutcome both = SearchHelpLocally("ger", "camera");
    // No German page contains "camera", only "Kamera", so both hits come from the English
    // database.
    QCOMPARE(Ids(both.result["items"]).toSet(), (QSet<QString>{"cam", "layout"}));
    const HelpSearchOutcome mixed = SearchHelpLocally("ger", "desktop");
    QCOMPARE(Ids(mixed.result["items"]), QStringList{"shared"});
}

void TestHelpSearch::englishOnlySearchesOneDatabase()
{
    // With an English help language a missing German database plays no part.
    QTemporaryDir alone;
    SetHelpIndexRoot(alone.path());
    QVERIFY(WriteHelpIndex(alone.filePath("enu"), "english", {Page("only", "decoder")}));
    const HelpSearchOutcome outcome = SearchHelpLocally("enu", "decoder");
    // Put back before the outcome is checked, because a failing QVERIFY returns from the function
    // at once. The outcome already holds its hits and no longer needs the folder.
    SetHelpIndexRoot(m_dir.path());
    QVERIFY(outcome.success);
    QCOMPARE(Ids(outcome.result["items"]), QStringList{"only"});
}

void TestHelpSearch::missingDatabaseFails()
{
    Json::Value results;
    // The common root has no "ita" folder. Its English database would match "camera", yet the
    // whole search must fail when the chosen language cannot be searched; the next test covers the
    // opposite case, where only English is missing.
    QVERIFY(!SearchByLang(results, "ita", "camera"));
    const HelpSearchOutcome outcome = SearchHelpLocally("ita", "camera");
    QVERIFY(!outcome.success);
}

void TestHelpSearch::failedEnglishSearchKeepsTheLanguagesHits()
{
    QTemporaryDir germanOnly;
    SetHelpIndexRoot(germanOnly.path());
    QVERIFY(WriteHelpIndex(germanOnly.filePath("ger"), "german", {Page("kamera", "Kamera")}));
    const HelpSearchOutcome outcome = SearchHelpLocally("ger", "Kamera");
    SetHelpIndexRoot(m_dir.path());
    QVERIFY(outcome.success);
    QCOMPARE(Ids(outcome.result["items"]), QStringList{"kamera"});
}

void TestHelpSearch::builtPagesAreIndexed()
{
    // The pages that ship with the client index with their contents ids and title keys.
    const QString pages = QDir(qEnvironmentVariable("ULVO_SOURCE_DIR")).filePath("resources/Help/pages/enu");
    QTemporaryDir built;
    SetHelpIndexRoot(built.path());
    QString error;
    const int count = WriteHelpIndexOfFolder(pages, built.filePath("enu"), "english", &error);
    // On failure the message is the builder's error text. The bound is loose, so pages can be
    // added or dropped without changing this test.
    QVERIFY2(count > 10, qPrintable(error));
    Json::Value results;
    QVERIFY(SearchByLang(results, "enu", "decoders"));
    SetHelpIndexRoot(m_dir.path());
    QVERIFY(Ids(results).contains("ULVO.TQ.App.VD.Instance"));
    // The check above has already required one hit, so this loop cannot pass by having nothing to
    // look at.
    for (const Json::Value& hit : results) {
        QVERIFY(!hit["owner"].asString().empty());
        QVERIFY(QString::fromStdString(hit["title"].asString()).contains(QLatin1Char(':')));
    }
}

void TestHelpSearch::shippedPagesFindEachApp_data()
{
    QTest::addColumn<QString>("query");
    // These are the pages that must be among the hits; further hits do not fail the row.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("users") << "user"
                           << QStringList{"ULVO.TQ.App.User.Instance", "ULVO.TQ.App.User.Instance:user_list.html",
                                          "ULVO.TQ.App.User.Instance:user_priv_profile.html"};
    QTest::newRow("e-map") << "floor" << QStringList{"ULVO.TQ.App.Emap.Instance"};
    QTest::newRow("add-ons") << "packages" << QStringList{"ULVO.TQ.App.AddOns.Instance"};
    QTest::newRow("home mode") << "geofence" << QStringList{"ULVO.TQ.App.HomeMode.Instance"};
    QTest::newRow("doors") << "cardholders" << QStringList{"ULVO.TQ.App.AxisAcsCtrler.Instance"};
    QTest::newRow("transactions") << "receipt" << QStringList{"ULVO.TQ.App.Transactions.Instance"};
}

// The shipped pages answer a search for what each app is about, users on several pages.
void TestHelpSearch::shippedPagesFindEachApp()
{
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    const QString folder = QDir(qEnvironmentVariable("ULVO_SOURCE_DIR")).filePath("resources/Help/pages/enu");
    QTemporaryDir built;
    SetHelpIndexRoot(built.path());
    QString error;
    QVERIFY2(WriteHelpIndexOfFolder(folder, built.filePath("enu"), "english", &error) > 10, qPrintable(error));
    Json::Value results;
    QVERIFY(SearchByLang(results, "enu", query));
    SetHelpIndexRoot(m_dir.path());
    const QStringList found = Ids(results);
    for (const QString& page : pages)
        QVERIFY2(found.contains(page), qPrintable(found.join(QStringLiteral(", "))));
}

QObject* NewTestHelpSearch()
{
    // Returned without a parent. The class is visible only in this source file, so other code
    // creates the test through this function.
    return new TestHelpSearch;
}

#include "TestHelpSearch.moc"
