#include "main/app/Door/ControllerTab/DoorDiscoverWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kSearchApi = "ULVO.Tarnwatch.AxisAcsCtrler.Search";

struct Column
{
    const char* key;
    int header;
    int width;
};
const Column kColumns[] = {
    {"vendor", 757, 170}, {"model", 745, 170}, {"ip", 3534, 151}, {"port", 749, 74}, {"mac", 743, 208}};
} // namespace

DoorDiscoverWidget::DoorDiscoverWidget() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(838, 574);
    SetTitle(GetText(383));
    GetContentWidget()->setContentsMargins(16, 0, 16, 0);

    auto* body = new QWidget(GetContentWidget());
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addStretch(1);
    m_pFilter = new UlvoFilterTextBar(body);
    filterRow->addWidget(m_pFilter);
    layout->addLayout(filterRow);
    layout->addSpacing(9);

    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    for (int col = 0; col < COL_COUNT; ++col)
        m_pModel->setHeaderData(col, Qt::Horizontal, GetText(kColumns[col].header));
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setFilterKeyColumn(-1);
    m_pTable = new UlvoTable(body);
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->setModel(m_pProxy);
    m_pTable->SetSortingEnabled(true, Qt::DisplayRole);
    for (int col = 0; col < COL_COUNT; ++col)
        m_pTable->SetColumnWidth(col, kColumns[col].width);
    layout->addWidget(m_pTable, 1);
    AddContentWidget(body);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    AddRight(BOTTOM_BAR_SEARCH);
    GetBottomBar()->RetranslateButtons();
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);

    m_pPoll = new QTimer(this);
    m_pPoll->setSingleShot(true);
    m_pPoll->setInterval(1000);
    connect(m_pPoll, &QTimer::timeout, this, &DoorDiscoverWidget::RequestSearchInfo);

    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    // The choice is read before the window goes: closing deletes the table it is read from.
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, [this] {
        SlotSendControllerInfo();
        close();
    });
    connect(GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &DoorDiscoverWidget::SlotSearch);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(m_pTable, &UlvoTable::SigSelected, this, &DoorDiscoverWidget::SlotEnableOkButton);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, [this] {
        SlotSendControllerInfo();
        close();
    });
    connect(m_pFilter, &QLineEdit::textChanged, this, &DoorDiscoverWidget::SlotFilterText);
}

void DoorDiscoverWidget::SetPollInterval(int ms)
{
    m_pPoll->setInterval(ms);
}

bool DoorDiscoverWidget::IsPolling() const
{
    return m_pPoll->isActive();
}

void DoorDiscoverWidget::SlotSearch()
{
    m_pPoll->stop();
    m_pModel->removeRows(0, m_pModel->rowCount());
    GetBottomBar()->ShowStatusByCode(STATUS_SEARCHING);
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    Json::Value params(Json::objectValue);
    params["action"] = "Start";
    SendWebApi(
        QLatin1String(kSearchApi), QStringLiteral("Start"), 1, GetHbIdByWidget(this), params,
        UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorDiscoverWidget>(this, &DoorDiscoverWidget::StartCallback)));
}

void DoorDiscoverWidget::StartCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        EndSearch();
        return;
    }
    m_nTaskId = GetJsonIntInRange(data, "pid", 0);
    RequestSearchInfo();
}

void DoorDiscoverWidget::RequestSearchInfo()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_nTaskId;
    params["offset"] = m_pModel->rowCount();
    SendWebApi(
        QLatin1String(kSearchApi), QStringLiteral("InfoGet"), 1, GetHbIdByWidget(this), params,
        UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorDiscoverWidget>(this, &DoorDiscoverWidget::GetCallback)));
}

void DoorDiscoverWidget::GetCallback(bool ok, const Json::Value& data)
{
    if (!ok) {
        EndSearch();
        return;
    }
    const Json::Value& found = data["ctrlers"];
    if (found.isArray()) {
        for (const Json::Value& ctrler : found) {
            const QVariantMap values = ToQVariant(ctrler).toMap();
            QList<QStandardItem*> row;
            for (const Column& column : kColumns) {
                auto* item = new QStandardItem(values.value(QLatin1String(column.key)).toString());
                item->setTextAlignment(Qt::AlignCenter);
                item->setEditable(false);
                row << item;
            }
            m_pModel->appendRow(row);
        }
    }
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_DEBUG2, "searching door controller, found: %d", m_pModel->rowCount());
    if (GetJsonBool(data, "alive", false)) {
        m_pPoll->start();
        return;
    }
    EndSearch();
}

void DoorDiscoverWidget::EndSearch()
{
    GetBottomBar()->ClearStatusAfter(0);
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
}

void DoorDiscoverWidget::SlotEnableOkButton()
{
    GetButton(BOTTOM_BAR_OK)->setEnabled(true);
}

void DoorDiscoverWidget::SlotFilterText(QString strKeyword)
{
    m_pProxy->setFilterFixedString(strKeyword);
}

void DoorDiscoverWidget::SlotSendControllerInfo()
{
    const QModelIndexList selected =
        m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty() || !selected.first().isValid())
        return;
    const QModelIndex index = selected.first();
    const QString ip = index.sibling(index.row(), COL_IP).data(Qt::DisplayRole).toString();
    const int port = index.sibling(index.row(), COL_PORT).data(Qt::DisplayRole).toInt();
    emit SigSelectedController(ip, port);
}
