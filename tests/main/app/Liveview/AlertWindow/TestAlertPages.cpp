// The pages of the alert management window: the history filter and the advanced settings.
#include "UlvoTestServer.h"
#include "gui/ComboBox/LenientMembers.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/UlvoJson.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryFilter.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Widget/UlvoGroupCustomFilter.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <QStackedWidget>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The fixtures for both pages answer under this name, and the recorded calls are looked up by it,
// so the advanced settings and the event list are told apart by their method names alone.
const char* const kSettingApi = "ULVO.Tarnwatch.Alert.Setting";

// Gives one line of JSON to compare whole. A Json::Value keeps its members sorted by name, so the
// expected strings in the tests list them alphabetically, for example camIdList, deviceList,
// ioModuleIdList, whatever order the page set them in.
std::string Compact(const Json::Value& value)
{
    return JsonToString(value, true);
}

SrcItemInfo Device(int id, const char* name)
{
    SrcItemInfo item;
    item.id = id;
    item.name = QString::fromLatin1(name);
    return item;
}

// Two cameras, one I/O module and one POS device make four rows in the filter's device list. The
// ids 1, 2, 5 and 9 differ across the kinds, so an id that lands in the wrong list of the
// parameters shows up at once.
RecServerSrc Source(const char* name, int hbId)
{
    RecServerSrc source;
    source.name = QString::fromLatin1(name);
    source.hbId = hbId;
    source.id = hbId;
    source.cameras = {Device(1, "Lobby"), Device(2, "Yard")};
    source.ioModules = {Device(5, "IO")};
    PosDeviceInfo pos;
    pos.id = 9;
    pos.name = QStringLiteral("Till");
    source.posDevices = {pos};
    return source;
}

// Writes the check state into the source model, so the row counts in the order the devices were
// filled in and not in the order a proxy shows them.
void CheckRow(FilterCamList* list, int row, bool checked)
{
    list->GetSourceModel()->setData(list->GetSourceModel()->index(row, 0), checked, Qt::DisplayRole);
}

// Builds a complete entry that the settings page accepts: a connected camera on server 0 with no
// analytics kind. A test names in extra just the members its case depends on.
QJsonObject Entry(int device, int eventId, bool checked, const QJsonObject& extra = {})
{
    QJsonObject entry{{"camIdOnHost", device}, {"eventId", eventId},
                      {"checked", checked},    {"camName", QStringLiteral("Cam %1").arg(device)},
                      {"camStatus", 1},        {"hbId", 0},
                      {"deleted", false},      {"enabled", true},
                      {"detType", 0},          {"devType", 1}};
    // Copied after the defaults so that an extra member replaces the default of the same name:
    // with {"devType", 16} the entry becomes an I/O module's and keeps the rest.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry[it.key()] = it.value();
    return entry;
}

// Carries a Qt value over to the other JSON library by way of text. QJsonDocument takes just an
// array or an object at its top, so the value travels as the one element of an array and is taken
// out again as parsed[0].
Json::Value ToJson(const QJsonValue& value)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    Json::Value parsed;
    Json::Reader().parse(text.toStdString(), parsed);
    return parsed[0];
}

QJsonObject AdvReply(const QJsonObject& data)
{
    return QJsonObject{{"success", true}, {"data", data}};
}

// The settings the advanced tests start from. The values agree with each other: 7 recording days
// stay under 30 log days and the size 100 is accepted with the size limit on, so a test that
// changes one member meets just the rule it is about.
QJsonObject AdvData()
{
    return QJsonObject{{"enableBeep", true}, {"enableIconFlash", true}, {"frameType", 1},    {"logRotDay", 30},
                       {"recRotDay", 7},     {"blRecRotBySize", true},  {"recRotSize", 100}, {"maxPopout", 2}};
}

// A cell that says on which thread it was deleted.
class DeletedWhere : public QStandardItem
{
public:
    // The pointer is borrowed: the atomic has to live until the cell is gone. It is atomic because
    // the destructor may store into it on a pool thread while the test polls it from the GUI
    // thread.
    explicit DeletedWhere(std::atomic<QThread*>* where) : m_where(where) {}
    ~DeletedWhere() override { m_where->store(QThread::currentThread()); }

private:
    std::atomic<QThread*>* m_where;
};
} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row. initTestCase runs once
// at the start, and init before each test and each table row.
class TestAlertPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void filterBeforeFirstCommitIsNull();
    void filterDevicesOffSendsEverything();
    void filterDevicesOnWithNoneChecked();
    void filterTypeMask_data();
    void filterTypeMask();
    void filterViewedAndLock();
    void filterCancelKeepsParameters();
    void filterSourceChangeRefillsDevices();
    void filterEmptySourceList();

    void advancedLoad_data();
    void advancedLoad();
    void advancedUnreadableReplyIsSaidAndNotSaved_data();
    void advancedUnreadableReplyIsSaidAndNotSaved();
    void advancedMissingPopoutLimitIsNotSentBack();
    void advancedSaveWithoutChange();
    void advancedSaveSendsValues();
    void advancedSizeCapped();
    void advancedSizeOutOfRangeStopsSave();
    void advancedRecDaysWarningDoesNotStopSave();
    void advancedFailedSave();

    void settingsRequestLists_data();
    void settingsRequestLists();
    void settingsRowsGroupedByDevice();
    void settingsListFilledInOneInsert();
    void settingsRowsMadeOffTheGuiThread();
    void settingsRowsFreedOffTheGuiThread_data();
    void settingsRowsFreedOffTheGuiThread();
    void windowDestroyedShownFreesRowsOffTheGuiThread();
    void settingsSaveSendsChoice();
    void settingsSaveWithoutChange();
    void settingsUnreadableListIsSaid_data();
    void settingsUnreadableListIsSaid();
    void settingsPreviewShowsCheckedOnly();
    void settingsRunOutSendsNothing();
    void settingsFailedSaveStaysDirty_data();
    void settingsFailedSaveStaysDirty();
    void settingsEntryUpdateRefillsRow();
    void settingsKeywordFilter();
    void settingsOpenAppReadsItsOwnDevice_data();
    void settingsOpenAppReadsItsOwnDevice();
    void settingsNamesOfMegabytesAreCut_data();
    void settingsNamesOfMegabytesAreCut();

private:
    // Both loaders give back a null pointer when the page does not finish loading within ten
    // seconds, so a caller checks the result with QVERIFY before it touches the page.
    std::unique_ptr<LiveviewAlertSettingsWidget> LoadedSettings(const QJsonArray& entries);
    std::unique_ptr<LiveviewAlertAdvancedWidget> LoadedPage(const QJsonObject& data);
    // Reads the bar as a user would see it: text left in a hidden status counts as no text. The
    // tests can therefore check for "nothing is said" with isEmpty().
    QString StatusText(LiveviewAlertAdvancedWidget& page) const
    {
        UlvoStatusWidget* status = page.GetBottomBar()->GetStatusWidget();
        return status->IsStatusShown() ? status->GetText() : QString();
    }
    // The same reading for the settings page, whose type is a different one.
    QString StatusText0(LiveviewAlertSettingsWidget& page) const
    {
        UlvoStatusWidget* status = page.GetBottomBar()->GetStatusWidget();
        return status->IsStatusShown() ? status->GetText() : QString();
    }

    // One server serves the whole class. It is started once and cleared before each test, so
    // fixtures and recorded requests do not carry over from one test to the next.
    UlvoTestServer m_Server;
};

