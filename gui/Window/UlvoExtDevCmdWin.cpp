/*
 * Asks one server for its network address and turns the answer into a line the user can copy to
 * trigger an external event. The constructor builds a read-only field and then sends the request;
 * the reply lifts the mask and either fills the field or reports an error. Only the address comes
 * from the reply: scheme and port are those of the current login. MakeCommand joins the parts,
 * passing the address through HostText and each parameter value through percent-encoding.
 */
#include "gui/Window/UlvoExtDevCmdWin.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHostAddress>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The placeholders stay readable in the line: the user replaces them.
QByteArray Encoded(const QString& value)
{
    // Braces are exempt from encoding, so a quoted {account} becomes %22{account}%22, while a
    // space still becomes %20.
    return QUrl::toPercentEncoding(value, QByteArray("{}"));
}

QString Quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// The host part of the line: an address literal or a host name, never anything that
// could add a user, a path or a query to the line.
QString HostText(const QString& address)
{
    if (address.isEmpty())
        return QString();
    QHostAddress literal;
    if (literal.setAddress(address))
        return literal.protocol() == QAbstractSocket::IPv6Protocol
                   ? QLatin1Char('[') + literal.toString() + QLatin1Char(']')
                   : literal.toString();
    QUrl url;
    // Strict mode refuses characters a host name cannot hold, such as a slash or @, rather than
    // repairing them; the URL is then invalid.
    url.setHost(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Server address is no host name, left out: '%s'",
                 qUtf8Printable(address));
        return QString();
    }
    // An international name comes out in its ASCII (xn--) form.
    return url.host(QUrl::FullyEncoded);
}
} // namespace

UlvoExtDevCmdWin::UlvoExtDevCmdWin(int serverId, int eventId)
    : UlvoWindow(Json::Value()), m_nServerId(serverId), m_nEventId(eventId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    SetTitle(GetTextByKey(QStringLiteral("tq_common_ext_cmd_event")) + QStringLiteral(" - ") +
             GetTextByKey(QStringLiteral("tq_common_external_event")) + QStringLiteral(" %1").arg(eventId));
    setFixedSize(GetHeaderMinWidth(), 210);

    auto* content = new QWidget(GetContentWidget());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    m_pCommandEdit = new UlvoTextEdit(content);
    m_pCommandEdit->setReadOnly(true);
    m_pCommandEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pCommandEdit, 1);
    auto* note = new UlvoNoteLabel(content);
    note->setText(QStringLiteral("*") + GetTextByKey(QStringLiteral("tq_common_optional_param"))
                                            .replace(QStringLiteral("{0}"), QStringLiteral("eventName")));
    layout->addWidget(note);
    AddContentWidget(content);

    GetBottomBar()->AddRight(BOTTOM_BAR_CLOSE);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &QWidget::close);

    // Comes last because the reply writes into m_pCommandEdit.
    SendRequest();
}

QString UlvoExtDevCmdWin::MakeCommand(const QString& scheme, const QString& address, int port, int eventId)
{
    QString line = QStringLiteral("%1://%2/webapi/entry.cgi?api=ULVO.Tarnwatch.ExternalEvent")
                       .arg(scheme, HostText(address) + QLatin1Char(':') + QString::number(port));
    // arg() fills the lowest-numbered marker present, so the lone %3 takes the id: event 5 gives
    // "This is external event5", encoded as %22This%20is%20external%20event5%22.
    const QList<QPair<QString, QString>> params = {
        {QStringLiteral("method"), Quoted(QStringLiteral("Trigger"))},
        {QStringLiteral("version"), QStringLiteral("1")},
        {QStringLiteral("eventId"), QString::number(eventId)},
        {QStringLiteral("eventName"), Quoted(QStringLiteral("This is external event%3").arg(eventId))},
        {QStringLiteral("account"), Quoted(QStringLiteral("{account}"))},
        {QStringLiteral("password"), Quoted(QStringLiteral("{password}"))},
    };
    // The values are appended, not passed through arg(), which would take an encoded quote (%22)
    // for a place marker.
    for (const auto& param : params)
        line += QLatin1Char('&') + param.first + QLatin1Char('=') + QString::fromLatin1(Encoded(param.second));
    return line;
}

void UlvoExtDevCmdWin::SendRequest()
{
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    Json::Value params(Json::objectValue);
    params["network_method"] = "list";
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Network"), 1, m_nServerId, params,
               DestructiblePtr(), MakeCustomCallback(this, &UlvoExtDevCmdWin::NetworkBack));
}

void UlvoExtDevCmdWin::NetworkBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    // Mask and loading status end before the result is looked at, so a failed request does not
    // leave the window blocked.
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    // On failure the window stays open behind the message with its field still empty.
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("tq_common_error_system")), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    const QString scheme = login->IsHttps() ? QStringLiteral("https") : QStringLiteral("http");
    const QString address = QString::fromStdString(GetJsonString(data, "ip", ""));
    m_pCommandEdit->setPlainText(MakeCommand(scheme, address, login->GetPort(), m_nEventId));
}
