// One executable for the Snapshot app: the blur, the rules and buffers, the list, editor and settings.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

QObject* NewTestStackBlur();
QObject* NewTestSnapshotRules();
QObject* NewTestSnapshotApp();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> blur(NewTestStackBlur()), rules(NewTestSnapshotRules()), widgets(NewTestSnapshotApp());
    return RunTestObjects(argc, argv, {blur.get(), rules.get(), widgets.get()}) == 0 ? 0 : 1;
}
