/*
 * Drives the batch-add window and its edit wizard against a local HTTP server whose fixtures can
 * refuse chosen servers. Found servers are made up as records, go into the wizard or the window's
 * table, get a name by rule, are verified with one Test request each and are added with one Save
 * request each. The tests then read the requests the server kept, the signals sent and the message
 * box on screen. Successful wizards and windows delete themselves, so the tests hold them in a
 * QPointer and take its becoming null as the sign of success. Windows that stay open are removed
 * after each test, because the search for a message box looks at the whole application.
 */
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Wizard/AddBatchEditWin.h"
#include "main/app/CMS/Wizard/CMSAddBatchWin.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const char* kBatchApi = "ULVO.Tarnwatch.CMS.SlavehbWizard";
// Used as the CMSMinVersion value and as the version of every found server, which puts the found
// servers exactly at the minimum.
const char* kBatchVersion = "9.2.0-6120";

bool WaitForBatch(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

HbRecord FoundServer(int n, const QString& model = QStringLiteral("AB+12"), int cmsMode = 1)
{
    HbRecord r;
    r.name = r.foundName = QStringLiteral("Found-%1").arg(n);
    r.address = QStringLiteral("10.0.7.%1").arg(n);
    r.port = 5000;
    r.httpsPort = 5001;
    r.mac = QStringLiteral("00:11:32:AA:00:%1").arg(n, 2, 10, QLatin1Char('0'));
    r.model = model;
    r.version = kBatchVersion;
    r.cmsMode = cmsMode;
    r.camCount = n;
    r.foundBySearch = true;
    r.checked = true;
    return r;
}

Json::Value GroupWithNames(const QStringList& names)
{
    Json::Value data(Json::objectValue);
    // Set to an array explicitly, so a group without names still has an empty list and not a null
    // value.
    data["slavehb"] = Json::Value(Json::arrayValue);
    int id = 1;
    for (const QString& name : names) {
        Json::Value s(Json::objectValue);
        s["id"] = id;
        s["name"] = name.toStdString();
        s["ip"] = QStringLiteral("10.0.9.%1").arg(id++).toStdString();
        s["port"] = 5000;
        data["slavehb"].append(s);
    }
    return data;
}

// Returns the first box that is not hidden, in no particular order. A test that expects a second
// box must therefore close the first and flush its deletion, or it may read the old text again.
UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (!box->isHidden())
                return box;
    return nullptr;
}
} // namespace

// Keeps nothing but the server between tests. Windows are created on the heap by each test and
// either delete themselves or are swept up by cleanup().
class TestCmsBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void RuleNames_data();
    void RuleNames();
    void NumbersSkipNamesInAnyCase();
    void RuleChangeResetsPrefix();
    void BatchVerifyMatchesByMac();
    void FailedVerifyKeepsWizardAndNumbersGoOn();
    void OneSavePerServerFailureKeepsWindow();
    void AddChecksInOrder();
    void DisabledRowShowsItsReason();

private:
    void UseWizard(const QJsonObject& extra = {});
    CMSAddBatchWin* OpenBatch(const QList<HbRecord>& rows, const Json::Value& list);

    UlvoTestServer Http;
};

void TestCmsBatch::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-batch-session"));
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"CMSMinVersion", kBatchVersion}});
}

void TestCmsBatch::init()
{
    QVERIFY(Http.Reset());
}

void TestCmsBatch::cleanup()
{
    // Tests for refused or unfinished batches leave their windows open. They are removed here,
    // with the deferred deletes carried out at once, so the next test starts without them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCmsBatch::UseWizard(const QJsonObject& extra)
{
    for (const char* method : {"Test", "Save"}) {
        QJsonObject entry{{"api", kBatchApi},
                          {"method", method},
                          {"version", 1},
                          {"handler", "cms_wizard"},
                          {"servers", QJsonArray{}}};
        // Extra keys are added to both the Test and the Save fixture and replace a default of the
        // same name. A failed QVERIFY below marks the test as failed but returns from this helper
        // only, not from the test that called it.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            entry.insert(it.key(), it.value());
        QVERIFY(Http.AddFixture(entry));
    }
}

void TestCmsBatch::RuleNames_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("model with a plus") << 1 << "AB+12"
                                       << "ABp12-001"
                                       << "ABp12-002";
    // The model consists of 30 refused characters, and each one becomes a "p" of its own: they are
    // neither dropped nor merged, hence the 30 in the expected names.
    QTest::newRow("every refused character")
        << 1 << "\\{}|^[]?=:+/*()$!.\"#%&',;<>@`~" << QString(30, QLatin1Char('p')) + "-001"
        << QString(30, QLatin1Char('p')) + "-002";
    QTest::newRow("found name unchanged") << 0 << "AB+12"
                                          << "Found-1"
                                          << "Found-2";
    QTest::newRow("prefix") << 2 << "AB+12"
                            << "prefix-001"
                            << "prefix-002";
}

