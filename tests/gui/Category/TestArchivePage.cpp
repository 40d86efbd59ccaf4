/*
 * Drives the archive settings page against a local test server and checks what it requests, shows
 * and sends back. Before a test runs, the server is reset and given a good reply for reading and
 * for saving, and a new desktop host collects the windows that get opened. A page test then adds
 * replies of its own where it needs them, fills the stores, builds the page and works its widgets
 * and slots. Replies come in through the event loop, so results are awaited with WaitForPage,
 * while the server's list of received requests shows what was sent or held back.
 */
#include "tests/gui/UlvoTestMsgBoxes.h"
#include "UlvoTestServer.h"
#include "gui/Category/ArchiveSettingPage.h"
#include "gui/Category/LogArchiveFieldSet.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {
const char* const kArchiveApi = "ULVO.Tarnwatch.Log";

// Keeps the event loop running until done() holds or the time is up, since network replies and
// widget updates are handled on this same thread. A plain sleep would block the very events being
// waited for.
bool WaitForPage(const std::function<bool()>& done, int timeoutMs = 10000)
{
    // One pass handles events for at most 20 ms before done() is looked at again.
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that came true in the last pass before the
    // deadline still counts.
    return done();
}

// Builds the log_archive_cfg object as the server would send it. Only three values vary: the path
// follows archive, so Settings(100000, true, false) carries /volume1/logs together with
// archive_path_valid false, which is a folder that is set but refused.
QJsonObject Settings(int numLimit, bool archive, bool pathValid)
{
    return QJsonObject{{"kept_days", 30},
                       {"limit_by_size", true},
                       {"size_limit_mb", 512},
                       {"limit_by_num", true},
                       {"num_limit", numLimit},
                       {"archive", archive},
                       {"archive_path", archive ? "/volume1/logs" : ""},
                       {"archive_in_text", true},
                       {"compress_archive", false},
                       {"archive_path_valid", pathValid}};
}

QString StatusText(ArchiveSettingPage& page)
{
    return page.GetPanel()->GetBottomBar()->GetStatusWidget()->GetText();
}

// The boxes opened on the desktop or in a window of their own.
QList<UlvoMsgWidget*> Boxes(TestDesktopHost& host)
{
    // Windows recorded by the host come first, in the order of m_opened, then boxes found only by
    // UlvoTestMsgBoxes. dirtyFormAsksBeforeServerChange relies on this order when it picks box 0
    // and then box 1.
    QList<UlvoMsgWidget*> boxes;
    // m_opened holds QPointers, which turn null when their window is deleted. qobject_cast gives
    // null for those and for windows that are not message boxes, so both are skipped.
    for (const QPointer<UlvoBaseWindow>& window : qAsConst(host.m_opened))
        if (auto* box = qobject_cast<UlvoMsgWidget*>(window.data()))
            boxes << box;
    // A box can be known to both sources; the contains check keeps it from being counted twice,
    // which would upset the tests that compare the number of boxes.
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::AllBoxes())
        if (!boxes.contains(box))
            boxes << box;
    return boxes;
}
} // namespace

// Qt Test runs the private slots: initTestCase once, init before each test function and again
// before each data row, and an _data slot to supply the rows of its namesake. The server object
// lives as long as the test object, while m_host is replaced in init, so boxes from one test are
// not found through the host of the next.
class TestArchivePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void fieldSetTypes_data();
    void fieldSetTypes();
    void nonAdminRequestsNothing();
    void loadFillsForm();
    void unknownNumLimitSentBack();
    void saveUnchangedSendsNothing();
    void archiveWithoutFolderInvalid();
    void saveSendsEverySetting();
    void sizeFieldRestoredWhenUnchecked();
    void failedLoadShowsError();
    void unreadableSettingsAreNotSaved_data();
    void unreadableSettingsAreNotSaved();
    void offlineServerRefused();
    void dirtyFormAsksBeforeServerChange();

private:
    ArchiveSettingPage* LoadPage(TestStoreAccess& stores);
    UlvoTestServer m_server;
    QScopedPointer<TestDesktopHost> m_host;
};

void TestArchivePage::initTestCase()
{
    // The order matters: the GUI set-up comes first, and the server must be running before the
    // login data is written, because m_server.Port() goes into it. A failed check here makes Qt
    // Test skip the tests of this class.
    InitGuiTest();
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("archive-session"));
}

