/*
 * Drives AudioOutCtrl through real widgets against a local test server and a fake microphone, and
 * checks both what the server received and what the widgets show. Talking takes several
 * asynchronous steps: a press sends an occupancy check, a free answer starts the capture, and the
 * capture opens an upload of mu-law bytes. Patterns are played by the server instead and need only
 * a start and a stop request. Most steps are therefore polled with a time limit. The tests share
 * one server and one backend, which init puts back to a known state.
 */
#include "TestAudioBackend.h"
#include "UlvoRefusedPort.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/TwoWayAudio/AudioOutCtrl.h"
#include "lib/TwoWayAudio/AudioSourceInfo.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "media/src/AudioDeviceInfo.h"
#include "media/src/AudioIn.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

namespace {
// 20 ms of 8 kHz stereo 16-bit PCM: two alternating sample values.
QByteArray Capture(int16_t a, int16_t b)
{
    // 320 samples of 2 bytes are 640 bytes; at 8000 * 2 * 2 = 32000 bytes a second that is 20 ms.
    // Even samples are the left channel and odd ones the right. The count is even, so the
    // alternation carries on unbroken when the pattern repeats.
    QByteArray pcm;
    for (int i = 0; i < 320; ++i) {
        const int16_t s = (i % 2) ? b : a;
        pcm.append(reinterpret_cast<const char*>(&s), 2);
    }
    return pcm;
}

// A tile's overlay with the microphone button and its level meter.
struct Overlay
{
    Overlay() : panel(&host, {UlvoOsdPanel::BTN_MICROPHONE}, {UlvoOsdButtonPanel::SLIDER_MICROPHONE}, false) {}
    QPushButton* Button() { return panel.GetButtonPanel()->FindButton(UlvoOsdPanel::BTN_MICROPHONE); }
    QSlider* Meter() { return panel.GetButtonPanel()->FindSlider(UlvoOsdButtonPanel::SLIDER_MICROPHONE); }
    // Must stay declared before panel: members are built in this order and destroyed in reverse,
    // so the widget whose address panel receives is there for the panel's whole life.
    QWidget host;
    UlvoOsdPanel panel;
};

// The live-view app's audio panel.
struct LivePanel
{
    LivePanel()
    {
        // The widgets are made with host as parent, so nothing here deletes them; they go when
        // host does.
        ui.sourceBox = new UlvoTreeComboBox(&host, &host);
        ui.button = new UlvoBaseButton(&host);
        ui.button->setCheckable(true);
        ui.levelBar = new QProgressBar(&host);
        // The same 0 to 30 range as the slider below; the pattern test's expected steps rest on
        // it.
        ui.levelBar->setRange(0, 30);
        auto* slider = new QSlider(&host);
        slider->setRange(0, 30);
        ui.progressSlider = slider;
    }
    QWidget host;
    LiveViewAudioUIInfo ui;
};
} // namespace

class TestAudioOutCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uploadPath_data();
    void uploadPath();
    void factoryPicksTheOutput();
    void talkUploadsMuLawAtTheCaptureRate_data();
    void talkUploadsMuLawAtTheCaptureRate();
    void occupiedOrFailedCheckDoesNotTalk_data();
    void occupiedOrFailedCheckDoesNotTalk();
    void uploadThatCannotOpenEndsTalking();
    void brokenUploadIsReopenedOnce();
    void releaseDuringCheckStartsNothing();
    void microphoneGoneEndsTalkingForGood();
    void sourceBoxFilledFromTheServer();
    void noMicrophoneMakesTalkIncapable();
    void patternProgressAndEnd();
    void talkWhilePatternPlaysStopsItFirst();
    void indicatorFollowsTheLevel_data();
    void indicatorFollowsTheLevel();

private:
    // Asks the server anew on each call, so it can stand in a polled condition. A failed call
    // gives an empty array, the same as no uploads.
    QJsonArray Uploads();
    // Counts since the last reset, so tests can compare with absolute numbers. A check redirected
    // to a recording server is expected to count as well, as the hbId 3 row of the talk test
    // shows.
    int Checks()
    {
        return m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("CheckOccupied")).size();
    }
    void SetMicrophones(int count);

    UlvoTestServer m_Server;
    TestAudioBackend* m_Backend = nullptr;
};

