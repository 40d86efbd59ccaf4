#include "lib/Utils/ClientSettings.h"

#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/InstallInfo.h"
#include "platform/StartupEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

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
}  // namespace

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
           WinStates == o.WinStates && ProxyType == o.ProxyType && ProxyIP == o.ProxyIP &&
           ProxyPort == o.ProxyPort && ProxyAuthEnabled == o.ProxyAuthEnabled &&
           ProxyAuthUserName == o.ProxyAuthUserName && ProxyAuthPasswd == o.ProxyAuthPasswd &&
           EnableGpuDecoder == o.EnableGpuDecoder && AutoBalance == o.AutoBalance &&
           MaxGpuDecoderNum == o.MaxGpuDecoderNum && LowestResolution == o.LowestResolution &&
           ShowHwLabel == o.ShowHwLabel;
}

void LoadClientSettingsFromSys(ClientSettings& s)
{
    ClientSettingsStore store;

    QString downloadDefault = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloadDefault.isEmpty()) {
        downloadDefault = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_NOTICE, "Download path is empty, use desktop path instead [%s]",
                 qUtf8Printable(downloadDefault));
    }

    const bool firstRun = !store.contains(kLoginLang);

    s.AutoLogin = store.value(QStringLiteral("AutoLogin"), s.AutoLogin).toBool();
    s.RememberPassword = store.value(QStringLiteral("RememberPassword"), s.RememberPassword).toBool();
    s.RunOnStartup = store.value(QStringLiteral("RunOnStartup"), s.RunOnStartup).toBool();
    s.DisplayZoom = store.value(QStringLiteral("DisplayZoom"), s.DisplayZoom).toFloat();
    s.LoginLang = store.value(kLoginLang, s.LoginLang).toString();
    if (s.LoginLang.isEmpty()) {
        const QString derived = InstallerLangToLoginLang(store.value(QStringLiteral("InstallerLang"), QString()).toString());
        s.LoginLang = derived.isEmpty() ? QStringLiteral("enu") : derived;
    }

    s.AlwaysAskDownloadLocation =
        store.value(QStringLiteral("AlwaysAskDownloadLocation"), s.AlwaysAskDownloadLocation).toBool();
    s.ClearDownload = store.value(QStringLiteral("ClearDownload"), s.ClearDownload).toBool();
    s.DownloadLocation =
        store.value(QStringLiteral("DownloadLocation"), QDir::toNativeSeparators(downloadDefault)).toString();
    s.DownloadHistory = store.value(QStringLiteral("DownloadHistory"), s.DownloadHistory).toString();
    s.LoginHistory = store.value(QStringLiteral("LoginHistory"), s.LoginHistory).toString();
    s.LoggingConfig = store.value(QStringLiteral("LoggingConfig"), s.LoggingConfig).toString();
    s.DebugConfig = store.value(QStringLiteral("DebugConfig"), s.DebugConfig).toString();
    s.UseTestUpdateServer = store.value(QStringLiteral("UseTestUpdateServer"), s.UseTestUpdateServer).toBool();

    s.WinGeometry = StringToRect(store.value(QStringLiteral("WinGeometry"), RectToString(s.WinGeometry)).toString());

    s.WinStates = store.value(QStringLiteral("WinStates"), s.WinStates).toInt();
    s.ProxyType = store.value(QStringLiteral("ProxyType"), s.ProxyType).toInt();
    s.ProxyIP = store.value(QStringLiteral("ProxyIP"), s.ProxyIP).toString();
    s.ProxyPort = store.value(QStringLiteral("ProxyPort"), s.ProxyPort).toInt();
    s.ProxyAuthEnabled = store.value(QStringLiteral("ProxyAuthEnabled"), s.ProxyAuthEnabled).toBool();
    s.ProxyAuthUserName = store.value(QStringLiteral("ProxyAuthUserName"), s.ProxyAuthUserName).toString();
    const QString storedProxyPasswd = store.value(QStringLiteral("ProxyAuthPasswd"), QString()).toString();
    QString proxyPasswd;
    // A value that does not unprotect is an old plain-text one: keep it, the next save
    // stores it protected.
    s.ProxyAuthPasswd = TryDecryptPassword(storedProxyPasswd, &proxyPasswd) ? proxyPasswd : storedProxyPasswd;
    s.EnableGpuDecoder = store.value(QStringLiteral("EnableGpuDecoder"), s.EnableGpuDecoder).toBool();
    s.AutoBalance = store.value(QStringLiteral("AutoBalance"), s.AutoBalance).toBool();
    s.MaxGpuDecoderNum = store.value(QStringLiteral("MaxGpuDecoderNum"), s.MaxGpuDecoderNum).toInt();
    s.LowestResolution = store.value(QStringLiteral("LowestResolution"), s.LowestResolution).toInt();
    s.ShowHwLabel = store.value(QStringLiteral("ShowHwLabel"), s.ShowHwLabel).toBool();

    if (firstRun)
        SaveClientSettings(s);
}

