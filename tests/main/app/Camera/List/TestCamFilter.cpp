// The camera window's filter panel: the filter JSON its fields give, the vendor list from the
// server in vendor order with "User" offering no models, the pushes that clear a committed
// filter, and the recording-storage shortcut the task bar uses.
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiLayerComboBoxes.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {
// The panel finds a field's caption check box by the field widget itself, so the tests tick a
// filter the way the user does and need no names for the boxes.
void Tick(CamFilter& filter, QWidget* field, bool on)
{
    filter.GetItemCheckBox(field)->setChecked(on);
}

// Picks an item by its user data, not its caption, since the two can differ: the vendor stored as
// "User" is shown as "[User Define]". A value that isn't in the list fails the test, but QVERIFY2
// returns from this helper and the caller runs on with the old index.
void Choose(QComboBox* combo, const QVariant& value)
{
    const int index = combo->findData(value, Qt::UserRole);
    QVERIFY2(index >= 0, qPrintable(value.toString()));
    combo->setCurrentIndex(index);
}
} // namespace

class TestCamFilter : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row, so every row starts
    // from the same six cameras and two layouts.
    void init()
    {
        QVERIFY(CameraTest::Reset());
        // The rows are out of vendor order on purpose, and Vivex comes twice with different
        // models: the vendor list has to sort, merge the two into one entry and still offer both
        // V1 and V2.
        QVERIFY(CameraTest::Server().AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"},
             {"method", "List"},
             {"reply",
              QJsonObject{
                  {"success", true},
                  {"data", QJsonObject{{"cameras",
                                        QJsonArray{QJsonObject{{"id", 1}, {"vendor", "Vivex"}, {"model", "V1"}},
                                                   QJsonObject{{"id", 2}, {"vendor", "User"}, {"model", "Define"}},
                                                   QJsonObject{{"id", 3}, {"vendor", "ONVIF"}, {"model", "Generic"}},
                                                   QJsonObject{{"id", 4}, {"vendor", "axan"}, {"model", "A2"}},
                                                   QJsonObject{{"id", 5}, {"vendor", "Vivex"}, {"model", "V2"}},
                                                   QJsonObject{{"id", 6}, {"vendor", "PSIA"}, {"model", "P"}}}}}}}}}));
        // Layout 9 is the one a later test commits and then sees deleted. The count of two is also
        // what the layout field must show when its list is accepted.
        QVERIFY(CameraTest::Server().AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"},
             {"method", "EnumFilterData"},
             {"reply",
              QJsonObject{{"success", true},
                          {"data", QJsonObject{{"layout", QJsonArray{QJsonObject{{"id", 7}, {"name", "Lobby"}},
                                                                     QJsonObject{{"id", 9}, {"name", "Gate"}}}}}}}}}));
    }
    // Requests a filter left running are aborted before the deferred deletes are flushed, so no
    // late reply of one test arrives in the next. It runs after a failed test too.
    void cleanup()
    {
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    // The demo server is kept between rows, so it is ended here, after the last test, and not in
    // cleanup().
    void cleanupTestCase() { m_demo.reset(); }

    void nothingTickedWritesOnlyValues();
    void filterJsonFromFields_data();
    void filterJsonFromFields();
    void vendorsInVendorOrderAndUserWithoutModels();
    void vendorsOfASiteWithItsDeletedCameras();
    void modelListRefusedSaysSo_data();
    void modelListRefusedSaysSo();
    void pushesClearTheFilterTheyConcern_data();
    void pushesClearTheFilterTheyConcern();
    void layoutPushClearsACommittedLayoutFilter();
    void recStorageShortcutTicksAndApplies();

private:
    std::unique_ptr<UlvoTestServer> m_demo; // the demo site, started by the first test that needs it
};

