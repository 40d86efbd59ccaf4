#pragma once
#include "gui/Grid/UlvoGroupTable.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "lib/Json/JsonValue.h"

#include <QIcon>
#include <QStringList>

class QStandardItemModel;
class UlvoCheckBoxHeaderView;
class UlvoTableDelegate;

// Item roles of the batch edit tables.
enum ArchBatchRole {
    ARCH_BATCH_ROLE_SORT = 256,
    ARCH_BATCH_ROLE_KEY = 257,     // attribute key; task type in the task table
    ARCH_BATCH_ROLE_VALUE = 258,   // attribute value text; task id in the task table
    ARCH_BATCH_ROLE_GENERAL = 259, // the attribute applies to every task type
};

// The nine settings of the source task a batch edit can copy, in four groups, with the
// source task's value; those a one-time task does not have are grey and cannot be checked.
class ArchBatchEditAttributeTable : public UlvoGroupTable
{
    Q_OBJECT
public:
    ArchBatchEditAttributeTable(QWidget* parent, int sourceTaskId);

    void LoadData();
    // Writes "attrs": the checked settings with the source task's values.
    void FillAttrs(Json::Value& params);
    bool IsAllGeneral() const;
    bool IsNoneChecked() const;
    QStandardItemModel* GetModel() const { return m_pModel; }
    // The row of an attribute key, or an invalid index.
    QModelIndex FindAttribute(const QString& key) const;

    QAbstractItemModel* GetSourceModel() const override;
    void UpdateMode() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QModelIndex> CheckedRows() const;

    int m_nSourceTaskId;
    QStandardItemModel* m_pModel = nullptr;
    QIcon m_editIcon;
    QIcon m_previewIcon;
};

// The task table's proxy: the all row folds the list when checked and hides while a filter
// text is typed.
class ArchBatchEditSelectProxyModel : public UlvoProxyModel
{
    Q_OBJECT
public:
    explicit ArchBatchEditSelectProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// Every other archive task with a first row for all of them, to receive the attributes.
class ArchBatchEditSelectTable : public UlvoTable
{
    Q_OBJECT
public:
    ArchBatchEditSelectTable(QWidget* parent, int sourceTaskId);

    void LoadData();
    void UpdatePartialMarks(bool isAllGeneral);
    void SetMode(int mode);
    QStringList GetCheckedIds() const;
    bool IsNoneChecked() const { return GetCheckedIds().isEmpty(); }
    void FillTaskIds(Json::Value& params) const;
    QStandardItemModel* GetModel() const { return m_pModel; }
    ArchBatchEditSelectProxyModel* GetSelectProxy() const { return m_pSelectProxy; }
    void CreateProxyModel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    void AddRow(const QString& name, int type, int id, const QString& icon);
    void SetAllChecked(bool checked);
    // Re-runs the proxy's filter and repaints on the next pass of the event loop (once for
    // any number of requests before it).
    void ScheduleRefilter();
    static bool IsCheckChange(const QVector<int>& roles);

    int m_nSourceTaskId;
    QStandardItemModel* m_pModel = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    UlvoTableDelegate* m_pDelegate = nullptr;
    ArchBatchEditSelectProxyModel* m_pSelectProxy = nullptr;
    bool m_blRefilterPending = false;
};
