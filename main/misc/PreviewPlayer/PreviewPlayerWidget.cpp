/*
 * Implements the preview window: an information bar over one video tile, with an on-screen panel,
 * a patrol button or a log panel depending on the type. LoadCamera asks the server for the
 * camera's record, and OnCameraLoaded turns the answer into a stream, decides on hardware decoding
 * and starts playback. A POS window repeats this path when its device gets another paired camera.
 * Closing passes through SlotCheckClose, which may first ask about a running manual recording, and
 * then SlotClose, which releases what playback took before the window deletes itself.
 */
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/PreviewCameraRequests.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "main/misc/PreviewPlayer/PreviewShellHooks.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "platform/D3d9Device.h"
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
constexpr int kTextPreview = 852;
constexpr int kTextAlertPreview = 2229;
constexpr int kWidgetTextNoCamera = 489;
constexpr int kTextKb = 3662;
constexpr int kBtnTransaction = 3;
constexpr int kBtnManualRecording = 23;
constexpr int kManualRecordPriv = 0;
constexpr int kWidgetViewPos = 4;
constexpr int kWidgetItemPos = 5;

// Title text id and minimum width of each preview type.
struct TypeLook
{
    int titleId;
    int minWidth;
};
// Indexed by m_nType, which the constructor clamps to 0 to 5; a new type needs both a row here and
// a wider clamp.
constexpr TypeLook kTypeLooks[] = {{3377, 640}, {836, 640}, {393, 716}, {4934, 640}, {3416, 716}, {3417, 640}};

// Button numbers for the panel's two groups. They are handed over as written, so the order of this
// list matters as well as its content.
const QList<int> kMainButtons = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 31, 23,
                                 24, 25, 26, 27, 30, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
const QList<int> kSecondButtons = {0, 1};

// Every living preview window, added by the constructor and removed by the destructor. The list
// does not own the windows, and it is created on first use.
QList<PreviewPlayerWidget*>& OpenWindows()
{
    static QList<PreviewPlayerWidget*> windows;
    return windows;
}

#define PREVIEW_LOG(level, ...) ULVO_LOG(DebugLogger::PREVIEW, DebugLogger::level, __VA_ARGS__)
} // namespace

// The type is fixed here for the window's lifetime, because BuildLayout creates different child
// widgets for it. Members such as m_pOsdPanel and m_pPatrolBtn stay unset for types that lack
// them, hence the checks elsewhere.
PreviewPlayerWidget::PreviewPlayerWidget(const QString& key, int previewType, const Json::Value& params)
    : UlvoBaseWindow(params), m_strKey(key), m_nType(qBound(0, previewType, 5))
{
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(14);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("PreviewPlayer"), QString()), GetText(kTextPreview), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("PreviewPlayer"), QString()));
    m_pCameraCallback = MakeCustomCallback(this, &PreviewPlayerWidget::OnCameraLoaded);
    BuildLayout();
    UpdateTitle();
    // With this window as the context object, Qt drops the connection when the window is
    // destroyed. Other types ignore the message.
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
            [this](WEBSOCKET_MSG_CMD cmd, const Json::Value&) {
                if (cmd == WEBSOCKET_MSG_POS_UPDATE && m_nType == TYPE_POS)
                    RefreshPosCamera();
            });
    OpenWindows().append(this);
}

// The request is aborted so that its answer cannot arrive for a destroyed window. The decoder
// share is released here too, while the tile that identifies it still exists: Qt deletes child
// widgets after this body.
PreviewPlayerWidget::~PreviewPlayerWidget()
{
    OpenWindows().removeAll(this);
    KillTimers();
    if (m_nCameraRequest)
        AbortReq(m_nCameraRequest);
    RegisterHwDecoding(false);
}

