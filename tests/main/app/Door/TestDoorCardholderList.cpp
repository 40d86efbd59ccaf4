// The cardholder tab over the test server's cardholders: the list requests (filter, sort,
// status entries, pages), the cards' texts, the row actions, and the server processes it
// follows on an injected clock.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderDates.h"
#include "main/app/Door/CardholderTab/DoorCardholderFilter.h"
#include "main/app/Door/CardholderTab/DoorCardholderListItem.h"
#include "main/app/Door/CardholderTab/DoorCardholderListTab.h"
#include "main/app/Door/DoorRecords.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

#include <time.h>

namespace {
// Shared by the route setup and the log queries below, so a fixture and the requests looked up for
// it use the same name.
const char* kHolderApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// Id, names and the blocked flag differ between holders; the department and the PIN are the same
// for each. No last access time is set, so holders built here tie when sorted by it.
QJsonObject Holder(int id, const QString& first, const QString& last, bool blocked = false)
{
    return QJsonObject{{"id", id},           {"first_name", first}, {"last_name", last},
                       {"blocked", blocked}, {"department", "Ops"}, {"pin", "4321"}};
}

// Seven cardholders: two blocked (3 and 6), one expired (5).
QJsonArray SiteHolders()
{
    // Ids run from 1 to 7 in list order, so the holder with id n sits at index n - 1. The names
    // matter to the sort rows: Gus (7) is last by first name and Fox (4) is first by last name.
    QJsonArray list{Holder(1, "Ann", "Lee"), Holder(2, "Bob", "Ray"), Holder(3, "Cid", "Moe", true),
                    Holder(4, "Dee", "Fox"), Holder(5, "Eve", "Kim"), Holder(6, "Fay", "Orr", true),
                    Holder(7, "Gus", "Ng")};
    // QJsonArray::at returns a copy, so the changed object has to be put back with replace. Index
    // 4 is id 5.
    QJsonObject expired = list.at(4).toObject();
    expired.insert("enable_valid_until", true);
    // 1000 counted from the epoch lies in 1970, which is past on any present clock. It comes with
    // the enable flag, and statusEntries expects this holder under entry "1".
    expired.insert("valid_until", 1000);
    list.replace(4, expired);
    return list;
}

// Builds holders with ids 1 to count, none of them blocked or given an end date, for the tests
// that need more than one page.
QJsonArray ManyHolders(int count)
{
    QJsonArray list;
    // The number is padded to three digits so that text order equals id order: Name002 sorts
    // before Name010, while an unpadded Name10 would sort before Name2. This holds up to 999
    // holders.
    for (int i = 1; i <= count; ++i)
        list.append(Holder(i, QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("X")));
    return list;
}

// Hands the server a new set of cardholders, with further members such as "progress" passed in
// extra. The list is inserted last, so it replaces a "cardholders" member in extra. False means
// the control call gave null.
bool StoreHolders(const QJsonArray& holders, const QJsonObject& extra = QJsonObject())
{
    QJsonObject body = extra;
    body.insert("cardholders", holders);
    return !StoreTest::Server().Control(QStringLiteral("cardholder-site"), body).isNull();
}

// Stops at the first route that can't be added and returns false, so a test doesn't run against
// half of the API.
bool AddHolderRoutes()
{
    const char* methods[] = {
        "EnumCardHolder", "CountByCategoryCardHolder", "DelCardHolder",  "BlockCardHolder", "SaveCardHolder",
        "AddCardHolder",  "SyncAllCtrlerCardHolder",   "GetActProgress", "ActProgressDone", "RetrieveLastCard"};
    for (const char* method : methods)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kHolderApi}, {"method", method}, {"handler", "cardholder"}}))
            return false;
    // The controller list has a handler of its own: its content comes from the "door-site"
    // control, not from "cardholder-site".
    return StoreTest::Server().AddFixture(
        QJsonObject{{"api", kHolderApi}, {"method", "Enum"}, {"handler", "door_enum"}});
}

// The list grows during a test, so a check for a new request compares its size with a count taken
// before the action, or expects an exact total since init.
QJsonArray HolderRequests(const char* method)
{
    return StoreTest::Server().Requests(kHolderApi, QLatin1String(method));
}

// Parameters of the latest logged call. With no call yet the object is empty, and reading a member
// of it gives 0, false or an empty string, the same as for a member that was not sent.
QJsonObject HolderParams(const char* method)
{
    const QJsonArray calls = HolderRequests(method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject().value("params").toObject();
}

// A parameter the client sends as JSON text, as compact JSON text whichever way the log kept it.
QString HolderJsonParam(const QJsonObject& params, const char* key)
{
    // Compact output has no spaces, which lets the tests compare with text such as [1,4]. A string
    // is returned as it was sent; a missing value or one of another type gives an empty string.
    const QJsonValue value = params.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return QString();
}

// Finds the first visible message box. Closed boxes may still exist as widgets, hence the
// visibility check. With several boxes open the result depends on window order, so the test with
// two processes asks the tab for each box instead.
UlvoMsgWidget* HolderOpenBox()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Hidden boxes are closed too, so none is carried from one test into the next.
void HolderCloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

// Gives a one-row model index carrying the roles, which is all the card texts need: no tab, store
// or server. The model is shared between calls, so an index is valid until the next call, which
// clears it.
QModelIndex HolderItemWith(const QMap<int, QVariant>& roles)
{
    // Created on the first call, when the application object exists, and owned by that object.
    static QStandardItemModel* model = new QStandardItemModel(qApp);
    model->clear();
    auto* item = new QStandardItem;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        item->setData(it.value(), it.key());
    model->appendRow(item);
    return model->index(0, 0);
}

// Switches the process's local time zone for one test.
struct HolderZoneGuard
{
    // The old value is read before the new one is set. m_had is needed because qgetenv returns an
    // empty array both for an unset variable and for an empty one.
    explicit HolderZoneGuard(const QByteArray& zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Changing the variable alone is not enough: tzset makes the C library read TZ again.
        tzset();
    }
    // Runs on every way out of the test function, including the early return of a failed QCOMPARE,
    // so the zone doesn't leak into the next row.
    ~HolderZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray m_old;
    // Tells the destructor whether to restore m_old or to remove the variable.
    bool m_had;
};
} // namespace

