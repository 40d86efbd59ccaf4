#include "dupfromtq/src/jsonutils.h"
#include "main/app/Snapshot/Rules/SnapshotNavBuffer.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"

#include <QtTest>

namespace {
Json::Value ParseJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

QList<Json::Value> Records(const QList<int>& ids)
{
    QList<Json::Value> records;
    for (int id : ids) {
        Json::Value r(Json::objectValue);
        r["id"] = id;
        records.append(r);
    }
    return records;
}

QList<int> Range(int from, int to)
{
    QList<int> ids;
    for (int i = from; i <= to; ++i)
        ids.append(i);
    return ids;
}
} // namespace

class TestSnapshotRules : public QObject
{
    Q_OBJECT
private slots:
    void downloadName_data();
    void downloadName();
    void localizedName();
    void formatSize_data();
    void formatSize();
    void cmdBody_data();
    void cmdBody();
    void objListIds_data();
    void objListIds();
    void dateRange_data();
    void dateRange();
    void recordInEntry_data();
    void recordInEntry();
    void region_data();
    void region();
    void rotation_data();
    void rotation();
    void zoom_data();
    void zoom();
    void navFirstPageOfFive();
    void navMergesTowardsTail();
    void navMergesTowardsHead();
    void navAnchorMissingKeepsBuffer();
    void navNeededLoad_data();
    void navNeededLoad();
    void navPick_data();
    void navPick();
};

void TestSnapshotRules::downloadName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("tail");
    QTest::newRow("plain jpg keeps -042.jpg") << "Gate-20240301-101500-042.jpg"
                                              << "-042.jpg";
    QTest::newRow("modified keeps -042-Modified.jpg") << "Gate-20240301-101500-042-Modified.jpg"
                                                      << "-042-Modified.jpg";
    QTest::newRow("no suffix: whole name") << "snapshot.png"
                                           << "snapshot.png";
    QTest::newRow("suffix within first four characters") << "a.jpg"
                                                         << "a.jpg";
    QTest::newRow("last occurrence counts") << "x.jpg-ab12.jpg"
                                            << "ab12.jpg";
}

void TestSnapshotRules::downloadName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, tail);
    QCOMPARE(SnapshotNameTail(fileName), tail);
    QCOMPARE(MakeSnapshotDownloadNameAt(fileName, QStringLiteral("Gate"), QStringLiteral("20240301-101500")),
             QStringLiteral("Gate-20240301-101500") + tail);
}

void TestSnapshotRules::localizedName()
{
    const uint t = 1709288100;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(t);
    const QString name = QStringLiteral("Gate-%1-999999-042.jpg").arg(local.toString(QStringLiteral("yyyyMMdd")));
    QCOMPARE(LocalizeSnapshotDownloadName(name, QStringLiteral("Gate"), t),
             QStringLiteral("Gate-%1-%2-042.jpg")
                 .arg(local.toString(QStringLiteral("yyyyMMdd")), local.toString(QStringLiteral("HHmmss"))));
    QCOMPARE(LocalizeSnapshotDownloadName(QStringLiteral("G"), QStringLiteral("Gate"), t), QStringLiteral("G"));
}

void TestSnapshotRules::formatSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 bytes") << qint64(0) << "0 Bytes";
    QTest::newRow("1023 bytes") << qint64(1023) << "1023 Bytes";
    QTest::newRow("1536 rounds to 2 KB") << qint64(1536) << "2 KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1 MB";
    QTest::newRow("3.4 GB") << qint64(3650722202LL) << "3 GB";
    QTest::newRow("beyond TB stays TB") << qint64(1LL << 52) << "4096 TB";
}

void TestSnapshotRules::formatSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FormatSize(bytes), text);
}

