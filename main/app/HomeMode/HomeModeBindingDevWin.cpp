/*
 * Lists the phones from the store's home-mode info and sends unbind requests for one or all of
 * them. The store is the only source of the rows: FillTable rebuilds them when the window opens
 * and whenever SigInfoUpdated names this server. An unbind goes from a button through a question
 * to SendUnbind, and its callback asks the store to load again instead of editing the table. The
 * buttons are worked out anew after each refill and each selection change.
 */
#include "main/app/HomeMode/HomeModeBindingDevWin.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>

namespace {
const int kBindingPriv = 28;

// Makes a centred, read-only cell whose sort key is the case-folded text. "Bob" is shown as typed
// but sorted as "bob", so it comes after "alice"; compared as plain text, the capital B would come
// first.
QStandardItem* DevCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(text.toCaseFolded(), HomeModeBindingDevWin::ROLE_SORT);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}
} // namespace

HomeModeBindingDevWin::HomeModeBindingDevWin(int HbId) : UlvoWindow(Json::Value(Json::objectValue)), m_hbId(HbId)
{
    // Closing destroys the window, so a pointer to it must not be kept past that. Open searches
    // the existing windows each time for this reason.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 494);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTitle(TranslateTextKey("home_mode_geofence_binding_device"));
    GetBottomBar()->hide();

    auto* bar = new UlvoButtonBar(this);
    bar->setContentsMargins(12, 0, 0, 0);
    m_pUnbind = new UlvoShadowButton(TranslateTextKey("home_mode_unbind"), bar);
    m_pUnbindAll = new UlvoShadowButton(TranslateTextKey("home_mode_unbind_all"), bar);
    m_pUnbind->setEnabled(false);
    m_pUnbindAll->setEnabled(false);
    bar->AddLeft(m_pUnbind);
    bar->AddLeft(m_pUnbindAll);
    AddContentWidget(bar);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("tq_common_common_name"));
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_common_device_info"));
    m_pModel->setHeaderData(2, Qt::Horizontal, TranslateTextKey("tq_common_common_user"));
    m_pTable = new UlvoMultiSelectTable(this);
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    // The model has to be set before the selection connection below, since setModel gives the view
    // a new selection model and a connection to the earlier one would no longer report the user's
    // choice.
    m_pTable->setModel(m_pModel);
    m_pTable->setShowGrid(false);
    m_pTable->setMouseTracking(true);
    m_pTable->SetAutoUnsetCursor(true);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable->horizontalHeader()->setSectionsClickable(true);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Sorting compares ROLE_SORT, not the shown text, so any item added to the model needs that
    // role filled, as DevCell does.
    m_pTable->SetSortingEnabled(true, ROLE_SORT);
    AddContentWidget(m_pTable);
    AddContentSpacing(10);

    connect(m_pUnbind, &QAbstractButton::clicked, this, &HomeModeBindingDevWin::SlotConfirmUnbind);
    connect(m_pUnbindAll, &QAbstractButton::clicked, this, &HomeModeBindingDevWin::SlotConfirmUnbindAll);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HomeModeBindingDevWin::SlotUpdateBtnStatus);
    connect(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated, this,
            &HomeModeBindingDevWin::SlotUpdateTable);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    // Shows what the store holds already; later changes arrive through the signal connected above.
    FillTable();
}

void HomeModeBindingDevWin::Open(QObject* stickTo, int hbId)
{
    // The desktop holds its windows under the main widget; without one they are top level.
    QList<HomeModeBindingDevWin*> open;
    if (QWidget* main = GetHostMainWidget())
        open = main->findChildren<HomeModeBindingDevWin*>();
    else
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<HomeModeBindingDevWin*>(widget))
                open << window;
    // One window per server: a window for another hbId does not count, so two servers can have
    // theirs open side by side.
    for (HomeModeBindingDevWin* window : open) {
        if (window->GetHbId() == hbId) {
            RaiseHostDesktopWin(window);
            return;
        }
    }
    auto* window = new HomeModeBindingDevWin(hbId);
    // The cast gives null when stickTo is null or is not a widget.
    window->SetStickToWin(qobject_cast<QWidget*>(stickTo));
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

void HomeModeBindingDevWin::SlotUpdateTable(int HbId)
{
    // The signal comes from a store shared by all servers, so updates for other ids are dropped
    // here.
    if (HbId == m_hbId)
        FillTable();
}

