// One executable for the Home Mode app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <memory>
#include <vector>

// Runs seven test objects in one process: main() sets the graphics options, creates the
// application, builds the objects and hands them to one runner.
QObject* NewTestHomeModeRules();
QObject* NewTestHomeModeOverview();
QObject* NewTestHomeModeSchedule();
QObject* NewTestHomeModeProfile();
QObject* NewTestHomeModeGeofence();
QObject* NewTestHomeModePush();
QObject* NewTestHomeModeUntouched();

int main(int argc, char** argv)
{
    // One smoke test runs the map page in the web engine, offscreen and as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // Qt wants this set before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InitGuiTest();
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make : {NewTestHomeModeRules, NewTestHomeModeOverview, NewTestHomeModeSchedule, NewTestHomeModeProfile,
                      NewTestHomeModeGeofence, NewTestHomeModePush, NewTestHomeModeUntouched})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    // A nonzero result becomes 1, as an exit status keeps only eight bits on Unix and a result of
    // 256 would read as success.
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
