/*
 * Connects a category view with date counts to a paged list of one door's events. The category
 * view calls back into this class, its delegate, for request parameters, the schema and the
 * default filter. SlotRefresh loads the counts, the store delivers pages to SlotLoad, and
 * SlotPageBtnClicked asks for further pages. Both kinds of load raise a bit in m_BusyFlags, and
 * the window's mask comes down when no bit is left.
 */
#include "main/misc/View/DoorView/DoorViewLogWinListWidget.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/Texts/DoorTexts.h"
#include "main/misc/View/DoorView/DoorViewLogListDelegate.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <set>

namespace {
const QString kDoorListApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");
}

DoorViewLogWinListWidget::DoorViewLogWinListWidget(int serverId, QWidget* parent)
    : QWidget(parent), m_ServerId(serverId)
{
    m_Store = QSharedPointer<UlvoWebApiStore>::create();
    m_Store->SetApi(kDoorListApi, QStringLiteral("ListLog"), 1);
    Json::Value defaults(Json::objectValue);
    for (const char* flag : {"blSource", "blEventSource", "blType", "blTimeFrom", "blTimeTo", "blKeyword"})
        defaults[flag] = false;
    m_Store->SetParams(defaults);
    m_Store->SetKeys(QStringLiteral("data"), QStringLiteral("total"), QStringLiteral("id"));
    // The set is built from the range between the array's start and its start plus the count, so
    // the count must match the array.
    m_Store->SetOptionalFieldNames(std::set<std::string>(kDoorLogMembers, kDoorLogMembers + kDoorLogMemberCount));
    m_Store->SetServerId(serverId);
    m_Store->Init(m_Store);
    connect(m_Store.data(), &UlvoWebApiStore::SigBeforeLoad, this, &DoorViewLogWinListWidget::SlotBeforeLoad);
    connect(m_Store.data(), &UlvoWebApiStore::SigLoad, this, &DoorViewLogWinListWidget::SlotLoad);

    m_pCategory = new UlvoCategory(this);
    m_pCategory->SetStore(m_Store);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetManualStoreLoad(true);
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategoryLog"));
    m_pCategory->SetCategoryKey(QStringLiteral("date"));
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, &DoorViewLogWinListWidget::SlotBeforeCategoryLoad);
    connect(m_pCategory, &UlvoCategory::SigLoad, this, &DoorViewLogWinListWidget::SlotCategoryLoad);

    m_pListView = new UlvoListView(this);
    m_pDelegate = new DoorViewLogListDelegate(m_pListView, false);
    m_pDelegate->SetListView(m_pListView);
    m_pListView->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(m_pListView);
    m_pListView->setModel(m_pModel);
    connect(m_pListView, &UlvoListView::SigPlay, this, &DoorViewLogWinListWidget::SlotPlayRec);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &DoorViewLogWinListWidget::SlotPlayRec);

    // MakeFilterParam reads the current page from this widget, so no list request may be built
    // before it exists.
    m_pPage = new UlvoCategoryPage(m_pCategory, false, true);
    m_pPage->SetPageSize(kPageSize);
    m_pPage->AddContentWidget(m_pListView);
    connect(m_pPage, &UlvoCategoryPage::SigPageBtnClicked, this, &DoorViewLogWinListWidget::SlotPageBtnClicked);
    m_pCategory->AddContentWidget(m_pPage);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(m_pCategory);
}

// Gives a load the callback that clears BUSY_LIST. SlotBeforeLoad sets that bit for each load of
// the store, so a load started without this callback would leave the window masked.
UlvoWebApiStoreCallback* DoorViewLogWinListWidget::CreateStoreCallback()
{
    auto* callback = new UlvoWebApiStoreCallback;
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &DoorViewLogWinListWidget::SlotLoadCallback);
    return callback;
}

Json::Value DoorViewLogWinListWidget::MakeFilterParam(const Json::Value&)
{
    Json::Value params(Json::objectValue);
    params["doorIds"] = std::to_string(m_DoorId);
    // Pages count from 0: page 2 gives start 100, and with the limit of 50 it covers entries 100
    // to 149.
    params["start"] = m_pPage->GetCurrentPage() * kPageSize;
    params["limit"] = kPageSize;
    return params;
}

Json::Value DoorViewLogWinListWidget::GetCategorySchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    // The total may be absent from an answer, while date and log_level must be there as objects.
    schema["optional"]["total"] = "int";
    schema["required"]["date"]["type"] = "object";
    schema["required"]["log_level"]["type"] = "object";
    return schema;
}

Json::Value DoorViewLogWinListWidget::GetDefaultFilter()
{
    Json::Value filter(Json::objectValue);
    for (const char* key : {"ctrler_id", "date", "log_level"})
        filter[key]["-1"] = 0;
    return filter;
}

// Masks the window only when the first bit is set. With both loads running the flags go 1, 3, then
// 2 when the counts arrive, and the mask stays until the list brings them to 0. A flag is a bit
// and not a count, so setting it twice takes one clear.
void DoorViewLogWinListWidget::SetBusy(int flag)
{
    if (m_BusyFlags == 0) {
        if (UlvoBaseWindow* window = GetParentBaseWin(this))
            window->SlotMask();
    }
    m_BusyFlags |= flag;
}

void DoorViewLogWinListWidget::ClearBusy(int flag)
{
    m_BusyFlags &= ~flag;
    if (m_BusyFlags == 0) {
        if (UlvoBaseWindow* window = GetParentBaseWin(this))
            window->SlotUnmask();
    }
}

void DoorViewLogWinListWidget::SlotRefresh()
{
    m_pCategory->LoadCategory(false, false);
}

void DoorViewLogWinListWidget::SlotPlayRec()
{
    PlaySelectedDoorLogRow(this, m_ServerId, m_pListView->selectionModel());
}

void DoorViewLogWinListWidget::SlotLoadCallback(const RecordPtrList&, bool)
{
    // A failed page load releases the mask like a successful one.
    ClearBusy(BUSY_LIST);
}

void DoorViewLogWinListWidget::SlotCategoryLoad()
{
    ClearBusy(BUSY_COUNT);
}

void DoorViewLogWinListWidget::SlotBeforeCategoryLoad()
{
    SetBusy(BUSY_COUNT);
}

void DoorViewLogWinListWidget::SlotBeforeLoad(const UlvoWebApiStore*)
{
    SetBusy(BUSY_LIST);
}

void DoorViewLogWinListWidget::SlotLoad(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    // Painting is off while the rows are replaced, so the view does not redraw for each row; it
    // has to be switched on again at the end.
    m_pListView->setUpdatesEnabled(false);
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const RecordPtr& record : Records)
        m_pModel->appendRow(ToDoorLogItem(record->data));
    // The total for the page bar comes from the category counts, not from the loaded page, which
    // holds at most 50 records.
    m_pPage->SetTotalCount(m_pCategory->GetFirstEntryCount());
    m_pPage->ShowHint(Records.isEmpty());
    m_pListView->setUpdatesEnabled(true);
}

void DoorViewLogWinListWidget::SlotPageBtnClicked(PAGEBAR_BUTTON Button)
{
    if (Button == PAGEBAR_REFRESH) {
        // The page goes back to 0 before the reload, because the new request takes its start from
        // the current page.
        m_pPage->SetCurrentPage(0);
        m_pCategory->ReloadSelected(false);
        return;
    }
    // The other buttons leave the counts alone and load only the page that the page widget now
    // reports.
    m_Store->Load(MakeFilterParam(m_pCategory->GetSelectedEntryJson()), CreateStoreCallback());
}
