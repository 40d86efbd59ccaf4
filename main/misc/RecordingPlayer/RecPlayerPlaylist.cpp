// The playlist of the recording player: rows in, which row plays, header flushes of
// recordings still being written, the validity check while a row plays, neighbours,
// the end of a row and the hint that replaces the video.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "main/misc/RecordingPlayer/DisplayTime.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "main/app/Recording/RecPlaylistDelegate.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QStandardItemModel>

#define PLAYLIST_LOG(level, ...) ULVO_LOG(DebugLogger::REC, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kRecordingApi = QStringLiteral("ULVO.Tarnwatch.Recording");
const QString kAlertApi = QStringLiteral("ULVO.Tarnwatch.Alert");
constexpr int kCheckIntervalMs = 3000;
constexpr int kTextDeleted = 1613;
constexpr int kTextArchivingWait = 1499;
constexpr int kTextNoEvent = 1635;
constexpr int kTextItems = 3536;
constexpr int kPlaylistTextEventPlayer = 1601;
constexpr int kTextSystemError = 1223;

// The context of a header flush: the event id of its row.
class FlushHeaderRecIdHolder : public Destructible
{
public:
    explicit FlushHeaderRecIdHolder(int id) : RecId(id) {}
    int RecId;
};

bool PassesRowFilter(const QStandardItem* item)
{
    if (!item || !item->data(ROLE_REC_PLAYABLE).toBool())
        return false;
    const int device = item->data(ROLE_REC_DEVICE_TYPE).toInt();
    if (item->data(ROLE_REC_SOURCE_KIND).toInt() == REC_SOURCE_TRANSACTION)
        return device == 1 || device == 256;
    return device == 1;
}

QString FormatStart(uint time)
{
    return FormatDisplayTime(int(time), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}
} // namespace

void RecPlayerMainWin::SetPlaylistDelegate(RecPlaylistDelegate* delegate)
{
    if (!delegate || delegate == m_pListDelegate)
        return;
    const bool showDelete = m_pListDelegate && m_pListDelegate->IsDeleteButtonShown();
    delegate->setParent(m_pListView);
    m_pListView->SetListDelegate(delegate);
    m_pListDelegate = delegate;
    m_pListDelegate->SetShowDeleteButton(showDelete);
    connect(m_pListDelegate, &UlvoListDelegate::SigDelItemClicked, this, &RecPlayerMainWin::SlotHandleItemDeleted);
}

void RecPlayerMainWin::StartPlay(int eventId, const QModelIndex& row)
{
    QModelIndex start = row.isValid() ? row : m_pPlaylistModel->index(0, 0);
    const int count = m_pPlaylistModel->rowCount();
    switch (m_nPlaylistMode) {
    case 0:
        m_pListDelegate->SetShowDeleteButton(true);
        if (count > 1)
            m_pCtrlPanel->GetButton(RecPlayerCtrlPanel::BTN_SHOW_LIST)->click();
        break;
    case 1:
        if (eventId != -1 && count > 0) {
            const int from = start.isValid() ? start.row() : 0;
            for (int k = 0; k < count; ++k) {
                const QModelIndex candidate = m_pPlaylistModel->index((from + k) % count, 0);
                if (candidate.data(ROLE_REC_ID).toInt() == eventId) {
                    start = candidate;
                    break;
                }
            }
        }
        break;
    case 2:
        m_pCtrlPanel->GetButton(RecPlayerCtrlPanel::BTN_SHOW_LIST)->click();
        break;
    case 3:
        break;
    default:
        PLAYLIST_LOG(LOG_ERROR, "Unknown playlist mode: [%d]", m_nPlaylistMode);
        return;
    }
    if (count == 0) {
        ShowNoItem();
        return;
    }
    m_pListView->scrollTo(start, QAbstractItemView::PositionAtTop);
    SlotPlayItemOnPlaylist(start);
}

