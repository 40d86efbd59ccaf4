/*
 * Prepares the test server for the request tests and reads its request log back. Reset comes
 * first, because it clears earlier scripts; each script call then shapes one coming reply, and
 * ParamsOf and ServerOf take apart the records the server kept.
 */
#include "CameraRequestsTestSupport.h"

#include "UlvoTestServer.h"

namespace CameraRequestsTest {
bool Reset(const QJsonObject& requests, const QJsonObject& model)
{
    // When the model's reset fails, && skips the second control. A null answer to that control
    // counts as a failure too.
    return CameraTest::Reset(model) &&
           !CameraTest::Server().Control(QStringLiteral("camera-requests"), requests).isNull();
}

QJsonObject ParamsOf(const QJsonValue& record)
{
    const QJsonObject inner = record.toObject().value("inner").toObject();
    // A record with a non-empty "inner" was forwarded, so its own "params" describe the forwarding
    // and the inner ones are wanted.
    QJsonObject params =
        inner.isEmpty() ? record.toObject().value("params").toObject() : inner.value("params").toObject();
    // The call's own name and the session are not its parameters.
    for (const char* key : {"api", "method", "version", "_sid"})
        params.remove(QLatin1String(key));
    return params;
}

int ServerOf(const QJsonValue& record)
{
    return record.toObject().value("inner").toObject().value("hbId").toInt(0);
}

bool ScriptData(const QString& api, const QString& method, const QJsonObject& data)
{
    return CameraTest::Server().Script(
        {{"api", api}, {"method", method}, {"reply", QJsonObject{{"success", true}, {"data", data}}}, {"count", 1}});
}

bool ScriptError(const QString& api, const QString& method, int code)
{
    return CameraTest::Server().Script({{"api", api}, {"method", method}, {"error_code", code}, {"count", 1}});
}

bool ScriptDelay(const QString& api, const QString& method, int ms)
{
    return CameraTest::Server().Script({{"api", api}, {"method", method}, {"delay_ms", ms}, {"count", 1}});
}

Json::Value Data(const char* text)
{
    return CameraTest::Parse(QByteArray(text));
}
} // namespace CameraRequestsTest
