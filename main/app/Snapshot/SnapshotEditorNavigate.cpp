// The snapshot editor's steps through the list it was opened from, and how it follows the
// list's commands.
#include "main/app/Snapshot/SnapshotEditorWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>

namespace {
uint RecordTimeOf(const Json::Value& record, bool byCreated)
{
    return SnapshotTimeOf(record, byCreated ? "createdTm" : "videoTm");
}

bool ReadRange(const Json::Value& params, uint* from, uint* to)
{
    if (!params.isObject() || !params.isMember("from") || !params.isMember("to"))
        return false;
    *from = uint(params["from"].asInt64());
    *to = uint(params["to"].asInt64());
    return true;
}
} // namespace

void SnapshotEditorWidget::SetSnapshotId(int id)
{
    m_nCurrentId = id;
    m_blIdValid = id >= 0;
    if (m_blNoNavigate) {
        m_nav.Clear();
        UpdateNavButtons(id);
    }
    if (!m_nav.IsEmpty()) {
        const int needed = m_nav.NeededLoad();
        if (needed == 1)
            ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Load Previous");
        else if (needed == 2)
            ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Load Next");
        if (needed == 1 || needed == 2)
            RequestNavigation(needed);
        UpdateNavButtons(id);
        return;
    }
    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG,
             "ListBuffer is empty, ListBufferId.size: %d, ListBufferJson.size: %d", int(m_nav.ids.size()),
             int(m_nav.records.size()));
    UlvoBaseWindow::SlotMask(true);
    RequestNavigation(3);
}

void SnapshotEditorWidget::RequestNavigation(int loadMethod)
{
    if (m_nav.pendingRequest >= 0)
        return;
    m_nav.anchorId = m_nCurrentId;
    Json::Value params = m_filterRule.isObject() ? m_filterRule : Json::Value(Json::objectValue);
    params["start"] = 0;
    params["imgSize"] = 0;
    params["anchorId"] = m_nCurrentId;
    params["limit"] = SnapshotNavBuffer::kLimit;
    params["loadMethod"] = loadMethod;
    params["blIncludeRecCnt"] = false;
    params["blIncludeAuInfo"] = false;
    params["blGetSortInfo"] = true;
    m_nav.pendingRequest = SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("List"), 1, GetHbId(), params,
                                      DestructiblePtr(new SnapshotNavigate(loadMethod)),
                                      MakeCustomCallback(this, &SnapshotEditorWidget::LoadNavigateCallback));
}

void SnapshotEditorWidget::LoadNavigateCallback(bool ok, const Json::Value& data, DestructiblePtr context)
{
    auto* navigate = dynamic_cast<SnapshotNavigate*>(context.data());
    const int loadMethod = navigate ? navigate->LoadMethod : 3;
    m_nav.pendingRequest = -1;
    auto finish = [&] {
        if (loadMethod == 3)
            SlotUnmask();
    };
    if (!ok) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "WebAPI ERROR.");
        m_pPrevious->setEnabled(false);
        m_pNext->setEnabled(false);
        finish();
        return;
    }
    m_nav.sortKey = SnapshotSortKeyOf(QString::fromStdString(GetJsonString(data, "sortInfo", "")));
    QList<Json::Value> received;
    const Json::Value& records = data["data"];
    if (records.isArray())
        for (const Json::Value& record : records)
            if (!m_blNoNavigate || GetJsonIntInRange(record, "id", -1) == m_nCurrentId)
                received.append(record);
    const SnapshotNavBuffer::MergeResult merged = m_nav.Merge(loadMethod, received);
    if (merged == SnapshotNavBuffer::MergeAnchorMissing)
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "m_ListBufferId empty error.");
    if (merged != SnapshotNavBuffer::MergeOk || m_blNoNavigate) {
        m_pPrevious->setEnabled(false);
        m_pNext->setEnabled(false);
    } else {
        m_pPrevious->setEnabled(m_nav.before > 0);
        m_pNext->setEnabled(m_nav.after > 0);
    }
    finish();
}

void SnapshotEditorWidget::UpdateNavButtons(int id)
{
    if (m_blNoNavigate) {
        m_pPrevious->setEnabled(false);
        m_pNext->setEnabled(false);
        return;
    }
    m_pPrevious->setEnabled(m_nav.HasPrevious(id));
    m_pNext->setEnabled(m_nav.HasNext(id));
}