// For each test and each data row, Qt Test runs init, the test and cleanup, so every row starts
// with a fresh server state and no tab. Most tests open the tab through OpenTab, act on it, wait
// until the server has logged the request, and then check both the log and the model. Steps the
// tab schedules land in Pending and run when a test calls them, not on a timer.
class TestDoorCardholderList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filterParams_data();
    void filterParams();
    void blankKeywordCommitsNothing();
    void loadsFirstPageAndCounts();
    void statusEntries_data();
    void statusEntries();
    void sortInfo_data();
    void sortInfo();
    void checkedSortEntrySendsNothing();
    void nextPageAndEntryReset();
    void conditionBarShowsAndCloses();
    void cardTexts_data();
    void cardTexts();
    void detailLinesMaskThePin();
    void validDatesKeepTheirDay_data();
    void validDatesKeepTheirDay();
    void buttons_data();
    void buttons();
    void blockSendsOnlyTheUnblocked();
    void deleteSendsIdObjects();
    void noSendsNothing();
    void failedActionSaysSoAndUnmasks();
    void fromControllers_data();
    void fromControllers();
    void syncFailures_data();
    void syncFailures();
    void progressPollsOnTheClock_data();
    void progressPollsOnTheClock();
    void failedPollClosesTheBox();
    void eachProcessHasItsOwnBox();

private:
    // Returns null when the holders can't be stored or the first load doesn't finish, so the tests
    // wrap the call in QVERIFY.
    DoorCardholderListTab* OpenTab(const QJsonArray& holders = SiteHolders());
    bool WaitIdle();
    bool WaitOperationRefreshed(const QSignalSpy& mask);
    bool SelectEntry(const char* entry);
    void Select(const QList<int>& ids);
    // Runs the scheduled steps one by one, recording their delays.
    bool RunClock(int maxSteps);
    // Declared before Tester, so on destruction the tester goes first, while the model it watches
    // still exists.
    std::unique_ptr<DoorCardholderListTab> Tab;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    // Steps the tab has scheduled and no test has run yet, as delay in milliseconds and function,
    // in the order they were scheduled.
    QList<QPair<int, std::function<void()>>> Pending;
    // Delays of the steps RunClock has run, in that order.
    QList<int> Delays;
};

// The server is started once for the whole class; init resets it for each test.
void TestDoorCardholderList::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestDoorCardholderList::init()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    // The reset comes before the routes and the controller, which belong to the new state. Tests
    // that expect an exact number of logged requests count from here.
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(AddHolderRoutes());
    // One controller is the default site. fromControllers replaces it with two.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-site"), QJsonObject{{"controllers", QJsonArray{QJsonObject{{"id", 1}}}}})
                 .isNull());
    // Steps left over from an earlier test belong to a tab that cleanup has destroyed, so they
    // must not run.
    Pending.clear();
    Delays.clear();
}

void TestDoorCardholderList::cleanup()
{
    // Order matters: boxes are closed while the tab that opened them is alive, then the tester
    // lets go of the model, then the tab goes.
    HolderCloseBoxes();
    Tester.reset();
    Tab.reset();
    // Objects released with deleteLater wait for the event loop. Sending the deferred deletes here
    // makes them go now and not in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DoorCardholderListTab* TestDoorCardholderList::OpenTab(const QJsonArray& holders)
{
    // The holders must be on the server before Refresh asks for them.
    if (!StoreHolders(holders))
        return nullptr;
    Tab.reset(new DoorCardholderListTab(nullptr));
    // Set before the first refresh, so that no step of this tab reaches a real timer.
    Tab->SetScheduler([this](int ms, std::function<void()> fn) { Pending.append(qMakePair(ms, fn)); });
    // Attached while the model is still empty, so it checks the first fill as well. In this mode a
    // broken model rule is reported as a test failure.
    Tester.reset(new QAbstractItemModelTester(Tab->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    Tab->resize(900, 600);
    // A child widget's isVisible is true only when its ancestors are shown, and the condition bar
    // test depends on that.
    Tab->show();
    Tab->Refresh();
    return WaitIdle() ? Tab.get() : nullptr;
}

// Idle means that no flag is pending and the store isn't loading. This is also true before an
// action has started anything, so where the start may lag, tests first wait for a logged request
// or a mask. False means the wait ran out.
bool TestDoorCardholderList::WaitIdle()
{
    return StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0 && !Tab->GetStore()->IsLoading(); });
}

// The server logs an operation before the client has its reply, and until then the tab is not
// loading: wait for the refresh the reply starts (the operation's mask, then the refresh's).
bool TestDoorCardholderList::WaitOperationRefreshed(const QSignalSpy& mask)
{
    // The spy must be created, or cleared, just before the operation. With two masks left from an
    // earlier operation the wait would end at once.
    return StoreTest::WaitFor([&mask] { return mask.size() >= 2; }) && WaitIdle();
}

// Chooses the entry's row alone: a walk through the rows before it would load each of them,
// and the server logs those aborted loads in whatever order their bodies reach it.
bool TestDoorCardholderList::SelectEntry(const char* entry)
{
    UlvoCategoryTreeWidget* tree = Tab->GetCategory()->GetTree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(CATEG_COL_ENTRY, Qt::UserRole).toString() != QLatin1String(entry))
            continue;
        // Current item and selection are separate states of the tree, so both are set.
        tree->setCurrentItem(*it);
        (*it)->setSelected(true);
        // Asks the category itself what is selected, so a choice that didn't take makes the helper
        // return false. The type check is needed because asString would also turn a number 2 into
        // "2".
        const Json::Value selected = Tab->GetCategory()->GetSelectedEntryJson();
        return selected["entry"].isString() && selected["entry"].asString() == entry;
    }
    return false;
}

