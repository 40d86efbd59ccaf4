#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimeLine>
#include <QTimer>

namespace {

constexpr int kBlinkMs = 500;
constexpr int kFadeOutDelayMs = 250;

IntercomAnimatedPanel::SnapshotUrlHook& SnapshotUrl()
{
    static IntercomAnimatedPanel::SnapshotUrlHook hook;
    return hook;
}

IntercomAnimatedPanel::CallingSoundHook& CallingSound()
{
    static IntercomAnimatedPanel::CallingSoundHook hook;
    return hook;
}

IntercomAnimatedPanel::PreviewHook& Preview()
{
    static IntercomAnimatedPanel::PreviewHook hook;
    return hook;
}

// "<B>{0}text{1}</B>" with an anchor to `link` around the text.
QString LinkText(const QString& text, const char* link)
{
    return QStringLiteral("<B><a style=\"color:#0079BC; text-decoration:none;\" href=\"%1\">%2</a></B>")
        .arg(QLatin1String(link), text.toHtmlEscaped());
}

QLabel* MakeLinkLabel(const QString& text, const char* link, QWidget* parent)
{
    auto* label = new QLabel(LinkText(text, link), parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

// Shows the error of a failed door command. One per process, on the GUI thread.
class DoorControlReport : public QObject
{
public:
    void Done(bool success, const Json::Value& data)
    {
        if (!success)
            ShowErrorMsgBox(GetHostMainWidget(), data);
    }
};

DoorControlReport* DoorControlReporter()
{
    static DoorControlReport* reporter = new DoorControlReport;
    return reporter;
}

} // namespace

ULVO_REGISTER_HOOK("IntercomAnimatedPanel::SetSnapshotUrlHook", [] { return bool(SnapshotUrl()); });
ULVO_REGISTER_HOOK("IntercomAnimatedPanel::SetCallingSoundHook", [] { return bool(CallingSound()); });
ULVO_REGISTER_HOOK("IntercomAnimatedPanel::SetPreviewHook", [] { return bool(Preview()); });

void IntercomAnimatedPanel::SetSnapshotUrlHook(SnapshotUrlHook hook)
{
    SnapshotUrl() = std::move(hook);
}

void IntercomAnimatedPanel::SetCallingSoundHook(CallingSoundHook hook)
{
    CallingSound() = std::move(hook);
}

void IntercomAnimatedPanel::SetPreviewHook(PreviewHook hook)
{
    Preview() = std::move(hook);
}

IntercomAnimatedPanel::IntercomAnimatedPanel(int hbId, int camId, const QString& message, int displayTimeMs)
    : TaskQueueAnimatedPanel(GetHostMainWidget()), m_hbId(hbId), m_camId(camId)
{
    m_snapshotButton = new UlvoPlayButton(this);
    m_snapshotButton->setFixedSize(75, 60);
    connect(m_snapshotButton, &QPushButton::clicked, this, &IntercomAnimatedPanel::SlotOpenPreview);

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 50);
    grid->setColumnStretch(2, 1);
    grid->setRowMinimumHeight(0, 24);
    grid->setRowMinimumHeight(1, 24);
    grid->setRowStretch(1, 1);
    m_messageLabel = new QLabel(content);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Two lines high, and as wide as the room between the snapshot and the close button
    // leaves: a fixed 200 pixels would push the panel past its 322 and cut the links.
    m_messageLabel->setFixedHeight(32);
    m_messageLabel->setMinimumWidth(0);
    m_messageLabel->setWordWrap(true);
    grid->addWidget(m_messageLabel, 0, 0, 1, 3);
    QLabel* unlock = MakeLinkLabel(GetTextByKey(QStringLiteral("tq_common_common_unlock")), "Unlock", content);
    QLabel* access = MakeLinkLabel(GetTextByKey(QStringLiteral("camera_door_access")), "Access", content);
    grid->addWidget(unlock, 1, 0);
    grid->addWidget(access, 1, 1);
    for (QLabel* link : {unlock, access}) {
        connect(link, &QLabel::linkActivated, this, &IntercomAnimatedPanel::SlotLinkActivated);
        connect(link, &QLabel::linkHovered, this, &IntercomAnimatedPanel::SlotLinkHovered);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);
    layout->addWidget(m_snapshotButton);
    layout->addSpacing(5);
    layout->addWidget(content);
    layout->addWidget(m_closeButton);

    RequestSnapshot();
    SetDisplayTime(displayTimeMs);
    const SrcItemInfo camera = GlobalStore::GetSrcList()->GetCamByRecServerId(hbId, camId);
    QString text = message;
    m_messageLabel->setText(text.replace(QStringLiteral("{0}"), camera.name));
    adjustSize();
    StartAnimation();
    ToggleHighlight();
}

void IntercomAnimatedPanel::setHighlight(bool on)
{
    m_highlight = on;
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void IntercomAnimatedPanel::ToggleHighlight()
{
    setHighlight(!m_highlight);
    QTimer::singleShot(kBlinkMs, this, &IntercomAnimatedPanel::ToggleHighlight);
}

void IntercomAnimatedPanel::RequestSnapshot()
{
    if (!SnapshotUrl())
        return;
    const QUrl url = SnapshotUrl()(m_hbId, m_camId);
    if (!url.isValid())
        return;
    SendGet(MakeNetworkRequest(url, QString(), true), {},
            MakeSimpleCallback(this, &IntercomAnimatedPanel::SlotGetCamSnapshotDone));
}

void IntercomAnimatedPanel::SlotGetCamSnapshotDone(QNetworkReply* pReply, DestructiblePtr)
{
    if (!pReply)
        return;
    if (pReply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_ERROR, "CGI request error: %s",
                 pReply->errorString().toUtf8().constData());
        pReply->deleteLater();
        return;
    }
    // Decoded on a pool thread at the button's size: a camera's snapshot may be large.
    DecodeServerImageLater(this, ServerImageUse::Thumbnail, pReply->readAll(), QSize(75, 60),
                           [this](const QImage& image) {
                               m_snapshotButton->setIcon(QIcon(QPixmap::fromImage(image)));
                               m_snapshotButton->setIconSize(QSize(75, 60));
                           });
}

void IntercomAnimatedPanel::showEvent(QShowEvent* event)
{
    TaskQueueAnimatedPanel::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    const SrcItemInfo camera = GlobalStore::GetSrcList()->GetCamByRecServerId(m_hbId, m_camId);
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG,
             "Play calling notify, hb id = [%d], cam id = [%d], audio pattern notify = [%d]", m_hbId, m_camId,
             int(camera.enableCallingNotify));
    if (camera.callingNotifyAdoSrcId != 0 && CallingSound())
        CallingSound()(this, m_hbId, m_camId);
}

