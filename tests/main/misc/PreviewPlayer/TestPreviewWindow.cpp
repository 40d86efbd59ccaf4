// The preview window: window identity and the five-window limit per kind, titles, the
// camera request and playing, doors without a camera, and closing with a manual recording.
#include "PreviewTestSupport.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QtTest>

// The windows are made through the openers, which find an open one by item and kind, so a window
// left over from one test could be handed to the next. cleanup() therefore closes them all.
class TestPreviewWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneWindowPerItemAndKind();
    void fivePerKind();
    void keys_data();
    void keys();
    void titles_data();
    void titles();
    void unknownCameraAsksNothing();
    void loadsAndPlaysTheCamera();
    void doorWithoutCameraKeepsItsPanel();
    void closingWithManualRecording_data();
    void closingWithManualRecording();

private:
    UlvoTestServer m_Server;
};

void TestPreviewWindow::initTestCase()
{
    QVERIFY2(PreviewTest::StartServer(m_Server), m_Server.ErrorText());
}

void TestPreviewWindow::init()
{
    QVERIFY(m_Server.Reset());
    PreviewTest::LoadCameras(m_Server, {PreviewTest::Camera(7, QStringLiteral("Gate"))});
}

void TestPreviewWindow::cleanup()
{
    PreviewTest::CloseAllPreviews();
    // Takes back the privileges that closingWithManualRecording() sets, so they do not reach later
    // tests.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestPreviewWindow::oneWindowPerItemAndKind()
{
    PreviewPlayerWidget* first = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), 0);
    QVERIFY(first);
    // Same item and same kind: the opener returns the open window and makes no second one.
    QCOMPARE(OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), 0), first);
    // The last argument is the kind. The same camera as kind 1 gets a window of its own and counts
    // in the other list.
    PreviewPlayerWidget* alert = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), 0, 1);
    QVERIFY(alert);
    QVERIFY(alert != first);
    QCOMPARE(PreviewPlayerWidget::ListPreviewPlayers(0).size(), 1);
    QCOMPARE(PreviewPlayerWidget::ListPreviewPlayers(1).size(), 1);
    // Opened on the next turn of the event loop.
    QTRY_VERIFY(first->isVisible());
}

namespace {
// The limit messages shown so far; each is closed once counted.
int TakeLimitMessages()
{
    int count = 0;
    // The message box is not handed to the caller of the opener, so it is searched for among all
    // widgets of the application. Hiding it makes the next call count just the new ones.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<UlvoMsgWidget*>(widget);
        if (box && box->isVisible() && box->GetTextLabel()->text().contains(GetText(1244))) {
            ++count;
            box->hide();
        }
    }
    return count;
}
} // namespace

// The sixth window of a kind is refused (only a plain preview tells so); the other kind
// does not count.
void TestPreviewWindow::fivePerKind()
{
    // Clears away messages that earlier tests may have left, so the counts below start at 0.
    TakeLimitMessages();
    for (int i = 0; i < 5; ++i)
        QVERIFY(OpenPreviewPlayer(nullptr, 100 + i, QString(), 0, 1));
    // Kind 1 has its five windows, so the sixth item gets null, and without a message.
    QVERIFY(!OpenPreviewPlayer(nullptr, 200, QString(), 0, 1));
    QCOMPARE(TakeLimitMessages(), 0);
    // Kind 0 still has room for five although five windows of kind 1 are open: the limit is
    // counted per kind.
    for (int i = 0; i < 5; ++i)
        QVERIFY(OpenPreviewPlayer(nullptr, 100 + i, QString(), 0, 0));
    QVERIFY(!OpenPreviewPlayer(nullptr, 200, QString(), 0, 0));
    QCOMPARE(TakeLimitMessages(), 1);
    // An open item is still raised at the limit.
    QVERIFY(OpenPreviewPlayer(nullptr, 101, QString(), 0, 0));
    QCOMPARE(PreviewPlayerWidget::ListPreviewPlayers(0).size(), 5);
    QCOMPARE(PreviewPlayerWidget::ListPreviewPlayers(1).size(), 5);
}

