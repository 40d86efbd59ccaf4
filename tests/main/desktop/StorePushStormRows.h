#pragma once
// Storms into the login's shared stores at a big site's size: the camera store of 20,000 and of
// 100,000 cameras under 10,000 camUpdate pushes, through the push channel and through its
// long-polling fallback, and the group store taking a group of 100,000 members while pushes
// come. What each costs that does not depend on the machine (the store's merges, its rows
// touched and its passes over a whole list, the requests, the rebuilds), the GUI thread's
// longest gap and the longest a SIGTERM waited for it. Shared by the table test
// (tests/main/desktop/TestPushStorms.cpp) and the benchmark (bench_big_replies "storms").
#include "PushStormRows.h"
#include "lib/GlobalStore/UlvoSrcList.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct StoreStormFigures
{
    PushStormFigures storm; // requests of the row's calls; rebuilds: the store's passes or group rebuilds
    UlvoSrcList::PushMergeStats store;
    int cameras = 0; // in the store's camera lists when the storm began
    int pushes = 0;  // sent
};

class StoreStormRow
{
public:
    virtual ~StoreStormRow() = default;
    virtual QString Name() const = 0;
    // Sets up the site and loads the store; false when it did not come (the reason on stderr).
    virtual bool Open(PushStormSite& site) = 0;
    // The pushes of the storm (and, with ofSocket, whether they come over the push channel:
    // else they come in the long-polling fallback's replies).
    virtual int Pushes() const = 0;
    virtual bool OfSocket() const { return true; }
    // The i-th push message, as one frame of the push channel or one object of a long-polling list.
    virtual Json::Value Push(int i) const = 0;
    // What starts with the storm (the fallback's polls, a store's reload); may be nothing.
    virtual bool Start(PushStormSite& site) = 0;
    // Whether what Start began has ended (beside the store's taking every push).
    virtual bool Done() const { return true; }
    // The calls the storm may cause.
    virtual QList<QPair<QString, QString>> Requests() const = 0;
    // What the figures break of the row's bounds, empty when none: the machine's speed is no
    // part of them.
    virtual QString Broken(const StoreStormFigures& figures) const = 0;
    // Closes what Open set up: the store is emptied, the fallback stopped.
    virtual void Close() = 0;
};

// Every store row, each with `pushes` pushes.
std::vector<std::unique_ptr<StoreStormRow>> MakeStoreStormRows(int pushes = 10000);

// Runs the row's storm: its pushes spread evenly over spreadMs (those of the push channel; the
// fallback's come as its polls bring them), the event loop turning between, until the store
// took them all, then settleMs for the merges and reloads they asked for. SIGTERM is sent
// throughout by `sigterms`.
StoreStormFigures RunStoreStorm(StoreStormRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, int spreadMs,
                                int settleMs);

// The reference of a storm: its pushes written as text, parsed and handed out member by member
// by a plain loop to nobody, and the GUI thread's longest gap meanwhile. With perReply 0 each
// push is a frame of its own, spread evenly over spreadMs; else the pushes come perReply to a
// reply, each reply parsed and walked at once.
double PlainStormGapMs(const std::function<Json::Value(int)>& push, int pushes, int spreadMs, int perReply = 0);
