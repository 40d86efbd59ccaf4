/*
 * Checks how the download history is repaired, extended and read back at the limits of its size
 * and format. Each test puts a history into the client settings as raw JSON text, calls the record
 * functions and compares what is stored afterwards. Going around the record functions for set-up
 * and check lets a test store text that is malformed or too long. The settings are the state all
 * tests share, so they are emptied before each one.
 */
#include "UlvoTestLog.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QString StoredHistory()
{
    return ClientSettingsStore().value(QStringLiteral("DownloadHistory")).toString();
}

void StoreHistory(const QString& history)
{
    ClientSettingsStore().setValue(QStringLiteral("DownloadHistory"), history);
}

// Text that does not parse, a root that is no object or a missing list all give an empty array. An
// at(0) on that gives an undefined value instead of a crash, so the caller's comparison fails with
// a message.
QJsonArray Records(const QString& history)
{
    return QJsonDocument::fromJson(history.toUtf8()).object().value(QStringLiteral("record_list")).toArray();
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, so no row sees the history of the one before.
    void init() { ClearAllClientSettings(); }

    void RepairSetsUnfinishedToCanceled_data()
    {
        QTest::addColumn<QString>("status"); // JSON text of the record's "Status", empty: absent
        QTest::addColumn<int>("expected");

        QTest::newRow("waiting becomes canceled") << "0" << 5;
        QTest::newRow("running becomes canceled") << "1" << 5;
        QTest::newRow("finished kept") << "2" << 2;
        QTest::newRow("paused becomes canceled") << "4" << 5;
        QTest::newRow("canceled kept") << "5" << 5;
        QTest::newRow("failed kept") << "6" << 6;
        QTest::newRow("unknown status becomes canceled") << "9" << 5;
        QTest::newRow("negative status becomes canceled") << "-1" << 5;
        QTest::newRow("missing status becomes canceled") << "" << 5;
        QTest::newRow("text status becomes canceled") << "\"2\"" << 5;
        QTest::newRow("finished as real kept") << "2.0" << 2;
        // The largest 32-bit int is 2147483647, so this number has no int value and counts as an
        // unknown status.
        QTest::newRow("status beyond int becomes canceled") << "99999999999" << 5;
    }
    void RepairSetsUnfinishedToCanceled()
    {
        QFETCH(QString, status);
        QFETCH(int, expected);
        // An empty status leaves the member out altogether, which is a different case from a
        // "Status" holding an empty string.
        const QString record =
            status.isEmpty() ? QStringLiteral("{\"Id\":1}") : QStringLiteral("{\"Id\":1,\"Status\":%1}").arg(status);
        const QString before = QStringLiteral("{\"maximum_id\":1,\"record_list\":[%1]}").arg(record);
        StoreHistory(before);

        RepairDownloadHistory();

        const QString after = StoredHistory();
        // The default of -100 is what a missing or non-integer status would read as; no row
        // expects it, so such a record cannot pass by accident.
        QCOMPARE(Records(after).at(0).toObject().value(QStringLiteral("Status")).toInt(-100), expected);
        // A history that needed nothing is not written again.
        const bool unchanged = status == QLatin1String("2") || status == QLatin1String("5") ||
                               status == QLatin1String("6") || status == QLatin1String("2.0");
        // The comparison is on the text and not on the parsed values, so a rewrite that only
        // changed the formatting or the member order would fail here.
        if (unchanged)
            QCOMPARE(after, before);
    }

    void RepairLeavesEverythingElseAlone()
    {
        const QString before = QStringLiteral(
            "{\"maximum_id\":7,\"record_list\":["
            "{\"Id\":3,\"FileType\":1,\"FileSizeByte\":5000000000,\"FileName\":\"clip \\u00e9.mp4\","
            "\"DownloadPath\":\"/tmp/d\",\"JsonParams\":\"{\\\"a\\\":1}\",\"HbId\":0,\"Url\":\"\",\"Status\":1,"
            "\"Account\":\"admin\",\"Host\":\"127.0.0.1\"},"
            "{\"Id\":7,\"FileType\":6,\"FileSizeByte\":10,\"FileName\":\"log.csv\",\"Status\":2}],"
            "\"extra\":true}");
        StoreHistory(before);

        RepairDownloadHistory();

        const QJsonObject expectedRoot = QJsonDocument::fromJson(before.toUtf8()).object();
        const QJsonObject root = QJsonDocument::fromJson(StoredHistory().toUtf8()).object();
        QCOMPARE(root.value(QStringLiteral("maximum_id")).toInt(), 7);
        QCOMPARE(root.value(QStringLiteral("extra")).toBool(), true);
        const QJsonArray records = root.value(QStringLiteral("record_list")).toArray();
        QCOMPARE(records.size(), 2);
        // The expected record is the stored one with just its status changed, so a member the
        // repair dropped, added or altered shows up as a difference.
        QJsonObject first = expectedRoot.value(QStringLiteral("record_list")).toArray().at(0).toObject();
        first.insert(QStringLiteral("Status"), 5);
        QCOMPARE(records.at(0).toObject(), first);
        QCOMPARE(records.at(1).toObject(),
                 expectedRoot.value(QStringLiteral("record_list")).toArray().at(1).toObject());
        // Sizes past 32 bits survive as exact integers.
        QVERIFY(StoredHistory().contains(QLatin1String("\"FileSizeByte\":5000000000")));
        // The history has to be stored as compact JSON; the indented form would use up the size
        // limit with white space.
        QVERIFY(!StoredHistory().contains(QLatin1Char('\n')));
    }

    void UnreadableHistoryIsKept_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("logged");

        // The closing bracket of the list and the closing brace of the root are left out, so the
        // parser fails although the start looks right.
        QTest::newRow("not json") << "{\"maximum_id\":1,\"record_list\":[{\"Status\":1}" << true;
        QTest::newRow("root is an array") << "[{\"Status\":1}]" << true;
        QTest::newRow("record list missing") << "{\"maximum_id\":1}" << true;
        QTest::newRow("record list not an array") << "{\"record_list\":{\"Status\":1}}" << true;
        // An empty text stands for no history yet, which is no error and must not be logged.
        QTest::newRow("empty text") << "" << false;
    }
    void UnreadableHistoryIsKept()
    {
        QFETCH(QString, history);
        QFETCH(bool, logged);
        StoreHistory(history);
        // The log is set up just before the repair, so that what the repair writes is caught.
        UlvoTestLog log(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN);

        RepairDownloadHistory();

        QCOMPARE(StoredHistory(), history);
        QCOMPARE(log.Text().contains(QLatin1String("Download history unreadable")), logged);
    }

    // The history is written within what the settings reader takes: past it, the oldest
    // finished records make room, and the unfinished ones stay to be resumed.
    void HistoryStaysWithinTheReadersBound()
    {
        // Long names let a moderate number of records fill the bound. Each record takes at least
        // 1013 characters: the 980 of the name, 32 of JSON around it and one or more digits of the
        // id.
        const QString name(980, QLatin1Char('n'));
        const auto record = [&name](int id, int status) {
            return QJsonObject{{"Id", id}, {"FileName", name}, {"Status", status}};
        };
        // As many records as the bound takes: a few too many, then one less until it fits.
        const int estimate = kMaxDownloadHistoryChars / (name.size() + 30) + 5;
        QJsonArray records;
        // Ids 1 to 10 are paused and all later ones finished. The oldest records are thus the ones
        // that must survive, and dropping simply from the front would be caught.
        for (int i = 1; i <= estimate; ++i)
            records.append(record(i, i <= 10 ? 4 : 2));
        QString text;
        // The estimate counts 1010 characters a record, fewer than each takes, so it starts too
        // high and the loop only has to remove. It stops at the largest count that fits, which
        // leaves no room for another record with such a name.
        for (;;) {
            text =
                QString::fromUtf8(QJsonDocument(QJsonObject{{"maximum_id", records.size()}, {"record_list", records}})
                                      .toJson(QJsonDocument::Compact));
            if (text.size() <= kMaxDownloadHistoryChars)
                break;
            records.removeLast();
        }
        const int id = records.size();
        StoreHistory(text);

        DownloadTaskInfo task;
        task.FileType = 2;
        task.FileName = name;
        task.Status = 1;
        AddDownloadRecord(task);

        const QString stored = StoredHistory();
        QVERIFY2(stored.size() <= kMaxDownloadHistoryChars, qPrintable(QString::number(stored.size())));
        // The new id is written back into the caller's task, one above the stored maximum.
        QCOMPARE(task.Id, id + 1);
        const QJsonArray kept = Records(stored);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(kept.at(i).toObject().value("Id").toInt(), i + 1);
        // Id 11 was the oldest finished record, so it has to be the first to go, and the record
        // after the ten paused ones has a higher id.
        QVERIFY(kept.at(10).toObject().value("Id").toInt() > 11);
        QCOMPARE(kept.last().toObject().value("Id").toInt(), id + 1);
        // The client's own reader must accept the stored text and find as many records as the
        // plain JSON parser does.
        QCOMPARE(int(LoadDownloadRecords().size()), kept.size());
    }

    // A history past the bound keeps its newest records: one near the bound whose records
    // the start-up repair lengthens (each record without a status gains one), and one
    // stored past it by an earlier client or by hand. Either reads back, and the start
    // stores it within the bound.
    void HistoryPastTheBoundKeepsItsNewest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("status"); // the records' "Status" member, empty: none
        QTest::addColumn<int>("repairedStatus");

        // 0: as many records as the bound takes, which the eleven characters of
        // ',"Status":5' that the repair adds to each push past it.
        QTest::newRow("near the bound, repaired past it") << 0 << QString() << 5;
        // A record here takes about 118 characters with its comma, so 30000 of them make some 3.5
        // million.
        QTest::newRow("stored past the bound, unfinished") << 30000 << QStringLiteral(",\"Status\":1") << 5;
        QTest::newRow("stored past the bound, finished") << 30000 << QStringLiteral(",\"Status\":2") << 2;
    }
    void HistoryPastTheBoundKeepsItsNewest()
    {
        QFETCH(int, count);
        QFETCH(QString, status);
        QFETCH(int, repairedStatus);
        const QString name(80, QLatin1Char('n'));
        const auto text = [](int maximumId, const QString& records) {
            return QStringLiteral("{\"maximum_id\":%1,\"record_list\":[%2]}").arg(maximumId).arg(records);
        };
        QString records;
        // With a count of 0 the loop has no end of its own and stops at the break below, once the
        // next record would not fit.
        for (int id = 1; count == 0 || id <= count; ++id) {
            const QString record =
                QStringLiteral("%1{\"FileName\":\"%2\",\"Id\":%3%4}").arg(id > 1 ? "," : "", name).arg(id).arg(status);
            // The 64 leaves room for the text around the records, which takes 32 characters and
            // the digits of the maximum id, 37 in all for a five-digit id.
            if (count == 0 && records.size() + record.size() + 64 > kMaxDownloadHistoryChars) {
                // The count becomes the last id that was appended, as the checks at the end
                // compare with it.
                count = id - 1;
                break;
            }
            records += record;
        }
        const QString history = text(count, records);
        StoreHistory(history);

        RepairDownloadHistory();

        const QString stored = StoredHistory();
        QVERIFY2(stored.size() <= kMaxDownloadHistoryChars, qPrintable(QString::number(stored.size())));
        const Json::Value read = LoadDownloadRecords();
        QCOMPARE(int(read.size()), Records(stored).size());
        // A lower limit on what is kept, so that a repair which met the bound by throwing most of
        // the history away would fail.
        QVERIFY2(read.size() > 8000, qPrintable(QString::number(read.size())));
        QCOMPARE(read[read.size() - 1]["Id"].asInt(), count);
        // The kept ids must be the last ones without a gap: if 12000 of 30000 remained, the first
        // would be 18001.
        QCOMPARE(read[0]["Id"].asInt(), count - int(read.size()) + 1);
        QCOMPARE(read[0]["Status"].asInt(), repairedStatus);
        // The maximum id stays as it was although old records went.
        QCOMPARE(GetMaximumDownloadId(), count);
    }

    // A history past even what is read of a stored one reads as empty and is neither
    // parsed nor written at start.
    void HistoryFarPastTheBoundIsKeptAsStored()
    {
        const QString name(100, QLatin1Char('n'));
        QString records;
        for (int id = 1; id <= 45000; ++id)
            records += QStringLiteral("%1{\"Id\":%2,\"FileName\":\"%3\",\"Status\":1}")
                           .arg(id > 1 ? "," : "")
                           .arg(id)
                           .arg(name);
        const QString history = QStringLiteral("{\"maximum_id\":45000,\"record_list\":[%1]}").arg(records);
        // Guards the test itself: if the bound is raised, this fails first and the history above
        // has to be made longer.
        QVERIFY(history.size() > 4 * kMaxDownloadHistoryChars);
        StoreHistory(history);

        RepairDownloadHistory();

        QCOMPARE(StoredHistory(), history);
        QCOMPARE(LoadDownloadRecords().size(), 0u);
    }

    // Entries that are no objects stay in the list at their places, and the repair still reaches
    // the record behind them.
    void RecordsThatAreNotObjectsAreSkipped()
    {
        StoreHistory(QStringLiteral("{\"maximum_id\":2,\"record_list\":[3,\"x\",{\"Id\":2,\"Status\":0}]}"));

        RepairDownloadHistory();

        const QJsonArray records = Records(StoredHistory());
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0).toInt(), 3);
        QCOMPARE(records.at(1).toString(), QStringLiteral("x"));
        QCOMPARE(records.at(2).toObject().value(QStringLiteral("Status")).toInt(), 5);
    }
};

// The class is known only inside this source file, so a test runner gets it through this function.
// The object has no parent, and the caller owns it.
QObject* MakeDownloadRecordTests()
{
    return new TestDownload;
}

#include "TestDownload.moc"
