// The batch edit: the gold camera's attribute rows (which apply, their values, the password
// never shown), the mask of every setting, preview mode, the attribute page, and the copy
// request end to end against the test server.
#include "main/app/Camera/Batch/CamAttributeSelectPage.h"
#include "main/app/Camera/Attributes/CamAttributeTable.h"
#include "main/app/Camera/Batch/CamBatchEditWizard.h"
#include "main/app/Camera/Batch/CamSelectPages.h"
#include "main/app/Camera/Batch/CamSelectTable.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"
#include "gui/Grid/UlvoGroupTable.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "lib/Text/TextLookup.h"
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The fixture values are picked to hit edge cases: a key-frame interval of 0, a keep-alive index
// of 9 that is out of range, and a restart time with fractional seconds. The password text is
// searched for literally in later tests, so changing it here alone would let those searches pass
// without proving anything.
const char* kGoldCamera = R"({"id": 7, "ownerHbId": 0, "name": "Gold gate", "host": "127.0.0.7", "port": 80,
    "vendor": "Acme", "model": "M1", "firmware": "1.0", "channel_id": "1",
    "videoCapList": [{"vt": "H.264", "stList": ["RTSP"]}],
    "restart_day": 3, "last_restart_time": "2020-05-01T04:07:09.123Z", "param_chklist": 2, "video_mirror": true,
    "detailInfo": {"camUserName": "gate-admin", "camPassWord": "s3cret-pass", "camVideoType": "H.264",
                   "camKeyFrameInterval": 0, "camRtspKeepAlive": 9, "camRecTime": 30}})";

QJsonObject GoldCameraJson()
{
    return QJsonDocument::fromJson(kGoldCamera).object();
}

// A model streaming over RTSP with key frames between 1 and 30, mirror and restart.
QJsonObject GoldCap(int keyFrameMax = 30, int deviceType = 1)
{
    // Only the two arguments vary between tests. A keyFrameMax of 0 leaves the model without a
    // key-frame range although the minimum stays 1, and a deviceType of 128 turns the intercom
    // rows on.
    return QJsonObject{{"keyFrameList", QJsonObject{{"keyFrameMax", keyFrameMax}, {"keyFrameMin", 1}}},
                       {"rtspProtocolCap", 3},
                       {"mirrorCap", true},
                       {"forceRestartTime", 1},
                       {"deviceType", deviceType},
                       {"camParamCap", true}};
}

// Builds the table's rows straight from JSON, with no server. The 0 and 7 handed to the table
// equal the gold camera's ownerHbId and id.
struct AttributeFixture
{
    explicit AttributeFixture(const QJsonObject& cap = GoldCap(), const QJsonObject& camera = GoldCameraJson())
        : table(nullptr, 0, 7)
    {
        // The tester is attached while the table has no rows yet, so the inserts made by
        // SlotAddAttributes are checked too. In Fatal mode a broken model rule aborts the run
        // instead of failing one test.
        tester = std::make_unique<QAbstractItemModelTester>(table.model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The Qt JSON is written out as text and parsed again because the app side reads
        // Json::Value. The camera goes inside a "cameras" array, the same shape ResetForEdit gives
        // the test server.
        table.GetCamInfo()->ParseJsonData(CameraTest::Parse(
            QJsonDocument(QJsonObject{{"cameras", QJsonArray{camera}}}).toJson(QJsonDocument::Compact)));
        const Json::Value reply =
            CameraTest::CapReply(CameraTest::Parse(QJsonDocument(cap).toJson(QJsonDocument::Compact)));
        CameraCapInfo* source = table.GetCapInfo();
        // The three parsers read the same reply, each for its own part of the capabilities. They
        // must run before SlotAddAttributes, since the capabilities decide which rows can be
        // checked.
        source->ParseStreamCap(reply);
        source->ParseCamParamCap(reply);
        source->ParseIOPortCap(reply);
        table.SlotAddAttributes();
    }
    QStandardItem* Row(const QString& key) const
    {
        // Searches the source model, not the proxy, so a row is found even when preview mode or a
        // filter hides it. The search goes down into the groups and stops at the first hit.
        const QModelIndexList found = table.GetModel()->match(table.GetModel()->index(0, 0), CAM_ATTR_ROLE_KEY, key, 1,
                                                              Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : table.GetModel()->itemFromIndex(found.first());
    }
    QStandardItem* Apply(const QString& key) const
    {
        QStandardItem* row = Row(key);
        // The checkbox sits in column 1 of the same row, under the same group item. The key must
        // therefore name a setting inside a group: a top-level item has no parent() to ask for the
        // neighbouring cell.
        return row ? row->parent()->child(row->row(), 1) : nullptr;
    }
    CamAttributeTable table;
    // Declared after the table so that it is destroyed first, while the model it watches still
    // exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Flattens the whole tree into one list of strings, so a test can show that a text occurs in no
// cell, at any depth.
QStringList AllCells(const QStandardItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList cells;
    for (int row = 0; row < model->rowCount(parent); ++row)
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            // The casts give the list one element type; the Qt roles and the table's own role
            // would otherwise be different enum types.
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(CAM_ATTR_ROLE_VALUE)})
                cells << cell.data(role).toString();
            // Child rows hang under column 0, so descending from that column alone visits each
            // child once.
            if (column == 0)
                cells << AllCells(model, cell);
        }
    return cells;
}

