// The cardholder editor over the test server: its checks, the record it saves, the access
// rules it keeps when their list fails, and the server's refusals.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderDates.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"
#include "gui/Widget/Photo/UlvoPhotoWidget.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditInfo.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditor.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include "gui/Grid/UlvoProxyModel.h"
#include "tests/gui/UlvoTestMsgBoxes.h"
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QImage>
#include <QAbstractButton>
#include <QtTest>
#include <memory>

#include <time.h>

namespace {
// Requests are looked up by api and method together, so the fixtures set in init() and the lookups
// in EditorRequests() have to share this exact text.
const char* kEditorApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// Asks the test server for the requests it recorded for one method of the editor's API. Tests use
// it in two ways: a list that is no longer empty ends a wait, and a list that stays empty shows
// that nothing was sent.
QJsonArray EditorRequests(const char* method)
{
    return StoreTest::Server().Requests(kEditorApi, QLatin1String(method));
}

// The one record of the last save, read back from its "arrayJson" text.
QJsonObject SavedRecord()
{
    // The newest call is the one read. With no call there is an empty object, from which each
    // member reads as an empty text, 0 or false.
    const QJsonArray calls = EditorRequests("SaveCardHolder");
    if (calls.isEmpty())
        return QJsonObject();
    // The parameter is accepted as JSON text, which is parsed here, or as an array that is already
    // JSON, so the tests do not depend on how the request was encoded.
    const QJsonValue value = calls.last().toObject().value("params").toObject().value("arrayJson");
    const QJsonArray array =
        value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).array() : value.toArray();
    // The editor saves one cardholder at a time. A list of two gives an empty object instead of
    // its first record, so a test that expects a value in it fails.
    return array.size() == 1 ? array.first().toObject() : QJsonObject();
}

// The cardholder most tests edit. Her two rule members run in parallel: id 1 goes with Staff and 3
// with Lab, matching Rules(). Tests lean on these values: PIN 1234 is typed back in
// closeAsksAboutLostChanges() and card 111 is the "own card" row.
QJsonObject Ann()
{
    return QJsonObject{{"id", 1},
                       {"name", "Ann Lee"},
                       {"first_name", "Ann"},
                       {"last_name", "Lee"},
                       {"pin", "1234"},
                       {"card_num", "111"},
                       {"acsrule_ids", "1,3"},
                       {"acsrule_name_list", "Staff,Lab"},
                       {"department", "Ops"},
                       {"photo_name", ""}};
}

// The order 1, 3, 7 matters: it is the order in which ticked ids are expected back. Rule 7 is one
// Ann does not hold, and 42, used in unlistedRuleStays(), is left out on purpose of that test.
QJsonArray Rules()
{
    return QJsonArray{QJsonObject{{"id", 1}, {"name", "Staff"}}, QJsonObject{{"id", 3}, {"name", "Lab"}},
                      QJsonObject{{"id", 7}, {"name", "Night"}}};
}

// Returns the first message box on screen, or null. Hidden ones are passed over, so a box that was
// closed but still exists is not taken for an answer the editor has just given.
UlvoMsgWidget* EditorBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

void CloseEditorBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

// Sets a rule's tick by its id, since row numbers depend on the list's order. The id is read from
// column 1 under role 257, and the tick is the display value of that same cell.
void Tick(DoorCardholderEditRule* page, int id, bool on)
{
    QStandardItemModel* model = page->GetModel();
    // An id without a row changes nothing and reports nothing, so callers pass ids that Rules()
    // lists.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data(257).toInt() == id)
            model->setData(model->index(row, 1), on, Qt::DisplayRole);
}
} // namespace

// Each test gets a fresh server state from init(), opens a real editor on Ann with Open(), types
// into its pages and calls SlotCheckSave() or SlotCheckClose(). The result is then read from three
// places: the signals, the widgets and the requests the server recorded. Saving is asynchronous,
// so a test waits for a signal or a request before it compares.
class TestDoorCardholderEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleFollowsTheSavedName();
    void nothingChangedSendsNothing();
    void photoDeleteOnlyWithAPhoto();
    void savedRecordKeepsUntouchedMembers();
    void ruleIdsWithEmptyParts();
    void failedRuleListKeepsTheRules();
    void unlistedRuleStays();
    void nameChecks_data();
    void nameChecks();
    void credentialChecks_data();
    void credentialChecks();
    void validDaysRoundTrip_data();
    void validDaysRoundTrip();
    void duplicateReplyReloads();
    void closeAsksAboutLostChanges();
    void typedCredentialsStayOutOfTheLog();

