#pragma once
#include <QByteArray>
#include <memory>

// The desktop's keyring as the home of the password protection key (QtKeychain:
// the Secret Service or KWallet over D-Bus). A keyring that does not answer within a
// few seconds, or that the desktop lacks, is unavailable; the key then lives in a
// file (PasswordProtection). Replaceable, so tests run the keyring path without a
// desktop. Any thread may call; a call waits for the keyring's answer, which the desktop's
// keyring gives on a thread of its own: the caller runs no event meanwhile.
class PasswordKeyring
{
public:
    enum class Result { Found, NotFound, Unavailable };

    virtual ~PasswordKeyring();
    virtual Result Read(QByteArray* key) = 0;
    virtual bool Write(const QByteArray& key) = 0;
};

// The desktop's keyring unless SetPasswordKeyring replaced it.
std::shared_ptr<PasswordKeyring> GetPasswordKeyring();
// Null restores the desktop's keyring.
void SetPasswordKeyring(std::shared_ptr<PasswordKeyring> keyring);
