// The privilege form: columns per profile type, content in and out (unnamed objects kept),
// what each mode shows, and the toggling rules of every family: forced and dependent
// columns, roots and their items, advanced chains, header toggles and server ticks.
#include "UlvoTestRunner.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "main/app/User/Privilege/PrivilegeCells.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// The three fixed keys are inserted after the copy of more, so they win over entries of the same
// name in it; more carries the rights and whatever else an object should hold.
QVariantMap Obj(int type, int objId, int group, const QVariantMap& more = {})
{
    QVariantMap map = more;
    map.insert("type", type);
    map.insert("objId", objId);
    map.insert("groupId", group);
    return map;
}

// A camera is an object of type 0. The name is written over any name in keys, so a test that needs
// another name, such as "Gate", builds its object with Obj instead.
QVariantMap Camera(int id, int group, const QVariantMap& keys = {})
{
    QVariantMap more = keys;
    more.insert("name", QStringLiteral("Cam %1").arg(id));
    return Obj(0, id, group, more);
}

// Cells as letters: upper case ticked, lower case unticked, '#' ticked and locked, '.' unticked
// and locked; one letter per check column.
QString Cells(const PrivilegeEditForm& form, int row)
{
    // Column 0 holds no check cell, so the letters start at column 1: the first letter of "oX.X."
    // is column 1, unticked and free, and the third is column 3, unticked and locked.
    QString out;
    for (int column = 1; column <= form.CheckColumnCount(); ++column) {
        const bool on = form.IsCellChecked(row, column);
        const bool locked = form.IsCellLocked(row, column);
        out += locked ? (on ? '#' : '.') : (on ? 'X' : 'o');
    }
    return out;
}

// Builds advanced rights, objects of type -1 without a name, all with the same access. Ids 33 to
// 49 go into group 11 and the others into group 3, so {12, 33} gives one object in each group.
QVariantList Advanced(const QList<int>& ids, bool access)
{
    QVariantList list;
    for (int id : ids)
        list << Obj(-1, id, id >= 33 && id <= 49 ? 11 : 3, {{"access", access}});
    return list;
}
} // namespace

// Each test builds its own form and fills it with SetContent, so the tests share no state and need
// no server. A slot ending in _data supplies the rows for the test of the same name, which runs
// once for each row.
class TestPrivilegeEditForm : public QObject
{
    Q_OBJECT
private slots:
    void Columns_data();
    void Columns();
    void ContentRoundTrip();
    void DefaultsWhenSaving();
    void ModesShowWhatIsGranted();
    void KeywordAndGroups();
    void CameraColumns_data();
    void CameraColumns();
    void DoorAndMapColumns_data();
    void DoorAndMapColumns();
    void RootAndItems();
    void AdvancedChains_data();
    void AdvancedChains();
    void DependentListedFirstIsLocked();
    void HeaderTickOfAdvanced();
    void ServerTicks();
    void DirtyAndCommit();
    void ChangeTypeKeepsFirstKey();
    void RulesReportWhatTheyChange_data();
    void RulesReportWhatTheyChange();
    void CheckCellsActLikePlainItems_data();
    void CheckCellsActLikePlainItems();
};

// The expected count includes column 0. Six columns for a spectator's cameras are that one and
// five check columns, the same five that the camera tests read as five letters.
void TestPrivilegeEditForm::Columns_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("privilege");
    QTest::addColumn<int>("columns");
    QTest::newRow("spectator cameras") << 1 << 2 << 6;
    QTest::newRow("manager cameras") << 1 << 1 << 2;
    QTest::newRow("doors") << 3 << 1 << 5;
    QTest::newRow("spectator e-maps") << 4 << 2 << 3;
    QTest::newRow("servers") << 0 << 2 << 2;
}

void TestPrivilegeEditForm::Columns()
{
    QFETCH(int, section);
    QFETCH(int, privilege);
    QFETCH(int, columns);
    PrivilegeEditForm form(section, 0, nullptr);
    form.SetContent({}, section, privilege);
    QCOMPARE(form.GetItemModel()->columnCount(), columns);
    // Only this layout is known to reach header 5, its last column, so the title is checked for
    // this row alone. Finding the right title there also shows that the order of the columns holds
    // up to the end.
    if (section == 1 && privilege == 2)
        QCOMPARE(form.GetItemModel()->headerData(5, Qt::Horizontal).toString(), QString("Digital Output"));
}