// Replaces the selection with the rows of the given ids. Ids that are not in the loaded page are
// skipped without an error.
void TestDoorCardholderList::Select(const QList<int>& ids)
{
    QItemSelectionModel* selection = Tab->GetListView()->selectionModel();
    selection->clearSelection();
    for (int id : ids)
        for (int row = 0; row < Tab->GetModel()->rowCount(); ++row)
            if (Tab->GetModel()->index(row, 0).data(DoorCardholder::ROLE_ID).toInt() == id)
                selection->select(Tab->GetModel()->index(row, 0), QItemSelectionModel::Select);
}

// Runs at most maxSteps steps and returns false when a step leads to no request. True means either
// that no further step came or that the limit was reached, so callers check Delays to see what
// ran.
bool TestDoorCardholderList::RunClock(int maxSteps)
{
    for (int step = 0; step < maxSteps; ++step) {
        // A step sends either another poll or the closing request, so both are counted. The count
        // is taken before the step runs, or its own request could be missed.
        const int before = HolderRequests("GetActProgress").size() + HolderRequests("ActProgressDone").size();
        if (Pending.isEmpty()) {
            // The next step comes with the next reply.
            if (!StoreTest::WaitFor([this] { return !Pending.isEmpty(); }, 3000))
                return true;
        }
        // Taken off the list before it runs, because running it can lead to a new entry in
        // Pending.
        const auto next = Pending.takeFirst();
        Delays << next.first;
        next.second();
        if (!StoreTest::WaitFor([&] {
                return HolderRequests("GetActProgress").size() + HolderRequests("ActProgressDone").size() > before;
            }))
            return false;
    }
    return true;
}

// The expected member names are listed in alphabetical order, since filterParams sorts what it
// finds and compares list with list.
void TestDoorCardholderList::filterParams_data()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("nothing ticked") << false << false << QString() << QStringList{} << QString();
    // The keyword is committed percent-encoded, with a space as %20 and not as a plus sign.
    QTest::newRow("keyword with a space")
        << false << false << "a b" << QStringList{"blKeyword", "filterKeyword"} << "a%20b";
    // Encoding works on the UTF-8 bytes: the u with dots is C3 BC and becomes %C3%BC, the
    // ampersand becomes %26 and the slash %2F.
    QTest::newRow("keyword reserved and non-ASCII")
        << false << false << QString::fromUtf8("M\xC3\xBCller&co/1") << QStringList{"blKeyword", "filterKeyword"}
        << "M%C3%BCller%26co%2F1";
    // Each ticked date adds a flag and a value. The keyword is unticked here and adds no members
    // at all, not even a false flag.
    QTest::newRow("range") << true << true << QString()
                           << QStringList{"blTimeFrom", "blTimeTo", "filterTimeFrom", "filterTimeTo"} << QString();
}

void TestDoorCardholderList::filterParams()
{
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(QString, keyword);
    DoorCardholderFilter filter(nullptr);
    filter.GetItemCheckBox(filter.GetFromField())->setChecked(from);
    filter.GetItemCheckBox(filter.GetToField())->setChecked(to);
    // The keyword box is ticked exactly in the rows that have a keyword.
    filter.GetItemCheckBox(filter.GetKeywordField())->setChecked(!keyword.isEmpty());
    filter.GetKeywordField()->setText(keyword);
    // Nothing counts until OK.
    QVERIFY(filter.GetCommittedParams().empty());
    filter.SlotApply();
    const Json::Value params = filter.GetCommittedParams();
    QStringList members;
    for (const std::string& name : params.getMemberNames())
        members << QString::fromStdString(name);
    // Makes the comparison independent of the order in which the JSON library returns the names.
    members.sort();
    QTEST(members, "members");
    QFETCH(QString, encoded);
    // Rows without a keyword have no encoded text, so there is nothing to compare.
    if (!encoded.isEmpty())
        QCOMPARE(QString::fromStdString(params["filterKeyword"].asString()), encoded);
    // The range is sent in seconds since the epoch, taken from the field's own date and time.
    if (from)
        QCOMPARE(params["filterTimeFrom"].asInt64(), filter.GetFromField()->GetDateTime().toSecsSinceEpoch());
    // Clear empties the committed parameters directly, with no SlotApply after it.
    filter.Clear();
    QVERIFY(filter.GetCommittedParams().empty());
}

void TestDoorCardholderList::blankKeywordCommitsNothing()
{
    DoorCardholderFilter filter(nullptr);
    // Attached before the box is ticked, so a signal from ticking would be counted as well as one
    // from SlotApply.
    QSignalSpy changed(&filter, &UlvoFilterWidget::SigFilterChanged);
    filter.GetItemCheckBox(filter.GetKeywordField())->setChecked(true);
    filter.SlotApply();
    // A ticked box with an empty text is no filter: applying it emits nothing, so a listener has
    // no cause to reload.
    QCOMPARE(changed.size(), 0);
    QVERIFY(filter.GetCommittedParams().empty());
}

void TestDoorCardholderList::loadsFirstPageAndCounts()
{
    QVERIFY(OpenTab(ManyHolders(60)));
    // 60 holders with a page limit of 50: the model holds the first page, while the entry's count
    // further down is 60 because it comes from the count request.
    QCOMPARE(Tab->GetModel()->rowCount(), 50);
    const QJsonObject list = HolderParams("EnumCardHolder");
    QCOMPARE(list.value("limit").toInt(), 50);
    QCOMPARE(list.value("start").toInt(), 0);
    QCOMPARE(list.value("blGetSortInfo").toBool(), true);
    // First name ascending is the order a new tab starts with. checkedSortEntrySendsNothing builds
    // on this.
    QCOMPARE(list.value("sortInfo").toString(), QStringLiteral("first_name,asc"));
    // Without a filter the flag is left out of the request, not sent as false.
    QVERIFY(!list.contains("blKeyword"));
    QVERIFY(!HolderRequests("CountByCategoryCardHolder").isEmpty());
    QCOMPARE(Tab->GetCategory()->GetFirstEntryCount(), 60);
    // The name role joins first and last name with a space.
    QCOMPARE(Tab->GetModel()->index(0, 0).data(DoorCardholder::ROLE_NAME).toString(), QStringLiteral("Name001 X"));
}

