// Feeds arbitrary input to the I/O module forms' reply handlers: as the vendor list and a
// capability reply, as a module record into a list item, as a port list into the port
// settings (then as a polling reply over those ports), and as pairing records into the
// pairing page. Whatever arrives, nothing may crash, throw or hang.
#include "FuzzInputCleanup.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/IOModule/IOModuleAdvSetting.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/app/IOModule/IOModuleListRules.h"
#include "main/app/IOModule/IOModulePairSetting.h"
#include "main/app/IOModule/IOModulePortSetting.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QVector>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_iomodule_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    QObject owner;
    IOModuleGlobalInfo info(&owner);
    info.LoadVendorModelCallback(true, reply);
    for (const QString& vendor : info.GetVendors())
        (void)info.GetModels(vendor);
    info.QueryCapCallBack(true, reply);
    IOModuleAdvSetting adv(&info);
    adv.SlotUpdateNtpServerList();
    (void)adv.GetTimeServer();
    (void)CapDefPort(info.GetCap());
    (void)CapIONum(info.GetCap());

    QStandardItem item;
    FillIOModuleItem(&item, reply);
    if (reply.isObject() && reply.isMember("modules") && reply["modules"].isArray())
        for (const Json::Value& record : reply["modules"])
            FillIOModuleItem(&item, record);

    // The list's categories over the modules, and the history's page, counts rule and pushes.
    const Json::Value modules = reply.isObject() ? reply["modules"] : Json::Value();
    const QVector<int> rows = IOModuleRowsMatching(modules, QStringLiteral("a"), [](int) { return QString(); });
    (void)CountIOModuleCategories(modules, rows);
    (void)IOModuleRowsOfEntry(modules, rows, kIOModuleStatusKey, "1");
    QStandardItemModel page;
    const Json::Value logs = reply.isObject() ? reply["logs"] : Json::Value();
    for (Json::ArrayIndex i = 0; logs.isArray() && i < logs.size() && i < 64; ++i) {
        auto* row = new QStandardItem;
        FillIOModuleHistoryItem(row, logs[i]);
        page.appendRow(row);
    }
    const Json::Value params = reply.isObject() ? reply["params"] : Json::Value();
    for (const char* key : {"date", "iomodule_name", "server"}) {
        (void)MakeIOModuleHistoryParams(params, key, 1, reply.isObject() ? reply["entry"] : Json::Value());
        (void)ApplyIOModuleHistoryPush(&page, reply.isObject() ? reply["iomodLog"] : Json::Value(), params, key);
    }

    // Module id 0: no poll is sent, while the reply is still read over the ports built.
    const bool fewPorts = !reply.isArray() || reply.size() <= 32;
    if (fewPorts) {
        IOModulePortSetting ports(&info, 0, 0, 0);
        ports.EnumPortCallback(true, reply);
        ports.PollingDICallback(true, reply);
        (void)ports.GetPortSettings();
        (void)ports.HasInvalidPortName();
        ports.RefreshOutputStates();
        IOModulePairSetting pairing;
        pairing.GetCamPairingCallBack(true, reply);
        (void)pairing.GetPairingJson();
        (void)pairing.IsValid();
    }
    return 0;
}
