/*
 * Lists the paired devices of one kind in a sortable table and unpairs the current one. Opening
 * the window, Refresh and a successful unpairing all go through LoadDevices, whose reply fills the
 * table in OnListDevices and FillTable. Unpairing runs from SlotUnpair through the question to
 * SlotConfirmUnpair and then OnUnpair. List and unpair calls share m_nRequestId, so starting one
 * drops the other. The target id to unpair is taken from the model's current index, not from
 * m_devices.
 */
#include "main/app/Notification/NotifyPushMobileManageWin.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>

namespace {
const QString kPushApi = QStringLiteral("ULVO.Tarnwatch.Notification.PushService");
const QString kHollexMobileApi = QStringLiteral("ULVO.Core.Notification.Push.Mobile");
// Status codes for the bottom bar: the first is shown while the list is fetched, the second while
// an unpair request runs.
constexpr int kDeviceStatusLoading = 513;
constexpr int kDeviceStatusSaving = 514;
} // namespace

NotifyPushMobileManageDelegate::NotifyPushMobileManageDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent)
{
}

void NotifyPushMobileManageDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter)
        return;
    PainterStyleGuard guard(painter, 50, 12, QColor());
    // The text is measured with the painter's metrics after the guard is in place, so it is cut by
    // the font it is drawn in.
    painter->drawText(rect, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, rect.width()));
}

NotifyPushMobileManageWin::NotifyPushMobileManageWin(int kind, int serverId)
    : UlvoWindow(Json::Value()), m_nKind(kind == 1 ? 1 : 0), m_nServerId(serverId)
{
    // Closing destroys the object, so it must be created with new, and a plain pointer to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 400);
    SetTitle(
        TranslateTextKey(m_nKind == 1 ? "tq_notification_manage_pair_ferrowin" : "tq_notification_manage_pair_lumeye"));
    auto* bar = new UlvoButtonBar(this);
    m_pRefresh = new UlvoBaseButton(TranslateTextKey("tq_common_common_refresh"), bar);
    m_pUnpair = new UlvoBaseButton(TranslateTextKey("tq_pushservice_pushservice_unpair_device"), bar);
    m_pUnpair->setEnabled(false);
    bar->AddLeft(m_pRefresh);
    bar->AddLeft(m_pUnpair);
    AddContentWidget(bar);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("tq_common_common_name"));
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_pushservice_mobile_version"));
    m_pModel->setHeaderData(2, Qt::Horizontal,
                            TranslateTextKey(m_nKind == 1 ? "tq_pushservice_mobile_ferrowin_version"
                                                          : "tq_pushservice_mobile_lumeye_version"));
    m_pTable = new UlvoMultiSelectTable(this);
    auto* header = new UlvoHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(header);
    m_pTable->setItemDelegate(new NotifyPushMobileManageDelegate(m_pTable, m_pTable));
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header keeps its own fixed height: a larger minimum made it taller than the room the
    // table leaves above its rows, so it lay over the first device.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    m_pTable->setSortingEnabled(true);
    // Section -1 means that no column is the sort column, so rows start in the order the server
    // sent until a header is clicked.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    AddContentWidget(m_pTable);
    AddRight(BOTTOM_BAR_CLOSE);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_pRefresh, &QPushButton::clicked, this, &NotifyPushMobileManageWin::SlotRefresh);
    connect(m_pUnpair, &QPushButton::clicked, this, &NotifyPushMobileManageWin::SlotUnpair);
    // This must follow setModel, which gives the table a new selection model; a connection made
    // earlier would be to the old one.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &NotifyPushMobileManageWin::SlotCurrentRowChanged);
    // Loading comes last because it and its reply use the bar, the model and the table built
    // above.
    LoadDevices();
}

NotifyPushMobileManageWin::~NotifyPushMobileManageWin()
{
    // The callback is bound to this window, so a request still running is dropped before the
    // window goes.
    AbortRequest();
}

void NotifyPushMobileManageWin::AbortRequest()
{
    // Zero stands for no request, so calling this with nothing running has no effect.
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
}

void NotifyPushMobileManageWin::SlotRefresh()
{
    LoadDevices();
}

void NotifyPushMobileManageWin::LoadDevices()
{
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(kDeviceStatusLoading);
    // The previous request goes before the new one starts, so an older list cannot arrive
    // afterwards and replace the newer one.
    AbortRequest();
    const bool hollex = m_nKind == 1;
    m_nRequestId =
        SendWebApi(hollex ? kHollexMobileApi : kPushApi,
                   hollex ? QStringLiteral("list") : QStringLiteral("ListMobileDevice"), 1, m_nServerId,
                   Json::Value(Json::objectValue), MakeCustomCallback(this, &NotifyPushMobileManageWin::OnListDevices));
}

