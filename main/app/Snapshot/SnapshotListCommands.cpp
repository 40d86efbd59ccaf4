// The snapshot list's commands, downloads, editor opening and push updates.
#include "main/app/Snapshot/SnapshotListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "main/app/Snapshot/SnapshotEditorWidget.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QStringList>

namespace {
// The answer arrives later through SigYesClicked, so a caller connects its slot and returns at
// once. Nothing is connected to No: declining sends no command.
UlvoMsgWidget* AskSnapshotQuestion(QWidget* parent, const QString& text)
{
    return UlvoMsgWidget::ShowMsgBox(parent, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
}
} // namespace

// Runs twice for a deletion (method 0). The first pass only asks; Yes leads to SlotDelete, which
// comes back with blSkipCheck set and sends. Other methods are sent on the first pass.
void SnapshotListWidget::SlotCmdSelected(int method, bool blSkipCheck)
{
    if (method == 0 && !blSkipCheck) {
        if (UlvoMsgWidget* box = AskSnapshotQuestion(this, TranslateTextKey("snapshot_del_warning")))
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotListWidget::SlotDelete);
        return;
    }
    // The selection is read at sending time: after a question, the rows selected when Yes is
    // clicked are the ones deleted, not those selected when it was asked.
    QList<int> ids;
    for (const QModelIndex& index : SelectedIndexes())
        ids.append(index.data(SNAPSHOT_ROLE_ID).toInt());
    SendCmd(method, MakeSnapshotObjList(GetServerId(), ids));
}

// Works on the selected category entry instead of on rows. Deleting has its own number in each
// scope: 0 for the selection, 6 for the category, 3 for everything, and only that number brings up
// the question.
void SnapshotListWidget::SlotCmdCategory(int method, bool blSkipCheck)
{
    if (method == 6 && !blSkipCheck) {
        const QString text =
            TranslateTextKey("snapshot_del_all_warning").replace(QStringLiteral("{0}"), QString::number(m_nListTotal));
        if (UlvoMsgWidget* box = AskSnapshotQuestion(this, text))
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotListWidget::SlotDeleteCategory);
        return;
    }
    SendCmd(method, MakeFilterParam(m_pCategory->GetSelectedEntryJson()));
}

// A visible condition bar stands for an active filter throughout these commands. With the bar
// hidden the question names no count; with it shown, {0} becomes m_nCategoryTotal, so a total of
// 42 puts "42" into the text.
void SnapshotListWidget::SlotCmdAll(int method, bool blSkipCheck)
{
    if (method == 3 && !blSkipCheck) {
        const QString text = m_pConditionBar->isHidden()
                                 ? TranslateTextKey("snapshot_del_all_confirm_msg")
                                 : TranslateTextKey("snapshot_del_all_warning")
                                       .replace(QStringLiteral("{0}"), QString::number(m_nCategoryTotal));
        if (UlvoMsgWidget* box = AskSnapshotQuestion(this, text))
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &SnapshotListWidget::SlotDeleteAll);
        return;
    }
    SendCmd(method, BuildListParams(m_pCategory->GetSelectedEntryJson(), true));
}

void SnapshotListWidget::SlotShowConfirmDeleteMsg()
{
    SlotCmdSelected(0, false);
}

// The right is tested when Yes arrives, and without it nothing is sent. Passing true matters: with
// false the question would open again after each Yes.
void SnapshotListWidget::SlotDelete()
{
    if (HasAdvancedPriv(kSnapshotPrivDelete))
        SlotCmdSelected(0, true);
}

void SnapshotListWidget::SlotDeleteCategory()
{
    if (HasAdvancedPriv(kSnapshotPrivDelete))
        SlotCmdCategory(6, true);
}

void SnapshotListWidget::SlotDeleteAll()
{
    if (HasAdvancedPriv(kSnapshotPrivDelete))
        SlotCmdAll(3, true);
}

// The false has no effect here, since only method 0 asks a question.
void SnapshotListWidget::SlotLock()
{
    if (HasAdvancedPriv(kSnapshotPrivLock))
        SlotCmdSelected(1, false);
}

void SnapshotListWidget::SlotUnlock()
{
    if (HasAdvancedPriv(kSnapshotPrivLock))
        SlotCmdSelected(2, false);
}

