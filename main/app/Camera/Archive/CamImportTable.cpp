/*
 * Fills a table with the cameras of one archive and returns the ticked ones with their edited
 * quotas. LoadArchiveCamList clears the rows, sets the quota limit and sends the request;
 * ArchiveInfoBack turns the reply into rows, and GetImportCamList reads them back from the source
 * model. Quotas are edited in the hovered row: pointer moves reach the delegate as hover changes,
 * and it answers with queued signals that make the table open or close that row's editor. Closing
 * an editor is what stores its number. Table and delegate each hold the limit, so it is changed
 * through SetMaxQuota.
 */
#include "main/app/Camera/Archive/CamImportTable.h"

#include "gui/ComboBox/LenientMembers.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoListener.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QAbstractProxyModel>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <cmath>

namespace {
const int kHeaderHeight = 26;
const QColor kGreyedQuota(QStringLiteral("#A8ABAD"));

const Json::Value kNoList;

// The alignment and flags every cell shares, copied from one item: a file brings thousands
// of cells, and setting each role on each cell costs more than the copy.
const QStandardItem& CellPrototype()
{
    static const QStandardItem* const prototype = [] {
        auto* item = new QStandardItem;
        item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
        item->setEditable(false);
        return item;
    }();
    return *prototype;
}

QStandardItem* Cell(const QString& text, const QVariant& value)
{
    QStandardItem* item = CellPrototype().clone();
    item->setText(text);
    item->setData(value, CamImportTable::kValueRole);
    return item;
}

// The table's rows. A whole file's rows go in with one reset of an empty table: inserted one
// by one, the sort proxy and the view (its row header) take each insertion on its own.
class ImportRowsModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    void AppendRows(const QList<QList<QStandardItem*>>& rows)
    {
        if (rows.isEmpty())
            return;
        if (rowCount() > 0) {
            // Rows already shown keep their selection and editors.
            for (const QList<QStandardItem*>& row : rows)
                appendRow(row);
            return;
        }
        beginResetModel();
        {
            // The blocker silences only the row insertions. It has to be gone before
            // endResetModel, since that signal makes the proxy and the view read the new rows; if
            // it were blocked, they would go on showing an empty table.
            const QSignalBlocker blocker(this);
            for (const QList<QStandardItem*>& row : rows)
                appendRow(row);
        }
        endResetModel();
    }
};

// A camera without an enable_quota member counts as having its quota on, and so does a value that
// is not an object.
bool QuotaEnabled(const Json::Value& camera)
{
    if (!camera.isObject() || !camera.isMember("enable_quota"))
        return true;
    return BoolMember(camera, "enable_quota");
}

// The row's cell of the column in whatever model the index belongs to.
QModelIndex Sibling(const QModelIndex& index, int column)
{
    return index.isValid() ? index.sibling(index.row(), column) : QModelIndex();
}
} // namespace

ImportTableDelegate::ImportTableDelegate(CamImportTable* table) : UlvoTableDelegate(table), m_pTable(table)
{
    SetTableView(table);
}

QWidget* ImportTableDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A child of the table itself, not of its viewport (hence the header's height below).
    auto* editor = new UlvoLineEdit(m_pTable, 7, false, -1, true);
    editor->setText(index.data(Qt::DisplayRole).toString());
    return editor;
}

// Closing the persistent editor ends here, so this is where the typed quota reaches the model:
// moving the pointer to another row commits it without Enter. If the index has turned invalid, its
// row is gone and the text is dropped.
void ImportTableDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (qobject_cast<UlvoLineEdit*>(editor) && index.isValid())
        setModelData(editor, const_cast<QAbstractItemModel*>(index.model()), index);
    UlvoTableDelegate::destroyEditor(editor, index);
}

// Stores a whole number from 1 up to just below the limit. With a limit of 100, 99 is stored, 100
// brings up the message, and 0, an empty text or letters are dropped silently. A limit of 0 means
// the size is unknown and switches the upper check off.
void ImportTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<UlvoLineEdit*>(editor);
    if (!line || !model)
        return;
    bool ok = false;
    const int quota = line->text().toInt(&ok, 10);
    if (!ok)
        return;
    if (m_maxQuota > 0 && quota >= m_maxQuota) {
        // The flag stays set until the box is destroyed, so moving across rows with refused
        // numbers does not stack boxes. It is mutable because this override is const.
        if (!m_blMsgShown) {
            QString text = GetTextByKey(QStringLiteral("camera_max_disk_size"));
            text.replace(QStringLiteral("{0}"), QString::number(m_maxQuota, 'f', 2));
            UlvoMsgWidget* box = ShowMsgBox(m_pTable, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            m_blMsgShown = true;
            if (box)
                connect(box, &QObject::destroyed, this, &ImportTableDelegate::SlotMsgDestroyed);
        }
        return;
    }
    if (quota <= 0)
        return;
    // GetImportCamList reads the quota from the display text, so that role must be written;
    // kValueRole is kept equal to it, as in MakeRow.
    model->setData(index, quota, Qt::DisplayRole);
    model->setData(index, quota, CamImportTable::kValueRole);
}

void ImportTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    // option.rect is in viewport coordinates, but the editor's parent is the table, whose viewport
    // starts below the header: a cell at y 52 gets its editor at 52 + 26 = 78.
    editor->setGeometry(option.rect.translated(0, kHeaderHeight));
}

void ImportTableDelegate::SlotHoverChanged(QModelIndex Index)
{
    // Two invalid indexes count as the same row, and so do two cells of one row: moving from
    // column 1 to column 4 of row 3 leaves the editor open.
    const bool sameRow = m_hovered.isValid() == Index.isValid() && (!Index.isValid() || m_hovered.row() == Index.row());
    if (sameRow)
        return;
    const QModelIndex oldQuota = Sibling(m_hovered, CamImportTable::COL_QUOTA);
    // Both signals are queued, so the table closes the old editor, storing its number, before it
    // opens the new one.
    if (oldQuota.isValid())
        emit SigCloseEditor(oldQuota);
    m_hovered = Index;
    const QModelIndex quota = Sibling(Index, CamImportTable::COL_QUOTA);
    if (quota.isValid() && Sibling(Index, CamImportTable::COL_QUOTA_ON).data(CamImportTable::kValueRole).toBool())
        emit SigOpenEditor(quota);
}

// The signal carries no row, so the hovered row's switch is read again whichever row has changed.
void ImportTableDelegate::SlotQuotaCheckChanged()
{
    const QModelIndex quota = Sibling(m_hovered, CamImportTable::COL_QUOTA);
    if (!quota.isValid())
        return;
    if (Sibling(m_hovered, CamImportTable::COL_QUOTA_ON).data(CamImportTable::kValueRole).toBool())
        emit SigOpenEditor(quota);
    else
        emit SigCloseEditor(quota);
}

void ImportTableDelegate::SlotMsgDestroyed()
{
    m_blMsgShown = false;
}

CamImportTable::CamImportTable(QWidget* parent) : UlvoMultiSelectTable(parent)
{
    m_pModel = new ImportRowsModel(0, COL_COUNT, this);
    m_pModel->setHorizontalHeaderLabels(
        {QString(), GetTextByKey(QStringLiteral("cam_archiving_import_name")),
         GetTextByKey(QStringLiteral("tq_common_ip_address_header")),
         GetTextByKey(QStringLiteral("camera_camera_event_folder")),
         GetTextByKey(QStringLiteral("camera_camera_enable_quota")),
         QStringLiteral("%1(%2)").arg(GetTextByKey(QStringLiteral("camera_camera_quota")),
                                      GetTextByKey(QStringLiteral("tq_common_size_gb")))});
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COL_CHECK, m_pModel, kValueRole, false);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COL_QUOTA_ON, m_pModel, kValueRole, true);
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignCenter);

    setModel(m_pModel);
    SetSortingEnabled(true, kValueRole);
    // Ticking a box changes kValueRole, which is also the sort key. Without dynamic sorting the
    // row stays where it is instead of jumping away from the pointer.
    SetDynamicSortFilter(false);
    SetUnsortableColumns({COL_CHECK, COL_QUOTA});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    SetAutoUnsetCursor(true);
    SetupHeaderResize(true, {COL_CHECK});
    SetColumnWidth(COL_CHECK, 50);
    const int stretches[] = {170, 170, 220, 160, 110};
    // The check column has a width of its own, so stretches starts at COL_NAME: index 0 is the
    // name, index 4 the quota. A new column needs an entry there too.
    for (int column = COL_NAME; column < COL_COUNT; ++column)
        SetColumnStretch(column, stretches[column - COL_NAME]);

    m_pDelegate = new ImportTableDelegate(this);
    SetItemDelegate(m_pDelegate);
    // Queued, because the delegate can raise these signals from inside dataChanged or a mouse
    // move; the editor is then created or destroyed only after that handling has returned.
    connect(m_pDelegate, &ImportTableDelegate::SigOpenEditor, this, &CamImportTable::SlotOpenEditor,
            Qt::QueuedConnection);
    connect(m_pDelegate, &ImportTableDelegate::SigCloseEditor, this, &CamImportTable::SlotCloseEditor,
            Qt::QueuedConnection);
    connect(this, &CamImportTable::SigHoverChanged, m_pDelegate, &ImportTableDelegate::SlotHoverChanged);
    connect(this, &CamImportTable::SigQuotaCheckChanged, m_pDelegate, &ImportTableDelegate::SlotQuotaCheckChanged);

    setMouseTracking(true);
    // The pointer moves over the viewport: without its own tracking no move reaches the
    // table unless a button is held, and the hovered row's quota editor never opens.
    viewport()->setMouseTracking(true);
    m_pViewportListener = new UlvoListener(this);
    viewport()->installEventFilter(m_pViewportListener);
    connect(m_pViewportListener, &UlvoListener::SigLeaveListened, this, [this] { SlotViewportLeave(); });
}

