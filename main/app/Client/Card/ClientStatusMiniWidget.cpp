#include "main/app/Client/Card/ClientStatusMiniWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/app/System/ClientStatus/ClientStatusStore.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* ElideLabel(QWidget* parent, const QString& text, int width)
{
    auto* label = new UlvoAutoElideLabel(text, parent);
    label->setFixedWidth(width);
    label->setMinimumHeight(28);
    return label;
}

QPushButton* Arrow(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(24, 24);
    return button;
}

const char* const kStyle =
    "DesktopMiniWidget{border: 1px solid #AFB9C3; background: #ECF3FB;}ClientStatusRow QLabel{font-size: 10px; color: "
    "#36434D;}QWidget#RowSeparator{padding: 0px;}QWidget#RowSeparator{border-image: "
    "url(:/Widgets/images/%x/Button/bt_split_normal.png);}QPushButton#KillSession{border: none; background: "
    "none;}QPushButton#KillSession{border-image: url(:/Widgets/images/%x/Button/bt_kill_connect_normal.png) no-repeat "
    "center;}QPushButton#KillSession:hover:!pressed{border-image: "
    "url(:/Widgets/images/%x/Button/bt_kill_connect_hover.png) "
    "no-repeat;}QPushButton#KillSession:pressed{border-image: "
    "url(:/Widgets/images/%x/Button/bt_kill_connect_pressed.png) no-repeat;}QPushButton#UpArrow{border: none; "
    "background: none;}QPushButton#UpArrow{border-image: url(:/Widgets/images/%x/Button/bt_pager_up_normal.png) "
    "no-repeat;}QPushButton#UpArrow:hover:!pressed{border-image: url(:/Widgets/images/%x/Button/bt_pager_up_hover.png) "
    "no-repeat;}QPushButton#UpArrow:pressed{border-image: url(:/Widgets/images/%x/Button/bt_pager_up_pressed.png) "
    "no-repeat;}QPushButton#UpArrow:disabled{border-image: url(:/Widgets/images/%x/Button/bt_pager_up_disabled.png) "
    "no-repeat;}QPushButton#DownArrow{border: none; background: none;}QPushButton#DownArrow{border-image: "
    "url(:/Widgets/images/%x/Button/bt_pager_down_normal.png) no-repeat;}QPushButton#DownArrow:hover:!pressed{border-"
    "image: url(:/Widgets/images/%x/Button/bt_pager_down_hover.png) no-repeat;}QPushButton#DownArrow:pressed{border-"
    "image: url(:/Widgets/images/%x/Button/bt_pager_down_pressed.png) no-repeat;}QPushButton#DownArrow:disabled{border-"
    "image: url(:/Widgets/images/%x/Button/bt_pager_down_disabled.png) no-repeat;}";
} // namespace

// ---- ClientStatusRow ----

QString ClientStatusRow::DurationText(qint64 seconds)
{
    const qint64 s = qMax<qint64>(0, seconds);
    const qint64 hours = s / 3600;
    const qint64 minutes = s / 60 - hours * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

ClientStatusRow::ClientStatusRow(QWidget* parent, int id, const QString& user, const QString& ip,
                                 const QString& clientKind, const QDateTime& loginTime, const QDateTime& now)
    : QWidget(parent), m_nId(id), m_strUser(user), m_loginTime(loginTime)
{
    m_pUser = ElideLabel(this, user, 80);
    m_pUser->setToolTip(QStringLiteral("%1 - %2").arg(user, ip));
    m_pKind = ElideLabel(this, clientKind, 90);
    m_pKind->setToolTip(clientKind);
    m_pTime = ElideLabel(this, DurationText(loginTime.secsTo(now)), 70);
    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("RowSeparator"));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setMinimumWidth(2);
    m_pKill = new UlvoButton(this);
    m_pKill->setObjectName(QStringLiteral("KillSession"));
    m_pKill->setFixedSize(24, 24);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pUser);
    layout->addWidget(m_pKind);
    layout->addWidget(m_pTime);
    layout->addWidget(separator);
    layout->addWidget(m_pKill);
    layout->addStretch(1);
    connect(m_pKill, &QAbstractButton::clicked, this, &ClientStatusRow::SlotRemove);
}

