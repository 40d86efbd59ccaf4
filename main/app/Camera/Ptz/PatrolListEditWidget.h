#pragma once
#include <QAbstractItemView>
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "main/app/Camera/Ptz/PtzPresetInfo.h"

#include <QWidget>

class QStandardItem;
class QStandardItemModel;
class UlvoAddDelListView;
class UlvoAutoElideLabel;
class UlvoButton;
class UlvoFlatButton;

// The included list's delegate: a remove icon on every row, and its tool tips.
class PresetListViewDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit PresetListViewDelegate(QObject* parent);
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void SigRemove(int Row);
};

// The two lists a patrol is composed with: all presets of the camera on the left, the
// patrol's presets in patrol order on the right (a preset may come more than once), Right
// and Left between them, Up and Down above the right one. It holds no patrol itself.
class PatrolListEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolListEditWidget(QWidget* parent);

    void SetAllPresets(const QList<PresetInfo>& presets);
    void SetIncludedPresets(const QList<PresetInfo>& presets);
    QList<PresetInfo> GetIncludedPresets() const;
    int GetIncludedPresetCount() const;
    void ClearAllPresets();
    void ClearAllPresetSelection();
    void ClearIncludedPresets();
    void SetSelectionMode(int mode);
    void Retranslate();
    void SelectIncludedRows(int firstRow, int count);

    UlvoAddDelListView* GetAllList() const { return m_pAllList; }
    UlvoAddDelListView* GetIncludedList() const { return m_pIncludedList; }
    UlvoButton* GetRightButton() const { return m_pRightBtn; }
    UlvoButton* GetLeftButton() const { return m_pLeftBtn; }
    UlvoFlatButton* GetUpButton() const { return m_pUpBtn; }
    UlvoFlatButton* GetDownButton() const { return m_pDownBtn; }

public slots:
    void SlotUpdateButtonStatusByAllPreset();
    void SlotUpdateButtonStatusByIncludedPreset();
    void SlotBtnRightClicked();
    void SlotBtnLeftClicked();
    void SlotBtnUpClicked();
    void SlotBtnDownClicked();
    void SlotRemovePreset(int RowIdx);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> SelectedIncludedRows() const;
    void SetIncludedButtonsEnabled(bool enabled);

    QStandardItemModel* m_pAllModel;
    QStandardItemModel* m_pIncludedModel;
    UlvoAutoElideLabel* m_pAllLabel;
    UlvoAutoElideLabel* m_pIncludedLabel;
    UlvoAddDelListView* m_pAllList;
    UlvoAddDelListView* m_pIncludedList;
    UlvoButton* m_pRightBtn;
    UlvoButton* m_pLeftBtn;
    UlvoFlatButton* m_pUpBtn;
    UlvoFlatButton* m_pDownBtn;
};
