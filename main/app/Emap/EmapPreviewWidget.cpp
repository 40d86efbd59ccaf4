/*
 * Shows one map of one server in its own window and opens the matching preview when an item on it
 * is pressed. OpenEmapViewer raises a viewer that already shows the map or creates one, whose
 * constructor builds the pages and sends the first request. The reply comes back to
 * LoadDataCallback, which sets the texts at once and leaves the picture to a pool thread; the
 * items are built and placed when the decoded picture returns. Two stacks decide what is seen: the
 * outer one switches between map and message, the inner one between view and spinner.
 */
#include "main/app/Emap/EmapPreviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/EmapViewWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <memory>

namespace {
QString Title()
{
    return GetTextByKey(QStringLiteral("emap_emap_viewer"));
}

QWidget* ViewerRoot()
{
    QWidget* main = GetHostMainWidget();
    return main;
}

// Wraps a content layout in a page widget. The side margins of 2 explain the widths used below:
// content 636 wide plus 2 on either side gives the window's minimum of 640.
QWidget* PageOf(QWidget* parent, QLayout* content)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 2, 2);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addLayout(content);
    return page;
}
} // namespace

// The holders have no parent, so the caller owns them and must delete them. The loop runs to the
// bounded count, so an "itemTotal" larger than the array never leads to an index past its end.
QList<EmapItemWidget*> BuildItemHolders(const Json::Value& emap)
{
    QList<EmapItemWidget*> holders;
    const int total = BoundedCount(emap, "itemTotal", "item");
    const Json::Value& items = emap["item"];
    for (int i = 0; i < total; ++i) {
        const Json::Value& record = items[Json::ArrayIndex(i)];
        auto* holder = new EmapItemWidget(nullptr, false);
        holder->SetName(QString::fromStdString(GetJsonString(record, "name", "")));
        holder->SetItemInfo(record);
        holder->UpdateIcon();
        holder->SetTextPos(GetJsonIntInRange(record, "txtPos", 0));
        holder->hide();
        holders.append(holder);
    }
    // New widgets' polish and layout requests are settled in one pass: a widget deleted with requests still
    // queued makes the queue be searched once per widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return holders;
}

EmapPreviewWidget::EmapPreviewWidget(const Json::Value& params) : UlvoBaseWindow(params), m_params(params)
{
    m_nEmapId = GetJsonIntInRange(params, "EmapId", 0);
    m_nHbId = GetJsonIntInRange(params, "HbId", 0);
    // The window must live on the heap, and a pointer to it must not be kept past its closing.
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x0E);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Emap"), QStringLiteral("EmapViewer")), Title(), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Emap"), QStringLiteral("EmapViewer")));
    QString title = Title();
    // Server id 0 means that no server is named: the title then stays without a suffix, and the
    // press slots pass item ids on untranslated.
    if (m_nHbId != 0)
        title += QStringLiteral(" - ") + GetRecServerName(m_nHbId);
    SetTitle(title);
    SetToolTipText(Title() + QStringLiteral(" - ") + QString::fromStdString(GetJsonString(params, "EmapName", "")));
    setMinimumSize(640, 520);
    resize(640, 520);

    auto* holder = new QWidget(this);
    m_pOuterStack = new QStackedLayout(holder);
    m_pOuterStack->setContentsMargins(0, 0, 0, 0);
    m_pOuterStack->setSpacing(0);

    auto* mapColumn = new QVBoxLayout;
    mapColumn->setSpacing(0);
    mapColumn->setContentsMargins(0, 0, 0, 0);
    m_pInfoBar = new QLabel(holder);
    m_pInfoBar->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pInfoBar->setAlignment(Qt::AlignCenter);
    m_pInfoBar->setFixedHeight(20);
    m_pInfoBar->setMinimumWidth(636);
    QFont font = m_pInfoBar->font();
    font.setPointSize(13);
    font.setBold(true);
    m_pInfoBar->setFont(font);
    BindPlayerBackgroundColor(m_pInfoBar);
    mapColumn->addWidget(m_pInfoBar);
    auto* innerHolder = new QWidget(holder);
    innerHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pInnerStack = new QStackedLayout(innerHolder);
    m_pView = new EmapViewWidget(innerHolder, true);
    m_pView->setObjectName(QStringLiteral("EmapViewer"));
    m_pView->setMinimumSize(636, 462);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    BindPlayerBackgroundColor(m_pView->GetBackground());
    m_pSpinner = new QLabel(innerHolder);
    m_pSpinner->setAlignment(Qt::AlignCenter);
    m_pMovie =
        new QMovie(ScalePath(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif")), QByteArray(), this);
    m_pSpinner->setMovie(m_pMovie);
    m_pInnerStack->addWidget(m_pView);
    m_pInnerStack->addWidget(m_pSpinner);
    mapColumn->addWidget(innerHolder, 1);
    // The order of the two addWidget calls on the outer stack fixes the page numbers: the map
    // becomes 0 and the message 1, which ShowMessage, LoadDataCallback and GetPageIndex rely on.
    m_pOuterStack->addWidget(PageOf(holder, mapColumn));

    auto* messageColumn = new QVBoxLayout;
    m_pHint = new UlvoHintPanel(holder);
    m_pHint->setMinimumSize(636, 482);
    // Preset text for a reply without a map: LoadDataCallback then turns to the message page
    // without setting a text of its own.
    m_strMessage = GetTextByKey(QStringLiteral("tq_common_object_not_exist"));
    m_pHint->SetHint(m_strMessage, 1);
    messageColumn->addWidget(m_pHint);
    m_pOuterStack->addWidget(PageOf(holder, messageColumn));
    AddContentWidget(holder);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &EmapPreviewWidget::SlotClose);
    connect(m_pView, &EmapViewWidget::SigCamItemPress, this, &EmapPreviewWidget::SlotCamItemPress);
    connect(m_pView, &EmapViewWidget::SigEmapItemPress, this, &EmapPreviewWidget::SlotEmapItemPress);
    connect(m_pView, &EmapViewWidget::SigDoorItemPress, this, &EmapPreviewWidget::SlotDoorItemPress);
    connect(m_pView, &EmapViewWidget::SigPosItemPress, this, &EmapPreviewWidget::SlotPosItemPress);
    connect(m_pView, &EmapViewWidget::SigIOModuleItemPress, this, &EmapPreviewWidget::SlotIOModuleItemPress);
    // Comes last because loading already switches the inner stack and starts the movie, so the
    // widgets have to exist.
    LoadEmapData(false);
}

