// GUI-thread CPU of the open joystick settings window while the polling worker reports a
// stick held off centre (an axis report every 10 ms, as the worker sends it), against the
// same reports delivered to an empty receiver, measured in the same run. The reports come
// from a thread of their own through the worker's own signal, so both runs pay the same
// queued delivery. Prints CPU milliseconds per minute of the GUI thread and the ratio.
#include "bench/support/BenchTiming.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace {
constexpr int kRunMs = 10000;

// Runs the event loop while a reporter thread emits the worker's axis signal every
// 10 ms with a stick wobbling off centre; returns the GUI thread's CPU.
double GuiCpuWhileReporting(JoystickWorker* worker, long long* reports)
{
    std::atomic<bool> run{true};
    QThread* reporter = QThread::create([&] {
        int step = 0;
        while (run) {
            const int x = 300 + (step % 40);
            emit worker->SigAxisStateChanged({x, -200, (step % 2) ? 40 : -40}, JOYSTICK_CH_IPD);
            ++step;
            QThread::msleep(10);
        }
        *reports = step;
    });
    const double before = ThreadCpuSeconds() * 1e3;
    reporter->start();
    // A real event loop: the GUI thread sleeps between reports as it would in the client.
    QEventLoop loop;
    QTimer::singleShot(kRunMs, &loop, &QEventLoop::quit);
    loop.exec();
    run = false;
    reporter->wait();
    QCoreApplication::processEvents();
    const double spent = ThreadCpuSeconds() * 1e3 - before;
    delete reporter;
    return spent;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterJoystickMetaTypes();
    TestDesktopHost host;
    JoystickThread thread; // only its worker's signals are used; the worker is never started
    JoystickController controller;
    JoystickSettingServices services;
    services.thread = &thread;
    services.controller = &controller;
    SetJoystickSettingServices(services);

    // Reference: the same reports to a receiver that does nothing.
    long long plainReports = 0;
    QObject empty;
    auto connection = QObject::connect(thread.GetWorker(), &JoystickWorker::SigAxisStateChanged, &empty,
                                       [](QList<int>, JOYSTICK_TYPE) {});
    const double plain = GuiCpuWhileReporting(thread.GetWorker(), &plainReports);
    QObject::disconnect(connection);

    // Ours: the window's panel and level bar take every report.
    OpenJoystickSetting(JOYSTICK_CH_IPD);
    QCoreApplication::processEvents();
    long long ourReports = 0;
    const double ours = GuiCpuWhileReporting(thread.GetWorker(), &ourReports);
    CloseJoystickSetting(true);
    SetJoystickSettingServices({});

    const double perMinute = 60000.0 / kRunMs;
    std::printf("settings window open, stick held: %.1f ms GUI CPU per minute (%lld reports)\n", ours * perMinute,
                ourReports);
    std::printf("empty receiver, same reports:     %.1f ms GUI CPU per minute (%lld reports)\n", plain * perMinute,
                plainReports);
    std::printf("ratio %.2f\n", plain > 0 ? ours / plain : 0.0);
    return 0;
}
