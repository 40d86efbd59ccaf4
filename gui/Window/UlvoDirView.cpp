/*
 * Shows a server's folders as a tree that grows on demand. UlvoDirLister keeps one request pending
 * at a time and turns the reply into signals; UlvoDirView turns those into rows below a single
 * server row. A refresh fetches the shares, while opening an unlisted folder or creating a new one
 * fetches the children of one folder. Replies carry paths and not model positions, so rows are
 * found again by the path stored in them.
 */
#include "gui/Window/UlvoDirView.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>

namespace {
constexpr int TextLocalHost = 3571; // tq_common_local_host

QByteArray Compact(const Json::Value& value)
{
    return QByteArray::fromStdString(JsonToString(value, true));
}

QString RequestString(const Json::Value& params, const char* name)
{
    return QString::fromStdString(GetJsonString(params, name, ""));
}

// The part common to both requests: writable folders only, sorted by name, with real_path as an
// extra field.
Json::Value BaseListParams()
{
    Json::Value params(Json::objectValue);
    params["sort_by"] = "name";
    params["onlywritable"] = true;
    params["filetype"] = "dir";
    params["status_filter"] = "valid";
    params["enum_cluster"] = true;
    Json::Value additional(Json::arrayValue);
    additional.append("real_path");
    params["additional"] = additional;
    return params;
}
} // namespace

UlvoDirLister::UlvoDirLister(int serverId, QObject* parent) : QObject(parent), m_nServerId(serverId) {}

UlvoDirLister::~UlvoDirLister()
{
    // The callback is bound to this object, so a pending request must not outlive it. An id of 0
    // means that nothing is pending.
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

Json::Value UlvoDirLister::MakeShareParams()
{
    Json::Value params = BaseListParams();
    params["node"] = "fm_root";
    return params;
}

Json::Value UlvoDirLister::MakeDirParams(const QString& folderPath, const QString& childPath)
{
    Json::Value params = BaseListParams();
    // The node is the path behind a prefix: /video/cam becomes remote/video/cam. The plain path
    // travels as folder_path, and ListBack reads it back from the request to know which folder the
    // reply belongs to.
    params["node"] = QString(QStringLiteral("remote") + folderPath).toStdString();
    params["folder_path"] = folderPath.toStdString();
    params["child_path"] = childPath.toStdString();
    return params;
}

void UlvoDirLister::ListShare()
{
    const Json::Value params = MakeShareParams();
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "List share, params = '%s'", Compact(params).constData());
    Send("list_share", params, true);
}

void UlvoDirLister::ListDir(const QString& folderPath, const QString& childPath)
{
    const Json::Value params = MakeDirParams(folderPath, childPath);
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "List dir, params = '%s'", Compact(params).constData());
    Send("list", params, false);
}

void UlvoDirLister::Send(const char* method, const Json::Value& params, bool share)
{
    // A new listing replaces the pending one, so the tree is filled from the latest request.
    if (m_nRequestId > 0) {
        AbortReq(m_nRequestId);
        m_nRequestId = 0;
    }
    emit SigBeforeList();
    auto handler = share ? &UlvoDirLister::ListShareBack : &UlvoDirLister::ListBack;
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Filevane.List"), QString::fromLatin1(method), 2, m_nServerId, params,
                              DestructiblePtr(), MakeCustomCallback(this, handler));
}

bool UlvoDirLister::EndRequest(bool ok, const Json::Value& data, void (UlvoDirLister::*failed)(QString))
{
    // A slot of SigListed may delete this object, so the guard is checked before a member is used
    // again. The id is cleared before the signal, so that a slot starting a new listing neither
    // aborts the finished request nor loses the new id.
    QPointer<UlvoDirLister> self(this);
    m_nRequestId = 0;
    emit SigListed();
    if (!self)
        return false;
    if (!ok) {
        emit(this->*failed)(GetErrorMsg(data));
        return false;
    }
    return true;
}

void UlvoDirLister::ListShareBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!EndRequest(ok, data, &UlvoDirLister::SigShareDirListFailed))
        return;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "List share callback, response = '%s'",
             Compact(data).constData());
    emit SigShareDirListed(ReadDirList(data, "shares"));
}