int EmapPreviewWidget::GetPageIndex() const
{
    return m_pOuterStack->currentIndex();
}

bool EmapPreviewWidget::IsSpinning() const
{
    return m_pInnerStack->currentWidget() == m_pSpinner && m_pMovie->state() == QMovie::Running;
}

void EmapPreviewWidget::SlotClose()
{
    close();
}

// Touches the inner stack alone. If the message page is in front it stays there until a decoded
// picture brings page 0 back.
void EmapPreviewWidget::ShowView()
{
    m_pInnerStack->setCurrentWidget(m_pView);
    m_pMovie->stop();
}

void EmapPreviewWidget::ShowMessage(const QString& text)
{
    m_strMessage = text;
    m_pHint->SetHint(text, 1);
    m_pOuterStack->setCurrentIndex(1);
}

// The outer page is left as it is in both modes, so a viewer showing a message keeps it while the
// new request runs.
void EmapPreviewWidget::LoadEmapData(bool quiet)
{
    if (m_nEmapId == -1) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_WARN, "EmapId is invalid.");
        return;
    }
    if (quiet) {
        ShowView();
    } else {
        m_pInnerStack->setCurrentWidget(m_pSpinner);
        m_pMovie->start();
    }
    Json::Value params(Json::objectValue);
    params["includeImage"] = true;
    params["includeItems"] = true;
    params["emapIds"] = m_nEmapId;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load"), 1, m_nHbId, params,
               MakeCustomCallback(this, &EmapPreviewWidget::LoadDataCallback));
}

void EmapPreviewWidget::LoadDataCallback(bool ok, const Json::Value& reply, DestructiblePtr)
{
    // The spinner ends before the outcome is looked at, so no early return below can leave it
    // running.
    ShowView();
    if (!ok) {
        ShowMessage(GetErrorMsg(reply));
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_INFO, "WebApi error [%s].", MaskedJsonText(reply).constData());
        return;
    }
    const Json::Value& maps = reply["emap"];
    if (!maps.isArray() || maps.empty()) {
        // The hint keeps the text it was last given: the preset one, or that of an earlier error.
        m_pOuterStack->setCurrentIndex(1);
        return;
    }
    const Json::Value& emap = maps[0u];
    const QString name = QString::fromStdString(GetJsonString(emap, "name", ""));
    // A map without a name leaves the bar and the tooltip as they were.
    if (!name.isEmpty()) {
        m_pInfoBar->setText(name);
        SetToolTipText(Title() + QStringLiteral(" - ") + name);
    }
    // Decoded on the pool; only the picture of the latest reply is shown.
    const int load = ++m_nPictureLoads;
    // The reply is only borrowed for the duration of this callback, while the lambda runs later,
    // so the record is copied. Sharing the copy keeps it from being duplicated whenever the
    // function object is copied.
    auto record = std::make_shared<const Json::Value>(emap);
    DecodeEmapImageLater(this, GetJsonString(emap, "imageData", ""), [this, load, record](const QImage& picture) {
        if (picture.isNull() || load != m_nPictureLoads)
            return;
        // A map that arrives after the message page was shown (a link whose map came back)
        // brings the map page back.
        m_pOuterStack->setCurrentIndex(0);
        // Items are built here and not on the pool because they are widgets, which belong to the
        // GUI thread.
        const QList<EmapItemWidget*> holders = BuildItemHolders(*record);
        if (isVisible()) {
            // The picture goes first: the items are placed by the position and size of the image
            // label, which SetImage determines.
            m_pView->SetImage(picture);
            m_pView->LoadViewItems(holders);
            m_pView->show();
        }
        // LoadViewItems made its own items from these holders, so they can go.
        qDeleteAll(holders);
        // The display options apply to the items just loaded.
        m_pView->SetHideItemNames(GetJsonBool(*record, "hideItemName", false));
        m_pView->SetSmallIcons(GetJsonBool(*record, "smallItemSize", false));
    });
    // Applied now as well, without waiting for the picture. This changes the items still on
    // display and sets the flags that the view gives to the items it creates next.
    m_pView->SetHideItemNames(GetJsonBool(emap, "hideItemName", false));
    m_pView->SetSmallIcons(GetJsonBool(emap, "smallItemSize", false));
}