// The selection, category and all-snapshots commands meet here. A number without a web method is
// dropped before SigMaskAll, so the list is not masked for a request that never goes out.
void SnapshotListWidget::SendCmd(int cmd, const Json::Value& params)
{
    const QString method = SnapshotCmdMethod(cmd);
    if (method.isEmpty())
        return;
    const Json::Value body = BuildSnapshotCmdBody(cmd, params, !m_pConditionBar->isHidden());
    RememberSelection();
    emit SigMaskAll();
    // The command number travels as the context, which is how SendCmdBack knows what the reply
    // belongs to.
    SendWebApi(QLatin1String(kSnapshotApi), method, 1, GetServerId(), body, DestructiblePtr(new SnapshotCmd(cmd)),
               MakeCustomCallback(this, &SnapshotListWidget::SendCmdBack));
}

// A failure ends with a message and no announcement. A success is first announced to the rest of
// the application and then followed by a reload of the category.
void SnapshotListWidget::SendCmdBack(bool ok, const Json::Value& data, const Json::Value& request,
                                     DestructiblePtr context)
{
    if (!ok) {
        // While any loading flag is set the mask stays up, because a load is still running
        // underneath it.
        if (m_nLoadingFlags == 0)
            emit SigUnmaskAll();
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_ERROR, "WebAPI ERROR.");
        // The operator asked for it: a refused command says so instead of doing nothing.
        ShowErrorMsgBox(this, data);
        return;
    }
    auto* cmd = dynamic_cast<SnapshotCmd*>(context.data());
    if (!cmd) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_ERROR, "Failed to cast DestructiblePtr to SnapshotCmd");
        return;
    }
    // With a filter in force a command can change which rows match: unlocking a snapshot while the
    // rule says locked = 1 takes it out of the result.
    if (!m_pConditionBar->isHidden())
        m_blFilterChanged = true;
    // Editors of other servers ignore the command: it names the server it ran on.
    Json::Value announced = request.isObject() ? request : Json::Value(Json::objectValue);
    // A request that is not an object was replaced by an empty one above, because a named member
    // can only be set on an object.
    announced["hbId"] = GetServerId();
    emit AppSignaler::Instance()->SigSnapshotChanged(SLW_CMD(cmd->Cmd), announced);
    m_pCategory->ReloadSelected(false);
}

void SnapshotListWidget::SlotDownload()
{
    if (!HasAdvancedPriv(kSnapshotPrivDownload))
        return;
    // Naming rule 0 puts the creation time into the file name, any other value the video time.
    const bool byVideoTime = SnapshotSetting::Instance()->GetNamingRule() != 0;
    // Queues one task per selected row; an empty selection queues nothing.
    for (const QModelIndex& index : SelectedIndexes()) {
        const uint time = index.data(byVideoTime ? SNAPSHOT_ROLE_VIDEO_TM : SNAPSHOT_ROLE_CREATED_TM).toUInt();
        DownloadTaskInfo task;
        task.FileType = 1;
        task.FileSizeByte = index.data(SNAPSHOT_ROLE_BYTE_SIZE).toLongLong();
        task.FileName = MakeSnapshotDownloadName(index.data(SNAPSHOT_ROLE_DOWNLOAD_NAME).toString(),
                                                 index.data(SNAPSHOT_ROLE_CAM_NAME).toString(), time);
        task.JsonParams["id"] = index.data(SNAPSHOT_ROLE_ID).toInt();
        task.HbId = GetServerId();
        FileDownloadMgr::Instance()->InsertTask(task);
    }
}

// Opens only the first selected row, however many are selected.
void SnapshotListWidget::SlotEdit()
{
    if (!HasAdvancedPriv(kSnapshotPrivView))
        return;
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty())
        return;
    RememberSelection();
    SlotEditor(selected.first());
}

