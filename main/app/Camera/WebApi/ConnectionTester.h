#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QString>

class CapRefreshParams;

// Asks the logged-in server to reach a camera with the connection settings typed so far,
// before the camera is saved. One request at a time: a new test aborts the one under way.
// Owned by its Qt parent; GUI thread.
class ConnectionTester : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionTester(QObject* parent);
    ~ConnectionTester() override;

    void TestConnection(const CapRefreshParams& params);
    void TestConnectionBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    // The request's parameters, as sent.
    static Json::Value BuildParams(const CapRefreshParams& params);

signals:
    // Empty when the camera answered; otherwise why not.
    void SigTested(QString strErrorMessage);

private:
    int reqId = 0;
};