void TestAlertPages::initTestCase()
{
    // The server has to run before the login data is set below, since its port is known only then
    // and the pages send their requests to the logged-in server.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // QSignalSpy can record an argument only if its type is known to Qt's meta-type system, and
    // SigAlertSettingsChanged carries a Json::Value that a test reads back.
    RegisterJsonMetaTypes();
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestAlertPages::init()
{
    // Tests count the recorded calls exactly, for example one SetAdvSetting, so calls left from
    // the test before would make them fail.
    QVERIFY(m_Server.Reset());
}

// A filter that was never applied is told from one applied with nothing chosen: the first has null
// parameters, the second an object with empty lists. ResetToDefault builds that object by itself,
// with no Commit.
void TestAlertPages::filterBeforeFirstCommitIsNull()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    QVERIFY(filter.GetFilterParam().isNull());
    filter.ResetToDefault();
    QCOMPARE(Compact(filter.GetFilterParam()), std::string(R"({"camIdList":"","deviceList":[],"ioModuleIdList":""})"));
}

// With its box off, the device entry does not narrow the search, and the ids of the chosen source
// go out in full, split by kind: cameras and I/O modules as comma-separated text, POS devices as
// objects with a type.
void TestAlertPages::filterDevicesOffSendsEverything()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.SetSourceList({Source("All", -1)});
    QCOMPARE(filter.GetDeviceList()->GetSourceModel()->rowCount(), 4);
    CheckRow(filter.GetDeviceList(), 0, false); // ignored while the device entry is off
    filter.Commit();
    const Json::Value param = filter.GetFilterParam();
    QCOMPARE(param["camIdList"].asString(), std::string("1,2"));
    QCOMPARE(param["ioModuleIdList"].asString(), std::string("5"));
    QCOMPARE(Compact(param["deviceList"]), std::string(R"([{"deviceType":256,"idOnHost":9}])"));
    // An entry that is off leaves its member out altogether. A 0 in its place would be a value in
    // the request, which is not the same as no condition.
    QVERIFY(!param.isMember("type"));
    QVERIFY(!param.isMember("viewed"));
    QVERIFY(!param.isMember("lock"));
}

// With its box on, the checked rows decide. No checked row gives empty lists and does not fall
// back to the whole source, as the entry does while it is off.
void TestAlertPages::filterDevicesOnWithNoneChecked()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.SetSourceList({Source("All", -1)});
    filter.GetItemCheckBox(filter.GetDeviceList())->setChecked(true);
    // Sets each row outright, so the result does not depend on how the list was first checked. Row
    // 1 is the camera Yard with id 2, hence camIdList "2" below.
    for (int row = 0; row < 4; ++row)
        CheckRow(filter.GetDeviceList(), row, row == 1);
    filter.Commit();
    QCOMPARE(Compact(filter.GetFilterParam()), std::string(R"({"camIdList":"2","deviceList":[],"ioModuleIdList":""})"));
    CheckRow(filter.GetDeviceList(), 1, false);
    filter.Commit();
    QCOMPARE(Compact(filter.GetFilterParam()), std::string(R"({"camIdList":"","deviceList":[],"ioModuleIdList":""})"));
}

// Each row pairs the chosen options with the type mask they must give. Some options stand for a
// range of bits: 16 widens to 0x1FF0, which is bits 4 to 12, and 0x1000000 to 0x7F000000, bits 24
// to 30. The others go in as they are and are joined by OR, so 1 and 8 give 9.
void TestAlertPages::filterTypeMask_data()
{
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<int>("type");
    QTest::newRow("analytics covers its kinds") << QList<int>{16} << 0x1FF0;
    QTest::newRow("application events") << QList<int>{0x1000000} << 0x7F000000;
    QTest::newRow("intercom") << QList<int>{0xe30000} << 14876672;
    QTest::newRow("motion and input") << QList<int>{1, 8} << 9;
    QTest::newRow("transactions and PIR") << QList<int>{0xc0000, 0x4000} << (0xc0000 | 0x4000);
    // The field never stays empty: a cleared choice selects every option again.
    QTest::newRow("every option") << QList<int>{} << 2146394111;
}

// The box of the type entry is turned on first, because an entry that is off puts no type into the
// parameters. The highest bit used is bit 30, so the mask stays a positive int and asInt can read
// it.
void TestAlertPages::filterTypeMask()
{
    QFETCH(QList<int>, options);
    QFETCH(int, type);
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.GetItemCheckBox(filter.GetTypeField())->setChecked(true);
    filter.GetTypeField()->SetSelectedIds(options);
    filter.Commit();
    QCOMPARE(filter.GetFilterParam()["type"].asInt(), type);
}

// The two combos number their items in opposite ways. The first item of the viewed combo sends 1
// and the second 2, while the first item of the lock combo sends 2 and the second 1. The item
// index must therefore not be taken for the value.
void TestAlertPages::filterViewedAndLock()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    QCOMPARE(filter.GetViewedCombo()->currentText(), GetText(2255));
    QCOMPARE(filter.GetLockCombo()->currentText(), GetText(1497));
    filter.GetItemCheckBox(filter.GetViewedCombo())->setChecked(true);
    filter.GetItemCheckBox(filter.GetLockCombo())->setChecked(true);
    filter.Commit();
    QCOMPARE(filter.GetFilterParam()["viewed"].asInt(), 1);
    QCOMPARE(filter.GetFilterParam()["lock"].asInt(), 2);
    filter.GetViewedCombo()->setCurrentIndex(1);
    filter.GetLockCombo()->setCurrentIndex(1);
    filter.Commit();
    QCOMPARE(filter.GetFilterParam()["viewed"].asInt(), 2);
    QCOMPARE(filter.GetFilterParam()["lock"].asInt(), 1);
    // A reset turns the entries off and rebuilds the parameters.
    filter.ResetToDefault();
    QVERIFY(!filter.GetFilterParam().isMember("viewed"));
    QVERIFY(!filter.GetFilterParam().isMember("lock"));
}

// The parameters change on Commit and not while the user edits. Revert puts the boxes back to the
// state of the last Commit, so the form and the applied parameters agree again.
void TestAlertPages::filterCancelKeepsParameters()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.SetSourceList({Source("All", -1)});
    filter.Commit();
    const std::string applied = Compact(filter.GetFilterParam());
    filter.GetItemCheckBox(filter.GetLockCombo())->setChecked(true);
    filter.Revert();
    QCOMPARE(Compact(filter.GetFilterParam()), applied);
    QVERIFY(!filter.GetItemCheckBox(filter.GetLockCombo())->isChecked());
}

// Choosing another source refills the device list at once, before any Commit. The device entry is
// off here, so the commit sends the whole of the new source: its one camera, 7, and nothing left
// over from the first source.
void TestAlertPages::filterSourceChangeRefillsDevices()
{
    RecServerSrc second = Source("Second", 2);
    second.cameras = {Device(7, "Gate")};
    second.ioModules.clear();
    second.posDevices.clear();
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.SetSourceList({Source("All", -1), second});
    QCOMPARE(filter.GetSourceCombo()->count(), 2);
    // Filling the list from code does not count as a change by the user.
    QVERIFY(!filter.GetDeviceList()->IsDirty());
    filter.GetSourceCombo()->setCurrentIndex(1);
    QCOMPARE(filter.GetDeviceList()->GetSourceModel()->rowCount(), 1);
    filter.Commit();
    QCOMPARE(Compact(filter.GetFilterParam()), std::string(R"({"camIdList":"7","deviceList":[],"ioModuleIdList":""})"));
}

