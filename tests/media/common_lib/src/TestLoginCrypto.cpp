// Login cryptography: passphrases, RSA and salted AES checked by opening them with a
// private key and OpenSSL's own key derivation, hex-to-base64, prefix parsing and MD5.
#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <QDateTime>
#include <QtTest>

#include <memory>

namespace {

// Lets the unique_ptr release a key through OpenSSL, which counts references to it; a plain delete
// does not work on this opaque type.
struct PkeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// OpenSSL allocates the number because n starts as null, and allocates the hex text too. Both are
// released here with their matching functions, after the text has been copied into the QString.
// BN_bn2hex writes capital letters.
QString ModulusHex(EVP_PKEY* key)
{
    BIGNUM* n = nullptr;
    EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n);
    char* hex = BN_bn2hex(n);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(n);
    return text;
}

// Returns an empty array on failure. The first decrypt call has no output buffer and gives only an
// upper bound, the size of the modulus; the second writes the text and sets its true length, to
// which the buffer is then cut.
QByteArray RsaDecrypt(EVP_PKEY* key, const QByteArray& block)
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr), &EVP_PKEY_CTX_free);
    size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(block.constData());
    if (EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &size, in, block.size()) != 1)
        return QByteArray();
    QByteArray out(static_cast<int>(size), '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in, block.size()) != 1)
        return QByteArray();
    out.resize(static_cast<int>(size));
    return out;
}

// Opens OpenSSL's salted format the way "openssl enc -d -aes-256-cbc -md md5" does.
QByteArray OpenSalted(const QByteArray& salted, const QString& passphrase)
{
    // The smallest valid input is 8 bytes of "Salted__", 8 bytes of salt and one 16-byte cipher
    // block, 32 in all.
    if (salted.size() < 32 || !salted.startsWith("Salted__"))
        return QByteArray();
    const QByteArray pass = passphrase.toUtf8();
    unsigned char key[32], iv[16];
    // One round of MD5 derivation over passphrase and salt yields 48 bytes: 32 for the key and 16
    // for the IV. Digest and round count have to match the encrypting side, or the result does not
    // open.
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), reinterpret_cast<const unsigned char*>(salted.constData() + 8),
                   reinterpret_cast<const unsigned char*>(pass.constData()), pass.size(), 1, key, iv);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(salted.size(), '\0');
    int written = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The final step checks the padding, so a wrong key mostly fails here. The marker text keeps
    // such a failure apart from a message that really is empty, which one of the test rows has.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(salted.constData() + 16),
                          salted.size() - 16) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), o + written, &last) != 1)
        return QByteArray("<does not open>");
    out.resize(written + last);
    return out;
}

} // namespace

// The two RSA keys are made once in initTestCase() and then only read, because generating them is
// slow. Some _data slots use them too, which works because Qt Test runs initTestCase() before any
// of them. The ciphertexts are opened again with OpenSSL directly, so an error shared by both
// directions cannot hide.
class TestLoginCrypto : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void passphraseAlphabetAndLength();
    void passphraseIsUnbiased();
    void rsaOpensWithPrivateKey();
    void rsaRefusesWhatCannotBeSent_data();
    void rsaRefusesWhatCannotBeSent();
    void aesSaltedFormat_data();
    void aesSaltedFormat();
    void hexToBase64_data();
    void hexToBase64();
    void hexToBase64MatchesStandardForBytes();
    void parseIntPrefix_data();
    void parseIntPrefix();
    void md5_data();
    void md5();
    void timestampQuery();
    void timestampCookie_data();
    void timestampCookie();
    void timestampCookieNow();

private:
    Pkey m_key4096;
    Pkey m_key2048;
};

void TestLoginCrypto::initTestCase()
{
    // Generation returns null on failure; the check below then keeps the other tests from running
    // with a missing key.
    m_key4096.reset(EVP_RSA_gen(4096));
    m_key2048.reset(EVP_RSA_gen(2048));
    QVERIFY(m_key4096 && m_key2048);
}

