#include "lib/Utils/ClientSettings.h"

#include "lib/Utils/ClientSettingsStore.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/InstallInfo.h"
#include "platform/StartupEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <vector>

namespace {
const QString kLoginLang = QStringLiteral("LoginLang");

QString EmptyDownloadHistory()
{
    QJsonObject history;
    history.insert(QStringLiteral("maximum_id"), 0);
    history.insert(QStringLiteral("record_list"), QJsonArray());
    return QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
}

QJsonDocument ParseConfig(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

// How one key is read, written and told changed.
struct StoredKey
{
    QString name;
    // Reads the key over its field; the field's value is the fallback.
    std::function<void(UlvoSettingsReader& reader, const QString& name, ClientSettings& s)> read;
    // The field as the store holds it.
    std::function<QVariant(const ClientSettings& s)> stored;
    // The field itself, to tell whether it changed since a refused value was read.
    std::function<QVariant(const ClientSettings& s)> value;
};

StoredKey BoolKey(const QString& name, bool ClientSettings::*field)
{
    return {name,
            [field](UlvoSettingsReader& r, const QString& key, ClientSettings& s) { s.*field = r.Bool(key, s.*field); },
            [field](const ClientSettings& s) { return QVariant(s.*field); },
            [field](const ClientSettings& s) { return QVariant(s.*field); }};
}

StoredKey IntKey(const QString& name, int ClientSettings::*field, int lowest, int highest)
{
    return {name,
            [field, lowest, highest](UlvoSettingsReader& r, const QString& key, ClientSettings& s) {
                s.*field = r.Int(key, s.*field, lowest, highest);
            },
            [field](const ClientSettings& s) { return QVariant(s.*field); },
            [field](const ClientSettings& s) { return QVariant(s.*field); }};
}

StoredKey TextKey(const QString& name, QString ClientSettings::*field, int maxChars)
{
    return {name,
            [field, maxChars](UlvoSettingsReader& r, const QString& key, ClientSettings& s) {
                s.*field = r.Text(key, s.*field, maxChars);
            },
            [field](const ClientSettings& s) { return QVariant(s.*field); },
            [field](const ClientSettings& s) { return QVariant(s.*field); }};
}

QMutex g_screenAreaMutex;
QRect g_screenArea;

QRect ScreenArea()
{
    QMutexLocker locker(&g_screenAreaMutex);
    return g_screenArea;
}

const StoredKey& DisplayZoomKey()
{
    static const StoredKey key{QStringLiteral("DisplayZoom"),
                               [](UlvoSettingsReader& r, const QString& name, ClientSettings& s) {
                                   s.DisplayZoom = r.OneOf(name, s.DisplayZoom, DisplayZoomLevels());
                               },
                               [](const ClientSettings& s) { return QVariant(QVariant(s.DisplayZoom).toString()); },
                               [](const ClientSettings& s) { return QVariant(s.DisplayZoom); }};
    return key;
}

const StoredKey& WinGeometryKey()
{
    static const StoredKey key{QStringLiteral("WinGeometry"),
                               [](UlvoSettingsReader& r, const QString& name, ClientSettings& s) {
                                   s.WinGeometry = r.Geometry(name, s.WinGeometry, ScreenArea());
                               },
                               [](const ClientSettings& s) { return QVariant(RectToString(s.WinGeometry)); },
                               [](const ClientSettings& s) { return QVariant(RectToString(s.WinGeometry)); }};
    return key;
}

const StoredKey& ProxyAuthPasswdKey()
{
    static const StoredKey key{QStringLiteral("ProxyAuthPasswd"),
                               [](UlvoSettingsReader& r, const QString& name, ClientSettings& s) {
                                   const QString stored = r.Text(name, QString(), kMaxSettingTextChars);
                                   QString plain;
                                   // A value that does not unprotect is an old plain-text one: keep it, the next save
                                   // stores it protected.
                                   s.ProxyAuthPasswd = TryDecryptPassword(stored, &plain) ? plain : stored;
                               },
                               [](const ClientSettings& s) {
                                   return QVariant(s.ProxyAuthPasswd.isEmpty() ? QString()
                                                                               : EncryptPassword(s.ProxyAuthPasswd));
                               },
                               [](const ClientSettings& s) { return QVariant(s.ProxyAuthPasswd); }};
    return key;
}

// Every key of the store with its kind and range, in the order a save writes them. Built
// on first use, so a record loaded while other files' statics start up still finds it.
const std::vector<StoredKey>& StoredKeys()
{
    using S = ClientSettings;
    // Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowActive.
    constexpr int kAllWindowStates = 0x0F;
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    static const std::vector<StoredKey> keys = {
        TextKey(kLoginLang, &S::LoginLang, kMaxSettingTextChars),
        DisplayZoomKey(),
        BoolKey(QStringLiteral("AutoLogin"), &S::AutoLogin),
        BoolKey(QStringLiteral("RememberPassword"), &S::RememberPassword),
        BoolKey(QStringLiteral("RunOnStartup"), &S::RunOnStartup),
        BoolKey(QStringLiteral("AlwaysAskDownloadLocation"), &S::AlwaysAskDownloadLocation),
        BoolKey(QStringLiteral("ClearDownload"), &S::ClearDownload),
        TextKey(QStringLiteral("DownloadLocation"), &S::DownloadLocation, kMaxSettingTextChars),
        TextKey(QStringLiteral("DownloadHistory"), &S::DownloadHistory, kMaxDownloadHistoryChars),
        TextKey(QStringLiteral("LoginHistory"), &S::LoginHistory, kMaxLoginHistoryChars),
        TextKey(QStringLiteral("LoggingConfig"), &S::LoggingConfig, kMaxConfigChars),
        TextKey(QStringLiteral("DebugConfig"), &S::DebugConfig, kMaxConfigChars),
        BoolKey(QStringLiteral("UseTestUpdateServer"), &S::UseTestUpdateServer),
        TextKey(QStringLiteral("UpdateServerUrl"), &S::UpdateServerUrl, kMaxSettingTextChars),
        TextKey(QStringLiteral("TestUpdateServerUrl"), &S::TestUpdateServerUrl, kMaxSettingTextChars),
        WinGeometryKey(),
        IntKey(QStringLiteral("WinStates"), &S::WinStates, 0, kAllWindowStates),
        IntKey(QStringLiteral("ProxyType"), &S::ProxyType, 0, 2),
        TextKey(QStringLiteral("ProxyIP"), &S::ProxyIP, kMaxSettingTextChars),
        // Any whole number: its readers take the low 16 bits.
        IntKey(QStringLiteral("ProxyPort"), &S::ProxyPort, std::numeric_limits<int>::min(), kMaxInt),
        BoolKey(QStringLiteral("ProxyAuthEnabled"), &S::ProxyAuthEnabled),
        TextKey(QStringLiteral("ProxyAuthUserName"), &S::ProxyAuthUserName, kMaxSettingTextChars),
        ProxyAuthPasswdKey(),
        BoolKey(QStringLiteral("EnableGpuDecoder"), &S::EnableGpuDecoder),
        BoolKey(QStringLiteral("AutoBalance"), &S::AutoBalance),
        // The settings dialog's range.
        IntKey(QStringLiteral("MaxGpuDecoderNum"), &S::MaxGpuDecoderNum, 1, 500),
        IntKey(QStringLiteral("LowestResolution"), &S::LowestResolution, 0, kMaxInt),
        BoolKey(QStringLiteral("ShowHwLabel"), &S::ShowHwLabel),
        // 0 means no limit; a day in seconds still fits the milliseconds in an int.
        IntKey(QStringLiteral("RequestTimeLimitSec"), &S::RequestTimeLimitSec, 0, 86400),
        IntKey(QStringLiteral("ReplyBodyLimitMB"), &S::ReplyBodyLimitMB, 0, 65536),
    };
    return keys;
}
} // namespace

ClientSettings::ClientSettings()
{
    ProxyIP = QStringLiteral("0.0.0.0");
    DownloadHistory = EmptyDownloadHistory();
    ApplyHardwareDefaults();
    LoadClientSettingsFromSys(*this);
}

void ClientSettings::ApplyHardwareDefaults()
{
    // GPU decoding needs a hardware video device, and this platform offers the decoders none.
    EnableGpuDecoder = false;
    AutoBalance = false;
}

bool ClientSettings::operator==(const ClientSettings& o) const
{
    return AutoLogin == o.AutoLogin && RememberPassword == o.RememberPassword && RunOnStartup == o.RunOnStartup &&
           AlwaysAskDownloadLocation == o.AlwaysAskDownloadLocation && ClearDownload == o.ClearDownload &&
           UseTestUpdateServer == o.UseTestUpdateServer && DisplayZoom == o.DisplayZoom && LoginLang == o.LoginLang &&
           DownloadLocation == o.DownloadLocation && LoginHistory == o.LoginHistory &&
           LoggingConfig == o.LoggingConfig && DebugConfig == o.DebugConfig && DownloadHistory == o.DownloadHistory &&
           WinGeometry.x() == o.WinGeometry.x() && WinGeometry.y() == o.WinGeometry.y() &&
           WinGeometry.width() == o.WinGeometry.width() && WinGeometry.height() == o.WinGeometry.height() &&
           WinStates == o.WinStates && ProxyType == o.ProxyType && ProxyIP == o.ProxyIP && ProxyPort == o.ProxyPort &&
           ProxyAuthEnabled == o.ProxyAuthEnabled && ProxyAuthUserName == o.ProxyAuthUserName &&
           ProxyAuthPasswd == o.ProxyAuthPasswd && EnableGpuDecoder == o.EnableGpuDecoder &&
           AutoBalance == o.AutoBalance && MaxGpuDecoderNum == o.MaxGpuDecoderNum &&
           LowestResolution == o.LowestResolution && ShowHwLabel == o.ShowHwLabel &&
           RequestTimeLimitSec == o.RequestTimeLimitSec && ReplyBodyLimitMB == o.ReplyBodyLimitMB &&
           UpdateServerUrl == o.UpdateServerUrl && TestUpdateServerUrl == o.TestUpdateServerUrl;
}

void ReadClientSettings(const QSettings& store, ClientSettings& s)
{
    UlvoSettingsReader reader(store);
    for (const StoredKey& key : StoredKeys())
        key.read(reader, key.name, s);

    if (s.LoginLang.isEmpty()) {
        const QString derived =
            InstallerLangToLoginLang(reader.Text(QStringLiteral("InstallerLang"), QString(), kMaxSettingTextChars));
        s.LoginLang = derived.isEmpty() ? QStringLiteral("enu") : derived;
    }

    s.RefusedKeys.clear();
    for (const QString& name : reader.Refused()) {
        for (const StoredKey& key : StoredKeys()) {
            if (key.name == name)
                s.RefusedKeys.insert(name, key.value(s));
        }
    }
}

void LoadClientSettingsFromSys(ClientSettings& s)
{
    ClientSettingsStore store;

    const bool firstRun = !store.contains(kLoginLang);

    // An absent key keeps the record's value; the download folder's stands in for it here.
    s.DownloadLocation = DefaultDownloadFolder();
    ReadClientSettings(store, s);

    if (firstRun)
        SaveClientSettings(s);
}

QString DefaultDownloadFolder()
{
    // Qt reads user-dirs.dirs but not the variable a session exports after reading it.
    const QString exported = qEnvironmentVariable("XDG_DOWNLOAD_DIR");
    QString folder = QDir::isAbsolutePath(exported)
                         ? QDir::cleanPath(exported)
                         : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_NOTICE, "Download path is empty, use desktop path instead [%s]",
                 qUtf8Printable(folder));
    }
    return QDir::toNativeSeparators(folder);
}