// An empty source list must also clear the devices of the source that was there before, or a later
// commit could send ids that belong to no listed source.
void TestAlertPages::filterEmptySourceList()
{
    LiveviewAlertHistoryFilter filter(nullptr);
    filter.SetSourceList({Source("All", -1)});
    filter.SetSourceList({});
    QCOMPARE(filter.GetSourceCombo()->count(), 0);
    QCOMPARE(filter.GetDeviceList()->GetSourceModel()->rowCount(), 0);
}

// The fixture has to be in place before Load, which sends the request, and the spy has to exist
// before it too, or it could miss the signal that ends the load.
std::unique_ptr<LiveviewAlertAdvancedWidget> TestAlertPages::LoadedPage(const QJsonObject& data)
{
    m_Server.AddFixture({{"api", kSettingApi}, {"method", "GetAdvSetting"}, {"reply", AdvReply(data)}});
    std::unique_ptr<LiveviewAlertAdvancedWidget> page(new LiveviewAlertAdvancedWidget(nullptr, 0));
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    page->Load();
    // QVERIFY leaves a function with a plain return and so does not fit one that returns a value.
    // The failure is passed on as a null pointer.
    if (!unmask.wait(10000))
        return nullptr;
    return page;
}

// The column "changes" holds the whole data of the reply, not a difference. The rows show what the
// page makes of values it has no item for: a missing maxPopout turns the box off and announces 0,
// while 7, which the combo does not offer, leaves the box on and falls back to 1.
void TestAlertPages::advancedLoad_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<bool>("popoutOn");
    QTest::addColumn<QString>("popoutShown");
    QTest::addColumn<int>("announcedFrame");
    QTest::addColumn<int>("announcedPopout");
    QJsonObject noPopout = AdvData();
    noPopout.remove("maxPopout");
    QTest::newRow("no pop-up member") << noPopout << false << "1" << 1 << 0;
    QJsonObject seven = AdvData();
    seven["maxPopout"] = 7;
    QTest::newRow("pop-up count without item") << seven << true << "1" << 1 << 1;
    QJsonObject flashing = AdvData();
    flashing["frameType"] = 2;
    QTest::newRow("flashing frame") << flashing << true << "2" << 2 << 2;
    QJsonObject noFrame = AdvData();
    noFrame["frameType"] = 0;
    QTest::newRow("no frame") << noFrame << true << "2" << 0 << 2;
}

// The page is made here and not by LoadedPage, because the spies must be in place before Load to
// see the mask and the first announcement.
void TestAlertPages::advancedLoad()
{
    QFETCH(QJsonObject, changes);
    QFETCH(bool, popoutOn);
    QFETCH(QString, popoutShown);
    QFETCH(int, announcedFrame);
    QFETCH(int, announcedPopout);
    m_Server.AddFixture({{"api", kSettingApi}, {"method", "GetAdvSetting"}, {"reply", AdvReply(changes)}});
    LiveviewAlertAdvancedWidget page(nullptr, 0);
    QSignalSpy mask(&page, &LiveviewAlertAdvancedWidget::SigMask);
    QSignalSpy announced(&page, &LiveviewAlertAdvancedWidget::SigAlertAdvancedChanged);
    page.Load();
    // Read straight after Load with no wait: the page masks itself within the call, before the
    // reply can arrive.
    QCOMPARE(mask.size(), 1);
    QCOMPARE(mask.at(0).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 10000);
    QCOMPARE(page.GetPopoutCheck()->isChecked(), popoutOn);
    QCOMPARE(page.GetPopoutCombo()->isEnabled(), popoutOn);
    QCOMPARE(page.GetPopoutCombo()->currentText(), popoutShown);
    // Frame type 0 means no frame: the box is off and the combo disabled, and 0 is announced. Any
    // other type of the table turns both on and is announced as it came.
    QCOMPARE(page.GetFrameCheck()->isChecked(), announcedFrame != 0);
    QCOMPARE(page.GetFrameCombo()->isEnabled(), announcedFrame != 0);
    QCOMPARE(announced.at(0).at(0).toBool(), true);
    QCOMPARE(announced.at(0).at(2).toInt(), announcedFrame);
    QCOMPARE(announced.at(0).at(3).toInt(), announcedPopout);
    // Filling the boxes from the reply must not look like an edit, or the page would offer to save
    // what it has just loaded.
    QVERIFY(!page.IsDirty());
    QCOMPARE(page.GetLogDaysEdit()->text(), QStringLiteral("30"));
    QCOMPARE(page.GetSizeEdit()->isEnabled(), true);
    QVERIFY(StatusText(page).isEmpty());
}

// Each row spoils one member of an otherwise good reply. 3000000000 is above the largest 32-bit
// int, 2147483647. An undefined value stands for leaving the member out, since QJsonObject cannot
// hold one.
void TestAlertPages::advancedUnreadableReplyIsSaidAndNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("bool as text") << "enableBeep" << QJsonValue("false");
    QTest::newRow("int as text") << "logRotDay" << QJsonValue("30");
    QTest::newRow("int past the int range") << "recRotSize" << QJsonValue(3000000000.0);
    // Of the int kind for the reply's rule, yet beyond what an int holds.
    QTest::newRow("int below the int range") << "frameType" << QJsonValue(-3000000000.0);
    QTest::newRow("pop-up limit as text") << "maxPopout" << QJsonValue("2");
    QTest::newRow("member missing") << "recRotDay" << QJsonValue(QJsonValue::Undefined);
}

// A reply the page cannot read whole fills no box, says so on the bar and keeps Save off: an
// edit would otherwise send every box at its default.
void TestAlertPages::advancedUnreadableReplyIsSaidAndNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QJsonObject broken = AdvData();
    if (value.isUndefined())
        broken.remove(member);
    else
        broken[member] = value;
    QByteArray text = QJsonDocument(broken).toJson(QJsonDocument::Compact);
    // QJsonValue keeps wide numbers as reals: write them as the integers a server sends.
    text.replace("3000000000.0", "3000000000").replace("3e+09", "3000000000").replace("-3e+09", "-3000000000");
    // The body goes out as raw text, not as a reply object, so that the digits written above reach
    // the page unchanged.
    m_Server.AddFixture(
        QJsonObject{{"api", kSettingApi},
                    {"method", "GetAdvSetting"},
                    {"content_type", "application/json"},
                    {"body", QStringLiteral(R"({"success":true,"data":%1})").arg(QString::fromUtf8(text))}});
    std::unique_ptr<LiveviewAlertAdvancedWidget> page(new LiveviewAlertAdvancedWidget(nullptr, 0));
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    QSignalSpy announced(page.get(), &LiveviewAlertAdvancedWidget::SigAlertAdvancedChanged);
    page->Load();
    // The unmask comes for a reply that cannot be read as well; the page must not stay masked
    // after a failed load. IsLoaded is what tells the two outcomes apart.
    QVERIFY(unmask.wait(10000));
    QVERIFY(!page->IsLoaded());
    QVERIFY(!page->GetBeepCheck()->isChecked());
    QVERIFY(page->GetLogDaysEdit()->text().isEmpty());
    QVERIFY(page->GetSizeEdit()->text().isEmpty());
    // Nothing is announced, so the listeners keep the settings they have and do not take over the
    // defaults of empty boxes.
    QCOMPARE(announced.size(), 0);
    QCOMPARE(StatusText(*page), GetTextByKey(QStringLiteral("tq_common_error_system")));
    QVERIFY(!page->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    // Filled in by hand, the form still goes nowhere.
    page->GetBeepCheck()->setChecked(true);
    // Both values are acceptable, with recording days below log days, so what stops the save is
    // the failed load and not a complaint about the input.
    page->GetLogDaysEdit()->setText(QStringLiteral("10"));
    page->GetRecDaysEdit()->setText(QStringLiteral("5"));
    // Called directly, past the disabled button: the slot has to refuse by itself.
    page->SlotSave();
    QCOMPARE(StatusText(*page), GetTextByKey(QStringLiteral("tq_common_error_system")));
    // A request that must not happen cannot be waited for. The wait runs the event loop for 200
    // ms, long enough for a wrongly sent one to reach the local server and be recorded.
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SetAdvSetting").isEmpty());
}