// Returns a copy, so a caller may open or close windows while walking it. A window counts from
// construction to destruction, even before it is shown.
QList<PreviewPlayerWidget*> PreviewPlayerWidget::ListPreviewPlayers(int kind)
{
    QList<PreviewPlayerWidget*> result;
    for (PreviewPlayerWidget* window : qAsConst(OpenWindows()))
        if (window->GetWindowKind() == kind)
            result.append(window);
    return result;
}

QString PreviewPlayerWidget::GetHelpPage()
{
    return QStringLiteral("ULVO.TQ.App.CameraPreview.Instance");
}

// Decides whether the window gets an on-screen panel, and with it the joystick. The patrol type
// has its own button instead.
bool PreviewPlayerWidget::HasOsd() const
{
    return m_nType == TYPE_CAMERA || m_nType == TYPE_DOOR || m_nType == TYPE_POS || m_nType == TYPE_INTERCOM;
}

// The tile needs the same ids as the window, so both are set together.
void PreviewPlayerWidget::SetPosIds(int serverId, int deviceId)
{
    m_nPosServerId = serverId;
    m_nPosDeviceId = deviceId;
    m_pTile->SetPosDevice(serverId, deviceId);
}

void PreviewPlayerWidget::SetExtraIds(int id1, int id2)
{
    m_nExtraId1 = id1;
    m_nExtraId2 = id2;
}

// Layout ---------------------------------------------------------------------------------