private:
    // Returns null when the server refuses the records or the lists do not arrive in time, so
    // callers wrap it in QVERIFY. The fixture keeps ownership.
    DoorCardholderEditor* Open(const QJsonObject& holder = Ann());
    // Built by Open() or by the test itself, and dropped in cleanup() before Model.
    std::unique_ptr<DoorCardholderEditor> Editor;
    // Holds the single row whose index is given to LoadCardholder(), so it has to live as long as
    // the editor works with that index.
    std::unique_ptr<QStandardItemModel> Model;
};

void TestDoorCardholderEditor::initTestCase()
{
    // The server is started once for the class. When this fails, QtTest runs none of the tests.
    QVERIFY(StoreTest::Start());
}

void TestDoorCardholderEditor::init()
{
    // The user's privilege is in place before any editor is built, so an editor already finds it
    // while it is being constructed.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // Tests such as nothingChangedSendsNothing() expect an empty request list, so they rely on
    // this reset to drop what an earlier test sent. It has to come before the fixtures, which are
    // added anew for each test.
    QVERIFY(StoreTest::Server().Reset());
    // The list, the save and the last card are answered by one handler name, so a saved record and
    // the list that is read afterwards come from the same place.
    for (const char* method : {"EnumCardHolder", "SaveCardHolder", "RetrieveLastCard"})
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kEditorApi}, {"method", method}, {"handler", "cardholder"}}));
    QVERIFY(
        StoreTest::Server().AddFixture(QJsonObject{{"api", kEditorApi}, {"method", "Enum"}, {"handler", "door_enum"}}));
    // The access rules have a handler of their own, which lets failedRuleListKeepsTheRules() break
    // that list alone while the cardholders still load.
    QVERIFY(StoreTest::Server().AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "EnumAccessRule"}, {"handler", "door_rules"}}));
    // Control() answers with a null value when it fails, hence the negated isNull() here and in
    // the tests. One controller and the three rules are the site the editor sees.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-site"),
                          QJsonObject{{"controllers", QJsonArray{QJsonObject{{"id", 1}}}}, {"rules", Rules()}})
                 .isNull());
}

void TestDoorCardholderEditor::cleanup()
{
    // Boxes are closed first, while the editor that opened them still exists.
    CloseEditorBoxes();
    // The editor goes before the model, because it was loaded from an index into that model.
    Editor.reset();
    Model.reset();
    // Objects released with deleteLater() wait for an event loop, and none runs between tests.
    // Sending the deferred deletions here keeps a leftover window from being found by EditorBox()
    // in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Puts the given cardholder and Bob on the server, hands the same cardholder to the editor as a
// model row, and waits for both of the editor's lists. When it returns, the pages can be edited
// and the checks against other cardholders have their data.
DoorCardholderEditor* TestDoorCardholderEditor::Open(const QJsonObject& holder)
{
    // Bob is the other person for the duplicate checks: his name, card 222 and raw value "ab" are
    // what the rows of nameChecks_data() and credentialChecks_data() run into.
    QJsonObject other{{"id", 2}, {"first_name", "Bob"}, {"last_name", "Ray"}, {"card_num", "222"}, {"card_raw", "ab"}};
    if (StoreTest::Server()
            .Control(QStringLiteral("cardholder-site"), QJsonObject{{"cardholders", QJsonArray{holder, other}}})
            .isNull())
        return nullptr;
    // The record crosses from Qt's JSON to Json::Value as text, since CreateItem() takes the
    // latter.
    Json::Value record;
    StoreTest::J(QString::fromUtf8(QJsonDocument(holder).toJson())).swap(record);
    Model.reset(new QStandardItemModel);
    Model->appendRow(DoorCardholder::CreateItem(record));
    Editor.reset(new DoorCardholderEditor);
    Editor->show();
    Editor->LoadCardholder(Model->index(0, 0));
    // Two records are expected, the given holder and Bob. Going on before they are there would let
    // a duplicate name or card pass, as there would be nothing to compare it with.
    if (!StoreTest::WaitFor([this] {
            return Editor->GetRuleTab()->IsLoaded() && !Editor->GetStore()->IsLoading() &&
                   Editor->GetStore()->GetRecords().size() == 2;
        }))
        return nullptr;
    return Editor.get();
}

void TestDoorCardholderEditor::titleFollowsTheSavedName()
{
    QVERIFY(Open());
    // The fixed part of the title is looked up and not spelled out, so the test holds in whatever
    // language the texts are loaded.
    const QString prefix = GetTextByKey(QStringLiteral("axis_access_controller_edit_card_holder")) + " - ";
    QCOMPARE(Editor->GetHeader()->GetTitle(), QString(prefix + QStringLiteral("Ann Lee")));
    Editor->GetInfoTab()->GetField(DoorCardholderEditInfo::FIRST_NAME)->setText("Anna");
    // The spy is set up before the save, so the signal is counted however early it comes.
    QSignalSpy saved(Editor.get(), &DoorCardholderEditor::SigSaved);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.size() == 1; }));
    // Only the first name was typed, so "Anna" joins the untouched "Lee". The next line checks
    // that the same joined name was sent as the "name" member.
    QCOMPARE(Editor->GetHeader()->GetTitle(), QString(prefix + QStringLiteral("Anna Lee")));
    QCOMPARE(SavedRecord().value("name").toString(), QStringLiteral("Anna Lee"));
    // After a save the typed values are the stored ones, so the editor has nothing left to lose.
    QVERIFY(!Editor->IsDirty());
}

