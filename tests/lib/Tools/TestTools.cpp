/*
 * Exercises the client's shared helpers with Qt Test: work handed to other threads, one-time
 * creation, process-wide signals, text helpers, cursors and password checks. Data-driven slots
 * come in pairs: the one ending in _data fills a table, and its partner runs once per row and
 * fetches the columns by name. Several helpers keep process-wide state, such as the colour source,
 * the cursor set and the installed translator. Slots that change it put it back before they end,
 * and a new slot has to do the same or it will disturb the ones after it.
 */
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Json/JsonValue.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/Tools/Password/UlvoPasswordInputManager.h"
#include "lib/Tools/Password/PasswordValidator.h"
#include "lib/Tools/RunInThread.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "resources/gui/UlvoGuiResources.h"
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>
#include <QLabel>
#include <QTranslator>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// A singleton whose construction takes long enough for a second thread to
// arrive while the first is still building it.
class SlowSingleton
{
public:
    // The count goes up before the sleep, so a second construction that starts during the first
    // one's 50 ms is counted although neither object is complete yet.
    SlowSingleton()
    {
        constructions.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Set last, so an object handed out before its constructor ended would show false here.
        ready = true;
    }
    bool ready = false;
    // Atomic because, if the creation lock failed, two constructors would run at the same time in
    // two threads.
    static std::atomic<int> constructions;
};
std::atomic<int> SlowSingleton::constructions{0};

}

// The English texts of the password messages, as the interface language would give them.
class PasswordTexts : public QTranslator
{
public:
    // Looks up by key alone; the context, the disambiguation and the plural count play no part.
    QString translate(const char*, const char* key, const char*, int) const override
    {
        // {0} and {1} are returned as they stand. The policy rows expect "admin" and 6 in their
        // place, so filling them in is left to the code under test.
        static const QHash<QString, QString> texts{
            {"tq_privilege_passwd_strength_warn", "Stronger password is required. "},
            {"tq_privilege_mixed_case", "Allow mixed case"},
            {"tq_privilege_included_special_char", "Include special characters"},
            {"tq_privilege_included_numeric_char", "Include numeric characters"},
            {"tq_privilege_exclude_username", "Exclude name and description of user from password"},
            {"tq_privilege_min_length_enable", "Minimal password length"},
            {"tq_privilege_min_length_default",
             "{0} is the default username. The minimal password length is {1} characters."},
            {"tq_common_comma", ","},
            {"tq_common_period", "."},
            {"tq_common_error_repswd", "Failed to confirm password. Please enter it again."},
        };
        // An unknown key gives a null string, which Qt takes as "no translation here" and falls
        // back to the source text.
        return texts.value(QString::fromUtf8(key));
    }
    // A QTranslator with no loaded file calls itself empty, and installTranslator looks at that.
    // The texts here live in code, so the default answer would be wrong.
    bool isEmpty() const override { return false; }
};

// Keeps the type of each rule on the way to JSON: true becomes a JSON boolean, 1 a number, and
// anything else a string. The rows rely on this to tell the switch true from 1 and from the text
// "true".
Json::Value PolicyOf(const QVariantMap& rules)
{
    // Created as an object, so that a row without rules gives an empty object and not a null
    // value.
    Json::Value policy(Json::objectValue);
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (it.value().type() == QVariant::Bool)
            policy[key] = it.value().toBool();
        else if (it.value().type() == QVariant::Int)
            policy[key] = it.value().toInt();
        else
            policy[key] = it.value().toString().toStdString();
    }
    return policy;
}

