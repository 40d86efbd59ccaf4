// The display page: the paired camera by name with its streams from the server, the camera
// field's legality (no camera, a camera gone), the on-screen style shown on the sample at once
// and written into the record, and the snapshot scaled into the preview.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransparentSlider.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString kCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// The stream list is the same for both values; only "blThirdStream" tells whether type 2 may be
// offered. The camera in the reply has id 2, but loadedDeviceIsClean uses it for camera 1 too, so
// the page must not depend on that id matching.
QJsonObject StreamReply(bool thirdStream)
{
    const QJsonArray streams{QJsonObject{{"type", 0}, {"resolution", "1920x1080"}, {"fps", 30}},
                             QJsonObject{{"type", 1}, {"resolution", "1280x720"}, {"fps", 15}},
                             QJsonObject{{"type", 2}, {"resolution", "640x360"}, {"fps", 10}}};
    return QJsonObject{
        {"api", kCameraApi},
        {"method", "GetInfo"},
        {"version", 8},
        {"reply",
         QJsonObject{{"success", true},
                     {"data", QJsonObject{{"cameras",
                                           QJsonArray{QJsonObject{
                                               {"id", 2}, {"stm_info", streams}, {"blThirdStream", thirdStream}}}}}}}}};
}

// The address follows from the id, so servers with different ids get different ones: id 2 gives
// 127.0.0.22.
QJsonObject RecServer(int id, const QString& name)
{
    return QJsonObject{{"id", id},        {"name", name},        {"ip", QString("127.0.0.%1").arg(20 + id)},
                       {"port", 5000},    {"status", 0},         {"enable", true},
                       {"slave_mode", 0}, {"failoverStatus", 0}, {"failover_pair_id", -1}};
}

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Appends a device built from the record and returns the index of that new last row. The item
// belongs to the model, and the index is valid only while the model lives, so the tests declare
// the model before the page.
QModelIndex DeviceRow(QStandardItemModel& model, const QString& record)
{
    auto* item = new QStandardItem;
    FillPosDeviceItem(item, StoreTest::J(record));
    model.appendRow(item);
    return model.index(model.rowCount() - 1, 0);
}

// Works on the global store, so the cameras set here stay for whatever runs next until they are
// set again.
void SetCameras(const char* cameras)
{
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(cameras), true);
}

// Chosen so that mix-ups show. Lobby and Gate share the number 1 on their own servers, so a lookup
// by that number alone could return the wrong one. Lobby comes before Aisle, so a list left
// unsorted differs from one sorted by name.
const char* const kSiteCameras = R"({"cameras": [
    {"id": 1, "ownerHbId": 0, "camIdOnRecServer": 1, "name": "Lobby", "isStatusUnrecognized": false},
    {"id": 2, "ownerHbId": 0, "camIdOnRecServer": 2, "name": "Aisle", "isStatusUnrecognized": false},
    {"id": 5, "ownerHbId": 2, "camIdOnRecServer": 1, "name": "Gate", "isStatusUnrecognized": false}]})";
} // namespace

// The recording server is loaded once for all tests, while replies and cameras are set afresh
// before each one. Pages are created per test, but the server list and camera list are global, so
// a test that changes either affects the later ones unless init restores it.
class TestTransGeneralPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void streamChoice_data();
    void streamChoice();
    void failedStreamReplyKeepsTheList();
    void camerasByNameAndConversion();
    void noCameraIsIllegal();
    void savedCameraGoneIsIllegal();
    void storedCameraOfItsServer_data();
    void storedCameraOfItsServer();
    void pairingOffAndOn();
    void styleReachesSampleAndRecord_data();
    void styleReachesSampleAndRecord();
    void loadedDeviceIsClean();
    void snapshotScaling_data();
    void snapshotScaling();
    void snapshotShownInPreview();
};

