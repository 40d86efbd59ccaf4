/*
 * Builds the page of one add-on service and fills it from the server. The constructor makes the
 * widgets, sets their first texts, connects the controls and queues SlotRefresh, which sends
 * GetInfo and CheckUpdateInfo through Send and groups them in a compounder. The callbacks hand the
 * JSON to the readers of AddOnsReplies and put the results into labels, buttons and
 * SigUpdateAvailable. A request id kept in a member is 0 while nothing is out, and its callback
 * resets it before looking at the result. SigMask on showing and SigUnmask from
 * SlotRefreshCallback enclose the first load.
 */
#include "main/app/AddOns/AddOnsContentWidget.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/AddOns/AddOnsPackageIcon.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/AddOnsUpdateButton.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The maker's web site and its white paper on the Axis door controller.
const char* const kMakerWebHost = "www.ulvomark.com";
const char* const kWhitePaperUrl = "https://www.ulvomark.com/download/whitepaper/axis_door_controller.pdf";

// Inserts the text as markup without escaping, so it suits translated titles and not values from a
// server.
QString Bold(const QString& text)
{
    return QStringLiteral("<font font-weight=\"bold\">%1</font>").arg(text);
}

// Escapes the text, since a server value holding "<" would otherwise be taken for markup by the
// label. Both values go in through one arg() call, so a "%1" inside the text is not filled in
// again.
QString Coloured(const char* colour, const QString& text)
{
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(QLatin1String(colour), text.toHtmlEscaped());
}

QLabel* NamedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

void RestartClientForAddOns()
{
    // The queued call returns at once and SlotRestart runs later from the event loop, so the page
    // that asked can finish its handler first. The slot is found by name at run time: after a
    // rename this still compiles but calls nothing.
    if (QWidget* main = GetHostMainWidget())
        QMetaObject::invokeMethod(main, "SlotRestart", Qt::QueuedConnection);
}

AddOnsContentWidget::AddOnsContentWidget(QWidget* parent, const AddOnsServiceInfo& info)
    : QWidget(parent), m_nServiceId(info.serviceId), m_nServerId(GetHbIdByWidget(parent)),
      m_nNameTextId(info.nameTextId), m_nDescTextId(info.descTextId), m_strServiceName(info.serviceName)
{
    // Must come first: InitTexts and the connections use the pointers that CreateWidgets sets.
    CreateWidgets();
    InitTexts();
    connect(m_pUpdateBtn, &QAbstractButton::pressed, this, &AddOnsContentWidget::SlotUpdateBtnPress);
    connect(m_pRestoreBtn, &QAbstractButton::pressed, this, &AddOnsContentWidget::SlotRestoreDefault);
    connect(m_pEnableBtn, &QAbstractButton::pressed, this, &AddOnsContentWidget::SlotEnableBtnPressed);
    // toggled also fires for setChecked(), not just for a click, so code that sets the box must
    // block its signals.
    connect(m_pAutoUpdate, &QAbstractButton::toggled, this, &AddOnsContentWidget::SlotSetAutoupdate);
    // Runs when control is back in the event loop, so the creator can connect to the page's
    // signals before the first request. With the page as context, the call is dropped if the page
    // is destroyed earlier.
    QTimer::singleShot(0, this, &AddOnsContentWidget::SlotRefresh);
}

