// The user list reply read from its text: the profiles, parsed and read side by side, give the
// rows the parse of the whole reply gives, and the callback hears the rest of the reply; a text
// that the whole parse fails, or that lists more than a server keeps, fails or is refused alike.
#include "UlvoTestRunner.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/WebApiReply.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserEnumText.h"
#include "main/app/User/UserRecords.h"

#include <QByteArray>
#include <QList>
#include <QStandardItem>
#include <QString>
#include <QVariant>
#include <QtTest>

namespace {
QByteArray Reply(const QByteArray& profiles)
{
    return R"({"success":true,"data":{"Account":[{"id":1,"user":"admin","status":1}],"ProfList":[)" + profiles +
           R"(],"catogInfo":{"managerCnt":1,"sortInfo":"name,asc"},"total":1}})";
}

// A profile of the given id with each section's entries (texts of its elements).
QByteArray Profile(int id, const QByteArray& cameras, const QByteArray& modules = "{\"type\":8,\"objId\":0}")
{
    return QByteArray(R"({"id":)") + QByteArray::number(id) + R"(,"name":"P)" + QByteArray::number(id) +
           R"(","desc":"","privilege":2,"userNum":3,"authServerList":[{"type":10,"objId":0,"access":true}],)" +
           R"("authCamList":[)" + cameras + R"(],"authIOList":[)" + modules +
           R"(],"authDoorList":[],"authEmapList":[],"authLayoutList":[],"authPrivOper":[{"type":-1,"objId":4,"groupId":1,"access":false}]})";
}

QByteArray Cameras(int count)
{
    QByteArray text;
    for (int n = 0; n < count; ++n)
        text += (n ? "," : "") + QByteArray(R"({"type":0,"objId":)") + QByteArray::number(n + 1) +
                R"(,"groupId":0,"name":"Camera )" + QByteArray::number(n) +
                R"(","status":1,"liveview":true,"playback":false,"lens":false,"audio":false,"digitalOut":false})";
    return text;
}

struct TextRead
{
    bool handled = false;
    bool ok = false;
    Json::Value data;
    QList<QStandardItem*> rows;
    ~TextRead() { qDeleteAll(rows); }
};

void ReadText(const QByteArray& body, TextRead& read)
{
    const Json::Value request(Json::objectValue);
    const DestructiblePtr custom;
    ReplyTextReading text{body, read.ok, read.data, request, custom};
    read.handled = ReadEnumReplyText(text, read.rows);
}

QVariantList Records(const QList<QStandardItem*>& rows)
{
    QVariantList records;
    for (const QStandardItem* row : rows)
        records << row->data(kRecordRole);
    return records;
}
} // namespace

class TestUserEnumText : public QObject
{
    Q_OBJECT
private slots:
    void ProfilesReadAsByTheWholeParse_data();
    void ProfilesReadAsByTheWholeParse();
    void TextsTheWholeParseFails_data();
    void TextsTheWholeParseFails();
    void ListsPastTheirBoundsAreRefused_data();
    void ListsPastTheirBoundsAreRefused();
    void TextOfAnotherShapeIsLeftToTheParse();
};

void TestUserEnumText::ProfilesReadAsByTheWholeParse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no profiles") << Reply("");
    QTest::newRow("several profiles of many cameras")
        << Reply(Profile(3, Cameras(3000)) + "," + Profile(4, Cameras(1)) + "," + Profile(5, ""));
    // Texts, numbers and nesting of every kind the parse reads, inside a section's entries and beside them.
    QTest::newRow("values of every kind")
        << Reply(R"({"id":3,"name":"Caf\u00e9 \"north\"\\ \ud83d\ude00","desc":null,"privilege":"2","big":4294967296,)"
                 R"("neg":-7,"real":1.5,"authCamList":[{"objId":18446744073709551615,"name":"A\/B\n","x":[1,[2,{}]],)"
                 R"("y":{"z":null}},[],3,"text",null,true],"authIOList":[ ],"extra":{"authCamList":[{"deep":1}]}})");
    // The built-in profiles grant every module, and have an "authIOList" even when listed without one.
    QTest::newRow("built-in profiles") << Reply(
        Profile(1, Cameras(2), R"({"type":8,"objId":0,"access":false},{"type":7,"objId":9},5)") + "," +
        Profile(2, Cameras(2), R"({"type":7,"objId":9,"access":"no"})") + "," +
        R"({"id":"1","name":"admin","authCamList":[]})" + "," + R"({"id":2,"name":"viewer"})");
    // A section named twice, or a profile that is no object, is no plain shape: read whole.
    QTest::newRow("profiles of no plain shape")
        << Reply(R"({"id":3,"authCamList":[{"objId":1}],"authCamList":[{"objId":2},{"objId":3}]})"
                 R"(,{"id":4,"authCamList":{"objId":1}},7,"text",null,[{"id":5}])");
    QTest::newRow("blanks between the entries")
        << Reply(" \n{ \"id\" : 6 ,\r\n \"authCamList\" : [ {\"objId\" : 1} ,\t{ \"objId\":2 } ] } ");
}

