// The module list's commands, buttons, views and sorting.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/IOModule/IOModuleAddWizard.h"
#include "main/app/IOModule/IOModuleEditor.h"
#include "main/app/IOModule/IOModuleListRules.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QStandardItemModel>

// Collects the ids in the order SelectedRows gives. The list is empty without a selection, and
// callers take that as nothing to do.
QList<int> IOModuleListWidget::SelectedModuleIds() const
{
    QList<int> ids;
    for (const QModelIndex& index : SelectedRows())
        ids << index.data(IOM_ROLE_ID).toInt();
    return ids;
}

// Turns the selection-dependent controls off first and on again only where rights and rows allow
// it. Each early return therefore leaves the remaining ones disabled.
void IOModuleListWidget::SlotUpdateButtonStatus()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        m_pAdd->setEnabled(false);
    m_pDelete->setEnabled(false);
    m_pEdit->setEnabled(false);
    m_pActionMenu->setEnabled(false);
    m_pEnableItem->setEnabled(false);
    m_pDisableItem->setEnabled(false);
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty())
        return;
    bool sawEnabled = false;
    bool sawDisabled = false;
    for (const QModelIndex& row : rows) {
        // A module whose server is disconnected ends the check here, with delete, edit and the
        // action menu still off.
        if (row.data(IOM_ROLE_STATUS).toInt() == IOM_STATUS_SERVER_DISCONNECTED)
            return;
        if (row.data(IOM_ROLE_ENABLED).toBool())
            sawEnabled = true;
        else
            sawDisabled = true;
        if (sawEnabled && sawDisabled)
            break;
    }
    // Set before the manager check, so deleting depends on the add/delete right alone, while
    // editing and the action menu need manager rights too.
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    if (!HasManagerPriv())
        return;
    m_pActionMenu->setEnabled(true);
    // Enable is offered if a disabled module is selected, and Disable if an enabled one is. With
    // one of each both are on, with two enabled modules only Disable is.
    m_pEnableItem->setEnabled(sawDisabled);
    m_pDisableItem->setEnabled(sawEnabled);
    if (rows.size() == 1)
        m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv));
}

void IOModuleListWidget::SlotAdd()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    auto* wizard = new IOModuleAddWizard(m_pCapSource);
    connect(wizard, &IOModuleAddWizard::SigFinished, this, [this] { SlotRefresh(false); });
    OpenOwnedBy(wizard, GetParentBaseWin(this));
}

void IOModuleListWidget::SlotEdit()
{
    // The button state carries the rules of SlotUpdateButtonStatus, so a call that does not come
    // from the button obeys them as well.
    if (!m_pEdit->isEnabled())
        return;
    const QModelIndex row = m_pListView->currentIndex();
    if (!row.isValid())
        return;
    // Checked again on the current row, whose status may have changed since the buttons were last
    // updated. The message names the server that owns the module.
    if (row.data(IOM_ROLE_STATUS).toInt() == IOM_STATUS_SERVER_DISCONNECTED) {
        const QString text =
            GetTextByKey(QStringLiteral("tq_common_sever_conn_failed"))
                .replace(QLatin1String("{0}"), GetRecServerName(row.data(IOM_ROLE_OWNER_HB_ID).toInt()));
        ShowPageMessage(text, MSG_ICON_NONE, MSG_BUTTONS_OK);
        return;
    }
    if (row.data(IOM_ROLE_UNREADABLE).toBool()) {
        ShowPageMessage(GetTextByKey(QStringLiteral("tq_common_error_system")), MSG_ICON_NONE, MSG_BUTTONS_OK);
        return;
    }
    auto* editor = new IOModuleEditor(row, m_pCapSource);
    connect(editor, &IOModuleEditor::SigFinished, this, &IOModuleListWidget::SilentRefresh);
    OpenOwnedBy(editor, GetParentBaseWin(this));
}

void IOModuleListWidget::SlotDelete()
{
    // Rights and selection are tested before the question, so it is not asked when nothing could
    // be deleted.
    if (!HasAdvancedPriv(kAddDeletePriv) || SelectedModuleIds().isEmpty())
        return;
    ConfirmDelete(GetTextByKey(QStringLiteral("iomodule_confirm_delete_iomodule")), [this] { SlotDoDelete(); });
}