void AddOnsContentWidget::CreateWidgets()
{
    // These two services start with the restore, auto-update and version widgets visible.
    // GetInfoCallback later decides anew about the auto-update box and the version from what the
    // reply holds.
    const bool localPackage = m_nServiceId == ADDONS_RIGBOOK || m_nServiceId == ADDONS_LOCAL_DISPLAY;
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);
    auto* iconRow = new QHBoxLayout;
    iconRow->setContentsMargins(0, 0, 0, 0);
    m_pIcon = new AddOnsPackageIcon(this);
    m_pIcon->SetImage(m_strServiceName);
    iconRow->addWidget(m_pIcon, 0, Qt::AlignHCenter);
    left->addLayout(iconRow);

    m_pUpdateBtn = new AddOnsUpdateButton(this);
    m_pUpdateBtn->setFixedWidth(kColumnWidth);
    left->addWidget(m_pUpdateBtn);
    m_pProgress = new QLabel(this);
    m_pProgress->setFixedWidth(kColumnWidth);
    m_pProgress->setAlignment(Qt::AlignCenter);
    m_pProgress->setStyleSheet(QStringLiteral("QLabel { font-size: 14px;color: #78C52D;font-weight:normal;}"));
    m_pProgress->hide();
    left->addWidget(m_pProgress);

    m_pAction = new UlvoMenuButton(this);
    m_pAction->setFixedWidth(kColumnWidth);
    m_pEnableBtn = new QPushButton(this);
    m_pEnableBtn->setMinimumWidth(150);
    m_pRestoreBtn = new QPushButton(this);
    m_pRestoreBtn->setMinimumWidth(150);
    m_pAction->InitMenu({m_pEnableBtn, m_pRestoreBtn}, this);
    // The menu starts with restore alone for Rigbook, with both entries for LocalDisplay, and with
    // run and stop alone for a service such as CMS.
    m_pEnableBtn->setVisible(m_nServiceId != ADDONS_RIGBOOK);
    m_pRestoreBtn->setVisible(localPackage);
    left->addWidget(m_pAction);

    m_pAutoUpdate = new UlvoCheckBox(this);
    m_pAutoUpdate->setFixedWidth(kColumnWidth);
    m_pAutoUpdate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pAutoUpdate->setVisible(localPackage);
    left->addWidget(m_pAutoUpdate);

    auto* status = new QWidget(this);
    status->setObjectName(QStringLiteral("StatusWidget"));
    auto* statusLayout = new QVBoxLayout(status);
    statusLayout->setContentsMargins(14, 10, 14, 10);
    statusLayout->setSpacing(0);
    m_pStatusTitle = NamedLabel("StatusTitle", status);
    m_pStatusContent = NamedLabel("StatusContent", status);
    m_pDeveloperTitle = NamedLabel("StatusTitle", status);
    m_pDeveloperContent = NamedLabel("StatusContent", status);
    m_pVersionTitle = NamedLabel("StatusTitle", status);
    m_pVersionContent = NamedLabel("StatusContent", status);
    for (QLabel* label :
         {m_pStatusTitle, m_pStatusContent, m_pDeveloperTitle, m_pDeveloperContent, m_pVersionTitle, m_pVersionContent})
        statusLayout->addWidget(label);
    m_pVersionTitle->setVisible(localPackage);
    m_pVersionContent->setVisible(localPackage);
    status->setFixedWidth(kColumnWidth);
    left->addWidget(status);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setContentsMargins(2, 0, 2, 0);
    m_pDescTitle = NamedLabel("DescTitle", this);
    m_pDescText = NamedLabel("DescText", this);
    m_pDescText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_pDescText->setWordWrap(true);
    m_pDescText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDescText->setTextFormat(Qt::RichText);
    // QLabel now opens a clicked link itself and no longer emits linkActivated.
    m_pDescText->setOpenExternalLinks(true);
    right->addWidget(m_pDescTitle);
    right->addWidget(m_pDescText);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(15);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void AddOnsContentWidget::InitTexts()
{
    m_pStatusTitle->setText(Bold(TranslateTextKey("tq_common_status")));
    m_pDeveloperTitle->setText(Bold(TranslateTextKey("rigbook_rb_maintainer")));
    m_pVersionTitle->setText(Bold(TranslateTextKey("tq_common_version")));
    // Shown until GetInfoCallback brings the server's values; a failed request leaves them in
    // place.
    m_pStatusContent->setText(Coloured("#A8ABAD", TranslateTextKey("common_stopped")));
    m_pDeveloperContent->setText(Coloured("#575D61", QStringLiteral("Ulvomark Inc.")));
    m_pVersionContent->setText(Coloured("#575D61", QStringLiteral("0.0.0-0")));
    m_pEnableBtn->setText(TranslateTextKey("common_stop"));
    m_pRestoreBtn->setText(TranslateTextKey("addons_restore_default_version"));
    m_pAction->SetElidedText(TranslateTextKey("tq_common_common_action"));
    m_pAutoUpdate->SetElidedText(TranslateTextKey("addons_auto_update"));
    m_pDescTitle->setText(TranslateTextKey("tq_common_common_description"));
    // With -1 the label stays empty. Otherwise the anchor becomes the tail of the download link: a
    // model "X1" gives "X1#addons".
    if (m_nDescTextId != -1) {
        const QString anchor = GetRecServerModelName(ServerId()) + QStringLiteral("#addons");
        m_pDescText->setText(MakeAddOnsDescText(GetText(m_nDescTextId), m_nDescTextId, GetWebLocale(nullptr), anchor,
                                                QLatin1String(kMakerWebHost), QLatin1String(kWhitePaperUrl)));
    }
}

QString AddOnsContentWidget::GetServiceName() const
{
    return GetText(m_nNameTextId);
}

int AddOnsContentWidget::ServerId()
{
    return m_nServerId;
}

Json::Value AddOnsContentWidget::ServiceParams() const
{
    Json::Value params(Json::objectValue);
    params["service"] = m_nServiceId;
    return params;
}

int AddOnsContentWidget::Send(const char* method, Json::Value params,
                              void (AddOnsContentWidget::*callback)(bool, const Json::Value&), int serverId)
{
    // The result is the request id that callers keep. A negative serverId, as the default -1,
    // means the page's own server; 0 and above are passed on as given.
    return SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QLatin1String(method), 1,
                      serverId < 0 ? ServerId() : serverId, params, MakeCustomCallback(this, callback));
}

bool AddOnsContentWidget::IsRunning() const
{
    // The run state is read back from the button's label, so SetEnableStatus and this test must
    // use the same text key. Before the first reply the label is the stop text from InitTexts, and
    // this returns true.
    return m_pEnableBtn->text() != TranslateTextKey("common_run");
}

void AddOnsContentWidget::HideMenuOnPress(QObject* object, QEvent* event)
{
    if (event && event->type() == QEvent::MouseButtonPress && object != m_pAction)
        m_pAction->HideMenu();
}