// Says on which thread it was destroyed; its copies and moved-from shells say nothing.
class FreedWhere
{
public:
    // The pointer is borrowed: the atomic must outlive the last holder, even when that one ends on
    // another thread.
    explicit FreedWhere(std::atomic<QThread*>* where) : m_where(where) {}
    // With no copy constructor, a helper that copied the value instead of moving it would not
    // compile.
    FreedWhere(const FreedWhere&) = delete;
    // Clears the source, so of all the shells a value passes through only the final holder reports
    // its end.
    FreedWhere(FreedWhere&& other) noexcept : m_where(other.m_where) { other.m_where = nullptr; }
    ~FreedWhere()
    {
        if (m_where)
            m_where->store(QThread::currentThread());
    }

private:
    std::atomic<QThread*>* m_where;
};

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    // The caller lets go at once; the value itself ends on a pool thread, and only there.
    void poolFreeEndsValueOffTheCallingThread()
    {
        // Null stands for "not destroyed yet", which separates a value that was never freed from
        // one freed on the wrong thread.
        std::atomic<QThread*> where{nullptr};
        // The temporary dies on this thread at the end of the statement, but by then it has been
        // moved from and reports nothing.
        FreeOnPoolThread(FreedWhere(&where));
        // Must come before the loads: it gives the pool thread time to finish and keeps the local
        // atomic alive until the value has written to it. After 5 seconds it gives up and returns
        // false.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QVERIFY(where.load() != nullptr);
        QVERIFY(where.load() != QThread::currentThread());
    }

    // A thread that has ended runs no more calls: a call sent to one keeps nothing behind, its
    // function (and what the function holds) gone with the thread.
    void runInFinishedThreadKeepsNothing()
    {
        // The function captures a copy of this pointer, so the witness expires only when both the
        // local reference and the function are gone.
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> witness = held;
        std::atomic<bool> ran{false};
        {
            QThread worker;
            worker.start();
            worker.quit();
            // The thread must have ended, not merely been told to quit, before the call below is
            // sent; otherwise it might still run the function.
            QVERIFY(worker.wait(10000));
            QVERIFY(worker.isFinished());
            // The flag is captured by reference and is declared outside the block, so it outlives
            // the worker whatever happens to the call.
            RunInThread([held, &ran] { ran = true; }, &worker, 0);
            // Gives up the test's own reference. From here on, only a function still stored
            // somewhere can keep the integer alive.
            held.reset();
        }
        // Objects released with deleteLater wait for the event loop, which does not run in this
        // slot. Delivering the deferred deletes by hand, for every receiver of this thread, lets
        // such an object go before the witness is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(witness.expired());
        QVERIFY(!ran.load());
    }

    // The names are fixed identifiers and can differ from the row titles: type 28 is titled
    // options here but is named PersonalSettings. An empty name marks a number without an app.
    void appTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("live view") << 1 << "Liveview";
        QTest::newRow("video wall") << 12 << "VD";
        QTest::newRow("door app") << 17 << "AxisAcsCtrler";
        QTest::newRow("options") << 28 << "PersonalSettings";
        QTest::newRow("joystick, the last") << 29 << "Joystick";
        // 22 and 27 lie between numbers that do have names, so a check of the range alone would
        // not be enough.
        QTest::newRow("22 names no app") << 22 << "";
        QTest::newRow("27 names no app") << 27 << "";
        QTest::newRow("0 names no app") << 0 << "";
    }

    void appTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(AppTypeToString(type)), name);
        // Rows without a name are not converted back: 22 gives an empty name, and an empty name
        // gives 0, not 22.
        if (!name.isEmpty())
            QCOMPARE(AppStringToType(name.toStdString()), type);
    }

    // 0 is the answer for a name that is not known. As 0 names no app either, it cannot be
    // mistaken for a real type.
    void unknownAppNameIsZero()
    {
        QCOMPARE(AppStringToType("Options"), 0);
        QCOMPARE(AppStringToType(""), 0);
        QCOMPARE(AppStringToType("liveview"), 0); // names are case-sensitive
    }

    // In menu texts Qt takes a single ampersand as the mark of a shortcut key and a double one as
    // a literal ampersand.
    void ampersandsDoubled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("none") << "Plain"
                              << "Plain";
        QTest::newRow("one") << "A & B"
                             << "A && B";
        // Each ampersand is doubled by itself, so text that is already escaped is escaped again.
        // The helper must therefore be applied once per text.
        QTest::newRow("two in a row") << "&&"
                                      << "&&&&";
    }

    void ampersandsDoubled()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(EscapeMenuAmpersands(text), escaped);
    }

    // Takes the binding through its stages in order: no source, a source, a change signal, a
    // deleted widget, and the source removed. The first check needs the source to be unset, so
    // slots that set one have to clear it.
    void playerBackgroundFollowsSetting()
    {
        QWidget plain;
        // This widget stays bound to the end and shows that deleting the other one does not cut
        // off the rest.
        BindPlayerBackgroundColor(&plain);
        QCOMPARE(plain.property("PlayerBackgroundColor"), QVariant(0)); // grey until the settings exist

        int setting = 1;
        // The source reads a local variable by reference, so it has to be replaced before this
        // slot returns.
        SetVideoBgColorSource([&setting]() { return setting; });
        auto* widget = new QWidget;
        widget->setStyleSheet(QStringLiteral("QWidget[PlayerBackgroundColor=\"1\"]{background: #000000;}"));
        BindPlayerBackgroundColor(widget);
        QCOMPARE(widget->property("PlayerBackgroundColor"), QVariant(1));
        // The setting still says 1 while the signal says 0. The widget is expected to show 0, so
        // it takes the value carried by the signal and does not ask the source again.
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
        // Without a source the colour falls back to 0, the same value an early bound widget starts
        // with.
        QCOMPARE(GetVideoBgColor(), 0);
        BindPlayerBackgroundColor(nullptr); // ignored
    }

    // Bound before its first polish, a widget takes its look when first shown; shown, it
    // takes each change at once.
    void playerBackgroundStyledWhenShown()
    {
        int setting = 1;
        SetVideoBgColorSource([&setting]() { return setting; });
        // The same colour as #123456 in the style sheet below. Finding it in the tile's palette
        // shows that the rule for property value 1 was applied.
        const QColor marked(0x12, 0x34, 0x56);
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget[PlayerBackgroundColor=\"1\"]{color: #123456;}"));
        auto* tile = new QWidget(&top);
        BindPlayerBackgroundColor(tile);
        // Showing the window polishes the tile as well, and that is when the style sheet first
        // reaches its palette.
        top.show();
        QCOMPARE(tile->palette().color(QPalette::WindowText), marked);
        // Qt does not match a property selector again just because a dynamic property changed. The
        // colour goes away only if the binding also has the style applied anew.
        emit AppSignaler::Instance()->SigPlayerBgColorChange(0);
        QVERIFY(tile->palette().color(QPalette::WindowText) != marked);
        emit AppSignaler::Instance()->SigPlayerBgColorChange(1);
        QCOMPARE(tile->palette().color(QPalette::WindowText), marked);
        SetVideoBgColorSource(nullptr);
    }

    void TwoThreadsAtTheFirstMomentGetOneInstance()
    {
        QMutex creationLock;
        std::atomic<SlowSingleton*> instance{nullptr};
        // The counter is static, so it starts from zero here whatever ran before.
        SlowSingleton::constructions = 0;
        std::atomic<int> waiting{0};
        SlowSingleton* seen[2] = {nullptr, nullptr};
        auto ask = [&](int slot) {
            // Both threads start asking only once both are ready to.
            waiting.fetch_add(1);
            // Spinning lets both threads leave within moments of each other. Both then find no
            // instance, and the 50 ms constructor keeps that window open long enough for them to
            // collide.
            while (waiting.load() < 2) {
            }
            // Each thread writes its own slot, so the array needs no lock; the joins below make
            // both writes visible to the test.
            seen[slot] = GetOrCreateUnderLock(instance, creationLock);
        };
        std::thread first(ask, 0);
        std::thread second(ask, 1);
        first.join();
        second.join();
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        // Equal pointers alone are not enough: a second instance could have been built and thrown
        // away. The count would show it.
        QCOMPARE(SlowSingleton::constructions.load(), 1);
        // Published only once complete: whoever got it sees it built.
        QVERIFY(seen[0]->ready && seen[1]->ready);
        // The pointer is a plain one held by the atomic, so the test has to delete the object
        // itself.
        delete instance.load();
    }

    void ExistingInstanceIsReturnedWithoutTheLock()
    {
        QMutex creationLock;
        std::atomic<int*> instance{nullptr};
        // The optional third argument makes the object; the slot above leaves it out and gets one
        // built by the default constructor.
        int* created = GetOrCreateUnderLock(instance, creationLock, [] { return new int(7); });
        // Held by someone else: the fast path must not wait for it.
        creationLock.lock();
        // A QMutex is not recursive by default, so a call that tried to take the lock here would
        // hang and not fail. The factory for 8 must not run either, which the check for 7
        // confirms.
        QCOMPARE(GetOrCreateUnderLock(instance, creationLock, [] { return new int(8); }), created);
        // Unlocked before the end of the slot, because destroying a locked QMutex is undefined
        // behaviour.
        creationLock.unlock();
        QCOMPARE(*created, 7);
        delete created;
    }

    void signalerSignalsInDeclaredOrder()
    {
        // Written in Qt's normalised form, where a const reference appears as the plain type and
        // no space follows a comma. The order counts too: adding or moving a signal in the class
        // means changing this list.
        const QStringList expected = {"SigCamAppListUpdate()",
                                      "SigPlayerBgColorChange(int)",
                                      "SigPlayerCountChanged(int)",
                                      "SigDoorSettingsChange(int)",
                                      "SigLiveviewAlertSettingsUpdate()",
                                      "SigShowHwAccIcon(bool)",
                                      "SigArchivingDeleted(int)",
                                      "SigRecStorageUpdate()",
                                      "SigSnapshotChanged(SLW_CMD,Json::Value)"};
        const QMetaObject* meta = AppSignaler::Instance()->metaObject();
        QStringList signalList;
        // Starting at methodOffset leaves out what the class inherits from QObject. The loop still
        // meets slots and invokable methods, hence the test of the method type.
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
        // Ends the thread on every way out, including a failed check, which returns from the slot
        // at once. It is declared after worker and receiver, so it is destroyed before them;
        // destroying a QThread that still runs is fatal.
        struct Stop
        {
            QThread& t;
            ~Stop()
            {
                t.quit();
                t.wait();
            }
        } stop{worker};
        // Living on another thread than the emitter turns the automatic connection into a queued
        // one. Qt then has to copy the arguments, which works only for types known to its
        // meta-type system; otherwise the call is dropped and the wait below times out.
        receiver.moveToThread(&worker);
        worker.start();
        // Set up before the signal is emitted, so that the end of the thread cannot slip by
        // unseen.
        QSignalSpy done(&worker, &QThread::finished);
        // Starts with a value other than the one sent, so the comparison cannot pass when the
        // lambda never ran.
        SLW_CMD seenAction = SLW_CMD_SILENT_REFRESH;
        std::string seenName;
        connect(AppSignaler::Instance(), &AppSignaler::SigSnapshotChanged, &receiver,
                [&](SLW_CMD action, const Json::Value& data) {
                    seenAction = action;
                    seenName = data["name"].asString();
                    // Quitting from inside the lambda ties the end of the thread to the arrival of
                    // the signal. Once finished is seen, the two results have been written.
                    QThread::currentThread()->quit();
                });
        Json::Value data(Json::objectValue);
        data["name"] = "snap";
        emit AppSignaler::Instance()->SigSnapshotChanged(SLW_CMD_DELETE, data);
        QVERIFY(done.wait(10000));
        QCOMPARE(int(seenAction), int(SLW_CMD_DELETE));
        QCOMPARE(seenName, std::string("snap"));
    }

    // 1, 2 and 4 count as failed over while 3 and 5 do not. So the status is neither a range nor a
    // set of bits: as bits, 3 would be 1 plus 2 and would count.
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

    void cursorsAreDefaultArrowsUntilBuilt()
    {
        // Clears a set that an earlier slot may have left. Destroying is expected to be harmless
        // when there is none.
        DestroyCursorSet();
        // -1 and 77 are outside the set and the others inside it. Without a set both kinds get the
        // arrow, so callers need no check of their own.
        for (int type : {-1, 0, 3, 40, 76, 77})
            QCOMPARE(GetAppCursor(type).shape(), Qt::ArrowCursor);
    }

    // Hot spots are given in pixels of the image at that scale: the hand's 6 at 1x becomes 12 at
    // 2x. Image paths are relative to the cursor folder of the scale, which the partner slot puts
    // in front.
    void cursorSetAtImageScale_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QPoint>("hotSpot");
        const QString normal = QStringLiteral("PTZ/Normal/");
        const QString pressed = QStringLiteral("PTZ/Pressed/");
        const QString common = QStringLiteral("Common/");
        QTest::newRow("arrow 1x") << 1 << 0 << common + "mouse_cursor_arrow.png" << QPoint(0, 0);
        QTest::newRow("hand 1x") << 1 << 3 << common + "mouse_cursor_hand_point.png" << QPoint(6, 0);
        QTest::newRow("hand 2x") << 2 << 3 << common + "mouse_cursor_hand_point.png" << QPoint(12, 0);
        QTest::newRow("absolute 1x") << 1 << 4 << normal + "mouse_absolute_position.png" << QPoint(16, 16);
        QTest::newRow("absolute pressed 2x") << 2 << 5 << pressed + "mouse_absolute_position.png" << QPoint(32, 32);
        // These four rows are the ends of two runs of 32 images. In the normal run the image
        // number is the type less 5 (6 gives 01, 37 gives 32), in the pressed run the type less 37
        // (38 gives 01, 69 gives 32).
        QTest::newRow("first direction 2x") << 2 << 6 << normal + "mouse_01.png" << QPoint(32, 32);
        QTest::newRow("last direction 2x") << 2 << 37 << normal + "mouse_32.png" << QPoint(32, 32);
        QTest::newRow("first pressed 2x") << 2 << 38 << pressed + "mouse_01.png" << QPoint(32, 32);
        QTest::newRow("last pressed 1x") << 1 << 69 << pressed + "mouse_32.png" << QPoint(16, 16);
        QTest::newRow("cross 1x") << 1 << 70 << common + "mouse_cursor_crosswhite.png" << QPoint(16, 16);
        QTest::newRow("cross pressed 2x")
            << 2 << 71 << common + "mouse_cursor_crosswhite_pressed.png" << QPoint(32, 32);
        QTest::newRow("move 1x") << 1 << 72 << common + "mouse_cursor_move.png" << QPoint(9, 9);
        QTest::newRow("vertical 2x") << 2 << 73 << common + "mouse_cursor_size_vertical.png" << QPoint(18, 18);
        QTest::newRow("horizontal 1x") << 1 << 74 << common + "mouse_cursor_size_horizontal.png" << QPoint(9, 9);
        QTest::newRow("bdiag 1x") << 1 << 75 << common + "mouse_cursor_size_bdiag.png" << QPoint(9, 9);
        QTest::newRow("fdiag 2x") << 2 << 76 << common + "mouse_cursor_size_fdiag.png" << QPoint(18, 18);
    }

    void cursorSetAtImageScale()
    {
        QFETCH(int, scale);
        QFETCH(int, type);
        QFETCH(QString, image);
        QFETCH(QPoint, hotSpot);
        InitGuiResources();
        // A build keeps a set that already exists, so without this the images of an earlier row's
        // scale would stay.
        DestroyCursorSet();
        // Lambdas without captures convert to plain function pointers, which gives the two
        // branches a common type. Capturing scale in them would not compile.
        SetCursorImageScaleHook(scale == 2 ? [] { return 2; } : [] { return 1; });
        CreateCursorSet();
        // Taken away right after the build, so the checks below also show that the finished
        // cursors keep their scale without the hook.
        SetCursorImageScaleHook(nullptr);

        const QCursor cursor = GetAppCursor(type);
        QPixmap expected(QStringLiteral(":/gui/images/%1x/Cursor/").arg(scale) + image);
        // Two null pixmaps would compare equal further down, so a wrong path has to fail here.
        QVERIFY(!expected.isNull());
        // Qt reads a ratio from an @2x file name but not from a folder called 2x, so the expected
        // picture gets it by hand.
        expected.setDevicePixelRatio(scale);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().toImage(), expected.toImage());
        QCOMPARE(cursor.pixmap().devicePixelRatio(), qreal(scale));
        QCOMPARE(cursor.hotSpot(), hotSpot);
        DestroyCursorSet();
    }

    void cursorSetShapesAndBounds()
    {
        InitGuiResources();
        DestroyCursorSet();
        CreateCursorSet();
        // The two hand cursors are Qt's own shapes and carry no pixmap, which is why the loop
        // below passes them over.
        QCOMPARE(GetAppCursor(CURSOR_OPEN_HAND).shape(), Qt::OpenHandCursor);
        QCOMPARE(GetAppCursor(CURSOR_CLOSED_HAND).shape(), Qt::ClosedHandCursor);
        // Goes through every type, unlike the table above, so an image missing from the resources
        // is found and its path printed.
        for (int type = 0; type < CURSOR_TYPE_COUNT; ++type) {
            if (type != CURSOR_OPEN_HAND && type != CURSOR_CLOSED_HAND)
                QVERIFY2(!GetAppCursor(type).pixmap().isNull(), qPrintable(CursorImagePath(type)));
        }
        // Types just outside either end get the arrow, even while a set exists.
        QCOMPARE(GetAppCursor(-1).shape(), Qt::ArrowCursor);
        QCOMPARE(GetAppCursor(77).shape(), Qt::ArrowCursor);
        // A second build keeps the first set.
        const qint64 first = GetAppCursor(CURSOR_MOVE).pixmap().cacheKey();
        CreateCursorSet();
        // The cache key identifies the pixmap's data, so an unchanged key means that the picture
        // in use was not replaced.
        QCOMPARE(GetAppCursor(CURSOR_MOVE).pixmap().cacheKey(), first);
        DestroyCursorSet();
        QCOMPARE(GetAppCursor(CURSOR_MOVE).shape(), Qt::ArrowCursor);
    }

    // Mode 0 puts a warning in front and lists each broken rule, with commas between and a period
    // at the end. Mode 1 gives the bare text of the first broken rule. An empty message column
    // stands for an accepted password.
    void passwordPolicy_data()
    {
        QTest::addColumn<QVariantMap>("rules");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString warn = QStringLiteral("Stronger password is required. ");
        const QString adminRule =
            QStringLiteral("admin is the default username. The minimal password length is 6 characters.");
        // Shared by several rows: "abc" breaks both rules, having neither a capital nor a digit,
        // while "aB3" meets both.
        const QVariantMap mixedAndNumeric{{"mixed_case", true}, {"included_numeric_char", true}};
        QTest::newRow("two rules listed") << mixedAndNumeric << ""
                                          << "abc" << 0 << warn + "Allow mixed case,Include numeric characters.";
        QTest::newRow("first rule only") << mixedAndNumeric << ""
                                         << "abc" << 1 << "Allow mixed case";
        QTest::newRow("rules met") << mixedAndNumeric << ""
                                   << "aB3" << 0 << "";
        // The number 1 switches a rule on just as true does. The text "true" in the next row does
        // not, and the rule counts as absent.
        QTest::newRow("int switch") << QVariantMap{{"mixed_case", 1}} << ""
                                    << "abc" << 1 << "Allow mixed case";
        QTest::newRow("string switch is absent") << QVariantMap{{"mixed_case", "true"}} << ""
                                                 << "abc" << 0 << "";
        QTest::newRow("special missing") << QVariantMap{{"included_special_char", true}} << ""
                                         << "abc1" << 1 << "Include special characters";
        QTest::newRow("space is special") << QVariantMap{{"included_special_char", true}} << ""
                                          << "ab c" << 0 << "";
        QTest::newRow("backquote is special") << QVariantMap{{"included_special_char", true}} << ""
                                              << "ab`c" << 0 << "";
        QTest::newRow("non-ASCII is not special") << QVariantMap{{"included_special_char", true}} << ""
                                                  << "ab\u00e9" << 1 << "Include special characters";
        // The length follows the label directly, without a space, so the expected text ends in
        // "length8". Seven characters fail against 8, and the next row's eight pass.
        QTest::newRow("min length") << QVariantMap{{"min_length_enable", true}, {"min_length", 8}} << ""
                                    << "1234567" << 1 << "Minimal password length8";
        QTest::newRow("min length met") << QVariantMap{{"min_length_enable", true}, {"min_length", 8}} << ""
                                        << "12345678" << 0 << "";
        // The length has no effect without its switch, so even one character is accepted here.
        QTest::newRow("min length off") << QVariantMap{{"min_length", 8}} << ""
                                        << "1" << 0 << "";
        // The name is looked for anywhere in the password and without regard to case: "Operator"
        // is found inside "xxOPERATORxx".
        QTest::newRow("user name in other case")
            << QVariantMap{{"exclude_username", true}} << "Operator"
            << "xxOPERATORxx" << 1 << "Exclude name and description of user from password";
        // An empty string is contained in every string, so an empty name has to be skipped or no
        // password would pass.
        QTest::newRow("empty user name") << QVariantMap{{"exclude_username", true}} << ""
                                         << "anything" << 0 << "";
        // Applies with no rules set at all: a user called admin, in any mix of case, needs 6
        // characters. Five are refused here, and "abcdef" passes below. The message spells the
        // name in lower case whatever was typed.
        QTest::newRow("admin five") << QVariantMap{} << "AdMin"
                                    << "abcde" << 1 << adminRule;
        QTest::newRow("admin five listed") << QVariantMap{} << "admin"
                                           << "abcde" << 0 << warn + adminRule + ".";
        QTest::newRow("admin six") << QVariantMap{} << "ADMIN"
                                   << "abcdef" << 0 << "";
        // Four characters for admin, with no capital and no digit, would break three rules. They
        // pass because a text made only of U+001F is the placeholder for a password left
        // unchanged.
        QTest::newRow("placeholder only") << mixedAndNumeric << "admin" << QString(4, QChar(0x1F)) << 0 << "";
        // An empty text is not taken for a placeholder and still has to meet the rules.
        QTest::newRow("empty password") << mixedAndNumeric << ""
                                        << "" << 1 << "Allow mixed case";
    }

    void passwordPolicy()
    {
        QFETCH(QVariantMap, rules);
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(int, mode);
        QFETCH(QString, message);
        PasswordTexts texts;
        QCoreApplication::installTranslator(&texts);
        QLineEdit nameEdit;
        nameEdit.setText(userName);
        PasswordValidator validator(nullptr, mode);
        validator.SetPolicy(PolicyOf(rules));
        // The edit is declared before the validator and so outlives it.
        validator.SetUserNameEdit(&nameEdit);
        QString text;
        const bool accepted = validator.Validate(password, text);
        // Removed before the comparisons, because a failing one leaves the slot at once and would
        // skip this line.
        QCoreApplication::removeTranslator(&texts);
        QCOMPARE(accepted, message.isEmpty());
        QCOMPARE(text, message);
    }

    // Checks which widgets the validator draws its names from, and that it reads them at each
    // call. No translator is installed, as only the verdicts matter here and not the texts.
    void passwordPolicyNamesAndDescription()
    {
        Json::Value policy(Json::objectValue);
        policy["exclude_username"] = true;
        PasswordValidator validator(nullptr, 1);
        validator.SetPolicy(policy);
        QString text;
        QVERIFY(validator.Validate(QStringLiteral("camera"), text)); // no references set
        QLabel label(QStringLiteral("Guard"));
        auto* description = new QLineEdit(QStringLiteral("Camera"));
        validator.SetUserNameLabel(&label);
        validator.SetDescriptionEdit(description);
        // "Camera" comes from the description field and "Guard" in the next check from the label;
        // both are matched inside the password in any case.
        QVERIFY(!validator.Validate(QStringLiteral("xCAMERAx"), text));
        QVERIFY(!validator.Validate(QStringLiteral("myguard1"), text));
        delete description; // a reference that is gone drops its part
        QVERIFY(validator.Validate(QStringLiteral("xCAMERAx"), text));
        // The label names the user for the default-administrator rule before the edit does.
        QLineEdit nameEdit(QStringLiteral("admin"));
        validator.SetUserNameEdit(&nameEdit);
        // "short" has five characters and the edit says admin, yet it passes, because the label
        // still says "Guard" and is asked first.
        QVERIFY(validator.Validate(QStringLiteral("short"), text));
        label.setText(QStringLiteral("admin"));
        // A null policy drops the name exclusion, so the refusal that follows can come only from
        // the six-character rule for admin.
        validator.SetPolicy(Json::Value());
        QVERIFY(!validator.Validate(QStringLiteral("short"), text));
    }

    void passwordConfirmation()
    {
        PasswordTexts texts;
        QCoreApplication::installTranslator(&texts);
        PasswordConfirmValidator validator(nullptr);
        QString text;
        QVERIFY(validator.Validate(QStringLiteral("anything"), text)); // nothing watched
        // Made on the heap so that it can be deleted while the validator still refers to it.
        auto* password = new QLineEdit(QStringLiteral("Secret1"));
        validator.SetWatchedField(password);
        QVERIFY(validator.Validate(QStringLiteral("Secret1"), text));
        // The comparison is exact: a different case in the first letter is enough to refuse.
        QVERIFY(!validator.Validate(QStringLiteral("secret1"), text));
        QCOMPARE(text, QStringLiteral("Failed to confirm password. Please enter it again."));
        delete password;
        // The same text that was refused above passes now, because a watched field that is gone
        // leaves nothing to compare with.
        QVERIFY(validator.Validate(QStringLiteral("secret1"), text));
        QCoreApplication::removeTranslator(&texts);
    }

    void passwordFieldsTogether()
    {
        QWidget form;
        auto* password = new UlvoLineEdit(&form);
        auto* confirm = new UlvoLineEdit(&form);
        // Declared after the form, so the manager goes before the form deletes the two fields it
        // works on.
        UlvoPasswordInputManager manager(password, confirm, &form);
        Json::Value policy(Json::objectValue);
        policy["included_numeric_char"] = true;
        manager.SetPolicy(policy);
        form.show();

        manager.SetPlaceholder(8);
        // One U+001F per requested character, so the length shown is the one given to
        // SetPlaceholder.
        QCOMPARE(password->text(), QString(8, QChar(0x1F)));
        QVERIFY(!manager.IsDirty());
        QVERIFY(manager.IsValid()); // an unchanged password passes any policy

        // "Secret" breaks the digit rule but equals its confirmation, so the error belongs to the
        // first field alone.
        password->setText(QStringLiteral("Secret"));
        confirm->setText(QStringLiteral("Secret"));
        QVERIFY(manager.IsDirty());
        QVERIFY(!manager.IsValid());
        QVERIFY(!password->IsLegal());
        QVERIFY(confirm->IsLegal());

        // Now the password meets the rule but the confirmation still says "Secret", so the error
        // moves to the second field.
        password->setText(QStringLiteral("Secret1"));
        QVERIFY(!manager.IsValid());
        QVERIFY(password->IsLegal());
        QVERIFY(!confirm->IsLegal());
        // Leaving the password field checks a confirmation that shows an error again.
        confirm->setText(QStringLiteral("Secret1"));
        // setText does not emit editingFinished, which normally follows Enter or a loss of focus,
        // so the test emits it.
        emit password->editingFinished();
        QVERIFY(confirm->IsLegal());
        QVERIFY(manager.IsValid());
    }
};

// The class has no header, so this function is how main gets at it. The caller owns the object.
QObject* MakeToolsTests()
{
    return new TestTools;
}

#include "TestTools.moc"