// Objects 6 and 8 get no row in the table, yet they must come back from GetContent as they went
// in, unknown keys such as "extra" included. Dropping them would lose rights on a save that never
// showed them.
void TestPrivilegeEditForm::ContentRoundTrip()
{
    PrivilegeEditForm form(6, 0, nullptr);
    // Attached before SetContent, so it also watches the rows being loaded through the filter.
    // Fatal mode stops the run at the first signal or index that breaks the rules for item models.
    QAbstractItemModelTester tester(form.GetFilterModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QVariantList objects = {Obj(-1, 6, 7, {{"access", true}, {"extra", "x"}}), Obj(-1, 0, 6, {{"access", true}}),
                                  Obj(-1, 8, 4, {{"access", false}}), Obj(-1, 1, 3, {{"access", false}})};
    form.SetContent(objects, 6, 1);
    const QVariantList back = form.GetContent(false);
    QCOMPARE(back.size(), 4);
    int unnamed = 0;
    for (const QVariant& object : back) {
        // Only the two objects without a row are compared as whole maps. They are looked up with
        // contains, so the order in which GetContent lists the objects does not matter here.
        const int id = object.toMap().value("objId").toInt();
        if (id == 6 || id == 8) {
            ++unnamed;
            QVERIFY(objects.contains(object));
        }
    }
    QCOMPARE(unnamed, 2);
    // An object that is kept but has no row is reported as row -1, so callers must check for it
    // before they use the row as an index.
    QCOMPARE(form.FindObjectRow(-1, 6), -1);
}

// With true, GetContent puts fixed values in for some rights whatever was loaded: for privilege 2,
// id 5 goes from true to false and id 2 from false to true, while id 0 stays true. The other tests
// pass false to read the content without this.
void TestPrivilegeEditForm::DefaultsWhenSaving()
{
    PrivilegeEditForm form(6, 0, nullptr);
    form.SetContent(
        {Obj(-1, 5, 6, {{"access", true}}), Obj(-1, 2, 6, {{"access", false}}), Obj(-1, 0, 6, {{"access", true}})}, 6,
        2);
    for (const QVariant& object : form.GetContent(true)) {
        const QVariantMap map = object.toMap();
        const int id = map.value("objId").toInt();
        if (id == 5)
            QCOMPARE(map.value("access").toBool(), false);
        if (id == 2)
            QCOMPARE(map.value("access").toBool(), true);
        if (id == 0)
            QCOMPARE(map.value("access").toBool(), true);
    }
}

// The only object has neither right ticked. Mode 0 lists it all the same, while mode 1 leaves out
// what is not granted, which empties the table and turns the stack to page 1.
void TestPrivilegeEditForm::ModesShowWhatIsGranted()
{
    PrivilegeEditForm form(4, 0, nullptr);
    form.SetContent({Obj(3, 1, 0, {{"name", "Plan"}, {"edit", false}, {"access", false}})}, 4, 2);
    const int row = form.FindObjectRow(3, 1);
    QVERIFY(form.IsObjectShown(row));
    form.SlotFormMode(1);
    QVERIFY(!form.IsObjectShown(row));
    // The page may change only after control returns to the event loop, so this polls. On the way
    // back to mode 0 the page is compared directly and must already be right.
    QTRY_COMPARE(form.GetPageStack()->currentIndex(), 1);
    form.SlotFormMode(0);
    QCOMPARE(form.GetPageStack()->currentIndex(), 0);
    QVERIFY(form.IsObjectShown(row));
    // The form is never shown, so isVisible would be false for its top bar in any mode. isHidden
    // tells whether the bar itself was hidden, which is what mode 2 has to do.
    PrivilegeEditForm view(4, 2, nullptr);
    QVERIFY(view.GetTopBar()->isHidden());
}

void TestPrivilegeEditForm::KeywordAndGroups()
{
    PrivilegeEditForm form(1, 0, nullptr);
    form.SetContent({Camera(1, 0), Camera(2, 5), Obj(0, 3, 5, {{"name", "Gate"}})}, 1, 2);
    // Two groups: the local server's (expanded) and server 5's (collapsed).
    int titles = 0;
    // Group titles are rows of the same model as the objects, so a loop over rows has to tell them
    // apart with IsGroupRow. The same goes for any count taken from rowCount.
    for (int row = 0; row < form.GetItemModel()->rowCount(); ++row) {
        const QModelIndex index = form.GetItemModel()->index(row, 0);
        if (IsGroupRow(index)) {
            ++titles;
            // The group name is the server's id as text. Only "0" may start expanded, so the
            // comparison expects true for that title and false for "5".
            QCOMPARE(index.data(ROLE_GROUP_EXPANDED).toBool(), index.data(ROLE_GROUP_NAME).toString() == "0");
        }
    }
    QCOMPARE(titles, 2);
    // Object 3 sits in the collapsed group, so it has a row in the item model while the filter
    // hides it. FindObjectRow finds it either way.
    QVERIFY(!form.IsObjectShown(form.FindObjectRow(0, 3)));
    form.SlotExpandAll();
    QVERIFY(form.IsObjectShown(form.FindObjectRow(0, 3)));
    // The keyword is matched without regard to case: "gATE" keeps "Gate" and hides "Cam 1".
    form.SlotUpdateFilterKeyword("gATE");
    QVERIFY(!form.IsObjectShown(form.FindObjectRow(0, 1)));
    QVERIFY(form.IsObjectShown(form.FindObjectRow(0, 3)));
    // The keyword is cleared first, so that server visibility alone accounts for the group being
    // hidden in the check below.
    form.SlotUpdateFilterKeyword(QString());
    form.SlotSetServerVisible(5, false);
    QVERIFY(!form.GetFilterModel()->IsGroupShown("5"));
}

// The letters stand for liveview, playback, lens, audio and digitalOut, in that order. Lens and
// digital output need live view, while audio needs either live view or playback.
void TestPrivilegeEditForm::CameraColumns_data()
{
    QTest::addColumn<QVariantMap>("keys");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("cells");
    const QVariantMap liveAndPlay{
        {"liveview", true}, {"playback", true}, {"lens", true}, {"audio", true}, {"digitalOut", true}};
    QTest::newRow("live view off keeps audio") << liveAndPlay << QList<int>{1} << "oX.X.";
    QTest::newRow("then playback off") << liveAndPlay << QList<int>{1, 2} << "oo...";
    // The second click on playback frees audio again but does not bring its tick back: a tick
    // taken away by a rule is lost, hence "o" and not "X" in the fourth place.
    QTest::newRow("playback back unlocks audio") << liveAndPlay << QList<int>{1, 2, 2} << "oX.o.";
    // No click is made here, so the result comes from loading alone: a stored lens right without
    // live view loses its tick and is locked.
    QTest::newRow("loaded without live view") << QVariantMap{{"lens", true}} << QList<int>{} << "oo...";
    QTest::newRow("live view on unlocks") << QVariantMap() << QList<int>{1} << "Xoooo";
}

void TestPrivilegeEditForm::CameraColumns()
{
    QFETCH(QVariantMap, keys);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, cells);
    PrivilegeEditForm form(1, 0, nullptr);
    form.SetContent({Camera(1, 0, keys)}, 1, 2);
    const int row = form.FindObjectRow(0, 1);
    // The clicks are replayed in order on one form, so every click starts from the state the rules
    // left after the one before.
    for (int column : clicks)
        form.ToggleCell(row, column);
    QCOMPARE(Cells(form, row), cells);
}

