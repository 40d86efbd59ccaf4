/*
 * Fills a paged table with task-queue messages fetched through a web API store. Reload asks for
 * the page the pager stands on; the store's SigLoad brings the records to SlotLoad, which rebuilds
 * the rows, the page count and the choice between table and hint, while the request's own callback
 * ends in SlotLoadCallback, which lifts the mask. Paging, a new message on the first page, a
 * change of date and a change of language with rows present all lead back to Reload.
 */
#include "main/desktop/TaskQueue/TaskQueueMessageWidget.h"
#include "main/desktop/TaskQueue/TaskQueueAllWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueueText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The model's column order: the header labels in Retranslate and the items appended in SlotLoad
// must follow it.
enum Column { ColLevel, ColTime, ColServer, ColMessage, ColCount };

// A field that does not convert gives 0, so its record still gets a row.
int LenientInt(const Json::Value& data, const char* name)
{
    int value = 0;
    if (!JsonTryConvert(DebugLogger::TASKQUEUE, name, [&] { value = data[name].asInt(); }))
        value = 0;
    return value;
}

QString Text(const Json::Value& data, const char* name)
{
    return QString::fromStdString(GetJsonString(data, name, ""));
}

// Cells are read-only: the next load throws the rows away and builds them again.
QStandardItem* Item(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

TaskQueueMessageWidget::TaskQueueMessageWidget(QWidget* parent) : QWidget(parent)
{
    m_store = QSharedPointer<UlvoWebApiStore>::create();
    m_store->SetApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List"), 1);
    Json::Value defaults(Json::objectValue);
    // Reload passes only start and hbId, so the page size and blLoadFromDB are set here once.
    defaults["start"] = 0;
    defaults["limit"] = kPageSize;
    defaults["blLoadFromDB"] = true;
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("msgqueue"), QStringLiteral("total"), QStringLiteral("id"));
    m_store->SetOptionalFieldNames({"id", "level", "grpType", "time", "hbId", "logKey", "param1", "param2", "param3"});
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &TaskQueueMessageWidget::SlotLoad);

    auto* bar = new UlvoButtonBar(this);
    m_clearAll = new UlvoButton(bar);
    m_clearAll->setEnabled(GetStoreAccess()->IsAdminUser());
    // The widget only passes the click on as SigClickClearAll; it neither clears nor reloads by
    // itself.
    connect(m_clearAll, &QAbstractButton::clicked, this, &TaskQueueMessageWidget::SigClickClearAll);
    bar->AddLeft(m_clearAll);

    m_table = CreateGridTable(this, false);
    m_model = new QStandardItemModel(0, ColCount, this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new TaskQueueDelegate(m_table, m_table));
    m_model->setHeaderData(ColMessage, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_table->SetupHeaderResize(true, {ColLevel, ColTime});
    m_table->SetColumnWidth(ColLevel, 65);
    m_table->SetColumnWidth(ColTime, 175);
    m_table->SetColumnStretch(ColMessage, 285);
    ApplyServerColumn();

    m_page = new UlvoCategoryPage(this, false, true);
    m_page->AddContentWidget(m_table);
    m_page->SetPageSize(kPageSize);
    m_page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_page, &UlvoCategoryPage::SigPageBtnClicked, this, &TaskQueueMessageWidget::SlotRefresh);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(bar);
    contentLayout->addWidget(m_page);
    m_hint = new UlvoHintPanel(this);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    // The order fixes the indexes that SlotLoad and IsHintShown use: 0 for the table with its bar,
    // 1 for the hint.
    m_stack->addWidget(content);
    m_stack->addWidget(m_hint);
    m_stack->setCurrentIndex(1);
    // Until the first load neither the table nor the hint is visible, so "no messages" is not
    // claimed before the server has answered.
    m_hint->hide();

    // Needs the button, page, model and hint made above. The model has no rows yet, so this sends
    // no request.
    Retranslate();
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigDateChanged, this, &TaskQueueMessageWidget::SlotRefresh);
}

void TaskQueueMessageWidget::ApplyServerColumn()
{
    // Read again on every load, so a changed role shows with the next page of records.
    const bool cmsHost = GetCmsRole()->IsHost();
    // Its share first: a column shown without one makes every stretch column equal, which
    // left the messages a sliver beside a 125-to-1 server column.
    if (cmsHost)
        m_table->SetColumnStretch(ColServer, 125);
    m_table->SetColumnVisible(ColServer, cmsHost);
}