void RecPlayerMainWin::SlotPlayItemOnPlaylist(QModelIndex Index)
{
    if (!Index.isValid() || Index.model() != m_pPlaylistModel)
        return;
    m_CurrentRow = Index;
    SetToolTipText(MakeWindowTitle());
    for (int r = 0; r < m_pPlaylistModel->rowCount(); ++r) {
        QStandardItem* item = m_pPlaylistModel->item(r);
        if (item->data(ROLE_REC_NOW_PLAYING).toBool()) {
            item->setData(false, ROLE_REC_NOW_PLAYING);
            break;
        }
    }
    m_pListView->scrollTo(Index, QAbstractItemView::EnsureVisible);
    QStandardItem* item = m_pPlaylistModel->itemFromIndex(Index);
    item->setData(true, ROLE_REC_NOW_PLAYING);

    MediaInfo info;
    const bool ok = GetMediaInfoFromCurrentItem(info);
    if (ok) {
        m_MediaInfo = info;
        m_MediaInfo.FisheyeRegionType = -1;
    }
    if (item->data(ROLE_REC_IN_PROGRESS).toBool() && !item->data(ROLE_REC_FLUSHED).toBool()) {
        FlushHeader(Index);
    } else if (item->data(ROLE_REC_DELETED).toBool()) {
        ShowHint(true, GetText(kTextDeleted));
    } else if (ok) {
        Stop();
        UpdateControls();
        StartItem();
    }
}

bool RecPlayerMainWin::GetMediaInfoFromCurrentItem(MediaInfo& info)
{
    if (!m_CurrentRow.isValid()) {
        PLAYLIST_LOG(LOG_ERROR, "Invalid playing index.");
        return false;
    }
    const QModelIndex& row = m_CurrentRow;
    info.HBId = row.data(ROLE_REC_HB_ID).toInt();
    info.blFisheyeOriginView = row.data(ROLE_REC_FISHEYE_ORIGIN_VIEW).toBool();
    info.FisheyeParam.ParseLensParam(row.data(ROLE_REC_FISHEYE_PARAM).toString());
    info.MountId = row.data(ROLE_REC_MOUNT_ID).toInt();
    info.CamMountType = row.data(ROLE_REC_MOUNT_TYPE).toInt();
    info.strHBIP = row.data(ROLE_REC_HB_HOST).toString();
    info.HBPort = row.data(ROLE_REC_HB_PORT).toInt();
    info.RecEvtType = row.data(ROLE_REC_SOURCE_KIND).toInt();
    info.blIsRecording = true;
    info.EventId = row.data(ROLE_REC_ID).toInt();
    info.EventIdOnRecServer = row.data(ROLE_REC_ID_ON_REC_SERVER).toInt();
    info.strName = row.data(ROLE_REC_CAMERA_NAME).toString();
    info.IdOnHost = row.data(ROLE_REC_CAMERA_ID).toInt();
    const UlvoSrcList* sources = GlobalStore::GetSrcList();
    info.CamId = sources ? sources->GetRecServerCamId(info.HBId, info.IdOnHost) : info.IdOnHost;
    info.StartTime = row.data(ROLE_REC_START_TIME).toInt();
    info.StopTime = row.data(ROLE_REC_STOP_TIME).toInt();
    info.VideoType = row.data(ROLE_REC_VIDEO_TYPE).toInt();
    if (info.VideoType == 0)
        info.VideoType = 2;
    info.RecOffsetMs = row.data(ROLE_REC_OFFSET_MS).toInt();
    info.ArchId = row.data(ROLE_REC_ARCH_ID).toInt();
    info.ResoW = row.data(ROLE_REC_WIDTH).toInt();
    info.ResoH = row.data(ROLE_REC_HEIGHT).toInt();
    info.strCamPath = row.data(ROLE_REC_STREAM_PATH).toString();
    info.blHasAudio = row.data(ROLE_REC_HAS_AUDIO).toBool();
    info.EventSize = row.data(ROLE_REC_SIZE).toLongLong() * 1024;
    info.blHttps = IsRecServerHttps(IsVideoRelayOn() ? 0 : info.HBId);
    info.strFilePrefix = info.RecEvtType == REC_SOURCE_ALERT
                             ? row.data(ROLE_REC_FILE_PATH).toString().section(QLatin1Char('/'), -1)
                             : row.data(ROLE_REC_FILE_PREFIX).toString();
    return true;
}

