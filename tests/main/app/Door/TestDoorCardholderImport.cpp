// The cardholder import: the rows read from an upload reply, the type choice, the cell checks
// with their marks, the rows sent for each option, and the dialog over the test server (the
// multipart upload, refused and broken files, the conflict window, the import's replies and
// the list tab that opens the dialog and follows its process).
#include "UlvoTestServer.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/CompositeTableDelegate.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportChecks.h"
#include "main/app/Door/CardholderTab/DoorCardholderImportDialog.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/DoorRecords.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace DoorCardholderImport;

namespace {
// Fixtures and request lookups share this api name; ImportRequests() finds nothing if the two
// differ.
const char* kImportApi = "ULVO.Tarnwatch.AxisAcsCtrler";
// The types the four columns start with, from left to right. A test row such as "Ann,Lee,12,"
// therefore reads as first name, last name, PIN and an empty card number.
const QList<int> kImportDefaultTypes{DoorCardholder::ROLE_FIRST_NAME, DoorCardholder::ROLE_LAST_NAME,
                                     DoorCardholder::ROLE_PIN, DoorCardholder::ROLE_CARD_NUM};

// Lists the requests the server recorded for one method, oldest first, as the tests take last()
// for the newest one.
QJsonArray ImportRequests(const char* method)
{
    return StoreTest::Server().Requests(kImportApi, QLatin1String(method));
}

// The rows of a model in one text per row: a cell's mark as '.', 'I' (invalid) or 'C'
// (conflict), four cells a row, rows joined by '|'.
QString ImportMarks(const QStandardItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QString text;
        // Only the columns that come from the file are read, so each row gives four characters.
        for (int column = 0; column < FILE_COLUMNS; ++column) {
            const QStandardItem* item = model->item(row, column);
            const bool invalid = item->data(ROLE_INVALID_VALUE).toBool();
            const bool conflict = item->data(ROLE_DUPLICATE_VALUE).toBool();
            // A cell that carries both marks shows as '!'. None of the expected texts contains it,
            // so the two marks have to exclude each other.
            text += invalid && conflict ? QLatin1Char('!')
                    : invalid           ? QLatin1Char('I')
                    : conflict          ? QLatin1Char('C')
                                        : QLatin1Char('.');
        }
        rows.append(text);
    }
    return rows.join(QLatin1Char('|'));
}

// "Ann,Lee,12,|Bob,,,7" → rows of four cells.
QList<QStringList> ImportRows(const QString& text)
{
    QList<QStringList> rows;
    // Empty rows are skipped, but empty cells are kept: "Ann,Lee,1," gives four cells with the
    // last one empty, and ",,," is a row of four empty cells.
    for (const QString& row : text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        rows.append(row.split(QLatin1Char(',')));
    return rows;
}

QJsonArray SentImportList(const QJsonObject& params)
{
    // The list is accepted as JSON text or as a plain array, whichever way the request carries it.
    const QJsonValue value = params.value("importCardHdrList");
    return value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).array() : value.toArray();
}

// Returns the first message box on screen, or null. Hidden ones are skipped, so an earlier box
// that was closed is not read again.
UlvoMsgWidget* ImportOpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

QString ImportBoxText()
{
    UlvoMsgWidget* box = ImportOpenBox();
    QString text = box && box->GetTextLabel() ? box->GetTextLabel()->text() : QString();
    // Markup is taken out so that the text can be compared with the plain looked-up message.
    // Without an open box the result is an empty text.
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

void ImportCloseBoxes()
{
    // The option window is a class of its own, so it is named here beside the message box;
    // otherwise it would stay open into the next test.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<UlvoRadioOptionWindow*>(w))
            w->close();
}

// A cardholder as the server stores one, used to set up the site.
QJsonObject ImportHolder(int id, const QString& first, const QString& last, const QString& card)
{
    return QJsonObject{{"id", id}, {"first_name", first}, {"last_name", last}, {"card_num", card}};
}

// A row as the import request carries it. All four members are present, empty or not, which is
// what importList() checks on the sending side.
QJsonObject ImportRow(const QString& first, const QString& last, const QString& pin, const QString& card)
{
    return QJsonObject{{"first_name", first}, {"last_name", last}, {"pin", pin}, {"card_num", card}};
}
} // namespace

// The tests up to filePartDisposition() call the import's functions on plain data or a local
// model. The others drive a real dialog: OpenDialog() waits for the server's cardholders, Upload()
// sends a file and fills the model, the checks mark its cells, and OK either warns, opens the
// option window for conflicts or sends the rows. A successful import reports its process by signal
// and closes the dialog, while a failed one leaves the dialog and its rows in place.
class TestDoorCardholderImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Reading and checking rows.
    void readRows_data();
    void readRows();
    void typeChoice_data();
    void typeChoice();
    void checks_data();
    void checks();
    void checkMessages();
    void importList_data();
    void importList();
    void existingCardText_data();
    void existingCardText();
    void filePartDisposition_data();
    void filePartDisposition();
    // The dialog over the test server.
    void importWithConflict_data();
    void importWithConflict();
    void everyRowIgnoredSendsNothing();
    void clashesNameWhoWouldBeReplaced_data();
    void clashesNameWhoWouldBeReplaced();
    void manyClashesLeaveTheChoiceInView();
    void replaceMatchesByCardNumber_data();
    void replaceMatchesByCardNumber();
    void refusedFiles_data();
    void refusedFiles();
    void hostileFileGetsRowsOrAnError_data();
    void hostileFileGetsRowsOrAnError();
    void failedUploadKeepsRows();
    void importFailures_data();
    void importFailures();
    void invalidRowsOnlyWarn();
    void doubledTypeKeepsColumns();
    void unassignedColumnBecomesFreeText();
    void deletingATwinClearsTheOther();
    void cellEditorsFollowTheColumnTypes();
    void callsGoToTheWindowsServer();
    void tabOpensDialogAndFollowsImport();
    void importNeedsItsPrivilege();

private:
    // Returns null when the existing cards do not arrive in time. The dialog is tracked by the
    // Dialog member, so callers do not delete it.
    DoorCardholderImportDialog* OpenDialog(int serverId = 0);
    // True means that the request went out and was answered, not that the file was accepted;
    // failedUploadKeepsRows() relies on that.
    bool Upload(const QByteArray& content, const QString& fileName = QStringLiteral("staff.csv"));
    // Test files are written here. Each test gets a new directory, and the old one is removed with
    // its files.
    std::unique_ptr<QTemporaryDir> Dir;
    // The dialog deletes itself when it closes, so this has to be a pointer that turns null with
    // it. importWithConflict() waits for exactly that.
    QPointer<DoorCardholderImportDialog> Dialog;
    // Watches the dialog's model during a test, and is dropped before the dialog in cleanup().
    std::unique_ptr<QAbstractItemModelTester> Tester;
    std::unique_ptr<DoorCardholderListTab> Tab;
};

