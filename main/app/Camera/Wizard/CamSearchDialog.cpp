#include "main/app/Camera/Wizard/CamSearchDialog.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#define SEARCH_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const char kSearchApi[] = "ULVO.Tarnwatch.Camera.Search";
constexpr int kSearchPollMs = 1000;
constexpr int kHintInfoIcon = 1;
constexpr int kDefaultPort = 80;
constexpr int kStatusSearching = 515;

QString TextMember(const Json::Value& camera, const char* key)
{
    const Json::Value& value = camera[key];
    return value.isString() ? QString::fromStdString(value.asString()) : QStringLiteral("N/A");
}

QStandardItem* Cell(const QString& text, const QVariant& sortValue)
{
    auto* item = new QStandardItem(text);
    item->setData(sortValue, Qt::UserRole);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}
} // namespace

UlvoCamSearchTab::UlvoCamSearchTab(QWidget* parent) : UlvoTabWidget(parent, true)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    BuildPage(tabs[TAB_SUPPORTED], "camera_camera_protocol_upnp");
    BuildPage(tabs[TAB_ONVIF], "camera_camera_protocol_onvif");
    connect(this, &UlvoTabWidget::SigKeywordChanged, this, &UlvoCamSearchTab::SlotFilterResult);
    connect(this, &UlvoCamSearchTab::SigStartSearch, this, &UlvoCamSearchTab::SlotCheckShowEmptyStyle);
    connect(this, &UlvoCamSearchTab::SigFinishSearch, this, &UlvoCamSearchTab::SlotCheckShowEmptyStyle);
}

UlvoCamSearchTab::~UlvoCamSearchTab()
{
    CancelRequest();
}

void UlvoCamSearchTab::BuildPage(Page& tab, const char* titleKey)
{
    tab.page = new QWidget(this);
    tab.page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* column = new QVBoxLayout(tab.page);
    column->setContentsMargins(0, 0, 0, 0);
    tab.stack = new QStackedLayout;
    column->addLayout(tab.stack);
    tab.table = new UlvoTable(tab.page);
    tab.hint = new UlvoHintPanel(tab.page);
    tab.hint->SetHint(TranslateTextKey("camera_no_cam_found"), kHintInfoIcon);
    tab.stack->addWidget(tab.table);
    tab.stack->addWidget(tab.hint);

    tab.model = new QStandardItemModel(0, COLUMN_COUNT, tab.table);
    const char* const headers[COLUMN_COUNT] = {"camera_camera_attr_vendor", "camera_camera_attr_model_name",
                                               "tq_common_ip_address_header", "tq_common_port",
                                               "camera_camera_attr_mac"};
    for (int column = 0; column < COLUMN_COUNT; ++column)
        tab.model->setHeaderData(column, Qt::Horizontal, TranslateTextKey(headers[column]));
    tab.table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tab.table->horizontalHeader()->setSectionsClickable(true);
    tab.table->setModel(tab.model);
    // Puts the table's sort and filter proxy over the model.
    tab.table->SetSortingEnabled(true, Qt::UserRole);
    tab.table->SetItemDelegate(new UlvoTableDelegate(tab.table));
    tab.table->SetupHeaderResize(true, {});
    const int stretches[COLUMN_COUNT] = {180, 180, 160, 80, 220};
    for (int column = 0; column < COLUMN_COUNT; ++column)
        tab.table->SetColumnStretch(column, stretches[column]);
    addTab(tab.page, TranslateTextKey(titleKey));
}

void UlvoCamSearchTab::CancelRequest()
{
    if (reqId > 0)
        AbortReq(reqId);
    reqId = 0;
}

void UlvoCamSearchTab::SlotRefresh()
{
    pid = -1;
    total = 0;
    ++searchRound;
    for (Page& tab : tabs)
        tab.model->removeRows(0, tab.model->rowCount());
    CancelRequest();
    reqId = SendWebApi(QLatin1String(kSearchApi), QStringLiteral("Start"), 1, 0, Json::Value(), DestructiblePtr(),
                       MakeCustomCallback(this, &UlvoCamSearchTab::StartCallback));
    searching = true;
    emit SigStartSearch();
}

