#include "main/desktop/Login/LoginEnvelope.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"

#include <QUrl>

namespace {

// The largest message PKCS #1 v1.5 carries under a 4096-bit modulus (512 - 11).
constexpr int kPassphraseLength = 501;

QString KeySizeText(const QString& modulusHex)
{
    return QStringLiteral("key of %1 bits").arg(RsaModulusBits(modulusHex));
}

} // namespace

bool ReadEncryptionInfo(const Json::Value& data, EncryptionInfo& info)
{
    if (!data.isObject() || data.isNull() || !data["public_key"].isString() || !data["cipherkey"].isString() ||
        !data["ciphertoken"].isString() || !data["server_time"].isIntegral())
        return false;
    EncryptionInfo read;
    const bool ok = JsonTryConvert(DebugLogger::LOGIN, "encryption information", [&] {
        read.PublicKey = QString::fromStdString(data["public_key"].asString());
        read.CipherKey = QString::fromStdString(data["cipherkey"].asString());
        read.CipherToken = QString::fromStdString(data["ciphertoken"].asString());
        read.ServerTime = data["server_time"].asInt64();
    });
    if (!ok || read.PublicKey.isEmpty() || read.CipherKey.isEmpty() || read.CipherToken.isEmpty())
        return false;
    info = read;
    return true;
}

QString MakeEncryptionInfoUrl(const QString& scheme, const QString& host, int port)
{
    return QStringLiteral("%1://%2:%3/webapi/encryption.cgi?format=module&api=ULVO.API.Encryption&method=getinfo"
                          "&version=1")
        .arg(scheme, UrlHostText(host))
        .arg(port);
}

QString MakeLoginCredentials(const QString& account, const QString& password, const QString& otpCode)
{
    // The account is percent-encoded too: an "&" or "=" in it must not end the pair.
    QString text = QStringLiteral("account=%1&passwd=%2")
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(account)),
                            QString::fromLatin1(QUrl::toPercentEncoding(password)));
    if (!otpCode.isEmpty())
        text += QStringLiteral("&otp_code=") + otpCode;
    return text;
}

QString BuildLoginEnvelope(const QString& credentials, const EncryptionInfo& info, QString* error)
{
    const QString secret =
        credentials + QLatin1Char('&') + info.CipherToken + QLatin1Char('=') + QString::number(info.ServerTime);
    const int room = RsaMaxPlainBytes(info.PublicKey);
    if (room < kPassphraseLength) {
        if (error)
            *error = QStringLiteral("server key too short for the passphrase (%1)").arg(KeySizeText(info.PublicKey));
        return QString();
    }
    const QString passphrase = RandomPassphrase(kPassphraseLength);
    const QByteArray rsa = passphrase.isEmpty() ? QByteArray() : RsaEncrypt(passphrase, info.PublicKey);
    if (rsa.isEmpty()) {
        if (error)
            *error = QStringLiteral("RSA encryption failed (%1)").arg(KeySizeText(info.PublicKey));
        return QString();
    }
    const QByteArray aes = AesEncryptSalted(secret.toUtf8(), passphrase);
    if (aes.isEmpty()) {
        if (error)
            *error = QStringLiteral("AES encryption failed");
        return QString();
    }
    // Written by hand: "aes" must come before "rsa", and base64 needs no escaping.
    return QStringLiteral("{\"aes\":\"%1\",\"rsa\":\"%2\"}")
        .arg(QString::fromLatin1(aes.toBase64()), QString::fromLatin1(rsa.toBase64()));
}

QString JsonToFormQuery(const Json::Value& object)
{
    return QString::fromLatin1(MakeUrlEncodedBody(object));
}

QString BuildDirectEnvelopeQuery(const Json::Value& params, const Json::Value& names, const EncryptionInfo& info,
                                 QString* error)
{
    if (!names.isArray())
        return QLatin1Char('&') + JsonToFormQuery(params);
    Json::Value rest = params.isObject() ? params : Json::Value(Json::objectValue);
    Json::Value secret(Json::objectValue);
    for (Json::ArrayIndex i = 0; i < names.size(); ++i) {
        if (!names[i].isString())
            continue;
        const std::string name = names[i].asString();
        Json::Value moved;
        rest.removeMember(name, &moved);
        secret[name] = moved;
    }
    secret[info.CipherToken.toStdString()] = Json::Value(static_cast<Json::Int64>(info.ServerTime));
    const QByteArray cipher = RsaEncrypt(JsonToFormQuery(secret), info.PublicKey);
    if (cipher.isEmpty()) {
        if (error)
            *error = QStringLiteral("RSA encryption failed (%1)").arg(KeySizeText(info.PublicKey));
        return QString();
    }
    QString hex = QString::fromLatin1(cipher.toHex());
    if (hex.size() % 2)
        hex.prepend(QLatin1Char('0'));
    return QStringLiteral("&%1&%2=%3")
        .arg(JsonToFormQuery(rest), info.CipherKey, QString::fromLatin1(HexToBase64(hex)));
}
