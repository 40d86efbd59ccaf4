#include "main/app/User/List/UserListWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Grid/Element/StandardListViewDelegate.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoItemLimitProxyModel.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/List/UserCategorySortProxyModel.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/List/UserListSpec.h"
#include "main/app/User/List/UserListActions.h"
#include "main/app/User/UserRecords.h"
#include "main/app/User/UserWindowOpen.h"
#include "main/desktop/CoreTables/ServerDataTables.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QSharedPointer>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kUserAddLink = "#USER_ADD";
const char* const kCategoryKeys[] = {"privilege", "status"};

int UserTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

QString UserText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

} // namespace

UserListWidget::UserListWidget(UlvoAppWindow* appWindow, UserController* controller, QWidget* parent)
    : QWidget(parent), m_pAppWindow(appWindow), m_pController(controller)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    BuildToolBar();
    outer->addWidget(m_pToolBar);

    auto* stackHost = new QWidget(this);
    m_pPageStack = new QStackedLayout(stackHost);
    auto* area = new QWidget(stackHost);
    BuildListArea(area);
    m_pEmptyHint = new UlvoHintPanel(stackHost);
    connect(m_pEmptyHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString& link) {
        if (link == QLatin1String(kUserAddLink))
            SlotAdd();
    });
    m_pPageStack->addWidget(area);
    m_pPageStack->addWidget(m_pEmptyHint);
    m_pPageStack->setCurrentIndex(1);
    outer->addWidget(stackHost, 1);

    connect(m_pController, &UserController::SigStartLoading, this, &UserListWidget::SlotStartLoading);
    connect(m_pController, &UserController::SigDoneLoading, this, &UserListWidget::SlotDoneLoading);
    connect(m_pController, &UserController::SigUpdatingDomain, this, &UserListWidget::SlotShowUpdatingMask);
    // The stored sort comes with every load and is applied as a choice of the operator's
    // would be: the key, then the order, each stored again (two Sort Set requests a load).
    // The order is taken first, so that both requests carry the loaded sort: the key's request
    // would otherwise store the order shown before, and it may reach the server last.
    connect(m_pController, &UserController::SigUserSort, this, [this](int key, int order) {
        m_pCategoryModel->SetSortOrder(order);
        SlotSortKey(key);
        SlotSortOrder(order);
    });
    connect(m_pController, &UserController::SigDoneDownloadingPhoto, m_pListView->viewport(),
            qOverload<>(&QWidget::update));
    Retranslate();
    UpdateButtons();
}

UserListWidget::~UserListWidget() = default;