void TestTransGeneralPage::initTestCase()
{
    QVERIFY(StoreTest::Start());
    // Recording server 2 has to exist for the tests that load a device of "hb_id" 2, and for the
    // server field to be visible as a choice between two.
    QVERIFY(StoreTest::ResetServer(
        10, QJsonObject{{"slavehb", QJsonObject{{"total", 1}, {"slavehb", QJsonArray{RecServer(2, "North")}}}}}));
    UlvoServerList* servers = GlobalStore::GetServerList();
    // Connected before the load is started, so the signal cannot be missed.
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QVERIFY(StoreTest::WaitFor([&] { return loaded.count() > 0; }));
}

// Qt Test runs this before every data row as well, so each row starts without the fixtures,
// scripted errors and logged requests of the one before. It also brings back the cameras that
// noCameraIsIllegal takes away.
void TestTransGeneralPage::init()
{
    QVERIFY(StoreTest::Server().Reset());
    SetCameras(kSiteCameras);
}

void TestTransGeneralPage::streamChoice_data()
{
    QTest::addColumn<bool>("thirdStream");
    QTest::addColumn<int>("stmType");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    const QString high = QStringLiteral("High quality (1920x1080, 30FPS)");
    const QString balanced = QStringLiteral("Balanced (1280x720, 15FPS)");
    const QString low = QStringLiteral("Low bandwidth (640x360, 10FPS)");
    // The 3 is none of the reply's types 0 to 2 and asks for the first item of the list, whatever
    // its type.
    QTest::newRow("three streams, the first one") << true << 3 << QStringList{high, balanced, low} << high;
    QTest::newRow("no third stream: low bandwidth left out") << false << 3 << QStringList{high, balanced} << high;
    QTest::newRow("the saved stream") << true << 1 << QStringList{high, balanced, low} << balanced;
    // Type 2 is in the reply but is not offered without the third stream. The field then stays
    // unselected and does not fall back to the first item as it does for 3, so a saved choice is
    // not silently swapped for another.
    QTest::newRow("a saved stream not listed: none") << false << 2 << QStringList{high, balanced} << QString();
}

void TestTransGeneralPage::streamChoice()
{
    QFETCH(bool, thirdStream);
    QFETCH(int, stmType);
    // The reply has to be in place before LoadServers, which sends the request for camera 2.
    StoreTest::Server().AddFixture(StreamReply(thirdStream));
    TransWizardGeneralPage page;
    page.LoadServers(0, 2, stmType);
    QVERIFY(StoreTest::WaitFor([&] { return page.GetStreamCombo()->count() > 0; }));
    QTEST(Texts(page.GetStreamCombo()), "items");
    QFETCH(QString, current);
    // A field without a selection is compared as an empty text, so one column covers both
    // outcomes.
    QCOMPARE(page.GetStreamCombo()->currentIndex() < 0 ? QString() : page.GetStreamCombo()->currentText(), current);
    const QJsonArray calls = StoreTest::Server().Requests(kCameraApi, QStringLiteral("GetInfo"));
    QVERIFY(!calls.isEmpty());
    // The last request is the one checked, so the test does not depend on how many the page sends
    // while it loads.
    const QJsonObject params = calls.last().toObject().value("params").toObject();
    // Going through QVariant accepts the id as a number or as a string.
    QCOMPARE(params.value("cameraIds").toVariant().toString(), QStringLiteral("2"));
    QCOMPARE(params.value("streamInfo").toBool(), true);
    QCOMPARE(calls.last().toObject().value("version").toInt(), 8);
    // The list that came in is the revert point: it makes nothing dirty.
    QCOMPARE(page.GetSavedStream(),
             page.GetStreamCombo()->currentIndex() < 0 ? 0 : page.GetStreamCombo()->currentData().toInt());
}

