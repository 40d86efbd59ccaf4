#include "main/app/CMS/Wizard/CMSSearchTable.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
const QColor kAddable(0x36, 0x43, 0x4D);
const QColor kNotAddable(0xA8, 0xAB, 0xAD);
const QColor kEnableLink(0x00, 0x79, 0xBC);
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

QString SearchModeText(int mode)
{
    switch (mode) {
    case 1:
    case 4:
        return TranslateTextKey("tq_common_recording_server");
    case 3:
        return TranslateTextKey("tq_common_common_enable");
    case 5:
    case 6:
        return TranslateTextKey("tq_common_failover_server");
    default:
        return TranslateTextKey("camera_conn_status_unknown");
    }
}

QString HeaderText(int type, int mode)
{
    switch (type) {
    case 1:
        return mode == 1 ? TranslateTextKey("tq_common_common_add") : QString();
    case 2:
        return TranslateTextKey("camera_camera_attr_name");
    case 3:
        return TranslateTextKey("tq_common_ip_address_header");
    case 4:
        return TranslateTextKey("tq_common_version");
    case 5:
        return TranslateTextKey("tq_common_hb_model");
    case 6:
        return TranslateTextKey("tq_centralized_cms_mode");
    case 7:
        return TranslateTextKey("tq_centralized_server_authenticate");
    default:
        return QString();
    }
}

int StretchOf(int type, int mode)
{
    static const QMap<int, int> single{{1, 50}, {2, 210}, {3, 180}, {4, 130}, {5, 200}, {6, 200}};
    static const QMap<int, int> batch{{1, 110}, {2, 240}, {3, 160}, {5, 140}, {6, 180}, {7, 140}};
    return (mode == 1 ? batch : single).value(type, 0);
}
} // namespace

CMSSearchTable::CMSSearchTable(QWidget* parent, int mode, CMSPageMgr* pageMgr)
    : UlvoTable(parent), m_nMode(mode), m_pPageMgr(pageMgr)
{
    RegisterHbRecordMetaType();
    m_lockIcon = QIcon(ScalePath(QStringLiteral(":/gui/images/%x/List/icon_thumb_lock.png")));
    m_savedIcon = QIcon(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing_saved.png")));
    m_errorIcon = QIcon(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing_error.png")));
    if (mode == 1) {
        m_columnTypes = {1, 3, 5, 6, 7, 2, 0, 4};
        m_hiddenTypes = {0, 4};
    } else {
        m_columnTypes = {1, 2, 3, 4, 5, 6, 0, 7};
        m_hiddenTypes = {0, 7};
    }
    SetItemDelegate(new UlvoTableDelegate(this));
    setIconSize(QSize(24, 24));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_pModel = new QStandardItemModel(0, 8, this);
    QStringList headers;
    for (int type : m_columnTypes)
        headers << HeaderText(type, mode);
    m_pModel->setHorizontalHeaderLabels(headers);
    setModel(m_pModel);

    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, this);
    header->SetToggleOnBoxOnly(false);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    setHorizontalHeader(header);
    if (mode == 1)
        UlvoCheckBoxHeaderView::SetCheckBoxColumn(GetColumnFromType(1), m_pModel, ROLE_CHECKED, false);
    for (int type : m_hiddenTypes)
        SetColumnVisible(GetColumnFromType(type), false);
    SetupHeaderResizeOne(true, GetColumnFromType(1));

    SetSortingEnabled(true, ROLE_SORT);
    SetDynamicSortFilter(false);
    if (m_pProxyModel) {
        m_pProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_pProxyModel->setFilterKeyColumn(-1);
    }
    for (int type = 1; type <= 7; ++type)
        if (GetColumnFromType(type) >= 0)
            SetColumnStretch(GetColumnFromType(type), StretchOf(type, mode));

    m_pSearcher = new CMSHbSearcher(this, pageMgr ? pageMgr->GetSlaveMode() : 0);
    connect(m_pSearcher, &CMSHbSearcher::SigHbFound, this, &CMSSearchTable::SlotAddRow);
    connect(m_pSearcher, &CMSHbSearcher::SigFinishSearch, this, &CMSSearchTable::SigFinishSearch);
    connect(m_pSearcher, &CMSHbSearcher::SigAbortSearch, this, &CMSSearchTable::SigAbortSearch);
}

CMSSearchTable::~CMSSearchTable()
{
    // The search stops with the table, and says so to no one: the window that listens is
    // already past its own destructor when its children go.
    const QSignalBlocker quiet(this);
    StopSearch();
}

void CMSSearchTable::StartSearch()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pSearcher->Start();
}

