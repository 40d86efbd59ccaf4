/*
 * Searches for I/O modules and lets the operator pick one. The constructor starts a search; the
 * reply to "Start" brings a pid, and "InfoGet" is then polled with that pid and a growing offset
 * until the server reports the end or a request fails. New modules are appended to the model,
 * which the table shows sorted and filtered. One request id is shared by both calls, so one
 * request runs at a time, and m_blSearching decides whether another poll follows. Picking a row
 * emits its values and closes the window.
 */
#include "main/app/IOModule/IOModuleSearchWindow.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>

namespace {
const char* const kSearchApi = "ULVO.Tarnwatch.IOModule.Search";
constexpr int kPollIntervalMs = 1000;
constexpr int kHintIconInfo = 1;
// The order is shared by the header keys, the stretches and the row built in AddRows; a new column
// has to be added to each at the same place.
enum SearchColumn { COL_BRAND, COL_MODEL, COL_IP, COL_PORT, COL_MAC, COL_COUNT };

QStandardItem* ResultItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    // The table sorts by Qt::UserRole, so the text is stored there as well as under the display
    // role.
    item->setData(text, Qt::UserRole);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString TextOr(const Json::Value& entry, const char* name, const char* fallback)
{
    return QString::fromStdString(GetJsonString(entry, name, fallback));
}
} // namespace

IOModuleSearchWindow::IOModuleSearchWindow() : UlvoWindow(Json::Value())
{
    // The window deletes itself once closed, so a pointer kept elsewhere must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(838, 574);
    SetTitle(TranslateTextKey("iomodule_iomodule_autosearch_title"));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);

    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    const char* headers[COL_COUNT] = {"camera_camera_attr_vendor", "camera_camera_attr_model_name",
                                      "tq_common_ip_address_header", "camera_camera_attr_port",
                                      "camera_camera_attr_mac"};
    for (int column = 0; column < COL_COUNT; ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal, TranslateTextKey(headers[column]));

    m_pTabs = new UlvoTabWidget(GetContentWidget(), true);
    m_pTabs->SetConfirmLostChange(false);
    auto* page = new QWidget(m_pTabs);
    m_pStack = new QStackedLayout(page);
    m_pTable = new UlvoTable(page);
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->SetSortingEnabled(true, Qt::UserRole);
    UlvoProxyModel* proxy = m_pTable->GetProxyModel();
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // -1 makes the keyword match in any column, so part of an IP address works as well as a brand.
    proxy->setFilterKeyColumn(-1);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->horizontalHeader()->setSortIndicatorShown(false);
    m_pTable->SetupHeaderResize(true, {});
    const int stretches[COL_COUNT] = {180, 180, 160, 80, 220};
    for (int column = 0; column < COL_COUNT; ++column)
        m_pTable->SetColumnStretch(column, stretches[column]);
    m_pHint = new UlvoHintPanel(page);
    m_pHint->SetHint(TranslateTextKey("iomodule_no_iomodule_found"), kHintIconInfo);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->insertTab(0, page, TranslateTextKey("tq_common_common_iomodule"));
    AddContentWidget(m_pTabs);

    UlvoBottomBar* bar = GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CANCEL);
    bar->AddRight(BOTTOM_BAR_OK);
    bar->AddRight(BOTTOM_BAR_SEARCH);
    bar->RetranslateButtons();
    // Nothing is selected yet; SlotUpdateOkBtn enables it with the first selection.
    bar->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    connect(bar->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(bar->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &IOModuleSearchWindow::SlotSelected);
    connect(bar->GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &IOModuleSearchWindow::SlotStartSearch);
    // Has to come after setModel, which gives the view a new selection model; a connection made to
    // the earlier one would miss the changes.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &IOModuleSearchWindow::SlotUpdateOkBtn);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &IOModuleSearchWindow::SlotSelected);
    connect(m_pTabs, &UlvoTabWidget::SigKeywordChanged, this, &IOModuleSearchWindow::SlotFilterResult);
    // Comes last because it uses the bottom bar, the model, the table and the stack set up above.
    SlotStartSearch();
}

// Covers a window destroyed without being closed; after closeEvent the id is 0 and nothing is
// aborted twice.
IOModuleSearchWindow::~IOModuleSearchWindow()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void IOModuleSearchWindow::closeEvent(QCloseEvent* event)
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = 0;
    // A poll already scheduled with singleShot cannot be taken back. It may still fire before the
    // window is deleted, and this flag makes SlotSearch return.
    m_blSearching = false;
    UlvoWindow::closeEvent(event);
}

void IOModuleSearchWindow::SlotStartSearch()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    // Both belong to the previous search: its offset would skip the first modules of the new one.
    m_nPid = 0;
    m_nOffset = 0;
    // Set before UpdateView, which would otherwise show the "none found" hint as soon as the rows
    // are gone.
    m_blSearching = true;
    GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    // AddRows skips an IP address the model already has, so rows left from the last search would
    // keep their old values.
    m_pModel->removeRows(0, m_pModel->rowCount());
    GetBottomBar()->ShowLoadingStatus(TranslateTextKey("tq_common_searching2"), 0);
    UpdateView();
    m_nReqId = SendWebApi(QLatin1String(kSearchApi), QStringLiteral("Start"), 1, 0, Json::Value(),
                          MakeCustomCallback(this, &IOModuleSearchWindow::StartRequestCallback));
}

