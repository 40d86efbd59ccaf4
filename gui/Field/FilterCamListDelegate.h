#pragma once
#include "gui/Grid/UlvoGridDelegate.h"

class QAbstractItemView;
class QTableView;
class UlvoCheckBoxDelegateHelper;

// Paints the cells of a filter camera list: the check box in column 0 (shifted 2 px right)
// and the name elided on the right in column 1 (8 px from the left). A disabled delegate
// paints its boxes disabled and ignores clicks on them. GUI thread.
class FilterCamListDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    FilterCamListDelegate(QTableView* view, QObject* parent);

    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool IsHelperDisabled() const { return m_blDisabled; }

public slots:
    void SlotSetEnabled(bool blEnable);

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBoxHelper;
    bool m_blDisabled = false;
};
