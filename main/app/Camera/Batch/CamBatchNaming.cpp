#include "main/app/Camera/Batch/CamBatchNaming.h"

#include <bitset>

namespace {
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The number n of a name that is exactly "<prefix>-<nnn>" (three ASCII digits), else -1.
int BatchNumberOf(const QString& name, const QString& prefix)
{
    const int size = prefix.size();
    if (name.size() != size + 4 || name.at(size) != QLatin1Char('-') || !name.startsWith(prefix))
        return -1;
    int n = 0;
    for (int i = size + 1; i < size + 4; ++i) {
        if (!IsAsciiDigit(name.at(i)))
            return -1;
        n = n * 10 + (name.at(i).unicode() - '0');
    }
    return n;
}
} // namespace

bool MatchesBatchNamePattern(const QString& name, const QString& prefix)
{
    // "<prefix>-" followed by three ASCII digits anywhere in the name, the prefix compared
    // literally (a model may hold characters a pattern language would read as operators).
    const QString head = prefix + QLatin1Char('-');
    for (int at = name.indexOf(head); at >= 0; at = name.indexOf(head, at + 1)) {
        const int digits = at + head.size();
        if (digits + 3 <= name.size() && IsAsciiDigit(name.at(digits)) && IsAsciiDigit(name.at(digits + 1)) &&
            IsAsciiDigit(name.at(digits + 2)))
            return true;
    }
    return false;
}

QString MakeUniqueBatchName(const QString& prefix, const QString& currentName, const QStringList& serverNames,
                            const QStringList& batchNames, bool* allTaken)
{
    if (allTaken)
        *allTaken = false;
    if (MatchesBatchNamePattern(currentName, prefix) && !serverNames.contains(currentName) &&
        !batchNames.contains(currentName))
        return currentName;
    // One pass over the taken names marks the numbers of this prefix they use; the first
    // unmarked number is the name. No set of every name is built per camera.
    std::bitset<1000> used;
    for (const QStringList* names : {&serverNames, &batchNames}) {
        for (const QString& name : *names) {
            const int n = BatchNumberOf(name, prefix);
            if (n >= 0)
                used.set(size_t(n));
        }
    }
    for (int n = 1; n <= 999; ++n) {
        if (!used.test(size_t(n)))
            return QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0'));
    }
    if (allTaken)
        *allTaken = true;
    return QString();
}