void WriteClientSettings(QSettings& store, const ClientSettings& s)
{
    for (const StoredKey& key : StoredKeys()) {
        const auto refused = s.RefusedKeys.constFind(key.name);
        if (refused != s.RefusedKeys.constEnd() && *refused == key.value(s))
            continue;
        store.setValue(key.name, key.stored(s));
    }
}

void SaveClientSettings(const ClientSettings& s)
{
    {
        ClientSettingsStore store;
        WriteClientSettings(store, s);
    }
    // Failures of the start-up entry are not reported: the setting itself is saved.
    if (s.RunOnStartup)
        StartupEntry::Create(QCoreApplication::applicationFilePath());
    else
        StartupEntry::Remove();
}

void KeepSettingsFilePrivate(const QString& path)
{
    if (path.isEmpty())
        return;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) == 0) {
        if ((info.st_mode & 0077) != 0 && ::chmod(name.constData(), info.st_mode & 0700) != 0)
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "The settings file stays readable by others.");
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

void ClearAllClientSettings()
{
    ClientSettingsStore store;
    store.clear();
}

const QVector<float>& DisplayZoomLevels()
{
    static const QVector<float> levels = {0.0f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    return levels;
}

void SetSettingsScreenArea(const QRect& area)
{
    QMutexLocker locker(&g_screenAreaMutex);
    g_screenArea = area;
}

float GetDisplayZoom()
{
    return ClientSettings().DisplayZoom;
}

QJsonDocument GetDebugConfig()
{
    return ParseConfig(ClientSettings().DebugConfig);
}

QJsonDocument GetLoggingConfig()
{
    return ParseConfig(ClientSettings().LoggingConfig);
}

QJsonDocument GetDebugConfigJson()
{
    return GetDebugConfig();
}

QJsonDocument GetLoggingConfigJson()
{
    return GetLoggingConfig();
}

QString GetStartupShortcutPath()
{
    return StartupEntry::GetPath();
}

bool IsPortableCopy()
{
    return !InstallInfo::IsInstalledCopy(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}
