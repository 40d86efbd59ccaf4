#include "lib/Utils/ClientSettings.h"
#include "platform/PasswordKeyring.h"

#include "lib/Utils/ClientSettingsMemory.h"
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
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <vector>

namespace {
const QString kLoginLang = QStringLiteral("LoginLang");

QJsonDocument ParseConfig(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

// How one declared key is read, written and compared.
struct StoredKey
{
    ClientSettingDeclaration declaration;
    // Reads the key over its field; the field's value is the fallback.
    std::function<void(UlvoSettingsReader& reader, ClientSettings& s)> read;
    // The field as the store holds it.
    std::function<QVariant(const ClientSettings& s)> stored;
    // Whether two records hold the same value.
    std::function<bool(const ClientSettings& a, const ClientSettings& b)> same;
    // The field itself, to tell whether it changed since a refused value was read.
    std::function<QVariant(const ClientSettings& s)> value;
};

using Kind = ClientSettingDeclaration::Kind;

QMutex g_screenAreaMutex;
QRect g_screenArea;

QRect ScreenArea()
{
    QMutexLocker locker(&g_screenAreaMutex);
    return g_screenArea;
}

template <typename T>
StoredKey PlainKey(ClientSettingDeclaration declaration, T ClientSettings::*field,
                   std::function<void(UlvoSettingsReader&, const ClientSettingDeclaration&, T&)> read)
{
    return {declaration,
            [declaration, field, read](UlvoSettingsReader& r, ClientSettings& s) { read(r, declaration, s.*field); },
            [field](const ClientSettings& s) { return QVariant::fromValue(s.*field); },
            [field](const ClientSettings& a, const ClientSettings& b) { return a.*field == b.*field; },
            [field](const ClientSettings& s) { return QVariant::fromValue(s.*field); }};
}

StoredKey MakeKey(Kind kind, const QString& name, bool ClientSettings::*field, int lowest, int highest)
{
    return PlainKey<bool>(
        {name, kind, lowest, highest}, field,
        [](UlvoSettingsReader& r, const ClientSettingDeclaration& d, bool& v) { v = r.Bool(d.key, v); });
}

StoredKey MakeKey(Kind kind, const QString& name, int ClientSettings::*field, int lowest, int highest)
{
    return PlainKey<int>({name, kind, lowest, highest}, field,
                         [](UlvoSettingsReader& r, const ClientSettingDeclaration& d, int& v) {
                             v = r.Int(d.key, v, d.lowest, d.highest);
                         });
}

StoredKey MakeKey(Kind kind, const QString& name, QString ClientSettings::*field, int lowest, int highest)
{
    return PlainKey<QString>(
        {name, kind, lowest, highest}, field,
        [](UlvoSettingsReader& r, const ClientSettingDeclaration& d, QString& v) { v = r.Text(d.key, v, d.highest); });
}

StoredKey MakeKey(Kind kind, const QString& name, float ClientSettings::*field, int lowest, int highest)
{
    StoredKey key = PlainKey<float>({name, kind, lowest, highest}, field,
                                    [](UlvoSettingsReader& r, const ClientSettingDeclaration& d, float& v) {
                                        v = r.OneOf(d.key, v, DisplayZoomLevels());
                                    });
    // The float converted to text through a variant.
    key.stored = [field](const ClientSettings& s) { return QVariant(QVariant(s.*field).toString()); };
    return key;
}

StoredKey MakeKey(Kind kind, const QString& name, QRect ClientSettings::*field, int lowest, int highest)
{
    StoredKey key = PlainKey<QRect>({name, kind, lowest, highest}, field,
                                    [](UlvoSettingsReader& r, const ClientSettingDeclaration& d, QRect& v) {
                                        v = r.Geometry(d.key, v, ScreenArea());
                                    });
    key.stored = [field](const ClientSettings& s) { return QVariant(RectToString(s.*field)); };
    key.value = [field](const ClientSettings& s) { return QVariant(RectToString(s.*field)); };
    return key;
}

StoredKey MakeKey(Kind kind, const QString& name, ProtectedSetting ClientSettings::*field, int lowest, int highest)
{
    return {{name, kind, lowest, highest},
            [name, highest, field](UlvoSettingsReader& r, ClientSettings& s) {
                (s.*field).SetStored(r.Text(name, QString(), highest));
            },
            [field](const ClientSettings& s) { return QVariant((s.*field).ToStore()); },
            [field](const ClientSettings& a, const ClientSettings& b) { return a.*field == b.*field; },
            [field](const ClientSettings& s) { return QVariant((s.*field).ToStore()); }};
}

// Every declared key, in the order a save writes them. Built on first use, so a record
// loaded while other files' statics start up still finds it.
const std::vector<StoredKey>& StoredKeys()
{
#define ULVO_SETTING_KEY(kind, type, name, fallback, lowest, highest)                                                  \
    MakeKey(Kind::kind, QStringLiteral(#name), &ClientSettings::name, lowest, highest),
    static const std::vector<StoredKey> keys = {ULVO_CLIENT_SETTINGS(ULVO_SETTING_KEY)};
#undef ULVO_SETTING_KEY
    return keys;
}

// The secrets the store held, each with its plain text, as unprotected this run: a reader
// that sends the password again does not ask the keyring again.
QMutex g_unprotectedMutex;
QHash<QString, QString>& Unprotected()
{
    static QHash<QString, QString> unprotected;
    return unprotected;
}

// The plain text of a stored secret; false when it does not unprotect.
bool UnprotectStored(const QString& stored, QString* plain)
{
    {
        QMutexLocker locker(&g_unprotectedMutex);
        const auto found = Unprotected().constFind(stored);
        if (found != Unprotected().constEnd()) {
            *plain = *found;
            return true;
        }
    }
    if (!TryDecryptPassword(stored, plain))
        return false;
    QMutexLocker locker(&g_unprotectedMutex);
    // A run meets one or two stored forms; a bound keeps a hand-edited loop from growing it.
    if (Unprotected().size() >= 8)
        Unprotected().clear();
    Unprotected().insert(stored, *plain);
    return true;
}
} // namespace

QString ProtectSettingText(const QString& plain)
{
    const QString stored = EncryptPassword(plain);
    if (!stored.isEmpty()) {
        QMutexLocker locker(&g_unprotectedMutex);
        if (Unprotected().size() >= 8)
            Unprotected().clear();
        Unprotected().insert(stored, plain);
    }
    return stored;
}

QString EmptyDownloadHistoryText()
{
    QJsonObject history;
    history.insert(QStringLiteral("maximum_id"), 0);
    history.insert(QStringLiteral("record_list"), QJsonArray());
    return QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
}

QString ProtectedSetting::Plain() const
{
    if (m_hasPlain)
        return m_plain;
    QString plain;
    // A value that does not unprotect is an old plain-text one: kept, the next save stores
    // it protected.
    return UnprotectStored(m_stored, &plain) ? plain : m_stored;
}

bool ProtectedSetting::IsPlainAtHand() const
{
    if (m_hasPlain || IsPasswordKeyringAnswered())
        return true;
    QMutexLocker locker(&g_unprotectedMutex);
    return Unprotected().contains(m_stored);
}

void ProtectedSetting::SetPlain(const QString& plain)
{
    m_plain = plain;
    m_stored.clear();
    m_hasPlain = true;
}

void ProtectedSetting::SetStored(const QString& stored)
{
    m_stored = stored;
    m_plain.clear();
    m_hasPlain = stored.isEmpty();
}

QString ProtectedSetting::ToStore() const
{
    if (!m_hasPlain)
        return m_stored;
    return m_plain.isEmpty() ? QString() : ProtectSettingText(m_plain);
}

bool ProtectedSetting::NeedsProtecting() const
{
    if (m_hasPlain)
        return false;
    // Told by its form alone, so that a save asks no keyring: base64 of a version byte, a
    // nonce and a tag at least.
    static const QRegularExpression kBase64(QStringLiteral("^[A-Za-z0-9+/]+=*$"));
    constexpr int kSmallestProtected = 1 + 12 + 16;
    const QByteArray blob = QByteArray::fromBase64(m_stored.toLatin1());
    return !kBase64.match(m_stored).hasMatch() || blob.size() < kSmallestProtected || blob.at(0) != 1;
}

bool ProtectedSetting::operator==(const ProtectedSetting& other) const
{
    if (!m_hasPlain && !other.m_hasPlain && m_stored == other.m_stored)
        return true;
    return Plain() == other.Plain();
}

ClientSettings::ClientSettings() : ClientSettings(*CurrentClientSettings()) {}

ClientSettings::ClientSettings(DefaultsOnly)
{
    ApplyHardwareDefaults();
}

ClientSettings ClientSettings::Defaults()
{
    return ClientSettings(DefaultsOnly());
}

void ClientSettings::ApplyHardwareDefaults()
{
    // GPU decoding needs a hardware video device, and this platform offers the decoders none.
    EnableGpuDecoder = false;
    AutoBalance = false;
}

bool ClientSettings::operator==(const ClientSettings& o) const
{
    for (const StoredKey& key : StoredKeys()) {
        if (!key.same(*this, o))
            return false;
    }
    return true;
}

const QVector<ClientSettingDeclaration>& ClientSettingDeclarations()
{
    static const QVector<ClientSettingDeclaration> declarations = [] {
        QVector<ClientSettingDeclaration> all;
        for (const StoredKey& key : StoredKeys())
            all.append(key.declaration);
        return all;
    }();
    return declarations;
}

ClientSettingDeclaration FindClientSettingDeclaration(const QString& name)
{
    for (const ClientSettingDeclaration& declaration : ClientSettingDeclarations()) {
        if (declaration.key == name)
            return declaration;
    }
    return {QString(), Kind::Bool, 0, 0};
}

QVariant ClientSettingValue(const ClientSettings& s, const QString& name)
{
    for (const StoredKey& key : StoredKeys()) {
        if (key.declaration.key == name)
            return key.value(s);
    }
    return QVariant();
}

void ReadClientSettings(const SettingValues& values, const QString& fileName, ClientSettings& s)
{
    UlvoSettingsReader reader(values, fileName);
    for (const StoredKey& key : StoredKeys())
        key.read(reader, s);

    if (s.LoginLang.isEmpty()) {
        const QString derived =
            InstallerLangToLoginLang(reader.Text(QStringLiteral("InstallerLang"), QString(), kMaxSettingTextChars));
        s.LoginLang = derived.isEmpty() ? QStringLiteral("enu") : derived;
    }

    s.RefusedKeys.clear();
    for (const QString& name : reader.Refused()) {
        for (const StoredKey& key : StoredKeys()) {
            if (key.declaration.key == name)
                s.RefusedKeys.insert(name, key.value(s));
        }
    }
}

void ReadClientSettings(const QSettings& store, ClientSettings& s)
{
    ReadClientSettings(ValuesOfStore(store), store.fileName(), s);
}

ClientSettings ClientSettingsFromValues(const SettingValues& values, const QString& fileName)
{
    ClientSettings s = ClientSettings::Defaults();
    // An absent key keeps the record's value; the download folder's stands in for it here.
    s.DownloadLocation = DefaultDownloadFolder();
    ReadClientSettings(values, fileName, s);
    return s;
}

bool IsFirstRun(const SettingValues& values)
{
    return !values.contains(kLoginLang);
}

void LoadClientSettingsFromSys(ClientSettings& s)
{
    s = *CurrentClientSettings();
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
        const auto refused = s.RefusedKeys.constFind(key.declaration.key);
        if (refused != s.RefusedKeys.constEnd() && *refused == key.value(s))
            continue;
        store.setValue(key.declaration.key, key.stored(s));
    }
}

QStringList WriteChangedClientSettings(QSettings& store, const ClientSettings& s, const ClientSettings& before)
{
    QStringList written;
    for (const StoredKey& key : StoredKeys()) {
        const bool secretToProtect = key.declaration.kind == Kind::Secret && s.ProxyAuthPasswd.NeedsProtecting();
        if (key.same(s, before) && !secretToProtect)
            continue;
        const auto refused = s.RefusedKeys.constFind(key.declaration.key);
        if (refused != s.RefusedKeys.constEnd() && *refused == key.value(s))
            continue;
        QVariant stored = key.stored(s);
        // An old plain-text password is stored protected.
        if (secretToProtect)
            stored = ProtectSettingText(s.ProxyAuthPasswd.Plain());
        store.setValue(key.declaration.key, stored);
        written.append(key.declaration.key);
    }
    return written;
}

void SaveClientSettings(const ClientSettings& s)
{
    StoreClientSettings(s);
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

const QVector<float>& DisplayZoomLevels()
{
    static const QVector<float> levels = {0.0f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
    return levels;
}

void SetSettingsScreenArea(const QRect& area)
{
    {
        QMutexLocker locker(&g_screenAreaMutex);
        if (g_screenArea == area)
            return;
        g_screenArea = area;
    }
    // The stored geometry is checked against the screens again, from the values in memory.
    RecheckClientSettings();
}

float GetDisplayZoom()
{
    return CurrentClientSettings()->DisplayZoom;
}

QJsonDocument GetDebugConfig()
{
    return ParseConfig(CurrentClientSettings()->DebugConfig);
}

QJsonDocument GetLoggingConfig()
{
    return ParseConfig(CurrentClientSettings()->LoggingConfig);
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
