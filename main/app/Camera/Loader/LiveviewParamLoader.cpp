#include "main/app/Camera/Loader/LiveviewParamLoader.h"

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Loader/SaveParamValues.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace SaveParamValues;

namespace {
// The hour of an "HH:MM" text; 0 when the part before the colon is no decimal number.
int HourOf(const QString& text)
{
    bool ok = false;
    const int hour = text.section(QLatin1Char(':'), 0, 0).toInt(&ok, 10);
    return ok ? hour : 0;
}

// One multicast stream's address and ports: as typed while the option is on, else cleared.
void WriteMulticast(Json::Value& json, const QVariantHash& state, bool on, const char* group, const char* video,
                    const char* audio)
{
    if (on) {
        json[group] = Text(state, QString::fromLatin1(group));
        json[video] = Text(state, QString::fromLatin1(video));
        json[audio] = Text(state, QString::fromLatin1(audio));
    } else {
        json[group] = "";
        json[video] = 0;
        json[audio] = 0;
    }
}
} // namespace

LiveviewParamLoader::LiveviewParamLoader(Json::Value* target, CamSaveSource* editor)
{
    if (!target)
        CAM_LOG(LOG_ERROR, "json param for loading is null");
    if (!editor) {
        // Nothing is kept, so LoadSaveParams stops at its first check.
        CAM_LOG(LOG_ERROR, "Full camera edit for loading is null");
        return;
    }
    liveviewEdit = editor->GetStatePage(CamSaveSource::PAGE_LIVEVIEW);
    liveviewAdvEdit = editor->GetStatePage(CamSaveSource::PAGE_LIVEVIEW_ADV);
    if (!liveviewEdit)
        CAM_LOG(LOG_ERROR, "Liveview edit for loading is null");
    if (!liveviewAdvEdit)
        CAM_LOG(LOG_ERROR, "Liveview advanced edit for loading is null");
    this->target = target;
    this->editor = editor;
}

void LiveviewParamLoader::LoadSaveParams()
{
    if (!target) {
        CAM_LOG(LOG_ERROR, "json param for loading is null");
        return;
    }
    if (!liveviewEdit) {
        CAM_LOG(LOG_ERROR, "liveview edit for loading is null");
        return;
    }
    if (!liveviewAdvEdit) {
        CAM_LOG(LOG_ERROR, "liveview advanced edit for loading is null");
        return;
    }
    QVariantHash state = liveviewEdit->ExportState();
    const QVariantHash advanced = liveviewAdvEdit->ExportState();
    for (auto it = advanced.begin(); it != advanced.end(); ++it)
        state.insert(it.key(), it.value());

    const bool liveEnabled = Bool(state, QStringLiteral("multicastEnable"));
    const bool liveChecked = Bool(state, QStringLiteral("enableMulticast"));
    const bool mobileEnabled = Bool(state, QStringLiteral("multicastMobileEnable"));
    const bool mobileChecked = Bool(state, QStringLiteral("enableMulticastMobile"));

    Json::Value& json = *target;
    AbstractCameraEdit* edit = editor->GetSaveEditor();
    QVector<int> profiles = BaseProfileList(json, edit ? edit->GetCamInfo() : nullptr);
    // Saved alone, a camera whose stored list is unusable starts from the first profile for
    // every use rather than writing past a short list.
    if (profiles.isEmpty())
        profiles = DefaultProfileList();
    profiles[0] = Int(state, QStringLiteral("camLiveProfile"));
    profiles[1] = Int(state, QStringLiteral("camMobileProfile"));
    profiles[11] = Int(state, QStringLiteral("advLiveProfile"));
    const QString profileText = JoinProfileList(profiles);
    json["profileSettingList"] = profileText.toStdString();
    json["camLiveMode"] = Int(state, QStringLiteral("camLiveMode"));
    json["camMobileLiveMode"] = Int(state, QStringLiteral("camMobileLiveMode"));
    CAM_LOG(LOG_DEBUG3, "Stream profile = %s", qUtf8Printable(profileText));
    CAM_LOG(LOG_DEBUG3, "Live (enable, check) = (%d, %d)", int(liveEnabled), int(liveChecked));
    CAM_LOG(LOG_DEBUG3, "Mobile (enable, check) = (%d, %d)", int(mobileEnabled), int(mobileChecked));

    json["enableAdvLive"] = Bool(state, QStringLiteral("enableAdvLive"));
    json["advLiveTrigAuto"] = Bool(state, QStringLiteral("advLiveTrigAuto"));
    json["advLiveTrigSingle"] = Bool(state, QStringLiteral("advLiveTrigSingle"));
    json["advLiveTrigEvt"] = Int(state, QStringLiteral("advLiveTrigEvt"));
    json["advLiveMinDuration"] = Int(state, QStringLiteral("advLiveMinDuration"));

    // A checked box that is disabled does not count.
    const bool liveOn = liveEnabled && liveChecked;
    const bool mobileOn = mobileEnabled && mobileChecked;
    json["enableMulticast"] = liveOn;
    json["enableMulticastMobile"] = mobileOn;
    WriteMulticast(json, state, liveOn, "multicastGrpAddr", "multicastVideoPort", "multicastAudioPort");
    WriteMulticast(json, state, mobileOn, "multicastGrpAddrMobile", "multicastVideoPortMobile",
                   "multicastAudioPortMobile");
    json["rtspPathTimeout"] = Int(state, QStringLiteral("rtspPathTimeout"));
}

