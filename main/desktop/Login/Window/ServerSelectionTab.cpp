#include "main/desktop/Login/Window/ServerSelectionTab.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/HbSearch/HbSearch.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LoginHistory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QHeaderView>
#include <QSignalMapper>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kSortRole = 256;
constexpr int kValueRole = 257;
constexpr int kPortRole = 258;
constexpr int kHintIconInfo = 1;

QString TabKey(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

void SetHeaders(QStandardItemModel* model, const QStringList& headers)
{
    model->setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, headers.at(column));
}
} // namespace

// ---- ServerSelectionTab

ServerSelectionTab::ServerSelectionTab(QWidget* parent) : QWidget(parent), m_pModel(new QStandardItemModel(this)) {}

void ServerSelectionTab::Build(bool multiSelection)
{
    m_pButtonBar = new UlvoButtonBar(this);
    CreateButtonBar();
    m_pTable = multiSelection ? new UlvoMultiSelectTable(this) : new UlvoTable(this);
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->SetSortingEnabled(true, kSortRole);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->horizontalHeader()->setSortIndicatorShown(false);
    m_pProxy = m_pTable->GetProxyModel();
    CreateTable();
    m_pHintPanel = new UlvoHintPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    m_pStack = new QStackedLayout;
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHintPanel);
    layout->addLayout(m_pStack, 1);
}

bool ServerSelectionTab::IsShowingHint() const
{
    return m_pStack && m_pStack->currentWidget() == m_pHintPanel;
}

void ServerSelectionTab::ShowTable(bool table)
{
    m_pStack->setCurrentWidget(table ? static_cast<QWidget*>(m_pTable) : m_pHintPanel);
}

void ServerSelectionTab::SetFilterKeyword(const QString& keyword)
{
    m_pProxy->SetFilterText(keyword);
    UpdateEmptyHint();
}

QStandardItem* ServerSelectionTab::NewItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(text, kSortRole);
    return item;
}

int ServerSelectionTab::FirstSelectedRow() const
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    return m_pProxy->mapToSource(rows.first()).row();
}

// ---- HistoryTab

HistoryTab::HistoryTab(QWidget* parent) : ServerSelectionTab(parent)
{
    Build(true);
    LoadHistory();
}

void HistoryTab::CreateButtonBar()
{
    m_pDeleteSelected = new UlvoBaseButton(TabKey("event_delete_selected"), this);
    m_pDeleteAll = new UlvoBaseButton(TabKey("tq_common_common_delete_all"), this);
    m_pDeleteFiltered = new UlvoBaseButton(TabKey("event_delete_filtered"), this);
    m_pDeleteButton = new UlvoMenuButton(this);
    m_pDeleteButton->SetElidedText(TabKey("tq_common_common_delete"));
    m_pDeleteButton->InitMenu({m_pDeleteSelected, m_pDeleteAll, m_pDeleteFiltered}, this);
    m_pDeleteMapper = new QSignalMapper(this);
    const QList<QPair<UlvoBaseButton*, int>> items{
        {m_pDeleteSelected, DELETE_SELECTED}, {m_pDeleteAll, DELETE_ALL}, {m_pDeleteFiltered, DELETE_FILTERED}};
    for (const auto& item : items) {
        connect(item.first, &QPushButton::clicked, m_pDeleteMapper, qOverload<>(&QSignalMapper::map));
        m_pDeleteMapper->setMapping(item.first, item.second);
    }
    connect(m_pDeleteMapper, &QSignalMapper::mappedInt, this, &HistoryTab::SlotShowConfirmMsgBox);
    m_pButtonBar->AddLeft(m_pDeleteButton);
}

void HistoryTab::CreateTable()
{
    SetHeaders(m_pModel,
               {TabKey("tq_common_server_name"), TabKey("tq_client_hostname"), TabKey("tq_common_account_user_name"),
                TabKey("tq_common_password"), QStringLiteral("HTTPS")});
    const QList<int> stretches{38, 38, 30, 20, 20};
    for (int column = 0; column < stretches.size(); ++column)
        m_pTable->SetColumnStretch(column, stretches.at(column));
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryTab::SlotUpdateDeleteBtnStatus);
}