// Reads the JSON straight after construction, with no Commit and no wait for the server, so it
// pins the panel's starting values.
void TestCamFilter::nothingTickedWritesOnlyValues()
{
    QPushButton button;
    CamFilter filter(nullptr, &button);
    const Json::Value json = filter.GetFilterJson();
    // isBool() is checked as well as the value because a member that is absent reads as null, and
    // null also converts to false. Each flag has to be written out as false, not left away.
    for (const char* flag :
         {"blKeywordChecked", "blVendorChecked", "blModelChecked", "blStatusChecked", "blAnalyticsTypeChecked",
          "blDeviceTypeChecked", "blCameraTypeChecked", "blLayoutChecked", "blRecStorageStatusChecked"})
        QVERIFY2(json[flag].isBool() && !json[flag].asBool(), flag);
    // The values still follow the current items.
    QCOMPARE(json["camStatus"].asInt(), 1);
    // Zero is a real value here, written although its flag is off. A reader of this JSON must
    // therefore go by the flag and not by the value.
    QCOMPARE(json["rec_storage_status"].asInt(), 0);
    QVERIFY(json["keyword"].isString());
}

// Each row names the field to set, the user data to choose in it, and the flag and member that
// must follow in the JSON.
void TestCamFilter::filterJsonFromFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("expected");
    QTest::newRow("status disconnected") << "status" << QVariant(3) << "blStatusChecked"
                                         << "camStatus" << 3;
    QTest::newRow("analytics motion") << "analytics" << QVariant(1) << "blAnalyticsTypeChecked"
                                      << "analyticsType" << 1;
    // The chosen value is 0, which must still count as a set filter: blAnalyticsTypeChecked is
    // true with analyticsType 0.
    QTest::newRow("analytics none") << "analytics" << QVariant(0) << "blAnalyticsTypeChecked"
                                    << "analyticsType" << 0;
    QTest::newRow("volume abnormal") << "volume" << QVariant(1) << "blRecStorageStatusChecked"
                                     << "rec_storage_status" << 1;
}

// Takes one field through two commits, ticked and then unticked. For "status disconnected" the
// JSON has blStatusChecked true with camStatus 3, then blStatusChecked false with camStatus still
// 3.
void TestCamFilter::filterJsonFromFields()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, flag);
    QFETCH(QString, member);
    QFETCH(int, expected);
    CamFilter filter(nullptr, nullptr);
    // Any name other than "status" and "analytics" falls through to the volume field, so a new
    // kind of row needs its own branch here.
    UlvoComboBox* combo = field == "status"      ? filter.GetStatusField()
                          : field == "analytics" ? filter.GetAnalyticsField()
                                                 : filter.GetVolumeField();
    Tick(filter, combo, true);
    Choose(combo, value);
    filter.Commit();
    const Json::Value json = filter.GetFilterJson();
    QVERIFY(json[flag.toStdString()].asBool());
    QCOMPARE(json[member.toStdString()].asInt(), expected);
    // A cleared caption keeps the value but drops the flag.
    Tick(filter, combo, false);
    filter.Commit();
    QVERIFY(!filter.GetFilterJson()[flag.toStdString()].asBool());
    QCOMPARE(filter.GetFilterJson()[member.toStdString()].asInt(), expected);
}

