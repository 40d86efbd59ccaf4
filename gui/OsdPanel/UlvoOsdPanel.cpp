#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdBar.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/OsdPanel/UlvoOsdAbsPosProcessor.h"
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdDragMoveProcessor.h"
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "gui/OsdPanel/UlvoOsdZoomProcessor.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>

namespace {
const char* BoolText(bool value)
{
    return value ? "true" : "false";
}

// The tile frame sits above this library, so its signals and slots are reached by
// name; a tile kind without one of them simply gets no such connection.
void ConnectByName(QObject* sender, const char* signal, QObject* receiver, const char* slot,
                   Qt::ConnectionType type = Qt::AutoConnection)
{
    if (!sender || !receiver)
        return;
    const QByteArray sig = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray slt = QMetaObject::normalizedSignature(slot + 1);
    if (sender->metaObject()->indexOfSignal(sig) < 0 || receiver->metaObject()->indexOfMethod(slt) < 0)
        return;
    QObject::connect(sender, signal, receiver, slot, type);
}
} // namespace

UlvoOsdPanel::UlvoOsdPanel(QWidget* parent, const QList<int>& buttonTypes, const QList<int>& sliderKinds,
                           bool delayedPress)
    : QWidget(parent), m_ButtonTypes(buttonTypes), m_SliderKinds(sliderKinds), m_blDelayedPress(delayedPress)
{
    setCursor(GetAppCursor(CURSOR_ARROW));
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));

    m_pMouseArea = new QWidget(this);
    m_pMouseArea->setMouseTracking(true);
    m_pMouseArea->installEventFilter(this);
    m_pIconPanel = new UlvoOsdIconPanel(this);
    connect(this, &UlvoOsdPanel::SigIconVisible, m_pIconPanel, &UlvoOsdIconPanel::SetIconVisible);
    connect(this, &UlvoOsdPanel::SigReserveAnalyticsIconSlot, m_pIconPanel,
            &UlvoOsdIconPanel::SetReserveAnalyticsIconSlot);
    CreateBars();
    m_pZoomPanel = new UlvoOsdDigitalZoomPanel(m_pMouseArea);
    m_pZoomPanel->setMouseTracking(true);
    m_pFisheyePanel = new UlvoOsdFisheyePanel(this);
    connect(this, &UlvoOsdPanel::SigDragBegin, m_pFisheyePanel, &UlvoOsdFisheyePanel::SlotDewarpViewDragBegin,
            Qt::DirectConnection);
    connect(this, &UlvoOsdPanel::SigDragMove, m_pFisheyePanel, &UlvoOsdFisheyePanel::SlotUpdateFisheyeRegion,
            Qt::DirectConnection);
    connect(this, &UlvoOsdPanel::SigDragEnd, m_pFisheyePanel, &UlvoOsdFisheyePanel::SlotDewarpViewDragEnd,
            Qt::DirectConnection);
    connect(this, &UlvoOsdPanel::SigShowOsdFisheyePanel, m_pFisheyePanel, &UlvoOsdFisheyePanel::SlotShowPanel);
    connect(this, &UlvoOsdPanel::SigHideOsdFisheyePanel, m_pFisheyePanel, &UlvoOsdFisheyePanel::SlotHidePanel);
    connect(m_pFisheyePanel, &UlvoOsdFisheyePanel::SigRegionOsdDragged, this, &UlvoOsdPanel::SigRegionOsdDragged,
            Qt::DirectConnection);

    m_pDefaultProcessor = new UlvoOsdDefaultProcessor(this);
    m_pDefaultProcessor->SetNeeded(true);
    auto* zoom = new UlvoOsdZoomProcessor(this);
    auto* drag = new UlvoOsdDragMoveProcessor(this);
    auto* ptz = new UlvoOsdPtzProcessor(this, delayedPress);
    auto* abs = new UlvoOsdAbsPosProcessor(this, delayedPress);
    m_Processors[PROC_ZOOM] = zoom;
    m_Processors[PROC_DRAG_MOVE] = drag;
    m_Processors[PROC_PTZ] = ptz;
    m_Processors[PROC_ABS] = abs;
    connect(ptz, &UlvoOsdPtzProcessor::SigPtzRequest, this, &UlvoOsdPanel::SigPtzRequest);
    connect(ptz, &UlvoOsdPtzProcessor::SigAutoPanRequest, this, &UlvoOsdPanel::SigAutoPanRequest);
    connect(abs, &UlvoOsdAbsPosProcessor::SigAbsRequest, this, &UlvoOsdPanel::SigAbsRequest);

    SetEnabled(false, true);
    m_blFisheyeEnabled = false;
    emit SigHideOsdFisheyePanel();

    connect(this, &UlvoOsdPanel::SigResetPanel, this, [this] {
        if (m_pBtnPanel)
            m_pBtnPanel->ResetPanel();
    });
    connect(this, &UlvoOsdPanel::SigHideOsdBtnPanel, this, [this] {
        if (m_pBtnPanel)
            m_pBtnPanel->HidePanel();
    });
    connect(this, &UlvoOsdPanel::SigHideOsdTransBtnPanel, this, [this] {
        if (m_pTransBtnPanel)
            m_pTransBtnPanel->HidePanel();
    });
    connect(this, &UlvoOsdPanel::SigShowOsdBtnPanel, this, [this] {
        if (m_pBtnPanel)
            m_pBtnPanel->ShowPanel();
        if (m_blMouseAreaAlwaysEnabled && m_pTransBtnPanel)
            m_pTransBtnPanel->ShowPanel();
    });
    connect(m_pDefaultProcessor, &UlvoOsdDefaultProcessor::SigHideChildBtnPanel, this, [this] {
        if (m_pBtnPanel)
            m_pBtnPanel->HideChildPanel();
    });
    UlvoOsdButtonPanel* bar = m_pOwnBtnPanel;
    connect(bar, &UlvoOsdButtonPanel::SigSetChildBtnPanelVisible, m_pDefaultProcessor,
            &UlvoOsdDefaultProcessor::SlotSetChildBtnPanelVisible);
    connect(bar, &UlvoOsdButtonPanel::SigAbsPos, abs, &UlvoOsdAbsPosProcessor::SlotSetAbsMode);
    connect(bar, &UlvoOsdButtonPanel::SigDragZoom, m_pZoomPanel, &UlvoOsdDigitalZoomPanel::SlotEnableDragZoom);
    connect(m_pZoomPanel, &UlvoOsdDigitalZoomPanel::SigResetZoom, this, &UlvoOsdPanel::SlotResetDigitalZoom);
    connect(m_pZoomPanel, &UlvoOsdDigitalZoomPanel::SigBeginDragZoom, this, &UlvoOsdPanel::SlotUntoggleDragZoomBtn);
    connect(m_pZoomPanel, &UlvoOsdDigitalZoomPanel::SigBeginDragZoom, this, &UlvoOsdPanel::SlotHideBtnPanel);
    connect(m_pZoomPanel, &UlvoOsdDigitalZoomPanel::SigEndDragZoom, this, &UlvoOsdPanel::SlotShowBtnPanel);
}