void TestCmsBatch::RuleNames()
{
    QFETCH(int, rule);
    QFETCH(QString, model);
    QFETCH(QString, first);
    QFETCH(QString, second);
    AddBatchEditPage page(nullptr, {}, {}, 0);
    page.GetRuleCombo()->setCurrentIndex(rule);
    QCOMPARE(page.GetRuleName("Found-1", model, true), first);
    // Depends on the call before it: the name given there counts as used, so the numbered rules go
    // on to 002. The found name is taken as it is and gets no number.
    QCOMPARE(page.GetRuleName("Found-2", model, true), second);
}

void TestCmsBatch::NumbersSkipNamesInAnyCase()
{
    QStringList inUse{"ab-001"};
    // AB-001 is passed over because "ab-001" is the same name in another case. Without recording,
    // the next call finds AB-002 again; with recording, the one after it moves on to AB-003.
    QCOMPARE(AppendSerialNumber("AB-", inUse, false), QStringLiteral("AB-002"));
    QCOMPARE(inUse.size(), 1); // not recorded
    QCOMPARE(AppendSerialNumber("AB-", inUse, true), QStringLiteral("AB-002"));
    QCOMPARE(AppendSerialNumber("AB-", inUse, true), QStringLiteral("AB-003"));
}

void TestCmsBatch::RuleChangeResetsPrefix()
{
    AddBatchEditPage page(nullptr, {FoundServer(1)}, {}, 1);
    page.GetRuleCombo()->setCurrentIndex(2);
    QVERIFY(page.GetPrefixEdit()->isEnabled());
    page.GetPrefixEdit()->setText("Store");
    QCOMPARE(page.GetCustomName(), QStringLiteral("Store-001"));
    // Leaving the prefix rule must discard the typed "Store", put the default text back and lock
    // the field, and the name then comes from the model again.
    page.GetRuleCombo()->setCurrentIndex(1);
    QCOMPARE(page.GetPrefixEdit()->text(), QStringLiteral("prefix"));
    QVERIFY(!page.GetPrefixEdit()->isEnabled());
    QCOMPARE(page.GetCustomName(), QStringLiteral("ABp12-001"));
}

void TestCmsBatch::BatchVerifyMatchesByMac()
{
    UseWizard();
    QList<HbRecord> records{FoundServer(1), FoundServer(2), FoundServer(3)};
    // The server in the middle is left out, which shows that numbers are given to checked servers
    // only: the third server gets 002, not 003.
    records[1].checked = false;
    // The row travels with the record through verification, so a result can be put back in the
    // right table row. The signals must carry rows 0 and 2.
    for (int i = 0; i < records.size(); ++i)
        records[i].tableRow = i;
    QPointer<AddBatchEditWizard> wizard = new AddBatchEditWizard(0, records, GroupWithNames({}));
    QSignalSpy verified(wizard.data(), &AddBatchEditWizard::SigVerifyOne);
    wizard->show();
    wizard->SlotNext();
    wizard->GetEditPage()->GetContent()->GetRuleCombo()->setCurrentIndex(1);
    wizard->GetEditPage()->GetContent()->GetPasswordEdit()->setText("pw");
    wizard->SlotFinish();
    // The wizard goes away only when every server has passed. The spy keeps the signals it
    // recorded, so they can still be read after the sender is gone.
    QVERIFY(WaitForBatch([&] { return wizard.isNull(); }));
    const QJsonArray tests = Http.Requests(kBatchApi, "Test");
    QCOMPARE(tests.size(), 2);
    // The requests may reach the server in any order; the names follow the servers' order.
    QMap<QString, QString> nameByMac;
    for (const QJsonValue& t : tests)
        nameByMac.insert(t.toObject()["params"].toObject()["mac"].toString(),
                         t.toObject()["params"].toObject()["slavehbName"].toString());
    QCOMPARE(nameByMac.value(records[0].mac), QStringLiteral("ABp12-001"));
    QCOMPARE(nameByMac.value(records[2].mac), QStringLiteral("ABp12-002"));
    QCOMPARE(verified.count(), 2);
    QSet<int> rows;
    for (const QList<QVariant>& call : verified) {
        const HbRecord r = call.at(0).value<HbRecord>();
        QCOMPARE(r.verifyStatus, 1);
        QCOMPARE(r.adminPassword, QStringLiteral("pw"));
        QVERIFY(r.name.startsWith("ABp12-"));
        rows << r.tableRow;
    }
    QCOMPARE(rows, (QSet<int>{0, 2}));
}

