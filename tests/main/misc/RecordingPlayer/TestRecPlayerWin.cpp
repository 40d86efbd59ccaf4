// The recording player window: playlist modes, neighbours and loop modes, deleted rows,
// header flushes, the validity check, the controls per state, the time texts, the
// window limit and the wide variant.
#include "RecPlayerTestRows.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include "gui/Grid/UlvoListDelegate.h"
#include "main/app/Recording/RecPlaylistDelegate.h"
#include <QJsonArray>
#include <QMouseEvent>
#include "main/misc/RecordingPlayer/SectionView.h"
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QApplication>
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include <QtTest>
#include <memory>

namespace {
// The start time, in seconds, that the records are built from, so that expected stop times and
// lengths can be written as offsets such as kStart + 300.
constexpr int kStart = 1700000000;

// A window on the given rows, shown; deleted with the guard.
struct Player
{
    // A QPointer, because it turns null if the window is destroyed by other means. The destructor
    // then deletes null, which does nothing, and not a dangling pointer.
    QPointer<RecPlayerMainWin> window;
    // Parent of the source model. Members are destroyed after the destructor's body has run, so
    // the model outlives the window that is deleted there.
    std::unique_ptr<QObject> owner{new QObject};

    // Runs the whole opening sequence, ending in StartPlay, so playback has been asked for by the
    // time a test gets its Player. Server answers must therefore be set up before one is built.
    // The event id serves mode 1, which looks its row up, and a row number serves tests that start
    // from a given row; a negative row becomes an invalid index.
    Player(const QList<Json::Value>& records, int mode, int eventId = -1, int row = -1, bool wide = false)
    {
        window = new RecPlayerMainWin(0, wide);
        window->resize(1000, 600);
        window->InitPlayback();
        QStandardItemModel* source = MakeRecordingModel(records, owner.get());
        window->CopyPlaylist(source);
        window->SetPlaylistMode(mode);
        window->show();
        window->StartPlay(eventId, row >= 0 ? window->GetPlaylistModel()->index(row, 0) : QModelIndex());
    }
    ~Player() { delete window.data(); }
    // Gives 0 when there is no current row, since the data of an invalid index is an invalid
    // QVariant. The records use ids from 1 up, so 0 never looks like a match.
    int CurrentId() const { return window->GetCurrentRow().data(ROLE_REC_ID).toInt(); }
    // The row starts once the camera's sound settings have come.
    bool WaitStarted() const
    {
        // Both states count, because the row may pass from opening to playing between two looks at
        // the state. The wait runs the event loop, which the server's replies need in order to
        // arrive, and gives up after five seconds.
        return QTest::qWaitFor(
            [this] {
                return window->GetState() == RecPlayerMainWin::STATE_OPENING ||
                       window->GetState() == RecPlayerMainWin::STATE_PLAYING;
            },
            5000);
    }
    // A click on a disabled button does nothing in Qt, so a test that needs the click to work
    // whatever the window decided has to enable the button first.
    void Click(int type) { window->GetCtrlPanel()->GetButton(type)->click(); }
};
} // namespace

// Runs whole player windows against a local test server. A typical test puts replies, errors or
// delays into m_Server, builds a Player, which starts the playback, waits for the state or row
// data the replies lead to, and then reads the server's log of requests to see what was sent.
// Replies arrive through the event loop, so results that depend on one are polled for, while
// effects of a direct call are compared at once. The server and the login data are shared by all
// tests; init puts the server back to known answers each time.
class TestRecPlayerWin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void modelStaysSound();
    void modeOneFindsTheEvent();
    void modeZeroOpensListForMoreRows();
    void listButtonCheckedWhileListOpen();
    void playlistRowsShowTheirWholeTime_data();
    void playlistRowsShowTheirWholeTime();
    void unknownModeDoesNotPlay();
    void neighbours_data();
    void neighbours();
    void deletingPlayingLastRowPlaysNewLast();
    void deletingOnlyRowShowsNoEvent();
    void flushReplyStopTime_data();
    void flushReplyStopTime();
    void failedFlushIsClearedAndShown();
    void flushReplyForAnotherRowDoesNotStartIt();
    void invalidRowEndsPlayback();
    void openingControls();
    void trimLeadingZeros_data();
    void trimLeadingZeros();
    void timeHtml();
    void sixthWindowRefused();
    void wideWindow();
    void gridGeometry();
    void timeSlicingNeedsAMinute_data();
    void timeSlicingNeedsAMinute();
    void closingAbortsPendingRequests();
    void cameraVolumeFromServer_data();
    void cameraVolumeFromServer();
    void audioKeySeparatesMounts();
    void volumeChangeSaved_data();
    void volumeChangeSaved();
    void recordingServerRowNamesItsCameraPerServer();
    void rowCutsACameraNameOfMegabytes();
    void pressElsewhereClosesSettings();
    void oddListReplyGivesRowsOrNothing();
    void fisheyeWholePictureFollowsFocusedRegion();
    void failedInstantListEndsTheWindow();
    void instantPlaybackOpensFromTheReply();
    void downloadOpensTheClipWindow_data();
    void downloadOpensTheClipWindow();

private:
    // One server for the whole class, since the login data set in initTestCase holds its port.
    // Only its fixtures, scripts and logged requests change from test to test.
    UlvoTestServer m_Server;
};

void TestRecPlayerWin::initTestCase()
{
    // The server must be running before the next statement, which reads the port it listens on and
    // makes it the logged-in server.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

// Qt runs this before each test and before each data row. It leaves two answers that let an
// ordinary recording play: an itemStatus of 0 for the validity check and a camera with volume 60.
// Tests that need something else add a fixture of their own on top, or reset the server first.
void TestRecPlayerWin::init()
{
    m_Server.Reset();
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "CheckEventValid"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}});
    m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "GetInfo"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"cameras", QJsonArray{QJsonObject{{"volume", 60}}}}}}}}});
}

// Lets Qt's model tester watch the playlist model while the playing mark moves to another row and
// while a row is removed. Wrong index ranges or signals sent in the wrong order then fail the
// test.
void TestRecPlayerWin::modelStaysSound()
{
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart + 60, 60), RecordingRecord(3, kStart, 60)}, 0);
    // Attached before the changes, since it checks the model as signals arrive. Being declared
    // after the player, it is destroyed before the model it watches.
    QAbstractItemModelTester tester(p.window->GetPlaylistModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    p.Click(RecPlayerCtrlPanel::BTN_NEXT_REC);
    p.window->GetPlaylistModel()->removeRow(0);
    QCOMPARE(p.window->GetPlaylistModel()->rowCount(), 2);
}

