#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Log/LogTypeRules.h"

#include <QMap>
#include <QModelIndex>
#include <QWidget>

class QLabel;
class QStandardItem;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoCheckBoxDelegateHelper;
class UlvoCheckBoxHeaderView;
class UlvoComboBox;
class UlvoGroupFilterModel;
class UlvoMenuButton;
class UlvoTable;
class UlvoTickButton;
class UlvoWizardPage;

// Draws the batch table: check boxes, or the log type's name, greyed while not applied.
class LogSettingsEditFormDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LogSettingsEditFormDelegate(QTableView* view, QObject* parent);
    UlvoCheckBoxDelegateHelper* GetCheckBox() const { return m_pCheckBox; }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

public slots:
    void SlotToggleEdit(bool blEdit);

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// The log types of a batch edit by group: Apply marks the types to change, Enable their new
// state (every Enable starts unticked, and only an applied type's can be ticked), with a
// group filter and an edit and a read-only preview mode. GUI thread.
class LogSettingsEditForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int COLUMN_NAME = 0;
    static constexpr int COLUMN_APPLY = 1;
    static constexpr int COLUMN_ENABLE = 2;

    explicit LogSettingsEditForm(QWidget* parent);

    void Retranslate();
    void FillLogTypes(const LogTypeMap* source);
    // One {"TQLogType", "enable": 0/1} per applied type with an integer type, in model order.
    Json::Value BuildBatchData() const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoComboBox* GetGroupFilter() const { return m_pFilter; }
    UlvoCheckBoxHeaderView* GetHeader() const { return m_pHeader; }
    int GetMode() const { return m_nMode; }
    // The model row of a settings key, -1 when absent.
    int FindKeyRow(const QString& key) const;

signals:
    void SigToggleEdit(bool blEdit);

public slots:
    void SlotSetFormMode(int Mode);
    void SlotCollapseAll();
    void SlotExpandAll();
    void SlotFilterIndexChanged();
    void SlotApplyAll(int LogicalIndex);
    void SlotApplyEvent(QModelIndex Index);

private:
    void SetupUi();
    void SetupButtonBar();
    void SetupTable();
    void SetupConnections();
    void ResetGroupExpandStates();
    void SetApplied(int row, bool applied);
    void SetAllGroupsExpanded(bool expanded);

    int m_nMode = 0;
    LogTypeMap m_settings;
    QMap<int, QStandardItem*> m_groupRows;
    UlvoWizardPage* m_pPage = nullptr;
    UlvoButtonBar* m_pBar = nullptr;
    UlvoMenuButton* m_pMenu = nullptr;
    UlvoTickButton* m_pEditItem = nullptr;
    UlvoTickButton* m_pPreviewItem = nullptr;
    UlvoTickButton* m_pCollapseItem = nullptr;
    UlvoTickButton* m_pExpandItem = nullptr;
    UlvoComboBox* m_pFilter = nullptr;
    UlvoTable* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    UlvoGroupFilterModel* m_pProxy = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    LogSettingsEditFormDelegate* m_pDelegate = nullptr;
    QLabel* m_pTip = nullptr;
};
