#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QEvent;
class QHBoxLayout;
class QTimeLine;
class QVBoxLayout;
class UlvoBlackButton;
class UlvoBlueButton;
class UlvoCheckBox;
class UlvoConditionBar;
class UlvoConditionButton;

// The filter pop-up of list windows: labelled fields in columns with OK and Cancel,
// dropped down under a filter button. OK validates the enabled line edits, commits the
// fields, snapshots the applied conditions and emits SigFilterChanged; Cancel, the button
// or a press outside closes and reverts the fields to the last applied state. The owner
// fills its condition bar through UpdateConditionBar; closing a condition button there
// resets its entry and emits SigFilterChanged again. Only the field contract is used:
// revertable, condition data and under-mouse fields. Widget owned by its Qt parent and
// deleted with its filter button; GUI thread.
class UlvoFilterWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    struct FilterEntry
    {
        int textId = -1;
        QWidget* pCaption = nullptr; // an UlvoCheckBox that enables the field, or a label holder
        QWidget* pField = nullptr;
        bool blOnlyWhenEnabled = false;
    };
    using AppliedCondition = QPair<int, UlvoStaticConditionData>;

    UlvoFilterWidget(QWidget* parent, bool animated);

    virtual void RetranslateFilter();
    virtual void AdjustConditionText(const QString& name, QString& value);
    virtual void UpdateConditionBar(UlvoConditionBar* bar);

    void AddFilterItem(int column, int textId, QWidget* field, bool withCheckBox, int stretch);
    void SetFilterButton(QAbstractButton* button);
    void SetPopupOffset(int offset);
    void SetNoneDeviceAsIrrelevant(bool on) { m_blNoneDeviceAsIrrelevant = on; }
    void SetConditionOnlyWhenEnabled(QWidget* field, bool on);
    void SyncCheckBoxesToFields();
    UlvoCheckBox* GetItemCheckBox(QWidget* field) const;
    bool IsFilterSet();
    void ShowFilter();
    void HideFilter();

    const QList<AppliedCondition>& GetAppliedConditions() const { return m_appliedConditions; }
    const QList<FilterEntry>& GetEntries() const { return m_entries; }
    int GetColumnCount() const { return m_columns.size(); }
    QVBoxLayout* GetColumn(int column) const { return m_columns.value(column); }
    QWidget* GetContent() const { return m_pContent; }
    UlvoBlueButton* GetOkButton() const { return m_pOkButton; }
    UlvoBlackButton* GetCancelButton() const { return m_pCancelButton; }
    QAbstractButton* GetFilterButton() const { return m_pFilterButton; }
    QTimeLine* GetTimeLine() const { return m_pTimeLine; }
    bool IsAnimated() const { return m_blAnimated; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

signals:
    void SigFilterChanged();

public slots:
    virtual void SlotApply();
    virtual void SlotQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotShowHide();
    void SlotConditionRemoved(UlvoConditionButton* pButton);
    void SlotAnimation(int Frame);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    UlvoConditionButton* MakeConditionButton(const AppliedCondition& condition);
    void AddAppliedCondition(int index);
    void PlacePopup(QWidget* button);

private:
    void ForEachRevertable(const std::function<void(UlvoRevertable*)>& action);

    bool m_blSizeDirty = false;
    bool m_blAnimated;
    int m_nColumnWidth = 220;
    int m_nPopupOffset = 0;
    bool m_blNoneDeviceAsIrrelevant = false;
    QTimeLine* m_pTimeLine = nullptr;
    QWidget* m_pContent;
    QHBoxLayout* m_pColumnsLayout;
    UlvoBlueButton* m_pOkButton;
    UlvoBlackButton* m_pCancelButton;
    QAbstractButton* m_pFilterButton = nullptr;
    QList<AppliedCondition> m_appliedConditions;
    QList<QVBoxLayout*> m_columns;
    QList<int> m_columnStretch;
    QList<FilterEntry> m_entries;
    QMap<UlvoConditionButton*, int> m_buttonEntry;
    UlvoRelayConnection m_eventConnection;
};