UlvoBaseButton* HistoryTab::GetDeleteItem(int type) const
{
    switch (type) {
    case DELETE_SELECTED:
        return m_pDeleteSelected;
    case DELETE_ALL:
        return m_pDeleteAll;
    case DELETE_FILTERED:
        return m_pDeleteFiltered;
    default:
        return nullptr;
    }
}

void HistoryTab::LoadHistory()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const QJsonValue& entry : GetLoginHistory())
        AddHistoryRow(LoginHistoryItem(entry));
    SlotUpdateDeleteBtnStatus();
    UpdateEmptyHint();
}

void HistoryTab::AddHistoryRow(const LoginHistoryItem& item)
{
    QStandardItem* name = NewItem(item.ServerName.isEmpty() ? QStringLiteral("--") : item.ServerName);
    name->setToolTip(name->text());
    QStandardItem* host =
        NewItem(item.Port != 0 ? item.Host + QLatin1Char(':') + QString::number(item.Port) : item.Host);
    host->setToolTip(host->text());
    host->setData(item.Host, kValueRole);
    host->setData(item.Port, kPortRole);
    QStandardItem* user = NewItem(item.User);
    user->setToolTip(item.User);
    QStandardItem* password =
        NewItem(item.HasPassword ? TabKey("tq_client_password_saved") : TabKey("tq_client_password_not_saved"));
    password->setData(item.Password, kValueRole);
    QStandardItem* https = NewItem(item.Https ? TabKey("event_archive_yes") : TabKey("event_archive_no"));
    https->setData(item.Https, kValueRole);
    m_pModel->appendRow({name, host, user, password, https});
}

void HistoryTab::SetFilterKeyword(const QString& keyword)
{
    m_strKeyword = keyword;
    m_pProxy->SetFilterText(keyword);
    SlotUpdateDeleteBtnStatus();
    UpdateEmptyHint();
}

void HistoryTab::EmitSelectedServer()
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    emit SigHbSelected(m_pModel->item(row, 1)->data(kValueRole).toString(),
                       m_pModel->item(row, 1)->data(kPortRole).toInt(), m_pModel->item(row, 2)->text(),
                       m_pModel->item(row, 3)->data(kValueRole).toString(),
                       m_pModel->item(row, 4)->data(kValueRole).toBool());
}

void HistoryTab::SlotShowConfirmMsgBox(int Type)
{
    const char* text = nullptr;
    void (HistoryTab::*action)() = nullptr;
    switch (Type) {
    case DELETE_SELECTED:
        text = "tq_common_confirm_delete";
        action = &HistoryTab::SlotDeleteSelectedHistory;
        break;
    case DELETE_ALL:
        text = "tq_common_confirm_delete_all";
        action = &HistoryTab::SlotDeleteAllHistory;
        break;
    case DELETE_FILTERED:
        text = "tq_common_confirm_delete_filtered";
        action = &HistoryTab::SlotDeleteFilteredHistory;
        break;
    default:
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Unknown msg type [%d]", Type);
        return;
    }
    auto* box = new UlvoDialogMsgBox(this, TabKey(text), MSG_BUTTONS_YES_NO, MSG_ICON_QUESTION);
    box->SetConfirmsRisk();
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &UlvoDialogMsgBox::SigYesClicked, this, action);
    box->raise();
    box->show();
}

void HistoryTab::SlotUpdateDeleteBtnStatus()
{
    const bool filtered = !m_strKeyword.isEmpty();
    m_pDeleteAll->setVisible(!filtered);
    m_pDeleteFiltered->setVisible(filtered);
    m_pDeleteButton->setEnabled(m_pModel->rowCount() > 0);
    m_pDeleteSelected->setEnabled(!m_pTable->selectionModel()->selectedRows().isEmpty());
    m_pDeleteFiltered->setEnabled(m_pProxy->rowCount() > 0);
}

void HistoryTab::DeleteRows(const QList<int>& modelRows)
{
    for (int row : modelRows)
        DeleteLoginHistory(m_pModel->item(row, 1)->data(kValueRole).toString(),
                           m_pModel->item(row, 1)->data(kPortRole).toInt(), m_pModel->item(row, 2)->text());
    LoadHistory();
}

void HistoryTab::SlotDeleteSelectedHistory()
{
    QList<int> rows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows())
        rows << m_pProxy->mapToSource(index).row();
    if (!rows.isEmpty())
        DeleteRows(rows);
}

