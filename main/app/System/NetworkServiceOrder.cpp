#include "main/app/System/NetworkServiceOrder.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/System/NetSettingHelper.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

QStandardItem* CentredItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::Alignment(kCentred));
    return item;
}
} // namespace

QString MakeOrderInterfaceName(const QString& ifname, int interfaceCount)
{
    if (interfaceCount <= 1)
        return TranslateTextKey("viewdeck_tcpip_lan");
    const QString part = ifname.section(QLatin1Char('.'), 0, 0);
    const int eth = part.indexOf(QLatin1String("eth"));
    const QString digits = eth >= 0 ? part.mid(eth + 3) : part.mid(2);
    bool ok = false;
    int number = digits.toInt(&ok, 10);
    if (!ok)
        number = 0;
    return QStringLiteral("LAN %1").arg(number + 1);
}

NetworkServiceOrder::NetworkServiceOrder(int interfaceCount, NetSettingHelper* helper)
    : UlvoWindow(Json::Value()), m_nInterfaceCount(interfaceCount), m_pHelper(helper)
{
    SetTitle(TranslateTextKey("system_route_gateway_order"));
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x08);
    setMinimumSize(400, 350);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &NetworkServiceOrder::SlotCheckBeforeClose);
    if (m_pHelper)
        connect(m_pHelper, &NetSettingHelper::SigLoadNetworkOrderDone, this, &NetworkServiceOrder::SlotLoadDone);
    if (QLayout* body = GetBodyWidget()->layout())
        body->setContentsMargins(20, 0, 20, 0);
    CreateButtonBar();
    CreateTable();
    CreateLayout();
    CreateButtons();
    SlotLoad();
}

void NetworkServiceOrder::CreateButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(GetContentWidget());
    m_pUp = new UlvoShadowButton(TranslateTextKey("tq_common_common_move_up"), m_pButtonBar);
    m_pDown = new UlvoShadowButton(TranslateTextKey("tq_common_common_move_down"), m_pButtonBar);
    m_pUp->setEnabled(false);
    m_pDown->setEnabled(false);
    m_pButtonBar->AddLeft(m_pUp);
    m_pButtonBar->AddLeft(m_pDown);
    m_pIpType = new UlvoComboBox(m_pButtonBar);
    m_pIpType->setFixedWidth(214);
    m_pIpType->addItem(QStringLiteral("IPv4"), QStringLiteral("ipv4"));
    m_pButtonBar->AddRight(m_pIpType);
    connect(m_pUp, &QAbstractButton::clicked, this, &NetworkServiceOrder::SlotMoveUp);
    connect(m_pDown, &QAbstractButton::clicked, this, &NetworkServiceOrder::SlotMoveDown);
    connect(m_pIpType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NetworkServiceOrder::SlotLoad);
}

void NetworkServiceOrder::CreateTable()
{
    m_pTable = new UlvoTable(GetContentWidget());
    m_pModel = new QStandardItemModel(0, COL_COUNT, m_pTable);
    m_pModel->setHorizontalHeaderLabels(
        {TranslateTextKey("system_interface"), TranslateTextKey("system_route_gateway")});
    m_pTable->setModel(m_pModel);
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The menu entries press the buttons, so they run the same moves and follow their enabled state.
    m_pTable->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_move_up")), SIGNAL(clicked()), m_pUp,
                                   m_pUp);
    m_pTable->AddContextMenuAction(GetTextIdByKey(QStringLiteral("tq_common_common_move_down")), SIGNAL(clicked()),
                                   m_pDown, m_pDown);
    connect(m_pTable, &UlvoTable::SigSelected, this, &NetworkServiceOrder::SlotUpdateBtnStatus);
    // Moves and keys change the selection too; the buttons follow every change.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NetworkServiceOrder::SlotUpdateBtnStatus);
    m_pTable->setColumnHidden(COL_PRIORITY, true);
    m_pTable->setColumnHidden(COL_IFNAME, true);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->setSortingEnabled(false);
}

