// The cardholder batch edit: the selection tree (tick propagation, regrouping under a
// filter, the ids it yields), the attribute table (values, key order, modes), the filter's
// options, and the wizard over the test server from the list tab's "Edit Batch" to the
// process it starts.
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeSelectPage.h"
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeTable.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditFilter.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditWizard.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectPage.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectTable.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/DoorRecords.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

#include <time.h>

using namespace CardholderSelect;

namespace {
// Fixtures are registered under this API name and recorded calls are read back by it, so both
// sides must use the same text or a lookup finds no requests.
const char* kBatchApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// Fills in only the id, the name, the department and the comma-separated rule names. Roles such as
// e-mail, card number or title stay absent unless the caller inserts them, which filterOptions()
// relies on for its disabled title condition.
CardholderRoleMap BatchHolder(int id, const QString& name, const QString& department = QString(),
                              const QString& rules = QString())
{
    CardholderRoleMap roles;
    roles.insert(DoorCardholder::ROLE_ID, id);
    roles.insert(DoorCardholder::ROLE_NAME, name);
    roles.insert(DoorCardholder::ROLE_DEPARTMENT, department);
    roles.insert(DoorCardholder::ROLE_ACSRULE_NAME_LIST, rules);
    return roles;
}

// Four cardholders: 12 and 15 in Sales, 20 in Ops, 21 without a department.
QList<CardholderRoleMap> FourHolders()
{
    CardholderRoleMap mail = BatchHolder(21, "Dan Orr", QString(), QString());
    mail.insert(DoorCardholder::ROLE_EMAIL, "dan.orr@example.com");
    mail.insert(DoorCardholder::ROLE_CARD_NUM, "778899");
    return {BatchHolder(12, "Ann Lee", "Sales", "A,B"), BatchHolder(15, "Bob Ray", "Sales", "B"),
            BatchHolder(20, "Cid Moe", "Ops", "A"), mail};
}

// Searches depth first through the model the view shows, not the source model, so a row left out
// by a filter or by the preview gives an invalid index. Id -1 finds the "All cardholders" row.
// Look the row up again after a change rather than keeping the index.
QModelIndex ShownRow(CardholderSelectTable* table, int id)
{
    QAbstractItemModel* model = table->model();
    std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // A row without an id reads as 0 through toInt(), so the id alone could match the
            // wrong row. Only rows that carry a row type are compared.
            if (index.data(ROLE_ROW_TYPE).isValid() && index.data(DoorCardholder::ROLE_ID).toInt() == id)
                return index;
            const QModelIndex below = find(index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    };
    return find(QModelIndex());
}

// The ids of the rows directly under the view's first server row, in view order.
QList<int> IdsUnderServer(CardholderSelectTable* table)
{
    QList<int> ids;
    // In an empty view this index is invalid. rowCount() then counts the top level, which has no
    // rows, and the list comes back empty.
    const QModelIndex server = table->model()->index(0, 0);
    for (int row = 0; row < table->model()->rowCount(server); ++row)
        ids << table->model()->index(row, 0, server).data(DoorCardholder::ROLE_ID).toInt();
    return ids;
}

// Lists what hangs directly under the "All cardholders" row, in view order. The list is empty when
// a condition has taken that row out of the view.
QList<int> IdsUnderAll(CardholderSelectTable* table)
{
    QList<int> ids;
    const QModelIndex all = ShownRow(table, -1);
    // The validity test has to come first: rowCount() of an invalid index would count the top
    // level, and the loop would list the server rows instead.
    for (int row = 0; all.isValid() && row < table->model()->rowCount(all); ++row)
        ids << table->model()->index(row, 0, all).data(DoorCardholder::ROLE_ID).toInt();
    return ids;
}

// A row that is not shown also reads as 0, which equals Qt::Unchecked. An expected Unchecked
// therefore says nothing about whether the row is there; ask ShownRow() for that.
int CheckOf(CardholderSelectTable* table, int id)
{
    const QModelIndex row = ShownRow(table, id);
    return row.sibling(row.row(), kApplyColumn).data(Qt::CheckStateRole).toInt();
}

// Ticks a row the way a click in edit mode does: through the view's model.
void Tick(CardholderSelectTable* table, int id, bool on)
{
    const QModelIndex row = ShownRow(table, id);
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling function carries on with its next line.
    QVERIFY(row.isValid());
    table->model()->setData(row.sibling(row.row(), kApplyColumn), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Builds a filter with the department condition alone. The names decide which rows match: the id
// list is the same single 0 for "Sales" and for "Ops", yet the tests expect different cardholders
// for each.
CardholderBatchFilterParams DepartmentFilter(const QStringList& names)
{
    CardholderBatchFilterParams params;
    params.blDepartmentOn = true;
    params.departmentNames = names;
    params.departmentIds = {0};
    return params;
}

// Unwraps the list the table writes for the server, such as "12,15". With nothing ticked the
// result is an empty string.
QString CheckedIds(CardholderSelectTable* table)
{
    Json::Value value;
    table->GetCheckedIds(value);
    return QString::fromStdString(value.asString());
}

// Walks the two levels of the source model, groups and then attributes, so it finds a row even
// while the page's filter or preview hides it. The index belongs to GetModel() and must not be
// handed to the view's model.
QModelIndex AttributeRow(CardholderAttributeTable* table, const QString& key)
{
    QStandardItemModel* model = table->GetModel();
    for (int group = 0; group < model->rowCount(); ++group)
        for (int row = 0; row < model->item(group)->rowCount(); ++row)
            if (model->item(group)->child(row, 0)->data(CardholderAttribute::ROLE_BATCH_KEY).toString() == key)
                return model->item(group)->child(row, 0)->index();
    return QModelIndex();
}

// Sets the tick in column 1 of the source model, so unlike Tick() it does not depend on what the
// view currently shows.
void TickAttribute(CardholderAttributeTable* table, const QString& key)
{
    const QModelIndex row = AttributeRow(table, key);
    QVERIFY(row.isValid());
    table->GetModel()->setData(row.sibling(row.row(), 1), Qt::Checked, Qt::CheckStateRole);
}

// The cardholder whose attributes are to be copied. validFrom is in seconds since the epoch, and
// fromOn is stored apart from it, so a test can combine a time with a switched-off validity.
QMap<int, QVariant> SourceData(qint64 validFrom, bool fromOn, bool longAccess)
{
    QMap<int, QVariant> data;
    data.insert(DoorCardholder::ROLE_ID, 7);
    data.insert(DoorCardholder::ROLE_NAME, "Gus Ng");
    data.insert(DoorCardholder::ROLE_DEPARTMENT, "Sales");
    // The source does have a PIN, so the missing value that attributeValues() expects in the PIN
    // row comes from the table and not from missing data.
    data.insert(DoorCardholder::ROLE_PIN, "9911");
    data.insert(DoorCardholder::ROLE_ENABLE_VALID_FROM, fromOn);
    data.insert(DoorCardholder::ROLE_VALID_FROM, validFrom);
    data.insert(DoorCardholder::ROLE_ENABLE_LONG_ACCESS_TIME, longAccess);
    return data;
}

// Switches the time zone of the whole process for one scope and puts the old one back at its end,
// also when a failing check leaves the test early. tzset() follows each change so that the C
// library takes up the new value.
struct BatchZoneGuard
{
    explicit BatchZoneGuard(const QByteArray& zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~BatchZoneGuard()
    {
        // qgetenv() gives an empty array both for an unset variable and for an empty one. m_had
        // tells them apart, so a variable that was unset is removed again and not left behind
        // empty.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray m_old;
    bool m_had;
};

QJsonArray BatchRequests(const char* method)
{
    return StoreTest::Server().Requests(kBatchApi, QLatin1String(method));
}

// Takes the parameters of the last recorded call. Without a call the object is empty and its
// fields read as 0 or as an empty string, so a comparison with a real value fails instead of
// crashing.
QJsonObject BatchParams(const char* method)
{
    const QJsonArray calls = BatchRequests(method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject().value("params").toObject();
}

// Passes over message boxes that still exist but are hidden, so a box closed earlier in the test
// is not taken for a new one. Gives nullptr when none is visible.
UlvoMsgWidget* BatchOpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

void BatchCloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

// A cardholder as the test server stores it, in JSON fields and not in roles. The PIN follows from
// the id, so id 3 gets "1003" and no two cardholders of a test share one.
QJsonObject SiteHolder(int id, const QString& first, const QString& department, const QString& title)
{
    return QJsonObject{{"id", id},         {"first_name", first},
                       {"last_name", "X"}, {"department", department},
                       {"title", title},   {"pin", QString::number(1000 + id)}};
}
} // namespace

// QtTest runs each private slot as a test, with init() and cleanup() around every test and every
// data row. A slot ending in _data supplies the rows for the test of the same name.
class TestDoorCardholderBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Selection tree
    void allRowSpreadsItsTick();
    void lastCardholderTicksAllRow();
    void filterConditions_data();
    void filterConditions();
    void keywordIgnoresCase_data();
    void keywordIgnoresCase();
    void filterRegroupsAndRestores();
    void previewShowsTickedOnly();
    void checkedIds_data();
    void checkedIds();
    void hiddenAllRowSendsNoMinusOne();
    void treeModelHoldsTogether();
    // Attributes
    void attributeValues_data();
    void attributeValues();
    void attributeMaskKeepsTableOrder();
    void attributeFilterAndPreview();
    // Filter
    void filterOptions();
    void fullSelectionIsNoCondition();
    // Wizard over the server
    void batchEditFromTheTab();
    void refusedEditKeepsTheChoices();
    void emptyPagesDoNotFinish();

private:
    std::unique_ptr<CardholderSelectTable> NewTable(const QList<CardholderRoleMap>& holders = FourHolders());
    // Kept in the class and not in the test function, so that cleanup() destroys the table at a
    // fixed point even when a failing check has ended the test early.
    std::unique_ptr<CardholderSelectTable> Table;
    // Held for the same reason as the table. The wizard it opens is reached through
    // GetBatchWizard() and is not owned by the test.
    std::unique_ptr<DoorCardholderListTab> Tab;
};

// When this check fails, QtTest runs none of the tests, so the others can take the started server
// for granted.
void TestDoorCardholderBatch::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Sets the user information again before each test and data row, so that no test depends on what
// an earlier one left in the global store.
void TestDoorCardholderBatch::init()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
}

// Message boxes go first, then the widgets the class owns, then wizards still open as top-level
// windows, such as those a test created itself or left behind on a failed check.
void TestDoorCardholderBatch::cleanup()
{
    BatchCloseBoxes();
    Table.reset();
    Tab.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CardholderBatchEditWizard*>(w))
            w->close();
    // Objects released with deleteLater() wait for an event of their own. It is delivered here by
    // hand, so they are gone before the next test looks through the open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Puts the cardholders under a single server with key 0. The table is shown because the tests ask
// for the visibility of its hint panel, and a child of a hidden widget never counts as visible.
std::unique_ptr<CardholderSelectTable> TestDoorCardholderBatch::NewTable(const QList<CardholderRoleMap>& holders)
{
    std::unique_ptr<CardholderSelectTable> table(new CardholderSelectTable(nullptr, 0));
    table->resize(500, 400);
    table->show();
    table->SetCardholders({{0, holders}});
    return table;
}

void TestDoorCardholderBatch::allRowSpreadsItsTick()
{
    Table = NewTable();
    const QModelIndex all = ShownRow(Table.get(), -1);
    QVERIFY(Table->isExpanded(all));
    Tick(Table.get(), -1, true);
    for (int id : {12, 15, 20, 21})
        QCOMPARE(CheckOf(Table.get(), id), int(Qt::Checked));
    // Ticking the row also folds it, and unticking it below unfolds it again. The row is looked up
    // anew because a plain model index is not meant to be kept across changes to the model.
    QVERIFY(!Table->isExpanded(ShownRow(Table.get(), -1)));
    Tick(Table.get(), -1, false);
    for (int id : {12, 15, 20, 21})
        QCOMPARE(CheckOf(Table.get(), id), int(Qt::Unchecked));
    QVERIFY(Table->isExpanded(ShownRow(Table.get(), -1)));
}

// Ticks travel upwards too: three of four leave the "All cardholders" row unticked, the fourth
// ticks and folds it, and taking one away clears its tick again.
void TestDoorCardholderBatch::lastCardholderTicksAllRow()
{
    Table = NewTable();
    for (int id : {12, 15, 20})
        Tick(Table.get(), id, true);
    QCOMPARE(CheckOf(Table.get(), -1), int(Qt::Unchecked));
    Tick(Table.get(), 21, true);
    QCOMPARE(CheckOf(Table.get(), -1), int(Qt::Checked));
    QVERIFY(!Table->isExpanded(ShownRow(Table.get(), -1)));
    // Unfolded by hand, so that the last check can tell a row left alone from one that the untick
    // has folded.
    Table->expand(ShownRow(Table.get(), -1));
    Tick(Table.get(), 15, false);
    QCOMPARE(CheckOf(Table.get(), -1), int(Qt::Unchecked));
    // Unticking one leaves the row as the operator had it.
    QVERIFY(Table->isExpanded(ShownRow(Table.get(), -1)));
}

// Kind 0 is the department condition, 1 the access rule and 2 the keyword. An empty list of
// expected ids also means that the hint panel must appear.
void TestDoorCardholderBatch::filterConditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("department") << 0 << QStringList{"Sales"} << QList<int>{12, 15};
    // Department names are compared with their case: "sales" finds nobody although two cardholders
    // are in "Sales". The keyword "bob" below does find "Bob Ray".
    QTest::newRow("department is exact") << 0 << QStringList{"sales"} << QList<int>{};
    // The rule names are one comma-separated string for each cardholder. "B" has to match as an
    // item of "A,B" for 12 and as the whole string for 15.
    QTest::newRow("rule among several") << 1 << QStringList{"B"} << QList<int>{12, 15};
    QTest::newRow("rule A") << 1 << QStringList{"A"} << QList<int>{12, 20};
    QTest::newRow("keyword in e-mail") << 2 << QStringList{"ORR@EXAMPLE"} << QList<int>{21};
    QTest::newRow("keyword in card number") << 2 << QStringList{"8899"} << QList<int>{21};
    QTest::newRow("keyword in name") << 2 << QStringList{"bob"} << QList<int>{15};
}

void TestDoorCardholderBatch::filterConditions()
{
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, shown);
    Table = NewTable();
    CardholderBatchFilterParams params;
    if (kind == 0)
        params = DepartmentFilter(values);
    if (kind == 1) {
        params.blAccessRuleOn = true;
        params.accessRuleNames = values;
        params.accessRuleIds = {0};
    }
    if (kind == 2) {
        params.blKeywordOn = true;
        params.keyword = values.first();
    }
    Table->UpdateBatchFilterParams(params);
    QCOMPARE(IdsUnderServer(Table.get()), shown);
    // Three things have to agree: the rows under the server, the table's own count, and the hint
    // panel, which is visible exactly when no cardholder is left.
    QCOMPARE(Table->CountCardholderRows(), shown.size());
    QCOMPARE(Table->GetHintPanel()->isVisible(), shown.isEmpty());
}

// The keyword ignores case as QString's case-insensitive search does, field by field: final
// sigma, the Kelvin sign and letters outside the BMP included, never across two fields.
void TestDoorCardholderBatch::keywordIgnoresCase_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("accented capitals") << QString::fromUtf8("ÄRZT") << QList<int>{1};
    // The name is in capitals with a leading Σ, and the keyword is the form of the letter used at
    // the end of a word. They meet only because both fold to the same small sigma; lower-casing
    // alone would keep them apart.
    QTest::newRow("final sigma against capital sigma") << QString::fromUtf8("ς") << QList<int>{2};
    QTest::newRow("Kelvin sign folds to k") << "kel" << QList<int>{3};
    // The first cardholder's name ends in "Ärzt" and the facility code is "77". Fields joined
    // without a border would contain "ärzt77" and give a false match.
    QTest::newRow("not across name and facility code") << QString::fromUtf8("ärzt77") << QList<int>{};
    QTest::newRow("not across two roles' ends") << "lee4411" << QList<int>{};
    // This letter takes two UTF-16 units in a QString. Folding or counting by single units must
    // not break the match, nor the one in the card number of the same cardholder in the next row.
    QTest::newRow("outside the BMP") << QString::fromUtf8("𝒜b") << QList<int>{4};
    QTest::newRow("in a holder whose name is outside the BMP") << "4455" << QList<int>{4};
    // A string of length one holding the null character, not an empty keyword. It must find
    // nobody, even if such a character were used to part the fields in the searched text.
    QTest::newRow("a character no field holds") << QString(QChar(0)) << QList<int>{};
    QTest::newRow("rule names") << "NIGHT" << QList<int>{1, 3};
}