void TestDoorCardholderList::statusEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("blStatus");
    QTest::addColumn<QList<int>>("ids");
    // The entry for all sends -1 without the status flag. The -1 shows that the member was really
    // sent, since a missing one would read as 0.
    QTest::newRow("all") << "-1" << -1 << false << QList<int>{1, 2, 3, 4, 5, 6, 7};
    // Normal means neither blocked nor expired: of the seven holders, 3 and 6 are blocked and 5 is
    // expired, which leaves four.
    QTest::newRow("normal") << "0" << 0 << true << QList<int>{1, 2, 4, 7};
    QTest::newRow("expired") << "1" << 1 << true << QList<int>{5};
    QTest::newRow("blocked") << "2" << 2 << true << QList<int>{3, 6};
}

void TestDoorCardholderList::statusEntries()
{
    QFETCH(QString, entry);
    QVERIFY(OpenTab());
    // Starts from a different entry, so that choosing the tested one is a change and leads to a
    // request. Row "2" starts from "0", the other rows from "2".
    const char* first = entry == QLatin1String("2") ? "0" : "2";
    QVERIFY(SelectEntry(first));
    QVERIFY(StoreTest::WaitFor([first] {
        for (const QJsonValue call : HolderRequests("EnumCardHolder")) {
            const QJsonObject params = call.toObject().value("params").toObject();
            // The contains check matters for "0": a request without the member would also read as
            // 0 and end the wait too early.
            if (params.contains("filterStatus") && params.value("filterStatus").toInt() == QByteArray(first).toInt())
                return true;
        }
        return false;
    }));
    QVERIFY(WaitIdle());
    // Counted once the first entry has finished loading, so the next request belongs to the tested
    // entry.
    const int before = HolderRequests("EnumCardHolder").size();
    QVERIFY(SelectEntry(qPrintable(entry)));
    QVERIFY(StoreTest::WaitFor([&] { return HolderRequests("EnumCardHolder").size() > before; }));
    QVERIFY(WaitIdle());
    const QJsonObject params = HolderParams("EnumCardHolder");
    QTEST(params.value("filterStatus").toInt(), "status");
    QTEST(params.value("blStatus").toBool(), "blStatus");
    // Choosing an entry loads from the first row.
    QCOMPARE(params.value("start").toInt(), 0);
    QList<int> ids;
    for (int row = 0; row < Tab->GetModel()->rowCount(); ++row)
        ids << Tab->GetModel()->index(row, 0).data(DoorCardholder::ROLE_ID).toInt();
    QTEST(ids, "ids");
}

void TestDoorCardholderList::sortInfo_data()
{
    QTest::addColumn<int>("field");
    // 0 is ascending and 1 is descending, matching the order ticks.
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstId");
    QTest::newRow("first name desc") << int(DoorCardholderListTab::SORT_FIRST_NAME) << 1 << "first_name,desc" << 7;
    QTest::newRow("last name asc") << int(DoorCardholderListTab::SORT_LAST_NAME) << 0 << "last_name,asc" << 4;
    // None of the site's holders has a last access time, so they all tie and id 1 stays first.
    QTest::newRow("last access") << int(DoorCardholderListTab::SORT_LAST_ACCESS) << 0 << "last_access,asc" << 1;
    // Creation order is sent to the server as the id.
    QTest::newRow("creation desc") << int(DoorCardholderListTab::SORT_CREATION) << 1 << "id,desc" << 7;
}

void TestDoorCardholderList::sortInfo()
{
    QFETCH(int, field);
    QFETCH(int, order);
    QVERIFY(OpenTab());
    Tab->GetSortTick(field)->setChecked(true);
    // Rows that sort ascending find this tick already set, so there the field change alone causes
    // the request. "creation desc" changes both ticks.
    Tab->GetOrderTick(order)->setChecked(true);
    QVERIFY(WaitIdle());
    // One request from opening the tab and at least one from the ticks. The checks read the
    // latest, which carries both changes.
    QVERIFY(StoreTest::WaitFor([] { return HolderRequests("EnumCardHolder").size() >= 2; }));
    QVERIFY(WaitIdle());
    QTEST(HolderParams("EnumCardHolder").value("sortInfo").toString(), "text");
    QTEST(Tab->GetModel()->index(0, 0).data(DoorCardholder::ROLE_ID).toInt(), "firstId");
}

void TestDoorCardholderList::checkedSortEntrySendsNothing()
{
    QVERIFY(OpenTab());
    const int before = HolderRequests("EnumCardHolder").size();
    // First name and ascending are the starting order, so both ticks are already on and neither
    // call changes the sort.
    Tab->GetSortTick(DoorCardholderListTab::SORT_FIRST_NAME)->setChecked(true);
    Tab->GetOrderTick(0)->click();
    // A request that must not happen can't be waited for, so the test gives it some time to show
    // up before comparing the counts.
    StoreTest::Settle(200);
    QCOMPARE(HolderRequests("EnumCardHolder").size(), before);
}

void TestDoorCardholderList::nextPageAndEntryReset()
{
    QVERIFY(OpenTab(ManyHolders(60)));
    // Chooses the entry for all explicitly, so the later choice of "0" is a change of entry.
    QVERIFY(SelectEntry("-1"));
    QVERIFY(WaitIdle());
    // The page bar is moved first and its signal is emitted by hand afterwards, in place of a
    // click on the next button.
    Tab->GetPage()->SetCurrentPage(1);
    emit Tab->GetPage()->SigPageBtnClicked(PAGEBAR_NEXT);
    // Page 1 counted from 0 starts at row 1 x 50.
    QVERIFY(StoreTest::WaitFor([] { return HolderParams("EnumCardHolder").value("start").toInt() == 50; }));
    QVERIFY(WaitIdle());
    // 60 holders less the 50 of the first page.
    QCOMPARE(Tab->GetModel()->rowCount(), 10);
    // Sorting keeps the page.
    Tab->GetOrderTick(1)->setChecked(true);
    QVERIFY(StoreTest::WaitFor([] { return HolderParams("EnumCardHolder").value("sortInfo") == "first_name,desc"; }));
    QCOMPARE(HolderParams("EnumCardHolder").value("start").toInt(), 50);
    QVERIFY(WaitIdle());
    // Another entry starts again at page 0.
    QVERIFY(SelectEntry("0"));
    QVERIFY(StoreTest::WaitFor([] { return HolderParams("EnumCardHolder").value("filterStatus").toInt() == 0; }));
    // The sort change above kept start at 50, so 0 here comes from the change of entry.
    QCOMPARE(HolderParams("EnumCardHolder").value("start").toInt(), 0);
    // A refresh button runs a full refresh: mask, counts and list.
    QVERIFY(WaitIdle());
    QSignalSpy mask(Tab.get(), &DoorAppTabWidget::SigMask);
    const int counts = HolderRequests("CountByCategoryCardHolder").size();
    emit Tab->GetPage()->SigPageBtnClicked(PAGEBAR_REFRESH);
    // Checked without a wait: the mask has to be raised during the emit, before a reply can
    // arrive.
    QCOMPARE(mask.size(), 1);
    QVERIFY(WaitIdle());
    QVERIFY(HolderRequests("CountByCategoryCardHolder").size() > counts);
}