void SnapshotEditorWidget::MoveToNeighbour()
{
    const int neighbour = m_nav.PickNeighbour(m_nCurrentId, 0, false);
    m_nav.Remove(m_nCurrentId);
    if (neighbour >= 0) {
        SetImage(neighbour);
        return;
    }
    m_nCurrentId = -1;
    ShowNoSnapshot();
}

void SnapshotEditorWidget::SlotNavigate()
{
    const int direction = sender() == m_pPrevious ? 2 : 1;
    if (!HasPendingEdits()) {
        Step(direction);
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this,
                direction == 1 ? &SnapshotEditorWidget::SlotNext : &SnapshotEditorWidget::SlotPrevious);
}

void SnapshotEditorWidget::SlotNext()
{
    Step(1);
}

void SnapshotEditorWidget::SlotPrevious()
{
    Step(2);
}

void SnapshotEditorWidget::Step(int direction)
{
    const int picked = m_nav.PickNeighbour(m_nCurrentId, direction, false);
    if (picked < 0) {
        ShowNoSnapshot();
        return;
    }
    m_nav.CountStep(direction);
    SetImage(picked);
}

bool SnapshotEditorWidget::IsOwnServerCommand(const Json::Value& params) const
{
    // Lists of every server announce their commands; only this window's server's apply.
    return GetJsonIntInRange(params, "hbId", 0) == GetHbId();
}

void SnapshotEditorWidget::SlotUpdate(SLW_CMD action, Json::Value params)
{
    if (!IsOwnServerCommand(params))
        return;
    if (m_nCurrentId < 0) {
        ShowNoSnapshot();
        return;
    }
    const int current = m_nCurrentId;
    const bool inBuffer = m_nav.IndexOf(current) >= 0;
    bool refresh = false;
    switch (action) {
    case SLW_CMD_DELETE: {
        const QList<int> ids = ParseSnapshotObjList(params["objList"]);
        for (int id : ids)
            if (id != current)
                m_nav.Remove(id);
        if (ids.contains(current)) {
            MoveToNeighbour();
            return;
        }
        refresh = true;
        break;
    }
    case SLW_CMD_LOCK:
    case SLW_CMD_UNLOCK:
        if (ParseSnapshotObjList(params["objList"]).contains(current) && inBuffer) {
            m_blLocked = action == SLW_CMD_LOCK;
            refresh = true;
        }
        break;
    case SLW_CMD_DELETE_FILTERED:
        m_nCurrentId = -1;
        m_nav.Clear();
        ShowNoSnapshot();
        return;
    case SLW_CMD_LOCK_FILTERED:
    case SLW_CMD_UNLOCK_FILTERED:
        m_blLocked = action == SLW_CMD_LOCK_FILTERED;
        refresh = true;
        break;
    case SLW_CMD_DELETE_CATEGORY:
    case SLW_CMD_LOCK_CATEGORY:
    case SLW_CMD_UNLOCK_CATEGORY: {
        uint from = 0, to = 0;
        if (!ReadRange(params, &from, &to)) {
            SlotUpdate(SLW_CMD(action - 3), params);
            return;
        }
        const bool byCreated = m_nav.sortKey == QLatin1String("snapshot_time");
        bool currentHit = false;
        QList<int> hit;
        for (int i = 0; i < m_nav.ids.size(); ++i) {
            const uint t = RecordTimeOf(m_nav.records.value(i), byCreated);
            if (t >= from && t <= to)
                hit.append(m_nav.ids[i]);
        }
        currentHit = hit.contains(current);
        if (hit.isEmpty())
            break;
        refresh = true;
        if (action == SLW_CMD_DELETE_CATEGORY) {
            for (int id : hit)
                if (id != current)
                    m_nav.Remove(id);
            if (currentHit) {
                MoveToNeighbour();
                return;
            }
        } else if (currentHit) {
            m_blLocked = action == SLW_CMD_LOCK_CATEGORY;
        }
        break;
    }
    case SLW_CMD_SILENT_REFRESH:
        m_nav.Clear();
        SetImage(current);
        return;
    }
    if (refresh) {
        UpdateNavButtons(m_nCurrentId);
        UpdateButtons();
    }
}