void TestDoorCardholderImport::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorCardholderImport::init()
{
    // Privileges are set before a dialog or a tab is built, since the tab decides at construction
    // whether its import entry is enabled.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // Clears the requests and failures of the test before, and has to come before the fixtures are
    // added.
    QVERIFY(StoreTest::Server().Reset());
    // All six methods use one handler name, so the list, the upload, the import and its progress
    // work on the same cardholders.
    for (const char* method : {"EnumCardHolder", "CountByCategoryCardHolder", "UploadCardHolder", "ImportCardHolder",
                               "GetActProgress", "ActProgressDone"})
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kImportApi}, {"method", method}, {"handler", "cardholder"}}));
    // The cardholders most tests clash with. Bob holds 555, and Cid's 00123 shows whether leading
    // zeros survive. At least one card is needed, because OpenDialog() waits until the set of
    // existing cards is not empty.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"cardholders", QJsonArray{ImportHolder(1, "Bob", "Ray", "555"),
                                                                 ImportHolder(2, "Cid", "Moe", "00123")}}})
                 .isNull());
    Dir.reset(new QTemporaryDir);
    QVERIFY(Dir->isValid());
}

void TestDoorCardholderImport::cleanup()
{
    ImportCloseBoxes();
    // The tester observes the dialog's model, so it goes first.
    Tester.reset();
    // After a successful import the dialog is already gone and the pointer is null. In
    // tabOpensDialogAndFollowsImport() it points to the tab's dialog, which is then deleted before
    // the tab.
    if (Dialog)
        delete Dialog.data();
    Tab.reset();
    // Windows released with deleteLater() would otherwise live into the next test, where the box
    // lookups could find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DoorCardholderImportDialog* TestDoorCardholderImport::OpenDialog(int serverId)
{
    Dialog = new DoorCardholderImportDialog(serverId);
    // Attached before the first rows arrive, so filling, marking and deleting rows are all
    // observed, and a broken model signal fails the test.
    Tester.reset(
        new QAbstractItemModelTester(Dialog->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    Dialog->show();
    // Conflict marks are judged against the server's cards, so a file uploaded before they are
    // loaded could be marked wrongly. The pointer is tested first in case the dialog goes away
    // during the wait.
    if (!StoreTest::WaitFor(
            [this] { return Dialog && !Dialog->GetStore()->IsLoading() && !Dialog->GetExistingCards().isEmpty(); }))
        return nullptr;
    return Dialog.data();
}

bool TestDoorCardholderImport::Upload(const QByteArray& content, const QString& fileName)
{
    QFile file(Dir->filePath(fileName));
    // A file that could not be written whole ends here, so a test never goes on with half its
    // content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // Closing flushes the content to disk before the dialog opens the file by its path.
    file.close();
    // A test may upload twice, so the wait looks for one request more than before and not for the
    // first one.
    const int before = ImportRequests("UploadCardHolder").size();
    Dialog->SlotFileSelected(file.fileName());
    // The request count grows when the server receives the call, and the running request returns
    // to 0 once the dialog is done with the reply. Both are needed before the rows can be read.
    return StoreTest::WaitFor(
        [&] { return ImportRequests("UploadCardHolder").size() > before && Dialog->GetRunningRequest() == 0; });
}

// ---- reading and checking rows ----

void TestDoorCardholderImport::readRows_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("rows");
    // The "\r" stands in a raw string, so it reaches the parser as a JSON escape and becomes a
    // carriage return. It is trimmed like a space, while the blanks inside "Mary Ann" and "12 34"
    // stay.
    QTest::newRow("inner space kept, ends trimmed")
        << R"({"cardHolderData": [["  Mary Ann ", "Lee\r", " 12 34\r", "007"]]})" << true << "Mary Ann,Lee,12 34,007";
    // Missing cells are added as empty ones, so later code can count on four per row.
    QTest::newRow("short row padded") << R"({"cardHolderData": [["Ann"]]})" << true << "Ann,,,";
    QTest::newRow("columns past four dropped")
        << R"({"cardHolderData": [["a","b","c","d","e","f"]]})" << true << "a,b,c,d";
    // The number, the null and the object become empty cells and only the text "9" is kept. "row"
    // and 5 are no arrays and are skipped, while the empty array still counts as a row of four
    // empty cells.
    QTest::newRow("non-text cells empty, non-array rows skipped")
        << R"({"cardHolderData": [[1, null, {"x":1}, "9"], "row", 5, []]})" << true << ",,,9|,,,";
    // A reply without a proper list is an error, which is different from a list without rows.
    QTest::newRow("no list") << R"({"rows": []})" << false << "";
    QTest::newRow("list not an array") << R"({"cardHolderData": "a,b"})" << false << "";
    QTest::newRow("not an object") << R"([["a"]])" << false << "";
}

void TestDoorCardholderImport::readRows()
{
    QFETCH(QString, reply);
    // The output starts with an old row, so the cases that expect no rows pass only if ReadRows()
    // clears what it was given.
    QList<QStringList> rows{{QStringLiteral("stale")}};
    QTEST(ReadRows(StoreTest::J(reply), &rows), "ok");
    QStringList texts;
    for (const QStringList& row : rows)
        texts.append(row.join(QLatin1Char(',')));
    QTEST(texts.join(QLatin1Char('|')), "rows");
}

void TestDoorCardholderImport::typeChoice_data()
{
    // Short names keep the rows below readable; the values are the roles the choosers offer.
    const int none = TYPE_NONE, first = DoorCardholder::ROLE_FIRST_NAME, last = DoorCardholder::ROLE_LAST_NAME,
              pin = DoorCardholder::ROLE_PIN, card = DoorCardholder::ROLE_CARD_NUM;
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<bool>>("legal");
    QTest::newRow("starting choice") << QList<int>{first, last, pin, card} << true
                                     << QList<bool>{true, true, true, true};
    // One credential column is enough, so the PIN may be left unassigned.
    QTest::newRow("PIN unassigned, card kept")
        << QList<int>{first, last, none, card} << true << QList<bool>{true, true, true, true};
    // The order of the columns is free as long as both names and one credential are there.
    QTest::newRow("card only as credential, other order")
        << QList<int>{card, none, last, first} << true << QList<bool>{true, true, true, true};
    // This choice also lacks a last name, but only the two equal columns are marked: a double is
    // reported before something missing.
    QTest::newRow("first name twice") << QList<int>{first, first, pin, card} << false
                                      << QList<bool>{false, false, true, true};
    // When a needed type is missing, no single column is to blame, so all four are marked.
    QTest::newRow("no credential") << QList<int>{first, last, none, none} << false
                                   << QList<bool>{false, false, false, false};
    // A last name column is required even though a row may leave its last name empty, as the first
    // row of checks_data() does.
    QTest::newRow("no last name") << QList<int>{first, none, pin, card} << false
                                  << QList<bool>{false, false, false, false};
}

void TestDoorCardholderImport::typeChoice()
{
    QFETCH(QList<int>, types);
    // CheckTypeChoice() writes one flag per column here, which is what the choosers show as legal
    // or not.
    QList<bool> legal;
    QTEST(CheckTypeChoice(types, &legal), "ok");
    QTEST(legal, "legal");
}

void TestDoorCardholderImport::checks_data()
{
    // The cells stand in the order of kImportDefaultTypes. The cards are those the server holds,
    // and the server's one name is Bob Ray, set in checks().
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("marks");
    const QStringList none;
    // A row needs one name and one credential, not all four cells.
    QTest::newRow("first name and PIN only pass") << "Ann,,12," << none << "....";
    QTest::newRow("letter in PIN") << "Ann,Lee,1a," << none << "..I.";
    // With both names empty, both name cells are marked, as neither alone is the wrong one. The
    // next row does the same for the two credentials.
    QTest::newRow("no name") << ",,12,5" << none << "II..";
    QTest::newRow("no credential") << "Ann,Lee,," << none << "..II";
    QTest::newRow("same name twice") << "Ann,Lee,1,|Ann,Lee,2," << none << "CC..|CC..";
    // Case and a trailing blank make a different name, so none of the three rows clashes.
    QTest::newRow("names compare exactly") << "Ann,Lee,1,|ann,Lee,2,|Ann,Lee ,3," << none << "....|....|....";
    QTest::newRow("name already on the server") << "Bob,Ray,1," << none << "CC..";
    QTest::newRow("card already on the server") << "Ann,Lee,,555" << QStringList{"555"} << "...C";
    QTest::newRow("card twice in the file") << "Ann,Lee,,77|Eve,Kim,,77" << none << "...C|...C";
    // An empty text among the server's cards must not make each row without a card a conflict.
    QTest::newRow("empty cards never clash") << "Ann,Lee,1,|Eve,Kim,2," << QStringList{""} << "....|....";
    // Cards are compared as text: 123 and 00123 are two cards, and only the second is on the
    // server.
    QTest::newRow("leading zeros are another card")
        << "Ann,Lee,,123|Eve,Kim,,00123" << QStringList{"00123"} << "....|...C";
    // This number does not fit a 32-bit integer, whose largest value is 2147483647. It can only
    // match if it is never turned into one.
    QTest::newRow("card past the int range") << "Ann,Lee,,99999999999" << QStringList{"99999999999"} << "...C";
    // A valid PIN settles the credential, so the card cell after it is not judged and "x9" gets no
    // mark.
    QTest::newRow("PIN stops the walk") << "Ann,Lee,12,x9" << none << "....";
    // Two equal cards that are invalid get the invalid mark only; a conflict is looked for among
    // valid values.
    QTest::newRow("invalid card does not clash") << "Ann,Lee,,7x|Eve,Kim,,7x" << none << "...I|...I";
    QTest::newRow("invalid names do not clash") << ",,1,|,,2," << none << "II..|II..";
    // "Ann" as a first name and "Ann" as a last name make two different name pairs.
    QTest::newRow("first and last name are two fields") << "Ann,,1,|,Ann,2," << none << "....|....";
    QTest::newRow("name on the server and twice in the file") << "Bob,Ray,1,|Bob,Ray,2," << none << "CC..|CC..";
    // These count as digits in Unicode but are not the ASCII characters 0 to 9, which are what the
    // number check accepts.
    QTest::newRow("full-width digits are no digits")
        << QString::fromUtf8("Ann,Lee,１２,|Eve,Kim,,３") << none << "..I.|...I";
}

void TestDoorCardholderImport::checks()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, cards);
    QStandardItemModel model;
    FillModel(&model, ImportRows(rows));
    // The check borrows the validator, so it is owned here and outlives both runs.
    std::unique_ptr<UlvoRegularExpressionValidator> numeric(DoorCardholder::CreateNumberValidator(nullptr));
    const NameSet names{qMakePair(QStringLiteral("Bob"), QStringLiteral("Ray"))};
    // Marks of an earlier run must not survive.
    RunChecks(&model, kImportDefaultTypes, NameSet{}, QSet<QString>{}, numeric.get());
    // The first cell of each row is marked by hand between the two runs. A row expected as "...."
    // passes only if the second run clears the mark.
    for (int row = 0; row < model.rowCount(); ++row)
        model.item(row, 0)->setData(true, ROLE_DUPLICATE_VALUE);
    RunChecks(&model, kImportDefaultTypes, names, QSet<QString>(cards.begin(), cards.end()), numeric.get());
    QTEST(ImportMarks(&model), "marks");
}