void TestDoorCardholderList::conditionBarShowsAndCloses()
{
    QVERIFY(OpenTab());
    DoorCardholderFilter* filter = Tab->GetFilter();
    filter->GetItemCheckBox(filter->GetKeywordField())->setChecked(true);
    filter->GetKeywordField()->setText(QStringLiteral("ann lee"));
    filter->SlotApply();
    // The encoded text arrives as the parameter's value, and the server still matches the name, as
    // the single row below shows.
    QVERIFY(StoreTest::WaitFor([] { return HolderParams("EnumCardHolder").value("filterKeyword") == "ann%20lee"; }));
    // The counts are asked for with the same filter as the list, so the numbers on the entries fit
    // the rows.
    QVERIFY(HolderParams("CountByCategoryCardHolder").value("blKeyword").toBool());
    QVERIFY(WaitIdle());
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetConditionBar()->isVisible(); }));
    QCOMPARE(Tab->GetModel()->rowCount(), 1);
    QCOMPARE(Tab->GetConditionBar()->GetResultCount(), 1);
    // Emitted by hand in place of the bar's close button. The bar must be hidden on return, before
    // the list has been reloaded.
    emit Tab->GetConditionBar()->SigConditionBarClosed();
    QVERIFY(Tab->GetConditionBar()->isHidden());
    // The new list request drops the keyword members completely.
    QVERIFY(StoreTest::WaitFor([] { return !HolderParams("EnumCardHolder").contains("blKeyword"); }));
    QVERIFY(WaitIdle());
    QCOMPARE(Tab->GetModel()->rowCount(), 7);
    // Closing the bar also clears the filter widget, so a later request doesn't bring the keyword
    // back.
    QVERIFY(filter->GetCommittedParams().empty());
}

void TestDoorCardholderList::cardTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enableUntil");
    QTest::addColumn<qint64>("lastAccess");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("suffix");
    // Written in lower case because QColor::name returns lower-case hex digits.
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("untilShown");
    QTest::addColumn<bool>("lastShown");
    QTest::addColumn<QString>("subtitle");
    // Normal holders have no suffix and the dark description colour; the other two rows have a
    // suffix and the grey one.
    QTest::newRow("normal") << 0 << true << qint64(1700000000) << "Night shift" << QString() << "#36434d" << true
                            << true << "Night shift";
    // A last access of 0 means there was none and shows as "--", and so does an empty description.
    QTest::newRow("blocked") << 2 << true << qint64(0) << QString() << "Blocked"
                             << "#a8abad" << true << false << "--";
    // The end date is set here too, so it is the switched-off flag that hides it. A last access of
    // 5 is tiny but not 0, so it is shown.
    QTest::newRow("expired, until off") << 1 << false << qint64(5) << "x"
                                        << "Expired"
                                        << "#a8abad" << false << true << "x";
}

void TestDoorCardholderList::cardTexts()
{
    QFETCH(int, status);
    QFETCH(bool, enableUntil);
    QFETCH(qint64, lastAccess);
    QFETCH(QString, description);
    const QModelIndex index = HolderItemWith({{DoorCardholder::ROLE_STATUS, status},
                                              {DoorCardholder::ROLE_NAME, "Ann Lee"},
                                              {DoorCardholder::ROLE_DESCRIPTION, description},
                                              {DoorCardholder::ROLE_ENABLE_VALID_UNTIL, enableUntil},
                                              {DoorCardholder::ROLE_VALID_UNTIL, qint64(1710000000)},
                                              {DoorCardholder::ROLE_LAST_ACCESS, lastAccess}});
    DoorCardholderListSpec spec(nullptr);
    // Null for a normal holder, which the checks below turn into an empty text and a skipped
    // colour check.
    const TextElementPtr suffix = spec.GetTitleSuffix(index);
    QTEST(suffix ? suffix->GetText() : QString(), "suffix");
    if (suffix)
        QCOMPARE(suffix->GetColor(), QColor(QStringLiteral("#FA4B4B")));
    // The title keeps its colour in each status; the description is what turns grey.
    QCOMPARE(spec.GetTitle(index)->GetColor(), QColor(QStringLiteral("#36434D")));
    QTEST(spec.GetDescription(index)->GetColor().name(), "color");
    QTEST(spec.GetDescription(index)->GetText(), "subtitle");
    QFETCH(bool, untilShown);
    // Both texts end in " --" when there is no date to show, so the ending is tested and not the
    // whole label.
    QCOMPARE(!DoorCardholderListSpec::ValidUntilText(index).endsWith(QLatin1String(" --")), untilShown);
    QFETCH(bool, lastShown);
    QCOMPARE(!DoorCardholderListSpec::LastAccessText(index).endsWith(QLatin1String(" --")), lastShown);
    QCOMPARE(spec.GetExpandRowCount(), 9);
}