// Mode 1 picks the row whose id equals the event id. The ids 120 and 1 stand around 12 so that a
// comparison by part of the text, or simply taking the first row, would end on the wrong
// recording.
void TestRecPlayerWin::modeOneFindsTheEvent()
{
    Player p({RecordingRecord(120, kStart, 60), RecordingRecord(12, kStart, 60), RecordingRecord(1, kStart, 60)}, 1,
             12);
    QCOMPARE(p.CurrentId(), 12);
    QVERIFY(p.WaitStarted());
    QVERIFY(p.window->GetPlaylistPanel()->isHidden());
    QCOMPARE(p.window->GetListTitle()->text(), GetText(1500));
    // Starting a row sets two marks on it, one for playing now and one for having been played.
    QVERIFY(p.window->GetCurrentRow().data(ROLE_REC_NOW_PLAYING).toBool());
    QVERIFY(p.window->GetCurrentRow().data(ROLE_REC_PLAYED).toBool());
}

void TestRecPlayerWin::modeZeroOpensListForMoreRows()
{
    {
        // Sits in a block of its own so that this window is gone before the second one opens.
        Player one({RecordingRecord(1, kStart, 60)}, 0);
        QVERIFY(one.window->GetPlaylistPanel()->isHidden());
        QCOMPARE(one.window->GetListTitle()->text(), GetText(1644));
    }
    Player two({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart, 60)}, 0);
    QVERIFY(!two.window->GetPlaylistPanel()->isHidden());
    // The footer is rich text with the count in a span. Matching the bracket before the 2 keeps a
    // count such as 12 from passing.
    QVERIFY(two.window->GetListFooter()->text().contains(QStringLiteral(">2</span>")));
}

void TestRecPlayerWin::listButtonCheckedWhileListOpen()
{
    // The auto playlist opens its list by itself: the list button says so, and follows.
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart + 60, 60)}, 2);
    QAbstractButton* button = p.window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_SHOW_LIST);
    QVERIFY(!p.window->GetPlaylistPanel()->isHidden());
    QVERIFY(button->isChecked());
    p.Click(RecPlayerCtrlPanel::BTN_SHOW_LIST);
    QVERIFY(p.window->GetPlaylistPanel()->isHidden());
    QVERIFY(!button->isChecked());
    // The same toggle without the button: the button's checked state has to follow the list
    // whichever way it is opened or closed.
    p.window->SlotToggleList();
    QVERIFY(!p.window->GetPlaylistPanel()->isHidden());
    QVERIFY(button->isChecked());
}

void TestRecPlayerWin::playlistRowsShowTheirWholeTime_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("playlist") << false;
    QTest::newRow("wide playlist") << true;
}

// Measures the texts with the delegate's own font and rectangles instead of rendering them, so the
// check follows the width the list really gets in both window variants.
void TestRecPlayerWin::playlistRowsShowTheirWholeTime()
{
    // Fifty rows of one camera, as the instant playback lists them: each row shows its whole
    // start time and its whole length beside a readable part of the camera's name.
    QFETCH(bool, wide);
    QList<Json::Value> rows;
    for (int i = 0; i < 50; ++i) {
        Json::Value record = RecordingRecord(i + 1, kStart + i * 60, 60);
        record["camera_name"] = "Main entrance";
        rows << record;
    }
    // Mode 2 opens the list by itself, which gives the viewport the width measured below.
    Player p(rows, 2, -1, -1, wide);
    auto* list = p.window->GetPlaylistPanel()->findChild<QAbstractItemView*>();
    QVERIFY(list);
    auto* delegate = qobject_cast<UlvoListDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    // The layout may settle only after the window is shown, and a width of 0 would make the
    // rectangles below meaningless.
    QTRY_VERIFY(list->viewport()->width() > 0);
    const int width = list->viewport()->width();
    const QFontMetrics metrics(RecPlaylistDelegate::TextFont(list->font()));
    // The first and the last row stand for all fifty: their start times lie 49 minutes apart, so
    // the texts differ.
    for (int row : {0, 49}) {
        const QModelIndex index = p.window->GetPlaylistModel()->index(row, 0);
        const QString start = index.data(ROLE_REC_START_TEXT).toString();
        // The text has to begin with the year, so that it is the full date and time that must fit
        // and not a shortened form.
        QVERIFY(start.startsWith(QStringLiteral("20")));
        QVERIFY2(metrics.horizontalAdvance(start) <= delegate->LeftBottomRect(width).width(),
                 qPrintable(QStringLiteral("%1 (%3 px, font %4) in %2 px")
                                .arg(start)
                                .arg(delegate->LeftBottomRect(width).width())
                                .arg(metrics.horizontalAdvance(start))
                                .arg(list->font().toString())));
        const QString length = index.data(ROLE_REC_DURATION_TEXT).toString();
        // The name shares its line with the length, so its room is the width left after the length
        // text and a gap of 8 px. It must hold at least "Main ent", the first 8 of the name's 13
        // characters.
        const int nameRoom = delegate->LeftTopRect(width).width() - metrics.horizontalAdvance(length) - 8;
        QVERIFY2(nameRoom >= metrics.horizontalAdvance(QStringLiteral("Main ent")),
                 qPrintable(QString::number(nameRoom)));
    }
}

// Mode 7 is none the window knows. StartPlay then picks no row, and the state stays idle instead
// of falling back to some other mode.
void TestRecPlayerWin::unknownModeDoesNotPlay()
{
    Player p({RecordingRecord(1, kStart, 60)}, 7);
    QVERIFY(!p.window->GetCurrentRow().isValid());
    QCOMPARE(p.window->GetState(), int(RecPlayerMainWin::STATE_IDLE));
}

// Loop clicks choose the mode: 0 is no repeat, 1 repeats all and 2 repeats one. Rows count from 0
// and ids from 1, so start row 1 is id 2: next gives id 3 when all repeat, and id 2 again when one
// repeats.
void TestRecPlayerWin::neighbours_data()
{
    QTest::addColumn<int>("loopClicks");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expectedId");
    const int next = RecPlayerCtrlPanel::BTN_NEXT_REC;
    const int prev = RecPlayerCtrlPanel::BTN_PREV_REC;
    QTest::newRow("no repeat, next") << 0 << 0 << next << 2;
    QTest::newRow("no repeat, previous") << 0 << 1 << prev << 1;
    QTest::newRow("repeat one plays the same row") << 2 << 1 << next << 2;
    QTest::newRow("repeat all, next") << 1 << 1 << next << 3;
}

