// Feeds arbitrary input to the transaction text overlay as text-channel frames (one frame per
// line), as a settings push and as an event configuration reply. Whatever
// arrives, nothing may crash, throw or hang.
#include "FuzzInputCleanup.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Live/TransWebSocketHandler.h"
#include "main/app/Transaction/EventConfig/TransEventConfigTable.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_pos_frames";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;

    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    TransOsdMsgWidget overlay;
    overlay.resize(320, 180);
    overlay.SlotSetEnabled(true);
    for (const QByteArray& line : input.split('\n')) {
        Json::Value frame;
        if (TransWebSocketHandler::ParseFrame(QString::fromUtf8(line), frame))
            overlay.SlotWebSocketUpdate(frame);
    }
    Json::Value push;
    if (Parse(input.toStdString(), push, false) == 0) {
        overlay.SlotUpdateOsdInfo(WEBSOCKET_MSG_POS_UPDATE, push);
        overlay.SlotWebSocketUpdate(push);
        // As a "GetEventConf" reply.
        // In a host, as in its window: the table's context menu goes with its owner.
        QWidget host;
        auto* table = new TransEventConfigTable(&host);
        table->LoadEventConf(push.isObject() ? push["data"] : push);
        (void)table->GetEventConf();
    }
    overlay.SetBothHalves(size % 2 == 0);
    QImage image(overlay.size(), QImage::Format_ARGB32);
    overlay.render(&image);
    return 0;
}
