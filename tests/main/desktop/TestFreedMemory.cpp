// The allocator settings made at start-up give way to the ones a user sets for glibc, as a
// variable of its own or among GLIBC_TUNABLES: someone tuning the client on a small machine
// or chasing a memory fault must get the allocator they asked for.
#include "main/desktop/FreedMemory.h"

#include <QByteArray>
#include <QHash>
#include <QtTest>

namespace {
const char* const kVariables[] = {"MALLOC_ARENA_MAX", "MALLOC_MMAP_THRESHOLD_", "GLIBC_TUNABLES"};
} // namespace

class TestFreedMemory : public QObject {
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

    void UserSettingsStand_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("arenasSet");
        QTest::addColumn<bool>("thresholdSet");

        QTest::newRow("nothing given: both set") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("arena count given") << QByteArray("MALLOC_ARENA_MAX") << QByteArray("8") << false << true;
        QTest::newRow("mapping threshold given")
            << QByteArray("MALLOC_MMAP_THRESHOLD_") << QByteArray("131072") << true << false;
        QTest::newRow("arena count among the tunables")
            << QByteArray("GLIBC_TUNABLES") << QByteArray("glibc.malloc.check=0:glibc.malloc.arena_max=2") << false
            << true;
        QTest::newRow("mapping threshold among the tunables")
            << QByteArray("GLIBC_TUNABLES") << QByteArray("glibc.malloc.mmap_threshold=65536") << true << false;
        QTest::newRow("other tunables only")
            << QByteArray("GLIBC_TUNABLES") << QByteArray("glibc.malloc.tcache_count=0") << true << true;
    }

    void UserSettingsStand()
    {
#if !defined(__GLIBC__)
        QSKIP("the allocator settings are glibc's");
#endif
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, arenasSet);
        QFETCH(bool, thresholdSet);
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        QCOMPARE(KeepFewArenas(), arenasSet);
        QCOMPARE(KeepLargeBlocksOutOfTheArenas(), thresholdSet);
    }
};

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "TestFreedMemory.moc"
