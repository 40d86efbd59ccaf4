#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <QDateTime>

const char kPassphraseAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ~!@#$%^&*()_+-/";
static_assert(sizeof(kPassphraseAlphabet) - 1 == kPassphraseAlphabetSize, "alphabet size");

namespace {

// Random bytes at or above this bound are drawn again, so that every character of
// the alphabet is equally likely (256 is not a multiple of 77).
constexpr int kUnbiasedBound = 256 - 256 % kPassphraseAlphabetSize;
// OpenSSL refuses public-key operations on larger moduli; longer texts are no key.
constexpr int kMaxModulusHexDigits = 16384 / 4;

struct BnFree
{
    void operator()(BIGNUM* p) const { BN_free(p); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
struct ParamBldFree
{
    void operator()(OSSL_PARAM_BLD* p) const { OSSL_PARAM_BLD_free(p); }
};
struct ParamFree
{
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// The modulus as a number; null unless the whole text is hexadecimal digits.
BnPtr ParseModulus(const QString& modulusHex)
{
    const QByteArray hex = modulusHex.trimmed().toLatin1();
    if (hex.isEmpty() || hex.size() > kMaxModulusHexDigits)
        return nullptr;
    BIGNUM* n = nullptr;
    if (BN_hex2bn(&n, hex.constData()) != hex.size()) {
        BN_free(n);
        return nullptr;
    }
    BnPtr modulus(n);
    if (BN_is_zero(modulus.get()))
        return nullptr;
    return modulus;
}

PkeyPtr MakePublicKey(const BIGNUM* modulus)
{
    BnPtr exponent(BN_new());
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> builder(OSSL_PARAM_BLD_new());
    if (!exponent || !builder || BN_set_word(exponent.get(), RSA_F4) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1)
        return nullptr;
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(builder.get()));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return nullptr;
    return PkeyPtr(key);
}

} // namespace

QString RandomPassphrase(int length)
{
    QString text;
    if (length <= 0)
        return text;
    text.reserve(length);
    unsigned char pool[256];
    while (text.size() < length) {
        if (RAND_bytes(pool, sizeof(pool)) != 1)
            return QString();
        for (unsigned char r : pool) {
            if (r >= kUnbiasedBound)
                continue;
            text.append(QLatin1Char(kPassphraseAlphabet[r % kPassphraseAlphabetSize]));
            if (text.size() == length)
                break;
        }
    }
    return text;
}

int RsaModulusBits(const QString& modulusHex)
{
    const BnPtr modulus = ParseModulus(modulusHex);
    return modulus ? BN_num_bits(modulus.get()) : 0;
}

int RsaMaxPlainBytes(const QString& modulusHex)
{
    const BnPtr modulus = ParseModulus(modulusHex);
    const int bytes = modulus ? BN_num_bytes(modulus.get()) - RSA_PKCS1_PADDING_SIZE : 0;
    return bytes > 0 ? bytes : 0;
}

QByteArray RsaEncrypt(const QString& text, const QString& modulusHex)
{
    const BnPtr modulus = ParseModulus(modulusHex);
    if (!modulus)
        return QByteArray();
    const PkeyPtr key = MakePublicKey(modulus.get());
    if (!key)
        return QByteArray();
    const QByteArray plain = text.toUtf8();
    const auto* in = reinterpret_cast<const unsigned char*>(plain.constData());
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    size_t size = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, in, plain.size()) != 1 || size == 0)
        return QByteArray();
    QByteArray out(static_cast<int>(size), '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in, plain.size()) != 1)
        return QByteArray();
    out.resize(static_cast<int>(size));
    return out;
}

QByteArray AesEncryptSalted(const QByteArray& plain, const QString& passphrase)
{
    static const char kMagic[] = "Salted__";
    unsigned char salt[8];
    if (RAND_bytes(salt, sizeof(salt)) != 1)
        return QByteArray();
    const QByteArray pass = passphrase.toUtf8();
    unsigned char key[32];
    unsigned char iv[16];
    if (EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), salt, reinterpret_cast<const unsigned char*>(pass.constData()),
                       pass.size(), 1, key, iv) == 0)
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    const int header = 8 + static_cast<int>(sizeof(salt));
    QByteArray out(header + plain.size() + 16, '\0');
    memcpy(out.data(), kMagic, 8);
    memcpy(out.data() + 8, salt, sizeof(salt));
    auto* cipher = reinterpret_cast<unsigned char*>(out.data()) + header;
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
                          plain.size()) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher + written, &last) != 1)
        return QByteArray();
    out.resize(header + written + last);
    return out;
}

