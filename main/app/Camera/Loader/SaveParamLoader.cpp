#include "main/app/Camera/Loader/SaveParamLoader.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Loader/SaveParamValues.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVariantList>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace SaveParamValues;

namespace {
// Record, live view and mobile: the keys each stream's settings go under.
struct StreamKeys
{
    const char* name;
    const char* resolution;
    const char* fps;
    const char* bitrateCtrl;
    const char* smartBitrateCtrl;
    const char* cbrBitrate;
    const char* quality;
    const char* avgBitrate;
};

const StreamKeys kStreamKeys[] = {
    {"record", "camResolution", "camFps", "camRecBitrateCtrl", "camRecSmartBitrateCtrl", "camRecCbrBitrate",
     "camQuality", "camRecAvgBitrate"},
    {"live", "camLiveResolution", "camLiveFps", "camLiveBitrateCtrl", "camLiveSmartBitrateCtrl", "camLiveCbrBitrate",
     "camLiveQuality", "camLiveAvgBitrate"},
    {"mobile", "camMobileResolution", "camMobileFps", "camMobileBitrateCtrl", "camMobileSmartBitrateCtrl",
     "camMobileCbrBitrate", "camMobileQuality", "camMobileAvgBitrate"},
};

bool IsSmartCodec(const QString& videoType)
{
    return videoType == QLatin1String("H.264+") || videoType == QLatin1String("H.265+");
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}
} // namespace

SaveParamLoader::SaveParamLoader(Json::Value* target, CamSaveSource* editor) : target(target), editor(editor)
{
    if (!editor)
        CAM_LOG(LOG_ERROR, "Full camera edit is null");
    if (!target)
        CAM_LOG(LOG_ERROR, "Json data for web api is null");
}

bool SaveParamLoader::CanLoad() const
{
    if (!target)
        CAM_LOG(LOG_ERROR, "Json data to load is null");
    if (!editor)
        CAM_LOG(LOG_ERROR, "Full camera edit is null");
    return target && editor && editor->GetSaveEditor();
}

bool SaveParamLoader::ExportPage(int page, QVariantHash& state)
{
    CamStatePage* source = editor->GetStatePage(CamSaveSource::PAGE(page));
    if (!source) {
        CAM_LOG(LOG_ERROR, "Editor page '%d' to save is null", page);
        return false;
    }
    state = source->ExportState();
    return true;
}

void SaveParamLoader::Load()
{
    if (!CanLoad())
        return;
    using Writer = void (SaveParamLoader::*)(Json::Value&, const QVariantHash&);
    // Pages 1 and 3 both write camFolder and camPrefix, pages 1 and 2 camVideoType: the later
    // page's value stands.
    const std::pair<int, Writer> pages[] = {
        {CamSaveSource::PAGE_DEVICE, &SaveParamLoader::LoadDeviceState},
        {CamSaveSource::PAGE_VIDEO, &SaveParamLoader::LoadVideoState},
        {CamSaveSource::PAGE_RECORD, &SaveParamLoader::LoadRecordState},
        {CamSaveSource::PAGE_STREAM_PROFILE, &SaveParamLoader::LoadStreamProfileState},
        {CamSaveSource::PAGE_SCHEDULE, &SaveParamLoader::LoadScheduleState},
        {CamSaveSource::PAGE_DEV_ADV, &SaveParamLoader::LoadDevAdvState},
        {CamSaveSource::PAGE_REC_ADV, &SaveParamLoader::LoadRecAdvState},
        {CamSaveSource::PAGE_INTERCOM, &SaveParamLoader::LoadIntercomState},
    };
    for (const auto& page : pages) {
        QVariantHash state;
        if (ExportPage(page.first, state))
            (this->*page.second)(*target, state);
    }
}

void SaveParamLoader::LoadIntercomSaveParams()
{
    if (!CanLoad())
        return;
    QVariantHash state;
    if (ExportPage(CamSaveSource::PAGE_INTERCOM, state))
        LoadIntercomState(*target, state);
}