QJsonArray TestAudioOutCtrl::Uploads()
{
    return m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject())
        .toObject()
        .value(QStringLiteral("uploads"))
        .toArray();
}

// The backend's count and AudioDeviceInfo are separate, so the change is passed on by hand, as a
// device being plugged in or out during a test.
void TestAudioOutCtrl::SetMicrophones(int count)
{
    m_Backend->SetDeviceCount(QAudio::AudioInput, count);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
}

void TestAudioOutCtrl::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    m_Backend = TestAudioBackend::InstallOnce();
    // The upload rate test divides bytes by seconds, which only means something if the capture
    // delivers sound in real time.
    m_Backend->SetCapturePaced(true);
}

void TestAudioOutCtrl::init()
{
    // Checks and Uploads are compared with exact counts, so each test has to begin with an empty
    // record.
    QVERIFY(m_Server.Reset());
    // Set again for each test, because one of them moves the login to a port that refuses
    // connections.
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("talk-session"));
    // Two tests take the microphone away and one empties the capture pattern; both are put back
    // here whatever the earlier test left.
    m_Backend->SetCapturePattern(Capture(1200, -700));
    SetMicrophones(1);
}

void TestAudioOutCtrl::cleanup()
{
    // Uploads still open would keep writing into the next test's sink list.
    m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject{{"close", true}});
}

// Camera 12 with hbId 0 is addressed directly. With hbId 3 the same call travels as JSON inside a
// redirect, where camId is a number but the key and isLiveview are strings. The key -42 shows that
// a negative value keeps its sign.
void TestAudioOutCtrl::uploadPath_data()
{
    QTest::addColumn<int>("camId");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("path");
    const QString base = QStringLiteral("/webapi/") + QString(55, QLatin1Char('_')) + QStringLiteral("entry.cgi?");
    QTest::newRow("logged-in server") << 12 << 0 << 98765
                                      << base + "api=ULVO.Tarnwatch.AudioOut&version=1&method=SetupChannel&camId=12"
                                                "&msgQueueKey=98765&isLiveview=true";
    QTest::newRow("recording server 3")
        << 7 << 3 << -42
        << base + "api=ULVO.Tarnwatch.CMS&method=RedirectUpload&version=1&hbId=3"
                  "&isUpload=true&webAPI={\"api\":\"ULVO.Tarnwatch.AudioOut\",\"version\":1,"
                  "\"method\":\"SetupChannel\",\"camId\":7,\"msgQueueKey\":\"-42\","
                  "\"isLiveview\":\"true\"}";
}

void TestAudioOutCtrl::uploadPath()
{
    QFETCH(int, camId);
    QFETCH(int, hbId);
    QFETCH(int, key);
    QFETCH(QString, path);
    QCOMPARE(AudioOutCtrl::MakeUploadPath(camId, hbId, key), path);
}

void TestAudioOutCtrl::factoryPicksTheOutput()
{
    // Owns both outputs, which are deleted with it at the end of the test.
    QObject parent;
    UlvoBaseAudioOut* none = CreateAudioOut(&parent, false);
    UlvoBaseAudioOut* talk = CreateAudioOut(&parent, true);
    QVERIFY(qobject_cast<NullAudioOut*>(none));
    QVERIFY(qobject_cast<AudioOutCtrl*>(talk));
    QCOMPARE(none->parent(), &parent);
    QCOMPARE(talk->parent(), &parent);
    // The do-nothing output takes every call.
    LiveViewAudioUIInfo live;
    CamAppAudioUIInfo app;
    // The cast gives the null pointer a type, so that the overload is chosen explicitly.
    none->SetInfo(1, 0, static_cast<QWidget*>(nullptr));
    none->SetInfo(1, 0, live);
    none->SetInfoAndStartTalk(1, 0, app);
    none->DoAudioPulse(5);
    none->SetSrcMic(true);
    none->QueryAudioPattern();
    none->StopAndReset();
    QVERIFY(!none->IsPlaying());
    // A key from the creation time, taken once.
    auto* ctrl = static_cast<AudioOutCtrl*>(talk);
    // The key goes into the upload path, so a value that changed between two reads would break the
    // comparison in the talk test.
    QCOMPARE(ctrl->GetMsgQueueKey(), ctrl->GetMsgQueueKey());
}