void UserListWidget::BuildToolBar()
{
    m_pToolBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pToolBar, 12);
    m_pAdd = new UlvoButton(m_pToolBar);
    m_pDelete = new UlvoButton(m_pToolBar);
    m_pEdit = new UlvoButton(m_pToolBar);
    m_pPrivilege = new UlvoButton(m_pToolBar);
    m_pEnableMenu = new UlvoMenuButton(m_pToolBar);
    m_pEnableItem = new UlvoBaseButton(m_pEnableMenu);
    m_pDisableItem = new UlvoBaseButton(m_pEnableMenu);
    m_pEnableMenu->InitMenu({m_pEnableItem, m_pDisableItem});
    m_pReportMenu = new UlvoMenuButton(m_pToolBar);
    m_pReportCategory = new UlvoBaseButton(m_pReportMenu);
    m_pReportAll = new UlvoBaseButton(m_pReportMenu);
    m_pReportMenu->InitMenu({m_pReportCategory, m_pReportAll});
    m_pUpdateDomain = new UlvoButton(m_pToolBar);
    m_pUpdateDomain->setEnabled(false);

    m_pViewMenu = new UlvoMenuButton(m_pToolBar);
    m_pViewMenu->SetButtonType(1);
    m_categoryTicks << NewMenuTick(this, true) << NewMenuTick(this, false);
    m_sortKeyTicks << NewMenuTick(this, false) << NewMenuTick(this, false) << NewMenuTick(this, true);
    m_sortOrderTicks << NewMenuTick(this, true) << NewMenuTick(this, false);
    auto* categorySub = new UlvoRightMenuButton(this);
    categorySub->InitMenu({m_categoryTicks[0], m_categoryTicks[1]});
    auto* sortSub = new UlvoRightMenuButton(this);
    sortSub->InitMenu(
        {m_sortKeyTicks[0], m_sortKeyTicks[1], m_sortKeyTicks[2], nullptr, m_sortOrderTicks[0], m_sortOrderTicks[1]});
    m_pCategoryEntry = categorySub;
    m_pSortEntry = sortSub;
    m_pViewMenu->InitMenu({categorySub, nullptr, sortSub});

    for (QWidget* button :
         {static_cast<QWidget*>(m_pAdd), static_cast<QWidget*>(m_pDelete), static_cast<QWidget*>(m_pEdit),
          static_cast<QWidget*>(m_pPrivilege), static_cast<QWidget*>(m_pEnableMenu),
          static_cast<QWidget*>(m_pReportMenu), static_cast<QWidget*>(m_pUpdateDomain)})
        m_pToolBar->AddLeft(button);
    m_pToolBar->AddRight(m_pViewMenu);

    connect(m_pAdd, &QPushButton::clicked, this, [this] { SlotAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { SlotDeletePrompt(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { SlotEditUser(); });
    connect(m_pPrivilege, &QPushButton::clicked, this, [this] { SlotEditProfile(); });
    connect(m_pEnableItem, &QPushButton::clicked, this, [this] { SlotEnableSelected(); });
    connect(m_pDisableItem, &QPushButton::clicked, this, [this] { SlotDisableSelected(); });
    connect(m_pReportCategory, &QPushButton::clicked, this, [this] { SlotGenCategReport(); });
    connect(m_pReportAll, &QPushButton::clicked, this, [this] { SlotGenAllReport(); });
    connect(m_pUpdateDomain, &QPushButton::clicked, this, [this](bool) { SlotUpdateDomain(); });
    for (int i = 0; i < m_categoryTicks.size(); ++i)
        connect(m_categoryTicks[i], &QPushButton::clicked, this, [this, i] { SlotCategoryType(i); });
    for (int i = 0; i < m_sortKeyTicks.size(); ++i)
        connect(m_sortKeyTicks[i], &QPushButton::clicked, this, [this, i] { SlotSortKey(i); });
    for (int i = 0; i < m_sortOrderTicks.size(); ++i)
        connect(m_sortOrderTicks[i], &QPushButton::clicked, this, [this, i] { SlotSortOrder(i); });
}

void UserListWidget::BuildListArea(QWidget* area)
{
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* side = new QWidget(area);
    side->setFixedWidth(245);
    side->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pTreeStack = new QStackedLayout(side);
    const auto& entryTexts = UserFilterOptionTexts();
    for (int type = 0; type < 2; ++type) {
        auto* tree = new UlvoCategoryTreeWidget(side);
        tree->setFixedWidth(245);
        tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        tree->SetEntryTextIds(entryTexts);
        tree->SetBigStyleKeys({QStringLiteral("privilege"), QStringLiteral("status")});
        for (int entry = 0; entry < 3; ++entry)
            tree->UpdateEntry(kCategoryKeys[type], std::to_string(entry), Json::Value(0), entry, 0, false);
        tree->SelectByKey(QStringLiteral("0"), false);
        connect(tree, &UlvoCategoryTreeWidget::SigAfterTreeItemSelected, this, &UserListWidget::SlotCategoryEntry);
        m_pTreeStack->addWidget(tree);
        m_trees << tree;
    }
    row->addWidget(side);
    row->addSpacing(-3);
    auto* divider = new QWidget(area);
    divider->setFixedWidth(4);
    divider->setObjectName(QStringLiteral("Divider"));
    row->addWidget(divider);
    row->addSpacing(16);

    m_pCategoryPage = new UlvoCategoryPage(area, false, true);
    m_pCategoryPage->SetPageSize(kPageSize);
    m_pCategoryPage->SetHintTextId(UserTextId("tq_common_no_item_category_tip"));
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this, &UserListWidget::SlotPageBtnClicked);
    row->addWidget(m_pCategoryPage, 1);

    m_pCategoryModel = new UserCategorySortProxyModel(this);
    m_pCategoryModel->setSourceModel(m_pController->GetUserModel());
    m_pPageModel = new UlvoItemLimitProxyModel(UlvoItemLimitProxyModel::LimitRows, this);
    m_pPageModel->setSourceModel(m_pCategoryModel);
    m_pPageModel->SetCount(kPageSize);
    m_pPageModel->SetStart(0);

    m_pListView = new UlvoMultiSelectListView(m_pCategoryPage);
    m_pListView->setResizeMode(QListView::Adjust);
    m_pListView->setModel(m_pPageModel);
    StandardListViewDelegateBuilder builder;
    builder.SetSpec(QSharedPointer<UserListSpec>::create(m_pController));
    m_pListView->setItemDelegate(builder.CreateDelegate(m_pListView));
    m_pCategoryPage->AddContentWidget(m_pListView);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &UserListWidget::SlotListSelectionChanged);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &UserListWidget::SlotDoubleClickItem);

    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    m_pListView->AddContextMenuAction(UserTextId("tq_privilege_edit_user_info"), SLOT(SlotEditUser()), m_pEdit, this);
    m_pListView->AddContextMenuAction(UserTextId("tq_privilege_edit_user_privilege"), SLOT(SlotEditProfile()),
                                      m_pPrivilege, this);
    m_pListView->AddContextMenuAction(UserTextId("tq_common_common_delete"), SLOT(SlotDeletePrompt()), m_pDelete, this);
    m_pListView->AddContextMenuAction(UserTextId("tq_common_common_enable"), SLOT(SlotEnableSelected()), m_pEnableItem,
                                      this);
    m_pListView->AddContextMenuAction(UserTextId("tq_common_common_disable"), SLOT(SlotDisableSelected()),
                                      m_pDisableItem, this);
    m_pListView->AddContextMenuAction(UserTextId("tq_privilege_generate_report"), SLOT(SlotGenSelectedReport()),
                                      m_pReportAll, this);
}

