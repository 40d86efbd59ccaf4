#include "main/desktop/TarnClient.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/DpiScale.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/MetaTypes.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/QtMessageRouting.h"
#include "main/desktop/Restart.h"
#include "main/desktop/ScreenArea.h"
#include "main/desktop/SettingsFileNotice.h"
#include "main/desktop/StartupMode.h"
#include "main/desktop/StartupOptions.h"
#include "main/desktop/TerminationSignals.h"
#include "main/desktop/UlvoApplication.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/FfmpegCodecMap.h"
#include "platform/D3d9Device.h"
#include "platform/NetworkStartup.h"
#include "platform/StartingProcess.h"
#include "resources/gui/UlvoGuiResources.h"
#include <QDateTime>
#include <QPointer>
#include <QTextCodec>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// Set for the run that starts again because the display scale changed.
constexpr char kRestartedForScaleVariable[] = "TARN_RESTARTED_FOR_SCALE";

// The end of a run asked for by a signal, once its window has closed as on the operator's
// close (settings and desktop document stored, logout sent): the log's last lines are
// written and the process ends there. Its windows, lists and stores are not taken apart on
// the GUI thread first: the system takes that memory back with the process, and on a site
// of 100,000 cameras that walk alone held the GUI thread for up to a second.
[[noreturn]] void EndAfterTerminationSignal(const QString& program, int exitCode)
{
    StartNewInstance(program, exitCode);
    DebugLogger::Shutdown();
    std::fflush(nullptr);
    ::_exit(exitCode);
}
} // namespace

