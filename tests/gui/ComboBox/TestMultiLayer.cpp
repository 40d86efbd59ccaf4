/*
 * Checks a chain of two combo boxes over one tree model, in which the second box lists the
 * children of the item chosen in the first. The tests move the choice by index or edit the model,
 * then read back texts, counts, the enabled state and the condition values. The vendor tree is
 * made as a child of the chained widget and is destroyed with it. SetModel has to come before any
 * choice, since the boxes take their rows from the model.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiLayerComboBoxes.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

namespace {
QStandardItem* Item(const QString& text, int data)
{
    auto* item = new QStandardItem(text);
    // The number under UserRole marks the item as having data; conditionValues clears it on one
    // item to make the box above give the value.
    item->setData(data, Qt::UserRole);
    return item;
}

// Vendors with models: "Axle" has two, "Bolt" none, "Cog" one.
QStandardItemModel* MakeTree(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    QStandardItem* axle = Item(QStringLiteral("Axle"), 1);
    // appendRow hands the new item to its parent, so nothing here is deleted by hand.
    axle->appendRow(Item(QStringLiteral("A-100"), 11));
    axle->appendRow(Item(QStringLiteral("A-200"), 12));
    model->appendRow(axle);
    model->appendRow(Item(QStringLiteral("Bolt"), 2));
    QStandardItem* cog = Item(QStringLiteral("Cog"), 3);
    cog->appendRow(Item(QStringLiteral("C-1"), 31));
    model->appendRow(cog);
    return model;
}
} // namespace

class TestMultiLayer : public QObject
{
    Q_OBJECT
private slots:
    void layers();
    void insertedRowsKeepChoice();
    void conditionValues();
    void outOfRangeLayers();
};

void TestMultiLayer::layers()
{
    UlvoMultiLayerComboBoxes boxes(2, nullptr);
    QStandardItemModel* model = MakeTree(&boxes);
    // Fatal mode aborts the run at the first inconsistent answer or signal of the model.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    boxes.SetModel(model);
    UlvoComboBox* top = boxes.ComboBoxAt(0);
    UlvoComboBox* second = boxes.ComboBoxAt(1);
    // Nothing has been chosen yet: setting the model alone puts both boxes on their first item.
    QCOMPARE(top->currentText(), QStringLiteral("Axle"));
    QVERIFY(second->isEnabled());
    QCOMPARE(second->count(), 2);
    second->setCurrentIndex(1);
    QCOMPARE(second->currentText(), QStringLiteral("A-200"));
    top->setCurrentIndex(1); // "Bolt": no children
    QVERIFY(!second->isEnabled());
    QCOMPARE(second->currentIndex(), -1);
    top->setCurrentIndex(2);
    QVERIFY(second->isEnabled());
    QCOMPARE(second->currentText(), QStringLiteral("C-1"));
    top->setCurrentIndex(0); // back: the deeper box starts again at its first item
    QCOMPARE(second->currentText(), QStringLiteral("A-100"));
}

void TestMultiLayer::insertedRowsKeepChoice()
{
    UlvoMultiLayerComboBoxes boxes(2, nullptr);
    QStandardItemModel* model = MakeTree(&boxes);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    boxes.SetModel(model);
    boxes.ComboBoxAt(1)->setCurrentIndex(1);
    // Both new rows land behind the current ones, so the choice A-200 stays at row 1 while the
    // second box grows from 2 to 3 rows.
    model->appendRow(Item(QStringLiteral("Dial"), 4));
    model->item(0)->appendRow(Item(QStringLiteral("A-300"), 13));
    QCOMPARE(boxes.ComboBoxAt(1)->currentText(), QStringLiteral("A-200"));
    QCOMPARE(boxes.ComboBoxAt(1)->count(), 3);
    // Row 2 is "Cog", behind the chosen vendor, and row 0 below "Axle" is "A-100", in front of the
    // chosen model.
    model->removeRow(2);
    model->item(0)->removeRow(0);
    QCOMPARE(boxes.ComboBoxAt(0)->currentText(), QStringLiteral("Axle"));
}

void TestMultiLayer::conditionValues()
{
    UlvoMultiLayerComboBoxes boxes(2, nullptr);
    QStandardItemModel* model = MakeTree(&boxes);
    boxes.SetModel(model);
    QCOMPARE(boxes.GetConditionValues(), QStringList{"A-100"});
    boxes.ComboBoxAt(0)->setCurrentIndex(1);
    // The deepest box with a choice gives the value. "Bolt" has no children, so the second box has
    // no current item and the first one answers.
    QCOMPARE(boxes.GetConditionValues(), QStringList{"Bolt"});
    boxes.Commit();
    QVERIFY(!boxes.IsDirty());
    // The commit stored the choice "Bolt", so moving to "Cog" makes the boxes dirty.
    boxes.ComboBoxAt(0)->setCurrentIndex(2);
    QVERIFY(boxes.IsDirty());
    model->item(2)->child(0)->setData(QVariant(), Qt::UserRole); // no data: the box above speaks
    QCOMPARE(boxes.GetConditionValues(), QStringList{"Cog"});
}

void TestMultiLayer::outOfRangeLayers()
{
    // Without a model both boxes exist already, at indexes 0 and 1, and there are no condition
    // values.
    UlvoMultiLayerComboBoxes boxes(2, nullptr);
    QVERIFY(!boxes.ComboBoxAt(-1));
    QVERIFY(!boxes.ComboBoxAt(2));
    QVERIFY(boxes.ComboBoxAt(1));
    QCOMPARE(boxes.GetConditionValues(), QStringList());
}

int RunMultiLayerTests(int argc, char** argv)
{
    TestMultiLayer test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMultiLayer.moc"