void RecPlayerMainWin::StartItem()
{
    for (int i = 1; i < SECTION_COUNT; ++i)
        m_SectionParams[i].RegionId = -1;
    if (m_pSettingPanel->IsTimeslicingChecked())
        m_nSectionMode = 1;
    else
        m_nSectionMode = IsFisheyeOriginalViewRow() ? 2 : 0;
    if (m_AudioStates.contains(MakeAudioKey(m_MediaInfo)))
        emit SigOnPlay();
    else
        LoadCamAudio();
}

void RecPlayerMainWin::FlushHeader(const QModelIndex& row)
{
    QStandardItem* item = m_pPlaylistModel->itemFromIndex(row);
    if (!item || item->data(ROLE_REC_FLUSHING).toBool())
        return;
    item->setData(true, ROLE_REC_FLUSHING);
    m_pListView->update(row);
    ShowHint(true, GetText(kTextArchivingWait));
    const int eventId = item->data(ROLE_REC_ID).toInt();
    Json::Value params;
    params["eventId"] = eventId;
    params["isRetrieved"] = true;
    const bool alert = item->data(ROLE_REC_SOURCE_KIND).toInt() != REC_SOURCE_RECORDING;
    if (!m_pFlushCallback)
        m_pFlushCallback = MakeCustomCallback(this, &RecPlayerMainWin::FlushHeaderCallBack);
    const int id = SendWebApi(alert ? kAlertApi : kRecordingApi, QStringLiteral("EventFlushHeader"), alert ? 1 : 5,
                              item->data(ROLE_REC_HB_ID).toInt(), params,
                              DestructiblePtr(new FlushHeaderRecIdHolder(eventId)), m_pFlushCallback);
    m_FlushRequests.insert(eventId, id);
}

void RecPlayerMainWin::FlushHeaderCallBack(bool ok, const Json::Value& data, DestructiblePtr context)
{
    auto* holder = dynamic_cast<FlushHeaderRecIdHolder*>(context.data());
    if (!holder) {
        PLAYLIST_LOG(LOG_ERROR, "Failed to cast FlushHeaderIndexHolder.");
        return;
    }
    const int eventId = holder->RecId;
    m_FlushRequests.remove(eventId);
    QStandardItem* found = nullptr;
    for (int r = 0; r < m_pPlaylistModel->rowCount(); ++r) {
        if (m_pPlaylistModel->item(r)->data(ROLE_REC_ID).toInt() == eventId) {
            found = m_pPlaylistModel->item(r);
            break;
        }
    }
    if (!found)
        return;
    if (!ok) {
        // A failed flush leaves the row selectable again and says why it does not play.
        found->setData(false, ROLE_REC_FLUSHING);
        if (m_CurrentRow.isValid() && m_CurrentRow.data(ROLE_REC_ID).toInt() == eventId)
            ShowHint(true, GetText(kTextSystemError));
        return;
    }
    if (data.isObject() && data.isMember("stopTime")) {
        const int stop = qMin(GetJsonIntInRange(data, "stopTime", found->data(ROLE_REC_STOP_TIME).toInt()),
                              found->data(ROLE_REC_STOP_TIME).toInt());
        found->setData(stop, ROLE_REC_STOP_TIME);
        found->setData(FormatSecsHhMmSs(stop - found->data(ROLE_REC_START_TIME).toInt()), ROLE_REC_DURATION_TEXT);
    }
    found->setData(true, ROLE_REC_FLUSHED);
    found->setData(false, ROLE_REC_FLUSHING);
    if (m_CurrentRow.isValid() && m_CurrentRow.data(ROLE_REC_ID).toInt() == eventId)
        SlotPlayItemOnPlaylist(found->index());
}