// Follows one loaded vendor list through display order, the model list that hangs on the vendor,
// the committed JSON and the wording of the condition text.
void TestCamFilter::vendorsInVendorOrderAndUserWithoutModels()
{
    CamFilter filter(nullptr, nullptr);
    // The vendors load on their own once the panel exists. The spy can be made after the
    // constructor because the reply is handled when wait() runs the event loop.
    QSignalSpy loaded(qobject_cast<UlvoWebApiModel*>(filter.GetVendorModel()), &UlvoWebApiModel::SigLoadDone);
    QVERIFY(loaded.wait(10000));
    // Attached after the load, the tester checks the model as it stands and then watches every
    // change the rest of the test causes, reporting a broken one as a test failure.
    QAbstractItemModelTester tester(filter.GetVendorModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Level 0 of the two-layer field holds the vendors, level 1 the models of the vendor chosen in
    // level 0.
    QComboBox* vendors = filter.GetModelField()->ComboBoxAt(0);
    // The displayed texts are compared, not the stored vendor names. Six cameras give five
    // entries, as the two Vivex rows merge.
    QStringList shown;
    for (int i = 0; i < vendors->count(); ++i)
        shown << vendors->itemText(i);
    // A vendor named exactly "PSIA" leads; the bracketed ones sort by their text.
    QCOMPARE(shown, (QStringList{"PSIA", "[ONVIF]", "[User Define]", "axan", "Vivex"}));
    Tick(filter, filter.GetModelField(), true);
    Choose(vendors, "User");
    QComboBox* models = filter.GetModelField()->ComboBoxAt(1);
    // Camera 2 has the vendor "User" and the model "Define", yet that model isn't offered: one
    // entry stays and the field is disabled.
    QCOMPARE(models->count(), 1);
    QVERIFY(!models->isEnabled());
    Choose(vendors, "Vivex");
    // Three entries are "Please select", V1 and V2. Going from "User" to "Vivex" must also enable
    // the model field again.
    QCOMPARE(models->count(), 3);
    QVERIFY(models->isEnabled());
    // A vendor with "Please select" left as model.
    filter.Commit();
    // One caption box covers both layers, but each has its own flag. With no model picked, the
    // vendor must filter alone.
    QVERIFY(filter.GetFilterJson()["blVendorChecked"].asBool());
    QVERIFY(!filter.GetFilterJson()["blModelChecked"].asBool());
    QCOMPARE(filter.GetFilterJson()["vendor"].asString(), std::string("Vivex"));
    // AdjustConditionText rewrites its second argument in place. Under the model caption the
    // stored "User" becomes the readable "User Define".
    QString value = QStringLiteral("User");
    filter.AdjustConditionText(TranslateTextKey("camera_camera_attr_model_name"), value);
    QCOMPARE(value, QStringLiteral("User Define"));
}

// The model list reads every camera of the site, the deleted ones beside the live: 100,008 rows
// on a site of 100,000 cameras.
void TestCamFilter::vendorsOfASiteWithItsDeletedCameras()
{
    // Scripted before the panel is made, because the panel asks for the list without being told
    // to. The reply's "cameras" member is grown to 100008 rows.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"},
                                         {"method", "List"},
                                         {"grow", QJsonObject{{"member", "cameras"}, {"rows", 100008}}}}));
    CamFilter filter(nullptr, nullptr);
    QSignalSpy loaded(qobject_cast<UlvoWebApiModel*>(filter.GetVendorModel()), &UlvoWebApiModel::SigLoadDone);
    // The longer limit leaves time to transfer and parse the large reply; the small fixture gets
    // 10 seconds.
    QVERIFY(loaded.wait(60000));
    QComboBox* vendors = filter.GetModelField()->ComboBoxAt(0);
    QStringList shown;
    for (int i = 0; i < vendors->count(); ++i)
        shown << vendors->itemText(i);
    // The grown list must give the same five entries in the same order as the six cameras do, so
    // its length adds no vendor and loses none.
    QCOMPARE(shown, (QStringList{"PSIA", "[ONVIF]", "[User Define]", "axan", "Vivex"}));
}

void TestCamFilter::modelListRefusedSaysSo_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<bool>("modelRefused");
    QTest::addColumn<bool>("layoutRefused");
    QTest::newRow("the demo's cameras") << true << 0 << 0 << false << false;
    QTest::newRow("the site's cameras") << false << 0 << 0 << false << false;
    // One row more than the bound is the shortest list that must be refused. The layouts stay
    // within theirs, which shows that one refusal doesn't spill over to the other field.
    QTest::newRow("past the bound of a site's list") << false << kMaxSiteCameras + 1 << 0 << true << false;
    QTest::newRow("layouts past the bound of a site's") << false << 0 << CamFilter::kMaxLayouts + 1 << false << true;
}

