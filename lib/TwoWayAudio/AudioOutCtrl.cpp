#include "lib/TwoWayAudio/AudioOutCtrl.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/TwoWayAudio/AudioSourceInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/common_lib/src/Utilities.h"
#include "media/src/AudioIn.h"
#include <QAbstractSlider>
#include <QCursor>
#include <QDateTime>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QThread>
#include <QTimerEvent>
#include <atomic>
#include <memory>

namespace {
const QString kWebApi = QStringLiteral("/webapi/") + QString(55, QLatin1Char('_')) + QStringLiteral("entry.cgi");
const QString kAudioOutApi = QStringLiteral("ULVO.Tarnwatch.AudioOut");
constexpr int kMicrophoneTextId = 282;
constexpr int kPatternTickMs = 1000;
constexpr int kMicWatchMs = 2000;
constexpr int kUploadTimeoutSec = 5;
constexpr int kMaxLevel = 30;

bool HasAudioInput()
{
    return !GetAudioDeviceList(0).isEmpty();
}

Json::Value CamParams(int camId)
{
    Json::Value params(Json::objectValue);
    params["camId"] = camId;
    return params;
}
} // namespace

AudioOutCtrl::AudioOutCtrl(QObject* parent) : UlvoBaseAudioOut(parent)
{
    qRegisterMetaType<UlvoBaseAudioOut::MIC_STATE>("UlvoBaseAudioOut::MIC_STATE");
    qRegisterMetaType<AudioSourceInfo>("AudioSourceInfo");
    m_nMsgQueueKey = static_cast<int>(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFFLL));
}

AudioOutCtrl::~AudioOutCtrl()
{
    if (m_nCheckReqId)
        AbortReq(m_nCheckReqId);
    EndCapture();
    StopTimer(m_nMicWatchTimer);
    StopTimer(m_nPatternTimer);
    delete m_pClient;
}

QString AudioOutCtrl::MakeUploadPath(int camId, int hbId, int msgQueueKey)
{
    if (hbId == 0)
        return kWebApi +
               QStringLiteral(
                   "?api=ULVO.Tarnwatch.AudioOut&version=1&method=SetupChannel&camId=%1&msgQueueKey=%2&isLiveview=%3")
                   .arg(camId)
                   .arg(msgQueueKey)
                   .arg(QStringLiteral("true"));
    return kWebApi +
           QStringLiteral(
               "?api=ULVO.Tarnwatch.CMS&method=RedirectUpload&version=1&hbId=%1&isUpload=true&webAPI={\"api\":"
               "\"ULVO.Tarnwatch.AudioOut\",\"version\":1,\"method\":\"SetupChannel\",\"camId\":%2,"
               "\"msgQueueKey\":\"%3\",\"isLiveview\":\"%4\"}")
               .arg(hbId)
               .arg(camId)
               .arg(msgQueueKey)
               .arg(QStringLiteral("true"));
}

std::vector<AudioOutCtrl::SourceRow> AudioOutCtrl::DefaultSourceList()
{
    return {{GetText(kMicrophoneTextId), QVariant::fromValue(AudioSourceInfo{0, 0})},
            {QStringLiteral("---------------------------------"), QVariant::fromValue(AudioSourceInfo{-1, 0})}};
}

const std::vector<AudioOutCtrl::SourceRow>* AudioOutCtrl::GetSourceList(int hbId) const
{
    const auto it = m_SourceLists.find(hbId);
    return it == m_SourceLists.end() ? nullptr : &it->second;
}

// ---- Binding

void AudioOutCtrl::SetInfo(int camId, int hbId, QWidget* panel)
{
    m_nCamId = camId;
    m_nHbId = hbId;
    m_pOsdPanel = qobject_cast<UlvoOsdPanel*>(panel);
    if (!m_pOsdPanel)
        return;
    // An overlay offers the microphone only.
    m_blSrcMic = true;
    if (QSlider* meter = OverlayMicMeter())
        meter->setRange(0, kMaxLevel);
    if (QPushButton* button = OverlayMicButton())
        connect(button, &QAbstractButton::clicked, this, &AudioOutCtrl::SlotTwoWayAudioButtonClicked,
                Qt::UniqueConnection);
    m_blOsdSet = true;
}

