#pragma once
#include <QHash>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

#include "lib/Utils/ClientSettingsDeclaration.h"
#include "lib/Utils/PasswordCrypt.h"
#include "lib/Utils/SettingsConversions.h"
#include "lib/Utils/UlvoSettingsReader.h"

class QJsonDocument;
class QSettings;

QString EmptyDownloadHistoryText();

// A secret setting (the proxy password) as the store holds it: protected. Its plain text is
// unprotected only where it is used (a proxy that sends it, the field that shows it), never
// for every record, since unprotecting may have to ask the desktop's keyring. A stored value
// that does not unprotect is an old plain-text one and is taken as it stands. Any thread.
class ProtectedSetting
{
public:
    ProtectedSetting() = default;

    // The plain text: the one set, else the stored form unprotected (once a run for each
    // stored form).
    QString Plain() const;
    // Whether Plain answers without waiting for the desktop's keyring: the plain text is set
    // or known this run, or the keyring's answer is in. The GUI thread asks the keyring
    // (AskPasswordKeyringLater) before it reads a secret that is not at hand.
    bool IsPlainAtHand() const;
    void SetPlain(const QString& plain);
    // As the store holds it; empty for an empty password.
    void SetStored(const QString& stored);
    // The text a save writes: the stored form as read, or the plain text set, protected.
    QString ToStore() const;
    // Whether a save must write it although it is unchanged: a stored plain-text value (one
    // not of the protected form) is stored protected by the next save.
    bool NeedsProtecting() const;

    bool operator==(const ProtectedSetting& other) const;
    bool operator!=(const ProtectedSetting& other) const { return !(*this == other); }

private:
    QString m_stored;
    QString m_plain;
    bool m_hasPlain = true;
};

// This client's local per-user settings: one field per key of the settings store
// (QSettings, organisation "Ulvomark", application "Tarnwatch Client"), each declared once in
// ClientSettingsDeclaration.h. The file is read once, at first use, into one record in memory
// (ClientSettingsMemory.h); readers take that record (CurrentClientSettings), and a
// constructed record is a copy of it. To change a value, change a copy and save it: the save
// writes the keys that changed and tells every window that shows a setting.
struct ClientSettings
{
#define ULVO_SETTING_FIELD(kind, type, name, fallback, lowest, highest) type name = fallback;
    ULVO_CLIENT_SETTINGS(ULVO_SETTING_FIELD)
#undef ULVO_SETTING_FIELD

    // The keys whose stored value was refused when this record was read (UlvoSettingsReader),
    // each with the value its field was given instead. A save leaves such a key as it is
    // stored while its field still holds that value: a value this client cannot read is
    // replaced only by one that somebody chose. Not a setting: equality ignores it.
    QHash<QString, QVariant> RefusedKeys;

    // A copy of the record in memory (the settings as last read or saved).
    ClientSettings();

    // The declared defaults and the hardware defaults, nothing read.
    static ClientSettings Defaults();

    void ApplyHardwareDefaults();

    bool operator==(const ClientSettings& other) const;
    bool operator!=(const ClientSettings& other) const
    {
        return !(*this == other);
    }

private:
    struct DefaultsOnly
    {
    };
    explicit ClientSettings(DefaultsOnly);
};

// Every setting as declared, in the order a save writes them.
const QVector<ClientSettingDeclaration>& ClientSettingDeclarations();
// The declaration of one key; a null key for a key that is none of them.
ClientSettingDeclaration FindClientSettingDeclaration(const QString& key);
// The field of a declared key as a variant (a window geometry as its text, a secret in its
// stored form); invalid for a key that is none of them.
QVariant ClientSettingValue(const ClientSettings& settings, const QString& key);

// Fills the record from the settings in memory (read from the store once).
void LoadClientSettingsFromSys(ClientSettings& settings);

// Writes the keys that changed since the settings in memory were read or saved, then creates
// (RunOnStartup) or removes the start-up entry.
void SaveClientSettings(const ClientSettings& settings);

// The halves of a load and a save that work on a given store or its values: every key read
// through its kind and range, and every key written but those refused and unchanged since
// (WriteChangedClientSettings: only those that differ from `before`; it returns their names).
void ReadClientSettings(const QSettings& store, ClientSettings& settings);
void ReadClientSettings(const SettingValues& values, const QString& fileName, ClientSettings& settings);
void WriteClientSettings(QSettings& store, const ClientSettings& settings);
QStringList WriteChangedClientSettings(QSettings& store, const ClientSettings& settings, const ClientSettings& before);
// The defaults with the stored values read over them; a first run is one without LoginLang.
ClientSettings ClientSettingsFromValues(const SettingValues& values, const QString& fileName);
bool IsFirstRun(const SettingValues& values);
// The protected form of a secret setting's plain text (EncryptPassword), remembered with it so
// that it is not unprotected again this run.
QString ProtectSettingText(const QString& plain);

// The zoom levels the settings dialog offers, the only ones "DisplayZoom" may hold; 0 is
// the scale measured at start-up.
const QVector<float>& DisplayZoomLevels();

// The area all screens cover together, kept current by the program while it shows windows:
// a stored window geometry that does not fit in it is refused. Null, as before any screen
// is known, leaves the fixed bounds of UlvoSettingsReader::Geometry alone. Any thread.
void SetSettingsScreenArea(const QRect& area);

// Removes every key, returning the store to its first-run state.
void ClearAllClientSettings();
inline void ClearClientSettings()
{
    ClearAllClientSettings();
}

float GetDisplayZoom();
// The stored JSON texts as documents; an empty or malformed text gives a null document.
QJsonDocument GetDebugConfig();
QJsonDocument GetLoggingConfig();
// The same two readers under the names the application core uses.
QJsonDocument GetDebugConfigJson();
QJsonDocument GetLoggingConfigJson();

// The folder downloads go to until the user picks one: the user's download folder
// ($XDG_DOWNLOAD_DIR, as exported or as user-dirs.dirs names it, else ~/Downloads); the
// desktop folder only where the system names no download folder. Native separators.
QString DefaultDownloadFolder();

// Where the entry that starts the client at log-on lives.
QString GetStartupShortcutPath();

// True when the running executable is not the recorded installed copy.
bool IsPortableCopy();
