// The layout editor of one video-wall decoder: its layouts are enumerated, saved and
// deleted through the decoder layout API on the server of the decoder's window.
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Viewdeck/Models/VdModels.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"
#include "dupfromtq/src/jsonutils.h"

namespace {
const QString kVdLayoutApi = QStringLiteral("ULVO.Tarnwatch.Viewdeck.Layout");
} // namespace

// The archive id given to the base is 0; the server id and the decoder id name the target instead.
// Nothing is requested yet: EditDecoderLayouts has to run first, because it sets the decoder id
// that the requests of this editor send.
LayoutEditorVd::LayoutEditorVd(int appType, int serverId) : LayoutEditorBase(appType, serverId, 0)
{
    // No layout has this id: the first load selects the default layout.
    m_nFocusLayoutId = -2;
}

// Two Enum requests leave with the same parameters but different callbacks. The one from
// LoadLayoutList fills the list, and the other goes to the base class for the sort information.
void LayoutEditorVd::EditDecoderLayouts(const QModelIndex& row)
{
    // The row's values are read before the calls below need them: the model decides which layout
    // types the form shows, and the id goes into both requests.
    m_nDecoderId = row.data(256).toInt();
    m_strModel = row.data(264).toString();
    SetTitle(GetTextByKey(QStringLiteral("viewdeck_edit_liveview")) + QStringLiteral(" - ") + row.data(257).toString());
    QList<int> types;
    GetDecoderLayoutTypes(m_strModel, types);
    GetForm()->ShowLayoutTypes(types);
    BeginLoad();
    LoadLayoutList();
    Json::Value params(Json::objectValue);
    params["blGetSortInfo"] = true;
    params["vdId"] = m_nDecoderId;
    SendWebApi(kVdLayoutApi, QStringLiteral("Enum"), 1, m_nServerId, params,
               MakeCustomCallback(static_cast<LayoutEditorBase*>(this), &LayoutEditorBase::SortInfoCallback));
    GetForm()->LoadData();
}

void LayoutEditorVd::LoadLayoutList()
{
    Json::Value params(Json::objectValue);
    params["vdId"] = m_nDecoderId;
    params["blGetSortInfo"] = true;
    SendWebApi(kVdLayoutApi, QStringLiteral("Enum"), 1, m_nServerId, params,
               MakeCustomCallback(this, &LayoutEditorVd::LoadLayoutListCallback));
}

// A failed reply leaves m_layouts as it was and skips HandleArrivedList, so the editor keeps its
// earlier list after the error is shown.
void LayoutEditorVd::LoadLayoutListCallback(bool success, const Json::Value& reply)
{
    if (!success) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to fetch layout list.");
        ShowRequestError(reply);
        return;
    }
    // The reply passes through MaskedJsonText before it reaches the log; keep that step when
    // changing the message.
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Got layout list: [%s]", MaskedJsonText(reply).constData());
    ParseLayoutList(reply);
    HandleArrivedList();
}

void LayoutEditorVd::ParseLayoutList(const Json::Value& list)
{
    m_layouts = ReadDecoderLayoutList(list, StoreLayoutLookups());
}

// A selection outside the list is sent as id -1. The list is not fetched again here; what follows
// the reply is up to the callback.
void LayoutEditorVd::SaveLayout(UlvoNetworkCallbackPtr callback)
{
    const int id =
        GetSelectedIndex() >= 0 && GetSelectedIndex() < m_layouts.size() ? m_layouts[GetSelectedIndex()].id : -1;
    Json::Value params(Json::objectValue);
    params["id"] = id;
    params["vdId"] = m_nDecoderId;
    GetForm()->FillSaveParams(params, 0);
    TrackRequest(SendWebApi(kVdLayoutApi, QStringLiteral("Save"), 1, m_nServerId, params, callback));
}

void LayoutEditorVd::DeleteLayout(const std::list<int>& ids, UlvoNetworkCallbackPtr callback)
{
    QList<int> list(ids.begin(), ids.end());
    Json::Value params(Json::objectValue);
    // The delete request carries the joined ids under the key "id", the key that holds a single
    // number in a save.
    params["id"] = JoinIds(list, ",");
    params["vdId"] = m_nDecoderId;
    TrackRequest(SendWebApi(kVdLayoutApi, QStringLiteral("Delete"), 1, m_nServerId, params, callback));
}