void AudioOutCtrl::SetInfo(int camId, int hbId, LiveViewAudioUIInfo& ui)
{
    m_nCamId = camId;
    m_nHbId = hbId;
    m_pSrcBox = ui.sourceBox;
    m_pButton = ui.button;
    m_pLevelBar = ui.levelBar;
    m_pProgress = ui.progressSlider;
    m_blLiveViewSet = true;
    m_nLastIndex = -1;
    if (m_pSrcBox) {
        disconnect(m_pSrcBox, nullptr, this, nullptr);
        connect(m_pSrcBox, &UlvoTreeComboBox::SigActive, this, &AudioOutCtrl::SlotAudioSrcChanged);
    }
    if (m_SourceLists.count(m_nHbId)) {
        FillSourceBox();
        return;
    }
    m_SourceLists[m_nHbId] = DefaultSourceList();
    QueryAudioPattern();
}

void AudioOutCtrl::SetInfoAndStartTalk(int camId, int hbId, CamAppAudioUIInfo& ui)
{
    m_nCamId = camId;
    m_nHbId = hbId;
    m_pIndicator = ui.indicator;
    m_nIndicatorX = ui.x;
    m_nIndicatorY = ui.y;
    m_nIndicatorSize = ui.baseSize;
    m_blCamAppSet = true;
    m_blSrcMic = true; // the camera audio app talks only
    RestartTimer(m_nMicWatchTimer, kMicWatchMs);
    StartTalk();
}

QPushButton* AudioOutCtrl::OverlayMicButton() const
{
    UlvoOsdButtonPanel* bar = m_pOsdPanel ? m_pOsdPanel->GetButtonPanel() : nullptr;
    return bar ? bar->FindButton(UlvoOsdPanel::BTN_MICROPHONE) : nullptr;
}

QSlider* AudioOutCtrl::OverlayMicMeter() const
{
    UlvoOsdButtonPanel* bar = m_pOsdPanel ? m_pOsdPanel->GetButtonPanel() : nullptr;
    return bar ? bar->FindSlider(UlvoOsdButtonPanel::SLIDER_MICROPHONE) : nullptr;
}

// ---- Audio source list

void AudioOutCtrl::QueryAudioPattern()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("List"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &AudioOutCtrl::QueryAudioPatternDone));
}

void AudioOutCtrl::QueryAudioPatternDone(bool success, const Json::Value& data, const Json::Value&)
{
    if (!success || !data.isObject()) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Failed to query audio pattern.");
        return;
    }
    std::vector<SourceRow>& list = m_SourceLists[m_nHbId];
    list = DefaultSourceList();
    const Json::Value& patterns = data["audioPattern"];
    // A total beyond the list is read as the list's own length.
    const int total = patterns.isArray() ? qMin(GetJsonIntInRange(data, "total", 0), int(patterns.size())) : 0;
    for (int i = 0; i < total; ++i) {
        const Json::Value& item = patterns[Json::ArrayIndex(i)];
        if (!item.isObject())
            continue;
        QString name = QString::fromStdString(GetJsonString(item, "name", ""));
        if (GetJsonBool(item, "isDefault", false))
            name = GetAudioClipDisplayName(name);
        list.emplace_back(name, QVariant::fromValue(AudioSourceInfo{GetJsonIntInRange(item, "id", 0),
                                                                    GetJsonIntInRange(item, "length", 0)}));
    }
    FillSourceBox();
}