void TestSnapshotRules::cmdBody_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("params");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("body");
    const QString list = R"([{"id":"0:5"}])";
    const QString filter = R"({"from":10,"limit":50,"locked":1,"sortInfo":"video_time,asc","start":50})";
    QTest::newRow("delete selected") << 0 << list << false << "Delete"
                                     << R"({"objList":[{"id":"0:5"}]})";
    QTest::newRow("lock selected") << 1 << list << false << "Lock"
                                   << R"({"objList":[{"id":"0:5"}]})";
    QTest::newRow("unlock selected") << 2 << list << false << "Unlock"
                                     << R"({"objList":[{"id":"0:5"}]})";
    QTest::newRow("delete all unfiltered") << 3 << filter << false << "DeleteFiltered"
                                           << R"({"deleteAllCommand":true,"from":10,"locked":1})";
    QTest::newRow("delete all filtered") << 3 << filter << true << "DeleteFiltered"
                                         << R"({"deleteAllCommand":false,"from":10,"locked":1})";
    QTest::newRow("lock all") << 4 << filter << false << "LockFiltered"
                              << R"({"from":10,"locked":1})";
    QTest::newRow("unlock category") << 8 << filter << false << "UnlockFiltered"
                                     << R"({"from":10,"locked":1})";
    QTest::newRow("delete category of null params") << 6 << "null" << false << "DeleteFiltered"
                                                    << "{}";
    QTest::newRow("silent refresh sends nothing") << 9 << "null" << false << ""
                                                  << "{}";
}

void TestSnapshotRules::cmdBody()
{
    QFETCH(int, cmd);
    QFETCH(QString, params);
    QFETCH(bool, filtered);
    QFETCH(QString, method);
    QFETCH(QString, body);
    QCOMPARE(SnapshotCmdMethod(cmd), method);
    if (method.isEmpty())
        return;
    const Json::Value built = BuildSnapshotCmdBody(cmd, ParseJson(params.toUtf8().constData()), filtered);
    QVERIFY(built.isObject());
    if (body == QLatin1String("{}"))
        QVERIFY(built.empty());
    else
        QCOMPARE(QString::fromStdString(JsonToString(built, true)), body);
}

void TestSnapshotRules::objListIds_data()
{
    QTest::addColumn<QString>("objList");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("made by the list") << QString::fromStdString(JsonToString(MakeSnapshotObjList(3, {7, 12}), true))
                                      << QList<int>{7, 12};
    QTest::newRow("malformed entries skipped")
        << R"([{"id":"7"},{"id":"0:x"},{"id":"0:9"},{"no":1},5])" << QList<int>{9};
    QTest::newRow("not an array") << R"({"id":"0:1"})" << QList<int>{};
}

void TestSnapshotRules::objListIds()
{
    QFETCH(QString, objList);
    QFETCH(QList<int>, ids);
    QCOMPARE(ParseSnapshotObjList(ParseJson(objList.toUtf8().constData())), ids);
}

void TestSnapshotRules::dateRange_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");
    const QString day = R"({"from_start":1000,"from_end":2000,"id":"d"})";
    QTest::newRow("no filter range takes the day") << "{}" << day << R"({"from":1000,"to":2000})";
    QTest::newRow("filter inside the day kept") << R"({"from":1200,"to":1500})" << day << R"({"from":1200,"to":1500})";
    QTest::newRow("filter without to gets the day end") << R"({"from":1200})" << day << R"({"from":1200,"to":2000})";
    QTest::newRow("to before the day: nothing") << R"({"to":900})" << day << R"({"from":-1,"to":-1})";
    QTest::newRow("from after the day: nothing") << R"({"from":2500})" << day << R"({"from":-1,"to":-1})";
    QTest::newRow("entry without bounds untouched") << R"({"from":5})"
                                                    << R"({"id":"-1"})"
                                                    << R"({"from":5})";
}

void TestSnapshotRules::dateRange()
{
    QFETCH(QString, params);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    Json::Value p = ParseJson(params.toUtf8().constData());
    ApplyDateEntryRange(p, ParseJson(entry.toUtf8().constData()));
    QCOMPARE(QString::fromStdString(JsonToString(p, true)), result);
}

