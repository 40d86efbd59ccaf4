/*
 * Checks the login record: how a JSON entry fills it, which fields its setters touch, what Reset
 * clears and keeps, and how certificates turn into base64 text and back. Tests of the record's
 * fields build their own UlvoLoginInfo, so nothing carries over between them; the last test writes
 * to the shared record that GlobalStore hands out. Certificates come from PEM fixtures read from
 * disk. The setter test runs over a list of field names that SetField and FieldText must both
 * know.
 */
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "UlvoTestPaths.h"
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An unreadable file gives an empty array, not a failure, and a certificate built from that is
// null.
QByteArray FixturePem(const char* name)
{
    QFile file(UlvoTestPaths::Fixture(QStringLiteral("certs/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Each name needs a branch in both SetField and FieldText, since an unknown name ends the run
// through qFatal. User, password, device name and the https flag are not listed, so
// SetterChangesOnlyItsField does not look at them.
const QStringList settableFields = {"host",          "port",
                                    "session id",    "device id",
                                    "certificate",   "candidate certificate",
                                    "typed address", "connection method"};

// Gives one field a value that differs from its default.
void SetField(UlvoLoginInfo& login, const QString& field)
{
    const QSslCertificate cert(FixturePem("server-a.pem"), QSsl::Pem);
    if (field == "host")
        login.SetHost(QStringLiteral("h1"));
    else if (field == "port")
        login.SetPort(7);
    else if (field == "session id")
        login.SetSessionId(QStringLiteral("s1"));
    else if (field == "device id")
        login.SetDeviceId(QStringLiteral("d1"));
    else if (field == "certificate")
        login.SetSslCert(cert);
    else if (field == "candidate certificate")
        login.SetCandidateSslCert(cert);
    else if (field == "typed address")
        login.SetTypedAddress(QStringLiteral("t1"));
    else if (field == "connection method")
        login.SetConnMethod(3);
    else
        qFatal("unknown field %s", qPrintable(field));
}

// One field as text; every default reads as empty or "0".
QString FieldText(const UlvoLoginInfo& login, const QString& field)
{
    if (field == "host")
        return login.GetHost();
    if (field == "port")
        return QString::number(login.GetPort());
    if (field == "session id")
        return login.GetSessionId();
    if (field == "device id")
        return login.GetDeviceId();
    // A null certificate has empty PEM text, so an unset one reads as a default just as an empty
    // string does.
    if (field == "certificate")
        return QString::fromLatin1(login.GetSslCert().toPem());
    if (field == "candidate certificate")
        return QString::fromLatin1(login.GetCandidateSslCert().toPem());
    if (field == "typed address")
        return login.GetTypedAddress();
    if (field == "connection method")
        return QString::number(login.GetConnMethod());
    qFatal("unknown field %s", qPrintable(field));
    return QString();
}

}

class TestGlobalStore : public QObject
{
    Q_OBJECT
private slots:
    // Without this fixture the certificate checks would compare null with null, so a failure here
    // stops the class before they run.
    void initTestCase() { QVERIFY(!FixturePem("server-a.pem").isEmpty()); }

    void CertFromBase64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        const QByteArray pemA = FixturePem("server-a.pem");
        QTest::newRow("empty text is no certificate") << QString() << false;
        QTest::newRow("base64 of one pem certificate") << Base64Text(pemA) << true;
        QTest::newRow("not base64") << QStringLiteral("@@not*base64@@") << false;
        // One '!' in otherwise good base64 must be enough to refuse it. QByteArray::fromBase64
        // skips such characters by default, so a lenient decode would let this row through.
        QTest::newRow("base64 with stray characters") << Base64Text(pemA).insert(10, QLatin1Char('!')) << false;
        QTest::newRow("base64 of plain text") << Base64Text("hello world") << false;
        // Twenty bytes from offset 40 become 'A' before encoding. The base64 itself is still good,
        // so only the parsing of the certificate can turn this row down.
        QTest::newRow("base64 of a broken pem")
            << Base64Text(QByteArray(pemA).replace(40, 20, QByteArray(20, 'A'))) << false;
        // Two certificates must be refused as a whole; taking the first and dropping the second
        // would fail this row.
        QTest::newRow("base64 of two certificates") << Base64Text(pemA + FixturePem("server-b.pem")) << false;
        QTest::newRow("pem text itself, not base64") << QString::fromLatin1(pemA) << false;
    }

    void CertFromBase64()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QSslCertificate cert = UlvoLoginInfo::CertFromBase64(text);
        QCOMPARE(!cert.isNull(), valid);
        if (valid)
            QCOMPARE(cert, QSslCertificate(FixturePem("server-a.pem"), QSsl::Pem));
    }

    void CertTextRoundTrip()
    {
        const QSslCertificate cert(FixturePem("server-a.pem"), QSsl::Pem);
        QVERIFY(!cert.isNull());
        QCOMPARE(UlvoLoginInfo::CertFromBase64(UlvoLoginInfo::CertToBase64(cert)), cert);
        // A null certificate becomes empty text, which CertFromBase64 reads as no certificate, so
        // null survives the round trip too.
        QVERIFY(UlvoLoginInfo::CertToBase64(QSslCertificate()).isEmpty());
    }

    void SetDataByJsonTakesTheEntry()
    {
        UlvoLoginInfo login;
        // Set before the entry is applied and not among its keys, so the last check shows that
        // SetDataByJson leaves the session alone.
        login.SetSessionId(QStringLiteral("sid"));
        login.SetDataByJson(QJsonObject{{"Host", "nvr.example"},
                                        {"Port", 5001},
                                        {"User", "admin"},
                                        {"Https", true},
                                        {"DeviceName", "desk"},
                                        {"DeviceId", "did-1"},
                                        {"Password", "protected-form"},
                                        {"SslCert", Base64Text(FixturePem("server-a.pem"))},
                                        {"ServerName", "ignored"}});
        QCOMPARE(login.GetHost(), QStringLiteral("nvr.example"));
        QCOMPARE(login.GetPort(), 5001);
        QCOMPARE(login.GetUser(), QStringLiteral("admin"));
        QVERIFY(login.IsHttps());
        QCOMPARE(login.GetDeviceName(), QStringLiteral("desk"));
        QCOMPARE(login.GetDeviceId(), QStringLiteral("did-1"));
        // The password comes out exactly as the entry held it; SetDataByJson does not convert it.
        QCOMPARE(login.GetPassword(), QStringLiteral("protected-form"));
        QVERIFY(!login.GetSslCert().isNull());
        QCOMPARE(login.GetSessionId(), QStringLiteral("sid"));
    }

    void SetDataByJsonMissingKeysClearFields_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::newRow("no password and no certificate") << QJsonObject{{"Host", "h"}, {"Port", 80}};
        QTest::newRow("port as a string") << QJsonObject{{"Host", "h"}, {"Port", "5000"}};
    }

    void SetDataByJsonMissingKeysClearFields()
    {
        QFETCH(QJsonObject, entry);
        UlvoLoginInfo login;
        // Gives the checked fields values other than their defaults first, so an empty one
        // afterwards can only have been cleared by SetDataByJson.
        login.SetLoginData(QStringLiteral("old"), 1, QStringLiteral("u"), QStringLiteral("pw"), true);
        login.SetSslCert(QSslCertificate(FixturePem("server-a.pem"), QSsl::Pem));
        login.SetDataByJson(entry);
        QVERIFY(login.GetPassword().isEmpty());
        QVERIFY(login.GetSslCert().isNull());
        QVERIFY(!login.IsHttps());
        // The number 80 is taken, while the string "5000" is not converted and gives 0. Keeping
        // the old port 1 would be wrong in both rows.
        QCOMPARE(login.GetPort(), entry.value("Port").isDouble() ? 80 : 0);
    }

    void DeviceNameFallsBackToTheHostName()
    {
        UlvoLoginInfo login;
        // A device name that was never set reads as the machine's name, not as empty, so it would
        // not fit the default check in SetterChangesOnlyItsField.
        QCOMPARE(login.GetDeviceName(), QSysInfo::machineHostName());
    }

    void ResetKeepsTheDeviceAndSignalsOnce()
    {
        UlvoLoginInfo login;
        QSignalSpy spy(&login, &UlvoLoginInfo::SigUserLoggedInChanged);
        login.SetDataByJson(QJsonObject{{"Host", "h"}, {"DeviceName", "desk"}, {"DeviceId", "did"}});
        login.SetTypedAddress(QStringLiteral("typed"));
        login.SetCandidateSslCert(QSslCertificate(FixturePem("server-b.pem"), QSsl::Pem));
        login.SetUserLoggedIn(true);
        // Setting the same value again must not signal, so the count stays at 1.
        login.SetUserLoggedIn(true);
        QCOMPARE(spy.count(), 1);
        login.Reset();
        // The first Reset takes the logged-in state from true to false and signals, which makes 2;
        // the second finds it already false and stays silent.
        login.Reset();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().first().toBool(), false);
        QVERIFY(!login.HasHost());
        QVERIFY(login.GetTypedAddress().isEmpty());
        QVERIFY(login.GetCandidateSslCert().isNull());
        // The device name and id describe this client, not the login, and must outlast a Reset
        // that clears the host, typed address and candidate certificate.
        QCOMPARE(login.GetDeviceName(), QStringLiteral("desk"));
        QCOMPARE(login.GetDeviceId(), QStringLiteral("did"));
    }

    void SetterChangesOnlyItsField_data()
    {
        QTest::addColumn<QString>("field");
        for (const QString& field : settableFields)
            QTest::newRow(qPrintable(field)) << field;
    }

    void SetterChangesOnlyItsField()
    {
        QFETCH(QString, field);
        UlvoLoginInfo login;
        SetField(login, field);
        for (const QString& other : settableFields) {
            const QString text = FieldText(login, other);
            const bool isDefault = text.isEmpty() || text == QLatin1String("0");
            // For the field "port", "port" reads "7" and must not be a default, while "host" reads
            // empty and must be one. The single comparison catches a setter that does nothing as
            // well as one that changes another field.
            QVERIFY2(isDefault == (other != field), qPrintable(other + ": " + text));
        }
    }

    void CandidateCertificateIsNotTheAcceptedOne()
    {
        UlvoLoginInfo login;
        const QSslCertificate offered(FixturePem("server-a.pem"), QSsl::Pem);
        login.SetCandidateSslCert(offered);
        QCOMPARE(login.GetCandidateSslCert(), offered);
        // An offered certificate is only held as a candidate; it must not count as accepted until
        // SetSslCert is called.
        QVERIFY(login.GetSslCert().isNull());
    }

    void HolderGivesOneLoginRecord()
    {
        QCOMPARE(GlobalStore::GetLoginInfo(), GlobalStore::GetLoginInfo());
        // Written through the pointer and read back through the free functions, which must look at
        // the same record. The values stay there after the test, until something such as
        // StoreTest::Start writes over them.
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("h"), 5000, QString(), QString(), false);
        QCOMPARE(GetLoginHost(), QStringLiteral("h"));
        QCOMPARE(GetLoginPort(), 5000);
    }
};

// The caller owns the returned object; main puts it in a unique_ptr.
QObject* MakeLoginInfoTests()
{
    return new TestGlobalStore;
}

#include "TestGlobalStore.moc"