void CMSSearchTable::StopSearch()
{
    if (m_pSearcher)
        m_pSearcher->Stop();
}

bool CMSSearchTable::IsSearching() const
{
    return m_pSearcher && m_pSearcher->IsSearching();
}

int CMSSearchTable::GetColumnFromType(int type) const
{
    if (m_columnTypes.isEmpty()) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_ERROR, "ColTypeList is empyt");
        return -1;
    }
    return m_columnTypes.indexOf(type);
}

void CMSSearchTable::SlotAddRow(const HbRecord& source)
{
    HbRecord record = source;
    const bool duplicate = m_pPageMgr && m_pPageMgr->IsDuplicate(0, record.address, record.port, record.httpsPort);
    const bool compatible = m_pPageMgr && m_pPageMgr->IsCompatibleVersion(record.version);
    const bool addable = record.cmsMode != 3 && record.cmsMode != 4 && !duplicate && compatible;
    int stateKey = 1;
    if (record.cmsMode != 4 && record.cmsMode != 5)
        stateKey = (duplicate ? 4 : 2) + (addable ? 8 : 0);
    const QString reason = m_pPageMgr ? m_pPageMgr->GetAddErrorText(record) : QString();
    const int row = m_pModel->rowCount();
    record.tableRow = row;
    const QColor colour = addable ? kAddable : kNotAddable;

    QList<QStandardItem*> items;
    for (int c = 0; c < 8; ++c)
        items << new QStandardItem;
    const auto cell = [&](int type) { return items.value(GetColumnFromType(type)); };
    if (QStandardItem* item = cell(0)) {
        item->setData(row, ROLE_SORT);
        item->setData(QVariant::fromValue(record), ROLE_RECORD);
    }
    if (QStandardItem* item = cell(1)) {
        if (record.cmsMode == 4 || record.cmsMode == 5)
            item->setData(m_lockIcon, Qt::DecorationRole);
        item->setEditable(addable);
        item->setData(!addable, ROLE_DISABLED);
        item->setData(duplicate, ROLE_CHECKED);
        item->setData(stateKey, ROLE_SORT);
        item->setData(reason, Qt::ToolTipRole);
    }
    const QList<QPair<int, QPair<QString, QVariant>>> texts{{2, {record.name, record.name}},
                                                            {3, {record.address, PadIpv4Address(record.address)}},
                                                            {4, {record.version, record.version}},
                                                            {5, {record.model, record.model}}};
    for (const auto& t : texts) {
        if (QStandardItem* item = cell(t.first)) {
            item->setData(kCentred, Qt::TextAlignmentRole);
            item->setData(t.second.first, Qt::DisplayRole);
            item->setData(t.second.second, ROLE_SORT);
            item->setData(colour, Qt::ForegroundRole);
            item->setData(reason, Qt::ToolTipRole);
        }
    }
    if (QStandardItem* item = cell(6)) {
        item->setData(kCentred, Qt::TextAlignmentRole);
        item->setData(SearchModeText(record.cmsMode), Qt::DisplayRole);
        item->setData(record.cmsMode, ROLE_SORT);
        item->setData(record.cmsMode == 3 ? kEnableLink : colour, Qt::ForegroundRole);
        item->setData(reason, Qt::ToolTipRole);
        item->setData(record.cmsMode == 3, ROLE_LINK);
        item->setData(record.cmsMode == 3, ROLE_LINK_RECT);
    }
    for (QStandardItem* item : items)
        item->setSelectable(addable);
    // The row enters the model complete, so the proxy filters it like every other.
    m_pModel->appendRow(items);
    SetAuthCell(row, kCentred, record, reason);
    emit SigRowAdded();
}

void CMSSearchTable::SetAuthCell(int row, int alignment, const HbRecord& record, QString text)
{
    QStandardItem* item = m_pModel->item(row, GetColumnFromType(7));
    if (!item)
        return;
    item->setData(record.verifyStatus, ROLE_SORT);
    if (text.isEmpty())
        text = GetVerifyCodeText(MapVerifyStatus(record.verifyStatus));
    item->setData(alignment, Qt::TextAlignmentRole);
    if (record.verifyStatus == 0) {
        item->setData(kNotAddable, Qt::ForegroundRole);
        item->setData(TranslateTextKey("camera_batch_pending_verification"), Qt::DisplayRole);
    }
    if (record.verifyStatus < 0 && record.verifyStatus >= -8)
        item->setData(m_errorIcon, Qt::DecorationRole);
    else if (record.verifyStatus == 1)
        item->setData(m_savedIcon, Qt::DecorationRole);
    else
        item->setData(QVariant(), Qt::DecorationRole);
    if (!text.isEmpty())
        item->setData(text, Qt::ToolTipRole);
}