// The map stores the camera id as its server knows it. With a server set, the id is translated to
// the client's own before the device is looked up, since the source list's GetCam is asked with
// the translated id.
void EmapPreviewWidget::SlotCamItemPress(int CamId, QString strName)
{
    int camId = CamId;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (m_nHbId != 0 && sources)
        camId = sources->GetCamIdByRecServerId(m_nHbId, CamId);
    // Device type 128 opens in the intercom player, which also takes the id of the owning server;
    // other types go to the ordinary preview.
    if (sources && sources->GetCam(camId).deviceType == 128)
        OpenIntercomPreviewPlayer(this, sources->GetCam(camId).ownerHbId, camId, strName, false);
    else
        OpenPreviewPlayer(this, camId, strName, 0);
}

void EmapPreviewWidget::SlotEmapItemPress(int EmapId, QString strName)
{
    // Starting from this window's parameters keeps "HbId", so the linked map is requested from the
    // same server. A link to a map that is already open raises its viewer.
    Json::Value params = m_params;
    params["EmapId"] = EmapId;
    params["EmapName"] = strName.toStdString();
    OpenEmapViewer(this, params);
}

void EmapPreviewWidget::SlotDoorItemPress(int DoorId, int CamId, QString strCamName)
{
    OpenDoorPreviewPlayer(this, m_nHbId, DoorId, CamId, strCamName);
}

// Two servers can be involved: the camera id is translated under the server of the map, the POS id
// under the server the item names. Without a map server both ids are used as received.
void EmapPreviewWidget::SlotPosItemPress(int HbId, int PosIdOnHost, int CamIdOnHost, QString strName)
{
    int camId = CamIdOnHost;
    int posId = PosIdOnHost;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (m_nHbId != 0 && sources) {
        camId = sources->GetCamIdByRecServerId(m_nHbId, CamIdOnHost);
        posId = sources->GetPosDeviceByRecServerId(HbId, PosIdOnHost).id;
    }
    OpenPosPreviewPlayer(this, camId, strName, HbId, posId);
}

void EmapPreviewWidget::SlotIOModuleItemPress(int IOModuleId, int PortIdx, int CamIdOnHost, QString strCamName)
{
    OpenPreviewPlayer(this, CamIdOnHost, strCamName, 5, 0, QString(), 0, 0, false, IOModuleId, PortIdx);
}

// The widget tree is the register of viewers, so there is no separate list to maintain. Without a
// main widget the result is empty.
QList<EmapPreviewWidget*> ListEmapViewers()
{
    QWidget* root = ViewerRoot();
    return root ? root->findChildren<EmapPreviewWidget*>() : QList<EmapPreviewWidget*>();
}

void ReloadEmapViewers()
{
    for (EmapPreviewWidget* viewer : ListEmapViewers())
        viewer->LoadEmapData(true);
}

EmapPreviewWidget* OpenEmapViewer(QWidget* parent, const Json::Value& params)
{
    const int emapId = GetJsonIntInRange(params, "EmapId", 0);
    const int hbId = GetJsonIntInRange(params, "HbId", 0);
    // The search precedes the limit test, so a map that is open can still be raised when five
    // viewers exist. Map and server must both match: map 3 of server 1 and map 3 of server 2 get a
    // viewer each.
    const QList<EmapPreviewWidget*> open = ListEmapViewers();
    for (EmapPreviewWidget* viewer : open) {
        if (viewer->GetEmapId() == emapId && viewer->GetHbId() == hbId) {
            RaiseHostDesktopWin(viewer);
            return viewer;
        }
    }
    if (open.size() >= EmapPreviewWidget::MAX_VIEWERS) {
        QWidget* main = GetHostMainWidget();
        UlvoMsgWidget::ShowMsgBox(main ? main : parent, GetTextByKey(QStringLiteral("desktop_app_cnt_limit")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return nullptr;
    }
    // Works on a copy because the caller's parameters are const. The server name is added only if
    // the caller gave none, and linked maps inherit it through the viewer's parameters.
    Json::Value viewerParams = params;
    if (!viewerParams.isMember("HbName") && hbId != 0)
        viewerParams["HbName"] = GetRecServerName(hbId).toStdString();
    auto* viewer = new EmapPreviewWidget(viewerParams);
    viewer->GetView()->hide();
    viewer->SetStickToWin(parent);
    // Without a desktop host the viewer is shown as a plain window.
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(viewer);
    else
        viewer->show();
    return viewer;
}