void RecPlayerMainWin::SendCheckEventValid()
{
    if (m_nCheckTimerId)
        killTimer(m_nCheckTimerId);
    m_nCheckTimerId = 0;
    if (m_nCheckRequestId)
        AbortReq(m_nCheckRequestId);
    Json::Value params;
    params["eventId"] = m_MediaInfo.EventId;
    params["mountId"] = m_MediaInfo.MountId;
    params["hbId"] = m_MediaInfo.HBId;
    params["archId"] = m_MediaInfo.ArchId;
    if (!m_pCheckCallback)
        m_pCheckCallback = MakeCustomCallback(this, &RecPlayerMainWin::CheckRecValidCallback);
    m_nCheckRequestId = SendWebApi(kRecordingApi, QStringLiteral("CheckEventValid"), 5, 0, params, m_pCheckCallback);
}

void RecPlayerMainWin::CheckRecValidCallback(bool ok, const Json::Value& data)
{
    m_nCheckRequestId = 0;
    if (!ok)
        PLAYLIST_LOG(LOG_ERROR, "Check rec valid webapi failed.");
    const int status = data.isObject() ? GetJsonIntInRange(data, "itemStatus", -1) : -1;
    if (status == 0) {
        if (m_nCheckTimerId)
            killTimer(m_nCheckTimerId);
        m_nCheckTimerId = startTimer(kCheckIntervalMs, Qt::CoarseTimer);
    } else if (m_pCtrlPanel->GetLoopMode() == 1) {
        OnItemEnd();
    } else {
        ShowHint(true, GetText(kTextDeleted));
    }
}

void RecPlayerMainWin::SendMarkAsViewed(const QModelIndex& row)
{
    Json::Value params;
    params["eventId"] = row.data(ROLE_REC_ID).toInt();
    SendWebApi(kAlertApi, QStringLiteral("MarkAsViewed"), 1, row.data(ROLE_REC_HB_ID).toInt(), params,
               UlvoNetworkCallbackPtr());
}

void RecPlayerMainWin::StopCheckEventValid()
{
    if (m_nCheckTimerId)
        killTimer(m_nCheckTimerId);
    m_nCheckTimerId = 0;
    if (m_nCheckRequestId)
        AbortReq(m_nCheckRequestId);
    m_nCheckRequestId = 0;
}

void RecPlayerMainWin::PlayNeighbour(int delta)
{
    const int count = m_pPlaylistModel->rowCount();
    if (count == 0 || !m_CurrentRow.isValid())
        return;
    const int loop = m_pCtrlPanel->GetLoopMode();
    int target = -1;
    if (loop == 0 || loop == 1)
        target = m_CurrentRow.row() + delta;
    else if (loop == 2)
        target = m_CurrentRow.row();
    if (target >= count)
        target = 0;
    else if (target < 0)
        target = count - 1;
    SlotPlayItemOnPlaylist(m_pPlaylistModel->index(target, 0));
}

void RecPlayerMainWin::SlotPreviousRec()
{
    PlayNeighbour(-1);
}

void RecPlayerMainWin::SlotNextRec()
{
    PlayNeighbour(+1);
}

void RecPlayerMainWin::OnItemEnd()
{
    switch (m_pCtrlPanel->GetLoopMode()) {
    case 0:
        SlotStop();
        ShowRowEnd();
        break;
    case 1:
        PlayNeighbour(+1);
        break;
    case 2:
        Stop();
        SlotPlay();
        break;
    default:
        break;
    }
}

