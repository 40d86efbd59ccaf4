#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// The encryption information a server publishes for plain-HTTP requests: its RSA
// modulus and the two parameter names it chose. The client has no names of its own
// for them and uses them as they come.
struct EncryptionInfo
{
    QString PublicKey;     // "public_key": the modulus in hexadecimal; the exponent is 65537
    QString CipherKey;     // "cipherkey": the query parameter that carries the envelope
    QString CipherToken;   // "ciphertoken": the parameter inside the envelope with the server time
    qint64 ServerTime = 0; // "server_time", sent back inside the envelope
};

// The "data" object of the encryption-information reply as a record; false when a
// member is missing or of the wrong kind (the parameter names must not be empty).
bool ReadEncryptionInfo(const Json::Value& data, EncryptionInfo& info);

// The address of the encryption information on a server.
QString MakeEncryptionInfoUrl(const QString& scheme, const QString& host, int port);

// The login's secret text: "account=..&passwd=.." with the password percent-encoded
// (all but the unreserved characters), "&otp_code=.." when a code is given.
QString MakeLoginCredentials(const QString& account, const QString& password, const QString& otpCode);

// The login envelope: the compact JSON text {"aes":..,"rsa":..} of the credentials
// (with the cipher token and server time appended) encrypted with salted AES under
// a random 501-character passphrase, and the passphrase encrypted with the server's
// RSA key. Empty when anything fails, with the reason (and the key size) in *error:
// a half-built envelope is never sent.
QString BuildLoginEnvelope(const QString& credentials, const EncryptionInfo& info, QString* error);

// The query tail of a call whose named parameters travel RSA-encrypted:
// "&<other params>&<cipherkey>=<cipher>". Names that are not an array (null
// included) encrypt nothing: "&<all params>". Empty with *error on failure.
QString BuildDirectEnvelopeQuery(const Json::Value& params, const Json::Value& names, const EncryptionInfo& info,
                                 QString* error);

// Name=value pairs of an object in key order, each value its compact JSON text
// percent-encoded (so a string keeps its quotes, as "%22"), joined by "&".
QString JsonToFormQuery(const Json::Value& object);