void TestTransGeneralPage::failedStreamReplyKeepsTheList()
{
    StoreTest::Server().AddFixture(StreamReply(true));
    TransWizardGeneralPage page;
    page.LoadServers(0, 0, 3);
    QVERIFY(StoreTest::WaitFor([&] { return page.GetStreamCombo()->count() == 3; }));
    // Scripted only after the three streams have arrived, so the error meets the second request
    // and there is a list to lose.
    StoreTest::Server().Script(QJsonObject{{"api", kCameraApi}, {"method", "GetInfo"}, {"error_code", 117}});
    // The list is expected not to change, so it cannot tell when the second request was made. The
    // server's log can, by growing past this count.
    const int before = StoreTest::Server().Requests(kCameraApi, QStringLiteral("GetInfo")).size();
    page.SlotRequestStreamInfo(3);
    QVERIFY(StoreTest::WaitFor(
        [&] { return StoreTest::Server().Requests(kCameraApi, QStringLiteral("GetInfo")).size() > before; }));
    // The log proves only that the request reached the server. Without this pause the count could
    // be checked before the error got back to the page, and would pass whatever the page does with
    // it.
    StoreTest::Settle(200);
    QCOMPARE(page.GetStreamCombo()->count(), 3);
}

void TestTransGeneralPage::camerasByNameAndConversion()
{
    TransWizardGeneralPage page;
    page.LoadServers(0, 0, 3);
    // Sorted by name, though the store lists Lobby first. Gate is left out because it belongs to
    // recording server 2. Camera 0 names no stored camera, so the first of the sorted list is
    // taken.
    QCOMPARE(Texts(page.GetCameraCombo()), (QStringList{"Aisle", "Lobby"}));
    QCOMPARE(page.GetCameraCombo()->currentText(), QStringLiteral("Aisle"));
    QVERIFY(page.GetServerCombo()->isVisibleTo(&page)); // a recording server besides: two servers
    // A device of a recording server saves the camera as the logged-in server numbers it.
    page.LoadServers(2, 1, 3);
    QCOMPARE(Texts(page.GetCameraCombo()), QStringList{"Gate"});
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    QCOMPARE(GetJsonBool(device, "pairedcam_enable", false), true);
    // The field was loaded with Gate's number on its own server, 1, and the record gets 5. Writing
    // the 1 unchanged would pair the device with Lobby.
    QCOMPARE(GetJsonInt(device, "pairedcam_id", -1), 5);
    QVERIFY(page.IsCameraLegal());
}

void TestTransGeneralPage::noCameraIsIllegal()
{
    SetCameras(R"({"cameras": []})");
    TransWizardGeneralPage page;
    page.LoadServers(0, 0, 3);
    QCOMPARE(page.GetCameraCombo()->count(), 0);
    QCOMPARE(page.GetCameraCombo()->GetPlaceholderText(), QStringLiteral("No cameras were found"));
    // Pairing on with nothing to pair would save camera 0: the field is not valid.
    QVERIFY(!page.IsCameraLegal());
    // With pairing off no camera is needed, so the same empty field becomes legal.
    page.GetPairCheck()->setChecked(false);
    QVERIFY(page.IsCameraLegal());
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    // The default of -1 shows that both keys are really written with pairing off: camera 0 and
    // stream 1, not left out of the record.
    QCOMPARE(GetJsonInt(device, "pairedcam_id", -1), 0);
    QCOMPARE(GetJsonInt(device, "pairedcam_stream", -1), 1);
    page.GetPairCheck()->setChecked(true);
    QVERIFY(!page.IsCameraLegal());
}

void TestTransGeneralPage::savedCameraGoneIsIllegal()
{
    QStandardItemModel model;
    TransWizardGeneralPage page;
    page.LoadFromDevice(DeviceRow(model, R"({"hb_id": 0, "id": 4, "pairedcam_enable": true, "pairedcam_id": 99,
                                             "pairedcam_stream": 0})"));
    // No camera has id 99. The field must stay without a selection, since taking the first camera
    // would change the pairing unnoticed.
    QCOMPARE(page.GetCameraCombo()->currentIndex(), -1);
    // This text sets a lost camera apart from an empty camera list, which reads "No cameras were
    // found".
    QCOMPARE(page.GetCameraCombo()->GetPlaceholderText(), QStringLiteral("Unknown"));
    QVERIFY(!page.IsCameraLegal());
    // Choosing a camera makes it valid again.
    page.GetCameraCombo()->setCurrentIndex(1);
    QVERIFY(page.IsCameraLegal());
}

