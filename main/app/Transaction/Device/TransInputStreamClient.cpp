/*
 * Runs a capture as a chain of asynchronous web-API calls: a successful connect stores the token
 * and sends the first poll, and each poll that brings content starts the timer for the next.
 * Pause, resume, clear and disconnect share one sender and one reply handler, and take effect here
 * only once the server has confirmed them. The token must be present for all of these, and the
 * request ids are nonzero while a connect or poll is outstanding. The encoding is expected before
 * Connect, which logs an error without it but still sends.
 */
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
const QString kCaptureApi = QStringLiteral("ULVO.Tarnwatch.Transactions.Device");

Json::Value TokenParams(const QString& token)
{
    Json::Value params(Json::objectValue);
    params["deviceToken"] = token.toStdString();
    return params;
}
} // namespace

TransInputStreamClient::TransInputStreamClient(QObject* parent, int serverId) : QObject(parent), m_serverId(serverId)
{
    // The client updates its state through its own signals. These connections are made first, so
    // slots connected later on the same thread already see the new state.
    connect(this, &TransInputStreamClient::SigConnected, this, [this] { m_blConnected = true; });
    connect(this, &TransInputStreamClient::SigDisconnected, this, [this] {
        m_blConnected = false;
        m_token.clear();
    });
    m_pollTimer.setInterval(kPollIntervalMs);
    // One-shot, so the interval counts from a reply and a slow server cannot make polls pile up.
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &TransInputStreamClient::SlotGetData);
}

TransInputStreamClient::~TransInputStreamClient()
{
    // Closes the server's capture without waiting for an answer, as this object will be gone by
    // then; SigDisconnected is not emitted.
    if (m_blConnected && !m_token.isEmpty())
        DisconnectDevice(m_token);
    AbortPoll();
}

void TransInputStreamClient::Connect(const Json::Value& device)
{
    if (m_encoding.isEmpty())
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Encoding Format is empty");
    Json::Value params(Json::objectValue);
    params["objectJson"] = JsonToString(device, true);
    m_connectReqId = SendWebApi(kCaptureApi, QStringLiteral("ConnectAnonymousDevice"), 1, m_serverId, params,
                                MakeCustomCallback(this, &TransInputStreamClient::ConnectBack));
}

void TransInputStreamClient::ConnectBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Cleared before any signal goes out, so a slot that asks IsConnecting() gets false.
    m_connectReqId = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Connect to pos failed");
        emit SigExecuteFailed(QStringLiteral("ConnectAnonymousDevice"));
        return;
    }
    const QString token = QString::fromStdString(GetJsonString(data, "deviceToken", ""));
    if (m_blDisconnectPending) {
        // The capture was closed while it opened: the late token is closed as well.
        m_blDisconnectPending = false;
        // The late token is not stored and SigConnected is not emitted, because SlotDisconnect has
        // already reported the capture as closed.
        DisconnectDevice(token);
        return;
    }
    // Must precede the signal and the poll: SlotGetData gives up when the token is empty.
    m_token = token;
    emit SigConnected();
    SlotGetData();
}

void TransInputStreamClient::AbortPoll()
{
    if (m_pollReqId > 0)
        AbortReq(m_pollReqId);
    m_pollReqId = 0;
}

void TransInputStreamClient::SlotGetData()
{
    if (m_token.isEmpty()) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Missing token");
        return;
    }
    Json::Value params = TokenParams(m_token);
    params["encoding"] = m_encoding.toStdString();
    // A call from outside or after a resume may come while a poll is still out; the new one
    // replaces it.
    AbortPoll();
    m_pollReqId = SendWebApi(kCaptureApi, QStringLiteral("GetAnonymousDeviceData"), 1, m_serverId, params,
                             MakeCustomCallback(this, &TransInputStreamClient::GetDataBack));
}

void TransInputStreamClient::GetDataBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_pollReqId = 0;
    if (ok && data.isObject() && data.isMember("content")) {
        emit SigRawData(QString::fromStdString(GetJsonString(data, "content", "")));
        // Only a reply with content schedules another poll. After an error the chain rests until
        // SlotGetData is called again.
        m_pollTimer.start();
        return;
    }
    if (data.isObject() && data.isMember("error")) {
        const Json::Value& errors = data["error"]["errors"];
        const int code = GetJsonIntInRange(errors, "encoding_error", 0);
        const Json::Value& suggested = errors["suggested_encoding"];
        // Listeners get an array in every case, empty when the server suggests nothing.
        emit SigDataError(code, suggested.isArray() ? suggested : Json::Value(Json::arrayValue));
        return;
    }
    emit SigDataError(0, Json::Value(Json::arrayValue));
}

void TransInputStreamClient::SendExecWebApi(const QString& method)
{
    if (m_token.isEmpty()) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Missing token");
        return;
    }
    // The holder carries the method name along, as the reply handler could not otherwise tell the
    // four commands apart.
    SendWebApi(kCaptureApi, method, 1, m_serverId, TokenParams(m_token),
               DestructiblePtr(new WebApiMethodHolder(method)),
               MakeCustomCallback(this, &TransInputStreamClient::ExecWebApiBack));
}

void TransInputStreamClient::ExecWebApiBack(bool ok, const Json::Value&, const Json::Value&, DestructiblePtr custom)
{
    const auto* holder = dynamic_cast<const WebApiMethodHolder*>(custom.data());
    const QString method = holder ? holder->GetMethod() : QString();
    if (!ok) {
        emit SigExecuteFailed(method);
        return;
    }
    if (method == QLatin1String("DisconnectAnonymousDevice")) {
        emit SigDisconnected();
    } else if (method == QLatin1String("PauseAnonymousDevice")) {
        // Polling is either waiting on the timer or on a reply, so both have to be stopped.
        m_pollTimer.stop();
        AbortPoll();
        emit SigPaused();
    } else if (method == QLatin1String("ResumeAnonymousDevice")) {
        SlotGetData();
        emit SigResumed();
    }
}

void TransInputStreamClient::SlotPause()
{
    SendExecWebApi(QStringLiteral("PauseAnonymousDevice"));
}
void TransInputStreamClient::SlotResume()
{
    SendExecWebApi(QStringLiteral("ResumeAnonymousDevice"));
}
void TransInputStreamClient::SlotClearAll()
{
    SendExecWebApi(QStringLiteral("ClearAnonymousDeviceData"));
}

void TransInputStreamClient::SlotDisconnect()
{
    // No token exists yet to close with, so the flag leaves that to ConnectBack while the caller
    // is told at once. When connected, SigDisconnected waits for the server's confirmation
    // instead.
    if (m_connectReqId != 0) {
        m_blDisconnectPending = true;
        emit SigDisconnected();
    } else if (m_blConnected) {
        SendExecWebApi(QStringLiteral("DisconnectAnonymousDevice"));
    } else {
        emit SigDisconnected();
    }
}

void TransInputStreamClient::SlotSetEncode(QString strEncode)
{
    // Read afresh for each poll, so a change applies from the next one sent.
    m_encoding = strEncode;
}

void TransInputStreamClient::DisconnectDevice(const QString& token)
{
    // The token is a parameter because a late one never reaches m_token.
    SendWebApi(kCaptureApi, QStringLiteral("DisconnectAnonymousDevice"), 1, m_serverId, TokenParams(token),
               UlvoNetworkCallbackPtr());
}