// A server that leaves the pop-up limit out gets none back until the user sets one.
void TestAlertPages::advancedMissingPopoutLimitIsNotSentBack()
{
    QJsonObject data = AdvData();
    data.remove("maxPopout");
    auto page = LoadedPage(data);
    QVERIFY(page);
    QVERIFY(page->IsLoaded());
    // Any edit will do: a page without a change sends nothing, and then the missing member could
    // not be checked.
    page->GetBeepCheck()->setChecked(false);
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    page->SlotSave();
    QVERIFY(unmask.wait(10000));
    QJsonArray calls = m_Server.Requests(kSettingApi, "SetAdvSetting");
    QCOMPARE(calls.size(), 1);
    QJsonObject sent = calls.at(0).toObject()["params"].toObject();
    QVERIFY(!sent.contains("maxPopout"));
    QCOMPARE(sent["logRotDay"].toInt(), 30);
    // Turning the box on makes the limit the user's own choice. The combo stands at its fallback,
    // 1, so 1 is what the second save sends.
    page->GetPopoutCheck()->setChecked(true);
    page->SlotSave();
    QVERIFY(unmask.wait(10000));
    // The server keeps the earlier call, so the list now holds two and the new one is at index 1.
    calls = m_Server.Requests(kSettingApi, "SetAdvSetting");
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(1).toObject()["params"].toObject()["maxPopout"].toInt(), 1);
}

// Saving an unchanged page answers with a text on the bar and sends no request.
void TestAlertPages::advancedSaveWithoutChange()
{
    auto page = LoadedPage(AdvData());
    QVERIFY(page);
    page->SlotSave();
    QCOMPARE(StatusText(*page), GetText(3657));
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SetAdvSetting").isEmpty());
}

// A save sends the whole form and not just the two boxes that changed, which is why the untouched
// members are checked against AdvData too. The listeners hear of it after the server has accepted
// it.
void TestAlertPages::advancedSaveSendsValues()
{
    auto page = LoadedPage(AdvData());
    QVERIFY(page);
    QSignalSpy announced(page.get(), &LiveviewAlertAdvancedWidget::SigAlertAdvancedChanged);
    page->GetBeepCheck()->setChecked(false);
    page->GetPopoutCheck()->setChecked(false); // disables the count: sent as 0
    page->SlotSave();
    // Read before the event loop runs again, so this is the text shown while the request is under
    // way. The text for success replaces it further down.
    QCOMPARE(StatusText(*page), GetText(3448));
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 10000);
    const QJsonArray calls = m_Server.Requests(kSettingApi, "SetAdvSetting");
    QCOMPARE(calls.size(), 1);
    const QJsonObject sent = calls.at(0).toObject()["params"].toObject();
    QCOMPARE(sent["enableBeep"].toBool(), false);
    QCOMPARE(sent["enableIconFlash"].toBool(), true);
    QCOMPARE(sent["frameType"].toInt(), 1);
    QCOMPARE(sent["maxPopout"].toInt(), 0);
    QCOMPARE(sent["logRotDay"].toInt(), 30);
    QCOMPARE(sent["recRotDay"].toInt(), 7);
    QCOMPARE(sent["recRotSize"].toInt(), 100);
    QCOMPARE(sent["blRecRotBySize"].toBool(), true);
    // The announcement carries the same 0 as the request, although the combo may still show a
    // count.
    QCOMPARE(announced.at(0).at(3).toInt(), 0);
    QCOMPARE(StatusText(*page), GetText(3656));
    QVERIFY(!page->IsDirty());
}

// With the size limit off, a size above the range does not block the save, because its field is
// disabled and the user could not correct it. The page lowers it instead: 600 becomes 500, in the
// field and in the request.
void TestAlertPages::advancedSizeCapped()
{
    QJsonObject data = AdvData();
    data["blRecRotBySize"] = false;
    data["recRotSize"] = 600;
    auto page = LoadedPage(data);
    QVERIFY(page);
    QCOMPARE(page->GetSizeEdit()->text(), QStringLiteral("600"));
    QVERIFY(!page->GetSizeEdit()->isEnabled());
    // An edit that has nothing to do with the size, made so that the save goes ahead.
    page->GetFlashCheck()->setChecked(false);
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    page->SlotSave();
    // Checked before the wait: the field is corrected during SlotSave itself, before the request
    // is answered.
    QCOMPARE(page->GetSizeEdit()->text(), QStringLiteral("500"));
    QVERIFY(unmask.wait(10000));
    const QJsonArray calls = m_Server.Requests(kSettingApi, "SetAdvSetting");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).toObject()["params"].toObject()["recRotSize"].toInt(), 500);
}

// The counterpart of the capped case: with the limit on the field can be edited, so the same 600
// is an input error. The save stops with a text on the bar and the value is left for the user to
// correct.
void TestAlertPages::advancedSizeOutOfRangeStopsSave()
{
    QJsonObject data = AdvData();
    data["recRotSize"] = 600; // the size limit is on
    auto page = LoadedPage(data);
    QVERIFY(page);
    page->GetFlashCheck()->setChecked(false);
    page->SlotSave();
    QCOMPARE(StatusText(*page), GetText(3514));
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SetAdvSetting").isEmpty());
}

// Keeping recordings for 30 days but logs for 10 is a warning and not an error. The field is
// marked and explains itself in its tooltip, yet the save sends both numbers as they are. The mark
// is already there after the load, before any edit.
void TestAlertPages::advancedRecDaysWarningDoesNotStopSave()
{
    QJsonObject data = AdvData();
    data["logRotDay"] = 10;
    data["recRotDay"] = 30;
    auto page = LoadedPage(data);
    QVERIFY(page);
    QCOMPARE(page->GetRecDaysEdit()->property("Legal").toBool(), false);
    QCOMPARE(page->GetRecDaysEdit()->toolTip(), GetText(2249));
    page->GetFlashCheck()->setChecked(false);
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    page->SlotSave();
    QVERIFY(unmask.wait(10000));
    const QJsonObject sent = m_Server.Requests(kSettingApi, "SetAdvSetting").at(0).toObject()["params"].toObject();
    QCOMPARE(sent["logRotDay"].toInt(), 10);
    QCOMPARE(sent["recRotDay"].toInt(), 30);
    // Fewer recording days than log days clear the warning.
    page->GetRecDaysEdit()->setText(QStringLiteral("5"));
    // The check is run by calling its slot, since the text was set from code and not typed by a
    // user.
    page->SlotRecKeepEdited();
    QCOMPARE(page->GetRecDaysEdit()->property("Legal").toBool(), true);
}

