#pragma once
#include "gui/Category/UlvoCategoryPage.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class ProfileExpandColumnModel;
class ProfileProxyModel;
class UlvoAppWindow;
class UlvoButtonBar;
class UlvoFilterTextBar;
class UlvoMenuButton;
class UlvoMultiSelectTable;
class UlvoShadowButton;
class UlvoTickButton;
class UserController;

// The users app's second tab: the privilege profiles as a four-column table with a keyword
// filter and the stored sort; adds, edits and deletes profiles (never the two built-in
// ones). GUI thread.
class ProfileListWidget : public QWidget, public UlvoRetranslateAllChildren
{
    Q_OBJECT
public:
    ProfileListWidget(UlvoAppWindow* appWindow, UserController* controller, QWidget* parent);
    ~ProfileListWidget() override;

    void Retranslate() override;
    QStringList GetSelectedIds() const;
    void OpenEditor(int profileId);

    UlvoMultiSelectTable* GetTable() const { return m_pTable; }
    ProfileExpandColumnModel* GetColumnModel() const { return m_pColumnModel; }
    ProfileProxyModel* GetProxyModel() const { return m_pProxy; }
    UlvoCategoryPageBar* GetPageBar() const { return m_pPageBar; }
    UlvoShadowButton* GetAddButton() const { return m_pAdd; }
    UlvoShadowButton* GetDeleteButton() const { return m_pDelete; }
    UlvoShadowButton* GetEditButton() const { return m_pEdit; }
    UlvoFilterTextBar* GetFilter() const { return m_pFilter; }
    UlvoTickButton* GetSortKeyTick(int key) const { return m_sortKeyTicks.value(key); }
    UlvoTickButton* GetSortOrderTick(int order) const { return m_sortOrderTicks.value(order); }

signals:
    void SigMask();
    void SigUnmask();

public slots:
    void SlotAdd();
    void SlotDeletePrompt();
    void SlotDeleteConfirmed();
    void SlotEdit(QModelIndex index);
    void SlotEditSelected();
    void SlotFilter(QString text);
    void SlotSortKey(int key);
    void SlotSortOrder(int order);
    void SlotDoneLoading();
    void SlotSelectionChanged();
    void SlotPageBtnClicked(PAGEBAR_BUTTON button);

private:
    void UpdateButtons();
    void SaveSortInfo();

    UlvoAppWindow* m_pAppWindow;
    UserController* m_pController;
    UlvoButtonBar* m_pBar = nullptr;
    UlvoShadowButton* m_pAdd = nullptr;
    UlvoShadowButton* m_pDelete = nullptr;
    UlvoShadowButton* m_pEdit = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    UlvoMenuButton* m_pSortMenu = nullptr;
    QList<UlvoTickButton*> m_sortKeyTicks;
    QList<UlvoTickButton*> m_sortOrderTicks;
    UlvoCategoryPageBar* m_pPageBar = nullptr;
    UlvoMultiSelectTable* m_pTable = nullptr;
    ProfileExpandColumnModel* m_pColumnModel = nullptr;
    ProfileProxyModel* m_pProxy = nullptr;
    // The ids the open delete question was asked about; a reload while it is open must not
    // change what Yes deletes.
    QStringList m_pendingDeleteIds;
};
