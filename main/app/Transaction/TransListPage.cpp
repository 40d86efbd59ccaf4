#include "main/app/Transaction/TransListPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/KeepRecordDialog.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "main/app/Transaction/TransListDelegate.h"
#include "main/app/Transaction/TransWebApiDelegate.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* const kPageApi = "ULVO.Tarnwatch.Transactions.Device";
const char* const kPageAddLink = "#TRANS_ADD";
const char* const kPageRecordMembers[] = {"baudrate",
                                          "connector",
                                          "databits",
                                          "hb_id",
                                          "enable",
                                          "encoding",
                                          "flowcontrol",
                                          "trans_source",
                                          "host",
                                          "id",
                                          "id_on_rec_server",
                                          "name",
                                          "osd_bg_color",
                                          "osd_bg_trans",
                                          "osd_enable",
                                          "osd_fontcolor",
                                          "osd_fontsize",
                                          "osd_fontstyle",
                                          "osd_position",
                                          "osd_textalign",
                                          "pairedcam_id",
                                          "pairedcam_stream",
                                          "pairedcam_enable",
                                          "paritycheck",
                                          "port",
                                          "pos_parsing_rule",
                                          "status",
                                          "stopbits",
                                          "omit_segments",
                                          "osd_keep_seconds",
                                          "osd_clear_trigger",
                                          "osd_clear_trigger_text"};

QString PageText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int PageTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

void PageOpenOwned(QWidget* page, UlvoBaseWindow* window)
{
    UlvoBaseWindow* owner = GetParentAppWin(page);
    window->SetParentModalWin(owner);
    window->SetParentAppWin(owner);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}
} // namespace

TransListPage::TransListPage(QWidget* parent) : QWidget(parent)
{
    BuildButtons();
    BuildList();

    m_store.reset(new UlvoWebApiStore);
    m_store->SetApi(QLatin1String(kPageApi), QStringLiteral("Enum"), 1);
    Json::Value defaults(Json::objectValue);
    defaults["start"] = 0;
    defaults["limit"] = kPageSize;
    m_store->SetParams(defaults);
    m_store->SetKeys(QStringLiteral("data"), QStringLiteral("total"), QStringLiteral("id"));
    std::set<std::string> members(std::begin(kPageRecordMembers), std::end(kPageRecordMembers));
    m_store->SetOptionalFieldNames(members);
    m_store->Init(m_store);
    connect(m_store.data(), &UlvoWebApiStore::SigBeforeLoad, this, [this] { BeforeStoreLoad(); });
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &TransListPage::SlotUpdateEnumData);

    m_pStack = new QStackedWidget(this);
    m_pCategory = new UlvoCategory(m_pStack);
    m_pCategoryDelegate = new TransWebApiDelegate;
    m_pCategory->SetStore(m_store);
    m_pCategory->SetCategoryKey(QStringLiteral("pos_status"));
    m_pCategory->SetCountMethod(QStringLiteral("CountByCategory"));
    m_pCategory->SetManualStoreLoad(true);
    m_pCategory->SetDelegate(m_pCategoryDelegate);
    m_pCategory->SetEntryTextIds({{QStringLiteral("pos_status"),
                                   {{"-1", PageTextId("tq_common_categ_all_status")},
                                    {"0", PageTextId("camera_conn_status_normal")},
                                    {"1", PageTextId("camera_conn_status_failed")},
                                    {"2", PageTextId("camera_conn_status_disabled")},
                                    {"3", PageTextId("tq_common_status_deleted")},
                                    {"4", PageTextId("camera_conn_status_others")}}}});
    connect(m_pCategory, &UlvoCategory::SigBeforeLoad, this, [this] { emit SigShowMask(true); });
    connect(m_pCategory, &UlvoCategory::SigLoad, this, [this] { emit SigShowMask(false); });

    // The page bar pages through the server's total, a hundred devices at a time.
    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, true, true);
    m_pCategoryPage->SetPageSize(kPageSize);
    m_pCategoryPage->AddContentWidget(m_pListView);
    m_pCategoryPage->SetPageBarVisible(true);
    m_pCategoryPage->SetHintTextId(PageTextId("tq_common_no_item_category_tip"));
    connect(m_pCategoryPage, &UlvoCategoryPage::SigPageBtnClicked, this,
            [this](PAGEBAR_BUTTON button) { SlotPageButton(button); });
    m_pCategory->AddContentWidget(m_pCategoryPage);

    m_pHint = new UlvoHintPanel(m_pStack);
    m_pHint->SetHint(GetTextWithArgs(PageTextId("transactions_no_transaction_device_tip"), QLatin1String(kPageAddLink),
                                     QStringLiteral("#19A1FF")),
                     1);
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString& link) {
        if (link == QLatin1String(kPageAddLink))
            SlotAdd();
    });
    m_pHint->hide();
    m_pStack->addWidget(m_pCategory);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pStack, 1);

    // A burst of POS pushes reloads the page once per window, not once a message; a camera
    // change only repaints the camera names the rows show.
    m_pushRefresh = new UlvoPushReload(this, 250, [this] { SlotRefreshPage(true); });
    m_pushRefresh->FollowPush(WEBSOCKET_MSG_POS_UPDATE)
        ->FollowPush(WEBSOCKET_MSG_CAM_UPDATE, [this](const Json::Value&) {
            m_pListView->viewport()->update();
            return false;
        });
    if (UlvoAppWindow* window = GetParentAppWin(this))
        connect(this, SIGNAL(SigShowMask(bool)), window, SLOT(SlotUpdateMask(bool)));
    m_actionCallback.reset(new UlvoCustomCallback<TransListPage>(this, &TransListPage::ActionDone));
    SlotUpdateButtonStatus();
    m_pCategory->LoadCategory(false, false);
}