// Message boxes are looked for in two places: among the children of the application object, and in
// the list of open windows and boxes, where the cast skips other widgets.
void CloseBoxes()
{
    for (UlvoMsgWidget* box : qApp->findChildren<UlvoMsgWidget*>())
        box->close();
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            box->close();
}
} // namespace

class TestCamBatchEditWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void attributeRows_data();
    void attributeRows();
    void fortyTwoSettingsInFiveGroups();
    void passwordNeverShown();
    void intercomRowsNeedAnIntercomModel_data();
    void intercomRowsNeedAnIntercomModel();
    void restartPeriod_data();
    void restartPeriod();
    void maskWritesEverySetting();
    void previewShowsCheckedRowsOnly();
    void attributePageStaysWithNothingChecked();
    void batchEditEndToEnd();
    void refusedCopyClearsTheSavingStatus();
};

void TestCamBatchEditWizard::initTestCase()
{
    // Runs once, before the first test: records must be registered before they travel in wizard
    // fields, and the hooks are global, which is why cleanupTestCase resets the header hooks.
    RegisterBatchRecordTypes();
    InstallCameraItemViewHooks();
}

void TestCamBatchEditWizard::cleanupTestCase()
{
    SetGroupTableHeaderHooks({});
}

void TestCamBatchEditWizard::cleanup()
{
    // Runs after each test and each data row, also after a failure. The flush comes last because
    // closing boxes and aborting requests can themselves queue deferred deletes.
    CloseBoxes();
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestCamBatchEditWizard::attributeRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("value");
    QTest::newRow("user name") << "blCamUserName" << true << "gate-admin";
    // The interval is 0 while the model allows 1 to 30, so the row can still be applied but shows
    // "--" instead of a number. A greyed row differs: its value is empty.
    QTest::newRow("key frames of 0 read as --") << "blCamKeyFrameInterval" << true << "--";
    QTest::newRow("keep-alive index out of range reads as --") << "blCamRtspKeepAlive" << true << "--";
    QTest::newRow("codec optimization without a list is greyed") << "blCamCodecOptimization" << false << "";
    // The camera's param_chklist is 2, binary 10, and video_mirror is true, so the value reads as
    // the "enabled" text.
    QTest::newRow("mirror with its bit set shows its value")
        << "blCamVideoMirror" << true << GetTextByKey(QStringLiteral("camera_cam_param_enable"));
    QTest::newRow("time server without capability is greyed") << "blCamTimeServer" << false << "";
    QTest::newRow("recording time") << "blCamRecTime" << true << "30";
}

void TestCamBatchEditWizard::attributeRows()
{
    QFETCH(QString, key);
    QFETCH(bool, enabled);
    QFETCH(QString, value);
    AttributeFixture f;
    QStandardItem* row = f.Row(key);
    QVERIFY(row);
    // The checkable flag on the column 1 cell is what makes a setting available. The bool cast
    // gives QCOMPARE the same type on both sides.
    QCOMPARE(bool(f.Apply(key)->flags() & Qt::ItemIsUserCheckable), enabled);
    QCOMPARE(row->data(CAM_ATTR_ROLE_VALUE).toString(), value);
    // A text colour is set just for greyed rows; an available row has none and keeps the view's
    // default.
    QCOMPARE(row->data(Qt::ForegroundRole).isValid(), !enabled);
}