void SaveParamLoader::LoadDeviceState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading device state to json data");
    AbstractCameraEdit* edit = editor->GetSaveEditor();
    const QString vendor = state.value(QStringLiteral("camVendor")).toString();
    const QString model = state.value(QStringLiteral("camModel")).toString();
    const QString firmware = state.value(QStringLiteral("camFirmware")).toString();
    const std::string name = Text(state, QStringLiteral("camName"));
    json["camFirmware"] = Utf8(firmware);
    json["camName"] = name;
    // The record folder and the event prefix follow the name unless the recording page
    // names its own.
    json["camFolder"] = name;
    json["camPrefix"] = name;
    json["camIP"] = Text(state, QStringLiteral("camIP"));
    json["camPort"] = Text(state, QStringLiteral("camPort"));
    json["camDevice"] = Utf8(firmware.isEmpty() ? QStringLiteral("%1 %2").arg(vendor, model)
                                                : QStringLiteral("%1 %2|%3").arg(vendor, model, firmware));
    json["camMountType"] = Utf8(QString::number(MapMountType(state.value(QStringLiteral("camMountType")).toString())));
    json["camChannel"] = Text(state, QStringLiteral("camChannel"));
    const QString sourcePath = state.value(QStringLiteral("camSourcePath")).toString();
    json["camSourcePath"] =
        Utf8(sourcePath.isEmpty() ? GetTextByKey(QStringLiteral("camera_camera_default_path")) : sourcePath);
    json["camUserName"] = Text(state, QStringLiteral("camUserName"));
    json["camPassWord"] = Text(state, QStringLiteral("camPassWord"));
    json["camTvStandard"] = MapTvStandard(state.value(QStringLiteral("camTvStandard")).toString());
    CameraCapInfo* capInfo = edit->GetCapInfo();
    json["camUserDefineReso"] = Utf8(capInfo ? capInfo->GetDeviceCap().userDefineReso : QString());
    // A user-defined camera being added takes its video type from the device page's own combo.
    if (editor->GetSaveMode() == CamSaveSource::MODE_ADD && edit->IsCurrentCameraUserDefined())
        json["camVideoType"] = Text(state, QStringLiteral("camVideoType"));
}

void SaveParamLoader::LoadVideoState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading video state to json data");
    AbstractCameraEdit* edit = editor->GetSaveEditor();
    CameraCapInfo* capInfo = edit->GetCapInfo();
    const bool streamsOffered = capInfo && capInfo->GetDeviceCap().streamCnt > 0;
    const QString videoType = state.value(QStringLiteral("camVideoType")).toString();
    const bool smartCodec = IsSmartCodec(videoType);

    if (editor->GetSaveMode() == CamSaveSource::MODE_EDIT || !edit->IsCurrentCameraUserDefined())
        json["camVideoType"] = Utf8(videoType);
    QString protocolType;
    if (smartCodec)
        protocolType = videoType.left(videoType.size() - 1);
    else if (json.isMember("camVideoType") && json["camVideoType"].isString())
        protocolType = QString::fromStdString(json["camVideoType"].asString());
    json["camStreamingType"] = Utf8(capInfo ? capInfo->GetVideoStmProtocol(protocolType) : QString());
    json["camAudioType"] = MapAudioType(state.value(QStringLiteral("camAudioType")).toString());
    json["camFov"] = Text(state, QStringLiteral("camFov"));
    json["camIsEnableAudio"] = json["camAudioType"].asInt() >= 1;

    const int stmNos[] = {MapStreamNo(state.value(QStringLiteral("camRecStreamNo")).toString()),
                          MapStreamNo(state.value(QStringLiteral("camLiveStreamNo")).toString()),
                          MapStreamNo(state.value(QStringLiteral("camMobileStreamNo")).toString())};
    const char* invalidLogs[] = {"Record stream no invalid '%d'", "Live stream no invalid '%d'",
                                 "Mobile stream no invalid '%d'"};
    for (int i = 0; i < 3; ++i) {
        if (stmNos[i] < 1 || stmNos[i] > 4)
            CAM_LOG(LOG_ERROR, invalidLogs[i], stmNos[i]);
    }
    CAM_LOG(LOG_DEBUG3, "(High, Balanced, Low) = (%d, %d, %d)", stmNos[0], stmNos[1], stmNos[2]);
    json["uiStmNoList"] = Utf8(QStringLiteral("%1,%2,%3").arg(stmNos[0]).arg(stmNos[1]).arg(stmNos[2]));
    json["camRecStreamNo"] = streamsOffered ? stmNos[0] : 0;
    json["camLiveStreamNo"] = streamsOffered ? stmNos[1] : 0;
    json["camMobileStreamNo"] = streamsOffered ? stmNos[2] : 0;

    const QVariantList profiles = state.value(QStringLiteral("camStmProfileList")).toList();
    for (int stream = 0; stream < 3; ++stream) {
        const int index = stmNos[stream] - 1;
        if (index < 0 || index >= profiles.size())
            continue;
        LoadStreamParams(json, profiles.at(index).toHash(), stmNos[stream], stream, smartCodec);
    }
}

