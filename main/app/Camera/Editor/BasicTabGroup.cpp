/*
 * Runs a save as a chain of web requests in which each callback starts the next step or ends the
 * chain. The dirty state of the pages picks the way: a change on a basic page sends one large
 * request and goes on to the optimization step, otherwise the live-view, intercom and optimization
 * steps follow one another and each passes on when it has nothing to send. Succeed and Fail report
 * the outcome as a status for the window and as SigSaved. No progress is stored, as each step
 * reads the dirty state anew.
 */
#include "main/app/Camera/Editor/BasicTabGroup.h"

#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogMasking.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Loader/LiveviewParamLoader.h"
#include "main/app/Camera/Loader/SaveParamLoader.h"
#include "main/misc/Debug/DebugLogger.h"

#define GROUP_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

namespace {
// The status values go out as the type argument of SigSetStatusWidget and the mask values as its
// mask argument, so the 1 found in both groups does not clash.
enum {
    GROUP_STATUS_LOADING = 0,
    GROUP_STATUS_SUCCESS = 1,
    GROUP_STATUS_CLEAR = 3,
    GROUP_MASK_ON = 1,
    GROUP_MASK_OFF = 2
};
// Sent with the success status alone; the loading and clear statuses pass 0.
constexpr int kSuccessInterval = 5000;
const char kCameraApi[] = "ULVO.Tarnwatch.Camera";

// The request's parameters as one line of a log, secrets masked.
QByteArray ParamsForLog(const Json::Value& params)
{
    // FastWriter ends its text with a newline, which trimmed() takes off to keep the log entry on
    // one line.
    return MaskBodyForLog(QByteArray::fromStdString(Json::FastWriter().write(params)).trimmed());
}

// The pages the camera save request carries; the live-view, intercom and optimization
// pages have requests of their own.
const int kBasicPages[] = {PAGE_DEVICE,         PAGE_VIDEO,    PAGE_DEV_ADV, PAGE_RECORD,
                           PAGE_STREAM_PROFILE, PAGE_SCHEDULE, PAGE_REC_ADV};
} // namespace

BasicTabGroup::BasicTabGroup(FullCameraEdit* fullEdit) : QObject(fullEdit), editor(fullEdit)
{
    // Without an editor the group holds no pages: IsPageDirty then answers false and SaveBasic
    // returns at once.
    if (!fullEdit) {
        GROUP_LOG(LOG_ERROR, "basic tab group get null full camera edit");
        return;
    }
    // Asking for each page creates it: the group holds all of them.
    for (int page :
         {PAGE_DEVICE, PAGE_VIDEO, PAGE_DEV_ADV, PAGE_RECORD, PAGE_STREAM_PROFILE, PAGE_SCHEDULE, PAGE_REC_ADV,
          PAGE_LIVEVIEW, PAGE_LIVEVIEW_ADV, PAGE_INTERCOM, PAGE_OPTIMIZATION, PAGE_OPTIMIZATION_ADV}) {
        // A page the editor cannot make comes back as null and stays out of the group.
        if (CamEditTab* tab = fullEdit->GetPage(page))
            AddRevertable(tab);
    }
}

void BasicTabGroup::Revert()
{
    if (editor)
        editor->Refresh();
}

bool BasicTabGroup::IsPageDirty(int page) const
{
    // A page that does not exist counts as unchanged, so the save steps pass over it.
    CamEditTab* tab = editor ? editor->GetPage(page) : nullptr;
    return tab && tab->IsDirty();
}

void BasicTabGroup::Save()
{
    emit SigSetStatusWidget(GROUP_STATUS_LOADING, TranslateTextKey("tq_common_common_saving"), GROUP_MASK_ON, 0);
    SaveBasic();
}

void BasicTabGroup::SaveBasic()
{
    if (!editor)
        return;
    bool dirty = false;
    // IsPageDirty stands left of the ||, so every page is asked even after one was found changed.
    for (int page : kBasicPages)
        dirty = IsPageDirty(page) || dirty;
    // With no basic page changed, the smaller requests take over from here.
    if (!dirty) {
        SaveLiveview();
        return;
    }
    Json::Value params(Json::objectValue);
    params["actFromHost"] = false;
    // A reference into params: what the loaders write through &data lands in the request itself.
    Json::Value& data = params["data"];
    data = Json::Value(Json::objectValue);
    data["camServerId"] = 0;
    data["camId"] = editor->GetCamId();
    data["blEditBeforeEn"] = false;
    SaveParamLoader(&data, editor).Load();
    // The live-view settings travel along whether or not their pages changed, which lets the
    // callback skip SaveLiveview.
    LiveviewParamLoader(&data, editor).LoadSaveParams();
    GROUP_LOG(LOG_DEBUG3, "Camera save params = '%s'", ParamsForLog(params).constData());
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"), 1, 0, params,
               DestructiblePtr(), MakeCustomCallback(this, &BasicTabGroup::SaveBasicCallback));
}