// The model field lists the vendors of every camera of the site, the layout field every
// layout: a list refused for its length leaves its field without any, and the field the user
// opens the panel to says so in words.
void TestCamFilter::modelListRefusedSaysSo()
{
    QFETCH(bool, demo);
    QFETCH(int, cameras);
    QFETCH(int, layouts);
    QFETCH(bool, modelRefused);
    QFETCH(bool, layoutRefused);
    // The guard runs however the function ends, a failed check included, and logs the client back
    // in to the shared server. Declared before the host window, it runs after that window is gone.
    auto restore = qScopeGuard([] { NetworkTestSupport::LoginTo(CameraTest::Server()); });
    if (demo) {
        // Starting the demo site is left to the first row that needs it, and m_demo keeps it. Its
        // arguments have to be set before Start().
        if (!m_demo) {
            m_demo.reset(new UlvoTestServer);
            m_demo->SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
            QVERIFY2(m_demo->Start(), m_demo->ErrorText());
        }
        QVERIFY(m_demo->Reset());
        NetworkTestSupport::LoginTo(*m_demo);
    }
    // A count of 0 means no script, so the row works with the small lists from init() or, for the
    // demo, with that site's own.
    if (cameras > 0)
        QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"},
                                             {"method", "List"},
                                             {"grow", QJsonObject{{"member", "cameras"}, {"rows", cameras}}}}));
    if (layouts > 0)
        QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"},
                                             {"method", "EnumFilterData"},
                                             {"grow", QJsonObject{{"member", "layout"}, {"rows", layouts}}}}));
    QWidget host;
    host.resize(900, 700);
    auto* button = new QPushButton(QStringLiteral("Filter"), &host);
    button->setCheckable(true);
    auto* filter = new CamFilter(&host, button);
    host.show();
    UlvoComboBox* vendors = filter->GetModelField()->ComboBoxAt(0);
    UlvoComboBox* layoutField = filter->GetLayoutField();
    QSignalSpy loaded(qobject_cast<UlvoWebApiModel*>(filter->GetVendorModel()), &UlvoWebApiModel::SigLoadDone);
    QSignalSpy layoutsLoaded(filter->GetLayoutStore().data(), &UlvoWebApiStore::SigLoad);
    // Running the loop for the vendors may let the layouts arrive as well. The next line therefore
    // looks at what its spy has recorded, as a second wait() would want a new signal and could
    // time out.
    QVERIFY(loaded.wait(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!layoutsLoaded.isEmpty(), 60000);
    // Shows that the list really came from the demo site and not from the shared server.
    if (demo)
        QVERIFY(!m_demo->Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(filter->isVisible());
    QVERIFY(vendors->isVisibleTo(&host));
    QVERIFY(layoutField->isVisibleTo(&host));
    const QString words = TranslateTextKey("tq_common_common_list_too_long");
    // The number and the key must lead to the same text, since the checks below compare the fields
    // with the text found by key.
    QCOMPARE(GetText(3419), words);
    if (modelRefused) {
        // A refused list has no vendor to show, so the field shows the reason in its place.
        QCOMPARE(vendors->ShownText(), words);
    } else {
        // A vendor of the site is shown, and nothing says the list is too long.
        QVERIFY(vendors->count() > 0);
        QCOMPARE(vendors->ShownText(), vendors->itemText(vendors->currentIndex()));
        QCOMPARE(vendors->GetPlaceholderText(), QStringLiteral("--"));
    }
    if (layoutRefused) {
        QCOMPARE(layoutField->count(), 0);
        QCOMPARE(layoutField->ShownText(), words);
    } else {
        QCOMPARE(layoutField->GetPlaceholderText(), QStringLiteral("--"));
        // The fixture has exactly two layouts. The demo's number is its own matter and isn't
        // pinned here.
        if (!demo)
            QCOMPARE(layoutField->count(), 2);
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!filter->isVisible());
}

void TestCamFilter::pushesClearTheFilterTheyConcern_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<bool>("cleared");
    // One filter of each kind, holding the flag and id that a push of that kind is weighed
    // against: layout 9, group 5 and server 2.
    const QByteArray layout = R"({"blLayoutChecked": true, "layout": 9})";
    const QByteArray group = R"({"blGroupChecked": true, "groupId": 5})";
    const QByteArray server = R"({"blServerChecked": true, "ownerHbId": 2})";
    QTest::newRow("layout named") << layout << "layout"
                                  << "3,9" << true;
    QTest::newRow("other layouts") << layout << "layout"
                                   << "3,4" << false;
    // "9y" must not pass for 9: a piece that isn't wholly a number names no layout.
    QTest::newRow("layout piece not a number") << layout << "layout"
                                               << "x,9y" << false;
    QTest::newRow("layout filter off") << QByteArray(R"({"blLayoutChecked": false, "layout": 9})") << "layout"
                                       << "9" << false;
    QTest::newRow("group list names the group") << group << "group"
                                                << "3,5" << true;
    QTest::newRow("group list of others") << group << "group"
                                          << "3,6" << false;
    // An empty list of ids clears any group filter, whereas a list without 5 leaves it alone. The
    // row after the next shows that a filter without a group isn't touched even then.
    QTest::newRow("empty group list") << group << "group"
                                      << "" << true;
    QTest::newRow("group push without a group filter") << layout << "group"
                                                       << "" << false;
    QTest::newRow("server named") << server << "server"
                                  << "2" << true;
    QTest::newRow("other server") << server << "server"
                                  << "3" << false;
}