void TestCamBatchEditWizard::fortyTwoSettingsInFiveGroups()
{
    AttributeFixture f;
    // The top-level items are the groups and the settings are their children, so the total is the
    // sum over the groups. A new setting changes the 42 here, in the mask test and in the
    // end-to-end test.
    QCOMPARE(f.table.GetModel()->rowCount(), 5);
    int settings = 0;
    for (int group = 0; group < 5; ++group)
        settings += f.table.GetModel()->item(group)->rowCount();
    QCOMPARE(settings, 42);
    // A stream over RTSP whose model has no key-frame range greys the key-frame row.
    AttributeFixture noRange(GoldCap(0));
    QVERIFY(!(noRange.Apply("blCamKeyFrameInterval")->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(noRange.Row("blCamKeyFrameInterval")->data(CAM_ATTR_ROLE_VALUE).toString(), QString());
    QCOMPARE(noRange.Row("blAllVideoSettings")->text(),
             GetTextByKey(QStringLiteral("camera_all_video_settings")) + QStringLiteral("*"));
}

void TestCamBatchEditWizard::passwordNeverShown()
{
    AttributeFixture f;
    // The row shows a fixed mask in place of the value, yet it stays checkable: the password can
    // be copied without being displayed.
    QCOMPARE(f.Row("blCamPasswd")->data(CAM_ATTR_ROLE_VALUE).toString(), QStringLiteral("***"));
    QVERIFY(f.Apply("blCamPasswd")->flags() & Qt::ItemIsUserCheckable);
    // The separator keeps neighbouring cells apart, so a match could come only from within one
    // cell. Tooltips and the value role are covered as well as the visible text.
    QVERIFY(!AllCells(f.table.GetModel()).join(QLatin1Char('|')).contains(QStringLiteral("s3cret-pass")));
    Json::Value params(Json::objectValue);
    // The request is a second way out for the password, so the filled parameters are searched too.
    f.table.FillAttrParams(params);
    QVERIFY(!QString::fromUtf8(CameraTest::Compact(params)).contains(QStringLiteral("s3cret-pass")));
}

void TestCamBatchEditWizard::intercomRowsNeedAnIntercomModel_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("intercom model") << 128 << true;
    QTest::newRow("plain camera") << 1 << false;
}

void TestCamBatchEditWizard::intercomRowsNeedAnIntercomModel()
{
    QFETCH(int, deviceType);
    QFETCH(bool, enabled);
    // Apart from deviceType the capabilities are the same in both rows, so a difference in the
    // five settings can come from the device type alone.
    AttributeFixture f(GoldCap(30, deviceType));
    for (const char* key :
         {"blCamDoorLock", "blCamDoorbell", "blCamRexBtn", "blCamAcsDuration", "blCamEnableCallingNotify"})
        QCOMPARE(bool(f.Apply(key)->flags() & Qt::ItemIsUserCheckable), enabled);
    QCOMPARE(f.Row("blCamAcsDuration")->data(CAM_ATTR_ROLE_VALUE).toString(),
             enabled ? QStringLiteral("7") : QString());
}

void TestCamBatchEditWizard::restartPeriod_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("never");
    QTest::newRow("every three days") << 3 << "2020-05-01T04:07:09.123Z" << false;
    // With 0 days the last restart time is ignored, although it is a valid one, and the text is
    // "--".
    QTest::newRow("no restart day") << 0 << "2020-05-01T04:07:09.123Z" << true;
}

