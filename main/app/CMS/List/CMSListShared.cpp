#include "main/app/CMS/List/CMSListShared.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "main/app/CMS/List/CMSReplyRecords.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "gui/Button/UlvoMenuButton.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "media/common_lib/src/Utilities.h"

#include <QFontMetrics>
#include <QMap>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QPushButton>
#include <QStandardItem>

namespace {
QString Text(const Json::Value& r, const char* key)
{
    return QString::fromUtf8(GetJsonString(r, key, "").c_str());
}

// A text the row only shows, cut to what a row can show. The editor and the name checks read
// the server's own record, never the row.
QString ShownText(const Json::Value& r, const char* key, const char* what)
{
    return CutDisplayText(GetJsonString(r, key, ""), kDisplayNameChars, what);
}
} // namespace

void FillCmsServerItem(QStandardItem* item, const Json::Value& r, int position, bool isNew, const QVariantList& entries,
                       int relatedRole, const QFontMetrics& metrics, int pageBarWidth)
{
    item->setEditable(false);
    QMap<int, QVariant> roles;
    roles[CMS_ROLE_LOCKED] = GetJsonBool(r, "cms_locked", false);
    roles[CMS_ROLE_MASKED] = GetJsonBool(r, "cms_masked", false);
    roles[CMS_ROLE_SYNC_TIME] = GetJsonBool(r, "cms_synctime", false);
    roles[CMS_ROLE_CONNECT_TYPE] = GetJsonIntInRange(r, "connectType", 0);
    roles[CMS_ROLE_CAM_NUM] = GetJsonIntInRange(r, "curr_cam_num", 0);
    roles[CMS_ROLE_DEV_NUM] = GetJsonIntInRange(r, "curr_dev_num", 0);
    roles[CMS_ROLE_IO_NUM] = GetJsonIntInRange(r, "curr_io_num", 0);
    roles[CMS_ROLE_RB_VERSION] = Text(r, "rb_version");
    roles[CMS_ROLE_MODEL] = ShownText(r, "hb_model", "server model");
    roles[CMS_ROLE_HOLLEX_VERSION] = Text(r, "hollex_version");
    roles[CMS_ROLE_ENABLE] = GetJsonBool(r, "enable", false);
    const int id = GetJsonIntInRange(r, "id", 0);
    roles[CMS_ROLE_ID] = id;
    roles[CMS_ROLE_IP] = Text(r, "ip");
    roles[CMS_ROLE_MAX_CAM_NUM] = GetJsonIntInRange(r, "max_cam_num", 0);
    roles[CMS_ROLE_MAX_IO_NUM] = GetJsonIntInRange(r, "max_io_num", 0);
    const QString name = ShownText(r, "name", "server name");
    roles[CMS_ROLE_NAME] = name;
    roles[Qt::ToolTipRole] = name.toHtmlEscaped();
    roles[CMS_ROLE_PORT] = GetJsonIntInRange(r, "port", 0);
    roles[CMS_ROLE_HOPWIRE_ID] = Text(r, "hopwireId");
    roles[CMS_ROLE_SERIAL] = Text(r, "serial_num");
    roles[CMS_ROLE_VERSION] = Text(r, "tq_version");
    roles[CMS_ROLE_STATUS] = GetJsonIntInRange(r, "status", 0);
    roles[CMS_ROLE_STATUS_FLAGS] = GetJsonIntInRange(r, "status_flags", 0);
    roles[CMS_ROLE_USE_HTTPS] = GetJsonBool(r, "useHttps", false);
    roles[CMS_ROLE_VOL_SPACE] = GetJsonIntInRange(r, "volSpace", 0);
    roles[CMS_ROLE_CREATION_ORDER] = position;
    roles[CMS_ROLE_SLAVE_MODE] = GetJsonIntInRange(r, "slave_mode", 0);
    roles[CMS_ROLE_FAILOVER_REASON] = GetJsonIntInRange(r, "failoverReason", 0);
    roles[CMS_ROLE_FAILOVER_STATUS] = GetJsonIntInRange(r, "failoverStatus", 0);
    roles[CMS_ROLE_FAILOVER_PAIR_ID] = GetJsonIntInRange(r, "failover_pair_id", -1);
    roles[CMS_ROLE_RECOVER_PROGRESS] = GetJsonIntInRange(r, "recoverProgress", -1);
    roles[CMS_ROLE_VOL_STATUS] = GetJsonIntInRange(r, "volStatus", -1);
    roles[CMS_ROLE_PKG_STATUS] = GetJsonIntInRange(r, "pkgStatus", -1);

    roles[relatedRole] = entries.isEmpty() ? QVariant() : QVariant(entries);
    roles[CMS_ROLE_SORT_NAME] = name.toCaseFolded();
    roles[CMS_ROLE_SORT_IP] = PadIpv4Address(Text(r, "ip"));
    const int pages = RelatedPageCount(entries.size());
    int page = 1;
    if (isNew) {
        roles[CMS_ROLE_EXPANDED] = false;
    } else {
        // A kept page stays within the pages the refilled table still has.
        page = qMax(1, item->data(CMS_ROLE_PAGE).toInt());
        if (pages > 0)
            page = qMin(page, pages);
    }
    roles[CMS_ROLE_PAGE] = page;
    roles[CMS_ROLE_PAGE_COUNT] = pages;
    roles[CMS_ROLE_PAGE_TEXT_WIDTH] = metrics.horizontalAdvance(QStringLiteral(" %1/%2 ").arg(page).arg(pages));
    roles[CMS_ROLE_PAGE_BAR_WIDTH] = pageBarWidth;
    // One change notice a row, and none when nothing changed: a poll that brings the same
    // values repaints nothing.
    if (QStandardItemModel* model = item->model()) {
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            if (item->data(it.key()) != it.value()) {
                model->setItemData(item->index(), roles);
                break;
            }
    } else
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            item->setData(it.value(), it.key());
}

