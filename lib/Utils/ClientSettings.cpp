#include "lib/Utils/ClientSettings.h"

#include "lib/Utils/ClientSettingsStore.h"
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
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <variant>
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

// A key whose stored form is not the field's own: how it is written and read back.
struct ConvertedField
{
    QVariant (*save)(const ClientSettings& s);
    void (*load)(const ClientSettingsStore& store, const QString& name, ClientSettings& s);
};

// What a key holds: a plain bool, int or text field, stored as it is, or a converted one.
using StoredField =
    std::variant<bool ClientSettings::*, int ClientSettings::*, QString ClientSettings::*, ConvertedField>;

struct StoredKey
{
    QString name;
    StoredField field;
};

const ConvertedField kDisplayZoom{[](const ClientSettings& s) { return QVariant(QVariant(s.DisplayZoom).toString()); },
                                  [](const ClientSettingsStore& store, const QString& name, ClientSettings& s) {
                                      s.DisplayZoom = store.value(name, s.DisplayZoom).toFloat();
                                  }};

const ConvertedField kWinGeometry{[](const ClientSettings& s) { return QVariant(RectToString(s.WinGeometry)); },
                                  [](const ClientSettingsStore& store, const QString& name, ClientSettings& s) {
                                      s.WinGeometry =
                                          StringToRect(store.value(name, RectToString(s.WinGeometry)).toString());
                                  }};

const ConvertedField kProxyAuthPasswd{
    [](const ClientSettings& s) {
        return QVariant(s.ProxyAuthPasswd.isEmpty() ? QString() : EncryptPassword(s.ProxyAuthPasswd));
    },
    [](const ClientSettingsStore& store, const QString& name, ClientSettings& s) {
        const QString stored = store.value(name, QString()).toString();
        QString plain;
        // A value that does not unprotect is an old plain-text one: keep it, the next save
        // stores it protected.
        s.ProxyAuthPasswd = TryDecryptPassword(stored, &plain) ? plain : stored;
    }};

// Every key of the store, in the order a save writes them. Built on first use, so a record
// loaded while other files' statics start up still finds it.
const std::vector<StoredKey>& StoredKeys()
{
    static const std::vector<StoredKey> keys = {
        {kLoginLang, &ClientSettings::LoginLang},
        {QStringLiteral("DisplayZoom"), kDisplayZoom},
        {QStringLiteral("AutoLogin"), &ClientSettings::AutoLogin},
        {QStringLiteral("RememberPassword"), &ClientSettings::RememberPassword},
        {QStringLiteral("RunOnStartup"), &ClientSettings::RunOnStartup},
        {QStringLiteral("AlwaysAskDownloadLocation"), &ClientSettings::AlwaysAskDownloadLocation},
        {QStringLiteral("ClearDownload"), &ClientSettings::ClearDownload},
        {QStringLiteral("DownloadLocation"), &ClientSettings::DownloadLocation},
        {QStringLiteral("DownloadHistory"), &ClientSettings::DownloadHistory},
        {QStringLiteral("LoginHistory"), &ClientSettings::LoginHistory},
        {QStringLiteral("LoggingConfig"), &ClientSettings::LoggingConfig},
        {QStringLiteral("DebugConfig"), &ClientSettings::DebugConfig},
        {QStringLiteral("UseTestUpdateServer"), &ClientSettings::UseTestUpdateServer},
        {QStringLiteral("UpdateServerUrl"), &ClientSettings::UpdateServerUrl},
        {QStringLiteral("TestUpdateServerUrl"), &ClientSettings::TestUpdateServerUrl},
        {QStringLiteral("WinGeometry"), kWinGeometry},
        {QStringLiteral("WinStates"), &ClientSettings::WinStates},
        {QStringLiteral("ProxyType"), &ClientSettings::ProxyType},
        {QStringLiteral("ProxyIP"), &ClientSettings::ProxyIP},
        {QStringLiteral("ProxyPort"), &ClientSettings::ProxyPort},
        {QStringLiteral("ProxyAuthEnabled"), &ClientSettings::ProxyAuthEnabled},
        {QStringLiteral("ProxyAuthUserName"), &ClientSettings::ProxyAuthUserName},
        {QStringLiteral("ProxyAuthPasswd"), kProxyAuthPasswd},
        {QStringLiteral("EnableGpuDecoder"), &ClientSettings::EnableGpuDecoder},
        {QStringLiteral("AutoBalance"), &ClientSettings::AutoBalance},
        {QStringLiteral("MaxGpuDecoderNum"), &ClientSettings::MaxGpuDecoderNum},
        {QStringLiteral("LowestResolution"), &ClientSettings::LowestResolution},
        {QStringLiteral("ShowHwLabel"), &ClientSettings::ShowHwLabel},
        {QStringLiteral("RequestTimeLimitSec"), &ClientSettings::RequestTimeLimitSec},
        {QStringLiteral("ReplyBodyLimitMB"), &ClientSettings::ReplyBodyLimitMB},
    };
    return keys;
}

void ReadAs(const QVariant& value, bool& field)
{
    field = value.toBool();
}
void ReadAs(const QVariant& value, int& field)
{
    field = value.toInt();
}
void ReadAs(const QVariant& value, QString& field)
{
    field = value.toString();
}

// Reads one key over the record's value: an absent key leaves the value as it is.
struct LoadField
{
    const ClientSettingsStore& store;
    ClientSettings& s;
    const QString& name;

    template <typename T>
    void operator()(T ClientSettings::*field) const
    {
        ReadAs(store.value(name, s.*field), s.*field);
    }
    void operator()(const ConvertedField& field) const { field.load(store, name, s); }
};

struct SaveField
{
    ClientSettingsStore& store;
    const ClientSettings& s;
    const QString& name;

    template <typename T>
    void operator()(T ClientSettings::*field) const
    {
        store.setValue(name, s.*field);
    }
    void operator()(const ConvertedField& field) const { store.setValue(name, field.save(s)); }
};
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

void LoadClientSettingsFromSys(ClientSettings& s)
{
    ClientSettingsStore store;

    const bool firstRun = !store.contains(kLoginLang);

    // An absent key keeps the record's value; the download folder's stands in for it here.
    s.DownloadLocation = DefaultDownloadFolder();
    for (const StoredKey& key : StoredKeys())
        std::visit(LoadField{store, s, key.name}, key.field);

    if (s.LoginLang.isEmpty()) {
        const QString derived =
            InstallerLangToLoginLang(store.value(QStringLiteral("InstallerLang"), QString()).toString());
        s.LoginLang = derived.isEmpty() ? QStringLiteral("enu") : derived;
    }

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

void SaveClientSettings(const ClientSettings& s)
{
    {
        ClientSettingsStore store;
        for (const StoredKey& key : StoredKeys())
            std::visit(SaveField{store, s, key.name}, key.field);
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
