// The add-cardholder wizard over the test server: the walk through its pages, the object
// "AddCardHolder" carries with an existing and with a new access rule, and a refused add.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditInfo.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"
#include "main/app/Door/CardholderTab/DoorCardholderWizard.h"
#include "main/app/Door/CardholderTab/DoorCardholderWizardPages.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringList>
#include <QtTest>
#include <memory>

namespace {
// init() registers the fixtures under this name and WizardRequests() filters the request log by
// it, so the calls the tests count belong to the same api as the routes that answer them.
const char* kWizardApi = "ULVO.Tarnwatch.AxisAcsCtrler";

QJsonArray WizardRequests(const char* method)
{
    return StoreTest::Server().Requests(kWizardApi, QLatin1String(method));
}

// Reads the record out of the last "AddCardHolder" call, whether "arrayJson" arrived as JSON text
// or as an array. With no call, or with an array that does not hold exactly one record, the result
// is an empty object. A check such as !contains("id") passes on that empty object too, so it needs
// a comparison of a real value beside it.
QJsonObject AddedRecord()
{
    const QJsonArray calls = WizardRequests("AddCardHolder");
    if (calls.isEmpty())
        return QJsonObject();
    const QJsonValue value = calls.last().toObject().value("params").toObject().value("arrayJson");
    const QJsonArray array =
        value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).array() : value.toArray();
    return array.size() == 1 ? array.first().toObject() : QJsonObject();
}

// The cast picks the message boxes out of the list and leaves the other widgets in it open, so a
// test can dismiss a box and go on with its wizard.
void CloseWizardBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

// The page in view is the last entry of the history; an empty history gives -1, which is no page's
// id. In these tests 1 is the credentials, 2 the choice between the rules, 3 the existing rules
// and 4 the new rule.
int CurrentId(DoorCardholderWizard* wizard)
{
    return wizard->History().isEmpty() ? -1 : wizard->History().last();
}
} // namespace

class TestDoorCardholderWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void existingRuleRun();
    void newRuleObject();
    void noOptionLeadsToTheNewRule();
    void duplicateAnswerKeepsTheWizard();
    void typedCredentialsStayOutOfTheLog();

private:
    bool OpenAndFillFirstPages(const QString& first, const QStringList& credentials);
    // Held as a member so that cleanup() destroys the wizard even when a failed QVERIFY has
    // returned from the test early.
    std::unique_ptr<DoorCardholderWizard> Wizard;
};

void TestDoorCardholderWizard::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorCardholderWizard::init()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(StoreTest::Server().Reset());
    for (const char* method : {"EnumCardHolder", "AddCardHolder"})
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kWizardApi}, {"method", method}, {"handler", "cardholder"}}));
    QVERIFY(
        StoreTest::Server().AddFixture(QJsonObject{{"api", kWizardApi}, {"method", "Enum"}, {"handler", "door_enum"}}));
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kWizardApi}, {"method", "EnumAccessRule"}, {"handler", "door_rules"}}));
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kWizardApi}, {"method", "ListDoor"}, {"handler", "door_list"}}));
    // Two rules, so that a sent "3" with "Lab" shows that the ticked rule was taken and not the
    // whole list.
    const QJsonArray rules{QJsonObject{{"id", 3}, {"name", "Lab"}}, QJsonObject{{"id", 7}, {"name", "Night"}}};
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-site"),
                          QJsonObject{{"controllers", QJsonArray{QJsonObject{{"id", 1}}}}, {"rules", rules}})
                 .isNull());
    // Exactly one cardholder: OpenAndFillFirstPages() waits until the wizard's store holds one
    // record, so another number here makes it time out.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"cardholders", QJsonArray{QJsonObject{
                                                          {"id", 1}, {"first_name", "Bob"}, {"last_name", "Ray"}}}}})
                 .isNull());
}

