#include <QtTest>
#include "platform/NetworkStartup.h"

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void NetworkStartupFollowsTestHook()
    {
        QVERIFY(NetworkStartup::Start());
        NetworkStartup::SetFailForTest(true);
        QVERIFY(!NetworkStartup::Start());
        NetworkStartup::SetFailForTest(false);
        QVERIFY(NetworkStartup::Start());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "TestPlatform.moc"
