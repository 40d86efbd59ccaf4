#include "main/app/Door/RangePlay/DoorRangePlay.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QPointer>
#include <QStandardItemModel>
#include <algorithm>
#include <vector>

namespace {
const QString kRecordingApi = QStringLiteral("ULVO.Tarnwatch.Recording");
constexpr int kNoEventText = 487;
constexpr int kPlaylistMode = 3;

qint64 Seconds(const Json::Value& event, const char* key)
{
    const Json::Value& value = event[key];
    return NumberInInt64Range(value, 0);
}

// The two answers of one playback: kept until both have come, then played once.
class DoorRangeQuery : public QObject
{
    Q_OBJECT
public:
    DoorRangeQuery(QWidget* parent, int serverId, qint64 start, qint64 end)
        : QObject(parent), m_pParent(parent), m_nServerId(serverId), m_nStart(start), m_nEnd(end)
    {
    }

    void Send(int camId)
    {
        Json::Value now(Json::objectValue);
        now["cameraIds"] = camId;
        now["evtSrcId"] = 0;
        now["evtSrcType"] = 1;
        now["recording"] = 1;
        now["locked"] = 0;
        now["reason"] = "";
        now["blIncludeSnapshot"] = true;
        Json::Value window = now;
        window["from_start"] = Json::Int64(m_nStart);
        window["from_end"] = Json::Int64(m_nEnd);
        window["getTimeOverlapped"] = true;
        window["recording"] = 0;
        UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotPlay()));
        group->AddReq(SendWebApi(kRecordingApi, QStringLiteral("List"), 4, m_nServerId, now,
                                 MakeCustomCallback(this, &DoorRangeQuery::NowDone)));
        group->AddReq(SendWebApi(kRecordingApi, QStringLiteral("List"), 4, m_nServerId, window,
                                 MakeCustomCallback(this, &DoorRangeQuery::WindowDone)));
    }

public slots:
    void SlotPlay()
    {
        const Json::Value rows = CutDoorLogPlayEvents(m_window, m_now, m_nStart, m_nEnd, m_nServerId);
        if (rows.empty()) {
            ShowMsgBox(m_pParent.data(), GetText(kNoEventText), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        } else {
            auto* model = new QStandardItemModel(this);
            for (const Json::Value& row : rows) {
                auto* item = new QStandardItem;
                FillRecordingRow(item, row, true, true);
                model->appendRow(item);
            }
            OpenRecPlayerWin(m_pParent.data(), GetParentBaseWin(m_pParent.data()), model, kPlaylistMode, -1,
                             QModelIndex());
        }
        deleteLater();
    }

private:
    void NowDone(bool success, const Json::Value& data)
    {
        if (success)
            m_now = data["events"];
    }
    void WindowDone(bool success, const Json::Value& data)
    {
        if (success)
            m_window = data["events"];
    }

    QPointer<QWidget> m_pParent;
    int m_nServerId;
    qint64 m_nStart;
    qint64 m_nEnd;
    Json::Value m_now;
    Json::Value m_window;
};
} // namespace

Json::Value CutDoorLogPlayEvents(const Json::Value& windowEvents, const Json::Value& nowEvents, qint64 start,
                                 qint64 end, int serverId)
{
    std::vector<Json::Value> events;
    bool anyRecording = false;
    if (windowEvents.isArray())
        for (const Json::Value& event : windowEvents)
            if (event.isObject()) {
                events.push_back(event);
                anyRecording |= GetJsonBool(event, "recording", false);
            }
    if (!anyRecording && nowEvents.isArray())
        for (const Json::Value& event : nowEvents)
            if (event.isObject())
                events.push_back(event);
    std::stable_sort(events.begin(), events.end(), [](const Json::Value& a, const Json::Value& b) {
        return Seconds(a, "startTime") < Seconds(b, "startTime");
    });
    Json::Value rows(Json::arrayValue);
    for (Json::Value event : events) {
        const qint64 from = Seconds(event, "startTime");
        const qint64 to = Seconds(event, "stopTime");
        if (!(from < end && start < to))
            continue;
        const qint64 cutFrom = std::max(start, from);
        const qint64 cutTo = std::min(end, to);
        event["offsetTimeMS"] = Json::Int64((cutFrom - from) * 1000);
        event["playTimeMS"] = Json::Int64((cutTo - cutFrom) * 1000);
        event["startTime"] = Json::Int64(cutFrom);
        event["stopTime"] = Json::Int64(cutTo);
        if (serverId != 0) {
            event["idOnRecServer"] = event["id"];
            event["hbId"] = serverId;
        }
        rows.append(event);
    }
    return rows;
}

void PlayDoorLogRange(QWidget* parent, int serverId, int camId, int from, int to)
{
    if (!CheckPlayVideoPriv(parent))
        return;
    auto* query = new DoorRangeQuery(parent, serverId, from, to);
    query->Send(camId);
}

#include "DoorRangePlay.moc"