// Objects given to deleteLater() go when their deferred-delete events are handled. Sending those
// events here, after the boxes and the wizard are closed, keeps leftovers of one test out of the
// next one's widget searches.
void TestDoorCardholderWizard::cleanup()
{
    CloseWizardBoxes();
    Wizard.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The credentials in the order of the page's fields: PIN, facility code, card number, raw card.
bool TestDoorCardholderWizard::OpenAndFillFirstPages(const QString& first, const QStringList& credentials)
{
    Wizard.reset(new DoorCardholderWizard);
    Wizard->show();
    if (!StoreTest::WaitFor([this] { return Wizard->GetInfoPage() && Wizard->GetStore()->GetRecords().size() == 1; }))
        return false;
    // The first name is the one field filled on this page; existingRuleRun() expects it again as
    // the record's "name".
    Wizard->GetInfoPage()->GetField(DoorCardholderEditInfo::FIRST_NAME)->setText(first);
    Wizard->SlotNext();
    if (CurrentId(Wizard.get()) != 1)
        return false;
    // The position in the list is cast to the page's field enum, so the order of the strings
    // decides where they land. A list of one, such as {"4711"}, fills the PIN and leaves the other
    // fields as they are.
    for (int field = 0; field < credentials.size(); ++field)
        Wizard->GetCredentialPage()
            ->GetField(DoorCardholderEditCredential::FIELD(field))
            ->setText(credentials.at(field));
    Wizard->SlotNext();
    return CurrentId(Wizard.get()) == 2;
}

void TestDoorCardholderWizard::existingRuleRun()
{
    QVERIFY(OpenAndFillFirstPages("Ann", {"4711"}));
    // Back and forth keeps what was typed.
    Wizard->SlotPrevious();
    // Two steps back lead from page 2 over the credentials to the info page. The two SlotNext()
    // calls below retrace them, with one check of the kept text on each page.
    Wizard->SlotPrevious();
    QCOMPARE(Wizard->GetInfoPage()->GetField(DoorCardholderEditInfo::FIRST_NAME)->text(), QStringLiteral("Ann"));
    Wizard->SlotNext();
    QCOMPARE(Wizard->GetCredentialPage()->GetField(DoorCardholderEditCredential::PIN)->text(), QStringLiteral("4711"));
    Wizard->SlotNext();
    // The cast is not checked at run time; it holds because the second SlotNext() has come back to
    // page 2, the choice page.
    auto* choice = static_cast<SwitchAccessRulePage*>(Wizard->CurrentPage());
    choice->GetExistingButton()->setChecked(true);
    Wizard->SlotNext();
    QCOMPARE(CurrentId(Wizard.get()), 3);
    auto* page = static_cast<DoorCardholderWizardPage*>(Wizard->CurrentPage());
    auto* rules = static_cast<DoorCardholderEditRule*>(page->GetContent()->GetWidget());
    // The rules arrive from the server after the page is shown, and the model has no rows to tick
    // before that.
    QVERIFY(StoreTest::WaitFor([rules] { return rules->IsLoaded(); }));
    // No rule ticked: Finish is refused with a message and sends nothing.
    Wizard->SlotFinish();
    // A request that should not be sent needs time to show up; without the pause the check below
    // could pass before it reached the server.
    StoreTest::Settle(200);
    QVERIFY(WizardRequests("AddCardHolder").isEmpty());
    CloseWizardBoxes();
    QStandardItemModel* model = rules->GetModel();
    // The row is found by the rule id, held under role 257 (Qt::UserRole + 1) in column 1, and not
    // by its position, because the expected record names rule 3. Setting the display role of that
    // cell to true ticks the rule.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data(257).toInt() == 3)
            model->setData(model->index(row, 1), true, Qt::DisplayRole);
    QSignalSpy finished(Wizard.get(), &UlvoWizard::SigFinished);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return finished.size() == 1; }));
    const QJsonObject added = AddedRecord();
    // An existing rule is sent as text, "3", whereas newRuleObject() expects an array holding 0 in
    // the same member.
    QCOMPARE(added.value("acsrule_ids").toString(), QStringLiteral("3"));
    QCOMPARE(added.value("acsrule_name_list").toString(), QStringLiteral("Lab"));
    // toObject() turns a missing member into an empty object as well, so this holds whether
    // "acsrule_obj" is left out or sent empty.
    QCOMPARE(added.value("acsrule_obj").toObject(), QJsonObject());
    QCOMPARE(added.value("name").toString(), QStringLiteral("Ann"));
    QCOMPARE(added.value("pin").toString(), QStringLiteral("4711"));
    QVERIFY(!added.contains("id"));
    QVERIFY(!added.contains("photo"));
}

// Works without pages or server: the three fields the pages would report are set by hand, and the
// JSON text is read straight from BuildArrayJson().
void TestDoorCardholderWizard::newRuleObject()
{
    Wizard.reset(new DoorCardholderWizard);
    // "acsrule_name_list" stands for what a walk through the existing rules would have stored
    // before the user turned to a new rule.
    Wizard->OnFieldChanged(QStringLiteral("Cardholder"),
                           QVariantMap{{"first_name", "Ann"}, {"name", "Ann"}, {"acsrule_name_list", "Lab"}});
    Wizard->OnFieldChanged(QStringLiteral("UseExistingRule"), false);
    Wizard->OnFieldChanged(QStringLiteral("AccessRule"), QVariantMap{{"name", "Night"}, {"door_ids", "11,12"}});
    const QJsonArray array = QJsonDocument::fromJson(Wizard->BuildArrayJson().toUtf8()).array();
    QCOMPARE(array.size(), 1);
    const QJsonObject added = array.first().toObject();
    // A new rule has no id yet, so the ids are an array with the single number 0, and the rule
    // itself travels in "acsrule_obj".
    QCOMPARE(added.value("acsrule_ids").toArray(), QJsonArray{0});
    QCOMPARE(added.value("acsrule_obj").toObject(), (QJsonObject{{"name", "Night"}, {"door_ids", "11,12"}}));
    // A member an earlier path stored stays.
    QCOMPARE(added.value("acsrule_name_list").toString(), QStringLiteral("Lab"));
    QVERIFY(!added.contains("id"));
}

