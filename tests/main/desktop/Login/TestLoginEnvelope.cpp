// Parameter encryption of plain-HTTP requests: the login envelope opened with the
// private key, the direct envelope of single parameters, and the helper that fetches
// the server's key first, against the test server.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "main/desktop/Login/LoginEnvelope.h"
#include "main/desktop/Login/ParamEncryptHelper.h"
#include "media/common_lib/src/LoginCrypto/LoginCrypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// Lets unique_ptr release a key through OpenSSL; plain delete would not match how the key was
// allocated.
struct PkeyFree
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Gives the RSA modulus as hex text, the form Info() puts into PublicKey. The text is copied into
// a QString, so both OpenSSL allocations end here.
QString ModulusHex(EVP_PKEY* key)
{
    // Must start as null: OpenSSL then allocates the number itself instead of writing into an
    // existing one.
    BIGNUM* n = nullptr;
    EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n);
    char* hex = BN_bn2hex(n);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(n);
    return text;
}

// Undoes the RSA step with the private key and PKCS#1 v1.5 padding. A failed step gives an empty
// array, which the callers notice as a wrong size or text.
QByteArray RsaOpen(EVP_PKEY* key, const QByteArray& block)
{
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr), &EVP_PKEY_CTX_free);
    size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(block.constData());
    // The decrypt call with a null output only asks how much room is needed.
    if (EVP_PKEY_decrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &size, in, block.size()) != 1)
        return QByteArray();
    // size is now an upper bound, 512 bytes for a 4096-bit key, and tells the second call how much
    // room out has.
    QByteArray out(static_cast<int>(size), '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in, block.size()) != 1)
        return QByteArray();
    // The second call has put the real length into size, such as 501 of 512; without the cut the
    // zero bytes left over would spoil each comparison.
    out.resize(static_cast<int>(size));
    return out;
}

// Opens AES-256-CBC data in OpenSSL's salted layout: 8 bytes of marker, skipped unread, 8 bytes of
// salt, then the ciphertext from byte 16. Key and IV come from passphrase and salt by one round of
// MD5 and must be derived just as on the encrypting side. The input has to hold at least those 16
// bytes.
QByteArray AesOpen(const QByteArray& salted, const QByteArray& pass)
{
    unsigned char key[32], iv[16];
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), reinterpret_cast<const unsigned char*>(salted.constData() + 8),
                   reinterpret_cast<const unsigned char*>(pass.constData()), pass.size(), 1, key, iv);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Decryption may write up to one block of 16 bytes more than it reads; it reads size - 16, so
    // size bytes are enough.
    QByteArray out(salted.size(), '\0');
    int written = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(salted.constData() + 16),
                          salted.size() - 16) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), o + written, &last) != 1)
        return QByteArray();
    // The last block is held back until the final call, which strips its padding, so the length is
    // the sum of both.
    out.resize(written + last);
    return out;
}

} // namespace

// Receives the replies of encrypted calls.
class EnvelopeReceiver : public QObject
{
    Q_OBJECT
public:
    // Keeps the latest reply and counts all of them. The tests wait on Calls, so Ok and Data are
    // looked at only once a reply is in.
    void Done(bool ok, const Json::Value& data, DestructiblePtr)
    {
        ++Calls;
        Ok = ok;
        Data = data;
    }
    int Calls = 0;
    bool Ok = false;
    Json::Value Data;
};

// Qt Test runs initTestCase once and then the slots in the order declared here; a slot with a
// _data partner runs once per row. Keys and server are shared by all slots, so a test that talks
// to the server resets it first. Holding the private keys lets the tests open what the login code
// sealed with the modulus alone.
class TestLoginEnvelope : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void credentials_data();
    void credentials();
    void loginEnvelopeOpens();
    void loginEnvelopeRefusesShortKey();
    void encryptionInfo_data();
    void encryptionInfo();
    void directEnvelope();
    void directEnvelopeWithoutNames();
    void requestIdsWrap();
    void helperSendsSecretOnlyInsideCipher();
    void helperReportsFailedKeyFetch_data();
    void helperReportsFailedKeyFetch();

private:
    EncryptionInfo Info(EVP_PKEY* key) const;

    // PKCS#1 padding takes 11 bytes of a block: 4096 bits leave 512 - 11 = 501 bytes, exactly the
    // login passphrase, while 2048 bits leave 256 - 11 = 245, enough for the short direct
    // envelopes but not for a login.
    Pkey m_key4096;
    Pkey m_key2048;
    UlvoTestServer m_server;
};