void TestDoorCardholderImport::checkMessages()
{
    QStandardItemModel model;
    // The rows bring one case each: a letter in the PIN, a row without any value, and card 5 on
    // the last two rows.
    FillModel(&model, ImportRows("Ann,Lee,1a,|,,,|Ann,Kim,,5|Eve,Kim,,5"));
    std::unique_ptr<UlvoRegularExpressionValidator> numeric(DoorCardholder::CreateNumberValidator(nullptr));
    // No names and no cards of the server are given, so the marks come from the rows alone.
    RunChecks(&model, kImportDefaultTypes, NameSet{}, QSet<QString>{}, numeric.get());
    QCOMPARE(model.item(0, 2)->toolTip(), GetTextByKey("axis_access_controller_number_only_tip"));
    // The message belongs to the marked cell only; its neighbours in the same row have none.
    QCOMPARE(model.item(0, 0)->toolTip(), QString());
    // In the empty row the name cell and the card cell get different messages, because a name and
    // a credential are missing separately.
    QCOMPARE(model.item(1, 0)->toolTip(), GetTextByKey("axis_access_controller_validation_failed_user_info"));
    QCOMPARE(model.item(1, 3)->toolTip(), GetTextByKey("axis_access_controller_validation_failed_cardnumber"));
    QCOMPARE(model.item(2, 3)->toolTip(), GetTextByKey("axis_access_controller_duplicate_card_info"));
    // A fixed cell loses its mark and its message at the next run.
    model.item(0, 2)->setData(QStringLiteral("12"), ROLE_VALUE_TEXT);
    RunChecks(&model, kImportDefaultTypes, NameSet{}, QSet<QString>{}, numeric.get());
    QCOMPARE(model.item(0, 2)->toolTip(), QString());
    QCOMPARE(model.item(0, 2)->data(ROLE_INVALID_VALUE).toBool(), false);
}

void TestDoorCardholderImport::importList_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("firstNames");
    // The first two columns are swapped and the PIN column is unassigned, to show that values are
    // taken by type and not by position.
    const QList<int> noPin{DoorCardholder::ROLE_LAST_NAME, DoorCardholder::ROLE_FIRST_NAME, TYPE_NONE,
                           DoorCardholder::ROLE_CARD_NUM};
    // Option 0 replaces existing cardholders, so the clashing row is sent as well.
    QTest::newRow("replace sends every row") << kImportDefaultTypes << 0 << QStringList{"Ann", "Eve", "Gus", "Ida"};
    // Option 1 leaves Eve out, because her card 555 is on the server. Ann and Gus have no card
    // that could clash, so they stay.
    QTest::newRow("ignore leaves the clashing row out; PIN-only rows stay")
        << kImportDefaultTypes << 1 << QStringList{"Ann", "Gus", "Ida"};
    // The second column now holds the first name, so "Lee", the second cell of "Ann,Lee", is sent
    // as the first name.
    QTest::newRow("columns in another order") << noPin << 0 << QStringList{"Lee", "Kim", "Ng", "Orr"};
}