void TestDoorCardholderBatch::keywordIgnoresCase()
{
    QFETCH(QString, keyword);
    QFETCH(QList<int>, shown);
    CardholderRoleMap doctor = BatchHolder(1, QString::fromUtf8("Zoë Ärzt"), QString(), "Night");
    doctor.insert(DoorCardholder::ROLE_FACILITY_CODE, "77");
    CardholderRoleMap sofia = BatchHolder(2, QString::fromUtf8("ΣΟΦΙΑ Lee"));
    sofia.insert(DoorCardholder::ROLE_CARD_NUM, "4411");
    CardholderRoleMap kelvin = BatchHolder(3, QString::fromUtf8("\u212Aelly"), QString(), "Day,Night");
    CardholderRoleMap script = BatchHolder(4, QString::fromUtf8("𝒜be"));
    script.insert(DoorCardholder::ROLE_CARD_NUM, "4455");
    Table = NewTable({doctor, sofia, kelvin, script});
    CardholderBatchFilterParams params;
    params.blKeywordOn = true;
    // A keystroke before the one looked at: the texts searched are made by the first.
    params.keyword = "x";
    Table->UpdateBatchFilterParams(params);
    params.keyword = keyword;
    Table->UpdateBatchFilterParams(params);
    QCOMPARE(IdsUnderServer(Table.get()), shown);
}