void TestRecPlayerWin::neighbours()
{
    QFETCH(int, loopClicks);
    QFETCH(int, startRow);
    QFETCH(int, button);
    QFETCH(int, expectedId);
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart, 60), RecordingRecord(3, kStart, 60)}, 3, -1,
             startRow);
    for (int i = 0; i < loopClicks; ++i)
        p.Click(RecPlayerCtrlPanel::BTN_LOOP);
    // The window sets these buttons by the row's place in the list, and a disabled one would
    // swallow the click. Enabling it by hand tests the choice of neighbour apart from the button's
    // state.
    p.window->GetCtrlPanel()->SetBtnEnabled(button, true);
    p.Click(button);
    QCOMPARE(p.CurrentId(), expectedId);
}

// The playing row is the last of three, so after its removal its row number 2 no longer exists.
// Playback has to move to the new last row, id 2, and the playing mark with it.
void TestRecPlayerWin::deletingPlayingLastRowPlaysNewLast()
{
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart, 60), RecordingRecord(3, kStart, 60)}, 0, -1,
             2);
    QCOMPARE(p.CurrentId(), 3);
    // The slot is called by name through the meta-object, and in the same thread that runs it
    // before returning, so the results can be compared on the next lines. The name and argument
    // type are matched at run time: after a rename this still compiles, but the slot is no longer
    // reached.
    QMetaObject::invokeMethod(p.window, "SlotHandleItemDeleted", Q_ARG(QModelIndex, p.window->GetCurrentRow()));
    QCOMPARE(p.window->GetPlaylistModel()->rowCount(), 2);
    QCOMPARE(p.CurrentId(), 2);
    QVERIFY(p.window->GetCurrentRow().data(ROLE_REC_NOW_PLAYING).toBool());
}

// With the only row deleted there is no neighbour to go on with, so the window must end in the
// hint state with text 1635 and not keep the removed recording.
void TestRecPlayerWin::deletingOnlyRowShowsNoEvent()
{
    Player p({RecordingRecord(1, kStart, 60)}, 0);
    QMetaObject::invokeMethod(p.window, "SlotHandleItemDeleted", Q_ARG(QModelIndex, p.window->GetCurrentRow()));
    QCOMPARE(p.window->GetState(), int(RecPlayerMainWin::STATE_HINT));
    QVERIFY(p.window->GetHintLabel()->isVisible());
    QCOMPARE(p.window->GetHintLabel()->text(), GetText(1635));
}

// The listed recording ends at kStart + 600. A reply of 900 seconds is later and changes nothing,
// while 300 is earlier and becomes the new end: the stop time can shrink but not grow.
void TestRecPlayerWin::flushReplyStopTime_data()
{
    QTest::addColumn<int>("replyStop");
    QTest::addColumn<int>("expectedStop");
    QTest::newRow("later keeps the listed end") << kStart + 900 << kStart + 600;
    QTest::newRow("earlier replaces it") << kStart + 300 << kStart + 300;
}

// A recording that is still being written has its header flushed on the server before it plays.
// The test follows the row through it: hint shown, reply applied to the stop time and length, row
// started, and a single request sent for event 7.
void TestRecPlayerWin::flushReplyStopTime()
{
    QFETCH(int, replyStop);
    QFETCH(int, expectedStop);
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "EventFlushHeader"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"stopTime", replyStop}}}}}});
    Json::Value writing = RecordingRecord(7, kStart, 600);
    // An incomplete recording is what makes the window ask for a flush. With the record left
    // complete, no such request would be due.
    writing["is_complete"] = false;
    Player p({writing}, 3);
    QCOMPARE(p.window->GetHintLabel()->text(), GetText(1499));
    QStandardItem* row = p.window->GetPlaylistModel()->item(0);
    // The flushing mark is cleared when the reply has been handled, so the stop time must not be
    // read before that.
    QTRY_VERIFY_WITH_TIMEOUT(!row->data(ROLE_REC_FLUSHING).toBool(), 5000);
    QCOMPARE(row->data(ROLE_REC_STOP_TIME).toInt(), expectedStop);
    // The length text has to be worked out again from the new end: 300 seconds give 00:05:00 and
    // the unchanged 600 give 00:10:00.
    QCOMPARE(row->data(ROLE_REC_DURATION_TEXT).toString(),
             QTime(0, 0).addSecs(expectedStop - kStart).toString(QStringLiteral("hh:mm:ss")));
    // The flushed row starts, and its mark is cleared so that the next play flushes again.
    QTRY_VERIFY_WITH_TIMEOUT(!row->data(ROLE_REC_FLUSHED).toBool(), 5000);
    // The data handed on for playback must carry the same end as the row, or the player would run
    // to another end than the list shows.
    QCOMPARE(p.window->GetCurrentMediaInfo().StopTime, expectedStop);
    // How far the stream has got by now depends on timing, so stopped is accepted beside opening
    // and playing. What matters is that the row left the hint state.
    QVERIFY(p.window->GetState() == RecPlayerMainWin::STATE_OPENING ||
            p.window->GetState() == RecPlayerMainWin::STATE_PLAYING ||
            p.window->GetState() == RecPlayerMainWin::STATE_STOPPED);
    const QJsonArray requests =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("EventFlushHeader"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(
        requests.at(0).toObject().value(QStringLiteral("params")).toObject().value(QStringLiteral("eventId")).toInt(),
        7);
}

// A failed flush must leave neither mark on the row. A flushing mark left behind would look like a
// request still on its way, and a flushed mark would claim success; with both clear, picking the
// row again can send a new request.
void TestRecPlayerWin::failedFlushIsClearedAndShown()
{
    m_Server.Script({{"api", "ULVO.Tarnwatch.Recording"}, {"method", "EventFlushHeader"}, {"error_code", 400}});
    Json::Value writing = RecordingRecord(7, kStart, 600);
    writing["is_complete"] = false;
    Player p({writing}, 3);
    QStandardItem* row = p.window->GetPlaylistModel()->item(0);
    // Holds right after construction, because the request is sent while the player starts and its
    // reply needs the event loop.
    QVERIFY(row->data(ROLE_REC_FLUSHING).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!row->data(ROLE_REC_FLUSHING).toBool(), 5000);
    QVERIFY(!row->data(ROLE_REC_FLUSHED).toBool());
    QCOMPARE(p.window->GetHintLabel()->text(), GetText(1223));
    // Selecting it again asks again.
    p.window->SlotPlayItemOnPlaylist(row->index());
    // Two requests in all: the failed one from the start and a new one for the second selection.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("EventFlushHeader")).size(), 2,
        5000);
}

