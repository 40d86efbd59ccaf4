/*
 * Checks how JSON tasks are sorted into status and type entries, how speeds and week schedules are
 * read and shown, and how a task is written into the roles of a list row. Most checks are tables:
 * a function ending in _data lays out columns and rows, and Qt Test runs its partner once per row.
 * Tasks are written as JSON text and parsed by ArchJson, so absent or wrongly typed members can be
 * tried directly. The tests build their own input, except that the last one fills the shared task
 * store and must empty it again.
 */
#include "ArchivingTestSupport.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/ArchivingTask.h"

#include <QStandardItem>
#include <QtTest>

// Qt Test runs private slots, so a test has to be declared in this section. Because the class
// lives in a source file, its moc output is included at the end.
class TestArchivingTask : public QObject
{
    Q_OBJECT
private slots:
    void statusCountingAndListing_data();
    void statusCountingAndListing();
    void typeCountingAndListing_data();
    void typeCountingAndListing();
    void countsOfSeveralTasks();
    void speedText_data();
    void speedText();
    void parseSchedule_data();
    void parseSchedule();
    void fillRow_data();
    void fillRow();
    void refillKeepsExpandedAndCameraCount();
    void speedLimitText_data();
    void speedLimitText();
    void taskAbnormal_data();
    void taskAbnormal();
    void oneTimeCompletedByStore();
};

// In these rows -1 takes every task, 0 enabled, 1 disabled, 2 completed and 3 abnormal ones. A
// task adds to at most one entry besides -1 but may be listed under several, hence one counted
// string and a list of entries.
void TestArchivingTask::statusCountingAndListing_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("disabled") << QByteArray(R"({"id":1,"enabled":false,"status":5,"storageAvailable":true})") << "1"
                              << QList<int>{-1, 1};
    QTest::newRow("enabled pending") << QByteArray(
                                            R"({"id":1,"enabled":true,"status":0,"type":3,"storageAvailable":true})")
                                     << "0" << QList<int>{-1, 0};
    QTest::newRow("pending without storage counts abnormal, listed under both")
        << QByteArray(R"({"id":1,"enabled":true,"status":0,"type":3,"storageAvailable":false})") << "3"
        << QList<int>{-1, 0, 3};
    // Listed like the row before, yet status 2 on a scheduled task moves the single count from 3
    // to 0.
    QTest::newRow("up to date without storage counts enabled, listed under both")
        << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":3,"storageAvailable":false})") << "0"
        << QList<int>{-1, 0, 3};
    // Type 1 instead of 3 turns the same status 2 into completed, and that outranks the missing
    // storage in the count.
    QTest::newRow("completed one-time without storage")
        << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":1,"storageAvailable":false})") << "2"
        << QList<int>{-1, 2, 3};
    QTest::newRow("completed one-time") << QByteArray(
                                               R"({"id":1,"enabled":true,"status":2,"type":2,"storageAvailable":true})")
                                        << "2" << QList<int>{-1, 2};
    // The count and the listing follow different rules here: entry 0 counts this task, but
    // choosing entry 0 does not list it.
    QTest::newRow("type 4 up to date counts enabled, listed nowhere but all")
        << QByteArray(R"({"id":1,"enabled":true,"status":2,"type":4,"storageAvailable":true})") << "0"
        << QList<int>{-1};
    // An empty counted string equals none of the four entries, so the test expects 0 in each.
    QTest::newRow("configuring counts nowhere")
        << QByteArray(R"({"id":1,"enabled":true,"status":7,"type":3,"storageAvailable":true})") << "" << QList<int>{-1};
    QTest::newRow("disconnected") << QByteArray(
                                         R"({"id":1,"enabled":true,"status":4,"type":3,"storageAvailable":true})")
                                  << "3" << QList<int>{-1, 3};
    QTest::newRow("missing members read disabled") << QByteArray(R"({"id":1})") << "1" << QList<int>{-1, 1};
    QTest::newRow("enabled without status or storage is abnormal")
        << QByteArray(R"({"id":1,"enabled":true})") << "3" << QList<int>{-1, 3};
    QTest::newRow("enabled as integer") << QByteArray(
                                               R"({"id":1,"enabled":1,"status":1,"type":1,"storageAvailable":1})")
                                        << "0" << QList<int>{-1, 0};
}