void TestDoorCardholderList::detailLinesMaskThePin()
{
    // The PIN opens doors: the card never shows it, only that there is one.
    const QModelIndex index = HolderItemWith({{DoorCardholder::ROLE_PIN, "4321"},
                                              {DoorCardholder::ROLE_EMAIL, ""},
                                              {DoorCardholder::ROLE_CARD_NUM, "00123"}});
    DoorCardholderListSpec spec(nullptr);
    QStringList values;
    // Goes through every detail row, so the PIN would also be found if it turned up in a row meant
    // for something else.
    for (int row = 0; row < spec.GetExpandRowCount(); ++row)
        values << spec.GetExpandRowValue(index, row)->GetText();
    // The separator keeps digits of neighbouring values from joining into a false match.
    QVERIFY(!values.join(QLatin1Char('|')).contains(QLatin1String("4321")));
    // Six stars for a PIN of four digits: the mask doesn't give away its length.
    QCOMPARE(DoorCardholderListSpec::DetailValue(index, DoorCardholder::ROLE_PIN), QStringLiteral("******"));
    QCOMPARE(DoorCardholderListSpec::DetailValue(index, DoorCardholder::ROLE_EMAIL), QStringLiteral("--"));
    // Card numbers are handled as text, so leading zeros stay.
    QCOMPARE(DoorCardholderListSpec::DetailValue(index, DoorCardholder::ROLE_CARD_NUM), QStringLiteral("00123"));
    // An empty PIN shows as "--", so the card tells a holder with a PIN from one without. This
    // call clears the shared model, and the index above must not be used after it.
    const QModelIndex none = HolderItemWith({{DoorCardholder::ROLE_PIN, ""}});
    QCOMPARE(DoorCardholderListSpec::DetailValue(none, DoorCardholder::ROLE_PIN), QStringLiteral("--"));
}

void TestDoorCardholderList::validDatesKeepTheirDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC");
    // Midnight of 1 March in Taipei is 16:00 UTC on 29 February, so a conversion that used UTC
    // would show the day before.
    QTest::newRow("Taipei") << QByteArray("Asia/Taipei");
    // The end of 10 March in New York is 03:59:59 UTC on 11 March, so a conversion that used UTC
    // would show the day after.
    QTest::newRow("New York") << QByteArray("America/New_York");
}

void TestDoorCardholderList::validDatesKeepTheirDay()
{
    QFETCH(QByteArray, zone);
    // Must be in place before the first conversion and stay until the last one, as all of them use
    // the local zone.
    HolderZoneGuard guard(zone);
    const QDate day(2024, 3, 10);
    // What the editor writes for a valid-until day reads back as that day in the list, and
    // a valid-from day's midnight reads back as its own day, in any zone.
    const qint64 until = CardholderDates::EndOfDay(day);
    const qint64 from = CardholderDates::StartOfDay(QDate(2024, 3, 1));
    QCOMPARE(CardholderDates::DateOf(until), day);
    QCOMPARE(CardholderDates::DateOf(from), QDate(2024, 3, 1));
    // The day ends one second before the next local midnight. In New York this day has 23 hours,
    // so adding 24 hours to its start would land an hour into the next day.
    QCOMPARE(until, CardholderDates::StartOfDay(day.addDays(1)) - 1);
    const QModelIndex index =
        HolderItemWith({{DoorCardholder::ROLE_ENABLE_VALID_UNTIL, true}, {DoorCardholder::ROLE_VALID_UNTIL, until}});
    QVERIFY(DoorCardholderListSpec::ValidUntilText(index).endsWith(QLatin1String("2024/03/10")));
    // The local day over a daylight-saving change (New York moves on 2024-03-10).
    QCOMPARE(CardholderDates::DateOf(CardholderDates::StartOfDay(QDate(2024, 3, 11))), QDate(2024, 3, 11));
}

// The rows give these rules: delete and the menu need a selection, edit is on for the single row
// and off for two, block needs an unblocked holder among the selected and unblock a blocked one.
void TestDoorCardholderList::buttons_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("unblock");
    QTest::addColumn<bool>("menu");
    QTest::newRow("none") << QList<int>{} << false << false << false << false << false;
    QTest::newRow("one normal") << QList<int>{1} << true << true << true << false << true;
    QTest::newRow("only blocked") << QList<int>{3, 6} << true << false << false << true << true;
    QTest::newRow("mixed") << QList<int>{1, 3} << true << false << true << true << true;
}

void TestDoorCardholderList::buttons()
{
    QFETCH(QList<int>, selected);
    QVERIFY(OpenTab());
    Select(selected);
    QTEST(Tab->GetDeleteButton()->isEnabled(), "remove");
    QTEST(Tab->GetEditItem()->isEnabled(), "edit");
    QTEST(Tab->GetBlockItem()->isEnabled(), "block");
    QTEST(Tab->GetUnblockItem()->isEnabled(), "unblock");
    QTEST(Tab->GetBlockMenu()->isEnabled(), "menu");
}

void TestDoorCardholderList::blockSendsOnlyTheUnblocked()
{
    QVERIFY(OpenTab());
    // Holder 3 is blocked already, so a block request should carry 1 and 4.
    Select({1, 3, 4});
    QSignalSpy mask(Tab.get(), &DoorAppTabWidget::SigMask);
    Tab->SlotBlock();
    // The question is open as soon as SlotBlock returns, so no wait is needed. The answer is given
    // by emitting the box's signal.
    UlvoMsgWidget* box = HolderOpenBox();
    QVERIFY(box);
    emit box->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("BlockCardHolder").isEmpty(); }));
    QCOMPARE(HolderJsonParam(HolderParams("BlockCardHolder"), "arrayJson"), QStringLiteral("[1,4]"));
    QVERIFY(WaitOperationRefreshed(mask));
    // The same selection on a fresh site: unblocking sends only the one that is blocked.
    QVERIFY(StoreHolders(SiteHolders()));
    Tab->SlotRefresh();
    QVERIFY(WaitIdle());
    Select({1, 3, 4});
    // WaitOperationRefreshed counts masks from zero, and the refreshes so far have already added
    // some.
    mask.clear();
    Tab->SlotUnblock();
    // Unblocking goes out without a question. It uses the same method as blocking, so this is the
    // second logged call.
    QVERIFY(StoreTest::WaitFor([] { return HolderRequests("BlockCardHolder").size() == 2; }));
    QCOMPARE(HolderJsonParam(HolderParams("BlockCardHolder"), "arrayJson"), QStringLiteral("[3]"));
    QVERIFY(WaitOperationRefreshed(mask));
}

