/*
 * Exercises the camera filter list through two models: the source model, whose rows keep the order
 * they were added in, and the view's model, whose rows follow the sort. Most tests start from the
 * three committed rows of MakeList, change a check box, a row or the sort, and then compare the
 * dirty and default states, the condition values or the rows themselves. Commit sets the state
 * that IsDirty compares with and Revert returns to. An index from one model must not be used as a
 * row of the other, since the same number can mean different cameras.
 */
#include "UlvoTestRunner.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/FilterCamListDelegate.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Three cameras on two servers, all checked, committed.
std::unique_ptr<FilterCamList> MakeList(int mode = FilterCamList::ModeCamera)
{
    // AddCamera takes the camera id, the server id and the name. Id 7 occurs on servers 0 and 2,
    // so an id alone doesn't identify a camera. The source rows are Lobby 0, Gate 1 and Car park
    // 2, the reverse of the ascending order by name, which lets tests tell the two orders apart.
    auto list = std::make_unique<FilterCamList>(nullptr, mode);
    list->AddCamera(7, 0, QStringLiteral("Lobby"));
    list->AddCamera(3, 2, QStringLiteral("Gate"));
    list->AddCamera(7, 2, QStringLiteral("Car park"));
    list->Commit();
    return list;
}

// The check state is a bool in the display role of column 0, not Qt's check state role. The row
// counts in the source model, so a sort doesn't change which camera is meant.
void SetChecked(FilterCamList& list, int sourceRow, bool checked)
{
    QStandardItemModel* model = list.GetSourceModel();
    model->setData(model->index(sourceRow, 0), checked, Qt::DisplayRole);
}
} // namespace

class TestFilterCamList : public QObject
{
    Q_OBJECT
private slots:
    void newListIsDefaultAndClean();
    void modelUnderTester();
    void headerFollowsMode_data();
    void headerFollowsMode();
    void dirtyTest_data();
    void dirtyTest();
    void conditionValues();
    void revertRestoresRowsAndSort();
    void resetChecksEveryRow();
    void clickTogglesBoxUnlessDisabled();
    void blockOfRowsGoesInWhole();
};

void TestFilterCamList::newListIsDefaultAndClean()
{
    auto list = MakeList();
    QVERIFY(list->IsDefault());
    QVERIFY(!list->IsDirty());
    // A list with no rows counts as default, and its condition is one fixed text rather than an
    // empty list. The same text stands for a list with nothing checked.
    FilterCamList empty(nullptr, FilterCamList::ModeCamera);
    QVERIFY(empty.IsDefault());
    QCOMPARE(empty.GetConditionValues(), QStringList{GetText(3433)});
}

void TestFilterCamList::modelUnderTester()
{
    auto list = MakeList();
    // In fatal mode the tester aborts the run as soon as a model's signals and rows disagree. Both
    // testers are attached before the changes, so sorting, adding, checking, reverting and
    // resetting are all watched on both models.
    QAbstractItemModelTester sourceTester(list->GetSourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester viewTester(list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list->sortByColumn(1, Qt::AscendingOrder);
    list->AddCamera(9, 1, QStringLiteral("Annex"));
    SetChecked(*list, 0, false);
    list->Revert();
    list->ResetToDefault();
    // Annex made a fourth row, and Revert took it out again because it was added after the commit.
    QCOMPARE(list->model()->rowCount(), 3);
}

void TestFilterCamList::headerFollowsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("header");
    QTest::newRow("cameras") << 0 << GetText(3377);
    QTest::newRow("devices") << 1 << GetText(2803);
    QTest::newRow("other mode has no name") << 4 << QString();
}

void TestFilterCamList::headerFollowsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, header);
    FilterCamList list(nullptr, mode);
    QCOMPARE(list.GetVarName(), header);
    // Column 1 holds the names, and its header shows the same text as GetVarName. A mode without a
    // name gives an empty string in both.
    QCOMPARE(list.model()->headerData(1, Qt::Horizontal).toString(), header);
    QVERIFY(qobject_cast<UlvoCheckBoxHeaderView*>(list.horizontalHeader()));
    QCOMPARE(list.verticalHeader()->defaultSectionSize(), 28);
}

