#pragma once
#include <QHash>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

#include "lib/Utils/PasswordCrypt.h"
#include "lib/Utils/SettingsConversions.h"

class QJsonDocument;
class QSettings;

// The longest texts the JSON keys may hold. The download manager keeps its history within
// its bound (dropping its oldest finished records), the login history keeps 50 entries.
constexpr int kMaxDownloadHistoryChars = 1 << 20;
constexpr int kMaxLoginHistoryChars = 1 << 20;
constexpr int kMaxConfigChars = 1 << 16;

// This client's local per-user settings: one field per key of the settings store
// (QSettings, organisation "Ulvomark", application "Tarnwatch Client").
// Nothing is cached: construct a record where a value is needed (any thread may), and
// to change a value load a fresh record, change it and save all of it.
struct ClientSettings
{
    bool AutoLogin = false;
    bool RememberPassword = true;
    bool RunOnStartup = false;
    bool AlwaysAskDownloadLocation = false;
    bool ClearDownload = false;
    bool UseTestUpdateServer = false;
    // The production and the test endpoint of the maker's update service (HTTPS).
    QString UpdateServerUrl = QStringLiteral("https://update.ulvomark.com/tarnwatch/client/query");
    QString TestUpdateServerUrl = QStringLiteral("https://update-test.ulvomark.com/tarnwatch/client/query");
    float DisplayZoom = 0; // 0 = the screen scale measured at start-up
    QString LoginLang;
    QString DownloadLocation;
    QString LoginHistory;    // compact JSON array
    QString LoggingConfig;   // compact JSON object of the logger
    QString DebugConfig;     // compact JSON object of the debug window
    QString DownloadHistory; // JSON object of the download manager
    QRect WinGeometry;
    int WinStates = 0;
    int ProxyType = 0;
    QString ProxyIP;
    int ProxyPort = 0;
    bool ProxyAuthEnabled = false;
    QString ProxyAuthUserName;
    QString ProxyAuthPasswd; // plain text in memory only; stored protected
    bool EnableGpuDecoder = false;
    bool AutoBalance = false;
    int MaxGpuDecoderNum = 16;
    int LowestResolution = 0;
    bool ShowHwLabel = false;
    // Limits of one web-API request: its whole time (above the server's long-poll
    // hold) and its reply body after decompression (far above the largest list).
    int RequestTimeLimitSec = 120;
    int ReplyBodyLimitMB = 128;

    // The keys whose stored value was refused when this record was read (UlvoSettingsReader),
    // each with the value its field was given instead. A save leaves such a key as it is
    // stored while its field still holds that value: a value this client cannot read is
    // replaced only by one that somebody chose. Not a setting: equality ignores it.
    QHash<QString, QVariant> RefusedKeys;

    // Defaults, hardware defaults, then every stored key over them.
    ClientSettings();

    void ApplyHardwareDefaults();

    bool operator==(const ClientSettings& other) const;
    bool operator!=(const ClientSettings& other) const { return !(*this == other); }
};

// Reads every key over the record's current values; a first run (no LoginLang stored)
// writes the whole record back at once.
void LoadClientSettingsFromSys(ClientSettings& settings);

// Writes every key, then creates (RunOnStartup) or removes the start-up entry.
void SaveClientSettings(const ClientSettings& settings);

// The halves of a load and a save that work on a given store: every key read through its
// kind and range, and every key written but those refused and unchanged since.
void ReadClientSettings(const QSettings& store, ClientSettings& settings);
void WriteClientSettings(QSettings& store, const ClientSettings& settings);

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