void TestCamBatchEditWizard::restartPeriod()
{
    QFETCH(int, days);
    QFETCH(QString, last);
    QFETCH(bool, never);
    const QString text = CamAttributeTable::FormatRestartPeriod(days, last);
    if (never) {
        QCOMPARE(text, QStringLiteral("--"));
        return;
    }
    // The hour follows the display zone; the fractional seconds never reach the minutes.
    QVERIFY2(text.startsWith(QStringLiteral("3 %1 [").arg(GetTextByKey(QStringLiteral("viewdeck_status_day")))),
             qPrintable(text));
    // The hour is matched as any two digits because it depends on the zone. The minutes are pinned
    // to 07, which holds for a zone that is a whole number of hours from UTC.
    QVERIFY2(QRegularExpression(QStringLiteral("\\[\\d\\d:07\\]$")).match(text).hasMatch(), qPrintable(text));
}

void TestCamBatchEditWizard::maskWritesEverySetting()
{
    AttributeFixture f;
    QVERIFY(f.table.NoneChecked());
    Json::Value params(Json::objectValue);
    f.table.FillAttrParams(params);
    // Unchecked settings are written as false instead of being left out, so the mask has one entry
    // per row even when nothing is checked.
    QCOMPARE(int(params["AttrConditionMask"].size()), 42);
    for (const std::string& key : params["AttrConditionMask"].getMemberNames())
        QVERIFY(!params["AttrConditionMask"][key].asBool());
    // A greyed row stays false even when its cell is set behind the table's back.
    f.Apply("blCamRecTime")->setCheckState(Qt::Checked);
    QVERIFY(!f.table.NoneChecked());
    // A fresh object is filled, so entries from the first call cannot make the second result look
    // right.
    Json::Value checked(Json::objectValue);
    f.table.FillAttrParams(checked);
    QVERIFY(checked["AttrConditionMask"]["blCamRecTime"].asBool());
    QVERIFY(!checked["AttrConditionMask"]["blCamUserName"].asBool());
    // The gold camera's own settings travel at the top level.
    QCOMPARE(QString::fromStdString(checked["camIP"].asString()), QStringLiteral("127.0.0.7"));
}

