// One executable for the lib/BehaviorInterface folder.
#include "UlvoTestRunner.h"

#include <QApplication>
#include <QScopedPointer>

QObject* CreateBehaviorTests();
QObject* CreateItemLimitProxyTests();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QScopedPointer<QObject> behavior(CreateBehaviorTests());
    QScopedPointer<QObject> itemLimit(CreateItemLimitProxyTests());
    // Any nonzero result becomes 1, because POSIX keeps only the low 8 bits of an exit status and
    // 256 would read as success.
    return RunTestObjects(argc, argv, {behavior.data(), itemLimit.data()}) == 0 ? 0 : 1;
}