void AudioOutCtrl::FillSourceBox()
{
    const std::vector<SourceRow>* list = GetSourceList(m_nHbId);
    if (!m_blLiveViewSet || !m_pSrcBox || !list || list->empty())
        return;
    {
        const QSignalBlocker blocker(m_pSrcBox);
        m_pSrcBox->Clear();
        m_pSrcBox->AddItem(list->front().first, list->front().second, true, true);
        m_pSrcBox->SetDefaultIndex(0);
        m_pSrcBox->AddSeparator();
        for (size_t i = 2; i < list->size(); ++i)
            m_pSrcBox->AddItem((*list)[i].first, (*list)[i].second, true, true);
    }
    m_pSrcBox->SetCurrentIndex(0, false);
    if (m_pSrcBox)
        m_pSrcBox->Commit();
}

int AudioOutCtrl::CurrentSourceId(int* length) const
{
    const QVariant value = m_pSrcBox ? m_pSrcBox->CurrentData() : QVariant();
    if (!value.canConvert<AudioSourceInfo>()) {
        if (length)
            *length = 0;
        return -1;
    }
    const AudioSourceInfo info = value.value<AudioSourceInfo>();
    if (length)
        *length = info.length;
    return info.id;
}

void AudioOutCtrl::SlotAudioSrcChanged(int Index)
{
    if (!m_pSrcBox || !m_pButton || Index == m_nLastIndex)
        return;
    m_nLastIndex = Index;
    StopPlaying();
    m_pButton->setChecked(false);
    m_blSrcMic = CurrentSourceId(nullptr) == 0;
    disconnect(m_pButton, nullptr, this, nullptr);
    if (m_blSrcMic) {
        connect(m_pButton, &QAbstractButton::clicked, this, &AudioOutCtrl::SlotToggleTalk);
        m_pButton->SetBtnState(0);
        if (m_pLevelBar)
            m_pLevelBar->show();
        if (m_pProgress)
            m_pProgress->hide();
        if (!HasAudioInput()) {
            m_pButton->SetIncapable(true);
            m_pButton->setEnabled(false);
            return;
        }
    } else {
        connect(m_pButton, &QAbstractButton::clicked, this, &AudioOutCtrl::SlotToggleFilePlay);
        m_pButton->SetBtnState(1);
        if (m_pLevelBar)
            m_pLevelBar->hide();
        if (m_pProgress)
            m_pProgress->show();
    }
    StopTimer(m_nPatternTimer);
    m_pButton->setEnabled(true);
    m_pButton->SetIncapable(false);
}

// ---- Talking

void AudioOutCtrl::SlotToggleTalk()
{
    if (m_blActive)
        StopTalk();
    else
        StartTalk();
}

void AudioOutCtrl::SlotTwoWayAudioButtonClicked(bool blChecked)
{
    if (m_blSyncingOverlay)
        return;
    if (blChecked)
        StartTalk();
    else
        StopTalk();
}

void AudioOutCtrl::StartTalk()
{
    if (m_blLiveViewSet && m_pSrcBox) {
        if (m_blActive) {
            if (m_blSrcMic)
                return;
            // A pattern plays: the microphone row stops it, and the stop's reply checks
            // the output and starts talking.
            m_blStartMicAfterStop = true;
            m_pSrcBox->SetCurrentIndex(0, false);
            return;
        }
        // Nothing plays, so no stop reply will come: the check below is the only one and
        // nothing is left to start the microphone after a later stop.
        if (m_pSrcBox->CurrentIndex() != 0)
            m_pSrcBox->SetCurrentIndex(0, false);
    }
    CheckAndStartPlayingMIC();
}

void AudioOutCtrl::StopTalk()
{
    StopTimer(m_nMicWatchTimer);
    if (m_nCheckReqId) {
        // Released before the server answered: the answer must not start the microphone.
        AbortReq(m_nCheckReqId);
        m_nCheckReqId = 0;
    }
    SetTalking(false);
}

void AudioOutCtrl::CheckAndStartPlayingMIC()
{
    if (m_nCheckReqId)
        return; // one check per press
    const Json::Value params = CamParams(m_nCamId);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Send check mic web api, hb id = [%d], params = [%s]",
             m_nHbId, JsonToString(params, true).c_str());
    m_nCheckReqId = SendWebApi(kAudioOutApi, QStringLiteral("CheckOccupied"), 1, m_nHbId, params,
                               MakeCustomCallback(this, &AudioOutCtrl::CheckkMicOccupiedDone));
}