void PreviewPlayerWidget::BuildLayout()
{
    setMinimumSize(kTypeLooks[m_nType].minWidth, 420);
    // The title bar's close button is routed through the recording check instead of closing
    // directly.
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &PreviewPlayerWidget::SlotCheckClose);

    auto* content = new QWidget(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(2, 0, 2, 2);

    m_pInfoBar = new QLabel(content);
    m_pInfoBar->setObjectName(QStringLiteral("ViewInfoBar"));
    QFont barFont(QApplication::font().family(), 13);
    barFont.setBold(true);
    m_pInfoBar->setFont(barFont);
    m_pInfoBar->setAlignment(Qt::AlignCenter);
    m_pInfoBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pInfoBar->setFixedHeight(21);
    BindPlayerBackgroundColor(m_pInfoBar);
    auto* barRow = new QHBoxLayout(m_pInfoBar);
    barRow->setSpacing(0);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pRightText = new QLabel(m_pInfoBar);
    m_pRightText->setObjectName(QStringLiteral("ViewInfoBarRightText"));
    m_pRightText->setFont(QFont(QApplication::font().family(), 12));
    m_pRightText->setStyleSheet(QStringLiteral("QWidget{background-color: transparent; padding-right: 4px;}"));
    BindPlayerBackgroundColor(m_pRightText);
    barRow->addWidget(m_pRightText, 0, Qt::AlignRight);
    column->addWidget(m_pInfoBar);

    m_pTile = new UlvoPreviewPlayer(content);
    m_pTile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(m_pTile);
    connect(m_pTile, &UlvoOsdPanelContainer::SigPlaying, this, &PreviewPlayerWidget::OnPlaying);

    if (HasOsd()) {
        // A press on the preview's picture moves the camera at once, with no wait for a double
        // click: the preview gives a double click nothing to do (the live view's shows one cell).
        m_pOsdPanel = new UlvoOsdPanel(m_pTile, kMainButtons, kSecondButtons, false);
        m_pTile->AttachOsdPanel(m_pOsdPanel);
        MultiStreamController* controller = m_pTile->GetMultiStreamController();
        controller->EnableStreamSwitch(true);
        // The panel's stream choice goes straight to the controller; the signal's second argument
        // is not used.
        connect(m_pOsdPanel, &UlvoOsdPanel::SigStreamProfile, controller,
                [controller](int profile, bool) { controller->StartSecondStream(profile, false); });
        connect(m_pOsdPanel, &UlvoOsdPanel::SigPause, this, &PreviewPlayerWidget::SlotPause);
        // A POS window may never get a camera, so the tile receives a record marked as a POS item
        // now. That lets the panel be configured before anything has loaded.
        if (m_nType == TYPE_POS) {
            m_pOsdPanel->SetMouseAreaAlwaysEnabled(true);
            MediaInfo pos;
            pos.ItemType = kWidgetItemPos;
            pos.StmInfo.blThirdStream = true;
            m_pTile->SetMediaInfo(pos);
            ApplyOsdFeatures();
        }
        // The icon lies outside the layouts and is placed by hand here and in resizeEvent. It
        // stays hidden until a joystick is known to be plugged in.
        m_pJoystickIcon = new QLabel(this);
        m_pJoystickIcon->setPixmap(QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/OSD/A/icon_joystick.png"))));
        m_pJoystickIcon->adjustSize();
        m_pJoystickIcon->move(width() - 36, 68);
        m_pJoystickIcon->raise();
        m_pJoystickIcon->hide();
    } else if (m_nType == TYPE_PATROL) {
        m_pPatrolBtn = new QPushButton(this);
        m_pPatrolBtn->setObjectName(QStringLiteral("PatrolPreviewBtn"));
        m_pPatrolBtn->setCheckable(true);
        m_pPatrolBtn->setFixedSize(48, 48);
        m_pPatrolBtn->move(width() - 54, height() - 54);
        m_pPatrolBtn->raise();
        // Uses clicked, which Qt does not emit for setChecked, so unchecking the button from code
        // does not run SlotPatrolClicked again.
        connect(m_pPatrolBtn, &QPushButton::clicked, this, &PreviewPlayerWidget::SlotPatrolClicked);
        connect(this, &PreviewPlayerWidget::SigExecPreset, this, &PreviewPlayerWidget::SlotExecPreset);
    }
    connect(m_pTile->GetMultiStreamController(), &MultiStreamController::SigSetPlayer, m_pTile,
            &UlvoPreviewPlayer::SetPlayer);

    if (m_nType == TYPE_DOOR) {
        m_pDoorLogPanel = new DoorViewLogPanel(this, 0);
        BuildSidePanel(content, m_pDoorLogPanel);
        // The window grows or shrinks by the panel's step, which leaves the video its width. A
        // maximized window keeps its size, so there the video gives up or gains the space.
        connect(m_pDoorLogPanel, &DoorViewLogPanel::SigExpandPanel, this, [this](bool expand) {
            m_pDoorLogPanel->SetExpanded(expand);
            if (!IsMaximized())
                resize(width() + (expand ? PANEL_WIDTH_STEP : -PANEL_WIDTH_STEP), height());
        });
    } else if (m_nType == TYPE_INTERCOM) {
        m_pIntercomLogPanel = new IntercomLogPanel(this, 0);
        BuildSidePanel(content, m_pIntercomLogPanel);
        connect(m_pIntercomLogPanel, &IntercomLogPanel::SigExpandPanel, this, [this](bool expand) {
            m_pIntercomLogPanel->SetExpanded(expand);
            if (!IsMaximized())
                resize(width() + (expand ? PANEL_WIDTH_STEP : -PANEL_WIDTH_STEP), height());
        });
    } else {
        AddContentWidget(content);
    }
}

void PreviewPlayerWidget::BuildSidePanel(QWidget* content, QWidget* panel)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(2, 0, 2, 2);
    // The border moves from the content to the row, so that it surrounds the video and the side
    // panel together.
    content->layout()->setContentsMargins(0, 0, 0, 0);
    auto* separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("DoorViewSeperator"));
    separator->setFixedWidth(2);
    row->addWidget(content);
    row->addWidget(separator);
    row->addWidget(panel);
    AddContentLayout(row);
}

void PreviewPlayerWidget::ApplyOsdFeatures()
{
    if (m_pOsdPanel)
        m_pOsdPanel->ConfigOsdPanel(m_pTile, OSD_FEATURES);
}

