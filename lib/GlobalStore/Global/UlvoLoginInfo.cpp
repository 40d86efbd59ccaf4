/*
 * Keeps the login's fields behind one mutex and tells listeners when the logged-in flag flips.
 * Plain getters and setters go through ReadLocked and WriteLocked, while Reset, SetLoginData and
 * SetDataByJson change several fields under one lock. The mutex is not recursive, so no method
 * calls another locking method, or emits the signal, while holding it. The two certificate
 * converters touch no field and need no lock.
 */
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QJsonObject>
#include <QJsonValue>
#include <QMutexLocker>
#include <QSysInfo>

namespace {

const QByteArray pemCertificateBegin = QByteArrayLiteral("-----BEGIN CERTIFICATE-----");

// A missing key or a value of another type reads as an empty string: the number 7 gives an empty
// text, not "7".
QString JsonText(const QJsonObject& entry, const char* key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Every field is shared with the request road's thread: one read or write of a
// field under the record's lock.
template <typename T>
T ReadLocked(QMutex& lock, const T& field)
{
    // The returned copy is made before locker is destroyed, so the copying itself happens under
    // the lock.
    QMutexLocker locker(&lock);
    return field;
}

template <typename T>
void WriteLocked(QMutex& lock, T& field, const T& value)
{
    QMutexLocker locker(&lock);
    field = value;
}

} // namespace

UlvoLoginInfo::UlvoLoginInfo() = default;
UlvoLoginInfo::~UlvoLoginInfo() = default;

// Clears the login in one locked step. The device name and id are left as they are, so they carry
// over to the next login.
void UlvoLoginInfo::Reset()
{
    bool wasLoggedIn = false;
    {
        QMutexLocker locker(&m_lock);
        wasLoggedIn = m_loggedIn;
        m_loggedIn = false;
        m_host.clear();
        m_port = 0;
        m_user.clear();
        m_password.clear();
        m_https = false;
        m_sessionId.clear();
        m_typedAddress.clear();
        m_connMethod = 0;
        m_sslCert = QSslCertificate();
        m_candidateSslCert = QSslCertificate();
    }
    // Emitted after the lock is released: a directly connected slot that calls a getter would
    // otherwise deadlock on m_lock. A record that was not logged in stays silent.
    if (wasLoggedIn)
        emit SigUserLoggedInChanged(false);
}

void UlvoLoginInfo::SetLoginData(const QString& host, int port, const QString& user, const QString& password,
                                 bool https)
{
    // One lock covers all five fields, so a reader that gets the new host and then asks for the
    // port gets the new port as well.
    QMutexLocker locker(&m_lock);
    m_host = host;
    m_port = port;
    m_user = user;
    m_password = password;
    m_https = https;
}

// Replaces each field it covers: a key the entry lacks clears its field instead of keeping the old
// value.
void UlvoLoginInfo::SetDataByJson(const QJsonObject& entry)
{
    const QJsonValue port = entry.value(QLatin1String("Port"));
    const QJsonValue https = entry.value(QLatin1String("Https"));
    // Decoded before the lock is taken, so parsing does not hold up the request road's thread.
    const QSslCertificate cert =
        entry.contains(QLatin1String("SslCert")) ? CertFromBase64(JsonText(entry, "SslCert")) : QSslCertificate();
    {
        QMutexLocker locker(&m_lock);
        m_host = JsonText(entry, "Host");
        // A port given as text, such as "5000", becomes 0, and so does a fraction, since toInt
        // gives 0 for a number that is not whole.
        m_port = port.isDouble() ? port.toInt() : 0;
        m_user = JsonText(entry, "User");
        m_https = https.isBool() && https.toBool();
        m_deviceName = JsonText(entry, "DeviceName");
        m_deviceId = JsonText(entry, "DeviceId");
        m_sslCert = cert;
        m_password = entry.contains(QLatin1String("Password")) ? JsonText(entry, "Password") : QString();
    }
    ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG, "LoginInfo SetDataByJson: cert=[%s]",
             cert.toPem().constData());
}

bool UlvoLoginInfo::HasHost() const
{
    QMutexLocker locker(&m_lock);
    return !m_host.isEmpty();
}

QString UlvoLoginInfo::GetHost() const
{
    return ReadLocked(m_lock, m_host);
}
void UlvoLoginInfo::SetHost(const QString& host)
{
    WriteLocked(m_lock, m_host, host);
}

