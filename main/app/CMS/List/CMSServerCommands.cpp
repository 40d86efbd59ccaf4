// The commands of the recording-server list: toolbar and context menu, the rules that
// enable them, the confirmations, the requests and the busy marks of the rows.
#include "main/app/CMS/List/CMSServerWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/List/CMSListShared.h"
#include "main/app/CMS/List/CMSShortcutDelegates.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
const char* kServerListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
const char* kFailoverApi = "ULVO.Tarnwatch.CMS.Failover";

bool IsMenuAction(const QString& action)
{
    return action == QLatin1String("LockAll") || action == QLatin1String("UnlockAll");
}
} // namespace

CmsCommandStates ComputeCmsCommandStates(const QList<CmsCommandRow>& all, const QList<CmsCommandRow>& selected)
{
    CmsCommandStates s;
    for (const CmsCommandRow& r : all)
        s.lockSubMenus = s.lockSubMenus || (r.enabled && !r.busy && r.lockable);
    bool enabledSel = false, disabledSel = false, lockSel = false, unlockSel = false;
    for (const CmsCommandRow& r : selected) {
        if (r.busy)
            continue;
        enabledSel = enabledSel || r.enabled;
        disabledSel = disabledSel || !r.enabled;
        lockSel = lockSel || (r.enabled && r.lockable && !r.locked);
        unlockSel = unlockSel || (r.enabled && r.lockable && r.locked);
    }
    const bool single = selected.size() == 1 && !selected.first().busy;
    s.disable = enabledSel;
    s.enableItem = disabledSel;
    s.enableMenu = enabledSel || disabledSel;
    s.lockSelected = lockSel;
    s.unlockSelected = unlockSel;
    s.lockMenu = lockSel || unlockSel;
    s.remove = !selected.isEmpty();
    s.edit = single;
    s.manualFailover = single && !selected.first().failedOver;
    s.stopFailover = single && selected.first().stoppable;
    s.advanced = s.manualFailover || s.stopFailover;
    return s;
}

CmsCommandRow CmsCommandRowFromIndex(const QModelIndex& index)
{
    CmsCommandRow r;
    r.enabled = index.data(CMS_ROLE_ENABLE).toBool();
    r.busy = index.data(CMS_ROLE_STATUS_FLAGS).toInt() > 0;
    r.lockable = IsLockableStatus(index.data(CMS_ROLE_STATUS).toInt());
    r.locked = index.data(CMS_ROLE_LOCKED).toBool();
    r.failedOver = IsRowFailedOver(index);
    r.stoppable =
        index.data(CMS_ROLE_FAILOVER_REASON).toInt() == 4 || index.data(CMS_ROLE_FAILOVER_STATUS).toInt() == 4;
    return r;
}

int GetActionFlag(const QString& action)
{
    if (action == QLatin1String("Enable"))
        return 1;
    if (action == QLatin1String("Disable"))
        return 2;
    if (action == QLatin1String("Delete"))
        return 4;
    if (action == QLatin1String("Lock") || action == QLatin1String("LockAll"))
        return 8;
    if (action == QLatin1String("Unlock") || action == QLatin1String("UnlockAll"))
        return 16;
    if (action == QLatin1String("ManualFailover") || action == QLatin1String("ManualRestore"))
        return 32;
    return 0;
}

QString GetStopFailoverText(int status, int pkgStatus)
{
    if (status != 3)
        return TranslateTextKey("failover_stop_failover_alert");
    if (IsPkgStopped(pkgStatus))
        return TranslateTextKey("failover_rec_disablepkg_cancel_failover_alert");
    if (IsPkgUpgrading(pkgStatus))
        return TranslateTextKey("failover_rec_upgradepkg_cancel_failover_alert");
    if (IsPkgUninstalled(pkgStatus))
        return TranslateTextKey("failover_rec_uninstall_cancel_failover_alert");
    return TranslateTextKey("failover_rec_discon_cancel_failover_alert");
}