void UlvoOsdPanel::CreateBars()
{
    m_pOwnBtnPanel = new UlvoOsdButtonPanel(this, &m_MediaInfo, m_ButtonTypes, m_SliderKinds);
    m_pOwnTransBtnPanel = new UlvoOsdButtonPanel(this, &m_MediaInfo, {BTN_TRANSACTION}, {});
    UlvoOsdButtonPanel* bar = m_pOwnBtnPanel;
    connect(bar, &UlvoOsdButtonPanel::SigPause, this, &UlvoOsdPanel::SigPause);
    connect(bar, &UlvoOsdButtonPanel::SigPlayback, this, &UlvoOsdPanel::SigPlayback);
    connect(bar, &UlvoOsdButtonPanel::SigCamEdit, this, &UlvoOsdPanel::SigCamEdit);
    connect(bar, &UlvoOsdButtonPanel::SigEmapEdit, this, &UlvoOsdPanel::SigEmapEdit);
    connect(bar, &UlvoOsdButtonPanel::SigMicrophone, this, &UlvoOsdPanel::SigMicrophone);
    connect(bar, &UlvoOsdButtonPanel::SigEnableAudio, this, &UlvoOsdPanel::SigEnableAudio);
    connect(bar, &UlvoOsdButtonPanel::SigVolumeChanged, this, &UlvoOsdPanel::SigVolumeChanged);
    connect(bar, &UlvoOsdButtonPanel::SigVolumeChanged, this, &UlvoOsdPanel::SlotSetMediaInfoVolume);
    connect(bar, &UlvoOsdButtonPanel::SigImgEnhance, this, &UlvoOsdPanel::SigImgEnhance);
    connect(bar, &UlvoOsdButtonPanel::SigStreamProfile, this, &UlvoOsdPanel::SigStreamProfile);
    connect(bar, &UlvoOsdButtonPanel::SigPtzHome, this, &UlvoOsdPanel::SlotPtzHome);
    connect(bar, &UlvoOsdButtonPanel::SigZoom, this, &UlvoOsdPanel::SigPtzZoomRequest);
    SetButtonBars(m_pOwnBtnPanel, m_pOwnTransBtnPanel);
}