TransListPage::~TransListPage()
{
    // The category keeps a plain pointer to its delegate: it goes first.
    delete m_pCategory;
    m_pCategory = nullptr;
    delete m_pCategoryDelegate;
}

void TransListPage::BuildButtons()
{
    m_pButtonBar = new UlvoButtonBar(this);
    SetLayoutLeftMargin(m_pButtonBar, 12);
    m_pAdd = new UlvoButton(m_pButtonBar);
    m_pDelete = new UlvoButton(m_pButtonBar);
    m_pEdit = new UlvoButton(m_pButtonBar);
    m_pEnableMenu = new UlvoMenuButton(m_pButtonBar);
    m_pEnableItem = new QPushButton(m_pEnableMenu);
    m_pDisableItem = new QPushButton(m_pEnableMenu);
    m_pEnableMenu->InitMenu({m_pEnableItem, m_pDisableItem});
    m_pButtonBar->AddLeft(m_pAdd);
    m_pButtonBar->AddLeft(m_pDelete);
    m_pButtonBar->AddLeft(m_pEdit);
    m_pButtonBar->AddLeft(m_pEnableMenu);

    m_pAdd->setText(PageText("tq_common_common_add"));
    m_pDelete->setText(PageText("tq_common_common_delete"));
    m_pEdit->setText(PageText("tq_common_common_edit"));
    m_pEnableMenu->setText(PageText("tq_common_common_enable"));
    m_pEnableItem->setText(PageText("tq_common_common_enable"));
    m_pDisableItem->setText(PageText("tq_common_common_disable"));

    m_pAdd->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv));
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv));
    m_pEnableMenu->setEnabled(HasAdvancedPriv(kEnablePriv));
    m_pEnableItem->setEnabled(HasAdvancedPriv(kEnablePriv));
    m_pDisableItem->setEnabled(HasAdvancedPriv(kEnablePriv));
    connect(m_pAdd, &QPushButton::clicked, this, &TransListPage::SlotAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &TransListPage::SlotDelete);
    connect(m_pEdit, &QPushButton::clicked, this, &TransListPage::SlotEdit);
    connect(m_pEnableItem, &QPushButton::clicked, this, &TransListPage::SlotSetEnable);
    connect(m_pDisableItem, &QPushButton::clicked, this, &TransListPage::SlotSetDisable);
}