void AudioOutCtrl::CheckkMicOccupiedDone(bool success, const Json::Value& data, const Json::Value&)
{
    m_nCheckReqId = 0;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Check mic callback, success = [%d], response = [%s]",
             int(success), JsonToString(data, true).c_str());
    if (!success) {
        StopTimer(m_nMicWatchTimer);
        SyncOverlay();
        emit SigMicStateChanged(MIC_FAILED);
        return;
    }
    if (data.isObject() && GetJsonBool(data, "isOccupied", false)) {
        if (m_blLiveViewSet)
            SetButtonChecked(false);
        StopTimer(m_nMicWatchTimer);
        SyncOverlay();
        emit SigMicStateChanged(MIC_OCCUPIED);
        return;
    }
    SetTalking(true);
}

void AudioOutCtrl::SetTalking(bool on)
{
    if (on == m_blActive)
        return;
    DoAudioPulse(0);
    m_blActive = on;
    if (m_blActive && !HasAudioInput()) {
        emit SigMicStateChanged(MIC_FAILED);
        m_blActive = false;
    }
    if (m_blLiveViewSet)
        SetButtonChecked(m_blActive);
    SyncOverlay();
    if (!m_blActive) {
        EndCapture();
        return;
    }
    if (BuildConnection() != 0) {
        EndCapture();
        FailTalking();
        return;
    }
    StartCapture();
}

void AudioOutCtrl::FailTalking()
{
    // Without an upload nothing is heard at the camera: the control ends instead of
    // staying marked as talking.
    m_blActive = false;
    StopTimer(m_nMicWatchTimer);
    if (m_blLiveViewSet)
        SetButtonChecked(false);
    SyncOverlay();
    if (m_pIndicator)
        m_pIndicator->hide();
    emit SigMicStateChanged(MIC_FAILED);
}

void AudioOutCtrl::SyncOverlay()
{
    if (!m_blOsdSet || !m_pOsdPanel)
        return;
    QPushButton* button = OverlayMicButton();
    if (button && button->isChecked() != m_blActive) {
        // The click shows or hides the bar's level meter; it is no press of the operator.
        m_blSyncingOverlay = true;
        button->click();
        m_blSyncingOverlay = false;
    }
    if (!m_pOsdPanel)
        return;
    if (m_blActive) {
        QMetaObject::invokeMethod(m_pOsdPanel, "SigShowOsdBtnPanel");
    } else {
        const bool mouseOver =
            m_pOsdPanel->isVisible() && m_pOsdPanel->rect().contains(m_pOsdPanel->mapFromGlobal(QCursor::pos()));
        if (!mouseOver)
            QMetaObject::invokeMethod(m_pOsdPanel, "SigHideOsdBtnPanel");
    }
}

int AudioOutCtrl::BuildConnection()
{
    UrlInfo url;
    url.protocol = QStringLiteral("http");
    url.host = GetLoginHost();
    url.port = GetLoginPort();
    url.secure = IsRecServerHttps(0);
    url.path = MakeUploadPath(m_nCamId, m_nHbId, m_nMsgQueueKey);
    auto* client = new TqHttpClient(url, kUploadTimeoutSec, true);
    if (client->OpenRawDataUpload() != TqHttpClient::OK) {
        delete client;
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Open upload connection failed.");
        return -1;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "New connection: [%s] [%s]", qUtf8Printable(url.path),
             qUtf8Printable(url.host));
    delete m_pClient;
    m_pClient = client;
    return 0;
}