bool TaskQueueMessageWidget::IsHintShown() const
{
    // Tells which layer is current, not whether it is visible: it is also true before the first
    // load, while the hint is still hidden.
    return m_stack->currentIndex() == 1;
}

void TaskQueueMessageWidget::Retranslate()
{
    m_clearAll->SetElidedText(GetTextByKey(QStringLiteral("taskqueue_clear_all")));
    m_page->Retranslate();
    m_model->setHorizontalHeaderLabels({GetTextByKey(QStringLiteral("tq_log_log_type")),
                                        GetTextByKey(QStringLiteral("tq_log_log_time")),
                                        GetTextByKey(QStringLiteral("tq_centralized_from_server")),
                                        GetTextByKey(QStringLiteral("tq_notification_event"))});
    m_hint->SetHint(GetTextByKey(QStringLiteral("taskqueue_empty_message")), 1);
    // The message texts were built in the old language, and only a load builds them again.
    if (m_model->rowCount() > 0)
        Reload(true);
}

void TaskQueueMessageWidget::Reload(bool blMask)
{
    if (blMask)
        emit SigMask();
    Json::Value params(Json::objectValue);
    // Pages count from 0: page 2 starts at record 100.
    params["start"] = m_page->GetCurrentPage() * kPageSize;
    params["hbId"] = GetCmsRole()->IsHost() ? -1 : 0;
    // The flag travels with the request, so SlotLoadCallback lifts the mask only for a load that
    // set it.
    auto* callback = new DataCallback(Json::Value(blMask));
    connect(callback, &UlvoWebApiStoreCallback::SigCallback, this, &TaskQueueMessageWidget::SlotLoadCallback);
    m_store->Load(params, callback);
}

void TaskQueueMessageWidget::SlotRefresh()
{
    Reload(true);
}

void TaskQueueMessageWidget::SlotGotNewTask()
{
    // A new message never moves a later page under the operator.
    if (m_page->GetCurrentPage() == 0)
        Reload(false);
}

// Works only as a slot, since sender() supplies the callback. It does not look at the success
// flag: a failed load lifts its mask too.
void TaskQueueMessageWidget::SlotLoadCallback(const RecordPtrList&, bool)
{
    auto* callback = qobject_cast<DataCallback*>(sender());
    if (!callback) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR, "The callback should not be null");
        // Without the callback the flag is unknown, so the mask is lifted in any case rather than
        // left over the window.
        emit SigUnmask();
        return;
    }
    if (callback->GetData().isBool() && callback->GetData().asBool())
        emit SigUnmask();
    // The callback is still emitting its signal here, so it must not be deleted at once.
    callback->deleteLater();
}

void TaskQueueMessageWidget::SlotLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records)
{
    // Holds back painting until the end, so that emptying and refilling the table does not
    // flicker.
    m_table->setUpdatesEnabled(false);
    m_model->removeRows(0, m_model->rowCount());
    ApplyServerColumn();
    for (const RecordPtr& record : Records) {
        const Json::Value& data = record->data;
        const int level = LenientInt(data, "level");
        const int hbId = LenientInt(data, "hbId");
        // A value that is not integral gives 0, and a negative one is raised to 0 first; cast
        // directly to uint, -5 would become a huge time.
        const uint time =
            data["time"].isIntegral() ? uint(qMax<Json::Int64>(0, NumberInInt64Range(data["time"], 0))) : 0;
        QStandardItem* levelItem = Item(QString::number(level));
        levelItem->setToolTip(GetLogLevelText(level));
        const QString text =
            MakeMessageText(Text(data, "logKey"), Text(data, "param1"), Text(data, "param2"), Text(data, "param3"));
        QStandardItem* textItem = Item(text);
        textItem->setToolTip(text);
        m_model->appendRow(
            {levelItem, Item(FormatServerTimeOfDay(time, false)), Item(GetRecServerName(hbId)), textItem});
    }
    const int total = pStore ? pStore->GetTotal() : 0;
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
    m_page->SetTotalCount(total);
    // Decided by the total, not by the rows of this page: with 50 messages, page 1 is empty but
    // the table and its pager stay.
    if (total > 0) {
        m_stack->setCurrentIndex(0);
    } else {
        m_stack->setCurrentIndex(1);
        // On the first load index 1 is already current and setting it changes nothing, so the hint
        // hidden by the constructor must be shown explicitly.
        m_hint->show();
    }
    m_table->setUpdatesEnabled(true);
}