void TestSnapshotRules::recordInEntry_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("inside");
    const QString day = R"({"entry":"2024/03/01","from_start":1000,"from_end":2000})";
    QTest::newRow("all entry") << R"({"createdTm":1})"
                               << R"({"entry":"-1"})"
                               << "date" << true;
    QTest::newRow("inside the day") << R"({"createdTm":1000})" << day << "date" << true;
    QTest::newRow("day end is outside") << R"({"createdTm":2000})" << day << "date" << false;
    QTest::newRow("other key") << R"({"createdTm":1500})" << day << "camera" << false;
    // A time past the signed 64 bits reads as none (0), before the day.
    QTest::newRow("unsigned time past 64 bits") << R"({"createdTm":18446744073709551615})" << day << "date" << false;
    QTest::newRow("day end past 64 bits") << R"({"createdTm":1500})"
                                          << R"({"entry":"d","from_start":1000,"from_end":18446744073709551615})"
                                          << "date" << false;
}

void TestSnapshotRules::recordInEntry()
{
    QFETCH(QString, record);
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(bool, inside);
    QCOMPARE(IsSnapshotInEntry(ParseJson(record.toUtf8().constData()), ParseJson(entry.toUtf8().constData()), key),
             inside);
}

void TestSnapshotRules::region_data()
{
    QTest::addColumn<QRect>("dragged");
    QTest::addColumn<double>("k");
    QTest::addColumn<QRect>("region");
    // Image of 400 x 300 shown at (100, 57) in window coordinates.
    QTest::newRow("full scale") << QRect(110, 67, 50, 40) << 1.0 << QRect(10, 10, 50, 40);
    QTest::newRow("half scale doubles") << QRect(110, 67, 50, 40) << 0.5 << QRect(20, 20, 100, 80);
    QTest::newRow("past the right edge is cut") << QRect(450, 67, 100, 40) << 1.0 << QRect(350, 10, 50, 40);
    QTest::newRow("past the bottom edge is cut") << QRect(110, 300, 20, 100) << 1.0 << QRect(10, 243, 20, 57);
    QTest::newRow("wider than the image starts at 0") << QRect(150, 67, 500, 10) << 1.0 << QRect(0, 10, 400, 10);
}

void TestSnapshotRules::region()
{
    QFETCH(QRect, dragged);
    QFETCH(double, k);
    QFETCH(QRect, region);
    QCOMPARE(MapSnapshotRegion(dragged, 100, 57, k, QSize(400, 300)), region);
}

void TestSnapshotRules::rotation_data()
{
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("sum");
    QTest::newRow("one right") << QList<int>{90} << 90;
    QTest::newRow("left and right clear") << QList<int>{-90, 90} << 0;
    QTest::newRow("four rights clear") << QList<int>{90, 90, 90, 90} << 0;
    QTest::newRow("four lefts clear") << QList<int>{-90, -90, -90, -90} << 0;
    QTest::newRow("three lefts") << QList<int>{-90, -90, -90} << -270;
}

void TestSnapshotRules::rotation()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, sum);
    int total = 0;
    for (int t : turns)
        total = AddSnapshotRotation(total, t);
    QCOMPARE(total, sum);
}

void TestSnapshotRules::zoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("after");
    QTest::newRow("one step in") << 0 << 120 << 1;
    QTest::newRow("half a step does nothing") << 3 << 60 << 3;
    QTest::newRow("out below zero stays 0") << 0 << -240 << 0;
    QTest::newRow("in above 20 stays 20") << 19 << 480 << 20;
}

void TestSnapshotRules::zoom()
{
    QFETCH(int, zoom);
    QFETCH(int, delta);
    QFETCH(int, after);
    QCOMPARE(SnapshotZoomAfterWheel(zoom, delta), after);
}

void TestSnapshotRules::navFirstPageOfFive()
{
    SnapshotNavBuffer nav;
    QCOMPARE(nav.NeededLoad(), 3);
    nav.anchorId = 1;
    QCOMPARE(nav.Merge(3, Records({1, 2, 3, 4, 5})), SnapshotNavBuffer::MergeOk);
    QVERIFY(nav.headReached);
    QVERIFY(nav.tailReached);
    QVERIFY(!nav.HasPrevious(1));
    QVERIFY(nav.HasNext(1));
    QVERIFY(!nav.HasNext(5));
    QCOMPARE(nav.NeededLoad(), 0);
}

