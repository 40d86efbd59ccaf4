// The push storm rows' shared parts and the storm that runs a row; the rows of each area are in
// files of their own (PushStormRowParts.h).
#include "PushStormRows.h"
#include "PushStormRowParts.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <functional>

// Tests done() before looking at the deadline, so a condition that already holds succeeds even
// with ms = 0, and one met during the last turn still counts. done() runs on the calling thread
// between event loop turns, and a slow turn can carry the wait past ms.
bool PushStormWait(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

namespace PushStormParts {
bool WaitFor(const std::function<bool()>& done, int ms)
{
    return PushStormWait(done, ms);
}

// The result is false every time, so an Open can report its reason and give up in one return
// statement.
bool Failed(const char* row, const char* what)
{
    std::fprintf(stderr, "push storm %s: %s\n", row, what);
    return false;
}

Json::Value Frame(const char* kind, const Json::Value& data)
{
    Json::Value frame(Json::objectValue);
    frame[kind] = data;
    return frame;
}

Json::Value FromText(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Installs a fixed reply for one api and method. Handler posts to the same control call but names
// a handler in place of the reply.
bool Fixture(PushStormSite& site, const char* api, const char* method, const QJsonObject& answer)
{
    return site.Control(QStringLiteral("fixture"), QJsonObject{{"api", api}, {"method", method}, {"reply", answer}});
}

bool Handler(PushStormSite& site, const char* api, const char* method, const char* handler)
{
    return site.Control(QStringLiteral("fixture"), QJsonObject{{"api", api}, {"method", method}, {"handler", handler}});
}

// The reset goes first, which also restarts the server's request log, and the stores are seeded
// only if it succeeded. An empty storeReplies overrides nothing.
bool FreshSite(PushStormSite& site, const QJsonObject& storeReplies)
{
    return site.Control(QStringLiteral("reset"), QJsonObject()) &&
           site.Control(QStringLiteral("global-stores"), QJsonObject{{"seed", 5}, {"override", storeReplies}});
}

QJsonObject Success(const QJsonObject& data)
{
    return QJsonObject{{"success", true}, {"data", data}};
}

void CategoryLoads::Watch(UlvoCategory* category)
{
    m_panelLoads = m_listLoads = 0;
    // m_context ties the connections to this object's life. The lambdas capture this, so they must
    // not outlive it.
    QObject::connect(category, &UlvoCategory::SigLoad, &m_context, [this] { ++m_panelLoads; });
    // A category without a store leaves the list count at 0, and Loads then returns the panel
    // loads alone. Taking the larger count keeps a refresh that fires both signals from counting
    // twice.
    if (category->GetStore())
        QObject::connect(category->GetStore().data(), &UlvoWebApiStore::SigLoad, &m_context, [this] { ++m_listLoads; });
}
} // namespace PushStormParts

namespace {
int CountAll(const PushStormRow& row, PushStormSite& site)
{
    int count = 0;
    for (const auto& call : row.Requests())
        count += site.CountRequests(call.first, call.second);
    return count;
}
} // namespace

bool PushStormRow::Followed(const PushStormFigures& figures) const
{
    return figures.requests + figures.rebuilds > 0;
}

QString PushStormRow::Broken(const PushStormFigures&) const
{
    return QString();
}

std::vector<std::unique_ptr<PushStormRow>> MakePushStormRows(int storePosDevices)
{
    using namespace PushStormParts;
    std::vector<std::unique_ptr<PushStormRow>> rows;
    rows.push_back(MakeCameraListRow());
    rows.push_back(MakeTimelineRow());
    rows.push_back(MakeArchivingRow());
    rows.push_back(MakeArchivingProgressRow());
    rows.push_back(MakePosDevicePageRow());
    rows.push_back(MakePosHistoryFilterRow(storePosDevices));
    rows.push_back(MakePosNewDevicesFilterRow(storePosDevices));
    rows.push_back(MakeTransHistoryRow());
    rows.push_back(MakeIntercomLogRow());
    rows.push_back(MakeIntercomPanelRow());
    rows.push_back(MakeCallPanelRow());
    rows.push_back(MakeDoorBellStormRow(20000));
    rows.push_back(MakeIOModuleHistoryRow());
    rows.push_back(MakeHomeModeRow());
    return rows;
}

PushStormFigures RunPushStorm(PushStormRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, int pushes,
                              int spreadMs, int settleMs)
{
    // The log already holds the requests of Open, so the storm's share is the difference between
    // two counts. Both baselines are taken before the probes start.
    const int requestsBefore = CountAll(row, site);
    const int rebuildsBefore = row.Rebuilds();
    UlvoGapProbe gaps;
    gaps.Start();
    sigterms.Start();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pushes; ++i) {
        WebSocketNotifier::Instance()->DispatchMessage(row.Push(i));
        // The loop turns after each push, as after each frame of the socket, and then waits
        // for the next push's time.
        const qint64 due = qint64(i + 1) * spreadMs / pushes;
        // The do loop turns the events at least once even when the storm runs late. With 1000
        // pushes over 1000 ms, push 0 is followed by a wait until 1 ms and push 999 until 1000 ms.
        // With no pushes the division is never reached.
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (clock.elapsed() < due);
    }
    const double stormMs = clock.nsecsElapsed() / 1e6;
    // The condition never holds, so this runs the loop for the whole settle time. stormMs was
    // taken before it and leaves it out.
    PushStormParts::WaitFor([] { return false; }, settleMs);
    PushStormFigures figures;
    // The probes are read after settling, so the refreshes' own work is measured, but before
    // CountAll asks the server again, so that time is not.
    figures.gapMs = gaps.LargestMs();
    figures.sigtermMs = sigterms.StopLargestMs();
    figures.rebuilds = row.Rebuilds() - rebuildsBefore;
    figures.requests = CountAll(row, site) - requestsBefore;
    figures.stormMs = stormMs;
    return figures;
}