void TestDoorCardholderEditor::nothingChangedSendsNothing()
{
    QVERIFY(Open());
    // The editor was loaded and not touched, so the save ends with a status text and no request.
    Editor->SlotCheckSave();
    QCOMPARE(Editor->GetBottomBar()->GetStatusWidget()->GetText(),
             UlvoStatusWidget::StatusCodeText(STATUS_NOTHING_CHANGED));
    // That something does not happen cannot be waited for, so a stray request is given some time
    // to arrive before the list is checked.
    StoreTest::Settle(200);
    QVERIFY(EditorRequests("SaveCardHolder").isEmpty());
}

// Delete removes a shown photo; with the default image there is nothing to delete.
void TestDoorCardholderEditor::photoDeleteOnlyWithAPhoto()
{
    // The page is built on its own, without an editor or a server: the button's state follows from
    // the page's data alone.
    DoorCardholderEditInfo info(nullptr);
    QAbstractButton* remove = info.GetDeleteButton();
    QVERIFY2(!remove->isEnabled(), "a new cardholder has no photo");
    // A photo name that is not empty is what makes the button usable.
    info.SetData(
        {{DoorCardholder::ROLE_PHOTO_NAME, QStringLiteral("ann.png")}, {DoorCardholder::ROLE_PHOTO_TMSTMP, qint64(5)}});
    QVERIFY(remove->isEnabled());
    // The click only marks the photo as removed on the page. That is why Revert() below can bring
    // it back and enable the button again.
    remove->click();
    QVERIFY(!remove->isEnabled());
    info.Revert();
    QVERIFY(remove->isEnabled());
    info.SetData({{DoorCardholder::ROLE_PHOTO_NAME, QString()}});
    QVERIFY(!remove->isEnabled());
    // LoadFile() reads from disk, so a small real image is written first; QImage picks the PNG
    // format from the file's suffix.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("face.png"));
    QImage face(16, 12, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    QVERIFY(face.save(file));
    QVERIFY(info.GetPhotoWidget()->LoadFile(file));
    // A photo that was just chosen can be removed as well, even though the cardholder has no
    // stored one.
    QVERIFY(remove->isEnabled());
}

void TestDoorCardholderEditor::savedRecordKeepsUntouchedMembers()
{
    QVERIFY(Open());
    // One member is changed from "Ops", and the rest of the record has to go out with it as it was
    // loaded.
    Editor->GetInfoTab()->GetField(DoorCardholderEditInfo::DEPARTMENT)->setText("Security");
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([] { return !EditorRequests("SaveCardHolder").isEmpty(); }));
    const QJsonObject saved = SavedRecord();
    QCOMPARE(saved.value("id").toInt(), 1);
    QCOMPARE(saved.value("department").toString(), QStringLiteral("Security"));
    QCOMPARE(saved.value("pin").toString(), QStringLiteral("1234"));
    QCOMPARE(saved.value("acsrule_ids").toString(), QStringLiteral("1,3"));
    QCOMPARE(saved.value("acsrule_name_list").toString(), QStringLiteral("Staff,Lab"));
    // The photo was not touched, so the request neither asks for its removal nor carries image
    // data.
    QCOMPARE(saved.value("del_photo").toBool(), false);
    QVERIFY(!saved.contains("photo"));
    // Ann() has none of these members, so finding them shows that the editor fills them in by
    // itself. Only their presence is checked, and a failure names the missing key.
    for (const char* key :
         {"status", "blocked", "last_access", "photo_tmstmp", "enable_long_access_time", "valid_until"})
        QVERIFY2(saved.contains(key), key);
}