void TestSnapshotRules::navMergesTowardsTail()
{
    SnapshotNavBuffer nav;
    nav.anchorId = 100;
    nav.Merge(3, Records(Range(80, 120)));
    QVERIFY(!nav.headReached);
    QVERIFY(!nav.tailReached);
    QCOMPARE(nav.before, 20);
    QCOMPARE(nav.after, 20);
    for (int i = 0; i < 10; ++i)
        nav.CountStep(1);
    QCOMPARE(nav.NeededLoad(), 2);
    nav.anchorId = 110;
    QCOMPARE(nav.Merge(2, Records(Range(110, 125))), SnapshotNavBuffer::MergeOk);
    QVERIFY(nav.tailReached);
    // 20 entries behind the anchor are kept, then the received ones.
    QCOMPARE(nav.ids.first(), 90);
    QCOMPARE(nav.ids.last(), 125);
    QCOMPARE(nav.before, 20);
    QCOMPARE(nav.after, 15);
}

void TestSnapshotRules::navMergesTowardsHead()
{
    SnapshotNavBuffer nav;
    nav.anchorId = 50;
    nav.Merge(3, Records(Range(30, 70)));
    nav.anchorId = 35;
    QList<int> towardsHead;
    for (int i = 35; i >= 15; --i)
        towardsHead.append(i);
    QCOMPARE(nav.Merge(1, Records(towardsHead)), SnapshotNavBuffer::MergeOk);
    QVERIFY(!nav.headReached);
    QCOMPARE(nav.ids.first(), 15);
    QCOMPARE(nav.ids.last(), 55);
    QCOMPARE(nav.before, 20);
    QCOMPARE(nav.after, 20);
}

void TestSnapshotRules::navAnchorMissingKeepsBuffer()
{
    SnapshotNavBuffer nav;
    nav.anchorId = 3;
    nav.Merge(3, Records({1, 2, 3}));
    nav.anchorId = 99;
    QCOMPARE(nav.Merge(2, Records({99, 100})), SnapshotNavBuffer::MergeAnchorMissing);
    QCOMPARE(nav.ids, (QList<int>{1, 2, 3}));
    QCOMPARE(nav.Merge(2, {}), SnapshotNavBuffer::MergeEmpty);
    QCOMPARE(nav.ids, (QList<int>{1, 2, 3}));
}

void TestSnapshotRules::navNeededLoad_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("head");
    QTest::addColumn<bool>("tail");
    QTest::addColumn<int>("load");
    QTest::newRow("plenty both sides") << 15 << 15 << false << false << 0;
    QTest::newRow("10 before, head open") << 10 << 15 << false << false << 1;
    QTest::newRow("10 before, head reached") << 10 << 15 << true << false << 0;
    QTest::newRow("both low: head first") << 3 << 3 << false << false << 1;
    QTest::newRow("after low") << 15 << 9 << false << false << 2;
}

void TestSnapshotRules::navNeededLoad()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, head);
    QFETCH(bool, tail);
    QFETCH(int, load);
    SnapshotNavBuffer nav;
    nav.ids = {1};
    nav.records = Records({1});
    nav.before = before;
    nav.after = after;
    nav.headReached = head;
    nav.tailReached = tail;
    QCOMPARE(nav.NeededLoad(), load);
}

void TestSnapshotRules::navPick_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<int>("picked");
    QTest::newRow("next") << 2 << 1 << false << 3;
    QTest::newRow("previous") << 2 << 2 << false << 1;
    QTest::newRow("next at the end") << 3 << 1 << false << -1;
    QTest::newRow("next at the end, fallback") << 3 << 1 << true << 2;
    QTest::newRow("delete picks previous") << 2 << 0 << false << 1;
    QTest::newRow("delete of the first picks next") << 1 << 0 << false << 2;
    QTest::newRow("unknown id") << 9 << 0 << true << -1;
}

void TestSnapshotRules::navPick()
{
    QFETCH(int, id);
    QFETCH(int, direction);
    QFETCH(bool, fallback);
    QFETCH(int, picked);
    SnapshotNavBuffer nav;
    nav.ids = {1, 2, 3};
    nav.records = Records({1, 2, 3});
    QCOMPARE(nav.PickNeighbour(id, direction, fallback), picked);
}

QObject* NewTestSnapshotRules()
{
    return new TestSnapshotRules;
}

#include "TestSnapshotRules.moc"