void RecPlayerMainWin::SlotHandleItemDeleted(QModelIndex Index)
{
    if (!Index.isValid() || Index.model() != m_pPlaylistModel)
        return;
    const int r = Index.row();
    const bool wasPlaying = Index.data(ROLE_REC_NOW_PLAYING).toBool();
    m_pPlaylistModel->removeRow(r);
    UpdateListFooter();
    const int count = m_pPlaylistModel->rowCount();
    if (count == 0) {
        ShowNoItem();
    } else if (wasPlaying) {
        SlotPlayItemOnPlaylist(m_pPlaylistModel->index(qMin(r, count - 1), 0));
    } else {
        for (int k = 0; k < count; ++k) {
            if (m_pPlaylistModel->item(k)->data(ROLE_REC_NOW_PLAYING).toBool()) {
                m_CurrentRow = m_pPlaylistModel->index(k, 0);
                break;
            }
        }
        UpdateControls();
    }
}

void RecPlayerMainWin::FillPlaylist(const Json::Value& reply)
{
    m_pPlaylistModel->removeRows(0, m_pPlaylistModel->rowCount());
    const Json::Value events = reply.isObject() ? reply["events"] : Json::Value();
    if (events.isArray()) {
        for (Json::ArrayIndex i = 0; i < events.size(); ++i) {
            auto* item = new QStandardItem;
            FillRecordingRow(item, events[i], false, false);
            AppendPlaylistRow(item);
        }
    }
    DecodeNotedRowPictures(m_pPlaylistModel);
    UpdateListFooter();
}

void RecPlayerMainWin::CopyPlaylist(QAbstractItemModel* source)
{
    m_pPlaylistModel->removeRows(0, m_pPlaylistModel->rowCount());
    auto* standard = qobject_cast<QStandardItemModel*>(source);
    for (int r = 0; source && r < source->rowCount(); ++r) {
        QStandardItem* item = nullptr;
        if (standard) {
            item = standard->item(r, 0) ? standard->item(r, 0)->clone() : nullptr;
        } else {
            item = new QStandardItem;
            const QMap<int, QVariant> roles = source->itemData(source->index(r, 0));
            for (auto it = roles.cbegin(); it != roles.cend(); ++it)
                item->setData(it.value(), it.key());
        }
        AppendPlaylistRow(item);
    }
    // Rows copied before their pictures came are decoded for this list.
    DecodeNotedRowPictures(m_pPlaylistModel);
    UpdateListFooter();
}

void RecPlayerMainWin::AppendPlaylistRow(QStandardItem* item)
{
    if (!PassesRowFilter(item)) {
        delete item;
        return;
    }
    PrepareRow(item);
    m_pPlaylistModel->appendRow(item);
}

void RecPlayerMainWin::PrepareRow(QStandardItem* item)
{
    item->setData(FormatStart(item->data(ROLE_REC_START_TIME).toUInt()), ROLE_REC_START_TEXT);
    item->setData(QString(), Qt::ToolTipRole);
    if (item->data(ROLE_REC_IN_PROGRESS).toBool())
        item->setData(false, ROLE_REC_FLUSHED);
}

void RecPlayerMainWin::LoadFromJsonParam(const Json::Value& params)
{
    Json::Value request = params.isObject() ? params : Json::Value(Json::objectValue);
    request["blIncludeSnapshot"] = true;
    if (!m_pJsonListCallback)
        m_pJsonListCallback = MakeCustomCallback(this, &RecPlayerMainWin::JsonParamListDone);
    SendWebApi(kRecordingApi, QStringLiteral("List"), 4, 0, request, m_pJsonListCallback);
}

void RecPlayerMainWin::JsonParamListDone(bool ok, const Json::Value& data)
{
    Q_UNUSED(ok)
    FillPlaylist(data);
    emit SigLoadFromJsonParamDone();
}