void TestDoorCardholderImport::importList()
{
    QFETCH(QList<int>, types);
    QFETCH(int, option);
    QStandardItemModel model;
    FillModel(&model, ImportRows("Ann,Lee,12,|Eve,Kim,,555|Gus,Ng,34,|Ida,Orr,,8"));
    std::unique_ptr<UlvoRegularExpressionValidator> numeric(DoorCardholder::CreateNumberValidator(nullptr));
    // The marks have to be set before the list is built, because option 1 picks the rows by them.
    RunChecks(&model, types, NameSet{}, QSet<QString>{QStringLiteral("555")}, numeric.get());
    const Json::Value list = BuildImportList(&model, types, option);
    QStringList firstNames;
    for (const Json::Value& row : list) {
        // A row carries its four members even when a column has no type, so the server gets the
        // same shape each time.
        QCOMPARE(row.getMemberNames().size(), size_t(4));
        firstNames.append(QString::fromStdString(row["first_name"].asString()));
    }
    QTEST(firstNames, "firstNames");
    if (types == kImportDefaultTypes) {
        QCOMPARE(QString::fromStdString(list[0]["pin"].asString()), QStringLiteral("12"));
        // The type is checked along with the text, since a null Json::Value also reads as an empty
        // string. A value that is not given must be sent as an empty text.
        QVERIFY(list[0]["card_num"].isString() && list[0]["card_num"].asString().empty());
    } else {
        QVERIFY(list[0]["pin"].isString() && list[0]["pin"].asString().empty());
    }
}

void TestDoorCardholderImport::existingCardText_data()
{
    // The server's card may come as text or as a number, and both have to end as the text that a
    // file's cell is compared with.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("leading zeros") << QVariant(QStringLiteral("00123")) << "00123";
    // Text is passed on unread, so a number beyond the int range keeps its digits and leading
    // zeros stay as well.
    QTest::newRow("past int") << QVariant(QStringLiteral("99999999999")) << "99999999999";
    QTest::newRow("letters stay text") << QVariant(QStringLiteral("A1")) << "A1";
    QTest::newRow("a JSON number") << QVariant(qlonglong(4567)) << "4567";
    // A double without a fraction gives plain digits, with no ".0" that would keep it from
    // matching the file's "1234".
    QTest::newRow("a whole double") << QVariant(1234.0) << "1234";
    // A missing card becomes an empty text, which the checks never treat as a conflict.
    QTest::newRow("none") << QVariant() << "";
}

void TestDoorCardholderImport::existingCardText()
{
    QFETCH(QVariant, value);
    QTEST(ExistingCardText(value), "text");
}

void TestDoorCardholderImport::filePartDisposition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("plain") << "staff.csv" << QByteArray("form-data; name=\"cardHolderFile\"; filename=\"staff.csv\"");
    // A quote would end the file name early and a line break would begin a new header line, so
    // these characters are taken out. What is left, such as "; name=x", stays as plain text
    // between the quotes.
    QTest::newRow("quote, CR and LF dropped")
        << "a\"; name=\"x\r\nX-Evil: 1.csv"
        << QByteArray("form-data; name=\"cardHolderFile\"; filename=\"a; name=xX-Evil: 1.csv\"");
    // Letters outside ASCII go into the header as their UTF-8 bytes.
    QTest::newRow("UTF-8") << QString::fromUtf8("Ärzte.csv")
                           << QByteArray("form-data; name=\"cardHolderFile\"; filename=\"") +
                                  QString::fromUtf8("Ärzte.csv").toUtf8() + '"';
}

void TestDoorCardholderImport::filePartDisposition()
{
    QFETCH(QString, name);
    QTEST(DoorCardholderImportDialog::FilePartDisposition(name), "header");
}

// ---- the dialog over the test server ----

void TestDoorCardholderImport::importWithConflict_data()
{
    // The option is the id of the button in the option window, and "sent" is the whole list the
    // server should get for it.
    QTest::addColumn<int>("option");
    QTest::addColumn<QJsonArray>("sent");
    // The file has blanks around this name, so the expected row also shows that the trimmed value
    // is what goes out.
    const QJsonObject ann = ImportRow("Mary Ann", "Lee", "12", "");
    const QJsonObject eve = ImportRow("Eve", "Kim", "", "555");
    const QJsonObject gus = ImportRow("Gus", "Ng", "34", "");
    QTest::newRow("replace existing") << 0 << QJsonArray{ann, eve, gus};
    // Eve's card 555 belongs to Bob on the server, so she is the row that is left out.
    QTest::newRow("ignore new") << 1 << QJsonArray{ann, gus};
}

void TestDoorCardholderImport::importWithConflict()
{
    QFETCH(int, option);
    QFETCH(QJsonArray, sent);
    QVERIFY(OpenDialog());
    // The number with leading zeros is still the text the server gave.
    QCOMPARE(Dialog->GetExistingCards(), (QSet<QString>{"555", "00123"}));
    // The file has a header line, three people and an empty line, with Windows line ends. The
    // quotes in its name are there for the check of the upload's header below.
    QVERIFY(Upload("first,last,pin,card\r\n Mary Ann ,Lee,12,\r\nEve,Kim,,555\r\n\r\nGus,Ng,34,\r\n",
                   QStringLiteral("team \"A\".csv")));

    const QJsonObject call = ImportRequests("UploadCardHolder").last().toObject();
    const QJsonArray parts = call.value("multipart").toArray();
    // The file is the only part of the form, and the quotes are gone from its name as
    // filePartDisposition() expects.
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts.first().toObject().value("name").toString(), QStringLiteral("cardHolderFile"));
    QCOMPARE(parts.first().toObject().value("filename").toString(), QStringLiteral("team A.csv"));
    QCOMPARE(parts.first().toObject().value("content_type").toString(), QStringLiteral("text/csv"));
    QCOMPARE(call.value("version").toInt(), 1);

    // The header line is a row like any other: its "pin" and "card" are no digits.
    QCOMPARE(Dialog->GetModel()->rowCount(), 4);
    QCOMPARE(Dialog->GetModel()->item(1, 0)->data(ROLE_VALUE_TEXT).toString(), QStringLiteral("Mary Ann"));
    // In the header row only "pin" is marked: a PIN cell with text in it decides the credential,
    // so "card" is not judged. Eve's row is the one conflict.
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("..I.|....|...C|...."));
    // The header row is invalid and would stop OK with a warning, so it is removed as a user would
    // do it.
    Dialog->SlotDeleteItem(0, DELETE_COLUMN);
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("....|...C|...."));

    // Created before OK is pressed, because the signal comes from the reply.
    QSignalSpy started(Dialog.data(), &DoorCardholderImportDialog::SigImportProcessStart);
    Dialog->GetButton(BOTTOM_BAR_OK)->click();
    UlvoRadioOptionWindow* options = Dialog->GetOptionWindow();
    QVERIFY(options);
    QCOMPARE(options->size(), QSize(500, 250));
    // With a conflict in the rows, OK only asks. The request waits for the answer in the option
    // window.
    QVERIFY(ImportRequests("ImportCardHolder").isEmpty());
    // The button ids are the option numbers that BuildImportList() takes: 0 replaces and 1
    // ignores.
    options->GetGroup()->button(option)->setChecked(true);
    options->GetButton(BOTTOM_BAR_OK)->click();
    QVERIFY(StoreTest::WaitFor([&] { return started.size() == 1; }));
    QCOMPARE(SentImportList(ImportRequests("ImportCardHolder").last().toObject().value("params").toObject()), sent);
    // The signal carries the id of the server's process, which the list tab then uses to ask for
    // progress.
    QVERIFY(started.first().first().toInt() > 0);
    // A started import closes the dialog, and the pointer turns null once it is deleted.
    QVERIFY(StoreTest::WaitFor([this] { return Dialog.isNull(); }));
}