// While a condition is on, the cardholders hang directly under the server and the "All
// cardholders" row is gone. Clearing the conditions brings the row back, unfolded, with the
// cardholders below it in their first order.
void TestDoorCardholderBatch::filterRegroupsAndRestores()
{
    Table = NewTable();
    Table->UpdateBatchFilterParams(DepartmentFilter({"Sales"}));
    QVERIFY(Table->IsFlattened());
    QVERIFY(!ShownRow(Table.get(), -1).isValid());
    QCOMPARE(IdsUnderServer(Table.get()), (QList<int>{12, 15}));
    Table->UpdateBatchFilterParams(CardholderBatchFilterParams());
    QVERIFY(!Table->IsFlattened());
    // Without a condition the server has one child, the row with id -1, and the four cardholders
    // are one level deeper.
    QCOMPARE(IdsUnderServer(Table.get()), (QList<int>{-1}));
    QCOMPARE(IdsUnderAll(Table.get()), (QList<int>{12, 15, 20, 21}));
    QVERIFY(Table->isExpanded(ShownRow(Table.get(), -1)));

    // Everything ticked under a filter: back under the row, which is then ticked and folded.
    Table->UpdateBatchFilterParams(DepartmentFilter({"Sales", "Ops", ""}));
    for (int id : {12, 15, 20})
        Tick(Table.get(), id, true);
    // Cardholder 21 is ticked under a different condition, while 12, 15 and 20 are hidden. The row
    // can end up ticked only if the ticks of hidden cardholders are kept and counted.
    CardholderBatchFilterParams keyword;
    keyword.blKeywordOn = true;
    keyword.keyword = "dan";
    Table->UpdateBatchFilterParams(keyword);
    Tick(Table.get(), 21, true);
    Table->UpdateBatchFilterParams(CardholderBatchFilterParams());
    QCOMPARE(CheckOf(Table.get(), -1), int(Qt::Checked));
    QVERIFY(!Table->isExpanded(ShownRow(Table.get(), -1)));
}