void TestUserEnumText::ProfilesReadAsByTheWholeParse()
{
    QFETCH(QByteArray, body);
    Json::Value root;
    QCOMPARE(ParseWebApiBody(body, root), 0);
    Json::Value expectedData = root["data"];
    const QList<QStandardItem*> expectedRows = TakeProfileRows(expectedData);
    const QVariantList expected = Records(expectedRows);
    qDeleteAll(expectedRows);

    TextRead read;
    ReadText(body, read);
    QVERIFY(read.handled);
    QVERIFY(read.ok);
    QCOMPARE(Records(read.rows), expected);
    // The callback hears the rest of the reply, with no profile in it.
    QCOMPARE(read.data["ProfList"].type(), Json::arrayValue);
    QCOMPARE(read.data["ProfList"].size(), 0u);
    Json::Value rest = root["data"];
    rest["ProfList"] = Json::Value(Json::arrayValue);
    QVERIFY(read.data == rest);
}

void TestUserEnumText::TextsTheWholeParseFails_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("an entry that does not parse") << Reply(Profile(3, Cameras(600) + R"(,{"objId":1,})"));
    QTest::newRow("an entry's text cut short") << Reply(Profile(3, R"({"objId":tru})"));
    QTest::newRow("a profile that does not parse") << Reply(Profile(3, Cameras(2)) + R"(,{"id":4 "name":"x"})");
    QTest::newRow("a built-in profile's module that does not parse") << Reply(Profile(1, Cameras(2), R"({"a":})"));
}

void TestUserEnumText::TextsTheWholeParseFails()
{
    QFETCH(QByteArray, body);
    Json::Value root;
    QVERIFY(ParseWebApiBody(body, root) != 0);
    TextRead read;
    ReadText(body, read);
    QVERIFY(read.handled);
    QVERIFY(!read.ok);
    QVERIFY(read.data.isNull());
    QVERIFY(read.rows.isEmpty());
}

void TestUserEnumText::ListsPastTheirBoundsAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    QByteArray entries;
    for (int n = 0; n < kMaxPrivilegeEntries; ++n)
        entries += n ? ",{}" : "{}";
    QTest::newRow("a section at its bound") << Reply(Profile(3, entries)) << false;
    QTest::newRow("a section past its bound")
        << Reply(Profile(4, Cameras(2)) + "," + Profile(3, entries + ",{}")) << true;
    QTest::newRow("a section of no plain shape past its bound")
        << Reply(Profile(3, entries + ",{}") + R"(,{"id":4,"authCamList":[],"authCamList":[]})") << true;
    QByteArray profiles;
    for (int n = 0; n <= kMaxProfiles; ++n)
        profiles += (n ? "," : "") + Profile(n + 3, "");
    QTest::newRow("a profile list past its bound") << Reply(profiles) << true;
}

void TestUserEnumText::ListsPastTheirBoundsAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    TextRead read;
    ReadText(body, read);
    QVERIFY(read.handled);
    QCOMPARE(read.ok, !refused);
    QCOMPARE(IsRefusedForRows(read.data), refused);
    QCOMPARE(read.rows.isEmpty(), refused);
}

// A failure reply, or a comment in the text, is read by the parse as ever.
void TestUserEnumText::TextOfAnotherShapeIsLeftToTheParse()
{
    for (const QByteArray& body : {QByteArray(R"({"success":false,"error":{"code":105},"data":{"ProfList":[]}})"),
                                   QByteArray(R"({"success":true,"data":{"ProfList":[{"id":3}/* a comment */]}})"),
                                   QByteArray(R"({"success":true,"data":{"Account":[]}})")}) {
        TextRead read;
        ReadText(body, read);
        QVERIFY2(!read.handled, body.constData());
        QVERIFY(read.rows.isEmpty());
    }
}

QObject* NewTestUserEnumText()
{
    return new TestUserEnumText;
}

#include "TestUserEnumText.moc"