// The question names every clash before the operator chooses: each clashing card number with
// the file's rows that carry it and the server's cardholder that holds it (two rows on one
// number would replace one person twice), then each clashing name with the card numbers of the
// file's rows and of the server's cardholder so named (a replace matches by card number, so a
// row named like a cardholder of another card is not that cardholder). The server holds Bob Ray
// (555), Cid Moe (00123), Ann Lee (100) and Dee Ng (no card).
void TestDoorCardholderImport::clashesNameWhoWouldBeReplaced_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    // The expected lines are put together from looked-up labels, so the test compares layout and
    // values in whatever language is loaded.
    const QString c = GetTextByKey(QStringLiteral("axis_access_controller_card_num"));
    const QString h = GetTextByKey(QStringLiteral("axis_access_controller_cardholder"));
    const QString f = GetTextByKey(QStringLiteral("cam_archiving_camera_import"));
    const QString t = GetTextByKey(QStringLiteral("tq_common_tarnwatch"));
    // 555000 is not on the server, so the card line names only the file's rows. Ann Lee gets a
    // second line by name, showing that the server's Ann Lee holds card 100, while New One has no
    // clash of her own name.
    QTest::newRow("card twice in the file, one row named like a server cardholder")
        << QByteArray("Ann,Lee,,555000\r\nNew,One,,555000\r\n")
        << QStringList{QStringLiteral("%1 555000 - %2: Ann Lee, New One").arg(c, f),
                       QStringLiteral("%1 Ann Lee - %2: %3 555000; %4: %3 100").arg(h, f, c, t)};
    // The lines follow the first row of each card: 555, then 777, then 00123. Card 777 is only in
    // the file and names no one on the server, and card 9 clashes with nothing and is not listed.
    QTest::newRow("cards in the file and on the server, in the order of their rows")
        << QByteArray("New,One,,555\r\nOther,Two,,555\r\nEve,Kim,,777\r\nGus,Ng,,777\r\nJo,Ma,,00123\r\nAl,Bo,,9\r\n")
        << QStringList{QStringLiteral("%1 555 - %2: New One, Other Two; %3: Bob Ray").arg(c, f, t),
                       QStringLiteral("%1 777 - %2: Eve Kim, Gus Ng").arg(c, f),
                       QStringLiteral("%1 00123 - %2: Jo Ma; %3: Cid Moe").arg(c, f, t)};
    // The row without a card shows "--" in place of a number. Eve Kim occurs once and has no line.
    QTest::newRow("name twice in the file, one row without a card")
        << QByteArray("Al,Bo,1,\r\nAl,Bo,,9\r\nEve,Kim,,8\r\n")
        << QStringList{QStringLiteral("%1 Al Bo - %2: %3 --, %3 9").arg(h, f, c)};
    // Bob's row meets his own record, so he is listed twice: once for the card and once for the
    // name.
    QTest::newRow("the server's cardholder on her own card")
        << QByteArray("Bob,Ray,,555\r\n")
        << QStringList{QStringLiteral("%1 555 - %2: Bob Ray; %3: Bob Ray").arg(c, f, t),
                       QStringLiteral("%1 Bob Ray - %2: %3 555; %4: %3 555").arg(h, f, c, t)};
    QTest::newRow("name on the server of a cardholder without a card")
        << QByteArray("Dee,Ng,,42\r\n")
        << QStringList{QStringLiteral("%1 Dee Ng - %2: %3 42; %4: %3 --").arg(h, f, c, t)};
}

void TestDoorCardholderImport::clashesNameWhoWouldBeReplaced()
{
    QFETCH(QByteArray, file);
    // "append" keeps Bob and Cid from init() and adds two more, which makes the four names waited
    // for below.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"append", true},
                                      {"cardholders", QJsonArray{ImportHolder(3, "Ann", "Lee", "100"),
                                                                 ImportHolder(4, "Dee", "Ng", "")}}})
                 .isNull());
    QVERIFY(OpenDialog());
    // OpenDialog() waits for the cards only. Name conflicts are judged when the rows arrive, so
    // the names have to be complete before the upload.
    QVERIFY(StoreTest::WaitFor([this] { return Dialog->GetExistingNames().size() == 4; }));
    QVERIFY(Upload(file));
    Dialog->GetButton(BOTTOM_BAR_OK)->click();
    UlvoRadioOptionWindow* options = Dialog->GetOptionWindow();
    QVERIFY(options);
    // Looked up by object name, because the window has another label of the same class for its
    // notice.
    auto* details = options->findChild<UlvoWordWrapLabel*>(QStringLiteral("RadioOptionDetails"));
    QVERIFY(details);
    // The text has one line per clash, in the order expected.
    QTEST(details->GetText().split(QLatin1Char('\n')), "lines");
    // As drawn: each clash begins a line of its own, not on the end of the one before.
    QTRY_VERIFY(details->isVisible() && details->width() > 0);
    // The same text is broken into lines at the width it really has on screen, where a long clash
    // may take several.
    QStringList drawn;
    for (const UlvoWordWrapLabel::Line& line : details->LinesForWidth(details->width()))
        drawn << line.text;
    QFETCH(QStringList, lines);
    // For each clash some drawn line must be its beginning. If two clashes ran together on a line,
    // the second would begin none. Empty lines are left out because any text starts with an empty
    // one.
    for (const QString& clash : lines)
        QVERIFY2(
            std::any_of(drawn.cbegin(), drawn.cend(),
                        [&clash](const QString& line) { return clash.startsWith(line.trimmed()) && !line.isEmpty(); }),
            qPrintable(clash + QStringLiteral(" | drawn: ") + drawn.join(QStringLiteral(" / "))));
}

// However many clashes the question lists, its two choices stay in view inside the box's
// 500 x 250 (a choice out of view would have OK apply the preselected one unseen); the list
// shows whole in a view of its own that scrolls.
void TestDoorCardholderImport::manyClashesLeaveTheChoiceInView()
{
    QVERIFY(OpenDialog());
    QByteArray file;
    // Makes 60 rows on the cards 7001 to 7030, two rows to a card. The names differ, A1 and B1 for
    // example, so the clashes are by card only.
    for (int card = 1; card <= 30; ++card)
        for (const char* who : {"A", "B"})
            file += QByteArray(who) + QByteArray::number(card) + ",Doe,," + QByteArray::number(7000 + card) + "\r\n";
    QVERIFY(Upload(file));
    Dialog->GetButton(BOTTOM_BAR_OK)->click();
    UlvoRadioOptionWindow* options = Dialog->GetOptionWindow();
    QVERIFY(options);
    QTRY_VERIFY(options->isVisible());
    // The window keeps its size however long the list is.
    QCOMPARE(options->size(), QSize(500, 250));
    auto* details = options->findChild<UlvoWordWrapLabel*>(QStringLiteral("RadioOptionDetails"));
    QVERIFY(details);
    // Thirty clashes are joined by 29 line breaks, so no clash was cut from the text.
    QCOMPARE(details->GetText().count(QLatin1Char('\n')), 29);
    // Layout changes are posted as events. Sending them now makes the positions measured below the
    // final ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Both rectangles are brought into the window's coordinates, since each widget's own position
    // is relative to its parent.
    const QRect content(options->GetContentWidget()->mapTo(options, QPoint(0, 0)), options->GetContentWidget()->size());
    for (int option = 0; option < 2; ++option) {
        QAbstractButton* choice = options->GetGroup()->button(option);
        QVERIFY(choice->isVisible());
        const QRect shown(choice->mapTo(options, QPoint(0, 0)), choice->size());
        QVERIFY2(content.contains(shown), qPrintable(choice->text()));
        // The rectangle test above looks at positions only. The visible region also shrinks where
        // a parent cuts the button off, so the whole button has to be drawable.
        QCOMPARE(choice->visibleRegion().boundingRect(), choice->rect());
    }
}

