#include "main/app/Viewdeck/VdSearchWindow.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Models/ViewdeckUtils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* const kSearchApi = "ULVO.Tarnwatch.Viewdeck.Search";
constexpr int kSortRole = 256;
const char* const kGrey = "#A8ABAD";

QStandardItem* Cell(const QString& text, const QString& sortKey, const QString& toolTip)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, kSortRole);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    if (!toolTip.isEmpty())
        item->setToolTip(toolTip);
    return item;
}
} // namespace

VdSearchDelegate::VdSearchDelegate(QTableView* view, ViewdeckController* controller)
    : UlvoGridDelegate(view, view), m_pController(controller)
{
}

bool VdSearchDelegate::IsGreyRow(const QModelIndex& index) const
{
    auto cell = [&](int column) { return index.sibling(index.row(), column).data(Qt::DisplayRole).toString(); };
    if (cell(VdSearchWindow::COL_LOCK) == QLatin1String("1"))
        return true;
    if (m_pController && m_pController->HasMacAddr(cell(VdSearchWindow::COL_MAC)))
        return true;
    return !IsVdVersionCompatible(cell(VdSearchWindow::COL_MODEL), cell(VdSearchWindow::COL_VERSION), QString());
}

void VdSearchDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const int column = index.column();
    if (column < VdSearchWindow::COL_LOCK || column > VdSearchWindow::COL_MODEL)
        return;
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (column == VdSearchWindow::COL_LOCK) {
        if (text != QLatin1String("1"))
            return;
        QPixmap icon;
        LoadCachedPixmap(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_thumb_lock.png")), icon);
        if (icon.isNull())
            return;
        QRect target(QPoint(0, 0), icon.size() / qMax(1, GetImageScale()));
        target.moveCenter(rect.center());
        painter->drawPixmap(target, icon);
        return;
    }
    if (IsGreyRow(index))
        SetPainterPenColor(painter, QColor(QLatin1String(kGrey)));
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, Qt::AlignCenter, shown);
}

VdSearchWindow::VdSearchWindow(QObject* controller)
    : UlvoWindow(Json::Value()), m_pController(qobject_cast<ViewdeckController*>(controller))
{
    qRegisterMetaType<VD_INFO>("VD_INFO");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(838, 550);
    SetTitle(GetTextByKey(QStringLiteral("viewdeck_vd_search_result")));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);

    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    const char* headers[COL_COUNT] = {nullptr,
                                      "camera_camera_attr_name",
                                      "tq_common_ip_address_header",
                                      "camera_camera_attr_mac",
                                      "viewdeck_vd_version",
                                      "viewdeck_vd_model"};
    for (int column = 0; column < COL_COUNT; ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal,
                                headers[column] ? GetTextByKey(QLatin1String(headers[column])) : QString());

    auto* page = new QWidget(GetContentWidget());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 0, 12, 0);
    column->setSpacing(0);
    auto* bar = new UlvoButtonBar(page);
    m_pFilter = new UlvoFilterTextBar(bar);
    bar->AddRight(m_pFilter);
    column->addWidget(bar);

    auto* stackHost = new QWidget(page);
    m_pStack = new QStackedLayout(stackHost);
    m_pTable = new UlvoTable(stackHost);
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->SetSortingEnabled(true, kSortRole);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->horizontalHeader()->setSortIndicatorShown(false);
    m_pTable->SetupHeaderResize(true, {COL_LOCK});
    m_pTable->SetColumnWidth(COL_LOCK, 45);
    const int stretches[] = {0, 130, 155, 195, 130, 145};
    for (int c = COL_NAME; c < COL_COUNT; ++c)
        m_pTable->SetColumnStretch(c, stretches[c]);
    m_pTable->setItemDelegate(new VdSearchDelegate(m_pTable, m_pController));
    if (UlvoProxyModel* proxy = m_pTable->GetProxyModel()) {
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy->setFilterKeyColumn(-1);
    }
    m_pHint = new UlvoHintPanel(stackHost);
    m_pHint->SetHint(GetTextByKey(QStringLiteral("viewdeck_no_vd_found")), 1);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    column->addWidget(stackHost, 1);
    AddContentWidget(page);

    UlvoBottomBar* bottom = GetBottomBar();
    bottom->AddRight(BOTTOM_BAR_CANCEL);
    bottom->AddRight(BOTTOM_BAR_OK);
    bottom->AddRight(BOTTOM_BAR_SEARCH);
    bottom->RetranslateButtons();
    bottom->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    connect(bottom->GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &VdSearchWindow::SlotStartVdSearch);
    connect(bottom->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &VdSearchWindow::SlotVdSelected);
    connect(bottom->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);

    m_pPollTimer = new QTimer(this);
    m_pPollTimer->setInterval(kPollIntervalMs);
    connect(m_pPollTimer, &QTimer::timeout, this, &VdSearchWindow::SlotPollingSearchResult);
    connect(m_pFilter, &QLineEdit::textChanged, this, &VdSearchWindow::SlotFilterResult);
    connect(m_pTable, &QAbstractItemView::clicked, this, &VdSearchWindow::SlotUpdateUi);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &VdSearchWindow::SlotVdSelected);
    SlotStartVdSearch();
}

VdSearchWindow::~VdSearchWindow()
{
    SlotStopVdSearch();
}

int VdSearchWindow::ServerId() const
{
    return m_pController ? m_pController->GetHbId() : 0;
}

