#pragma once
#include "lib/GlobalStore/StoreRequest.h"

#include <QByteArray>
#include <QObject>
#include <QVariantMap>

class QNetworkReply;

// The values the server hands its web desktop at session start (the server's zone
// and time among them). "ULVO.Tarnwatch.Preload" "GetSession" answers a piece of
// script that assigns one object literal; the store cuts the object out, parses it
// and keeps it as a map. Empty until the first good load. GUI thread.
class UlvoSessionData : public QObject
{
    Q_OBJECT
public:
    explicit UlvoSessionData(QObject* parent = nullptr);

    void Load();
    // Empties the map (announced) and drops a load under way.
    void Clear();

    QVariant GetValue(const QString& key, const QVariant& def = QVariant()) const;
    QString GetString(const QString& key, const QString& def = QString()) const;
    bool GetBool(const QString& key, bool def = false) const;

    void LoadTqInfoCallback(QNetworkReply* reply, DestructiblePtr custom);

signals:
    void SigInfoChanged();
    void SigLoadInfoDone(bool blSuccess);

private:
    QVariantMap m_info;
    StoreRequest m_request;
};

// The session object of a "GetSession" script body: the first JSON value from the
// opening brace of "ULVO.UXB.Session = {" on. False, with a log line when the object
// does not parse, and without one when the marker is missing.
bool ReadSessionScript(const QByteArray& body, QVariantMap& out);
