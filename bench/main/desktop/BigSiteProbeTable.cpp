#include "BigSiteProbeTable.h"

#include <algorithm>
#include <cstdio>

namespace {

struct RowFigures
{
    double meter = 0;
    double probe = 0;
    int pings = 0;
    int overGoal = 0;
};

// "meter / probe" of one phase; "-" where the phase has no span.
QString PhaseText(const BigSitePhase& phase, const OutsidePingProbe* probe, double goalMs, RowFigures* row)
{
    if (phase.from == phase.to && phase.meterMs < 0)
        return QStringLiteral("-");
    QString text = phase.meterMs < 0 ? QStringLiteral("(no end)") : QString::number(phase.meterMs);
    row->meter = std::max(row->meter, double(phase.meterMs));
    if (probe) {
        const OutsidePingProbe::Span span = probe->Figures(phase.from, phase.to, goalMs);
        row->probe = std::max(row->probe, span.longestMs);
        row->pings += span.pings;
        row->overGoal += span.overGoal;
        text += span.pings > 0 ? QStringLiteral(" / %1").arg(span.longestMs, 0, 'f', 0) : QStringLiteral(" / -");
    }
    return text;
}

RowFigures Figures(const BigSiteProbeRow& row, const OutsidePingProbe* probe, double goalMs, QStringList* texts)
{
    RowFigures figures;
    for (const BigSitePhase& phase : row.phases) {
        const QString text = PhaseText(phase, probe, goalMs, &figures);
        if (texts)
            texts->append(text);
    }
    return figures;
}

} // namespace

BigSiteProbeTotals PrintBigSiteProbeTable(const QList<BigSiteProbeRow>& big, const QList<BigSiteProbeRow>& normal,
                                          const OutsidePingProbe* probe, double goalMs)
{
    BigSiteProbeTotals totals;
    const char* unit = probe ? "meter / probe, ms" : "meter, ms";
    printf("| app | opening (%s) | data shown | use | close | longest | pings over %.0f ms | GUI thread's CPU | normal "
           "demo (reference) | ratio | goal | met |\n",
           unit, goalMs);
    printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const BigSiteProbeRow& row : big) {
        QStringList texts;
        const RowFigures ours = Figures(row, probe, goalMs, &texts);
        const double longest = std::max(ours.meter, ours.probe);
        double reference = 0;
        for (const BigSiteProbeRow& other : normal)
            if (other.what == row.what) {
                const RowFigures theirs = Figures(other, probe, goalMs, nullptr);
                reference = std::max(theirs.meter, theirs.probe);
            }
        const bool met = row.ended && longest <= goalMs;
        totals.worstMeter = std::max(totals.worstMeter, ours.meter);
        totals.worstProbe = std::max(totals.worstProbe, ours.probe);
        totals.pings += ours.pings;
        totals.overGoal += ours.overGoal;
        totals.everyMet = totals.everyMet && met;
        const QString longestText =
            probe ? QStringLiteral("%1 / %2").arg(ours.meter, 0, 'f', 0).arg(ours.probe, 0, 'f', 0)
                  : QString::number(ours.meter, 'f', 0);
        printf("| %s%s | %s | %s | %s | %s | %s | %s | %s | %.0f ms | %.1fx | %.0f ms | %s |\n", qPrintable(row.what),
               row.ended ? "" : " (did not end)", qPrintable(texts.value(0)), qPrintable(texts.value(1)),
               qPrintable(texts.value(2)), qPrintable(texts.value(3)), qPrintable(longestText),
               probe ? qPrintable(QStringLiteral("%1 of %2").arg(ours.overGoal).arg(ours.pings)) : "-",
               row.cpuMs >= 0 ? qPrintable(QStringLiteral("%1 ms").arg(row.cpuMs)) : "-", reference,
               reference > 0 ? longest / reference : 0.0, goalMs, met ? "yes" : "no");
    }
    return totals;
}
