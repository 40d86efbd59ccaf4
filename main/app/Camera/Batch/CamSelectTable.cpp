#include "main/app/Camera/Batch/CamSelectTable.h"

#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/Utils/ProfileTypeText.h"
#include "main/app/Notification/Text/NotifyStatusText.h"
#include "main/app/Camera/WebApi/ProfileLoader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMap>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
const int kCheckColumn = 1;
const int kCheckStateKey = 0, kUncheckStateKey = 1, kTickStateKey = 2, kUntickStateKey = 3;

// One icon of a check mark pair: "normal" for the normal and selected modes, "hover" for the
// active one, "disabled" for the disabled one, for both states.
QIcon MakeSelectCheckIcon(int onKey, int offKey, bool preview)
{
    QIcon icon;
    const struct
    {
        QIcon::State state;
        int key;
    } states[] = {{QIcon::On, onKey}, {QIcon::Off, offKey}};
    for (const auto& entry : states) {
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("normal"), preview), QSize(), QIcon::Normal,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("normal"), preview), QSize(), QIcon::Selected,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("hover"), preview), QSize(), QIcon::Active,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("disabled"), preview), QSize(), QIcon::Disabled,
                     entry.state);
    }
    return icon;
}

bool IsCheckCell(const QModelIndex& cell)
{
    return cell.isValid() && (cell.flags() & Qt::ItemIsUserCheckable);
}

int TypeOf(const QStandardItem* row)
{
    return row ? row->data(CAM_SELECT_ROLE_TYPE).toInt() : -1;
}

// Children before their parent, as the check walks need them.
void VisitSourceRows(QStandardItem* parent, const std::function<void(QStandardItem*)>& visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        VisitSourceRows(child, visit);
        visit(child);
    }
}
} // namespace

bool IsCamEditable(int status)
{
    if (status < -1 || status > 18) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unhandled cam status '%d'", status);
        return false;
    }
    return status == 1 || status == 3 || (status >= 15 && status <= 18) || status == 7;
}

CamSelectProxyModel::CamSelectProxyModel(QObject* parent) : UlvoGroupProxyModel(parent) {}

bool CamSelectProxyModel::FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const
{
    if (!filterRegExp().pattern().isEmpty() &&
        sourceModel()->index(sourceRow, 0, sourceParent).data(CAM_SELECT_ROLE_TYPE).toInt() == 2)
        return false;
    return UlvoGroupProxyModel::FilterAcceptsCheckedRow(sourceRow, sourceParent);
}

CamSelectTable::CamSelectTable(QWidget* parent, int mode, int sourceCamId)
    : UlvoGroupTable(parent, mode), m_sourceCamId(sourceCamId)
{
    m_checkIcon = MakeSelectCheckIcon(kCheckStateKey, kUncheckStateKey, false);
    m_previewCheckIcon = MakeSelectCheckIcon(kCheckStateKey, kUncheckStateKey, true);
    m_tickIcon = MakeSelectCheckIcon(kTickStateKey, kUntickStateKey, false);
    m_previewTickIcon = MakeSelectCheckIcon(kTickStateKey, kUntickStateKey, true);

    m_sourceModel = new QStandardItemModel(0, 2, this);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, GetTextByKey(QStringLiteral("tq_common_cameras")), Qt::DisplayRole);
    m_sourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, GetTextByKey(QStringLiteral("tq_common_common_apply")),
                                 Qt::DisplayRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, m_checkIcon, Qt::DecorationRole);
    m_sourceModel->setHeaderData(1, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    SetSortingEnabled(false, CAM_SELECT_ROLE_SORT);
    CamBatchSearchHeaderView::SetHeaderSectionCheckable(header(), kCheckColumn);
}

QAbstractItemModel* CamSelectTable::GetSourceModel() const
{
    return m_sourceModel;
}