// Neither button of the choice page is touched here; Next then goes on to page 4 and reports
// "UseExistingRule" as false.
void TestDoorCardholderWizard::noOptionLeadsToTheNewRule()
{
    QVERIFY(OpenAndFillFirstPages("Ann", {"4711"}));
    Wizard->SlotNext();
    QCOMPARE(CurrentId(Wizard.get()), 4);
    QCOMPARE(Wizard->Field(QStringLiteral("UseExistingRule")).toBool(), false);
}

// Covers an add the server refuses with code 519: the wizard announces a refresh, loads the
// cardholders again and stays open on the rule page, so the input is not lost.
void TestDoorCardholderWizard::duplicateAnswerKeepsTheWizard()
{
    QVERIFY(OpenAndFillFirstPages("Ann", {"4711"}));
    static_cast<SwitchAccessRulePage*>(Wizard->CurrentPage())->GetExistingButton()->setChecked(true);
    Wizard->SlotNext();
    auto* page = static_cast<DoorCardholderWizardPage*>(Wizard->CurrentPage());
    auto* rules = static_cast<DoorCardholderEditRule*>(page->GetContent()->GetWidget());
    QVERIFY(StoreTest::WaitFor([rules] { return rules->IsLoaded(); }));
    // Any ticked rule will do, since Finish is refused without one; the first row is taken
    // whatever its id.
    rules->GetModel()->setData(rules->GetModel()->index(0, 1), true, Qt::DisplayRole);
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "AddCardHolder"}, {"code", 519}})
                 .isNull());
    QSignalSpy refresh(Wizard.get(), &DoorCardholderWizard::SigRefresh);
    // The wizard has already loaded the list once on opening, so the reload shows as a count above
    // this one, not as a count above zero.
    const int loads = WizardRequests("EnumCardHolder").size();
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return refresh.size() == 1; }));
    QVERIFY(StoreTest::WaitFor([&] { return WizardRequests("EnumCardHolder").size() > loads; }));
    QVERIFY(Wizard->isVisible());
    QCOMPARE(CurrentId(Wizard.get()), 3);
}

// The add carries the cardholder as one JSON text: what was typed reaches the server, and the
// request's line in the debug log shows none of it.
void TestDoorCardholderWizard::typedCredentialsStayOutOfTheLog()
{
    // The log is set up before the wizard opens, so every request of this test falls within it.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
    // Four different values in the order of the fields, so that a swap shows: index 2, "97531864",
    // has to come back under "card_num".
    const QStringList typed{"730519", "8642", "97531864", "ab12cd34ef"};
    QVERIFY(OpenAndFillFirstPages("Ann", typed));
    static_cast<SwitchAccessRulePage*>(Wizard->CurrentPage())->GetExistingButton()->setChecked(true);
    Wizard->SlotNext();
    auto* page = static_cast<DoorCardholderWizardPage*>(Wizard->CurrentPage());
    auto* rules = static_cast<DoorCardholderEditRule*>(page->GetContent()->GetWidget());
    QVERIFY(StoreTest::WaitFor([rules] { return rules->IsLoaded(); }));
    rules->GetModel()->setData(rules->GetModel()->index(0, 1), true, Qt::DisplayRole);
    QSignalSpy finished(Wizard.get(), &UlvoWizard::SigFinished);
    Wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return finished.size() == 1; }));
    const QJsonObject added = AddedRecord();
    const char* const keys[] = {"pin", "facility_code", "card_num", "card_raw"};
    // Going through QVariant compares the values as text, whether the record holds a number or a
    // string.
    for (int field = 0; field < typed.size(); ++field)
        QCOMPARE(added.value(QLatin1String(keys[field])).toVariant().toString(), typed.at(field));
    const QString text = log.Text();
    // Proves that the add was logged at all; the absence checks below would pass on an empty log
    // too.
    QVERIFY2(text.contains(QStringLiteral("AddCardHolder")), qPrintable(text.right(2000)));
    for (const QString& secret : typed)
        QVERIFY2(!text.contains(secret), qPrintable(secret));
}

// The class is defined in this .cpp, so code elsewhere gets an instance through this function. The
// object has no parent and belongs to the caller.
QObject* NewTestDoorCardholderWizard()
{
    return new TestDoorCardholderWizard;
}

#include "TestDoorCardholderWizard.moc"
