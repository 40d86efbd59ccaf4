#include "main/app/Camera/Batch/CamBatchNaming.h"

#include <QRegularExpression>
#include <QSet>

bool MatchesBatchNamePattern(const QString& name, const QString& prefix)
{
    const QRegularExpression pattern(QStringLiteral("%1-%2").arg(QRegularExpression::escape(prefix),
                                                                 QStringLiteral("[0-9]{3}")));
    return pattern.match(name).hasMatch();
}

QString MakeUniqueBatchName(const QString& prefix, const QString& currentName, const QStringList& serverNames,
                            const QStringList& batchNames, bool* allTaken)
{
    if (allTaken)
        *allTaken = false;
    // Sets, so that a crowded server costs one pass instead of one pass per number tried.
    QSet<QString> taken(serverNames.cbegin(), serverNames.cend());
    taken.unite(QSet<QString>(batchNames.cbegin(), batchNames.cend()));
    const auto isFree = [&](const QString& name) { return !taken.contains(name); };
    if (MatchesBatchNamePattern(currentName, prefix) && isFree(currentName))
        return currentName;
    for (int n = 1; n <= 999; ++n) {
        const QString name = QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
        if (isFree(name))
            return name;
    }
    if (allTaken)
        *allTaken = true;
    return QString();
}