// For doors the first column governs the other three. For e-maps and layouts the first column is
// edit and the second view, and edit forces view on instead of being locked by it.
void TestPrivilegeEditForm::DoorAndMapColumns_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("privilege");
    QTest::addColumn<QVariantMap>("object");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("cells");
    const QVariantMap door = Obj(
        11, 1, 0,
        {{"name", "Door"}, {"authorize", true}, {"manualLock", true}, {"manualUnlock", true}, {"manualAccess", false}});
    const QVariantMap plan = Obj(3, 1, 0, {{"name", "Plan"}, {"edit", false}, {"access", false}});
    QTest::newRow("door authorize off") << 3 << 2 << door << QList<int>{1} << "o...";
    // Authorizing the door again only unlocks the other cells. The two ticks it was loaded with,
    // manual lock and unlock, are gone after the first click, so the result is "Xooo".
    QTest::newRow("door authorize back") << 3 << 2 << door << QList<int>{1, 1} << "Xooo";
    QTest::newRow("edit forces view") << 4 << 2 << plan << QList<int>{1} << "X#";
    // View was loaded unticked, but edit had forced it on. Releasing edit removes the lock and
    // leaves the tick, so the cells do not return to what was loaded.
    QTest::newRow("edit off releases view") << 4 << 2 << plan << QList<int>{1, 1} << "oX";
    QTest::newRow("layout edit loaded alone")
        << 5 << 2 << Obj(4, 1, 0, {{"name", "L"}, {"edit", true}}) << QList<int>{} << "X#";
    QTest::newRow("manager e-map one column") << 4 << 1 << plan << QList<int>{1} << "X";
}