// An edit sends the cardholder as one JSON text: the credentials typed reach the server, and
// the request's line in the debug log shows none of them.
void TestDoorCardholderEditor::typedCredentialsStayOutOfTheLog()
{
    QVERIFY(Open());
    // Capturing starts before the save and at the level given here, so that the request's own line
    // is in the text.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
    // The order is the page's field order counted from 0, and it must match the keys array below.
    // Each value passes its field's check, digits for the first three and lower-case hex for the
    // last, or the save would stop at the form.
    const QStringList typed{"730519", "8642", "97531864", "ab12cd34ef"};
    DoorCardholderEditCredential* page = Editor->GetCredentialTab();
    for (int field = 0; field < typed.size(); ++field)
        page->GetField(DoorCardholderEditCredential::FIELD(field))->setText(typed.at(field));
    QSignalSpy saved(Editor.get(), &DoorCardholderEditor::SigSaved);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return saved.size() == 1; }));
    const QJsonObject record = SavedRecord();
    const char* const keys[] = {"pin", "facility_code", "card_num", "card_raw"};
    // This comes before the log is looked at: values that never reached the server would be
    // missing from the log for the wrong reason. Going through QVariant accepts a member sent as a
    // number as well as one sent as text.
    for (int field = 0; field < typed.size(); ++field)
        QCOMPARE(record.value(QLatin1String(keys[field])).toVariant().toString(), typed.at(field));
    const QString text = log.Text();
    // The request's line has to be there, otherwise an empty log would pass the loop below. A
    // failure prints the last 2000 characters of the log.
    QVERIFY2(text.contains(QStringLiteral("SaveCardHolder")), qPrintable(text.right(2000)));
    for (const QString& secret : typed)
        QVERIFY2(!text.contains(secret), qPrintable(secret));
}

void TestDoorCardholderEditor::ruleIdsWithEmptyParts()
{
    // An empty part is read as 0 and keeps its place, so position 2 of "3,,7" still belongs to
    // "Night" in "Lab,,Night".
    QCOMPARE(DoorCardholderEditRule::ParseIds(QStringLiteral("3,,7")), (QList<int>{3, 0, 7}));
    QJsonObject holder = Ann();
    holder.insert("acsrule_ids", "3,,7");
    holder.insert("acsrule_name_list", "Lab,,Night");
    QVERIFY(Open(holder));
    DoorCardholderEditRule* rules = Editor->GetRuleTab();
    // No rule has the id 0, so the empty part ticks nothing and is not among the committed ids
    // either.
    QCOMPARE(rules->GetTickedIds(), (QList<int>{3, 7}));
    QCOMPARE(rules->GetCommittedIds(), (QSet<int>{3, 7}));
    // Dropping the empty part on loading is not an edit by the user.
    QVERIFY(!rules->IsDirty());
    // The tester watches the proxy through the ticks below and turns a broken model signal or
    // index into a test failure.
    QAbstractItemModelTester tester(rules->GetProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Ticks come back in the server's order, not the order they were made.
    Tick(rules, 7, false);
    // Rule 7 is cleared and set again around this tick, so the order of the ticks is 3, 1, 7 while
    // the expected text is 1,3,7.
    Tick(rules, 1, true);
    Tick(rules, 7, true);
    QVERIFY(rules->IsDirty());
    // The first pair holds the ids and the second the names, both in the same order, so that each
    // name stays with its id.
    const auto values = rules->GetValues();
    QCOMPARE(values.at(0).second.toString(), QStringLiteral("1,3,7"));
    QCOMPARE(values.at(1).second.toString(), QStringLiteral("Staff,Lab,Night"));
    // With nothing ticked the editor still saves: a cardholder may hold no rule.
    for (int id : {1, 3, 7})
        Tick(rules, id, false);
    QVERIFY(rules->IsDefault());
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([] { return !EditorRequests("SaveCardHolder").isEmpty(); }));
    // An empty text is how "no rules" is sent. It is a real choice here, unlike in
    // failedRuleListKeepsTheRules().
    QCOMPARE(SavedRecord().value("acsrule_ids").toString(), QString());
}

