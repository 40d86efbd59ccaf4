/*
 * Shows the sessions of the shared ClientStatusStore as table rows and ends the ones an
 * administrator selects. A show of the tab, a click on the page bar or the answer to a kill asks
 * the store to reload, and the store's SigLoad makes SlotGetInfoDone rebuild all rows. Nothing
 * else changes the rows, so the table holds what the last load brought. A kill goes from
 * SlotConfirmKillSession, which may ask first, through SlotKillSession to KillSessionDone, and the
 * selection is read anew at each step that needs it.
 */
#include "main/app/Client/ClientListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/System/ClientStatus/ClientStatusStore.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QItemSelectionModel>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <limits>

namespace {
QStandardItem* SessionCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

// Gives 0 when the record is no object or lacks the field, and also when the value can't be
// converted, since the assignment inside the guarded call is then not reached. Such a session is
// still listed, with a time at the start of 1970.
qint64 LoginTimeOf(const Json::Value& record)
{
    qint64 value = 0;
    if (record.isObject() && record.isMember("client_login_time"))
        JsonTryConvert(DebugLogger::UI, "client login time", [&] { value = record["client_login_time"].asInt64(); });
    return value;
}
} // namespace

QString FormatLoginTime(qint64 microseconds)
{
    // Integer division toward zero, then down for times before 1970, so a time just short of a
    // second shows the earlier second.
    qint64 seconds = microseconds / 1000000;
    // For -1500000 the division gives -1 with a remainder of -500000, so this makes it -2. An
    // exact -2000000 has no remainder and stays -2, and 1999999 stays 1.
    if (microseconds < 0 && microseconds % 1000000 != 0)
        --seconds;
    // Shown in the zone the user chose for every time of the client (the PC's or the server's).
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    // FormatTime() takes an unsigned count of seconds, so a time before 1970 or beyond that range
    // would wrap in the cast. Those times, and all times while there is no TimeInfo, go through
    // QDateTime below, which counts in 64 bits.
    if (time && seconds >= 0 && seconds < qint64(std::numeric_limits<uint>::max()))
        return time->FormatTime(uint(seconds), format);
    return QDateTime::fromSecsSinceEpoch(seconds, time ? time->GetDisplayZone() : TimeInfo::SystemZone())
        .toString(format);
}

ClientListWidget::ClientListWidget(QWidget* parent) : QWidget(parent)
{
    m_pStack = new QStackedLayout(this);
    m_pListPage = new QWidget(this);
    auto* layout = new QVBoxLayout(m_pListPage);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    auto* bar = new UlvoButtonBar(m_pListPage);
    m_pKill = new UlvoButton(TranslateTextKey("tq_client_kill_conn"), bar);
    m_pKill->setEnabled(false);
    bar->AddLeft(m_pKill);
    m_pTable = CreateGridTable(m_pListPage, false);
    m_pModel = new QStandardItemModel(0, 4, m_pTable);
    m_pModel->setHorizontalHeaderLabels({TranslateTextKey("tq_common_common_user"), TranslateTextKey("tq_common_ip"),
                                         TranslateTextKey("tq_common_common_type"),
                                         TranslateTextKey("tq_common_time")});
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->SetupHeaderResize(true, {});
    const int stretches[] = {260, 180, 180, 180};
    for (int column = 0; column < 4; ++column)
        m_pTable->SetColumnStretch(column, stretches[column]);
    m_pPageBar = new UlvoCategoryPageBar(m_pListPage);
    m_pPageBar->SetNavigationVisible(false);
    layout->addWidget(bar);
    layout->addWidget(m_pTable, 1);
    layout->addWidget(m_pPageBar);
    m_pHint = new UlvoHintPanel(this);
    m_pHint->SetHint(TranslateTextKey("tq_client_no_client_found"), 1);
    m_pStack->addWidget(m_pListPage);
    m_pStack->addWidget(m_pHint);
    m_pStack->setCurrentWidget(m_pListPage);

    // The store is shared, so a load that another view asked for refills this table too.
    connect(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad, this, &ClientListWidget::SlotGetInfoDone);
    connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, &ClientListWidget::SlotRefreshData);
    connect(m_pKill, &QPushButton::clicked, this, &ClientListWidget::SlotConfirmKillSession);
    connect(m_pTable, &UlvoTable::SigSelected, this, &ClientListWidget::SlotUpdateButtonEnabledStatus);
    // Must come after setModel(), which gives the view a new selection model; a connection to an
    // earlier one would never report a selection in this table.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClientListWidget::SlotUpdateButtonEnabledStatus);
}

