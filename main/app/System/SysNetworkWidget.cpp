#include "main/app/System/SysNetworkWidget.h"

#include "gui/Grid/UlvoListView.h"
#include "main/app/System/NetInterfaceInfo.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/app/System/NetworkListDelegate.h"

#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

SysNetworkWidget::SysNetworkWidget(QWidget* parent) : QWidget(parent)
{
}

void SysNetworkWidget::InitTab()
{
    if (m_pListView)
        return;
    m_pListView = new UlvoListView(this);
    m_pModel = new QStandardItemModel(this);
    m_pDelegate = new NetworkListDelegate(this);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &SysNetworkWidget::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    m_pRefresh = new QTimer(this);
    m_pRefresh->setInterval(kRefreshMs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pListView);
    m_pListView->hide();
    m_pHelper = new HollexNetSettingHelper(this, m_pModel);
    connect(m_pRefresh, &QTimer::timeout, m_pHelper, &HollexNetSettingHelper::SlotLoadNetWork);
    connect(m_pHelper, &NetSettingHelper::SigLoadNetworkDone, this, &SysNetworkWidget::SlotLoadNetWorkDone);
    m_pHelper->SlotLoadNetWork();
    m_pRefresh->start();
}

void SysNetworkWidget::SlotLoadNetWorkDone()
{
    m_pListView->show();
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

void SysNetworkWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blLoading && !m_blMasked) {
        m_blMasked = true;
        emit SigMask(false);
    }
}
