#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/app/Door/DoorAppTabWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json
class QStandardItemModel;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategoryTreeWidget;
class UlvoCheckBoxDelegateHelper;
class UlvoCheckBoxHeaderView;
class UlvoGroupFilterModel;
class UlvoMsgWidget;
class UlvoTable;

// The door events a controller logs: 38 rows in nine categories; row j is character j of
// the "log_evt" and "log_alarm" strings.
int DoorLogConfigEventCount();
QString GetDoorLogConfigEventText(int index);
QString GetDoorCategoryName(int category);
// A stored string as the table shows it: one character per row, the always-logged events
// logged, no alarm for an event that is not logged (column 1 events, column 2 alarms).
QString NormalizeDoorLogFlags(int column, const QString& events, const QString& alarms);

struct DoorLogConfigRecord
{
    int id = 0;
    QString name;
    QString logEvents;
    QString logAlarms;
};

// Draws the check box cells of the event table and the event names after a 30 px inset.
class DoorAdvancedTableDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    DoorAdvancedTableDelegate(QTableView* view, QObject* parent);
    ~DoorAdvancedTableDelegate() override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    UlvoCheckBoxDelegateHelper* GetCheckBox() const { return m_pCheckBox; }

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// The advanced tab of the door app: per controller, which door events are logged and which
// of them raise alarms, saved as "log_evt" and "log_alarm". Unsaved edits hold back a change
// of controller, tab or window; Yes on leaving drops them. GUI thread.
class DoorAdvancedTab : public DoorAppTabWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    enum { COL_EVENT = 0, COL_LOG = 1, COL_ALARM = 2 };
    enum { PENDING_CONFIG = 1, PENDING_CONTROLLERS = 2 };

    explicit DoorAdvancedTab(QWidget* parent);

    void Refresh() override { LoadLogConfig(); }
    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override {}

    void LoadLogConfig();
    void Save();
    QString GetColumnFlags(int column) const;
    void SetColumnFlags(int column, const QString& flags);
    void OnLogEventToggled(const QModelIndex& index);
    void ApplyLogEventState(int column);
    void OnLogConfigList(bool ok, const Json::Value& data);
    void OnControllerList(bool ok, const Json::Value& data);
    void OnSaveDone(bool ok, const Json::Value& data);

    // The source model's cell of event row j in a column; invalid outside 0 to 37.
    QModelIndex EventCell(int row, int column) const;
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoCategoryTreeWidget* GetTree() const { return m_pTree; }
    UlvoButton* GetSaveButton() const { return m_pSave; }
    int GetPendingFlags() const { return m_nPending; }
    QString GetCurrentKey() const { return m_strCurrentKey; }
    const QList<DoorLogConfigRecord>& GetRecords() const { return m_records; }
    UlvoMsgWidget* GetLastMessage() const;
    // Selects a controller in the tree, as the operator's click does.
    void SelectController(int id);

public slots:
    void SlotUpdateTree();

private:
    void BuildEventRows();
    void UpdateTree();
    void LoadSelectedConfig();
    void OnControllerSelected();
    void RestoreControllerKey(const QString& key);
    const DoorLogConfigRecord* CurrentRecord() const;
    void UpdateSaveButton();
    void ShowMessage(const QString& text);

    UlvoButtonBar* m_pBar;
    UlvoButton* m_pSave;
    UlvoButton* m_pRefresh;
    UlvoCategoryTreeWidget* m_pTree;
    UlvoTable* m_pTable;
    UlvoCheckBoxHeaderView* m_pHeader;
    QStandardItemModel* m_pModel;
    UlvoGroupFilterModel* m_pProxy;
    DoorAdvancedTableDelegate* m_pDelegate;
    int m_nPending = 0;
    QString m_strCurrentKey;
    QList<DoorLogConfigRecord> m_records;
    QMap<int, QString> m_names;
    QList<int> m_eventRows; // source rows of event rows 0 to 37
    QPointer<UlvoMsgWidget> m_pLastMessage;
    QPointer<UlvoMsgWidget> m_pSwitchBox;
    bool m_blRestoring = false;
};
