#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The typed records of one camera model's capability, read from a capability reply (an
// object whose "camCap" array holds the camera cap object at element 0; "userDefineReso"
// sits on the reply itself). Plain values, copied freely by the edit commands. A fill
// overwrites every scalar; a list whose key a later reply lacks keeps what it held (the
// list-reader rule below), while the lists built from masks and counts are rebuilt on
// every fill. Malformed members fall back to the defaults; nothing throws.

using CamIdNameList = QList<QPair<int, QString>>;

struct CamDeviceCap
{
    CamDeviceCap();
    int deviceType = 1;
    bool isRemovableLens = false;
    bool hasTvStd = false;
    bool audioCap = false;
    bool hasMobileStream = false;
    QString defPort = QStringLiteral("80");
    int stmFisheyeType = 0;
    int streamCnt = 0;
    int defAudio = 0;
    QString defUser;
    QString defPass;
    QList<int> mountTypeList;
    QStringList channelList;
    QStringList audioList;
    QStringList videoFormatList;
    QString userDefineReso;
    QString informationHint;
};

struct CamStreamCap
{
    CamStreamCap();
    bool hasDynamicGop = false;
    bool hasDynamicFps = false;
    bool blKeyFrameList = false;
    int keyFrameMax = -1;
    int keyFrameMin = -1;
    int keyFrameType = 0;
    QString defRtspProtocol;
    QString defRtspKeepAlive;
    QString defCodecOptimization;
    QStringList rtspProtocolList;
    QStringList rtspKeepAliveList;
    QStringList codecOptimizationList;
    QStringList keyFrameList;
    QList<int> rtspProtocolOrder;
};

struct CamEdgeStgCap
{
    CamEdgeStgCap();
    bool hasEdgeStg = false;
    bool hasPreRec = false;
    bool hasPostRec = false;
    bool edgeStgSetDay = true;
    bool edgeStgSetTime = true;
    bool edgeStgFormat = true;
    bool edgeStgCheckSpace = true;
    QList<int> defTrigModeList;
    QList<int> trigModeList;
    QStringList clipLenList;
    QStringList preRecList;
    QStringList postRecList;
    QStringList retrieveList;
    QString defClipLen;
    QString defPreRec;
    QString defPostRec;
    QStringList stdClipLenList;
    QStringList stdPreRecList;
    QStringList stdPostRecList;
};

struct CamParamCap
{
    bool camParamCap = false;
    bool ntpCap = false;
    bool mirrorCap = false;
    bool flipCap = false;
    bool hasRotation = false;
    bool hasExposureCtrl = false;
    bool hasExposureMode = false;
    bool osdCap = false;
    bool hasOsdFormat = false;
    bool hasOsdPosition = false;
    bool forceSyncTimeCap = false;
    QStringList ntpServerList;
    QStringList rotationList;
    QStringList exposureCtrlList;
    QStringList exposureModeList;
    QStringList osdFormatList;
    QStringList osdPositionList;
    QString defExpMode;
    QString defExpCtrl;
    QString defOsdFormat;
    QString defOsdPosition;
    int forceRestartTime = 0;
};

struct CamIOCountCap
{
    bool hasDI = false;
    bool hasDO = false;
    bool multiDI = false;
    int DINum = 0;
    int DONum = 0;
};

struct CamIOPortCap
{
    bool blIntercom = false;
    CamIdNameList relayPortList;
    CamIdNameList doorbellList;
    CamIdNameList diList;
};

// The list readers. Each looks at json[key] first: a missing key, or a value that is
// neither an array nor null, leaves the list as it was; otherwise the list is rebuilt.
// Ints: int elements, and the first element of array elements when it is an int.
void GetIntListByKey(const Json::Value& json, const char* key, QList<int>& list);
// Texts: element 0 of every array element, an int written in decimal or a string; other
// elements are skipped with a warning.
void GetStringListByKey(const Json::Value& json, const char* key, QStringList& list);
// The string member itemKey of every element, "" where it has none.
void GetStringListBySubKey(const Json::Value& json, const char* listKey, const char* itemKey, QStringList& list);

// The camera cap object of a reply (element 0 of "camCap"), or null.
const Json::Value& CameraCapOfReply(const Json::Value& reply);

// One fill per record, from a whole capability reply.
void FillDeviceCap(const Json::Value& reply, CamDeviceCap& cap);
void FillStreamCap(const Json::Value& reply, CamStreamCap& cap);
void FillEdgeStgCap(const Json::Value& reply, CamEdgeStgCap& cap);
void FillCamParamCap(const Json::Value& reply, CamParamCap& cap);
void FillIOCountCap(const Json::Value& reply, CamIOCountCap& cap);
void FillIOPortCap(const Json::Value& reply, CamIOPortCap& cap);

// "[Disable]": the audio list's first entry, and the one entry of a camera without audio.
QString AudioDisableEntry();
// The keep-alive entry marked as the default, e.g. "OPTIONS (Default)".
QString DefaultKeepAliveEntry(int keepAlive);
