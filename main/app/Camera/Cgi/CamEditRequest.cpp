/*
 * Holds the id of the one request under way and cancels it before another is sent. Reply handlers
 * in derived classes set reqId back to 0, so that a later Abort does not cancel an answered
 * request.
 */
#include "main/app/Camera/Cgi/CamEditRequest.h"

#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

// The log text is kept as a pointer, not copied, so it must live as long as the object; a string
// literal does.
CamEditRequest::CamEditRequest(QObject* parent, const char* nullEditorLog)
    : QObject(parent), nullEditorLog(nullEditorLog)
{
}

CamEditRequest::~CamEditRequest()
{
    Abort();
}

void CamEditRequest::SetCameraEdit(CamSaveSource* edit)
{
    if (!edit) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "%s", nullEditorLog);
        return;
    }
    editor = edit;
}

void CamEditRequest::Abort()
{
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
}

void CamEditRequest::Send(const QString& api, const char* method, int hbId, const Json::Value& params,
                          UlvoNetworkCallbackPtr callback)
{
    // This has to come first, because the next line overwrites the only id by which the old
    // request can be cancelled.
    Abort();
    reqId = SendWebApi(api, QString::fromLatin1(method), 1, hbId, params, DestructiblePtr(), std::move(callback));
}
