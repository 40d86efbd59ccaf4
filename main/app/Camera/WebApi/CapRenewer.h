#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QString>

class CapRefreshParams;

// Asks the logged-in server to read a camera's capability afresh from the camera
// (RenewCap), or to switch the capability kept for a host and port to another vendor
// (ChangeCap). One request at a time: a new one aborts the one under way. Owned by its Qt
// parent; GUI thread.
class CapRenewer : public QObject
{
    Q_OBJECT
public:
    explicit CapRenewer(QObject* parent);
    ~CapRenewer() override;

    void RenewCap(const CapRefreshParams& params);
    // Uses only host, port and vendor.
    void UpdateCap(const CapRefreshParams& params);
    void RenewCapBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void ChangeCapBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    static Json::Value BuildRenewParams(const CapRefreshParams& params);
    static Json::Value BuildChangeParams(const CapRefreshParams& params);

signals:
    void SigCapRenewed(bool blCapNeedUpdate, QString strErrorMessage);
    void SigCapUpdated(QString strErrorMessage);

private:
    void Send(const char* method, const Json::Value& params, UlvoNetworkCallbackPtr callback);

    int reqId = 0;
};
