// One executable for the central management app: the CMS state, the server search and
// the add flows' windows, the lists, commands and role pages.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>
#include <vector>

QObject* NewTestCmsInfo();
QObject* NewTestCmsSearch();
QObject* NewTestCmsServerList();
QObject* NewTestCmsCommands();
QObject* NewTestCmsFailoverSetting();
QObject* NewTestCmsSearchTable();
QObject* NewTestCmsFailoverList();
QObject* NewTestCmsWizard();
QObject* NewTestCmsAppStrip();
QObject* NewTestCmsMigration();
QObject* NewTestCmsBatch();
QObject* NewTestCmsRole();
QObject* NewTestCmsWindow();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::vector<std::unique_ptr<QObject>> tests;
    for (auto make : {NewTestCmsInfo, NewTestCmsSearch, NewTestCmsServerList, NewTestCmsCommands,
                      NewTestCmsFailoverSetting, NewTestCmsSearchTable, NewTestCmsFailoverList, NewTestCmsWizard,
                      NewTestCmsAppStrip, NewTestCmsMigration, NewTestCmsBatch, NewTestCmsRole, NewTestCmsWindow})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (auto& test : tests)
        objects.append(test.get());
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
