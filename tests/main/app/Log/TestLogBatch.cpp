/*
 * Exercises the two forms for editing log settings in bulk, the settings form and the server form,
 * and then the wizard that joins them, against a test server logged in once for the class. A form
 * test fills the form, writes ticks straight into its source model and reads back what would be
 * sent: a JSON array of log types or a comma-separated list of server ids. The wizard test follows
 * the whole path and checks the request the server recorded. The global stores belong to the
 * process and not to a test, so a test that depends on their content sets it first.
 */
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Log/LogBatchEditWizard.h"
#include "main/app/Log/LogServerMultiSelectForm.h"
#include "main/app/Log/LogSettingsEditForm.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Two camera types (display group 2), a system type (group 1) and one without a usable type.
LogTypeMap BatchSource()
{
    Json::Value data;
    Parse(R"([{"logGrp":2,"TQLogType":9,"enable":true,"logTypeKey":"log_ui_desc_cam_conn_lost"},
              {"logGrp":2,"TQLogType":10,"enable":false,"logTypeKey":"log_ui_desc_cam_conn_resume"},
              {"logGrp":0,"TQLogType":3,"enable":true,"logTypeKey":"log_ui_desc_user_login"},
              {"logGrp":0,"TQLogType":"x","enable":true,"logTypeKey":"log_ui_desc_user_logout"}])",
          data, false);
    return ReadLogTypeItems(data);
}

QString BatchJson(const Json::Value& value)
{
    // Callers compare the exact text, so key order counts: a Json::Value object keeps its keys
    // sorted, which puts "TQLogType" before "enable".
    return QString::fromStdString(JsonToString(value, true));
}

// A tick is a bool in the display role, not a Qt check state. This writes the cell and nothing
// more; where the form has to react to the apply column, the test calls SlotApplyEvent or
// SlotApplyAll itself.
void Tick(QStandardItemModel* model, int row, int column, bool on)
{
    model->setData(model->index(row, column), on, Qt::DisplayRole);
}
} // namespace

class TestLogBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serverFormWithoutServersHasLocalHost();
    void selectedIdsCountHiddenRows();
    void previewModeIsReadOnly();
    void applyControlsEnable();
    void applyAllAndGroupFilterKeepTicks();
    void wizardSendsOneBatch();

private:
    bool LoadServers();
    UlvoTestServer Server;
    // Replaced before each test in init() and handed to CloseAppWindows in cleanup().
    std::unique_ptr<TestDesktopHost> Host;
};

void TestLogBatch::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("log-batch-session")), Server.ErrorText());
}

void TestLogBatch::init()
{
    // The reset comes before the two handlers are registered, so each test starts with the same
    // replies.
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "BatSetSetting"}, {"handler", "log_bat_set_setting"}}));
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "GetSetting"}, {"handler", "log_get_setting"}}));
    Host.reset(new TestDesktopHost);
}

void TestLogBatch::cleanup()
{
    AppWindowTest::CloseAppWindows(Host);
}

bool TestLogBatch::LoadServers()
{
    // The recording servers of the group, as the global stores' test data lists them.
    if (!Server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
                                       {"method", "Load"},
                                       {"handler", "stores_reply"},
                                       {"reply_of", "slavehb"}}))
        return false;
    // The spy has to exist before the load starts, or a signal sent during the call would be
    // missed.
    QSignalSpy loaded(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    // wait() counts just the signals that arrive while it runs. One sent earlier makes it return
    // false after the full 20 s, and the second operand still finds it.
    return loaded.wait(20000) || !loaded.isEmpty();
}

