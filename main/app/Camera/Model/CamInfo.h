#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Model/CapRefreshParams.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// One saved camera as the server reports it (ULVO.Tarnwatch.Camera GetInfo v8, always asked
// of the logged-in server): the camera object is kept as it came and every accessor reads
// its key anew, without copying the object. A key that is missing or of another kind gives
// the accessor's default (and the reader's log line). Keys sit at the top level or under
// "detailInfo", each in one place only. Per-stream accessors take 0 recording, 1 live
// view, 2 mobile; any other stream reads nothing and gives the default.
// Owned by its Qt parent (the editor, app or loader that made it); GUI thread.
namespace CamInfoRead {
struct Record;
}

class CamInfo : public QObject
{
    Q_OBJECT
public:
    // What GetInfo asks for: 0 editor data, 1 event detection, 2 device I/O.
    enum MODE { MODE_EDITOR = 0, MODE_EVENT_DETECTION = 1, MODE_DEVICE_IO = 2 };

    CamInfo(QObject* parent, int mode);
    ~CamInfo() override;

    void SetCamId(int camId);
    // The camera's id on the logged-in server from its id on a recording server.
    void SetCamIdByRecServer(const int& hbId, const int& camIdOnRecServer);
    int GetId() const { return camId; }
    int GetMode() const { return mode; }
    // Emits SigCamInfoBeforeRefresh, then either answers from the kept camera at once
    // (force false, the kept object is this camera's: SigCamInfoRefresh before returning)
    // or loads it, aborting a load still under way; its reply emits SigCamInfoRefresh.
    void Refresh(bool force);
    // The id is valid and a camera object is kept.
    bool IsDataReady() const;
    // The kept camera object (null before the first load).
    const Json::Value& GetJson() const { return camJson; }

    // Identity and connection.
    QString GetName() const;
    QString GetVendor() const;
    QString GetModel() const;
    QString GetFirmware() const;
    QString GetHost() const;
    QString GetPort() const;
    QString GetChannel() const;
    int GetCamIdOnRecServer() const;
    int GetOwnerHbId() const;
    int GetDeviceType() const;
    QString GetUserName() const;
    QString GetPassword() const;
    QString GetSourcePath() const;
    QString GetVideoType() const;
    QString GetAudioType() const;
    QString GetFov() const;
    QString GetMountType() const;
    QString GetTvStandard() const;

    // Streams and encoding.
    QString GetResolution(int stream) const;
    QString GetFps(int stream) const;
    QString GetBitrateCtrl(int stream) const;
    QString GetCbrBitrate(int stream) const;
    QString GetSmartBitrateCtrl(int stream) const;
    QString GetAvgBitrate(int stream) const;
    QString GetQuality(int stream) const;
    QString GetRtspProtocol() const;
    int GetRtspKeepAlive() const;
    int GetRtspPathTimeout() const;
    QString GetCodecOptimization() const;
    bool IsApplyCodecOptimization() const;
    int GetKeyFrameInterval() const;
    bool IsApplyKeyFrameInterval() const;
    bool IsDynamicGop() const;
    bool IsDynamicFps() const;

    // Recording.
    QString GetRecTime() const;
    QString GetPreRecTime() const;
    QString GetPostRecTime() const;
    bool IsRotByDate() const;
    QString GetRotByDate() const;
    bool IsRotBySpace() const;
    QString GetRotBySpace() const;
    QString GetRotOption() const;
    QString GetRecSharePath() const;
    int GetRecStorageStatus() const;
    QString GetRecFolder() const;
    bool IsSetRecFolder() const;
    QString GetRecPrefix() const;
    bool IsSetEvtPrefix() const;
    bool IsDisableRec() const;
    bool IsAudioDisableRec() const;
    int GetCustom1Detect() const;
    int GetCustom2Detect() const;
    int GetCustom1DIDetect() const;
    int GetCustom2DIDetect() const;
    bool IsExtDIEnabled() const;
    int GetExtDIDev() const;
    int GetExtDIPorts() const;
    bool IsAdvContEnabled() const;
    int GetAdvContTrigEvt() const;
    int GetAdvContMinDuration() const;

    // Edge storage.
    bool IsEdgeStorageEnabled() const;
    int GetEdgeRecMode() const;
    int GetEdgeRecDays() const;
    QString GetEdgeRecStartTime() const;
    QString GetEdgeRecStopTime() const;
    QString GetEdgeRetrieveAction() const;

