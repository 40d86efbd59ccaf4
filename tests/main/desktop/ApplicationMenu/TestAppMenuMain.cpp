// One executable for the main/desktop/ApplicationMenu folder.
#include "UlvoTestRunner.h"

#include <QApplication>
#include <memory>

QObject* NewTestCheckUpdate();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::unique_ptr<QObject> check(NewTestCheckUpdate());
    const int failed = RunTestObjects(argc, argv, {check.get()});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failed == 0 ? 0 : 1;
}
