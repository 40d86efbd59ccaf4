#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QString>

class CamSaveSource;

// The SD card of a camera that records to its own card, reached through the server with
// the connection settings as they stand in the camera editor (the camera need not be saved).
// Each object holds one request; a new one cancels the one under way. Owned by the
// recording page; GUI thread.
class EdgeStorageRequest : public QObject
{
    Q_OBJECT
public:
    explicit EdgeStorageRequest(QObject* parent);
    ~EdgeStorageRequest() override;

    // A null editor is refused; the previous one stays.
    void SetCameraEdit(CamSaveSource* editor);
    void Abort();

protected:
    // The editor's connection fields as the card requests send them (camId left for the
    // caller); false, with a log line, when a field is missing.
    bool BuildParams(Json::Value& params);
    void Send(const char* method, int hbId, const Json::Value& params, UlvoNetworkCallbackPtr callback);

    int reqId = 0;
    CamSaveSource* editor = nullptr;
};

// Formats the card and reports the outcome as a message.
class FormatStorage : public EdgeStorageRequest
{
    Q_OBJECT
public:
    using EdgeStorageRequest::EdgeStorageRequest;

    void Format();
    void FormatBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    static QString ResultText(int result);

signals:
    void SigFormatDone(QString strMsg);
};

// Asks for the card's state and sizes and reports them as a coloured status line.
class CheckStorage : public EdgeStorageRequest
{
    Q_OBJECT
public:
    using EdgeStorageRequest::EdgeStorageRequest;

    void Check();
    void CheckBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    // strColor is "#RRGGBB".
    void SigCheckDone(QString strMsg, QString strColor);

private:
    void EmitNoCard();
};
