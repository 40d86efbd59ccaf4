#pragma once
#include <QtGlobal>

// Memory counters of the running process.
namespace ProcessMemory {
// Resident set size in bytes (the pages of this process held in RAM); -1 when the
// system does not report it.
qint64 GetWorkingSetSize();
}
