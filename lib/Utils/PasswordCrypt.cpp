#include "lib/Utils/PasswordCrypt.h"

#include "lib/Utils/ClientSettingsStore.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/PasswordProtection.h"

#include <QFileInfo>

namespace {
bool Unprotect(const QString& text, QString* plain)
{
    plain->clear();
    if (text.isEmpty())
        return true;
    // fromBase64 skips characters outside the alphabet, as the stored form allows.
    const QByteArray blob = QByteArray::fromBase64(text.toLatin1());
    QByteArray bytes;
    if (!PasswordProtection::Unprotect(blob, GetPasswordKeyFilePath(), &bytes))
        return false;
    *plain = QString::fromUtf8(bytes);
    return true;
}
}  // namespace

QString GetPasswordKeyFilePath()
{
    const ClientSettingsStore store;
    const QFileInfo storeFile(store.fileName());
    return storeFile.absolutePath() + QLatin1Char('/') + storeFile.completeBaseName() + QStringLiteral(".key");
}

QString EncryptPassword(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QByteArray blob;
    if (!PasswordProtection::Protect(bytes, GetPasswordKeyFilePath(), &blob)) {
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
