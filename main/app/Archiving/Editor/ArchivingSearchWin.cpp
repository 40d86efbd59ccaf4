#include "main/app/Archiving/Editor/ArchivingSearchWin.h"

#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "media/common_lib/src/Utilities.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kSearchHintIconInfo = 1;
const QColor kCompatibleColor(0x36, 0x43, 0x4D);
const QColor kIncompatibleColor(0xA8, 0xAB, 0xAD);
} // namespace

ArchivingSearchTable::ArchivingSearchTable(QWidget* parent, ArchivingPageMgr*) : UlvoTable(parent)
{
    RegisterHbRecordMetaType();
    setIconSize(QSize(24, 24));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetItemDelegate(new UlvoTableDelegate(this));
    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    const char* headers[COL_COUNT] = {nullptr, "camera_camera_attr_name", "tq_common_ip_address_header",
                                      "tq_common_version", "tq_common_hb_model"};
    for (int column = COL_NAME; column < COL_COUNT; ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal, TranslateTextKey(headers[column]));
    setModel(m_pModel);
    SetSortingEnabled(true, ROLE_SORT);
    UlvoProxyModel* proxy = GetProxyModel();
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterKeyColumn(-1);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionsClickable(true);
    SetupHeaderResize(true, {});
    SetColumnVisible(COL_ROW, false);
    for (int column = COL_NAME; column < COL_COUNT; ++column)
        SetColumnStretch(column, 1);
    m_pSearcher = new CMSHbSearcher(this, 0);
    connect(m_pSearcher, &CMSHbSearcher::SigHbFound, this, &ArchivingSearchTable::SlotAddRow);
    connect(m_pSearcher, &CMSHbSearcher::SigFinishSearch, this, &ArchivingSearchTable::SigFinishSearch);
    connect(m_pSearcher, &CMSHbSearcher::SigAbortSearch, this, &ArchivingSearchTable::SigAbortSearch);
}

ArchivingSearchTable::~ArchivingSearchTable()
{
    // The search stops with the table, and says so to no one: the window that listens is
    // already past its own destructor when its children go, and the searcher's own end would
    // tell this table when it is past its own.
    const QSignalBlocker quiet(this);
    StopSearch();
}

HbRecord ArchivingSearchTable::GetRecord(int row) const
{
    return m_pModel->index(row, COL_ROW).data(ROLE_RECORD).value<HbRecord>();
}

void ArchivingSearchTable::StartSearch()
{
    m_pSearcher->Start();
}

void ArchivingSearchTable::StopSearch()
{
    m_pSearcher->Stop();
}

void ArchivingSearchTable::SlotAddRow(const HbRecord& Record)
{
    const int row = m_pModel->rowCount();
    auto* first = new QStandardItem;
    first->setData(row, ROLE_SORT);
    first->setData(QVariant::fromValue(Record), ROLE_RECORD);
    const bool compatible = Record.version == GetServerVersionWithBuild(true);
    auto cell = [compatible](const QString& text, const QString& sortValue) {
        auto* item = new QStandardItem(text);
        item->setData(sortValue, ROLE_SORT);
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(compatible ? kCompatibleColor : kIncompatibleColor);
        if (!compatible)
            item->setToolTip(TranslateTextKey("tq_centralized_upgrade_hb_notification"));
        return item;
    };
    m_pModel->appendRow({first, cell(Record.name, Record.name), cell(Record.address, PadIpv4Address(Record.address)),
                         cell(Record.version, Record.version), cell(Record.model, Record.model)});
    emit SigRowAdded();
}

void ArchivingSearchTable::SlotUpdateFilter(const QString& strFilterText)
{
    GetProxyModel()->setFilterFixedString(strFilterText);
}

ArchivingSearchWin::ArchivingSearchWin(ArchivingPageMgr* mgr) : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(900, 450);
    SetTitle(TranslateTextKey("tq_centralized_slave_hb_search_title"));
    auto* content = new QWidget(GetContentWidget());
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new UlvoButtonBar(content);
    m_pFilter = new UlvoFilterTextBar(bar);
    bar->AddRight(m_pFilter);
    layout->addWidget(bar);
    m_pStack = new QStackedLayout;
    m_pTable = new ArchivingSearchTable(content, mgr);
    m_pHint = new UlvoHintPanel(content);
    m_pHint->SetHint(TranslateTextKey("tq_centralized_no_server_found"), kSearchHintIconInfo);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    layout->addLayout(m_pStack);
    AddContentWidget(content);

    UlvoBottomBar* bottom = GetBottomBar();
    bottom->AddRight(BOTTOM_BAR_CANCEL);
    bottom->AddRight(BOTTOM_BAR_OK);
    bottom->AddRight(BOTTOM_BAR_SEARCH);
    bottom->RetranslateButtons();
    connect(bottom->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(bottom->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &ArchivingSearchWin::SlotHbSelected);
    connect(bottom->GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &ArchivingSearchWin::SlotRefresh);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &ArchivingSearchWin::SlotHbSelected);
    connect(m_pTable, &QAbstractItemView::clicked, this, &ArchivingSearchWin::SlotUpdateOkButton);
    connect(m_pTable, &ArchivingSearchTable::SigFinishSearch, this, &ArchivingSearchWin::SlotSearchStopped);
    connect(m_pTable, &ArchivingSearchTable::SigAbortSearch, this, &ArchivingSearchWin::SlotSearchStopped);
    connect(m_pFilter, &QLineEdit::textChanged, m_pTable, &ArchivingSearchTable::SlotUpdateFilter);
    connect(m_pFilter, &QLineEdit::textChanged, this, &ArchivingSearchWin::SlotUpdateStackLayout);
    connect(m_pFilter, &QLineEdit::textChanged, this, &ArchivingSearchWin::SlotUpdateOkButton);
    SlotRefresh();
}

bool ArchivingSearchWin::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void ArchivingSearchWin::SlotRefresh()
{
    m_pTable->StopSearch();
    m_pTable->GetModel()->removeRows(0, m_pTable->GetModel()->rowCount());
    m_pTable->StartSearch();
    UlvoBottomBar* bottom = GetBottomBar();
    bottom->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    bottom->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    bottom->ShowStatusByCode(0x203);
}

void ArchivingSearchWin::SlotSearchStopped()
{
    GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
    GetBottomBar()->ClearStatusAfter(0);
    SlotUpdateStackLayout();
}

void ArchivingSearchWin::SlotUpdateOkButton()
{
    const bool selected = m_pTable->selectionModel() && !m_pTable->selectionModel()->selectedIndexes().isEmpty();
    GetBottomBar()->GetButton(BOTTOM_BAR_OK)->setEnabled(selected);
}

void ArchivingSearchWin::SlotUpdateStackLayout()
{
    if (m_pTable->GetSearcher()->IsSearching())
        return;
    m_pStack->setCurrentWidget(m_pTable->GetProxyModel()->rowCount() > 0 ? static_cast<QWidget*>(m_pTable) : m_pHint);
}

void ArchivingSearchWin::SlotHbSelected()
{
    const QModelIndex current = m_pTable->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex source = m_pTable->GetProxyModel()->mapToSource(current);
    emit SigHbSelect(m_pTable->GetRecord(source.row()));
    close();
}
