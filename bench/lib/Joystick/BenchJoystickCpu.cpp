// CPU the joystick thread takes with a stick held off centre (a report every 10 ms tick),
// against a plain loop on a thread of its own that only updates SDL and reads the same
// axes and buttons every 10 ms, measured in the same run on an SDL virtual joystick.
// Prints CPU milliseconds per minute of each and the ratio.
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {
constexpr int kRunMs = 10000;

double ProcessCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop for a while; returns the process CPU it took.
double CpuOver(int ms)
{
    const double before = ProcessCpuMs();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ProcessCpuMs() - before;
}

SDL_Joystick* AttachHeldStick()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.naxes = 3;
    desc.nbuttons = 6;
    desc.name = "AXIS T8311";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (stick)
        SDL_JoystickSetVirtualAxis(stick, 0, 20000);
    return stick;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0 || !AttachHeldStick()) {
        std::printf("no SDL joystick support: %s\n", SDL_GetError());
        return 1;
    }
    const double idle = CpuOver(2000) / 2000.0 * kRunMs;

    // Ours: the worker's thread reporting the held stick to a receiver on this thread.
    double ours = 0;
    long long reports = 0;
    {
        JoystickThread::SetAppEnabledCheck([] { return true; });
        JoystickThread thread;
        QObject::connect(thread.GetWorker(), &JoystickWorker::SigAxisStateChanged, &app, [&] { ++reports; });
        thread.StartIfEnabled();
        CpuOver(500); // the first poll finds the stick
        ours = CpuOver(kRunMs) - idle;
        // Keep SDL for the plain loop: no stop, the thread just ends.
    }

    // Plain: the same reads every 10 ms.
    double plain = 0;
    {
        std::atomic<bool> run{true};
        long long sum = 0;
        QThread* loop = QThread::create([&] {
            SDL_Joystick* stick = SDL_JoystickOpen(0);
            while (run) {
                SDL_JoystickUpdate();
                for (int a = 0; a < 3; ++a)
                    sum += SDL_JoystickGetAxis(stick, a);
                for (int b = 0; b < 6; ++b)
                    sum += SDL_JoystickGetButton(stick, b);
                QThread::msleep(10);
            }
            SDL_JoystickClose(stick);
        });
        loop->start(QThread::LowestPriority);
        plain = CpuOver(kRunMs) - idle;
        run = false;
        loop->wait();
        delete loop;
        if (sum == 42)
            std::printf(" ");
    }
    const double perMinute = 60000.0 / kRunMs;
    std::printf("joystick thread, stick held: %.1f ms CPU per minute (%lld reports in %d ms)\n", ours * perMinute,
                reports, kRunMs);
    std::printf("plain SDL read loop:         %.1f ms CPU per minute\n", plain * perMinute);
    std::printf("ratio %.2f\n", plain > 0 ? ours / plain : 0.0);
    return 0;
}