    // Live view and multicast.
    int GetLiveMode() const;
    int GetMobileLiveMode() const;
    bool IsAdvLiveEnabled() const;
    bool IsAdvLiveTrigAuto() const;
    bool IsAdvLiveTrigSingle() const;
    int GetAdvLiveTrigEvt() const;
    int GetAdvLiveMinDuration() const;
    bool IsMulticastEnabled() const;
    QString GetMulticastGrpAddr() const;
    QString GetMulticastVideoPort() const;
    QString GetMulticastAudioPort() const;

    // Camera parameters.
    QString GetTimeServer() const;
    int GetPeriodSyncTimeHour() const;
    QString GetLastSyncTime() const;
    int GetRestartDay() const;
    QString GetLastRestartTime() const;
    QString GetOsdStatus() const;
    int GetOsdFormat() const;
    QString GetOsdPosition() const;
    QString GetDayNightMode() const;
    QString GetExpoCtrl() const;
    QString GetDayBegin() const;
    QString GetDayEnd() const;
    QString GetVideoMirror() const;
    QString GetVideoFlip() const;
    QString GetVideoRotation() const;
    // The bits of "param_chklist": the saved setting is applied to the camera.
    bool IsTimeSyncChecked() const;
    bool IsVideoMirrorChecked() const;
    bool IsVideoFlipChecked() const;
    bool IsVideoRotationChecked() const;
    bool IsExpoCtrlChecked() const;
    bool IsDayNightChecked() const;
    bool IsOsdChecked() const;

    // Event detection capabilities.
    int GetMDCap() const;
    int GetADCap() const;
    int GetTDCap() const;
    int GetPDCap() const;
    int GetPDDepend() const;
    bool HasApplication() const;
    Json::Value GetAppList() const;

    // Digital inputs and outputs.
    int GetDINum() const;
    int GetDONum() const;
    bool IsMultiDI() const;
    bool HasSetDICap() const;
    bool HasSetDOCap() const;

    // Intercom.
    int GetDoorLock() const;
    int GetDoorbell() const;
    int GetRexButton() const;
    QString GetAcsDuration() const;
    bool IsCallingNotifyEnabled() const;
    int GetCallingNotifyDuration() const;
    int GetCallingNotifyAudioSrcId() const;

    // Composite readers.
    QList<int> GetStreamNoList() const;
    QStringList GetStreamNoTextList() const;
    // The stream numbers of the roles record, live and mobile, in that order: the entries of a
    // "uiStmNoList" that lists them, else each role's own key (1 when it is missing).
    QList<int> GetRoleStreamNoList() const;
    QVector<int> GetProfileSettingList() const;
    // Element index of the twelve profile settings; 0 unless there are exactly twelve.
    int GetProfileSetting(int index) const;
    int GetLiveSourceProfile() const;
    int GetMobileSourceProfile() const;
    QHash<int, QString> GetDINameMap() const;
    QHash<int, QString> GetDONameMap() const;
    bool HasDI() const;
    bool HasDO() const;
    QString GetStreamType(const QString& videoType) const;
    // Weekly grids: 7 rows (Sunday first) of 48 half hours, as the JSON has them.
    QList<QList<int>> GetSchedule() const;
    QList<QList<int>> GetEdgeDownloadSchedule() const;
    CapRefreshParams FillCapRefreshParams() const;
    // The camera's settings in save form (CamInfoCopy.cpp); params must be an object or null.
    void FillCopyParams(Json::Value& params) const;
    // Takes the camera of a GetInfo reply's data as a load does (the last object of
    // "cameras"); false, with the record unchanged, when the data holds no camera.
    bool ParseJsonData(const Json::Value& reply);
    // The members read since the camera was taken that were there but could not be read
    // (of another kind, beyond the int range, or a schedule of another shape): their
    // accessors gave the default, which is not the camera's value. Names under
    // "detailInfo" carry that prefix.
    QStringList UnreadableMembers() const { return readFaults; }

signals:
    void SigCamInfoBeforeRefresh();
    void SigCamInfoRefresh(bool blSuccess, const QString& strErrorMsg);

private:
    void FillGetInfoParams(Json::Value& params) const;
    void LoadCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    CamInfoRead::Record Src() const;
    // A weekly grid, noting the member when it is no 7 x 48 grid of ints.
    QList<QList<int>> ReadSchedule(const char* key) const;
    static QList<QList<int>> ParseScheduleList(const Json::Value& array, bool* exact = nullptr);
    void FillEdgeStorageParams(Json::Value& edgeStorage) const;

    int reqId = 0;
    int camId = -1;
    const int mode;
    Json::Value camJson;
    mutable QStringList readFaults;
};
