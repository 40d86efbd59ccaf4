#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QImage>
#include <QObject>
#include <QString>

class CamInfo;
class CapRefreshParams;

// Fetches one still picture of a camera through the logged-in server: by connection
// parameters (the camera need not be saved yet), or by the ids of a saved camera, whose
// stored settings are read afresh first. One request at a time: a new one aborts the one
// under way. Owned by its Qt parent; GUI thread.
class SnapshotLoader : public QObject
{
    Q_OBJECT
public:
    // serverId: the recording server the camera belongs to (0: the logged-in server).
    SnapshotLoader(QObject* parent, const int& serverId);
    ~SnapshotLoader() override;

    void LoadSnapshot(const int& serverId, const int& camIdOnServer);
    void LoadSnapshot(const CapRefreshParams& params);
    // Created on first use, with the loader as parent.
    CamInfo* GetCamInfo();
    void LoadSnapshotBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    // The request's parameters for this loader's server, as sent.
    Json::Value BuildParams(const CapRefreshParams& params) const;
    // The picture of a reply's data: null when "img" holds no picture, or one larger than
    // any camera takes.
    static QImage DecodeImage(const Json::Value& data);

signals:
    // Empty text on success; the image is null when nothing could be decoded.
    void SigLoaded(QString strErrorMessage, QImage SnapshotImage);

protected slots:
    void SlotCamInfoRefresh(bool blSuccess, QString strErrorMessage);

private:
    int serverId = 0;
    int reqId = 0;
    int loads = 0; // requests sent: a picture decoded for an earlier one is dropped
    CamInfo* camInfo = nullptr;
};