void TestTransGeneralPage::storedCameraOfItsServer_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("legal");
    // A stored "pairedcam_id" is the logged-in server's id of the camera: Gate is 5 there and
    // 1 on recording server 2, where Lobby (1 on the logged-in server) is not.
    QTest::newRow("logged-in server's camera")
        << R"({"hb_id": 0, "id": 4, "pairedcam_enable": true, "pairedcam_id": 1})"
        << "Lobby" << true;
    // The stored 5 has to be turned into server 2's own number 1 before the field can find Gate.
    QTest::newRow("recording server's camera by the logged-in id")
        << R"({"hb_id": 2, "id": 4, "pairedcam_enable": true, "pairedcam_id": 5})"
        << "Gate" << true;
    // Here 1 means Lobby on the logged-in server. Looked up directly among server 2's own numbers
    // it would wrongly find Gate.
    QTest::newRow("another server's camera is no camera of this one")
        << R"({"hb_id": 2, "id": 4, "pairedcam_enable": true, "pairedcam_id": 1})"
        << "" << false;
    QTest::newRow("a camera the recording server no longer has")
        << R"({"hb_id": 2, "id": 4, "pairedcam_enable": true, "pairedcam_id": 99})"
        << "" << false;
}

void TestTransGeneralPage::storedCameraOfItsServer()
{
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(bool, legal);
    QStandardItemModel model;
    TransWizardGeneralPage page;
    page.LoadFromDevice(DeviceRow(model, record));
    QCOMPARE(page.GetCameraCombo()->currentIndex() < 0 ? QString() : page.GetCameraCombo()->currentText(), shown);
    QCOMPARE(page.IsCameraLegal(), legal);
    if (!legal)
        QCOMPARE(page.GetCameraCombo()->GetPlaceholderText(), QStringLiteral("Unknown"));
    // Pairing off and on again comes back to the stored camera, or to none.
    page.GetPairCheck()->setChecked(false);
    // Switching pairing on again must not pick the first camera by name: a camera that was gone
    // stays gone and the field stays illegal.
    page.GetPairCheck()->setChecked(true);
    QCOMPARE(page.GetCameraCombo()->currentIndex() < 0 ? QString() : page.GetCameraCombo()->currentText(), shown);
    QCOMPARE(page.IsCameraLegal(), legal);
}

void TestTransGeneralPage::pairingOffAndOn()
{
    QStandardItemModel model;
    TransWizardGeneralPage page;
    page.LoadFromDevice(DeviceRow(model, R"({"hb_id": 0, "id": 4, "pairedcam_enable": true, "pairedcam_id": 1,
                                             "pairedcam_stream": 0})"));
    QCOMPARE(page.GetCameraCombo()->currentText(), QStringLiteral("Lobby"));
    page.GetPairCheck()->setChecked(false);
    // Switching off clears the selection, so the page has to remember the camera elsewhere. Lobby
    // coming back below proves it, since a plain reset to the first item would give Aisle.
    QCOMPARE(page.GetCameraCombo()->currentIndex(), -1);
    QCOMPARE(page.GetStreamCombo()->currentIndex(), -1);
    QVERIFY(!page.GetCameraCombo()->isEnabled());
    QVERIFY(page.GetPreview()->styleSheet().contains(QLatin1String("icon_thumb_camera_normal_l.png")));
    // In Qt 5 pixmap() returns a pointer that is null when the label has no picture. A null pixmap
    // behind a valid pointer counts as empty too.
    QVERIFY(page.GetSnapshotLabel()->pixmap() == nullptr || page.GetSnapshotLabel()->pixmap()->isNull());
    page.GetPairCheck()->setChecked(true);
    QCOMPARE(page.GetCameraCombo()->currentText(), QStringLiteral("Lobby"));
    QVERIFY(page.GetCameraCombo()->isEnabled());
}