void TestDoorCardholderEditor::failedRuleListKeepsTheRules()
{
    // The failure is set before the editor loads, because the rule list is requested while the
    // cardholder is loaded. This test cannot use Open(), which waits for a rule list that is
    // loaded.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "EnumAccessRule"}, {"code", 400}})
                 .isNull());
    QJsonObject other{{"id", 2}, {"first_name", "Bob"}};
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"), QJsonObject{{"cardholders", QJsonArray{Ann(), other}}})
                 .isNull());
    Json::Value record = StoreTest::J(QString::fromUtf8(QJsonDocument(Ann()).toJson()));
    Model.reset(new QStandardItemModel);
    Model->appendRow(DoorCardholder::CreateItem(record));
    Editor.reset(new DoorCardholderEditor);
    Editor->show();
    Editor->LoadCardholder(Model->index(0, 0));
    // The failure is told.
    QVERIFY(StoreTest::WaitFor([] { return EditorBox() != nullptr; }));
    // The cardholders still have to arrive, since the save's duplicate checks need them.
    QVERIFY(StoreTest::WaitFor([this] { return Editor->GetStore()->GetRecords().size() == 2; }));
    // A page without its list offers no values at all, so the editor has nothing to put over the
    // rule members of the loaded record.
    QVERIFY(!Editor->GetRuleTab()->IsLoaded());
    QVERIFY(Editor->GetRuleTab()->GetValues().isEmpty());
    // An edit on another page is needed, or the save would end as "nothing changed" and send no
    // request.
    Editor->GetInfoTab()->GetField(DoorCardholderEditInfo::TITLE)->setText("Lead");
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([] { return !EditorRequests("SaveCardHolder").isEmpty(); }));
    // The rules go back as they were, not as "no rules".
    QCOMPARE(SavedRecord().value("acsrule_ids").toString(), QStringLiteral("1,3"));
    QCOMPARE(SavedRecord().value("acsrule_name_list").toString(), QStringLiteral("Staff,Lab"));
}

void TestDoorCardholderEditor::unlistedRuleStays()
{
    QJsonObject holder = Ann();
    // Rule 42 is held by the cardholder but is not in Rules(), so the page has no row that could
    // show it.
    holder.insert("acsrule_ids", "3,42");
    holder.insert("acsrule_name_list", "Lab,Vault");
    QVERIFY(Open(holder));
    QCOMPARE(Editor->GetRuleTab()->GetTickedIds(), QList<int>{3});
    // Ticking another rule makes the page send its own values and not the loaded ones. Only then
    // does it matter that the page remembers rule 42.
    Tick(Editor->GetRuleTab(), 1, true);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([] { return !EditorRequests("SaveCardHolder").isEmpty(); }));
    // The listed ticks come first in the server's order, 1 and 3, and the unlisted 42 follows. The
    // names run in the same order.
    QCOMPARE(SavedRecord().value("acsrule_ids").toString(), QStringLiteral("1,3,42"));
    QCOMPARE(SavedRecord().value("acsrule_name_list").toString(), QStringLiteral("Staff,Lab,Vault"));
}

