#pragma once
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiErrCode.h"

#include <QObject>
#include <QVariantMap>

// The server information of the logged-in server: the data object of "ULVO.Tarnwatch.Info"
// "GetInfo", kept whole as a map (privileges, user id, model, host name, versions,
// switches). Typed reads take a default that applies only to an absent key; a present
// value of another type is converted the way QVariant converts it. GUI thread.
class UlvoTqInfo : public QObject
{
    Q_OBJECT
public:
    explicit UlvoTqInfo(QObject* parent = nullptr);

    void Load();
    // Writes the three defaults over the map (keys of an earlier reply stay).
    void Reset();
    // Drops the load under way, if any (logout).
    void AbortLoad();
    void SetInfo(const QVariantMap& map);
    QVariantMap GetInfoMap() const { return m_info; }

    QVariant GetValue(const QString& key, const QVariant& def = QVariant()) const;
    int GetInt(const QString& key, int def = 0) const;
    qint64 GetInt64(const QString& key, qint64 def = 0) const;
    bool GetBool(const QString& key, bool def = false) const;
    QString GetString(const QString& key, const QString& def = QString()) const;
    QVariantMap GetMap(const QString& key, const QVariantMap& def = QVariantMap()) const;

    void LoadTqInfoCallback(bool ok, const Json::Value& data, DestructiblePtr custom);

signals:
    void SigTqInfoChanged();
    void SigLoadTqInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);

private:
    QVariantMap m_info;
    StoreRequest m_request;
};