void AddOnsContentWidget::showEvent(QShowEvent* event)
{
    // Repeated on each showing until the first refresh has ended; later showings leave the page
    // unmasked.
    if (!m_blRefreshed)
        emit SigMask(true);
    QWidget::showEvent(event);
}

void AddOnsContentWidget::SlotRefresh()
{
    if (m_nServiceId == 0) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Unknown service type [%d]", m_nServiceId);
        return;
    }
    // A request still out is neither sent again nor added to the new group: with CheckUpdateInfo
    // pending, the group gets GetInfo alone.
    UlvoWebApiCompounder* compounder = CreateWebApiCompounder(this, SLOT(SlotRefreshCallback()));
    int sent = 0;
    if (m_nGetInfoReq == 0) {
        m_nGetInfoReq = Send("GetInfo", ServiceParams(), &AddOnsContentWidget::GetInfoCallback);
        if (compounder)
            compounder->AddReq(m_nGetInfoReq);
        sent += m_nGetInfoReq > 0;
    }
    if (m_nCheckUpdateReq == 0) {
        m_nCheckUpdateReq = Send("CheckUpdateInfo", ServiceParams(), &AddOnsContentWidget::CheckUpdateCallback);
        if (compounder)
            compounder->AddReq(m_nCheckUpdateReq);
        sent += m_nCheckUpdateReq > 0;
    }
    // With both already out, the earlier refresh's group reports their end.
    if (compounder && sent == 0)
        compounder->deleteLater();
}

void AddOnsContentWidget::SlotRefreshCallback()
{
    // Set before the signal, so a receiver that asks IsRefreshed() already gets true.
    m_blRefreshed = true;
    emit SigUnmask();
}

void AddOnsContentWidget::GetInfoCallback(bool ok, const Json::Value& data)
{
    // Cleared before the checks, so a failed or empty reply does not block the next refresh.
    m_nGetInfoReq = 0;
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Get package info failed");
        return;
    }
    const AddOnsPackageInfo info = ReadPackageInfo(data);
    if (!info.hasInfo) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Can not found jsonResp[\"Info\"]");
        return;
    }
    SetEnableStatus(info.enabled);
    m_pAutoUpdate->setVisible(info.hasAutoUpdate);
    // Showing the server's value is no change of the operator's: it sends nothing.
    m_pAutoUpdate->blockSignals(true);
    m_pAutoUpdate->setChecked(info.autoUpdate);
    m_pAutoUpdate->blockSignals(false);
    SetPackageInfo(info.maintainer, info.version);
}

void AddOnsContentWidget::SetEnableStatus(bool blEnabled)
{
    // The button names the action on offer and the label the present state, so a running service
    // shows the running text beside a stop button.
    m_pEnableBtn->setText(TranslateTextKey(blEnabled ? "common_stop" : "common_run"));
    m_pStatusContent->setText(blEnabled ? Coloured("#1CA600", TranslateTextKey("common_running"))
                                        : Coloured("#A8ABAD", TranslateTextKey("common_stopped")));
}

void AddOnsContentWidget::SetPackageInfo(const QString& maintainer, const QString& version)
{
    m_pDeveloperContent->setText(Coloured("#575D61", maintainer));
    // An empty version hides both labels and leaves the old text in place. A later reply with a
    // version brings them back, also on pages that began without them.
    m_pVersionTitle->setVisible(!version.isEmpty());
    m_pVersionContent->setVisible(!version.isEmpty());
    if (!version.isEmpty())
        m_pVersionContent->setText(Coloured("#575D61", version));
}

void AddOnsContentWidget::CheckUpdate()
{
    // SlotRefresh shares this id: if its check is still out, nothing is sent and that reply
    // updates the button.
    if (m_nCheckUpdateReq == 0)
        m_nCheckUpdateReq = Send("CheckUpdateInfo", ServiceParams(), &AddOnsContentWidget::CheckUpdateCallback);
}

void AddOnsContentWidget::CheckUpdateCallback(bool ok, const Json::Value& data)
{
    m_nCheckUpdateReq = 0;
    // On failure the button keeps its last state and no signal goes out.
    if (!ok) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Check update failed");
        return;
    }
    SetUpdateBtnByStatus(ReadCheckUpdateStatus(data));
}

void AddOnsContentWidget::SetUpdateBtnByStatus(int status)
{
    // Status 4, for example, gives button state 2 and available true. The signal goes out on each
    // call, false included, so a listener can also take its mark away.
    const AddOnsUpdateStatus update = UpdateStatusOf(status);
    m_pUpdateBtn->SetState(update.buttonState);
    emit SigUpdateAvailable(m_nServiceId, update.available);
}

void AddOnsContentWidget::ShowFailure(const QString& text)
{
    ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void AddOnsContentWidget::Restart()
{
    // A handler runs within this call, whereas RestartClientForAddOns merely queues the restart.
    if (m_restart)
        m_restart();
    else
        RestartClientForAddOns();
}

UlvoMsgWidget* AddOnsContentWidget::AskQuestion(const QString& text)
{
    return ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
}