void TestDoorCardholderEditor::nameChecks_data()
{
    // The rows are judged against the two cardholders Open() puts on the server: Ann Lee, who is
    // being edited, and Bob Ray.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    // The edited cardholder is on the server too, and must not count as a duplicate of herself.
    QTest::newRow("own name") << "Ann"
                              << "Lee"
                              << "" << true;
    // One of the two names is enough.
    QTest::newRow("first name only") << "Ann"
                                     << ""
                                     << "" << true;
    QTest::newRow("no name") << ""
                             << ""
                             << "" << false;
    QTest::newRow("another's name") << "Bob"
                                    << "Ray"
                                    << "" << false;
    // Names are compared with their case, so "bob" is someone other than "Bob".
    QTest::newRow("name case differs") << "bob"
                                       << "Ray"
                                       << "" << true;
    // The name is Ann's own and passes, so the e-mail alone makes the row fail.
    QTest::newRow("bad e-mail") << "Ann"
                                << "Lee"
                                << "not-an-address" << false;
}

void TestDoorCardholderEditor::nameChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, email);
    QVERIFY(Open());
    DoorCardholderEditInfo* info = Editor->GetInfoTab();
    info->GetField(DoorCardholderEditInfo::FIRST_NAME)->setText(first);
    info->GetField(DoorCardholderEditInfo::LAST_NAME)->setText(last);
    info->GetField(DoorCardholderEditInfo::EMAIL)->setText(email);
    QTEST(info->Validate(), "valid");
    // For a row that fails, the same input also goes through the editor's save, which has to stop
    // at the form and send nothing.
    QFETCH(bool, valid);
    if (!valid) {
        Editor->SlotCheckSave();
        QCOMPARE(Editor->GetBottomBar()->GetStatusWidget()->GetText(),
                 UlvoStatusWidget::StatusCodeText(STATUS_FORM_INVALID));
        StoreTest::Settle(200);
        QVERIFY(EditorRequests("SaveCardHolder").isEmpty());
    }
}

void TestDoorCardholderEditor::credentialChecks_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("valid");
    // Any one of the credentials is enough; the next row shows that none at all is refused.
    QTest::newRow("pin only") << "4711"
                              << ""
                              << "" << true;
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << false;
    QTest::newRow("letter in pin") << "47a1"
                                   << ""
                                   << "" << false;
    QTest::newRow("raw lower hex") << ""
                                   << ""
                                   << "0a1f" << true;
    // The raw value is accepted as lower-case hex only, so the same digits as in the row before
    // are refused in capitals.
    QTest::newRow("raw upper hex") << ""
                                   << ""
                                   << "0A1F" << false;
    QTest::newRow("another's card") << ""
                                    << "222"
                                    << "" << false;
    // "ab" is well-formed hex, so the row fails only because Bob holds that value.
    QTest::newRow("another's raw") << ""
                                   << ""
                                   << "ab" << false;
    // 111 is Ann's own card, which does not clash with itself.
    QTest::newRow("own card") << ""
                              << "111"
                              << "" << true;
}

void TestDoorCardholderEditor::credentialChecks()
{
    QFETCH(QString, pin);
    QFETCH(QString, card);
    QFETCH(QString, raw);
    QVERIFY(Open());
    DoorCardholderEditCredential* page = Editor->GetCredentialTab();
    // All three fields are written for each row, the empty ones too. Ann loads with a PIN and a
    // card, and these would otherwise make the "nothing" row valid.
    page->GetField(DoorCardholderEditCredential::PIN)->setText(pin);
    page->GetField(DoorCardholderEditCredential::CARD_NUM)->setText(card);
    page->GetField(DoorCardholderEditCredential::CARD_RAW)->setText(raw);
    QTEST(page->Validate(), "valid");
}

void TestDoorCardholderEditor::validDaysRoundTrip_data()
{
    // Day limits are stored as seconds and shown as dates, and the two meet in the local time
    // zone, so the same day is tried in a zone without an offset, one to the east and one to the
    // west.
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Taipei") << QByteArray("Asia/Taipei");
    // Clocks there went forward on 10 March 2024, the day under test. It has 23 hours, so an end
    // of day computed as its start plus 86400 seconds would fall into the next day.
    QTest::newRow("New York") << QByteArray("America/New_York");
}