void TestAudioOutCtrl::talkUploadsMuLawAtTheCaptureRate_data()
{
    QTest::addColumn<int>("hbId");
    QTest::newRow("camera of the logged-in server") << 0;
    QTest::newRow("camera of recording server 3") << 3;
}

void TestAudioOutCtrl::talkUploadsMuLawAtTheCaptureRate()
{
    QFETCH(int, hbId);
    Overlay overlay;
    AudioOutCtrl ctrl(nullptr);
    QSignalSpy states(&ctrl, &UlvoBaseAudioOut::SigMicStateChanged);
    ctrl.SetInfo(21, hbId, &overlay.panel);
    QCOMPARE(overlay.Meter()->maximum(), 30);

    overlay.Button()->click();
    // The click only sends the check; talking begins when the answer has come back, hence the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(ctrl.IsPlaying(), 5000);
    QVERIFY(ctrl.IsCapturing());
    QVERIFY(overlay.Button()->isChecked());
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.at(0).at(0).value<UlvoBaseAudioOut::MIC_STATE>(), UlvoBaseAudioOut::MIC_TALKING);
    // The check asked the camera's server; showing the state on the button asked nothing more.
    QCOMPARE(Checks(), 1);
    const QJsonObject check =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("CheckOccupied")).at(0).toObject();
    // For a recording server the recorded request is the redirect, and the camera's own call sits
    // under "inner".
    const QJsonObject checkParams = hbId ? check["inner"].toObject()["params"].toObject() : check["params"].toObject();
    QCOMPARE(checkParams["camId"].toInt(), 21);

    // Three seconds of sound, measured by the server.
    QTRY_VERIFY_WITH_TIMEOUT(Uploads().size() == 1 && Uploads().at(0).toObject()["seconds"].toDouble() >= 3.0, 15000);
    const QJsonObject upload = Uploads().at(0).toObject();
    // The server records only what follows the question mark. Its position is taken from a plain
    // path, which works for the redirected one too because both begin with the same text up to
    // that mark.
    QCOMPARE(upload["query"].toString(), AudioOutCtrl::MakeUploadPath(21, hbId, ctrl.GetMsgQueueKey())
                                             .mid(AudioOutCtrl::MakeUploadPath(0, 0, 0).indexOf(QLatin1Char('?')) + 1));
    QVERIFY2(upload["cookie"].toString().contains(QStringLiteral("id=talk-session")),
             qPrintable(upload["cookie"].toString()));
    // 8000 frames * 2 channels * 1 byte are 16000 bytes a second. The 5 % margin accepts 15200 to
    // 16800 and would catch a lost channel or unconverted 16-bit samples, which halve or double
    // the rate.
    const double rate = upload["payload_bytes"].toDouble() / upload["seconds"].toDouble();
    QVERIFY2(rate > 16000 * 0.95 && rate < 16000 * 1.05, qPrintable(QString::number(rate)));
    // One mu-law byte per 16-bit sample, both channels interleaved, nothing else.
    const QByteArray payload = QByteArray::fromBase64(upload["payload"].toString().toLatin1());
    QVERIFY(payload.size() >= 16000);
    // The two encoded values differ by channel, so a swapped or shifted channel fails at the first
    // byte. 16000 bytes are one second of sound.
    const uint8_t left = EncodeMuLaw(1200), right = EncodeMuLaw(-700);
    for (int i = 0; i < 16000; ++i)
        QCOMPARE(uint8_t(payload[i]), (i % 2) ? right : left);

    // Released: the capture ends and the upload closes.
    overlay.Button()->click();
    // The control's own state must change within the click; only the server's view of the closed
    // upload is polled.
    QVERIFY(!ctrl.IsPlaying());
    QVERIFY(!ctrl.IsCapturing());
    QVERIFY(!overlay.Button()->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!Uploads().at(0).toObject()["open"].toBool(), 5000);
    QCOMPARE(Checks(), 1);
}

void TestAudioOutCtrl::occupiedOrFailedCheckDoesNotTalk_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // Holds the MIC_STATE value as a plain int, so the column needs no metatype of its own.
    QTest::addColumn<int>("state");
    QTest::newRow("output used by another client")
        << QJsonObject{{"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isOccupied", true}}}}}}
        << int(UlvoBaseAudioOut::MIC_OCCUPIED);
    QTest::newRow("check refused") << QJsonObject{{"error_code", 400}} << int(UlvoBaseAudioOut::MIC_FAILED);
}

