#pragma once
#include <QByteArray>
#include <functional>
#include <memory>

class QObject;

// The desktop's keyring as the home of the password protection key (QtKeychain:
// the Secret Service or KWallet over D-Bus). A keyring that does not answer within a
// few seconds, or that the desktop lacks, is unavailable; the key then lives in a
// file (PasswordProtection). Replaceable, so tests run the keyring path without a
// desktop. Any thread may call; a call waits for the keyring's answer, which the desktop's
// keyring gives on a thread of its own: the caller runs no event meanwhile. The keyring is
// asked once a run: its answer is kept (and a key written replaces it), so only the first
// reader can wait, and the GUI thread asks through AskPasswordKeyringLater instead.
class PasswordKeyring
{
public:
    enum class Result { Found, NotFound, Unavailable };

    virtual ~PasswordKeyring();
    virtual Result Read(QByteArray* key) = 0;
    virtual bool Write(const QByteArray& key) = 0;
};

// The desktop's keyring unless SetPasswordKeyring replaced it, with its answer kept.
std::shared_ptr<PasswordKeyring> GetPasswordKeyring();
// Null restores the desktop's keyring.
void SetPasswordKeyring(std::shared_ptr<PasswordKeyring> keyring);

// Whether the keyring's answer is in: a read then answers at once.
bool IsPasswordKeyringAnswered();
// Asks the keyring on a thread of its own and returns at once. `answered` runs on the
// application's thread, to which `context` belongs, as an event of its loop when the answer is
// in (also when it was in already), unless `context` is gone by then. A keyring asked
// meanwhile is not asked twice.
void AskPasswordKeyringLater(QObject* context, std::function<void()> answered);
