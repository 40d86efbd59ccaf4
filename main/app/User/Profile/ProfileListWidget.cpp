#include "main/app/User/Profile/ProfileListWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/Profile/ProfileListModels.h"
#include "main/app/User/UserController.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/List/UserListActions.h"
#include "main/app/User/UserRecords.h"
#include "main/app/User/UserWindowOpen.h"
#include "main/desktop/CoreTables/ServerDataTables.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QString ProfileText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

} // namespace

ProfileListWidget::ProfileListWidget(UlvoAppWindow* appWindow, UserController* controller, QWidget* parent)
    : QWidget(parent), m_pAppWindow(appWindow), m_pController(controller)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);

    m_pBar = new UlvoButtonBar(this);
    m_pAdd = new UlvoShadowButton(m_pBar);
    m_pDelete = new UlvoShadowButton(m_pBar);
    m_pEdit = new UlvoShadowButton(m_pBar);
    m_pFilter = new UlvoFilterTextBar(m_pBar);
    m_pSortMenu = new UlvoMenuButton(m_pBar);
    m_pSortMenu->SetButtonType(1);
    m_sortKeyTicks << NewMenuTick(this, false) << NewMenuTick(this, false) << NewMenuTick(this, true);
    m_sortOrderTicks << NewMenuTick(this, true) << NewMenuTick(this, false);
    m_pSortMenu->InitMenu(
        {m_sortKeyTicks[0], m_sortKeyTicks[1], m_sortKeyTicks[2], nullptr, m_sortOrderTicks[0], m_sortOrderTicks[1]});
    m_pBar->AddLeft(m_pAdd);
    m_pBar->AddLeft(m_pDelete);
    m_pBar->AddLeft(m_pEdit);
    m_pBar->AddRight(m_pFilter);
    m_pBar->AddRight(m_pSortMenu);
    layout->addWidget(m_pBar);

    m_pTable = new UlvoMultiSelectTable(this);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setShowGrid(false);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setSectionsClickable(false);
    m_pTable->horizontalHeader()->setFixedHeight(26);
    m_pColumnModel = new ProfileExpandColumnModel(this);
    m_pColumnModel->SetSourceModel(m_pController->GetProfileModel());
    m_pProxy = new ProfileProxyModel(this);
    m_pProxy->setSourceModel(m_pColumnModel);
    m_pTable->setModel(m_pProxy);
    auto* delegate = new UlvoTableDelegate(m_pTable);
    delegate->SetTableView(m_pTable);
    m_pTable->SetItemDelegate(delegate);
    m_pTable->SetupHeaderResize(true, {});
    const int stretches[] = {312, 140, 176, 282};
    for (int column = 0; column < 4; ++column)
        m_pTable->SetColumnStretch(column, stretches[column]);
    m_pTable->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_edit")), SLOT(SlotEditSelected()),
                                   m_pEdit, this);
    m_pTable->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_delete")), SLOT(SlotDeletePrompt()),
                                   m_pDelete, this);
    layout->addWidget(m_pTable, 1);

    m_pPageBar = new UlvoCategoryPageBar(this);
    m_pPageBar->SetNavigationVisible(false);
    layout->addWidget(m_pPageBar);
    layout->addSpacing(12);

    connect(m_pAdd, &QPushButton::clicked, this, [this] { SlotAdd(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { SlotDeletePrompt(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { SlotEditSelected(); });
    connect(m_pFilter, &QLineEdit::textChanged, this, &ProfileListWidget::SlotFilter);
    for (int i = 0; i < m_sortKeyTicks.size(); ++i)
        connect(m_sortKeyTicks[i], &QPushButton::clicked, this, [this, i](bool) { SlotSortKey(i); });
    for (int i = 0; i < m_sortOrderTicks.size(); ++i)
        connect(m_sortOrderTicks[i], &QPushButton::clicked, this, [this, i](bool) { SlotSortOrder(i); });
    connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, &ProfileListWidget::SlotPageBtnClicked);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &ProfileListWidget::SlotEdit);
    connect(m_pTable, &UlvoTable::SigSelected, this, &ProfileListWidget::SlotSelectionChanged);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProfileListWidget::SlotSelectionChanged);
    connect(m_pController, &UserController::SigDoneLoading, this, &ProfileListWidget::SlotDoneLoading);
    // The stored sort comes with every load and is applied as a choice of the operator's
    // would be: the key, then the order, each stored again (two Sort Set requests a load).
    // The order is taken first, so that both requests carry the loaded sort: the key's request
    // would otherwise store the order shown before, and it may reach the server last.
    connect(m_pController, &UserController::SigPrivilegeSort, this, [this](int key, int order) {
        m_pProxy->SetSortOrder(order);
        SlotSortKey(key);
        SlotSortOrder(order);
    });
    Retranslate();
    UpdateButtons();
}