void NetworkServiceOrder::CreateLayout()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pTable);
    AddContentLayout(layout);
}

void NetworkServiceOrder::CreateButtons()
{
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked, this, &NetworkServiceOrder::SlotCheckBeforeClose);
    connect(GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &NetworkServiceOrder::SlotSave);
}

void NetworkServiceOrder::SlotLoad()
{
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    MaskParentWindow(this, false);
    if (m_pHelper)
        m_pHelper->LoadNetworkOrder(m_pIpType->currentData().toString());
}

void NetworkServiceOrder::SlotLoadDone(QList<NetOrderData> OrderList, QString strErrorMsg)
{
    if (strErrorMsg.isEmpty()) {
        // Equal priorities keep the order of the reply.
        std::stable_sort(OrderList.begin(), OrderList.end(),
                         [](const NetOrderData& a, const NetOrderData& b) { return a.priority < b.priority; });
        FillOrderTable(OrderList);
    } else {
        ShowMsgBox(this, strErrorMsg.toHtmlEscaped(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    GetBottomBar()->ClearStatusAfter(0);
    UnmaskParentWindow(this);
}

void NetworkServiceOrder::FillOrderTable(const QList<NetOrderData>& list)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const NetOrderData& entry : list) {
        auto* priority = new QStandardItem;
        priority->setData(entry.priority, Qt::DisplayRole);
        m_pModel->appendRow({CentredItem(MakeOrderInterfaceName(entry.ifname, m_nInterfaceCount)),
                             CentredItem(entry.gateway), priority, new QStandardItem(entry.ifname)});
    }
    SlotUpdateBtnStatus();
}

bool NetworkServiceOrder::IsOrderChanged() const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        bool ok = false;
        const int priority = m_pModel->item(row, COL_PRIORITY)->text().toInt(&ok, 10);
        if (!ok || priority != row)
            return true;
    }
    return false;
}

void NetworkServiceOrder::MoveSelectedRow(bool down)
{
    const int row = m_pTable->GetSelectedRow();
    const int target = down ? row + 1 : row - 1;
    if (row < 0 || target < 0 || target >= m_pModel->rowCount())
        return;
    const QList<QStandardItem*> items = m_pModel->takeRow(row);
    m_pModel->insertRow(target, items);
    m_pTable->selectRow(target);
}

void NetworkServiceOrder::SlotMoveUp()
{
    MoveSelectedRow(false);
}

void NetworkServiceOrder::SlotMoveDown()
{
    MoveSelectedRow(true);
}

void NetworkServiceOrder::SlotUpdateBtnStatus()
{
    const bool selected = m_pTable->selectionModel() && m_pTable->selectionModel()->hasSelection();
    m_pUp->setEnabled(selected);
    m_pDown->setEnabled(selected);
}

void NetworkServiceOrder::SlotSave()
{
    if (m_pModel->rowCount() == 0) {
        GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!IsOrderChanged()) {
        close();
        return;
    }
    Json::Value params(Json::objectValue);
    params["iptype"] = m_pIpType->currentData().toString().toStdString();
    params["ifnames"] = Json::Value(Json::arrayValue);
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        params["ifnames"].append(m_pModel->item(row, COL_IFNAME)->text().toStdString());
    GetBottomBar()->ShowStatusByCode(STATUS_SAVING);
    MaskParentWindow(this, false);
    SendWebApi(QStringLiteral("ULVO.Core.Network.Router.Gateway.List"), QStringLiteral("set"), 1, 0, params,
               MakeCustomCallback(this, &NetworkServiceOrder::SaveCallBack));
}

void NetworkServiceOrder::SaveCallBack(bool ok, const Json::Value& data)
{
    if (ok) {
        close();
        return;
    }
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Send webapi failed");
    GetBottomBar()->ClearStatusAfter(0);
    UnmaskParentWindow(this);
    ShowMsgBox(this, GetErrorMsg(data).toHtmlEscaped(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void NetworkServiceOrder::SlotCheckBeforeClose()
{
    if (!IsOrderChanged()) {
        close();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, 1);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