// "Replace existing cardholders" over the test server: a row replaces the cardholder of its card
// number (its information and credentials but the card), a row that only shares a name with a
// cardholder of another card leaves that cardholder as she was. The server holds Bob Ray (555,
// with a photo and a department), Cid Moe (00123) and Ann Lee (100, with a photo).
void TestDoorCardholderImport::replaceMatchesByCardNumber_data()
{
    // "after" lists the server's cardholders when the import is done: name, card, "photo" if there
    // is one, and the department.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("after");
    // New One is the only cardholder added for 555000. The row named Ann Lee leaves the server's
    // Ann Lee with card 100 and her photo.
    QTest::newRow("card twice in the file, one row named like a server cardholder")
        << QByteArray("Ann,Lee,,555000\r\nNew,One,,555000\r\n")
        << QStringList{"Bob Ray 555 photo Sales", "Cid Moe 00123", "Ann Lee 100 photo", "New One 555000"};
    // Zed takes over card 555. Bob's photo and department are gone, as the file's row has neither.
    QTest::newRow("a card on the server replaces its cardholder")
        << QByteArray("Zed,Ray,9,555\r\n") << QStringList{"Zed Ray 555", "Cid Moe 00123", "Ann Lee 100 photo"};
    // Card 777 is unknown, and the row's name belongs to Bob on card 555: he stays as he was and
    // nobody is added. Eve takes the place of Cid on 00123.
    QTest::newRow("the server's cardholder on another card stays")
        << QByteArray("Bob,Ray,,777\r\nEve,Kim,,00123\r\n")
        << QStringList{"Bob Ray 555 photo Sales", "Eve Kim 00123", "Ann Lee 100 photo"};
}

void TestDoorCardholderImport::replaceMatchesByCardNumber()
{
    QFETCH(QByteArray, file);
    // The photo and the department are what a replaced cardholder would lose, so they show which
    // records the import touched.
    QJsonObject bob = ImportHolder(1, "Bob", "Ray", "555");
    bob.insert("photo_name", "bob.png");
    bob.insert("department", "Sales");
    QJsonObject ann = ImportHolder(3, "Ann", "Lee", "100");
    ann.insert("photo_name", "ann.png");
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"cardholders", QJsonArray{bob, ImportHolder(2, "Cid", "Moe", "00123"), ann}}})
                 .isNull());
    QVERIFY(OpenDialog());
    // The names decide which rows are marked as conflicts, so the upload waits for all three.
    QVERIFY(StoreTest::WaitFor([this] { return Dialog->GetExistingNames().size() == 3; }));
    QVERIFY(Upload(file));
    QSignalSpy started(Dialog.data(), &DoorCardholderImportDialog::SigImportProcessStart);
    Dialog->GetButton(BOTTOM_BAR_OK)->click();
    UlvoRadioOptionWindow* options = Dialog->GetOptionWindow();
    QVERIFY(options);
    options->GetGroup()->button(0)->setChecked(true);
    options->GetButton(BOTTOM_BAR_OK)->click();
    // The signal follows the import's reply, so the server's list read next is the one after the
    // import.
    QVERIFY(StoreTest::WaitFor([&] { return started.size() == 1; }));
    QStringList after;
    const QJsonObject state = StoreTest::Server().Control(QStringLiteral("cardholder-state"), QJsonObject()).toObject();
    for (const QJsonValue& value : state.value("cardholders").toArray()) {
        const QJsonObject holder = value.toObject();
        QStringList parts{holder.value("name").toString(), holder.value("card_num").toString()};
        // The photo's presence is what counts here, so the word stands for whatever its name is.
        if (!holder.value("photo_name").toString().isEmpty())
            parts.append(QStringLiteral("photo"));
        if (!holder.value("department").toString().isEmpty())
            parts.append(holder.value("department").toString());
        after.append(parts.join(QLatin1Char(' ')));
    }
    QTEST(after, "after");
}

// The notice names the options the window offers; ignoring every row leaves nothing to import,
// and nothing is sent: the dialog stays with its rows.
void TestDoorCardholderImport::everyRowIgnoredSendsNothing()
{
    QVERIFY(OpenDialog());
    // Both cards are on the server, so ignoring the clashing rows leaves none.
    QVERIFY(Upload("Eve,Kim,,555\r\nJo,Ma,,00123\r\n"));
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("...C|...C"));
    Dialog->GetButton(BOTTOM_BAR_OK)->click();
    UlvoRadioOptionWindow* options = Dialog->GetOptionWindow();
    QVERIFY(options);
    // The first label found without a name is the notice; the list of clashes is looked up
    // elsewhere by its object name.
    auto* label = options->findChild<UlvoWordWrapLabel*>();
    QVERIFY(label);
    const QString notice = label->GetText();
    QCOMPARE(notice, GetTextByKey(QStringLiteral("axis_access_controller_import_cardholder_dup_notice")));
    // The notice quotes the two choices, so its text has to contain the very words on the buttons.
    // A failure names the option that is missing.
    for (const char* option :
         {"axis_access_controller_replace_exist_cardholdrs", "axis_access_controller_ignore_new_cardholders"})
        QVERIFY2(notice.contains(GetTextByKey(QString::fromLatin1(option))), option);
    options->GetGroup()->button(1)->setChecked(true);
    options->GetButton(BOTTOM_BAR_OK)->click();
    QVERIFY(StoreTest::WaitFor([] { return ImportOpenBox() != nullptr; }));
    QCOMPARE(ImportBoxText(), GetTextByKey(QStringLiteral("axis_access_controller_no_cardholder_available")));
    // Time for a stray request to arrive, before its absence is checked.
    StoreTest::Settle(200);
    QVERIFY(ImportRequests("ImportCardHolder").isEmpty());
    QVERIFY(!Dialog.isNull());
    QCOMPARE(Dialog->GetModel()->rowCount(), 2);
}

void TestDoorCardholderImport::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // The suffix is compared with its case, so "CSV" is refused although its content is fine.
    QTest::newRow("capital suffix") << "staff.CSV" << QByteArray("Ann,Lee,1,\n") << "tq_common_invalid_format";
    QTest::newRow("other suffix") << "staff.txt" << QByteArray("Ann,Lee,1,\n") << "tq_common_invalid_format";
    // The content stays empty here, because the test sets the file's size instead of writing it.
    QTest::newRow("too large") << "huge.csv" << QByteArray() << "tq_common_invalid_format";
    // This file is never created, so reading fails and the message is another one.
    QTest::newRow("missing file") << "gone.csv" << QByteArray() << "tq_common_error_system";
}