CamImportTable::~CamImportTable()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void CamImportTable::SetMaxQuota(double maxQuota)
{
    m_maxQuota = maxQuota;
    m_pDelegate->SetMaxQuota(maxQuota);
}

// The limit must be known before the reply comes, since MakeRow caps with it. Server 0 takes the
// volume size from GlobalStore, other ids from that server's info; when GlobalStore has none, the
// limit is 0 and nothing is capped.
void CamImportTable::LoadArchiveCamList(const QString& shareName, const QString& archiveName, int serverId)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_nServerId = serverId;
    double maxQuota = 0;
    if (serverId != 0)
        maxQuota = GetServerInfo(serverId).volSpace;
    else if (UlvoTqInfo* info = GlobalStore::GetTqInfo())
        maxQuota = info->GetValue(QStringLiteral("serviceVolSize"), 0).toDouble();
    SetMaxQuota(maxQuota);
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    Json::Value params(Json::objectValue);
    params["shareName"] = shareName.toStdString();
    params["archiveName"] = archiveName.toStdString();
    params["serverId"] = serverId;
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera.Import"), QStringLiteral("ArchiveCamEnum"), 1, 0,
                          params, MakeCustomCallback(this, &CamImportTable::ArchiveInfoBack));
}

void CamImportTable::ArchiveInfoBack(bool ok, const Json::Value& data)
{
    m_nReqId = 0;
    if (ok) {
        // A reference to the reply's list: a conditional with a temporary would copy it whole.
        const Json::Value& list = data.isObject() ? data["camlist"] : kNoList;
        if (list.isArray()) {
            QList<QList<QStandardItem*>> rows;
            rows.reserve(int(list.size()));
            for (Json::ArrayIndex i = 0; i < list.size(); ++i)
                rows.append(MakeRow(list[i]));
            static_cast<ImportRowsModel*>(m_pModel)->AppendRows(rows);
        }
        ResortByIndicator();
    } else {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Fail to Get import archive content");
    }
    // Sent on failure too, because the page showing this table waits for it to lift its mask.
    emit SigLoadDone();
}

// The cells must be in enum order, and the model owns them once they are appended. A quota above
// the limit is lowered to the limit rounded down: with 931.5, a quota of 2000 becomes 931.
QList<QStandardItem*> CamImportTable::MakeRow(const Json::Value& camera)
{
    const QString name = StringMember(camera, "name");
    const QString folder = StringMember(camera, "folder");
    const QString ip = StringMember(camera, "ipaddr");
    const int port = IntMember(camera, "port", 0);
    int quota = IntMember(camera, "rotatequota", 0);
    const bool quotaOn = QuotaEnabled(camera);
    // Without a known volume size the file's quota stands: lowering it to 0 would
    // import every camera with a quota of nothing.
    if (m_maxQuota > 0 && quota > m_maxQuota)
        quota = int(std::floor(m_maxQuota));

    QStandardItem* check = Cell(QString(), false);
    // The whole entry stays with the check cell, so GetImportCamList can also return members that
    // no column shows.
    check->setData(QVariant::fromValue(camera), kCameraRole);
    QList<QStandardItem*> row;
    // The address sorts by a padded key: port 80 becomes 00080 and port 554 becomes 00554, so
    // string order agrees with numeric order.
    row << check << Cell(name, name)
        << Cell(QStringLiteral("%1:%2").arg(ip).arg(port),
                QStringLiteral("%1%2").arg(PadIpv4Address(ip)).arg(port, 5, 10, QLatin1Char('0')))
        << Cell(folder, folder) << Cell(QString(), quotaOn) << Cell(QString::number(quota), quota);
    // The quota switch's rule, applied before the row goes in: a sort on the switch column
    // ends, and a quota that is off shows grey.
    if (horizontalHeader()->sortIndicatorSection() == COL_QUOTA_ON)
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (!quotaOn)
        row.last()->setData(kGreyedQuota, Qt::ForegroundRole);
    return row;
}

