#pragma once
#include <QSettings>

#include "lib/Utils/UnreadableSettingLines.h"

// Makes the settings file readable and writable by the user alone: created so before
// its first write (the store's writes keep the permissions of the file they replace),
// an existing file opened to others is narrowed.
void KeepSettingsFilePrivate(const QString& path);

// The file the per-user store opens: the user's configuration folder, as the store finds it.
QString ClientSettingsFilePath();

// Screens the settings file before the store opens it: the store reads and decodes every
// value of the file as it is made.
struct ScreenedClientSettingsFile
{
    ScreenedClientSettingsFile();
};

// The per-user settings store of this client, as a file. The program reads and writes it
// only through the settings in memory (ClientSettingsMemory.h), which open it once at start
// and once per save; a store opened elsewhere (tests, tools) hands what it holds to the
// settings in memory when it closes, so that they read what it wrote.
class ClientSettingsStore : private ScreenedClientSettingsFile, public QSettings
{
public:
    enum class Opening { Outside, OfMemory };

    explicit ClientSettingsStore(Opening opening = Opening::Outside)
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ulvomark"),
                    QStringLiteral("Tarnwatch Client")),
          m_opening(opening)
    {
        KeepSettingsFilePrivate(fileName());
    }
    // Writes what was set, then puts back the values of unknown types that the write
    // marked "@Invalid()".
    ~ClientSettingsStore() override;

private:
    const Opening m_opening;
};

// Where the key that protects stored passwords lives when the desktop has no keyring:
// a file readable by the user alone, in a folder of its own in the user's data folder,
// apart from the settings it protects.
QString GetPasswordKeyFilePath();
// Where earlier versions kept that key: beside the settings store's own file. A key
// found there is moved to its present home on first use.
QString GetLegacyPasswordKeyFilePath();