void TestArchivePage::init()
{
    QVERIFY(m_server.Reset());
    // The old host is destroyed before the new one is built. With reset(new TestDesktopHost) alone
    // the new host would be constructed while the old one still existed.
    m_host.reset();
    m_host.reset(new TestDesktopHost);
    // The default reply has num_limit 100000, archiving off and a valid path. Tests that add a
    // second GetArchiveSetting fixture count on the later one being used.
    QVERIFY(m_server.AddFixture(
        {{"api", kArchiveApi},
         {"method", "GetArchiveSetting"},
         {"reply",
          QJsonObject{{"success", true}, {"data", QJsonObject{{"log_archive_cfg", Settings(100000, false, true)}}}}}}));
    QVERIFY(m_server.AddFixture(
        {{"api", kArchiveApi}, {"method", "SetArchiveSetting"}, {"reply", QJsonObject{{"success", true}}}}));
}

// Builds and shows a page, then waits until its first load has filled the form. The unnamed
// parameter makes the caller create its stores first; being declared before the page, they are
// also destroyed after it. The caller owns the returned page.
ArchiveSettingPage* TestArchivePage::LoadPage(TestStoreAccess&)
{
    auto* page = new ArchiveSettingPage(nullptr, kArchiveApi, 3, "GetArchiveSetting", "SetArchiveSetting");
    page->resize(900, 600);
    page->show();
    // The text 90 is the field set's own default, so anything else means that the reply (30 in
    // Settings) has been filled in. A fixture with kept_days 90 would make this wait run its full
    // ten seconds. The result is not passed on, so a load that did not finish shows up in the
    // caller's own checks.
    WaitForPage([&] {
        return m_server.Requests(kArchiveApi, "GetArchiveSetting").size() == 1 && page->GetServerId() >= 0 &&
               !page->GetFieldSet()->IsDirty() && page->GetFieldSet()->GetKeptDaysEdit()->text() != "90";
    });
    return page;
}

// Types 0 and 1 share a title but differ in the root member, while 0 and 2 share the root and
// differ in the title. Neither value can therefore be derived from the other.
void TestArchivePage::fieldSetTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("root");
    QTest::newRow("history") << 0 << GetTextByKey("action_rule_history_log_rotate") << "log_archive_cfg";
    QTest::newRow("archiving") << 1 << GetTextByKey("action_rule_history_log_rotate") << "archiving_log_cfg";
    QTest::newRow("log") << 2 << GetTextByKey("tq_log_arch_rules") << "log_archive_cfg";
    QTest::newRow("unknown type") << 5 << QString() << QString();
}

void TestArchivePage::fieldSetTypes()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, root);
    LogArchiveFieldSet set(nullptr, type);
    QCOMPARE(LogArchiveFieldSet::TitleOfType(type), title);
    const Json::Value json = set.GetSettingsJson();
    // The settings sit under exactly one root member, and this holds for the unknown type as well,
    // which also has the same default values.
    QCOMPARE(json.getMemberNames().size(), size_t(1));
    QCOMPARE(QString::fromStdString(json.getMemberNames().front()), root);
    const Json::Value& settings = json[root.toStdString()];
    QCOMPARE(settings["kept_days"].asInt(), 90);
    QCOMPARE(settings["size_limit_mb"].asInt(), 128);
    QCOMPARE(settings["num_limit"].asInt(), 10000);
    // Both limits are off by default, so the fields belonging to them start disabled although they
    // already hold 128 and 10000.
    QVERIFY(!set.GetSizeLimitEdit()->isEnabled());
    QVERIFY(!set.GetNumLimitCombo()->isEnabled());
}

void TestArchivePage::nonAdminRequestsNothing()
{
    TestStoreAccess stores(R"({"admin": false})");
    ArchiveSettingPage page(nullptr, kArchiveApi, 3, "GetArchiveSetting", "SetArchiveSetting");
    // Nothing can be awaited when the point is that no request goes out, so the test gives the
    // page 200 ms in which a wrong request would reach the server. The count covers any method of
    // the API.
    QTest::qWait(200);
    QCOMPARE(m_server.Requests(kArchiveApi).size(), 0);
    QCOMPARE(page.GetFieldSet()->GetKeptDaysEdit()->text(), QStringLiteral("90"));
    QVERIFY(!page.IsDirty());
    // The slot is called directly, so the page itself has to refuse the save; a disabled button
    // would not be enough.
    page.SlotSave();
    QTest::qWait(200);
    QCOMPARE(m_server.Requests(kArchiveApi).size(), 0);
}