void TestPrivilegeEditForm::DoorAndMapColumns()
{
    QFETCH(int, section);
    QFETCH(int, privilege);
    QFETCH(QVariantMap, object);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, cells);
    PrivilegeEditForm form(section, 0, nullptr);
    form.SetContent({object}, section, privilege);
    // The objects in the rows all have id 1, so only the type has to be read from the data to find
    // the row.
    const int row = form.FindObjectRow(object.value("type").toInt(), 1);
    for (int column : clicks)
        form.ToggleCell(row, column);
    QCOMPARE(Cells(form, row), cells);
}

// An object of type 2 with id 0 is the root of the cameras in its own group. Camera 3 belongs to
// group 5 and must stay untouched when the root of group 0 is ticked.
void TestPrivilegeEditForm::RootAndItems()
{
    PrivilegeEditForm form(1, 0, nullptr);
    form.SetContent({Obj(2, 0, 0, {{"liveview", false}}), Camera(1, 0), Camera(2, 0), Camera(3, 5)}, 1, 1);
    const int root = form.FindObjectRow(2, 0);
    const int one = form.FindObjectRow(0, 1);
    const int two = form.FindObjectRow(0, 2);
    const int other = form.FindObjectRow(0, 3);
    form.ToggleCell(root, 1);
    QVERIFY(form.IsCellChecked(one, 1) && form.IsCellChecked(two, 1));
    QVERIFY(!form.IsCellChecked(other, 1));
    // The root covers its items: they leave the table while it is ticked.
    QVERIFY(!form.IsObjectShown(one));
    // The row number belongs to the item model and not to the filtered view, so a camera the
    // filter hides can still be toggled. Unticking one item unticks the root, which brings the
    // items back, while camera 2 keeps its tick.
    form.ToggleCell(one, 1);
    QVERIFY(!form.IsCellChecked(root, 1));
    QVERIFY(form.IsObjectShown(one));
    QVERIFY(form.IsCellChecked(two, 1));
}

// All thirteen rights from 33 to 45 start with access. Each row gives the ids clicked, then the
// ids ticked and the ids locked afterwards; 45 depends on none of the clicked ones and stays
// ticked and free throughout.
void TestPrivilegeEditForm::AdvancedChains_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<int>>("locked");
    const QList<int> underDoorApp = {34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};
    QTest::newRow("33 off") << QList<int>{33} << QList<int>{45} << underDoorApp;
    // Ticking 33 again frees what hangs on it alone. 35, 38 and 39 stay locked because they need a
    // further tick, and none of the ticks lost below 33 comes back.
    QTest::newRow("33 back on") << QList<int>{33, 33} << QList<int>{33, 45} << QList<int>{35, 38, 39};
    // 35 needs 34 as well as 33, so ticking 34 frees it. 38 and 39 wait for some other right and
    // stay locked.
    QTest::newRow("34 on unlocks 35") << QList<int>{33, 33, 34} << QList<int>{33, 34, 45} << QList<int>{38, 39};
}

