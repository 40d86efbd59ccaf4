// The two-way audio window against the test server's audio-settings route: one window per
// camera and at most five; which gain rows a settings reply shows; the kept gain's "--"; the
// range clamp; saves that send only what changed and count as saved only once taken; talking
// that starts after a good reply and stops on every close; the microphone states.
#include "main/app/Camera/Audio/AudioApp.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {
// Drives the audio window through its public calls and widgets while a test server answers the
// settings requests and a recording double stands in for the audio output. Open installs the
// settings, launches the window, swaps in the double and waits for the content; the tests then
// change a control, save or close, and compare the recorded requests and the start and stop
// counts. The open windows, the message boxes and the static stop count are shared state, so init
// and cleanup bring them back to nothing around each test.
const QString kAudTestApi = QStringLiteral("ULVO.Tarnwatch.AudioOut");
// The only camera that gets settings from AudRoute; the other ids in the launch test merely fill
// up the windows.
constexpr int kAudTestCam = 3;

// Counts what the window asks of its audio output.
class RecordingAudioOut : public UlvoBaseAudioOut
{
public:
    // The window is the parent, so the double dies with it and its own counters must not be read
    // afterwards.
    explicit RecordingAudioOut(QObject* parent) : UlvoBaseAudioOut(parent) {}
    void SetInfo(int, int, QWidget*) override {}
    void SetInfo(int, int, LiveViewAudioUIInfo&) override {}
    void SetInfoAndStartTalk(int camId, int hbId, CamAppAudioUIInfo&) override
    {
        // Keeps the target of the last call only; earlier ones show just in the count.
        ++talks;
        talkCam = camId;
        talkServer = hbId;
    }
    void StopPlaying() override
    {
        ++stops;
        // Counted twice on purpose: stops serves while the window lives, closedStops once window
        // and double are gone.
        ++closedStops;
    }
    void DoAudioPulse(int) override {}
    // Playing is derived from the counts: after one start 1 > 0 holds, after the stop 1 > 1 does
    // not.
    bool IsPlaying() override { return talks > stops; }
    void SetSrcMic(bool mic) override { micSource = mic; }
    void QueryAudioPattern() override {}
    void StopAndReset() override {}

    int talks = 0;
    int stops = 0;
    int talkCam = -1;
    int talkServer = -1;
    bool micSource = false;
    // Stops of every double, read after a window (and its double) is gone.
    static int closedStops;
};
int RecordingAudioOut::closedStops = 0;

QJsonObject AudSettings(int total, int min, int max, const QString& gain, bool keep = false)
{
    QJsonArray list;
    // The gains are the texts "1" to total, so AudSettings(4, ...) offers "1", "2", "3" and "4". A
    // total of 0 gives an empty list and, with min and max both 0, a camera without any gain row.
    for (int i = 1; i <= total; ++i)
        list.append(QJsonObject{{"gain", QString::number(i)}});
    return {{"keepSetting", keep}, {"gainList", list},    {"total", total},
            {"gainRangeMin", min}, {"gainRangeMax", max}, {"outputGain", gain}};
}

void AudRoute(const QJsonObject& settings, const QJsonObject& fail = QJsonObject())
{
    // A failing QVERIFY leaves only this helper. The test is marked as failed, but its caller runs
    // on.
    QVERIFY(
        !CameraTest::Server()
             .Control(QStringLiteral("audio-settings"),
                      QJsonObject{{"cameras", QJsonObject{{QString::number(kAudTestCam), settings}}}, {"fail", fail}})
             .isNull());
}

int AudCount(const QString& method)
{
    return CameraTest::Requests(kAudTestApi, method).size();
}

UlvoMsgWidget* AudBox()
{
    // Takes any message box that exists, shown or not, so a test can rely on it only because
    // cleanup deletes the boxes of the one before.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            return box;
    return nullptr;
}
} // namespace

class TestAudioApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void launchRaisesTheOpenWindowAndStopsAtFive();
    void settingsDecideTheRows_data();
    void settingsDecideTheRows();
    void badReplyShowsTheContentWithoutTalking();
    void keptGainShowsDashesAndCountsAsLegal();
    void gainOutsideTheRangeRefusesTheSave();
    void saveSendsOnlyWhatChanged_data();
    void saveSendsOnlyWhatChanged();
    void failedSaveKeepsTheWindowAndItsChanges();
    void closingWithChangesAsksFirst();
    void micStatesSetTextAndNames_data();
    void micStatesSetTextAndNames();

