#pragma once
#include <QString>

// The protected form of locally stored secrets (saved login passwords, device tokens,
// the proxy password): bound to the current user, then base64. Failures are logged and
// give the empty text. The empty text protects to a non-empty form.
QString EncryptPassword(const QString& text);
QString DecryptPassword(const QString& text);

// DecryptPassword that tells a failure apart from a secret that is really empty.
bool TryDecryptPassword(const QString& text, QString* plain);