QString UserListWidget::MakeUserAddLinkText(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("{0}"),
                QStringLiteral("<a href=\"%1\" style=\"color: #0079BC\">").arg(QLatin1String(kUserAddLink)));
    out.replace(QStringLiteral("{1}"), QStringLiteral("</a>"));
    return out;
}

void UserListWidget::Retranslate()
{
    m_pAdd->setText(UserText("tq_common_common_add"));
    m_pDelete->setText(UserText("tq_common_common_delete"));
    m_pEdit->setText(UserText("tq_common_common_edit"));
    m_pPrivilege->setText(UserText("tq_common_common_privilege"));
    m_pEnableMenu->setText(UserText("tq_common_common_enable"));
    m_pEnableItem->setText(UserText("tq_common_common_enable"));
    m_pDisableItem->setText(UserText("tq_common_common_disable"));
    m_pReportMenu->setText(UserText("tq_privilege_generate_report"));
    m_pReportCategory->setText(UserText("tq_privilege_generate_this_category"));
    m_pReportAll->setText(UserText("tq_privilege_generate_all"));
    m_pUpdateDomain->setText(UserText("tq_privilege_update_domain"));
    m_pCategoryEntry->setText(UserText("tq_common_category"));
    m_pSortEntry->setText(UserText("tq_common_sort_by"));
    m_categoryTicks[0]->setText(UserText("tq_privilege_privilege_type"));
    m_categoryTicks[1]->setText(UserText("tq_common_status"));
    m_sortKeyTicks[0]->setText(UserText("tq_common_common_name"));
    m_sortKeyTicks[1]->setText(UserText("tq_privilege_privilege_type"));
    m_sortKeyTicks[2]->setText(UserText("tq_common_time_order"));
    m_sortOrderTicks[0]->setText(UserText("tq_common_order_asc"));
    m_sortOrderTicks[1]->setText(UserText("tq_common_order_desc"));
    m_pEmptyHint->SetHint(MakeUserAddLinkText(UserText("tq_privilege_priviledge_item_tip")), 1);
    m_pListView->RetranslateContextMenu();
}