void TestDoorCardholderEditor::validDaysRoundTrip()
{
    QFETCH(QByteArray, zone);
    // The zone belongs to the whole process, so the former value is kept and put back for the
    // tests that follow.
    const QByteArray old = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    QJsonObject holder = Ann();
    holder.insert("enable_valid_until", true);
    // Computed after the zone was switched, since the end of a day depends on it. JSON numbers are
    // doubles in Qt, which hold such a count of seconds exactly.
    holder.insert("valid_until", double(CardholderDates::EndOfDay(QDate(2024, 3, 10))));
    holder.insert("valid_from", 0);
    // Results are gathered in flags from here on. QVERIFY returns at once when it fails, which
    // would leave the process in the wrong time zone.
    const bool opened = Open(holder) != nullptr;
    bool ok = opened;
    if (opened) {
        DoorCardholderEditCredential* page = Editor->GetCredentialTab();
        // The stored end of the day reads as that day; the unset start shows the same day.
        ok = page->GetValidUntilDate()->GetDate() == QDate(2024, 3, 10) &&
             page->GetValidFromDate()->GetDate() == QDate(2024, 3, 10) && !page->GetValidFromBox()->isChecked() &&
             !page->GetValidFromDate()->isEnabled();
        // A changed start while its box is clear does not count as a change.
        page->GetValidFromDate()->SetDate(QDate(2024, 3, 1));
        ok = ok && !page->IsDirty();
        // With the box ticked, the start set above counts and is sent as the midnight that begins
        // 1 March.
        page->GetValidFromBox()->setChecked(true);
        const auto values = page->GetValues();
        for (const auto& value : values) {
            if (value.first == "valid_from")
                ok = ok && value.second.toLongLong() == QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
            // The end is the last second of 10 March, computed as midnight of 11 March minus one
            // second, which is right for a 23-hour day as well.
            if (value.first == "valid_until")
                ok = ok &&
                     value.second.toLongLong() == QDateTime(QDate(2024, 3, 11), QTime(0, 0)).toSecsSinceEpoch() - 1;
        }
    }
    qputenv("TZ", old);
    // qgetenv() gives an empty array for a variable that is not set. An empty TZ is read as UTC,
    // not as the system's zone, so in that case the variable is removed.
    if (old.isEmpty())
        qunsetenv("TZ");
    // The C library is told about the restored zone before a check below can leave the function.
    tzset();
    QVERIFY(opened);
    QVERIFY(ok);
}

void TestDoorCardholderEditor::duplicateReplyReloads()
{
    QVERIFY(Open());
    // The server will refuse the save with code 519, which the editor answers with a reload and
    // not just a message.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "SaveCardHolder"}, {"code", 519}})
                 .isNull());
    Editor->GetInfoTab()->GetField(DoorCardholderEditInfo::TITLE)->setText("Lead");
    QSignalSpy refresh(Editor.get(), &DoorCardholderEditor::SigRefresh);
    // Opening the editor has already loaded the list, so only a growing count shows the reload.
    const int loads = EditorRequests("EnumCardHolder").size();
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return refresh.size() == 1; }));
    QVERIFY(StoreTest::WaitFor([&] { return EditorRequests("EnumCardHolder").size() > loads; }));
    QVERIFY(EditorBox());
    // The input stays and is still unsaved.
    QCOMPARE(Editor->GetInfoTab()->GetField(DoorCardholderEditInfo::TITLE)->text(), QStringLiteral("Lead"));
    QVERIFY(Editor->IsDirty());
}

void TestDoorCardholderEditor::closeAsksAboutLostChanges()
{
    QVERIFY(Open());
    Editor->GetCredentialTab()->GetField(DoorCardholderEditCredential::PIN)->setText("9999");
    Editor->SlotCheckClose();
    UlvoMsgWidget* box = EditorBox();
    QVERIFY(box);
    // Answering No keeps the editor open with the typed PIN still in its field.
    emit box->SigNoClicked();
    box->close();
    QVERIFY(Editor->isVisible());
    QCOMPARE(Editor->GetCredentialTab()->GetField(DoorCardholderEditCredential::PIN)->text(), QStringLiteral("9999"));
    // Typing the loaded PIN back leaves nothing changed, so this close goes through without a
    // question.
    Editor->GetCredentialTab()->GetField(DoorCardholderEditCredential::PIN)->setText("1234");
    Editor->SlotCheckClose();
    QVERIFY(!Editor->isVisible());
}

// The class is defined in this source file, so code elsewhere can create the test only through
// this function. The object has no parent, and the caller takes it over.
QObject* NewTestDoorCardholderEditor()
{
    return new TestDoorCardholderEditor;
}

#include "TestDoorCardholderEditor.moc"