void UlvoDirLister::ListBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr)
{
    if (!EndRequest(ok, data, &UlvoDirLister::SigDirListFailed))
        return;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "List dir callback, response = '%s'", Compact(data).constData());
    const QList<DirData> list = ReadDirList(data, "files");
    // A request to a recording server went out wrapped; its own parameters sit in "webAPI".
    const bool wrapped = request.isObject() && request.isMember("webAPI");
    const Json::Value& params = wrapped ? request["webAPI"] : request;
    emit SigDirListed(RequestString(params, "folder_path"), list, RequestString(params, "child_path"));
}

UlvoDirView::UlvoDirView(QWidget* parent, int serverId) : UlvoTreeView(parent), m_nServerId(serverId)
{
    setAnimated(true);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);

    m_pModel = new QStandardItemModel(0, 1, this);
    auto* server = new QStandardItem;
    server->setData(serverId == 0 ? GetText(TextLocalHost) : GetStoreAccess()->GetServerName(serverId), Qt::EditRole);
    server->setFlags(server->flags() & ~Qt::ItemIsSelectable);
    // An item without a column gives no valid index for its children, and AppendChild could not
    // fill in the rows it inserts. AppendChild gives every new row a column for the same reason.
    server->setColumnCount(1);
    m_pModel->appendRow(server);
    setModel(m_pModel);

    m_pLister = new UlvoDirLister(serverId, this);
    connect(m_pLister, &UlvoDirLister::SigBeforeList, this, &UlvoDirView::SigBeforeList);
    connect(m_pLister, &UlvoDirLister::SigListed, this, &UlvoDirView::SigListed);
    connect(m_pLister, &UlvoDirLister::SigShareDirListed, this, &UlvoDirView::SlotUpdateShareDirList);
    connect(m_pLister, &UlvoDirLister::SigDirListed, this, &UlvoDirView::SlotUpdateDirList);
    connect(m_pLister, &UlvoDirLister::SigShareDirListFailed, this, &UlvoDirView::SlotListFailed);
    connect(m_pLister, &UlvoDirLister::SigDirListFailed, this, &UlvoDirView::SlotListFailed);
}

// Reads one stored value of the selected row, or an empty string when nothing is selected. More
// than one index is only logged, and the first one counts.
QString UlvoDirView::SelectedRole(int role, const char* function)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() > 1)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "%s: Selected index number '%d' mismatch", function,
                 int(selected.size()));
    return selected.isEmpty() ? QString() : selected.first().data(role).toString();
}

QString UlvoDirView::GetSelectedDirPath()
{
    return SelectedRole(PathRole, "GetSelectedDirPath");
}

QString UlvoDirView::GetSelectedDirRealPath()
{
    return SelectedRole(RealPathRole, "GetSelectedDirRealPath");
}

void UlvoDirView::ShowAddedDir(const QString& path)
{
    // For /video/new this lists /video and names /video/new as the child, which SlotUpdateDirList
    // selects once the reply is in.
    m_pLister->ListDir(GetParentPath(path), path);
}

QString UlvoDirView::GetParentPath(const QString& path)
{
    // In /video/cam the last slash is at position 6, and the first six characters give /video. A
    // path without a slash comes back unchanged, with a warning.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "No parent path found in '%s'", qUtf8Printable(path));
        return path;
    }
    return path.left(slash);
}

QModelIndex UlvoDirView::FindIndex(const QString& path) const
{
    // Searches from the server row down through all levels, so it finds only folders already
    // fetched. The whole path must match, case included, which keeps /video from matching /video2.
    const QModelIndexList hits = m_pModel->match(m_pModel->index(0, 0), PathRole, path, 1,
                                                 Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchRecursive);
    if (hits.isEmpty()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Index of path '%s' not found in model", qUtf8Printable(path));
        return QModelIndex();
    }
    return hits.first();
}

void UlvoDirView::AppendChild(const QModelIndex& parent, const DirData& dir)
{
    // Once the parent is marked as listed, presses on it go straight to Qt. A folder whose listing
    // came back empty never gets here, so it stays unlisted and the next press on its arrow asks
    // the server again.
    m_pModel->setData(parent, true, ListedRole);
    const int row = m_pModel->rowCount(parent);
    m_pModel->insertRow(row, parent);
    const QModelIndex child = m_pModel->index(row, 0, parent);
    m_pModel->setData(child, dir.strName, Qt::EditRole);
    m_pModel->setData(child, dir.strPath, PathRole);
    m_pModel->setData(child, false, ListedRole);
    m_pModel->setData(child, dir.strRealPath, RealPathRole);
    m_pModel->insertColumn(0, child);
}