void TestArchivePage::loadFillsForm()
{
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    QCOMPARE(page->GetServerId(), 0);
    const QJsonObject call = m_server.Requests(kArchiveApi, "GetArchiveSetting").at(0).toObject();
    // 3 is the version given to the page's constructor in LoadPage, so this checks that it reaches
    // the request.
    QCOMPARE(call["version"].toInt(), 3);
    LogArchiveFieldSet* set = page->GetFieldSet();
    QCOMPARE(set->GetKeptDaysEdit()->text(), QStringLiteral("30"));
    QVERIFY(set->GetSizeLimitEdit()->isEnabled());
    QCOMPARE(set->GetSizeLimitEdit()->text(), QStringLiteral("512"));
    QCOMPARE(set->GetNumLimitCombo()->CurrentDataToInt(), 100000);
    QVERIFY(!page->GetArchiveBox()->isChecked());
    QVERIFY(page->GetTextFormatBox()->isChecked());
    // The reply has archive false, so the folder field is disabled even though the reply calls the
    // path valid.
    QVERIFY(!page->GetFolderEdit()->isEnabled());
    // Filling the form from a reply must not count as an edit, or an untouched page would ask
    // before a server change.
    QVERIFY(!page->IsDirty());
}

void TestArchivePage::unknownNumLimitSentBack()
{
    // 5000 is not one of the combo box's entries, so the box ends up with no selection (index -1).
    // The page has to keep the number itself, because reading the box at save time would lose the
    // server's value.
    QVERIFY(m_server.AddFixture(
        {{"api", kArchiveApi},
         {"method", "GetArchiveSetting"},
         {"reply",
          QJsonObject{{"success", true}, {"data", QJsonObject{{"log_archive_cfg", Settings(5000, false, true)}}}}}}));
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    QCOMPARE(page->GetFieldSet()->GetNumLimitCombo()->currentIndex(), -1);
    // An unchanged form sends nothing, so another field is edited to get a save out; num_limit is
    // left alone and must come back as 5000.
    page->GetFieldSet()->GetKeptDaysEdit()->setText(QStringLiteral("31"));
    page->SlotSave();
    QVERIFY(WaitForPage([&] { return m_server.Requests(kArchiveApi, "SetArchiveSetting").size() == 1; }));
    const QJsonObject sent = m_server.Requests(kArchiveApi, "SetArchiveSetting")
                                 .at(0)
                                 .toObject()["params"]
                                 .toObject()["log_archive_cfg"]
                                 .toObject();
    QCOMPARE(sent["num_limit"].toInt(), 5000);
    QCOMPARE(sent["kept_days"].toInt(), 31);
}

void TestArchivePage::saveUnchangedSendsNothing()
{
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    page->SlotSave();
    // Read straight after the slot with no events handled in between, so the status must be set
    // before SlotSave returns.
    QCOMPARE(StatusText(*page), UlvoStatusWidget::StatusCodeText(0x101));
    QTest::qWait(200);
    QCOMPARE(m_server.Requests(kArchiveApi, "SetArchiveSetting").size(), 0);
}

void TestArchivePage::archiveWithoutFolderInvalid()
{
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    // The loaded archive_path is empty. Ticking the box enables the folder field and the browse
    // button and makes a folder compulsory, so the save stops at validation and sends no request.
    page->GetArchiveBox()->setChecked(true);
    QVERIFY(page->GetFolderEdit()->isEnabled());
    QVERIFY(page->GetBrowseButton()->isEnabled());
    page->SlotSave();
    QVERIFY(!page->GetFolderEdit()->IsLegal());
    QCOMPARE(StatusText(*page), UlvoStatusWidget::StatusCodeText(0x103));
    QTest::qWait(200);
    QCOMPARE(m_server.Requests(kArchiveApi, "SetArchiveSetting").size(), 0);
    // A chosen folder makes the form valid again.
    page->SlotDirSelected(QStringLiteral("/logs"), QStringLiteral("/volume1/logs"));
    QVERIFY(page->GetFolderEdit()->IsLegal());
    QCOMPARE(page->GetFolderEdit()->text(), QStringLiteral("/volume1/logs"));
}

