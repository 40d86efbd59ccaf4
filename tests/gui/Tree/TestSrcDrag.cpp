// Drags of sources out of the tree: the MIME record, the drag label, and what the drop
// result does to the selection, with the drag run by a stand-in (no platform drag loop).
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragItems.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestStoreAccess.h"

#include <QDrag>
#include <QMimeData>
#include <QtTest>

namespace {
// A camera (or a port of it) as the tree keeps it: type, ids and state in the data columns.
QTreeWidgetItem* Source(const QString& name, int type, int hbId, int id, bool port = false)
{
    // The item has no parent, so the caller owns it: Fill() hands it to the tree, mimeRecord()
    // keeps it in a scoped pointer.
    auto* item = new QTreeWidgetItem;
    item->setText(SRC_COL_NAME, name);
    item->setData(SRC_COL_TYPE, Qt::EditRole, type);
    item->setData(SRC_COL_HBID, Qt::EditRole, hbId);
    item->setData(SRC_COL_ID, Qt::EditRole, id);
    // Offset by 100 so the two ids can't be mistaken for each other: id 7 gives 107, which
    // mimeRecord() expects as ItemIdOnRecServer.
    item->setData(SRC_COL_ID_ON_SERVER, Qt::EditRole, id + 100);
    item->setData(SRC_COL_STATUS, Qt::EditRole, 1);
    item->setData(SRC_COL_DEVICE_TYPE, Qt::EditRole, 1);
    item->setData(SRC_COL_IS_PORT, Qt::EditRole, port);
    // A plain camera leaves these columns unset, and mimeRecord() checks that its record then has
    // no IOPortIdx or PairedCamId format at all.
    if (port) {
        item->setData(SRC_COL_PORT_IDX, Qt::EditRole, 2);
        item->setData(SRC_COL_PORT_TYPE, Qt::EditRole, 1);
        item->setData(SRC_COL_PAIRED_CAM, Qt::EditRole, 9);
    }
    return item;
}

// Fixture with three cameras in a shown tree. Members are built in the order they are declared, so
// host must stay above tree, whose initializer uses host.m_pArea.
struct Tree
{
    Tree() : tree(new UlvoSrcTreeWidget(host.m_pArea, 3, 0, 0))
    {
        tree->setGeometry(0, 0, 300, 400);
        // With single selection, selecting a second item would drop the first, and dropResult()
        // could not drag two.
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree->SetDragScopeId("scope-1");
        Fill();
        tree->show();
    }
    void Fill()
    {
        // clear() deletes the items, so a pointer got from Item() before a refill is dead
        // afterwards. The new items carry the same names and ids (Cam 0 has id 1), so they can be
        // matched to the old ones by key.
        tree->clear();
        for (int i = 0; i < 3; ++i)
            tree->addTopLevelItem(Source(QStringLiteral("Cam %1").arg(i), 0, 0, i + 1));
    }
    QTreeWidgetItem* Item(int i) { return tree->topLevelItem(i); }
    TestStoreAccess stores;
    TestDesktopHost host;
    UlvoSrcTreeWidget* tree;
};

// Answers every drag with `result`, after running `during` while the drag is on.
void AnswerDrags(Qt::DropAction result, std::function<void(QDrag*)> during = nullptr)
{
    // The hook outlives this call, so result and during are captured by value. What a test's own
    // lambda captures by reference must still live when a drag starts.
    SetDragExecHook([result, during](QDrag* drag, Qt::DropActions, Qt::DropAction) {
        if (during)
            during(drag);
        return result;
    });
}
} // namespace

class TestSrcDrag : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and each data row, so no hook is left holding
    // references to locals of a finished test.
    void cleanup() { SetDragExecHook(nullptr); }
    void mimeRecord_data();
    void mimeRecord();
    void dropResult_data();
    void dropResult();
    void overPanelKeepsCurrentItem();
    void rebuildDuringDrag();
    void nothingSelectedNoDrag();
};

void TestSrcDrag::mimeRecord_data()
{
    QTest::addColumn<bool>("port");
    QTest::newRow("camera") << false;
    QTest::newRow("port of a camera") << true;
}

void TestSrcDrag::mimeRecord()
{
    QFETCH(bool, port);
    QScopedPointer<QTreeWidgetItem> item(Source(QStringLiteral("Gate"), 0, 2, 7, port));
    // The item is in no tree here; the 5 is simply passed in and must come back as
    // ItemSelectedCount.
    QScopedPointer<QMimeData> mime(MakeSrcDragMime(item.data(), "scope-1", 5));
    QCOMPARE(mime->text(), QStringLiteral("Gate"));
    QCOMPARE(mime->data("DragScopeId"), QByteArray("scope-1"));
    QVERIFY(mime->hasFormat("DragFromSrcList"));
    QCOMPARE(mime->data("ItemSelectedCount"), QByteArray("5"));
    QCOMPARE(mime->data("ItemType"), QByteArray("0"));
    QCOMPARE(mime->data("ItemHbId"), QByteArray("2"));
    QCOMPARE(mime->data("ItemId"), QByteArray("7"));
    QCOMPARE(mime->data("ItemIdOnRecServer"), QByteArray("107"));
    QCOMPARE(mime->data("ItemArchId"), QByteArray()); // no archive camera
    QCOMPARE(mime->hasFormat("IOPortIdx"), port);
    QCOMPARE(mime->hasFormat("PairedCamId"), port);
    if (port) {
        QCOMPARE(mime->data("IsIOPort"), QByteArray("true"));
        QCOMPARE(mime->data("IOPortIdx"), QByteArray("2"));
        QCOMPARE(mime->data("PairedCamId"), QByteArray("9"));
    }
}

