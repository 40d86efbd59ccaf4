#pragma once
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchFilterParams.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

// A cardholder as the batch edit handles it: its values under the cardholder item roles.
using CardholderRoleMap = QMap<int, QVariant>;

namespace CardholderSelect {
// Kind of a row of the tree, kept in a role of its own (the group table keeps its saved
// expand state in 286, so the kind cannot live there).
enum { ROLE_ROW_TYPE = 1301 };
// On a cardholder row, made when the first keyword is applied: the texts the keyword looks
// in, case-folded and joined, so that a keystroke searches one text per row instead of
// reading and folding twelve. The rows' values are set once, when the tree is built.
enum { ROLE_KEYWORD_TEXT = 1302 };
enum RowType { ROW_CARDHOLDER = 0, ROW_ALL_CARDHOLDERS = 1 };
const int kApplyColumn = 1;
} // namespace CardholderSelect

// The tree's proxy: besides the grouped tables' rules (checked-only in preview mode) it
// keeps the cardholders that pass the batch filter; while a filter is on, the emptied
// "All cardholders" row is hidden.
class CardholderSelectProxyModel : public UlvoGroupProxyModel
{
    Q_OBJECT
public:
    explicit CardholderSelectProxyModel(QObject* parent);

    void SetFilterParams(const CardholderBatchFilterParams& params);
    const CardholderBatchFilterParams& GetFilterParams() const { return m_params; }
    // Filters again by what the rows now hold.
    void Refilter() { invalidateFilter(); }

    bool FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const override;
    virtual bool FilterAcceptsCardholder(const QModelIndex& sourceIndex) const;
    bool MatchKeyword(const QModelIndex& sourceIndex) const;

private:
    CardholderBatchFilterParams m_params;
    // The keyword folded as the rows' keyword texts are. Unset when it cannot be searched in
    // them (it holds the separator or a surrogate): the roles are then read one by one.
    bool m_blFoldedKeyword = false;
    QString m_foldedKeyword;
};

// The cardholders a batch edit may go to, under one bold row per server and its
// "All cardholders" row, with an Apply check column. Ticking a row ticks what lies under
// it; a row whose children are all ticked is ticked itself. While a filter is on (and in
// preview mode while "All cardholders" is not ticked) the cardholders sit directly under
// the server row. GUI thread.
class CardholderSelectTable : public UlvoGroupTable
{
    Q_OBJECT
public:
    CardholderSelectTable(QWidget* parent, int mode);

    // Rebuilds the tree: group key (server id) to its cardholders, in order.
    void SetCardholders(const QMap<int, QList<CardholderRoleMap>>& groups);
    void UpdateBatchFilterParams(const CardholderBatchFilterParams& params);
    // The ticked ids joined by ","; -1 stands for every cardholder of a server.
    void GetCheckedIds(Json::Value& value) const;
    bool IsNothingChecked() const;
    int CountCardholderRows() const;
    bool IsFlattened() const { return m_blFlattened; }
    QStandardItemModel* GetModel() const { return m_sourceModel; }

    static QPixmap GetCardholderIcon(int rowType);

    QAbstractItemModel* GetSourceModel() const override;
    void UpdateMode() override;
    UlvoGroupProxyModel* GetProxyModel() override;

public slots:
    void SlotCollapseAll() override;
    void SlotShowMsgWidget(QString strMsg);

protected:
    void showEvent(QShowEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    QStandardItem* NewCardholderRow(const CardholderRoleMap& record, int rowType, QStandardItem** checkCell) const;
    void SetCheckStateRecursive(const QModelIndex& shownParent, int state);
    void UpdateParentCheckState(const QModelIndex& shownParent);
    int UpdateOwnCheckState(QStandardItem* row);
    void UpdateModeIcons();
    void UpdateAllCardholderTree();
    void SetCardholdersFlattened(bool flat, bool refilter = true);
    void MoveCardholderRows(QStandardItem* from, QStandardItem* to, int offset);
    void PrepareKeywordTexts();
    // Every cardholder row of a server row, wherever it sits at the moment.
    QList<QStandardItem*> CardholderRowsOf(QStandardItem* serverRow) const;
    bool IsApplyChecked(const QStandardItem* row) const;
    // The first server's "All cardholders" row is ticked.
    bool IsAllChecked() const;

    bool m_blFirstShow = true;
    bool m_blFlattened = false;
    bool m_blKeywordTexts = false;
    QStandardItemModel* m_sourceModel;
    CardholderSelectProxyModel* m_proxy = nullptr;
    QIcon m_editIcon;
    QIcon m_previewIcon;
    QPixmap m_cardholderIcon;
    QPixmap m_allIcon;
};
