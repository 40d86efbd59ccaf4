#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// Option lists and fixed values of the debug window, the memory monitor and a few app
// windows. The other interface tables sit beside their readers (lib/Tools/UlvoStaticTables.h,
// lib/Language, gui/). Built once before first use; read-only afterwards.

// A combo-box choice shown as it stands (untranslated) with its seconds as item data.
struct IntervalOption
{
    QString label;
    int seconds;
};
// The debug window's frame-rate calculation interval.
const QVector<IntervalOption>& FpsIntervalOptions();
// The debug window's live-view frame-rate log interval.
const QVector<IntervalOption>& FpsLogIntervalOptions();
// The memory monitor's sample interval.
const QVector<IntervalOption>& MemorySampleIntervalOptions();
// The memory monitor's sliding-window span.
const QVector<IntervalOption>& MemoryWindowOptions();
// The memory monitor's time display: 0 real time, 1 elapsed time.
const QStringList& MemoryTimeModes();

// Qt key codes the debug window listens for: A (12 keys) shows or hides its extra pages,
// B (6 keys) opens the game.
const QVector<int>& DebugKeySequenceA();
const QVector<int>& DebugKeySequenceB();

// The camera list's display window: its fixed size and its second size.
extern const QSize CameraDisplayWindowSize;
extern const QSize CameraDisplayWindowSmallSize;
// The user-delete prompt with and without its extra check box.
extern const QSize UserDeletePromptSize;
extern const QSize UserDeletePromptSizeNoCheck;
