/*
 * Presents a tree model as a column of combo boxes in which each box lists the children of the row
 * chosen above it. A change in one box reaches UpdateLayer, which gives the next box its new root
 * and selects a row there; that change in turn updates the box below. Where a row has no children,
 * the deeper boxes are emptied and disabled. Revert, commit and similar calls are passed on to the
 * boxes.
 */
#include "gui/ComboBox/UlvoMultiLayerComboBoxes.h"

#include "gui/ComboBox/UlvoComboBox.h"

#include <QAbstractItemModel>
#include <QVBoxLayout>

UlvoMultiLayerComboBoxes::UlvoMultiLayerComboBoxes(int count, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int layer = 0; layer < count; ++layer) {
        auto* box = new UlvoComboBox(this);
        layout->addWidget(box);
        m_comboBoxes.append(box);
        // The signal carries only the row, so the lambda captures the layer by value to tell which
        // box changed.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, layer] { SlotComboBoxChanged(layer); });
    }
}

void UlvoMultiLayerComboBoxes::SetModel(QAbstractItemModel* model)
{
    disconnect(m_rowsConnection);
    // Set before the first box gets the model, since that can change its index and run
    // UpdateLayer, which reads this pointer.
    m_pModel = model;
    if (m_comboBoxes.isEmpty())
        return;
    UlvoComboBox* first = m_comboBoxes.first();
    first->setModel(model);
    // Selecting index 0 again would not report a change.
    if (first->currentIndex() == 0)
        UpdateLayer(0, true);
    first->setCurrentIndex(0);
    if (model)
        m_rowsConnection =
            connect(model, &QAbstractItemModel::rowsInserted, this, &UlvoMultiLayerComboBoxes::SlotModelRowInserted);
}

UlvoComboBox* UlvoMultiLayerComboBoxes::ComboBoxAt(int layer) const
{
    return layer >= 0 && layer < m_comboBoxes.size() ? m_comboBoxes.at(layer) : nullptr;
}

void UlvoMultiLayerComboBoxes::RetranslateItems()
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        box->RetranslateItems();
}

void UlvoMultiLayerComboBoxes::SlotComboBoxChanged(int Idx)
{
    UpdateLayer(Idx, true);
}

void UlvoMultiLayerComboBoxes::SlotModelRowInserted(QModelIndex, int, int)
{
    // Starts at the top whatever row was inserted, because the insert may have given a chosen row
    // its first children. Without reset, choices below stay where their root is unchanged.
    UpdateLayer(0, false);
}

void UlvoMultiLayerComboBoxes::UpdateLayer(int layer, bool reset)
{
    // The last box has none below it, which also ends the recursion.
    if (layer + 1 >= m_comboBoxes.size() || !m_pModel)
        return;
    UlvoComboBox* box = m_comboBoxes.at(layer);
    UlvoComboBox* next = m_comboBoxes.at(layer + 1);
    QModelIndex parentRow;
    if (layer == 0) {
        parentRow = m_pModel->index(box->currentIndex(), 0);
    } else {
        const QModelIndex root = box->rootModelIndex();
        // An invalid root would make index() return a top-level row, so a box not yet placed under
        // a parent is left alone.
        if (!root.isValid())
            return;
        parentRow = m_pModel->index(box->currentIndex(), 0, root);
    }
    // With no current item the row is -1 and the index invalid, which leads to the clearing loop
    // below.
    if (parentRow.isValid() && m_pModel->hasChildren(parentRow)) {
        const QModelIndex oldRoot = next->rootModelIndex();
        // The model comes first, because the root must be an index of the box's own model.
        if (next->model() != m_pModel)
            next->setModel(m_pModel);
        next->setRootModelIndex(parentRow);
        next->setEnabled(true);
        next->RetranslateItems();
        // A new selection continues downwards through the box's change signal; if none is needed,
        // the next layer is updated directly. With the same root and row 2 current, reset goes
        // back to row 0, while an insert keeps row 2.
        if (oldRoot != parentRow || (reset && next->currentIndex() != 0) || next->currentIndex() < 0)
            next->setCurrentIndex(0);
        else
            UpdateLayer(layer + 1, reset);
        return;
    }
    for (int deeper = layer + 1; deeper < m_comboBoxes.size(); ++deeper) {
        UlvoComboBox* empty = m_comboBoxes.at(deeper);
        empty->setEnabled(false);
        empty->clearEditText();
        // This can re-enter UpdateLayer for the emptied box, which clears the ones below it.
        // Setting -1 again emits nothing, so it comes to an end.
        empty->setCurrentIndex(-1);
    }
}

void UlvoMultiLayerComboBoxes::ResetToDefault()
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        box->ResetToDefault();
}

void UlvoMultiLayerComboBoxes::Revert()
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        box->Revert();
}

bool UlvoMultiLayerComboBoxes::IsDirty()
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        if (box->IsDirty())
            return true;
    return false;
}

bool UlvoMultiLayerComboBoxes::IsDefault()
{
    // One box off its default is enough for false, whereas IsDirty needs one changed box for true;
    // with no boxes the answers are true and false.
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        if (!box->IsDefault())
            return false;
    return true;
}

void UlvoMultiLayerComboBoxes::Commit()
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        box->Commit();
}

QStringList UlvoMultiLayerComboBoxes::GetConditionValues() const
{
    // The deepest usable choice wins: if the third box is disabled and the second has an item with
    // data, the second one's values are returned.
    for (int layer = m_comboBoxes.size() - 1; layer >= 0; --layer) {
        UlvoComboBox* box = m_comboBoxes.at(layer);
        if (box->isEnabled() && box->currentIndex() >= 0 && box->itemData(box->currentIndex(), Qt::UserRole).isValid())
            return box->GetConditionValues();
    }
    return QStringList();
}

bool UlvoMultiLayerComboBoxes::IsUnderMouse(const QPoint& globalPos)
{
    for (UlvoComboBox* box : qAsConst(m_comboBoxes))
        if (box->IsUnderMouse(globalPos))
            return true;
    return false;
}