void AudioOutCtrl::StartCapture()
{
    EndCapture();
    RestartTimer(m_nMicWatchTimer, kMicWatchMs);
    m_pCaptureThread = new QThread(this);
    m_pAudioIn = new AudioIn;
    m_pAudioIn->SetSender(m_pClient);
    m_pClient->MoveToThread(m_pCaptureThread);
    m_pClient = nullptr; // the capture owns it from here
    m_pAudioIn->moveToThread(m_pCaptureThread);
    connect(m_pCaptureThread, &QThread::started, m_pAudioIn, &AudioIn::SlotStartReceiveAudioData);
    connect(m_pCaptureThread, &QThread::finished, m_pAudioIn, &AudioIn::SlotStopReceiveAudioData, Qt::DirectConnection);
    const int gen = ++m_nCaptureGen;
    connect(m_pAudioIn, &AudioIn::SigReBuildConnection, this, [this, gen] {
        if (gen == m_nCaptureGen && m_pCaptureThread)
            SlotReBuildConnection();
    });
    connect(m_pAudioIn, &AudioIn::SigDoAudioPulse, this, [this, gen](int volume) {
        if (gen == m_nCaptureGen && m_pCaptureThread)
            SlotDoAudioPulse(volume);
    });
    m_pCaptureThread->start(QThread::HighPriority);
    emit SigMicStateChanged(MIC_TALKING);
}

void AudioOutCtrl::EndCapture()
{
    if (!m_pCaptureThread)
        return;
    QThread* thread = m_pCaptureThread;
    AudioIn* in = m_pAudioIn;
    m_pCaptureThread = nullptr;
    m_pAudioIn = nullptr;
    disconnect(in, nullptr, this, nullptr);
    thread->quit();
    if (thread->wait(CAPTURE_STOP_WAIT_MS)) {
        delete in;
        delete thread;
        return;
    }
    // A write stuck on a stalled connection: the GUI does not wait for its timeout. The
    // thread cleans up after itself when it ends; whoever comes second does nothing.
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
             "Capture thread still busy after %d ms, left to end by itself", CAPTURE_STOP_WAIT_MS);
    thread->setParent(nullptr);
    auto done = std::make_shared<std::atomic<bool>>(false);
    connect(
        thread, &QThread::finished, thread,
        [thread, in, done] {
            if (done->exchange(true))
                return;
            delete in;
            thread->deleteLater();
        },
        Qt::DirectConnection);
    if (thread->wait(0) && !done->exchange(true)) {
        delete in;
        delete thread;
    }
}

void AudioOutCtrl::SlotReBuildConnection()
{
    EndCapture();
    if (!m_blActive)
        return;
    if (m_nRebuilds > 0) {
        // The new upload failed as well before it carried anything.
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Upload failed again, talking ends.");
        FailTalking();
        return;
    }
    ++m_nRebuilds;
    // One new upload for the one that failed its writes; talking goes on with it.
    m_blActive = false;
    SetTalking(true);
}

void AudioOutCtrl::SlotDoAudioPulse(int Volume)
{
    m_nRebuilds = 0; // the upload carries sound again
    DoAudioPulse(Volume);
}

void AudioOutCtrl::DoAudioPulse(int level)
{
    if (!m_blActive)
        return;
    if (m_blLiveViewSet) {
        if (m_pLevelBar && !m_pLevelBar->isHidden())
            m_pLevelBar->setValue(level);
        if (m_pProgress && !m_pProgress->isHidden())
            m_pProgress->setValue(level);
    }
    if (m_blOsdSet) {
        if (QSlider* meter = OverlayMicMeter())
            meter->setValue(level);
    }
    if (m_blCamAppSet && m_pIndicator) {
        if (level == 0) {
            m_pIndicator->hide();
            return;
        }
        const int grow = 3 * (level - 2);
        const int side = m_nIndicatorSize + grow;
        m_pIndicator->setStyleSheet(QStringLiteral("background-color: #2794e0; border-radius: %1;").arg(side / 2));
        m_pIndicator->setGeometry(m_nIndicatorX - grow / 2, m_nIndicatorY - grow / 2, side, side);
        m_pIndicator->show();
    }
}

// ---- Patterns