void IntercomAnimatedPanel::FadeOutSoon()
{
    QTimer::singleShot(kFadeOutDelayMs, m_fadeOut, [this] { m_fadeOut->start(); });
}

void IntercomAnimatedPanel::SlotOpenPreview()
{
    FadeOutSoon();
    const SrcItemInfo camera = GlobalStore::GetSrcList()->GetCamByRecServerId(m_hbId, m_camId);
    if (camera.camStatus == 1 && Preview())
        Preview()(m_hbId, camera.id);
}

void IntercomAnimatedPanel::SlotLinkActivated(QString strLink)
{
    FadeOutSoon();
    Json::Value params(Json::objectValue);
    params["cameraId"] = m_camId;
    params["operation"] = strLink == QLatin1String("Unlock") ? 1 : 2;
    // The answer goes to a receiver that outlives the panel, which fades out meanwhile:
    // a failed door command is shown.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera.Intercom"), QStringLiteral("DoorControl"), 1, m_hbId, params,
               MakeCustomCallback(DoorControlReporter(), &DoorControlReport::Done));
}

void IntercomAnimatedPanel::SlotLinkHovered(QString strLink)
{
    if (auto* label = qobject_cast<QLabel*>(sender()))
        label->setCursor(GetAppCursor(strLink.isEmpty() ? 0 : 3));
}

QList<QPair<int, int>> GetIntercomCallingCams(const Json::Value& data)
{
    QList<QPair<int, int>> cams;
    if (!data.isObject() || !data.isMember("intercomlog") || data["intercomlog"].type() != Json::arrayValue)
        return cams;
    const Json::Value& log = data["intercomlog"];
    for (Json::ArrayIndex i = 0; i < log.size(); ++i) {
        const Json::Value& entry = log[i];
        int type = 0;
        int hbId = 0;
        int camId = 0;
        if (!JsonTryConvert(DebugLogger::TASKQUEUE, "intercom log entry", [&] {
                type = GetJsonIntInRange(entry, "type", 0);
                hbId = GetJsonIntInRange(entry, "hbId", 0);
                camId = GetJsonIntInRange(entry, "camera_id", 0);
            }))
            continue;
        if (type == 4)
            cams.append({hbId, camId});
    }
    return cams;
}