void TestDoorCardholderBatch::previewShowsTickedOnly()
{
    Table = NewTable();
    Tick(Table.get(), 15, true);
    Tick(Table.get(), 20, true);
    // Mode 1 is the preview and mode 0 the editing view. With only some ticked, the preview lists
    // them directly under the server; going back restores the whole tree with its ticks.
    Table->SetMode(1);
    QCOMPARE(IdsUnderServer(Table.get()), (QList<int>{15, 20}));
    Table->SetMode(0);
    QCOMPARE(IdsUnderAll(Table.get()), (QList<int>{12, 15, 20, 21}));
    QCOMPARE(CheckOf(Table.get(), 15), int(Qt::Checked));
    QCOMPARE(CheckOf(Table.get(), 12), int(Qt::Unchecked));

    Tick(Table.get(), -1, true);
    Table->SetMode(1);
    // When everything is ticked, the preview shows the folded "All cardholders" row as the
    // server's only child instead of a flat list.
    QCOMPARE(IdsUnderServer(Table.get()), (QList<int>{-1}));
    QVERIFY(!Table->isExpanded(ShownRow(Table.get(), -1)));
}

// The id -1 stands at the end of the list when all are ticked, no matter whether that came from
// the row itself or from ticking the four one by one.
void TestDoorCardholderBatch::checkedIds_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("ids");
    QTest::newRow("two") << QList<int>{12, 15} << "12,15";
    QTest::newRow("all by the row") << QList<int>{-1} << "12,15,20,21,-1";
    QTest::newRow("all one by one") << QList<int>{12, 15, 20, 21} << "12,15,20,21,-1";
    QTest::newRow("none") << QList<int>{} << "";
}