// A failed check here keeps Qt Test from running the other slots, so none of them meets a null key
// or a server that did not start.
void TestLoginEnvelope::initTestCase()
{
    m_key4096.reset(EVP_RSA_gen(4096));
    m_key2048.reset(EVP_RSA_gen(2048));
    QVERIFY(m_key4096 && m_key2048);
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    // Comes after Start, with the port the server reports then; the helper calls further down pass
    // no address themselves.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("admin"),
                                              QString(), false);
}

// Builds the server's key data with fixed names and a fixed time, so the tests can compare whole
// strings: the ciphertext goes under "ck", and the plaintext ends in "tok=1700000123".
EncryptionInfo TestLoginEnvelope::Info(EVP_PKEY* key) const
{
    EncryptionInfo info;
    info.PublicKey = ModulusHex(key);
    info.CipherKey = QStringLiteral("ck");
    info.CipherToken = QStringLiteral("tok");
    info.ServerTime = 1700000123;
    return info;
}

// Letters, digits and "-._~" stay as they are, the other bytes become %XX, and a blank is %20
// rather than "+". The otp_code pair appears only when there is a code.
void TestLoginEnvelope::credentials_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("otp");
    QTest::addColumn<QString>("text");
    QTest::newRow("reserved characters travel encoded") << "admin"
                                                        << "a&b=c+d"
                                                        << ""
                                                        << "account=admin&passwd=a%26b%3Dc%2Bd";
    QTest::newRow("unreserved stay") << "admin"
                                     << "Az09-._~"
                                     << ""
                                     << "account=admin&passwd=Az09-._~";
    // The "&" and "=" become %26 and %3D, so the account stays one value and adds no pair named x.
    QTest::newRow("account cannot end the pair") << "a&x=1"
                                                 << "p"
                                                 << ""
                                                 << "account=a%26x%3D1&passwd=p";
    QTest::newRow("one-time code") << "admin"
                                   << "p w"
                                   << "123456"
                                   << "account=admin&passwd=p%20w&otp_code=123456";
    // The encoding works on UTF-8 bytes: one character of two bytes gives two escapes.
    QTest::newRow("UTF-8") << "admin" << QString::fromUtf8("\xc3\xa4") << ""
                           << "account=admin&passwd=%C3%A4";
}

void TestLoginEnvelope::credentials()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, otp);
    QFETCH(QString, text);
    QCOMPARE(MakeLoginCredentials(account, password, otp), text);
}

// Seals the same credentials twice, then opens the first envelope from the receiving side: the
// private key gives the passphrase, and the passphrase opens the "aes" part.
void TestLoginEnvelope::loginEnvelopeOpens()
{
    const EncryptionInfo info = Info(m_key4096.get());
    const QString credentials = MakeLoginCredentials(QStringLiteral("admin"), QStringLiteral("p&w"), QString());
    QString error;
    const QString first = BuildLoginEnvelope(credentials, info, &error);
    const QString second = BuildLoginEnvelope(credentials, info, &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    // Checked on the raw text, because parsing would hide the member order and any blanks.
    QVERIFY(first.startsWith(QLatin1String("{\"aes\":\"")));
    QVERIFY(first.contains(QLatin1String("\",\"rsa\":\"")));
    QVERIFY(!first.contains(QLatin1Char(' ')));
    const QJsonObject one = QJsonDocument::fromJson(first.toUtf8()).object();
    const QJsonObject two = QJsonDocument::fromJson(second.toUtf8()).object();
    // Equal input must still give different envelopes, so each call has to draw fresh random
    // values.
    QVERIFY(one.value("aes") != two.value("aes"));
    QVERIFY(one.value("rsa") != two.value("rsa"));

    const QByteArray passphrase =
        RsaOpen(m_key4096.get(), QByteArray::fromBase64(one.value("rsa").toString().toLatin1()));
    // A failed RSA step has size 0 and stops the test here, before AesOpen works with a useless
    // passphrase.
    QCOMPARE(passphrase.size(), 501);
    const QByteArray plain = AesOpen(QByteArray::fromBase64(one.value("aes").toString().toLatin1()), passphrase);
    // The server time follows as the last pair, under the name taken from CipherToken.
    QCOMPARE(plain, QByteArray("account=admin&passwd=p%26w&tok=1700000123"));
}

// A key too short for the 501-character passphrase must stop the login: no zero
// block, no empty "aes" ever goes out.
void TestLoginEnvelope::loginEnvelopeRefusesShortKey()
{
    QString error;
    // The short credentials do not help: it is the passphrase that has to fit into the RSA block.
    QCOMPARE(BuildLoginEnvelope(QStringLiteral("account=a&passwd=b"), Info(m_key2048.get()), &error), QString());
    QVERIFY2(error.contains(QLatin1String("2048 bits")), qPrintable(error));
    EncryptionInfo broken = Info(m_key4096.get());
    broken.PublicKey = QStringLiteral("not hex");
    // Only the result counts here, since error may still hold the text of the call before.
    QCOMPARE(BuildLoginEnvelope(QStringLiteral("account=a&passwd=b"), broken, &error), QString());
}

// Every row is well-formed JSON, as the test parses it first; only the shape varies. A missing
// time, a time given as text and an empty cipherkey each make the whole reply unusable.
void TestLoginEnvelope::encryptionInfo_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("ok");
    QTest::newRow("complete") << R"({"public_key":"C0FFEE","cipherkey":"k","ciphertoken":"t","server_time":5})" << true;
    QTest::newRow("time missing") << R"({"public_key":"C0FFEE","cipherkey":"k","ciphertoken":"t"})" << false;
    QTest::newRow("time as text") << R"({"public_key":"C0FFEE","cipherkey":"k","ciphertoken":"t","server_time":"5"})"
                                  << false;
    QTest::newRow("empty key name") << R"({"public_key":"C0FFEE","cipherkey":"","ciphertoken":"t","server_time":5})"
                                    << false;
    // Looking up a member by name in an array is an error in JsonCpp, so the kind of the root has
    // to be tested first. Null needs its own row because JsonCpp treats it like an empty object.
    QTest::newRow("not an object") << R"([1,2])" << false;
    QTest::newRow("null") << R"(null)" << false;
}