void PreviewPlayerWidget::OnPlaying(bool playing)
{
    PREVIEW_LOG(LOG_INFO, "Playing: %s", playing ? "true" : "false");
    // A stop leaves the panel as it is. Each start configures it again, since the available
    // features may depend on the stream now playing.
    if (!playing)
        return;
    if (HasOsd())
        ApplyOsdFeatures();
    m_pTile->EnableOsdPanel(true);
}

// Titles ---------------------------------------------------------------------------------

QString PreviewPlayerWidget::TypeTitle() const
{
    return GetText(kTypeLooks[m_nType].titleId);
}

QString PreviewPlayerWidget::KindText() const
{
    return GetText(m_nKind == KIND_ALERT ? kTextAlertPreview : kTextPreview);
}

void PreviewPlayerWidget::UpdateTitle()
{
    QString title = KindText() + QStringLiteral(" - ") + TypeTitle();
    // A server id of 0 adds no server name. The item's own name goes into the tooltip through
    // SetPreviewName.
    if (GetHbId() != 0)
        title += QStringLiteral(" - ") + GetRecServerName(GetHbId());
    SetTitle(title);
}

void PreviewPlayerWidget::SetPreviewName(const QString& name)
{
    m_strName = name;
    QString tip = KindText() + QStringLiteral(" - ") + TypeTitle();
    if (!name.isEmpty())
        tip += QStringLiteral(" - ") + name;
    SetToolTipText(tip);
}

void PreviewPlayerWidget::SetInfoText(const QString& text)
{
    int available = m_pInfoBar->width();
    // The text is centred, so room for the right-hand label is kept on both sides, measured by a
    // sample string, plus 16 pixels. With a 600 pixel bar and a 120 pixel sample, 600 - 240 - 16
    // leaves 344. The tooltip keeps the full text.
    if (m_nCamId > 0)
        available -=
            2 * QFontMetrics(m_pRightText->font()).horizontalAdvance(QStringLiteral("1970/01/01 00:00:00")) + 16;
    m_pInfoBar->setText(m_pInfoBar->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, available)));
    m_pInfoBar->setToolTip(text);
}

void PreviewPlayerWidget::UpdateBitrateText()
{
    if (m_nCamId <= 0) {
        m_pRightText->clear();
        return;
    }
    m_pRightText->setText(QString::number(m_pTile->GetBitrate()) + QLatin1Char(' ') + GetText(kTextKb) +
                          QStringLiteral("/s"));
}

// Loading the camera ---------------------------------------------------------------------

void PreviewPlayerWidget::LoadCamera(int camId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    // The id comparison detects a camera missing from the list, whose lookup gives a record with
    // another id. POS windows skip the test because they are useful without a camera.
    if (m_nType != TYPE_POS && (camId <= 0 || !sources || sources->GetCam(camId).id != camId)) {
        m_pTile->ShowNoCamera();
        return;
    }
    // Stored before the answer arrives, so RefreshPosCamera compares against the camera being
    // loaded as well as one already playing.
    m_nCamId = camId;
    if (m_nType == TYPE_POS && m_pOsdPanel)
        ClickOsdButton(kBtnTransaction, true);
    // With no paired camera the window shows the device's transactions alone and sends no camera
    // request. If the device is later paired with camera 9, RefreshPosCamera sees 9 differ from
    // the stored 0 and loads it.
    if (m_nType == TYPE_POS && camId <= 0 && m_nPosDeviceId > 0) {
        const PosDeviceInfo device =
            sources ? sources->GetPosDeviceByRecServerId(m_nPosServerId, m_nPosDeviceId) : PosDeviceInfo();
        SetInfoText(device.name);
        m_pTile->GetTransOsdMsgWidget()->SetPosDevice(device);
        m_pTile->GetTransOsdMsgWidget()->SlotSetEnabled(true);
        m_pTile->ShowTransactionIcon(true, true);
        if (QLabel* icon = m_pTile->GetTransIconLabel())
            icon->setToolTip(GetText(kWidgetTextNoCamera));
        m_pTile->SetMask(false, QString());
        m_pTile->RegisterCamStatus({DeviceIdentifier(m_nPosServerId, m_nPosDeviceId, kWidgetViewPos, -1)});
        m_pTile->setFocus();
        m_pTile->SetFocused(true);
        m_pTile->EnableOsdPanel(true);
        return;
    }
    m_pTile->ShowTransactionIcon(false, true);
    m_pTile->ShowLoading(true);
    Json::Value params = MakeCameraCapParams(camId);
    params["blGetMulticastInfo"] = true;
    // At most one request is kept, otherwise a late answer for the previous camera could replace
    // the newer one.
    if (m_nCameraRequest)
        AbortReq(m_nCameraRequest);
    m_nCameraRequest =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, params, m_pCameraCallback);
}