void BasicTabGroup::SaveBasicCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    GROUP_LOG(LOG_INFO, "Cam save all callback, success = [%d]", success ? 1 : 0);
    if (!success) {
        // The chain stops here, so changes on the optimization pages are not sent.
        Fail(data);
        return;
    }
    // The live-view and intercom settings went with the camera's.
    SaveOptimization();
}

void BasicTabGroup::SaveLiveview()
{
    // A true answer from IsPageDirty also proves that the editor exists, so the lines below use it
    // without a test of their own.
    if (!IsPageDirty(PAGE_LIVEVIEW) && !IsPageDirty(PAGE_LIVEVIEW_ADV)) {
        SaveIntercom();
        return;
    }
    Json::Value params(Json::objectValue);
    // This request names its camera under "cameraIds", the intercom and optimization requests
    // under "id".
    params["cameraIds"] = editor->GetCamId();
    LiveviewParamLoader(&params, editor).LoadSaveParams();
    GROUP_LOG(LOG_DEBUG3, "Liveview save params = '%s'", ParamsForLog(params).constData());
    SendWebApi(QLatin1String(kCameraApi), QStringLiteral("SaveLiveviewParam"), 8, 0, params, DestructiblePtr(),
               MakeCustomCallback(this, &BasicTabGroup::SaveLiveviewCallback));
}

void BasicTabGroup::SaveLiveviewCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    GROUP_LOG(LOG_INFO, "Liveview save callback, success = [%d]", success ? 1 : 0);
    if (success)
        SaveIntercom();
    else
        Fail(data);
}

void BasicTabGroup::SaveIntercom()
{
    CameraCapInfo* cap = editor ? editor->GetCapInfo() : nullptr;
    // A changed intercom page is passed over when the current capability reports no intercom; a
    // missing editor gives a null capability and ends in the same branch.
    if (!cap || !cap->IsIntercom() || !IsPageDirty(PAGE_INTERCOM)) {
        SaveOptimization();
        return;
    }
    GROUP_LOG(LOG_DEBUG, "Saving intercom");
    Json::Value params(Json::objectValue);
    params["id"] = editor->GetCamId();
    SaveParamLoader(&params, editor).LoadIntercomSaveParams();
    GROUP_LOG(LOG_DEBUG3, "Sending intercom save web api, params = [%s]", ParamsForLog(params).constData());
    SendWebApi(QLatin1String(kCameraApi), QStringLiteral("Save"), 9, 0, params, DestructiblePtr(),
               MakeCustomCallback(this, &BasicTabGroup::SaveIntercomCallback));
}

void BasicTabGroup::SaveIntercomCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    GROUP_LOG(LOG_INFO, "Intercom save callback, success = [%d]", success ? 1 : 0);
    if (success)
        SaveOptimization();
    else
        Fail(data);
}

void BasicTabGroup::SaveOptimization()
{
    if (!editor)
        return;
    if (!IsPageDirty(PAGE_OPTIMIZATION) && !IsPageDirty(PAGE_OPTIMIZATION_ADV)) {
        // Reached with nothing left to send, also when no request was sent at all: saving an
        // unchanged editor reports success.
        Succeed();
        return;
    }
    Json::Value params(Json::objectValue);
    params["id"] = editor->GetCamId();
    OptimizationParamLoader(&params, editor).LoadSaveParams();
    GROUP_LOG(LOG_DEBUG3, "Optimization save params = [%s]", ParamsForLog(params).constData());
    // The same API method and version as the intercom save; the two differ only in the parameters
    // their loaders fill in.
    SendWebApi(QLatin1String(kCameraApi), QStringLiteral("Save"), 9, 0, params, DestructiblePtr(),
               MakeCustomCallback(this, &BasicTabGroup::SaveOptimizationCallback));
}

void BasicTabGroup::SaveOptimizationCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    GROUP_LOG(LOG_INFO, "Optimization save callback, success = [%d]", success ? 1 : 0);
    if (success)
        Succeed();
    else
        Fail(data);
}

void BasicTabGroup::Succeed()
{
    // The status that takes the mask down goes out before SigSaved, here and in Fail.
    emit SigSetStatusWidget(GROUP_STATUS_SUCCESS, TranslateTextKey("tq_common_setting_applied"), GROUP_MASK_OFF,
                            kSuccessInterval);
    emit SigSaved(true, QString());
}

void BasicTabGroup::Fail(const Json::Value& data)
{
    // The status carries no text on failure; the server's message goes out with SigSaved instead.
    emit SigSetStatusWidget(GROUP_STATUS_CLEAR, QString(), GROUP_MASK_OFF, 0);
    emit SigSaved(false, GetErrorMsg(data));
}