void TestDoorCardholderImport::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QVERIFY(OpenDialog());
    const QString path = Dir->filePath(name);
    if (name != QLatin1String("gone.csv")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. Resizing reaches it
        // without building the content in memory.
        if (name == QLatin1String("huge.csv"))
            QVERIFY(file.resize(DoorCardholderImportDialog::kMaxFileBytes + 1));
        else
            file.write(content);
    }
    // The slot is called directly, since Upload() would wait for a request that is not meant to
    // come.
    Dialog->SlotFileSelected(path);
    QCOMPARE(ImportBoxText(), GetTextByKey(message));
    QCOMPARE(ImportOpenBox()->GetIconKind(), int(MSG_ICON_NONE));
    // A refused file must leave no running request and no mask, or the dialog could not be used to
    // pick another one.
    QCOMPARE(Dialog->GetRunningRequest(), 0);
    QVERIFY(!Dialog->IsMasked());
    StoreTest::Settle(200);
    QVERIFY(ImportRequests("UploadCardHolder").isEmpty());
}

void TestDoorCardholderImport::hostileFileGetsRowsOrAnError_data()
{
    QTest::addColumn<QByteArray>("content");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\x01,\x02\"\n\x00\x00", 10);
    // The quote is never closed, so the rest of the file, line ends included, may be taken for one
    // cell.
    QTest::newRow("open quote to the end") << QByteArray("Ann,\"Lee\n,12,\nBob,Ray,3,");
    // The byte c3 needs a continuation byte after it, and 28 is none. A cell of 60000 characters
    // follows in the same row.
    QTest::newRow("bad UTF-8 and a huge cell") << (QByteArray("\xc3\x28,") + QByteArray(60000, 'x') + ",1,\n");
    // 71680 bytes without a separator or a line end.
    QTest::newRow("over the server's limit") << QByteArray(70 * 1024, 'a');
    QTest::newRow("empty file") << QByteArray();
}

void TestDoorCardholderImport::hostileFileGetsRowsOrAnError()
{
    QFETCH(QByteArray, content);
    QVERIFY(OpenDialog());
    // This passes whether the server accepts the content or not, since Upload() only waits for the
    // reply to be handled.
    QVERIFY(Upload(content));
    QVERIFY(!Dialog->IsMasked());
    // Either the rows the server made of it, each of four cells, or a message.
    for (int row = 0; row < Dialog->GetModel()->rowCount(); ++row)
        QCOMPARE(Dialog->GetModel()->columnCount(), int(MODEL_COLUMNS));
    // Content that is not empty has to lead to something the user can see. An empty file may give
    // neither rows nor a message.
    QVERIFY(Dialog->GetModel()->rowCount() > 0 || content.isEmpty() || ImportOpenBox());
}

void TestDoorCardholderImport::failedUploadKeepsRows()
{
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,12,\n"));
    QCOMPARE(Dialog->GetModel()->rowCount(), 1);
    // Set after the first upload, so the second one is refused while the dialog already holds
    // Ann's row.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "UploadCardHolder"}, {"code", 400}})
                 .isNull());
    QVERIFY(Upload("Eve,Kim,3,\nGus,Ng,4,\n"));
    // The expected text is made from the same kind of error reply, so it is the general message
    // for that code.
    QCOMPARE(ImportBoxText(), GetErrorMsg(StoreTest::J(R"({"success": false, "error": {"code": 400}})")));
    // The rows are replaced only by a good reply. Ann's row is still there, and none of the second
    // file's two rows was added.
    QCOMPARE(Dialog->GetModel()->rowCount(), 1);
    QCOMPARE(Dialog->GetModel()->item(0, 0)->data(ROLE_VALUE_TEXT).toString(), QStringLiteral("Ann"));
}

void TestDoorCardholderImport::importFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // This code has a message of its own about the connection; other codes take the general text.
    QTest::newRow("controller unreachable") << 415 << GetTextByKey("axis_access_controller_conn_err_msg");
    QTest::newRow("other") << 400 << GetErrorMsg(StoreTest::J(R"({"success": false, "error": {"code": 400}})"));
}

void TestDoorCardholderImport::importFailures()
{
    QFETCH(int, code);
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,12,\n"));
    QVERIFY(
        !StoreTest::Server()
             .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "ImportCardHolder"}, {"code", code}})
             .isNull());
    QSignalSpy started(Dialog.data(), &DoorCardholderImportDialog::SigImportProcessStart);
    // The row is valid and clashes with nothing, so OK sends it at once without the option window.
    Dialog->SlotOk();
    QVERIFY(StoreTest::WaitFor([] { return ImportOpenBox() != nullptr; }));
    QTEST(ImportBoxText(), "message");
    QCOMPARE(ImportOpenBox()->GetIconKind(), int(MSG_ICON_INFO));
    // The dialog stays open with its row and reports no process, so the user can try again.
    QVERIFY(Dialog);
    QCOMPARE(started.size(), 0);
    QCOMPARE(Dialog->GetModel()->rowCount(), 1);
}

void TestDoorCardholderImport::invalidRowsOnlyWarn()
{
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,1a,\n"));
    // The PIN "1a" is invalid, so OK ends in a status text. It does not get as far as the option
    // window or a request.
    Dialog->SlotOk();
    QCOMPARE(Dialog->GetBottomBar()->GetStatusWidget()->GetText(), GetTextByKey("tq_common_forminvalid"));
    QVERIFY(!Dialog->GetOptionWindow());
    StoreTest::Settle(200);
    QVERIFY(ImportRequests("ImportCardHolder").isEmpty());
}

void TestDoorCardholderImport::doubledTypeKeepsColumns()
{
    QVERIFY(OpenDialog());
    UlvoComboBox* second = Dialog->GetChooser(1);
    // The entry is found by its role, not by its position in the list. This makes both of the
    // first two columns "first name".
    second->setCurrentIndex(second->findData(DoorCardholder::ROLE_FIRST_NAME));
    QVERIFY(!Dialog->GetChooser(0)->IsLegal());
    QVERIFY(!second->IsLegal());
    QVERIFY(Dialog->GetChooser(2)->IsLegal());
    // A choice that is not legal is shown on the choosers but not taken over, so the columns keep
    // their last valid types.
    QCOMPARE(Dialog->GetColumnTypes(), kImportDefaultTypes);
    Dialog->SlotOk();
    QCOMPARE(Dialog->GetBottomBar()->GetStatusWidget()->GetText(), GetTextByKey("tq_common_forminvalid"));
    // With the double gone both choosers are legal again, including the first, which was not
    // touched.
    second->setCurrentIndex(second->findData(DoorCardholder::ROLE_LAST_NAME));
    QVERIFY(Dialog->GetChooser(0)->IsLegal() && second->IsLegal());
}

void TestDoorCardholderImport::unassignedColumnBecomesFreeText()
{
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,x1,77\n"));
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("..I."));
    UlvoComboBox* pin = Dialog->GetChooser(2);
    // Entry 0 leaves the column without a type. The choice is legal because the card column is
    // still a credential.
    pin->setCurrentIndex(0);
    QVERIFY(pin->IsLegal());
    QCOMPARE(Dialog->GetColumnTypes().at(2), int(TYPE_NONE));
    // The change of type runs the checks again. "x1" is now free text, and card 77 gives the row
    // its credential.
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("...."));
    QSignalSpy started(Dialog.data(), &DoorCardholderImportDialog::SigImportProcessStart);
    Dialog->SlotOk();
    QVERIFY(StoreTest::WaitFor([&] { return started.size() == 1; }));
    // The text of the unassigned column is not sent; the PIN goes out empty.
    QCOMPARE(SentImportList(ImportRequests("ImportCardHolder").last().toObject().value("params").toObject()),
             (QJsonArray{ImportRow("Ann", "Lee", "", "77")}));
}

