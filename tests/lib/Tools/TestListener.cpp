// The signal blocker and the event listener.
#include "UlvoTestLog.h"
#include "lib/Tools/UlvoListener.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {
// A widget that counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    // Counts handler calls, so a press stopped by an event filter leaves it unchanged.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
} // namespace

// The blocker tests put each blocker in a scope of its own, because its work is done by
// constructor and destructor: the state is checked inside the braces and again after them. The
// listener tests install a UlvoListener as event filter, send events directly and compare the
// signals that come out. Filters run before the target's own handlers, which lets a listener both
// report an event and hold it back.
class TestListener : public QObject
{
    Q_OBJECT
private slots:
    void blockerRestoresEarlierState_data()
    {
        QTest::addColumn<bool>("blockedBefore");
        QTest::newRow("unblocked object") << false;
        QTest::newRow("already blocked object stays blocked") << true;
    }

    void blockerRestoresEarlierState()
    {
        QFETCH(bool, blockedBefore);
        QObject object;
        object.blockSignals(blockedBefore);
        {
            // With the object blocked beforehand, a destructor that simply unblocked would leave
            // false here instead of the earlier true.
            UlvoSignalBlocker blocker(&object);
            QVERIFY(object.signalsBlocked());
        }
        QCOMPARE(object.signalsBlocked(), blockedBefore);
    }

    void nestedBlockersUnblockWithTheOuterOne()
    {
        QObject object;
        QSignalSpy spy(&object, &QObject::objectNameChanged);
        {
            UlvoSignalBlocker outer(&object);
            {
                UlvoSignalBlocker inner(&object);
            }
            // The inner blocker is gone by now. It found the signals already blocked, so it put
            // back "blocked"; only the outer one found them open.
            QVERIFY(object.signalsBlocked());
            object.setObjectName(QStringLiteral("quiet"));
        }
        QVERIFY(!object.signalsBlocked());
        // Qt drops a blocked signal and does not queue it, so the rename to "quiet" is not heard
        // after unblocking either.
        QCOMPARE(spy.count(), 0);
        object.setObjectName(QStringLiteral("heard"));
        QCOMPARE(spy.count(), 1);
    }

    void listBlockerRestoresEachObject()
    {
        QObject a;
        QObject b;
        QObject c;
        // Gives b another starting state than a and c, so one state remembered for the whole list
        // would fail for at least one of them.
        b.blockSignals(true);
        {
            UlvoSignalBlocker blocker(QList<QObject*>{&a, &b, &c});
            QVERIFY(a.signalsBlocked() && b.signalsBlocked() && c.signalsBlocked());
        }
        QVERIFY(!a.signalsBlocked());
        QVERIFY(b.signalsBlocked());
        QVERIFY(!c.signalsBlocked());
    }

