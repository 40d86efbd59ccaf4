// One executable for the task queue: the poll and the Messages column.
#include "UlvoTestRunner.h"
#include "lib/Text/TextKeyTable.h"

#include <QApplication>
#include <QObject>
#include <memory>
#include <vector>

QObject* MakeTaskQueueTests();
QObject* MakeTaskQueueWindowTests();
QObject* MakeTaskQueueSettingsTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitTextKeyTable();
    // Built only after the QApplication, since one of the test objects holds a QWidget as a
    // member, and declared after it so that the vector deletes the tests while the application
    // still exists.
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make : {MakeTaskQueueTests, MakeTaskQueueWindowTests, MakeTaskQueueSettingsTests})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