void VdSearchWindow::Send(const QString& method, const Json::Value& params, UlvoNetworkCallbackPtr callback)
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = SendWebApi(QLatin1String(kSearchApi), method, 1, ServerId(), params, callback);
}

void VdSearchWindow::SlotStartVdSearch()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = 0;
    m_nOffset = 0;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_results.clear();
    GetBottomBar()->ShowStatusByCode(STATUS_SEARCHING);
    GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    Send(QStringLiteral("Start"), Json::Value(), MakeCustomCallback(this, &VdSearchWindow::StartSearchCallback));
}

void VdSearchWindow::StartSearchCallback(bool ok, const Json::Value& data)
{
    m_nReqId = 0;
    if (!ok) {
        ShowErrorMsgBox(this, data);
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to start vd search.");
        // Without this the window would stay "Searching..." with Search disabled for good.
        GetBottomBar()->ClearStatusAfter(0);
        GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
        UpdatePage();
        return;
    }
    QTimer::singleShot(kSearchDurationMs, this, &VdSearchWindow::SlotStopVdSearch);
    SlotPollingSearchResult();
    m_pPollTimer->start();
    UpdateOkButton();
    UpdatePage();
}

void VdSearchWindow::SlotPollingSearchResult()
{
    Json::Value params(Json::objectValue);
    params["offset"] = m_nOffset;
    Send(QStringLiteral("InfoGet"), params, MakeCustomCallback(this, &VdSearchWindow::PollingSearchCallback));
}

void VdSearchWindow::PollingSearchCallback(bool ok, const Json::Value& data)
{
    m_nReqId = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to polling vd search result.");
        return;
    }
    if (!data.isObject() || !data.isMember("vdList"))
        return;
    const Json::Value& list = data["vdList"];
    if (!list.isArray())
        return;
    for (const Json::Value& element : list)
        ParseSearchResult(element);
    m_nOffset += int(list.size());
    UpdatePage();
}

void VdSearchWindow::ParseSearchResult(const Json::Value& element)
{
    const VD_INFO info = ParseVdInfo(element);
    m_results.append(info);
    AddResultRow(info);
}

QString VdSearchWindow::MakeResultToolTip(const VD_INFO& info) const
{
    const QString key = VdRefusalKey(info, m_pController);
    return key.isEmpty() ? QString() : GetTextByKey(key);
}

void VdSearchWindow::AddResultRow(const VD_INFO& info)
{
    const QString tip = MakeResultToolTip(info);
    auto text = [&](const char* key) { return info.value(QLatin1String(key)).toString(); };
    const QString lock = info.value(QStringLiteral("lock")).toBool() ? QStringLiteral("1") : QStringLiteral("0");
    m_pModel->appendRow({Cell(lock, lock, tip), Cell(text("name"), text("name"), tip),
                         Cell(text("ip"), PadIpv4Address(text("ip")), tip), Cell(text("mac"), text("mac"), tip),
                         Cell(text("version"), text("version"), tip), Cell(text("platform"), text("platform"), tip)});
}

void VdSearchWindow::SlotStopVdSearch()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = 0;
    m_pPollTimer->stop();
    Send(QStringLiteral("Stop"), Json::Value(), MakeCustomCallback(this, &VdSearchWindow::StopSearchCallback));
}

void VdSearchWindow::StopSearchCallback(bool)
{
    m_nReqId = 0;
    GetBottomBar()->ClearStatusAfter(0);
    GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
    UpdateOkButton();
    UpdatePage();
}

bool VdSearchWindow::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void VdSearchWindow::UpdatePage()
{
    const bool idle = !m_pPollTimer->isActive();
    const bool empty = m_pTable->model()->rowCount() == 0;
    m_pStack->setCurrentWidget(idle && empty ? static_cast<QWidget*>(m_pHint) : m_pTable);
}

void VdSearchWindow::UpdateOkButton()
{
    GetBottomBar()->GetButton(BOTTOM_BAR_OK)->setEnabled(m_pTable->GetSelectedRow() >= 0);
}

void VdSearchWindow::SlotUpdateUi()
{
    UpdateOkButton();
    UpdatePage();
}

void VdSearchWindow::SlotFilterResult()
{
    auto* proxy = qobject_cast<UlvoProxyModel*>(m_pTable->model());
    if (!proxy) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to cast UlvoProxyModel!");
        return;
    }
    proxy->SetFilterText(m_pFilter->text());
    UpdateOkButton();
    UpdatePage();
}

void VdSearchWindow::SlotVdSelected()
{
    const QModelIndexList rows =
        m_pTable->selectionModel() ? m_pTable->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty())
        return;
    auto* proxy = qobject_cast<UlvoProxyModel*>(m_pTable->model());
    if (!proxy) {
        ULVO_LOG(DebugLogger::VD, DebugLogger::LOG_ERROR, "Failed to cast UlvoProxyModel!");
        return;
    }
    const QModelIndex source = proxy->mapToSource(rows.first());
    const QString mac = m_pModel->index(source.row(), COL_MAC).data(Qt::DisplayRole).toString();
    for (const VD_INFO& info : m_results) {
        if (info.value(QStringLiteral("mac")).toString() != mac)
            continue;
        const QString refusal = MakeResultToolTip(info);
        if (!refusal.isEmpty()) {
            UlvoMsgWidget::ShowMsgBox(this, refusal, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            return;
        }
        emit SigVdSelected(info);
        close();
        return;
    }
}