void UlvoCamSearchTab::EndSearch(bool failed)
{
    searching = false;
    pid = 0;
    total = 0;
    emit SigFinishSearch();
    if (failed)
        ShowMsgBox(this, TranslateTextKey("camera_camera_autosearch_fail_msg"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void UlvoCamSearchTab::StartCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    if (!success) {
        EndSearch(true);
        return;
    }
    pid = GetJsonIntInRange(data, "pid", 0);
    total = 0;
    if (pid == 0) {
        EndSearch(true);
        return;
    }
    SlotFetchCameraInfo();
}

void UlvoCamSearchTab::SlotFetchCameraInfo()
{
    Json::Value params(Json::objectValue);
    params["pid"] = pid;
    params["offset"] = total;
    reqId = SendWebApi(QLatin1String(kSearchApi), QStringLiteral("GetInfo"), 1, 0, params, DestructiblePtr(),
                       MakeCustomCallback(this, &UlvoCamSearchTab::InfoCallback));
}

void UlvoCamSearchTab::InfoCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    reqId = 0;
    if (!success) {
        EndSearch(true);
        return;
    }
    SetupContent(data);
}

void UlvoCamSearchTab::SetupContent(const Json::Value& data)
{
    if (data.isObject() && data.isMember("camList") && data.isMember("searchStatus")) {
        const Json::Value& list = data["camList"];
        if (list.isArray()) {
            for (const Json::Value& camera : list)
                AddRow(camera);
            total += int(list.size());
        }
        const bool still = data["searchStatus"].isBool() && data["searchStatus"].asBool();
        if (!still)
            EndSearch(false);
    } else {
        SEARCH_LOG(LOG_INFO, "Invalid json response:\n%s", Json::FastWriter().write(data).c_str());
    }
    if (!searching)
        return;
    // A poll scheduled for this search does not run once another search started.
    const int round = searchRound;
    QPointer<UlvoCamSearchTab> self(this);
    QTimer::singleShot(kSearchPollMs, this, [self, round] {
        if (self && self->searching && self->searchRound == round && self->reqId == 0)
            self->SlotFetchCameraInfo();
    });
}

void UlvoCamSearchTab::AddRow(const Json::Value& camera)
{
    if (!camera.isObject())
        return;
    const QString model = TextMember(camera, "model");
    const QString vendor = TextMember(camera, "vendor");
    const QString mac = TextMember(camera, "mac");
    const QString ip = TextMember(camera, "ip");
    const int port = IntInRange(camera["port"], 0);
    QStandardItemModel* model_ = tabs[vendor == QLatin1String("ONVIF") ? TAB_ONVIF : TAB_SUPPORTED].model;
    const bool validPort = port >= 1 && port <= 65535;
    model_->appendRow({Cell(vendor, vendor), Cell(model.isEmpty() ? QStringLiteral("N/A") : model, model),
                       Cell(ip, PadIpv4Address(ip)),
                       Cell(validPort ? QString::number(port) : QStringLiteral("N/A"), QString::asprintf("%06d", port)),
                       Cell(mac, mac)});
}

bool UlvoCamSearchTab::IsHintShown(int tab) const
{
    return tab >= 0 && tab < TAB_COUNT && tabs[tab].stack->currentWidget() == tabs[tab].hint;
}

void UlvoCamSearchTab::SlotCheckShowEmptyStyle()
{
    for (Page& tab : tabs) {
        const QAbstractItemModel* shown = tab.table->model();
        const bool rows = shown && shown->rowCount() > 0;
        tab.stack->setCurrentWidget(rows || searching ? static_cast<QWidget*>(tab.table) : tab.hint);
    }
}

void UlvoCamSearchTab::SlotFilterResult(const QString& strKeyword)
{
    for (Page& tab : tabs) {
        if (UlvoProxyModel* proxy = tab.table->GetProxyModel())
            proxy->SetFilterText(strKeyword);
    }
    SlotCheckShowEmptyStyle();
}

UlvoTable* UlvoCamSearchTab::GetCurrentView() const
{
    const int current = currentIndex();
    return current >= 0 && current < TAB_COUNT ? tabs[current].table : nullptr;
}

bool UlvoCamSearchTab::HasSelection() const
{
    UlvoTable* view = GetCurrentView();
    return view && view->selectionModel() && view->selectionModel()->hasSelection();
}

void UlvoCamSearchTab::ClearSortIndicators()
{
    for (const Page& tab : tabs)
        tab.table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

bool UlvoCamSearchTab::GetSelCamInfo(QString& ip, QString& mac, QString& vendor, QString& model, int& port) const
{
    UlvoTable* view = GetCurrentView();
    const QModelIndexList rows =
        view && view->selectionModel() ? view->selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty()) {
        SEARCH_LOG(LOG_ERROR, "No camera is selected");
        return false;
    }
    if (rows.size() > 1) {
        SEARCH_LOG(LOG_ERROR, "More than one camera is selected");
        return false;
    }
    const QModelIndex row = rows.first();
    auto text = [&row](int column) { return row.sibling(row.row(), column).data(Qt::DisplayRole).toString(); };
    vendor = text(COLUMN_VENDOR);
    model = text(COLUMN_MODEL);
    ip = text(COLUMN_IP);
    mac = text(COLUMN_MAC);
    bool number = false;
    const int shownPort = text(COLUMN_PORT).toInt(&number);
    port = number && shownPort >= 1 && shownPort <= 65535 ? shownPort : kDefaultPort;
    return true;
}

CamSearchDialog::CamSearchDialog() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(900, 560);
    SetTitle(TranslateTextKey("camera_camera_autosearch_title"));
    searchTab = new UlvoCamSearchTab(GetContentWidget());
    AddContentWidget(searchTab);
    for (int button : {BOTTOM_BAR_CANCEL, BOTTOM_BAR_OK, BOTTOM_BAR_SEARCH})
        AddRight(button);
    connect(GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, searchTab, &UlvoCamSearchTab::SlotRefresh);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &CamSearchDialog::OnCameraSelected);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(searchTab, &QTabWidget::currentChanged, this, &CamSearchDialog::SlotUpdateOkButton);
    connect(searchTab, &UlvoCamSearchTab::SigStartSearch, this, &CamSearchDialog::SlotStartSearch);
    connect(searchTab, &UlvoCamSearchTab::SigFinishSearch, this, &CamSearchDialog::SlotFinishSearch);
    for (int tab = 0; tab < UlvoCamSearchTab::TAB_COUNT; ++tab) {
        UlvoTable* table = searchTab->GetTable(tab);
        connect(table, &QAbstractItemView::clicked, this, &CamSearchDialog::SlotUpdateOkButton);
        connect(table, &QAbstractItemView::doubleClicked, this, &CamSearchDialog::OnCameraSelected);
    }
}