QString GetStopFailoverCheckText(int status)
{
    return TranslateTextKey(status != 3 ? "tq_common_act_cant_revert_confirm"
                                        : "failover_confirm_stop_failover_will_delete_data");
}

void CMSServerWidget::BuildToolBar()
{
    StartToolBar(this);
    m_pLockMenu = new UlvoMenuButton(m_pToolBar);
    m_pLockSelected = MakeCmsMenuItem(this);
    m_pLockAll = MakeCmsMenuItem(this);
    m_pUnlockSelected = MakeCmsMenuItem(this);
    m_pUnlockAll = MakeCmsMenuItem(this);
    m_pLockSub = new UlvoRightMenuButton(this);
    m_pLockSub->InitMenu({m_pLockSelected, m_pLockAll});
    m_pUnlockSub = new UlvoRightMenuButton(this);
    m_pUnlockSub->InitMenu({m_pUnlockSelected, m_pUnlockAll});
    m_pLockMenu->InitMenu({m_pLockSub, m_pUnlockSub}, this);
    connect(m_pLockSelected, &QPushButton::clicked, this, &CMSServerWidget::SlotLockSelected);
    connect(m_pLockAll, &QPushButton::clicked, this, &CMSServerWidget::SlotLockAll);
    connect(m_pUnlockSelected, &QPushButton::clicked, this, &CMSServerWidget::SlotUnlockSelected);
    connect(m_pUnlockAll, &QPushButton::clicked, this, &CMSServerWidget::SlotUnlockAll);

    QWidget* mainWindow = GetMainWidget();
    m_pAdvancedMenu = new UlvoMenuButton(m_pToolBar);
    m_pManualFailover = MakeCmsMenuItem(this);
    m_pStopFailover = MakeCmsMenuItem(this);
    m_pAdvancedMenu->InitMenu({m_pManualFailover, m_pStopFailover}, mainWindow ? mainWindow : this);
    connect(m_pManualFailover, &QPushButton::clicked, this, &CMSServerWidget::SlotStartFailover);
    connect(m_pStopFailover, &QPushButton::clicked, this, &CMSServerWidget::SlotStopFailover);
    EndToolBar({m_pLockMenu, m_pAdvancedMenu}, mainWindow ? mainWindow : this);
}

void CMSServerWidget::BuildContextMenu()
{
    AddMenuEntry("tq_common_common_edit", m_pEditBtn);
    AddMenuEntry("tq_common_common_enable", m_pEnableItem);
    AddMenuEntry("tq_common_common_disable", m_pDisableItem);
    AddMenuEntry("tq_common_common_delete", m_pDeleteBtn);
    AddMenuEntry("tq_common_common_lock", m_pLockSelected);
    AddMenuEntry("tq_common_common_unlock", m_pUnlockSelected);
    m_pListView->AddContextMenuSeparator();
    m_pListView->AddContextMenuAction(GetTextIdByKey(QStringLiteral("desktop_add_desktop_shortcut")),
                                      SLOT(SlotAddListItemShortcut()), nullptr, m_createShortcut.get());
}

void CMSServerWidget::Retranslate()
{
    RetranslateToolBar();
    m_pLockMenu->SetElidedText(TranslateTextKey("tq_common_common_lock"));
    m_pLockSub->SetElidedText(TranslateTextKey("tq_common_common_lock"));
    m_pUnlockSub->SetElidedText(TranslateTextKey("tq_common_common_unlock"));
    m_pLockSelected->setText(TranslateTextKey("event_archive_lock_selected"));
    m_pLockAll->setText(TranslateTextKey("event_archive_lock_all"));
    m_pUnlockSelected->setText(TranslateTextKey("event_archive_unlock_selected"));
    m_pUnlockAll->setText(TranslateTextKey("event_archive_unlock_all"));
    m_pAdvancedMenu->SetElidedText(TranslateTextKey("menu_menu_advance"));
    m_pManualFailover->setText(TranslateTextKey("failover_manual_failover"));
    m_pStopFailover->setText(TranslateTextKey("failover_stop_failover"));
    m_pPage->Retranslate();
    m_pListView->RetranslateContextMenu();
}