void PreviewPlayerWidget::OnCameraLoaded(bool ok, const Json::Value& data)
{
    // Cleared first, so that neither the destructor nor a reload aborts a request that has already
    // finished.
    m_nCameraRequest = 0;
    if (!ok) {
        m_pTile->SetMask(false, QString());
        return;
    }
    MediaInfo info = FillMediaInfoFromCamJson(data);
    if (m_nType == TYPE_PATROL) {
        SetInfoText(QString::fromUtf8(m_Patrol.name.toUtf8()));
    } else if (m_nType == TYPE_POS) {
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // The device is looked up again because its name may have changed while the request was
        // under way.
        const PosDeviceInfo device =
            sources ? sources->GetPosDeviceByRecServerId(m_nPosServerId, m_nPosDeviceId) : PosDeviceInfo();
        info.ItemType = kWidgetItemPos;
        SetInfoText(device.name);
        m_pTile->GetTransOsdMsgWidget()->SetPosDevice(device);
        m_pTile->GetTransOsdMsgWidget()->SlotSetEnabled(true);
    } else {
        SetInfoText(info.strName);
    }
    // The window's earlier share is given back before the load is measured; on a reload it would
    // otherwise count against itself.
    RegisterHwDecoding(false);
    if (D3d9Device* device = D3d9Device::GetInstance(); device && device->IsInitialized()) {
        const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
        const HwLoadInfo load = GetHwDecodeLoad(info);
        // With AutoBalance the limit is total work: an area of 2073600 at 30 frames adds 62208000
        // to the current load, computed in 64 bits to avoid overflow. Without it the limit is a
        // decoder count, so with a maximum of 4 the fourth is admitted and the fifth is not, and
        // small pictures below LowestResolution are left out.
        const bool admitted =
            settings->AutoBalance
                ? qint64(load.area) * load.fps + device->GetCurHwLoad() <= device->GetMaxHwLoad()
                : device->GetCurHwCount() + 1 <= settings->MaxGpuDecoderNum && settings->LowestResolution <= load.area;
        info.blHwAcc = admitted;
        if (admitted) {
            device->UpdateHwAccCnt(m_pTile, &load, true);
            // Remembered so that RegisterHwDecoding gives back a share only if one was taken.
            m_blHwRegistered = true;
        }
    }
    // The record must be complete by now, including blHwAcc, because playback starts from it.
    m_pTile->Play(info);
    m_pTile->SubscribeVolumeCamStatus(info.HBId, info.CamId, true);
    m_pTile->setFocus();
    m_pTile->SetFocused(true);
    // A one-time wish of the opener. Clearing it keeps a later reload from clicking the microphone
    // again.
    if (m_blPendingOsdClick) {
        m_pTile->SetPendingMicrophoneClick();
        m_blPendingOsdClick = false;
    }
    // The stored connection shows that the signal is already linked, so loading twice does not
    // deliver it twice.
    if (m_pOsdPanel && !m_RenderTypeConnection)
        m_RenderTypeConnection =
            connect(m_pTile, &UlvoPreviewPlayer::SigUpdateRenderType, m_pOsdPanel, &UlvoOsdPanel::SlotUpdateRenderType);
    if (HasOsd())
        ApplyOsdFeatures();
    m_pTile->EnableOsdPanel(true);
    // Puts the transaction button into the state that fits the type: on for POS, off for the
    // others.
    if (m_pOsdPanel)
        ClickOsdButton(kBtnTransaction, m_nType == TYPE_POS);
    if (HasOsd())
        ConnectJoystick();
    // The old timer is replaced, so a reload does not leave two of them updating the bitrate.
    if (m_nInfoTimerId)
        killTimer(m_nInfoTimerId);
    m_nInfoTimerId = startTimer(INFO_TIMER_MS, Qt::CoarseTimer);
}