void UlvoOsdPanel::ConnectPlayerToBars()
{
    QObject* player = m_PlayerObject;
    if (!player)
        return;
    ConnectByName(m_pZoomPanel, SIGNAL(SigDragZoom(QPoint, QPoint)), player, SLOT(SlotDragZoom(QPoint, QPoint)));
    ConnectByName(player, SIGNAL(SigAfterDigitalZoom(int)), m_pZoomPanel, SLOT(SlotShowHideResetBtn(int)));
    UlvoOsdButtonPanel* bar = m_pOwnBtnPanel;
    if (bar && m_pBtnPanel == bar && bar->IsNeeded()) {
        ConnectByName(bar, SIGNAL(SigSnapshot()), player, SLOT(SlotSnapshot()));
        ConnectByName(bar, SIGNAL(SigFixedAspectRatio(bool)), player, SLOT(SlotSetFixedAspectRatio(bool)));
        ConnectByName(bar, SIGNAL(SigTimestamp(bool)), player, SLOT(SlotSetTimestamp(bool)));
        ConnectByName(bar, SIGNAL(SigManualRecording(bool)), player, SLOT(SlotSendManualRecording()));
        // Both bars toggle the tile's transaction text.
        for (UlvoOsdButtonPanel* transBar : {bar, m_pOwnTransBtnPanel})
            ConnectByName(transBar, SIGNAL(SigShowTransaction(bool)), player, SLOT(SlotShowTransaction(bool)),
                          Qt::UniqueConnection);
    }
}

UlvoOsdPanel::~UlvoOsdPanel()
{
    // The processors are children and go with the overlay; none may be elected on the way.
    m_ProcessorList.clear();
    m_pCurrentProcessor = nullptr;
    // A bar hides its panels as it goes and would report that to the processors; it goes
    // while the overlay is still whole, with nobody listening.
    for (UlvoOsdButtonPanel* bar : {m_pOwnBtnPanel, m_pOwnTransBtnPanel}) {
        disconnect(bar, nullptr, nullptr, nullptr);
        delete bar;
    }
}

UlvoOsdPlayer* UlvoOsdPanel::GetPlayer() const
{
    return m_PlayerObject ? m_pPlayer : nullptr;
}

void UlvoOsdPanel::SetButtonBars(UlvoOsdBar* mainBar, UlvoOsdBar* transBar)
{
    m_pBtnPanel = mainBar;
    m_pTransBtnPanel = transBar;
    if (m_pTransBtnPanel)
        m_pTransBtnPanel->SetEnabled(false);
    UpdateControlPanelRect();
}