void TestAudioOutCtrl::occupiedOrFailedCheckDoesNotTalk()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, state);
    // The rows give only the answer; the call it applies to is added here, the same for both.
    rule.insert(QStringLiteral("api"), QStringLiteral("ULVO.Tarnwatch.AudioOut"));
    rule.insert(QStringLiteral("method"), QStringLiteral("CheckOccupied"));
    QVERIFY(m_Server.Script(rule));
    Overlay overlay;
    AudioOutCtrl ctrl(nullptr);
    QSignalSpy states(&ctrl, &UlvoBaseAudioOut::SigMicStateChanged);
    ctrl.SetInfo(5, 0, &overlay.panel);
    overlay.Button()->click();
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 5000);
    QCOMPARE(int(states.at(0).at(0).value<UlvoBaseAudioOut::MIC_STATE>()), state);
    QVERIFY(!ctrl.IsPlaying());
    QVERIFY(!ctrl.IsCapturing());
    QVERIFY(!overlay.Button()->isChecked());
    // A check that does not allow talking must not even open an upload.
    QCOMPARE(Uploads().size(), 0);
}

void TestAudioOutCtrl::uploadThatCannotOpenEndsTalking()
{
    // The check is answered late; meanwhile the login address moves to a port nobody
    // listens on, so the upload that follows cannot connect.
    QVERIFY(m_Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.AudioOut"}, {"method", "CheckOccupied"}, {"delay_ms", 1500}}));
    // A port that stays closed to the end, whatever the tests beside this one listen on.
    const UlvoRefusedPort refused;
    // Zero would mean that no port could be reserved, and the test would prove nothing.
    QVERIFY(refused.Port() != 0);
    const quint16 deadPort = refused.Port();
    Overlay overlay;
    AudioOutCtrl ctrl(nullptr);
    QSignalSpy states(&ctrl, &UlvoBaseAudioOut::SigMicStateChanged);
    ctrl.SetInfo(5, 0, &overlay.panel);
    overlay.Button()->click();
    // The check has to reach the server before the address changes. If it went to the dead port
    // too, the failure would come from the check and not from the upload. The 1500 ms delay leaves
    // room for the switch.
    QTRY_COMPARE_WITH_TIMEOUT(Checks(), 1, 5000);
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), deadPort, QStringLiteral("tester"),
                                              QString(), false);
    // A single state arrives: the failure is reported without a talking state before it.
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 10000);
    QCOMPARE(states.at(0).at(0).value<UlvoBaseAudioOut::MIC_STATE>(), UlvoBaseAudioOut::MIC_FAILED);
    QVERIFY(!ctrl.IsPlaying());
    QVERIFY(!ctrl.IsCapturing());
    QVERIFY(!overlay.Button()->isChecked());
}

void TestAudioOutCtrl::brokenUploadIsReopenedOnce()
{
    Overlay overlay;
    AudioOutCtrl ctrl(nullptr);
    QSignalSpy states(&ctrl, &UlvoBaseAudioOut::SigMicStateChanged);
    ctrl.SetInfo(8, 0, &overlay.panel);
    overlay.Button()->click();
    // Waiting for more than 1000 bytes makes sure sound is flowing before the upload is cut, not
    // merely that the channel is open.
    QTRY_VERIFY_WITH_TIMEOUT(Uploads().size() == 1 && Uploads().at(0).toObject()["payload_bytes"].toInt() > 1000,
                             10000);
    // The server drops the upload: after its failed writes the capture asks for a new one.
    m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject{{"close", true}});
    QTRY_VERIFY_WITH_TIMEOUT(Uploads().size() == 2 && Uploads().at(1).toObject()["payload_bytes"].toInt() > 1000,
                             20000);
    QVERIFY(ctrl.IsPlaying());
    QVERIFY(ctrl.IsCapturing());
    // The reopened upload announces talking a second time, while the occupancy check is not
    // repeated.
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).value<UlvoBaseAudioOut::MIC_STATE>(), UlvoBaseAudioOut::MIC_TALKING);
    QCOMPARE(Checks(), 1);
    ctrl.StopPlaying();
    QVERIFY(!ctrl.IsCapturing());
}

