/*
 * Holds fixed choices and sizes for the debug window, the memory monitor and some app windows.
 * Each list is a function-local static, built by the first call and returned by reference, so a
 * caller may keep the reference.
 */
#include "main/desktop/CoreTables/InterfaceTables.h"

#include <Qt>

// The extern declarations in the header give these constants external linkage; without them a
// namespace-scope const would be private to this source file.
const QSize CameraDisplayWindowSize(630, 384);
const QSize CameraDisplayWindowSmallSize(570, 65);
const QSize UserDeletePromptSize(420, 198);
const QSize UserDeletePromptSizeNoCheck(420, 167);

const QVector<IntervalOption>& FpsIntervalOptions()
{
    static const QVector<IntervalOption> options = {
        {QStringLiteral("1 second"), 1},    {QStringLiteral("3 seconds"), 3}, {QStringLiteral("5 seconds"), 5},
        {QStringLiteral("30 seconds"), 30}, {QStringLiteral("1 minute"), 60},
    };
    return options;
}

// Label and seconds are separate literals and must be changed together: "5 minutes" goes with 300.
const QVector<IntervalOption>& FpsLogIntervalOptions()
{
    static const QVector<IntervalOption> options = {
        {QStringLiteral("10 seconds"), 10}, {QStringLiteral("30 seconds"), 30},  {QStringLiteral("1 minute"), 60},
        {QStringLiteral("5 minutes"), 300}, {QStringLiteral("10 minutes"), 600},
    };
    return options;
}

const QVector<IntervalOption>& MemorySampleIntervalOptions()
{
    static const QVector<IntervalOption> options = {
        {QStringLiteral("1 second"), 1},  {QStringLiteral("5 seconds"), 5},   {QStringLiteral("30 seconds"), 30},
        {QStringLiteral("1 minute"), 60}, {QStringLiteral("5 minutes"), 300}, {QStringLiteral("10 minutes"), 600},
    };
    return options;
}

const QVector<IntervalOption>& MemoryWindowOptions()
{
    static const QVector<IntervalOption> options = {
        {QStringLiteral("30 seconds"), 30},
        {QStringLiteral("5 minutes"), 300},
        {QStringLiteral("10 minutes"), 600},
        {QStringLiteral("30 minutes"), 1800},
    };
    return options;
}

// The position is the meaning: index 0 is real time and 1 elapsed time, so the order must stay.
const QStringList& MemoryTimeModes()
{
    static const QStringList modes = {QStringLiteral("Real Time"), QStringLiteral("Elapsed Time")};
    return modes;
}

// These are Qt::Key values, not characters, so a letter has the same code with or without Shift.
// The order is part of the sequence, and Key_Up is needed twice.
const QVector<int>& DebugKeySequenceA()
{
    static const QVector<int> keys = {Qt::Key_T, Qt::Key_A, Qt::Key_R, Qt::Key_N,  Qt::Key_D,  Qt::Key_E,
                                      Qt::Key_B, Qt::Key_U, Qt::Key_G, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return};
    return keys;
}

const QVector<int>& DebugKeySequenceB()
{
    static const QVector<int> keys = {Qt::Key_B, Qt::Key_L, Qt::Key_O, Qt::Key_C, Qt::Key_K, Qt::Key_S};
    return keys;
}