// After a refused save the page stays dirty, so the edit is not lost and can be sent again, and
// nothing is announced, since the server still has the old settings.
void TestAlertPages::advancedFailedSave()
{
    auto page = LoadedPage(AdvData());
    QVERIFY(page);
    // Set up after the page has loaded and before the save: the refusal is meant for SetAdvSetting
    // and must not disturb the load.
    m_Server.Script({{"api", kSettingApi}, {"method", "SetAdvSetting"}, {"error_code", 117}});
    QSignalSpy announced(page.get(), &LiveviewAlertAdvancedWidget::SigAlertAdvancedChanged);
    QSignalSpy unmask(page.get(), &LiveviewAlertAdvancedWidget::SigUnmask);
    page->GetBeepCheck()->setChecked(false);
    page->SlotSave();
    QVERIFY(unmask.wait(10000));
    QCOMPARE(StatusText(*page), GetText(3499));
    QVERIFY(page->IsDirty());
    QCOMPARE(announced.size(), 0);
}

// Which id is sent depends on the kind of item: a camera with idOnHost 7 and id 3 goes as 7, an
// item of type 5 with itemId 6 and id 9 goes as 6. A missing location is sent as null. An id of
// the wrong kind becomes 0 and its item stays in the list.
void TestAlertPages::settingsRequestLists_data()
{
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("expected");
    QTest::newRow("camera by id on host") << R"([{"itemType": 0, "idOnHost": 7, "id": 3, "location": 2}])"
                                          << R"({"camList":[{"id":7,"itemType":0,"location":2}]})";
    QTest::newRow("e-map and door by id, POS by item id")
        << R"([{"itemType": 1, "id": 4}, {"itemType": 2, "id": 5}, {"itemType": 5, "itemId": 6, "id": 9}])"
        << R"({"camList":[{"id":4,"itemType":1,"location":null},{"id":5,"itemType":2,"location":null},)"
           R"({"id":6,"itemType":5,"location":null}]})";
    QTest::newRow("status 2, groups and I/O items skipped")
        << R"([{"itemType": 0, "idOnHost": 1, "status": 2}, {"itemType": 3, "id": 2}, {"itemType": 4, "id": 3}])"
        << R"({"camList":[]})";
    QTest::newRow("an id that is not an int reads 0") << R"([{"itemType": 0, "idOnHost": "7"}])"
                                                      << R"({"camList":[{"id":0,"itemType":0,"location":null}]})";
}

// Needs no server: the request is worked out from the layout alone, so it can be read right after
// SetLayout.
void TestAlertPages::settingsRequestLists()
{
    QFETCH(QString, channels);
    QFETCH(QString, expected);
    Json::Value layout;
    Json::Reader().parse(QStringLiteral(R"({"Channels": %1})").arg(channels).toStdString(), layout);
    LiveviewAlertSettingsWidget page(nullptr);
    page.SetLayout(layout);
    QCOMPARE(QString::fromStdString(Compact(page.GetCamSettingParam())), expected);
}

std::unique_ptr<LiveviewAlertSettingsWidget> TestAlertPages::LoadedSettings(const QJsonArray& entries)
{
    m_Server.AddFixture({{"api", kSettingApi},
                         {"method", "GetCamSetting"},
                         {"reply", QJsonObject{{"success", true}, {"data", entries}}}});
    std::unique_ptr<LiveviewAlertSettingsWidget> page(new LiveviewAlertSettingsWidget(nullptr));
    // Attached before the load so that it watches the proxy while the rows come in, and in fatal
    // mode an inconsistent signal or index ends the run on the spot. The page is its parent and
    // deletes it.
    new QAbstractItemModelTester(page->GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal, page.get());
    QSignalSpy unmask(page.get(), &LiveviewAlertSettingsWidget::SigUnmask);
    page->Load();
    if (!unmask.wait(10000))
        return nullptr;
    return page;
}

void TestAlertPages::settingsRowsGroupedByDevice()
{
    // Entries arrive unsorted; the list keeps each device's entries in their order.
    auto page = LoadedSettings({Entry(2, 1, true), Entry(1, 16, false, {{"detType", 3}}), Entry(2, 4, false),
                                Entry(1, 2, true, {{"isDisabled", true}}),
                                Entry(3, 8, true, {{"devType", 16}, {"index", 2}, {"camStatus", 5}})});
    QVERIFY(page);
    QStandardItemModel* model = page->GetModel();
    // The order is: device 1 at row 0 with events 16 and 2, device 2 at row 3 with events 1 and 4,
    // device 3 at row 6 with event 8. Only the devices are sorted. Event 16 stays ahead of event 2
    // because it came first.
    QCOMPARE(model->rowCount(), 8); // three device rows, five event rows
    QVERIFY(IsGroupRow(model->index(0, 0)));
    QCOMPARE(model->index(0, 0).data(920).toInt(), 1);
    QCOMPARE(model->index(0, 0).data(919).toBool(), true);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Cam 1 [") + GetText(3571) + "]");
    QVERIFY(!model->index(0, 0).data(261).isValid());
    QCOMPARE(model->index(1, 0).data(259).toInt(), 16);
    QCOMPARE(model->index(1, 0).data(263).toString(), GetText(3023)); // the analytics kind
    // The text for a switched-off detection takes the place of the usual description, but the
    // tooltip still names the event and its box keeps the checked state.
    QCOMPARE(model->index(2, 0).data(263).toString(), GetText(3395)); // detection switched off
    QCOMPARE(model->index(2, 0).data(Qt::ToolTipRole).toString(), GetText(3706));
    QCOMPARE(model->index(2, 1).data().toBool(), true);
    QCOMPARE(model->index(3, 0).data(920).toInt(), 2);
    QCOMPARE(model->index(4, 0).data(259).toInt(), 1);
    QCOMPARE(model->index(6, 0).data(920).toInt(), 3);
    QVERIFY(!model->index(6, 0).data(261).toString().isEmpty()); // not in normal state
    QCOMPARE(model->index(7, 0).data(260).toInt(), 2);
    // The key is made of the device id 3, the devType 16 and the event 8, followed by a 0. The
    // input number 2 is not part of it and has a role of its own, read in the line above.
    QCOMPARE(model->index(7, 0).data(265).toString(), QStringLiteral("3_16_8_0"));
    QCOMPARE(page->GetStack()->currentIndex(), 0);
    QVERIFY(page->GetModeButton()->isEnabled());
    QVERIFY(!page->IsDirty());
}

