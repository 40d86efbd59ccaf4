#pragma once
// What the recording-server list and the failover-server list share: the row fill, the
// category filters, the options menu and the row helpers. GUI thread.
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QHash>
#include <QModelIndexList>
#include <QVector>
#include <functional>

#include <QVariantList>
#include <QPushButton>
#include <set>
#include <vector>
#include <string>

class QAbstractItemView;
class QFontMetrics;
class QStandardItemModel;
class UlvoButtonBar;
class UlvoListView;
class UlvoMenuButton;
class UlvoRightMenuButton;
class QPushButton;
class QWidget;
class UlvoTickButton;
class QStandardItem;
struct CmsRecordPlan;
struct WebApiListShape;

// Gives the list call's callback the reader that refuses a reply of more servers than a
// site holds (kMaxRecServers), on the network thread; the window says the load failed.
// A reply it lets through gets its records built there when the request's context object
// is a CmsReplyRecords.
void BoundCmsServerReply(const UlvoNetworkCallbackPtr& callback);
// The record shape of both lists' store: the "slavehb" rows by "id", their members
// CmsServerRecordMembers, the total the rows' count.
WebApiListShape CmsServerListShape();
// The records of the list reply's "slavehb", built once per changed reply in the store's
// shape; a category selection then picks from them (PickCmsRecords) without copying.
// A plain function of values: the reply reader calls it on the network thread.
RecordPtrList BuildCmsServerRecords(const CmsRecordPlan& plan, const Json::Value& serverData);
RecordPtrList PickCmsRecords(const RecordPtrList& records, const QVector<int>& rows);

// Writes one "slavehb" record into the item-data roles both CMS server lists share.
// relatedRole takes the row's related servers (the failover servers assigned to a
// recording server, or the recording servers a failover server protects); a new row
// starts collapsed on page 1, an updated one keeps its expansion and page. The item's
// tool tip is the escaped server name.
void FillCmsServerItem(QStandardItem* item, const Json::Value& record, int position, bool isNew,
                       const QVariantList& related, int relatedRole, const QFontMetrics& metrics, int pageBarWidth);

// The entries the lists' menu buttons show in their drop-down menus.
QPushButton* MakeCmsMenuItem(QWidget* parent);
UlvoTickButton* MakeCmsTick(QWidget* parent);

// The record members both lists keep. The servers' own login cookie and access token
// are left out: the lists have no use for them, and they should not linger in item data.
std::set<std::string> CmsServerRecordMembers();

// The category panel's filter for an entry: "status" for the status category (named
// statusCategory), "model" for the model one, and "sortInfo" while a sort is set.
Json::Value MakeCmsFilter(const Json::Value& entry, const char* statusCategory, int sortRole, int sortOrder);
// The count rule: the status keys for the status category, else the model counts.
Json::Value MakeCmsCategorySchema(bool byStatus, const char* statusCategory, const std::vector<const char*>& keys);
Json::Value MakeCmsDefaultFilter();

// The row's related-server page after a page-bar button, kept within 1 and the page count.
void TurnCmsRelatedPage(QStandardItem* item, LIST_DELEGATE_TRACKED_BUTTONS btn, const QFontMetrics& metrics);
void ToggleCmsRowExpanded(QStandardItemModel* model, UlvoListView* view, const QModelIndex& index);
// Stores a link map the painter measured, only when it changed (a write repaints the row).
void StoreCmsLinkMap(QStandardItemModel* model, const QModelIndex& index, const QVariantMap& map, int role);
void SetCmsPageBarWidth(QStandardItemModel* model, int width);
QModelIndexList SelectedCmsRows(const QAbstractItemView* view);
// Writes the busy bits into the record of that id in the list data.
void SetCmsRecordFlags(Json::Value& listData, int id, int flags);

// The right-hand options button of both lists: the category choice and the sort choice.
struct CmsListOptions
{
    UlvoMenuButton* menu = nullptr;
    UlvoRightMenuButton* categorySub = nullptr;
    UlvoRightMenuButton* sortSub = nullptr;
    UlvoTickButton* status = nullptr;
    UlvoTickButton* model = nullptr;
    UlvoTickButton* sortName = nullptr;
    UlvoTickButton* sortIp = nullptr;
    UlvoTickButton* sortOrder = nullptr;
    UlvoTickButton* sortVersion = nullptr;
    UlvoTickButton* asc = nullptr;
    UlvoTickButton* desc = nullptr;

    void Build(QWidget* owner, UlvoButtonBar* bar, QWidget* menuHost);
    void Retranslate();
    void Tick(int sortRole, int order);

    // Both lists name their option slots alike.
    template <class List>
    void Connect(List* list)
    {
        QObject::connect(status, &QPushButton::clicked, list, &List::SlotShowStatusCateg);
        QObject::connect(model, &QPushButton::clicked, list, &List::SlotShowModelCateg);
        QObject::connect(sortName, &QPushButton::clicked, list, &List::SlotSetSortNamne);
        QObject::connect(sortIp, &QPushButton::clicked, list, &List::SlotSetSortIP);
        QObject::connect(sortOrder, &QPushButton::clicked, list, &List::SlotSetSortAddOrder);
        QObject::connect(sortVersion, &QPushButton::clicked, list, &List::SlotSetSortVersion);
        QObject::connect(asc, &QPushButton::clicked, list, &List::SlotSetSortAsc);
        QObject::connect(desc, &QPushButton::clicked, list, &List::SlotSetSortDsc);
    }
};

// Puts the records into the list's rows. When the records have the rows' ids, each row is
// refilled in place (position kept) so selection, expansion and pages stay; otherwise the
// rows are built anew in one insertion. fill(item, record, position, isNew) writes a row
// and the row index. Returns true after a rebuild, with busy telling whether any record
// carries busy bits.
bool RefillCmsRows(QStandardItemModel* model, QHash<int, QStandardItem*>& rowsById, const RecordPtrList& records,
                   const std::function<void(QStandardItem*, const Json::Value&, int, bool)>& fill, bool& busy);