void ClientStatusRow::UpdateTime(const QDateTime& now)
{
    const QString text = DurationText(m_loginTime.secsTo(now));
    if (m_pTime->text() != text)
        m_pTime->setText(text);
}

void ClientStatusRow::SlotRemove()
{
    emit SigRemove(m_nId, m_strUser);
}

// ---- ClientStatusMiniWidget ----

ClientStatusMiniWidget::ClientStatusMiniWidget(QWidget* parent)
    : DesktopMiniWidget(parent, QStringLiteral(":/Widgets/images/%x/Icon/icon_client_management.png"))
{
    setStyleSheet(ScalePath(QString::fromLatin1(kStyle)));
    SetTitle(GetTextByKey(QStringLiteral("tq_client_client_management")));

    auto* body = new QWidget(this);
    m_pRowsColumn = new QWidget(body);
    m_pRowsLayout = new QVBoxLayout(m_pRowsColumn);
    m_pRowsLayout->setContentsMargins(0, 3, 0, 3);
    m_pRowsLayout->setSpacing(0);
    auto* arrows = new QWidget(body);
    m_pUp = Arrow(arrows, "UpArrow");
    m_pDown = Arrow(arrows, "DownArrow");
    auto* arrowLayout = new QVBoxLayout(arrows);
    arrowLayout->setContentsMargins(0, 3, 0, 3);
    arrowLayout->setSpacing(0);
    arrowLayout->addWidget(m_pUp);
    arrowLayout->addStretch(1);
    arrowLayout->addWidget(m_pDown);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(5, 0, 5, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(m_pRowsColumn);
    bodyLayout->addStretch(1);
    bodyLayout->addWidget(arrows);
    BodyLayout()->addWidget(body);

    connect(m_pUp, &QAbstractButton::clicked, this, &ClientStatusMiniWidget::SlotShowListUpward);
    connect(m_pDown, &QAbstractButton::clicked, this, &ClientStatusMiniWidget::SlotShowListDownward);
    connect(ClientStatusStore::Instance(), &ClientStatusStore::SigLoad, this,
            &ClientStatusMiniWidget::SlotClientStoreLoaded);
    UpdateControlEnable();

    // A time since login that stood still would read less and less true.
    m_pClock = new QTimer(this);
    m_pClock->setInterval(1000);
    connect(m_pClock, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (ClientStatusRow* row : qAsConst(m_rows))
            row->UpdateTime(now);
    });
    m_pClock->start();
}

void ClientStatusMiniWidget::RefreshData()
{
    ClientStatusStore::Instance()->Reload();
}

void ClientStatusMiniWidget::SlotClientStoreLoaded(const UlvoWebApiStore*, const RecordPtrList& Records)
{
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Client store loaded");
    ClearRows();
    for (const RecordPtr& record : Records) {
        const Json::Value& data = record->data;
        qint64 loginMicros = 0;
        if (data.type() == Json::objectValue && data["client_login_time"].isIntegral())
            loginMicros = NumberInInt64Range(data["client_login_time"], 0);
        AddRow(GetJsonIntInRange(data, "id", 0), QString::fromStdString(GetJsonString(data, "user", "")),
               QString::fromStdString(GetJsonString(data, "ip", "")), ClientTypeText(data),
               QDateTime::fromSecsSinceEpoch(loginMicros / 1000000, Qt::UTC));
    }
    UpdateRowVisibility();
    UpdateControlEnable();
}