void TestSrcDrag::dropResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("moved: sources leave the tree") << int(Qt::MoveAction) << true;
    QTest::newRow("copied: only deselected") << int(Qt::CopyAction) << false;
    QTest::newRow("ignored: the pressed item is chosen") << int(Qt::IgnoreAction) << false;
}

void TestSrcDrag::dropResult()
{
    QFETCH(int, result);
    QFETCH(bool, hidden);
    const bool ignored = result == int(Qt::IgnoreAction);
    Tree t;
    t.Item(0)->setSelected(true);
    t.Item(2)->setSelected(true);
    // Filled in by the hook, because the label and the MIME data have to be looked at while the
    // drag is on.
    int labelsDuring = 0;
    QByteArray count;
    AnswerDrags(Qt::DropAction(result), [&](QDrag* drag) {
        labelsDuring = t.host.m_pMain->findChildren<UlvoDragLabel*>().size();
        count = drag->mimeData()->data("ItemSelectedCount");
    });
    // The signal is emitted by hand instead of clicking, so the selection stays as set above. The
    // drag is expected to be over when emit returns, as the next checks read what the hook stored.
    emit t.tree->itemPressed(t.Item(2), 0);
    QCOMPARE(labelsDuring, 1);
    QCOMPARE(count, QByteArray("2"));
    // QTRY_COMPARE keeps processing events until the count matches, so a label that is deleted a
    // little later still passes.
    QTRY_COMPARE(t.host.m_pMain->findChildren<UlvoDragLabel*>().size(), 0);
    QCOMPARE(t.Item(0)->isHidden(), hidden);
    QCOMPARE(t.Item(2)->isHidden(), hidden);
    QVERIFY(!t.Item(1)->isHidden());
    // A move records one key for each dragged source, here Item(0) and Item(2); a copy or an
    // ignored drag records none.
    QCOMPARE(t.tree->GetHiddenKeys().size(), hidden ? 2 : 0);
    // A press that no target took makes the pressed item current (and the selection);
    // a drop somewhere deselects what was dragged.
    QVERIFY(!t.Item(0)->isSelected());
    QCOMPARE(t.Item(2)->isSelected(), ignored);
    QCOMPARE(t.tree->currentItem() == t.Item(2), ignored);
}

void TestSrcDrag::overPanelKeepsCurrentItem()
{
    Tree t;
    t.Item(1)->setSelected(true);
    // Compare the ignored row of dropResult(): the drop result is the same, but with the flag set
    // during the drag the pressed item stays selected without becoming current. The flag must be
    // down again once the drag ends.
    AnswerDrags(Qt::IgnoreAction, [&](QDrag*) { t.tree->SetDragOverPanel(true); });
    emit t.tree->itemPressed(t.Item(1), 0);
    QVERIFY(t.tree->currentItem() != t.Item(1));
    QVERIFY(!t.tree->IsDragOverPanel());
    QVERIFY(t.Item(1)->isSelected());
}

void TestSrcDrag::rebuildDuringDrag()
{
    // A reply rebuilds the tree while the drag runs: the old items are gone afterwards.
    Tree t;
    t.Item(0)->setSelected(true);
    t.Item(1)->setSelected(true);
    // Deletes the dragged items, the pressed one included, before the drop result is handled. Code
    // that runs after the drag can't use item pointers it took earlier.
    AnswerDrags(Qt::MoveAction, [&](QDrag*) { t.Fill(); });
    emit t.tree->itemPressed(t.Item(1), 0);
    // Item() looks the items up anew, so these are the rebuilt ones with ids 1 and 2. They can be
    // hidden only if the sources were remembered by key.
    QVERIFY(t.Item(0)->isHidden());
    QVERIFY(t.Item(1)->isHidden());
    QVERIFY(!t.Item(2)->isHidden());
}

void TestSrcDrag::nothingSelectedNoDrag()
{
    Tree t;
    bool dragged = false;
    AnswerDrags(Qt::MoveAction, [&](QDrag*) { dragged = true; });
    // A real mouse press would select the item first; the bare signal doesn't, so the selection is
    // empty.
    emit t.tree->itemPressed(t.Item(0), 0);
    QVERIFY(!dragged);
}

QObject* CreateSrcDragTests()
{
    return new TestSrcDrag;
}

#include "TestSrcDrag.moc"
