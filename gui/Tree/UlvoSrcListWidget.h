#pragma once
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tree/UlvoSrcItem.h"

#include <QByteArray>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QLabel;
class QStackedLayout;
class QTreeWidgetItem;
class UlvoFilterTextBar;
class UlvoListEmptyPanel;
class UlvoLoadingMask;
class UlvoMenuButton;
class UlvoSrcTreeWidget;
class UlvoTickButton;

// The side panel from which the layout, camera-group and e-map editors pick sources: a
// header with its title and a mode menu (which server, camera groups, sort order), a search
// box, and below them the source tree or the list of layouts. It forwards filters, hidden
// items, availability and the drag scope to both, and takes back drops of items dragged
// out of the windows it feeds (with the same scope id). GUI thread only.
class UlvoSrcListWidget : public QWidget, public UlvoNoMatchHintHost
{
    Q_OBJECT
public:
    // The recording server a server entry of the mode menu stands for (entries without it
    // are the all-servers, local-host and camera-group entries).
    static const char* const kServerIdProperty;

    UlvoSrcListWidget(QWidget* parent, int mode, int hbId, int archId);
    ~UlvoSrcListWidget() override;

    void Reload();
    // 0 the layout list, -2 the camera groups, any other type the source tree.
    void SetLayoutType(int layoutType);
    void SetDragScopeId(const QByteArray& id);
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    void SetDragDropEnabled(bool enabled);
    // Shows in the header what the tree lists now: the layout list, the chosen server or
    // entry, else the whole list.
    void UpdateHeaderTitle();
    void SetHiddenItems(const QList<UlvoSrcKey>& keys, const QList<int>& types);
    void SetHiddenLayoutIds(const QSet<int>& ids, int role);
    void SetSrcListItemAvailable(const UlvoSrcKey& key, bool available);
    void ShowEmptyPanel(bool show) override;

    QList<QTreeWidgetItem*> GetSelectedItems() const;
    void ClearSelection();
    QList<QTreeWidgetItem*> GetAllItems() const;
    QString GetItemName(const UlvoSrcKey& key) const;
    int GetItemStatus(const UlvoSrcKey& key) const;
    QModelIndexList GetSelectedIndexes() const;

    UlvoSrcTreeWidget* GetTree() const { return m_pTree; }
    UlvoAddDelListView* GetLayoutList() const { return m_pLayoutList; }
    UlvoMenuButton* GetModeButton() const { return m_pModeButton; }
    UlvoRightMenuButton* GetServerMenu() const { return m_pServerMenu; }
    const QList<QAbstractButton*>& GetServerEntries() const { return m_serverEntries; }
    QAbstractButton* GetCurrentEntry() const { return m_pCurrentEntry; }
    UlvoTickButton* GetGroupEntry() const { return m_pGroupEntry; }
    UlvoTickButton* GetSortByNameEntry() const { return m_pSortByNameEntry; }
    UlvoTickButton* GetSortByTimeEntry() const { return m_pSortByTimeEntry; }
    UlvoTickButton* GetAscendingEntry() const { return m_pAscendingEntry; }
    UlvoTickButton* GetDescendingEntry() const { return m_pDescendingEntry; }
    UlvoFilterTextBar* GetFilterBar() const { return m_pFilterBar; }
    UlvoLoadingMask* GetLoadingMask() const { return m_pLoadingMask; }
    UlvoListEmptyPanel* GetEmptyPanel() const { return m_pEmptyPanel; }
    QString GetTitleText() const;
    bool IsLayoutListShown() const { return m_blLayoutListShown; }
    const std::vector<int>& GetServerIds() const { return m_serverIds; }

signals:
    void SigListLoadStart();
    void SigListLoadDone();
    void SigListModeChanged();
    void SigItemSelectionChanged();

public slots:
    void SlotModeClicked();
    void SlotFilterTree(const QString& strKeyword);
    void SlotGenLayoutList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildHeader();
    void BuildServerEntries();
    void ApplySortByName();
    void ApplySortOrder();
    bool IsServerMenuAllowed() const;
    void ChooseEntry(QAbstractButton* entry);

    bool m_blEntriesBuilt = false;
    bool m_blLayoutListShown = false;
    QByteArray m_dragScopeId;
    int m_nMode;
    QString m_strTitle;
    QLabel* m_pTitleLabel = nullptr;
    QWidget* m_pHeader = nullptr;
    UlvoMenuButton* m_pModeButton = nullptr;
    QAbstractButton* m_pCurrentEntry = nullptr;
    UlvoTickButton* m_pGroupEntry = nullptr;
    QList<QAbstractButton*> m_serverEntries;
    // Held by the mode menu, which lives on the desktop area and may go before the panel.
    QPointer<UlvoRightMenuButton> m_pServerMenu;
    QPointer<UlvoRightMenuButton> m_pSortMenu;
    UlvoTickButton* m_pSortByNameEntry = nullptr;
    UlvoTickButton* m_pSortByTimeEntry = nullptr;
    UlvoTickButton* m_pAscendingEntry = nullptr;
    UlvoTickButton* m_pDescendingEntry = nullptr;
    UlvoFilterTextBar* m_pFilterBar = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoSrcTreeWidget* m_pTree = nullptr;
    UlvoAddDelListView* m_pLayoutList = nullptr;
    UlvoLoadingMask* m_pLoadingMask = nullptr;
    UlvoListEmptyPanel* m_pEmptyPanel = nullptr;
    std::vector<int> m_serverIds;
    int m_nHbId;
    int m_nArchId;
};