void TestArchivingTask::statusCountingAndListing()
{
    // Names and types must match the addColumn calls, since Qt Test looks the columns up at run
    // time.
    QFETCH(QByteArray, task);
    QFETCH(QString, counted);
    QFETCH(QList<int>, listed);
    const Json::Value value = ArchJson(task);
    const QMap<QString, int> counts = CountStatusEntries({value});
    QCOMPARE(counts.value("-1"), 1);
    for (const QString& entry : {"0", "1", "2", "3"})
        QCOMPARE(counts.value(entry), entry == counted ? 1 : 0);
    // Entry 9 has no meaning of its own and is expected to list what 3 lists. It is not a second
    // "all": the disabled task stays out of it.
    for (int entry : {-1, 0, 1, 2, 3, 9})
        QCOMPARE(IsListedInStatusEntry(value, entry), listed.contains(entry) || (entry == 9 && listed.contains(3)));
}

// Types 1 and 2 share entry 1. Counting puts type 4 and a missing type under 3, while listing
// under 3 wants type 3 itself.
void TestArchivingTask::typeCountingAndListing_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QList<int>>("listed");
    QTest::newRow("at once") << QByteArray(R"({"id":1,"type":1})") << "1" << QList<int>{-1, 1};
    QTest::newRow("at a time") << QByteArray(R"({"id":1,"type":2})") << "1" << QList<int>{-1, 1};
    QTest::newRow("scheduled") << QByteArray(R"({"id":1,"type":3})") << "3" << QList<int>{-1, 3};
    QTest::newRow("type 4 counts scheduled but is not listed there")
        << QByteArray(R"({"id":1,"type":4})") << "3" << QList<int>{-1};
    QTest::newRow("missing type") << QByteArray(R"({"id":1})") << "3" << QList<int>{-1};
}

void TestArchivingTask::typeCountingAndListing()
{
    QFETCH(QByteArray, task);
    QFETCH(QString, counted);
    QFETCH(QList<int>, listed);
    const Json::Value value = ArchJson(task);
    const QMap<QString, int> counts = CountTypeEntries({value});
    QCOMPARE(counts.value("-1"), 1);
    QCOMPARE(counts.value("1"), counted == "1" ? 1 : 0);
    QCOMPARE(counts.value("3"), counted == "3" ? 1 : 0);
    for (int entry : {-1, 1, 3})
        QCOMPARE(IsListedInTypeEntry(value, entry), listed.contains(entry));
}

// The first task is disabled and has no type, so it counts under status 1 and type 3. The third
// has storage but status 3, which makes it abnormal.
void TestArchivingTask::countsOfSeveralTasks()
{
    const QList<Json::Value> tasks{ArchJson(R"({"id":1,"enabled":false})"),
                                   ArchJson(R"({"id":2,"enabled":true,"status":1,"type":3,"storageAvailable":true})"),
                                   ArchJson(R"({"id":3,"enabled":true,"status":3,"type":1,"storageAvailable":true})")};
    const QMap<QString, int> status = CountStatusEntries(tasks);
    QCOMPARE(status, (QMap<QString, int>{{"-1", 3}, {"0", 1}, {"1", 1}, {"2", 0}, {"3", 1}}));
    // Whole maps are compared, so the entries must exist with 0 even when there are no tasks.
    QCOMPARE(CountStatusEntries(QList<Json::Value>()),
             (QMap<QString, int>{{"-1", 0}, {"0", 0}, {"1", 0}, {"2", 0}, {"3", 0}}));
    QCOMPARE(CountTypeEntries(tasks), (QMap<QString, int>{{"-1", 3}, {"1", 1}, {"3", 2}}));
}

void TestArchivingTask::speedText_data()
{
    QTest::addColumn<int>("kb");
    QTest::addColumn<QString>("text");
    QTest::newRow("512") << 512 << "512.00 KB/s";
    QTest::newRow("1023") << 1023 << "1023.00 KB/s";
    QTest::newRow("1024") << 1024 << "1.00 MB/s";
    // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, still below the GB step, and
    // two decimals turn it into 1024.00.
    QTest::newRow("1048575 rounds up") << 1048575 << "1024.00 MB/s";
    QTest::newRow("1048576") << 1048576 << "1.00 GB/s";
    QTest::newRow("zero") << 0 << "0.00 KB/s";
}

void TestArchivingTask::speedText()
{
    QFETCH(int, kb);
    QFETCH(QString, text);
    QCOMPARE(GetSpeedText(kb), text);
}

