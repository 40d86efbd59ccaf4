#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include <QtTest>

namespace {
Json::Value J(const QString& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        qFatal("bad fixture %s", qPrintable(text));
    return value;
}

QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}
} // namespace

class TestWebApiStore : public QObject
{
    Q_OBJECT
private slots:
    void ReplyReadIntoRecords_data();
    void ReplyReadIntoRecords();
    void TypedOptionalFields_data();
    void TypedOptionalFields();
    void ExtraDataWithoutRecords();
    void LoadParamsMerge_data();
    void LoadParamsMerge();
};

void TestWebApiStore::ReplyReadIntoRecords_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("totalFromReply");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("firstData");

    const QString one = R"({"data": [{"id": 7, "name": "A"}], "total": 9})";
    QTest::newRow("int id without optional fields") << QStringList() << true << one << true << 9 << QStringList{"7"} << "null";
    QTest::newRow("optional field copied") << QStringList{"name"} << true << one << true << 9 << QStringList{"7"}
                                           << R"({"name":"A"})";
    QTest::newRow("missing optional field is null") << QStringList{"name", "level"} << true << one << true << 9
                                                    << QStringList{"7"} << R"({"level":null,"name":"A"})";
    QTest::newRow("string id kept") << QStringList() << true << R"({"data": [{"id": "cam-1"}, {"id": -3}], "total": 2})"
                                    << true << 2 << QStringList{"cam-1", "-3"} << "null";
    QTest::newRow("element without id fails") << QStringList() << true << R"({"data": [{"id": 1}, {"name": "x"}], "total": 2})"
                                              << false << 0 << QStringList() << "";
    QTest::newRow("real id fails") << QStringList() << true << R"({"data": [{"id": 1.5}], "total": 1})" << false << 0
                                   << QStringList() << "";
    QTest::newRow("element not an object fails") << QStringList() << true << R"({"data": [3], "total": 1})" << false << 0
                                                 << QStringList() << "";
    QTest::newRow("data not an array fails") << QStringList() << true << R"({"data": {"id": 1}, "total": 1})" << false << 0
                                             << QStringList() << "";
    QTest::newRow("total missing fails when required") << QStringList() << true << R"({"data": [{"id": 1}]})" << false
                                                       << 0 << QStringList() << "";
    QTest::newRow("total as text fails") << QStringList() << true << R"({"data": [], "total": "1"})" << false << 0
                                         << QStringList() << "";
    QTest::newRow("total missing is array size otherwise") << QStringList() << false
                                                           << R"({"data": [{"id": 1}, {"id": 2}]})" << true << 2
                                                           << QStringList{"1", "2"} << "null";
    QTest::newRow("total beyond int range fails") << QStringList() << true
                                                  << R"({"data": [], "total": -3000000000})" << false << 0
                                                  << QStringList() << "";
    QTest::newRow("empty list") << QStringList{"name"} << true << R"({"data": [], "total": 0})" << true << 0
                                << QStringList() << "";
    QTest::newRow("reply not an object fails") << QStringList() << true << "[1]" << false << 0 << QStringList() << "";
}

void TestWebApiStore::ReplyReadIntoRecords()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, totalFromReply);
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    QFETCH(int, total);
    QFETCH(QStringList, ids);
    QFETCH(QString, firstData);

    WebApiListShape shape;
    for (const QString& field : fields)
        shape.optionalFields[field] = "all";
    shape.totalFromReply = totalFromReply;
    const Json::Value data = J(reply);
    RecordPtrList records;
    int gotTotal = 0;
    const bool read = JsonValidator().Validate(BuildListRule(shape), data) == 0 &&
                      ReadListReply(data, shape, nullptr, records, gotTotal);
    QCOMPARE(read, ok);
    if (!ok)
        return;
    QCOMPARE(gotTotal, total);
    QStringList gotIds;
    for (const RecordPtr& record : records)
        gotIds << QString::fromStdString(record->id);
    QCOMPARE(gotIds, ids);
    if (!firstData.isEmpty())
        QCOMPARE(Compact(records.at(0)->data), firstData);
}

void TestWebApiStore::TypedOptionalFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");

    QTest::newRow("fields of their types") << R"({"data": [{"id": 1, "level": 3, "name": "n"}], "total": 1})" << true;
    QTest::newRow("absent typed field") << R"({"data": [{"id": 1}], "total": 1})" << true;
    QTest::newRow("field of another type fails") << R"({"data": [{"id": 1, "level": "3"}], "total": 1})" << false;
    QTest::newRow("any type for all") << R"({"data": [{"id": 1, "name": [1]}], "total": 1})" << true;
}

void TestWebApiStore::TypedOptionalFields()
{
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    WebApiListShape shape;
    shape.optionalFields = {{"level", "int"}, {"name", "all"}};
    QCOMPARE(JsonValidator().Validate(BuildListRule(shape), J(reply)) == 0, ok);
}

void TestWebApiStore::ExtraDataWithoutRecords()
{
    WebApiListShape shape;
    QCOMPARE(Compact(ListExtraData(J(R"({"data": [{"id": 1}], "total": 1, "offset": 20})"), shape)),
             QString(R"({"data":[],"offset":20,"total":1})"));
}

void TestWebApiStore::LoadParamsMerge_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("sent");

    QTest::newRow("caller wins") << R"({"limit": 10})" << R"({"start": 0, "limit": 50})" << R"({"limit":10,"start":0})";
    QTest::newRow("not an object counts as empty") << "[1]" << R"({"start": 0})" << R"({"start":0})";
    QTest::newRow("no defaults") << R"({"a": "b"})" << "null" << R"({"a":"b"})";
    QTest::newRow("null params take defaults") << "null" << R"({"start": 5})" << R"({"start":5})";
}

void TestWebApiStore::LoadParamsMerge()
{
    QFETCH(QString, params);
    QFETCH(QString, defaults);
    QFETCH(QString, sent);
    QCOMPARE(Compact(MergeLoadParams(J(params), J(defaults))), sent);
}

QTEST_GUILESS_MAIN(TestWebApiStore)
#include "TestWebApiStore.moc"