private:
    // Returns null when the launch is refused or the content does not appear in time, so callers
    // check the result before use. "out" receives the double, which the window owns.
    AudioApp* Open(const QJsonObject& settings, RecordingAudioOut** out = nullptr, int serverId = 0);
};

void TestAudioApp::init()
{
    // Static, so it would carry the stops of earlier windows into this test.
    RecordingAudioOut::closedStops = 0;
    QVERIFY(CameraTest::Reset());
}

void TestAudioApp::cleanup()
{
    for (AudioApp* window : AudioApp::OpenWindows())
        delete window;
    // The boxes are collected after the windows are deleted, so a box that went down with its
    // window is not in the list and is not deleted twice.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    // Ends requests still under way, so a late reply does not reach the next test.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

AudioApp* TestAudioApp::Open(const QJsonObject& settings, RecordingAudioOut** out, int serverId)
{
    // The settings have to be in place before the launch, because the window asks for them by
    // itself.
    AudRoute(settings);
    AudioApp* window = AudioApp::Launch(nullptr, kAudTestCam, serverId, 44, QStringLiteral("Hall"));
    if (!window)
        return nullptr;
    // Swapped in before events are processed again. The reply cannot be handled until the wait
    // below, so the start of talking is sure to reach the double.
    auto* audio = new RecordingAudioOut(window);
    window->SetAudioOut(audio);
    if (out)
        *out = audio;
    // The list row itself may stay hidden, depending on the settings, so its parent is what shows
    // that the content is up.
    if (!CameraTest::WaitFor([&] { return window->GetListRow()->parentWidget()->isVisible() && !window->IsMasked(); }))
        return nullptr;
    return window;
}

void TestAudioApp::launchRaisesTheOpenWindowAndStopsAtFive()
{
    AudRoute(AudSettings(3, 0, 0, "2"));
    AudioApp* first = AudioApp::Launch(nullptr, kAudTestCam, 0, 0, QStringLiteral("Hall"));
    QVERIFY(first);
    // The same pointer comes back, so the second launch made no new window.
    QCOMPARE(AudioApp::Launch(nullptr, kAudTestCam, 0, 0, QStringLiteral("Hall")), first);
    // Four more cameras, 10 to 13, bring the count to the limit of five.
    for (int id = 10; id < 14; ++id)
        QVERIFY(AudioApp::Launch(nullptr, id, 0, 0, QStringLiteral("Other")));
    QCOMPARE(AudioApp::OpenWindows().size(), 5);
    QVERIFY(!AudioApp::Launch(nullptr, 20, 0, 0, QStringLiteral("Sixth")));
    QCOMPARE(AudioApp::OpenWindows().size(), 5);
    // At the limit a camera that already has its window still gets it; only a new camera is turned
    // away with null.
    QCOMPARE(AudioApp::Launch(nullptr, kAudTestCam, 0, 0, QStringLiteral("Hall")), first);
    QVERIFY(CameraTest::WaitFor([&] { return AudCount("EnumSetting") >= 5; }));
    // Each window asks for its own camera (the requests may arrive in any order).
    QSet<int> asked;
    for (const QJsonValue& call : CameraTest::Requests(kAudTestApi, "EnumSetting"))
        asked.insert(call.toObject()["params"].toObject()["camId"].toInt());
    QCOMPARE(asked, (QSet<int>{kAudTestCam, 10, 11, 12, 13}));
}

void TestAudioApp::settingsDecideTheRows_data()
{
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("comboText");
    QTest::addColumn<QString>("editText");
    QTest::newRow("neither") << AudSettings(0, 0, 0, "") << false << false << ""
                             << "";
    QTest::newRow("list picks the saved gain") << AudSettings(4, 0, 0, "3") << true << false << "3"
                                               << "";
    QTest::newRow("list without the saved gain picks the first") << AudSettings(4, 0, 0, "9") << true << false << "1"
                                                                 << "";
    QTest::newRow("range") << AudSettings(0, 10, 90, "40") << false << true << ""
                           << "40";
    QTest::newRow("range clamps to the minimum") << AudSettings(0, 10, 90, "95") << false << true << ""
                                                 << "10";
    QTest::newRow("both") << AudSettings(2, 1, 2, "2") << true << true << "2"
                          << "2";
    // A count far past the list's end lists what the list holds (and the window opens at once).
    QJsonObject overCounted = AudSettings(3, 0, 0, "2");
    // The largest int against three entries: looping up to this number instead of the list's
    // length would hang the window or read past the end.
    overCounted["total"] = 2147483647;
    QTest::newRow("total past the list") << overCounted << true << false << "2"
                                         << "";
}

void TestAudioApp::settingsDecideTheRows()
{
    QFETCH(QJsonObject, settings);
    QFETCH(bool, list);
    QFETCH(bool, range);
    QFETCH(QString, comboText);
    QFETCH(QString, editText);
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(settings, &audio, 2);
    QVERIFY(window);
    QCOMPARE(window->GetListRow()->isVisibleTo(window), list);
    QCOMPARE(window->GetRangeRow()->isVisibleTo(window), range);
    if (list) {
        QCOMPARE(window->GetGainCombo()->currentText(), comboText);
        // Compared with the length of the list, not with "total", which the over-counted row sets
        // far too high.
        QCOMPARE(window->GetGainCombo()->count(), settings["gainList"].toArray().size());
    }
    if (range)
        QCOMPARE(window->GetGainEdit()->text(), editText);
    // A stored gain the window cannot show counts as a change to the gain shown.
    QCOMPARE(window->IsDirty(), (list && comboText != settings["outputGain"].toString()) ||
                                    (!list && range && editText != settings["outputGain"].toString()));
    // Talking starts after the good reply, on the camera's own server by its id there.
    QCOMPARE(audio->talks, 1);
    // The talk call gets 44, the fourth launch argument, and not the camera id 3 that the settings
    // requests use.
    QCOMPARE(audio->talkCam, 44);
    QCOMPARE(audio->talkServer, 2);
}

void TestAudioApp::badReplyShowsTheContentWithoutTalking()
{
    QJsonObject settings = AudSettings(2, 0, 0, "1");
    // One missing key is enough: the gain list in the reply is still valid, but neither row may be
    // used.
    settings.remove("outputGain");
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(settings, &audio);
    QVERIFY(window);
    QCOMPARE(audio->talks, 0);
    QVERIFY(!window->IsListMode());
    QVERIFY(!window->IsRangeMode());
    // The boxes hold no settings of the camera's: the bar says so and OK sends nothing.
    QVERIFY(window->IsUnreadable());
    QVERIFY(!window->GetButton(BOTTOM_BAR_OK)->isEnabled());
    QCOMPARE(window->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_error_system"));
    // Ticking the box makes a change, so the missing request cannot be put down to there being
    // nothing to save. SlotSave is called directly because the OK button is disabled.
    window->GetKeepBox()->setChecked(true);
    window->SlotSave();
    QTest::qWait(200);
    QCOMPARE(AudCount("SaveSetting"), 0);
}

void TestAudioApp::keptGainShowsDashesAndCountsAsLegal()
{
    // The stored 200 lies outside 0 to 100. While the camera's own setting is kept, this does not
    // matter, as the dashes replace the number.
    AudioApp* window = Open(AudSettings(0, 0, 100, "200", true));
    QVERIFY(window);
    QCOMPARE(window->GetGainEdit()->text(), AudioApp::kKeptGain);
    QVERIFY(!window->GetGainEdit()->isEnabled());
    QVERIFY(window->GetGainEdit()->IsLegal());
    window->GetKeepBox()->setChecked(false);
    // Once the gain is to be set here, the range applies again and 200 becomes the minimum, 0.
    QCOMPARE(window->GetGainEdit()->text(), QStringLiteral("0"));
    QVERIFY(window->GetGainEdit()->isEnabled());
    window->GetKeepBox()->setChecked(true);
    QCOMPARE(window->GetGainEdit()->text(), AudioApp::kKeptGain);
    // Back at the loaded state the window is clean; the gain hidden behind the dashes does not
    // count as a change.
    QVERIFY(!window->IsDirty());
}

void TestAudioApp::gainOutsideTheRangeRefusesTheSave()
{
    AudioApp* window = Open(AudSettings(0, 0, 100, "20"));
    QVERIFY(window);
    // One above the maximum, the smallest number that has to be refused.
    window->GetGainEdit()->setText(QStringLiteral("101"));
    window->SlotSave();
    // Gives a wrongly sent request time to reach the server, as a count taken at once would be 0
    // in any case.
    CameraTest::Settle(200);
    QCOMPARE(AudCount("SaveSetting"), 0);
    QVERIFY(!window->GetGainEdit()->IsLegal());
    // An empty field is refused like a number out of range and does not pass as 0.
    window->GetGainEdit()->setText(QString());
    window->SlotSave();
    CameraTest::Settle(200);
    QCOMPARE(AudCount("SaveSetting"), 0);
    QCOMPARE(AudioApp::OpenWindows().size(), 1);
}

void TestAudioApp::saveSendsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("keep");
    // An empty gain means that the request must not hold the key "outputGain" at all.
    QTest::addColumn<QString>("gain");
    // change: 0 nothing, 1 another gain, 2 keep the camera's setting.
    QTest::newRow("nothing changed closes") << 0 << false << false << "";
    QTest::newRow("another gain") << 1 << true << false << "4";
    QTest::newRow("keep sends no gain") << 2 << true << true << "";
}

void TestAudioApp::saveSendsOnlyWhatChanged()
{
    QFETCH(int, change);
    QFETCH(bool, sent);
    QFETCH(bool, keep);
    QFETCH(QString, gain);
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(AudSettings(5, 0, 0, "2"), &audio);
    QVERIFY(window);
    // The window deletes itself after the save, so only the guard may be asked whether it still
    // exists.
    QPointer<AudioApp> guard = window;
    if (change == 1)
        window->GetGainCombo()->SetCurrentByText(QStringLiteral("4"), 0);
    if (change == 2)
        window->GetKeepBox()->setChecked(true);
    window->SlotSave();
    if (!sent) {
        // With nothing changed the window closes without asking the server.
        QTRY_VERIFY(!guard);
        QCOMPARE(AudCount("SaveSetting"), 0);
        // Read from the static count, since the double behind "audio" went with the window.
        // Exactly one stop is expected for a close.
        QCOMPARE(RecordingAudioOut::closedStops, 1);
        return;
    }
    QVERIFY(CameraTest::WaitFor([&] { return AudCount("SaveSetting") == 1; }));
    const QJsonObject params = CameraTest::LastParams(kAudTestApi, "SaveSetting");
    QCOMPARE(params["camId"].toInt(), kAudTestCam);
    QCOMPARE(params["keepSetting"].toBool(), keep);
    QCOMPARE(params.contains("outputGain"), !gain.isEmpty());
    if (!gain.isEmpty())
        QCOMPARE(params["outputGain"].toString(), gain);
    QTRY_VERIFY(!guard);
    QCOMPARE(RecordingAudioOut::closedStops, 1);
}

void TestAudioApp::failedSaveKeepsTheWindowAndItsChanges()
{
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(AudSettings(5, 0, 0, "2"), &audio);
    QVERIFY(window);
    // Installed only after Open, so the settings load normally and just the save is answered with
    // an error.
    AudRoute(AudSettings(5, 0, 0, "2"), QJsonObject{{"SaveSetting", 117}});
    window->GetGainCombo()->SetCurrentByText(QStringLiteral("5"), 0);
    window->SlotSave();
    QVERIFY(CameraTest::WaitFor([&] { return AudBox() != nullptr; }));
    QCOMPARE(AudioApp::OpenWindows().size(), 1);
    // Not taken, so still a change: leaving asks.
    QVERIFY(window->IsDirty());
    // The window stays, so talking goes on. The double is still alive here and can be asked
    // directly.
    QCOMPARE(audio->stops, 0);
}

void TestAudioApp::closingWithChangesAsksFirst()
{
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(AudSettings(5, 0, 0, "2"), &audio);
    QVERIFY(window);
    QPointer<AudioApp> guard = window;
    window->GetGainCombo()->SetCurrentByText(QStringLiteral("3"), 0);
    emit window->SigCloseClicked();
    QVERIFY(CameraTest::WaitFor([&] { return AudBox() != nullptr; }));
    // As long as the question is open, talking must not be cut off, since the user may still stay.
    QCOMPARE(audio->stops, 0);
    emit AudBox()->SigYesClicked();
    QTRY_VERIFY(!guard);
    QCOMPARE(RecordingAudioOut::closedStops, 1);
}

void TestAudioApp::micStatesSetTextAndNames_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("key");
    // "label" and "icon" are object names, which a style sheet can use to tell the states apart;
    // "warning" marks the states in which the microphone cannot be used.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("warning");
    QTest::newRow("talking") << 0 << "audio_output_listening"
                             << "LabelInputON"
                             << "AudioIcon_MicNormal" << false;
    QTest::newRow("occupied") << 1 << "audio_output_occupied"
                              << "LabelInputOFF"
                              << "AudioIcon_MicDisabled" << true;
    QTest::newRow("no microphone") << 2 << "audio_output_check_mic_plug_correct"
                                   << "LabelInputOFF"
                                   << "AudioIcon_MicDisabled" << true;
}

