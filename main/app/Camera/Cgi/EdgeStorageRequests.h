#pragma once
#include "main/app/Camera/Cgi/CamEditRequest.h"

#include <QString>

// The SD card of a camera that records to its own card, reached through the server with
// the connection settings as they stand in the camera editor. Owned by the recording page.
class EdgeStorageRequest : public CamEditRequest
{
    Q_OBJECT
public:
    explicit EdgeStorageRequest(QObject* parent);

protected:
    // The editor's connection fields as the card requests send them (camId left for the
    // caller); false when a field is missing.
    bool BuildParams(Json::Value& params);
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