void IOModuleListWidget::SlotDoDelete()
{
    SendModuleCommand(QStringLiteral("Delete"));
}

void IOModuleListWidget::SlotSetEnable()
{
    if (HasManagerPriv())
        SendModuleCommand(QStringLiteral("Enable"));
}

void IOModuleListWidget::SlotSetDisable()
{
    if (HasManagerPriv())
        SendModuleCommand(QStringLiteral("Disable"));
}

// Shared by Delete, Enable and Disable, which differ only in the method name. Rights are checked
// by the callers, not here.
void IOModuleListWidget::SendModuleCommand(const QString& method)
{
    const QList<int> ids = SelectedModuleIds();
    if (ids.isEmpty())
        return;
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    Json::Value params(Json::objectValue);
    // The ids go out as one comma-separated string: 3, 5 and 9 become "3,5,9".
    params["iomlist"] = texts.join(QLatin1Char(',')).toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), method, 1, 0, params, m_commandCallback);
}

void IOModuleListWidget::ModuleCommandCallback(bool ok, const Json::Value& reply)
{
    if (!ok)
        ShowErrorMsgBox(this, reply);
    // Refreshes after a failure too, so the list shows the modules' present state and not the one
    // the command aimed at.
    SilentRefresh();
}

void IOModuleListWidget::SetCategoryView(const QString& key)
{
    // A refused key ends the switch here, with keyword and category left as they are.
    if (!TakeCategoryKey(
            key, {{m_viewTicks[TICK_STATUS], kIOModuleStatusKey}, {m_viewTicks[TICK_BRAND], kIOModuleBrandKey}}))
        return;
    m_pCategory->SetKeyword(QString());
    // The schema depends on the key just taken, so it is reloaded before the categories are loaded
    // by it.
    m_pCategory->ReloadCategorySchema();
    m_pCategory->LoadCategory(false, false);
}

void IOModuleListWidget::SlotViewStatus()
{
    SetCategoryView(QLatin1String(kIOModuleStatusKey));
}

void IOModuleListWidget::SlotViewBrand()
{
    SetCategoryView(QLatin1String(kIOModuleBrandKey));
}

// Setting the role alone does not reorder a QStandardItemModel, and rows appended later are not
// sorted in by themselves. The explicit sort is needed after either change.
void IOModuleListWidget::ApplySort()
{
    m_pModel->setSortRole(m_nSortRole);
    m_pModel->sort(0, m_sortOrder);
}

void IOModuleListWidget::SetSortRole(int role)
{
    // The ticks are set before the early return. Clicking the tick already in use toggles it off,
    // and this checks it again although the role stays the same.
    m_viewTicks[TICK_NAME]->setChecked(role == IOM_ROLE_SORT_NAME);
    m_viewTicks[TICK_IP]->setChecked(role == IOM_ROLE_SORT_HOST);
    m_viewTicks[TICK_CREATION]->setChecked(role == IOM_ROLE_SORT_CREATION);
    if (role == m_nSortRole)
        return;
    m_nSortRole = role;
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    ApplySort();
}

void IOModuleListWidget::SetSortOrder(Qt::SortOrder order)
{
    // Set before the comparison for the same reason as in SetSortRole: a click on the current
    // order must leave its tick checked.
    m_viewTicks[TICK_ASC]->setChecked(order == Qt::AscendingOrder);
    m_viewTicks[TICK_DESC]->setChecked(order == Qt::DescendingOrder);
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    ApplySort();
}

void IOModuleListWidget::SlotSortByName()
{
    SetSortRole(IOM_ROLE_SORT_NAME);
}

void IOModuleListWidget::SlotSortByIp()
{
    SetSortRole(IOM_ROLE_SORT_HOST);
}

// Sorts by the creation role, in whichever direction m_sortOrder holds.
void IOModuleListWidget::SlotSoryByAddOrder()
{
    SetSortRole(IOM_ROLE_SORT_CREATION);
}

void IOModuleListWidget::SlotSortAsc()
{
    SetSortOrder(Qt::AscendingOrder);
}

void IOModuleListWidget::SlotSortDesc()
{
    SetSortOrder(Qt::DescendingOrder);
}