TarnClient::TarnClient()
{
    InstallProgramHooks();
    qputenv("QT_ANGLE_PLATFORM", "d3d9");
    qSetMessagePattern(QString::fromLatin1(QtMessagePattern()));
    qInstallMessageHandler(QtDebugMessageHandler);
    QCoreApplication::addLibraryPath(QStringLiteral("./plugins"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    InitTextKeyTable();
    RepairDownloadHistory();
    RegisterFfmpegCodecs();
    RegisterStartupMetaTypes();
}

TarnClient::~TarnClient()
{
    // The writer thread flushes on a timer; the last lines of a short run (a
    // refused standalone request, a failed start) would otherwise never reach
    // the file. The thread is stopped here, before static objects go: on the
    // early return of a bad command line it had only just started.
    DebugLogger::Shutdown();
}

int TarnClient::Exec(int argc, char** argv)
{
    // Older code still draws from qrand; seed it as before.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
    QT_WARNING_POP
    qunsetenv("QT_SCALE_FACTOR");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = arguments.value(0);
    StartupOptions options;
    QString error;
    if (!ParseStartupOptions(arguments, options, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    if (options.detectDpi)
        return RunDpiDetectChild(argc, argv);
    // A process another of ours started for it (the help process) goes with that one.
    if (!StartingProcess::EndWithStarter())
        return 0;

    // The measuring child takes about as long as building the application. With the scale
    // of the last start remembered, both run side by side, and a child that answers
    // differently (another screen, a new zoom setting) has the program start again with
    // its answer before any window shows. A start that is itself such a second start
    // waits for the child, so that an answer changing at every run cannot loop.
    const bool restartedForScale = qEnvironmentVariableIsSet(kRestartedForScaleVariable);
    qunsetenv(kRestartedForScaleVariable);
    const QString rememberedScale = restartedForScale ? QString() : ReadRememberedScaleFactor();
    std::vector<std::string> startArguments(argv, argv + argc);
    DpiScaleProbe scaleProbe(program);
    QString scaleFactor = rememberedScale;
    if (scaleFactor.isEmpty()) {
        scaleFactor = FormatScaleFactor(scaleProbe.Wait());
        RememberScaleFactor(scaleFactor);
    }
    qputenv("QT_SCALE_FACTOR", scaleFactor.toLatin1());

    QPointer<MainDialog> shownDialog;
    // Set once a signal has closed the main window, with the code the run ends with.
    bool endingOnSignal = false;
    int signalExitCode = 0;
    // The web views (help pages, the password page, the home-mode maps) share their GL contexts with the
    // application's; Qt WebEngine needs that set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The offscreen platform has no OpenGL: the web views then draw in software.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    auto app = std::make_unique<UlvoApplication>(argc, argv);
    FollowScreenArea(app.get());
    // From here on an ending request closes the main window like the user would,
    // or, before there is one, just ends the loop.
    QuitOnTerminationSignals(app.get(), [&shownDialog, &endingOnSignal, &signalExitCode] {
        if (!shownDialog) {
            QCoreApplication::quit();
            return;
        }
        // Read at once: the closed window deletes itself later.
        const int code = shownDialog->GetExitCode();
        if (shownDialog->CloseOnTerminationSignal()) {
            endingOnSignal = true;
            signalExitCode = code;
        }
    });
    // Once the loop has ended, before the windows closed at the end are deleted.
    QObject::connect(app.get(), &QCoreApplication::aboutToQuit, app.get(), [&endingOnSignal, &signalExitCode, program] {
        if (!endingOnSignal)
            return;
        // The main window is not destroyed on this path, and what its end takes out goes now:
        // the apps' hooks, and with them the processes the apps started (the help process is
        // told to end), which would otherwise outlive the client.
        RemoveAppModules();
        EndAfterTerminationSignal(program, signalExitCode);
    });
    InitGuiResources();
    app->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));

    if (!NetworkStartup::Start()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "WSAStartup failed");
        return 0;
    }
    D3d9Device::Create();
    // The cursors follow the scale too: a start that starts again drops them with the rest.
    CreateCursorSet();
    if (!rememberedScale.isEmpty()) {
        const QString measured = FormatScaleFactor(scaleProbe.Wait());
        if (measured != rememberedScale) {
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_INFO, "Display scale is now %s (was %s): starting again",
                     qPrintable(measured), qPrintable(rememberedScale));
            RememberScaleFactor(measured);
            D3d9Device::Destroy();
            NetworkStartup::Stop();
            app.reset();
            DebugLogger::Shutdown();
            qputenv(kRestartedForScaleVariable, "1");
            RestartSameProgram(startArguments);
            std::fprintf(stderr, "could not start again with the new display scale\n");
            return 1;
        }
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_INFO, "Display scale factor %s", qPrintable(scaleFactor));

    // The main window deletes itself when a close is accepted.
    QPointer<MainDialog> mainDialog = new MainDialog(options.autoLogin);
    shownDialog = mainDialog.data();
    ApplyLoginOptions(options);
    // Only the program itself asks the update service (its address is a client setting).
    InstallDailyUpdateQuery(mainDialog.data());
    TellSettingsFileProblems();

    switch (ChooseStartupMode(options)) {
    case StartupMode::Refused:
        delete mainDialog.data();
        return 0;
    case StartupMode::Standalone:
    case StartupMode::OfflineStandalone:
        mainDialog->SetupStandalone(options.standaloneType, options.launchParam);
        break;
    case StartupMode::Normal:
        break;
    }

    if (options.offline && options.standaloneSet)
        QTimer::singleShot(0, mainDialog.data(), &MainDialog::SlotShowOfflineStandalone);
    else
        QTimer::singleShot(0, mainDialog.data(), &MainDialog::SlotCheckLoginStatus);
    app->installEventFilter(mainDialog.data());

    const int exitCode = app->exec();
    D3d9Device::Destroy();
    HolePunchingMgr::Shutdown();
    NetworkStartup::Stop();
    shownDialog = nullptr;
    RemoveDailyUpdateQuery();
    delete mainDialog.data();
    // No thread of ours may still run an event loop while the application object goes:
    // a timer firing there would reach an application half destroyed. The open requests
    // (a logout whose answer did not come) end with the network thread; later log lines
    // are written directly.
    UlvoNetworkMgr::Shutdown();
    DebugLogger::Shutdown();
    app.reset();

    StartNewInstance(program, exitCode);
    return exitCode;
}
