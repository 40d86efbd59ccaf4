#pragma once
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QStackedLayout;
class UlvoAppWindow;
class UlvoBaseButton;
class UlvoButton;
class UlvoButtonBar;
class UlvoCategoryTreeWidget;
class UlvoHintPanel;
class UlvoItemLimitProxyModel;
class UlvoMenuButton;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UserCategorySortProxyModel;
class UserController;
class UserData;

// The users app's first tab: the server's users as cards, 50 a page, beside two category
// trees (by privilege type and by account status) with the server's counts; adds, edits,
// applies profiles, deletes, enables and disables users through the controller, downloads
// the privilege report and stores its sort on the server. GUI thread.
class UserListWidget : public QWidget, public UlvoRetranslateAllChildren
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;

    UserListWidget(UlvoAppWindow* appWindow, UserController* controller, QWidget* parent);
    ~UserListWidget() override;

    void Retranslate() override;

    // For the app window's tests and screenshots.
    UserCategorySortProxyModel* GetCategoryModel() const { return m_pCategoryModel; }
    UlvoItemLimitProxyModel* GetPageModel() const { return m_pPageModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    UlvoCategoryTreeWidget* GetTree(int type) const { return m_trees.value(type); }
    QStackedLayout* GetPageStack() const { return m_pPageStack; }
    UlvoHintPanel* GetEmptyHint() const { return m_pEmptyHint; }
    UlvoHintPanel* GetUpdatingMask() const { return m_pUpdatingMask; }
    UlvoBaseButton* GetControl(const QString& name) const;

    // The empty list's text with its add link.
    static QString MakeUserAddLinkText(const QString& text);

signals:
    void SigMask();
    void SigUnmask();
    void SigUpdate();

public slots:
    void SlotAdd();
    void SlotDeletePrompt();
    void SlotDeleteConfirmed(bool blHollex, QStringList UserList);
    void SlotEditUser();
    void SlotEditProfile();
    void SlotEnableSelected();
    void SlotDisableSelected();
    void SlotGenSelectedReport();
    void SlotGenCategReport();
    void SlotGenAllReport();
    void SlotUpdateDomain();
    void SlotCategoryType(int CategoryType);
    void SlotCategoryEntry();
    void SlotSortKey(int SortKey);
    void SlotSortOrder(int SortOrder);
    void SlotListSelectionChanged();
    void SlotDoubleClickItem(QModelIndex Index);
    void SlotPageBtnClicked(PAGEBAR_BUTTON Button);

private slots:
    void SlotStartLoading();
    void SlotDoneLoading();
    void SlotShowUpdatingMask(bool blShow);

private:
    void BuildToolBar();
    void BuildListArea(QWidget* area);
    void UpdateButtons();
    void RefreshPage();
    void UpdateCategoryTrees();
    void SaveSortInfo();
    void OpenUserEditor(const QModelIndex& index);
    void RequestReport(const QStringList& uids);
    // Runs one change of the controller under the window's mask; a failure is told unless the
    // window closed while the change waited.
    void RunMutation(const std::function<bool(UserController*)>& send);
    void ShowOperationFailed();
    QList<UserData> SelectedUsers() const;

    UlvoAppWindow* m_pAppWindow;
    UserController* m_pController;
    UlvoButtonBar* m_pToolBar = nullptr;
    UlvoButton* m_pAdd = nullptr;
    UlvoButton* m_pDelete = nullptr;
    UlvoButton* m_pEdit = nullptr;
    UlvoButton* m_pPrivilege = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    UlvoBaseButton* m_pEnableItem = nullptr;
    UlvoBaseButton* m_pDisableItem = nullptr;
    UlvoMenuButton* m_pReportMenu = nullptr;
    UlvoBaseButton* m_pReportCategory = nullptr;
    UlvoBaseButton* m_pReportAll = nullptr;
    UlvoButton* m_pUpdateDomain = nullptr;
    UlvoMenuButton* m_pViewMenu = nullptr;
    UlvoBaseButton* m_pCategoryEntry = nullptr;
    UlvoBaseButton* m_pSortEntry = nullptr;
    QList<UlvoTickButton*> m_categoryTicks;
    QList<UlvoTickButton*> m_sortKeyTicks;
    QList<UlvoTickButton*> m_sortOrderTicks;
    QPointer<UlvoHintPanel> m_pUpdatingMask;
    QStackedLayout* m_pPageStack = nullptr;
    UlvoHintPanel* m_pEmptyHint = nullptr;
    QStackedLayout* m_pTreeStack = nullptr;
    QList<UlvoCategoryTreeWidget*> m_trees;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    UserCategorySortProxyModel* m_pCategoryModel = nullptr;
    UlvoItemLimitProxyModel* m_pPageModel = nullptr;
};
