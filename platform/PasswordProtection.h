#pragma once
#include <QByteArray>
#include <QString>

// Per-user protection of small secrets where the system offers no data-protection
// service: AES-256-GCM under a random 32-byte key kept in a file readable by the user
// alone. The key file is created on first use; a key file that another user owns or
// others may read is refused, so a secret is never protected with a leaked key.
//
// Protected form: version byte | 12-byte random nonce | ciphertext | 16-byte tag. The
// version byte is authenticated too. Any thread may call; nothing is cached.
namespace PasswordProtection {
bool Protect(const QByteArray& plain, const QString& keyFilePath, QByteArray* blob);
bool Unprotect(const QByteArray& blob, const QString& keyFilePath, QByteArray* plain);
}