void IOModuleSearchWindow::StartRequestCallback(bool ok, const Json::Value& data)
{
    // Cleared first, since SlotSearch returns while a request id is set and the search would stall
    // before its first poll.
    m_nReqId = 0;
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("iomodule_iomodule_autosearch_fail_msg"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        EndSearch();
        return;
    }
    m_nPid = GetJsonIntInRange(data, "pid", 0);
    // Without a pid there is nothing to poll; the search ends with no message box, and the hint
    // shows.
    if (m_nPid == 0) {
        EndSearch();
        return;
    }
    // The first poll goes out at once; the interval applies between later ones.
    SlotSearch();
}

void IOModuleSearchWindow::SlotSearch()
{
    // Reached by timer too, so the search may have ended since, or another request may be under
    // way.
    if (!m_blSearching || m_nPid == 0 || m_nReqId > 0)
        return;
    Json::Value params(Json::objectValue);
    params["pid"] = m_nPid;
    params["offset"] = m_nOffset;
    m_nReqId = SendWebApi(QLatin1String(kSearchApi), QStringLiteral("InfoGet"), 1, 0, params,
                          MakeCustomCallback(this, &IOModuleSearchWindow::InfoGetRequestCallback));
}

void IOModuleSearchWindow::InfoGetRequestCallback(bool ok, const Json::Value& data)
{
    m_nReqId = 0;
    if (!ok) {
        ShowErrorMsgBox(this, data);
        EndSearch();
        return;
    }
    if (data.isObject() && data.isMember("moduleList") && data.isMember("searchStatus")) {
        const Json::Value& modules = data["moduleList"];
        if (modules.isArray() && !modules.empty()) {
            AddRows(modules);
            // Counts the entries received, not the rows added: if 5 arrive and 2 are skipped, the
            // table gains 3 rows but the next poll asks from 5 on. Counting rows would fetch some
            // entries again.
            m_nOffset += int(modules.size());
        }
        // Checked after the rows are added, so modules that come with the last reply are kept.
        if (!GetJsonBool(data, "searchStatus", false))
            EndSearch();
    } else {
        // A reply of the wrong shape does not end the search: the offset stays and the next poll
        // asks for the same entries again.
        ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_INFO, "Invalid json response:\n%s",
                 JsonToString(data, true).c_str());
    }
    // Timed from the reply, not from the request, so a slow answer delays the next poll instead of
    // overlapping it.
    if (m_blSearching)
        QTimer::singleShot(kPollIntervalMs, this, &IOModuleSearchWindow::SlotSearch);
}

void IOModuleSearchWindow::AddRows(const Json::Value& modules)
{
    for (const Json::Value& entry : modules) {
        const QString ip = TextOr(entry, "ip", "");
        // The IP address identifies a module. The lookup runs on the source model, so a row hidden
        // by the keyword still counts as present.
        if (ip.isEmpty() || !m_pModel->findItems(ip, Qt::MatchExactly, COL_IP).isEmpty())
            continue;
        const int port = GetJsonIntInRange(entry, "port", 0);
        m_pModel->appendRow({ResultItem(TextOr(entry, "vendor", "N/A")), ResultItem(TextOr(entry, "model", "N/A")),
                             ResultItem(ip), ResultItem(port == 0 ? QStringLiteral("N/A") : QString::number(port)),
                             ResultItem(TextOr(entry, "mac", "N/A"))});
    }
    UpdateView();
}

// The common end for a finished, failed or never started search. Rows found so far stay, and the
// callers have already cleared the request id.
void IOModuleSearchWindow::EndSearch()
{
    m_nPid = 0;
    m_nOffset = 0;
    // Cleared before UpdateView, which shows the hint only when no search is running.
    m_blSearching = false;
    GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
    UpdateView();
    GetBottomBar()->ClearStatusAfter(0);
}

void IOModuleSearchWindow::UpdateView()
{
    // Counts the rows left after filtering: with 4 modules found and a keyword that matches none,
    // the hint replaces the table. During a search the table stays, even when empty.
    const bool empty = !m_blSearching && m_pTable->model()->rowCount() == 0;
    m_pStack->setCurrentWidget(empty ? static_cast<QWidget*>(m_pHint) : m_pTable);
}

bool IOModuleSearchWindow::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void IOModuleSearchWindow::SlotFilterResult(const QString& strKeyword)
{
    m_pTable->GetProxyModel()->SetFilterText(strKeyword);
    UpdateView();
}

void IOModuleSearchWindow::SlotUpdateOkBtn()
{
    GetBottomBar()->GetButton(BOTTOM_BAR_OK)->setEnabled(m_pTable->selectionModel()->hasSelection());
}

void IOModuleSearchWindow::SlotSelected()
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // The row as the operator sees it, sorted and filtered.
    const QModelIndex shown = rows.first();
    auto cell = [&](int column) { return shown.sibling(shown.row(), column).data(Qt::DisplayRole).toString(); };
    const QString port = cell(COL_PORT);
    QVariantMap info;
    info.insert(QStringLiteral("ip"), cell(COL_IP));
    info.insert(QStringLiteral("vendor"), cell(COL_BRAND));
    info.insert(QStringLiteral("model"), cell(COL_MODEL));
    // "N/A" stands for a port reported as 0 or not at all and goes out as "80"; a shown "8080"
    // goes out unchanged. Brand and model are passed on as shown, "N/A" included.
    info.insert(QStringLiteral("port"), port == QLatin1String("N/A") ? QStringLiteral("80") : port);
    emit SigItemSelected(info);
    // Closed only after the signal, so directly connected slots run while the window still exists.
    close();
}
