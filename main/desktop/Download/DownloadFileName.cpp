/*
 * Makes server-supplied names usable in a download folder: one function neutralises the
 * characters, the other probes the disk for a free name and creates nothing itself.
 */
#include "main/desktop/Download/DownloadFileName.h"

#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool IsTaken(const QDir& dir, const QString& name)
{
    return QFileInfo::exists(dir.filePath(name)) || QFileInfo::exists(dir.filePath(AppendPartialSuffix(name)));
}

} // namespace

QString MakePlainFileName(const QString& name)
{
    QString plain;
    plain.reserve(name.size());
    for (const QChar c : name) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                            c.category() == QChar::Other_Control;
        plain.append(unsafe ? QLatin1Char('_') : c);
    }
    // Starts false for an empty name, so that stays empty; ".." becomes "__", while "a..b" keeps
    // its dots.
    bool onlyDots = !plain.isEmpty();
    for (const QChar c : plain)
        onlyDots = onlyDots && c == QLatin1Char('.');
    if (onlyDots)
        plain.fill(QLatin1Char('_'));
    return plain;
}

QString MakeUniqueFileName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!IsTaken(dir, name))
        return name;
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot); // with its "."
    for (int i = 1;; ++i) {
        // The three-argument arg() fills all places in one pass, so a "%1" inside the name itself
        // stays as it is. ".cfg" has an empty base and gives " (1).cfg".
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base, QString::number(i), suffix);
        if (!IsTaken(dir, candidate))
            return candidate;
    }
}
