// One executable for the video-wall decoder app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestViewdeckRules();
QObject* NewTestViewdeckList();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rules(NewTestViewdeckRules()), list(NewTestViewdeckList());
    return RunTestObjects(argc, argv, {rules.get(), list.get()}) == 0 ? 0 : 1;
}
