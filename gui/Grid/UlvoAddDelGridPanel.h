#pragma once
#include <QAbstractItemView>
#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QSortFilterProxyModel;
class QStandardItem;
class UlvoAddDelListView;
class UlvoAddDelListViewDelegate;
class UlvoBaseButton;
class UlvoButton;
class UlvoMenuButton;
class UlvoTickButton;

// One entry of the sort menu: its text, the word saved on the server, the sort role.
struct SortOption
{
    QString text;
    QString key;
    int role = 0;
};

// The column that edits a short list of named things: Add, Delete and a sort menu on
// top, the list, and a bar with an item count and a refresh button below. The chosen sort
// is saved per module on the server ("ULVO.Tarnwatch.Sort" "Set"). Widget owned by its Qt
// parent; GUI thread.
class UlvoAddDelGridPanel : public QWidget
{
    Q_OBJECT
public:
    UlvoAddDelGridPanel(QWidget* parent, bool showCountLabel, bool showRefreshButton,
                        const QMap<int, SortOption>& sortOptions);

    // By name (display role) and by time order (first user role).
    static QMap<int, SortOption> DefaultSortOptions();

    UlvoAddDelListView* GetListView() const { return m_pListView; }
    // While the name is empty nothing is saved.
    void SetModuleName(const QString& name) { m_strModuleName = name; }
    void SetListDelegate(UlvoAddDelListViewDelegate* delegate);
    void SetListModel(QSortFilterProxyModel* proxy);
    void SetItem(int row, QStandardItem* item);
    void ClearItems();
    void ClearCurrent();
    QModelIndex FindIndexByData(const QVariant& value, int role) const;
    int GetRowCount() const;
    QModelIndexList GetSelectedIndexes() const;
    QList<QStandardItem*> GetSelectedItems() const;
    void SelectRow(int row);
    void SetSelectionMode(QAbstractItemView::SelectionMode mode);
    void SetButtonsEnabled(bool add, bool del);
    void SetItemCount(int count);
    void SetSortKey(const QString& key);
    void SetSortOrder(const QString& order);
    void Resort();
    void Retranslate();

    int GetSortRole() const { return m_nSortRole; }
    int GetSortOrder() const { return m_nSortOrder; }
    UlvoButton* GetAddButton() const { return m_pAddButton; }
    UlvoButton* GetDeleteButton() const { return m_pDeleteButton; }
    UlvoMenuButton* GetSortMenuButton() const { return m_pSortMenuButton; }
    QAbstractButton* GetSortRoleButton(int number) const { return m_sortRoleButtons.value(number); }
    UlvoTickButton* GetAscendingButton() const { return m_pAscendingButton; }
    UlvoTickButton* GetDescendingButton() const { return m_pDescendingButton; }
    QLabel* GetCountLabel() const { return m_pCountLabel; }
    UlvoBaseButton* GetRefreshButton() const { return m_pRefreshButton; }

signals:
    void SigPressed(QModelIndex index);
    void SigAddBtnClicked();
    void SigDelBtnClicked();
    void SigRefreshBtnClicked();
    void SigAfterSelectionEvent();
    void SigSelectionChanged();
    void SigSortInfoChanged();

public slots:
    void SlotCheckSortRoleButton(int Index);
    void SlotOrderAscending();
    void SlotOrderDescending();
    void SlotUpdateBtnStatus();

private:
    void ConnectSelection();
    void SaveSorting(int option);
    void SaveSortingCallback(bool success);
    void UpdateCountLabel();

    UlvoAddDelListView* m_pListView;
    QWidget* m_pTopBar;
    UlvoButton* m_pAddButton;
    UlvoButton* m_pDeleteButton;
    int m_nSortRole = -1;
    int m_nSortOrder = 0;
    UlvoMenuButton* m_pSortMenuButton;
    QMap<int, SortOption> m_sortOptions;
    QVector<QAbstractButton*> m_sortRoleButtons;
    UlvoTickButton* m_pAscendingButton;
    UlvoTickButton* m_pDescendingButton;
    QLabel* m_pCountLabel;
    QWidget* m_pBottomBar;
    UlvoBaseButton* m_pRefreshButton;
    int m_nItemCount = 0;
    bool m_blShowCountLabel;
    bool m_blShowRefreshButton;
    QString m_strModuleName;
};
