// The live view's share of device status and alerts, on a window showing an 8 x 8 layout
// of 64 cameras (offscreen, nothing playing):
//  - one status message of the 64 cameras through the status reader into the window's
//    status handling and the alert agent (every camera's status and alert change with
//    each message, so every tile and every agent entry is touched), against a raw parse
//    of the same message (its 512 numbers read with strtol) in the same run;
//  - one flash cycle of the alert agent (the show pass and the hide pass) with the 64
//    cameras in alert, icon flashing and the flashing frame on, into the window's tiles,
//    against an empty loop over the same 64 entries.
// Prints microseconds per message and per cycle (best of several rounds) and the ratios.
#include "BenchLayoutList.h"
#include "bench/support/BenchTiming.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "media/common_lib/src/CamStatus/CamStatusWorker.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QMap>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int kCameras = 64;
constexpr int kRounds = 7;
constexpr int kRepeats = 200;

long long g_sink = 0;

// Both statuses show no video, so the tiles change state without starting players.
QString Message(int status, int alertType)
{
    QStringList cams;
    for (int i = 1; i <= kCameras; ++i)
        cams << QStringLiteral("%1 %2 0 0 50 0 %3 0").arg(i).arg(status).arg(alertType);
    return QStringLiteral("alertdetecttype= status=") + cams.join(' ') +
           QStringLiteral(" doorStatus= iomoduleStatus= hbStatus= timestamp=0 camAlertDIs= posStatus= "
                          "alertlasttime=0,0");
}

// The numbers of the camera section, read as plainly as possible.
long long RawParse(const std::string& text)
{
    const char* p = text.c_str() + text.find("status=") + 7;
    const char* end = text.c_str() + text.find(" doorStatus=");
    long long sum = 0;
    while (p < end) {
        char* next = nullptr;
        sum += std::strtol(p, &next, 10);
        if (next == p)
            break;
        p = next;
    }
    return sum;
}

void Ratio(const char* what, double ours, double plain)
{
    std::printf("  %-44s %9.2f us   reference %8.2f us   ratio %7.1f\n", what, ours, plain, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitGuiTest();
    RegisterDeviceStatusMetaTypes();
    // Nothing here talks to a server: requests the window makes on its own fail at once.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), 1, QStringLiteral("bench"), QString(),
                                              false);
    TestDesktopHost host(QSize(1920, 1080));
    AlertAgentHooks hooks;
    hooks.writeAlarm = [](const QByteArray& bytes) { g_sink += bytes.size(); };
    hooks.stopAlarm = [] {};
    SetAlertAgentHooks(hooks);

    LiveviewWidget window{Json::Value()};
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetLayoutList(BenchLayoutList(1, kCameras));
    window.resize(1920, 1040);
    window.show();
    window.DoChangeLayout(1, false);
    QCoreApplication::processEvents();
    std::printf("Live view of %d cameras (%d tiles), best of %d rounds x %d\n", kCameras, window.GetViews().size(),
                kRounds, kRepeats);

    AlertCtrlAgent* agent = window.GetAlertAgent();
    agent->SetAlertSettings(true, true, 2, 0);
    agent->Start();

    CamStatusWorker worker(0);
    for (int i = 1; i <= kCameras; ++i)
        worker.AddDevice(i, 0);
    QObject::connect(&worker, qOverload<DeviceIdentifier, int>(&CamStatusWorker::SigDeviceStatusChanged), &window,
                     &LiveviewWidget::SlotUpdateCamStatus, Qt::DirectConnection);
    QObject::connect(&worker, &CamStatusWorker::SigDeviceAlertChanged, agent, &AlertCtrlAgent::SlotUpdateItemAlert,
                     Qt::DirectConnection);

    const QString alerting = Message(5, 1);
    const QString quiet = Message(0, 0);
    const std::string alertingText = alerting.toStdString();
    const std::string quietText = quiet.toStdString();
    worker.ParseData(quiet);

    std::printf("\nStatus message of %d cameras (%d bytes)\n", kCameras, alerting.size());
    bool flip = false;
    const double ours = BestNsPerCall(kRounds, kRepeats,
                                      [&] {
                                          worker.ParseData(flip ? quiet : alerting);
                                          flip = !flip;
                                      }) /
                        1e3;
    flip = false;
    const double raw = BestNsPerCall(kRounds, kRepeats,
                                     [&] {
                                         g_sink += RawParse(flip ? quietText : alertingText);
                                         flip = !flip;
                                     }) /
                       1e3;
    Ratio("status reader + window + agent vs strtol", ours, raw);

    // Every camera in alert for the flash cycle.
    worker.ParseData(alerting);
    QMap<DeviceIdentifier, int> entries;
    for (int i = 1; i <= kCameras; ++i)
        entries.insert(DeviceIdentifier(0, i, 0), 1);
    std::printf("\nFlash cycle of the alert agent, %d cameras in alert\n", kCameras);
    const double cycle = BestNsPerCall(kRounds, kRepeats,
                                       [&] {
                                           agent->SlotShowTimeout();
                                           agent->SlotHideTimeout();
                                       }) /
                         1e3;
    const double empty = BestNsPerCall(kRounds, kRepeats,
                                       [&] {
                                           for (auto it = entries.cbegin(); it != entries.cend(); ++it)
                                               g_sink += it.key().ItemId + it.value();
                                       }) /
                         1e3;
    Ratio("show and hide pass into the tiles vs empty loop", cycle, empty);

    agent->Stop();
    window.hide();
    std::printf("\n(sink %lld)\n", g_sink);
    return 0;
}