UlvoBaseButton* UserListWidget::GetControl(const QString& name) const
{
    const QMap<QString, UlvoBaseButton*> controls = {
        {"add", m_pAdd},
        {"delete", m_pDelete},
        {"edit", m_pEdit},
        {"privilege", m_pPrivilege},
        {"enableMenu", m_pEnableMenu},
        {"enable", m_pEnableItem},
        {"disable", m_pDisableItem},
        {"reportMenu", m_pReportMenu},
        {"reportCategory", m_pReportCategory},
        {"reportAll", m_pReportAll},
        {"updateDomain", m_pUpdateDomain},
        {"view", m_pViewMenu},
        {"typePrivilege", m_categoryTicks[0]},
        {"typeStatus", m_categoryTicks[1]},
        {"keyName", m_sortKeyTicks[0]},
        {"keyPrivilege", m_sortKeyTicks[1]},
        {"keyId", m_sortKeyTicks[2]},
        {"asc", m_sortOrderTicks[0]},
        {"desc", m_sortOrderTicks[1]},
    };
    return controls.value(name);
}

void UserListWidget::SlotStartLoading()
{
    m_pCategoryPage->ShowHint(false);
    m_pPageStack->setCurrentIndex(0);
}

void UserListWidget::SlotDoneLoading()
{
    UpdateCategoryTrees();
    RefreshPage();
    m_pUpdateDomain->setEnabled(m_pController->IsDomainEnabled());
    const int type = m_pCategoryModel->GetCategoryType();
    m_pViewMenu->setEnabled(m_trees.value(type) && m_trees[type]->GetFirstEntryCount() != 0);
}

void UserListWidget::UpdateCategoryTrees()
{
    const QVector<QVector<int>> counts = m_pController->GetCategoryCounts();
    for (int type = 0; type < counts.size() && type < m_trees.size(); ++type) {
        UlvoCategoryTreeWidget* tree = m_trees[type];
        for (int entry = 0; entry < counts[type].size(); ++entry)
            tree->UpdateEntry(kCategoryKeys[type], std::to_string(entry), Json::Value(counts[type][entry]), entry, 0,
                              false);
        if (tree->GetSelectedKey().isEmpty()) {
            const bool blocked = tree->blockSignals(true);
            tree->SelectByKey(QStringLiteral("0"), false);
            tree->blockSignals(blocked);
        }
    }
}

void UserListWidget::RefreshPage()
{
    const QVector<QVector<int>> counts = m_pController->GetCategoryCounts();
    const int type = m_pCategoryModel->GetCategoryType();
    const int entry = m_pCategoryModel->GetCategoryEntry();
    const int total = counts.value(type).value(entry, 0);
    m_pCategoryModel->invalidate();
    m_pCategoryPage->SetTotalCount(total);
    m_pPageModel->SetStart(m_pCategoryPage->GetCurrentPage() * kPageSize);
    m_pCategoryPage->ShowHint(total == 0);
    m_pPageStack->setCurrentIndex(m_pController->GetUserModel()->rowCount() == 0 ? 1 : 0);
    UpdateButtons();
    emit SigUpdate();
}