void TestAudioOutCtrl::releaseDuringCheckStartsNothing()
{
    QVERIFY(m_Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.AudioOut"}, {"method", "CheckOccupied"}, {"delay_ms", 800}}));
    LivePanel live;
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfo(4, 0, live.ui);
    // Five rows: the microphone, a separator and three patterns. Waiting for them keeps the list
    // request from overlapping the presses.
    QTRY_COMPARE_WITH_TIMEOUT(live.ui.sourceBox->Count(), 5, 5000);
    // Two presses before the answer: one check.
    ctrl.SlotToggleTalk();
    ctrl.SlotToggleTalk();
    // On the live panel a second press during the check is ignored and does not cancel it, so
    // talking still starts below.
    QVERIFY(ctrl.IsCheckingOccupied());
    QTRY_COMPARE_WITH_TIMEOUT(Checks(), 1, 5000);
    // Longer than the 800 ms delay, so a second check sent after the first answer would be seen.
    QTest::qWait(1200);
    QCOMPARE(Checks(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(ctrl.IsPlaying(), 5000);
    ctrl.StopPlaying();

    // Overlay: pressed and released while the check is on its way.
    QVERIFY(m_Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.AudioOut"}, {"method", "CheckOccupied"}, {"delay_ms", 800}}));
    Overlay overlay;
    AudioOutCtrl other(nullptr);
    other.SetInfo(4, 0, &overlay.panel);
    overlay.Button()->click();
    overlay.Button()->click();
    // Unlike the toggle above, the overlay button carries a pressed state, so its second click is
    // a release and drops the check at once.
    QVERIFY(!other.IsCheckingOccupied());
    // The answer comes after 800 ms, well within this wait; arriving late, it must start nothing.
    QTest::qWait(1500);
    QVERIFY(!other.IsPlaying());
    QVERIFY(!other.IsCapturing());
    QVERIFY(!overlay.Button()->isChecked());
}

void TestAudioOutCtrl::microphoneGoneEndsTalkingForGood()
{
    Overlay overlay;
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfo(9, 0, &overlay.panel);
    overlay.Button()->click();
    QTRY_VERIFY_WITH_TIMEOUT(ctrl.IsCapturing(), 5000);
    // Taken away only once the capture runs, so this tests losing a device and not starting
    // without one.
    SetMicrophones(0);
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl.IsPlaying(), 5000);
    QVERIFY(!ctrl.IsCapturing());
    QVERIFY(!overlay.Button()->isChecked());
    // The microphone coming back does not start it again without the operator.
    SetMicrophones(1);
    // Time for a restart to show itself, had one been planned; the single check counted below
    // confirms there was none.
    QTest::qWait(2500);
    QVERIFY(!ctrl.IsPlaying());
    QCOMPARE(Checks(), 1);
}

void TestAudioOutCtrl::sourceBoxFilledFromTheServer()
{
    LivePanel live;
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfo(4, 2, live.ui);
    QTRY_COMPARE_WITH_TIMEOUT(live.ui.sourceBox->Count(), 5, 5000);
    UlvoTreeComboBox* box = live.ui.sourceBox;
    QCOMPARE(box->CurrentIndex(), 0);
    QCOMPARE(box->ItemData(0).value<AudioSourceInfo>().id, 0);
    QCOMPARE(box->GetSeparatorCount(), 1);
    // Rows after the separator, in the server's order: id and length.
    const QList<QPair<int, int>> expected{{1, 5}, {7, 3}, {3, 10}};
    for (int i = 0; i < expected.size(); ++i) {
        // Two rows are skipped: the microphone at 0 and the separator at 1. So i = 2 reads row 4,
        // id 3 with length 10.
        const AudioSourceInfo info = box->ItemData(i + 2).value<AudioSourceInfo>();
        QCOMPARE(info.id, expected[i].first);
        QCOMPARE(info.length, expected[i].second);
    }
    QCOMPARE(box->ItemText(4), QStringLiteral("Mine")); // not a default clip: shown as named
    const auto* list = ctrl.GetSourceList(2);
    QVERIFY(list);
    // The separator is counted here as well, matching the rows of the box.
    QCOMPARE(int(list->size()), 5);
    // The list was asked of the logged-in server.
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("List")).size(), 1);

    // A failed list keeps the rows.
    QVERIFY(
        m_Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.AudioPattern"}, {"method", "List"}, {"error_code", 400}}));
    ctrl.QueryAudioPattern();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("List")).size(), 2, 5000);
    // The request being recorded does not mean its answer was handled; the pause lets the failure
    // arrive before the rows are counted.
    QTest::qWait(200);
    QCOMPARE(box->Count(), 5);

    // A malformed list (total beyond the rows, a row that is no object) adds what is there.
    const QJsonArray rows{7, QJsonObject{{"id", 4}, {"name", "Bell"}, {"length", 2}}};
    // The total says 9, but there are two entries and the first is the number 7. Only "Bell" is
    // usable, which gives three rows: microphone, separator, Bell. The count falling from 5 to 3
    // also shows that a good list replaces the old one.
    const QJsonObject data{{"total", 9}, {"audioPattern", rows}};
    const QJsonObject rule{{"api", "ULVO.Tarnwatch.AudioPattern"},
                           {"method", "List"},
                           {"reply", QJsonObject{{"success", true}, {"data", data}}}};
    QVERIFY(m_Server.Script(rule));
    ctrl.QueryAudioPattern();
    QTRY_COMPARE_WITH_TIMEOUT(box->Count(), 3, 5000);
    QCOMPARE(box->ItemText(2), QStringLiteral("Bell"));
}