bool ClientListWidget::IsListShown() const
{
    return m_pStack->currentWidget() == m_pListPage;
}

void ClientListWidget::SlotGetInfoDone(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const RecordPtr& record : Records) {
        if (!record)
            continue;
        const Json::Value& data = record->data;
        const QString user = QString::fromStdString(GetJsonString(data, "user", ""));
        QStandardItem* first = SessionCell(user);
        // The first cell carries the session id and the plain user name under their own roles, so
        // a kill does not depend on what the columns show. A record without a usable id gets 0.
        first->setData(GetJsonIntInRange(data, "id", 0), ROLE_SESSION_ID);
        first->setData(user, ROLE_USER_NAME);
        m_pModel->appendRow({first, SessionCell(QString::fromStdString(GetJsonString(data, "ip", ""))),
                             SessionCell(ClientTypeText(data)), SessionCell(FormatLoginTime(LoginTimeOf(data)))});
    }
    m_pPageBar->SetTotalCount(m_pModel->rowCount());
    // Removing the old rows dropped their selection, so the kill button goes off after every load
    // until a row is selected again.
    SlotUpdateButtonEnabledStatus();
    // Counts the rows and not the records: a list of nothing but null records shows the hint as
    // well. The cast gives both branches the same pointer type.
    m_pStack->setCurrentWidget(m_pModel->rowCount() > 0 ? m_pListPage : static_cast<QWidget*>(m_pHint));
}

void ClientListWidget::SlotRefreshData()
{
    ClientStatusStore::Instance()->Reload();
}

// Gives rows that are selected in full, in the order the selection holds them, which need not be
// ascending.
QList<int> ClientListWidget::SelectedRows() const
{
    QList<int> rows;
    if (!m_pTable->selectionModel())
        return rows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

void ClientListWidget::SlotUpdateButtonEnabledStatus()
{
    m_pKill->setEnabled(IsAdminUser() && !SelectedRows().isEmpty());
}

void ClientListWidget::SlotConfirmKillSession()
{
    // Rights are checked again at the click, not only when the button was enabled.
    if (!IsAdminUser() || SelectedRows().isEmpty())
        return;
    const QString own = GlobalStore::GetLoginInfo()->GetUser();
    bool ownAccount = false;
    // One row of the operator's own account is enough to bring up the question for the whole
    // selection. The names are compared exactly, including case.
    for (int row : SelectedRows())
        ownAccount = ownAccount || m_pModel->index(row, 0).data(ROLE_USER_NAME).toString() == own;
    if (!ownAccount) {
        SlotKillSession();
        return;
    }
    UlvoMsgWidget* box =
        ShowMsgBox(this, TranslateTextKey("tq_client_confirm_kick_self"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
            ->SetConfirmsRisk();
    // The kill reads the selection when Yes is clicked, not when the box opens. A load in between
    // clears the selection, and unless rows are selected again Yes sends nothing.
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &ClientListWidget::SlotKillSession);
}

void ClientListWidget::SlotKillSession()
{
    QStringList ids;
    for (int row : SelectedRows())
        ids << QString::number(m_pModel->index(row, 0).data(ROLE_SESSION_ID).toInt());
    if (ids.isEmpty())
        return;
    Json::Value params(Json::objectValue);
    // All selected sessions go in one request as comma-separated text: ids 12 and 15 become
    // "12,15".
    params["idList"] = ids.join(QLatin1Char(',')).toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("KillSession"), 1, 0, params,
               MakeCustomCallback(this, &ClientListWidget::KillSessionDone));
}

// Reloads whether or not the request succeeded, so the table shows the sessions the server still
// has and not the ones expected to remain.
void ClientListWidget::KillSessionDone(bool)
{
    ClientStatusStore::Instance()->Reload();
}

void ClientListWidget::showEvent(QShowEvent* event)
{
    // The tab's page is shown again whenever its tab becomes current, so switching back to it also
    // fetches fresh sessions.
    ClientStatusStore::Instance()->Reload();
    QWidget::showEvent(event);
}
