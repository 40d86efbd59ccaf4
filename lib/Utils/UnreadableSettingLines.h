#pragma once
#include <QString>

// A value of a type this client does not know (a "@Variant" of a type another program
// registered) cannot pass through the settings store: the store reads it as no value and,
// at its next write of any key, writes "@Invalid()" over it. The settings reader keeps the
// line of each such value as the file holds it, and each store puts the line back after
// its writes for as long as the key holds that mark, so that only a value somebody chose
// replaces it. Any thread.

// Keeps the value text of `key` in the settings file at `path` when it is a "@Variant".
void KeepUnreadableSettingLine(const QString& path, const QString& key);
// Writes the kept value texts back over the "@Invalid()" marks in the file; forgets those
// whose key now holds another value or is gone.
void RestoreUnreadableSettingLines(const QString& path);

// A "@Variant" whose stream the store cannot decode without harm (a list or map whose count
// is past its bytes makes Qt's own decoding ask for all of memory, and the client ends) is
// never handed to it: before the file's first read, each such value is written as
// "@Invalid()", the file as it was is kept beside it as "<file>.unreadable", and a log
// line names the key. Values of the plain types pass. True when the file was changed.
bool ScreenUndecodableSettingLines(const QString& path);