UlvoGroupProxyModel* CamSelectTable::GetProxyModel()
{
    if (!m_proxy) {
        m_proxy = new CamSelectProxyModel(this);
        m_proxy->setDynamicSortFilter(false);
        m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
        m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    return m_proxy;
}

ProfileLoader* CamSelectTable::GetProfileLoader()
{
    if (!m_loader) {
        m_loader = new ProfileLoader(this);
        // The host hears that the load ended before the rows arrive.
        connect(m_loader, &ProfileLoader::SigRefreshSuccess, this, &CamSelectTable::SigRefreshed);
        connect(m_loader, &ProfileLoader::SigRefreshFailed, this, &CamSelectTable::SigRefreshed);
        connect(m_loader, &ProfileLoader::SigRefreshSuccess, this, &CamSelectTable::SlotAddCamera);
        connect(m_loader, &ProfileLoader::SigRefreshFailed, this, &CamSelectTable::SlotShowMsgWidget);
    }
    return m_loader;
}

void CamSelectTable::Refresh()
{
    emit SigBeforeRefresh();
    GetProfileLoader()->Refresh();
}

void CamSelectTable::SlotShowMsgWidget(QString strMsg)
{
    ShowMsgBox(this, strMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CamSelectTable::SlotAddCamera(QList<CamProfileData> CamList)
{
    QMap<int, QList<CamProfileData>> byServer;
    for (const CamProfileData& entry : CamList)
        byServer[entry.groupingId].append(entry);
    // Each server's rows are built apart from the model and join it with their server row, in one
    // insertion a server: a row added under the proxy costs it a mapping pass, and a site has
    // thousands of cameras.
    QList<QStandardItem*> serverRows;
    QList<QStandardItem*> allCamRows;
    for (auto server = byServer.cbegin(); server != byServer.cend(); ++server) {
        const QString title =
            server.key() == 0 ? GetTextByKey(QStringLiteral("tq_common_local_host")) : GetRecServerName(server.key());
        QStandardItem* serverRow = NewGroupItem(title);
        QStandardItem* allCamRow = nullptr;
        for (const CamProfileData& entry : server.value()) {
            if (entry.type == 0 && (entry.objId == m_sourceCamId || !IsCamEditable(entry.status)))
                continue;
            AddCamData(serverRow, &allCamRow, entry);
            if (entry.type == 2)
                allCamRows.append(allCamRow);
        }
        serverRows.append(serverRow);
    }
    // One server at a time: appendRows() of several would not hand the model to their children.
    for (QStandardItem* serverRow : qAsConst(serverRows))
        m_sourceModel->appendRow(serverRow);
    // The all-cameras rows open, once they are in the view.
    for (QStandardItem* allCamRow : qAsConst(allCamRows)) {
        const QModelIndex shown = m_proxy ? m_proxy->mapFromSource(allCamRow->index()) : QModelIndex();
        if (shown.isValid())
            expand(shown);
    }
    m_sourceModel->setHeaderData(kCheckColumn, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    if (model() && model()->rowCount() > 0)
        expand(model()->index(0, 0));
    UpdateHintPanel();
}

void CamSelectTable::AddCamData(QStandardItem* serverRow, QStandardItem** allCamRow, const CamProfileData& entry)
{
    switch (entry.type) {
    case 0:
        // A camera before any all-cameras row of its server stays with its server row, where
        // it can be checked like every other camera.
        AddCamera(*allCamRow ? *allCamRow : serverRow, entry);
        break;
    case 1:
        AddCamera(serverRow, entry);
        break;
    case 2:
        *allCamRow = AddCamera(serverRow, entry);
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unhandled caemra type '%d'", entry.type);
        break;
    }
}

QStandardItem* CamSelectTable::AddCamera(QStandardItem* parent, const CamProfileData& entry)
{
    int iconKind = entry.type;
    if (entry.type < 0 || entry.type > 2) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unhandled caemra type '%d'", entry.type);
        iconKind = 2;
    }
    const bool differs = entry.type == 0 && IsModelDiffer(entry.objId);
    auto* name = new QStandardItem;
    auto* check = new QStandardItem;
    {
        const QSignalBlocker blocker(m_sourceModel);
        name->setData(entry.objName, Qt::EditRole);
        name->setData(entry.objName, CAM_SELECT_ROLE_SORT);
        name->setData(entry.type, CAM_SELECT_ROLE_TYPE);
        name->setData(entry.objId, CAM_SELECT_ROLE_ID);
        name->setData(entry.deviceType, CAM_SELECT_ROLE_DEVICE_TYPE);
        name->setData(entry.status, CAM_SELECT_ROLE_STATUS);
        name->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
        name->setData(GetSrcItemIcon(iconKind, entry.status, entry.deviceType, 0), Qt::DecorationRole);
        check->setData(int(Qt::Unchecked), Qt::CheckStateRole);
        check->setData(differs ? 1 : 0, CAM_SELECT_ROLE_TYPE);
        check->setData(0, CAM_SELECT_ROLE_SORT);
        check->setData(CheckIcon(false, differs), Qt::DecorationRole);
        check->setData(QSize(22, 22), Qt::SizeHintRole);
        check->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
        check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
    }
    if (parent->columnCount() < 2)
        parent->setColumnCount(2);
    parent->appendRow({name, check});
    return name;
}

bool CamSelectTable::IsModelDiffer(int camId) const
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return true;
    const SrcItemInfo source = sources->GetCam(m_sourceCamId);
    const SrcItemInfo camera = sources->GetCam(camId);
    if (source.id < 0 || camera.id < 0)
        return true;
    return source.vendor != camera.vendor || source.model != camera.model || source.firmware != camera.firmware;
}

const QIcon& CamSelectTable::CheckIcon(bool preview, bool modelDiffers) const
{
    if (preview)
        return modelDiffers ? m_previewTickIcon : m_previewCheckIcon;
    return modelDiffers ? m_tickIcon : m_checkIcon;
}

void CamSelectTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    UlvoGroupTable::dataChanged(topLeft, bottomRight, roles);
    // The header's box writes every row at every depth itself: nothing to spread.
    if (CamBatchSearchHeaderView::IsTogglingAll(header()))
        return;
    if (topLeft != bottomRight || topLeft.column() < 1 || !IsCheckCell(topLeft))
        return;
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    const QModelIndex row = topLeft.sibling(topLeft.row(), 0);
    const int state = topLeft.data(Qt::CheckStateRole).toInt();
    if (model()->hasChildren(row)) {
        setExpanded(row, state == Qt::Unchecked);
        SetDescendantChecks(row, state);
    } else {
        // Only the rows above the changed one can change; each is recomputed from the rows
        // the view shows, the lowest first.
        for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
            RecomputeParentCheck(parent);
    }
    CamBatchSearchHeaderView::UpdateHeaderChecks(header(), QModelIndex(), QModelIndex());
    viewport()->update();
}

void CamSelectTable::SetDescendantChecks(const QModelIndex& shownRow, int state)
{
    const QSignalBlocker blocker(m_sourceModel);
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex child = model()->index(row, 0, parent);
            visit(child);
            QStandardItem* cell = m_sourceModel->itemFromIndex(m_proxy->mapToSource(child.sibling(row, kCheckColumn)));
            if (cell && (cell->flags() & Qt::ItemIsUserCheckable)) {
                cell->setData(state, Qt::CheckStateRole);
                cell->setData(state, CAM_SELECT_ROLE_SORT);
            }
        }
    };
    visit(shownRow);
}

