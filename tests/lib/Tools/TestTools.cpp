#include "lib/Tools/UlvoCreationLock.h"
#include "lib/Tools/UlvoOpenWindowList.h"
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
};

QTEST_GUILESS_MAIN(TestTools)
#include "TestTools.moc"