void UserListWidget::SlotCategoryType(int CategoryType)
{
    if (CategoryType < 0 || CategoryType >= m_trees.size())
        return;
    m_pTreeStack->setCurrentIndex(CategoryType);
    UlvoCategoryTreeWidget* tree = m_trees[CategoryType];
    const bool blocked = tree->blockSignals(true);
    tree->SelectByKey(QStringLiteral("0"), false);
    tree->blockSignals(blocked);
    m_pCategoryModel->SetCategoryType(CategoryType);
    CheckOnlyTick(m_categoryTicks, CategoryType);
    m_pCategoryPage->SetCurrentPage(0);
    RefreshPage();
}

void UserListWidget::SlotCategoryEntry()
{
    auto* tree = qobject_cast<UlvoCategoryTreeWidget*>(m_pTreeStack->currentWidget());
    if (!tree)
        return;
    const Json::Value& selected = tree->GetSelectedJson();
    const std::string entry = selected.isObject() && selected["entry"].isString() ? selected["entry"].asString() : "0";
    m_pCategoryModel->SetCategoryEntry(QString::fromStdString(entry).toInt());
    m_pCategoryPage->SetCurrentPage(0);
    RefreshPage();
}

void UserListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    if (Button == PAGEBAR_BUTTON(4)) {
        m_pCategoryPage->SetCurrentPage(0);
        m_pController->Load(false);
    }
    RefreshPage();
}

void UserListWidget::SlotSortKey(int SortKey)
{
    m_pCategoryModel->SetSortKey(SortKey);
    CheckOnlyTick(m_sortKeyTicks, SortKey);
    SaveSortInfo();
}

void UserListWidget::SlotSortOrder(int SortOrder)
{
    m_pCategoryModel->SetSortOrder(SortOrder);
    CheckOnlyTick(m_sortOrderTicks, SortOrder);
    SaveSortInfo();
}

void UserListWidget::SaveSortInfo()
{
    Json::Value params(Json::objectValue);
    params["moduleName"] = "user";
    params["sortInfo"] = QStringLiteral("%1,%2")
                             .arg(UserSortKeyToString(m_pCategoryModel->GetSortKey()),
                                  SortOrderToString(m_pCategoryModel->GetSortOrder() != 0))
                             .toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Sort"), QStringLiteral("Set"), 1, GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr());
}

QList<UserData> UserListWidget::SelectedUsers() const
{
    QList<UserData> users;
    if (!m_pListView->selectionModel())
        return users;
    for (const QModelIndex& index : m_pListView->selectionModel()->selectedIndexes())
        users << UserData(GetRecordFromIndex(index));
    return users;
}

void UserListWidget::SlotListSelectionChanged()
{
    UpdateButtons();
}

void UserListWidget::UpdateButtons()
{
    const QList<UserData> selected = SelectedUsers();
    // The server counts its accounts: no more may be added while it says the limit is reached.
    m_pAdd->setEnabled(!m_pController->IsAccountNumOverLimit());
    m_pDelete->setEnabled(!selected.isEmpty());
    m_pEdit->setEnabled(selected.size() == 1);
    m_pPrivilege->setEnabled(!selected.isEmpty());
    bool enable = false;
    bool disable = false;
    for (const UserData& user : selected) {
        if (enable && disable)
            break;
        if (user.GetAuthType() != 1)
            continue;
        const int status = user.GetStatus();
        enable = enable || status == 2 || status == 3;
        disable = disable || status == 1 || status == 4;
    }
    m_pEnableItem->setEnabled(enable);
    m_pDisableItem->setEnabled(disable);
    m_pEnableMenu->setEnabled(enable || disable);
    m_pUpdateDomain->setEnabled(m_pController->IsDomainEnabled());
    m_pReportCategory->setEnabled(m_pCategoryModel->rowCount() > 0);
    m_pReportAll->setEnabled(m_pController->GetUserModel()->rowCount() > 0);
    m_pReportMenu->setEnabled(m_pReportCategory->isEnabled() || m_pReportAll->isEnabled());
}

void UserListWidget::SlotDoubleClickItem(QModelIndex Index)
{
    OpenUserEditor(Index);
}