void SaveParamLoader::LoadStreamParams(Json::Value& json, const QVariantHash& profile, int stmNo, int stream,
                                       bool smartCodec)
{
    const StreamKeys& keys = kStreamKeys[stream];
    CAM_LOG(LOG_DEBUG3, "Retrieving %s stream params", keys.name);
    RbCameraSelector* rules = editor->GetSaveEditor()->GetRuleEngine();
    const bool cbrList = rules && rules->GetCbrListCap(stmNo);
    const bool smart = smartCodec && rules && rules->IsSmartBitRate(stmNo);
    const int bitrateCtrl = MapBitrateCtrl(profile.value(QStringLiteral("camBitRateCtrl")).toString());

    json[keys.resolution] = Text(profile, QStringLiteral("camReso"));
    json[keys.fps] = Text(profile, QStringLiteral("camFps"));
    json[keys.bitrateCtrl] = smart ? 4 : bitrateCtrl;
    json[keys.smartBitrateCtrl] = smart ? bitrateCtrl : 0;
    const QString cbrKey = smart ? QStringLiteral("camMaxBitrate")
                                 : (cbrList ? QStringLiteral("camCbrList") : QStringLiteral("camCbrRange"));
    bool cbrOk = false;
    json[keys.cbrBitrate] = TextAsInt(profile.value(cbrKey), &cbrOk);
    json[keys.quality] = Text(profile, QStringLiteral("camVbrQuality"));
    bool avgOk = false;
    json[keys.avgBitrate] = TextAsInt(profile.value(QStringLiteral("camAverageBitrate")), &avgOk);
    if (stream == 0 && (!cbrOk || !avgOk))
        CAM_LOG(LOG_ERROR, "Record stream avg or cbr rate convert to int failed");
    else if (stream == 1 && !cbrOk)
        CAM_LOG(LOG_ERROR, "Live stream cbr rate convert to int failed");
    else if (stream == 2 && !cbrOk)
        CAM_LOG(LOG_ERROR, "Mobile stream cbr rate convert to int failed");
}

void SaveParamLoader::LoadRecordState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading record state to json data");
    const bool setFolder = Bool(state, QStringLiteral("camIsSetRecFolder"));
    const bool setPrefix = Bool(state, QStringLiteral("camIsSetEvtPrefix"));
    json["edgeStgEnabled"] = Bool(state, QStringLiteral("edgeStgEnabled"));
    json["edgeStgRecMode"] = Int(state, QStringLiteral("edgeStgRecMode"));
    json["edgeStgRecDays"] = Int(state, QStringLiteral("edgeStgRecDays"));
    json["edgeStgRecStartTime"] = Text(state, QStringLiteral("edgeStgRecStartTime"));
    json["edgeStgRecStopTime"] = Text(state, QStringLiteral("edgeStgRecStopTime"));
    json["edgeStgRetrieve"] = MapEdgeRetrieve(state.value(QStringLiteral("edgeStgRetrieve")).toString());
    json["camRecTime"] = Text(state, QStringLiteral("camRecTime"));
    json["camPreRecTime"] = Text(state, QStringLiteral("camPreRecTime"));
    json["camPostRecTime"] = Text(state, QStringLiteral("camPostRecTime"));
    json["camIsSetRecFolder"] = setFolder;
    json["camIsSetEvtPrefix"] = setPrefix;
    if (setFolder)
        json["camFolder"] = Text(state, QStringLiteral("camFolder"));
    if (setPrefix)
        json["camPrefix"] = Text(state, QStringLiteral("camPrefix"));
    json["camRecSharePath"] = Text(state, QStringLiteral("camRecSharePath"));
    json["camIsRotByDate"] = Bool(state, QStringLiteral("camIsRotByDate"));
    json["camRotByDate"] = Text(state, QStringLiteral("camRotByDate"));
    json["camIsRotBySpace"] = Bool(state, QStringLiteral("camIsRotBySpace"));
    json["camRotBySpace"] = Text(state, QStringLiteral("camRotBySpace"));
}

