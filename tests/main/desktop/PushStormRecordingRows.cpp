// The push storm rows of the recordings: the camera list under camUpdate, the timeline under
// recordingUpdate and the archiving list under archTaskUpdate.
#include "PushStormRowParts.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/TimelineWidget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QString>

#include <memory>

namespace PushStormParts {
namespace {
// ---- camUpdate: the camera list ----

class CameraListRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("camUpdate: camera list"); }
    bool Open(PushStormSite& site) override
    {
        // FreshSite posts the reset and the store seed before the camera-list call goes out. The
        // || stops at the first refusal, so no window is built on a half-prepared site.
        if (!FreshSite(site) || !site.Control(QStringLiteral("camera-list"), QJsonObject()))
            return Failed("camUpdate", "site refused");
        m_window = std::make_unique<CamListWidget>(Json::Value());
        Json::Value init(Json::objectValue);
        init["blSkipNonRecFilter"] = true;
        m_window->SetInitParam(init);
        m_window->resize(1100, 700);
        m_window->show();
        m_window->Activate();
        // Rows alone do not end the wait: the loading flags must be down too, or the rest of the
        // first load would run on into the storm and be counted as its cost.
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() > 0 && m_window->GetLoadingFlags() == 0; }))
            return Failed("camUpdate", "the list did not load");
        // Watch zeroes its counters and connects only now, after the first load, so Rebuilds
        // counts nothing of the opening.
        m_loads.Watch(m_window->GetCategory());
        return true;
    }
    // A status change of a camera off the page in the status view: the case that reloads.
    Json::Value Push(int i) const override
    {
        Json::Value camera(Json::objectValue);
        // Push 205 names camera 2905 with status 1 and update_time 2000000205. The ids stay within
        // 2900 to 2999, and the time rises by one a push, so no push is older than the one before
        // it.
        camera["id"] = 2900 + i % 100;
        camera["camStatus"] = i % 2 ? 1 : 3;
        camera["update_time"] = 2000000000 + i;
        Json::Value data(Json::objectValue);
        // The nested members come into being as they are indexed, and append turns the still empty
        // last one into an array of one camera.
        data["camRecord"]["updData"]["data"]["cameras"].append(camera);
        return Frame("camUpdate", data);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        // CountAll adds the two calls up, so a refresh that sends both counts as two requests.
        return {{"ULVO.Tarnwatch.Camera", "List"}, {"ULVO.Tarnwatch.Camera", "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_window.reset(); }

private:
    std::unique_ptr<CamListWidget> m_window;
    CategoryLoads m_loads;
};

// ---- recordingUpdate: the timeline's month and day ----

const char* kTimelineLayouts = R"([
  {"id": 5, "type": 4, "isDefault": true, "Channels": [
    {"location": 0, "id": 10, "itemType": 0, "name": "Gate"},
    {"location": 1, "id": 11, "itemType": 0, "name": "Dock"}]}])";

class TimelineRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("recordingUpdate: timeline month and day"); }
    bool Open(PushStormSite& site) override
    {
        QJsonArray days;
        // The flags run 1, 0, 0 and so on: 14 of the 42 entries, at indices 0, 3 up to 39, are 1.
        for (int i = 0; i < 42; ++i)
            days.append(i % 3 == 0 ? 1 : 0);
        // The canned replies are installed before the window exists, so its first month and day
        // requests already meet them. EnumInterval answers with an empty camera list, and the
        // first refusal ends the chain.
        if (!FreshSite(site) ||
            !Fixture(site, "ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate",
                     Success(QJsonObject{{"available_day", days}})) ||
            !Fixture(site, "ULVO.Tarnwatch.RecordingPicker", "EnumInterval",
                     Success(QJsonObject{{"cameras", QJsonArray()}})) ||
            !Fixture(site, "ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting", Success(QJsonObject())))
            return Failed("recordingUpdate", "site refused");
        m_window = std::make_unique<TimelineWidget>(Json::Value());
        // The layouts go in before ChangeLayout, whose 5 is the id of the one layout in
        // kTimelineLayouts.
        m_window->SetLayoutList(FromText(kTimelineLayouts));
        m_window->ChangeLayout(5);
        m_window->resize(1280, 800);
        m_window->show();
        TimelineMonthLoader* month = m_window->GetMonthLoader();
        month->SlotLoadMonth();
        // The window is ready only when the month loader listens for pushes, neither loader has a
        // request under way and the window is not busy. Without the subscription the first pushes
        // would go unheard, and a request still running would blur the storm's figures.
        if (!WaitFor([&] {
                return month->IsPushSubscribed() && month->GetPendingRequest() == 0 &&
                       m_window->GetDayLoader()->GetPendingRequest() == 0 && !m_window->IsBusy();
            }))
            return Failed("recordingUpdate", "the month did not load");
        // The loader's counter is never reset here, so its value at this point is the baseline: 2
        // reloads now and 9 later make Rebuilds return 7.
        m_reloadsAtOpen = month->GetPushReloads();
        return true;
    }
    Json::Value Push(int i) const override
    {
        // The two shapes of the message alternate. Even pushes, the first among them, carry an
        // event list whose entry is itself a list with is_complete; odd ones carry a plain object
        // with refresh.
        return Frame("recordingUpdate",
                     FromText(i % 2 ? R"({"event": [{"refresh": 1}]})" : R"({"event": [[{"is_complete": true}]]})"));
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{"ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate"},
                {"ULVO.Tarnwatch.RecordingPicker", "EnumInterval"}};
    }
    // Reads the live window, so it may be called only between a successful Open and Close, which
    // leaves m_window null.
    int Rebuilds() const override { return m_window->GetMonthLoader()->GetPushReloads() - m_reloadsAtOpen; }
    void Close() override { m_window.reset(); }

private:
    std::unique_ptr<TimelineWidget> m_window;
    int m_reloadsAtOpen = 0;
};

// ---- archTaskUpdate: the archiving list ----

Json::Value ArchiveTask(int id, int i)
{
    // The id fixes the name and host, while i drives what changes from push to push. With i = 250
    // the task is enabled, has status 0, progress 50 and speed 1274; with i a multiple of 7 it is
    // disabled.
    Json::Value task(Json::objectValue);
    task["id"] = id;
    task["name"] = "Task " + std::to_string(id);
    task["hostname"] = "10.0.0." + std::to_string(id + 1);
    task["enabled"] = i % 7 != 0;
    task["status"] = i % 2;
    task["type"] = 3;
    task["storageAvailable"] = true;
    task["progressPercent"] = i % 100;
    task["transmissionSpeed"] = 1024 + i;
    return task;
}

// Wraps the tasks in the frame that both Open and the storm dispatch, so the list is set up by the
// same route it is later updated.
Json::Value ArchivePush(const QList<Json::Value>& tasks)
{
    Json::Value data(Json::objectValue);
    Json::Value& list = data["archTaskRecord"]["updData"]["data"]["task"];
    // Set to an array explicitly, so that an empty task list would still be sent as an empty array
    // and not as null. The reference points into data, which must stay in place until the frame is
    // built.
    list = Json::Value(Json::arrayValue);
    for (const Json::Value& task : tasks)
        list.append(task);
    return Frame("archTaskUpdate", data);
}

class ArchivingRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("archTaskUpdate: archiving list"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site))
            return Failed("archTaskUpdate", "site refused");
        // The archiving store is shared by the whole process. Tasks left in it by an earlier row
        // could spoil the wait below, which wants exactly four rows.
        GlobalStore::GetArchivingInfo()->Clear();
        // The four tasks arrive before the window is built, each with i = 1: enabled, status 1.
        // ArchivingProgressRow relies on these values, because its pushes repeat them.
        WebSocketNotifier::Instance()->DispatchMessage(
            ArchivePush({ArchiveTask(1, 1), ArchiveTask(2, 1), ArchiveTask(3, 1), ArchiveTask(4, 1)}));
        m_window = std::make_unique<ArchivingMain>(Json::Value(Json::objectValue));
        m_window->resize(940, 515);
        m_window->show();
        ArchivingListWidget* list = m_window->GetList();
        if (!WaitFor([list] { return list->GetModel()->rowCount() == 4; }))
            return Failed("archTaskUpdate", "the list did not load");
        m_loads.Watch(list->GetCategory());
        return true;
    }
    // Cycles through the ids 1 to 4 that Open sent, so no push adds a task. Push 7 names task 4
    // and disables it, as 7 is a multiple of 7; push 8 names task 1 and is enabled.
    Json::Value Push(int i) const override { return ArchivePush({ArchiveTask(1 + i % 4, i)}); }
    QList<QPair<QString, QString>> Requests() const override { return {{"ULVO.Tarnwatch.Archiving.Pull", "ListTask"}}; }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override
    {
        // The window goes before the store is emptied, so it does not react to the clearing.
        // Emptying the store keeps these tasks from the next row.
        m_window.reset();
        GlobalStore::GetArchivingInfo()->Clear();
    }

protected:
    // Protected because ArchivingProgressRow looks up its list items through the window.
    std::unique_ptr<ArchivingMain> m_window;
    CategoryLoads m_loads;
};

// Pushes of the running tasks' progress, as a server sends them while it archives: no task
// moves among the panel's entries, so the rows change in place and the panel is not loaded.
class ArchivingProgressRow : public ArchivingRow
{
public:
    QString Name() const override { return QStringLiteral("archTaskUpdate progress: archiving list"); }
    Json::Value Push(int i) const override
    {
        // Followed gets no push count, so the highest index seen is kept here. The member is
        // mutable because Push is const.
        m_pushes = qMax(m_pushes, i + 1);
        // The fixed 1 keeps enabled and status as Open sent them. Only progress and speed are then
        // overwritten, so push 6 sends task 3 with progress 6 and speed 1030.
        Json::Value task = ArchiveTask(1 + i % 4, 1);
        task["progressPercent"] = i % 100;
        task["transmissionSpeed"] = 1024 + i;
        return ArchivePush({task});
    }
    // The inherited test wants a request or a rebuild, but this row is meant to cause no rebuild.
    // It therefore checks that the last push reached its list item.
    bool Followed(const PushStormFigures&) const override
    {
        // After 1000 pushes last is 999, so task 4 must show progress 99. A missing item counts as
        // not followed. At least one push must have been made.
        const int last = m_pushes - 1;
        const QStandardItem* item = m_window->GetList()->GetItem(1 + last % 4);
        return item && item->data(ARCH_ROLE_PROGRESS).toInt() == last % 100;
    }
    QString Broken(const PushStormFigures& figures) const override
    {
        // A single panel load already breaks the bound. Requests are not judged here.
        return figures.rebuilds == 0
                   ? QString()
                   : QStringLiteral("the panel loaded %1 times for pushes that moved no task").arg(figures.rebuilds);
    }

private:
    mutable int m_pushes = 0;
};
} // namespace

// The row classes are in an unnamed namespace, so other files can get them only through these
// factories, as the PushStormRow interface. The caller owns the row and has to Open it before use.
std::unique_ptr<PushStormRow> MakeCameraListRow()
{
    return std::make_unique<CameraListRow>();
}

std::unique_ptr<PushStormRow> MakeTimelineRow()
{
    return std::make_unique<TimelineRow>();
}

std::unique_ptr<PushStormRow> MakeArchivingRow()
{
    return std::make_unique<ArchivingRow>();
}

std::unique_ptr<PushStormRow> MakeArchivingProgressRow()
{
    return std::make_unique<ArchivingProgressRow>();
}

} // namespace PushStormParts