void CamSearchDialog::showEvent(QShowEvent* event)
{
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    searchTab->SlotRefresh();
    searchTab->ClearSortIndicators();
    UlvoWindow::showEvent(event);
}

void CamSearchDialog::SlotStartSearch()
{
    if (UlvoBottomBar* bar = GetBottomBar())
        bar->ShowStatusByCode(kStatusSearching);
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
}

void CamSearchDialog::SlotFinishSearch()
{
    if (UlvoBottomBar* bar = GetBottomBar())
        bar->ClearStatusAfter(0);
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
}

void CamSearchDialog::SlotUpdateOkButton()
{
    UlvoTable* view = searchTab->GetCurrentView();
    const bool byRow = view && view->GetSelectedRow() >= 0;
    if (byRow != searchTab->HasSelection())
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "WARNING: different approaches gets differnet result");
    GetButton(BOTTOM_BAR_OK)->setEnabled(byRow);
}

void CamSearchDialog::OnCameraSelected()
{
    QString ip;
    QString mac;
    QString vendor;
    QString model;
    int port = 0;
    // Without exactly one selected row nothing is handed on.
    if (searchTab->GetSelCamInfo(ip, mac, vendor, model, port))
        emit SigCameraSelected(ip, mac, vendor, model, QString::number(port));
    close();
}