void PreviewPlayerWidget::ClickOsdButton(int type, bool checked)
{
    // Compares first, so a button already in the wanted state is left alone.
    if (m_pOsdPanel && m_pOsdPanel->IsBtnChecked(type) != checked)
        m_pOsdPanel->SetBtnChecked(type, checked, false);
}

void PreviewPlayerWidget::RegisterHwDecoding(bool add)
{
    // Only releasing happens here; OnCameraLoaded does the adding, where the load figures are
    // known. The flag makes repeated calls harmless, as SlotClose and the destructor both call
    // this.
    if (add || !m_blHwRegistered)
        return;
    m_blHwRegistered = false;
    if (D3d9Device* device = D3d9Device::GetInstance())
        device->UpdateHwAccCnt(m_pTile, nullptr, false);
}

void PreviewPlayerWidget::RefreshPosCamera()
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (m_nType != TYPE_POS || !sources)
        return;
    const PosDeviceInfo device = sources->GetPosDeviceByRecServerId(m_nPosServerId, m_nPosDeviceId);
    // A disabled pairing counts as camera 0, which LoadCamera answers with the transaction-only
    // view.
    const int camId = device.pairedCamEnable ? GetPosPairedCamId(sources, device) : 0;
    // POS updates also arrive for other changes; an unchanged camera keeps playing undisturbed.
    if (camId == m_nCamId)
        return;
    m_pTile->ClearMessage();
    // The old link and decoder share go before the reload, and OnCameraLoaded sets up new ones for
    // the next stream.
    if (m_RenderTypeConnection)
        disconnect(m_RenderTypeConnection);
    m_RenderTypeConnection = {};
    RegisterHwDecoding(false);
    SetPreviewName(device.name);
    LoadCamera(camId);
}

void PreviewPlayerWidget::SetIntercomDevice(int serverId, int camId, const QString& name)
{
    if (!m_pIntercomLogPanel)
        return;
    m_pIntercomLogPanel->UpdatePrivileges();
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    // The log panel works with the camera's id on its server, the reverse of the lookup made when
    // a door is opened. Without a source list the local id is passed on unchanged.
    const int idOnServer = sources ? sources->GetRecServerCamId(serverId, camId) : camId;
    m_pIntercomLogPanel->SetCamera(serverId, idOnServer, name);
}

// Pausing and closing --------------------------------------------------------------------

void PreviewPlayerWidget::SlotPause(bool blPause)
{
    m_pTile->SetPause(blPause);
    if (m_pOsdPanel)
        m_pOsdPanel->SetIconVisible(UlvoOsdPanel::ICON_PAUSE, blPause);
}

void PreviewPlayerWidget::SlotEnableJoyPtzCtrlMode(bool blEnable)
{
    if (m_pJoystickIcon)
        m_pJoystickIcon->setVisible(blEnable);
}

