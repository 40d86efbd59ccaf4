#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/app/Camera/Model/CapRefreshParams.h"

#include <QObject>
#include <QString>
#include <QStringList>

class AbstractCameraEdit;

enum CAMERA_CAP_REFETCH_STATE { CAM_CAP_REFETCH_OK = 0, CAM_CAP_REFETCH_FAILED = 1 };

// The capability source types: the server's model list, a probe of the camera, a camera
// given by its stream path alone.
enum CAMERA_CAP_TYPE { CAM_CAP_TYPE_MODEL_LIST = 0, CAM_CAP_TYPE_PROBE = 1, CAM_CAP_TYPE_USER_DEFINED = 2 };

// The base of the capability sources: gathers the request parameters (from the editor's
// widgets or a parameter record), fetches ULVO.Tarnwatch.CameraCap, keeps each reply so that
// returning to a camera already seen needs no request, parses the current reply into the
// six records and answers questions about the current camera cap object. Owned by its
// editor (the Qt parent); GUI thread; replies reach it there and are dropped once it is gone.
class CameraCapInfo : public QObject
{
    Q_OBJECT
public:
    explicit CameraCapInfo(QObject* parent);
    ~CameraCapInfo() override;

    // The editor whose widgets LoadParams() reads: the parent when it is a camera editor,
    // until this replaces it.
    virtual void SetCameraEdit(AbstractCameraEdit* cameraEdit);
    // The streaming protocol of a video type from the cap's "videoCapList"; "" when unlisted.
    virtual QString GetVideoStmProtocol(const QString& videoType);
    // A reply for the current parameters is kept.
    virtual bool IsJsonFetched() = 0;
    // The records may be read.
    virtual bool IsDataReady() = 0;
    virtual int GetCapType() const = 0;
    // The recording server the request of Refetch goes to.
    virtual int GetServerId() const;
    virtual QString GetCapMethod() const = 0;
    virtual void LoadParams() = 0;
    virtual void LoadParams(const CapRefreshParams& params) = 0;
    virtual bool CheckParams() = 0;
    // The camera cap object of the current parameters; null when none is known.
    virtual const Json::Value& GetCurrentCameraCap() = 0;
    // The kept reply of the current parameters (created null when missing).
    virtual Json::Value& GetCapJson() = 0;
    virtual void SetCapJson(const Json::Value& reply) = 0;
    virtual void ParseDeviceCap(const Json::Value& reply);
    virtual void ParseStreamCap(const Json::Value& reply);
    virtual void ParseEdgeStgCap(const Json::Value& reply);
    virtual void ParseCamParamCap(const Json::Value& reply);
    virtual void ParseIOCountCap(const Json::Value& reply);
    virtual void ParseIOPortCap(const Json::Value& reply);
    virtual void ParseCapInfo();

    // Loads the parameters from the editor and brings the records up to date: at once from
    // a kept reply (SigBeforeRefetch, SigRefetch(0); false), or with a request (true).
    bool Refetch();
    // The same from a record, always to the logged-in server and never aborted by Refetch;
    // the outcome arrives through SigRefreshed.
    void Refresh(const CapRefreshParams& params);

    const CamDeviceCap& GetDeviceCap() const { return deviceCap; }
    const CamStreamCap& GetStreamCap() const { return streamCap; }
    const CamEdgeStgCap& GetEdgeStgCap() const { return edgeStgCap; }
    const CamParamCap& GetCamParamCap() const { return camParamCap; }
    const CamIOCountCap& GetIOCountCap() const { return ioCountCap; }
    const CamIOPortCap& GetIOPortCap() const { return ioPortCap; }
    // The parameters of the last load (an object; null before the first).
    const Json::Value& GetParams() const { return params; }

    // Questions on the current camera cap object.
    bool HasTDCap();
    bool HasADCap();
    bool HasPDCap();
    bool HasAcapCap();
    bool HasDoorbell();
    bool IsIntercom() const;
    bool IsMultiDI();
    bool IsSingleStream();
    int GetDINum();
    QStringList GetFirmwareList();
    // Whether a channel or field of view (item) shows for a mount type's display text.
    bool GetMntTypeDispMode(const QString& mountType, const QString& item);
    // The cap as compact JSON text, "" when there is none: what the rule engine is given.
    QString GetCurrentCameraCapStr();
    QStringList GetTvStandardList();

signals:
    void SigBeforeRefetch();
    void SigRefetch(CAMERA_CAP_REFETCH_STATE State);
    void SigBeforeRefresh();
    void SigRefreshed(bool blSuccess);

protected:
    void CapCallback(bool ok, const Json::Value& reply, const Json::Value& request, DestructiblePtr custom);
    int SendCapRequest(int serverId);
    // The lenient int of a cap member as the server's readers take it (absent: 0); a
    // member that does not convert counts as 0 and is logged.
    int CapMemberAsInt(const char* key);

    AbstractCameraEdit* editor = nullptr;
    int pendingReqId = 0;
    Json::Value params;
    const Json::Value nullCap;
    CamDeviceCap deviceCap;
    CamStreamCap streamCap;
    CamEdgeStgCap edgeStgCap;
    CamParamCap camParamCap;
    CamIOCountCap ioCountCap;
    CamIOPortCap ioPortCap;
};

Q_DECLARE_METATYPE(CAMERA_CAP_REFETCH_STATE)