void TestCmsBatch::FailedVerifyKeepsWizardAndNumbersGoOn()
{
    const QList<HbRecord> records{FoundServer(1), FoundServer(2)};
    UseWizard(QJsonObject{{"test_fail_macs", QJsonArray{records[1].mac}}});
    QPointer<AddBatchEditWizard> wizard = new AddBatchEditWizard(0, records, GroupWithNames({"abp12-001"}));
    QSignalSpy verified(wizard.data(), &AddBatchEditWizard::SigVerifyOne);
    wizard->show();
    wizard->SlotNext();
    wizard->GetEditPage()->GetContent()->GetRuleCombo()->setCurrentIndex(1);
    wizard->SlotFinish();
    QVERIFY(WaitForBatch([&] { return Http.Requests(kBatchApi, "Test").size() == 2 && OpenBox(); }));
    // Time for a wizard that wrongly closes after the failure to do so before the next check.
    QTest::qWait(200);
    QVERIFY(!wizard.isNull());
    QCOMPARE(verified.count(), 1); // the server that passed is still reported
    const QJsonArray firstRun = Http.Requests(kBatchApi, "Test");
    // Compared as a set, because the two requests of one run may arrive in either order.
    const QSet<QString> first{firstRun.at(0).toObject()["params"].toObject()["slavehbName"].toString(),
                              firstRun.at(1).toObject()["params"].toObject()["slavehbName"].toString()};
    QCOMPARE(first, (QSet<QString>{"ABp12-002", "ABp12-003"})); // "abp12-001" is taken
    wizard->SlotFinish();
    QVERIFY(WaitForBatch([&] { return Http.Requests(kBatchApi, "Test").size() == 4; }));
    const QJsonArray tests = Http.Requests(kBatchApi, "Test");
    const QSet<QString> second{tests.at(2).toObject()["params"].toObject()["slavehbName"].toString(),
                               tests.at(3).toObject()["params"].toObject()["slavehbName"].toString()};
    // Both servers are tested again, and the names tried in the first run are not given out a
    // second time, so the numbers continue at 004 and 005. Requests 2 and 3 are the second run's,
    // since the list grows in order of arrival.
    QCOMPARE(second, (QSet<QString>{"ABp12-004", "ABp12-005"}));
}

CMSAddBatchWin* TestCmsBatch::OpenBatch(const QList<HbRecord>& rows, const Json::Value& list)
{
    auto* win = new CMSAddBatchWin(0, list);
    win->show();
    // Attached before the rows are added, so each insertion is checked and a model that breaks
    // Qt's rules stops the run. The window is its parent and deletes it.
    new QAbstractItemModelTester(win->GetTable()->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                 win);
    // The window searches by itself when shown. The outcome of this wait is not needed, as the
    // search is stopped right after it; from then on the table's rows are the ones the test adds.
    WaitForBatch([&] { return !win->GetTable()->IsSearching(); }, 3000);
    win->GetTable()->StopSearch();
    for (const HbRecord& r : rows)
        win->GetTable()->SlotAddRow(r);
    return win;
}

