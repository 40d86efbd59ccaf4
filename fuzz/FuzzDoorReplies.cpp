// Feeds arbitrary input to the door app's reply handlers: as controller records into list
// items and their door helpers, as a controller poll reply, as the rule list, the door list,
// a rule's schedule objects into the recurrence and one-time pages, as the log settings, and
// as door log entries, log polls and the log filter's source lists.
// Whatever arrives, nothing may crash, throw or hang.
#include "FuzzInputCleanup.h"
// The windows are made once and keep what each reply put in them: an input run again leaves
// them holding other allocations than its first run made, so leaks are checked for at exit.
#include "FuzzLeakChecksAtExit.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonQtModel.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditOneTime.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditRecurrence.h"
#include "main/app/Door/AccessRule/DoorAccessRuleListTab.h"
#include "main/app/Door/Advanced/DoorAdvancedTab.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerInfoPage.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/ControllerTab/DoorDiscoverWidget.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"
#include "main/app/Door/LogCenter/DoorLogFilter.h"
#include "main/app/Door/LogCenter/DoorLogList.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_door_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    // Made once, before the first input, so their one-time allocations are no input's leak.
    static DoorControllerListTab* controllers = new DoorControllerListTab(nullptr);
    static DoorAccessRuleListTab* rules = new DoorAccessRuleListTab(nullptr);
    static DoorAccessRuleEditDoor* doors = new DoorAccessRuleEditDoor(nullptr);
    static DoorAccessRuleEditRecurrence* recurrence = new DoorAccessRuleEditRecurrence(nullptr);
    static DoorAccessRuleEditOneTime* oneTime = new DoorAccessRuleEditOneTime(nullptr);
    static DoorAdvancedTab* advanced = new DoorAdvancedTab(nullptr);
    static DoorLogCenterTab* logCenter = new DoorLogCenterTab(nullptr);
    static DoorDiscoverWidget* discover = new DoorDiscoverWidget;
    static DoorControllerEditAdv* ctrlerAdv = new DoorControllerEditAdv(nullptr);
    static DoorControllerEditDoor* ctrlerDoor = new DoorControllerEditDoor(0, nullptr);
    static DoorControllerInfoPage* infoPage = new DoorControllerInfoPage;
    (void)headless;
    (void)app;

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;

    // Member reads on a top-level scalar would throw in the harness itself, before any handler.
    const Json::Value dataMember = reply.isObject() ? reply["data"] : Json::Value();
    const Json::Value exclusions = reply.isObject() ? reply["excl_sch"] : Json::Value();
    QStandardItemModel model;
    model.appendRow(DoorController::CreateItem(reply));
    const QModelIndex index = model.index(0, 0);
    const QVariantList list = DoorController::GetDoors(index);
    const QVariantList points = DoorController::GetIdPoints(index);
    for (int door = -1; door <= list.size() && door < 64; ++door) {
        (void)DoorController::Door::GetName(list, door);
        (void)DoorController::Door::GetCustomAuth(list, door, 1);
        (void)DoorController::Door::HasReaderIdPoint(list, points, door, 0);
        (void)DoorController::Door::ToDeviceStatus(DoorController::Door::GetStatus(list, door));
    }
    controllers->UpdateRecord(reply);
    rules->RefreshCallback(true, reply);
    doors->ListDoorCallback(true, dataMember);
    const QVariant value = ToQVariant(reply);
    recurrence->SetData({{264, value}});
    (void)recurrence->GetData();
    oneTime->SetData({{265, value}, {266, ToQVariant(exclusions)}});
    (void)oneTime->GetData();
    advanced->OnLogConfigList(true, reply);
    advanced->OnControllerList(true, reply);
    advanced->SlotUpdateTree();
    (void)advanced->IsDirty();
    // The door log: a record as a row and its texts, a poll reply, an entry's filter params,
    // and the filter's source lists.
    QStandardItemModel logRows;
    logRows.appendRow(DoorLog::CreateItem(reply));
    const QModelIndex logRow = logRows.index(0, 0);
    (void)DoorLogListSpec::OwnerText(logRow);
    (void)DoorLogListSpec::SourceText(logRow);
    (void)DoorLogListSpec::EventText(logRow);
    (void)DoorLogListSpec::IconPath(logRow);
    (void)logCenter->GetListSpec()->TimeText(logRow);
    logCenter->UpdateRecord(reply);
    (void)logCenter->IsRecordInCategory(reply, reply);
    (void)logCenter->MakeFilterParam(reply);
    logCenter->GetFilter()->OnControllerList(true, reply);
    logCenter->GetFilter()->OnDoorList(true, dataMember);
    // The controller windows' replies: a search poll, the zone list, the door data, and the
    // door panels over a controller record.
    discover->GetCallback(true, reply);
    discover->GetModel()->removeRows(0, discover->GetModel()->rowCount());
    ctrlerAdv->TimeZoneCallback(true, reply);
    ctrlerAdv->GetTimeZoneBox()->clear();
    ctrlerAdv->Reset();
    ctrlerAdv->SetDoorData(list.mid(0, 64), points);
    (void)ctrlerAdv->GetIdPointsJson();
    (void)ctrlerAdv->Validate();
    infoPage->DoorDataCallback(true, reply);
    for (int door = 0; door < list.size() && door < 8; ++door) {
        ctrlerDoor->LoadDoor(list, points, door);
        (void)ctrlerDoor->GetAuthProfileSchedule();
    }
    return 0;
}