// Calls the three decision functions directly, without a panel. Layout and group pushes carry a
// comma-separated list of ids, a server push a single one.
void TestCamFilter::pushesClearTheFilterTheyConcern()
{
    QFETCH(QByteArray, filter);
    QFETCH(QString, kind);
    QFETCH(QString, ids);
    QFETCH(bool, cleared);
    const Json::Value json = CameraTest::Parse(filter);
    bool concerned = false;
    if (kind == "layout")
        concerned = LayoutUpdateConcernsFilter(json, ids);
    else if (kind == "group")
        concerned = GroupUpdateConcernsFilter(json, ids);
    else
        concerned = ServerUpdateConcernsFilter(json, ids.toInt());
    QCOMPARE(concerned, cleared);
}

void TestCamFilter::layoutPushClearsACommittedLayoutFilter()
{
    CamFilter filter(nullptr, nullptr);
    QSignalSpy loaded(filter.GetLayoutStore().data(), &UlvoWebApiStore::SigLoad);
    // Layout 9 can't be chosen until the store has loaded, so Choose() below depends on this wait.
    QVERIFY(loaded.wait(10000));
    Tick(filter, filter.GetLayoutField(), true);
    Choose(filter.GetLayoutField(), 9);
    filter.Commit();
    QVERIFY(filter.GetFilterJson()["blLayoutChecked"].asBool());
    // The spy starts after the commit, so it counts what the pushes cause and nothing from setting
    // the filter up.
    QSignalSpy clear(&filter, &CamFilter::SigClearCondition);
    filter.SlotLayoutUpdated(QStringLiteral("update"), QStringLiteral("4"));
    QCOMPARE(clear.size(), 0);
    // One of the two ids is the committed layout 9, which is enough. The update of layout 4 before
    // it must not have cleared anything.
    filter.SlotLayoutUpdated(QStringLiteral("delete"), QStringLiteral("4,9"));
    QCOMPARE(clear.size(), 1);
}

void TestCamFilter::recStorageShortcutTicksAndApplies()
{
    CamFilter filter(nullptr, nullptr);
    QSignalSpy change(&filter, &CamFilter::SigConditionChange);
    // The one call must tick the caption, set the value and apply the filter. There is no Commit()
    // here, and the change is announced exactly once.
    filter.SetRecStorageStatusFilter(1);
    QCOMPARE(change.size(), 1);
    QVERIFY(filter.GetItemCheckBox(filter.GetVolumeField())->isChecked());
    QVERIFY(filter.GetFilterJson()["blRecStorageStatusChecked"].asBool());
    QCOMPARE(filter.GetFilterJson()["rec_storage_status"].asInt(), 1);
}

// The class is declared in this source file, so a runner can't name it and gets a new object
// without a parent from here. The moc include below is needed for the same reason: Q_OBJECT stands
// in a .cpp.
QObject* NewTestCamFilter()
{
    return new TestCamFilter;
}

#include "TestCamFilter.moc"