    void nullBlockerOnlyLogs()
    {
        // Created before the blocker and read after its scope, so it covers the messages of both
        // constructor and destructor.
        UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
        {
            // The cast picks the constructor for a single object, as there is another that takes a
            // list.
            UlvoSignalBlocker blocker(static_cast<QObject*>(nullptr));
        }
        // Both ends of the blocker's life say that it was given nothing to block.
        const QString text = log.Text();
        QVERIFY2(text.contains(QStringLiteral("Use signal blocker with null qobject")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Use signal unblocker with null qobject")), qPrintable(text));
    }

    void nullInAListIsSkipped()
    {
        UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
        QObject object;
        {
            // The null comes first, so the object behind it shows that the list is worked through
            // past a null entry.
            UlvoSignalBlocker blocker(QList<QObject*>{nullptr, &object});
            QVERIFY(object.signalsBlocked());
        }
        QVERIFY(!object.signalsBlocked());
        // Unlike a single null object, a null in a list is passed over without a message.
        QVERIFY2(!log.Text().contains(QStringLiteral("null qobject")), qPrintable(log.Text()));
    }

    void listenerSignalsInTableOrder()
    {
        // Signatures are compared as the normalized text Qt stores, without spaces after the
        // commas. The order counts: moving a signal within the listener's declaration breaks this
        // test.
        const QStringList expected = {
            "SigResizeListened(QWidget*,QResizeEvent*)",
            "SigShowListened(QWidget*,QShowEvent*)",
            "SigShowToParentListened(QWidget*,QEvent*)",
            "SigMoveListened(QWidget*,QMoveEvent*)",
            "SigHideListened(QWidget*,QHideEvent*)",
            "SigHideToParentListened(QWidget*,QEvent*)",
            "SigParentChangedListened(QWidget*,QEvent*)",
            "SigFocusInListened(QWidget*,QFocusEvent*)",
            "SigFocusOutListened(QWidget*,QFocusEvent*)",
            "SigZOrderChangedListened(QWidget*,QEvent*)",
            "SigLeaveListened(QWidget*,QEvent*)",
            "SigMouseLeftClicked(QWidget*,QMouseEvent*)",
            "SigMouseLeftDoubleClicked(QWidget*,QMouseEvent*)",
            "SigMouseLeftReleased(QWidget*,QMouseEvent*)",
            "SigMouseMoveListened(QWidget*,QMouseEvent*)",
            "SigPaintListened(QWidget*,QPaintEvent*)",
            "SigWheelListened(QWidget*,QWheelEvent*)",
            "SigEnableChangedListened(QWidget*,QEvent*)",
        };
        UlvoListener listener;
        const QMetaObject* meta = listener.metaObject();
        QStringList signalList;
        // Starting at methodOffset leaves out what is inherited from QObject, such as destroyed.
        // The type check then drops the listener's own slots and invokable methods.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                signalList << QString::fromLatin1(meta->method(i).methodSignature());
        }
        QCOMPARE(signalList, expected);
    }

    // "button" is the one that caused the event, "buttons" are those held down during it. An empty
    // signal name means that nothing may be emitted.
    void eventsRelayedByType_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("signal");
        // Kept as an int, like the casts in the rows, because the columns are declared int and Qt
        // Test does not accept a value of another type.
        const int none = Qt::NoButton;
        QTest::newRow("left press") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << none
                                    << "SigMouseLeftClicked";
        QTest::newRow("right press emits nothing")
            << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << none << "";
        QTest::newRow("left double click")
            << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton) << none << "SigMouseLeftDoubleClicked";
        QTest::newRow("left release") << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << none
                                      << "SigMouseLeftReleased";
        QTest::newRow("right release emits nothing")
            << int(QEvent::MouseButtonRelease) << int(Qt::RightButton) << none << "";
        // A move has no causing button, so it carries NoButton and the held one goes in "buttons".
        // Unlike presses and releases, moves are relayed without the left button.
        QTest::newRow("move with right button held")
            << int(QEvent::MouseMove) << none << int(Qt::RightButton) << "SigMouseMoveListened";
        QTest::newRow("leave") << int(QEvent::Leave) << none << none << "SigLeaveListened";
        QTest::newRow("show to parent") << int(QEvent::ShowToParent) << none << none << "SigShowToParentListened";
        QTest::newRow("enabled change") << int(QEvent::EnabledChange) << none << none << "SigEnableChangedListened";
        QTest::newRow("z order") << int(QEvent::ZOrderChange) << none << none << "SigZOrderChangedListened";
        QTest::newRow("not in the table") << int(QEvent::KeyPress) << none << none << "";
    }

    void eventsRelayedByType()
    {
        QFETCH(int, eventType);
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(QString, signal);
        QWidget widget;
        UlvoListener listener;
        widget.installEventFilter(&listener);

        // Every signal of the listener notes its name.
        QStringList heard;
// The generic lambda takes whatever arguments a signal has, so one macro fits them all, and #sig
// turns the signal's name into the text compared below.
#define NOTE(sig) connect(&listener, &UlvoListener::sig, this, [&heard](auto...) { heard << QStringLiteral(#sig); })
        NOTE(SigResizeListened);
        NOTE(SigShowListened);
        NOTE(SigShowToParentListened);
        NOTE(SigMoveListened);
        NOTE(SigHideListened);
        NOTE(SigHideToParentListened);
        NOTE(SigParentChangedListened);
        NOTE(SigFocusInListened);
        NOTE(SigFocusOutListened);
        NOTE(SigZOrderChangedListened);
        NOTE(SigLeaveListened);
        NOTE(SigMouseLeftClicked);
        NOTE(SigMouseLeftDoubleClicked);
        NOTE(SigMouseLeftReleased);
        NOTE(SigMouseMoveListened);
        NOTE(SigPaintListened);
        NOTE(SigWheelListened);
        // A signal new to the listener needs a line in this list too, or its emission goes
        // unnoticed by the comparison.
        NOTE(SigEnableChangedListened);
#undef NOTE
        QWidget* watchedSeen = nullptr;
        connect(&listener, &UlvoListener::SigMouseLeftClicked, this,
                [&](QWidget* w, QMouseEvent*) { watchedSeen = w; });

        std::unique_ptr<QEvent> event;
        const auto type = QEvent::Type(eventType);
        // The event object must be of the class its type promises: the mouse signals hand on a
        // QMouseEvent*, and QWidget itself casts mouse and key events by type. A plain QEvent is
        // enough for the other types in the rows.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
            event.reset(new QMouseEvent(type, QPointF(3, 3), Qt::MouseButton(button), Qt::MouseButtons(buttons),
                                        Qt::NoModifier));
        else if (type == QEvent::KeyPress)
            event.reset(new QKeyEvent(type, Qt::Key_A, Qt::NoModifier));
        else
            event.reset(new QEvent(type));
        // sendEvent delivers before it returns and does not take ownership, so the signals have
        // been heard by the next line and the unique_ptr still frees the event.
        QApplication::sendEvent(&widget, event.get());

        // Compares the whole list, so a second signal for the same event fails as much as a
        // missing one.
        QCOMPARE(heard, signal.isEmpty() ? QStringList() : QStringList{signal});
        if (signal == QLatin1String("SigMouseLeftClicked"))
            QCOMPARE(watchedSeen, &widget);
    }

    void filteredPressNeverReachesTheWidget()
    {
        PressCounter widget;
        widget.resize(40, 40);
        // The listener is a child of the widget, yet also a local. Declared after it, it is
        // destroyed first and leaves its parent; the other way round the widget would delete a
        // local object.
        UlvoListener listener(&widget);
        widget.installEventFilter(&listener);
        bool filterNext = true;
        // The slot runs directly, while the listener is still handling the press, so the flag it
        // sets decides about that same press. filterNext is captured by reference, so this one
        // connection serves both cases.
        connect(&listener, &UlvoListener::SigMouseLeftClicked, &listener,
                [&](QWidget*, QMouseEvent*) { listener.SetEventFiltered(filterNext); });
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(widget.presses, 0);
        // The flag is cleared for every event: nobody sets it now, so the press arrives.
        filterNext = false;
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(widget.presses, 1);
        // With no slot left to touch the flag, the third press arrives as well and the count goes
        // from 1 to 2.
        disconnect(&listener, &UlvoListener::SigMouseLeftClicked, nullptr, nullptr);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(widget.presses, 2);
    }

    void oneListenerTellsWidgetsApart()
    {
        QWidget parent;
        auto* a = new QWidget(&parent);
        auto* b = new QWidget(&parent);
        UlvoListener listener;
        a->installEventFilter(&listener);
        b->installEventFilter(&listener);
        QList<QWidget*> resized;
        connect(&listener, &UlvoListener::SigResizeListened, this, [&](QWidget* w, QResizeEvent* e) {
            // On failure this returns from the lambda only; the test goes on but is still recorded
            // as failed.
            QVERIFY(e);
            resized << w;
        });
        parent.show(); // hidden widgets defer their resize events
        // Showing the parent brings resize events of its own, which must not count among the two
        // below.
        resized.clear();
        // Resized in the opposite order to the installation, so the expected {b, a} can only come
        // from the widget passed with each signal.
        b->resize(30, 30);
        a->resize(20, 20);
        QCOMPARE(resized, (QList<QWidget*>{b, a}));
    }

    void nonWidgetRelayedWithNullWidget()
    {
        QObject plain;
        UlvoListener listener;
        plain.installEventFilter(&listener);
        int leaves = 0;
        QWidget sentinel;
        // Starts out pointing at a real widget, so the null found at the end must have come from
        // the signal and is not just the initial value.
        QWidget* watched = &sentinel;
        connect(&listener, &UlvoListener::SigLeaveListened, this, [&](QWidget* w, QEvent*) {
            ++leaves;
            watched = w;
        });
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&plain, &leave);
        // An object that is no widget does not silence the listener: the signal comes once, with a
        // null widget, so slots have to expect null.
        QCOMPARE(leaves, 1);
        QCOMPARE(watched, static_cast<QWidget*>(nullptr));
    }
};

QObject* MakeListenerTests()
{
    // Has no parent, so deleting it is up to the caller.
    return new TestListener;
}

#include "TestListener.moc"