// Each verified server is saved with a request of its own; one refusal keeps the window
// open and the others are added anyway.
void TestCmsBatch::OneSavePerServerFailureKeepsWindow()
{
    UseWizard(QJsonObject{{"save_fail_names", QJsonArray{"Found-2"}}});
    QPointer<CMSAddBatchWin> win = OpenBatch({FoundServer(1), FoundServer(2), FoundServer(3)}, GroupWithNames({}));
    QSignalSpy saved(win.data(), &CMSAddBatchWin::SigSaveSuccess);
    // Marks each row as verified the way the wizard's result would. The record is read back from
    // the table first, so it carries the row it belongs to.
    for (int row = 0; row < 3; ++row) {
        HbRecord r = win->GetTable()->GetRecordAt(row);
        r.verifyStatus = 1;
        r.adminUser = "admin";
        r.adminPassword = "pw";
        win->GetTable()->SlotApplyVerifyData(r);
    }
    win->SlotCheckAddBatch();
    QVERIFY(WaitForBatch([&] { return Http.Requests(kBatchApi, "Save").size() == 3 && OpenBox(); }));
    QTest::qWait(200);
    QVERIFY(!win.isNull());
    // Two of the three servers were saved, yet success must not be announced while one was
    // refused.
    QCOMPARE(saved.count(), 0);
    // Whichever request came first will do, because the fields compared below are the same for all
    // three servers.
    const QJsonObject first = Http.Requests(kBatchApi, "Save").first().toObject()["params"].toObject();
    QCOMPARE(first["slavehbEnable"].toBool(), true);
    QCOMPARE(first["cms_locked"].toBool(), true);
    QCOMPARE(first["adminPasswd"].toString(), QStringLiteral("pw"));
    QCOMPARE(first["slavehbPort"].toInt(), 5000);
    QCOMPARE(first["slaveMode"].toInt(), 0);
}

void TestCmsBatch::AddChecksInOrder()
{
    UseWizard();
    QPointer<CMSAddBatchWin> win = OpenBatch({FoundServer(1)}, GroupWithNames({"found-1"}));
    // The added row is expected to start unticked even though its record has checked set, so the
    // first thing reported is that no server is selected.
    win->SlotCheckAddBatch(); // nothing checked yet
    QVERIFY(OpenBox());
    QVERIFY(OpenBox()->GetTextLabel()->text().contains(TranslateTextKey("tq_centralized_no_server_selected")));
    OpenBox()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CMSSearchTable* table = win->GetTable();
    table->GetModel()->setData(table->GetModel()->index(0, table->GetColumnFromType(1)), true,
                               CMSSearchTable::ROLE_CHECKED);
    // Checked but never verified: the question, and nothing is saved.
    win->SlotCheckAddBatch();
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    QVERIFY(box->GetTextLabel()->text().contains(TranslateTextKey("tq_centralized_server_error_auth")));
    // Answers No through the box's signal. The box is then closed and its deletion flushed, so it
    // cannot be mistaken for a later one.
    emit box->SigNoClicked();
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HbRecord r = win->GetTable()->GetRecordAt(0);
    r.verifyStatus = 1;
    win->GetTable()->SlotApplyVerifyData(r);
    // "found-1" in the group differs only in case: the server is added.
    win->SlotCheckAddBatch();
    QVERIFY(WaitForBatch([&] { return Http.Requests(kBatchApi, "Save").size() == 1; }));
    QVERIFY(WaitForBatch([&] { return win.isNull(); }));
}

// A row that cannot be added says why: a locked server is not called incompatible.
void TestCmsBatch::DisabledRowShowsItsReason()
{
    QPointer<CMSAddBatchWin> win = OpenBatch({FoundServer(1, "HB-920", 4)}, GroupWithNames({}));
    const QModelIndex index = win->GetTable()->model()->index(0, 0);
    QVERIFY(win->GetTable()->IsRowDisabled(index));
    // Sent directly, so the test does not depend on where the row is drawn. A disabled row must
    // answer with its reason.
    emit win->GetTable()->SigDoubleClicked(index);
    UlvoMsgWidget* box = OpenBox();
    QVERIFY(box);
    QVERIFY(box->GetTextLabel()->text().contains(TranslateTextKey("tq_centralized_rec_server_has_been_locked")));
}

// Gives a test runner an instance of the class declared in this source file; the caller owns it.
QObject* NewTestCmsBatch()
{
    return new TestCmsBatch;
}

#include "TestCmsBatch.moc"
