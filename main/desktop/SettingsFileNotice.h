#pragma once

// Tells the user, once a run, that the settings file cannot be read or written or is too
// large to read (the settings in memory find it out; ClientSettingsMemory.h): a message
// that names the file, shown without waiting for its answer, and a log line. A problem
// found before the call is told by it, one found later when it is found. GUI thread.
void TellSettingsFileProblems();