// The user moves on to row 8 while the flush of row 7 is still under way. The late reply must
// update the row it belongs to and leave the current playback alone.
void TestRecPlayerWin::flushReplyForAnotherRowDoesNotStartIt()
{
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "EventFlushHeader"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"stopTime", kStart + 30}}}}}});
    // Delays the reply by 800 ms, so that the second row is surely selected before it comes.
    m_Server.Script({{"api", "ULVO.Tarnwatch.Recording"}, {"method", "EventFlushHeader"}, {"delay_ms", 800}});
    Json::Value writing = RecordingRecord(7, kStart, 600);
    writing["is_complete"] = false;
    Player p({writing, RecordingRecord(8, kStart, 60)}, 3);
    p.window->SlotPlayItemOnPlaylist(p.window->GetPlaylistModel()->index(1, 0));
    QCOMPARE(p.CurrentId(), 8);
    QStandardItem* first = p.window->GetPlaylistModel()->item(0);
    // The mark stays set here because row 7 does not start. In flushReplyStopTime the row does
    // start, and that clears it.
    QTRY_VERIFY_WITH_TIMEOUT(first->data(ROLE_REC_FLUSHED).toBool(), 5000);
    QCOMPARE(first->data(ROLE_REC_STOP_TIME).toInt(), kStart + 30);
    QCOMPARE(p.CurrentId(), 8);
}

void TestRecPlayerWin::invalidRowEndsPlayback()
{
    // Drops the answers init set up, so the itemStatus of 0 cannot stand beside the 2 added here.
    m_Server.Reset();
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "CheckEventValid"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 2}}}}}});
    // The stream stays in its opening, so only the validity answer ends the row.
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"file", "clip_boxstream.mp4"}});
    m_Server.Script({{"api", "ULVO.Tarnwatch.Stream"}, {"delay_ms", 8000}});
    Player p({RecordingRecord(1, kStart, 60)}, 3);
    QVERIFY(p.WaitStarted());
    // The check runs on a timer that must be going once the row has started and must stop again
    // when the row is ended, as the last line verifies.
    QVERIFY(p.window->IsCheckTimerRunning());
    // The answer arrives while the stream is still held back, so the step to the hint state can
    // come from nothing but the validity check.
    QTRY_COMPARE_WITH_TIMEOUT(p.window->GetState(), int(RecPlayerMainWin::STATE_HINT), 8000);
    QCOMPARE(p.window->GetHintLabel()->text(), GetText(1613));
    const QJsonObject sent =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("CheckEventValid"))
            .at(0)
            .toObject()
            .value(QStringLiteral("params"))
            .toObject();
    QCOMPARE(sent.value(QStringLiteral("eventId")).toInt(), 1);
    QVERIFY(!p.window->IsCheckTimerRunning());
}

void TestRecPlayerWin::openingControls()
{
    // Two rows, with playback starting on the first: this is why previous is disabled and next
    // enabled further down.
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart, 60)}, 3);
    QVERIFY(p.WaitStarted());
    QCOMPARE(p.window->GetState(), int(RecPlayerMainWin::STATE_OPENING));
    RecPlayerCtrlPanel* panel = p.window->GetCtrlPanel();
    QVERIFY(p.window->GetSpinner()->isVisible());
    // While opening, play is shown but disabled and pause is hidden. isHidden tells whether a
    // button was hidden itself, so it does not depend on the window being on screen.
    QVERIFY(!panel->GetButton(RecPlayerCtrlPanel::BTN_PLAY)->isHidden());
    QVERIFY(!panel->GetButton(RecPlayerCtrlPanel::BTN_PLAY)->isEnabled());
    QVERIFY(!panel->GetButton(RecPlayerCtrlPanel::BTN_PREV_FRAME)->isHidden());
    QVERIFY(panel->GetButton(RecPlayerCtrlPanel::BTN_PAUSE)->isHidden());
    QVERIFY(!panel->GetButton(RecPlayerCtrlPanel::BTN_PREV_REC)->isEnabled());
    QVERIFY(panel->GetButton(RecPlayerCtrlPanel::BTN_NEXT_REC)->isEnabled());
    QVERIFY(!p.window->GetSlider()->isEnabled());
    // Position and length are not known until the stream is open, so both sides of the time text
    // show dashes. The slider is disabled for the same span.
    QVERIFY(panel->GetTimeText().contains(QStringLiteral("--:--:-- / --:--:--")));
}

// Hours of 00 are dropped together with their colon, and then one leading zero of what follows.
// The minutes keep at least one digit, so 00:00:05 becomes 0:05 and not 5. A text without a
// leading zero, 10:00:00, stays as it is.
void TestRecPlayerWin::trimLeadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("minutes") << "00:01:05"
                             << "1:05";
    QTest::newRow("seconds") << "00:00:05"
                             << "0:05";
    QTest::newRow("hours") << "01:02:03"
                           << "1:02:03";
    QTest::newRow("ten hours") << "10:00:00"
                               << "10:00:00";
}

void TestRecPlayerWin::trimLeadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(RecPlayerMainWin::TrimLeadingZeros(text), trimmed);
}

// The text is split before the slash: the position gets one colour and the rest, with the length
// and the speed mark, the other. Both times are trimmed, 00:01:05 to 1:05 and 00:10:00 to 10:00,
// while "x2" passes through.
void TestRecPlayerWin::timeHtml()
{
    QCOMPARE(RecPlayerMainWin::FormatTimeHtml(QStringLiteral("00:01:05 / 00:10:00  x2")),
             QStringLiteral("<span style=\"font-size: 12px; color:#2480D3;\">1:05</span>"
                            "<span style=\"font-size: 12px; color:#36434D;\"> / 10:00  x2</span>"));
}