void PreviewPlayerWidget::SlotCheckClose()
{
    const bool manual = m_pOsdPanel && m_pOsdPanel->IsBtnChecked(kBtnManualRecording);
    const bool allowed = HasAdvancedPriv(kManualRecordPriv);
    PREVIEW_LOG(LOG_DEBUG, "Slot check close, has manural record privilege = [%d], manual recording = [%d]",
                int(allowed), int(manual));
    // The question is asked only if a manual recording is on and the user has the right to stop
    // it. In the other cases the window closes at once.
    if (!manual || !allowed) {
        SlotClose();
        return;
    }
    auto* confirm = new ManualRecordConfirmWindow(0);
    confirm->SetParentModalWin(this);
    confirm->SetParentAppWin(GetParentAppWin() ? GetParentAppWin() : this);
    // Both answers end in SlotClose, but stopping must come first, while the panel and its
    // recording button are still in use.
    connect(confirm, &ManualRecordConfirmWindow::SigStopManualRecording, this, [this] {
        SlotStopManualRecording();
        SlotClose();
    });
    connect(confirm, &ManualRecordConfirmWindow::SigKeepManualRecording, this, &PreviewPlayerWidget::SlotClose);
    OpenDesktopWinOver(confirm, this);
}

void PreviewPlayerWidget::SlotStopManualRecording()
{
    // State and right are tested again, since either may have changed while the question was open.
    if (m_pOsdPanel && m_pOsdPanel->IsBtnChecked(kBtnManualRecording) && HasAdvancedPriv(kManualRecordPriv))
        m_pOsdPanel->SetBtnChecked(kBtnManualRecording, false, false);
}

void PreviewPlayerWidget::KillTimers()
{
    if (m_nInfoTimerId)
        killTimer(m_nInfoTimerId);
    // Zero marks a timer as not running. Resetting it lets the destructor call this after
    // SlotClose without killing the same id twice.
    m_nInfoTimerId = 0;
    if (m_nPatrolTimerId)
        killTimer(m_nPatrolTimerId);
    m_nPatrolTimerId = 0;
}

void PreviewPlayerWidget::SlotClose()
{
    KillTimers();
    m_pTile->ClearMessage();
    if (m_RenderTypeConnection)
        disconnect(m_RenderTypeConnection);
    m_RenderTypeConnection = {};
    RegisterHwDecoding(false);
    m_pInfoBar->clear();
    m_pRightText->clear();
    if (m_pJoystickIcon)
        m_pJoystickIcon->hide();
    if (m_pPatrolBtn)
        m_pPatrolBtn->setChecked(false);
    // Comes last because WA_DeleteOnClose makes an accepted close delete the window.
    close();
}

// Window events --------------------------------------------------------------------------

void PreviewPlayerWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nInfoTimerId) {
        UpdateBitrateText();
        return;
    }
    // Qt timer ids are never 0, so a stopped patrol matches nothing and foreign timers go to the
    // base class.
    if (event->timerId() != m_nPatrolTimerId) {
        UlvoBaseWindow::timerEvent(event);
        return;
    }
    ++m_nPatrolIndex;
    // After the last preset the patrol ends and the camera returns to the first one. With three
    // presets the click runs 0, the ticks run 1 and 2, and the third tick stops the timer and runs
    // 0 again.
    if (m_nPatrolIndex >= m_nPresetCount) {
        if (m_pPatrolBtn)
            m_pPatrolBtn->setChecked(false);
        killTimer(m_nPatrolTimerId);
        m_nPatrolTimerId = 0;
        m_nPatrolIndex = 0;
    }
    emit SigExecPreset(m_nPatrolIndex);
}

void PreviewPlayerWidget::resizeEvent(QResizeEvent* event)
{
    // The button is 48 pixels wide, so 54 leaves a margin of 6 at the right and bottom edges.
    if (m_pPatrolBtn)
        m_pPatrolBtn->move(width() - 54, height() - 54);
    if (m_pJoystickIcon)
        m_pJoystickIcon->move(width() - 36, 68);
    UlvoBaseWindow::resizeEvent(event);
}

void PreviewPlayerWidget::showEvent(QShowEvent* event)
{
    // Stretches the right-hand label over the whole bar and fills it now, instead of waiting for
    // the first timer tick.
    m_pRightText->setGeometry(m_pInfoBar->rect());
    UpdateBitrateText();
    UlvoBaseWindow::showEvent(event);
}
