// One executable for the help.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestHelp();
QObject* NewTestHelpPageInfo();
QObject* NewTestHelpSearch();
QObject* NewTestHelpToc();
QObject* NewTestHelpPanels();
QObject* NewTestHelpController();
QObject* NewTestHelpInstance();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> ids(NewTestHelp()), info(NewTestHelpPageInfo()), search(NewTestHelpSearch()),
        toc(NewTestHelpToc()), panels(NewTestHelpPanels()), controller(NewTestHelpController()),
        instance(NewTestHelpInstance());
    return RunTestObjects(
               argc, argv,
               {ids.get(), info.get(), search.get(), toc.get(), panels.get(), controller.get(), instance.get()}) == 0
               ? 0
               : 1;
}