void TestCamBatchEditWizard::previewShowsCheckedRowsOnly()
{
    AttributeFixture f;
    f.Apply("blCamRecTime")->setCheckState(Qt::Checked);
    f.table.SetMode(1);
    // The view's model() is the filtering proxy and GetModel() the source behind it. Visibility is
    // read by mapping a source index: an invalid result means the row is filtered out.
    const auto* proxy = static_cast<QSortFilterProxyModel*>(f.table.model());
    QVERIFY(proxy->mapFromSource(f.Row("blCamRecTime")->index()).isValid());
    QVERIFY(!proxy->mapFromSource(f.Row("blCamUserName")->index()).isValid());
    // Of the five groups, just the one holding the checked recording time stays; groups with no
    // checked setting disappear.
    QCOMPARE(proxy->rowCount(), 1);
    QCOMPARE(f.Apply("blCamRecTime")->data(Qt::SizeHintRole).toSize(), QSize(28, 28));
    QVERIFY(f.table.GetModel()->headerData(1, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    // Leaving preview brings back all five groups, the check and the lower row height, 22 instead
    // of 28. The mode changes what is shown and leaves the selection alone.
    f.table.SetMode(0);
    QCOMPARE(proxy->rowCount(), 5);
    QCOMPARE(f.Apply("blCamRecTime")->checkState(), Qt::Checked);
    QCOMPARE(f.Apply("blCamRecTime")->data(Qt::SizeHintRole).toSize(), QSize(22, 22));
}

namespace {
// Hosts a single page so that it can be tested without the rest of the batch wizard. DoFinish is
// empty, so finishing sends nothing.
class OnePageWizard : public UlvoWizard
{
public:
    explicit OnePageWizard(UlvoWizardPage* page) { SetPage(0, page); }
    void DoFinish() override {}
};

bool ResetForEdit(const QJsonObject& cap = GoldCap())
{
    // The twin is a copy of the gold camera with another id and name. Both share vendor and model,
    // so the single "Acme M1" capability entry serves the two of them.
    QJsonObject twin = GoldCameraJson();
    twin["id"] = 3;
    twin["name"] = QStringLiteral("Twin gate");
    const QJsonObject model{{"cameras", QJsonArray{GoldCameraJson(), twin}}, {"caps", QJsonObject{{"Acme M1", cap}}}};
    // The profile fills the camera page: an all-cameras entry, the two cameras and the group
    // "Gates". The ids matter later, when twin 3 and group 2 are expected back in the copy
    // request.
    const QJsonArray profile{QJsonObject{{"type", 2}, {"objId", 0}, {"objName", "All local"}, {"groupingId", 0}},
                             QJsonObject{{"type", 0}, {"objId", 7}, {"objName", "Gold gate"}, {"groupingId", 0}},
                             QJsonObject{{"type", 0}, {"objId", 3}, {"objName", "Twin gate"}, {"groupingId", 0}},
                             QJsonObject{{"type", 1}, {"objId", 2}, {"objName", "Gates"}, {"groupingId", 0}}};
    const QJsonObject requests{{"data", QJsonObject{{"LoadProfile", QJsonObject{{"authCamList", profile}}}}}};
    // A failed setup is returned as false, not asserted here, because a QVERIFY in a helper would
    // leave the helper alone and let the test run on.
    if (!CameraRequestsTest::Reset(requests, model))
        return false;
    CameraTest::InstallCameras(
        R"([{"id": 7, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false},
                                   {"id": 3, "ownerHbId": 0, "vendor": "Acme", "model": "M1", "firmware": "1.0", "isStatusUnrecognized": false}])");
    return !CameraTest::Server().Control(QStringLiteral("camera-batch"), QJsonObject()).isNull();
}
} // namespace

void TestCamBatchEditWizard::attributePageStaysWithNothingChecked()
{
    QVERIFY(ResetForEdit());
    auto* page = new CamAttributeSelectPage(7);
    OnePageWizard wizard(page);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // The rows appear only once the camera's data has come back from the test server, hence the
    // retrying compare.
    QTRY_COMPARE(page->GetTable()->GetModel()->rowCount(), 5);
    QCOMPARE(page->GetTitle(),
             QStringLiteral("%1 - Gold gate").arg(GetTextByKey(QStringLiteral("camera_attribute_source"))));
    // Starts at a value set by the test, so an untouched result would show up as a mismatch.
    int result = -1;
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    // Closes any message box that the refused validation opened before the page is used again.
    CloseBoxes();
    // Coming back keeps the rows and their checks; nothing is loaded again.
    const int loads = CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo")).size();
    page->GetTable()->GetModel()->item(1)->child(0, 1)->setCheckState(Qt::Checked);
    page->InitializePage();
    // The test is for a request that must not happen, so it waits a little to give a stray one
    // time to arrive before counting again.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo")).size(), loads);
    QCOMPARE(page->GetTable()->GetModel()->item(1)->child(0, 1)->checkState(), Qt::Checked);
    // Preview mode with a checked setting is accepted; the split button keeps the menu in step.
    page->SlotSetFormMode(1);
    QCOMPARE(page->GetTable()->GetMode(), 1);
    page->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
    // A filter matching no setting shows the hint.
    page->SlotSetFormMode(0);
    page->GetModeBar().filter->setText(QStringLiteral("no such setting at all"));
    QVERIFY(page->GetTable()->GetHintPanel());
    QVERIFY(page->GetTable()->GetHintPanel()->isVisible());
}

void TestCamBatchEditWizard::batchEditEndToEnd()
{
    QVERIFY(ResetForEdit());
    CamEditorParams gold;
    gold.camId = 7;
    // The wizard deletes itself after a successful copy. The QPointer turns null at that moment,
    // which the last check of this test relies on.
    QPointer<CamBatchEditWizard> wizard = new CamBatchEditWizard(gold);
    QSignalSpy started(wizard.data(), &CamBatchEditWizard::SigBatEditProcessStart);
    bool closedFirst = false;
    // Visibility is recorded inside the signal, because afterwards it could no longer be told
    // whether the wizard closed before or after announcing the start.
    connect(wizard.data(), &CamBatchEditWizard::SigBatEditProcessStart, this,
            [&] { closedFirst = !wizard->isVisible(); });
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.data()));
    CamAttributeTable* attributes = wizard->GetAttributePage()->GetTable();
    QTRY_COMPARE(attributes->GetModel()->rowCount(), 5);
    attributes->GetModel()->item(1)->child(0, 1)->setCheckState(Qt::Checked); // recording time
    wizard->SlotNext();
    CamSelectTable* cameras = wizard->GetCameraPage()->GetTable();
    QTRY_COMPARE(cameras->GetSourceModel()->rowCount(), 1);
    // The page's note speaks of the edit it is part of: an edit adds no camera and asks no
    // password.
    QStringList notes;
    for (UlvoWordWrapLabel* label : wizard->GetCameraPage()->findChildren<UlvoWordWrapLabel*>())
        if (label->GetText().startsWith(QLatin1Char('*')))
            notes << label->GetText();
    QCOMPARE(notes.size(), 1);
    QVERIFY2(!notes.first().contains(QStringLiteral(" add"), Qt::CaseInsensitive) &&
                 !notes.first().contains(QStringLiteral("password"), Qt::CaseInsensitive),
             qPrintable(notes.first()));
    auto* source = static_cast<QStandardItemModel*>(cameras->GetSourceModel());
    QStandardItem* server = source->item(0);
    // The gold camera is not a target: the all-cameras row holds the twin only.
    QCOMPARE(server->child(0)->rowCount(), 1);
    // Row 0 under the server is the all-cameras row and its first child is the twin; row 1 is the
    // group. One of each is checked so that both id lists in the request are filled.
    server->child(0)->child(0, 1)->setCheckState(Qt::Checked);
    server->child(1, 1)->setCheckState(Qt::Checked);
    wizard->SlotFinish();
    // wait() sees only signals sent after it starts, so the start signal has to come from the
    // event loop once the server has answered, not from within SlotFinish.
    QVERIFY(started.wait(15000));
    QVERIFY(closedFirst);
    const QJsonObject sent =
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamBatEditCopyApply"));
    QCOMPARE(sent["goldCamId"].toInt(), 7);
    QCOMPARE(sent["camOwnerHbId"].toInt(), 0);
    QCOMPARE(sent["camIdList"].toString(), QStringLiteral("3"));
    QCOMPARE(sent["camGrpListId"].toString(), QStringLiteral("2"));
    const QJsonObject mask = sent["AttrConditionMask"].toObject();
    // The full mask reaches the server with unchecked settings as explicit false, so 42 entries
    // arrive although one box was ticked.
    QCOMPARE(mask.size(), 42);
    QCOMPARE(mask["blCamRecTime"].toBool(), true);
    QCOMPARE(mask["blCamUserName"].toBool(), false);
    QVERIFY(!QJsonDocument(sent).toJson().contains("s3cret-pass"));
    // The wizard is deleted later from the event loop, so the pointer is polled instead of read
    // once.
    QTRY_VERIFY(wizard.isNull());
}