// Takes a row of the source model, not of the sorted view. A change in the column the table is
// sorted by clears the indicator, as the rows may no longer be in that order; only a change of the
// quota switch goes on to the colour.
void CamImportTable::ApplyQuotaColour(int sourceRow, int column)
{
    if (horizontalHeader()->sortIndicatorSection() == column)
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    if (column != COL_QUOTA_ON)
        return;
    QStandardItem* quota = m_pModel->item(sourceRow, COL_QUOTA);
    if (!quota)
        return;
    if (m_pModel->item(sourceRow, COL_QUOTA_ON)->data(kValueRole).toBool())
        quota->setData(QVariant(), Qt::ForegroundRole);
    else
        quota->setData(kGreyedQuota, Qt::ForegroundRole);
}

// Walks the source model, so sorting in the view does not change the order. Each entry is a copy
// of the file's camera with its quota members overwritten by what the table holds now.
Json::Value CamImportTable::GetImportCamList() const
{
    Json::Value list(Json::arrayValue);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!m_pModel->item(row, COL_CHECK)->data(kValueRole).toBool())
            continue;
        Json::Value camera = m_pModel->item(row, COL_CHECK)->data(kCameraRole).value<Json::Value>();
        if (!camera.isObject())
            camera = Json::Value(Json::objectValue);
        camera["rotatequota"] = m_pModel->item(row, COL_QUOTA)->text().toInt();
        camera["enable_quota"] = m_pModel->item(row, COL_QUOTA_ON)->data(kValueRole).toBool();
        camera["checked"] = true;
        list.append(camera);
    }
    return list;
}

// Compares the column as well, so the signal comes for each new cell, while the delegate acts only
// on a new row. The stored index is persistent and turns invalid when its row is removed.
void CamImportTable::SetHovered(const QModelIndex& index)
{
    const bool same = m_hovered.isValid() == index.isValid() &&
                      (!index.isValid() || (m_hovered.row() == index.row() && m_hovered.column() == index.column()));
    if (same)
        return;
    m_hovered = index;
    emit SigHoverChanged(index);
}

void CamImportTable::mouseMoveEvent(QMouseEvent* event)
{
    UlvoMultiSelectTable::mouseMoveEvent(event);
    SetHovered(indexAt(event->pos()));
}

void CamImportTable::SlotViewportLeave()
{
    // The quota editor is the table's child laid over the viewport, so the pointer passing
    // into it (as it does when the editor opens under the pointer) leaves the viewport while
    // the row is still hovered; and the pointer leaving the editor back into the viewport is
    // followed there by moves. Only a pointer outside both ends the hover.
    const QPoint at = mapFromGlobal(QCursor::pos());
    const QModelIndex quota = Sibling(m_hovered, COL_QUOTA);
    const QWidget* editor = quota.isValid() ? indexWidget(quota) : nullptr;
    if ((editor && editor->isVisible() && editor->geometry().contains(at)) || viewport()->geometry().contains(at))
        return;
    SetHovered(QModelIndex());
}

void CamImportTable::SlotOpenEditor(QModelIndex Index)
{
    if (!Index.isValid())
        return;
    openPersistentEditor(Index);
    // The pointer may leave the table from the editor, never passing the viewport again.
    if (QWidget* editor = indexWidget(Index))
        editor->installEventFilter(m_pViewportListener);
}

void CamImportTable::SlotCloseEditor(QModelIndex Index)
{
    if (Index.isValid())
        closePersistentEditor(Index);
}

// Runs when the view is told of a model change, and the indexes belong to the view's model. The
// colour that ApplyQuotaColour writes lands in COL_QUOTA, outside both columns handled here, so
// the nested call does nothing more.
void CamImportTable::dataChanged(const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QVector<int>& Roles)
{
    UlvoMultiSelectTable::dataChanged(TopLeft, BottomRight, Roles);
    if (!TopLeft.isValid() || !BottomRight.isValid())
        return;
    const bool checks = Roles.isEmpty() || Roles.contains(kValueRole);
    if (!checks)
        return;
    for (int column : {int(COL_CHECK), int(COL_QUOTA_ON)}) {
        if (column < TopLeft.column() || column > BottomRight.column())
            continue;
        for (int row = TopLeft.row(); row <= BottomRight.row(); ++row) {
            // With a sorted proxy, row 0 of the view may be row 7 of m_pModel, so the index is
            // mapped before its row is used there.
            QModelIndex index = TopLeft.sibling(row, column);
            if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
                index = proxy->mapToSource(index);
            if (index.model() == m_pModel)
                ApplyQuotaColour(index.row(), column);
        }
    }
    if (COL_QUOTA_ON >= TopLeft.column() && COL_QUOTA_ON <= BottomRight.column())
        emit SigQuotaCheckChanged();
}