void UserListWidget::SlotEditUser()
{
    const QModelIndexList selected =
        m_pListView->selectionModel() ? m_pListView->selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.size() == 1)
        OpenUserEditor(selected.first());
}

void UserListWidget::OpenUserEditor(const QModelIndex& index)
{
    const UserData user(GetIndexRecord(index, kRecordRole));
    if (user.isEmpty())
        return;
    OpenUserEditorWindow(this, m_pController, user);
}

void UserListWidget::SlotAdd()
{
    if (m_pController->IsAccountNumOverLimit())
        return;
    OpenUserAddWizard(this, m_pController);
}

void UserListWidget::SlotEditProfile()
{
    QList<int> ids;
    for (const UserData& user : SelectedUsers())
        ids << user.GetId();
    if (!ids.isEmpty())
        OpenUserProfileSelector(this, m_pController, ids);
}

void UserListWidget::SlotDeletePrompt()
{
    QStringList local;
    QStringList directory;
    for (const UserData& user : SelectedUsers())
        (user.GetAuthType() == 1 ? local : directory) << user.GetUser();
    if (local.isEmpty() && directory.isEmpty())
        return;
    OpenUserDeletePrompt(this, m_pController, local, directory,
                         [this](bool hollex, const QStringList& names) { SlotDeleteConfirmed(hollex, names); });
}

void UserListWidget::SlotDeleteConfirmed(bool blHollex, QStringList UserList)
{
    RunMutation([&](UserController* controller) { return controller->DeleteUsers(UserList, blHollex); });
}

void UserListWidget::SlotEnableSelected()
{
    QStringList names;
    for (const UserData& user : SelectedUsers())
        names << user.GetUser();
    RunMutation([&](UserController* controller) { return controller->EnableUsers(names); });
}

void UserListWidget::SlotDisableSelected()
{
    QStringList names;
    for (const UserData& user : SelectedUsers())
        names << user.GetUser();
    RunMutation([&](UserController* controller) { return controller->DisableUsers(names); });
}

void UserListWidget::RunMutation(const std::function<bool(UserController*)>& send)
{
    emit SigMask();
    // The change waits for its reply in a nested event loop, in which the window may close.
    QPointer<UserListWidget> self(this);
    const bool ok = send(m_pController);
    if (self && !ok)
        ShowOperationFailed();
}

void UserListWidget::ShowOperationFailed()
{
    emit SigUnmask();
    UlvoMsgWidget::ShowMsgBox(this, UserText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void UserListWidget::RequestReport(const QStringList& uids)
{
    m_pController->DownloadReport(uids);
}

void UserListWidget::SlotGenSelectedReport()
{
    QStringList uids;
    for (const UserData& user : SelectedUsers())
        uids << QString::number(user.GetUid());
    RequestReport(uids);
}

void UserListWidget::SlotGenCategReport()
{
    QStringList uids;
    for (int row = 0; row < m_pCategoryModel->rowCount(); ++row)
        uids << QString::number(UserData(GetRecordFromIndex(m_pCategoryModel->index(row, 0))).GetUid());
    RequestReport(uids);
}

void UserListWidget::SlotGenAllReport()
{
    RequestReport(QStringList());
}

void UserListWidget::SlotUpdateDomain()
{
    m_pController->UpdateDomain();
}

void UserListWidget::SlotShowUpdatingMask(bool blShow)
{
    if (!blShow) {
        if (m_pUpdatingMask)
            m_pUpdatingMask->hide();
        return;
    }
    if (!m_pUpdatingMask) {
        m_pUpdatingMask = new UlvoHintPanel(this);
        m_pUpdatingMask->SetHint(UserText("tq_privilege_updating_domain_info"), 1);
    }
    m_pUpdatingMask->move(0, 0);
    m_pUpdatingMask->setFixedSize(size());
    m_pUpdatingMask->SetBackgroundColor(QStringLiteral("rgba(238, 238, 238, 0.6)"));
    m_pUpdatingMask->show();
    m_pUpdatingMask->raise();
}