void TestLoginEnvelope::encryptionInfo()
{
    QFETCH(QString, json);
    QFETCH(bool, ok);
    Json::Value value;
    QVERIFY(Json::Reader().parse(json.toStdString(), value));
    EncryptionInfo info;
    // After a refusal the content of info is left open; only the return value counts.
    QCOMPARE(ReadEncryptionInfo(value, info), ok);
    if (ok)
        QCOMPARE(info.ServerTime, qint64(5));
}

// The names choose which parameters move into the cipher, while the others stay readable in the
// query. Values are written as JSON and then percent-encoded, so the text bob becomes %22bob%22
// and the number 5000 stays bare.
void TestLoginEnvelope::directEnvelope()
{
    Json::Value params(Json::objectValue);
    params["password"] = "s3cret";
    params["user"] = "bob";
    params["port"] = 5000;
    Json::Value names(Json::arrayValue);
    names.append("password");
    // A listed name without a parameter is not dropped: it is sent as "absent=null".
    names.append("absent");
    QString error;
    const QString query = BuildDirectEnvelopeQuery(params, names, Info(m_key2048.get()), &error);
    // port stands before user although it was set later, because JsonCpp keeps object members
    // sorted by name.
    QVERIFY2(query.startsWith(QLatin1String("&port=5000&user=%22bob%22&ck=")), qPrintable(query));
    QVERIFY(!query.contains(QLatin1String("s3cret")));
    // The cipher is the last item, so all that follows the four characters of "&ck=" is base64.
    const QByteArray cipher = QByteArray::fromBase64(query.mid(query.indexOf(QLatin1String("&ck=")) + 4).toLatin1());
    // One RSA block of 2048 / 8 = 256 bytes: the pairs are encrypted directly, without a
    // passphrase and an AES part.
    QCOMPARE(cipher.size(), 256);
    // The sealed pairs are in name order too, absent before password although listed after it,
    // with the time at the end.
    QCOMPARE(RsaOpen(m_key2048.get(), cipher), QByteArray("absent=null&password=%22s3cret%22&tok=1700000123"));
}

void TestLoginEnvelope::directEnvelopeWithoutNames()
{
    Json::Value params(Json::objectValue);
    params["a"] = 1;
    params["b"] = "x y";
    QString error;
    // Names that are no array encrypt nothing; null counts as an empty array, which
    // still sends the server time inside the cipher.
    QCOMPARE(BuildDirectEnvelopeQuery(params, Json::Value("a"), Info(m_key2048.get()), &error),
             QStringLiteral("&a=1&b=%22x%20y%22"));
    const QString query = BuildDirectEnvelopeQuery(params, Json::Value(), Info(m_key2048.get()), &error);
    QVERIFY(query.startsWith(QLatin1String("&a=1&b=%22x%20y%22&ck=")));
    const QByteArray cipher = QByteArray::fromBase64(query.mid(query.indexOf(QLatin1String("&ck=")) + 4).toLatin1());
    // With no pair before it, the time starts the plaintext without a leading "&".
    QCOMPARE(RsaOpen(m_key2048.get(), cipher), QByteArray("tok=1700000123"));
}