// Replaces all rows with the store's current list. Info that is not an object, or a geo_mobiles
// that is not an array, leaves the table empty.
void HomeModeBindingDevWin::FillTable()
{
    const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(m_hbId);
    const Json::Value mobiles = IsJsonObject(info) ? info["geo_mobiles"] : Json::Value();
    // Removes the rows only; the model's clear() would take the header texts set in the
    // constructor with it. The selection goes with the rows, so a refresh makes the user select
    // again.
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (mobiles.isArray()) {
        for (const Json::Value& mobile : mobiles) {
            if (!IsJsonObject(mobile))
                continue;
            auto* name = DevCell(QString::fromStdString(GetJsonString(mobile, "name", "")));
            // The id is kept on the first column's item alone, which is why SendUnbind asks for
            // selectedRows(0). Moving the name to another column means changing both places.
            name->setData(GetJsonIntInRange(mobile, "mobile_id", 0), ROLE_MOBILE_ID);
            const QString infoText = GetMobileOsText(GetJsonIntInRange(mobile, "os_type", 0)) + QLatin1Char(' ') +
                                     QString::fromStdString(GetJsonString(mobile, "lumeye_version", ""));
            m_pModel->appendRow(
                {name, DevCell(infoText), DevCell(QString::fromStdString(GetJsonString(mobile, "user_name", "")))});
        }
    }
    // Called directly because the selection signal does not cover a change in the row count:
    // filling an empty table selects nothing, yet has to enable the unbind-all button.
    SlotUpdateBtnStatus();
}

void HomeModeBindingDevWin::SlotUpdateBtnStatus()
{
    // Both buttons need at least one row and the privilege; the single unbind needs a selected row
    // as well.
    const bool usable = m_pModel->rowCount() > 0 && HasAdvancedPriv(kBindingPriv);
    m_pUnbind->setEnabled(usable && m_pTable->selectionModel()->hasSelection());
    m_pUnbindAll->setEnabled(usable);
}

// An unbound phone stops switching home mode by its place until it is bound again from the
// phone: Return keeps it bound.
void HomeModeBindingDevWin::SlotConfirmUnbind()
{
    // The request is tied to the Yes signal alone, so any other way of closing the box sends
    // nothing. The same holds for the unbind-all question.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("home_mode_unbind_hint"),
                                                       MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)) {
        box->SetConfirmsRisk();
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &HomeModeBindingDevWin::SlotUnbind);
    }
}

void HomeModeBindingDevWin::SlotConfirmUnbindAll()
{
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("home_mode_unbind_hint"),
                                                       MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)) {
        box->SetConfirmsRisk();
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &HomeModeBindingDevWin::SlotUnbindAll);
    }
}

void HomeModeBindingDevWin::SlotUnbind()
{
    SendUnbind(false);
}

void HomeModeBindingDevWin::SlotUnbindAll()
{
    SendUnbind(true);
}

// Sends one request for both cases: id_list is "-1" for all devices, or the selected row's id as
// text, so a row with mobile_id 7 sends "7".
void HomeModeBindingDevWin::SendUnbind(bool all)
{
    QString ids = QStringLiteral("-1");
    if (!all) {
        // The selection is read when Yes is clicked, not when the question is asked. If a refresh
        // has emptied it in between, nothing is sent.
        const QModelIndexList rows = m_pTable->selectionModel()->selectedRows(0);
        if (rows.size() != 1)
            return;
        ids = QString::number(rows.first().data(ROLE_MOBILE_ID).toInt());
    }
    Json::Value params(Json::objectValue);
    params["id_list"] = ids.toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.HomeMode.Mobile"), QStringLiteral("Unbind"), 1, m_hbId, params,
               MakeCustomCallback(this, &HomeModeBindingDevWin::UnbindCallback));
}

void HomeModeBindingDevWin::UnbindCallback(bool success, const Json::Value& data)
{
    if (success) {
        // The rows stay as they are until the store reports the new info through SigInfoUpdated.
        // After a failure they are not touched at all, and the user sees the error.
        GlobalStore::GetHomeModeInfo()->Load(m_hbId);
        return;
    }
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Fail to unbind device, errmsg: %s",
             GetErrorMsg(data).toUtf8().constData());
    ShowErrorMsgBox(this, data);
}
