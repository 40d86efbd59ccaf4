#include "lib/Utils/PasswordCrypt.h"

#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/PasswordKeyring.h"
#include "platform/PasswordProtection.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// An earlier version's key, moved out of the settings folder; the old file goes.
QByteArray TakeLegacyKey()
{
    QByteArray key;
    const QString legacy = GetLegacyPasswordKeyFilePath();
    if (!QFileInfo::exists(legacy) || !PasswordProtection::ReadKeyFile(legacy, &key))
        return QByteArray();
    return key;
}

void DropLegacyKey()
{
    QFile::remove(GetLegacyPasswordKeyFilePath());
}

// The key from the keyring when the desktop has one that answers, else from the key
// file. A key kept by an earlier version is carried over to wherever the key lives
// now, so passwords saved before still open.
bool LoadPasswordKey(QByteArray* key)
{
    const std::shared_ptr<PasswordKeyring> keyring = GetPasswordKeyring();
    switch (keyring->Read(key)) {
    case PasswordKeyring::Result::Found:
        if (key->size() == PasswordProtection::kKeyBytes)
            return true;
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Keyring holds no usable password key.");
        return false;
    case PasswordKeyring::Result::NotFound: {
        // First use with this keyring: the key file's key (or an earlier version's)
        // moves in, so nothing saved so far is lost.
        QByteArray existing;
        if (!PasswordProtection::ReadKeyFile(GetPasswordKeyFilePath(), &existing))
            existing = TakeLegacyKey();
        *key = existing.isEmpty() ? PasswordProtection::NewKey() : existing;
        if (!key->isEmpty() && keyring->Write(*key)) {
            DropLegacyKey();
            return true;
        }
        break;
    }
    case PasswordKeyring::Result::Unavailable:
        break;
    }
    // No keyring: the key file.
    const QString path = GetPasswordKeyFilePath();
    if (!QFileInfo::exists(path)) {
        const QByteArray legacy = TakeLegacyKey();
        if (!legacy.isEmpty() && PasswordProtection::WriteKeyFile(path, legacy))
            DropLegacyKey();
    }
    return PasswordProtection::LoadKeyFile(path, key);
}

bool Unprotect(const QString& text, QString* plain)
{
    plain->clear();
    if (text.isEmpty())
        return true;
    // fromBase64 skips characters outside the alphabet, as the stored form allows.
    const QByteArray blob = QByteArray::fromBase64(text.toLatin1());
    QByteArray key;
    QByteArray bytes;
    if (!LoadPasswordKey(&key) || !PasswordProtection::UnprotectWithKey(blob, key, &bytes))
        return false;
    *plain = QString::fromUtf8(bytes);
    return true;
}
} // namespace

QString GetPasswordKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ulvomark/Tarnwatch Client keys/password.key");
}

QString GetLegacyPasswordKeyFilePath()
{
    const QFileInfo storeFile(ClientSettingsFilePath());
    return storeFile.absolutePath() + QLatin1Char('/') + storeFile.completeBaseName() + QStringLiteral(".key");
}

QString EncryptPassword(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QByteArray key;
    QByteArray blob;
    if (!LoadPasswordKey(&key) || !PasswordProtection::ProtectWithKey(bytes, key, &blob)) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to encrypt password!");
        return QString();
    }
    return QString::fromLatin1(blob.toBase64());
}

QString DecryptPassword(const QString& text)
{
    QString plain;
    if (!Unprotect(text, &plain))
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to decrypt password!");
    return plain;
}

bool TryDecryptPassword(const QString& text, QString* plain)
{
    if (Unprotect(text, plain))
        return true;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to decrypt password!");
    return false;
}