void TestPrivilegeEditForm::AdvancedChains()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, locked);
    QList<int> ids;
    for (int id = 33; id <= 45; ++id)
        ids << id;
    PrivilegeEditForm form(6, 0, nullptr);
    form.SetContent(Advanced(ids, true), 6, 1);
    for (int id : clicks)
        form.ToggleCell(form.FindObjectRow(-1, id), 1);
    // The ids are walked in ascending order, so these lists come out sorted and can be compared
    // directly. The expected lists in the data must be ascending too.
    QList<int> actualTicked;
    QList<int> actualLocked;
    for (int id : ids) {
        const int row = form.FindObjectRow(-1, id);
        if (form.IsCellChecked(row, 1))
            actualTicked << id;
        if (form.IsCellLocked(row, 1)) {
            actualLocked << id;
            // A locked right must also look locked: the grey role is read from column 0, not from
            // the check cell, so the rule has to update both cells of the row.
            QVERIFY(form.GetItemModel()->index(row, 0).data(PRIV_ROLE_GREY).toBool());
        }
    }
    QCOMPARE(actualTicked, ticked);
    QCOMPARE(actualLocked, locked);
}

void TestPrivilegeEditForm::DependentListedFirstIsLocked()
{
    // The server lists "Edit Camera" (17) after "Add / Delete Camera" (18), which needs it.
    PrivilegeEditForm form(6, 0, nullptr);
    form.SetContent({Obj(-1, 18, 0, {{"access", true}}), Obj(-1, 17, 0, {{"access", false}})}, 6, 1);
    // The row for 18 is added before the one for 17 exists, so a rule applied to each row as it
    // arrives would miss the dependency. The stored tick of 18 has to go as well, since 17 is off.
    const int dependent = form.FindObjectRow(-1, 18);
    QVERIFY(form.IsCellLocked(dependent, 1));
    QVERIFY(!form.IsCellChecked(dependent, 1));
}

// With everything off, 34 and 35 are locked under 33. A tick in the header has to reach them too,
// although they were locked when it was made.
void TestPrivilegeEditForm::HeaderTickOfAdvanced()
{
    PrivilegeEditForm form(6, 0, nullptr);
    form.SetContent(Advanced({10, 11, 12, 33, 34, 35}, false), 6, 1);
    QStandardItemModel* model = form.GetItemModel();
    // Writes the ticks as a header does, to unlocked object rows only, with the bool in the
    // display role. The rows for 34 and 35 are skipped, so their ticks below can come only from
    // the slot.
    for (int row = 0; row < model->rowCount(); ++row)
        if (!IsGroupRow(model->index(row, 0)) && !form.IsCellLocked(row, 1))
            model->setData(model->index(row, 1), true, Qt::DisplayRole);
    form.SlotUpdateOnHeaderManuallyToggled(1);
    for (int id : {10, 11, 12, 33, 34, 35}) {
        const int row = form.FindObjectRow(-1, id);
        QVERIFY2(form.IsCellChecked(row, 1), qPrintable(QString::number(id)));
        QVERIFY2(!form.IsCellLocked(row, 1), qPrintable(QString::number(id)));
    }
}

// The object of type 10 is the root over the servers, which have type 9. SigServerToggled carries
// a server's id and its new tick, and the root itself is not announced.
void TestPrivilegeEditForm::ServerTicks()
{
    PrivilegeEditForm form(0, 0, nullptr);
    form.SetContent(
        {Obj(10, 0, 0, {{"access", false}}), Obj(9, 1, 0, {{"access", false}}), Obj(9, 2, 0, {{"access", true}})}, 0,
        1);
    // Created after SetContent, so that the count covers the clicks alone.
    QSignalSpy toggled(&form, &PrivilegeEditForm::SigServerToggled);
    form.ToggleCell(form.FindObjectRow(10, 0), 1);
    // Server 2 was ticked already and is announced all the same: ticking the root sends one signal
    // per server, not one per change.
    QCOMPARE(toggled.size(), 2);
    QCOMPARE(toggled.at(0), (QList<QVariant>{1, true}));
    QCOMPARE(toggled.at(1), (QList<QVariant>{2, true}));
    form.ToggleCell(form.FindObjectRow(9, 2), 1);
    QCOMPARE(toggled.last(), (QList<QVariant>{2, false}));
    // The root stands for all servers, so unticking one of them must untick it.
    QVERIFY(!form.IsCellChecked(form.FindObjectRow(10, 0), 1));
}

