#pragma once
#include <QPointer>
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoGridDelegate.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Log/LogTypeRules.h"

#include <QMap>
#include <QWidget>

class QStandardItem;
class QStandardItemModel;
class UlvoButton;
class UlvoCategoryTreeWidget;
class UlvoCheckBoxDelegateHelper;
class UlvoCheckBoxHeaderView;
class UlvoComboBox;
class UlvoGroupFilterModel;
class UlvoTable;

// Draws the log type rows: the name 30 px in, the Enable column as a check box.
class LogAdvancedDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LogAdvancedDelegate(QTableView* view, QObject* parent);

    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    UlvoCheckBoxDelegateHelper* GetCheckBox() const { return m_pCheckBox; }

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// The context of a "GetSetting" request: whether it refreshes the shown rows in place, and
// the server it was sent to.
class LogAdvancedGetListMod : public Destructible
{
public:
    LogAdvancedGetListMod(bool refresh, int serverId) : m_blRefresh(refresh), m_nServerId(serverId) {}
    bool IsRefresh() const { return m_blRefresh; }
    int GetServerId() const { return m_nServerId; }

private:
    bool m_blRefresh;
    int m_nServerId;
};

// The log type settings page of the Log app: every log type of one server by display group
// with an Enable box, saved back to that server (through the central server's redirect for a
// recording server). On a central management host a tree picks the server. A reply that
// cannot be read whole empties the table and keeps Save off. GUI thread.
class LogAdvancedWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit LogAdvancedWidget(QWidget* parent);
    ~LogAdvancedWidget() override;

    void Retranslate();
    void LoadSettings(bool refresh);
    // Shows the settings of another server once its load succeeds.
    void SwitchServer(int serverId);

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return m_pending.isEmpty(); }
    void Commit() override;

    int GetCurrentServer() const { return m_nCurrentServer; }
    const LogTypeMap& GetStored() const { return m_stored; }
    const QMap<QString, bool>& GetPending() const { return m_pending; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoComboBox* GetGroupFilter() const { return m_pFilter; }
    UlvoButton* GetEditBatchButton() const { return m_pEditBatch; }
    QWidget* GetBatchWizard() const { return m_pBatchWizard; }
    UlvoButton* GetSaveButton() const { return m_pSave; }
    bool IsUnreadable() const { return m_blUnreadable; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoCategoryPage* GetPage() const { return m_pPage; }
    // The row of a settings key in the model, -1 when none.
    int FindKeyRow(const QString& key) const;

    void GetAdvListCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void OnSetSettingDone(bool ok, const Json::Value& data);

signals:
    void SigMaskAll();
    void SigUnmaskAll();

public slots:
    void SlotSaveSetting();
    void SlotEditBatch();
    void SlotChkBoxToggled(QModelIndex Index);
    void SlotCheckAll();
    void SlotFilterIndexChanged();
    void SlotSetFilterGroup();
    void SlotRevertCmbFilter();
    void SlotUpdateCurCategPage();
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);
    void SlotRefresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupUi();
    void SetupConnections();
    void RebuildTable();
    void RefuseUnreadable();
    void MergeSettings(const LogTypeMap& fresh);
    void ResetGroupExpandStates();
    void UpdateTotal(bool fromProxy);
    void SetRowChecked(int row, bool checked);

    bool m_blInitialized = false;
    bool m_blUnreadable = false;
    int m_nCurrentServer = 0;
    int m_nLoadRequestId = 0;
    int m_nSaveRequestId = 0;
    LogTypeMap m_stored;
    QMap<QString, bool> m_pending;
    QMap<QString, bool> m_saving;
    QMap<int, QStandardItem*> m_groupRows;
    QStandardItemModel* m_pModel = nullptr;
    UlvoGroupFilterModel* m_pProxy = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    LogAdvancedDelegate* m_pDelegate = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoCategoryPage* m_pPage = nullptr;
    UlvoCategoryTreeWidget* m_pTree = nullptr;
    UlvoComboBox* m_pFilter = nullptr;
    UlvoButton* m_pSave = nullptr;
    UlvoButton* m_pEditBatch = nullptr;
    QPointer<QWidget> m_pBatchWizard;
};
