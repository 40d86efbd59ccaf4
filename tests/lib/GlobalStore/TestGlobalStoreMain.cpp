// One executable for the global stores; each test class covers one store or two.
#include "UlvoTestRunner.h"

#include <QApplication>
#include <QObject>
#include <memory>
#include <vector>

QObject* MakeLoginInfoTests();
QObject* MakeServerStoreTests();
QObject* MakeSessionStoreTests();
QObject* MakeStreamKeyTests();
QObject* MakeSrcListTests();
QObject* MakeSrcListIndexTests();
QObject* MakeLayoutStoreTests();
QObject* MakeHomeModeTests();
QObject* MakeTaskStoreTests();

int main(int argc, char** argv)
{
    // Times are checked against fixed zones: the client's own zone is UTC here.
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make :
         {MakeLoginInfoTests, MakeServerStoreTests, MakeSessionStoreTests, MakeStreamKeyTests, MakeSrcListTests,
          MakeSrcListIndexTests, MakeLayoutStoreTests, MakeHomeModeTests, MakeTaskStoreTests})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
