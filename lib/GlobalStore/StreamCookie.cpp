/*
 * Reads the stream cookie key from the settings on each call and makes the cookie from it; a
 * stored key that does not decrypt is used as it stands.
 */
#include "lib/GlobalStore/StreamCookie.h"

#include "lib/Utils/UlvoSettingsReader.h"
#include "lib/Utils/PasswordCrypt.h"
#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"

QString GetStreamCookieKey()
{
    const QString stored = ReadSettingText(QStringLiteral("StreamCookieKey"), kMaxSettingTextChars);
    if (stored.isEmpty())
        return QString();
    QString plain;
    return TryDecryptPassword(stored, &plain) ? plain : stored;
}

std::pair<std::string, std::string> GetStreamCookie()
{
    return MakeTimestampCookie(GetStreamCookieKey().toStdString());
}