void TestRecPlayerWin::sixthWindowRefused()
{
    QWidget parent;
    QList<QPointer<RecPlayerMainWin>> open;
    // Opens only as many windows as are still free, so the limit is met exactly whatever was open
    // before.
    while (RecPlayerMainWin::OpenWindowCount() < RecPlayerMainWin::MAX_WINDOWS)
        open.append(new RecPlayerMainWin(0, false));
    // At the limit both openers have to return null and create nothing, which the unchanged count
    // confirms. Callers must therefore be ready for a null window.
    QVERIFY(!OpenInstantPlayback(&parent, 1, 0));
    QVERIFY(!OpenEventPlayer(&parent, Json::Value()));
    QCOMPARE(RecPlayerMainWin::OpenWindowCount(), RecPlayerMainWin::MAX_WINDOWS);
    for (const QPointer<RecPlayerMainWin>& w : open)
        delete w.data();
    // Needs the earlier tests to have closed their windows too, since the count covers the whole
    // process.
    QCOMPARE(RecPlayerMainWin::OpenWindowCount(), 0);
}

// In the wide variant the list takes its room from a wider window and not from the video. The
// window grows by 350 when the list opens, and the video's width is (w + 350) - 4 - 350, the same
// w - 4 as before.
void TestRecPlayerWin::wideWindow()
{
    Player p({RecordingRecord(1, kStart, 60), RecordingRecord(2, kStart, 60)}, 3, -1, -1, true);
    QCOMPARE(p.window->GetListTitle()->width(), 349);
    const int w = p.window->width();
    QCOMPARE(p.window->GetVideoArea().width(), w - 4);
    // The list is closed at the start in mode 3, so this click opens it.
    p.Click(RecPlayerCtrlPanel::BTN_SHOW_LIST);
    QCOMPARE(p.window->width(), w + 350);
    QCOMPARE(p.window->GetVideoArea().width(), p.window->width() - 4 - 350);
}

// Checks the section rectangles for a video area 800 x 500 at (2, 38). With two columns each is
// 399 wide with a gap of 2, so the second begins at 2 + 399 + 2 = 403 and ends with the area. Rows
// are 248 high, so the lower one begins at 38 + 248 + 2 = 288. The window is never shown; its size
// is enough.
void TestRecPlayerWin::gridGeometry()
{
    RecPlayerMainWin window(0, false);
    window.resize(804, 590); // video area 800 x 500
    QCOMPARE(window.GetVideoArea(), QRect(2, 38, 800, 500));
    QCOMPARE(window.SectionGeometry(0, 1), QRect(2, 38, 399, 248));
    QCOMPARE(window.SectionGeometry(1, 1), QRect(403, 38, 399, 248));
    QCOMPARE(window.SectionGeometry(2, 2), QRect(2, 288, 399, 248));
    QCOMPARE(window.SectionGeometry(3, 2), QRect(403, 288, 399, 248));
    QCOMPARE(window.SectionGeometry(0, 0), QRect(2, 38, 800, 500));
    // Mode 0 has a single section filling the area, so any further index gets a null rectangle.
    QCOMPARE(window.SectionGeometry(1, 0), QRect());
}

// Marks the limit from both sides: 59 seconds are too short for time slicing and 60 are just
// enough.
void TestRecPlayerWin::timeSlicingNeedsAMinute_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("offered");
    QTest::newRow("59 s") << 59 << false;
    QTest::newRow("60 s") << 60 << true;
}

void TestRecPlayerWin::timeSlicingNeedsAMinute()
{
    QFETCH(int, length);
    QFETCH(bool, offered);
    Player p({RecordingRecord(1, kStart, length)}, 3);
    QVERIFY(p.WaitStarted());
    // Checked by hand first, so that the short recording shows two effects: the item is disabled
    // and its check is taken away. With 60 seconds the item stays enabled and keeps its check.
    p.window->GetSettingPanel()->SetItemChecked(RecPlayerSetting::ITEM_TIMESLICE, true);
    // The panel's items are looked at in the stopped state, which the slot reaches at once without
    // waiting for the recording to end.
    QMetaObject::invokeMethod(p.window, "SlotStop");
    QCOMPARE(p.window->GetSettingPanel()->IsItemEnabled(RecPlayerSetting::ITEM_TIMESLICE), offered);
    QCOMPARE(p.window->GetSettingPanel()->IsTimeslicingChecked(), offered);
}

// Destroys the window while its flush request is still unanswered. The request has to be given up
// with the window, or the reply would call into a deleted object.
void TestRecPlayerWin::closingAbortsPendingRequests()
{
    m_Server.Script({{"api", "ULVO.Tarnwatch.Recording"}, {"method", "EventFlushHeader"}, {"delay_ms", 1500}});
    Json::Value writing = RecordingRecord(7, kStart, 600);
    writing["is_complete"] = false;
    auto* p = new Player({writing}, 3);
    // Makes sure that a request really is pending, as the test would otherwise prove nothing.
    QCOMPARE(p->window->GetFlushRequestIds().size(), 1);
    delete p;
    // Past the 1.5 s reply, which comes after the window is gone and reaches nobody.
    QTest::qWait(2000);
}

// Volumes are limited to 0 to 100, so 150 becomes 100 and -5 becomes 0. A reply without a volume
// counts as 0 and one without a mute flag as not muted.
void TestRecPlayerWin::cameraVolumeFromServer_data()
{
    QTest::addColumn<QJsonObject>("camera");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::newRow("above 100") << QJsonObject{{"volume", 150}} << 100 << false;
    QTest::newRow("below 0") << QJsonObject{{"volume", -5}} << 0 << false;
    QTest::newRow("no volume") << QJsonObject{{"mute", true}} << 0 << true;
    QTest::newRow("plain") << QJsonObject{{"volume", 35}, {"mute", false}} << 35 << false;
}