void TestArchivePage::saveSendsEverySetting()
{
    QVERIFY(m_server.AddFixture(
        {{"api", kArchiveApi},
         {"method", "GetArchiveSetting"},
         {"reply",
          QJsonObject{{"success", true}, {"data", QJsonObject{{"log_archive_cfg", Settings(100000, true, false)}}}}}}));
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    // The path is filled in here, so the field is illegal only because of archive_path_valid
    // false. The first save must be refused until another folder is chosen.
    QVERIFY2(!page->GetFolderEdit()->IsLegal(), "the server refused the folder");
    page->SlotSave();
    QCOMPARE(StatusText(*page), UlvoStatusWidget::StatusCodeText(0x103));
    page->SlotDirSelected(QStringLiteral("/logs2"), QStringLiteral("/volume2/logs"));
    page->GetCompressBox()->setChecked(true);
    page->SlotSave();
    // No events have been handled since SlotSave, so the reply cannot have been processed yet and
    // this is the status of a save under way. The status awaited next appears once the reply has
    // been dealt with.
    QCOMPARE(StatusText(*page), UlvoStatusWidget::StatusCodeText(0x202));
    QVERIFY(WaitForPage([&] { return StatusText(*page) == UlvoStatusWidget::StatusCodeText(0x401); }));
    // Request 0 carries /volume2/logs and compression on, which shows that the refused save before
    // it sent nothing. Settings the test did not touch, such as size_limit_mb 512, must be in the
    // request too.
    const QJsonObject sent = m_server.Requests(kArchiveApi, "SetArchiveSetting")
                                 .at(0)
                                 .toObject()["params"]
                                 .toObject()["log_archive_cfg"]
                                 .toObject();
    QCOMPARE(sent["archive"].toBool(), true);
    QCOMPARE(sent["archive_path"].toString(), QStringLiteral("/volume2/logs"));
    QCOMPARE(sent["archive_in_text"].toBool(), true);
    QCOMPARE(sent["compress_archive"].toBool(), true);
    QCOMPARE(sent["limit_by_size"].toBool(), true);
    QCOMPARE(sent["size_limit_mb"].toInt(), 512);
    QVERIFY(!page->IsDirty());
}

void TestArchivePage::sizeFieldRestoredWhenUnchecked()
{
    TestStoreAccess stores(R"({"admin": true})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    LogArchiveFieldSet* set = page->GetFieldSet();
    // Leaves the field empty while the limit is still on. Switching the limit off must bring back
    // the loaded 512, not the default 128 and not the empty text.
    set->GetSizeLimitEdit()->clear();
    set->GetLimitBySizeBox()->setChecked(false);
    QCOMPARE(set->GetSizeLimitEdit()->text(), QStringLiteral("512"));
    QVERIFY(!set->GetSizeLimitEdit()->isEnabled());
}

void TestArchivePage::failedLoadShowsError()
{
    QVERIFY(
        m_server.Script({{"api", kArchiveApi}, {"method", "GetArchiveSetting"}, {"count", 1}, {"error_code", 105}}));
    TestStoreAccess stores(R"({"admin": true})");
    // Built here and not through LoadPage, whose wait needs a form that was filled; after a failed
    // load the field still shows 90 and the wait would run to its end.
    ArchiveSettingPage page(nullptr, kArchiveApi, 3, "GetArchiveSetting", "SetArchiveSetting");
    QVERIFY(WaitForPage([&] { return !Boxes(*m_host).isEmpty(); }));
    QCOMPARE(page.GetFieldSet()->GetKeptDaysEdit()->text(), QStringLiteral("90"));
}

void TestArchivePage::unreadableSettingsAreNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("bool as text") << "archive"
                                  << R"("false")";
    QTest::newRow("int as text") << "kept_days"
                                 << R"("30")";
    // 3000000000 is larger than 2147483647, the largest 32-bit int, so it is a valid JSON number
    // that cannot be read as one.
    QTest::newRow("int past the int range") << "num_limit"
                                            << "3000000000";
    QTest::newRow("member missing") << "compress_archive" << QString();
}