void TestAudioOutCtrl::noMicrophoneMakesTalkIncapable()
{
    // Has to come before the control is made, so that it meets a machine without a microphone from
    // the start.
    SetMicrophones(0);
    LivePanel live;
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfo(4, 0, live.ui);
    QTRY_COMPARE_WITH_TIMEOUT(live.ui.sourceBox->Count(), 5, 5000);
    QVERIFY(live.ui.button->property("Incapable").toBool());
    QVERIFY(!live.ui.button->isEnabled());
    // isHidden is used because host is never shown: isVisible would be false for its children
    // whatever was set on them.
    QVERIFY(!live.ui.levelBar->isHidden());
    QVERIFY(live.ui.progressSlider->isHidden());
    // A pattern needs no microphone.
    live.ui.sourceBox->SetCurrentIndex(2, false);
    // Moving from the microphone row to a pattern row swaps the level bar for the progress slider
    // and enables the button again.
    QVERIFY(!live.ui.button->property("Incapable").toBool());
    QVERIFY(live.ui.button->isEnabled());
    QVERIFY(live.ui.levelBar->isHidden());
    QVERIFY(!live.ui.progressSlider->isHidden());
}

void TestAudioOutCtrl::patternProgressAndEnd()
{
    LivePanel live;
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfo(4, 0, live.ui);
    QTRY_COMPARE_WITH_TIMEOUT(live.ui.sourceBox->Count(), 5, 5000);
    live.ui.sourceBox->SetCurrentIndex(4, false); // "Mine", 10 s
    QList<int> progress;
    // Connected before the click, so the first step cannot be missed.
    connect(live.ui.progressSlider, &QAbstractSlider::valueChanged, this, [&](int v) { progress.append(v); });
    live.ui.button->click();
    // No wait is needed: a pattern counts as playing from the click on, without an occupancy check
    // first.
    QVERIFY(ctrl.IsPlaying());
    QVERIFY(live.ui.button->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("FileStart")).size(), 1, 5000);
    const QJsonObject params = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("FileStart"))
                                   .at(0)
                                   .toObject()["params"]
                                   .toObject();
    QCOMPARE(params["camId"].toInt(), 4);
    // Row 4 was chosen, but the request carries the pattern's id, which is 3.
    QCOMPARE(params["patternId"].toInt(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!ctrl.IsPlaying(), 15000);
    // Three steps a second, full at the tenth tick, stopped on the eleventh.
    const QList<int> expected{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0};
    QCOMPARE(progress, expected);
    QVERIFY(!live.ui.button->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("Stop")).size(), 1, 5000);
    // Playing a pattern to its end never asks whether the output is occupied.
    QCOMPARE(Checks(), 0);
}