void UlvoDirView::AddDir(const DirData& dir)
{
    // An entry goes under the row of its own parent path, not simply under the folder that was
    // asked for; one whose parent is not in the tree is dropped with a warning.
    const QString parentPath = GetParentPath(dir.strPath);
    const QModelIndex parent = FindIndex(parentPath);
    if (!parent.isValid()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Parent index with path '%s' not valid",
                 qUtf8Printable(parentPath));
        return;
    }
    AppendChild(parent, dir);
}

void UlvoDirView::SlotRefresh()
{
    const QModelIndex server = m_pModel->index(0, 0);
    collapse(server);
    m_pModel->removeRows(0, m_pModel->rowCount(server), server);
    // With nothing selected, SlotUpdateShareDirList will select the first share of the reply.
    clearSelection();
    m_pLister->ListShare();
}

void UlvoDirView::SlotUpdateShareDirList(QList<DirData> ShareDirList)
{
    const QModelIndex server = m_pModel->index(0, 0);
    if (!server.isValid()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Name index not valid, update share dir list abort");
        return;
    }
    m_pModel->removeRows(0, m_pModel->rowCount(server), server);
    for (const DirData& dir : qAsConst(ShareDirList)) {
        AppendChild(server, dir);
        const QModelIndex first = m_pModel->index(0, 0, server);
        // After a refresh the first pass finds no selection and picks row 0; later shares then
        // leave it alone. An empty list selects nothing.
        if (!selectionModel()->hasSelection() && first.isValid())
            setCurrentIndex(first);
    }
    expand(server);
}

void UlvoDirView::SlotUpdateDirList(QString strParentPath, QList<DirData> DirList, QString strChildPath)
{
    const QModelIndex parent = FindIndex(strParentPath);
    if (!parent.isValid()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Index of refresh dir '%s' not found, update dir list abort",
                 qUtf8Printable(strParentPath));
        return;
    }
    // This takes the whole subtree away, so deeper folders fetched earlier come back as unlisted
    // rows.
    m_pModel->removeRows(0, m_pModel->rowCount(parent), parent);
    for (const DirData& dir : qAsConst(DirList))
        AddDir(dir);
    if (!strChildPath.isEmpty()) {
        const QModelIndex child = FindIndex(strChildPath);
        if (child.isValid()) {
            setCurrentIndex(child);
            scrollTo(child, QAbstractItemView::EnsureVisible);
        }
    }
    // Looked up again because a plain model index is not meant to be kept across changes to the
    // model.
    expand(FindIndex(strParentPath));
}

void UlvoDirView::SlotListFailed(QString strErrorMsg)
{
    UlvoMsgWidget::ShowMsgBox(this, strErrorMsg, MSG_ICON_INFO, MSG_BUTTONS_OK, true);
}

void UlvoDirView::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base class handles the press, which may clear the selection.
    const QModelIndexList before = selectionModel()->selectedIndexes();
    const QModelIndex index = indexAt(event->pos());
    bool consumed = false;
    if (index.isValid() && !index.data(ListedRole).toBool()) {
        // The arrow column of a row begins at its depth times the indentation. A share has the
        // server row as its one ancestor, so with an indentation of 20 its column covers x from 21
        // to 39; 20 and 40 fall outside.
        int depth = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        const int indent = indentation();
        const int x = event->pos().x();
        // A press on the arrow column of a folder not yet listed asks for its sub-folders;
        // the reply expands it, so Qt must neither select nor expand it now.
        if (depth * indent < x && x < (depth + 1) * indent) {
            m_pLister->ListDir(index.data(PathRole).toString(), QString());
            consumed = true;
        }
    }
    if (!consumed)
        UlvoTreeView::mousePressEvent(event);
    // A selection once made survives presses on empty space.
    if (selectionModel()->selectedIndexes().isEmpty()) {
        for (const QModelIndex& previous : before)
            setCurrentIndex(previous);
    }
}

void UlvoDirView::mouseDoubleClickEvent(QMouseEvent* event)
{
    UlvoTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Any spot on the row counts here, not just the arrow. If the first press on the arrow has
    // already sent a request that is still pending, Send aborts it and starts over.
    if (index.isValid() && !index.data(ListedRole).toBool())
        m_pLister->ListDir(index.data(PathRole).toString(), QString());
}