void SaveClientSettings(const ClientSettings& s)
{
    {
        ClientSettingsStore store;
        store.setValue(kLoginLang, s.LoginLang);
        store.setValue(QStringLiteral("DisplayZoom"), QVariant(s.DisplayZoom).toString());
        store.setValue(QStringLiteral("AutoLogin"), s.AutoLogin);
        store.setValue(QStringLiteral("RememberPassword"), s.RememberPassword);
        store.setValue(QStringLiteral("RunOnStartup"), s.RunOnStartup);
        store.setValue(QStringLiteral("AlwaysAskDownloadLocation"), s.AlwaysAskDownloadLocation);
        store.setValue(QStringLiteral("ClearDownload"), s.ClearDownload);
        store.setValue(QStringLiteral("DownloadLocation"), s.DownloadLocation);
        store.setValue(QStringLiteral("DownloadHistory"), s.DownloadHistory);
        store.setValue(QStringLiteral("LoginHistory"), s.LoginHistory);
        store.setValue(QStringLiteral("LoggingConfig"), s.LoggingConfig);
        store.setValue(QStringLiteral("DebugConfig"), s.DebugConfig);
        store.setValue(QStringLiteral("UseTestUpdateServer"), s.UseTestUpdateServer);
        store.setValue(QStringLiteral("WinGeometry"), RectToString(s.WinGeometry));
        store.setValue(QStringLiteral("WinStates"), s.WinStates);
        store.setValue(QStringLiteral("ProxyType"), s.ProxyType);
        store.setValue(QStringLiteral("ProxyIP"), s.ProxyIP);
        store.setValue(QStringLiteral("ProxyPort"), s.ProxyPort);
        store.setValue(QStringLiteral("ProxyAuthEnabled"), s.ProxyAuthEnabled);
        store.setValue(QStringLiteral("ProxyAuthUserName"), s.ProxyAuthUserName);
        store.setValue(QStringLiteral("ProxyAuthPasswd"),
                       s.ProxyAuthPasswd.isEmpty() ? QString() : EncryptPassword(s.ProxyAuthPasswd));
        store.setValue(QStringLiteral("EnableGpuDecoder"), s.EnableGpuDecoder);
        store.setValue(QStringLiteral("AutoBalance"), s.AutoBalance);
        store.setValue(QStringLiteral("MaxGpuDecoderNum"), s.MaxGpuDecoderNum);
        store.setValue(QStringLiteral("LowestResolution"), s.LowestResolution);
        store.setValue(QStringLiteral("ShowHwLabel"), s.ShowHwLabel);
    }
    // Failures of the start-up entry are not reported: the setting itself is saved.
    if (s.RunOnStartup)
        StartupEntry::Create(QCoreApplication::applicationFilePath());
    else
        StartupEntry::Remove();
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