void SaveParamLoader::LoadStreamProfileState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading stream profile state to json data");
    QVector<int> list = BaseProfileList(json, editor->GetSaveEditor()->GetCamInfo());
    if (list.isEmpty()) {
        // Without a usable stored list the profiles are not known: every use takes the
        // first, and the advanced continuous recording is left as saved.
        json["profileSettingList"] = Utf8(JoinProfileList(DefaultProfileList()));
        return;
    }
    for (int position = 2; position <= 10; ++position)
        list[position] = Int(state, QString::number(position));
    json["profileSettingList"] = Utf8(JoinProfileList(list));
    json["enableAdvCont"] = Bool(state, QStringLiteral("enableAdvCont"));
    json["advContTrigEvt"] = Int(state, QStringLiteral("advContTrigEvt"));
    json["advContMinDuration"] = Int(state, QStringLiteral("advContMinDuration"));
}

void SaveParamLoader::LoadScheduleState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading schedule state to json data");
    json["camSchedule"] = Text(state, QStringLiteral("camSchedule"));
    json["edgeStgDownloadSch"] = Text(state, QStringLiteral("edgeStgDownloadSch"));
    for (const char* key : {"custom1Detect", "custom1DIDetect", "custom2Detect", "custom2DIDetect"})
        json[key] = Int(state, QString::fromLatin1(key));
}

void SaveParamLoader::LoadDevAdvState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading advance state to json data");
    json["camRtspProtocol"] = MapRtspProtocol(state.value(QStringLiteral("camRtspProtocol")).toString());
    json["camRtspKeepAlive"] = Int(state, QStringLiteral("camRtspKeepAlive"));
    // The page leaves out the keys of the options its disabled widgets hide.
    if (state.contains(QStringLiteral("camApplyCodecOptimization"))) {
        json["camApplyCodecOptimization"] = Bool(state, QStringLiteral("camApplyCodecOptimization"));
        json["camCodecOptimization"] = Text(state, QStringLiteral("camCodecOptimization"));
    }
    if (state.contains(QStringLiteral("camApplyKeyFrameInterval"))) {
        const bool apply = Bool(state, QStringLiteral("camApplyKeyFrameInterval"));
        json["camApplyKeyFrameInterval"] = apply;
        if (apply)
            json["camKeyFrameInterval"] = Int(state, QStringLiteral("camKeyFrameInterval"));
    }
    if (state.contains(QStringLiteral("camDynamicGop")))
        json["camDynamicGop"] = Bool(state, QStringLiteral("camDynamicGop"));
    if (state.contains(QStringLiteral("camDynamicFps")))
        json["camDynamicFps"] = Bool(state, QStringLiteral("camDynamicFps"));
    json["blThirdStreamProfile"] = Bool(state, QStringLiteral("blThirdStreamProfile"));
}

void SaveParamLoader::LoadRecAdvState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading record advance state to json data");
    json["blDisableRec"] = Bool(state, QStringLiteral("blDisableRec"));
    json["camRotOption"] = MapRotPolicy(state.value(QStringLiteral("camRotOption")).toString());
    json["blAudioDisableRec"] = Bool(state, QStringLiteral("blAudioDisableRec"));
    json["blEnableExtDI"] = Bool(state, QStringLiteral("blEnableExtDI"));
    json["extDIDev"] = Int(state, QStringLiteral("extDIDev"));
    json["extDIPorts"] = Int(state, QStringLiteral("extDIPorts"));
}

void SaveParamLoader::LoadIntercomState(Json::Value& json, const QVariantHash& state)
{
    CAM_LOG(LOG_DEBUG, "Loading intercom edit state to json data");
    json["doorLock"] = Int(state, QStringLiteral("doorLock"));
    json["doorbell"] = Int(state, QStringLiteral("doorbell"));
    json["rexButton"] = Int(state, QStringLiteral("rexButton"));
    json["acsDuration"] = Text(state, QStringLiteral("acsDuration"));
    json["enableCallingNotify"] = Bool(state, QStringLiteral("enableCallingNotify"));
    json["CallingNotifyAdoSrcId"] = Int(state, QStringLiteral("callingNotifyAudioPatternId"));
    // The duration field shows "--" (and exports nothing) while no duration applies.
    json["CallingNotifyDuration"] = Int(state, QStringLiteral("callingNotifyAudioDuration"));
}