// The digit for a half hour sits at day * 48 + slot, so a full week has 7 * 48 = 336 characters. A
// place without a digit reads -1.
void TestArchivingTask::parseSchedule_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    const QString full = QString(335, '0') + '3';
    QTest::newRow("empty string") << QString() << 0 << 0 << -1;
    // 2 * 48 + 3 = 99 is the last index of 100 characters; slot 4 in the next row is index 100 and
    // has no digit.
    QTest::newRow("100 characters, inside") << QString(100, '2') << 2 << 3 << 2;
    QTest::newRow("100 characters, past the end") << QString(100, '2') << 2 << 4 << -1;
    QTest::newRow("336 characters, last half hour") << full << 6 << 47 << 3;
    QTest::newRow("336 characters, first") << full << 0 << 0 << 0;
    QTest::newRow("400 characters read the week only") << QString(336, '1') + QString(64, '9') << 6 << 47 << 1;
    QTest::newRow("non-digit") << QString("x") + QString(335, '1') << 0 << 0 << -1;
}

void TestArchivingTask::parseSchedule()
{
    QFETCH(QString, schedule);
    QFETCH(int, day);
    QFETCH(int, slot);
    QFETCH(int, value);
    const QList<QList<int>> week = ParseScheduleString(schedule);
    QCOMPARE(week.size(), 7);
    // The week keeps its 7 by 48 shape even for empty or short input, so it can be indexed without
    // a size check.
    for (const QList<int>& d : week)
        QCOMPARE(d.size(), 48);
    QCOMPARE(week[day][slot], value);
}

void TestArchivingTask::fillRow_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    // The occupied size is 1500 * 1024^3, far beyond 32 bits, so a narrowing on the way into the
    // role would show.
    const QByteArray task = R"({"id":7,"name":"Night","hostname":"10.0.0.9","port":5001,"occupiedSize":1610612736000,
        "transmissionSpeed":300,"cameras":[{"id":1},{"id":2}],"enabled":true,"protocol":1,"sizeLimitGB":20})";
    QTest::newRow("id") << task << int(ARCH_ROLE_ID) << QVariant(7);
    QTest::newRow("filter text joins host and name")
        << task << int(ARCH_ROLE_FILTER_TEXT) << QVariant("10.0.0.9!Night");
    QTest::newRow("occupied size in 64 bits")
        << task << int(ARCH_ROLE_OCCUPIED_SIZE) << QVariant(qint64(1610612736000LL));
    QTest::newRow("camera count") << task << int(ARCH_ROLE_CAMERA_COUNT) << QVariant(2);
    QTest::newRow("enabled") << task << int(ARCH_ROLE_ENABLED) << QVariant(true);
    QTest::newRow("speed unknown by default")
        << QByteArray(R"({"id":1})") << int(ARCH_ROLE_TRANSMISSION_SPEED) << QVariant(-1);
    // Text is not converted for the id, whereas the occupied size two rows below accepts digits as
    // text.
    QTest::newRow("id not an integer gives 0") << QByteArray(R"({"id":"7"})") << int(ARCH_ROLE_ID) << QVariant(0);
    QTest::newRow("name not a string gives empty")
        << QByteArray(R"({"id":1,"name":5})") << int(ARCH_ROLE_NAME) << QVariant(QString());
    QTest::newRow("occupied size as text")
        << QByteArray(R"({"id":1,"occupiedSize":"2048"})") << int(ARCH_ROLE_OCCUPIED_SIZE) << QVariant(qint64(2048));
    QTest::newRow("speed-limit text without schedule") << QByteArray(R"({"id":1})") << int(ARCH_ROLE_SPEED_LIMIT_TEXT)
                                                       << QVariant(GetTextByKey("archive_speed_unlimit"));
}

void TestArchivingTask::fillRow()
{
    QFETCH(QByteArray, task);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QStandardItem item;
    FillArchTaskRoles(&item, ArchJson(task));
    // Sizes are compared as numbers, which leaves the integer type stored in the role open.
    if (value.type() == QVariant::LongLong)
        QCOMPARE(item.data(role).toLongLong(), value.toLongLong());
    else
        QCOMPARE(item.data(role), value);
}

