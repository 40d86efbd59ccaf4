#include "UlvoTestRunner.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QVector>
#include <QtTest>

namespace {
bool HasTestFunction(const QObject* object, const QByteArray& name)
{
    QByteArray bare = name;
    const int colon = bare.indexOf(':');  // "function:data tag"
    if (colon >= 0)
        bare.truncate(colon);
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.name() == bare)
            return true;
    }
    return false;
}
} // namespace

int RunTestObjects(int argc, char** argv, const QList<QObject*>& objects)
{
    // Options are everything starting with "-" plus the value of the options that take one.
    static const QList<QByteArray> withValue = {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay",
                                                "-callgrind", "-platform", "-iterations", "-minimumvalue",
                                                "-minimumtotal", "-median"};
    QVector<char*> options{argv[0]};
    QList<QByteArray> names;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith('-')) {
            options.append(argv[i]);
            if (withValue.contains(arg) && i + 1 < argc)
                options.append(argv[++i]);
        } else {
            names.append(arg);
        }
    }
    int failed = 0;
    for (QObject* object : objects) {
        QVector<char*> args = options;
        QList<QByteArray> mine;
        for (const QByteArray& name : names) {
            if (HasTestFunction(object, name))
                mine.append(name);
        }
        if (!names.isEmpty() && mine.isEmpty())
            continue;
        for (QByteArray& name : mine)
            args.append(name.data());
        if (QTest::qExec(object, args.size(), args.data()) != 0)
            ++failed;
    }
    return failed;
}
