/*
 * Exercises the category panel, its tree and its poller with Qt Test, against a local test server
 * that answers the web API calls. A count reply becomes rows in the tree, a selected row becomes
 * filter parameters for the store, and TestPage, the delegate, records what reaches a list page.
 * Tree cases build rows directly, panel cases go through the server or hand a reply straight to
 * Callback or UpdateCateg. One server and one login serve the whole run, and init resets the
 * server before each case, so request counts and scripted answers do not carry over.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryDelegate.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// MakeStore, the scripted replies and the request lookups have to agree on this name. Cases that
// move the store to another api register fixtures for that name themselves.
const char* kApi = "ULVO.Tarnwatch.CategoryTest";

// Takes bare values as well as objects: J("5") gives the plain number that UpdateEntry accepts as
// a count. The result of Parse is not looked at, so a mistyped literal only shows in a later
// check.
Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Gives one-line JSON that can be compared with a literal, for example {"id":4} in pushModeRelays.
QString Compact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

// Runs the event loop until the condition holds or the time is up, for states that no signal
// announces. The condition is evaluated many times, so it must have no side effects.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that became true in the last round before the
    // deadline still counts as met.
    return done();
}

// A list page: filters by the selected entry, counts nothing itself, keeps record stamps.
class TestPage : public QObject, public UlvoCategoryDelegate, public UlvoAutoUpdateDelegate
{
    Q_OBJECT
public:
    // Counts the store callbacks that reported back. Cases wait for 1 after the first list load
    // and for 2 after a selection has loaded the list again.
    int m_nStoreLoads = 0;
    // Record id to its last known stamp, as a poll sends it. Left empty the poll sends {}, while
    // {{1, 5}, {3, 2}} is sent as {"1":5,"3":2}.
    QMap<int, int> m_stamps;
    // Poll replies that were handed to the page, in order of arrival. A refused reply adds
    // nothing, which is how the refusal cases tell the two apart.
    QList<Json::Value> m_updates;
    QList<QPair<int, QString>> m_pushes;

    // Makes a new callback object for each call and keeps no pointer to it. With the page as
    // context object the connection ends when the page is destroyed, so a late callback cannot
    // count on a dead page.
    UlvoWebApiStoreCallback* CreateStoreCallback() override
    {
        auto* callback = new UlvoWebApiStoreCallback;
        connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, [this]() { ++m_nStoreLoads; });
        return callback;
    }
    // Turns the selected entry into the list's filter: status 3 gives filterKey "cam_status" and
    // filterEntry "3". A null entry, or one that is no object, gives an empty object and so leaves
    // the list unfiltered.
    Json::Value MakeFilterParam(const Json::Value& entry) override
    {
        Json::Value params(Json::objectValue);
        if (!entry.isNull() && entry.isObject()) {
            params["filterKey"] = entry["category"];
            params["filterEntry"] = entry["entry"];
        }
        return params;
    }
    // Each member besides "total" must be an object with an int under "-1"; its other members may
    // be ints or objects. A text in place of the object is refused, as invalidCountShowsDefaults
    // needs, while the int bounds in dayReplyWithExtraMembers pass.
    Json::Value GetCategorySchema() override
    {
        return J(R"({"type": "object", "optional": {"total": "int",
            "*": {"type": "object", "required": {"-1": "int"}, "optional": {"*": "int|object"}}}})");
    }
    // Shown when a count reply does not fit the schema. It names cam_status only, so a case that
    // relies on it has to wire its panel with that key.
    Json::Value GetDefaultFilter() override { return J(R"({"cam_status": {"-1": 0}, "total": 0})"); }
    // Plain text order, not numeric: "12" comes after "1" but before "3", and "-1" comes first
    // because the minus sign sorts before the digits.
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override
    {
        return std::less<std::string>();
    }
    void UpdateRecord(const Json::Value& reply) override { m_updates.append(reply); }
    void UpdateWebSocketData(WEBSOCKET_MSG_CMD cmd, const Json::Value& data) override
    {
        m_pushes.append({int(cmd), Compact(data)});
    }
    // Only the text member "timestamp" is required and anything else may come along. A poll reply
    // without it is refused as a whole, which auTimestampNeverLowered checks.
    Json::Value GetUpdateSchema() override
    {
        return J(R"({"type": "object", "required": {"timestamp": "string"}, "optional": {"*": "all"}})");
    }
    QMap<int, int> GetRecordTimestamps() override { return m_stamps; }
};

// An editor whose unsaved state the case sets by hand. Commit and Revert leave m_blDirty alone, so
// a Yes to the question does not clear it and the case has to set it to false itself.
class DirtyWatch : public UlvoRevertable
{
public:
    bool m_blDirty = true;
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return m_blDirty; }
    bool IsDefault() override { return true; }
    void Commit() override {}
};

// The usual set-up of a page's panel.
void Wire(UlvoCategory& panel, TestPage& page, const QSharedPointer<UlvoWebApiStore>& store, const char* key)
{
    // The page goes in as a plain pointer below. Cases with a panel on the stack declare the page
    // first, so that it is destroyed after the panel.
    panel.SetStore(store);
    panel.SetDelegate(&page);
    panel.SetCountMethod(QStringLiteral("CountByCategory"));
    // Picks the member of the count data that the tree shows. Data without this member changes
    // nothing, as pollUpdatesInPlace checks with a "date" reply on a cam_status panel.
    panel.SetCategoryKey(QString::fromLatin1(key));
}

// Keys of the top-level rows in display order. Halves of a day and other child rows are left out,
// so cases check those through childCount or the size of the item cache.
QStringList RowKeys(UlvoCategoryTreeWidget* tree)
{
    QStringList keys;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        keys << tree->topLevelItem(i)->data(CATEG_COL_KEY, Qt::UserRole).toString();
    return keys;
}

// Looks the row up by key in the tree's cache, so child rows are found too. An unknown key gives a
// null pointer, which Click does not check for.
QTreeWidgetItem* Row(UlvoCategoryTreeWidget* tree, const QString& key)
{
    return tree->GetItemCache().value(key);
}

// The offset counts from the row's left edge and from its vertical middle. The default of 60 px
// lands on the row but away from the count near the right edge, which has a meaning of its own.
// The events go to the viewport, because visualItemRect gives viewport coordinates.
void Click(UlvoCategoryTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton,
           QPoint offset = QPoint(60, 0))
{
    const QRect rect = tree->visualItemRect(item);
    const QPoint pos(rect.left() + offset.x(), rect.center().y() + offset.y());
    QTest::mousePress(tree->viewport(), button, Qt::NoModifier, pos);
    QTest::mouseRelease(tree->viewport(), button, Qt::NoModifier, pos);
}

// Many expected numbers follow from these four records. By cam_status they count 1: 2, 3: 1, 7: 1;
// by server 0: 1, 3: 2, 4: 1. The "updated" stamps decide which records a poll reports, and 12 is
// the stamp pollParams expects to read back. Changing a record means going through the
// expectations of the server-backed cases.
const char* kRecords = R"({"records": [
    {"id": 1, "categ": {"cam_status": "1", "server": "0"}, "updated": 5},
    {"id": 2, "categ": {"cam_status": "1", "server": "3"}, "updated": 6},
    {"id": 3, "categ": {"cam_status": "3", "server": "3"}, "updated": 7},
    {"id": 4, "categ": {"cam_status": "7", "server": "4"}, "updated": 8}],
    "timestamp": "99", "auTimestamp": 12, "deleted": [9]})";
} // namespace

// Qt Test finds the cases as private slots, so a new one runs only once it is declared here. A
// slot ending in _data supplies the rows for the slot of the same name, and init runs again for
// each row.
class TestGuiCategory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void treeBuildsCachesAndRemoves();
    void entryCountReadsIntCounts_data();
    void entryCountReadsIntCounts();
    void treeSelectFallback_data();
    void treeSelectFallback();
    void treeFirstLevelClicks();
    void treeContextMenuAfterLoad();
    void treeDirtyRowAsksFirst();
    void treeDeletedRowsForgotten();
    void treeIgnoresMembersKeyedLikeTheirRow_data();
    void treeIgnoresMembersKeyedLikeTheirRow();

    void countRequestParams_data();
    void countRequestParams();
    void loadBuildsTreeAndList();
    void invalidCountShowsDefaults();
    void failedCountKeepsTree();
    void unreadableListIsNoEmptyCategory_data();
    void unreadableListIsNoEmptyCategory();
    void silentLoadWhileBusyDropped();
    void keywordSelectsAndLoadsBySelection();
    void selectionFiltersStore();
    void pollUpdatesInPlace();
    void dayReplyWithExtraMembers();
    void rebuildsShowOnlyTheNewReply();
    void countClickAfterPollsOpensOnce();
    void secondLevelAndBack();

    void pollParams_data();
    void pollParams();
    void auTimestampNeverLowered();
    void pollBoundedAsItsPage_data();
    void pollBoundedAsItsPage();
    void refusedPollKeepsPolling_data();
    void refusedPollKeepsPolling();
    void pollTimerAfterLoads();
    void shownWindowPollsOnlyAfterALoad();
    void destroyedPanelStopsPolling();
    void pushModeRelays();

private:
    // The helpers are under plain private, not private slots; otherwise Qt Test would take a slot
    // without arguments for a case.
    QSharedPointer<UlvoWebApiStore> MakeStore();
    QJsonObject LastParams(const QString& method);

    // Started once and kept for the whole run, because the login data holds its port.
    UlvoTestServer m_server;
};

void TestGuiCategory::initTestCase()
{
    InitGuiTest();
    // Has to come before the login, which takes the port of the started server. If it fails, Qt
    // Test runs none of the cases.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("category-session"));
}

void TestGuiCategory::init()
{
    // Cases count requests from zero: pushModeRelays expects none at all and countRequestParams
    // exactly one for each data row.
    QVERIFY(m_server.Reset());
    QJsonDocument doc = QJsonDocument::fromJson(kRecords);
    QVERIFY(!m_server.Control(QStringLiteral("category-page"), doc.object()).isNull());
}

// Makes a store with api, parameters and self-reference set. Cases that need another api call
// SetApi again on the result before the first load.
QSharedPointer<UlvoWebApiStore> TestGuiCategory::MakeStore()
{
    QSharedPointer<UlvoWebApiStore> store(new UlvoWebApiStore);
    store->SetApi(kApi, "List", 2);
    // The page size that polls must respect too: pollParams reads 50 back from the request, and
    // pollBoundedAsItsPage expects at most 50 records.
    store->SetParams(J(R"({"limit": 50})"));
    // The store is given its own shared pointer, which exists only after construction, so this
    // step cannot move into the constructor.
    store->Init(store);
    return store;
}

// Without any request of that method the result is an empty object. A check that a parameter is
// absent would then pass for the wrong reason, so make sure first that a request was sent.
QJsonObject TestGuiCategory::LastParams(const QString& method)
{
    const QJsonArray calls = m_server.Requests(kApi, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

// Follows the tree through three builds. Each UpdateEntry call marks its row with the number of
// the build, and RemoveDeletedEntries then drops the rows that the latest build did not mark.
void TestGuiCategory::treeBuildsCachesAndRemoves()
{
    // Debug level is needed here, since the case reads the cache-hit and empty-tree messages, not
    // just errors.
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG3);
    UlvoCategoryTreeWidget tree;
    const Json::Value day = J(R"({"-1": 4, "am": 1, "pm": 3})");
    tree.UpdateEntry("date", "-1", J(R"({"-1": 9})"), 0, 1, false);
    // An object gives a row with children for its halves, while the plain number on the next line
    // gives a row without any.
    tree.UpdateEntry("date", "2024/03/05", day, 1, 1, false);
    tree.UpdateEntry("date", "2024/03/04", J("5"), 2, 1, false);
    QCOMPARE(tree.topLevelItemCount(), 3);
    QTreeWidgetItem* dayRow = tree.topLevelItem(1);
    QCOMPARE(dayRow->childCount(), 2);
    QCOMPARE(dayRow->data(CATEG_COL_COUNT, Qt::UserRole).toInt(), 4);
    // The half "pm" is shown as a range of hours, but its entry column still holds the day.
    // Together with the next check this fixes what a selected half refers to.
    QCOMPARE(dayRow->child(1)->data(CATEG_COL_TEXT, Qt::UserRole).toString(), QStringLiteral("12 - 24"));
    QCOMPARE(dayRow->child(1)->data(CATEG_COL_ENTRY, Qt::UserRole).toString(), QStringLiteral("2024/03/05"));
    QCOMPARE(dayRow->child(1)->data(CATEG_COL_COUNT, Qt::UserRole).toInt(), 3);
    // Three top-level rows and the two halves of 2024/03/05, since child rows are cached as well.
    QCOMPARE(tree.GetItemCache().size(), 5);
    QCOMPARE(tree.GetFirstEntryCount(), 9);
    QVERIFY(tree.IsBigStyle() == false);

    // The same data again moves nothing and reuses every row.
    tree.UpdateEntry("date", "-1", J(R"({"-1": 9})"), 0, 2, false);
    tree.UpdateEntry("date", "2024/03/05", day, 1, 2, false);
    // The same item, not an equal one. Pointers to rows that others hold stay valid only if a
    // build reuses the items.
    QCOMPARE(tree.topLevelItem(1), dayRow);
    QTRY_VERIFY(log.Text().contains(QStringLiteral("Cache hit [2024/03/05], original index [1]")));
    // The day 2024/03/04 was not touched by build 2: it goes, the others stay.
    tree.RemoveDeletedEntries();
    QCOMPARE(tree.topLevelItemCount(), 2);
    // Five cached rows less the one for 2024/03/04, which had no children.
    QCOMPARE(tree.GetItemCache().size(), 4);
    QCOMPARE(dayRow->childCount(), 2);
    // A build in which the day vanished drops it with its halves.
    tree.UpdateEntry("date", "-1", J(R"({"-1": 0})"), 0, 3, false);
    tree.RemoveDeletedEntries();
    // Only "-1" was marked by build 3. The day is gone together with its two halves, so dayRow
    // must not be used from here on.
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.GetItemCache().size(), 1);

    // With no rows at all, removal, selection and lookups must still answer: false for the
    // selection, -1 for the count and an empty key.
    UlvoCategoryTreeWidget empty;
    empty.RemoveDeletedEntries();
    QVERIFY(!empty.SelectByKey(QStringLiteral("x"), false));
    QCOMPARE(empty.GetFirstEntryCount(), -1);
    QCOMPARE(empty.GetSelectedKey(), QString());
    QTRY_VERIFY(log.Text().contains(QStringLiteral("No entry in this tree")));
}

void TestGuiCategory::entryCountReadsIntCounts_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("count");
    // The total is read from "-1" and not added up from the members: 7 here, not 8.
    QTest::newRow("object") << R"({"-1": 7, "x": 1})" << 7;
    QTest::newRow("plain number") << "12" << 12;
    // A number written as text is not converted. -1 is the answer for each count that cannot be
    // read.
    QTest::newRow("text") << R"("12")" << -1;
    QTest::newRow("object without total") << R"({"x": 3})" << -1;
    // Counts beyond int are unknown, never a thrown conversion out of the tree.
    QTest::newRow("object total beyond int") << R"({"-1": -166662666032})" << -1;
    // 4294967296 is 2 to the power of 32, past the largest 32-bit int of 2147483647.
    QTest::newRow("number beyond int") << "4294967296" << -1;
}

void TestGuiCategory::entryCountReadsIntCounts()
{
    QFETCH(QString, entry);
    QFETCH(int, count);
    // The byte array from toUtf8 lives until the end of this statement, so its data may be passed
    // on here but not kept in a variable.
    QCOMPARE(EntryCount(J(entry.toUtf8().constData())), count);
}

void TestGuiCategory::treeSelectFallback_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("firstLevel");
    // Whether the requested key itself, or its first-level replacement, was accepted; "selected"
    // is the row that is current afterwards. The two are separate because a missing key returns
    // false and still selects a row.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("selected");
    QTest::newRow("top-level key") << "3" << false << true << "3";
    QTest::newRow("missing key: first row") << "8" << false << false << "-1";
    // At the first level the "-1" row cannot be selected, so the fallback goes one row further
    // down than in the case above.
    QTest::newRow("first level, missing key: second row") << "8" << true << false << "0";
    // Differs from a missing key in its result: asking for "-1" counts as found although row "0"
    // gets selected.
    QTest::newRow("first level, all entry: second row at once") << "-1" << true << false << "0";
}

void TestGuiCategory::treeSelectFallback()
{
    QFETCH(QString, key);
    QFETCH(bool, firstLevel);
    QFETCH(bool, found);
    QFETCH(QString, selected);
    UlvoCategoryTreeWidget tree;
    // The first-level flag is set on the "-1" row only; the server rows are built the same way in
    // both modes.
    tree.UpdateEntry("server", "-1", J("4"), 0, 1, firstLevel);
    tree.UpdateEntry("server", "0", J("1"), 1, 1, false);
    tree.UpdateEntry("server", "3", J("2"), 2, 1, false);
    QCOMPARE(tree.SelectByKey(key, firstLevel), found);
    QCOMPARE(tree.GetSelectedKey(), selected);
    // The selected JSON is filled in after a fallback too, not only when the key was found.
    QCOMPARE(QString::fromStdString(GetJsonString(tree.GetSelectedJson(), "category", "")), QStringLiteral("server"));
}

void TestGuiCategory::treeFirstLevelClicks()
{
    TestDesktopHost host;
    TestStoreAccess stores(R"({"servers": [{"id": 3, "name": "Rec A"}, {"id": 4, "name": "Rec B"}]})");
    auto* tree = new UlvoCategoryTreeWidget(host.m_pArea);
    tree->setGeometry(0, 0, 245, 400);
    tree->UpdateEntry("server", "-1", J("4"), 0, 1, true);
    tree->UpdateEntry("server", "3", J("3"), 1, 1, false);
    tree->UpdateEntry("server", "4", J("1"), 2, 1, false);
    tree->show();
    // The clicks below take their positions from visualItemRect, so the tree has to be on screen
    // with its rows laid out.
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    QSignalSpy countClicked(tree, &UlvoCategoryTreeWidget::SigAfterTreeCountTextSelected);
    QSignalSpy selected(tree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected);
    QTreeWidgetItem* all = Row(tree, QStringLiteral("-1"));
    QTreeWidgetItem* server = Row(tree, QStringLiteral("3"));
    Click(tree, all);
    QCOMPARE(selected.count(), 0); // the all-servers row is never made current
    Click(tree, server);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("3"));
    // The click at 60 px selected the row without asking for the server, so row and count are told
    // apart by position.
    QCOMPARE(countClicked.count(), 0);
    // A press on the count (right edge 40 px in from the row's right) asks for the server.
    const QRect rect = tree->visualItemRect(server);
    // 42 px in from the right lies 2 px inside the count, whose right edge is 40 px in.
    const QPoint onCount(rect.right() - 42, rect.center().y());
    // A press without a release is enough to ask.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, onCount);
    QCOMPARE(countClicked.count(), 1);
    QCOMPARE(countClicked.at(0).at(0).toInt(), 3);
    // A double click asks wherever it lands on a server row, here in the middle, away from the
    // count.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(Row(tree, "4")).center());
    QCOMPARE(countClicked.last().at(0).toInt(), 4);
    // The top row of the viewport never asks, not even on its count.
    const QRect top = tree->visualItemRect(all);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, top.center());
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(top.right() - 42, top.center().y()));
    // Still the two requests from rows 3 and 4; neither the double click nor the press on the top
    // row added one.
    QCOMPARE(countClicked.count(), 2);
    // Presses right of the 229 px row are ignored.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(235, tree->visualItemRect(Row(tree, "4")).center().y()));
    // x = 235 is inside the 245 px tree but past the row's 229 px. Row 3 is still selected after
    // all the presses around row 4.
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("3"));
}

void TestGuiCategory::treeContextMenuAfterLoad()
{
    TestDesktopHost host;
    auto* tree = new UlvoCategoryTreeWidget(host.m_pArea);
    // The tree is the menu's parent and the host area the tree's, so neither needs to be deleted
    // here.
    auto* menu = new UlvoContextMenu(tree);
    menu->AddAction(3571, nullptr);
    tree->SetContextMenu(menu);
    tree->setGeometry(0, 0, 245, 300);
    tree->UpdateEntry("cam_status", "-1", J("2"), 0, 1, false);
    tree->UpdateEntry("cam_status", "1", J("2"), 1, 1, false);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    Click(tree, Row(tree, QStringLiteral("1")), Qt::RightButton);
    // Gives an opening that was queued the chance to happen, so that the check below cannot pass
    // merely because the menu is late.
    QCoreApplication::processEvents();
    QVERIFY(menu->isHidden()); // the new selection has not loaded yet
    QVERIFY(tree->IsSelectionPending());
    // No panel is involved in this case, so the end of the entry's load is reported by hand. It is
    // what releases the waiting menu.
    tree->SlotAfterEntryLoad();
    QTRY_VERIFY(menu->isVisible());
    // The menu must be closed before the second part, or the visibility check at the end would
    // pass at once.
    menu->hide();
    // On the current row the menu opens at once.
    Click(tree, Row(tree, QStringLiteral("1")), Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
}

void TestGuiCategory::treeDirtyRowAsksFirst()
{
    TestDesktopHost host;
    auto* tree = new UlvoCategoryTreeWidget(host.m_pArea);
    DirtyWatch watch;
    tree->SetDirtyWatch(&watch);
    tree->setGeometry(10, 40, 245, 300);
    tree->UpdateEntry("cam_status", "-1", J("2"), 0, 1, false);
    tree->UpdateEntry("cam_status", "1", J("2"), 1, 1, false);
    // Selecting from code does not ask, although the watch reports unsaved changes; only the click
    // further down does.
    tree->SelectByKey(QStringLiteral("-1"), false);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    Click(tree, Row(tree, QStringLiteral("1")));
    // The question is open; nothing moved yet.
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
    // The clicked row is kept as pending until the question is answered, while the old row stays
    // current.
    QCOMPARE(tree->GetPendingItem(), Row(tree, QStringLiteral("1")));
    // The question is created somewhere below the main window, hence the search by type and the
    // need for a host window.
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    QVERIFY(box);
    // Sends the answer directly instead of clicking a button, so the case does not depend on the
    // box's layout.
    emit box->SigYesClicked();
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("1"));
    // Once the answer is taken, no row may be left pending, or a later answer could act on it
    // again.
    QVERIFY(!tree->GetPendingItem());
    // Without unsaved changes a click selects at once.
    watch.m_blDirty = false;
    Click(tree, Row(tree, QStringLiteral("-1")));
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
}

void TestGuiCategory::treeDeletedRowsForgotten()
{
    // The tree keeps pointers to the hovered row and to the row waiting for an answer. This case
    // drops one row that is both, and checks that neither pointer outlives it.
    TestDesktopHost host;
    auto* tree = new UlvoCategoryTreeWidget(host.m_pArea);
    DirtyWatch watch;
    tree->SetDirtyWatch(&watch);
    tree->setGeometry(0, 0, 245, 300);
    tree->UpdateEntry("server", "-1", J("2"), 0, 1, false);
    tree->UpdateEntry("server", "3", J("1"), 1, 1, false);
    tree->UpdateEntry("server", "4", J("1"), 2, 1, false);
    tree->SelectByKey(QStringLiteral("-1"), false);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    QTreeWidgetItem* gone = Row(tree, QStringLiteral("4"));
    QTest::mouseMove(tree->viewport(), tree->visualItemRect(gone).center());
    // The mouse move reaches the tree through the event loop, so the hover is waited for rather
    // than read at once.
    QTRY_COMPARE(tree->GetHoverItem(), gone);
    Click(tree, gone);
    QCOMPARE(tree->GetPendingItem(), gone);
    // A poll drops the row: it must be neither hovered nor waiting for the answer any more.
    tree->UpdateEntry("server", "-1", J("1"), 0, 2, false);
    // Build 2 covers "-1" and "3" only, so the removal that follows takes row "4".
    tree->UpdateEntry("server", "3", J("1"), 1, 2, false);
    tree->RemoveDeletedEntries();
    QVERIFY(!tree->GetHoverItem());
    QVERIFY(!tree->GetPendingItem());
    // The question may or may not still be open after its row is gone. If it is, a Yes must change
    // nothing.
    UlvoMsgWidget* box = host.m_pMain->findChild<UlvoMsgWidget*>();
    if (box)
        emit box->SigYesClicked();
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
}

void TestGuiCategory::treeIgnoresMembersKeyedLikeTheirRow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");
    // Only the members that deserve a sub-row, with their shown texts and, in the next column,
    // their counts in the same order.
    QTest::addColumn<QStringList>("childTexts");
    QTest::addColumn<QList<int>>("childCounts");
    // A day's sub-rows are its halves; any other member has the day's own item key.
    QTest::newRow("day with its bounds")
        << "date"
        << "2024/03/05"
        << R"({"-1": 4, "am": 1, "pm": 3, "from_start": 1709593200, "from_end": 1709679600})"
        << QStringList{"00 - 12", "12 - 24"} << QList<int>{1, 3};
    // The text member is skipped, and "pm" keeps its row although its count is 0.
    QTest::newRow("day with a text member")
        << "date"
        << "2024/03/05"
        << R"({"-1": 4, "am": 4, "note": "x", "pm": 0})" << QStringList{"00 - 12", "12 - 24"} << QList<int>{4, 0};
    // Without "am" or "pm" the day has no children at all, but its own count of 2 still has to
    // show.
    QTest::newRow("day with bounds only")
        << "date"
        << "2024/03/05"
        << R"({"-1": 2, "from_start": 1, "from_end": 2})" << QStringList{} << QList<int>{};
    // Not only days are affected: camera 3 with a member "3" would get a child keyed like itself.
    // That member is left out, "7" stays, and the row's count is 5 from "-1".
    QTest::newRow("entry holding its own name") << "camera"
                                                << "3"
                                                << R"({"-1": 5, "3": 2, "7": 3})" << QStringList{"7"} << QList<int>{3};
}

void TestGuiCategory::treeIgnoresMembersKeyedLikeTheirRow()
{
    QFETCH(QString, key);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QStringList, childTexts);
    QFETCH(QList<int>, childCounts);
    const std::string category = key.toStdString();
    const std::string name = entry.toStdString();
    const Json::Value data = J(value.toUtf8().constData());
    UlvoCategoryTreeWidget tree;
    // Three builds: new rows, then the cached ones again and again.
    for (int stamp = 1; stamp <= 3; ++stamp) {
        // The total is built first in each round with the same stamp as the entry; otherwise the
        // removal below would take it away.
        tree.UpdateEntry(category, "-1", J(R"({"-1": 9})"), 0, stamp, false);
        tree.UpdateEntry(category, name, data, 1, stamp, false);
        tree.RemoveDeletedEntries();
        QCOMPARE(tree.topLevelItemCount(), 2);
        QTreeWidgetItem* row = tree.topLevelItem(1);
        QCOMPARE(row->data(CATEG_COL_ENTRY, Qt::UserRole).toString(), entry);
        QCOMPARE(row->data(CATEG_COL_COUNT, Qt::UserRole).toInt(), EntryCount(data));
        QStringList texts;
        QList<int> counts;
        for (int c = 0; c < row->childCount(); ++c) {
            // A member with the row's own key would find that row in the cache and hang it under
            // itself.
            QVERIFY(row->child(c) != row);
            texts << row->child(c)->data(CATEG_COL_TEXT, Qt::UserRole).toString();
            counts << row->child(c)->data(CATEG_COL_COUNT, Qt::UserRole).toInt();
        }
        QCOMPARE(texts, childTexts);
        QCOMPARE(counts, childCounts);
        // The total, the entry and its accepted children: 4 for the day with its bounds, 2 for the
        // day with bounds only.
        QCOMPARE(tree.GetItemCache().size(), 2 + childTexts.size());
    }
    // The name given twice yields the key that a skipped member would share with the row.
    // Selecting by it must lead to the row, with its entry and count unchanged.
    const QString rowKey = ItemKey(category, name, name);
    QVERIFY(tree.SelectByKey(rowKey, false));
    QCOMPARE(tree.currentItem(), tree.topLevelItem(1));
    QCOMPARE(QString::fromStdString(GetJsonString(tree.GetSelectedJson(), "entry", "")), entry);
    // -2 is returned for a missing count, which keeps it apart from the -1 of an unreadable one.
    QCOMPARE(GetJsonInt(tree.GetSelectedJson(), "count", -2), EntryCount(data));
}

void TestGuiCategory::countRequestParams_data()
{
    QTest::addColumn<int>("levelMode");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("api");
    // The level parameters that were sent, written as name=value in the order the case collects
    // them. A parameter not listed must be absent.
    QTest::addColumn<QString>("expected");
    QTest::newRow("no level mode") << 0 << false << kApi << "";
    // At the first level the api decides which source parameters go along: recordings take the
    // event source, logs take hbId, and other names only the flag.
    QTest::newRow("first level, recording") << 1 << false << "ULVO.Tarnwatch.Recording"
                                            << "blTotalCntOnly=true evtSrcId=-1 evtSrcType=2";
    QTest::newRow("first level, log") << 1 << false << "ULVO.Tarnwatch.Log"
                                      << "blTotalCntOnly=true hbId=-1";
    QTest::newRow("first level, other api") << 1 << false << kApi << "blTotalCntOnly=true";
    // At the second level only the flag is sent, now false; a server of -1 adds no source
    // parameters.
    QTest::newRow("second level") << 1 << true << "ULVO.Tarnwatch.IOModule"
                                  << "blTotalCntOnly=false";
}

void TestGuiCategory::countRequestParams()
{
    QFETCH(int, levelMode);
    QFETCH(bool, second);
    QFETCH(QString, api);
    QFETCH(QString, expected);
    TestStoreAccess stores(R"({"utcOffset": -300})");
    // The store is moved away from kApi below, so the server needs a count handler for the api of
    // this row.
    QVERIFY(m_server.AddFixture({{"api", api}, {"method", "CountByCategory"}, {"handler", "category_count"}}));
    TestPage page;
    auto store = MakeStore();
    store->SetApi(api, "List", 2);
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    panel.SetLevelMode(levelMode);
    // Changing the level starts a load by itself, so only the other branch calls LoadCategory.
    // Both then send exactly one count request.
    if (second)
        panel.SlotChangeToSecondLevel(-1);
    else
        panel.LoadCategory(false, true);
    QVERIFY(WaitFor([&] { return !panel.IsLoading(); }));
    const QJsonArray calls = m_server.Requests(api, QStringLiteral("CountByCategory"));
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.at(0).toObject()["params"].toObject();
    // -9 is read for a missing parameter, which tells it apart from a 0 that was really sent.
    QCOMPARE(params["offset"].toInt(-9), 0);
    QCOMPARE(params["limit"].toInt(-9), 0);
    QCOMPARE(params["timezoneOffset"].toInt(), -300);
    // The load above asks for counts only, through its second argument, and the change of level
    // does not.
    QCOMPARE(params["blOnlyUpdateCount"].toBool(), !second);
    QStringList levelParams;
    // This order has to match the order in the expected texts.
    for (const QString& name : {"blTotalCntOnly", "evtSrcId", "evtSrcType", "hbId"}) {
        // A JSON document cannot hold a bare value here, so the value is wrapped in an array and
        // the brackets are cut off: [true] becomes true] and then true.
        if (params.contains(name))
            levelParams << name + QLatin1Char('=') +
                               QJsonDocument(QJsonArray{params[name]}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    QCOMPARE(levelParams.join(QLatin1Char(' ')), expected);
    QCOMPARE(params["limit"].toInt(), 0);
}

void TestGuiCategory::loadBuildsTreeAndList()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    QSignalSpy before(&panel, &UlvoCategory::SigBeforeLoad);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    QSignalSpy storeLoaded(&panel, &UlvoCategory::SigStoreLoaded);
    panel.LoadCategory(false, false);
    // The signal is sent from within LoadCategory, so no event loop is needed before the check.
    QCOMPARE(before.count(), 1);
    QVERIFY(panel.IsLoading());
    QVERIFY(loaded.wait(10000));
    // The list may finish before or after the counts. QSignalSpy::wait sees only new signals, so
    // one that has already arrived must be checked for first.
    QVERIFY(storeLoaded.count() > 0 || storeLoaded.wait(10000));
    // Counts and list load together; the list is loaded unfiltered.
    QCOMPARE(m_server.Requests(kApi, QStringLiteral("List")).size(), 1);
    // Means something only because the line above has shown that a list request was sent.
    QVERIFY(!LastParams(QStringLiteral("List")).contains(QStringLiteral("filterKey")));
    UlvoCategoryTreeWidget* tree = panel.GetTree();
    QVERIFY(tree);
    // Ascending by the page's order, "-1" first.
    QCOMPARE(RowKeys(tree), (QStringList{"-1", "1", "3", "7"}));
    // The four records of the fixture, as 2 + 1 + 1 over the statuses 1, 3 and 7.
    QCOMPARE(panel.GetFirstEntryCount(), 4);
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
    // "total" sits beside the categories in the reply but is no category, so it is not kept with
    // them.
    QVERIFY(!panel.GetCategoryData().isMember("total"));
    QCOMPARE(store->GetTotal(), 4);
}

void TestGuiCategory::unreadableListIsNoEmptyCategory_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("hint"); // the key of the text the hint shows
    // "data" is a number where a list of records belongs. The readable total of 44 does not save
    // the reply.
    QTest::newRow("records of another kind")
        << QJsonObject{{"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", 5}, {"total", 44}}}}}}
        << "tq_common_invalid_format";
    // The record list is fine and empty, yet the total of 2 to the power of 32 fits no int, so the
    // load counts as failed and not as an empty list.
    QTest::newRow("total beyond int")
        << QJsonObject{{"reply", QJsonObject{{"success", true},
                                             {"data", QJsonObject{{"data", QJsonArray()}, {"total", 4294967296.0}}}}}}
        << "tq_common_invalid_format";
    // An error reply leads to another text than an unreadable one.
    QTest::newRow("error reply") << QJsonObject{{"error_code", 105}} << "tq_common_error_system";
}

void TestGuiCategory::unreadableListIsNoEmptyCategory()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, hint);
    rule["api"] = QString::fromLatin1(kApi);
    rule["method"] = QStringLiteral("List");
    // The scripted answer is used once, so the reload further down gets the regular list.
    rule["count"] = 1;
    QVERIFY(m_server.Script(rule));
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    auto* listPage = new UlvoCategoryPage(&panel, false, true);
    panel.AddContentWidget(listPage);
    // The list shows its hint for an empty load, as every list of the client does.
    connect(
        store.data(), &UlvoWebApiStore::SigLoad, listPage,
        [listPage](const UlvoWebApiStore*, const RecordPtrList& records) { listPage->ShowHint(records.isEmpty()); });
    QSignalSpy storeLoaded(&panel, &UlvoCategory::SigStoreLoaded);
    panel.LoadCategory(false, false);
    QVERIFY(storeLoaded.wait(10000));
    // Store and page both have to know that the load failed, because the failed load also ends
    // with an empty record list.
    QVERIFY(store->IsLoadFailed());
    QVERIFY(listPage->IsLoadFailed());
    const QString failed = TranslateTextKey(hint.toLatin1().constData());
    QCOMPARE(listPage->GetHint()->GetTextLabel()->text(), failed);
    // A load that can be read again speaks of the list itself.
    panel.ReloadSelected(false);
    QVERIFY(storeLoaded.wait(10000));
    QVERIFY(!store->IsLoadFailed());
    QVERIFY(!listPage->IsLoadFailed());
    // After a good load the hint may say something about the list, but no longer the failure text.
    QVERIFY(listPage->GetHint()->GetTextLabel()->text() != failed);
}

void TestGuiCategory::invalidCountShowsDefaults()
{
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR);
    QVERIFY(m_server.Script({{"api", kApi},
                             {"method", "CountByCategory"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cam_status", "bad"}}}}}}));
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, true);
    QVERIFY(loaded.wait(10000));
    // The whole reply is replaced by the page's default filter, again without "total".
    QCOMPARE(Compact(panel.GetCategoryData()), QStringLiteral("{\"cam_status\":{\"-1\":0}}"));
    QCOMPARE(RowKeys(panel.GetTree()), QStringList{"-1"});
    // The refused data is logged as received, so the message can be compared literally.
    QTRY_VERIFY(log.Text().contains(QStringLiteral("Failed to validate categ data: [{\"cam_status\":\"bad\"}]")));
}

// Differs from an unreadable reply: there the defaults replace the tree, while here the server
// gave no counts and the rows shown before are still the best known.
void TestGuiCategory::failedCountKeepsTree()
{
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR);
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, true);
    QVERIFY(loaded.wait(10000));
    UlvoCategoryTreeWidget* tree = panel.GetTree();
    QCOMPARE(RowKeys(tree), (QStringList{"-1", "1", "3", "7"}));

    // A failed count reply is an error, not counts: the tree stays and the load ends.
    QVERIFY(m_server.Script({{"api", kApi}, {"method", "CountByCategory"}, {"error_code", 105}}));
    panel.LoadCategory(false, true);
    // The load signal comes for a failed count as well, so whoever waits for the end of a load is
    // not left waiting.
    QVERIFY(loaded.wait(10000));
    QCOMPARE(panel.GetTree(), tree);
    QCOMPARE(RowKeys(tree), (QStringList{"-1", "1", "3", "7"}));
    QVERIFY(!panel.IsLoading());
    QTRY_VERIFY(log.Text().contains(QStringLiteral("Failed to load categ data")));
    // The error must be recognised before the schema check; otherwise the defaults would replace
    // the rows.
    QVERIFY(!log.Text().contains(QStringLiteral("Failed to validate")));
}

void TestGuiCategory::silentLoadWhileBusyDropped()
{
    // The first answer takes 600 ms, which keeps that request open while the next two loads are
    // started.
    QVERIFY(m_server.Script({{"api", kApi}, {"method", "CountByCategory"}, {"delay_ms", 600}, {"count", 1}}));
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    QSignalSpy before(&panel, &UlvoCategory::SigBeforeLoad);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, false);
    const int first = panel.GetRequestId();
    QVERIFY(first > 0);
    panel.LoadCategory(true, false); // dropped: a request is out
    // The same id shows that the first request is still the one under way.
    QCOMPARE(panel.GetRequestId(), first);
    QCOMPARE(before.count(), 1);
    panel.LoadCategory(false, false); // aborts the first
    QVERIFY(panel.GetRequestId() != first);
    QCOMPARE(before.count(), 2);
    QVERIFY(loaded.wait(10000));
    // Waits longer than the 600 ms delay, so the answer to the aborted request would have shown up
    // as a second load.
    QVERIFY(!loaded.wait(1000));
    QCOMPARE(loaded.count(), 1);
    // A silent load emits neither signal.
    panel.LoadCategory(true, false);
    // No signal tells the end of a silent load, so the state of panel and store is polled instead.
    QVERIFY(WaitFor([&] { return !panel.IsLoading() && !store->IsLoading(); }));
    QCOMPARE(before.count(), 2);
    QCOMPARE(loaded.count(), 1);
}

void TestGuiCategory::keywordSelectsAndLoadsBySelection()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    // Set before the first load, it is applied once the rows exist and takes the place of the
    // default selection.
    panel.SetKeyword(QStringLiteral("3"));
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, false);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(panel.GetTree()->GetSelectedKey(), QStringLiteral("3"));
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 1; }));
    // Only the selection loaded the list, filtered by the entry.
    QCOMPARE(m_server.Requests(kApi, QStringLiteral("List")).size(), 1);
    QCOMPARE(LastParams(QStringLiteral("List"))["filterEntry"].toString(), QStringLiteral("3"));
    // Record 3 is the only one with status 3.
    QCOMPARE(store->GetTotal(), 1);
    QCOMPARE(panel.GetSelectedCount(), 1);
}

void TestGuiCategory::selectionFiltersStore()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "server");
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    QSignalSpy selected(&panel, &UlvoCategory::SigEntrySelected);
    panel.LoadCategory(false, false);
    QVERIFY(loaded.wait(10000));
    // The unfiltered first load has to be over, so that the second callback below belongs to the
    // selection.
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 1; }));
    QVERIFY(panel.ApplyKeyword(QStringLiteral("3")));
    QCOMPARE(selected.count(), 1);
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 2; }));
    // Records 2 and 3 are on server 3.
    QCOMPARE(store->GetTotal(), 2);
    // The finished list load has to reach the tree, or a context menu would keep waiting for it.
    QVERIFY(!panel.GetTree()->IsSelectionPending());
    QCOMPARE(panel.GetSelectedCount(), 2);
}

void TestGuiCategory::pollUpdatesInPlace()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetKeyword(QStringLiteral("7"));
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, false);
    QVERIFY(loaded.wait(10000));
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 1; }));
    UlvoCategoryTreeWidget* tree = panel.GetTree();
    // Kept to show that the poll changes this row and does not make a new one.
    QTreeWidgetItem* kept = Row(tree, QStringLiteral("1"));
    QSignalSpy selected(&panel, &UlvoCategory::SigEntrySelected);
    // Status 7 is gone and 12 is new: rows change in place, the selection falls back.
    panel.UpdateCateg(J(R"({"cam_status": {"-1": 3, "1": 2, "12": 1}})"), 5);
    QCOMPARE(panel.GetTree(), tree);
    QCOMPARE(RowKeys(tree), (QStringList{"-1", "1", "12"}));
    QCOMPARE(Row(tree, QStringLiteral("1")), kept);
    QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
    // The fallback after a poll is silent: no selection signal and, as the next line shows, no new
    // list load.
    QCOMPARE(selected.count(), 0);
    QCOMPARE(page.m_nStoreLoads, 1);
    // Equal or keyless data changes nothing.
    panel.UpdateCateg(J(R"({"cam_status": {"-1": 3, "1": 2, "12": 1}})"), 6);
    panel.UpdateCateg(J(R"({"date": {"-1": 3}})"), 7);
    // The stamp column still says 5. The builds 6 and 7 never reached the rows, because the data
    // was equal or lacked the panel's key.
    QCOMPARE(Row(tree, QStringLiteral("1"))->data(CATEG_COL_STAMP, Qt::UserRole).toInt(), 5);
}

void TestGuiCategory::dayReplyWithExtraMembers()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "date");
    panel.SetManualStoreLoad(true);
    // A count reply whose days also carry their bounds: read, bounds not shown as rows.
    const char* reply = R"({"date": {"-1": 6,
        "2024/03/05": {"-1": 4, "am": 1, "pm": 3, "from_start": 1709593200, "from_end": 1709679600},
        "2024/03/04": {"-1": 2, "am": 2, "pm": 0, "from_start": 1709506800, "from_end": 1709593200}}, "total": 6})";
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    // Hands over the reply as if the server had sent it, without an event loop, so the load signal
    // can be counted on the next line.
    panel.Callback(true, J(reply), Json::Value(), DestructiblePtr());
    QCOMPARE(loaded.count(), 1);
    UlvoCategoryTreeWidget* tree = panel.GetTree();
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 3);
    // Three top-level rows and two halves for each of the two days; the four bounds add nothing.
    QCOMPARE(tree->GetItemCache().size(), 7);
    const QString day = DateItemKey(QStringLiteral("2024/03/05"), QString());
    const QString pm = DateItemKey(QStringLiteral("2024/03/05"), QStringLiteral("pm"));
    QVERIFY(panel.ApplyKeyword(pm));
    // A selected half gives its part of the day here; the count that follows is 3, the half's own
    // and not the day's 4.
    QCOMPARE(GetJsonString(panel.GetSelectedEntryJson(), "time_duration", ""), std::string("pm"));
    QCOMPARE(panel.GetSelectedCount(), 3);
    // The same shape polled in place: rows kept, the selected half still selected.
    QTreeWidgetItem* dayRow = tree->GetItemCache().value(day);
    panel.UpdateCateg(J(R"({"date": {"-1": 7,
        "2024/03/05": {"-1": 5, "am": 1, "pm": 4, "from_start": 1709593200, "from_end": 1709679600}}, "total": 7})"),
                      5);
    QCOMPARE(panel.GetTree(), tree);
    // 2024/03/04 is missing from the new data and its row goes, which leaves the total and one
    // day.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->GetItemCache().value(day), dayRow);
    QCOMPARE(dayRow->childCount(), 2);
    QCOMPARE(tree->GetSelectedKey(), pm);
    // The same row with the new count, 4 instead of 3.
    QCOMPARE(panel.GetSelectedCount(), 4);
}

void TestGuiCategory::rebuildsShowOnlyTheNewReply()
{
    TestDesktopHost host;
    TestPage page;
    auto store = MakeStore();
    auto* panel = new UlvoCategory(host.m_pArea);
    Wire(*panel, page, store, "date");
    panel->SetManualStoreLoad(true);
    panel->resize(300, 400);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.m_pMain));
    QSignalSpy selected(panel, &UlvoCategory::SigEntrySelected);
    const QString day = DateItemKey(QStringLiteral("2024/03/05"), QString());
    const QString am = DateItemKey(QStringLiteral("2024/03/05"), QStringLiteral("am"));
    panel->Callback(true, J(R"({"date": {"-1": 5, "2024/03/05": {"-1": 4, "am": 1, "pm": 3},
        "2024/03/04": {"-1": 1, "am": 1, "pm": 0}}})"),
                    Json::Value(), DestructiblePtr());
    UlvoCategoryTreeWidget* tree = panel->GetTree();
    QVERIFY(panel->ApplyKeyword(am));
    QCOMPARE(selected.count(), 1);
    QTreeWidgetItem* oldDay = tree->GetItemCache().value(day);
    // Selecting a half opens its day, so the old day is expanded when the rebuilds begin.
    QVERIFY(oldDay->isExpanded());
    // A right click waits for the selection's load; the rebuild below drops that row.
    Click(tree, tree->GetItemCache().value(DateItemKey(QStringLiteral("2024/03/04"), QString())), Qt::RightButton);
    QCOMPARE(tree->currentItem()->data(CATEG_COL_ENTRY, Qt::UserRole).toString(), QStringLiteral("2024/03/04"));
    // Taken after the right click, which selects a row too. The rounds below must leave this
    // number as it is.
    const int afterClick = selected.count();

    // Each reply shows its own rows only, selects the kept key (or falls back) and sends
    // no selection of its own; the tree then answers a click exactly once.
    for (int round = 0; round < 3; ++round) {
        // Keeps the key of the current row for the next build. Here it is 2024/03/04, which the
        // new reply lacks, so the selection falls back to "-1".
        panel->StoreSelectedKey();
        panel->Callback(true, J(R"({"date": {"-1": 2, "2024/03/06": {"-1": 2, "am": 2, "pm": 0}}})"), Json::Value(),
                        DestructiblePtr());
        // Fetched anew each round, because the case does not assume that a rebuild keeps the same
        // widget.
        tree = panel->GetTree();
        QVERIFY(tree && tree->isVisible());
        QCOMPARE(RowKeys(tree), (QStringList{"-1", DateItemKey(QStringLiteral("2024/03/06"), QString())}));
        // The total, the new day and its two halves; nothing is left from the two old days.
        QCOMPARE(tree->GetItemCache().size(), 4);
        QVERIFY(!tree->GetItemCache().contains(day));
        QVERIFY(!tree->GetHoverItem());
        // The expanded state of the old day must not pass to the row that now has its place.
        QVERIFY(!tree->topLevelItem(1)->isExpanded());
        QCOMPARE(tree->GetSelectedKey(), QStringLiteral("-1"));
    }
    // The menu asked for before the rebuilds does not open over the new rows.
    tree->SlotAfterEntryLoad();
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(selected.count(), afterClick);
    Click(tree, tree->topLevelItem(1));
    // Exactly one more: signals connected again by each rebuild would report the click several
    // times.
    QCOMPARE(selected.count(), afterClick + 1);
    QCOMPARE(GetJsonString(panel->GetSelectedEntryJson(), "entry", ""), std::string("2024/03/06"));
}

void TestGuiCategory::countClickAfterPollsOpensOnce()
{
    TestStoreAccess stores(R"({"cms": true, "servers": [{"id": 3, "name": "Recorder three"}]})");
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "server");
    panel.SetLevelMode(1);
    panel.SetFirstLevel(true);
    QSignalSpy changed(&panel, &UlvoCategory::SigChangeCategory);
    panel.Callback(true, J(R"({"server": {"-1": 3, "0": 1, "3": 2}})"), Json::Value(), DestructiblePtr());
    // Polls build the same tree again, twice.
    panel.UpdateCateg(J(R"({"server": {"-1": 4, "0": 2, "3": 2}})"), 5);
    panel.UpdateCateg(J(R"({"server": {"-1": 5, "0": 3, "3": 2}})"), 6);
    // Sends the tree's own signal, so neither a window nor a position is needed.
    emit panel.GetTree()->SigAfterTreeCountTextSelected(3);
    // If the two polls had connected the tree again, one request would change the level more than
    // once.
    QCOMPARE(changed.count(), 1);
    QVERIFY(panel.IsSecondLevel());
}

void TestGuiCategory::secondLevelAndBack()
{
    TestStoreAccess stores(R"({"cms": true, "servers": [{"id": 3, "name": "Recorder three"}]})");
    TestPage page;
    auto store = MakeStore();
    // The Log api is used because its level parameter hbId is checked below. Both of its methods
    // need fixtures of their own.
    store->SetApi("ULVO.Tarnwatch.Log", "List", 2);
    QVERIFY(m_server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Log"}, {"method", "CountByCategory"}, {"handler", "category_count"}}));
    QVERIFY(m_server.AddFixture({{"api", "ULVO.Tarnwatch.Log"}, {"method", "List"}, {"handler", "category_list"}}));
    UlvoCategory panel;
    Wire(panel, page, store, "server");
    panel.SetLevelMode(1);
    panel.SetFirstLevel(true);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    QSignalSpy source(&panel, &UlvoCategory::SigSetFilterSource);
    QSignalSpy changed(&panel, &UlvoCategory::SigChangeCategory);
    panel.LoadCategory(false, false);
    QVERIFY(loaded.wait(10000));
    // The first server row is the default selection at the first level.
    QCOMPARE(panel.GetTree()->GetSelectedKey(), QStringLiteral("0"));
    emit panel.GetTree()->SigAfterTreeCountTextSelected(3);
    QVERIFY(panel.IsSecondLevel());
    QCOMPARE(source.count(), 1);
    // The spy wraps the signal's argument, itself a QVariant, so it has to be unwrapped before it
    // is read as text.
    QCOMPARE(source.at(0).at(0).value<QVariant>().toString(), QStringLiteral("src:3"));
    QCOMPARE(panel.GetBackButton()->text(), QStringLiteral("Recorder three"));
    QVERIFY(!panel.GetBackButton()->isHidden());
    // False announces the second level; the way back further down sends true.
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    // The chosen server is put into the store's parameters, so list loads are limited to it; -9
    // would mean it is missing.
    QCOMPARE(GetJsonInt(store->GetParams(), "hbId", -9), 3);
    QVERIFY(loaded.wait(10000));
    // Read with true as default, so a missing flag fails the check just as a wrong one does.
    QCOMPARE(m_server.Requests("ULVO.Tarnwatch.Log", "CountByCategory")
                 .last()
                 .toObject()["params"]
                 .toObject()["blTotalCntOnly"]
                 .toBool(true),
             false);
    // Back: the server row just left is selected again.
    panel.SlotBackFirstLevel();
    QVERIFY(panel.GetBackButton()->isHidden());
    QCOMPARE(changed.last().at(0).toBool(), true);
    QVERIFY(loaded.wait(10000));
    // The first load selected "0" by default, so "3" shows that the server was remembered.
    QCOMPARE(panel.GetTree()->GetSelectedKey(), QStringLiteral("3"));
}

void TestGuiCategory::pollParams_data()
{
    QTest::addColumn<bool>("cms");
    QTest::addColumn<bool>("stamps");
    QTest::newRow("plain server, no records") << false << false;
    QTest::newRow("central host, records known") << true << true;
}

void TestGuiCategory::pollParams()
{
    QFETCH(bool, cms);
    QFETCH(bool, stamps);
    TestStoreAccess stores(cms ? R"({"cms": true, "utcOffset": 120})" : R"({"utcOffset": 120})");
    TestPage page;
    // With these stamps record 1 (updated 5) is unchanged, while 3 (7 after 2) is newer and 2 and
    // 4 are unknown, so the poll brings three records. Without stamps it brings all four.
    if (stamps)
        page.m_stamps = {{1, 5}, {3, 2}};
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, true);
    QVERIFY(loaded.wait(10000));
    // Enabled after the load, so no poll starts by itself and the one sent by hand below is the
    // only one.
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    QVERIFY(update);
    // The panel is the owner, which destroyedPanelStopsPolling builds on.
    QCOMPARE(update->parent(), &panel);
    update->SlotAutoUpdate();
    QVERIFY(WaitFor([&] { return page.m_updates.size() == 1; }));
    const QJsonObject params = LastParams(QStringLiteral("List"));
    QCOMPARE(params["update"].toString(), stamps ? QStringLiteral("{\"1\":5,\"3\":2}") : QStringLiteral("{}"));
    QCOMPARE(params["blIncludeRecCnt"].toBool(), true);
    QCOMPARE(params["blIncludeAuInfo"].toBool(), true);
    QCOMPARE(params["timezoneOffset"].toInt(), 120);
    // 0 until a reply has brought a stamp; after this poll it is the 12 from the fixture.
    QCOMPARE(params["auActionTimestamp"].toInt(-1), 0);
    // The check flag and the owner's id are sent for a plain server only; a central host gets
    // false and no ownerHbId.
    QCOMPARE(params["blServerChecked"].toBool(), !cms);
    QCOMPARE(params.contains(QStringLiteral("ownerHbId")), !cms);
    // A poll takes over the list's limit but not its position.
    QVERIFY(!params.contains(QStringLiteral("offset")));
    QCOMPARE(params["limit"].toInt(-1), 50);
    QCOMPARE(update->GetAuActionTimestamp(), 12);
    // Records the poll reported changed since the stamps.
    QCOMPARE(int(page.m_updates.first()["data"].size()), stamps ? 3 : 4);
}

void TestGuiCategory::pollBoundedAsItsPage_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("handedToThePage"); // -1: the poll is refused
    QTest::newRow("a few changed records, all of them") << 3 << 10 << 3;
    // About 36 bytes a record in compact JSON, so some 3.6 MB in all. The reply is read and cut to
    // the page size.
    QTest::newRow("a hundred thousand small records, the page's fifty") << 100000 << 1 << 50;
    // The same number of records with 119 more characters each comes to more than 15 MB and is
    // refused as a whole, not cut.
    QTest::newRow("past what fifty rows can fill, refused") << 100000 << 120 << -1;
}

// The page asks 50 rows; a poll of the same list gets no more than its page does.
void TestGuiCategory::pollBoundedAsItsPage()
{
    QFETCH(int, records);
    QFETCH(int, nameLength);
    QFETCH(int, handedToThePage);
    QJsonArray list;
    for (int i = 0; i < records; ++i)
        list.append(QJsonObject{{"id", i + 1}, {"name", QString(nameLength, QLatin1Char('n'))}, {"updated", 9}});
    const QJsonObject reply{{"success", true}, {"data", QJsonObject{{"timestamp", "77"}, {"data", list}}}};
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.SetManualStoreLoad(true);
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, true);
    QVERIFY(loaded.wait(10000));
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    // Started so that the poller counts as running, then the timer is stopped so that no poll of
    // its own can use up the scripted answer. The timer check at the end then proves a new start.
    update->SlotStartAutoUpdate();
    update->GetTimer()->stop();
    QVERIFY(m_server.Script({{"api", kApi}, {"method", "List"}, {"reply", reply}, {"count", 1}}));
    update->SlotAutoUpdate();
    // A refused poll hands nothing to the page, so the end of the request is awaited instead. The
    // longer limit leaves time for the large replies.
    QVERIFY(WaitFor([&] { return update->GetRequestId() == 0; }, 30000));
    if (handedToThePage < 0) {
        QCOMPARE(page.m_updates.size(), 0);
    } else {
        QCOMPARE(page.m_updates.size(), 1);
        QCOMPARE(int(page.m_updates.first()["data"].size()), handedToThePage);
        // The cut keeps the first records of the reply.
        QCOMPARE(page.m_updates.first()["data"][0]["id"].asInt(), 1);
    }
    QVERIFY2(update->GetTimer()->isActive(), "the next poll must still come");
}

void TestGuiCategory::auTimestampNeverLowered()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    panel.SetStore(store);
    panel.SetDelegate(&page);
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    update->Callback(true, J(R"({"timestamp": "5", "auInfo": {"timestamp": 40}})"));
    QCOMPARE(update->GetAuActionTimestamp(), 40);
    // The lower 7 does not replace 40, yet the reply itself is accepted: the page has received two
    // updates at the end.
    update->Callback(true, J(R"({"timestamp": "6", "auInfo": {"timestamp": 7}})"));
    QCOMPARE(update->GetAuActionTimestamp(), 40);
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR);
    // The required "timestamp" is missing, so the schema refuses the reply and its 99 is not taken
    // either.
    update->Callback(true, J(R"({"auInfo": {"timestamp": 99}})"));
    QCOMPARE(update->GetAuActionTimestamp(), 40);
    QCOMPARE(page.m_updates.size(), 2);
    QTRY_VERIFY(log.Text().contains(QStringLiteral("Failed to validate resp")));
}

void TestGuiCategory::refusedPollKeepsPolling_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("taken");
    // 1700000000000 is far beyond an int and has to be refused before it is stored as the stamp
    // for the next request.
    QTest::newRow("deletion stamp in milliseconds")
        << R"({"timestamp": "5", "auInfo": {"timestamp": 1700000000000, "deleteByRecordId": {"data": []}}})" << false;
    // Here the stamp of 7 is readable and the failure comes from the page itself, through an
    // exception.
    QTest::newRow("page cannot convert a member")
        << R"({"timestamp": "5", "auInfo": {"timestamp": 7}, "throw": true})" << false;
    QTest::newRow("readable reply") << R"({"timestamp": "5", "auInfo": {"timestamp": 7}})" << true;
}

void TestGuiCategory::refusedPollKeepsPolling()
{
    QFETCH(QString, reply);
    QFETCH(bool, taken);
    // A page that converts as the log list does: a member out of its range throws.
    class ConvertingPage : public TestPage
    {
    public:
        void UpdateRecord(const Json::Value& data) override
        {
            // 2 to the power of 40 does not fit an int, so asInt throws. The line below it is then
            // not reached and the reply is not recorded.
            if (data.isMember("throw"))
                (void)Json::Value(Json::Int64(1) << 40).asInt();
            TestPage::UpdateRecord(data);
        }
    };
    ConvertingPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    panel.SetStore(store);
    panel.SetDelegate(&page);
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    update->SlotStartAutoUpdate();
    QVERIFY(update->GetTimer()->isActive());
    // Stopped by hand so that the active timer checked further down can only come from the
    // handling of the reply.
    update->GetTimer()->stop();
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR);
    update->Callback(true, J(reply.toUtf8().constData()));
    QCOMPARE(page.m_updates.size(), taken ? 1 : 0);
    // The stamp the client sends on stays an int the server can read.
    QVERIFY(update->GetAuActionTimestamp() >= 0 && update->GetAuActionTimestamp() <= 7);
    // Holds for refused and accepted replies alike: one bad answer must not end the polling.
    QVERIFY2(update->GetTimer()->isActive(), "the next poll must still come");
    if (!taken)
        QTRY_VERIFY(!log.Text().isEmpty());
}

void TestGuiCategory::pollTimerAfterLoads()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    QCOMPARE(update->GetTimer()->interval(), 10000);
    // The timer fires once for each start, so the next poll comes only when something starts it
    // again. Each way a poll can end has to do so.
    QVERIFY(update->GetTimer()->isSingleShot());
    // Enabling alone starts nothing without push mode; the polls begin with a finished list load.
    QVERIFY(!update->IsRunning());
    QSignalSpy loaded(&panel, &UlvoCategory::SigLoad);
    panel.LoadCategory(false, false);
    QVERIFY(!update->IsRunning()); // the panel's SigBeforeLoad stopped it
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 1; }));
    // The store's load started the timer; a second start changes nothing.
    QVERIFY(update->IsRunning());
    QVERIFY(update->GetTimer()->isActive());
    update->SlotStartAutoUpdate();
    QVERIFY(update->GetTimer()->isActive());
    update->SlotStopAutoUpdate();
    QVERIFY(!update->GetTimer()->isActive());
}

// The app window's show starts the polls again only once the list has loaded: before the first
// load, or while a load is under way, there is nothing a poll could bring up to date.
void TestGuiCategory::shownWindowPollsOnlyAfterALoad()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    Wire(panel, page, store, "cam_status");
    panel.EnableAutoUpdate(&page, false);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    // The slots are called by name. invokeMethod returns false if there is no such slot, so a
    // renamed one fails here instead of doing nothing.
    const auto show = [&] { QVERIFY(QMetaObject::invokeMethod(&panel, "SlotAppShowEvent")); };
    const auto hide = [&] { QVERIFY(QMetaObject::invokeMethod(&panel, "SlotAppHideEvent")); };
    show();
    QVERIFY2(!update->IsRunning(), "polling before the first load");
    panel.LoadCategory(false, false);
    // Hiding and showing during a load must not start the polls early; the end of that load does
    // it.
    hide();
    show();
    QVERIFY2(!update->IsRunning(), "polling while the first load is under way");
    QVERIFY(WaitFor([&] { return page.m_nStoreLoads == 1; }));
    QVERIFY(update->IsRunning());
    hide();
    QVERIFY(!update->IsRunning());
    show();
    QVERIFY(update->IsRunning());
    QVERIFY(update->GetTimer()->isActive());
}

void TestGuiCategory::destroyedPanelStopsPolling()
{
    UlvoTestLog log(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR);
    // The 400 ms delay makes sure the panel is deleted while its poll is still unanswered.
    QVERIFY(m_server.Script({{"api", kApi}, {"method", "List"}, {"delay_ms", 400}, {"count", 1}}));
    TestPage page;
    auto store = MakeStore();
    auto* panel = new UlvoCategory;
    panel->SetStore(store);
    panel->SetDelegate(&page);
    panel->EnableAutoUpdate(&page, false);
    // Turns null when the object is destroyed, which makes the end of the poller visible without
    // touching it.
    QPointer<UlvoAutoUpdate> update = panel->GetAutoUpdate();
    // With true the first poll goes out at once, as the request id on the next line shows.
    update->SlotStartAutoUpdate(true);
    QVERIFY(update->GetRequestId() > 0);
    delete panel;
    // The panel owned it: gone with its request, and the reply applies nothing.
    QVERIFY(!update);
    // Past the 400 ms answer.
    QTest::qWait(800);
    // The page is still alive, so a reply that was applied after all would be seen here.
    QCOMPARE(page.m_updates.size(), 0);
}

void TestGuiCategory::pushModeRelays()
{
    TestPage page;
    auto store = MakeStore();
    UlvoCategory panel;
    panel.SetStore(store);
    panel.SetDelegate(&page);
    // True selects push mode: the poller runs at once, but on the notifier's signal and without
    // its timer.
    panel.EnableAutoUpdate(&page, true);
    UlvoAutoUpdate* update = panel.GetAutoUpdate();
    QVERIFY(update->IsRunning());
    QVERIFY(!update->GetTimer()->isActive());
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_RECORDING_UPDATE, J(R"({"id": 4})"));
    // The relay happens within the emit, so the result can be read without waiting.
    QCOMPARE(page.m_pushes.size(), 1);
    QCOMPARE(page.m_pushes.at(0).first, int(WEBSOCKET_MSG_RECORDING_UPDATE));
    QCOMPARE(page.m_pushes.at(0).second, QStringLiteral("{\"id\":4}"));
    update->SlotStartAutoUpdate(); // no second connection
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_LOG_UPDATE, J("{}"));
    // One more than before. With a second connection from the repeated start the message would
    // have arrived twice, making 3.
    QCOMPARE(page.m_pushes.size(), 2);
    update->SlotStopAutoUpdate();
    emit WebSocketNotifier::Instance()->SigWebsocketUpdate(WEBSOCKET_MSG_LOG_UPDATE, J("{}"));
    // After the stop the notifier still sends, but nothing reaches the page.
    QCOMPARE(page.m_pushes.size(), 2);
    // Push mode replaces the polls, so not a single request may have gone to the server.
    QCOMPARE(m_server.Requests(kApi).size(), 0);
}

// Lets a runner create the cases without seeing the class definition. The object has no parent, so
// the caller has to delete it.
QObject* CreateGuiCategoryTests()
{
    return new TestGuiCategory;
}

#include "TestGuiCategory.moc"