void TestPrivilegeEditForm::DirtyAndCommit()
{
    PrivilegeEditForm form(4, 0, nullptr);
    form.SetContent({Obj(3, 1, 0, {{"name", "Plan"}, {"edit", false}, {"access", true}})}, 4, 2);
    QVERIFY(!form.IsDirty());
    form.ToggleCell(form.FindObjectRow(3, 1), 1);
    QVERIFY(form.IsDirty());
    // Commit makes the present ticks the new base for IsDirty. It changes no cell, so a click back
    // to the loaded state would now count as a change.
    form.Commit();
    QVERIFY(!form.IsDirty());
    // Loaded inconsistent: edit without view comes up with view forced, and dirty.
    form.SetContent({Obj(3, 1, 0, {{"name", "Plan"}, {"edit", true}, {"access", false}})}, 4, 2);
    QCOMPARE(Cells(form, form.FindObjectRow(3, 1)), QString("X#"));
    // The tick forced by the rules differs from what was loaded, so the form reports a change
    // though nobody clicked.
    QVERIFY(form.IsDirty());
}

// Going from privilege 2 to 1 leaves one check column out of five. Its tick is taken from the
// first key, live view, so camera 1 stays ticked and camera 2 does not.
void TestPrivilegeEditForm::ChangeTypeKeepsFirstKey()
{
    PrivilegeEditForm form(1, 0, nullptr);
    form.SetContent({Camera(1, 0, {{"liveview", true}, {"playback", true}}), Camera(2, 0)}, 1, 2);
    form.ChangePrivilegeType(1);
    QCOMPARE(form.GetItemModel()->columnCount(), 2);
    QVERIFY(form.IsCellChecked(form.FindObjectRow(0, 1), 1));
    QVERIFY(!form.IsCellChecked(form.FindObjectRow(0, 2), 1));
    // Keys the manager's table does not show keep what they were.
    for (const QVariant& object : form.GetContent(false))
        if (object.toMap().value("objId").toInt() == 1)
            QCOMPARE(object.toMap().value("playback").toBool(), true);
}

// A column of -1 stands for a click on the root's live view. The header rows go through the
// header's own toggle, the others through ToggleCell.
void TestPrivilegeEditForm::RulesReportWhatTheyChange_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("column");
    QTest::newRow("header: live view off") << true << 1;
    QTest::newRow("header: playback") << true << 2;
    QTest::newRow("click: live view off") << false << 1;
    QTest::newRow("click: root's live view") << false << -1;
}

void TestPrivilegeEditForm::RulesReportWhatTheyChange()
{
    // The rules write their cells quietly and report the columns they changed over every
    // row: each changed tick or lock must lie in a report, and a report covers every row.
    QFETCH(bool, header);
    QFETCH(int, column);
    PrivilegeEditForm form(1, 0, nullptr);
    const QVariantMap on{{"liveview", true}, {"playback", true}, {"lens", true}, {"audio", true}, {"digitalOut", true}};
    form.SetContent({Obj(2, 0, 0, {{"liveview", true}}), Camera(1, 0, on), Camera(2, 0, on), Camera(3, 5, on),
                     Camera(4, 5, {{"playback", true}})},
                    1, 2);
    QStandardItemModel* model = form.GetItemModel();
    // Keeps one string per model row, group titles included, so that before and after can be
    // compared by row index. This needs the rows to stay in place while the cells are toggled.
    const auto snapshot = [&] {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << Cells(form, row);
        return rows;
    };
    const QStringList before = snapshot();
    struct Report
    {
        int top, bottom, left, right;
    };
    QList<Report> reports;
    // Connected after the first snapshot, so only signals from the toggle are kept. Plain numbers
    // are stored because a QModelIndex is not meant to be held beyond the call that delivers it.
    connect(model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& from, const QModelIndex& to) {
        reports.append({from.row(), to.row(), from.column(), to.column()});
    });
    if (header) {
        // Goes through the header the table really uses, so its own path to the rules is tested.
        // The cast yields null for any other header class, and the check below then ends the test.
        auto* box = qobject_cast<UlvoCheckBoxHeaderView*>(form.GetTable()->horizontalHeader());
        QVERIFY(box);
        box->SlotToggleHeader(column);
    } else if (column > 0) {
        form.ToggleCell(form.FindObjectRow(0, 3), column);
    } else {
        form.ToggleCell(form.FindObjectRow(2, 0), 1);
        column = 1;
    }
    const QStringList after = snapshot();
    QVERIFY(after != before);
    QVERIFY(!reports.isEmpty());
    for (int row = 0; row < model->rowCount(); ++row)
        for (int cell = 1; cell <= form.CheckColumnCount(); ++cell) {
            // Columns count from 1 and letters from 0, hence the minus one. A cell whose letter is
            // the same before and after needs no report.
            if (before[row][cell - 1] == after[row][cell - 1])
                continue;
            // One report has to contain the cell by both row and column. A view repaints only what
            // dataChanged names, so a change outside every report would stay unseen.
            const bool reported = std::any_of(reports.cbegin(), reports.cend(), [&](const Report& r) {
                return r.top <= row && row <= r.bottom && r.left <= cell && cell <= r.right;
            });
            QVERIFY2(reported, qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(cell)));
        }
    const bool everyRow = std::any_of(reports.cbegin(), reports.cend(),
                                      [&](const Report& r) { return r.top == 0 && r.bottom == model->rowCount() - 1; });
    QVERIFY(everyRow);
}