void CMSServerWidget::HideMenus(QObject* pressed, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonPress)
        return;
    for (UlvoMenuButton* menu : {m_pAddMenu, m_pEnableMenu, m_pLockMenu, m_options.menu})
        if (menu != pressed)
            menu->HideMenu();
    if (m_pBatchWin)
        m_pBatchWin->HideEditMenu(pressed);
}

QList<int> CMSServerWidget::GetSelectedIds() const
{
    QList<int> ids;
    for (const QModelIndex& index : SelectedRows())
        ids.append(index.data(CMS_ROLE_ID).toInt());
    return ids;
}

void CMSServerWidget::SlotSelected()
{
    QList<CmsCommandRow> all, selected;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        all.append(CmsCommandRowFromIndex(m_pModel->index(row, 0)));
    for (const QModelIndex& index : SelectedRows())
        selected.append(CmsCommandRowFromIndex(index));
    m_commandStates = ComputeCmsCommandStates(all, selected);
    const CmsCommandStates& s = m_commandStates;
    m_pLockSub->setEnabled(s.lockSubMenus);
    m_pUnlockSub->setEnabled(s.lockSubMenus);
    m_pDisableItem->setEnabled(s.disable);
    m_pEnableItem->setEnabled(s.enableItem);
    m_pEnableMenu->setEnabled(s.enableMenu);
    m_pLockSelected->setEnabled(s.lockSelected);
    m_pUnlockSelected->setEnabled(s.unlockSelected);
    m_pLockMenu->setEnabled(s.lockMenu);
    m_pDeleteBtn->setEnabled(s.remove);
    m_pEditBtn->setEnabled(s.edit);
    m_pManualFailover->setEnabled(s.manualFailover);
    m_pStopFailover->setEnabled(s.stopFailover);
    m_pAdvancedMenu->setEnabled(s.advanced);
}

void CMSServerWidget::MarkActionRunning(const QString& action)
{
    const int bit = GetActionFlag(action);
    QModelIndexList rows;
    if (IsMenuAction(action)) {
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            rows.append(m_pModel->index(row, 0));
    } else {
        rows = SelectedRows();
    }
    for (const QModelIndex& index : rows) {
        const int flags = index.data(CMS_ROLE_STATUS_FLAGS).toInt() | bit;
        m_pModel->setData(index, flags, CMS_ROLE_STATUS_FLAGS);
        SetRecordFlags(index.data(CMS_ROLE_ID).toInt(), flags);
    }
    // A busy server's apps are dimmed at once.
    m_pAppIcons->UpdateForSelection(SelectedRows(), true);
}

void CMSServerWidget::SendServerAction(const QString& action)
{
    Json::Value params(Json::objectValue);
    if (!IsMenuAction(action)) {
        QStringList ids;
        for (int id : GetSelectedIds())
            ids << QString::number(id);
        params["slavehblist"] = ids.join(QLatin1Char(',')).toStdString();
    }
    MarkActionRunning(action);
    SendWebApi(QString::fromLatin1(kServerListApi), action, 1, 0, params,
               MakeCustomCallback(this, &CMSServerWidget::CmsWebApiCallback));
    SlotSelected();
}

void CMSServerWidget::CmsWebApiCallback(bool blSuccess, const Json::Value& reply)
{
    if (!blSuccess)
        emit SigUnmaskAll();
    CommandDone(blSuccess, reply, "Failed to update status");
}

void CMSServerWidget::SendFailoverAction(const QString& action, int hbId)
{
    Json::Value params(Json::objectValue);
    params["HbId"] = hbId;
    QModelIndex target;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->index(row, 0).data(CMS_ROLE_ID).toInt() == hbId)
            target = m_pModel->index(row, 0);
    if (target.isValid()) {
        m_pModel->setData(target, target.data(CMS_ROLE_STATUS_FLAGS).toInt() | GetActionFlag(action),
                          CMS_ROLE_STATUS_FLAGS);
        SetRecordFlags(hbId, target.data(CMS_ROLE_STATUS_FLAGS).toInt());
    }
    SendWebApi(QString::fromLatin1(kFailoverApi), action, 1, 0, params,
               MakeCustomCallback(this, &CMSServerWidget::FailoverCallback));
    SlotSelected();
}