void TestDoorCardholderList::deleteSendsIdObjects()
{
    QVERIFY(OpenTab());
    // One blocked and one normal holder: deletion takes both, unlike blocking, which filters the
    // selection.
    Select({3, 7});
    QSignalSpy mask(Tab.get(), &DoorAppTabWidget::SigMask);
    QSignalSpy unmask(Tab.get(), &DoorAppTabWidget::SigUnmask);
    Tab->SlotDelete();
    UlvoMsgWidget* box = HolderOpenBox();
    QVERIFY(box);
    emit box->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("DelCardHolder").isEmpty(); }));
    // Deletion sends a list of objects with an id, while blocking sends a list of plain ids.
    QCOMPARE(HolderJsonParam(HolderParams("DelCardHolder"), "arrayJson"), QStringLiteral("[{\"id\":3},{\"id\":7}]"));
    QVERIFY(WaitOperationRefreshed(mask));
    // Seven holders less the two deleted.
    QCOMPARE(Tab->GetModel()->rowCount(), 5);
    // Once for the request and once for the refresh; unmasked when the refresh is back.
    QCOMPARE(mask.size(), 2);
    QVERIFY(unmask.size() >= 1);
}

void TestDoorCardholderList::noSendsNothing()
{
    QVERIFY(OpenTab());
    Select({1});
    QSignalSpy mask(Tab.get(), &DoorAppTabWidget::SigMask);
    // 0 stands for delete and 1 for block, the two actions that ask first.
    for (int kind = 0; kind < 2; ++kind) {
        kind == 0 ? Tab->SlotDelete() : Tab->SlotBlock();
        UlvoMsgWidget* box = HolderOpenBox();
        QVERIFY(box);
        emit box->SigNoClicked();
        // Closed so that the next round finds its own box and not this one.
        box->close();
    }
    StoreTest::Settle(200);
    QVERIFY(HolderRequests("DelCardHolder").isEmpty());
    QVERIFY(HolderRequests("BlockCardHolder").isEmpty());
    // The mask belongs to the request, so asking the question must not raise it.
    QCOMPARE(mask.size(), 0);
}

void TestDoorCardholderList::failedActionSaysSoAndUnmasks()
{
    QVERIFY(OpenTab());
    // Set after OpenTab, and for this method alone, so the lists load normally.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "BlockCardHolder"}, {"code", 400}})
                 .isNull());
    // Holder 3 is blocked, so unblocking has something to send, and it sends without a question.
    Select({3});
    const int lists = HolderRequests("EnumCardHolder").size();
    QSignalSpy unmask(Tab.get(), &DoorAppTabWidget::SigUnmask);
    Tab->SlotUnblock();
    QVERIFY(StoreTest::WaitFor([&] { return unmask.size() == 1; }));
    QVERIFY(Tab->GetLastMessage());
    // A failed action doesn't reload the list.
    QCOMPARE(HolderRequests("EnumCardHolder").size(), lists);
    // The selection is kept after a failure, so the same action can be started again at once.
    QCOMPARE(Tab->GetListView()->selectionModel()->selectedIndexes().size(), 1);
}

void TestDoorCardholderList::fromControllers_data()
{
    // Status of the second controller; the first one is given none.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enumFails");
    QTest::addColumn<bool>("asks");
    QTest::newRow("all reachable") << 0 << false << false;
    QTest::newRow("one disabled") << 2 << false << true;
    // When the controllers can't be listed, the tab asks just as it does for one that is disabled.
    QTest::newRow("enum failed") << 0 << true << true;
}

void TestDoorCardholderList::fromControllers()
{
    QFETCH(int, status);
    QFETCH(bool, enumFails);
    QFETCH(bool, asks);
    // Replaces the single controller that init stored.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-site"),
                          QJsonObject{{"controllers",
                                       QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"status", status}}}}})
                 .isNull());
    if (enumFails)
        QVERIFY(!StoreTest::Server()
                     .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "Enum"}, {"code", 400}})
                     .isNull());
    QVERIFY(OpenTab());
    Tab->SlotRetrieveFromCtrl();
    QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("Enum").isEmpty(); }));
    // With all controllers reachable there is no question, and the first progress poll shows that
    // the sync has started.
    if (!asks) {
        QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("GetActProgress").isEmpty(); }));
        return;
    }
    QVERIFY(StoreTest::WaitFor([] { return HolderOpenBox() != nullptr; }));
    UlvoMsgWidget* box = HolderOpenBox();
    emit box->SigNoClicked();
    // Closed so that the next wait can't be met by the answered box.
    box->close();
    StoreTest::Settle(200);
    QVERIFY(HolderRequests("SyncAllCtrlerCardHolder").isEmpty());
    // The refusal isn't remembered: a second try lists the controllers and asks again.
    Tab->SlotRetrieveFromCtrl();
    QVERIFY(StoreTest::WaitFor([] { return HolderOpenBox() != nullptr; }));
    emit HolderOpenBox()->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("GetActProgress").isEmpty(); }));
}

void TestDoorCardholderList::syncFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    // Code 415 has a message of its own; the other row stands for a code that gets the general
    // system error.
    QTest::newRow("controller unreachable") << 415 << "axis_access_controller_conn_err_msg";
    QTest::newRow("other") << 400 << "tq_common_error_system";
}

void TestDoorCardholderList::syncFailures()
{
    QFETCH(int, code);
    QFETCH(QString, key);
    QVERIFY(OpenTab());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"),
                          QJsonObject{{"method", "SyncAllCtrlerCardHolder"}, {"code", code}})
                 .isNull());
    // Called directly, which leaves out the controller check of SlotRetrieveFromCtrl.
    Tab->SyncAllCardholders();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetLastMessage() != nullptr; }));
    QVERIFY(Tab->GetLastMessage()->GetTextLabel()->text().contains(GetTextByKey(key)));
    // A sync that failed to start gives no process to follow, so there is no running entry and no
    // poll.
    QVERIFY(Tab->GetRunningProcesses().isEmpty());
    QVERIFY(HolderRequests("GetActProgress").isEmpty());
}

