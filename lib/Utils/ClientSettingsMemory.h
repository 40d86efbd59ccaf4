#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "lib/Utils/UlvoSettingsReader.h"

struct ClientSettings;

// The client settings in memory. The file is read and checked once, at the first reader,
// into one record and the values of every key; readers take them from here and never touch
// the file. A save writes only the keys it changed (so two clients of one home keep each
// other's changes) and then tells SigClientSettingsChanged. Any thread: the record and the
// values are handed out as shared pointers to const snapshots; a save replaces them whole.
//
// A file past kMaxSettingsFileBytes is not read: the client runs on the defaults and never
// saves over it, so nothing of it is lost. That, and a file that cannot be read or written,
// is logged and told once a run (SigSettingsFileProblem).

// The record as last read or saved.
std::shared_ptr<const ClientSettings> CurrentClientSettings();
// The values of every key of the file (those outside the record too).
std::shared_ptr<const SettingValues> CurrentSettingValues();

// Reads the file again (tests, and after another program changed it).
void ReloadClientSettings();
// Forgets what was read and what was told: the next reader reads the file as at the first
// start.
void ForgetClientSettings();
// Reads the record again from the values in memory (after the screens changed, against which
// the window geometry is checked); the file is not read.
void RecheckClientSettings();

// Writes the keys of `settings` that differ from the record in memory; true when the file
// took them (or nothing had changed).
bool StoreClientSettings(const ClientSettings& settings);
// Writes one key outside the record (an invalid value removes it).
bool StoreSettingValue(const QString& key, const QVariant& value);

// The largest settings file that is read: far above every key at its longest.
constexpr qint64 kMaxSettingsFileBytes = 16ll << 20;

// The problem with the settings file that has been told this run; empty when none.
QString SettingsFileProblem();

// How many times this run opened the settings file (a load or a save); for tests.
int SettingsFileOpenings();

class ClientSettingsNotifier : public QObject
{
    Q_OBJECT
public:
    // Lives on the thread that first asked for it (the GUI thread in the program); signals
    // reach receivers on other threads queued.
    static ClientSettingsNotifier* Instance();

signals:
    // After a save or a reload changed the settings in memory.
    void SigClientSettingsChanged();
    // Once a run: the settings file cannot be read or written, or is too large to read. The
    // text names the file and says what the client does instead.
    void SigSettingsFileProblem(const QString& text);

private:
    using QObject::QObject;
};
