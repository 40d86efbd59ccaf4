#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/WebApiErrCode.h"

#include <QHash>
#include <QObject>

// Which add-on apps the server reports as enabled, by app type. Kept across logouts
// until the next login reloads it. GUI thread.
class UlvoAppsStatus : public QObject
{
    Q_OBJECT
public:
    explicit UlvoAppsStatus(QObject* parent = nullptr);

    void Load();
    bool IsAppEnabled(int appType) const { return m_status.value(appType, false); }

    void LoadAppsStatusCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigLoadAppsStatusDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);

private:
    QHash<int, bool> m_status;
};