OptimizationParamLoader::OptimizationParamLoader(Json::Value* target, CamSaveSource* editor) : target(target)
{
    if (editor) {
        generalEdit = editor->GetStatePage(CamSaveSource::PAGE_OPTIMIZATION_GENERAL);
        advancedEdit = editor->GetStatePage(CamSaveSource::PAGE_OPTIMIZATION_ADVANCED);
    }
    if (!generalEdit)
        CAM_LOG(LOG_ERROR, "Optimization edit is null");
    if (!advancedEdit)
        CAM_LOG(LOG_ERROR, "OptimizAdv edit is null");
    if (!target)
        CAM_LOG(LOG_ERROR, "json data for web api is null");
}

int OptimizationParamLoader::GetParamChkList(const QVariantHash& state)
{
    const QString byCamera = GetTextByKey(QStringLiteral("camera_by_camera_settings"));
    const char* keys[] = {"ntpServer", "video_mirror", "video_flip", "video_rotation",
                          "expoCtrl",  "expoMode",     "timeStamp"};
    int mask = 0;
    for (int bit = 0; bit < 7; ++bit) {
        if (state.value(QString::fromLatin1(keys[bit])).toString() != byCamera)
            mask |= 1 << bit;
    }
    return mask;
}

void OptimizationParamLoader::LoadSaveParams()
{
    if (!target) {
        CAM_LOG(LOG_ERROR, "json data to load is null");
        return;
    }
    if (!generalEdit) {
        CAM_LOG(LOG_ERROR, "optimization edit is null");
        return;
    }
    if (!advancedEdit) {
        CAM_LOG(LOG_ERROR, "optimizAdv edit is null");
        return;
    }
    const QVariantHash general = generalEdit->ExportState();
    const QVariantHash advanced = advancedEdit->ExportState();
    const int restartDays = Int(advanced, QStringLiteral("restart_day"));
    const int syncHours = Int(general, QStringLiteral("period_sync_time_hour"));
    auto text = [&](const char* key) { return general.value(QString::fromLatin1(key)).toString(); };

    Json::Value& json = *target;
    json["camParamChkList"] = GetParamChkList(general);
    json["timeServer"] = MapNtpServerFromValue(text("ntpServer")).toStdString();
    json["periodSyncTimeHour"] = syncHours;
    if (syncHours > 0)
        json["lastSyncTime"] = Text(general, QStringLiteral("last_sync_time"));
    json["vdoMirror"] = MapEnableInt(text("video_mirror"));
    json["vdoFlip"] = MapEnableInt(text("video_flip"));
    json["vdoRotation"] = MapVideoRotate(text("video_rotation"));
    json["expCtrl"] = MapExpoCtrl(text("expoCtrl"));
    json["expMode"] = MapDayNightMode(text("expoMode"));
    json["dayBegin"] = HourOf(text("timeFrom"));
    json["dayEnd"] = HourOf(text("timeTo"));
    json["osdStatus"] = MapEnableInt(text("timeStamp"));
    json["osdFormat"] = Int(general, QStringLiteral("osd_format"));
    json["osdPosition"] = MapOsdPosition(text("osd_position"));
    json["restartDay"] = restartDays;
    if (restartDays > 0)
        json["lastRestartTime"] = Text(advancedEdit->ExportState(), QStringLiteral("last_restart_time"));
}
