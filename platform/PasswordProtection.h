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
constexpr int kKeyBytes = 32;

bool Protect(const QByteArray& plain, const QString& keyFilePath, QByteArray* blob);
bool Unprotect(const QByteArray& blob, const QString& keyFilePath, QByteArray* plain);

// The same with a key the caller holds (kKeyBytes long), wherever it is kept.
bool ProtectWithKey(const QByteArray& plain, const QByteArray& key, QByteArray* blob);
bool UnprotectWithKey(const QByteArray& blob, const QByteArray& key, QByteArray* plain);

// The key file as Protect uses it: read, or created with a fresh random key on first
// use. Its folder is created readable by the user alone, and a folder or file that
// others may read, or that another user owns, is refused.
bool LoadKeyFile(const QString& keyFilePath, QByteArray* key);
// Reads an existing key file (same checks); false when there is none or it is refused.
bool ReadKeyFile(const QString& keyFilePath, QByteArray* key);
// Places the given key as the key file (only where none exists yet).
bool WriteKeyFile(const QString& keyFilePath, const QByteArray& key);
// A fresh random key.
QByteArray NewKey();
}