void ClientStatusMiniWidget::ClearRows()
{
    while (QLayoutItem* item = m_pRowsLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_rows.clear();
    m_nViewRowStart = 0;
    m_pRowsLayout->addStretch(1);
}

void ClientStatusMiniWidget::AddRow(int id, const QString& user, const QString& ip, const QString& clientKind,
                                    const QDateTime& loginTime)
{
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG,
             "Add row to connected client widget, user = [%s], ip = [%s], type = [%s], login time = [%s]",
             qUtf8Printable(user), qUtf8Printable(ip), qUtf8Printable(clientKind),
             qUtf8Printable(loginTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    auto* row = new ClientStatusRow(m_pRowsColumn, id, user, ip, clientKind, loginTime);
    connect(row, &ClientStatusRow::SigRemove, this, &ClientStatusMiniWidget::SlotConfirmKillSession);
    m_pRowsLayout->insertWidget(qMax(0, m_pRowsLayout->count() - 1), row);
    m_rows.append(row);
    UpdateRowVisibility();
    UpdateControlEnable();
}

void ClientStatusMiniWidget::UpdateRowVisibility()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setVisible(i >= m_nViewRowStart && i < m_nViewRowStart + kRowsShown);
}

void ClientStatusMiniWidget::UpdateControlEnable()
{
    const int count = m_rows.size();
    m_pUp->setEnabled(m_nViewRowStart > 0);
    m_pDown->setEnabled(m_nViewRowStart + kRowsShown < count);
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Up arrow enable = [%d], down arrow enable = [%d]",
             int(m_pUp->isEnabled()), int(m_pDown->isEnabled()));
}

void ClientStatusMiniWidget::SlotShowListUpward()
{
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Show upward, view row start = [%d]", m_nViewRowStart);
    if (--m_nViewRowStart < 0) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Invalid view row start = [%d], layout count = [%d]",
                 m_nViewRowStart, m_pRowsLayout->count());
        m_nViewRowStart = 0;
    }
    UpdateRowVisibility();
    UpdateControlEnable();
}

void ClientStatusMiniWidget::SlotShowListDownward()
{
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Show downward, view row start = [%d]", m_nViewRowStart);
    if (++m_nViewRowStart > m_rows.size()) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Invalid view row start = [%d], layout count = [%d]",
                 m_nViewRowStart, m_pRowsLayout->count());
        m_nViewRowStart = qMax(0, m_rows.size() - 1);
    }
    UpdateRowVisibility();
    UpdateControlEnable();
}

void ClientStatusMiniWidget::SlotConfirmKillSession(int Id, QString strUser)
{
    if (strUser != GlobalStore::GetLoginInfo()->GetUser()) {
        SlotKillSession(Id);
        return;
    }
    QWidget* main = GetHostMainWidget();
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(main ? static_cast<QObject*>(main) : this,
                                                   GetTextByKey(QStringLiteral("tq_client_confirm_kick_self")),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (!box)
        return;
    box->SetUserData(Id);
    connect(box, &UlvoMsgWidget::SigYesClicked, this, [this, box] { SlotKillSession(box->GetUserData().toInt()); });
}

void ClientStatusMiniWidget::SlotKillSession(int Id)
{
    if (Id == -1) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Wrong input Id=[%d].", Id);
        return;
    }
    if (m_nKillRequestId != 0) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Another kill operation is ongoing, do nothing");
        return;
    }
    Json::Value params(Json::objectValue);
    params["idList"] = std::to_string(Id);
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Sending kill session web api, params = [%s]",
             JsonToString(params, true).c_str());
    m_nKillRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("KillSession"), 1, 0, params,
                                  DestructiblePtr(), MakeCustomCallback(this, &ClientStatusMiniWidget::KillBack));
}

void ClientStatusMiniWidget::KillBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_DEBUG, "Kill session callback, success = [%d], response = [%s]",
             int(ok), JsonToString(data, true).c_str());
    m_nKillRequestId = 0;
    if (!ok)
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_WARN, "Kill session failed");
    RefreshData();
}

void ClientStatusMiniWidget::SlotCreateMainApp()
{
    // The app opens, or comes up, on the sessions this card lists.
    Json::Value params(Json::objectValue);
    params["blConnectedClients"] = true;
    OpenShellApp(PW_CLIENT, params);
}