void AudioOutCtrl::SlotToggleFilePlay()
{
    if (m_blActive) {
        StopPattern();
        return;
    }
    SetButtonChecked(true);
    SetButtonState(2);
    m_blActive = true;
    Json::Value params = CamParams(m_nCamId);
    params["patternId"] = CurrentSourceId(nullptr);
    SendWebApi(kAudioOutApi, QStringLiteral("FileStart"), 1, m_nHbId, params,
               MakeCustomCallback(this, &AudioOutCtrl::StartPlayingFileDone));
}

void AudioOutCtrl::StartPlayingFileDone(bool success, const Json::Value&, const Json::Value&)
{
    if (!success) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Failed to start to play file.");
        m_blActive = false;
        SetButtonChecked(false);
        SetButtonState(1);
        StopTimer(m_nPatternTimer);
        return;
    }
    RestartTimer(m_nPatternTimer, kPatternTickMs);
    m_nPatternElapsed = 0;
    CurrentSourceId(&m_nPatternLength);
    SetButtonState(m_blSrcMic ? 0 : 2);
}

void AudioOutCtrl::PatternTick()
{
    if (!m_blActive) {
        StopTimer(m_nPatternTimer);
        return;
    }
    ++m_nPatternElapsed;
    // A pattern without a length shows as complete and ends at the next tick.
    DoAudioPulse(m_nPatternLength > 0 ? m_nPatternElapsed * kMaxLevel / m_nPatternLength : kMaxLevel);
    if (m_nPatternElapsed > m_nPatternLength)
        StopPattern();
}

void AudioOutCtrl::StopPattern()
{
    DoAudioPulse(0);
    m_blActive = false;
    SetButtonChecked(false);
    SetButtonState(1);
    StopTimer(m_nPatternTimer);
    SendWebApi(kAudioOutApi, QStringLiteral("Stop"), 1, m_nHbId, CamParams(m_nCamId),
               MakeCustomCallback(this, &AudioOutCtrl::StopPlayingFileDone));
}

void AudioOutCtrl::StopPlayingFileDone(bool success, const Json::Value&, const Json::Value&)
{
    if (!success)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "Failed to stop playing file.");
    SetButtonState(m_blSrcMic ? 0 : 1);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Start mic after stop = [%d]",
             int(m_blStartMicAfterStop));
    if (m_blStartMicAfterStop) {
        m_blStartMicAfterStop = false;
        CheckAndStartPlayingMIC();
    }
}

// ---- Stopping

void AudioOutCtrl::StopPlaying()
{
    if (m_nCheckReqId && !m_blActive) {
        AbortReq(m_nCheckReqId);
        m_nCheckReqId = 0;
    }
    if (!m_blActive)
        return;
    if (m_blSrcMic) {
        StopTimer(m_nMicWatchTimer);
        SetTalking(false);
    } else {
        StopPattern();
    }
}

void AudioOutCtrl::StopAndReset()
{
    m_blStartMicAfterStop = false;
    StopPlaying();
}

void AudioOutCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nPatternTimer) {
        PatternTick();
    } else if (event->timerId() == m_nMicWatchTimer) {
        // The watch only ends talking when the microphone goes away; it never starts the
        // microphone by itself (that needs the operator and the occupancy check).
        if (m_blActive && !HasAudioInput()) {
            StopTimer(m_nMicWatchTimer);
            SetTalking(false);
        }
    } else {
        UlvoBaseAudioOut::timerEvent(event);
    }
}

// ---- Small helpers

void AudioOutCtrl::SetButtonState(int state)
{
    if (m_pButton)
        m_pButton->SetBtnState(state);
}

void AudioOutCtrl::SetButtonChecked(bool checked)
{
    if (m_pButton)
        m_pButton->setChecked(checked);
}

void AudioOutCtrl::RestartTimer(int& id, int ms)
{
    StopTimer(id);
    id = startTimer(ms, Qt::CoarseTimer);
}

void AudioOutCtrl::StopTimer(int& id)
{
    if (id)
        killTimer(id);
    id = 0;
}
