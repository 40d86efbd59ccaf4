#pragma once
// A storm of pushes into each window that acts on a push kind: the window opened on the
// local test server, a thousand pushes of its kind dispatched as the push channel does
// within a second, and what they cost: the requests and local rebuilds they caused, the
// GUI thread's longest gap and the longest a SIGTERM waited for it. Shared by the table test
// (tests/main/desktop/TestPushStorms.cpp) and the benchmark (bench_big_replies "storms").
#include "lib/Json/JsonValue.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class UlvoSignalProbe;

// What the rows need of the local test server.
class PushStormSite
{
public:
    virtual ~PushStormSite() = default;
    // Posts to the control call /__test__/<name> (reset, fixture, script, ...); false on an error.
    virtual bool Control(const QString& name, const QJsonValue& body) = 0;
    // The requests of this api and method the server has logged since its last reset.
    virtual int CountRequests(const QString& api, const QString& method) = 0;
};

// One window that acts on one push kind.
class PushStormRow
{
public:
    virtual ~PushStormRow() = default;
    // "<push kind>: <window>".
    virtual QString Name() const = 0;
    // Sets up the site, opens the window and waits for its first load; false when it did
    // not come (the reason on stderr).
    virtual bool Open(PushStormSite& site) = 0;
    // The i-th push message, as one frame of the push channel.
    virtual Json::Value Push(int i) const = 0;
    // The (api, method) pairs the pushes may cause.
    virtual QList<QPair<QString, QString>> Requests() const = 0;
    // The window's local rebuilds (category loads, list refills, pop-ups) so far.
    virtual int Rebuilds() const = 0;
    // Whether the window followed the storm (something was refreshed or shown).
    virtual bool Followed(const struct PushStormFigures& figures) const;
    // What the storm broke of the row's own bounds on what a push may touch, empty when
    // nothing: counts of rows built, read or moved, none of the machine's speed.
    virtual QString Broken(const struct PushStormFigures& figures) const;
    // Closes the window and undoes what Open installed.
    virtual void Close() = 0;
};

struct PushStormFigures
{
    int requests = 0;
    int rebuilds = 0;
    double gapMs = 0;
    double sigtermMs = 0;
    // From the first push to the last one's dispatch: the spread asked for, or longer on a
    // machine that could not keep the pace.
    double stormMs = 0;
};

// Turns the event loop, without sleeping between its turns, until done() holds or `ms` passed;
// true when it held in time.
bool PushStormWait(const std::function<bool()>& done, int ms);

// Every row, in the order of the push kinds, the history filter's with a store of this many
// POS devices. The rows want a desktop host (the call pop-up's parent) and a login record
// pointing at the site.
std::vector<std::unique_ptr<PushStormRow>> MakePushStormRows(int storePosDevices = 20000);

// Door-bell calls, one a push, at the next of the `cameras` intercoms of a site: the row of
// MakePushStormRows at 20,000 cameras, and the benchmark's at its own size and pace.
std::unique_ptr<PushStormRow> MakeDoorBellStormRow(int cameras);

// Dispatches `pushes` pushes of the row's kind evenly over `spreadMs` with the event loop
// turning between, then lets the loop run `settleMs` for the refreshes they asked for.
// The row is open; `sigterms` sends SIGTERM throughout.
PushStormFigures RunPushStorm(PushStormRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, int pushes,
                              int spreadMs, int settleMs);

// ---- The task-queue poll: thousands of event tasks of one kind in one List reply ----

// What the storm polls cost: the requests they caused by "<api> <method>", the typed
// signals their tasks became, the refreshes of the login's stores and of the camera
// window's filter list, and the GUI thread's longest gap and SIGTERM wait meanwhile.
struct TaskQueuePollFigures
{
    int polls = 0;
    QMap<QString, int> requests;
    int signalsOfTheKind = 0;
    int deviceRefreshes = 0; // the source list's device lists taken
    int groupRefreshes = 0;  // its groups and mounts taken
    int layoutRefreshes = 0; // the layout store's fetches finished
    int filterLoads = 0;     // the camera window filter's camera list loaded
    double gapMs = 0;
    double sigtermMs = 0;
};

// The login's stores loaded at the site's size and the camera window open; each storm poll's
// reply carries `tasks` new event tasks of one kind, each naming another item.
class TaskQueuePollRow
{
public:
    virtual ~TaskQueuePollRow() = default;
    // "<task kind>, <n> tasks a poll".
    virtual QString Name() const = 0;
    virtual bool Open(PushStormSite& site) = 0;
    // Primes the poll with one reply, then sends `polls` replies of the row's tasks, letting
    // the loop run `settleMs` after each for the refreshes they asked for.
    virtual TaskQueuePollFigures Run(PushStormSite& site, UlvoSignalProbe& sigterms, int polls, int settleMs) = 0;
    // The calls the kind's refreshes send, each with how many one poll may cost.
    virtual QMap<QString, int> CallsPerPoll() const = 0;
    virtual void Close() = 0;
};

// A row per kind of event task that reloads the login's stores: cameras, I/O modules and
// camera groups changed.
std::vector<std::unique_ptr<TaskQueuePollRow>> MakeTaskQueuePollRows(int tasksPerPoll = 2000);