// Menu entries go into their menu's layout right after they are made, and show with it: an
// entry hidden here would stay hidden there (an explicit hide outlives the move).
QPushButton* MakeCmsMenuItem(QWidget* parent)
{
    return new QPushButton(parent);
}

UlvoTickButton* MakeCmsTick(QWidget* parent)
{
    auto* tick = new UlvoTickButton(parent);
    tick->setCheckable(true);
    return tick;
}

std::set<std::string> CmsServerRecordMembers()
{
    return {"id",
            "name",
            "ip",
            "port",
            "enable",
            "status",
            "status_flags",
            "serial_num",
            "hollex_version",
            "tq_version",
            "rb_version",
            "hb_model",
            "cms_locked",
            "cms_masked",
            "cms_synctime",
            "max_cam_num",
            "curr_cam_num",
            "max_io_num",
            "curr_io_num",
            "curr_dev_num",
            "checked",
            "isCheckDisabled",
            "volSpace",
            "connectType",
            "hopwireId",
            "useHttps",
            "slave_mode",
            "failoverReason",
            "failoverServer",
            "failoverStatus",
            "failover_pair_id",
            "recoverProgress",
            "volStatus",
            "pkgStatus"};
}

Json::Value MakeCmsFilter(const Json::Value& entry, const char* statusCategory, int sortRole, int sortOrder)
{
    Json::Value filter(Json::objectValue);
    const std::string category = GetJsonString(entry, "category", "");
    const std::string value = entry.isObject() && entry["entry"].isString() ? entry["entry"].asString()
                              : entry.isObject() && entry["entry"].isInt()  ? std::to_string(entry["entry"].asInt64())
                                                                            : std::string("-1");
    if (category == statusCategory)
        filter["status"] = LeadingKeyNumber(value);
    else if (category == "model")
        filter["model"] = value;
    if (sortRole != -1 && sortOrder != -1)
        filter["sortInfo"] = MakeServerSortInfo(sortRole, sortOrder).toStdString();
    return filter;
}

Json::Value MakeCmsCategorySchema(bool byStatus, const char* statusCategory, const std::vector<const char*>& keys)
{
    Json::Value inner(Json::objectValue);
    inner["type"] = "object";
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    if (byStatus) {
        for (const char* key : keys)
            inner[key] = "int";
        schema["required"][statusCategory] = inner;
    } else {
        inner["-1"] = "int";
        schema["required"]["model"] = inner;
    }
    return schema;
}

