/*
 * Supplies the choices for the interval combos and turns seconds, bytes and plain numbers into
 * display text. Each table pairs a label with its seconds, and NewIntervalCombo stores that number
 * with the item, so readers need not parse the label.
 */
#include "main/misc/Debug/Window/DebugOptions.h"

#include "gui/ComboBox/UlvoComboBox.h"

const QVector<DebugIntervalOption> FpsIntervalOptions = {
    {"1 second", 1}, {"3 seconds", 3}, {"5 seconds", 5}, {"30 seconds", 30}, {"1 minute", 60},
};
const QVector<DebugIntervalOption> FpsLogIntervalOptions = {
    {"10 seconds", 10}, {"30 seconds", 30}, {"1 minute", 60}, {"5 minutes", 300}, {"10 minutes", 600},
};
const QVector<DebugIntervalOption> MemorySampleIntervalOptions = {
    {"1 second", 1}, {"5 seconds", 5}, {"30 seconds", 30}, {"1 minute", 60}, {"5 minutes", 300}, {"10 minutes", 600},
};
const QVector<DebugIntervalOption> MemoryWindowOptions = {
    {"30 seconds", 30},
    {"5 minutes", 300},
    {"10 minutes", 600},
    {"30 minutes", 1800},
};
// The chart compares the selected text with entry 0 to choose clock time, so the order matters.
const QVector<QString> MemoryTimeModes = {QStringLiteral("Real Time"), QStringLiteral("Elapsed Time")};

QString FormatElapsedTime(qint64 seconds)
{
    // For example, 3725 gives 01:02:05 and 90061 gives 1 Days 01:01:01.
    const qint64 days = seconds / 86400;
    const int hours = int(seconds % 86400 / 3600);
    const int minutes = int(seconds % 3600 / 60);
    const int secs = int(seconds % 60);
    if (seconds < 3600)
        return QString::asprintf("%02d:%02d", minutes, secs);
    if (seconds < 86400)
        return QString::asprintf("%02d:%02d:%02d", hours, minutes, secs);
    return QString::asprintf("%lld Days %02d:%02d:%02d", static_cast<long long>(days), hours, minutes, secs);
}

QString FormatShortNumber(double value)
{
    // %g drops trailing zeros, so 1536 bytes reads 1.5 KB.
    return QString::asprintf("%g", value);
}

QString FormatMemorySize(qint64 bytes)
{
    if (bytes < 1024)
        return FormatShortNumber(double(bytes)) + QStringLiteral(" Bytes");
    if (bytes < 1048576)
        return FormatShortNumber(bytes / 1024.0) + QStringLiteral(" KB");
    return FormatShortNumber(bytes / 1048576.0) + QStringLiteral(" MB");
}

UlvoComboBox* NewIntervalCombo(QWidget* parent, const QVector<DebugIntervalOption>& options)
{
    auto* combo = new UlvoComboBox(parent);
    combo->setFixedWidth(200);
    for (const DebugIntervalOption& option : options)
        combo->AddItem(QString::fromLatin1(option.text), option.seconds);
    // The first entry of a table is its default, so reordering the table changes what a new combo
    // starts with.
    combo->setCurrentIndex(0);
    return combo;
}
