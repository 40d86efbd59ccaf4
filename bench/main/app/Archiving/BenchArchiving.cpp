// The archive task list over 3,000 tasks in the client's task store: building the list (its
// first load: counts, the All entry's rows), switching between the status and type views, one
// filter keystroke, and one pushed task change (recount and refill in place); each beside a
// plain QStandardItemModel filled from the same task objects (the same roles, read the plain
// way), counted by status in one loop, and filtered by a QSortFilterProxyModel. Then 50
// expanded rows painted by the row delegate beside the same texts drawn plainly. Printed:
// milliseconds per run, the plain figure and their ratio (goal 1.5). Nothing is asserted.
#include "BenchTiming.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "main/app/Archiving/ArchivingListDelegate.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingTask.h"

#include <QApplication>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <cstdio>
#include <memory>

namespace {
// Ids run from 1 to this count. The label of the first printed row spells out 3000, and the later
// steps index tasks[41] and the first 50 tasks, so a smaller count must stay at 50 or above.
constexpr int kTasks = 3000;

Json::Value Task(int id)
{
    Json::Value task(Json::objectValue);
    task["id"] = id;
    task["name"] = "Task " + std::to_string(id);
    task["hostname"] = "10.0." + std::to_string(id / 250) + "." + std::to_string(id % 250);
    task["port"] = 5000;
    task["enabled"] = id % 7 != 0;
    task["status"] = id % 8;
    task["type"] = 1 + id % 3;
    task["storageAvailable"] = id % 11 != 0;
    task["progressPercent"] = id % 100;
    task["transmissionSpeed"] = id % 5 == 0 ? -1 : id * 3;
    // Widened before the shift: from id 128 on, the shifted value no longer fits a 32-bit int.
    task["occupiedSize"] = Json::Int64(id) << 24;
    task["bwSchedule"] = std::string(336, '2');
    task["bandwidthLimit1"] = 2048;
    task["storagePath"] = "/volume1/archive";
    task["recStartTm"] = 1700000000;
    task["recEndTm"] = 1700086400;
    task["dayLimit"] = 30;
    task["blLimitBySize"] = true;
    task["sizeLimitGB"] = 500;
    for (int c = 1; c <= 3; ++c) {
        Json::Value camera(Json::objectValue);
        camera["id"] = c;
        task["cameras"].append(camera);
    }
    return task;
}

// Sends all the tasks as one message by calling the store's slot directly, with no socket
// involved. The nested members come into being with the first append, so an empty list would send
// a bare object.
void Push(const QList<Json::Value>& tasks)
{
    Json::Value message(Json::objectValue);
    for (const Json::Value& task : tasks)
        message["archTaskRecord"]["updData"]["data"]["task"].append(task);
    GlobalStore::GetArchivingInfo()->SlotWebSocketUpdate(WEBSOCKET_MSG_ARCH_TASK_UPDATE, message);
}

// The plain way: every role read with the JSON value's own conversions.
QStandardItem* PlainItem(const Json::Value& task)
{
    // The caller must hand the item to a model, which then owns it.
    auto* item = new QStandardItem;
    const char* names[] = {
        "bandwidthLimit1",   "bandwidthLimit2",   "dayLimit",   "execTime",     "id",     "port",
        "protocol",          "recEndTm",          "recStartTm", "sizeLimitGB",  "status", "progressPercent",
        "currentSpeedLimit", "transmissionSpeed", "type",       "waitingEvtCnt"};
    // Roles are numbered by position: 16 integers take 256 to 271, 8 booleans 272 to 279, 13
    // strings 280 to 292, then the camera count 293 and the size 294. Two more names would run
    // into 296, the filter text's role.
    int role = 256;
    for (const char* name : names)
        item->setData(task[name].asInt(), role++);
    for (const char* name : {"enabled", "migrating", "storageAvailable", "blLimitBySize", "blAllCam", "blCustomFolder",
                             "blRotateFile", "blUseRecDet"})
        item->setData(task[name].asBool(), role++);
    for (const char* name : {"bwSchedule", "camIds", "customFolder", "hostname", "name", "passwd", "recDetType",
                             "recMode", "recSchedule", "schedule", "storagePath", "hbSerial", "username"})
        item->setData(QString::fromStdString(task[name].asString()), role++);
    item->setData(int(task["cameras"].size()), role++);
    item->setData(qint64(task["occupiedSize"].asInt64()), role++);
    item->setData(QString::fromStdString(task["hostname"].asString() + "!" + task["name"].asString()), 296);
    return item;
}

int PlainCount(const QMap<int, ArchTask>& tasks)
{
    int counts[5] = {0, 0, 0, 0, 0};
    // Statuses above 4 are clamped into the last bucket. With ids 1 to 3000 each remainder of 8
    // occurs 375 times, so bucket 4 holds 1500 and the result is 375 + 1500 = 1875.
    for (const ArchTask& task : tasks)
        ++counts[qBound(0, task.task["status"].asInt(), 4)];
    return counts[0] + counts[4];
}

void PlainLoad(QStandardItemModel& model)
{
    // Deletes the items of the previous run; without it each repeat would add another 3000 rows.
    model.clear();
    const QMap<int, ArchTask> tasks = GlobalStore::GetArchivingInfo()->GetTasks();
    (void)PlainCount(tasks);
    for (const ArchTask& task : tasks)
        model.appendRow(PlainItem(task.task));
}

// Takes nanoseconds and prints milliseconds: 6e6 against 4e6 shows 6.000, 4.000 and a ratio of
// 1.50.
void Print(const char* what, double ours, double plain)
{
    std::printf("%-40s %9.3f ms   plain %8.3f ms   ratio %6.2f\n", what, ours / 1e6, plain / 1e6, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, which picks the platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<Json::Value> tasks;
    for (int id = 1; id <= kTasks; ++id)
        tasks.append(Task(id));
    // Fills the store before any list exists, so that the first load below meets all the tasks.
    Push(tasks);
    int sink = 0;

    std::unique_ptr<ArchivingListWidget> list;
    const double load = BestNsPerCall(3, 1, [&] {
        // The new widget is built before reset destroys the old one, so from the second run on the
        // time includes that destruction.
        list.reset(new ArchivingListWidget(nullptr));
        sink += list->GetModel()->rowCount();
    });
    QStandardItemModel plain;
    const double plainLoad = BestNsPerCall(3, 1, [&] {
        PlainLoad(plain);
        sink += plain.rowCount();
    });
    Print("first load of 3000 tasks", load, plainLoad);

    // Flipped on each call, so every call is a real change of view and a round of two goes once
    // each way.
    bool typeView = false;
    const double switched = BestNsPerCall(3, 2, [&] {
        typeView = !typeView;
        if (typeView)
            list->SlotShowTypeCateg();
        else
            list->SlotShowStatusCateg();
        sink += list->GetModel()->rowCount();
    });
    // The plain model has no views, so its counterpart to a switch is a complete refill.
    const double plainSwitched = BestNsPerCall(3, 2, [&] {
        PlainLoad(plain);
        sink += plain.rowCount();
    });
    Print("view switch", switched, plainSwitched);

    QSortFilterProxyModel plainProxy;
    plainProxy.setSourceModel(&plain);
    plainProxy.setFilterRole(296);
    plainProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    int key = 0;
    const double filtered = BestNsPerCall(3, 4, [&] {
        // The text alternates so that no call repeats the filter already set. By name, "task 1"
        // fits 1111 tasks and "task 12" fits 111 (12, 120 to 129, 1200 to 1299).
        list->GetFilterBox()->setText(++key % 2 ? QStringLiteral("task 1") : QStringLiteral("task 12"));
        sink += list->GetProxy()->rowCount();
    });
    // Restarts the alternation so the plain proxy sees the same texts in the same order.
    key = 0;
    const double plainFiltered = BestNsPerCall(3, 4, [&] {
        plainProxy.setFilterFixedString(++key % 2 ? QStringLiteral("task 1") : QStringLiteral("task 12"));
        // Asking for the row count makes the proxy build its mapping, which keeps the filtering
        // inside the timed call.
        sink += plainProxy.rowCount();
    });
    Print("filter keystroke", filtered, plainFiltered);
    list->GetFilterBox()->clear();

    // A copy of the task with id 42, kept across both measurements below.
    Json::Value changed = tasks[41];
    const double updated = BestNsPerCall(3, 4, [&] {
        // Stays within 1 to 100 and differs from the last push each time: 42 becomes 43, and 100
        // becomes 1.
        changed["progressPercent"] = changed["progressPercent"].asInt() % 100 + 1;
        Push({changed});
        sink += list->GetModel()->rowCount();
    });
    // The plain reference alone: the list no longer follows the store.
    list.reset();
    const double plainUpdated = BestNsPerCall(3, 4, [&] {
        changed["progressPercent"] = changed["progressPercent"].asInt() % 100 + 1;
        // The same push is timed here too, so the store's own work weighs on both sides of the
        // ratio.
        Push({changed});
        const QMap<int, ArchTask> copy = GlobalStore::GetArchivingInfo()->GetTasks();
        sink += PlainCount(copy);
        QStandardItem* item = PlainItem(changed);
        // The model takes the new item and deletes the one it replaces.
        plain.setItem(41, item);
    });
    Print("one pushed change (recount, refill)", updated, plainUpdated);

    QStandardItemModel rows;
    for (int i = 0; i < 50; ++i) {
        auto* item = new QStandardItem;
        FillArchTaskRoles(item, tasks[i]);
        item->setData(true, ARCH_ROLE_EXPANDED);
        rows.appendRow(item);
    }
    ArchivingListDelegate delegate(nullptr);
    QImage canvas(800, 248, QImage::Format_ARGB32_Premultiplied);
    const double painted = BestNsPerCall(3, 2, [&] {
        QPainter painter(&canvas);
        for (int i = 0; i < 50; ++i) {
            QStyleOptionViewItem option;
            // Every row is painted at the top left of the one canvas, over the row before. The
            // height comes from the delegate, so its sizeHint is part of the measured cost.
            option.rect = QRect(0, 0, 800, delegate.sizeHint(option, rows.index(i, 0)).height());
            delegate.paint(&painter, option, rows.index(i, 0));
        }
    });
    const double plainPainted = BestNsPerCall(3, 2, [&] {
        QPainter painter(&canvas);
        for (int i = 0; i < 50; ++i) {
            const QModelIndex index = rows.index(i, 0);
            painter.drawText(QRect(84, 10, 400, 20), index.data(ARCH_ROLE_NAME).toString());
            painter.drawText(QRect(84, 34, 400, 20), index.data(ARCH_ROLE_HOSTNAME).toString());
            int y = 68;
            // Seven lines of two texts plus the two above make 16 texts a row; the last line
            // starts at 212 and ends at 236, inside the canvas height of 248.
            for (int line = 0; line < 7; ++line, y += 24) {
                painter.drawText(QRect(84, y, 200, 24), index.data(ARCH_ROLE_STORAGE_PATH).toString());
                painter.drawText(QRect(284, y, 400, 24), index.data(ARCH_ROLE_SPEED_LIMIT_TEXT).toString());
            }
        }
    });
    Print("paint 50 expanded rows", painted, plainPainted);
    // The sink only ever adds row and task counts, so the exit code is 0; reading it here keeps
    // the measured results in use.
    return sink == -1 ? 1 : 0;
}
