#include "main/app/Camera/Batch/CamBatchSearchTable.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QMouseEvent>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>

namespace {
const int kSortRole = Qt::UserRole;
const int kCenter = Qt::AlignCenter;
const QString kOnvifVendor = QStringLiteral("ONVIF");
const QString kAuthColor = QStringLiteral("#A8ABAD");

const QMargins kNameMargins(6, 0, 10, 0);

// A cell the table writes: centred, sorted by its display text unless a sort text of its
// own is set, empty until a text is set; a name cell also has its margins and its name as
// tool tip. These fall out of data() instead of being stored in every cell, which halves
// the writes per found camera.
class SearchCell : public QStandardItem
{
public:
    explicit SearchCell(bool nameCell = false) : m_nameCell(nameCell) {}
    QVariant data(int role) const override
    {
        QVariant value = QStandardItem::data(role);
        if (value.isValid())
            return value;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString();
        case Qt::TextAlignmentRole:
            return kCenter;
        case kSortRole:
            return data(Qt::DisplayRole);
        case Qt::ToolTipRole:
            return m_nameCell ? data(Qt::DisplayRole) : value;
        case ROLE_CELL_MARGINS:
            return m_nameCell ? QVariant::fromValue(kNameMargins) : value;
        default:
            return value;
        }
    }
    QStandardItem* clone() const override { return new SearchCell(*this); }

private:
    SearchCell(const SearchCell& other) = default;

    bool m_nameCell;
};

// An own sort text only where it differs from the display; an empty text is not stored in a
// cell that holds none yet.
void FillTextItem(QStandardItem* item, const QString& text, const QString& sortText)
{
    if (!text.isEmpty() || item->QStandardItem::data(Qt::DisplayRole).isValid())
        item->setData(text, Qt::DisplayRole);
    if (sortText != text || item->QStandardItem::data(kSortRole).isValid())
        item->setData(sortText, kSortRole);
}

void FillIntItem(QStandardItem* item, int value)
{
    item->setData(value, Qt::DisplayRole);
}
} // namespace

CamBatchSearchProxy::CamBatchSearchProxy(QObject* parent) : UlvoProxyModel(parent) {}

void CamBatchSearchProxy::SetSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    invalidateFilter();
}