// The rows go in as one insert, which the proxy takes in one reset and reads into its group
// index once: appended one by one under the proxy, each row rebuilt the index over all rows
// before it (a list of 100,000 rows never finished).
void TestAlertPages::settingsListFilledInOneInsert()
{
    QJsonArray entries;
    for (int device = 1; device <= 400; ++device)
        for (int event : {1, 2, 4, 8})
            entries.append(Entry(device, event, event == 2));
    m_Server.AddFixture({{"api", kSettingApi},
                         {"method", "GetCamSetting"},
                         {"reply", QJsonObject{{"success", true}, {"data", entries}}}});
    LiveviewAlertSettingsWidget page(nullptr);
    QAbstractItemModelTester tester(page.GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(page.GetModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy proxyInserted(page.GetProxy(), &QAbstractItemModel::rowsInserted);
    QSignalSpy proxyLayout(page.GetProxy(), &QAbstractItemModel::layoutChanged);
    QSignalSpy unmask(&page, &LiveviewAlertSettingsWidget::SigUnmask);
    // Taken before the load because the proxy may have read its index while the page was being
    // built; the limit below is on the difference.
    const int passes = page.GetProxy()->IndexPasses();
    page.Load();
    QVERIFY(unmask.wait(10000));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(proxyInserted.count(), 0); // the rows came back to it in one reset
    QCOMPARE(proxyLayout.count(), 0);
    QVERIFY2(page.GetProxy()->IndexPasses() - passes <= 2,
             qPrintable(QStringLiteral("%1 index passes").arg(page.GetProxy()->IndexPasses() - passes)));
    // 400 devices with four events and one group row each make 2000 rows. Device n starts at row
    // (n - 1) * 5, so row 5 is device 2, row 1995 is device 400, and row 1997 is its event 2, the
    // one that is checked.
    QCOMPARE(page.GetModel()->rowCount(), 400 * 5);
    QCOMPARE(page.GetProxy()->rowCount(), 400 * 5);
    QCOMPARE(page.GetModel()->index(5, 0).data(920).toInt(), 2);
    QVERIFY(IsGroupRow(page.GetModel()->index(1995, 0)));
    QCOMPARE(page.GetModel()->index(1997, 1).data().toBool(), true);
    QVERIFY(!page.IsDirty());
}

// A list of 100,000 entries held the GUI thread most of a second while it was checked, ordered
// and made into rows: the reply's reader makes them on the network thread, and the page only
// takes them into its model.
void TestAlertPages::settingsRowsMadeOffTheGuiThread()
{
    // The devices come in falling order, so the reader really has to sort. Even devices are
    // checked, and every third one names server 2, which the stores do not know.
    QJsonArray entries;
    for (int device = 300; device >= 1; --device)
        for (int event : {1, 16})
            entries.append(Entry(device, event, device % 2 == 0, {{"hbId", device % 3 == 0 ? 2 : 0}}));
    auto page = LoadedSettings(entries);
    QVERIFY(page);
    QVERIFY(page->GetRowsThread());
    QVERIFY(page->GetRowsThread() != QThread::currentThread());
    QStandardItemModel* model = page->GetModel();
    // Three rows for each device put device 2 at row 3 and device 3 at row 6. Device 3 belongs to
    // another server and still stands between 2 and 4, so the device id decides the order before
    // the server does.
    QCOMPARE(model->rowCount(), 300 * 3);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Cam 1 [") + GetText(3571) + "]");
    QCOMPARE(model->index(2, 0).data(263).toString(), GetText(3433)); // analytics of no kind
    QCOMPARE(model->index(3, 0).data(920).toInt(), 2);
    // A server the stores do not know is named as the logged-in one.
    QCOMPARE(model->index(6, 0).data().toString(), QStringLiteral("Cam 3 [") + GetText(3571) + "]");
    QCOMPARE(model->index(4, 1).data().toBool(), true);
    // The page keeps the sorted entries next to the rows: two for each of 300 devices, starting
    // with device 1, which came last in the reply.
    QCOMPARE(page->GetEntries().size(), 600);
    QCOMPARE(IntMember(page->GetEntries().first(), "camIdOnHost", 0), 1);
    QVERIFY(!page->IsDirty());
    // A revert makes the rows again from the entries, here.
    page->Revert();
    QCOMPARE(page->GetRowsThread(), QThread::currentThread());
    QCOMPARE(model->rowCount(), 300 * 3);
}

// The rows a list lets go of, when the window closes (its pages reset) or a reload refills
// it, are deleted on a pool thread: the 250,000 cells of a big site's list held the GUI
// thread for a quarter of a second when they were deleted there.
void TestAlertPages::settingsRowsFreedOffTheGuiThread_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("reset, as the window closes") << false;
    QTest::newRow("reload over a filled list") << true;
}

void TestAlertPages::settingsRowsFreedOffTheGuiThread()
{
    QFETCH(bool, reload);
    auto page = LoadedSettings({Entry(1, 1, true), Entry(1, 2, false), Entry(2, 1, true)});
    QVERIFY(page);
    std::atomic<QThread*> where{nullptr};
    // The probe goes in after the load, as one more row that the model owns. When the old rows are
    // let go it is deleted with them and reports the thread.
    page->GetModel()->appendRow({new DeletedWhere(&where), new QStandardItem});
    if (reload) {
        QSignalSpy unmask(page.get(), &LiveviewAlertSettingsWidget::SigUnmask);
        page->Load();
        QVERIFY(unmask.wait(10000));
        // Two group rows and three events. The probe row is gone, so the reload replaced the rows
        // and did not add to them.
        QCOMPARE(page->GetModel()->rowCount(), 5);
        QCOMPARE(page->GetProxy()->rowCount(), 5);
        QCOMPARE(page->GetEntries().size(), 3);
    } else {
        page->ResetToDefault();
        QCOMPARE(page->GetModel()->rowCount(), 0);
        QCOMPARE(page->GetProxy()->rowCount(), 0);
        QVERIFY(page->GetEntries().isEmpty());
        QCOMPARE(page->GetStack()->currentIndex(), 0);
    }
    // The deletion runs on its own time, so the test waits until the probe has reported. Comparing
    // threads before that would read a null pointer, which differs from the GUI thread too and
    // would pass for nothing.
    QTRY_VERIFY(where.load() != nullptr);
    QVERIFY(where.load() != QThread::currentThread());
    QVERIFY(!page->IsDirty());
}

// A window destroyed while shown never passes through its hide, where its rows go to a pool
// thread: they go there all the same, not freed one by one on the GUI thread.
void TestAlertPages::windowDestroyedShownFreesRowsOffTheGuiThread()
{
    QJsonArray entries;
    for (int device = 1; device <= 1000; ++device)
        for (int eventId : {1, 2, 4, 8})
            entries.append(Entry(device, eventId, device % 2 == 0));
    QVERIFY(m_Server.AddFixture({{"api", kSettingApi},
                                 {"method", "GetCamSetting"},
                                 {"reply", QJsonObject{{"success", true}, {"data", entries}}}}));
    // A manager sees the settings tab, which the window shows first.
    UlvoTqInfo* user = GlobalStore::GetTqInfo();
    const QVariantMap before = user->GetInfoMap();
    // The user information is shared by the whole program. The guard puts it back even when a
    // QVERIFY below returns early, so later tests do not run as a manager.
    auto restore = qScopeGuard([user, before] { user->SetInfo(before); });
    QVariantMap manager = before;
    manager.insert(QStringLiteral("userPriv"), 1);
    user->SetInfo(manager);
    // Held by a plain pointer because the moment of its deletion is what the test is about.
    auto* window = new LiveviewAlertWidget(nullptr);
    QPointer<LiveviewAlertWidget> guard(window);
    window->SetLayout(ToJson(QJsonObject{
        {"id", 3},
        {"name", "Lobby"},
        {"Channels", QJsonArray{QJsonObject{{"itemType", 0}, {"idOnHost", 1}, {"hbId", 0}, {"name", "Door"}}}}}));
    // The page belongs to the window, so neither it nor its model may be used after the delete
    // below.
    LiveviewAlertSettingsWidget* page = window->GetSettingsPage();
    QSignalSpy unmask(page, &LiveviewAlertSettingsWidget::SigUnmask);
    // Showing the window is what starts the load here; the test does not call Load itself. The
    // layout has to be set before, so that there is a channel to ask about.
    window->show();
    QVERIFY(unmask.wait(20000));
    QCOMPARE(page->GetModel()->rowCount(), 1000 + 4000);
    std::atomic<QThread*> where{nullptr};
    page->GetModel()->appendRow({new DeletedWhere(&where), new QStandardItem});
    // Makes sure the case is the intended one: a window hidden by now would have handed its rows
    // over on the hide.
    QVERIFY(window->isVisible());
    delete window;
    QVERIFY(guard.isNull());
    QTRY_VERIFY(where.load() != nullptr);
    QVERIFY(where.load() != QThread::currentThread());
}

// A save sends one object for each device with its events gathered into masks. Device 1 had event
// 1 checked and gains 2 and 8, so checkEvents is 1 | 2 | 8 = 11: the full choice and not just the
// change.
void TestAlertPages::settingsSaveSendsChoice()
{
    auto page = LoadedSettings(
        {Entry(1, 1, true), Entry(1, 2, false), Entry(1, 8, false, {{"index", 0}}), Entry(4, 1, false, {{"hbId", 2}})});
    QVERIFY(page);
    QSignalSpy announced(page.get(), &LiveviewAlertSettingsWidget::SigAlertSettingsChanged);
    QStandardItemModel* model = page->GetModel();
    // Row 0 is the group row of device 1 and row 4 that of device 4, so the event rows are 1 to 3
    // and 5. The boxes are in column 1.
    model->setData(model->index(2, 1), true); // audio of device 1
    model->setData(model->index(3, 1), true); // input of device 1
    model->setData(model->index(5, 1), true); // motion of device 4
    QVERIFY(page->IsDirty());
    page->SlotSave();
    QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 10000);
    const QJsonArray calls = m_Server.Requests(kSettingApi, "SaveCamSetting");
    QCOMPARE(calls.size(), 1);
    const QJsonArray list = calls.at(0).toObject()["params"].toObject()["camList"].toArray();
    QCOMPARE(list.size(), 2);
    const QJsonObject first = list.at(0).toObject();
    QCOMPARE(first["id"].toInt(), 1);
    QCOMPARE(first["checkEvents"].toInt(), 1 | 2 | 8);
    QCOMPARE(first["uncheckEvents"].toInt(), 0);
    // The mask says that some input event is checked but not which one, so the input numbers
    // travel in a list of their own. The 0 in it is a real input number and not an empty value.
    QCOMPARE(first["diIdxAryChecked"].toArray(), QJsonArray{QJsonValue(0)});
    const QJsonObject second = list.at(1).toObject();
    QCOMPARE(second["id"].toInt(), 4);
    // The server id goes along with the device id, since devices of different servers may have the
    // same id.
    QCOMPARE(second["hbId"].toInt(), 2);
    QCOMPARE(second["checkEvents"].toInt(), 1);
    QCOMPARE(StatusText0(*page), GetText(3656));
    QVERIFY(!page->IsDirty());
    // Listeners get the same list of two devices that was sent. The 2u matches the unsigned type
    // of size(), as QCOMPARE wants the same type on both sides.
    QCOMPARE(announced.at(0).at(0).value<Json::Value>()["camList"].size(), 2u);
}

