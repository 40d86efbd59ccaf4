#pragma once
// The table bench_big_site prints per app: for each phase of an app's run by a user's hand (the
// click to its window built, its first load shown, its use, its close) the longest turn of the
// GUI thread by the in-process meter beside the longest round trip of the outside probe's pings
// sent in that phase; the normal demo's longest as the reference, and their ratio.
#include "OutsidePingProbe.h"

#include <QList>
#include <QString>

struct BigSitePhase
{
    qint64 meterMs = -1; // -1: the phase did not end (a load that never came, a window never closed)
    qint64 from = 0;     // QElapsedTimer::msecsSinceReference
    qint64 to = 0;
};

struct BigSiteProbeRow
{
    QString what;
    // Opening, data shown, use, close; a step without a phase of its own leaves it at meterMs -1
    // and from == to.
    BigSitePhase phases[4];
    bool ended = true;
    // The GUI thread's CPU time from the opening to the close; -1 when not taken.
    qint64 cpuMs = -1;
};

struct BigSiteProbeTotals
{
    double worstMeter = 0;
    double worstProbe = 0;
    int pings = 0;
    int overGoal = 0;
    bool everyMet = true;
};

// Prints the table's head and one line per row; `normal` holds the reference rows by `what`
// (may lack some); `probe` null when no probe ran. Returns the big site's totals.
BigSiteProbeTotals PrintBigSiteProbeTable(const QList<BigSiteProbeRow>& big, const QList<BigSiteProbeRow>& normal,
                                          const OutsidePingProbe* probe, double goalMs);