// Together the rows state what makes the list dirty: the set of cameras, their ids and servers,
// and their check boxes. Order and names don't count. The "change" text picks a branch in
// dirtyTest by exact match; a misspelt one would change nothing, and a row expecting false would
// then pass without testing anything.
void TestFilterCamList::dirtyTest_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("header click re-sorts") << "sort" << false;
    QTest::newRow("rename") << "rename" << false;
    QTest::newRow("uncheck one") << "uncheck" << true;
    QTest::newRow("uncheck and check back") << "toggle twice" << false;
    QTest::newRow("camera added") << "add" << true;
    QTest::newRow("camera removed") << "remove" << true;
    QTest::newRow("same id on another server") << "swap server" << true;
}

void TestFilterCamList::dirtyTest()
{
    QFETCH(QString, change);
    QFETCH(bool, dirty);
    auto list = MakeList();
    QStandardItemModel* model = list->GetSourceModel();
    if (change == "sort") {
        list->sortByColumn(1, Qt::DescendingOrder);
        // The view ends as Car park, Gate, Lobby while the committed rows were Lobby, Gate, Car
        // park, so this still differs from the order they were added in.
        list->sortByColumn(1, Qt::AscendingOrder);
    } else if (change == "rename") {
        model->setData(model->index(1, 1), QStringLiteral("Gate north"));
    } else if (change == "uncheck") {
        SetChecked(*list, 2, false);
    } else if (change == "toggle twice") {
        SetChecked(*list, 2, false);
        SetChecked(*list, 2, true);
    } else if (change == "add") {
        list->AddCamera(11, 0, QStringLiteral("Roof"));
    } else if (change == "remove") {
        model->removeRow(0);
    } else if (change == "swap server") {
        // Gate keeps camera id 3 and moves from server 2 to 5, so the comparison has to include
        // the server id.
        model->setData(model->index(1, 0), 5, FilterCamList::ServerIdRole);
    }
    QCOMPARE(list->IsDirty(), dirty);
}

void TestFilterCamList::conditionValues()
{
    auto list = MakeList();
    list->sortByColumn(1, Qt::AscendingOrder);
    SetChecked(*list, 0, false); // Lobby
    // The values come in the order of the view. In source order the two remaining names would be
    // Gate and then Car park.
    QCOMPARE(list->GetConditionValues(), (QStringList{QStringLiteral("Car park"), QStringLiteral("Gate")}));
    QVERIFY(!list->IsDefault());
    for (int r = 0; r < 3; ++r)
        SetChecked(*list, r, false);
    QCOMPARE(list->GetConditionValues(), QStringList{GetText(3433)});
}