void TestLoginCrypto::passphraseAlphabetAndLength()
{
    QCOMPARE(RandomPassphrase(0), QString());
    QCOMPARE(RandomPassphrase(-3), QString());
    const QString alphabet = QString::fromLatin1(kPassphraseAlphabet);
    QCOMPARE(alphabet.size(), 77);
    const QString a = RandomPassphrase(501);
    const QString b = RandomPassphrase(501);
    QCOMPARE(a.size(), 501);
    // With 77 possible characters in 501 places, two equal draws are as good as impossible.
    QVERIFY(a != b);
    for (QChar c : a)
        QVERIFY2(alphabet.contains(c), qPrintable(QString(c)));
}

// 256 is no multiple of 77: taking a byte modulo 77 would make the first 25 characters
// a third more likely than the others.
void TestLoginCrypto::passphraseIsUnbiased()
{
    // A fair draw gives about 10000 of each character, with a standard deviation near 100, so the
    // extremes stay far within the factor of 1.2. Taking bytes modulo 77 would give 25 characters
    // four chances in 256 and the rest three, a factor of 1.33, which fails.
    const QString text = RandomPassphrase(77 * 10000);
    QHash<QChar, int> counts;
    for (QChar c : text)
        ++counts[c];
    // The hash holds just the characters that occurred; without this check a missing one would not
    // lower the minimum.
    QCOMPARE(counts.size(), 77);
    int low = INT_MAX, high = 0;
    for (int n : qAsConst(counts)) {
        low = qMin(low, n);
        high = qMax(high, n);
    }
    QVERIFY2(high < low * 1.2, qPrintable(QStringLiteral("%1 .. %2").arg(low).arg(high)));
}

void TestLoginCrypto::rsaOpensWithPrivateKey()
{
    const QString modulus = ModulusHex(m_key4096.get());
    QCOMPARE(RsaModulusBits(modulus), 4096);
    // The modulus has 4096 / 8 = 512 bytes, and PKCS #1 v1.5 padding takes at least 11 of them,
    // which leaves 501. For 2048 bits it is 256 - 11 = 245.
    QCOMPARE(RsaMaxPlainBytes(modulus), 501);
    const QString passphrase = RandomPassphrase(501);
    const QByteArray first = RsaEncrypt(passphrase, modulus);
    // The modulus must be accepted in small letters as well; ModulusHex() gives capitals.
    const QByteArray second = RsaEncrypt(passphrase, modulus.toLower());
    QCOMPARE(first.size(), 512);
    QCOMPARE(second.size(), 512);
    QVERIFY(first != second); // random padding
    QCOMPARE(RsaDecrypt(m_key4096.get(), first), passphrase.toUtf8());
    QCOMPARE(RsaDecrypt(m_key4096.get(), second), passphrase.toUtf8());
    // Non-ASCII text goes as UTF-8.
    const QString text = QStringLiteral("p\u00e4ss=\u6f22");
    QCOMPARE(RsaDecrypt(m_key2048.get(), RsaEncrypt(text, ModulusHex(m_key2048.get()))), text.toUtf8());
}

// The bits column separates the two reasons for refusing: 2048 means the key is usable but the
// text too long, 0 means the modulus itself is unusable. "000" is valid hexadecimal but has the
// value zero.
void TestLoginCrypto::rsaRefusesWhatCannotBeSent_data()
{
    QTest::addColumn<int>("textBytes");
    QTest::addColumn<QString>("modulus");
    QTest::addColumn<int>("bits");
    const QString m2048 = ModulusHex(m_key2048.get());
    // A zero block would go out as if it were a ciphertext; nothing goes out instead.
    QTest::newRow("passphrase too long for a 2048-bit key") << 501 << m2048 << 2048;
    QTest::newRow("one byte over the limit") << 246 << m2048 << 2048;
    QTest::newRow("not hexadecimal") << 10 << QStringLiteral("12G4") << 0;
    QTest::newRow("empty modulus") << 10 << QString() << 0;
    QTest::newRow("zero modulus") << 1 << QStringLiteral("000") << 0;
}