void UlvoOsdPanel::SetProcessor(ProcessorKind kind, UlvoOsdProcessorBase* processor)
{
    if (kind < 0 || kind >= PROC_KIND_COUNT)
        return;
    UlvoOsdProcessorBase* old = m_Processors[kind];
    if (old) {
        m_ProcessorList.removeAll(old);
        if (m_pCurrentProcessor == old)
            m_pCurrentProcessor = nullptr;
    }
    m_Processors[kind] = processor;
}

UlvoOsdProcessorBase* UlvoOsdPanel::GetProcessor(ProcessorKind kind) const
{
    return kind >= 0 && kind < PROC_KIND_COUNT ? m_Processors[kind] : nullptr;
}

void UlvoOsdPanel::ConfigOsdPanel(UlvoOsdPlayer* player, int featureMask)
{
    UlvoOsdPlayer* bound = GetPlayer();
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "OldPlayer=[%p] NewPlayer=[%p]",
             bound ? static_cast<void*>(bound->GetOsdPlayerObject()) : nullptr,
             player ? static_cast<void*>(player->GetOsdPlayerObject()) : nullptr);
    raise();
    if (player && player == bound && featureMask == m_nFeatureMask) {
        RefreshMediaInfo();
        SlotUpdateBtnPanel();
        return;
    }
    DetachPlayer();
    if (player) {
        m_pPlayer = player;
        m_PlayerObject = player->GetOsdPlayerObject();
        player->AttachOsdPanel(this);
        RefreshMediaInfo();
        SlotUpdateBtnPanel();
        if (m_PlayerObject)
            connect(m_PlayerObject, SIGNAL(SigPlayerMasked(bool)), this, SLOT(SlotPlayerMasked(bool)));
    }
    m_nFeatureMask = featureMask;
    m_pZoomPanel->SetPlayer(GetPlayer());
    m_pFisheyePanel->SetPlayer(GetPlayer());
    const bool buttons = featureMask & FEATURE_BUTTONS;
    if (m_pBtnPanel)
        m_pBtnPanel->SetNeeded(buttons);
    if (m_pTransBtnPanel)
        m_pTransBtnPanel->SetNeeded(buttons);
    m_blFisheyeNeeded = featureMask & FEATURE_FISHEYE;
    if (!m_blFisheyeNeeded)
        m_blFisheyeEnabled = false;
    m_pFisheyePanel->SetNeeded(m_blFisheyeNeeded);
    for (ProcessorKind kind : {PROC_PTZ, PROC_ABS}) {
        if (Processor(kind))
            Processor(kind)->SetNeeded(featureMask & FEATURE_PTZ);
    }
    if (Processor(PROC_ZOOM))
        Processor(PROC_ZOOM)->SetNeeded(featureMask & FEATURE_ZOOM);
    m_blIconsNeeded = featureMask & FEATURE_ICONS;
    m_pIconPanel->SetNeeded(m_blIconsNeeded);
    if (Processor(PROC_DRAG_MOVE))
        Processor(PROC_DRAG_MOVE)->SetNeeded(featureMask & FEATURE_DRAG_MOVE);
    ConnectPlayerToProcessors();
    ConnectPlayerToBars();
    connect(AppSignaler::Instance(), &AppSignaler::SigShowHwAccIcon, this, &UlvoOsdPanel::SlotShowHwAccIcon,
            Qt::UniqueConnection);
    m_pDefaultProcessor->SetIdleCursor(featureMask & FEATURE_DRAG_MOVE ? CURSOR_OPEN_HAND : CURSOR_ARROW);
    // The tile may have reported playing before its kind's parts were needed (a preview whose
    // stream starts at once): the overlay is enabled then, and so are the parts now needed.
    if (m_blMouseAreaEnabled)
        EnableParts(true);
}

