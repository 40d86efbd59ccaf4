#include "lib/Utils/LoginHistory.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"

#include <QJsonDocument>

namespace {
QJsonValue Member(const QJsonValue& entry, const char* name)
{
    return entry.toObject().value(QLatin1String(name));
}

void StoreLoginHistory(const QJsonArray& history)
{
    ClientSettings settings;
    settings.LoginHistory = QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact));
    SaveClientSettings(settings);
}
} // namespace

QJsonArray GetLoginHistory()
{
    QJsonArray history = QJsonDocument::fromJson(CurrentClientSettings()->LoginHistory.toUtf8()).array();
    // Only a hand-edited history holds more; the window that lists it stays small.
    while (history.size() > kMaxLoginHistory)
        history.removeLast();
    return history;
}

bool IsSameLoginHistory(const QJsonValue& entry, const QString& host, int port, const QString& user)
{
    return GetHistoryHost(entry).compare(host, Qt::CaseInsensitive) == 0 && GetHistoryPort(entry) == port &&
           GetHistoryUser(entry).compare(user, Qt::CaseInsensitive) == 0;
}

QJsonValue FindLoginHistory(const QString& host, int port, const QString& user)
{
    for (const QJsonValue& entry : GetLoginHistory()) {
        if (IsSameLoginHistory(entry, host, port, user))
            return entry;
    }
    return QJsonValue();
}

void DeleteLoginHistory(const QString& host, int port, const QString& user)
{
    const QJsonArray history = GetLoginHistory();
    QJsonArray kept;
    for (const QJsonValue& entry : history) {
        if (!IsSameLoginHistory(entry, host, port, user))
            kept.append(entry);
    }
    StoreLoginHistory(kept);
}

void DeleteAllLoginHistory()
{
    ClientSettings settings;
    settings.LoginHistory.clear();
    SaveClientSettings(settings);
}

void AddLoginHistory(const QJsonObject& entry)
{
    DeleteLoginHistory(GetHistoryHost(entry), GetHistoryPort(entry), GetHistoryUser(entry));
    QJsonArray history = GetLoginHistory();
    history.prepend(entry);
    while (history.size() > kMaxLoginHistory)
        history.removeLast();
    StoreLoginHistory(history);
}

QString GetHistoryServerName(const QJsonValue& entry)
{
    return Member(entry, "ServerName").toString();
}

QString GetHistoryHost(const QJsonValue& entry)
{
    return Member(entry, "Host").toString();
}

int GetHistoryPort(const QJsonValue& entry)
{
    return Member(entry, "Port").toInt();
}

QString GetHistoryUser(const QJsonValue& entry)
{
    return Member(entry, "User").toString();
}

bool GetHistoryHttps(const QJsonValue& entry)
{
    return Member(entry, "Https").toBool();
}

QString GetHistoryPassword(const QJsonValue& entry)
{
    return Member(entry, "Password").toString();
}

QString GetHistorySslCert(const QJsonValue& entry)
{
    return Member(entry, "SslCert").toString();
}

LoginHistoryItem::LoginHistoryItem(const QJsonValue& entry)
    : Port(GetHistoryPort(entry)), HasPassword(entry.toObject().contains(QLatin1String("Password"))),
      Https(GetHistoryHttps(entry)), ServerName(GetHistoryServerName(entry)), Host(GetHistoryHost(entry)),
      User(GetHistoryUser(entry)), Password(GetHistoryPassword(entry)), SslCert(GetHistorySslCert(entry))
{
}