void TestLoginCrypto::rsaRefusesWhatCannotBeSent()
{
    QFETCH(int, textBytes);
    QFETCH(QString, modulus);
    QFETCH(int, bits);
    // Refusal is an empty array, so a caller has to check for that before sending.
    QCOMPARE(RsaEncrypt(QString(textBytes, QLatin1Char('a')), modulus), QByteArray());
    QCOMPARE(RsaModulusBits(modulus), bits);
    // The longest text that fits, 245 bytes, still works and fills one 256-byte block.
    if (bits == 2048)
        QCOMPARE(RsaEncrypt(QString(245, QLatin1Char('a')), modulus).size(), 256);
}

// The size is 16 bytes of header plus the text padded to the next multiple of 16, where a text
// that already ends on a block gets a whole block more. So 15 bytes give 16 + 16 = 32, 16 bytes
// give 16 + 32 = 48, and the 55 bytes of credentials give 16 + 64 = 80.
void TestLoginCrypto::aesSaltedFormat_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("size");
    QTest::newRow("empty: one padding block") << QByteArray() << 32;
    QTest::newRow("15 bytes") << QByteArray(15, 'x') << 32;
    QTest::newRow("16 bytes: a full block more") << QByteArray(16, 'y') << 48;
    QTest::newRow("credentials") << QByteArray("account=admin&passwd=a%26b%3Dc%2B&tarn_token=1700000000") << 80;
}

void TestLoginCrypto::aesSaltedFormat()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, size);
    const QString passphrase = RandomPassphrase(501);
    const QByteArray first = AesEncryptSalted(plain, passphrase);
    // Both functions must produce the same format, so one helper opens both.
    const QByteArray second = AesEncrypt(plain, passphrase);
    QCOMPARE(first.size(), size);
    QVERIFY(first.startsWith("Salted__"));
    // Bytes 8 to 15 hold the salt. If it repeated, the same text and passphrase would give the
    // same ciphertext.
    QVERIFY(first.mid(8, 8) != second.mid(8, 8)); // fresh salt each time
    QCOMPARE(OpenSalted(first, passphrase), plain);
    QCOMPARE(OpenSalted(second, passphrase), plain);
    // Compared with the plain text rather than the marker, since by chance a wrong key can yield
    // valid padding and then returns junk.
    QVERIFY(OpenSalted(first, RandomPassphrase(501)) != plain);
}

void TestLoginCrypto::hexToBase64_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("base64");
    QTest::newRow("three bytes") << "414243" << QByteArray("QUJD");
    // Half a byte is not something standard base64 encodes. The four bits 0100 are filled up to
    // 010000, which is Q, and the group of four is completed with "=".
    QTest::newRow("single digit") << "4" << QByteArray("Q===");
    QTest::newRow("one byte") << "41" << QByteArray("QQ==");
    QTest::newRow("two bytes") << "4142" << QByteArray("QUI=");
    QTest::newRow("empty") << "" << QByteArray();
    // The bits 111110 111111 1111(00) are 62, 63 and 60, which covers the two special characters
    // "+" and "/".
    QTest::newRow("lower case") << "fbff" << QByteArray("+/8=");
}

void TestLoginCrypto::hexToBase64()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, base64);
    QCOMPARE(HexToBase64(hex), base64);
}

// Besides a full RSA block, lengths 1 to 7 cover each remainder of a division by 3 and so each
// amount of "=" padding. The first byte is 00, so a conversion that dropped leading zeros would
// fail.
void TestLoginCrypto::hexToBase64MatchesStandardForBytes()
{
    const QByteArray block = RsaEncrypt(QStringLiteral("secret=1"), ModulusHex(m_key2048.get()));
    QCOMPARE(HexToBase64(QString::fromLatin1(block.toHex())), block.toBase64());
    for (int size = 1; size < 8; ++size) {
        const QByteArray bytes = QByteArray::fromHex("00ff10e7c35a9b21").left(size);
        QCOMPARE(HexToBase64(QString::fromLatin1(bytes.toHex())), bytes.toBase64());
    }
}

