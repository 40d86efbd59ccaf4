// One executable for the client's shared tools; each test class covers one family.
#include "UlvoTestRunner.h"

#include <QApplication>
#include <QObject>
#include <memory>
#include <vector>

// Each function returns a new object that the caller owns. A new family needs a declaration here
// and an entry in the list in main.
QObject* MakeToolsTests();
QObject* MakeListenerTests();
QObject* MakeUxTests();
QObject* MakeAppTypeTests();
QObject* MakeServerStatusTests();
QObject* MakeServerStateTests();
QObject* MakeCoalescedRunTests();
QObject* MakeServerImageTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared after app, so the tests are destroyed before the application.
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make : {MakeToolsTests, MakeListenerTests, MakeUxTests, MakeAppTypeTests, MakeServerStatusTests,
                      MakeServerStateTests, MakeCoalescedRunTests, MakeServerImageTests})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    // Folded to 0 or 1, since an exit status cut to eight bits would turn 256 into 0.
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