void RecPlayerMainWin::LoadInstantPlayback(int cameraId, int evtSrcId)
{
    Json::Value params;
    params["cameraIds"] = cameraId;
    params["evtSrcId"] = evtSrcId;
    params["evtSrcType"] = evtSrcId != 0 ? 2 : 1;
    params["fromTime"] = -86400;
    params["toTime"] = 0;
    params["reason"] = "";
    params["locked"] = 0;
    params["includeAllCam"] = false;
    params["blIncludeSnapshot"] = true;
    params["start"] = 0;
    params["limit"] = 50;
    if (!m_pInstantListCallback)
        m_pInstantListCallback = MakeCustomCallback(this, &RecPlayerMainWin::InstantListDone);
    SendWebApi(kRecordingApi, QStringLiteral("List"), 4, 0, params, m_pInstantListCallback);
}

void RecPlayerMainWin::InstantListDone(bool ok, const Json::Value& data)
{
    if (!ok) {
        // The window opens only with its list: until then the message stands over the main
        // widget, and its OK ends the window that never opened (it counted as open).
        QWidget* over = isVisible() || !GetMainWidget() ? static_cast<QWidget*>(this) : GetMainWidget();
        UlvoMsgWidget* box =
            UlvoMsgWidget::ShowMsgBox(over, GetText(kTextSystemError), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigOkClicked, this, &QWidget::close);
        else
            close();
        return;
    }
    FillPlaylist(data);
    emit SigInstPlaybackLoadDone();
}

void RecPlayerMainWin::ShowHint(bool show, const QString& text)
{
    if (!show) {
        m_pHintLabel->hide();
        return;
    }
    if (m_nSectionMode != 0) {
        m_nSectionMode = 0;
        if (!IsPreservePlayRate())
            SetRate(0);
        LayoutSections();
    }
    SlotStop();
    m_nState = STATE_HINT;
    UpdateControls();
    m_Sections[0]->SetMediaInfo(MediaInfo(), SectionParam());
    m_pLastFrameLabel->hide();
    m_pHintLabel->setText(text);
    m_pHintLabel->show();
    m_pHintLabel->raise();
}

void RecPlayerMainWin::ShowNoItem()
{
    const bool rows = m_pPlaylistModel->rowCount() > 0;
    m_pEmptyPanel->setVisible(!rows);
    m_pListView->setVisible(rows);
    if (rows)
        m_pListView->raise();
    else
        m_pEmptyPanel->raise();
    ShowHint(true, GetText(kTextNoEvent));
    SetToolTipText(MakeWindowTitle());
}

QString RecPlayerMainWin::MakeWindowTitle() const
{
    QString title = GetText(kPlaylistTextEventPlayer);
    if (m_pPlaylistModel->rowCount() > 0 && m_CurrentRow.isValid()) {
        title += QStringLiteral(" - ") + m_CurrentRow.data(ROLE_REC_CAMERA_NAME).toString() + QStringLiteral(" - ") +
                 FormatStart(m_CurrentRow.data(ROLE_REC_START_TIME).toUInt());
    }
    return title;
}

void RecPlayerMainWin::UpdateListFooter()
{
    m_pListFooter->setText(QStringLiteral("<span style=\"color:#0079BC; font-weight: bold;\">%1</span> %2")
                               .arg(m_pPlaylistModel->rowCount())
                               .arg(GetText(kTextItems)));
}

void RecPlayerMainWin::SlotToggleList()
{
    const bool show = m_pPlaylistPanel->isHidden();
    const int listWidth = m_blWide ? 350 : 260;
    m_pPlaylistPanel->setVisible(show);
    // The list button reads checked exactly while the list is open.
    if (QAbstractButton* button = m_pCtrlPanel->GetButton(RecPlayerCtrlPanel::BTN_SHOW_LIST)) {
        const QSignalBlocker quiet(button);
        button->setChecked(show);
    }
    setMinimumWidth(show ? 640 + listWidth : 640);
    if (IsMaximized())
        Relayout();
    else
        resize(width() + (show ? listWidth : -listWidth), height());
}