void TestAudioOutCtrl::talkWhilePatternPlaysStopsItFirst()
{
    LivePanel live;
    AudioOutCtrl ctrl(nullptr);
    QSignalSpy states(&ctrl, &UlvoBaseAudioOut::SigMicStateChanged);
    ctrl.SetInfo(4, 0, live.ui);
    QTRY_COMPARE_WITH_TIMEOUT(live.ui.sourceBox->Count(), 5, 5000);
    live.ui.sourceBox->SetCurrentIndex(2, false);
    live.ui.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut"), QStringLiteral("FileStart")).size(), 1, 5000);
    QVERIFY(ctrl.IsPlaying());
    // The live panel's output is also the selected tile's: its overlay button says talk.
    ctrl.SlotTwoWayAudioButtonClicked(true);
    // The selection goes back to the microphone row at once, before the server has answered the
    // stop.
    QCOMPARE(live.ui.sourceBox->CurrentIndex(), 0);
    // The pattern's stop goes first; its answer starts the check, which starts talking.
    QTRY_VERIFY_WITH_TIMEOUT(ctrl.IsCapturing(), 5000);
    // The capture thread opens its upload channel after it has started: wait for the
    // server to have it before reading the order.
    const auto order = [this] {
        // Method names in the order the server lists its AudioOut requests, read afresh at each
        // poll.
        QStringList methods;
        for (const QJsonValue& r : m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.AudioOut")))
            methods << r.toObject()["api_method"].toString();
        return methods;
    };
    QTRY_VERIFY_WITH_TIMEOUT(order().contains(QStringLiteral("SetupChannel")), 5000);
    // The whole list is compared, so a repeated stop or a second check would fail as surely as a
    // wrong order.
    QCOMPARE(order(), (QStringList{"FileStart", "Stop", "CheckOccupied", "SetupChannel"}));
    QVERIFY(live.ui.button->isChecked());
    // The pattern's start and stop send no microphone state; the one signal belongs to the talk.
    QCOMPARE(states.size(), 1);
    ctrl.StopAndReset();
    QVERIFY(!ctrl.IsCapturing());
    QVERIFY(!live.ui.button->isChecked());
}

void TestAudioOutCtrl::indicatorFollowsTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("radius");
    // Level 2 gives the base square of 40 px, and each level away from it changes the side by 3
    // px. Level 12 is 10 * 3 = 30 px larger: side 70, moved by 15, radius 35. Level 1 is 3 px
    // smaller: side 37, moved by 3 / 2 = 1 and radius 37 / 2 = 18, both cut to whole numbers.
    QTest::newRow("level 2: the base size") << 2 << true << QRect(100, 80, 40, 40) << 20;
    QTest::newRow("level 12: 30 px larger, 15 px up and left") << 12 << true << QRect(85, 65, 70, 70) << 35;
    QTest::newRow("level 1: rounds toward zero") << 1 << true << QRect(101, 81, 37, 37) << 18;
    QTest::newRow("level 0: hidden") << 0 << false << QRect() << -1;
}

void TestAudioOutCtrl::indicatorFollowsTheLevel()
{
    QFETCH(int, level);
    QFETCH(bool, shown);
    QFETCH(QRect, geometry);
    QFETCH(int, radius);
    m_Backend->SetCapturePattern(QByteArray()); // no pulses of the capture's own
    QWidget window;
    auto* indicator = new QWidget(&window);
    // Position 100, 80 and side 40 are the base that the rows are worked out from.
    CamAppAudioUIInfo ui{indicator, 100, 80, 40};
    AudioOutCtrl ctrl(nullptr);
    ctrl.SetInfoAndStartTalk(6, 0, ui);
    // The pulse is sent by hand only once the capture runs, so that starting up cannot change the
    // indicator afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(ctrl.IsCapturing(), 5000);
    ctrl.DoAudioPulse(level);
    QCOMPARE(!indicator->isHidden(), shown);
    // A hidden indicator has no size to check, so the level 0 row's empty rectangle and -1 are
    // never compared.
    if (shown) {
        QCOMPARE(indicator->geometry(), geometry);
        QVERIFY(indicator->styleSheet().contains(QStringLiteral("border-radius: %1;").arg(radius)));
        QVERIFY(indicator->styleSheet().contains(QStringLiteral("#2794e0")));
    }
    ctrl.StopPlaying();
    // Stopping hides the indicator after every level, including those that had it shown.
    QVERIFY(indicator->isHidden());
}

QObject* NewTestAudioOutCtrl()
{
    // Made without a parent, so whoever calls this has to delete it.
    return new TestAudioOutCtrl;
}

#include "TestAudioOutCtrl.moc"
