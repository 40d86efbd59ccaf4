// The full editor's save chain against the test server: which requests a set of changed
// pages sends and in which order, their parameters, a failure at each step, and the
// camera password kept out of the log.
#include "../CameraTestSupport.h"
#include "../FakeCameraEdit.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Editor/BasicTabGroup.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Loader/CamSaveSource.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "lib/Json/JsonWriter.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>
#include <memory>

using namespace CamEditCmdLists;

namespace {
// SavePage hands this out as the device page's camPassWord, and requestsCarryTheCamera searches
// the log for it. Keep it a text that nothing else would log, or that search finds a match which
// is not the password.
const char kPassword[] = "save-chain-secret";

// A page that keeps a state for the save and whose changes a test sets.
class SavePage : public CamEditTab, public CamStatePage
{
public:
    SavePage(QWidget* parent, int page) : CamEditTab(parent), page(page) {}
    QWidget* GetEditor(int, const QVariantList&) override { return nullptr; }
    void SetEditorVisible(int, bool, const QVariantList&) override {}
    // The flag is set before the signal, so a slot that asks IsUIInited() already gets true and a
    // nested call ends at the check. However often this is called, SigUIInited goes out once per
    // page.
    void InitUI() override
    {
        if (!built) {
            built = true;
            emit SigUIInited();
        }
    }
    bool IsUIInited() const override { return built; }
    void SaveOriginalState() override {}
    // The tests compare the camera name given here with what reaches the server. Pages other than
    // PAGE_DEVICE add no state, so a request made for them holds only what the save chain itself
    // puts in.
    QVariantHash ExportState() override
    {
        if (page == PAGE_DEVICE)
            return {{QStringLiteral("camName"), QStringLiteral("Gate")}, {QStringLiteral("camPassWord"), kPassword}};
        return {};
    }
    QString GetHelpPage() override { return QString(); }
    void ResetToDefault() override {}
    void Revert() override {}
    // Reads a flag that only SetDirty() changes. Commit() and Revert() do nothing here, so a page
    // stays dirty after a save that succeeded; build a new fixture for each save rather than
    // saving twice.
    bool IsDirty() override { return dirty; }
    bool IsDefault() override { return true; }
    void Commit() override {}

    const int page;
    bool dirty = false;
    bool built = false;
};

// A full editor whose page factory returns SavePage, so a test decides which pages count as
// changed without building any real field. The tests save through the tab group and not through
// the editor's own slot.
struct SaveFixture
{
    // The camera id 2 set here is the one the tests expect back as camId, id and cameraIds. The
    // device type steers the intercom step: with 128 (0x80) a changed intercom page sends its own
    // Save, with 1 it sends nothing.
    explicit SaveFixture(int deviceType)
        : edit(nullptr, FullCameraEdit::MODE_EDIT,
               [](FullCameraEdit* editor, int page) -> CamEditTab* { return new SavePage(editor, page); })
    {
        edit.SetCamId(2);
        edit.InitUI();
        Json::Value cap(Json::objectValue);
        cap["deviceType"] = deviceType;
        source.capType = 99; // neither of the editor's own kinds
        source.SetCap(cap);
        edit.SetCapInfo(&source);
        // The group is looked up by its tab widget, which lies some levels above the page, so the
        // loop climbs until it meets a QTabWidget. If there is none, device ends as null.
        QWidget* device = edit.GetPage(PAGE_DEVICE)->parentWidget();
        while (device && !qobject_cast<QTabWidget*>(device))
            device = device->parentWidget();
        // The cast yields null when the group found is of another type, which is why
        // chainSendsWhatChanged checks the pointer before using it.
        group = dynamic_cast<BasicTabGroup*>(edit.GetGroupRevertable(device));
    }
    // The static_cast holds only because the fixture's factory makes these pages as SavePage; do
    // not use it on an editor from OpenServerEditor(), whose pages are the real ones. Pages not
    // listed keep their flag, and an empty list changes nothing.
    void SetDirty(const QList<int>& dirtyPages)
    {
        for (int page : dirtyPages)
            static_cast<SavePage*>(edit.GetPage(page))->dirty = true;
    }
    // Declared before the editor on purpose: members are destroyed in reverse order, so the
    // editor, which was given this object's address, goes first.
    FixtureCapInfo source;
    FullCameraEdit edit;
    // Not owned: it belongs to the editor above and must not be used once the fixture is gone.
    BasicTabGroup* group = nullptr;
};

// The save requests in the order they came, as "method version".
QStringList SaveRequests()
{
    // Only the three saving methods are kept, so loads and other traffic do not disturb the
    // comparison. The API name is not looked at: the intercom and the optimization step both show
    // as "Save 9", and only their number and place in the list tell them apart.
    QStringList sent;
    for (const QJsonValue& record : CameraTest::Server().Requests()) {
        const QString method = record.toObject().value("api_method").toString();
        if (method == QLatin1String("CamSaveAll") || method == QLatin1String("SaveLiveviewParam") ||
            method == QLatin1String("Save"))
            sent.append(QStringLiteral("%1 %2").arg(method).arg(record.toObject().value("version").toInt()));
    }
    return sent;
}

// The real editor on camera 1 of the test server, as the camera list opens it, with its
// pages' chain run; null (and a failed check) when the camera did not come.
FullCameraEdit* OpenServerEditor()
{
    InstallCameraVendorInfoHooks();
    CameraVendorInfo* vendors = GlobalStore::GetCameraVendorInfo();
    // Emptied before loading, so that the wait below stands for this load and not for a list left
    // by an earlier test.
    vendors->Clear();
    vendors->Preload();
    if (!CameraTest::WaitFor([&] { return vendors->IsLoaded(); }))
        return nullptr;
    auto* edit = new FullCameraEdit(nullptr, FullCameraEdit::MODE_EDIT);
    edit->InitUI();
    // Builds the device page's widgets before the camera is asked for, since the name field looked
    // up below is the sign that the camera has arrived.
    edit->GetDeviceEdit()->InitUI();
    edit->SetCamId(1);
    edit->Refresh();
    auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(AbstractCameraEdit::EDITOR_NAME));
    // A filled name field is taken as proof that the camera was loaded. A camera served with an
    // empty name would therefore run into the timeout and give null.
    if (!name || !CameraTest::WaitFor([&] { return !name->text().isEmpty(); })) {
        delete edit;
        return nullptr;
    }
    CameraTest::Settle(500); // the pages' chain
    // The editor has no parent, so the caller owns it and has to delete it, by hand or through a
    // unique_ptr.
    return edit;
}