void TestDoorCardholderBatch::checkedIds()
{
    QFETCH(QList<int>, ticked);
    Table = NewTable();
    for (int id : ticked)
        Tick(Table.get(), id, true);
    // QTEST compares with the column named here for the current data row, which is why the
    // expected ids are not fetched above.
    QTEST(CheckedIds(Table.get()), "ids");
    QCOMPARE(Table->IsNothingChecked(), ticked.isEmpty());
}

void TestDoorCardholderBatch::hiddenAllRowSendsNoMinusOne()
{
    // Everything ticked, then a filter hides "All cardholders" with its tick and the
    // operator unticks the two shown: -1 would still send the edit to every cardholder.
    Table = NewTable();
    Tick(Table.get(), -1, true);
    Table->UpdateBatchFilterParams(DepartmentFilter({"Sales"}));
    Tick(Table.get(), 12, false);
    Tick(Table.get(), 15, false);
    // 20 and 21 keep the ticks they got from the row although the filter hides them, so they are
    // still sent, while -1 is dropped along with the first untick.
    QCOMPARE(CheckedIds(Table.get()), QStringLiteral("20,21"));
    Table->UpdateBatchFilterParams(CardholderBatchFilterParams());
    QCOMPARE(CheckOf(Table.get(), -1), int(Qt::Unchecked));
    // The last two ticks go in different views: 20 under the "Ops" filter, then 21 in the full
    // tree. Nothing may remain of the first tick on the whole row.
    Table->UpdateBatchFilterParams(DepartmentFilter({"Ops"}));
    Tick(Table.get(), 20, false);
    Table->UpdateBatchFilterParams(CardholderBatchFilterParams());
    Tick(Table.get(), 21, false);
    QCOMPARE(CheckedIds(Table.get()), QString());
    QVERIFY(Table->IsNothingChecked());
}

// The two testers listen to the signals of the view's model and the source model and check their
// consistency during every step below. A violation is reported as a test failure, even where no
// explicit check follows.
void TestDoorCardholderBatch::treeModelHoldsTogether()
{
    Table = NewTable();
    QAbstractItemModelTester tester(Table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester sourceTester(Table->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Tick(Table.get(), 12, true);
    Table->UpdateBatchFilterParams(DepartmentFilter({"Sales"}));
    Table->SetMode(1);
    Table->SetMode(0);
    Table->UpdateBatchFilterParams(CardholderBatchFilterParams());
    // A second call replaces the cardholders and does not add to them: of the four, only the first
    // two remain.
    Table->SetCardholders({{0, FourHolders().mid(0, 2)}});
    QCOMPARE(IdsUnderAll(Table.get()), (QList<int>{12, 15}));
}

void TestDoorCardholderBatch::attributeValues_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<bool>("fromOn");
    QTest::addColumn<QString>("fromText");
    QTest::addColumn<bool>("longAccess");
    QTest::addColumn<QString>("longText");
    // The day the editor wrote as its local midnight reads back as that day in every zone.
    const auto midnight = [](const QByteArray& zone) {
        BatchZoneGuard guard(zone);
        return QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    };
    // The switch decides and not the number: the same time 0 gives "--" when switched off and
    // "1970/01/01" when switched on.
    QTest::newRow("off") << QByteArray("UTC") << qint64(0) << false << "--" << true << "Enable";
    QTest::newRow("UTC 1970") << QByteArray("UTC") << qint64(0) << true << "1970/01/01" << false << "Disable";
    for (const char* zone : {"UTC", "Asia/Taipei", "America/New_York"})
        QTest::newRow(zone) << QByteArray(zone) << midnight(zone) << true << "2024/03/05" << false << "Disable";
}

void TestDoorCardholderBatch::attributeValues()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, from);
    QFETCH(bool, fromOn);
    QFETCH(bool, longAccess);
    // The zone must be set before the table turns the time into text. Declared first, the guard is
    // also destroyed last, after the table.
    BatchZoneGuard guard(zone);
    CardholderAttributeTable table(nullptr, 0, SourceData(from, fromOn, longAccess));
    QTEST(AttributeRow(&table, "validFrom").data(CardholderAttribute::ROLE_VALUE_TEXT).toString(), "fromText");
    QTEST(AttributeRow(&table, "longAccessDuration").data(CardholderAttribute::ROLE_VALUE_TEXT).toString(), "longText");
    QCOMPARE(AttributeRow(&table, "department").data(CardholderAttribute::ROLE_VALUE_TEXT).toString(),
             QStringLiteral("Sales"));
    // The PIN row has a name and no value at all.
    const QModelIndex pin = AttributeRow(&table, "pinNumber");
    QCOMPARE(pin.data().toString(), QStringLiteral("PIN"));
    QVERIFY(!pin.data(CardholderAttribute::ROLE_VALUE_TEXT).isValid());
    // The names read alike, none with the colon of the editor's field label.
    QCOMPARE(AttributeRow(&table, "validFrom").data().toString(), QStringLiteral("Valid from"));
    QCOMPARE(AttributeRow(&table, "validTo").data().toString(), QStringLiteral("Valid until"));
}