// Every setting goes back with a save: a reply the page cannot read whole is said on the bar,
// Save is off, and an edit sends nothing.
void TestArchivePage::unreadableSettingsAreNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QString, value);
    QJsonObject settings = Settings(10000, false, true);
    // The good member is taken out first, so the broken value put in below is the only one under
    // that name.
    settings.remove(member);
    QString text = QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
    // The value goes in as raw JSON text. For the first row the opening brace is replaced by
    // {"archive":"false", and the other members follow it, so the trailing comma is valid. An
    // empty value means the member simply stays out.
    if (!value.isEmpty())
        text.replace(0, 1, QStringLiteral("{\"%1\":%2,").arg(member, value));
    QVERIFY(
        m_server.AddFixture({{"api", kArchiveApi},
                             {"method", "GetArchiveSetting"},
                             {"content_type", "application/json"},
                             {"body", QStringLiteral(R"({"success":true,"data":{"log_archive_cfg":%1}})").arg(text)}}));
    TestStoreAccess stores(R"({"admin": true})");
    ArchiveSettingPage page(nullptr, kArchiveApi, 3, "GetArchiveSetting", "SetArchiveSetting");
    page.resize(900, 600);
    page.show();
    UlvoBottomBar* bar = page.GetPanel()->GetBottomBar();
    QVERIFY(
        WaitForPage([&] { return bar->GetStatusWidget()->GetText() == TranslateTextKey("tq_common_error_system"); }));
    QVERIFY(!page.IsLoaded());
    QVERIFY(!bar->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    // Makes a change that a loaded page would send, so the empty request list below is due to the
    // failed load and not to an untouched form.
    page.GetFieldSet()->GetKeptDaysEdit()->setText(QStringLiteral("31"));
    page.SlotSave();
    QTest::qWait(200);
    QVERIFY(m_server.Requests(kArchiveApi, "SetArchiveSetting").isEmpty());
}

void TestArchivePage::offlineServerRefused()
{
    TestStoreAccess stores(R"({"admin": true, "cms": true,
        "servers": [{"id": 3, "name": "Rec A", "status": 0}, {"id": 4, "name": "Rec B", "status": 1}]})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    QCOMPARE(page->GetServerId(), 0);
    // ApplyKeyword returns true because it found the entry, although the switch is then refused.
    // The box, the selection going back to 0 and the unchanged request count show that the page
    // stayed on its server.
    QVERIFY(page->GetCategory()->ApplyKeyword(QStringLiteral("4")));
    QVERIFY(WaitForPage([&] { return !Boxes(*m_host).isEmpty(); }));
    QCOMPARE(page->GetServerId(), 0);
    QCOMPARE(page->GetCategory()->GetTree()->GetSelectedKey(), QStringLiteral("0"));
    QCOMPARE(m_server.Requests(kArchiveApi, "GetArchiveSetting").size(), 1);

    QVERIFY(page->GetCategory()->ApplyKeyword(QStringLiteral("3")));
    QVERIFY(WaitForPage([&] { return m_server.Requests(kArchiveApi, "GetArchiveSetting").size() == 2; }));
    QCOMPARE(page->GetServerId(), 3);
    // The second request names its target server in inner.hbId, here 3.
    QCOMPARE(m_server.Requests(kArchiveApi, "GetArchiveSetting").at(1).toObject()["inner"].toObject()["hbId"].toInt(),
             3);
}

void TestArchivePage::dirtyFormAsksBeforeServerChange()
{
    TestStoreAccess stores(R"({"admin": true, "cms": true, "servers": [{"id": 3, "name": "Rec A", "status": 0}]})");
    QScopedPointer<ArchiveSettingPage> page(LoadPage(stores));
    page->GetFieldSet()->GetKeptDaysEdit()->setText(QStringLiteral("7"));
    QVERIFY(page->GetCategory()->ApplyKeyword(QStringLiteral("3")));
    QVERIFY(WaitForPage([&] { return !Boxes(*m_host).isEmpty(); }));
    // The signals are emitted directly in place of a click. After No, the page keeps server 0, the
    // tree goes back to it and no second load is sent.
    emit Boxes(*m_host).at(0)->SigNoClicked();
    QCOMPARE(page->GetServerId(), 0);
    QCOMPARE(page->GetCategory()->GetTree()->GetSelectedKey(), QStringLiteral("0"));
    QCOMPARE(m_server.Requests(kArchiveApi, "GetArchiveSetting").size(), 1);
    QVERIFY(page->GetCategory()->ApplyKeyword(QStringLiteral("3")));
    // The first box is still in the list after its answer, so the second question raises the count
    // to 2 and is found at index 1.
    QVERIFY(WaitForPage([&] { return Boxes(*m_host).size() == 2; }));
    emit Boxes(*m_host).at(1)->SigYesClicked();
    QVERIFY(WaitForPage([&] { return m_server.Requests(kArchiveApi, "GetArchiveSetting").size() == 2; }));
    QCOMPARE(page->GetServerId(), 3);
}

// The object has no parent, so whoever calls this has to delete it.
QObject* CreateArchivePageTests()
{
    return new TestArchivePage;
}

#include "TestArchivePage.moc"