void SnapshotListWidget::SlotEditor(QModelIndex index)
{
    Json::Value params(Json::objectValue);
    UlvoBaseWindow* window = GetParentBaseWin(this);
    // Without a parent window the server id falls back to 0.
    const int hbId = window ? window->GetHbId() : 0;
    SetHbIdAndName(hbId, params);
    params["FilterRule"] = MakeFilterParam(m_pCategory->GetSelectedEntryJson());
    params["SnapshotId"] = index.data(SNAPSHOT_ROLE_ID).toInt();
    // OpenSnapshotEditor returns null when it raised an existing editor or hit the limit, so only
    // a newly opened one is connected and none gets its signals connected twice.
    if (SnapshotEditorWidget* editor = OpenSnapshotEditor(this, index, params))
        ConnectEditor(editor);
}

// Describes the reply that UpdateRecord reads. The sort order is not among the required members,
// which is why UpdateRecord supplies a default for sortInfo.
Json::Value SnapshotListWidget::GetUpdateSchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    Json::Value& auInfo = schema["required"]["auInfo"];
    auInfo["type"] = "object";
    auInfo["required"]["timestamp"] = "int";
    auInfo["required"]["deleteByRecordId"]["type"] = "object";
    auInfo["required"]["deleteByRecordId"]["required"]["data"]["type"] = "array";
    schema["required"]["data"]["type"] = "array";
    Json::Value& recCnt = schema["required"]["recCntData"];
    recCnt["type"] = "object";
    recCnt["required"]["recCnt"] = GetCategorySchema();
    recCnt["required"]["total"]["type"] = "int";
    schema["required"]["timestamp"]["type"] = "string";
    schema["required"]["total"] = "int";
    return schema;
}

// Rows already in the list are refilled in place. New and deleted records do not touch the model
// here; they lead to one silent refresh at the end.
void SnapshotListWidget::UpdateRecord(const Json::Value& reply)
{
    const Json::Value& records = reply["data"];
    const Json::Value& deleted = reply["auInfo"]["deleteByRecordId"]["data"];
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    // A copy, so that UpdateLastUpdateTime inside the loop cannot affect the comparison. With 100
    // stored and records at 105 and 103, both count as newer, whichever comes first.
    const QMap<int, int> times = m_lastUpdateTimes;
    const bool timeOnly = IsDateEntrySelected(entry);
    const QString sortKey =
        SnapshotSortKeyOf(QString::fromStdString(GetJsonString(reply, "sortInfo", "snapshot_time,asc")));
    const int serverId = GetServerId();
    const int namingRule = SnapshotSetting::Instance()->GetNamingRule();
    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG2, "Update modified records");
    bool newInEntry = false;
    // One line for all the records of a reply, however many it brings.
    QStringList updatedIds;
    QStringList newIds;
    if (records.isArray()) {
        for (const Json::Value& record : records) {
            const int updateTime = GetJsonIntInRange(record, "update_time", 0);
            // A server without a stored time counts as 0, so any record with a positive
            // update_time passes.
            if (times.value(serverId, 0) < updateTime) {
                const QString recordId = QString::fromStdString(GetJsonString(record, "recordId", ""));
                if (QStandardItem* item = m_itemsByRecordId.value(recordId)) {
                    updatedIds.append(recordId);
                    FillSnapshotItem(item, record, timeOnly, namingRule);
                } else if (IsSnapshotInEntry(record, entry, m_strCategoryKey)) {
                    newIds.append(recordId);
                    newInEntry = true;
                }
            }
            UpdateLastUpdateTime(serverId, updateTime);
        }
    }
    DecodeNotedRowPictures(m_pModel);
    if (!updatedIds.isEmpty())
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Update Snapshot Id = %s",
                 qUtf8Printable(updatedIds.join(QLatin1Char(','))));
    if (!newIds.isEmpty())
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Find a new record Snapshot Id = %s",
                 qUtf8Printable(newIds.join(QLatin1Char(','))));
    ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG2, "Check deleted records");
    SlotSelected();
    const bool hasDeleted = deleted.isArray() && !deleted.empty();
    // A changed sort key also needs the refresh, since refilling rows does not reorder them.
    // Updated rows alone do not trigger it.
    if (hasDeleted || sortKey != SnapshotSetting::Instance()->GetSortKey() || newInEntry) {
        ULVO_LOG(DebugLogger::SNAPSHOT, DebugLogger::LOG_DEBUG, "Start to silent refresh");
        SilentRefresh();
    }
}