// Each value must differ from the overlay's default, because the test also checks that the sample
// has changed. If a default changes to one of these values, that row needs another one.
void TestTransGeneralPage::styleReachesSampleAndRecord_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    QTest::newRow("font size large") << "fontSize" << QVariant(16) << "osd_fontsize";
    QTest::newRow("font style normal") << "fontStyle" << QVariant(0) << "osd_fontstyle";
    QTest::newRow("right side") << "position" << QVariant(1) << "osd_position";
    QTest::newRow("centred") << "align" << QVariant(1) << "osd_textalign";
    QTest::newRow("transparency 0") << "transparency" << QVariant(0) << "osd_bg_trans";
    // The only row holding a string; the test uses the variant's type to choose between comparing
    // text and comparing numbers.
    QTest::newRow("font colour") << "fontColor" << QVariant(QStringLiteral("#FF0000")) << "osd_fontcolor";
}

void TestTransGeneralPage::styleReachesSampleAndRecord()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    TransWizardGeneralPage page;
    // A new device's look: the overlay's own defaults.
    QCOMPARE(page.GetOverlay()->GetOsdInfo(), TransOsdMsgInfo());
    QVERIFY(page.GetOverlay()->GetText().contains(QLatin1String("Total $340")));
    auto choose = [](UlvoComboBox* combo, int data) { combo->setCurrentIndex(combo->findData(data)); };
    if (field == QLatin1String("fontSize"))
        choose(page.GetFontSizeCombo(), value.toInt());
    else if (field == QLatin1String("fontStyle"))
        choose(page.GetFontStyleCombo(), value.toInt());
    else if (field == QLatin1String("position"))
        choose(page.GetPositionCombo(), value.toInt());
    else if (field == QLatin1String("align"))
        choose(page.GetAlignCombo(), value.toInt());
    else if (field == QLatin1String("transparency"))
        page.GetSlider()->setValue(value.toInt());
    else
        page.GetFontColorField()->SetColor(value.toString());
    // Read straight after the choice, with no event loop in between, so the sample has to follow
    // the field within the same call.
    const TransOsdMsgInfo shown = page.GetOverlay()->GetOsdInfo();
    QCOMPARE(shown, page.GetOsdInfo());
    // Guards against a choice that changed nothing: the sample and the page would still agree if
    // both had kept the defaults.
    QVERIFY(shown != TransOsdMsgInfo());
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    const Json::Value& written = device[key.toStdString()];
    if (value.type() == QVariant::String)
        QCOMPARE(QString::fromStdString(written.asString()), value.toString());
    else
        QCOMPARE(written.asInt(), value.toInt());
}