void TestLogBatch::serverFormWithoutServersHasLocalHost()
{
    // Servers loaded by another test would add rows to the one expected below.
    GlobalStore::GetSrcList()->Clear();
    LogServerMultiSelectForm form(nullptr);
    // Attached before the fill, so the row insertions are checked too, and an inconsistency fails
    // the test.
    QAbstractItemModelTester tester(form.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    form.FillServerList();
    QCOMPARE(form.GetModel()->rowCount(), 1);
    QCOMPARE(form.GetModel()->index(0, 1).data(LogServerMultiSelectForm::ROLE_ID).toInt(), 0);
    QCOMPARE(form.GetSelectedServerIds(), QString());
}

void TestLogBatch::selectedIdsCountHiddenRows()
{
    QVERIFY(LoadServers());
    const QList<RecServerSrc> servers = GlobalStore::GetSrcList()->GetAllRecServerSrcs();
    // Rows 0, 1 and 2 are ticked below: the local host and two recording servers.
    QVERIFY2(servers.size() >= 2, "the test data lists at least two recording servers");
    LogServerMultiSelectForm form(nullptr);
    form.show();
    form.FillServerList();
    QCOMPARE(form.GetModel()->rowCount(), servers.size() + 1);
    QStandardItemModel* model = form.GetModel();
    Tick(model, 0, 1, true);
    Tick(model, 1, 1, true);
    Tick(model, 2, 1, true);
    // The ids come from the model's rows and not from the store's list, so the expected order is
    // the row order. Servers with ids 1 and 2 would give "0,1,2".
    const QString expected = QStringLiteral("0,%1,%2")
                                 .arg(model->index(1, 1).data(LogServerMultiSelectForm::ROLE_ID).toInt())
                                 .arg(model->index(2, 1).data(LogServerMultiSelectForm::ROLE_ID).toInt());
    // The keyword empties the proxy while the source model keeps its rows, and the selected ids
    // are still the three ticked ones.
    form.GetSearch()->setText(QStringLiteral("no server has this name"));
    QVERIFY(form.IsHintShown());
    QCOMPARE(form.GetProxy()->rowCount(), 0);
    QCOMPARE(form.GetSelectedServerIds(), expected);
    form.GetSearch()->setText(QString());
    QVERIFY(!form.IsHintShown());
    QCOMPARE(form.GetProxy()->rowCount(), model->rowCount());
    // The keyword and the mode survive a rebuild; the ticks do not.
    form.SlotSetFormMode(1);
    form.FillServerList();
    QCOMPARE(form.GetMode(), 1);
    QCOMPARE(form.GetSelectedServerIds(), QString());
}

// Mode 1 emits SigToggleEdit(false) and mode 0 emits it with true, one signal for each change.
void TestLogBatch::previewModeIsReadOnly()
{
    LogServerMultiSelectForm form(nullptr);
    QSignalSpy toggled(&form, &LogServerMultiSelectForm::SigToggleEdit);
    form.SlotSetFormMode(1);
    form.SlotSetFormMode(0);
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(toggled.at(0).first().toBool(), false);
    QCOMPARE(toggled.at(1).first().toBool(), true);
}

void TestLogBatch::applyControlsEnable()
{
    LogSettingsEditForm form(nullptr);
    QAbstractItemModelTester tester(form.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const LogTypeMap source = BatchSource();
    form.FillLogTypes(&source);
    QStandardItemModel* model = form.GetModel();
    // The key is the group and the type number: logGrp 2 and TQLogType 9 give "2_9".
    const int lost = form.FindKeyRow(QStringLiteral("2_9"));
    QVERIFY(lost >= 0);
    // Roles 258 and 3144 are true as long as the type is not applied, and turn false once it is.
    QVERIFY(model->index(lost, 0).data(258).toBool());
    QVERIFY(model->index(lost, 2).data(3144).toBool());
    // The source has this type enabled, yet the cell starts at false: the source's value is not
    // taken over.
    QCOMPARE(model->index(lost, 2).data().toBool(), false);
    QCOMPARE(BatchJson(form.BuildBatchData()), QStringLiteral("[]"));
    Tick(model, lost, 1, true);
    form.SlotApplyEvent(model->index(lost, 1));
    QVERIFY(!model->index(lost, 0).data(258).toBool());
    QVERIFY(!model->index(lost, 2).data(3144).toBool());
    // Applied but not enabled: the type is switched off.
    QCOMPARE(BatchJson(form.BuildBatchData()), QStringLiteral(R"([{"TQLogType":9,"enable":0}])"));
    // A change in the enable column reaches the batch without a slot call, unlike one in the apply
    // column.
    Tick(model, lost, 2, true);
    QCOMPARE(BatchJson(form.BuildBatchData()), QStringLiteral(R"([{"TQLogType":9,"enable":1}])"));
    // Taking the apply tick away also resets enable, from the true set above to false, and the
    // type leaves the batch.
    Tick(model, lost, 1, false);
    form.SlotApplyEvent(model->index(lost, 1));
    QCOMPARE(model->index(lost, 2).data().toBool(), false);
    QVERIFY(model->index(lost, 2).data(3144).toBool());
    QCOMPARE(BatchJson(form.BuildBatchData()), QStringLiteral("[]"));
}

void TestLogBatch::applyAllAndGroupFilterKeepTicks()
{
    LogSettingsEditForm form(nullptr);
    const LogTypeMap source = BatchSource();
    form.FillLogTypes(&source);
    QStandardItemModel* model = form.GetModel();
    // Not each row can be applied; those that can hold true in role 257 of the apply column.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data(257).toBool())
            Tick(model, row, 1, true);
    form.SlotApplyAll(1);
    // The type without an integer "TQLogType" is left out; order is the model's.
    QCOMPARE(BatchJson(form.BuildBatchData()),
             QStringLiteral(R"([{"TQLogType":3,"enable":0},{"TQLogType":9,"enable":0},{"TQLogType":10,"enable":0}])"));
    UlvoComboBox* filter = form.GetGroupFilter();
    const int camera = filter->findData(2);
    // A missing group gives -1, and index 0 is ruled out as well, so the filter really moves to
    // another entry.
    QVERIFY(camera > 0);
    filter->setCurrentIndex(camera);
    QVERIFY(!form.GetProxy()->IsGroupShown(QStringLiteral("1")));
    // The batch is built from the model and not from the filtered view: type 3, in the hidden
    // group, still counts. The "u" matches the unsigned type of Json::Value::size(), as QCOMPARE
    // needs equal types.
    QCOMPARE(form.BuildBatchData().size(), 3u);
}

void TestLogBatch::wizardSendsOneBatch()
{
    // The wizard has no parent and deletes itself at the end; the QPointer turns null then, which
    // the last check waits for.
    QPointer<LogBatchEditWizard> wizard = new LogBatchEditWizard;
    wizard->SetSettingsSource(BatchSource());
    QSignalSpy finished(wizard.data(), &UlvoWizard::SigFinished);
    wizard->show();
    LogSettingsEditForm* form = wizard->GetSettingsPage()->GetForm();
    QTRY_VERIFY_WITH_TIMEOUT(form->GetModel()->rowCount() > 0, 10000);
    int result = -1;
    // With nothing applied the page answers HANDLED. The server page below does the same with no
    // server ticked.
    wizard->GetSettingsPage()->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    const int lost = form->FindKeyRow(QStringLiteral("2_9"));
    Tick(form->GetModel(), lost, 1, true);
    form->SlotApplyEvent(form->GetModel()->index(lost, 1));
    wizard->SlotNext();
    LogServerMultiSelectForm* servers = wizard->GetServerPage()->GetForm();
    QTRY_VERIFY_WITH_TIMEOUT(servers->GetModel()->rowCount() >= 1, 10000);
    wizard->GetServerPage()->ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::HANDLED));
    // Row 0 is the local host with id 0, which becomes "hbIds" "0" in the request.
    Tick(servers->GetModel(), 0, 1, true);
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("BatSetSetting"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.first().toObject()["params"].toObject();
    QCOMPARE(params["hbIds"].toString(), QStringLiteral("0"));
    // Applied but not enabled, so type 9 is sent with enable 0. The extra parentheses keep the
    // commas within the braces from splitting the macro's arguments.
    QCOMPARE(params["data"].toArray(), (QJsonArray{QJsonObject{{"TQLogType", 9}, {"enable", 0}}}));
    QTRY_VERIFY_WITH_TIMEOUT(!wizard, 10000);
}

QObject* NewTestLogBatch()
{
    // Created without a parent, so the caller owns it.
    return new TestLogBatch;
}

#include "TestLogBatch.moc"