// The key tells windows of one kind apart. A camera uses its id, a POS device its server and
// device ids joined by an underscore, a door its two numbers joined by a hyphen. The differing
// separators keep a door and a POS device with equal numbers apart.
void TestPreviewWindow::keys_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("key");
    QTest::newRow("camera") << "camera"
                            << "12";
    QTest::newRow("POS device") << "pos"
                                << "3_7";
    QTest::newRow("second POS device of the server") << "pos2"
                                                     << "3_8";
    QTest::newRow("door") << "door"
                          << "0-9";
}

void TestPreviewWindow::keys()
{
    QFETCH(QString, opener);
    QFETCH(QString, key);
    PreviewPlayerWidget* window = nullptr;
    if (opener == QLatin1String("camera"))
        window = OpenPreviewPlayer(nullptr, 12, QString(), 0);
    else if (opener == QLatin1String("pos"))
        window = OpenPosPreviewPlayer(nullptr, 0, QStringLiteral("Till"), 3, 7);
    else if (opener == QLatin1String("pos2"))
        window = OpenPosPreviewPlayer(nullptr, 0, QStringLiteral("Till"), 3, 8);
    else
        window = OpenDoorPreviewPlayer(nullptr, 0, 9, 0, QString());
    QVERIFY(window);
    QCOMPARE(window->GetKey(), key);
}

// The types with the wider minimum of 716 are 2 and 4, door and intercom; the others need 640.
void TestPreviewWindow::titles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("typeText");
    QTest::addColumn<int>("minWidth");
    QTest::newRow("camera preview") << 0 << 0 << 3377 << 640;
    QTest::newRow("patrol") << 1 << 0 << 836 << 640;
    QTest::newRow("door") << 2 << 0 << 393 << 716;
    QTest::newRow("transactions alert") << 3 << 1 << 4934 << 640;
    QTest::newRow("intercom") << 4 << 0 << 3416 << 716;
    QTest::newRow("I/O module alert") << 5 << 1 << 3417 << 640;
}

void TestPreviewWindow::titles()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(int, typeText);
    QFETCH(int, minWidth);
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), type, kind);
    QVERIFY(window);
    // The title is built from the kind, the type and the name, with 2229 as the first text for
    // kind 1 and 852 for kind 0.
    const QString prefix = GetText(kind == 1 ? 2229 : 852) + QStringLiteral(" - ") + GetText(typeText);
    QCOMPARE(window->GetToolTipText(), prefix + QStringLiteral(" - Gate"));
    window->SetPreviewName(QString());
    // An empty name takes its separator with it, so the title does not end in a dash.
    QCOMPARE(window->GetToolTipText(), prefix);
    QCOMPARE(window->minimumWidth(), minWidth);
    QCOMPARE(window->minimumHeight(), 420);
    // Camera, door, transactions and intercom windows have the overlay and the joystick icon. Type
    // 1 has the patrol button instead, and type 5 has none of these.
    const bool osd = type == 0 || type == 2 || type == 3 || type == 4;
    QCOMPARE(bool(window->GetOsdPanel()), osd);
    QCOMPARE(bool(window->GetJoystickIcon()), osd);
    QCOMPARE(bool(window->GetPatrolButton()), type == 1);
}

void TestPreviewWindow::unknownCameraAsksNothing()
{
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 55, QString(), 0);
    QVERIFY(window);
    QVERIFY(window->GetTile()->IsMasked());
    QCOMPARE(window->GetTile()->GetMessageLabel()->text(), GetText(489));
    // Camera 55 is not in the source list, so the window holds 0 and not the id it was asked for.
    QCOMPARE(window->GetCamId(), 0);
    // A request would leave from the event loop, so it gets a moment to do so before its absence
    // is checked.
    QTest::qWait(50);
    QVERIFY(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).isEmpty());
}

