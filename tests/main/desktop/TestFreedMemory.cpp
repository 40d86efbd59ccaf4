// The allocator setting made at start-up gives way to the one a user sets for glibc, as a
// variable of its own or among GLIBC_TUNABLES: someone tuning the client on a small machine
// or chasing a memory fault must get the allocator they asked for.
#include "main/desktop/FreedMemory/FreedMemory.h"

#include <QByteArray>
#include <QHash>
#include <QtTest>

namespace {
const char* const kVariables[] = {"MALLOC_MMAP_THRESHOLD_", "GLIBC_TUNABLES"};
} // namespace

class TestFreedMemory : public QObject
{
    Q_OBJECT

private:
    QHash<QByteArray, QByteArray> saved;

private slots:
    void init()
    {
        saved.clear();
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name))
                saved.insert(name, qgetenv(name));
            qunsetenv(name);
        }
    }

    void cleanup()
    {
        for (const char* name : kVariables) {
            if (saved.contains(name))
                qputenv(name, saved.value(name));
            else
                qunsetenv(name);
        }
    }

    void UserSettingStands_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("thresholdSet");

        QTest::newRow("nothing given") << QByteArray() << QByteArray() << true;
        QTest::newRow("threshold given") << QByteArray("MALLOC_MMAP_THRESHOLD_") << QByteArray("131072") << false;
        QTest::newRow("threshold among the tunables")
            << QByteArray("GLIBC_TUNABLES") << QByteArray("glibc.malloc.check=0:glibc.malloc.mmap_threshold=65536")
            << false;
        QTest::newRow("other tunables only")
            << QByteArray("GLIBC_TUNABLES") << QByteArray("glibc.malloc.arena_max=4") << true;
    }

    void UserSettingStands()
    {
#if !defined(__GLIBC__)
        QSKIP("the allocator setting is glibc's");
#endif
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, thresholdSet);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        QCOMPARE(KeepLargeBlocksOutOfTheArenas(), thresholdSet);
    }

    void FastListsSettingStands_data()
    {
        QTest::addColumn<QByteArray>("tunables");
        QTest::addColumn<bool>("set");

        QTest::newRow("nothing given") << QByteArray() << true;
        QTest::newRow("fast lists among the tunables") << QByteArray("glibc.malloc.mxfast=64") << false;
        QTest::newRow("other tunables only") << QByteArray("glibc.malloc.mmap_threshold=65536") << true;
    }

    void FastListsSettingStands()
    {
#if !defined(__GLIBC__)
        QSKIP("the allocator setting is glibc's");
#endif
        QFETCH(QByteArray, tunables);
        QFETCH(bool, set);
        if (!tunables.isEmpty())
            qputenv("GLIBC_TUNABLES", tunables);
        QCOMPARE(FreeSmallBlocksAsTheyGo(), set);
    }
};

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "TestFreedMemory.moc"
