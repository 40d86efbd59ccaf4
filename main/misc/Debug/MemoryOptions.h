#pragma once
#include <QString>
#include <QVector>

// A choice of the memory monitor's combos: its text and its value in seconds.
struct MemoryOption
{
    const char* text;
    int seconds;
};

extern const QVector<MemoryOption> MemorySampleIntervalOptions;
extern const QVector<MemoryOption> MemoryWindowOptions;
extern const QVector<QString> MemoryTimeModes;

// "%02d:%02d" under an hour, "%02d:%02d:%02d" under a day, "%d Days %02d:%02d:%02d" beyond.
QString FormatElapsedTime(qint64 seconds);
// Below 1024 "<n> Bytes", below 1 MiB "<n> KB", else "<n> MB"; 6 significant digits at most.
QString FormatMemorySize(qint64 bytes);
// A value with at most 6 significant digits in its shortest form.
QString FormatShortNumber(double value);