// Nothing was changed, so the bar says so and no request goes out.
void TestAlertPages::settingsSaveWithoutChange()
{
    auto page = LoadedSettings({Entry(1, 1, true)});
    QVERIFY(page);
    page->SlotSave();
    QCOMPARE(StatusText0(*page), GetText(3657));
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SaveCamSetting").isEmpty());
}

// A list the page cannot read is said on its bar; nothing of it can be saved.
void TestAlertPages::settingsUnreadableListIsSaid_data()
{
    QTest::addColumn<QJsonObject>("entry");
    QTest::newRow("flag as text") << Entry(1, 1, true, {{"checked", "true"}});
    // A save sends the input number back: one of another kind went back as input 0.
    QTest::newRow("input number as text") << Entry(3, 8, true, {{"devType", 16}, {"index", "2"}});
}

void TestAlertPages::settingsUnreadableListIsSaid()
{
    QFETCH(QJsonObject, entry);
    auto page = LoadedSettings({entry});
    // The loader returns a page here: an unreadable list ends the load with an unmask just as a
    // good one does. The failure shows in the empty model and on the bar.
    QVERIFY(page);
    QCOMPARE(page->GetModel()->rowCount(), 0);
    QCOMPARE(StatusText0(*page), GetText(3499));
    page->SlotSave();
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SaveCamSetting").isEmpty());
}

// Preview hides the unchecked events and the devices left without a checked one: of five rows,
// device 2 and its event remain. The model keeps the full list, so leaving preview needs no new
// load.
void TestAlertPages::settingsPreviewShowsCheckedOnly()
{
    auto page = LoadedSettings({Entry(1, 1, false), Entry(1, 2, false), Entry(2, 1, true)});
    QVERIFY(page);
    page->SlotPreviewToggled(1);
    QCOMPARE(page->GetModeButton()->GetCurrentIndex(), 1);
    QCOMPARE(page->GetProxy()->rowCount(), 2); // device 2 and its checked event
    // A click on a box in preview mode changes nothing.
    QVERIFY(page->GetDelegate()->GetCheckBoxHelper()->IsPreviewMode());
    // Written straight into the model, past the delegate that refuses clicks in preview mode, to
    // give Revert a change to undo while preview is on.
    page->GetModel()->setData(page->GetModel()->index(1, 1), true);
    QVERIFY(page->IsDirty());
    page->Revert();
    // Revert also leaves preview mode, so the user sees the whole restored list: two group rows
    // and three events.
    QCOMPARE(page->GetModeButton()->GetCurrentIndex(), 0);
    QVERIFY(!page->GetDelegate()->GetCheckBoxHelper()->IsPreviewMode());
    QCOMPARE(page->GetProxy()->rowCount(), 5);
    QVERIFY(!page->IsDirty());

    // Nothing checked: preview shows only the hint.
    auto empty = LoadedSettings({Entry(1, 1, false)});
    QVERIFY(empty);
    QCOMPARE(empty->GetStack()->currentIndex(), 0);
    empty->SlotPreviewToggled(1);
    QCOMPARE(empty->GetProxy()->rowCount(), 0);
    // The hint is the second page of the stack. It is waited for, as the switch need not have
    // happened when SlotPreviewToggled returns.
    QTRY_COMPARE(empty->GetStack()->currentIndex(), 1);
}

// A row whose event has no entry in the loaded list stops the whole save. The valid change in row
// 1 is held back too, so the server does not get half of the choice.
void TestAlertPages::settingsRunOutSendsNothing()
{
    auto page = LoadedSettings({Entry(1, 1, false), Entry(1, 2, false)});
    QVERIFY(page);
    page->GetModel()->setData(page->GetModel()->index(1, 1), true);
    // The event of the second row is no longer in the list.
    page->GetModel()->setData(page->GetModel()->index(2, 0), 4, 259);
    page->SlotSave();
    QCOMPARE(StatusText0(*page), GetText(3514));
    QTest::qWait(200);
    QVERIFY(m_Server.Requests(kSettingApi, "SaveCamSetting").isEmpty());
}

// The replies are kept as raw text so that the code of ten digits reaches the page just as written
// here.
void TestAlertPages::settingsFailedSaveStaysDirty_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("refused") << R"({"success":false,"error":{"code":105}})";
    // Of the int kind for the error rule, yet beyond what an int holds: it threw out of the reply.
    QTest::newRow("error code below the int range") << R"({"success":false,"error":{"code":-3000000000}})";
}