void TestTransGeneralPage::loadedDeviceIsClean()
{
    StoreTest::Server().AddFixture(StreamReply(true));
    QStandardItemModel model;
    TransWizardGeneralPage page;
    page.LoadFromDevice(DeviceRow(model, R"({"hb_id": 0, "id": 4, "pairedcam_enable": true, "pairedcam_id": 1,
        "pairedcam_stream": 1, "osd_position": 1, "osd_fontsize": 16, "osd_fontstyle": 0, "osd_textalign": 2,
        "osd_fontcolor": "#FFFFFF", "osd_bg_color": "#112233", "osd_bg_trans": 40})"));
    // The streams arrive after LoadFromDevice has returned. Only once they are listed can the
    // saved stream be selected, and this late selection must not make the page dirty.
    QVERIFY(StoreTest::WaitFor([&] { return page.GetStreamCombo()->count() == 3; }));
    QCOMPARE(page.GetStreamCombo()->currentData().toInt(), 1);
    QVERIFY(!page.IsDirty());
    QCOMPARE(page.GetOverlay()->GetOsdInfo().bgColor, QStringLiteral("#112233"));
    QCOMPARE(page.GetOverlay()->GetOsdInfo().transparency, 40);
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    // The whole text is compared, so the page may write these ten keys and no others: the record's
    // "hb_id" and "id" are not among them. With nothing edited, each value comes back as it was
    // loaded.
    QCOMPARE(
        QString::fromStdString(JsonToString(device, true)),
        QStringLiteral(R"({"osd_bg_color":"#112233","osd_bg_trans":40,"osd_fontcolor":"#FFFFFF","osd_fontsize":16,)"
                       R"("osd_fontstyle":0,"osd_position":1,"osd_textalign":2,"pairedcam_enable":true,)"
                       R"("pairedcam_id":1,"pairedcam_stream":1})"));
    page.GetStreamCombo()->setCurrentIndex(0);
    QVERIFY(page.IsDirty());
    // Commit moves the revert point to the current values, so stream 0 is now the clean state, and
    // the next edit is measured from there.
    page.Commit();
    QVERIFY(!page.IsDirty());
    page.GetSlider()->setValue(70);
    QVERIFY(page.IsDirty());
}

void TestTransGeneralPage::snapshotScaling_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("scaled");
    // The width limits: 284/1920 of 1080 is 159.75, and the fraction is dropped, giving 159.
    QTest::newRow("wide, larger") << QSize(1920, 1080) << 1.0 << QSize(284, 159);
    // The height limits: 236/600 of 300 is 118.
    QTest::newRow("tall") << QSize(300, 600) << 1.0 << QSize(118, 236);
    // An image smaller than the preview is enlarged, here by exactly 2 in both directions.
    QTest::newRow("small, scaled up") << QSize(142, 118) << 1.0 << QSize(284, 236);
    // At ratio 2 the 284x236 preview has 568x472 device pixels. 568/1920 of 1080 is 319.5, cut to
    // 319.
    QTest::newRow("device pixel ratio 2") << QSize(1920, 1080) << 2.0 << QSize(568, 319);
}

void TestTransGeneralPage::snapshotScaling()
{
    QFETCH(QSize, image);
    QFETCH(qreal, ratio);
    QImage picture(image, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // The size compared is in device pixels, which is why ratio 2 gives a larger result for the
    // same preview.
    QTEST(TransWizardGeneralPage::ScaleToPreview(picture, QSize(284, 236)).size(), "scaled");
}

void TestTransGeneralPage::snapshotShownInPreview()
{
    TransWizardGeneralPage page;
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The slot is called directly, so neither a server nor a camera is needed.
    page.SlotSnapshotLoaded(QString(), picture);
    // The label shrinks to the scaled picture while the preview around it keeps its full 284x236.
    QCOMPARE(page.GetSnapshotLabel()->size(), QSize(284, 159));
    // The placeholder icon is drawn as a border image of the preview, so it has to go or it would
    // show above and below the 159 pixel high picture.
    QVERIFY(!page.GetPreview()->styleSheet().contains(QLatin1String("border-image")));
    QCOMPARE(page.GetPreview()->size(), QSize(284, 236));
    // A failure after a good picture: the error icon replaces it and the label returns to the full
    // preview size, leaving nothing of the old snapshot's geometry.
    page.SlotSnapshotLoaded(QStringLiteral("failed"), QImage());
    QVERIFY(page.GetPreview()->styleSheet().contains(QLatin1String("icon_thumb_camera_error_l.png")));
    QCOMPARE(page.GetSnapshotLabel()->size(), QSize(284, 236));
}

// Gives other sources a way to create the test, whose class is declared only here. The caller owns
// the returned object.
QObject* NewTestTransGeneralPage()
{
    return new TestTransGeneralPage;
}
#include "TestTransGeneralPage.moc"