Json::Value MakeCmsDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    filter["status"]["-1"] = 0;
    filter["model"]["-1"] = 0;
    filter["total"] = 0;
    return filter;
}

void TurnCmsRelatedPage(QStandardItem* item, LIST_DELEGATE_TRACKED_BUTTONS btn, const QFontMetrics& metrics)
{
    if (!item)
        return;
    const int pages = qMax(1, item->data(CMS_ROLE_PAGE_COUNT).toInt());
    int page = item->data(CMS_ROLE_PAGE).toInt();
    if (btn == BTN_PREV_PAGE)
        --page;
    else if (btn == BTN_NEXT_PAGE)
        ++page;
    else if (btn == BTN_LAST_PAGE)
        page = pages;
    else
        page = 1;
    // Pages run from 1 to the page count: the buttons at either end cannot leave that range.
    page = qBound(1, page, pages);
    item->setData(page, CMS_ROLE_PAGE);
    item->setData(metrics.horizontalAdvance(QStringLiteral(" %1/%2 ").arg(page).arg(pages)), CMS_ROLE_PAGE_TEXT_WIDTH);
}

void ToggleCmsRowExpanded(QStandardItemModel* model, UlvoListView* view, const QModelIndex& index)
{
    if (QStandardItem* item = model->itemFromIndex(index.sibling(index.row(), 0))) {
        item->setData(!item->data(CMS_ROLE_EXPANDED).toBool(), CMS_ROLE_EXPANDED);
        view->RefreshLayout();
    }
}

void StoreCmsLinkMap(QStandardItemModel* model, const QModelIndex& index, const QVariantMap& map, int role)
{
    if (QStandardItem* item = model->itemFromIndex(index.sibling(index.row(), 0)))
        if (item->data(role).toMap() != map)
            item->setData(map, role);
}

void SetCmsPageBarWidth(QStandardItemModel* model, int width)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (QStandardItem* item = model->item(row))
            if (item->data(CMS_ROLE_PAGE_BAR_WIDTH).toInt() != width)
                item->setData(width, CMS_ROLE_PAGE_BAR_WIDTH);
}

QModelIndexList SelectedCmsRows(const QAbstractItemView* view)
{
    QModelIndexList rows;
    if (QItemSelectionModel* selection = view->selectionModel())
        for (const QModelIndex& index : selection->selectedRows(0))
            if (index.isValid())
                rows.append(index);
    return rows;
}

void SetCmsRecordFlags(Json::Value& data, int id, int flags)
{
    if (!data.isObject() || !data["slavehb"].isArray())
        return;
    for (Json::Value& record : data["slavehb"])
        if (GetJsonIntInRange(record, "id", 0) == id)
            record["status_flags"] = flags;
}

void CmsListOptions::Build(QWidget* owner, UlvoButtonBar* bar, QWidget* menuHost)
{
    menu = new UlvoMenuButton(bar);
    menu->SetButtonType(1);
    status = MakeCmsTick(owner);
    status->setChecked(true);
    model = MakeCmsTick(owner);
    categorySub = new UlvoRightMenuButton(owner);
    categorySub->InitMenu({status, model});
    sortName = MakeCmsTick(owner);
    sortIp = MakeCmsTick(owner);
    sortOrder = MakeCmsTick(owner);
    sortVersion = MakeCmsTick(owner);
    asc = MakeCmsTick(owner);
    desc = MakeCmsTick(owner);
    sortIp->setChecked(true);
    desc->setChecked(true);
    sortSub = new UlvoRightMenuButton(owner);
    sortSub->InitMenu({sortName, sortIp, sortOrder, sortVersion, nullptr, asc, desc});
    menu->InitMenu({categorySub, nullptr, sortSub}, menuHost);
    bar->AddRight(menu);
}

