/*
 * Fills the box in two steps: SetLayoutList keeps a trimmed copy of the layouts and the value to
 * select, LoadSortInfo asks for the order, and SortInfoCallback rebuilds the rows from both. Until
 * a usable reply arrives the old rows stay, although the layout list may already be the new one.
 * m_nReqId is above 0 only while a request is running.
 */
#include "gui/ComboBox/LayoutItemComboBox.h"

#include "gui/ComboBox/LayoutRows.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
// The members of a layout its row is made from. The box keeps these only: a site's layouts
// with every channel's record are hundreds of megabytes, copied at each hand-over.
const char* const kRowMembers[] = {"id", "type", "camGrpId", "name", "isDefault", "blLiveviewLayoutForTimeline"};

Json::Value RowMembersOf(const Json::Value& layouts)
{
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& layout : layouts) {
        // Each layout keeps its place: the rows count places (the first timeline one).
        Json::Value& row = kept.append(Json::Value());
        // The null element just appended stays as a placeholder; BuildLayoutRows skips it but
        // still counts its place.
        if (!layout.isObject() || layout.isNull())
            continue;
        row = Json::Value(Json::objectValue);
        // Absent members stay absent, so the readers in BuildLayoutRows fall back to their own
        // defaults, such as -1 for "id".
        for (const char* member : kRowMembers)
            if (layout.isMember(member))
                row[member] = layout[member];
    }
    return kept;
}
} // namespace

LayoutItemComboBox::LayoutItemComboBox(QWidget* parent, QWidget* popupParent, int appType)
    : UlvoTreeComboBox(parent, popupParent), m_nAppType(appType)
{
}

LayoutItemComboBox::~LayoutItemComboBox()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void LayoutItemComboBox::SetLayoutList(const Json::Value& layouts, const QVariant& selected)
{
    // An empty list sends nothing and leaves the earlier layouts, selection and rows in place.
    if (layouts.empty())
        return;
    m_layoutList = layouts.isArray() ? RowMembersOf(layouts) : layouts;
    m_selectedValue = selected;
    LoadSortInfo();
}

void LayoutItemComboBox::LoadSortInfo()
{
    if (m_nReqId > 0) {
        AbortReq(m_nReqId);
        m_nReqId = 0;
    }
    Json::Value params(Json::objectValue);
    // For other app types the request goes out without "appType".
    if (m_nAppType == 0 || m_nAppType == 1)
        params["appType"] = m_nAppType;
    params["focusId"] = -1;
    params["blGetSortInfo"] = true;
    params["archId"] = m_nArchId;
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Layout"), QStringLiteral("LayoutLoadDefault"), 2, 0, params,
                          MakeCustomCallback(this, &LayoutItemComboBox::SortInfoCallback));
}

void LayoutItemComboBox::SortInfoCallback(bool ok, const Json::Value& data)
{
    // Cleared on failure too, so that neither the destructor nor the next LoadSortInfo aborts a
    // request that has already ended.
    m_nReqId = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "Fail to get sort info, errmsg: %s",
                 qUtf8Printable(GetErrorMsg(data)));
        return;
    }
    const std::string sortInfo = data.isObject() && data.isMember("sortInfo") && data["sortInfo"].isString()
                                     ? data["sortInfo"].asString()
                                     : std::string();
    // Leaves before Clear, so a missing or malformed order keeps the rows and the previous sort
    // key. The archive signal is not sent then either.
    if (!ParseLayoutSortInfo(sortInfo, &m_strSortKey, &m_strSortOrder))
        return;
    Clear();
    const QList<LayoutRow> rows = BuildLayoutRows(m_layoutList, m_strSortKey, m_strSortOrder, m_nAppType, m_nArchId,
                                                  ::GetText(3476), ::GetText(3420));
    for (const LayoutRow& row : rows) {
        if (row.kind == LayoutRow::SEPARATOR)
            AddSeparator();
        else
            AddItem(row.text, row.id, row.kind == LayoutRow::MEMBER, true);
    }
    // Comes after the rows are rebuilt, and uses the value as it is now: SetSelectedValue may have
    // changed it while the request ran.
    SelectByData(m_selectedValue, true);
    if (m_nArchId > 0)
        emit SigUpdateArchLayoutListDone();
}

int LayoutItemComboBox::GetFirstTimelineLayoutIndex() const
{
    // Counts places in the layout list, not rows of the box, which also has a separator and a
    // group title and omits some layouts.
    return FirstTimelineLayoutIndex(m_layoutList);
}