void TestPreviewWindow::loadsAndPlaysTheCamera()
{
    PreviewPlayerWidget* window = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), 0);
    QVERIFY(window);
    window->resize(800, 500);
    // The player exists only after the Camera List answer has come back, so the request can be
    // read from here on.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetTile()->GetPlayer(), 10000);
    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.first().toObject();
    QCOMPARE(call.value(QStringLiteral("version")).toInt(), 8);
    const QJsonObject params = call.value(QStringLiteral("params")).toObject();
    // A single id is sent as a plain number, not as a list or a text; toInt() would give 0 for
    // those.
    QCOMPARE(params.value(QStringLiteral("camIdList")).toInt(), 7);
    QCOMPARE(params.value(QStringLiteral("additional")).toString(), QStringLiteral("video"));
    QCOMPARE(params.value(QStringLiteral("camStm")).toInt(), 1);
    QCOMPARE(params.value(QStringLiteral("blIncludeDeletedCam")).toBool(), true);
    QCOMPARE(params.value(QStringLiteral("blGetMulticastInfo")).toBool(), true);
    QCOMPARE(window->GetCamId(), 7);
    QCOMPARE(window->GetInfoBar()->toolTip(), QStringLiteral("Gate"));
    QTRY_VERIFY_WITH_TIMEOUT(window->GetTile()->GetPlayer()->IsPlaying(), 10000);
    // The text on the right ends in "/s" once a rate is shown, which needs a playing stream and
    // some time, hence the wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetRightText()->text().endsWith(QStringLiteral("/s")), 5000);
    QVERIFY(!window->GetTile()->IsMasked());
}

// A door without a paired camera still shows its log panel beside the message.
void TestPreviewWindow::doorWithoutCameraKeepsItsPanel()
{
    PreviewPlayerWidget* window = OpenDoorPreviewPlayer(nullptr, 0, 9, 0, QString());
    QVERIFY(window);
    QVERIFY(window->GetDoorLogPanel());
    QCOMPARE(window->GetTile()->GetMessageLabel()->text(), GetText(489));
    // The separator is found by its object name, so the spelling has to match the one the window
    // sets.
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("DoorViewSeperator")));
    QTRY_VERIFY(window->isVisible());
    // A maximized window must not grow or shrink when the log panel opens. The signal is emitted
    // by hand in place of a click on the panel.
    window->SetMaximized(true);
    const QSize size = window->size();
    emit window->GetDoorLogPanel()->SigExpandPanel(true);
    QCOMPARE(window->size(), size);
}

// The value is a denial: 1 takes the privilege away, 0 leaves it. A user without it is not asked,
// so the window closes at once even though the button shows a recording.
void TestPreviewWindow::closingWithManualRecording_data()
{
    QTest::addColumn<qint64>("deniedAdvanced");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("closesAtOnce");
    QTest::newRow("no recording") << qint64(0) << false << true;
    QTest::newRow("recording without the privilege") << qint64(1) << true << true;
    QTest::newRow("recording with the privilege asks") << qint64(0) << true << false;
}

void TestPreviewWindow::closingWithManualRecording()
{
    QFETCH(qint64, deniedAdvanced);
    QFETCH(bool, recording);
    QFETCH(bool, closesAtOnce);
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("inaAdvancedPriv"), deniedAdvanced}});
    // The window deletes itself on closing, and the QPointer turns null when that has happened.
    QPointer<PreviewPlayerWidget> window = OpenPreviewPlayer(nullptr, 7, QStringLiteral("Gate"), 0);
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    window->GetOsdPanel()->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, recording, true);
    emit window->SigCloseClicked();
    // The deletion is deferred. Without delivering it here the window would still exist in the
    // rows that close at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // In the row that asks, the window has to survive the close signal; cleanup() deletes it
    // afterwards.
    QCOMPARE(window.isNull(), closesAtOnce);
}

QObject* NewTestPreviewWindow()
{
    return new TestPreviewWindow;
}

#include "TestPreviewWindow.moc"
