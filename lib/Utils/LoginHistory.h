#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The login history in the settings key LoginHistory: a compact JSON array of entries,
// newest first, at most kMaxLoginHistory. Two entries are the same login when Host and
// User match ignoring case and Port is equal. Password and DeviceId are stored in the
// EncryptPassword form; readers decrypt them before use.
constexpr int kMaxLoginHistory = 50;

// The newest kMaxLoginHistory entries.
QJsonArray GetLoginHistory();
// The first entry with that identity, else a null value.
QJsonValue FindLoginHistory(const QString& host, int port, const QString& user);
void DeleteLoginHistory(const QString& host, int port, const QString& user);
void DeleteAllLoginHistory();
bool IsSameLoginHistory(const QJsonValue& entry, const QString& host, int port, const QString& user);
// Puts the entry at the front, replacing any entry with its identity, and keeps the
// newest kMaxLoginHistory.
void AddLoginHistory(const QJsonObject& entry);

QString GetHistoryServerName(const QJsonValue& entry);
QString GetHistoryHost(const QJsonValue& entry);
int GetHistoryPort(const QJsonValue& entry);
QString GetHistoryUser(const QJsonValue& entry);
bool GetHistoryHttps(const QJsonValue& entry);
QString GetHistoryPassword(const QJsonValue& entry); // the stored, protected form
QString GetHistorySslCert(const QJsonValue& entry);

// One entry as a record; absent members give 0, false or empty.
struct LoginHistoryItem
{
    int Port = 0;
    bool HasPassword = false;
    bool Https = false;
    QString ServerName;
    QString Host;
    QString User;
    QString Password; // the stored, protected form
    QString SslCert;

    LoginHistoryItem() = default;
    explicit LoginHistoryItem(const QJsonValue& entry);
};
