// One executable for the download queue: the history, file names and cell texts,
// the queue against the test server, and the download list window.
#include "UlvoTestRunner.h"
#include "lib/Text/TextKeyTable.h"

#include <QApplication>
#include <QObject>
#include <memory>
#include <vector>

QObject* MakeDownloadRecordTests();
QObject* MakeDownloadNameTests();
QObject* MakeDownloadQueueTests();
QObject* MakeDownloadListTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitTextKeyTable();
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make : {MakeDownloadRecordTests, MakeDownloadNameTests, MakeDownloadQueueTests, MakeDownloadListTests})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