void TestFilterCamList::revertRestoresRowsAndSort()
{
    auto list = MakeList();
    SetChecked(*list, 1, false);
    list->Commit();
    list->sortByColumn(1, Qt::AscendingOrder);
    list->GetSourceModel()->removeRow(0);
    list->AddCamera(12, 3, QStringLiteral("Annex"));
    // Lobby has just been removed, so source row 0 is now Gate. Its committed state is unchecked,
    // so checking it is one more change for Revert to undo.
    SetChecked(*list, 0, true);
    QVERIFY(list->IsDirty());

    list->Revert();
    QVERIFY(!list->IsDirty());
    const QAbstractItemModel* shown = list->model();
    QCOMPARE(shown->rowCount(), 3);
    QStringList names;
    for (int r = 0; r < 3; ++r)
        names << shown->index(r, 1).data().toString();
    // Lobby is back and Annex is gone. The ascending sort was set after the commit and still
    // applies, otherwise the names would come in the order they were added.
    QCOMPARE(names, (QStringList{QStringLiteral("Car park"), QStringLiteral("Gate"), QStringLiteral("Lobby")}));
    // View row 1 is Gate, unchecked again as committed. Its ids and tool tip are checked too,
    // because a row rebuilt with just its name and box would look right but lose its identity.
    QCOMPARE(shown->index(1, 0).data().toBool(), false);
    QCOMPARE(shown->index(1, 0).data(FilterCamList::CamIdRole).toInt(), 3);
    QCOMPARE(shown->index(1, 0).data(FilterCamList::ServerIdRole).toInt(), 2);
    QCOMPARE(shown->index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Gate"));
}

void TestFilterCamList::resetChecksEveryRow()
{
    auto list = MakeList();
    SetChecked(*list, 0, false);
    SetChecked(*list, 1, false);
    list->ResetToDefault();
    QVERIFY(list->IsDefault());
    // MakeList committed every row as checked, which is also the default, so the reset leaves no
    // difference from the commit.
    QVERIFY(!list->IsDirty());
}

void TestFilterCamList::clickTogglesBoxUnlessDisabled()
{
    auto list = MakeList();
    list->resize(300, 200);
    list->show();
    // The click needs real cell geometry, so the view must be on screen before visualRect is
    // asked.
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    const QModelIndex first = list->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(first.data().toBool(), false);

    list->setEnabled(false);
    QVERIFY(list->GetDelegate()->IsHelperDisabled());
    QStyleOptionViewItem option;
    option.rect = cell;
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, cell.center(), Qt::LeftButton, Qt::LeftButton, {});
    // Qt delivers no mouse input to a disabled widget, so the events go straight to the delegate
    // to test its own guard. A press and a release are both sent, as a full click; had it toggled,
    // the box would be true again.
    list->GetDelegate()->editorEvent(&press, list->model(), option, first);
    list->GetDelegate()->editorEvent(&release, list->model(), option, first);
    QCOMPARE(first.data().toBool(), false);
    list->setEnabled(true);
    QVERIFY(!list->GetDelegate()->IsHelperDisabled());
}

int RunFilterCamListTests(int argc, char** argv)
{
    TestFilterCamList test;
    return RunTestObject(&test, argc, argv);
}

// A block of rows (a burst of pushed devices) goes in with each row whole: a name set after its
// row had the view's proxy lay the whole list out again once a row, seconds on a big site.
void TestFilterCamList::blockOfRowsGoesInWhole()
{
    auto list = MakeList();
    QAbstractItemModelTester viewTester(list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    int changed = 0;
    int laidOut = 0;
    connect(list->GetSourceModel(), &QAbstractItemModel::dataChanged, list.get(), [&changed] { ++changed; });
    connect(list->model(), &QAbstractItemModel::layoutChanged, list.get(), [&laidOut] { ++laidOut; });
    // The new rows get ids 20 to 22 on server 4, with the middle one unchecked, so a mix-up
    // between rows shows in the checks below.
    std::vector<FilterCamList::CamRow> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].camId = 20 + i;
        rows[i].serverId = 4;
        rows[i].name = QStringLiteral("New %1").arg(i);
        rows[i].blChecked = i != 1;
    }
    // The block goes in at source row 1. Lobby stays at 0, the new rows take 1 to 3, and Gate
    // moves from 1 to 4.
    list->InsertCameras(1, rows);
    // No dataChanged means no cell was filled in after its row was inserted, and no layoutChanged
    // means the view's model never laid itself out again.
    QCOMPARE(changed, 0);
    QCOMPARE(laidOut, 0);
    const QStandardItemModel* model = list->GetSourceModel();
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(list->model()->rowCount(), 6);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(model->index(1 + i, 0).data(FilterCamList::CamIdRole).toInt(), 20 + i);
        QCOMPARE(model->index(1 + i, 0).data().toBool(), i != 1);
        QCOMPARE(model->index(1 + i, 1).data().toString(), QStringLiteral("New %1").arg(i));
        QCOMPARE(model->index(1 + i, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("New %1").arg(i));
    }
    QCOMPARE(model->index(4, 1).data().toString(), QStringLiteral("Gate"));
}

#include "TestFilterCamList.moc"