void TestDoorCardholderList::progressPollsOnTheClock_data()
{
    QTest::addColumn<QJsonArray>("sequence");
    QTest::addColumn<QList<int>>("delays");
    // The first poll goes out without a delay. Its reply 0 schedules a step after 1000, the reply
    // 40 another, and the reply 100 the closing step after 500, which sends ActProgressDone.
    QTest::newRow("0 40 100") << QJsonArray{0, 40, 100} << QList<int>{1000, 1000, 500};
    // A reply without the member counts as unfinished, so the polling goes on.
    QTest::newRow("no progress member") << QJsonArray{QJsonValue(), 100} << QList<int>{1000, 500};
    // A server that overshoots is done too: polling for exactly 100 would never end.
    QTest::newRow("past 100") << QJsonArray{30, 120} << QList<int>{1000, 500};
}

void TestDoorCardholderList::progressPollsOnTheClock()
{
    QFETCH(QJsonArray, sequence);
    QVERIFY(OpenTab());
    // Stored again after OpenTab to add the replies to the polls; the holders stay the same.
    QVERIFY(StoreHolders(SiteHolders(), QJsonObject{{"progress", sequence}}));
    QSignalSpy progress(Tab.get(), &DoorCardholderListTab::SigUpdateProgress);
    Tab->SyncAllCardholders();
    QVERIFY(StoreTest::WaitFor([] { return !HolderRequests("GetActProgress").isEmpty(); }));
    // The server chooses the process id, so the test reads it from the first logged poll.
    const qint64 pid =
        HolderRequests("GetActProgress").first().toObject().value("params").toObject().value("pid").toInt();
    QVERIFY(pid > 0);
    QVERIFY(Tab->GetProgressBox(pid));
    // Ten is more than the longest row needs, so the run ends because no further step comes.
    QVERIFY(RunClock(10));
    QTEST(Delays, "delays");
    QCOMPARE(HolderRequests("ActProgressDone").size(), 1);
    QCOMPARE(HolderParams("ActProgressDone").value("pid").toInt(), int(pid));
    // One signal for each reply, including the one without a progress value.
    QCOMPARE(progress.size(), sequence.size());
    QVERIFY(!Tab->GetProgressBox(pid));
    // The end refreshes the whole list.
    const int counts = HolderRequests("CountByCategoryCardHolder").size();
    // The refresh may already be over, because RunClock waits at its end for a further step. An
    // idle tab is therefore accepted as well as a new count request.
    QVERIFY(
        StoreTest::WaitFor([&] { return HolderRequests("CountByCategoryCardHolder").size() > counts || WaitIdle(); }));
    QVERIFY(WaitIdle());
    // One count request from opening the tab and one from the refresh at the end of the process.
    QVERIFY(HolderRequests("CountByCategoryCardHolder").size() >= 2);
}

void TestDoorCardholderList::failedPollClosesTheBox()
{
    QVERIFY(OpenTab());
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("cardholder-fail"), QJsonObject{{"method", "GetActProgress"}, {"code", 400}})
                 .isNull());
    // Follows a made-up process id directly, so no sync request is needed.
    Tab->StartProgress(4242, QStringLiteral("wait"));
    QVERIFY(Tab->GetProgressBox(4242));
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetRunningProcesses().isEmpty(); }));
    // A failed poll ends the process at once: it schedules no further poll and sends no closing
    // request.
    QVERIFY(Pending.isEmpty());
    QVERIFY(HolderRequests("ActProgressDone").isEmpty());
    QVERIFY(Tab->GetLastMessage());
}

void TestDoorCardholderList::eachProcessHasItsOwnBox()
{
    QVERIFY(OpenTab());
    QVERIFY(StoreHolders(SiteHolders(), QJsonObject{{"progress", QJsonArray{10, 100}}}));
    Tab->SyncAllCardholders();
    // The second sync starts once the first has polled, which keeps the order of the two processes
    // known.
    QVERIFY(StoreTest::WaitFor([] { return HolderRequests("GetActProgress").size() == 1; }));
    Tab->SyncAllCardholders();
    QVERIFY(StoreTest::WaitFor([] { return HolderRequests("GetActProgress").size() == 2; }));
    const QList<qint64> pids = Tab->GetRunningProcesses();
    QCOMPARE(pids.size(), 2);
    UlvoMsgWidget* first = Tab->GetProgressBox(pids.at(0));
    UlvoMsgWidget* second = Tab->GetProgressBox(pids.at(1));
    // Both boxes must exist and be different widgets.
    QVERIFY(first && second && first != second);
    // Both replies must have scheduled their steps before one is taken, so that the front entry is
    // the first process's.
    QVERIFY(StoreTest::WaitFor([this] { return Pending.size() == 2; }));
    // The first process ends: only its box closes.
    QPointer<UlvoMsgWidget> secondBox(second);
    auto next = Pending.takeFirst();
    next.second();
    QVERIFY(StoreTest::WaitFor([&] { return Pending.size() == 2; }));
    // The closing step of the first process was appended behind the waiting step of the second, so
    // it is found by its delay and not by its place.
    for (int i = 0; i < Pending.size(); ++i)
        if (Pending.at(i).first == DoorCardholderListTab::FINISH_MS) {
            // Taken out before it runs, and the loop ends right after, because the removal shifts
            // the indexes.
            auto finish = Pending.takeAt(i);
            finish.second();
            break;
        }
    QVERIFY(StoreTest::WaitFor([&] { return Tab->GetRunningProcesses().size() == 1; }));
    QVERIFY(secondBox);
    // The second process is still followed and its box still exists, so ending one process doesn't
    // touch the other.
    QCOMPARE(Tab->GetRunningProcesses().first(), pids.at(1));
    QVERIFY(StoreTest::WaitFor([] { return HolderRequests("ActProgressDone").size() == 1; }));
    QVERIFY(WaitIdle());
}

// Returns the test as a plain QObject, so a caller needs no declaration of the class, which is
// defined here. The object has no parent, so whoever calls this owns it.
QObject* NewTestDoorCardholderList()
{
    return new TestDoorCardholderList;
}

#include "TestDoorCardholderList.moc"