void TransListPage::BuildList()
{
    m_pModel = new QStandardItemModel(this);
    m_pListView = new UlvoMultiSelectListView(this);
    m_pDelegate = new TransListDelegate(m_pListView);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    m_pListView->SetSelectionKeyRole(POS_ROLE_ID);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pDelegate, &UlvoListDelegate::SigToggleExpList, this, &TransListPage::SlotToggleExpList);
    connect(m_pDelegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
    connect(m_pListView, &UlvoListView::SigPlay, this, &TransListPage::SlotOpenPreview);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TransListPage::SlotUpdateButtonStatus);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, [this] { SlotEdit(); });
    connect(m_pDelegate->GetSnapshotController(), &CameraController::SigUpdate, m_pListView,
            [this](QModelIndex index) { m_pListView->update(index); });
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    m_pListView->AddContextMenuItem(PageTextId("tq_common_common_edit"), m_pEdit);
    m_pListView->AddContextMenuItem(PageTextId("tq_common_common_enable"), m_pEnableItem);
    m_pListView->AddContextMenuItem(PageTextId("tq_common_common_disable"), m_pDisableItem);
    m_pListView->AddContextMenuItem(PageTextId("tq_common_common_delete"), m_pDelete);
}

bool TransListPage::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

int TransListPage::GetCurrentPage() const
{
    return m_pCategoryPage->GetCurrentPage();
}

// ---- loading ----

void TransListPage::SlotRefreshPage(bool blSilent)
{
    m_pCategory->LoadCategory(blSilent, false);
}

void TransListPage::SlotPageButton(int)
{
    // The page bar has moved its page already; the counts and that page load again.
    m_pCategory->ReloadSelected(false);
}

void TransListPage::BeforeStoreLoad()
{
    // Every list load asks for the page the bar shows; another entry starts at its first page.
    const std::string entry = GetJsonString(m_pCategory->GetSelectedEntryJson(), "entry", "-1");
    if (entry != m_lastEntry) {
        m_lastEntry = entry;
        m_pCategoryPage->SetCurrentPage(0);
    }
    Json::Value defaults = m_store->GetParams();
    defaults["start"] = m_pCategoryPage->GetCurrentPage() * kPageSize;
    defaults["limit"] = kPageSize;
    m_store->SetParams(defaults);
}

void TransListPage::SlotUpdateEnumData(const UlvoWebApiStore* store, const RecordPtrList& records)
{
    m_itemsById.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (!records.isEmpty() || m_pCategory->GetFirstEntryCount() != 0) {
        for (int row = 0; row < records.size(); ++row) {
            auto* item = new QStandardItem;
            FillPosDeviceItem(item, records[row]->data);
            m_pModel->setItem(row, 0, item);
            m_itemsById.insert(item->data(POS_ROLE_ID).toInt(), item);
        }
        // The server's total, not this page's rows: the page bar offers the pages past it.
        const int total = store ? qMax(store->GetTotal(), int(records.size())) : int(records.size());
        m_pCategoryPage->SetTotalCount(total);
        m_pCategoryPage->ShowHint(records.isEmpty());
        m_pStack->setCurrentWidget(m_pCategory);
        m_pListView->clearSelection();
        QStandardItem* current = m_itemsById.value(m_nPendingId);
        if (!current && m_pModel->rowCount() > 0)
            current = m_pModel->item(0);
        if (current)
            m_pListView->setCurrentIndex(current->index());
        m_nPendingId = 0;
    } else {
        m_pStack->setCurrentWidget(m_pHint);
    }
    SlotUpdateButtonStatus();
}

void TransListPage::SelectDevice(int deviceId)
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const bool all = GetJsonString(entry, "entry", "-1") == "-1";
    if (!all || m_pCategoryPage->GetCurrentPage() != 0 || m_pCategory->IsLoading() || m_store->IsLoading() ||
        m_pCategory->IsStoreLoading()) {
        m_nPendingId = deviceId;
        m_pCategory->SetKeyword(QStringLiteral("-1"));
        m_pCategoryPage->SetCurrentPage(0);
        m_pCategory->LoadCategory(false, false);
        return;
    }
    QStandardItem* item = m_itemsById.value(deviceId);
    if (!item && m_pModel->rowCount() > 0)
        item = m_pModel->item(0);
    m_pListView->clearSelection();
    if (item)
        m_pListView->setCurrentIndex(item->index());
    SlotUpdateButtonStatus();
}

// ---- buttons and actions ----

QModelIndexList TransListPage::SelectedRows() const
{
    return m_pListView->selectionModel() ? m_pListView->selectionModel()->selectedIndexes() : QModelIndexList();
}