void UlvoOsdPanel::ConnectPlayerToProcessors()
{
    QObject* player = m_PlayerObject;
    if (!player)
        return;
    if (auto* zoom = qobject_cast<UlvoOsdZoomProcessor*>(Processor(PROC_ZOOM)); zoom && zoom->IsNeeded()) {
        connect(zoom, &UlvoOsdZoomProcessor::SigZoomRequest, this, &UlvoOsdPanel::SlotAutoOpticalDigitalZoom,
                Qt::UniqueConnection);
        ConnectByName(zoom, SIGNAL(SigGragZoomRect(QPoint)), player, SLOT(SlotGragZoomRect(QPoint)));
        ConnectByName(player, SIGNAL(SigAfterDigitalZoom(int)), zoom, SLOT(SlotAfterDigitalZoom(int)));
    }
    if (auto* drag = qobject_cast<UlvoOsdDragMoveProcessor*>(Processor(PROC_DRAG_MOVE)); drag && drag->IsNeeded()) {
        ConnectByName(player, SIGNAL(SigDragMove()), player, SLOT(SlotUpdateDewarpView()),
                      Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        ConnectByName(drag, SIGNAL(SigDragMove(int, int)), player, SLOT(SlotDewarpViewDragMove(int, int)),
                      Qt::DirectConnection);
        ConnectByName(drag, SIGNAL(SigDragBegin()), player, SIGNAL(SigDragBegin()), Qt::DirectConnection);
        ConnectByName(drag, SIGNAL(SigDragEnd()), player, SIGNAL(SigDragEnd()), Qt::DirectConnection);
        connect(drag, &UlvoOsdDragMoveProcessor::SigDragBegin, this, &UlvoOsdPanel::SlotHideBtnPanel,
                Qt::UniqueConnection);
        connect(drag, &UlvoOsdDragMoveProcessor::SigDragEnd, this, &UlvoOsdPanel::SlotShowBtnPanel,
                Qt::UniqueConnection);
    }
}

void UlvoOsdPanel::DetachPlayer()
{
    emit SigResetPanel();
    if (m_PlayerObject) {
        disconnect(m_PlayerObject, nullptr, this, nullptr);
        disconnect(this, nullptr, m_PlayerObject, nullptr);
        if (m_PlayerObject->metaObject()->indexOfSlot("SlotUpdateDewarpView()") >= 0)
            disconnect(m_PlayerObject, SIGNAL(SigDragMove()), m_PlayerObject, SLOT(SlotUpdateDewarpView()));
        for (QObject* bar : {static_cast<QObject*>(m_pOwnBtnPanel), static_cast<QObject*>(m_pOwnTransBtnPanel),
                             static_cast<QObject*>(m_pZoomPanel)}) {
            disconnect(bar, nullptr, m_PlayerObject, nullptr);
            disconnect(m_PlayerObject, nullptr, bar, nullptr);
        }
        for (UlvoOsdProcessorBase* processor : m_Processors) {
            if (processor) {
                disconnect(processor, nullptr, m_PlayerObject, nullptr);
                disconnect(m_PlayerObject, nullptr, processor, nullptr);
            }
        }
    }
    disconnect(AppSignaler::Instance(), &AppSignaler::SigShowHwAccIcon, this, &UlvoOsdPanel::SlotShowHwAccIcon);
    m_pPlayer = nullptr;
    m_PlayerObject = nullptr;
}

void UlvoOsdPanel::RefreshMediaInfo()
{
    UlvoOsdPlayer* player = GetPlayer();
    if (player && player->GetOsdMediaInfo())
        m_MediaInfo = *player->GetOsdMediaInfo();
}

void UlvoOsdPanel::SetEnabled(bool blEnabled, bool blFromMask)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "Enabled [%d] From mask [%d]\n", blEnabled, blFromMask);
    if (blEnabled == m_blMouseAreaEnabled)
        return;
    if (blFromMask)
        m_blRequestedEnabled = blEnabled;
    UlvoOsdPlayer* player = GetPlayer();
    if (player && player->IsMasked() && blEnabled)
        return;
    SetMouseAreaEnabled(blEnabled);
    EnableParts(blEnabled);

    if (m_pCurrentProcessor && blEnabled)
        m_pDefaultProcessor->LoseControlRight();
    else
        m_pDefaultProcessor->TakeControlRight(false);
    DumpProcessorList();
    if (blEnabled && player) {
        SetOsdRect(player->GetOsdRect(this));
        raise();
    }
}

