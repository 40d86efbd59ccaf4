/*
 * Turns the JSON list of a camera's applications into menu options and sets which options of an
 * event field are visible. CameraApplicationOptions touches no widget: it takes the first id and
 * the highest index from its caller, so fields with different id layouts can share it.
 * ShowCameraEventOptions switches the built-in options by capability, then adds the application
 * options on top.
 */
#include "main/app/Camera/Command/Events/CameraAppOptions.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoMenuField.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtGlobal>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

QList<CameraAppOption> CameraApplicationOptions(const Json::Value& list, quint32 firstId, int maxIndex)
{
    QList<CameraAppOption> options;
    if (!list.isArray())
        return options;
    for (const Json::Value& app : list) {
        // Entries without a true boolean "asEvent" are passed over silently, while a bad index
        // further down is logged.
        if (!app.isObject() || !app["asEvent"].isBool() || !app["asEvent"].asBool())
            continue;
        const Json::Value& idxValue = app["idx"];
        if (!idxValue.isNull() && !idxValue.isIntegral()) {
            CMD_LOG(LOG_ERROR, "application index is not a number: no option");
            continue;
        }
        // An unsigned index is read in its own width: past the signed 64 bits the signed
        // reading would throw.
        if (idxValue.isUInt() && idxValue.asUInt64() > Json::UInt64(qMax(0, maxIndex))) {
            CMD_LOG(LOG_ERROR, "application index '%llu' out of 0 to %d: no option",
                    static_cast<unsigned long long>(idxValue.asUInt64()), maxIndex);
            continue;
        }
        // A missing index counts as 0, which gives the application firstId itself. A negative
        // result is refused by the test below.
        const Json::LargestInt idx = idxValue.isNull() ? 0 : NumberInInt64Range(idxValue, -1);
        if (idx < 0 || idx > maxIndex) {
            CMD_LOG(LOG_ERROR, "application index '%lld' out of 0 to %d: no option", static_cast<long long>(idx),
                    maxIndex);
            continue;
        }
        const QString vendor = app["vendor"].isString() ? QString::fromStdString(app["vendor"].asString()) : QString();
        const QString name =
            app["application"].isString() ? QString::fromStdString(app["application"].asString()) : QString();
        const QString shownVendor = vendor == QLatin1String("AXIS") ? QStringLiteral("ACAP") : vendor;
        // With firstId 0x1000000, index 2 gives 0x4000000 and index 7 gives 0x80000000, which is
        // negative as an int. Treat ids as bit patterns, not as sizes. maxIndex must stay below
        // 32, the width of the shifted type.
        const int id = static_cast<int>(firstId << idx);
        options.append({id, shownVendor + QStringLiteral(" - ") + name});
    }
    return options;
}

void ShowCameraEventOptions(UlvoMenuField* field, CameraCapInfo* cap, const CamInfo* camera)
{
    if (!field || !cap || !camera)
        return;
    constexpr int kIntercomDevice = 128;
    // Application events are 0x1000000 shifted by their index: bits 24 to 31.
    constexpr quint32 kFirstAppEventId = 0x1000000;
    constexpr int kMaxAppEventIndex = 7;
    const bool intercom = cap->GetDeviceCap().deviceType == kIntercomDevice;
    const bool inputs = cap->GetDINum() > 0;
    field->SetOptionVisible(4, cap->HasTDCap());
    field->SetOptionVisible(2, cap->HasADCap());
    field->SetOptionVisible(8, inputs);
    field->SetOptionVisible(0x8000, camera->IsExtDIEnabled());
    field->SetOptionVisible(0x4000, cap->HasPDCap());
    field->SetOptionVisible(0x10000, cap->HasDoorbell());
    field->SetOptionVisible(0x200000, intercom && inputs);
    for (int id : {0x20000, 0x400000, 0x800000})
        field->SetOptionVisible(id, intercom);
    if (!cap->HasAcapCap())
        return;
    QWidget* items = field->GetMenu() ? field->GetMenu()->GetItemsWidget() : nullptr;
    for (const CameraAppOption& app :
         CameraApplicationOptions(camera->GetAppList(), kFirstAppEventId, kMaxAppEventIndex)) {
        // Keeps a second run from adding an option twice. Two applications with the same index
        // share an id, so the first one listed wins.
        if (!field->HasOption(app.id))
            field->AddOption(app.id, new UlvoAction(items, app.text, false, static_cast<QWidget*>(nullptr)), false);
    }
}
