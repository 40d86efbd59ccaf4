// The task-queue poll: thousands of event tasks of one kind in one List reply, with the login's
// stores loaded and the camera window open.
#include "PushStormRowParts.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace PushStormParts {
namespace {
const char* kTaskQueueApi = "ULVO.Tarnwatch.TaskQueue";

// The message queue is empty and the non-recording count is 0, so the event tasks are the only
// entries a poll brings.
QJsonObject TaskQueueListReply(const QJsonArray& tasks)
{
    return Success(
        QJsonObject{{"taskqueue", tasks}, {"msgqueue", QJsonArray()}, {"nonRecMode", false}, {"camNonRecCnt", 0}});
}

// One kind of event task: its type, the item the i-th task names, and the calls of the
// refreshes it asks for with how many one poll may cost.
struct EventTaskKind
{
    QString name;
    // Sent as each task's type and compared with the argument of SigEventTask to count the signals
    // of this kind.
    int type;
    std::function<QString(int)> item;
    // The keys are "<api> <method>" with one space between, the form CountCall splits. A call
    // listed with 0 is still counted, which is how a refresh that should not happen shows up.
    QMap<QString, int> callsPerPoll;
};

// Runs the poll for one EventTaskKind. Open loads the stores and the camera window, Run scripts a
// reply for each poll and counts what follows, and Close undoes both. Run needs a successful Open,
// since it uses m_filter without a check.
class EventTaskPollRow : public TaskQueuePollRow
{
public:
    EventTaskPollRow(EventTaskKind kind, int tasks) : m_kind(std::move(kind)), m_tasks(tasks) {}
    QString Name() const override
    {
        // The English locale is fixed, so 2000 reads "2,000" whatever the machine's settings.
        return QStringLiteral("%1, %2 tasks a poll").arg(m_kind.name, QLocale(QLocale::English).toString(m_tasks));
    }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site) || !site.Control(QStringLiteral("camera-list"), QJsonObject()))
            return Failed("task-queue poll", "site refused");
        // As the main window wires them: the stores follow the poll's signals.
        GlobalStore::ConnectSignals();
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        UlvoLayoutInfo* layouts = GlobalStore::GetLayoutInfo();
        // Emptied first, so the lists are loaded anew from the freshly seeded site.
        sources->Clear();
        bool devices = false;
        bool groups = false;
        bool layoutLists = false;
        // The lambdas below write to locals of this function. The context is declared after those
        // flags and so destroyed before them, which cuts the connections on every way out, a
        // failed wait included.
        QObject context;
        QObject::connect(sources, &UlvoSrcList::SigDeviceLoaded, &context, [&devices] { devices = true; });
        QObject::connect(sources, &UlvoSrcList::SigGrpMntListLoaded, &context, [&groups] { groups = true; });
        QObject::connect(layouts, &UlvoLayoutInfo::SigLoadLayoutFinished, &context,
                         [&layoutLists] { layoutLists = true; });
        // The loads are asked for only once the signals are connected, so that none can finish
        // unnoticed.
        sources->SlotForceUpdateSrcList();
        layouts->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
        // All three must arrive before the window opens. A store load still running would
        // otherwise mix with the window's own and later with the poll's refreshes.
        if (!WaitFor([&] { return devices && groups && layoutLists; }))
            return Failed("task-queue poll", "the stores did not load");
        // The camera window open, as where the polls cost most.
        m_window = std::make_unique<CamListWidget>(Json::Value());
        Json::Value init(Json::objectValue);
        init["blSkipNonRecFilter"] = true;
        m_window->SetInitParam(init);
        m_window->resize(1100, 700);
        m_window->show();
        m_window->Activate();
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() > 0 && m_window->GetLoadingFlags() == 0; })) {
            // Which load did not end (1: the category counts, 2: the list), or whether it ended empty.
            const QByteArray state = QStringLiteral("the camera list did not load (loading flags %1, rows %2)")
                                         .arg(m_window->GetLoadingFlags())
                                         .arg(m_window->GetModel()->rowCount())
                                         .toUtf8();
            return Failed("task-queue poll", state.constData());
        }
        // A borrowed pointer into the window's children, valid only while m_window lives. Run
        // connects to its camera store, so a filter without one fails the row here.
        m_filter = m_window->findChild<CamFilter*>();
        if (!m_filter || !m_filter->GetCameraStore())
            return Failed("task-queue poll", "the camera window has no filter");
        // The next reply only primes the poll.
        TaskQueueMgr::Instance()->Stop();
        return true;
    }
    TaskQueuePollFigures Run(PushStormSite& site, UlvoSignalProbe& sigterms, int polls, int settleMs) override
    {
        TaskWorker* worker = TaskQueueMgr::Instance()->GetWorker();
        TaskQueuePollFigures figures;
        int replies = 0;
        // Declared after the counters its lambdas refer to, so the connections go first when Run
        // returns. The worker outlives this call and would otherwise signal into dead locals.
        QObject context;
        QObject::connect(worker, &TaskWorker::SigGetTaskQueueMsg, &context, [&replies] { ++replies; });
        const auto poll = [&] {
            QJsonArray tasks;
            // The task ids run on from poll to poll while the items start over. With 2000 tasks
            // the priming reply has ids 1 to 2000 and the first storm poll 2001 to 4000, so no id
            // comes twice.
            for (int i = 0; i < m_tasks; ++i)
                tasks.append(QJsonObject{{"id", m_nextTaskId++}, {"type", m_kind.type}, {"param1", m_kind.item(i)}});
            // The reply is scripted for a single List call and must be in place before the worker
            // asks, so each poll scripts its own.
            if (!site.Control(QStringLiteral("script"), QJsonObject{{"api", kTaskQueueApi},
                                                                    {"method", "List"},
                                                                    {"reply", TaskQueueListReply(tasks)},
                                                                    {"count", 1}}))
                return false;
            // Taken before the query, so the reply is noticed even if its signal came during the
            // call itself.
            const int before = replies;
            worker->SlotQueryTaskQueueList();
            return WaitFor([&] { return replies > before; });
        };
        // Without the priming reply there is nothing to measure: the figures go back with polls at
        // 0, which tells the caller that no storm ran.
        if (!poll()) {
            Failed("task-queue poll", "the priming reply did not come");
            return figures;
        }
        // The baseline is taken after the priming reply, so the requests of Open are left out.
        // Only the calls named in callsPerPoll are followed.
        QMap<QString, int> before;
        for (auto it = m_kind.callsPerPoll.constBegin(); it != m_kind.callsPerPoll.constEnd(); ++it)
            before[it.key()] = CountCall(site, it.key());
        // These counters are connected after the priming poll, so the signals it gave while its
        // reply was handled are not counted.
        QObject::connect(worker, &TaskWorker::SigEventTask, &context,
                         [&figures, this](int type) { figures.signalsOfTheKind += type == m_kind.type ? 1 : 0; });
        QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigDeviceLoaded, &context,
                         [&figures] { ++figures.deviceRefreshes; });
        QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigGrpMntListLoaded, &context,
                         [&figures] { ++figures.groupRefreshes; });
        QObject::connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, &context,
                         [&figures] { ++figures.layoutRefreshes; });
        // Counts the filter's own camera list, apart from the source list's, although both may use
        // the same server call.
        QObject::connect(m_filter->GetCameraStore().data(), &UlvoWebApiStore::SigLoad, &context,
                         [&figures] { ++figures.filterLoads; });
        UlvoGapProbe gaps;
        gaps.Start();
        sigterms.Start();
        for (int i = 0; i < polls; ++i) {
            // A missing reply ends the storm but keeps the figures so far. As polls counts only
            // answered ones, a cost per poll can still be worked out.
            if (!poll()) {
                Failed("task-queue poll", "a storm reply did not come");
                break;
            }
            ++figures.polls;
            // Waits out the full settle time after each poll, so its refreshes have time to finish
            // before the next reply comes and are not merged with that one's.
            WaitFor([] { return false; }, settleMs);
        }
        figures.gapMs = gaps.LargestMs();
        figures.sigtermMs = sigterms.StopLargestMs();
        // A call logged 9 times before the storm and 13 times after it is reported as 4. Requests
        // outside callsPerPoll do not appear.
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            figures.requests[it.key()] = CountCall(site, it.key()) - it.value();
        return figures;
    }
    QMap<QString, int> CallsPerPoll() const override { return m_kind.callsPerPoll; }
    void Close() override
    {
        // Polling stops before the window and the source list are taken down, and m_filter is
        // cleared before the window that holds its target is destroyed.
        TaskQueueMgr::Instance()->Stop();
        m_filter = nullptr;
        m_window.reset();
        GlobalStore::GetSrcList()->Clear();
    }