// Reading stops at the first character that does not belong to the number: in "a-b" the minus ends
// it, as a sign counts only at the start. Text without digits gives 0, which a caller cannot tell
// from a real zero.
void TestLoginCrypto::parseIntPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("value");
    QTest::newRow("trailing letter") << "12z" << 10 << 12;
    QTest::newRow("no digits") << "z" << 10 << 0;
    QTest::newRow("empty") << "" << 10 << 0;
    QTest::newRow("hex") << "fff" << 16 << 4095;
    QTest::newRow("hex with junk") << "a-b" << 16 << 10;
    QTest::newRow("negative") << "-7x" << 10 << -7;
}

void TestLoginCrypto::parseIntPrefix()
{
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(int, value);
    QCOMPARE(ParseIntPrefix(text, base), value);
}

void TestLoginCrypto::md5_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray() << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
}

void TestLoginCrypto::md5()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digest);
    Md5Context context;
    unsigned char out[16];
    // Fed in two pieces: the context carries the state between them.
    Md5Init(context);
    // The split falls in the middle, so "abc" goes in as 1 and 2 bytes. For the empty text both
    // calls have length 0 and must leave the state unchanged.
    Md5Update(context, text.constData(), text.size() / 2);
    Md5Update(context, text.constData() + text.size() / 2, text.size() - text.size() / 2);
    Md5Final(context, out);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 16).toHex(), digest);
    // The context starts over after Md5Final.
    Md5Init(context);
    Md5Update(context, text.constData(), text.size());
    Md5Final(context, out);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 16).toHex(), digest);
}

// The clock is read before and after the call, so the test also holds when the second changes in
// between. Text that is not a number would convert to 0 and fall outside that range.
void TestLoginCrypto::timestampQuery()
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QString text = QString::fromStdString(MakeTimestampQuery());
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(text.startsWith(QLatin1String("timestamp=")));
    const qint64 stamp = text.mid(10).toLongLong();
    QVERIFY(stamp >= before && stamp <= after);
}

void TestLoginCrypto::timestampCookie_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("cookie");
    // HMAC-SHA256 of the decimal time text under the key (RFC 2104).
    QTest::newRow("empty key") << QByteArray() << qint64(1700000000)
                               << "cookie=8044dfdcc9e2abf2b086ada09c4115168c5dda8e4f8c6cb82253f9f39aedd4fb";
    QTest::newRow("set key") << QByteArray("stream-key") << qint64(1700000000)
                             << "cookie=ffdae244796fed72ae4db52404775e0e21ca77ebfc83d704a1148ba6d0b8efcd";
}

void TestLoginCrypto::timestampCookie()
{
    QFETCH(QByteArray, key);
    QFETCH(qint64, seconds);
    QFETCH(QString, cookie);
    // The time is passed in, so the result can be compared with a fixed digest. The first text of
    // the pair is the cookie, the second the time stamp it was made for.
    const auto texts = MakeTimestampCookieAt(key.toStdString(), seconds);
    QCOMPARE(QString::fromStdString(texts.first), cookie);
    QCOMPARE(QString::fromStdString(texts.second), "timestamp=" + QString::number(seconds));
}

void TestLoginCrypto::timestampCookieNow()
{
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The time is not known beforehand, so it is read back from the returned stamp, and the cookie
    // is then computed again for that second. If the function read the clock twice, the two could
    // disagree.
    const auto texts = MakeTimestampCookie(std::string());
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const QString stamp = QString::fromStdString(texts.second);
    QVERIFY(stamp.startsWith(QLatin1String("timestamp=")));
    const qint64 seconds = stamp.mid(10).toLongLong();
    QVERIFY(seconds >= before && seconds <= after);
    // The cookie belongs to the very time the time-stamp text carries.
    QCOMPARE(texts.first, MakeTimestampCookieAt(std::string(), seconds).first);
}

// The object has no parent, so the caller owns it.
QObject* NewTestLoginCrypto()
{
    return new TestLoginCrypto;
}

#include "TestLoginCrypto.moc"