// Goes through JSON text, because the editor keeps jsoncpp values while the test server's scripts
// take Qt ones. A value that is not an object comes back as an empty object.
QJsonObject ToQt(const Json::Value& value)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(Json::FastWriter().write(value))).object();
}

// Only message widgets are marked for deletion; other windows in the list stay open. Sending the
// deferred deletes at once removes the boxes before the next test starts, but it also carries out
// deletions pending for other objects.
void DropMessageBoxes()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (qobject_cast<UlvoMsgWidget*>(widget))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Tests on SaveFixture look at the chain alone, with stub pages and camera 2; those on
// OpenServerEditor() go through SlotSave() with real fields and camera 1. Each test first resets
// the server and then switches on its camera-save control, and that order has to be kept in new
// tests.
class TestCameraSave : public QObject
{
    Q_OBJECT

private slots:
    // The sent column is an ordered list. A changed device, stream profile or recording page leads
    // to CamSaveAll, which then also covers live view and intercom, so these send no request of
    // their own. Without such a page they send SaveLiveviewParam and Save, in that order and
    // before the optimization's Save.
    void chainSendsWhatChanged_data()
    {
        QTest::addColumn<QList<int>>("dirty");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("sent");
        // With nothing to send the chain still has to end normally: the test expects SigSaved with
        // success and the applied message for this row too.
        QTest::newRow("nothing changed") << QList<int>{} << 1 << QStringList{};
        QTest::newRow("device only") << QList<int>{PAGE_DEVICE} << 1 << QStringList{"CamSaveAll 1"};
        QTest::newRow("basic carries live view and intercom")
            << QList<int>{PAGE_STREAM_PROFILE, PAGE_LIVEVIEW, PAGE_INTERCOM} << 128 << QStringList{"CamSaveAll 1"};
        QTest::newRow("live view only") << QList<int>{PAGE_LIVEVIEW_ADV} << 1 << QStringList{"SaveLiveviewParam 8"};
        QTest::newRow("intercom device") << QList<int>{PAGE_INTERCOM} << 128 << QStringList{"Save 9"};
        QTest::newRow("no intercom device") << QList<int>{PAGE_INTERCOM} << 1 << QStringList{};
        QTest::newRow("basic and optimization")
            << QList<int>{PAGE_REC_ADV, PAGE_OPTIMIZATION_ADV} << 1 << QStringList{"CamSaveAll 1", "Save 9"};
        QTest::newRow("live view, intercom and optimization")
            << QList<int>{PAGE_LIVEVIEW, PAGE_INTERCOM, PAGE_OPTIMIZATION} << 128
            << QStringList{"SaveLiveviewParam 8", "Save 9", "Save 9"};
    }

