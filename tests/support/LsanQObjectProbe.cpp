// A QObject lost the way the client's own would be: a timer and a receiver without parent or
// owner, tied by a connection. Run as it is, the process ends with them still there, and the
// leak check must report them (tests/scripts/test_lsan_catches_qobject.py); with --clean it
// deletes them first and must end clean under the same options and suppressions.
#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

namespace {
// Out of line, so that no pointer to the objects is left in main's frame for the check to see.
Q_NEVER_INLINE void MakeTimerAndReceiver(bool clean)
{
    auto* timer = new QTimer;
    auto* receiver = new QObject;
    receiver->setObjectName(QStringLiteral("LsanProbeReceiver"));
    QObject::connect(timer, &QTimer::timeout, receiver, [receiver] { receiver->setProperty("fired", true); });
    timer->start(60000);
    if (clean) {
        delete receiver;
        delete timer;
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MakeTimerAndReceiver(app.arguments().contains(QStringLiteral("--clean")));
    return 0;
}