// Refilling a row must not fold it up, and a task sent without cameras keeps the count from
// before.
void TestArchivingTask::refillKeepsExpandedAndCameraCount()
{
    QStandardItem item;
    FillArchTaskRoles(&item, ArchJson(R"({"id":3,"name":"A","cameras":[{"id":1},{"id":2},{"id":3}]})"));
    item.setData(true, ARCH_ROLE_EXPANDED);
    FillArchTaskRoles(&item, ArchJson(R"({"id":3,"name":"B"})"));
    QCOMPARE(item.data(ARCH_ROLE_EXPANDED).toBool(), true);
    QCOMPARE(item.data(ARCH_ROLE_CAMERA_COUNT).toInt(), 3);
    QCOMPARE(item.data(ARCH_ROLE_NAME).toString(), QString("B"));
    // A null member is present, unlike a missing one, so it resets the count from 3 to 0.
    FillArchTaskRoles(&item, ArchJson(R"({"id":3,"cameras":null})"));
    QCOMPARE(item.data(ARCH_ROLE_CAMERA_COUNT).toInt(), 0);
}

// Only marks 2 and 3 select a limit, the first and the second; 0, 1 and 4 give the unlimited text.
void TestArchivingTask::speedLimitText_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("text");
    QTest::newRow("first limit") << "2" << GetSpeedText(1024);
    QTest::newRow("second limit") << "3" << GetSpeedText(300);
    QTest::newRow("selected but no limit") << "1" << GetTextByKey("archive_speed_unlimit");
    QTest::newRow("never set") << "0" << GetTextByKey("archive_speed_unlimit");
    QTest::newRow("unlimited") << "4" << GetTextByKey("archive_speed_unlimit");
}

void TestArchivingTask::speedLimitText()
{
    QFETCH(QString, mark);
    QFETCH(QString, text);
    // Tuesday 2024-01-02 13:45: day 2, half hour 27.
    const QDateTime at(QDate(2024, 1, 2), QTime(13, 45));
    // The rest of the week is unlimited, so a limit can only come from the one changed half hour,
    // index 2 * 48 + 27 = 123.
    QString schedule(336, '4');
    schedule[2 * 48 + 27] = mark.at(0);
    QStandardItem item;
    item.setData(1024, ARCH_ROLE_BW_LIMIT1);
    item.setData(300, ARCH_ROLE_BW_LIMIT2);
    item.setData(schedule, ARCH_ROLE_BW_SCHEDULE);
    QCOMPARE(SpeedLimitTextAt(&item, at), text);
    // The half hour before reads the other mark.
    QCOMPARE(SpeedLimitTextAt(&item, at.addSecs(-30 * 60)), GetTextByKey("archive_speed_unlimit"));
    // A short schedule means no limit where it has no digit.
    item.setData(QString("2"), ARCH_ROLE_BW_SCHEDULE);
    // Only index 0 has a digit now, while the time still asks for index 123.
    QCOMPARE(SpeedLimitTextAt(&item, at), GetTextByKey("archive_speed_unlimit"));
}

// A disabled task is not abnormal even with status 4 and no storage. Once enabled, missing storage
// is enough, and so are statuses 3 and 6 with storage present.
void TestArchivingTask::taskAbnormal_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("storage");
    QTest::addColumn<bool>("abnormal");
    QTest::newRow("disabled with error") << false << 4 << false << false;
    QTest::newRow("enabled pending without storage") << true << 0 << false << true;
    QTest::newRow("enabled pending") << true << 0 << true << false;
    QTest::newRow("incompatible") << true << 6 << true << true;
    QTest::newRow("configuring") << true << 7 << true << false;
    QTest::newRow("status 3") << true << 3 << true << true;
}

void TestArchivingTask::taskAbnormal()
{
    QFETCH(bool, enabled);
    QFETCH(int, status);
    QFETCH(bool, storage);
    QFETCH(bool, abnormal);
    QCOMPARE(IsTaskAbnormal(enabled, status, storage), abnormal);
}

void TestArchivingTask::oneTimeCompletedByStore()
{
    // The lookup goes by id in the store. Task 5 has the right status but is scheduled, and id 0
    // is refused although a matching task is stored under it.
    SetStoreTasks({ArchJson(R"({"id":4,"type":2,"status":2})"), ArchJson(R"({"id":5,"type":3,"status":2})"),
                   ArchJson(R"({"id":0,"type":1,"status":2})")});
    QVERIFY(IsOneTimeTaskCompleted(4));
    QVERIFY(!IsOneTimeTaskCompleted(5));
    QVERIFY(!IsOneTimeTaskCompleted(0));
    QVERIFY(!IsOneTimeTaskCompleted(99));
    // The store outlives this test, so it is emptied for the test objects that run later in the
    // same process.
    SetStoreTasks({});
}

// The class is visible only in this source file, so main creates it through this function and owns
// the result.
QObject* NewTestArchivingTask()
{
    return new TestArchivingTask;
}

#include "TestArchivingTask.moc"