// The camera's sound settings are fetched once, kept under the camera's audio key, and applied to
// the section that plays. The test checks the kept state, the section and the request, and then
// that playing again reuses what was kept.
void TestRecPlayerWin::cameraVolumeFromServer()
{
    QFETCH(QJsonObject, camera);
    QFETCH(int, volume);
    QFETCH(bool, muted);
    // Added after init's camera with volume 60. The expected values show that this later answer is
    // the one that counts.
    m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "GetInfo"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", QJsonArray{camera}}}}}}});
    Player p({RecordingRecord(1, kStart, 60)}, 3);
    QVERIFY(p.WaitStarted());
    PlayerAudioSetting* state =
        p.window->GetAudioState(RecPlayerMainWin::MakeAudioKey(p.window->GetCurrentMediaInfo()));
    QVERIFY(state);
    QCOMPARE(state->GetVolume(), volume);
    QCOMPARE(state->IsMuted(), muted);
    QCOMPARE(p.window->GetSection(0)->GetVolume(), volume);
    QCOMPARE(p.window->GetSection(0)->IsAudioEnabled(), !muted);
    const QJsonObject sent = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo"))
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("params"))
                                 .toObject();
    QCOMPARE(sent.value(QStringLiteral("cameraIds")).toInt(), 1);
    // The next row of the same camera asks no more.
    p.window->SlotPlayItemOnPlaylist(p.window->GetCurrentRow());
    // Leaves time for a second request to reach the server, since the comparison below would
    // otherwise pass before one could arrive.
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo")).size(), 1);
}

// The key joins HBId, CamId and MountId with dashes. Two sources that differ only in the mount get
// separate keys, 2-5-0 and 2-5-3, and so do not share volume and mute. A MountId that is not set
// counts as 0.
void TestRecPlayerWin::audioKeySeparatesMounts()
{
    MediaInfo live;
    live.HBId = 2;
    live.CamId = 5;
    MediaInfo mounted = live;
    mounted.MountId = 3;
    QCOMPARE(RecPlayerMainWin::MakeAudioKey(live), QStringLiteral("2-5-0"));
    QCOMPARE(RecPlayerMainWin::MakeAudioKey(mounted), QStringLiteral("2-5-3"));
}

// At 0 only the mute flag is sent and the volume is left out, so the request carries no 0 as the
// camera's volume. At 40 both are sent.
void TestRecPlayerWin::volumeChangeSaved_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("hasVolume");
    QTest::newRow("slider at 0 sends mute only") << 0 << false;
    QTest::newRow("slider at 40") << 40 << true;
}

void TestRecPlayerWin::volumeChangeSaved()
{
    QFETCH(int, volume);
    QFETCH(bool, hasVolume);
    Player p({RecordingRecord(1, kStart, 60)}, 3);
    QVERIFY(p.WaitStarted());
    RecPlayerCtrlPanel* panel = p.window->GetCtrlPanel();
    panel->SetVolume(volume);
    // The save hangs on the release and not on each change of the value, so a drag does not send a
    // stream of requests. SetVolume is no release, which is why the signal is emitted here.
    emit panel->SigVolumeSliderReleased();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter")).size(), 1, 5000);
    const QJsonObject sent = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetParameter"))
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("params"))
                                 .toObject();
    QCOMPARE(sent.value(QStringLiteral("camId")).toInt(), 1);
    QVERIFY(sent.contains(QStringLiteral("mute")));
    QCOMPARE(sent.contains(QStringLiteral("volume")), hasVolume);
    if (hasVolume)
        QCOMPARE(sent.value(QStringLiteral("volume")).toInt(), volume);
}

// A recording of recording server 2's camera, which the logged-in server knows as camera 23:
// the camera's sound is read and saved on the logged-in server by its id there, and the
// recording is flushed on server 2 and checked by its server, event and mount.
// The list, the playlist and the player's title show the name the recording's reply gives its
// camera, measured and elided at every paint: a row keeps what it can show of it. A download
// still names its file after the whole name.
void TestRecPlayerWin::rowCutsACameraNameOfMegabytes()
{
    // Five characters repeated 200000 times make a name of one million characters.
    const QString huge = QStringLiteral("Gate ").repeated(200000);
    Json::Value record = RecordingRecord(7, kStart, 600);
    record["camera_name"] = huge.toStdString();
    QStandardItem row;
    FillRecordingRow(&row, record, false, false);
    // The ellipsis counts towards the limit: kDisplayNameChars - 1 characters of the name and then
    // U+2026, exactly kDisplayNameChars in all.
    const QString cut = huge.left(kDisplayNameChars - 1) + QChar(0x2026);
    QCOMPARE(row.text(), cut);
    QCOMPARE(row.data(ROLE_REC_CAMERA_NAME).toString(), cut);
    QCOMPARE(row.data(ROLE_REC_FILE_PREFIX).toString(), huge);
}

// Tells apart the ways a request names its target. The flush is wrapped: its "inner" object
// carries hbId 2 and the real parameters. The validity check goes out unwrapped with hbId, eventId
// and mountId among its parameters. The two camera calls are unwrapped as well and carry only
// camera id 23.
void TestRecPlayerWin::recordingServerRowNamesItsCameraPerServer()
{
    // The reply has no stop time, so the row keeps its listed end and starts all the same.
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "EventFlushHeader"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject()}}}});
    // The stream stays in its opening, so the row is playing when its validity is checked.
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"file", "clip_boxstream.mp4"}});
    m_Server.Script({{"api", "ULVO.Tarnwatch.Stream"}, {"delay_ms", 8000}});
    Json::Value record = RecordingRecord(7, kStart, 600);
    record["cameraId"] = 23;
    record["hbId"] = 2;
    record["mountId"] = 3;
    record["is_complete"] = false;
    Player p({record}, 3);
    QVERIFY(p.WaitStarted());
    // Returns the first logged call of a method, or an empty object when there is none yet. The
    // polling lines below rely on that empty result to tell that a call is still due.
    const auto callOf = [this](const char* api, const char* method) {
        const QJsonArray calls = m_Server.Requests(QLatin1String(api), QLatin1String(method));
        return calls.isEmpty() ? QJsonObject() : calls.first().toObject();
    };
    const QJsonObject flush = callOf("ULVO.Tarnwatch.Recording", "EventFlushHeader");
    QCOMPARE(flush.value(QStringLiteral("inner")).toObject().value(QStringLiteral("hbId")).toInt(), 2);
    QCOMPARE(flush.value(QStringLiteral("inner"))
                 .toObject()
                 .value(QStringLiteral("params"))
                 .toObject()
                 .value(QStringLiteral("eventId"))
                 .toInt(),
             7);
    const QJsonObject info = callOf("ULVO.Tarnwatch.Camera", "GetInfo");
    QVERIFY(!info.contains(QStringLiteral("inner")));
    QCOMPARE(info.value(QStringLiteral("params")).toObject().value(QStringLiteral("cameraIds")).toInt(), 23);
    // The check is sent by a timer after the row has started, so it gets a longer wait than a
    // direct request.
    QTRY_VERIFY_WITH_TIMEOUT(!callOf("ULVO.Tarnwatch.Recording", "CheckEventValid").isEmpty(), 10000);
    const QJsonObject check = callOf("ULVO.Tarnwatch.Recording", "CheckEventValid");
    QVERIFY(!check.contains(QStringLiteral("inner")));
    const QJsonObject checked = check.value(QStringLiteral("params")).toObject();
    QCOMPARE(checked.value(QStringLiteral("hbId")).toInt(), 2);
    QCOMPARE(checked.value(QStringLiteral("eventId")).toInt(), 7);
    QCOMPARE(checked.value(QStringLiteral("mountId")).toInt(), 3);
    p.window->GetCtrlPanel()->SetVolume(40);
    emit p.window->GetCtrlPanel()->SigVolumeSliderReleased();
    QTRY_VERIFY_WITH_TIMEOUT(!callOf("ULVO.Tarnwatch.Camera", "SetParameter").isEmpty(), 5000);
    const QJsonObject save = callOf("ULVO.Tarnwatch.Camera", "SetParameter");
    QVERIFY(!save.contains(QStringLiteral("inner")));
    QCOMPARE(save.value(QStringLiteral("params")).toObject().value(QStringLiteral("camId")).toInt(), 23);
}