void CMSSearchTable::SlotApplyVerifyData(const HbRecord& record)
{
    const int row = record.tableRow;
    if (row < 0 || row >= m_pModel->rowCount())
        return;
    if (QStandardItem* item = m_pModel->item(row, GetColumnFromType(0)))
        item->setData(QVariant::fromValue(record), ROLE_RECORD);
    if (QStandardItem* item = m_pModel->item(row, GetColumnFromType(1))) {
        item->setData(true, ROLE_CHECKED);
        item->setData(12, ROLE_SORT);
    }
    if (QStandardItem* item = m_pModel->item(row, GetColumnFromType(2))) {
        item->setData(record.name, Qt::DisplayRole);
        item->setData(record.name, ROLE_SORT);
    }
    SetAuthCell(row, kCentred, record, QString());
}

HbRecord CMSSearchTable::GetRecordAt(int sourceRow) const
{
    const QStandardItem* item = m_pModel->item(sourceRow, GetColumnFromType(0));
    return item ? item->data(ROLE_RECORD).value<HbRecord>() : HbRecord();
}

QModelIndex CMSSearchTable::SourceIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    if (index.model() == m_pModel)
        return index;
    return m_pProxyModel ? m_pProxyModel->mapToSource(index) : QModelIndex();
}

HbRecord CMSSearchTable::GetCurrentRecord() const
{
    const QModelIndex source = SourceIndex(currentIndex());
    return source.isValid() ? GetRecordAt(source.row()) : HbRecord();
}

QString CMSSearchTable::GetVersionAt(const QModelIndex& index) const
{
    if (!m_pProxyModel || !index.isValid())
        return QString();
    const QModelIndex proxyIndex = index.model() == m_pModel ? m_pProxyModel->mapFromSource(index) : index;
    return m_pProxyModel->index(proxyIndex.row(), GetColumnFromType(4)).data(Qt::DisplayRole).toString();
}

QList<int> CMSSearchTable::GetCheckedRows() const
{
    QList<int> rows;
    const int column = GetColumnFromType(1);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QStandardItem* item = m_pModel->item(row, column);
        if (item && item->data(ROLE_CHECKED).toBool() && !item->data(ROLE_DISABLED).toBool())
            rows << row;
    }
    return rows;
}

QList<HbRecord> CMSSearchTable::GetCheckedRecordList() const
{
    QList<HbRecord> records;
    for (int row : GetCheckedRows())
        records << GetRecordAt(row);
    return records;
}

QList<HbRecord> CMSSearchTable::GetEditableRecords() const
{
    QList<HbRecord> records;
    if (!m_pProxyModel)
        return records;
    const int column = GetColumnFromType(1);
    for (int row = 0; row < m_pProxyModel->rowCount(); ++row) {
        const QModelIndex source = m_pProxyModel->mapToSource(m_pProxyModel->index(row, column));
        const QStandardItem* item = m_pModel->itemFromIndex(source);
        if (!item || !item->isEditable())
            continue;
        HbRecord record = GetRecordAt(source.row());
        record.checked = item->data(ROLE_CHECKED).toBool();
        records << record;
    }
    return records;
}

int CMSSearchTable::CountEnabledRows() const
{
    int count = 0;
    if (!m_pProxyModel)
        return count;
    for (int row = 0; row < m_pProxyModel->rowCount(); ++row)
        if (!m_pProxyModel->index(row, GetColumnFromType(1)).data(ROLE_DISABLED).toBool())
            ++count;
    return count;
}

bool CMSSearchTable::HasUnverifiedChecked() const
{
    for (int row : GetCheckedRows())
        if (m_pModel->index(row, GetColumnFromType(7)).data(ROLE_SORT).toInt() != 1)
            return true;
    return false;
}

bool CMSSearchTable::CheckedNamesFree(const QStringList& names) const
{
    for (int row : GetCheckedRows())
        if (names.contains(m_pModel->index(row, GetColumnFromType(2)).data(Qt::DisplayRole).toString()))
            return false;
    return true;
}

bool CMSSearchTable::NoRowChecked() const
{
    const int column = GetColumnFromType(1);
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->index(row, column).data(ROLE_CHECKED).toBool())
            return false;
    return true;
}

bool CMSSearchTable::IsRowDisabled(const QModelIndex& index) const
{
    const QModelIndex source = SourceIndex(index);
    if (!source.isValid())
        return true;
    return m_pModel->index(source.row(), GetColumnFromType(1)).data(ROLE_DISABLED).toBool();
}

void CMSSearchTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked(indexAt(event->pos()));
}
