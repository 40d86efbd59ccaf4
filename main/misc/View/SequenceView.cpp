/*
 * Cycles one inner tile through a camera group. Play and the timer's timeout both run
 * SlotPlayNextCam, which moves the index, hands that camera and its last known status to the inner
 * tile and restarts the timer. SetCamStatus stores what is reported for cameras that are not on
 * screen, so their status is at hand when their turn comes.
 */
#include "main/misc/View/SequenceView.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/LiveviewView.h"
#include "platform/D3d9Device.h"

#include <utility>

SequenceView::SequenceView(QWidget* parent, bool created) : QObject(nullptr)
{
    m_pInner = new LiveviewView(parent, created, true);
    Init();
}

SequenceView::SequenceView(MediaView* inner) : QObject(nullptr), m_pInner(inner)
{
    Init();
}

void SequenceView::Init()
{
    m_InnerGuard = m_pInner->GetWidget();
    m_CycleTimer.setSingleShot(true);
    connect(&m_CycleTimer, &QTimer::timeout, this, &SequenceView::SlotPlayNextCam);
    QObject* inner = m_pInner->GetWidget();
    // Connected by name because MediaView declares no signals. The widget must have signals of
    // exactly these signatures, which Qt checks only at run time.
    connect(inner, SIGNAL(SigEmapWaitIconHidden()), this, SIGNAL(SigEmapWaitIconHidden()));
    connect(inner, SIGNAL(SigPause(bool)), this, SIGNAL(SigPause(bool)));
    connect(inner, SIGNAL(SigUpdateItemAlert(DeviceIdentifier, int, int)), this,
            SIGNAL(SigUpdateItemAlert(DeviceIdentifier, int, int)));
    connect(inner, SIGNAL(SigCamConnReady()), this, SIGNAL(SigCamConnReady()));
    m_nCurrent = m_Channel.GroupCamList.size();
}

SequenceView::~SequenceView()
{
    // A sequence deleted without Release takes its inner tile with it.
    if (m_pInner && m_InnerGuard)
        delete m_InnerGuard.data();
}

void SequenceView::Release()
{
    m_CycleTimer.stop();
    if (m_pInner && m_InnerGuard)
        m_pInner->Release();
    // Keeps the destructor from deleting a tile that its own Release is already ending.
    m_pInner = nullptr;
    deleteLater();
}

void SequenceView::Clear()
{
    m_pInner->Clear();
    m_StatusMap.clear();
    m_CycleTimer.stop();
}

void SequenceView::SetViewInfo(const ChannelInfo& channel)
{
    m_Channel = channel;
    m_nCurrent = m_Channel.GroupCamList.size();
}

const ChannelInfo* SequenceView::CurrentCamera() const
{
    return m_nCurrent < m_Channel.GroupCamList.size() ? &m_Channel.GroupCamList[m_nCurrent] : nullptr;
}

// A camId of 0 stands for every camera of the group. Each status is stored, but only that of the
// shown camera reaches the inner tile.
void SequenceView::SetCamStatus(int status, int camId)
{
    QList<int> ids;
    if (camId != 0) {
        ids << camId;
    } else {
        // Read without a copy: the members are shared with the layout's records.
        for (const ChannelInfo& camera : std::as_const(m_Channel.GroupCamList))
            ids << camera.CamId;
    }
    const ChannelInfo* current = CurrentCamera();
    for (int id : ids) {
        m_StatusMap[id] = status;
        if (current && current->CamId == id)
            m_pInner->SetCamStatus(status, id);
    }
}

void SequenceView::SetAudioType(int type)
{
    const ChannelInfo* current = CurrentCamera();
    m_pInner->SetAudioType(current ? current->AudioType : type);
}

void SequenceView::ShowWaitIcon(bool show)
{
    QMetaObject::invokeMethod(m_pInner->GetWidget(), "SlotShowWaitIcon", Qt::QueuedConnection, Q_ARG(bool, show));
}

bool SequenceView::Pause()
{
    if (m_CycleTimer.isActive())
        m_CycleTimer.stop();
    else
        m_CycleTimer.start(IntervalMs());
    return m_pInner->Pause();
}

void SequenceView::Stop()
{
    m_CycleTimer.stop();
    m_pInner->Stop();
}

void SequenceView::SlotPlayNextCam()
{
    const int count = m_Channel.GroupCamList.size();
    // The end index wraps as well: with 3 cameras, 3 (none shown) and 2 both go to 0, while 0 goes
    // to 1.
    if (count > 0)
        m_nCurrent = m_nCurrent >= count - 1 ? 0 : m_nCurrent + 1;
    const ChannelInfo* camera = CurrentCamera();
    // Only an empty group gets here, and the timer is not started again for it.
    if (!camera) {
        m_pInner->ShowHint(7);
        return;
    }
    const int status = m_StatusMap.value(camera->CamId, -1);
    m_pInner->Stop();
    m_pInner->SetViewInfo(*camera);
    m_pInner->SetCamStatus(status, camera->CamId);
    SetAudioType(camera->AudioType);
    // A camera that is not connected is shown with its status but not played; the timer still
    // starts, so the cycle moves on past it.
    if (IsConnectedCamStatus(m_pInner->GetCamStatus(camera->CamId)))
        m_pInner->Play();
    // Emitted after the index has moved but before the timer restarts, so a directly connected
    // slot that runs on a timeout reads -1 from GetRemainingMs.
    emit SigCamChanged();
    m_CycleTimer.start(IntervalMs());
}

void SequenceView::UpdateHwDecodeLoad(bool add)
{
    HwLoadInfo load;
    load.supported = m_Channel.blHwAcc;
    m_Channel.GetMaxStreamLoad(&load.fps, &load.area);
    if (D3d9Device* device = D3d9Device::GetInstance())
        device->UpdateHwAccCnt(m_pInner->GetWidget(), &load, add);
}