int CamSelectTable::RecomputeParentCheck(const QModelIndex& shownRow)
{
    const int rows = model()->rowCount(shownRow);
    if (rows == 0)
        return -1;
    int state = Qt::Checked;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex cell = model()->index(row, kCheckColumn, shownRow);
        if (IsCheckCell(cell) && cell.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            state = Qt::Unchecked;
    }
    QStandardItem* own =
        m_sourceModel->itemFromIndex(m_proxy->mapToSource(shownRow.sibling(shownRow.row(), kCheckColumn)));
    if (own) {
        const QSignalBlocker blocker(m_sourceModel);
        own->setData(state, Qt::CheckStateRole);
        if (state == Qt::Checked && (own->flags() & Qt::ItemIsUserCheckable))
            collapse(shownRow);
    }
    return state;
}

int CamSelectTable::RecomputeSourceCheck(QStandardItem* row)
{
    if (!row || row->rowCount() == 0)
        return -1;
    int state = Qt::Checked;
    for (int child = 0; child < row->rowCount(); ++child) {
        const QStandardItem* cell = row->child(child, kCheckColumn);
        if (cell && (cell->flags() & Qt::ItemIsUserCheckable) &&
            cell->data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            state = Qt::Unchecked;
    }
    QStandardItem* parent = row->parent() ? row->parent() : m_sourceModel->invisibleRootItem();
    if (QStandardItem* own = parent->child(row->row(), kCheckColumn)) {
        const QSignalBlocker blocker(m_sourceModel);
        own->setData(state, Qt::CheckStateRole);
    }
    return state;
}

void CamSelectTable::SetAllCamTreeFlat(bool flat)
{
    if (flat == m_blFlat)
        return;
    m_blFlat = flat;
    QStandardItem* root = m_sourceModel->invisibleRootItem();
    for (int server = 0; server < root->rowCount(); ++server) {
        QStandardItem* serverRow = root->child(server, 0);
        QStandardItem* allCamRow = serverRow->child(0, 0);
        if (TypeOf(allCamRow) != 2)
            continue;
        QStandardItem* from = flat ? allCamRow : serverRow;
        QStandardItem* to = flat ? serverRow : allCamRow;
        MoveCameraRows(from, to, flat ? 1 : 0);
    }
    // The moved rows were filtered as they arrived, still empty: once more by what they hold.
    m_proxy->Refilter();
    viewport()->update();
    if (flat)
        return;
    for (int server = 0; server < root->rowCount(); ++server) {
        QStandardItem* allCamRow = root->child(server, 0)->child(0, 0);
        if (TypeOf(allCamRow) != 2)
            continue;
        const int state = RecomputeSourceCheck(allCamRow);
        const QModelIndex shown = m_proxy->mapFromSource(allCamRow->index());
        if (shown.isValid())
            setExpanded(shown, state == Qt::Unchecked);
    }
}

void CamSelectTable::MoveCameraRows(QStandardItem* from, QStandardItem* to, int position)
{
    MoveChildRows(from, to, position, [](const QStandardItem* row) { return TypeOf(row) == 0; });
}

void CamSelectTable::SlotUpdateFilter(const QString& strFilterText)
{
    if (!strFilterText.isEmpty()) {
        SetAllCamTreeFlat(true);
        UlvoGroupTable::SlotUpdateFilter(strFilterText);
    } else {
        UlvoGroupTable::SlotUpdateFilter(strFilterText);
        SetAllCamTreeFlat(false);
    }
}

void CamSelectTable::SlotCollapseAll()
{
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        collapse(model()->index(row, 0));
}

void CamSelectTable::UpdateCheckIconRecursive(QStandardItem* parent, bool preview)
{
    VisitSourceRows(parent, [&](QStandardItem* row) {
        QStandardItem* owner = row->parent() ? row->parent() : m_sourceModel->invisibleRootItem();
        QStandardItem* cell = owner->child(row->row(), kCheckColumn);
        if (!cell || !(cell->flags() & Qt::ItemIsUserCheckable))
            return;
        cell->setData(CheckIcon(preview, cell->data(CAM_SELECT_ROLE_TYPE).toInt() == 1), Qt::DecorationRole);
        cell->setData(preview ? QSize(28, 28) : QSize(22, 22), Qt::SizeHintRole);
    });
}

void CamSelectTable::UpdateAllCamTree()
{
    QStandardItem* server = m_sourceModel->item(0, 0);
    QStandardItem* first = server ? server->child(0, kCheckColumn) : nullptr;
    if (first && first->data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
        SetAllCamTreeFlat(GetMode() == 1);
}

void CamSelectTable::UpdateMode()
{
    const int mode = GetMode();
    if (mode != 0 && mode != 1) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled mode '%d' in update mode", mode);
        return;
    }
    const bool preview = mode == 1;
    {
        const QSignalBlocker blocker(m_sourceModel);
        UpdateCheckIconRecursive(m_sourceModel->invisibleRootItem(), preview);
    }
    m_sourceModel->setHeaderData(kCheckColumn, Qt::Horizontal, preview ? QIcon() : m_checkIcon, Qt::DecorationRole);
    UpdateAllCamTree();
    GetProxyModel()->SetShowCheckedOnly(preview, kCheckColumn);
    UpdateHintPanel();
}

QString CamSelectTable::GetIconToolTip(const QModelIndex& index) const
{
    if (index.column() != 0 || !index.parent().isValid())
        return QString();
    return GetProfileTypeText(index.data(CAM_SELECT_ROLE_TYPE).toInt(), index.data(CAM_SELECT_ROLE_DEVICE_TYPE).toInt(),
                              index.data(CAM_SELECT_ROLE_STATUS).toInt());
}

QString CamSelectTable::GetTextToolTip(const QModelIndex& index) const
{
    if (index.column() != 0 || !index.parent().isValid())
        return QString();
    return index.data(CAM_SELECT_ROLE_SORT).toString() + StatusToString(index.data(CAM_SELECT_ROLE_STATUS).toInt());
}

void CamSelectTable::FillSelectedIds(Json::Value& params) const
{
    QStringList cameras, groups;
    VisitSourceRows(m_sourceModel->invisibleRootItem(), [&](QStandardItem* row) {
        QStandardItem* owner = row->parent() ? row->parent() : m_sourceModel->invisibleRootItem();
        const QStandardItem* cell = owner->child(row->row(), kCheckColumn);
        if (!cell || !(cell->flags() & Qt::ItemIsUserCheckable) ||
            cell->data(Qt::CheckStateRole).toInt() != Qt::Checked)
            return;
        const QString id = QString::number(row->data(CAM_SELECT_ROLE_ID).toInt());
        if (TypeOf(row) == 0)
            cameras << id;
        else if (TypeOf(row) == 1)
            groups << id;
    });
    params["camIdList"] = cameras.join(QLatin1Char(',')).toStdString();
    params["camGrpListId"] = groups.join(QLatin1Char(',')).toStdString();
}

bool CamSelectTable::IsNoneChecked() const
{
    const QStandardItem* root = m_sourceModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        if (!NoneChecked(m_sourceModel->index(row, 0), kCheckColumn))
            return false;
    return true;
}
