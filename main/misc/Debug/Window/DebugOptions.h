#pragma once
#include <QString>
#include <QVector>

class QWidget;
class UlvoComboBox;

// A choice of the diagnostic window's interval combos: its text and its value in seconds.
struct DebugIntervalOption
{
    const char* text;
    int seconds;
};

extern const QVector<DebugIntervalOption> FpsIntervalOptions;
extern const QVector<DebugIntervalOption> FpsLogIntervalOptions;
extern const QVector<DebugIntervalOption> MemorySampleIntervalOptions;
extern const QVector<DebugIntervalOption> MemoryWindowOptions;
extern const QVector<QString> MemoryTimeModes;

// A 200 px combo of the options (value in the user role), the first one current.
UlvoComboBox* NewIntervalCombo(QWidget* parent, const QVector<DebugIntervalOption>& options);

// "%02d:%02d" under an hour, "%02d:%02d:%02d" under a day, "%d Days %02d:%02d:%02d" beyond.
QString FormatElapsedTime(qint64 seconds);
// Below 1024 "<n> Bytes", below 1 MiB "<n> KB", else "<n> MB"; 6 significant digits at most.
QString FormatMemorySize(qint64 bytes);
// A value with at most 6 significant digits in its shortest form.
QString FormatShortNumber(double value);