void CmsListOptions::Retranslate()
{
    categorySub->SetElidedText(TranslateTextKey("tq_common_category"));
    status->SetElidedText(TranslateTextKey("tq_common_status"));
    model->SetElidedText(TranslateTextKey("tq_common_hb_model"));
    sortSub->SetElidedText(TranslateTextKey("tq_common_sort_by"));
    sortName->SetElidedText(TranslateTextKey("camera_camera_attr_name"));
    sortIp->SetElidedText(TranslateTextKey("camera_camera_attr_ip"));
    sortOrder->SetElidedText(TranslateTextKey("tq_common_time_order"));
    sortVersion->SetElidedText(TranslateTextKey("tq_common_version"));
    asc->SetElidedText(TranslateTextKey("tq_common_order_asc"));
    desc->SetElidedText(TranslateTextKey("tq_common_order_desc"));
}

void CmsListOptions::Tick(int sortRole, int order)
{
    sortName->setChecked(sortRole == CMS_ROLE_SORT_NAME);
    sortIp->setChecked(sortRole == CMS_ROLE_SORT_IP);
    sortOrder->setChecked(sortRole == CMS_ROLE_CREATION_ORDER);
    sortVersion->setChecked(sortRole == CMS_ROLE_VERSION);
    asc->setChecked(order == 0);
    desc->setChecked(order == 1);
}

bool RefillCmsRows(QStandardItemModel* model, QHash<int, QStandardItem*>& rowsById, const RecordPtrList& records,
                   const std::function<void(QStandardItem*, const Json::Value&, int, bool)>& fill, bool& busy)
{
    busy = false;
    bool inPlace = records.size() == model->rowCount();
    for (int i = 0; inPlace && i < records.size(); ++i)
        inPlace = rowsById.contains(GetJsonIntInRange(records[i]->data, "id", 0));
    if (inPlace) {
        for (const RecordPtr& record : records) {
            QStandardItem* item = rowsById.value(GetJsonIntInRange(record->data, "id", 0));
            fill(item, record->data, item->data(CMS_ROLE_CREATION_ORDER).toInt(), false);
        }
        return false;
    }
    model->removeRows(0, model->rowCount());
    rowsById.clear();
    QList<QStandardItem*> items;
    items.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        auto* item = new QStandardItem;
        fill(item, records[i]->data, i, true);
        items.append(item);
        busy = busy || GetJsonIntInRange(records[i]->data, "status_flags", 0) > 0;
    }
    model->invisibleRootItem()->appendRows(items);
    return true;
}

void BoundCmsServerReply(const UlvoNetworkCallbackPtr& callback)
{
    // A server row is short: a list far past the bound is ended at its first row past it while
    // it arrives, not parsed whole to be refused.
    callback->SetReplyListBounds({{{"data", "slavehb"}, kMaxRecServers, "recording server list"}});
    callback->SetReplyReader([](ReplyReading& reading) {
        if (!reading.Ok || !reading.Data.isObject())
            return;
        const Json::Value& list = static_cast<const Json::Value&>(reading.Data)["slavehb"];
        if (RefuseLongReplyList(reading, list, kMaxRecServers, "recording server list"))
            return;
        if (auto* records = dynamic_cast<CmsReplyRecords*>(reading.Custom.data()))
            records->Read(reading.Data);
    });
}

WebApiListShape CmsServerListShape()
{
    WebApiListShape shape;
    shape.dataKey = "slavehb";
    shape.totalKey = "total";
    shape.idKey = "id";
    for (const std::string& name : CmsServerRecordMembers())
        shape.optionalFields[QString::fromStdString(name)] = QStringLiteral("all");
    shape.totalFromReply = false;
    return shape;
}

RecordPtrList BuildCmsServerRecords(const CmsRecordPlan& plan, const Json::Value& serverData)
{
    RecordPtrList records;
    const int n = CountServerRecords(serverData);
    // The same check a load of the store makes: a reply it would refuse shows no rows.
    if (n == 0 || ValidateJsonByRule(plan.rule, serverData) != 0)
        return records;
    records.reserve(n);
    const Json::Value& list = serverData["slavehb"];
    for (int i = 0; i < n; ++i)
        records.append(MakeListRecord(list[Json::ArrayIndex(i)], plan.blank, plan.shape.idKey, plan.owner));
    return records;
}

RecordPtrList PickCmsRecords(const RecordPtrList& records, const QVector<int>& rows)
{
    RecordPtrList picked;
    picked.reserve(rows.size());
    for (int row : rows)
        if (row >= 0 && row < records.size())
            picked.append(records.at(row));
    return picked;
}