void UlvoOsdPanel::EnableParts(bool blEnabled)
{
    if (!blEnabled)
        EndGestures();
    EnableBtnPanel(blEnabled);
    const int ptzCap = m_MediaInfo.PtzCap;
    EnableProcessor(Processor(PROC_PTZ), blEnabled && (ptzCap & 3), true);
    EnableProcessor(m_pDefaultProcessor, true, false);
    EnableProcessor(Processor(PROC_ABS), blEnabled && (ptzCap & 16), false);
    if (Processor(PROC_ABS) && IsBtnChecked(BTN_ABS_POS))
        Processor(PROC_ABS)->TakeControlRight(true);
    EnableProcessor(Processor(PROC_ZOOM), blEnabled, false);
    EnableProcessor(Processor(PROC_DRAG_MOVE), blEnabled, false);
}

void UlvoOsdPanel::EnableProcessor(UlvoOsdProcessorBase* processor, bool enabled, bool atHead)
{
    if (!processor)
        return;
    processor->SetEnabled(enabled);
    if (!processor->IsEnabled())
        processor->EndGesture();
    if (!processor->IsEnabled() || m_ProcessorList.contains(processor))
        return;
    if (!atHead) {
        m_ProcessorList.append(processor);
        return;
    }
    // The PTZ processor leads the list, so a PTZ camera's picture steers the camera.
    processor->SetPtzSettings(m_MediaInfo);
    InsertToProcessorList(0, processor);
    processor->TakeControlRight(false);
}

void UlvoOsdPanel::SetMouseAreaEnabled(bool enabled)
{
    m_blMouseAreaEnabled = enabled;
    const bool wasEnabled = m_pMouseArea->isEnabled();
    const bool nowEnabled = enabled || m_blMouseAreaAlwaysEnabled;
    m_pMouseArea->setEnabled(nowEnabled);
    if (!wasEnabled && nowEnabled) {
        // A widget enabled again under a resting pointer gets no enter event; hiding and
        // showing it makes Qt deliver pointer events to it afresh.
        m_pMouseArea->removeEventFilter(this);
        m_pMouseArea->hide();
        m_pMouseArea->show();
        m_pMouseArea->installEventFilter(this);
    }
}

void UlvoOsdPanel::SetMouseAreaAlwaysEnabled(bool always)
{
    m_blMouseAreaAlwaysEnabled = always;
    SetMouseAreaEnabled(m_blMouseAreaEnabled);
}

void UlvoOsdPanel::SetAutoHideBtnPanel(bool autoHide)
{
    m_blAutoHide = autoHide;
    disconnect(m_AutoHideConnection);
    if (autoHide) {
        m_AutoHideTimer.setSingleShot(true);
        m_AutoHideTimer.setInterval(AUTO_HIDE_MS);
        m_AutoHideConnection = connect(&m_AutoHideTimer, &QTimer::timeout, this, &UlvoOsdPanel::SigHideOsdBtnPanel);
    }
}

void UlvoOsdPanel::SetOsdRect(const QRect& rect)
{
    setGeometry(rect);
    m_nLargeLayout = rect.width() >= LARGE_MIN_WIDTH && rect.height() >= LARGE_MIN_HEIGHT ? 1 : 0;
    m_pIconPanel->SetLarge(m_nLargeLayout);
    m_pIconPanel->UpdateGeometry(rect.size());
    UpdateControlPanelRect();
    m_pZoomPanel->SetSizeClass(m_nLargeLayout);
    m_pZoomPanel->SetArea(rect.size(), m_pBtnPanel ? m_pBtnPanel->GetBarWidget()->height() : 0);
}

