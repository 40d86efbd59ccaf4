#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>

class CamSaveSource;

// A request object that reads the camera editor's fields as they stand (the camera need not
// be saved yet) and holds one request at a time: a new one, Abort and destruction cancel
// the one under way, so an older reply never wins. Owned by its Qt parent; GUI thread.
class CamEditRequest : public QObject
{
    Q_OBJECT
public:
    // nullEditorLog: the error line of SetCameraEdit(nullptr).
    CamEditRequest(QObject* parent, const char* nullEditorLog);
    ~CamEditRequest() override;

    // A null editor is refused; the previous one stays.
    void SetCameraEdit(CamSaveSource* editor);
    void Abort();

protected:
    // Sends after aborting the request under way; keeps the new request's id.
    void Send(const QString& api, const char* method, int hbId, const Json::Value& params,
              UlvoNetworkCallbackPtr callback);

    int reqId = 0;
    CamSaveSource* editor = nullptr;

private:
    const char* nullEditorLog;
};