void TestDoorCardholderBatch::attributeMaskKeepsTableOrder()
{
    CardholderAttributeTable table(nullptr, 0, SourceData(0, false, false));
    table.show();
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The view sorted descending by name does not change the order of the keys.
    table.sortByColumn(0, Qt::DescendingOrder);
    // Ticked out of order on purpose: the result below follows neither the order of ticking nor
    // the descending order of the view.
    TickAttribute(&table, "validTo");
    TickAttribute(&table, "department");
    TickAttribute(&table, "pinNumber");
    Json::Value mask;
    table.GetCheckedAttrKeys(mask);
    QCOMPARE(QString::fromStdString(mask.asString()), QStringLiteral("department,pinNumber,validTo"));
    QVERIFY(!table.IsNothingChecked());
}

// Filter and preview change only what is shown. The tick set on "title" before them has to be
// there after both.
void TestDoorCardholderBatch::attributeFilterAndPreview()
{
    CardholderAttributeSelectPage page(SourceData(0, false, false));
    page.show();
    CardholderAttributeTable* table = page.GetTable();
    QCOMPARE(page.GetTitle(), QStringLiteral("Source of Attributes - Gus Ng"));
    TickAttribute(table, "title");
    page.GetFilterTextBar()->setText("no such attribute");
    // When no attribute matches, the empty groups disappear as well, so the model has no rows at
    // all and the hint takes their place.
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(table->GetHintPanel()->isVisible());
    page.GetFilterTextBar()->setText(QString());
    QCOMPARE(table->model()->rowCount(), 3);
    page.SlotPreviewMode();
    // The preview leaves out attributes without a tick and groups that become empty by it: one
    // group with one row remains of three groups.
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->rowCount(table->model()->index(0, 0)), 1);
    page.SlotEditMode();
    QCOMPARE(table->model()->rowCount(table->model()->index(0, 0)), 3);
    QCOMPARE(
        AttributeRow(table, "title").sibling(AttributeRow(table, "title").row(), 1).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));
}

void TestDoorCardholderBatch::filterOptions()
{
    QWidget parent;
    CardholderBatchEditFilter filter(&parent);
    QList<CardholderRoleMap> holders{BatchHolder(1, "a", "Sales", "A,B"), BatchHolder(2, "b", "", "B"),
                                     BatchHolder(3, "c", "Sales", "")};
    filter.SetupFilterOption(holders);
    // Two cardholders share "Sales" and the third has an empty department, which makes no option,
    // so one option is left. The rule strings "A,B", "B" and an empty one give A and B once each.
    QCOMPARE(filter.GetDepartmentField()->GetOptionCount(), 1);
    QCOMPARE(filter.GetAccessRuleField()->GetOptionCount(), 2);
    QCOMPARE(CardholderBatchEditFilter::CollectFieldValues(holders, DoorCardholder::ROLE_ACSRULE_NAME_LIST, true),
             (QStringList{"A", "B"}));
    // No cardholder has a title: that condition cannot be switched on.
    QVERIFY(!filter.GetItemCheckBox(filter.GetTitleField())->isEnabled());
    QVERIFY(filter.GetItemCheckBox(filter.GetDepartmentField())->isEnabled());
    // A second fill is ignored.
    filter.SetupFilterOption({BatchHolder(4, "d", "Ops")});
    QCOMPARE(filter.GetDepartmentField()->GetOptionCount(), 1);
}

// Choosing every department would exclude nobody, so SlotApply() commits no condition and unticks
// its box. The change signal is still sent once.
void TestDoorCardholderBatch::fullSelectionIsNoCondition()
{
    QWidget parent;
    CardholderBatchEditFilter filter(&parent);
    filter.SetupFilterOption({BatchHolder(1, "a", "Sales"), BatchHolder(2, "b", "Ops")});
    QSignalSpy changed(&filter, &CardholderBatchEditFilter::SigFilterParamChanged);
    filter.GetItemCheckBox(filter.GetDepartmentField())->setChecked(true);
    filter.GetDepartmentField()->SetSelectedIds({0, 1});
    filter.SlotApply();
    QCOMPARE(changed.size(), 1);
    QVERIFY(filter.GetCommittedParams().IsEmpty());
    QVERIFY(!filter.GetItemCheckBox(filter.GetDepartmentField())->isChecked());

    // The box has to be ticked again, since the first apply has cleared it. Option id 1 is the
    // second department filled in, hence "Ops" below.
    filter.GetItemCheckBox(filter.GetDepartmentField())->setChecked(true);
    filter.GetDepartmentField()->SetSelectedIds({1});
    filter.SlotApply();
    QVERIFY(filter.GetCommittedParams().blDepartmentOn);
    QCOMPARE(filter.GetCommittedParams().departmentNames, QStringList{"Ops"});
}