void TransListPage::SlotUpdateButtonStatus()
{
    const QModelIndexList rows = SelectedRows();
    const int n = rows.size();
    int enabled = 0;
    for (const QModelIndex& row : rows)
        if (row.data(POS_ROLE_ENABLE).toBool())
            ++enabled;
    const bool canEnable = HasAdvancedPriv(kEnablePriv);
    m_pEnableItem->setEnabled(canEnable && n - enabled > 0);
    m_pDisableItem->setEnabled(canEnable && enabled > 0);
    m_pDelete->setEnabled(HasAdvancedPriv(kAddDeletePriv) && n > 0);
    m_pEnableMenu->setEnabled(canEnable && n > 0);
    m_pEdit->setEnabled(HasAdvancedPriv(kEditPriv) && n == 1);
}

QString TransListPage::SelectedIdsText() const
{
    Json::Value ids(Json::arrayValue);
    for (const QModelIndex& row : SelectedRows())
        ids.append(row.data(POS_ROLE_ID).toInt());
    // The server takes the text as the stream writer makes it, closing line feed included.
    return QString::fromStdString(JsonToString(ids, true)) + QLatin1Char('\n');
}

void TransListPage::SendDeviceAction(const QString& method, const Json::Value& extra)
{
    Json::Value params(Json::objectValue);
    params["ids"] = SelectedIdsText().toStdString();
    if (!extra.isNull())
        params = MergeJson(params, extra, false);
    SendWebApi(QLatin1String(kPageApi), method, 1, GetHbIdByWidget(this), params, m_actionCallback);
}

void TransListPage::ActionDone(bool ok, const Json::Value& data)
{
    if (!ok)
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    m_pCategory->LoadCategory(false, false);
}

void TransListPage::SlotSetEnable()
{
    if (HasAdvancedPriv(kEnablePriv) && !SelectedRows().isEmpty())
        SendDeviceAction(QStringLiteral("Enable"), Json::Value());
}

void TransListPage::SlotSetDisable()
{
    if (HasAdvancedPriv(kEnablePriv) && !SelectedRows().isEmpty())
        SendDeviceAction(QStringLiteral("Disable"), Json::Value());
}

void TransListPage::SlotDoDelete(bool blKeep)
{
    Json::Value extra(Json::objectValue);
    extra["keepLogs"] = blKeep;
    SendDeviceAction(QStringLiteral("Delete"), extra);
}

void TransListPage::SlotDelete()
{
    if (!HasAdvancedPriv(kAddDeletePriv) || SelectedRows().isEmpty())
        return;
    // The question names the devices: the transaction-log question belongs to the history.
    auto* dialog =
        new KeepRecordDialog(PageText("transactions_transactions_device_del_warning"),
                             PageText("camera_camera_del_remove_event"), PageText("camera_camera_del_keep_event"));
    connect(dialog, &KeepRecordDialog::SigOkClicked, this, &TransListPage::SlotDoDelete);
    PageOpenOwned(this, dialog);
}

void TransListPage::SlotAdd()
{
    if (HasAdvancedPriv(kAddDeletePriv))
        OpenTransAddWizard(this);
}

void TransListPage::SlotEdit()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty() || !HasAdvancedPriv(kEditPriv))
        return;
    if (rows.first().data(POS_ROLE_UNREADABLE).toBool()) {
        ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    OpenTransEditWindow(this, rows.first());
}

void TransListPage::SlotOpenPreview(QModelIndex index)
{
    if (!index.isValid() || index.data(POS_ROLE_STATUS).toInt() != 0)
        return;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return;
    const int hbId = index.data(POS_ROLE_HB_ID).toInt();
    const SrcItemInfo camera = GetPosPairedCamera(index);
    OpenPosPreviewPlayer(GetParentAppWin(this), camera.id, index.data(POS_ROLE_NAME).toString(), hbId,
                         index.data(POS_ROLE_ID_ON_REC_SERVER).toInt());
}

void TransListPage::SlotToggleExpList(QModelIndex index)
{
    QStandardItem* item = m_pModel->item(index.row(), 0);
    if (!item)
        return;
    item->setData(!item->data(TRANS_LIST_ROLE_EXPANDED).toBool(), TRANS_LIST_ROLE_EXPANDED);
    m_pListView->RefreshLayout();
}
