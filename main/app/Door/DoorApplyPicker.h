#pragma once
#include <QString>
#include <QWidget>

class QStackedLayout;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCheckBoxHeaderView;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoProxyModel;
class UlvoTable;
class UlvoTableDelegate;
class UlvoTickButton;

// The picker the door pages share for choosing items of the server (doors of an access
// rule, access rules of a cardholder): a two-column table of names with an "Apply" tick
// each, a name filter and a mode button between edit mode (ticks change) and preview mode
// (ticks read-only). The owner fills the model; the table shows when the filter leaves a
// row, the hint otherwise. GUI thread.
class DoorApplyPicker : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        QString editMode;
        QString previewMode;
        QString nameColumn;
        QString applyColumn;
        QString hint;
    };

    DoorApplyPicker(const Texts& texts, QWidget* parent);

    // Preview mode lists only the ticked rows (the access rule's doors do).
    void SetPreviewShowsTickedOnly(bool ticked) { m_blPreviewTickedOnly = ticked; }

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoProxyModel* GetProxy() const { return m_pProxy; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    UlvoTableDelegate* GetDelegate() const { return m_pDelegate; }
    UlvoTickButton* GetEditEntry() const { return m_pEditEntry; }
    UlvoTickButton* GetPreviewEntry() const { return m_pPreviewEntry; }
    bool IsHintShown() const;
    void ShowTableOrHint();

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    bool m_blPreviewTickedOnly = false;
    UlvoButtonBar* m_pBar;
    UlvoMenuButton* m_pMode;
    UlvoTickButton* m_pEditEntry;
    UlvoTickButton* m_pPreviewEntry;
    UlvoFilterTextBar* m_pFilter;
    QStackedLayout* m_pStack;
    UlvoHintPanel* m_pHint;
    QStandardItemModel* m_pModel;
    UlvoProxyModel* m_pProxy;
    UlvoTable* m_pTable;
    UlvoTableDelegate* m_pDelegate;
    UlvoCheckBoxHeaderView* m_pHeader;
};