// Feeds mouse presses straight to the window's event handler slot. Both events have the same local
// point (5, 5); they differ in the receiver and the global position, which is what has to tell a
// press on the button from one elsewhere.
void TestRecPlayerWin::pressElsewhereClosesSettings()
{
    Player p({RecordingRecord(1, kStart, 60)}, 3);
    QAbstractButton* button = p.window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_SETTING);
    button->click();
    QVERIFY(button->isChecked());
    QMouseEvent inside(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    // A press on the settings button itself must not close the panel, because the click that
    // follows toggles the button: closed by the press, the panel would open again.
    p.window->SlotHandleQEvent(button, &inside);
    QVERIFY(button->isChecked());
    QMouseEvent elsewhere(QEvent::MouseButtonPress, QPointF(5, 5), p.window->mapToGlobal(QPoint(300, 100)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    p.window->SlotHandleQEvent(p.window, &elsewhere);
    QVERIFY(!button->isChecked());
}

// Feeds the playlist a reply full of wrong types and extreme numbers. Entries that are no objects,
// 7 and null, are skipped, so six entries give four rows. Within a row an unusable member falls
// back to 0 and does not cost the whole row: the id "x" reads as 0.
void TestRecPlayerWin::oddListReplyGivesRowsOrNothing()
{
    RecPlayerMainWin window(0, false);
    Json::Value reply;
    Parse(R"({"events": [{"id": "x", "startTime": 4294967296, "stopTime": -1, "video_type": 3,
        "eventSize": 9223372036854775807, "fisheyeParam": {"r0": 1}, "camera_name": ["a"],
        "snapshot_medium": "not base64 %%%"}, 7, null, {"id": 12, "startTime": 100, "stopTime": 40,
        "video_type": "H.265"}, {"id": 13, "startTime": 100, "stopTime": -9223372036854775807},
        {"id": 14, "startTime": 1711846800, "stopTime": -1372036854}]})",
          reply, false);
    // A stop time below what an int holds reads as none (0), as a member of another kind
    // does; a stop far below the start gives an empty length, not an overflow.
    window.FillPlaylist(reply);
    QCOMPARE(window.GetPlaylistModel()->rowCount(), 4);
    QStandardItem* belowInt = window.GetPlaylistModel()->item(2);
    QCOMPARE(belowInt->data(ROLE_REC_ID).toInt(), 13);
    QCOMPARE(belowInt->data(ROLE_REC_STOP_TIME).toInt(), 0);
    QCOMPARE(belowInt->data(ROLE_REC_DURATION_TEXT).toString(), QStringLiteral("00:00:00"));
    // Here the stop time does fit an int, but the difference does not: -1372036854 - 1711846800 is
    // -3083883654, below the smallest 32-bit value. The length has to be worked out in a wider
    // type or checked beforehand.
    QCOMPARE(window.GetPlaylistModel()->item(3)->data(ROLE_REC_ID).toInt(), 14);
    QCOMPARE(window.GetPlaylistModel()->item(3)->data(ROLE_REC_DURATION_TEXT).toString(), QStringLiteral("00:00:00"));
    QStandardItem* odd = window.GetPlaylistModel()->item(0);
    QCOMPARE(odd->data(ROLE_REC_ID).toInt(), 0);
    // The video type may come as a number, which is kept, or as a name: "H.265" in the next row
    // becomes 6.
    QCOMPARE(odd->data(ROLE_REC_VIDEO_TYPE).toInt(), 3);
    QCOMPARE(odd->data(ROLE_REC_SIZE).toLongLong(), 0LL);
    QStandardItem* short_ = window.GetPlaylistModel()->item(1);
    QCOMPARE(short_->data(ROLE_REC_VIDEO_TYPE).toInt(), 6);
    // Stop 40 lies before start 100. The difference of -60 seconds is shown as an empty length.
    QCOMPARE(short_->data(ROLE_REC_DURATION_TEXT).toString(), QStringLiteral("00:00:00"));
    // A reply that is no object at all also clears the four rows already there, so no old list
    // stays under a failed reply.
    window.FillPlaylist(Json::Value("no object"));
    QCOMPARE(window.GetPlaylistModel()->rowCount(), 0);
}

// In fisheye multi-view the whole picture outlines the focused region section's view; a
// focus elsewhere hides the outline.
void TestRecPlayerWin::fisheyeWholePictureFollowsFocusedRegion()
{
    Json::Value record = RecordingRecord(1, kStart, 120);
    record["fisheyeParam"] = "{\"radius_factor\":\"0.5\"}";
    record["fisheye_origin_view"] = true;
    Player p({record}, 0);
    QVERIFY(p.WaitStarted());
    // Mode 2 is the layout with four sections: section 0 shows the whole picture, and the test
    // focuses sections 2 and 1 for their own views.
    QCOMPARE(p.window->GetSectionMode(), 2);
    SectionView* whole = p.window->GetSection(0);
    QVERIFY(whole->GetOsdPanel());
    UlvoOsdFisheyePanel* outline = whole->GetOsdPanel()->GetFisheyePanel();
    // Clicks at the section's centre, mapped into the window's coordinates and sent to the window,
    // so the window's own handling picks the section to focus.
    auto clickSection = [&p](int index) {
        SectionView* section = p.window->GetSection(index);
        QTest::mouseClick(p.window, Qt::LeftButton, {}, section->mapTo(p.window.data(), section->rect().center()));
    };
    clickSection(2);
    QCOMPARE(outline->GetMultiViewInfo(), p.window->GetSection(2)->GetFisheyeView());
    // A second region makes sure that the outline follows each change of focus and does not stay
    // with the first view it was given.
    clickSection(1);
    QCOMPARE(outline->GetMultiViewInfo(), p.window->GetSection(1)->GetFisheyeView());
    // Created only now, so that hide signals from the earlier focus changes are not counted.
    QSignalSpy hidden(whole->GetOsdPanel(), &UlvoOsdPanel::SigHideOsdFisheyePanel);
    clickSection(0);
    QVERIFY(!hidden.isEmpty());
    QVERIFY(!whole->GetOsdPanel()->IsFisheyePanelEnabled());
}

