#pragma once
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class QJsonObject;

// The record of the current login: where the client connects, as whom, the
// session the server granted, how this computer introduces itself, the
// certificate accepted for the login host and how the server was reached.
//
// Threads: written on the GUI thread (command line, login, logout, settings);
// the request road reads the HTTPS flag, host, session id and certificate from
// its worker thread, so every field is read and written under m_lock.
//
// The password is only ever held in its protected form (EncryptPassword); this
// record neither encrypts nor decrypts it.
//
// Certificates: the accepted certificate (GetSslCert) is the one the login's
// certificate check accepted and that later connections are compared with. A
// certificate handed in from outside, such as on the command line, is only a
// candidate (GetCandidateSslCert): nothing trusts it until the login's normal
// check has accepted the server's certificate.
class UlvoLoginInfo : public QObject
{
    Q_OBJECT
public:
    UlvoLoginInfo();
    ~UlvoLoginInfo() override;

    void Reset();
    void SetLoginData(const QString& host, int port, const QString& user, const QString& password, bool https);
    void SetDataByJson(const QJsonObject& entry);

    bool HasHost() const;
    QString GetHost() const;
    void SetHost(const QString& host);
    int GetPort() const;
    void SetPort(int port);
    QString GetUser() const;
    QString GetPassword() const;
    bool IsHttps() const;
    QString GetSessionId() const;
    void SetSessionId(const QString& sessionId);
    QString GetDeviceName() const;
    QString GetDeviceId() const;
    void SetDeviceId(const QString& deviceId);
    QSslCertificate GetSslCert() const;
    void SetSslCert(const QSslCertificate& cert);
    QSslCertificate GetCandidateSslCert() const;
    void SetCandidateSslCert(const QSslCertificate& cert);
    QString GetTypedAddress() const;
    void SetTypedAddress(const QString& address);
    int GetConnMethod() const;
    void SetConnMethod(int method);
    bool IsUserLoggedIn() const;
    void SetUserLoggedIn(bool loggedIn);

    // Certificate text form: the PEM text of one certificate, base64-encoded once more.
    static QSslCertificate CertFromBase64(const QString& text);
    static QString CertToBase64(const QSslCertificate& cert);

signals:
    void SigUserLoggedInChanged(bool blLoggedIn);

private:
    mutable QMutex m_lock;
    bool m_loggedIn = false;
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    bool m_https = false;
    QString m_sessionId;
    QString m_deviceName;
    QString m_deviceId;
    QSslCertificate m_sslCert;
    QString m_typedAddress;
    int m_connMethod = 0;
    QSslCertificate m_candidateSslCert;
};