void TestAudioApp::micStatesSetTextAndNames()
{
    QFETCH(int, state);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QString, icon);
    QFETCH(bool, warning);
    // Created before the window and kept to the end of the test, because the colour and the icon
    // checked below depend on the style.
    const TestAppStyleSheet sheet;
    RecordingAudioOut* audio = nullptr;
    AudioApp* window = Open(AudSettings(2, 0, 0, "1"), &audio);
    QVERIFY(window);
    // Nothing is said about the microphone until the first state arrives.
    QVERIFY(window->GetMicLabel()->isHidden());
    emit audio->SigMicStateChanged(UlvoBaseAudioOut::MIC_STATE(state));
    QVERIFY(window->GetMicLabel()->text().contains(GetTextByKey(key)));
    QCOMPARE(window->GetMicLabel()->objectName(), label);
    QCOMPARE(window->GetMicIcon()->objectName(), icon);
    QVERIFY(!window->GetMicLabel()->isHidden());
    QVERIFY(!window->GetMicIcon()->isHidden());
    // The whole sentence fits the label, in the state's colour.
    QLabel* text = window->GetMicLabel();
    // The height the wrapped text needs at the label's present width must not exceed the label, or
    // the last line would be cut off.
    QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
             qPrintable(QStringLiteral("%1 px of text in a %2 px label")
                            .arg(text->heightForWidth(text->width()))
                            .arg(text->height())));
    // Its lines lie one below the other, none over the next: each a font's height below the one
    // before, laid out from the label's text as the label lays it out.
    QTextDocument laid;
    // Font, rich or plain text and width are taken from the label, as each of them can move the
    // line breaks.
    laid.setDefaultFont(text->font());
    if (Qt::mightBeRichText(text->text()))
        laid.setHtml(text->text());
    else
        laid.setPlainText(text->text());
    laid.setTextWidth(text->contentsRect().width());
    laid.documentLayout();
    const qreal lineHeight = QFontMetricsF(text->font()).height();
    int lines = 0;
    for (QTextBlock block = laid.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i, ++lines)
            if (i > 0)
                QVERIFY2(layout->lineAt(i).y() - layout->lineAt(i - 1).y() >= lineHeight - 1,
                         qPrintable(QStringLiteral("line %1 starts %2 px below the one before, %3 px high")
                                        .arg(i)
                                        .arg(layout->lineAt(i).y() - layout->lineAt(i - 1).y())
                                        .arg(lineHeight)));
    }
    // Without this an empty layout would pass, as the loop would have compared nothing.
    QVERIFY(lines >= 1);
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(warning ? "#FA4B4B" : "#0079BC"));
    // The microphone is drawn, struck through in red when it cannot be used.
    const QImage picture = window->GetMicIcon()->grab().toImage();
    // The corner pixel is taken as the background, and each pixel that differs from it counts as
    // drawn.
    const QRgb ground = picture.pixel(0, 0);
    int drawn = 0;
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            drawn += picture.pixel(x, y) != ground;
            // The bounds accept reds such as #FA4B4B (250, 75, 75) and leave out the blue #0079BC,
            // whose red part is 0.
            red += pixel.red() > 180 && pixel.green() < 120 && pixel.blue() < 120;
        }
    QVERIFY2(drawn > 200, qPrintable(QString::number(drawn)));
    // Up to ten red pixels are tolerated in the normal icon, and a struck-through one must have
    // more, so the check works both ways.
    QCOMPARE(red > 10, warning);
}

// Lets a runner create the test without seeing the class. The caller owns the object.
QObject* NewTestAudioApp()
{
    return new TestAudioApp;
}

#include "TestAudioApp.moc"