void NotifyPushMobileManageWin::OnListDevices(bool ok, const Json::Value& data)
{
    // The request is finished, so its id is forgotten before anything else can try to abort it.
    m_nRequestId = 0;
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    const std::optional<QList<NotifyMobileDevice>> devices = ok ? ReadMobileDevices(data, m_nKind) : std::nullopt;
    // A failed call and an unreadable reply end the same way: the message appears, and the table
    // and m_devices keep the last good list.
    if (!devices) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    m_devices = *devices;
    FillTable();
}

void NotifyPushMobileManageWin::FillTable()
{
    const int n = m_devices.size();
    // Rows are added before filling and surplus ones removed after it, so existing rows are
    // reused. Going from 5 devices to 3 rewrites rows 0 to 2 and then removes 2 rows from row 3
    // on.
    if (m_pModel->rowCount() < n)
        m_pModel->setRowCount(n);
    for (int row = 0; row < n; ++row) {
        const NotifyMobileDevice& device = m_devices.at(row);
        const QStringList texts{device.deviceName, device.firmwareVersion, device.appVersion};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QStandardItem(texts.at(column));
            item->setToolTip(texts.at(column));
            // Each cell carries the id, so it moves with its row when the user sorts; after that a
            // row number no longer has to match the position in m_devices.
            item->setData(device.targetId, ROLE_TARGET_ID);
            item->setEditable(false);
            // The model takes ownership of the new item and deletes the one it replaces.
            m_pModel->setItem(row, column, item);
        }
    }
    if (m_pModel->rowCount() > n)
        m_pModel->removeRows(n, m_pModel->rowCount() - n);
    if (n > 0) {
        const QModelIndex first = m_pModel->index(0, 0);
        m_pTable->selectionModel()->setCurrentIndex(first,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Called directly because the selection model stays silent when row 0 was already current,
        // although that row may now hold another device. If its id went from 12 to -1, the Unpair
        // button would otherwise stay enabled.
        SlotCurrentRowChanged(first, QModelIndex());
    } else {
        m_current = QModelIndex();
        m_pUnpair->setEnabled(false);
    }
}

void NotifyPushMobileManageWin::SlotCurrentRowChanged(const QModelIndex& Current, const QModelIndex&)
{
    m_current = Current;
    // A device listed without an id has -1 here, so the button stays disabled for it, while an id
    // of 0 is accepted.
    m_pUnpair->setEnabled(Current.isValid() && Current.data(ROLE_TARGET_ID).toInt() >= 0);
}

void NotifyPushMobileManageWin::SlotUnpair()
{
    if (!m_current.isValid()) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_select_one"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Nothing is sent yet; only the Yes signal leads on to SlotConfirmUnpair.
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_ask_cont"), MSG_ICON_QUESTION,
                                                   MSG_BUTTONS_YES_NO, true);
    // The device would have to be paired again from the phone: Return keeps it.
    if (box) {
        box->SetConfirmsRisk();
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &NotifyPushMobileManageWin::SlotConfirmUnpair);
    }
}

void NotifyPushMobileManageWin::SlotConfirmUnpair()
{
    // The current row is read afresh after the question. m_current is a persistent index: it
    // follows its row through sorting and turns invalid if the row is removed, in which case
    // nothing is sent.
    if (!m_current.isValid())
        return;
    const int targetId = m_current.data(ROLE_TARGET_ID).toInt();
    if (targetId < 0) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    GetBottomBar()->ShowStatusByCode(kDeviceStatusSaving);
    AbortRequest();
    const bool hollex = m_nKind == 1;
    m_nRequestId = SendWebApi(hollex ? kHollexMobileApi : kPushApi,
                              hollex ? QStringLiteral("unpair") : QStringLiteral("UnpairMobileDevice"), 1, m_nServerId,
                              MobileUnpairParams(m_nKind, targetId),
                              MakeCustomCallback(this, &NotifyPushMobileManageWin::OnUnpair));
}

void NotifyPushMobileManageWin::OnUnpair(bool ok)
{
    m_nRequestId = 0;
    GetBottomBar()->ClearStatusAfter(0);
    if (ok) {
        // The list is fetched again instead of removing the row here, so the table shows what the
        // server now holds; after a failure it stays unchanged.
        LoadDevices();
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