// Follows one edit through all its parts: source row in the tab, attributes, target cardholders,
// the request, the process that the tab polls, and the records on the server at the end.
void TestDoorCardholderBatch::batchEditFromTheTab()
{
    QVERIFY(StoreTest::Server().Reset());
    // The calls share one handler on the server, so the edit works on the same records that the
    // listing returned and the final state shows its effect.
    const char* methods[] = {"EnumCardHolder", "CountByCategoryCardHolder", "BatEditCardHolder", "GetActProgress",
                             "ActProgressDone"};
    for (const char* method : methods)
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kBatchApi}, {"method", method}, {"handler", "cardholder"}}));
    const QJsonArray holders{SiteHolder(1, "Ann", "Sales", "Lead"), SiteHolder(2, "Bob", "Ops", "Clerk"),
                             SiteHolder(3, "Cid", "Sales", "Clerk"), SiteHolder(4, "Dee", "Sales", "Clerk")};
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"cardholders", holders}, {"progress", QJsonArray{100}}})
                 .isNull());
    QList<std::function<void()>> pending;
    Tab.reset(new DoorCardholderListTab(nullptr));
    // Replaces the tab's timer: callbacks are collected and not run after a delay, so the test
    // decides when the next step of the polling happens.
    Tab->SetScheduler([&](int, std::function<void()> fn) { pending.append(fn); });
    Tab->resize(900, 600);
    Tab->show();
    Tab->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0 && Tab->GetModel()->rowCount() == 4; }));
    // The selected row becomes the source of the edit, which the wizard's source id of 1 confirms
    // further down.
    Tab->GetListView()->selectionModel()->select(Tab->GetModel()->index(0, 0), QItemSelectionModel::Select);
    QVERIFY(Tab->GetEditBatchItem()->isEnabled());
    Tab->GetEditBatchItem()->click();
    CardholderBatchEditWizard* wizard = Tab->GetBatchWizard();
    QVERIFY(wizard);
    // The spy keeps its own copy of the signal's arguments, so the process id can still be read
    // after the tab has let go of the wizard.
    QSignalSpy started(wizard, &CardholderBatchEditWizard::SigBatEditProcessStart);
    QVERIFY(wizard->minimumSize() == QSize(800, 700));
    QCOMPARE(wizard->GetSourceData().value(DoorCardholder::ROLE_ID).toInt(), 1);

    TickAttribute(wizard->GetAttributePage()->GetTable(), "title");
    TickAttribute(wizard->GetAttributePage()->GetTable(), "department");
    wizard->SlotNext();
    CardholderSelectPage* page = wizard->GetCardholderPage();
    // Three of the four are offered: the source is left out, since copying its attributes to
    // itself would change nothing.
    QVERIFY(StoreTest::WaitFor([&] { return page->GetTable()->CountCardholderRows() == 3; }));
    QCOMPARE(BatchParams("EnumCardHolder").value("limit").toInt(), -1);
    QVERIFY(!ShownRow(page->GetTable(), 1).isValid());

    // Filter to Sales, tick what is left.
    CardholderBatchEditFilter* filter = page->GetFilter();
    filter->GetItemCheckBox(filter->GetDepartmentField())->setChecked(true);
    const QList<MultiSelectCheckButton*> options = filter->GetDepartmentField()->GetOptionButtons();
    // The field gives out the option ids, so the one for "Sales" is looked up by its text and not
    // assumed.
    int sales = -1;
    for (MultiSelectCheckButton* option : options)
        if (option->GetFullText() == QLatin1String("Sales"))
            sales = option->GetOptionId();
    QVERIFY(sales >= 0);
    filter->GetDepartmentField()->SetSelectedIds({sales});
    filter->SlotApply();
    QVERIFY(page->GetConditionBar()->isVisible());
    // Cardholder 1 is in Sales too but is the source, so the filter leaves 3 and 4.
    QCOMPARE(page->GetConditionBar()->GetResultCount(), 2);
    QCOMPARE(IdsUnderServer(page->GetTable()), (QList<int>{3, 4}));
    Tick(page->GetTable(), 3, true);
    Tick(page->GetTable(), 4, true);

    // Back and forth keeps the tree and its ticks, and loads nothing again.
    const int loads = BatchRequests("EnumCardHolder").size();
    wizard->SlotPrevious();
    wizard->SlotNext();
    QCOMPARE(CheckOf(page->GetTable(), 3), int(Qt::Checked));
    QCOMPARE(BatchRequests("EnumCardHolder").size(), loads);

    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return started.size() == 1; }));
    const QJsonObject params = BatchParams("BatEditCardHolder");
    // "title" was ticked first, yet the mask follows the table's order. Cardholder 2 was not
    // ticked, so the id list ends without -1.
    QCOMPARE(params.value("srcCardHolderId").toInt(), 1);
    QCOMPARE(params.value("attrConditionMask").toString(), QStringLiteral("department,title"));
    QCOMPARE(params.value("applyCardHolderIdList").toString(), QStringLiteral("3,4"));
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetBatchWizard() == nullptr; }));

    // The tab follows the process to its end and reloads.
    QVERIFY(StoreTest::WaitFor([&] { return BatchRequests("GetActProgress").size() == 1 && !pending.isEmpty(); }));
    QCOMPARE(BatchParams("GetActProgress").value("pid").toInt(), started.first().first().toInt());
    pending.takeFirst()();
    QVERIFY(StoreTest::WaitFor([] { return BatchRequests("ActProgressDone").size() == 1; }));
    const QJsonObject state = StoreTest::Server().Control(QStringLiteral("cardholder-state"), QJsonObject()).toObject();
    // The targets started as "Clerk" and must now carry the title "Lead" of cardholder 1.
    for (const QJsonValue& record : state.value("cardholders").toArray()) {
        const QJsonObject holder = record.toObject();
        const bool target = holder.value("id").toInt() == 3 || holder.value("id").toInt() == 4;
        if (target)
            QCOMPARE(holder.value("title").toString(), QStringLiteral("Lead"));
    }
}