void HistoryTab::SlotDeleteFilteredHistory()
{
    QList<int> rows;
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
        rows << m_pProxy->mapToSource(m_pProxy->index(row, 0)).row();
    DeleteRows(rows);
}

void HistoryTab::SlotDeleteAllHistory()
{
    DeleteAllLoginHistory();
    LoadHistory();
}

void HistoryTab::UpdateEmptyHint()
{
    if (m_pProxy->rowCount() > 0) {
        ShowTable(true);
        return;
    }
    m_pHintPanel->SetHint(
        m_pModel->rowCount() > 0 ? TabKey("tq_client_no_hb_found") : TabKey("tq_client_history_empty"), kHintIconInfo);
    ShowTable(false);
}

// ---- SearchTab

SearchTab::SearchTab(QWidget* parent) : ServerSelectionTab(parent), m_pRefreshTimer(new QTimer(this))
{
    Build(false);
    m_pHbSearch = new HbSearch;
    connect(m_pHbSearch, &HbSearch::SigHbSearchDone, this, &SearchTab::SlotHbSearchDone);
    m_pRefreshTimer->setInterval(1000);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &SearchTab::SlotRefreshTable);
    SlotStartHbSearch();
}

SearchTab::~SearchTab()
{
    m_pRefreshTimer->stop();
    delete m_pHbSearch;
}

void SearchTab::CreateButtonBar()
{
    m_pSearchButton = new UlvoButton(TabKey("camera_camera_search_btn"), this);
    connect(m_pSearchButton, &QPushButton::clicked, this, &SearchTab::SlotStartHbSearch);
    m_pButtonBar->AddLeft(m_pSearchButton);
}

void SearchTab::CreateTable()
{
    SetHeaders(m_pModel, {TabKey("tq_common_server_name"), TabKey("tq_common_ip_address_header"),
                          TabKey("tq_common_version"), TabKey("tq_common_hb_model")});
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

bool SearchTab::IsSearching() const
{
    return !m_pSearchButton->isEnabled();
}

void SearchTab::EmitSelectedServer()
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    emit SigHbSelected(m_pModel->item(row, 1)->text(), m_pModel->item(row, 1)->data(kValueRole).toInt(), QString(),
                       QString(), false);
}

void SearchTab::SlotStartHbSearch()
{
    m_pSearchButton->setEnabled(false);
    emit SigSearchingStatusChanged();
    m_nShownCount = 0;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pRefreshTimer->start();
    m_pHbSearch->StartSearch();
    UpdateEmptyHint();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "HB search is started!");
}

void SearchTab::SlotRefreshTable()
{
    const int count = HbSearch::GetHbCount();
    for (int index = m_nShownCount; index < count; ++index) {
        HbSearchInfo info;
        if (HbSearch::GetHbInfo(index, info) == 0)
            AddRowToHbSearchTable(info);
    }
    m_nShownCount = qMax(m_nShownCount, count);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Refresh HB table...[count: %d]", count);
}

void SearchTab::AddRowToHbSearchTable(const HbSearchInfo& info)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "name=[%s], ip=[%s], port=[%d], version=[%s], model=[%s]",
             info.name.toUtf8().constData(), info.ip.toUtf8().constData(), info.port, info.version.toUtf8().constData(),
             info.model.toUtf8().constData());
    QStandardItem* name = NewItem(info.name);
    name->setToolTip(info.name);
    QStandardItem* address = NewItem(info.ip);
    address->setData(info.port, kValueRole);
    address->setData(PadIpv4Address(info.ip), kSortRole);
    m_pModel->appendRow({name, address, NewItem(info.version), NewItem(info.model)});
    UpdateEmptyHint();
}

void SearchTab::SlotHbSearchDone()
{
    m_pRefreshTimer->stop();
    // Servers that answered after the last tick would otherwise never be listed.
    SlotRefreshTable();
    m_pSearchButton->setEnabled(true);
    emit SigSearchingStatusChanged();
    UpdateEmptyHint();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "HB search is finished!");
}

void SearchTab::UpdateEmptyHint()
{
    if (m_pProxy->rowCount() > 0 || IsSearching()) {
        ShowTable(true);
        return;
    }
    m_pHintPanel->SetHint(TabKey("tq_client_no_hb_found"), kHintIconInfo);
    ShowTable(false);
}
