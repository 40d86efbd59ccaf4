#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/WebApi/CamProfileData.h"

#include <QObject>
#include <QString>

// Reads the devices of the logged-in user's privilege profile and hands on those the
// source list knows, in the server's order. Owned by its Qt parent; GUI thread.
class ProfileLoader : public QObject
{
    Q_OBJECT
public:
    explicit ProfileLoader(QObject* parent);

    // Aborts a load under way and starts a new one.
    void Refresh();
    void PerformRefresh();
    void RefreshBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    static void ParseProfileData(const Json::Value& data, QList<CamProfileData>& list);

signals:
    void SigBeforeRefresh();
    void SigRefreshSuccess(QList<CamProfileData> CamList);
    void SigRefreshFailed(QString strMsg);

private:
    int reqId = -1;
};
