#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <utility>

// What the client uses to protect what it sends to a server over plain HTTP, plus
// the MD5 of HTTP Digest authentication and the time-stamp text of media sources.
// Every function is reentrant: each call makes and frees its own OpenSSL objects.

// `length` characters, each drawn uniformly from the 77-character alphabet
// "0-9a-zA-Z~!@#$%^&*()_+-/" with the system's cryptographic random source; the
// empty text for a length of 0 or less, or when the random source fails.
QString RandomPassphrase(int length);
inline QString GetRandomString(int length)
{
    return RandomPassphrase(length);
}
extern const char kPassphraseAlphabet[];
constexpr int kPassphraseAlphabetSize = 77;

// RSAES-PKCS1-v1_5 of the UTF-8 bytes of `text` under the public key with the
// hexadecimal modulus and the exponent 65537. The result is as long as the modulus;
// it is empty when the modulus is not hexadecimal or the text does not fit the key
// (more than modulus bytes - 11), so a failure never looks like a ciphertext.
QByteArray RsaEncrypt(const QString& text, const QString& modulusHex);
// The bit length of a hexadecimal modulus (0 when the text is not one), for log lines.
int RsaModulusBits(const QString& modulusHex);
// The longest text (in bytes) RsaEncrypt takes under that modulus; 0 when none.
int RsaMaxPlainBytes(const QString& modulusHex);

// OpenSSL's salted format ("enc -aes-256-cbc -md md5"): "Salted__", 8 random salt
// bytes, then AES-256-CBC with PKCS #7 padding under the key and IV that
// EVP_BytesToKey (MD5, one round) derives from the salt and the UTF-8 passphrase.
// Empty on any failure.
QByteArray AesEncryptSalted(const QByteArray& plain, const QString& passphrase);
inline QByteArray AesEncrypt(const QByteArray& plain, const QString& passphrase)
{
    return AesEncryptSalted(plain, passphrase);
}

// Base64 made three hex digits at a time (two characters each); a last single digit
// gives one character, a last pair two, and "=" pads to a multiple of four. For an
// even number of digits it equals the standard base64 of the bytes they describe.
QByteArray HexToBase64(const QString& hex);

// The text as an integer in the base (QString's rules); when that fails, the longest
// leading part that parses; 0 when none does.
int ParseIntPrefix(const QString& text, int base);

// MD5 (RFC 1321) over pieces: Md5Init starts, Md5Update adds bytes, Md5Final writes
// the 16-byte digest and clears the context. A context is used by one thread.
struct Md5Context
{
    Md5Context();
    ~Md5Context();
    Md5Context(const Md5Context&) = delete;
    Md5Context& operator=(const Md5Context&) = delete;

    struct Private;
    std::unique_ptr<Private> d;
};
void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, const void* bytes, size_t count);
void Md5Final(Md5Context& context, unsigned char digest[16]);

// "timestamp=" followed by the current time in whole seconds since the epoch (UTC).
std::string MakeTimestampQuery();

// The cookie and time-stamp texts of a media source: "cookie=" followed by the
// lower-case hexadecimal HMAC-SHA256 of the decimal time text under `key`, and
// "timestamp=" followed by that same time text. Both carry one reading of the clock.
std::pair<std::string, std::string> MakeTimestampCookie(const std::string& key);
// The same at a given time (whole seconds since the epoch).
std::pair<std::string, std::string> MakeTimestampCookieAt(const std::string& key, qint64 seconds);