namespace {
// One cell beside a plain item in a plain model, every change made to both alike.
struct CellPair
{
    QStandardItemModel plainModel;
    PrivilegeItemModel model;
    // One entry per dataChanged signal, holding its list of roles. Comparing the lists therefore
    // checks the number of signals and their order as well as the roles.
    QList<QVector<int>> plainReports, reports;
    int plainItemChanges = 0, itemChanges = 0;

    // The rows are appended before the signals are connected, so both sides start with empty
    // records. The models take ownership of the items. The lambdas keep this, so the pair must
    // stay where it was built.
    CellPair()
    {
        plainModel.appendRow(new QStandardItem);
        model.appendRow(new PrivilegeCheckItem);
        QObject::connect(
            &plainModel, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) { plainReports << roles; });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) { reports << roles; });
        QObject::connect(&plainModel, &QStandardItemModel::itemChanged, [this] { ++plainItemChanges; });
        QObject::connect(&model, &QStandardItemModel::itemChanged, [this] { ++itemChanges; });
    }
    // "d" display, "e" edit, "l" lock, "u" another role; then "1"/"0" a bool, "n" nothing,
    // "i" the number 1, "s" a text. "m" writes display false and lock true in one
    // setItemData. "*" first: written on the item rather than through the model.
    void Apply(const QString& op)
    {
        // Both roles go through one setItemData call, so this step shows whether the cell reports
        // a joint write just as a plain item does, rather than once per role.
        if (op == QLatin1String("m")) {
            const QMap<int, QVariant> roles{{Qt::DisplayRole, false}, {ROLE_CHECK_DISABLED, true}};
            plainModel.setItemData(plainModel.index(0, 0), roles);
            model.setItemData(model.index(0, 0), roles);
            return;
        }
        const bool onItem = op.startsWith('*');
        // For example, "*d1" becomes "d1" written on the item, and is then read as the display
        // role set to true.
        const QString code = onItem ? op.mid(1) : op;
        const QChar kind = code.at(0);
        const int role = kind == 'd'   ? int(Qt::DisplayRole)
                         : kind == 'e' ? int(Qt::EditRole)
                         : kind == 'l' ? int(ROLE_CHECK_DISABLED)
                                       : Qt::UserRole + 44;
        const QChar what = code.at(1);
        const QVariant value = what == '1'   ? QVariant(true)
                               : what == '0' ? QVariant(false)
                               : what == 'i' ? QVariant(1)
                               : what == 's' ? QVariant(QStringLiteral("x"))
                                             : QVariant();
        // The two routes are kept apart because a write on the item does not pass through the
        // model's setData, yet it has to end in the same values and signals.
        if (onItem) {
            plainModel.item(0)->setData(value, role);
            model.item(0)->setData(value, role);
        } else {
            plainModel.setData(plainModel.index(0, 0), value, role);
            model.setData(model.index(0, 0), value, role);
        }
    }
};

