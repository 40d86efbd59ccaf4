// One executable for the Log app: the list rules, the list window and its row painting, the log
// type settings and log sending.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestLogRules();
QObject* NewTestLogList();
QObject* NewTestLogTypes();
QObject* NewTestLogSend();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rules(NewTestLogRules()), list(NewTestLogList()), types(NewTestLogTypes()),
        send(NewTestLogSend());
    return RunTestObjects(argc, argv, {rules.get(), list.get(), types.get(), send.get()}) == 0 ? 0 : 1;
}