void UlvoOsdPanel::UpdateControlPanelRect()
{
    for (UlvoOsdBar* bar : {m_pBtnPanel, m_pTransBtnPanel}) {
        if (bar)
            bar->SetBtnSize(m_nLargeLayout);
    }
    const bool mainOn = m_pBtnPanel && m_pBtnPanel->IsEnabled();
    const bool transOn = m_pTransBtnPanel && m_pTransBtnPanel->IsEnabled();
    const int mainHeight = mainOn ? m_pBtnPanel->GetPanelHeight() : 0;
    const int transHeight = transOn ? m_pTransBtnPanel->GetPanelHeight() : 0;
    const int w = width();
    const int h = height() - qMax(mainHeight, transHeight);
    if (m_pBtnPanel)
        m_pBtnPanel->GetBarWidget()->setGeometry(0, h, w, mainHeight);
    if (m_pTransBtnPanel)
        m_pTransBtnPanel->GetBarWidget()->setGeometry(0, h, w, transHeight);
    m_pMouseArea->setGeometry(0, 0, w, h);
    if (m_pSnapshotPanel && m_pSnapshotPanel->isVisible() && !m_pSnapshotPanel->IsAnimating()) {
        const UlvoOsdSnapshotPanel::SizeClass thumb = m_pSnapshotPanel->GetSizeClass();
        m_pSnapshotPanel->setGeometry(w - thumb.width - thumb.margin, thumb.margin, thumb.width, thumb.height);
        m_pSnapshotPanel->ApplyBtnSize();
        m_pSnapshotPanel->raise();
    }
    if (m_blFisheyeNeeded && m_blFisheyeEnabled)
        m_pFisheyePanel->setGeometry(0, 0, w, height());
    ULVO_LOG(
        DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG,
        "Width=[%d] Height=[%d] BtnPanelHeight=[%d] m_pBtnPanel=[%d] TransBtnPanelHeight=[%d] m_pTransBtnPanel=[%d]", w,
        h, mainHeight, mainOn, transHeight, transOn);
}

void UlvoOsdPanel::ClearPanel()
{
    EndGestures();
    m_ProcessorList.clear();
    m_blFisheyeEnabled = false;
    emit SigHideOsdFisheyePanel();
    for (int icon : m_VisibleIcons.values())
        SetIconVisible(icon, false);
    m_pIconPanel->Clear();
    m_pZoomPanel->SlotShowHideResetBtn(1);
    if (m_pSnapshotPanel) {
        m_pSnapshotPanel->deleteLater();
        m_pSnapshotPanel = nullptr;
    }
}

void UlvoOsdPanel::EnableBtnPanel(bool enable)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "m_pBtnPanel, SetEnabled(%s), Needed: %s",
             BoolText(enable), BoolText(m_pBtnPanel && m_pBtnPanel->IsNeeded()));
    if (m_pBtnPanel)
        m_pBtnPanel->SetEnabled(enable);
    UpdateControlPanelRect();
    if (!m_pBtnPanel || !m_pBtnPanel->IsEnabled())
        emit SigHideOsdBtnPanel();
}

void UlvoOsdPanel::EnableTransBtnPanel(bool enable)
{
    if (m_pTransBtnPanel)
        m_pTransBtnPanel->SetEnabled(enable);
    UpdateControlPanelRect();
    if (!m_pTransBtnPanel || !m_pTransBtnPanel->IsEnabled())
        emit SigHideOsdTransBtnPanel();
}

bool UlvoOsdPanel::IsBtnChecked(int buttonType) const
{
    return m_pBtnPanel && m_pBtnPanel->IsBtnChecked(buttonType);
}

void UlvoOsdPanel::SetBtnChecked(int buttonType, bool checked, bool silent)
{
    if (m_pBtnPanel)
        m_pBtnPanel->SetBtnChecked(buttonType, checked, silent);
    if (buttonType == BTN_TRANSACTION && m_pTransBtnPanel)
        m_pTransBtnPanel->SetBtnChecked(buttonType, checked, silent);
}

void UlvoOsdPanel::SetBtnVisible(int buttonType, bool visible)
{
    if (m_pBtnPanel)
        m_pBtnPanel->SetBtnVisible(buttonType, visible);
    if (buttonType == BTN_TRANSACTION && m_pTransBtnPanel)
        m_pTransBtnPanel->SetBtnVisible(buttonType, visible);
}

bool UlvoOsdPanel::IsChildBtnPanelVisible() const
{
    return m_pBtnPanel && m_pBtnPanel->IsChildPanelVisible();
}