// The instant player's window exists from the call on but stays hidden until its list arrives.
// When the list fails, the user gets a message box, and confirming it must destroy the window,
// which would otherwise stay hidden and count towards the window limit.
void TestRecPlayerWin::failedInstantListEndsTheWindow()
{
    m_Server.Script({{"api", "ULVO.Tarnwatch.Recording"}, {"method", "List"}, {"error_code", 105}});
    QWidget parent;
    const int before = RecPlayerMainWin::OpenWindowCount();
    // Message boxes left over from earlier tests are remembered, so that findBox can only return
    // the one this failure opens.
    QSet<QWidget*> earlierBoxes;
    for (QWidget* w : QApplication::allWidgets()) {
        if (qobject_cast<UlvoMsgWidget*>(w))
            earlierBoxes.insert(w);
    }
    QPointer<RecPlayerMainWin> window = OpenInstantPlayback(&parent, 5, 0);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    UlvoMsgWidget* box = nullptr;
    auto findBox = [&box, &earlierBoxes] {
        for (QWidget* w : QApplication::allWidgets()) {
            if (auto* candidate = qobject_cast<UlvoMsgWidget*>(w); candidate && !earlierBoxes.contains(w))
                box = candidate;
        }
        return box != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(findBox(), 5000);
    // Emits the box's signal directly, which has the effect of an OK click without depending on
    // where the button lies.
    emit box->SigOkClicked();
    // The window goes away by itself, possibly from a later event, so the QPointer is polled until
    // it turns null.
    QTRY_VERIFY_WITH_TIMEOUT(!window, 3000);
    QCOMPARE(RecPlayerMainWin::OpenWindowCount(), before);
}

// Follows the instant playback from the list request to a running row. The window becomes visible
// through the reply, in mode 2, and its list is open although there is just one row, unlike mode
// 0, which keeps the list closed for a single row.
void TestRecPlayerWin::instantPlaybackOpensFromTheReply()
{
    QJsonObject record{{"id", 12},
                       {"cameraId", 5},
                       {"camera_name", "Gate"},
                       {"startTime", kStart},
                       {"stopTime", kStart + 60},
                       {"video_type", "H.264"}};
    m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Recording"},
         {"method", "List"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"events", QJsonArray{record}}}}}}});
    QWidget parent;
    QPointer<RecPlayerMainWin> window = OpenInstantPlayback(&parent, 5, 0);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetCurrentRow().isValid(), 5000);
    QVERIFY(window->isVisible());
    QCOMPARE(window->GetPlaylistMode(), 2);
    QVERIFY(!window->GetPlaylistPanel()->isHidden());
    const QJsonObject sent = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("List"))
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("params"))
                                 .toObject();
    QCOMPARE(sent.value(QStringLiteral("cameraIds")).toInt(), 5);
    QCOMPARE(sent.value(QStringLiteral("evtSrcType")).toInt(), 1);
    // The request asks for 50 recordings at most, the same number of rows that
    // playlistRowsShowTheirWholeTime checks for fit.
    QCOMPARE(sent.value(QStringLiteral("limit")).toInt(), 50);
    // No Player guards this window, so the test deletes it and keeps the window count right for
    // later tests.
    delete window.data();
}

void TestRecPlayerWin::downloadOpensTheClipWindow_data()
{
    QTest::addColumn<qint64>("deniedAdvanced");
    QTest::addColumn<bool>("opens");
    QTest::newRow("may download") << qint64(0) << true;
    QTest::newRow("download denied") << qint64(8) << false;
}

// A recording row's download lets the user pick the part: the clip window opens on the row.
void TestRecPlayerWin::downloadOpensTheClipWindow()
{
    QFETCH(qint64, deniedAdvanced);
    QFETCH(bool, opens);
    // The denied rights are global state and are set before the window is built. The value 8 has
    // to block the download and 0 has to allow it.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("inaAdvancedPriv"), deniedAdvanced}});
    Player p({RecordingRecord(1, kStart, 60)}, 0);
    p.window->SlotDownload();
    // Looks through the application's top-level widgets, since the clip window is a window of its
    // own. Only visible ones count, so one that was made but not shown does not pass as opened.
    QList<ClipsDownloadWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* clipWin = qobject_cast<ClipsDownloadWidget*>(widget))
            if (clipWin->isVisible())
                shown << clipWin;
    // Cleared before the first comparison. A failing QCOMPARE returns from the test, and the
    // denied right would then stay in force for the tests after it.
    GlobalStore::GetTqInfo()->SetInfo({});
    QCOMPARE(shown.size(), opens ? 1 : 0);
    if (!opens)
        return;
    QPointer<ClipsDownloadWidget> clipWin = shown.first();
    QVERIFY(clipWin->GetClipRadio()->isEnabled());
    // The task built from the clip window has to name the row the download was started from, event
    // 1.
    const DownloadTaskInfo task = clipWin->MakeDownloadTask();
    QCOMPARE(task.JsonParams["eventId"].asInt(), 1);
    QCOMPARE(task.JsonParams["recEvtType"].asInt(), 0);
    clipWin->SlotClose();
    // Closing has to destroy the clip window and not merely hide it. The deletion may come from a
    // later event, hence the polling.
    QTRY_VERIFY(clipWin.isNull());
}

// Gives the test object out as a plain QObject, as its class is known in this source file only. It
// has no parent, so the caller has to delete it.
QObject* NewTestRecPlayerWin()
{
    return new TestRecPlayerWin;
}

#include "TestRecPlayerWin.moc"
