#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/UlvoCreationLock.h"
#include "lib/Tools/UlvoOpenWindowList.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// A singleton whose construction takes long enough for a second thread to
// arrive while the first is still building it.
class SlowSingleton
{
public:
    SlowSingleton()
    {
        constructions.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ready = true;
    }
    bool ready = false;
    static std::atomic<int> constructions;
};
std::atomic<int> SlowSingleton::constructions{0};

class TestWindow : public UlvoOpenWindowList<TestWindow>
{
};

}

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    void appTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("live view") << 1 << "Liveview";
        QTest::newRow("video wall") << 12 << "VD";
        QTest::newRow("door app") << 17 << "AxisAcsCtrler";
        QTest::newRow("options") << 28 << "PersonalSettings";
        QTest::newRow("joystick, the last") << 29 << "Joystick";
        QTest::newRow("22 names no app") << 22 << "";
        QTest::newRow("27 names no app") << 27 << "";
        QTest::newRow("0 names no app") << 0 << "";
    }

    void appTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(AppTypeToString(type)), name);
        if (!name.isEmpty())
            QCOMPARE(AppStringToType(name.toStdString()), type);
    }

    void unknownAppNameIsZero()
    {
        QCOMPARE(AppStringToType("Options"), 0);
        QCOMPARE(AppStringToType(""), 0);
        QCOMPARE(AppStringToType("liveview"), 0);  // names are case-sensitive
    }

    void ampersandsDoubled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("none") << "Plain" << "Plain";
        QTest::newRow("one") << "A & B" << "A && B";
        QTest::newRow("two in a row") << "&&" << "&&&&";
    }

    void ampersandsDoubled()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(EscapeMenuAmpersands(text), escaped);
    }

    void playerBackgroundFollowsSetting()
    {
        QWidget plain;
        BindPlayerBackgroundColor(&plain);
        QCOMPARE(plain.property("PlayerBackgroundColor"), QVariant(0));  // grey until the settings exist

        int setting = 1;
        SetVideoBgColorSource([&setting]() { return setting; });
        auto* widget = new QWidget;
        widget->setStyleSheet(QStringLiteral("QWidget[PlayerBackgroundColor=\"1\"]{background: #000000;}"));
        BindPlayerBackgroundColor(widget);
        QCOMPARE(widget->property("PlayerBackgroundColor"), QVariant(1));
        emit AppSignaler::Instance()->SigPlayerBgColorChange(0);
        QCOMPARE(widget->property("PlayerBackgroundColor"), QVariant(0));
        QCOMPARE(plain.property("PlayerBackgroundColor"), QVariant(0));
        // A deleted widget is no longer reached by later changes.
        QPointer<QWidget> guard(widget);
        delete widget;
        emit AppSignaler::Instance()->SigPlayerBgColorChange(1);
        QVERIFY(guard.isNull());
        QCOMPARE(plain.property("PlayerBackgroundColor"), QVariant(1));
        SetVideoBgColorSource(nullptr);
        QCOMPARE(GetVideoBgColor(), 0);
        BindPlayerBackgroundColor(nullptr);  // ignored
    }

    void TwoThreadsAtTheFirstMomentGetOneInstance()
    {
        QMutex creationLock;
        std::atomic<SlowSingleton*> instance{nullptr};
        SlowSingleton::constructions = 0;
        std::atomic<int> waiting{0};
        SlowSingleton* seen[2] = {nullptr, nullptr};
        auto ask = [&](int slot) {
            // Both threads start asking only once both are ready to.
            waiting.fetch_add(1);
            while (waiting.load() < 2) {
            }
            seen[slot] = GetOrCreateUnderLock(instance, creationLock);
        };
        std::thread first(ask, 0);
        std::thread second(ask, 1);
        first.join();
        second.join();
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(SlowSingleton::constructions.load(), 1);
        // Published only once complete: whoever got it sees it built.
        QVERIFY(seen[0]->ready && seen[1]->ready);
        delete instance.load();
    }

    void ExistingInstanceIsReturnedWithoutTheLock()
    {
        QMutex creationLock;
        std::atomic<int*> instance{nullptr};
        int* created = GetOrCreateUnderLock(instance, creationLock, [] { return new int(7); });
        // Held by someone else: the fast path must not wait for it.
        creationLock.lock();
        QCOMPARE(GetOrCreateUnderLock(instance, creationLock, [] { return new int(8); }), created);
        creationLock.unlock();
        QCOMPARE(*created, 7);
        delete created;
    }

    void OpenWindowListFindsTheFirstAndForgetsClosedOnes()
    {
        QVERIFY(TestWindow::OpenWindows().isEmpty());
        auto* first = new TestWindow;
        {
            TestWindow second;
            QCOMPARE(TestWindow::OpenWindows().size(), 2);
            QCOMPARE(TestWindow::OpenWindows().first(), first);
        }
        QCOMPARE(TestWindow::OpenWindows(), QList<TestWindow*>{first});
        delete first;
        QVERIFY(TestWindow::OpenWindows().isEmpty());
    }
    void signalerSignalsInDeclaredOrder()
    {
        const QStringList expected = {
            "SigCamAppListUpdate()", "SigPlayerBgColorChange(int)", "SigPlayerCountChanged(int)",
            "SigDoorSettingsChange(int)", "SigLiveviewAlertSettingsUpdate()", "SigShowHwAccIcon(bool)",
            "SigArchivingDeleted(int)", "SigRecStorageUpdate()", "SigSnapshotChanged(SLW_CMD,Json::Value)"};
        const QMetaObject* meta = AppSignaler::Instance()->metaObject();
        QStringList signalList;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                signalList << QString::fromLatin1(meta->method(i).methodSignature());
        }
        QCOMPARE(signalList, expected);
    }

    void snapshotChangeReachesAnotherThread()
    {
        // The JSON argument and the command type must travel through a queued call.
        QThread worker;
        QObject receiver;
        struct Stop { QThread& t; ~Stop() { t.quit(); t.wait(); } } stop{worker};
        receiver.moveToThread(&worker);
        worker.start();
        QSignalSpy done(&worker, &QThread::finished);
        SLW_CMD seenAction = SLW_CMD_SILENT_REFRESH;
        std::string seenName;
        connect(AppSignaler::Instance(), &AppSignaler::SigSnapshotChanged, &receiver,
                [&](SLW_CMD action, const Json::Value& data) {
                    seenAction = action;
                    seenName = data["name"].asString();
                    QThread::currentThread()->quit();
                });
        Json::Value data(Json::objectValue);
        data["name"] = "snap";
        emit AppSignaler::Instance()->SigSnapshotChanged(SLW_CMD_DELETE, data);
        QVERIFY(done.wait(10000));
        QCOMPARE(int(seenAction), int(SLW_CMD_DELETE));
        QCOMPARE(seenName, std::string("snap"));
    }

    void failedOverStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failedOver");
        QTest::newRow("0 normal") << 0 << false;
        QTest::newRow("1 failed over") << 1 << true;
        QTest::newRow("2 failed over") << 2 << true;
        QTest::newRow("3 not failed over") << 3 << false;
        QTest::newRow("4 failed over") << 4 << true;
        QTest::newRow("5 not failed over") << 5 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void failedOverStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, failedOver);
        QCOMPARE(IsFailedOverStatus(status), failedOver);
    }
};

QTEST_MAIN(TestTools)
#include "TestTools.moc"