// Ids run from 1 to 2147483646 and then start again at 1; 0 comes only before the first call.
// Turning back one below the int maximum 2147483647 keeps the addition from overflowing.
void TestLoginEnvelope::requestIdsWrap()
{
    QCOMPARE(ParamEncryptHelper::NextRequestId(0), 1);
    QCOMPARE(ParamEncryptHelper::NextRequestId(41), 42);
    QCOMPARE(ParamEncryptHelper::NextRequestId(2147483645), 2147483646);
    QCOMPARE(ParamEncryptHelper::NextRequestId(2147483646), 1);
}

// Sends one call with a listed and an unlisted parameter and reads from the server's record where
// each of them travelled.
void TestLoginEnvelope::helperSendsSecretOnlyInsideCipher()
{
    // The server is shared with other tests, and the count of one recorded call needs a fresh
    // start.
    QVERIFY(m_server.Reset());
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.LocalDisplay"}, {"method", "Set"}, {"handler", "echo"}}));
    ParamEncryptHelper helper;
    EnvelopeReceiver receiver;
    Json::Value params(Json::objectValue);
    params["password"] = "top&secret";
    params["account"] = "viewer";
    Json::Value names(Json::arrayValue);
    names.append("password");
    helper.SendEncryptedWebApi(QStringLiteral("ULVO.Tarnwatch.LocalDisplay"), QStringLiteral("Set"), 1, 0, params,
                               DestructiblePtr(), MakeCustomCallback(&receiver, &EnvelopeReceiver::Done), names);
    // The id is there at once, before any reply has come.
    QCOMPARE(helper.GetLastRequestId(), 1);
    // The macro keeps the event loop running while it waits, which the network replies need.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls, 1, 20000);
    QVERIFY(receiver.Ok);
    QCOMPARE(helper.GetPendingCount(), 0);

    const QJsonArray calls = m_server.Requests(QStringLiteral("ULVO.Tarnwatch.LocalDisplay"), QStringLiteral("Set"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.at(0).toObject();
    QCOMPARE(call.value("method").toString(), QStringLiteral("GET"));
    QVERIFY(!call.value("query").toObject().contains("password"));
    // Searches names and values alike, as the secret could also leak under another name. "top" is
    // the part before the "&", so it is found whether or not that sign is encoded.
    QVERIFY(!QJsonDocument(call.value("query").toObject()).toJson().contains("top"));
    // The "&" arrives as part of the value, so it was encoded inside the cipher and did not split
    // the pair.
    QCOMPARE(call.value("envelope").toObject().value("password").toString(), QStringLiteral("top&secret"));
    QVERIFY(call.value("envelope").toObject().contains("tarn_token"));
    QCOMPARE(call.value("params").toObject().value("account").toString(), QStringLiteral("viewer"));
}

// Each rule spoils the key request in another way. The last one reports success but carries no key
// data, so looking at the success flag alone would not be enough.
void TestLoginEnvelope::helperReportsFailedKeyFetch_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::newRow("refused") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"error_code", 105}};
    QTest::newRow("not JSON") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"malformed", true}};
    QTest::newRow("HTTP error") << QJsonObject{{"path", "/webapi/encryption.cgi"}, {"http_status", 500}};
    QTest::newRow("incomplete") << QJsonObject{{"path", "/webapi/encryption.cgi"},
                                               {"reply", QJsonObject{{"success", true}, {"data", QJsonObject()}}}};
}

// The caller hears of a call that could not be sent instead of waiting for ever.
void TestLoginEnvelope::helperReportsFailedKeyFetch()
{
    QFETCH(QJsonObject, rule);
    QVERIFY(m_server.Reset());
    QVERIFY(m_server.Script(rule));
    ParamEncryptHelper helper;
    EnvelopeReceiver receiver;
    Json::Value params(Json::objectValue);
    params["password"] = "x";
    Json::Value names(Json::arrayValue);
    names.append("password");
    helper.SendEncryptedWebApi(QStringLiteral("ULVO.Tarnwatch.LocalDisplay"), QStringLiteral("Set"), 1, 0, params,
                               DestructiblePtr(), MakeCustomCallback(&receiver, &EnvelopeReceiver::Done), names);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls, 1, 20000);
    QVERIFY(!receiver.Ok);
    // All four causes reach the caller as the same code 100; even the server's own 105 is not
    // passed on.
    QCOMPARE(receiver.Data["error"]["code"].asInt(), 100);
    QCOMPARE(helper.GetPendingCount(), 0);
    // Without a key the call itself must not go out at all, or the password would travel readable.
    QVERIFY(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.LocalDisplay")).isEmpty());
}

// The class is known only in this source, so main creates it through this function and owns the
// result.
QObject* NewTestLoginEnvelope()
{
    return new TestLoginEnvelope;
}

#include "TestLoginEnvelope.moc"