// Writes the item to bytes and reads them into a plain QStandardItem, so a cell of the special
// class must stream in the plain format. A role that was not stored comes back as an invalid value
// and is compared as such.
QMap<int, QVariant> StreamedBack(const QStandardItem& item)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        item.write(out);
    }
    QStandardItem back;
    QDataStream in(bytes);
    back.read(in);
    QMap<int, QVariant> roles;
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(ROLE_CHECK_DISABLED), Qt::UserRole + 44})
        roles.insert(role, back.data(role));
    return roles;
}

// The types are compared besides the values because QVariant can find the bool true equal to the
// number 1. A cell that turned a stored 1 into true would otherwise pass.
void CompareCells(const QStandardItem* plain, const QStandardItem* cell, const QString& step)
{
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(ROLE_CHECK_DISABLED), Qt::UserRole + 44}) {
        const QVariant want = plain->data(role);
        const QVariant got = cell->data(role);
        QVERIFY2(want.userType() == got.userType() && want == got,
                 qPrintable(QStringLiteral("%1, role %2").arg(step).arg(role)));
    }
}
} // namespace

void TestPrivilegeEditForm::CheckCellsActLikePlainItems_data()
{
    QTest::addColumn<QStringList>("steps");
    // Repeated steps such as "d1", "d1" check that writing the same value twice is treated as a
    // plain item treats it, signals included. "e" writes through the edit role, which a plain item
    // stores together with display.
    QTest::newRow("ticks") << QStringList{"d1", "d1", "e0", "dn", "dn", "*d1", "*d1", "e1"};
    QTest::newRow("locks") << QStringList{"l1", "l1", "*l0", "ln", "l0", "l1"};
    // "di" after "d1" replaces true with the number 1, and "ds" puts a text where a tick is
    // expected. The cell must hold such values unchanged and return to plain ticks afterwards.
    QTest::newRow("other kinds of value") << QStringList{"d1", "di", "d1", "ds", "dn", "d0", "li", "l1", "l0"};
    QTest::newRow("several roles at once") << QStringList{"d1", "l0", "m", "d1", "l0", "dn"};
    QTest::newRow("other roles beside") << QStringList{"u1", "d0", "ui", "l1", "un", "e1"};
}

void TestPrivilegeEditForm::CheckCellsActLikePlainItems()
{
    QFETCH(QStringList, steps);
    CellPair pair;
    for (const QString& step : steps) {
        pair.Apply(step);
        CompareCells(pair.plainModel.item(0), pair.model.item(0), step);
        // A failed check inside CompareCells returns only from that helper. Without this test the
        // loop would go on and blame later steps as well.
        if (QTest::currentTestFailed())
            return;
        // Compares all the roles the models hold, beyond the four that CompareCells asks for.
        QVERIFY2(pair.model.itemData(pair.model.index(0, 0)) == pair.plainModel.itemData(pair.plainModel.index(0, 0)),
                 qPrintable(step));
        // The records grow over the whole run and are compared after every step, so the message
        // names the first step at which the two sides part.
        QVERIFY2(pair.reports == pair.plainReports, qPrintable(step));
        QVERIFY2(pair.itemChanges == pair.plainItemChanges, qPrintable(step));
        // A copy and the streamed item hold the same as well.
        const std::unique_ptr<QStandardItem> copy(pair.model.item(0)->clone());
        CompareCells(pair.plainModel.item(0), copy.get(), step + QStringLiteral(" (copy)"));
        QVERIFY2(StreamedBack(*pair.model.item(0)) == StreamedBack(*pair.plainModel.item(0)), qPrintable(step));
    }
    // The form's own reads see the same through its fast path.
    auto* cell = static_cast<PrivilegeCheckItem*>(pair.model.item(0));
    // The cast holds because CellPair put a PrivilegeCheckItem in this place. Both quick reads
    // must agree with toBool on the stored value, whatever kinds of value the steps wrote before.
    QCOMPARE(cell->IsChecked(), pair.plainModel.item(0)->data(Qt::DisplayRole).toBool());
    QCOMPARE(cell->IsLocked(), pair.plainModel.item(0)->data(ROLE_CHECK_DISABLED).toBool());
}

// The class exists only in this source file, so the runner gets its test object through this
// function. The caller takes over the new object.
QObject* NewTestPrivilegeEditForm()
{
    return new TestPrivilegeEditForm;
}
#include "TestPrivilegeEditForm.moc"