void TestAlertPages::settingsFailedSaveStaysDirty()
{
    QFETCH(QString, reply);
    auto page = LoadedSettings({Entry(1, 1, false)});
    QVERIFY(page);
    m_Server.AddFixture(QJsonObject{
        {"api", kSettingApi}, {"method", "SaveCamSetting"}, {"content_type", "application/json"}, {"body", reply}});
    QSignalSpy announced(page.get(), &LiveviewAlertSettingsWidget::SigAlertSettingsChanged);
    QSignalSpy unmask(page.get(), &LiveviewAlertSettingsWidget::SigUnmask);
    page->GetModel()->setData(page->GetModel()->index(1, 1), true);
    page->SlotSave();
    // The page is unmasked after a refusal too, so the user can go on editing and try again.
    QVERIFY(unmask.wait(10000));
    QVERIFY(page->IsDirty());
    QCOMPARE(announced.size(), 0);
    // Unlike the advanced page, which says a refused save on its bar, this one clears the bar and
    // opens a message box.
    QVERIFY(StatusText0(*page).isEmpty());
    // The refusal is said.
    QTRY_VERIFY(UlvoTestMsgBoxes::ShownBox());
    // Closed here so that it does not stay open into the next test, where ShownBox() is expected
    // to find nothing.
    UlvoTestMsgBoxes::ShownBox()->close();
}

// The update names just the members that changed. They are merged into the stored entry of that
// device and event, and its row is filled again: with detType 8 the text and the colour change
// while the box stays checked.
void TestAlertPages::settingsEntryUpdateRefillsRow()
{
    auto page = LoadedSettings({Entry(1, 16, true, {{"detType", 0}}), Entry(1, 1, false)});
    QVERIFY(page);
    QCOMPARE(page->GetModel()->index(1, 0).data(263).toString(), GetText(3433));
    QCOMPARE(page->GetModel()->index(1, 0).data(264).toString(), QStringLiteral("#575D61"));
    page->UpdateEventEntry(1, 16, ToJson(QJsonObject{{"detType", 8}}));
    QCOMPARE(page->GetModel()->index(1, 0).data(263).toString(), GetText(3029));
    QCOMPARE(page->GetModel()->index(1, 0).data(264).toString(), QStringLiteral("#36434D"));
    QCOMPARE(page->GetModel()->index(1, 1).data().toBool(), true);
    page->UpdateEventEntry(1, 1, ToJson(QJsonObject{{"isDisabled", true}}));
    QCOMPARE(page->GetModel()->index(2, 0).data(263).toString(), GetText(3395));
    // The stored entry has to change along with the row, because Revert makes the rows again from
    // the entries and would otherwise bring back the old state. Index 1 is event 1, which came
    // second in the reply.
    QCOMPARE(page->GetEntries().at(1)["isDisabled"].asBool(), true);
}

// A match keeps the event and the group row it stands under, so one matching event leaves two
// rows. Case does not matter, and an empty keyword brings back all four.
void TestAlertPages::settingsKeywordFilter()
{
    auto page = LoadedSettings({Entry(1, 1, true), Entry(2, 2, true)});
    QVERIFY(page);
    page->SlotSetFilterKeyword(GetText(3706).toUpper()); // the audio event, in other case
    QCOMPARE(page->GetProxy()->rowCount(), 2);
    page->SlotSetFilterKeyword(QString());
    QCOMPARE(page->GetProxy()->rowCount(), 4);
    page->SlotCollapseAll();
    // Resets while the groups are collapsed, so the proxy has to let go of rows it is hiding at
    // that moment. The model tester would end the run if it got this wrong.
    page->ResetToDefault();
    QCOMPARE(page->GetModel()->rowCount(), 0);
}

// The camera must open the same way whatever the state of the module with its id. If the module's
// entry were read, the name would be wrong in both rows.
void TestAlertPages::settingsOpenAppReadsItsOwnDevice_data()
{
    QTest::addColumn<int>("moduleStatus");
    QTest::newRow("beside a connected module of its id") << 1;
    QTest::newRow("beside a disconnected module of its id") << 0;
}

// A camera and an I/O module may have the same device id: opening the camera's event reads
// the camera's own entry (its name and its connection), never the module's listed after it.
void TestAlertPages::settingsOpenAppReadsItsOwnDevice()
{
    QFETCH(int, moduleStatus);
    QList<AlertEventTarget> opened;
    // Stands in for the real opener of event 1 and notes the target. The lambda refers to the
    // local list, so it must be removed before that list is gone.
    InstallAlertEventOpener({{1, [&opened](QWidget*, const AlertEventTarget& t) { opened << t; }}});
    struct Restore
    {
        // Runs on an early return from a failed check as well. The object is declared after the
        // list and is therefore destroyed before it, so no installed opener refers to a dead list.
        ~Restore() { InstallAlertEventOpener({}); }
    } restore;
    auto page = LoadedSettings(
        {Entry(8, 1, true, {{"camName", "Lobby"}}),
         Entry(8, 8, true, {{"devType", 16}, {"index", 1}, {"camName", "Dock"}, {"camStatus", moduleStatus}})});
    QVERIFY(page);
    QStandardItemModel* model = page->GetModel();
    QModelIndex camera;
    // Looks for the row by its content, so the test does not depend on how two devices with the
    // same id are ordered. Role 258 tells the camera from the module, and the check of the event
    // role passes over group rows, which are no events.
    for (int row = 0; row < model->rowCount() && !camera.isValid(); ++row)
        if (model->index(row, 0).data(258).toInt() == 1 && model->index(row, 0).data(259).isValid())
            camera = model->index(row, 0);
    QVERIFY(camera.isValid());
    page->SlotOpenAppByIndex(camera);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().deviceId, 8);
    QCOMPARE(opened.first().deviceName, QStringLiteral("Lobby"));
    // No box means that the event was opened without a complaint, such as one about the module's
    // state.
    QVERIFY(!UlvoTestMsgBoxes::ShownBox());
}

// The list shows the names the server's reply gives its devices and events, and measures and
// elides them at every paint: a name of megabytes is kept to what a row shows, cut once as
// the reply is read.
void TestAlertPages::settingsNamesOfMegabytesAreCut_data()
{
    // Each row names the member to fill with a huge text and where it appears: in the group row's
    // own text or in the tooltip of the event below it. The column "before" is the text the page
    // puts in front of the name, which the cut has to leave whole.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("before");
    QTest::newRow("camera name") << "camName" << Entry(1, 1, true) << 0 << int(Qt::DisplayRole) << QString();
    QTest::newRow("input name") << "diName" << Entry(1, 8, true, {{"index", 0}}) << 1 << int(Qt::ToolTipRole)
                                << QString();
    QTest::newRow("application event name") << "event_name" << Entry(1, 0x1000000, true) << 1 << int(Qt::ToolTipRole)
                                            << GetText(1537) + QStringLiteral(" - ");
}

void TestAlertPages::settingsNamesOfMegabytesAreCut()
{
    QFETCH(QString, member);
    QFETCH(QJsonObject, entry);
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, before);
    // Six characters repeated 100,000 times make a name of 600,000 characters.
    const QString huge = QStringLiteral("Lobby ").repeated(100000);
    entry[member] = huge;
    auto page = LoadedSettings({entry});
    QVERIFY(page);
    QCOMPARE(page->GetModel()->rowCount(), 2);
    const QString shown = page->GetModel()->index(row, 0).data(role).toString();
    // The 64 leaves room for what the page adds after the name, such as the server's name in
    // brackets after a camera.
    QVERIFY2(shown.size() <= before.size() + kDisplayNameChars + 64, qPrintable(QString::number(shown.size())));
    // The ellipsis counts as part of the limit: kDisplayNameChars - 1 characters of the name and
    // one U+2026 make exactly kDisplayNameChars.
    QVERIFY(shown.startsWith(before + huge.left(kDisplayNameChars - 1) + QChar(0x2026)));
}

// The class is defined in this source file and has no header, so a test runner can get at it just
// through this function, as a plain QObject. The object has no parent and the caller has to delete
// it.
QObject* NewTestAlertPages()
{
    return new TestAlertPages;
}

#include "TestAlertPages.moc"