private:
    static int CountCall(PushStormSite& site, const QString& call)
    {
        // "ULVO.Tarnwatch.Camera List" splits into the api and the method List. value() gives an
        // empty string for a missing part, where indexing would run out of range.
        const QStringList parts = call.split(QLatin1Char(' '));
        return site.CountRequests(parts.value(0), parts.value(1));
    }

    EventTaskKind m_kind;
    int m_tasks;
    // Lives in the row and not in Run, so a second Run on the same row also gets ids not used
    // before.
    int m_nextTaskId = 1;
    std::unique_ptr<CamListWidget> m_window;
    CamFilter* m_filter = nullptr;
};
} // namespace
} // namespace PushStormParts

// At the default of 2000 tasks a poll names cameras 1 to 2000 once each, the 40 I/O modules 50
// times each and the 100 groups 20 times each. The budgets are per poll and do not grow with the
// tasks, so a refresh sent for each task would far exceed them.
std::vector<std::unique_ptr<TaskQueuePollRow>> MakeTaskQueuePollRows(int tasksPerPoll)
{
    // These strings are both the keys of the budgets and what CountCall splits, so the single
    // space before the method has to stay.
    const QString cameras = QStringLiteral("ULVO.Tarnwatch.Camera List");
    const QString ioModules = QStringLiteral("ULVO.Tarnwatch.IOModule Enum");
    const QString posDevices = QStringLiteral("ULVO.Tarnwatch.Transactions.Device Enum");
    const QString groups = QStringLiteral("ULVO.Tarnwatch.Preload GblStorePreload");
    const QString layouts = QStringLiteral("ULVO.Tarnwatch.Layout List");
    // The site's 3,000 cameras, 40 I/O modules and 100 groups, each task naming the next.
    // Cameras: the source list's and the camera filter's lists; layouts: one per app type.
    std::vector<PushStormParts::EventTaskKind> kinds{
        {QStringLiteral("cameras changed"),
         1,
         [](int i) { return QString::number(1 + i % 3000); },
         {{cameras, 2}, {ioModules, 1}, {posDevices, 1}, {groups, 1}, {layouts, 2}}},
        {QStringLiteral("I/O modules changed"),
         18,
         [](int i) { return QString::number(5000 + i % 40); },
         {{cameras, 1}, {ioModules, 1}, {posDevices, 1}, {groups, 1}, {layouts, 0}}},
        {QStringLiteral("camera groups changed"),
         15,
         [](int i) { return QString::number(1 + i % 100); },
         {{cameras, 0}, {ioModules, 0}, {posDevices, 0}, {groups, 1}, {layouts, 2}}},
    };
    std::vector<std::unique_ptr<TaskQueuePollRow>> rows;
    // Taken by non-const reference so that each kind can be moved into its row. kinds is left with
    // moved-from entries and is not read again.
    for (PushStormParts::EventTaskKind& kind : kinds)
        rows.push_back(std::make_unique<PushStormParts::EventTaskPollRow>(std::move(kind), tasksPerPoll));
    return rows;
}
