// One executable for the Log app: the list rules, the list window and its row painting, the log
// type settings, log sending, the desktop shortcuts and the batch edit.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestLogRules();
QObject* NewTestLogList();
QObject* NewTestLogTypes();
QObject* NewTestLogSend();
QObject* NewTestLogShortcuts();
QObject* NewTestLogBatch();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rules(NewTestLogRules()), list(NewTestLogList()), types(NewTestLogTypes()),
        send(NewTestLogSend()), shortcuts(NewTestLogShortcuts()), batch(NewTestLogBatch());
    return RunTestObjects(argc, argv,
                          {rules.get(), list.get(), types.get(), send.get(), shortcuts.get(), batch.get()}) == 0
               ? 0
               : 1;
}