bool CamBatchSearchProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The base keeps its own pattern empty, so it only applies the checked-rows-only mode.
    if (!UlvoProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_searchText.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    for (int column = 0; column < source->columnCount(sourceParent); ++column) {
        if (column == SEARCH_COL_PASSWORD)
            continue;
        const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        if (text.contains(m_searchText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

CamBatchSearchTable::CamBatchSearchTable(QWidget* parent) : UlvoTable(parent)
{
    setIconSize(QSize(22, 22));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SetItemDelegate(new UlvoTableDelegate(this));

    m_sourceModel = new QStandardItemModel(0, SEARCH_COL_COUNT, this);
    const QStringList headers{GetTextByKey(QStringLiteral("tq_common_choose")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_vendor")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_model_name")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_ip")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_port")),
                              GetTextByKey(QStringLiteral("tq_centralized_server_authenticate")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_name")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_user")),
                              GetTextByKey(QStringLiteral("camera_camera_attr_password")),
                              QStringLiteral("ID_Hash")};
    m_sourceModel->setHorizontalHeaderLabels(headers);
    setModel(m_sourceModel);

    m_header = new UlvoCheckBoxHeaderView(Qt::Horizontal, this);
    m_header->setDefaultAlignment(Qt::AlignHCenter);
    m_header->SetToggleOnBoxOnly(true);
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    setHorizontalHeader(m_header);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(SEARCH_COL_CHECK, m_sourceModel, kSortRole, false);

    SetSortingEnabled(true, kSortRole);
    SetDynamicSortFilter(false);
    // Connected after the proxy, so that a new row is in the proxy's mapping when it is sorted.
    connect(m_sourceModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
            &CamBatchSearchTable::SlotBeforeRowInserted);
    connect(m_sourceModel, &QAbstractItemModel::rowsInserted, this, &CamBatchSearchTable::SlotRowInserted);
    SetupHeaderResizeOne(true, SEARCH_COL_CHECK);
    SetColumnWidth(SEARCH_COL_CHECK, 110);
    for (int column : {SEARCH_COL_VENDOR, SEARCH_COL_MODEL, SEARCH_COL_IP, SEARCH_COL_AUTH})
        SetColumnStretch(column, 158);
    SetColumnStretch(SEARCH_COL_NAME, 187);
    for (int column : {SEARCH_COL_PORT, SEARCH_COL_USER, SEARCH_COL_PASSWORD, SEARCH_COL_ID_HASH})
        SetColumnVisible(column, false);

    m_passIcon = QIcon(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing_saved.png")));
    m_errorIcon = QIcon(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing_error.png")));
    m_authBrush = QBrush(QColor(kAuthColor));
    m_pendingText = GetTextByKey(QStringLiteral("camera_batch_pending_verification"));
    m_passText = GetTextByKey(QStringLiteral("tq_common_status_pass"));
    m_authErrorText = GetTextByKey(QStringLiteral("camera_conn_test_err_auth"));

    m_sortTimer = new QTimer(this);
    m_sortTimer->setSingleShot(true);
    m_sortTimer->setInterval(0);
    connect(m_sortTimer, &QTimer::timeout, this, &CamBatchSearchTable::FlushSort);

    m_searcher = new CamSearcher(this);
    connect(m_searcher, &CamSearcher::SigCamFound, this, &CamBatchSearchTable::SigCamFound);
    connect(m_searcher, &CamSearcher::SigFinishSearch, this, &CamBatchSearchTable::SigFinishSearch);
    connect(m_searcher, &CamSearcher::SigAbortSearch, this, &CamBatchSearchTable::SigAbortSearch);
    connect(m_searcher, &CamSearcher::SigCamFound, this, &CamBatchSearchTable::SlotAddSearchData);
}

CamBatchSearchTable::~CamBatchSearchTable()
{
    StopSearch();
}

void CamBatchSearchTable::CreateProxyModel()
{
    m_pProxyModel = new CamBatchSearchProxy(this);
}

CamBatchSearchProxy* CamBatchSearchTable::SearchProxy() const
{
    return static_cast<CamBatchSearchProxy*>(m_pProxyModel);
}

void CamBatchSearchTable::StartSearch()
{
    ClearRows();
    m_searcher->StartSearch();
}

void CamBatchSearchTable::StopSearch()
{
    if (m_searcher)
        m_searcher->Abort();
}

bool CamBatchSearchTable::IsSearching() const
{
    return m_searcher->IsSearching();
}

void CamBatchSearchTable::ClearRows()
{
    m_sourceModel->removeRows(0, m_sourceModel->rowCount());
}

void CamBatchSearchTable::SetFilterParams(const CamSearchFilterParams& params)
{
    m_filterParams.type = params.type;
    m_filterParams.vendor = params.vendor;
    m_filterParams.model = params.model;
    ClearRows();
}

bool CamBatchSearchTable::CheckFilterType(const QString& vendor, const QString& model) const
{
    switch (m_filterParams.type) {
    case CamSearchFilterParams::FILTER_UPNP:
        return vendor != kOnvifVendor;
    case CamSearchFilterParams::FILTER_ONVIF:
        return vendor == kOnvifVendor;
    case CamSearchFilterParams::FILTER_MODEL:
        return vendor == m_filterParams.vendor && model == m_filterParams.model;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled filter type '%d'", m_filterParams.type);
        return false;
    }
}

void CamBatchSearchTable::AddCamVerifyList(const QList<CamVerifyData>& list)
{
    for (const CamVerifyData& data : list)
        AddVerifyData(data);
}

void CamBatchSearchTable::AddVerifyData(const CamVerifyData& data)
{
    if (!CheckFilterType(data.vendor, data.model))
        return;
    // The row is filled before it is inserted, so that the proxy filters and places it by
    // its contents as it arrives.
    QList<QStandardItem*> items;
    items.reserve(SEARCH_COL_COUNT);
    items << new QStandardItem;
    for (int column = 1; column < SEARCH_COL_COUNT; ++column)
        items << new SearchCell(column == SEARCH_COL_NAME);
    items[SEARCH_COL_CHECK]->setData(data.checked, kSortRole);
    const auto setText = [&](int column, const QString& text, const QString& sortText) {
        FillTextItem(items[column], text, sortText);
    };
    setText(SEARCH_COL_VENDOR, data.vendor, data.vendor);
    setText(SEARCH_COL_MODEL, data.model, data.model);
    setText(SEARCH_COL_IP, data.ip, PadIpv4Address(data.ip));
    FillIntItem(items[SEARCH_COL_PORT], data.port);
    setText(SEARCH_COL_NAME, data.name, data.name);
    setText(SEARCH_COL_USER, data.user, data.user);
    setText(SEARCH_COL_PASSWORD, data.password, data.password);
    setText(SEARCH_COL_ID_HASH, data.idHash, data.idHash);
    SetAuthenticationState(items[SEARCH_COL_AUTH], kCenter, data.authState);
    // The header's box is recounted once after a burst of rows (FlushSort), not per row.
    if (!m_blHeaderDeferred) {
        m_blHeaderTracking = m_header->SetTrackDataChanges(false);
        m_blHeaderDeferred = true;
    }
    m_sourceModel->appendRow(items);
}

void CamBatchSearchTable::UpdateVerifyResult(const QList<CamVerifyData>& list)
{
    for (const CamVerifyData& data : list) {
        const int row = FindRowByHash(data.idHash);
        if (row < 0)
            continue;
        m_sourceModel->item(row, SEARCH_COL_CHECK)->setData(data.checked, kSortRole);
        SetAuthenticationState(m_sourceModel->index(row, SEARCH_COL_AUTH), kCenter, data.authState);
        SetCellText(row, SEARCH_COL_NAME, data.name, data.name);
        SetCellText(row, SEARCH_COL_USER, data.user, data.user);
        SetCellText(row, SEARCH_COL_PASSWORD, data.password, data.password);
    }
}

void CamBatchSearchTable::SetAuthenticationState(const QModelIndex& index, int alignment, int state)
{
    if (QStandardItem* item = m_sourceModel->itemFromIndex(index))
        SetAuthenticationState(item, alignment, state);
}

void CamBatchSearchTable::SetAuthenticationState(QStandardItem* item, int alignment, int state)
{
    if (alignment != kCenter || item->QStandardItem::data(Qt::TextAlignmentRole).isValid())
        item->setData(alignment, Qt::TextAlignmentRole);
    if (item->QStandardItem::data(Qt::ForegroundRole) != QVariant(m_authBrush))
        item->setData(m_authBrush, Qt::ForegroundRole);
    item->setData(state, kSortRole);
    // A new cell holds no decoration or tool tip yet: only a cell that had them clears them.
    const bool fresh = item->model() == nullptr;
    switch (state) {
    case 0:
        item->setData(QString(), Qt::DisplayRole);
        item->setData(m_passIcon, Qt::DecorationRole);
        item->setData(m_passText, Qt::ToolTipRole);
        break;
    case 1:
        item->setData(QString(), Qt::DisplayRole);
        item->setData(m_errorIcon, Qt::DecorationRole);
        item->setData(m_authErrorText, Qt::ToolTipRole);
        break;
    default:
        // Pending, and any unknown state, which is logged and read as pending.
        if (state != 2)
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhangled authentication state '%d'", state);
        item->setData(m_pendingText, Qt::DisplayRole);
        if (!fresh) {
            item->setData(QVariant(), Qt::DecorationRole);
            item->setData(QVariant(), Qt::ToolTipRole);
        }
        break;
    }
}

void CamBatchSearchTable::SetCellText(int row, int column, const QString& text, const QString& sortText)
{
    QStandardItem* item = m_sourceModel->item(row, column);
    if (!item) {
        item = new SearchCell(column == SEARCH_COL_NAME);
        m_sourceModel->setItem(row, column, item);
    }
    FillTextItem(item, text, sortText);
}

QList<int> CamBatchSearchTable::GetCheckedRows() const
{
    QList<int> rows;
    const QModelIndexList found = m_sourceModel->match(m_sourceModel->index(0, SEARCH_COL_CHECK), kSortRole, true, -1,
                                                       Qt::MatchExactly | Qt::MatchWrap);
    for (const QModelIndex& index : found)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<CamVerifyData> CamBatchSearchTable::GetCheckedVerifyData() const
{
    QList<CamVerifyData> list;
    for (int row : GetCheckedRows())
        list << GetVerifyData(m_sourceModel, row);
    return list;
}

QList<CamVerifyData> CamBatchSearchTable::GetAllVerifyData() const
{
    const_cast<CamBatchSearchTable*>(this)->FlushSort();
    QList<CamVerifyData> list;
    const QAbstractItemModel* shown = model();
    for (int row = 0; row < shown->rowCount(); ++row)
        list << GetVerifyData(shown, row);
    return list;
}

CamVerifyData CamBatchSearchTable::GetCurrentVerifyData() const
{
    const_cast<CamBatchSearchTable*>(this)->FlushSort();
    QModelIndex current = currentIndex();
    if (m_pProxyModel && current.model() == m_pProxyModel)
        current = m_pProxyModel->mapToSource(current);
    if (!current.isValid())
        return CamVerifyData();
    return GetVerifyData(m_sourceModel, current.row());
}

QStringList CamBatchSearchTable::GetVerifiedNames() const
{
    QSet<QString> names;
    for (int row = 0; row < m_sourceModel->rowCount(); ++row) {
        if (m_sourceModel->index(row, SEARCH_COL_AUTH).data(kSortRole).toInt() != 2)
            names.insert(m_sourceModel->index(row, SEARCH_COL_NAME).data().toString());
    }
    return QStringList(names.cbegin(), names.cend());
}

bool CamBatchSearchTable::IsNoneChecked() const
{
    return GetCheckedRows().isEmpty();
}

bool CamBatchSearchTable::IsAllCheckedVerified() const
{
    const QList<int> rows = GetCheckedRows();
    if (rows.isEmpty())
        return false;
    for (int row : rows) {
        if (m_sourceModel->index(row, SEARCH_COL_AUTH).data(kSortRole).toInt() != 0)
            return false;
    }
    return true;
}

bool CamBatchSearchTable::HasDuplicateName() const
{
    QSet<QString> names;
    for (int row : GetCheckedRows()) {
        const QString name = m_sourceModel->index(row, SEARCH_COL_NAME).data().toString();
        if (names.contains(name))
            return true;
        names.insert(name);
    }
    return false;
}

int CamBatchSearchTable::FindRowByHash(const QString& idHash) const
{
    for (int row = 0; row < m_sourceModel->rowCount(); ++row) {
        if (m_sourceModel->index(row, SEARCH_COL_ID_HASH).data(kSortRole).toString() == idHash)
            return row;
    }
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Index of id hash '%s' not found in model",
             idHash.toUtf8().constData());
    return -1;
}

CamVerifyData CamBatchSearchTable::GetVerifyData(const QAbstractItemModel* model, int row)
{
    CamVerifyData data;
    const auto text = [&](int column) { return model->index(row, column).data().toString(); };
    data.checked = model->index(row, SEARCH_COL_CHECK).data(kSortRole).toBool();
    data.vendor = text(SEARCH_COL_VENDOR);
    data.model = text(SEARCH_COL_MODEL);
    data.ip = text(SEARCH_COL_IP);
    data.name = text(SEARCH_COL_NAME);
    data.user = text(SEARCH_COL_USER);
    data.password = text(SEARCH_COL_PASSWORD);
    data.idHash = text(SEARCH_COL_ID_HASH);
    data.port = model->index(row, SEARCH_COL_PORT).data().toInt();
    data.authState = model->index(row, SEARCH_COL_AUTH).data(kSortRole).toInt();
    return data;
}

void CamBatchSearchTable::SlotAddSearchData(const CamSearchData& CamData)
{
    AddVerifyData(MakeVerifyData(CamData));
}

void CamBatchSearchTable::SlotUpdateFilter(const QString& strFilterText)
{
    m_filterText = strFilterText;
    if (m_pProxyModel)
        SearchProxy()->SetSearchText(strFilterText);
    emit SigFilterUpdated();
}

void CamBatchSearchTable::SlotBeforeRowInserted()
{
    // Rows arrive filled, so the proxy filters each one on insertion by itself; the filter
    // stays as it is instead of being cleared and re-run over every row per arrival.
}

void CamBatchSearchTable::SlotRowInserted()
{
    if (m_pProxyModel)
        SearchProxy()->SetSearchText(m_filterText);
    // Rows arrive in bursts (a search reply carries many): one sort after the burst instead
    // of one per row. Readers of the shown order sort first (FlushSort).
    m_blSortPending = true;
    if (!m_sortTimer->isActive())
        m_sortTimer->start();
}

void CamBatchSearchTable::FlushSort()
{
    if (m_blHeaderDeferred) {
        m_blHeaderDeferred = false;
        m_header->SetTrackDataChanges(m_blHeaderTracking);
    }
    if (!m_blSortPending)
        return;
    m_blSortPending = false;
    m_sortTimer->stop();
    if (m_pProxyModel)
        m_pProxyModel->sort(m_pProxyModel->sortColumn(), m_pProxyModel->sortOrder());
}

void CamBatchSearchTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.column() != SEARCH_COL_CHECK)
        emit doubleClicked(index);
}