int ParseIntPrefix(const QString& text, int base)
{
    for (int length = text.size(); length > 0; --length) {
        bool ok = false;
        const int value = text.left(length).toInt(&ok, base);
        if (ok)
            return value;
    }
    return 0;
}

QByteArray HexToBase64(const QString& hex)
{
    static const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    out.reserve((hex.size() * 2) / 3 + 4);
    int i = 0;
    for (; i + 3 <= hex.size(); i += 3) {
        const int v = ParseIntPrefix(hex.mid(i, 3), 16) & 0xFFF;
        out.append(kBase64[v >> 6]).append(kBase64[v & 63]);
    }
    const int left = hex.size() - i;
    if (left == 1) {
        const int v = ParseIntPrefix(hex.mid(i, 1), 16) & 0xF;
        out.append(kBase64[v << 2]);
    } else if (left == 2) {
        const int v = ParseIntPrefix(hex.mid(i, 2), 16) & 0xFF;
        out.append(kBase64[v >> 2]).append(kBase64[(v & 3) << 4]);
    }
    while (out.size() % 4)
        out.append('=');
    return out;
}

struct Md5Context::Private
{
    EVP_MD_CTX* ctx = nullptr;
    ~Private() { EVP_MD_CTX_free(ctx); }
};

Md5Context::Md5Context() : d(new Private) {}
Md5Context::~Md5Context() = default;

void Md5Init(Md5Context& context)
{
    if (!context.d->ctx)
        context.d->ctx = EVP_MD_CTX_new();
    if (context.d->ctx)
        EVP_DigestInit_ex(context.d->ctx, EVP_md5(), nullptr);
}

void Md5Update(Md5Context& context, const void* bytes, size_t count)
{
    if (context.d->ctx && count)
        EVP_DigestUpdate(context.d->ctx, bytes, count);
}

void Md5Final(Md5Context& context, unsigned char digest[16])
{
    unsigned int size = 0;
    if (!context.d->ctx || EVP_DigestFinal_ex(context.d->ctx, digest, &size) != 1 || size != 16)
        memset(digest, 0, 16);
    EVP_MD_CTX_free(context.d->ctx);
    context.d->ctx = nullptr;
}

std::string MakeTimestampQuery()
{
    return "timestamp=" + std::to_string(QDateTime::currentSecsSinceEpoch());
}

std::pair<std::string, std::string> MakeTimestampCookie(const std::string& key)
{
    return MakeTimestampCookieAt(key, QDateTime::currentSecsSinceEpoch());
}

std::pair<std::string, std::string> MakeTimestampCookieAt(const std::string& key, qint64 seconds)
{
    const std::string time = std::to_string(seconds);
    unsigned char mac[EVP_MAX_MD_SIZE];
    size_t size = 0;
    // An empty key is a valid HMAC key; a one-byte buffer keeps its pointer non-null.
    const char none = 0;
    const bool ok =
        EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? &none : key.data(), key.size(),
                  reinterpret_cast<const unsigned char*>(time.data()), time.size(), mac, sizeof(mac), &size) != nullptr;
    const QByteArray hex = ok ? QByteArray(reinterpret_cast<const char*>(mac), int(size)).toHex() : QByteArray();
    return {"cookie=" + hex.toStdString(), "timestamp=" + time};
}
