// The live-view and timeline layout editor: the lists come from the layout store (or the
// archive's own list) and are fetched again there after a save or a delete.
#include "gui/Grid/UlvoAddDelListView.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutList.h"
#include "lib/Network/UlvoCustomCallback.h"

#include <memory>

// Keeps the layouts of one app type, or of one archive when the archive id is positive, in step
// with their source while the user edits. LoadLayouts parses what the source already holds and
// asks the server for sort information. A save or a delete records the touched ids in
// m_modifiedIds, and LoadLayoutList later hands them to the store's fetch, or refreshes the
// archive's list instead. Both refresh paths wait for a done signal, drop that connection on first
// arrival, parse StoredList again and end in HandleArrivedList.
LayoutEditorLT::LayoutEditorLT(int appType, int archId) : LayoutEditorBase(appType, 0, archId)
{
    QList<int> types{1, 4, 6, 9, 10, 13, 14, 16, 25, 36, 49, 64, 81, 100};
    // Type -2 is offered only when no archive is edited. The grid display treats it apart: no
    // swaps inside the grid and no highlighted target cells.
    if (archId <= 0)
        types.append(-2);
    if (appType == 0)
        types.append(0);
    GetForm()->ShowLayoutTypes(types);
    m_pShortcutDelegate = std::make_unique<LayoutCreateDesktopShortcutDelegate>(this);
    m_pShortcutDelegate->SetListView(GetLayoutList()->GetListView());
    // The menu action gets the delegate's raw pointer while the member keeps ownership, so the
    // delegate has to be created before the action is added.
    GetLayoutList()->GetListView()->AddContextMenuAction(1241, SLOT(SlotAddListItemShortcut()), nullptr,
                                                         m_pShortcutDelegate.get());
}

LayoutEditorLT::~LayoutEditorLT() = default;

// With an archive id but no archive object the result is an empty JSON array, so the parser still
// receives a list, one without entries.
Json::Value LayoutEditorLT::StoredList() const
{
    if (m_nArchId <= 0)
        return GlobalStore::GetLayoutInfo()->GetLayout(m_nAppType);
    return m_pArchLayouts ? m_pArchLayouts->GetLayoutList() : Json::Value(Json::arrayValue);
}

void LayoutEditorLT::LoadLayouts(bool fixedRatio)
{
    BeginLoad();
    ParseLayoutList(StoredList());
    // Bit 0 goes off once the layouts are in m_layouts, and the other bits keep their values, so 3
    // becomes 2. CheckDataReady has to come after this.
    m_LoadDataFlags &= ~1;
    CheckDataReady();
    // ParseLayoutList replaces m_layouts as a whole, so the caller's ratio is written over the
    // parsed entries afterwards.
    for (LayoutData& layout : m_layouts)
        layout.isFixAspectRatio = fixedRatio;
    Json::Value params(Json::objectValue);
    params["appType"] = m_nAppType;
    params["focusId"] = -1;
    params["blGetSortInfo"] = true;
    params["archId"] = m_nArchId;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("LayoutLoadDefault"), 2, 0, params,
               MakeCustomCallback(static_cast<LayoutEditorBase*>(this), &LayoutEditorBase::SortInfoCallback));
    GetForm()->LoadData();
}

void LayoutEditorLT::ParseLayoutList(const Json::Value& list)
{
    m_layouts = ReadLiveLayoutList(list, m_nAppType, StoreLayoutLookups());
}

void LayoutEditorLT::LoadLayoutList()
{
    if (m_nArchId <= 0) {
        QSet<int> appTypes{m_nAppType};
        // App type 0 fetches type 1 along with it, giving {0, 1}, while app type 2 fetches just
        // {2}. StoredList still reads m_nAppType alone.
        if (m_nAppType == 0)
            appTypes.insert(1);
        // Connected before the fetch starts so that its finish signal is not missed. The unique
        // connection keeps two loads in a row from running the slot twice for one signal.
        connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, this,
                &LayoutEditorLT::SlotRefreshLayoutList, Qt::UniqueConnection);
        GlobalStore::GetLayoutInfo()->FetchLayoutList(appTypes, FETCH_REASON_LAYOUT_EDIT, m_modifiedIds, m_nActionTime);
        return;
    }
    if (!m_pArchLayouts)
        return;
    // The lambda needs the handle of its own connection, which exists only after connect returns.
    // A shared heap object lets it capture the handle early and read it when the signal comes.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_pArchLayouts.data(), &ArchLayoutInfo::SigLoadArchLayoutDone, this, [this, connection] {
        disconnect(*connection);
        ParseLayoutList(StoredList());
        HandleArrivedList();
    });
    m_pArchLayouts->Refresh();
}

void LayoutEditorLT::SlotRefreshLayoutList()
{
    disconnect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, this,
               &LayoutEditorLT::SlotRefreshLayoutList);
    ParseLayoutList(StoredList());
    HandleArrivedList();
}

void LayoutEditorLT::SaveLayout(UlvoNetworkCallbackPtr callback)
{
    // A selected index outside the list sends id -1.
    const int id =
        GetSelectedIndex() >= 0 && GetSelectedIndex() < m_layouts.size() ? m_layouts[GetSelectedIndex()].id : -1;
    m_modifiedIds = {QString::number(id)};
    Json::Value params(Json::objectValue);
    params["id"] = id;
    params["appType"] = m_nAppType;
    params["archId"] = m_nArchId;
    GetForm()->FillSaveParams(params, 0);
    TrackRequest(
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("LayoutSave"), 2, 0, params, callback));
}

// The ids are kept as strings for the next fetch and sent as one joined text. An id passed twice
// is held once in m_modifiedIds but stays repeated in the request.
void LayoutEditorLT::DeleteLayout(const std::list<int>& ids, UlvoNetworkCallbackPtr callback)
{
    m_modifiedIds.clear();
    QList<int> list;
    for (int id : ids) {
        m_modifiedIds.insert(QString::number(id));
        list.append(id);
    }
    Json::Value params(Json::objectValue);
    params["appType"] = m_nAppType;
    params["idList"] = JoinIds(list, ",");
    params["archId"] = m_nArchId;
    TrackRequest(
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("LayoutDelete"), 2, 0, params, callback));
}