int UlvoLoginInfo::GetPort() const
{
    return ReadLocked(m_lock, m_port);
}
void UlvoLoginInfo::SetPort(int port)
{
    WriteLocked(m_lock, m_port, port);
}

QString UlvoLoginInfo::GetUser() const
{
    return ReadLocked(m_lock, m_user);
}

QString UlvoLoginInfo::GetPassword() const
{
    return ReadLocked(m_lock, m_password);
}

bool UlvoLoginInfo::IsHttps() const
{
    return ReadLocked(m_lock, m_https);
}

QString UlvoLoginInfo::GetSessionId() const
{
    return ReadLocked(m_lock, m_sessionId);
}
void UlvoLoginInfo::SetSessionId(const QString& sessionId)
{
    WriteLocked(m_lock, m_sessionId, sessionId);
}

QString UlvoLoginInfo::GetDeviceName() const
{
    QMutexLocker locker(&m_lock);
    return m_deviceName.isEmpty() ? QSysInfo::machineHostName() : m_deviceName;
}

QString UlvoLoginInfo::GetDeviceId() const
{
    return ReadLocked(m_lock, m_deviceId);
}
void UlvoLoginInfo::SetDeviceId(const QString& deviceId)
{
    WriteLocked(m_lock, m_deviceId, deviceId);
}

QSslCertificate UlvoLoginInfo::GetSslCert() const
{
    return ReadLocked(m_lock, m_sslCert);
}
void UlvoLoginInfo::SetSslCert(const QSslCertificate& cert)
{
    WriteLocked(m_lock, m_sslCert, cert);
}

QSslCertificate UlvoLoginInfo::GetCandidateSslCert() const
{
    return ReadLocked(m_lock, m_candidateSslCert);
}

void UlvoLoginInfo::SetCandidateSslCert(const QSslCertificate& cert)
{
    WriteLocked(m_lock, m_candidateSslCert, cert);
}

QString UlvoLoginInfo::GetTypedAddress() const
{
    return ReadLocked(m_lock, m_typedAddress);
}
void UlvoLoginInfo::SetTypedAddress(const QString& address)
{
    WriteLocked(m_lock, m_typedAddress, address);
}

int UlvoLoginInfo::GetConnMethod() const
{
    return ReadLocked(m_lock, m_connMethod);
}
void UlvoLoginInfo::SetConnMethod(int method)
{
    WriteLocked(m_lock, m_connMethod, method);
}

bool UlvoLoginInfo::IsUserLoggedIn() const
{
    return ReadLocked(m_lock, m_loggedIn);
}

void UlvoLoginInfo::SetUserLoggedIn(bool loggedIn)
{
    {
        QMutexLocker locker(&m_lock);
        // Test and change share one lock, so a repeated value returns here and only a real change
        // reaches the signal.
        if (m_loggedIn == loggedIn)
            return;
        m_loggedIn = loggedIn;
    }
    emit SigUserLoggedInChanged(loggedIn);
}

// Each refusal gives a null certificate, which isNull tells from a good one; an empty text does so
// without a log line.
QSslCertificate UlvoLoginInfo::CertFromBase64(const QString& text)
{
    if (text.isEmpty())
        return QSslCertificate();
    // Strict decoding: a text that is not clean base64 is refused rather than
    // read as whatever bytes a lenient decoder would make of it.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_WARN, "Certificate text is not valid base64");
        return QSslCertificate();
    }
    // Exactly one PEM certificate: anything else is not the form this text has.
    const QList<QSslCertificate> certs = decoded.decoded.contains(pemCertificateBegin)
                                             ? QSslCertificate::fromData(decoded.decoded, QSsl::Pem)
                                             : QList<QSslCertificate>();
    // The size test comes first because first() needs a non-empty list. Bytes without the PEM
    // marker give 0 certificates and a chain of two gives 2; both are refused.
    if (certs.size() != 1 || certs.first().isNull()) {
        ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_WARN,
                 "Certificate text does not hold exactly one PEM certificate");
        return QSslCertificate();
    }
    return certs.first();
}

QString UlvoLoginInfo::CertToBase64(const QSslCertificate& cert)
{
    // A null certificate becomes an empty text, which CertFromBase64 reads back as null.
    if (cert.isNull())
        return QString();
    return QString::fromLatin1(cert.toPem().toBase64());
}