void TestCamBatchEditWizard::refusedCopyClearsTheSavingStatus()
{
    QVERIFY(ResetForEdit());
    // The error has to be scripted before the wizard sends its copy request, otherwise the normal
    // answer would be used.
    QVERIFY(CameraRequestsTest::ScriptError(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"),
                                            QStringLiteral("CamBatEditCopyApply"), 400));
    CamEditorParams gold;
    gold.camId = 7;
    QPointer<CamBatchEditWizard> wizard = new CamBatchEditWizard(gold);
    QSignalSpy started(wizard.data(), &CamBatchEditWizard::SigBatEditProcessStart);
    QSignalSpy failed(wizard->GetHelper(), &CamBatchAddHelper::SigBatchEditFailed);
    wizard->show();
    // Calling DoFinish directly skips the pages and their validation, so no setting or target
    // needs to be checked to reach the refused request.
    wizard->DoFinish();
    QVERIFY(failed.wait(15000));
    // After a refusal the wizard must stay alive, must not announce a start and must take its
    // status message down again.
    QVERIFY(!wizard.isNull());
    QCOMPARE(started.count(), 0);
    QVERIFY(!wizard->GetBottomBar()->GetStatusWidget()->IsStatusShown());
    wizard->close();
}

// The class is defined in this source file, so a runner elsewhere can create it only through this
// function. The object has no parent, so its lifetime is up to the caller.
QObject* NewTestCamBatchEditWizard()
{
    return new TestCamBatchEditWizard;
}

#include "TestCamBatchEditWizard.moc"
