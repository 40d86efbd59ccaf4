#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class UlvoComboBox;

// Combo boxes chained over one tree model, top to bottom: the first lists the top-level
// rows, each further one the children of the row chosen above it; a layer whose parent
// choice has no children is disabled and emptied. To a form the chain is one field whose
// condition is the deepest meaningful choice. The model is not owned. GUI thread.
class UlvoMultiLayerComboBoxes : public QWidget,
                                 public UlvoRevertable,
                                 public UlvoVarNameConditionData,
                                 public UlvoUnderMouse
{
    Q_OBJECT
public:
    UlvoMultiLayerComboBoxes(int count, QWidget* parent);

    void SetModel(QAbstractItemModel* model);
    UlvoComboBox* ComboBoxAt(int layer) const;
    void RetranslateItems();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

public slots:
    void SlotComboBoxChanged(int Idx);
    void SlotModelRowInserted(QModelIndex ParentIndex, int Start, int End);

private:
    void UpdateLayer(int layer, bool reset);

    QPointer<QAbstractItemModel> m_pModel;
    QList<UlvoComboBox*> m_comboBoxes;
    QMetaObject::Connection m_rowsConnection;
};