    // Save() answers through SigSaved, so both spies must be in place before it is called. The
    // status spy keeps the whole sequence, of which the first and the last entry are checked.
    void chainSendsWhatChanged()
    {
        QFETCH(QList<int>, dirty);
        QFETCH(int, deviceType);
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        SaveFixture f(deviceType);
        QVERIFY(f.group);
        f.SetDirty(dirty);
        QSignalSpy saved(f.group, &BasicTabGroup::SigSaved);
        QSignalSpy status(f.group, &BasicTabGroup::SigSetStatusWidget);
        f.group->Save();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(saved.first().at(1).toString()));
        QCOMPARE(saved.first().at(1).toString(), QString());
        QTEST(SaveRequests(), "sent");
        // Masked "Saving..." first, then "Setting applied." for 5 s, unmasked.
        QCOMPARE(status.first().at(0).toInt(), 0);
        // The third argument is the mask: 1 while the save runs, 2 once the editor can be used
        // again.
        QCOMPARE(status.first().at(2).toInt(), 1);
        QCOMPARE(status.last().at(0).toInt(), 1);
        QCOMPARE(status.last().at(1).toString(), GetTextByKey(QStringLiteral("tq_common_setting_applied")));
        QCOMPARE(status.last().at(2).toInt(), 2);
        QCOMPARE(status.last().at(3).toInt(), 5000);
        CameraTest::Settle(100);
    }

    void requestsCarryTheCamera()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        SaveFixture f(1);
        f.SetDirty({PAGE_DEVICE, PAGE_OPTIMIZATION});
        QSignalSpy saved(f.group, &BasicTabGroup::SigSaved);
        // The log has to be capturing before Save() starts, and at this level, for the parameters
        // line to be in it.
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
        f.group->Save();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        const QJsonObject all =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"));
        // Compared as a QJsonValue and not through toBool(), which would turn a missing member
        // into false and let the check pass.
        QCOMPARE(all.value("actFromHost"), QJsonValue(false));
        const QJsonObject data = all.value("data").toObject();
        QCOMPARE(data.value("camServerId"), QJsonValue(0));
        QCOMPARE(data.value("camId"), QJsonValue(2));
        QCOMPARE(data.value("blEditBeforeEn"), QJsonValue(false));
        QCOMPARE(data.value("camName").toString(), QStringLiteral("Gate"));
        const QJsonObject save =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("Save"));
        QCOMPARE(save.value("id"), QJsonValue(2));
        // This check gives the next one its worth: the password's absence means something only if
        // the parameters were logged at all.
        QVERIFY(log.Text().contains(QStringLiteral("Camera save params = '")));
        QVERIFY(!log.Text().contains(QLatin1String(kPassword)));
        CameraTest::Settle(100);
    }

    void liveviewSaveNamesOneCamera()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        SaveFixture f(1);
        f.SetDirty({PAGE_LIVEVIEW});
        QSignalSpy saved(f.group, &BasicTabGroup::SigSaved);
        f.group->Save();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        const QJsonObject params =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SaveLiveviewParam"));
        // The id has to arrive as the plain number 2; a list holding 2 or the text "2" would not
        // be equal.
        QCOMPARE(params.value("cameraIds"), QJsonValue(2));
        CameraTest::Settle(100);
    }

    void editorSavesTheServersCamera()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        QPointer<FullCameraEdit> edit = OpenServerEditor();
        QVERIFY(edit);
        auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(AbstractCameraEdit::EDITOR_NAME));
        name->setText(QStringLiteral("Gate edited"));
        QSignalSpy saved(edit.data(), &FullCameraEdit::SigSave);
        edit->SlotSave();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        QCOMPARE(SaveRequests(), QStringList{"CamSaveAll 1"});
        const QJsonObject data =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"))
                .value("data")
                .toObject();
        QCOMPARE(data.value("camId"), QJsonValue(1));
        QCOMPARE(data.value("camName").toString(), QStringLiteral("Gate edited"));
        // The reload after the save serves the saved name, and the editor is clean again.
        QVERIFY(CameraTest::WaitFor([&] { return edit->GetCamInfo()->GetName() == QLatin1String("Gate edited"); }));
        CameraTest::Settle(500);
        QCOMPARE(name->text(), QStringLiteral("Gate edited"));
        // Two steps up from the page is its tab widget, because QTabWidget keeps its pages inside
        // a stacked widget. Another layer around the page would make this look up the wrong
        // widget.
        UlvoRevertable* group = edit->GetGroupRevertable(edit->GetPage(PAGE_DEVICE)->parentWidget()->parentWidget());
        QVERIFY(group);
        QVERIFY(!group->IsDirty());
        delete edit;
    }

    // A GetInfo member of another kind (a recording length served as text) or beyond the
    // int range reads as the editor's default: saving then would write that default over
    // the camera's setting. The editor says so and refuses Save until the user enters the
    // field anew; what reaches the server is then the entered value.
    void unreadSettingIsNeverSavedBack_data()
    {
        QTest::addColumn<QJsonValue>("served");
        QTest::newRow("number as text") << QJsonValue(QStringLiteral("5"));
        // 1LL << 40 is 1099511627776, far over the int limit of 2147483647, yet a double holds it
        // exactly, so the value is not changed on its way through JSON.
        QTest::newRow("beyond the int range") << QJsonValue(double(1LL << 40));
        QTest::newRow("real") << QJsonValue(5.5);
    }

    // Opens the camera once to get its JSON, spoils one member, and has the server serve the
    // result to a second editor. The first save must send nothing; after the field is chosen
    // again, the second must carry both the new name and the chosen length.
    void unreadSettingIsNeverSavedBack()
    {
        QFETCH(QJsonValue, served);
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        // The camera as the server serves it, then the same camera with its recording length
        // unreadable, in a newly opened editor.
        QJsonObject camera;
        {
            // The braces destroy this editor before the scripted one is opened; only the converted
            // copy of its camera is kept.
            std::unique_ptr<FullCameraEdit> first(OpenServerEditor());
            QVERIFY(first);
            camera = ToQt(first->GetCamInfo()->GetJson());
        }
        QJsonObject detail = camera.value("detailInfo").toObject();
        detail.insert("camRecTime", served);
        // QJsonObject works by value, so the changed detail is a copy and has to be put back into
        // the camera.
        camera.insert("detailInfo", detail);
        QVERIFY(CameraTest::Server().Script(
            {{"api", "ULVO.Tarnwatch.Camera"},
             {"method", "GetInfo"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", QJsonArray{camera}}}}}}}));
        QPointer<FullCameraEdit> edit = OpenServerEditor();
        QVERIFY(edit);
        QCOMPARE(edit->GetCamInfo()->GetRecTime(), QStringLiteral("-1"));
        QCOMPARE(edit->GetCamInfo()->UnreadableMembers(), QStringList{"detailInfo.camRecTime"});
        auto* name = qobject_cast<UlvoLineEdit*>(edit->GetEditor(AbstractCameraEdit::EDITOR_NAME));
        // Gives the editor a real change to save. Without it, an empty request list below could
        // simply mean that nothing was dirty.
        name->setText(QStringLiteral("Gate renamed"));
        edit->SlotSave();
        CameraTest::Settle(300);
        QCOMPARE(SaveRequests(), QStringList());
        // The page that shows the field is brought up.
        auto* recTime = qobject_cast<QComboBox*>(edit->GetEditor(RecordEdit::INDEX_REC_TIME));
        QVERIFY(recTime);
        // Asked relative to the editor, because the editor itself is never shown here and a plain
        // isVisible() would be false.
        QVERIFY(recTime->isVisibleTo(edit));
        // Entered anew, the field sends what the user chose.
        QVERIFY(recTime->count() > 1);
        recTime->setCurrentIndex(1);
        const QString chosen = recTime->currentText();
        QSignalSpy saved(edit.data(), &FullCameraEdit::SigSave);
        edit->SlotSave();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        QCOMPARE(SaveRequests(), QStringList{"CamSaveAll 1"});
        const QJsonObject data =
            CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera.Wizard"), QStringLiteral("CamSaveAll"))
                .value("data")
                .toObject();
        QCOMPARE(data.value("camName").toString(), QStringLiteral("Gate renamed"));
        // Compared as text, so it does not matter whether the length is sent as a number or as a
        // string.
        QCOMPARE(data.value("camRecTime").toVariant().toString(), chosen);
        delete edit;
        DropMessageBoxes();
    }

    // Keep days past their range: the save is refused with the warning, and beside the field
    // stands what it takes.
    void daysOutOfRangeShowTheirRange()
    {
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        std::unique_ptr<FullCameraEdit> edit(OpenServerEditor());
        QVERIFY(edit);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
        CamEditTab* record = edit->GetPage(PAGE_RECORD);
        QVERIFY(record);
        record->InitUI();
        CameraTest::Settle(300);
        auto* keep = qobject_cast<QAbstractButton*>(edit->GetEditor(RecordEdit::INDEX_ROTATE_BY_DATE));
        auto* days = qobject_cast<UlvoLineEdit*>(edit->GetEditor(RecordEdit::INDEX_ROTATE_DAYS));
        QVERIFY(keep && days);
        UlvoInvalidPage::BringForward(record);
        keep->setChecked(true);
        days->setText(QStringLiteral("2000"));
        days->Validate();
        QVERIFY(!days->property("Legal").toBool());
        // The tooltip is shared by the whole application. Hiding it here makes sure that the text
        // read further down was put up by SlotSave() and not by the validation above.
        QToolTip::hideText();
        edit->SlotSave();
        CameraTest::Settle(300);
        QCOMPARE(SaveRequests(), QStringList());
        auto* left = edit->findChild<UlvoGroupedLeftTabWidget*>();
        QVERIFY(left);
        QCOMPARE(left->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_forminvalid"));
        // 1825 is the upper limit the hint has to name; the 2000 entered above lies beyond it.
        QVERIFY2(QToolTip::text().contains(QStringLiteral("1825")), qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains(QStringLiteral("1")));
        QToolTip::hideText();
        DropMessageBoxes();
    }

    // Each row names the request that fails, and its sent list ends with that request. Later pages
    // are dirty as well in all rows but the last, so a chain that went on would show in the list.
    void failureStopsTheChain_data()
    {
        QTest::addColumn<QList<int>>("dirty");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("camera save") << QList<int>{PAGE_DEVICE, PAGE_OPTIMIZATION} << "ULVO.Tarnwatch.Camera.Wizard"
                                     << "CamSaveAll" << QStringList{"CamSaveAll 1"};
        QTest::newRow("live view") << QList<int>{PAGE_LIVEVIEW, PAGE_INTERCOM, PAGE_OPTIMIZATION}
                                   << "ULVO.Tarnwatch.Camera"
                                   << "SaveLiveviewParam" << QStringList{"SaveLiveviewParam 8"};
        QTest::newRow("intercom") << QList<int>{PAGE_INTERCOM, PAGE_OPTIMIZATION} << "ULVO.Tarnwatch.Camera"
                                  << "Save" << QStringList{"Save 9"};
        QTest::newRow("optimization") << QList<int>{PAGE_OPTIMIZATION_ADV} << "ULVO.Tarnwatch.Camera"
                                      << "Save" << QStringList{"Save 9"};
    }

    void failureStopsTheChain()
    {
        QFETCH(QList<int>, dirty);
        QFETCH(QString, api);
        QFETCH(QString, failing);
        QVERIFY(CameraTest::Reset());
        QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-save"), QJsonObject()).isNull());
        // One scripted failure is enough, even where the intercom and the optimization step call
        // the same method: if the chain ran on after the first Save, a second "Save 9" would be
        // recorded.
        QVERIFY(CameraTest::Server().Script({{"api", api}, {"method", failing}, {"error_code", 117}, {"count", 1}}));
        SaveFixture f(128);
        f.SetDirty(dirty);
        QSignalSpy saved(f.group, &BasicTabGroup::SigSaved);
        QSignalSpy status(f.group, &BasicTabGroup::SigSetStatusWidget);
        f.group->Save();
        QVERIFY(CameraTest::WaitFor([&] { return saved.count() == 1; }));
        // Leaves time for a late request or a second SigSaved to turn up, so that the checks below
        // can catch a chain that did not stop.
        CameraTest::Settle(200);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().at(0).toBool(), false);
        QVERIFY(!saved.first().at(1).toString().isEmpty());
        QTEST(SaveRequests(), "sent");
        // Cleared and unmasked.
        QCOMPARE(status.last().at(0).toInt(), 3);
        QCOMPARE(status.last().at(2).toInt(), 2);
        DropMessageBoxes();
    }
};

QObject* NewTestCameraSave()
{
    return new TestCameraSave;
}

#include "TestCameraSave.moc"