// The server refuses the edit once. The wizard has to stay open and usable with its ticks, so that
// Finish can simply be pressed again.
void TestDoorCardholderBatch::refusedEditKeepsTheChoices()
{
    QVERIFY(StoreTest::Server().Reset());
    for (const char* method : {"EnumCardHolder", "BatEditCardHolder"})
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kBatchApi}, {"method", method}, {"handler", "cardholder"}}));
    const QJsonArray holders{SiteHolder(1, "Ann", "Sales", "Lead"), SiteHolder(2, "Bob", "Ops", "Clerk")};
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"), QJsonObject{{"cardholders", holders}})
                 .isNull());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"),
                          QJsonObject{{"method", "BatEditCardHolder"}, {"code", 415}, {"times", 1}})
                 .isNull());
    // The wizard takes its source from a model row, so a small model stands in for the tab here.
    // The id is what keeps cardholder 1 out of the targets.
    QStandardItemModel rows;
    auto* source = new QStandardItem;
    source->setData(1, DoorCardholder::ROLE_ID);
    source->setData("Ann X", DoorCardholder::ROLE_NAME);
    rows.appendRow(source);
    auto* wizard = new CardholderBatchEditWizard(rows.index(0, 0));
    // Becomes null if the wizard is deleted, which makes it possible to check after the refusal
    // that it still exists.
    QPointer<CardholderBatchEditWizard> guard(wizard);
    QSignalSpy started(wizard, &CardholderBatchEditWizard::SigBatEditProcessStart);
    wizard->show();
    TickAttribute(wizard->GetAttributePage()->GetTable(), "pinNumber");
    wizard->SlotNext();
    CardholderSelectPage* page = wizard->GetCardholderPage();
    QVERIFY(StoreTest::WaitFor([&] { return page->GetTable()->CountCardholderRows() == 1; }));
    Tick(page->GetTable(), -1, true);
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return BatchOpenBox() != nullptr; }));
    QVERIFY(guard);
    // After the refusal no request may be left open: the mask is lifted, the request id is back to
    // 0, and no process has been announced.
    QVERIFY(!wizard->IsMasked());
    QCOMPARE(wizard->GetRequestId(), 0);
    QCOMPARE(started.size(), 0);
    // Cardholder 2 is the only one offered, so ticking the whole row sends its id followed by -1.
    QCOMPARE(BatchParams("BatEditCardHolder").value("applyCardHolderIdList").toString(), QStringLiteral("2,-1"));
    BatchCloseBoxes();
    // The choices stay; the next Finish goes through.
    wizard->SlotFinish();
    QVERIFY(StoreTest::WaitFor([&] { return started.size() == 1; }));
    QCOMPARE(BatchRequests("BatEditCardHolder").size(), 2);
    QCOMPARE(BatchParams("BatEditCardHolder").value("attrConditionMask").toString(), QStringLiteral("pinNumber"));
}

void TestDoorCardholderBatch::emptyPagesDoNotFinish()
{
    QVERIFY(StoreTest::Server().Reset());
    for (const char* method : {"EnumCardHolder", "BatEditCardHolder"})
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kBatchApi}, {"method", method}, {"handler", "cardholder"}}));
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-site"),
                          QJsonObject{{"cardholders", QJsonArray{SiteHolder(1, "Ann", "", "")}}})
                 .isNull());
    QStandardItemModel rows;
    auto* source = new QStandardItem;
    source->setData(1, DoorCardholder::ROLE_ID);
    rows.appendRow(source);
    auto* wizard = new CardholderBatchEditWizard(rows.index(0, 0));
    wizard->show();
    // Next without a ticked attribute opens a message box, and the history shows that the wizard
    // has not left page 0.
    wizard->SlotNext();
    QVERIFY(BatchOpenBox());
    BatchCloseBoxes();
    QCOMPARE(wizard->History().last(), 0);
    TickAttribute(wizard->GetAttributePage()->GetTable(), "description");
    wizard->SlotNext();
    CardholderSelectPage* page = wizard->GetCardholderPage();
    // Only the source itself is on the server: nothing to offer, nothing to send.
    QVERIFY(StoreTest::WaitFor([&] { return !BatchRequests("EnumCardHolder").isEmpty() && !wizard->IsMasked(); }));
    QVERIFY(StoreTest::WaitFor([&] { return page->GetTable()->GetModel()->rowCount() == 1; }));
    QCOMPARE(page->GetTable()->CountCardholderRows(), 0);
    // The "All cardholders" row exists without any cardholder below it and takes a tick, but
    // Finish must still stop with a message and send no request.
    Tick(page->GetTable(), -1, true);
    wizard->SlotFinish();
    QVERIFY(BatchOpenBox());
    BatchCloseBoxes();
    QVERIFY(BatchRequests("BatEditCardHolder").isEmpty());
    wizard->close();
}

// The class is defined in this source file alone, so other code gets its test object through this
// function. It has no parent, which leaves its deletion to the caller.
QObject* NewTestDoorCardholderBatch()
{
    return new TestDoorCardholderBatch;
}

#include "TestDoorCardholderBatch.moc"
