#include "UlvoTestRunner.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QVector>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

namespace {
bool g_wantedClassRan = false;

// A class name that no class of the executable has (mistyped, or a class since renamed)
// would otherwise run nothing and pass.
void FailWhenNoClassRan()
{
    if (g_wantedClassRan)
        return;
    std::fprintf(stderr, "no test class named \"%s\" in this executable\n", qgetenv("ULVO_TEST_CLASS").constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Whether the object is the class this run asks for, or no class is asked for. In a list
// run, names the class and answers no.
bool IsSelected(const QObject* object)
{
    const char* name = object->metaObject()->className();
    if (qEnvironmentVariableIntValue("ULVO_TEST_LIST_CLASSES") == 1) {
        std::printf("ulvo-test-class: %s\n", name);
        std::fflush(stdout);
        return false;
    }
    const QByteArray wanted = qgetenv("ULVO_TEST_CLASS");
    if (wanted.isEmpty())
        return true;
    static const bool checkRegistered = std::atexit(FailWhenNoClassRan) == 0;
    Q_UNUSED(checkRegistered);
    if (wanted != name)
        return false;
    g_wantedClassRan = true;
    return true;
}

bool HasTestFunction(const QObject* object, const QByteArray& name)
{
    QByteArray bare = name;
    const int colon = bare.indexOf(':'); // "function:data tag"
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

int RunTestObject(QObject* object, int argc, char** argv)
{
    return IsSelected(object) ? QTest::qExec(object, argc, argv) : 0;
}

int RunTestObject(QObject* object, const QStringList& arguments)
{
    return IsSelected(object) ? QTest::qExec(object, arguments) : 0;
}

int RunTestObjects(int argc, char** argv, const QList<QObject*>& objects)
{
    // Options are everything starting with "-" plus the value of the options that take one.
    static const QList<QByteArray> withValue = {
        "-o",        "-maxwarnings", "-eventdelay",   "-keydelay",     "-mousedelay", "-callgrind",
        "-platform", "-iterations",  "-minimumvalue", "-minimumtotal", "-median"};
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
        if (RunTestObject(object, args.size(), args.data()) != 0)
            ++failed;
    }
    return failed;
}