ProfileListWidget::~ProfileListWidget() = default;

void ProfileListWidget::Retranslate()
{
    m_pAdd->setText(ProfileText("tq_common_common_add"));
    m_pDelete->setText(ProfileText("tq_common_common_delete"));
    m_pEdit->setText(ProfileText("tq_common_common_edit"));
    m_sortKeyTicks[0]->setText(ProfileText("tq_common_common_name"));
    m_sortKeyTicks[1]->setText(ProfileText("tq_privilege_privilege_type"));
    m_sortKeyTicks[2]->setText(ProfileText("tq_common_time_order"));
    m_sortOrderTicks[0]->setText(ProfileText("tq_common_order_asc"));
    m_sortOrderTicks[1]->setText(ProfileText("tq_common_order_desc"));
    m_pColumnModel->Refresh();
}

QStringList ProfileListWidget::GetSelectedIds() const
{
    QStringList ids;
    if (!m_pTable->selectionModel())
        return ids;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows(0))
        ids << QString::number(ProfileData(GetRecordFromIndex(index)).GetId());
    return ids;
}

void ProfileListWidget::UpdateButtons()
{
    QList<int> ids;
    for (const QString& id : GetSelectedIds())
        ids << id.toInt();
    m_pDelete->setEnabled(CanDeleteProfiles(ids));
    m_pEdit->setEnabled(ids.size() == 1);
    m_pAdd->setEnabled(true);
}

void ProfileListWidget::SlotSelectionChanged()
{
    UpdateButtons();
}

void ProfileListWidget::SlotDoneLoading()
{
    m_pColumnModel->Refresh();
    m_pPageBar->SetTotalCount(m_pColumnModel->rowCount());
    UpdateButtons();
}

void ProfileListWidget::SlotFilter(QString text)
{
    m_pProxy->SetKeyword(text);
}

void ProfileListWidget::SlotSortKey(int key)
{
    m_pProxy->SetSortKey(key);
    CheckOnlyTick(m_sortKeyTicks, key);
    SaveSortInfo();
}

void ProfileListWidget::SlotSortOrder(int order)
{
    m_pProxy->SetSortOrder(order);
    CheckOnlyTick(m_sortOrderTicks, order);
    SaveSortInfo();
}

void ProfileListWidget::SaveSortInfo()
{
    Json::Value params(Json::objectValue);
    params["moduleName"] = "privilege";
    params["sortInfo"] =
        QStringLiteral("%1,%2")
            .arg(ProfileSortKeyToString(m_pProxy->GetSortKey()), SortOrderToString(m_pProxy->GetSortOrder() != 0))
            .toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Sort"), QStringLiteral("Set"), 1, GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr());
}

void ProfileListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON button)
{
    if (button == PAGEBAR_BUTTON(4))
        m_pPageBar->SetCurrentPage(0);
    m_pController->Load(false);
}

void ProfileListWidget::SlotAdd()
{
    OpenProfileAddWizard(this, m_pController);
}

void ProfileListWidget::SlotEdit(QModelIndex index)
{
    const ProfileData profile(GetRecordFromIndex(index));
    if (!profile.isEmpty())
        OpenEditor(profile.GetId());
}

void ProfileListWidget::SlotEditSelected()
{
    const QStringList ids = GetSelectedIds();
    if (ids.size() == 1)
        OpenEditor(ids.first().toInt());
}

void ProfileListWidget::OpenEditor(int profileId)
{
    OpenProfileEditor(this, m_pController, m_pController->GetProfileById(profileId));
}

void ProfileListWidget::SlotDeletePrompt()
{
    m_pendingDeleteIds = GetSelectedIds();
    QList<int> ids;
    for (const QString& id : m_pendingDeleteIds)
        ids << id.toInt();
    if (!CanDeleteProfiles(ids))
        return;
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, ProfileText("tq_privilege_privilege_profile_confirm_delete"),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &ProfileListWidget::SlotDeleteConfirmed);
}

void ProfileListWidget::SlotDeleteConfirmed()
{
    const QStringList ids = m_pendingDeleteIds;
    m_pendingDeleteIds.clear();
    if (ids.isEmpty())
        return;
    emit SigMask();
    // The deletion waits for its reply in a nested event loop, in which the window may close.
    QPointer<ProfileListWidget> self(this);
    if (m_pController->DeleteProfiles(ids) || !self)
        return;
    emit SigUnmask();
    UlvoMsgWidget::ShowMsgBox(m_pAppWindow ? static_cast<QObject*>(m_pAppWindow) : this,
                              ProfileText("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
