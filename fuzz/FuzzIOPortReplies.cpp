// Feeds arbitrary input to the I/O port window's digital input and output tabs: as the inputs'
// settings (Enum), the held state poll's reply and the outputs' settings, over a camera of four
// inputs and two outputs. Whatever arrives, nothing may crash, throw or hang, and no poll reply
// touches an input the camera does not have.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/IOPort/DITab.h"
#include "main/app/Camera/IOPort/DOTab.h"

#include <QApplication>
#include <cstdint>
#include <string>

namespace {
CamInfo* Camera()
{
    static CamInfo* camera = [] {
        auto* info = new CamInfo(nullptr, 0);
        info->SetCamId(7);
        Json::Value reply;
        Parse(R"({"cameras": [{"id": 7, "ownerHbId": 0, "DINum": 4, "DONum": 2, "multiDI": true,
                  "setDICap": true, "setDOCap": true, "deviceType": 1}]})",
              reply, false);
        info->ParseJsonData(reply);
        return info;
    }();
    return camera;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_ioport_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own per-thread
    // state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    static DITab* inputs = [] {
        auto* tab = new DITab(nullptr);
        tab->InitUI();
        tab->InitData(Camera());
        return tab;
    }();
    static DOTab* outputs = [] {
        auto* tab = new DOTab(nullptr);
        tab->InitUI();
        tab->InitData(Camera());
        return tab;
    }();
    inputs->DIEnumCallBack(true, reply);
    inputs->TrigStsPollingCallBack(true, reply);
    if (inputs->GetFieldSets().size() > 4)
        __builtin_trap();
    (void)inputs->IsDirty();
    outputs->DOEnumCallBack(true, reply);
    (void)outputs->IsDirty();
    inputs->AbortPollingWebApi();
    return 0;
}
