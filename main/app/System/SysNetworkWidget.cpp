#include "main/app/System/SysNetworkWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/NetworkEditWindow.h"
#include "main/app/System/NetworkListDelegate.h"
#include "main/app/System/NetworkServiceOrder.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

SysNetworkWidget::SysNetworkWidget(QWidget* parent) : QWidget(parent) {}

void SysNetworkWidget::InitTab()
{
    if (m_pListView)
        return;
    CreateButtonBar();
    CreateListView();
    m_pRefresh = new QTimer(this);
    m_pRefresh->setInterval(kRefreshMs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pListView);
    m_pButtonBar->hide();
    m_pListView->hide();
    m_pHelper = new HollexNetSettingHelper(this, m_pModel);
    connect(m_pRefresh, &QTimer::timeout, m_pHelper, &HollexNetSettingHelper::SlotLoadNetWork);
    connect(m_pHelper, &NetSettingHelper::SigLoadNetworkDone, this, &SysNetworkWidget::SlotLoadNetWorkDone);
    m_pHelper->SlotLoadNetWork();
    // The list is kept current for the window's life, on the other tabs too, so that it is up
    // to date whenever the tab is brought forward; only an open editor holds it.
    m_pRefresh->start();
    RetranslateTab();
}

void SysNetworkWidget::CreateButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(this);
    m_pEdit = new UlvoShadowButton(m_pButtonBar);
    m_pManage = new UlvoMenuButton(m_pButtonBar);
    m_pServiceOrder = new QPushButton(this);
    m_pManage->InitMenu({m_pServiceOrder}, this);
    m_pButtonBar->AddLeft(m_pEdit);
    m_pButtonBar->AddLeft(m_pManage);
    // The bar's first button keeps the list's 12 px from the tab's edge, as in the other lists.
    SetLayoutLeftMargin(m_pButtonBar, 12);
    m_pEdit->setEnabled(false);
    connect(m_pEdit, &QAbstractButton::clicked, this, &SysNetworkWidget::SlotEditNetwork);
    connect(m_pServiceOrder, &QAbstractButton::clicked, this, &SysNetworkWidget::SlotEditServiceOrder);
}

void SysNetworkWidget::CreateListView()
{
    m_pListView = new UlvoListView(this);
    m_pModel = new QStandardItemModel(this);
    m_pDelegate = new NetworkListDelegate(this);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &SysNetworkWidget::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    connect(m_pListView, &UlvoListView::SigSelected, this, &SysNetworkWidget::SlotUpdateBtnStatus);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SysNetworkWidget::SlotUpdateBtnStatus);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &SysNetworkWidget::SlotEditNetwork);
    // The entry presses the Edit button, so it follows the button's enabled state.
    m_pListView->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_edit")), SIGNAL(clicked()),
                                      m_pEdit, m_pEdit);
}

void SysNetworkWidget::RetranslateTab()
{
    m_pEdit->SetElidedText(TranslateTextKey("tq_common_common_edit"));
    m_pManage->SetElidedText(TranslateTextKey("camera_camera_mgr"));
    m_pServiceOrder->setText(TranslateTextKey("system_route_gateway_order"));
    m_pListView->RetranslateContextMenu();
}

void SysNetworkWidget::SlotLoadNetWorkDone()
{
    m_pButtonBar->show();
    m_pListView->show();
    SlotUpdateBtnStatus();
    m_blLoading = false;
    // Every refresh ends here; only the mask this tab raised comes down, not another tab's.
    if (m_blMasked) {
        m_blMasked = false;
        emit SigUnmask();
    }
}

void SysNetworkWidget::SlotToggleExpList(QModelIndex Index)
{
    QStandardItem* item = m_pModel->item(Index.row());
    if (!item)
        return;
    item->setData(!item->data(NET_ROLE_EXPANDED).toBool(), NET_ROLE_EXPANDED);
    m_pListView->RefreshLayout();
}

void SysNetworkWidget::SlotUpdateBtnStatus()
{
    QItemSelectionModel* selection = m_pListView->selectionModel();
    m_pEdit->setEnabled(selection && selection->selectedIndexes().size() == 1);
}

void SysNetworkWidget::SlotEditNetwork()
{
    if (!m_pEdit->isEnabled()) {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Couldn't edit when edit button is disabled");
        return;
    }
    auto* editor = new NetworkEditWindow(m_pListView->currentIndex(), m_pHelper);
    // The list stays as it is while the editor is open and takes up its cycle when it closes.
    connect(editor, &UlvoBaseWindow::SigClose, m_pRefresh, qOverload<>(&QTimer::start));
    m_pRefresh->stop();
    editor->SetParentAppWin(GetParentBaseWin(this));
    OpenDesktopWinOver(editor, this);
}

void SysNetworkWidget::SlotEditServiceOrder()
{
    m_pManage->HideMenu();
    auto* order = new NetworkServiceOrder(m_pModel->rowCount(), m_pHelper);
    order->SetParentAppWin(GetParentBaseWin(this));
    OpenDesktopWinOver(order, this);
}

void SysNetworkWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blLoading && !m_blMasked) {
        m_blMasked = true;
        emit SigMask(false);
    }
}