void TestDoorCardholderImport::deletingATwinClearsTheOther()
{
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,1,\nAnn,Lee,2,\n"));
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("CC..|CC.."));
    // Through the delete icon's signal, as a click sends it: the row goes a turn later.
    emit Dialog->GetDeleteHandler()->SigDeleteClicked(0, DELETE_COLUMN);
    // The row is still there right after the signal: it is removed in a later turn of the event
    // loop, when the click that asked for it is over.
    QCOMPARE(Dialog->GetModel()->rowCount(), 2);
    QTRY_COMPARE(Dialog->GetModel()->rowCount(), 1);
    // The checks run again after the deletion. The remaining row no longer has a twin, so its
    // conflict marks are gone, and its PIN 2 shows that the right row was deleted.
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("...."));
    QCOMPARE(Dialog->GetModel()->item(0, 2)->data(ROLE_VALUE_TEXT).toString(), QStringLiteral("2"));
}

void TestDoorCardholderImport::cellEditorsFollowTheColumnTypes()
{
    QVERIFY(OpenDialog());
    QVERIFY(Upload("Ann,Lee,1a,\n"));
    // The delegate is called by hand, in the order a view would use it: create the editor, fill
    // it, write it back.
    QAbstractItemDelegate* delegate = Dialog->GetTable()->itemDelegate();
    const QModelIndex pinCell = Dialog->GetModel()->index(0, 2);
    QStyleOptionViewItem option;
    // createEditor() hands over a new widget, and the unique_ptr deletes it before the viewport it
    // belongs to.
    std::unique_ptr<QWidget> editor(delegate->createEditor(Dialog->GetTable()->viewport(), option, pinCell));
    auto* edit = qobject_cast<UlvoLineEdit*>(editor.get());
    QVERIFY(edit);
    // The editor's type follows the column: 7 for the PIN, 0 for a column without a type and 1 for
    // the first name.
    QCOMPARE(edit->GetType(), 7);
    // The marked cell opens in its illegal state; an edit that fixes it clears the mark.
    QVERIFY(!edit->IsLegal());
    edit->setText(QStringLiteral("12"));
    // Writing the value back also brings the marks up to date, so no further check is called here.
    delegate->setModelData(edit, Dialog->GetModel(), pinCell);
    QCOMPARE(ImportMarks(Dialog->GetModel()), QStringLiteral("...."));
    // Unassigned makes the column free text.
    Dialog->GetChooser(2)->setCurrentIndex(0);
    // The type is fixed when an editor is created, so the changed column needs a new one.
    editor.reset(delegate->createEditor(Dialog->GetTable()->viewport(), option, pinCell));
    QCOMPARE(qobject_cast<UlvoLineEdit*>(editor.get())->GetType(), 0);
    const QModelIndex nameCell = Dialog->GetModel()->index(0, 0);
    editor.reset(delegate->createEditor(Dialog->GetTable()->viewport(), option, nameCell));
    QCOMPARE(qobject_cast<UlvoLineEdit*>(editor.get())->GetType(), 1);
}

void TestDoorCardholderImport::callsGoToTheWindowsServer()
{
    // The dialog is built for server 5 directly. OpenDialog() would wait for the existing cards,
    // while this test needs only the request to go out.
    Dialog = new DoorCardholderImportDialog(5);
    Dialog->show();
    QVERIFY(StoreTest::WaitFor([] { return !ImportRequests("EnumCardHolder").isEmpty(); }));
    const QJsonObject load = ImportRequests("EnumCardHolder").last().toObject();
    // The call for another server is wrapped: the id and the real parameters are under "inner", so
    // they are read there and not at the top level.
    QCOMPARE(load.value("inner").toObject().value("hbId").toInt(), 5);
    QCOMPARE(load.value("inner").toObject().value("params").toObject().value("limit").toInt(), 0);
    StoreTest::WaitFor([this] { return !Dialog->GetStore()->IsLoading(); });
    // The rows are put straight into the model without an upload, so the checks have to be started
    // by hand before OK.
    FillModel(Dialog->GetModel(), ImportRows("Ann,Lee,12,"));
    Dialog->RunChecks();
    Dialog->SlotOk();
    QVERIFY(StoreTest::WaitFor([] { return !ImportRequests("ImportCardHolder").isEmpty(); }));
    // The import goes to the same server as the list, since the rows were compared with that
    // server's cardholders.
    QCOMPARE(ImportRequests("ImportCardHolder").last().toObject().value("inner").toObject().value("hbId").toInt(), 5);
}

void TestDoorCardholderImport::tabOpensDialogAndFollowsImport()
{
    Tab.reset(new DoorCardholderListTab(nullptr));
    QList<QPair<int, std::function<void()>>> pending;
    // Work the tab wants done later is collected and not run, so the test does not depend on
    // timers. What it sees is the tab's first progress request.
    Tab->SetScheduler([&](int ms, std::function<void()> fn) { pending.append(qMakePair(ms, fn)); });
    QVERIFY(Tab->GetFromFileItem());
    QCOMPARE(Tab->GetFromFileItem()->text(), GetTextByKey("tq_common_from_file"));
    QVERIFY(Tab->GetFromFileItem()->isEnabled());
    Tab->GetFromFileItem()->click();
    DoorCardholderImportDialog* dialog = Tab->GetImportDialog();
    QVERIFY(dialog);
    // The tab created this dialog; noting it here lets cleanup() delete it before the tab.
    Dialog = dialog;
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->size(), QSize(640, 480));
    // The signal is sent by hand with an invented process id, so the tab can be tested without a
    // real import.
    emit dialog->SigImportProcessStart(321);
    QVERIFY(Tab->GetRunningProcesses().contains(321));
    QVERIFY(StoreTest::WaitFor([] { return !ImportRequests("GetActProgress").isEmpty(); }));
    // The progress request asks for the very id the signal carried.
    QCOMPARE(ImportRequests("GetActProgress").first().toObject().value("params").toObject().value("pid").toInt(), 321);
}

void TestDoorCardholderImport::importNeedsItsPrivilege()
{
    // The set bit takes the import right away from a user who otherwise keeps the same privilege
    // as in init(). The 1 is widened before the shift, so the bit may lie beyond the range of an
    // int.
    GlobalStore::GetTqInfo()->SetInfo(
        {{QStringLiteral("userPriv"), 1},
         {QStringLiteral("inaAdvancedPriv"), qlonglong(1) << DoorCardholderListTab::kImportPriv}});
    // Built after the privileges changed, because the entry's state is decided when the tab is
    // made.
    Tab.reset(new DoorCardholderListTab(nullptr));
    QVERIFY(!Tab->GetFromFileItem()->isEnabled());
    // The disabled entry is not the only barrier: the slot checks the privilege itself and opens
    // no dialog when called directly.
    Tab->SlotOpenImportDialog();
    QVERIFY(!Tab->GetImportDialog());
}

// The way to create the test from other source files, since its class is defined in this one. The
// caller takes over the object, which has no parent.
QObject* NewTestDoorCardholderImport()
{
    return new TestDoorCardholderImport;
}

#include "TestDoorCardholderImport.moc"