void CMSServerWidget::SendFailoverAction(const QString& action)
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty())
        return;
    SendFailoverAction(action, rows.first().data(CMS_ROLE_ID).toInt());
}

void CMSServerWidget::FailoverCallback(bool blSuccess, const Json::Value& reply)
{
    emit SigWebapiBack();
    if (blSuccess)
        return;
    ShowMsgBox(this, GetText(GetReplyErrorTextId(reply)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    LoadServerList();
}

void CMSServerWidget::SlotDelete()
{
    bool failedOver = false;
    for (const QModelIndex& index : SelectedRows())
        failedOver = failedOver || IsRowFailedOver(index);
    if (failedOver) {
        OpenConfirm(TranslateTextKey("tq_common_delete_server"), TranslateTextKey("failover_confirm_stop_failover"),
                    TranslateTextKey("failover_confirm_stop_failover_will_delete_data"),
                    [this] { SendServerAction(QStringLiteral("Delete")); });
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("tq_centralized_msg_confirm_delete"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, [this] { SendServerAction(QStringLiteral("Delete")); });
}

void CMSServerWidget::SlotDisable()
{
    bool failedOver = false;
    for (const QModelIndex& index : SelectedRows())
        failedOver = failedOver || IsRowFailedOver(index);
    if (!failedOver) {
        SendServerAction(QStringLiteral("Disable"));
        return;
    }
    OpenConfirm(TranslateTextKey("tq_common_disable_server"), TranslateTextKey("failover_confirm_stop_failover"),
                TranslateTextKey("failover_confirm_stop_failover_will_delete_data"),
                [this] { SendServerAction(QStringLiteral("Disable")); });
}

void CMSServerWidget::SlotEnable()
{
    SendServerAction(QStringLiteral("Enable"));
}

void CMSServerWidget::SlotLockSelected()
{
    SendServerAction(QStringLiteral("Lock"));
}

void CMSServerWidget::SlotLockAll()
{
    SendServerAction(QStringLiteral("LockAll"));
}

void CMSServerWidget::SlotUnlockSelected()
{
    SendServerAction(QStringLiteral("Unlock"));
}

void CMSServerWidget::SlotUnlockAll()
{
    SendServerAction(QStringLiteral("UnlockAll"));
}

void CMSServerWidget::SlotStartFailover()
{
    SendFailoverAction(QStringLiteral("ManualFailover"));
}

void CMSServerWidget::SlotStopFailover()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const int status = rows.first().data(CMS_ROLE_STATUS).toInt();
    const int hbId = rows.first().data(CMS_ROLE_ID).toInt();
    OpenConfirm(TranslateTextKey("failover_stop_manual_failover"),
                GetStopFailoverText(status, rows.first().data(CMS_ROLE_PKG_STATUS).toInt()),
                GetStopFailoverCheckText(status),
                [this, hbId] { SendFailoverAction(QStringLiteral("ManualRestore"), hbId); });
}

void CMSServerWidget::SlotStopFailoverByLink(QString strHbId, int role)
{
    if (role != CMS_ROLE_LINK_STOP_FAILOVER)
        return;
    // The link names its own server: that one is restored, whatever else is selected.
    const int hbId = strHbId.toInt();
    OpenConfirm(TranslateTextKey("failover_stop_failover"), TranslateTextKey("failover_stop_failover_alert"),
                TranslateTextKey("tq_common_act_cant_revert_confirm"),
                [this, hbId] { SendFailoverAction(QStringLiteral("ManualRestore"), hbId); });
}

void CMSServerWidget::SlotUpdateSelectedStatus(QList<int> ids)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        const int id = index.data(CMS_ROLE_ID).toInt();
        if (ids.contains(id)) {
            m_pModel->setData(index, 32, CMS_ROLE_STATUS_FLAGS);
            SetRecordFlags(id, 32);
        }
    }
}
