// The stream-profile and audio panels of the live-view window: both work on the focused
// tile. The audio widgets are driven by exactly one audio output at a time, the window's
// do-nothing output whenever the focused tile offers none.
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/Window/StreamInfoText.h"
#include "main/misc/PlayerController/MultiStreamController.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "lib/Text/TextLookup.h"
#include "lib/TwoWayAudio/AudioOutUIInfo.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/MediaView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Item data of the low-bandwidth entry. SlotUpdateStreamCmb finds the entry by this number, and
// choosing it passes the number on as the profile.
constexpr int PROFILE_LOW_BANDWIDTH = 3;
} // namespace

void LiveviewWidget::BuildStreamContent()
{
    auto* box = new QVBoxLayout(m_pStreamContent);
    box->setContentsMargins(0, 10, 0, 10);
    box->setSpacing(10);
    m_pStreamCombo->SetFixedWidth(176);
    m_pStreamLabel->setStyleSheet(QStringLiteral("QLabel{padding-left: 6}"));
    // Stays hidden until SlotUpdateStreamCmb has a stream with a known resolution to describe.
    m_pStreamLabel->hide();
    box->addWidget(m_pStreamCombo, 0, Qt::AlignHCenter);
    box->addWidget(m_pStreamLabel);
    // Filled before the signal is connected, so building the list cannot count as a choice of
    // profile.
    FillStreamCombo();
    connect(m_pStreamCombo, &UlvoTreeComboBox::SigActive, this, &LiveviewWidget::SlotStreamProfileChange);
}

// Enters only the fixed choices. Their item data 0, 1 and 2 are the profile numbers given to the
// stream controller; the low-bandwidth entry depends on the focused tile and is managed by
// SlotUpdateStreamCmb.
void LiveviewWidget::FillStreamCombo()
{
    const QSignalBlocker block(m_pStreamCombo);
    const QString fixed = QStringLiteral(" (") + GetText(1001) + QLatin1Char(')');
    m_pStreamCombo->Clear();
    m_pStreamCombo->AddItem(GetTextByKey(QStringLiteral("camera_by_camera_settings")), 0, false, true);
    m_pStreamCombo->AddSeparator();
    m_pStreamCombo->AddItem(GetTextByKey(QStringLiteral("camera_profile_high_quality")) + fixed, 1, false, true);
    m_pStreamCombo->AddItem(GetTextByKey(QStringLiteral("camera_profile_balanced")) + fixed, 2, false, true);
}

// Creates the button, level bar and slider that UpdateAudioPanel uses without null checks, so this
// has to run before it. The controls start disabled.
void LiveviewWidget::BuildAudioContent()
{
    auto* box = new QVBoxLayout(m_pAudioContent);
    box->setContentsMargins(0, 10, 0, 10);
    box->setSpacing(10);
    m_pAudioCombo->SetFixedWidth(176);
    box->addWidget(m_pAudioCombo, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(3);
    m_pAudioBtn = new UlvoAudioButton(m_pAudioContent);
    m_pAudioBtn->setFixedSize(32, 32);
    m_pAudioBtn->setFocusPolicy(Qt::NoFocus);
    m_pAudioBtn->setCheckable(true);
    m_pAudioBtn->setAutoRepeatInterval(100);
    m_pAudioBtn->setEnabled(false);
    m_pAudioBtn->setProperty("BtnState", 0);
    m_pAudioBar = new QProgressBar(m_pAudioContent);
    m_pAudioBar->setObjectName(QStringLiteral("AudioPulseBar"));
    m_pAudioBar->setFixedSize(136, 16);
    m_pAudioBar->setRange(0, 30);
    m_pAudioBar->setTextVisible(false);
    m_pAudioBar->setOrientation(Qt::Horizontal);
    UlvoDropShadowEffect::ApplyEffect(m_pAudioBar, 2, false);
    m_pAudioSlider = new QSlider(Qt::Horizontal, m_pAudioContent);
    m_pAudioSlider->setObjectName(QStringLiteral("AudioSliderBar"));
    m_pAudioSlider->setFixedSize(130, 18);
    m_pAudioSlider->setRange(0, 30);
    m_pAudioSlider->setTracking(true);
    m_pAudioSlider->setEnabled(false);
    // Level bar and slider sit side by side in the row with the same 0 to 30 range; the panel
    // starts, and is reset, with the bar visible and the slider hidden.
    m_pAudioSlider->hide();
    row->addWidget(m_pAudioBtn);
    row->addWidget(m_pAudioBar, 0, Qt::AlignVCenter);
    row->addWidget(m_pAudioSlider, 0, Qt::AlignVCenter);
    box->addLayout(row);
    // The window owns this output for its whole life, which makes it a valid fallback whenever a
    // player's output goes away.
    m_pNullAudioOut = new NullAudioOut(this);
    m_pCurrentAudioOut = m_pNullAudioOut;
}

void LiveviewWidget::FillAudioCombo()
{
    m_pAudioCombo->Clear();
    m_pAudioCombo->AddItem(GetText(282), 0, false, true);
    m_pAudioCombo->SetCurrentIndex(0, true);
}

// Returns null when no cell has the focus or the focused container is not a live tile; the cast
// also copes with a null container. Callers must check the result.
MultiStreamController* LiveviewWidget::FocusedStreamController() const
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size())
        return nullptr;
    // A sequence cell answers with the live tile of the camera it currently shows.
    auto* live = dynamic_cast<LiveviewView*>(m_Views[m_IdxFocus]->GetOsdContainer());
    return live ? live->GetStreamController() : nullptr;
}

void LiveviewWidget::SlotStreamProfileChange(int Idx)
{
    // Sequence cells are refused here even though FocusedStreamController could return a
    // controller for the camera they currently show.
    if (Idx < 0 || m_IdxFocus < 0 || m_IdxFocus >= m_Views.size() ||
        m_Views[m_IdxFocus]->GetItemType() == ChannelInfo::ITEM_GROUP)
        return;
    // Idx is a row of the chooser, while the controller expects the profile number stored as that
    // row's item data.
    const int profile = m_pStreamCombo->ItemData(Idx).toInt();
    if (MultiStreamController* controller = FocusedStreamController())
        controller->StartSecondStream(profile, false);
}

void LiveviewWidget::SlotUpdateStreamCmb()
{
    // The chooser is changed by code here; without the blocker, its signals could reach
    // SlotStreamProfileChange and request a stream as if the user had chosen it.
    const QSignalBlocker block(m_pStreamCombo);
    const int low = m_pStreamCombo->FindData(PROFILE_LOW_BANDWIDTH);
    MultiStreamController* controller = FocusedStreamController();
    if (!controller) {
        m_pStreamLabel->hide();
        m_pStreamContent->adjustSize();
        return;
    }
    // The low-bandwidth entry is brought in line before the selection, so a tile already on that
    // profile finds its row. Testing low as well keeps repeated calls from adding it twice.
    if (controller->HasThirdStream() && low < 0)
        m_pStreamCombo->AddItem(GetTextByKey(QStringLiteral("camera_profile_low_bandwidth")) + QStringLiteral(" (") +
                                    GetText(1001) + QLatin1Char(')'),
                                PROFILE_LOW_BANDWIDTH, false, true);
    else if (!controller->HasThirdStream() && low >= 0)
        m_pStreamCombo->RemoveItem(low);
    const int key = controller->GetCurrentKey();
    m_pStreamCombo->SelectByData(key, true);
    const StreamProfileInfo entry = controller->GetStreamEntry(key);
    // A width or height below 1 means the size is not known, and the label is hidden rather than
    // showing an empty resolution.
    if (entry.resolution.width() >= 1 && entry.resolution.height() >= 1) {
        m_pStreamLabel->setText(FormatStreamInfo(entry));
        m_pStreamLabel->show();
    } else {
        m_pStreamLabel->hide();
    }
    m_pStreamContent->adjustSize();
}

// Also vouches for the focus index: UpdateAudioPanel indexes m_Views only after this has returned
// true.
bool LiveviewWidget::IsFocusedAudioUsable() const
{
    return m_IdxFocus >= 0 && m_IdxFocus < m_Views.size() && m_FocusedChannel.CamStatus == 1;
}

// Binds the audio widgets to the focused tile's output or to the do-nothing one. With blReset the
// previous output is first stopped and detached; without it only the binding and the enabled
// states are refreshed.
void LiveviewWidget::UpdateAudioPanel(bool blReset)
{
    if (blReset) {
        if (m_pCurrentAudioOut)
            m_pCurrentAudioOut->StopAndReset();
        if (m_pCurrentAudioOut) {
            // Without these disconnects the previous output would go on reacting to the shared
            // chooser and button after another one has taken over.
            disconnect(m_pAudioCombo, nullptr, m_pCurrentAudioOut, nullptr);
            disconnect(m_pAudioBtn, nullptr, m_pCurrentAudioOut, nullptr);
        }
        m_pAudioBar->setValue(0);
        m_pAudioSlider->setValue(0);
        m_pAudioSlider->hide();
        m_pAudioBar->show();
        m_pAudioBtn->setEnabled(false);
        m_pAudioCombo->ClearSelection();
    }
    bool enabled = false;
    CMediaPlayer* player = nullptr;
    if (IsFocusedAudioUsable() && dynamic_cast<LiveviewView*>(m_Views[m_IdxFocus]->GetOsdContainer()))
        player = m_Views[m_IdxFocus]->GetPlayer();
    UlvoBaseAudioOut* output = player ? player->GetAudioOut() : nullptr;
    if (output) {
        if (m_pCurrentAudioOut != output) {
            m_pCurrentAudioOut = output;
            // Connected only when the output changes, and UniqueConnection prevents a second
            // connection when the focus returns to an output used before.
            connect(output, &QObject::destroyed, this, &LiveviewWidget::SlotAudioOutDestroyed, Qt::UniqueConnection);
        }
        LiveViewAudioUIInfo ui;
        ui.sourceBox = m_pAudioCombo;
        ui.button = m_pAudioBtn;
        ui.levelBar = m_pAudioBar;
        ui.progressSlider = m_pAudioSlider;
        // Called even if the output is unchanged, so it gets the ids of the focused camera on each
        // update.
        output->SetInfo(m_FocusedChannel.CamId, m_FocusedChannel.HBId, ui);
        enabled = m_FocusedChannel.blAudioOut && !IsSequenceContext();
        // An incapable button is disabled only while its BtnState is 0; in any other state it
        // stays clickable. The chooser below ignores this and follows enabled alone.
        const bool incapable =
            m_pAudioBtn->property("Incapable").toBool() && m_pAudioBtn->property("BtnState").toInt() == 0;
        m_pAudioBtn->setEnabled(enabled && !incapable);
    } else {
        m_pCurrentAudioOut = m_pNullAudioOut;
        // With no output to set the button's state, its incapable mark is derived here from
        // whether the device count is zero.
        m_pAudioBtn->SetIncapable(GetAudioDeviceCount(0) == 0);
        m_pAudioBtn->setEnabled(false);
    }
    m_pAudioCombo->setEnabled(enabled);
}

// Runs while the output is being destroyed, when only its QObject part remains. The object is
// therefore not touched, and the panel is put back on the window's own output so that later resets
// do not call into a dead one.
void LiveviewWidget::SlotAudioOutDestroyed(QObject* pObject)
{
    Q_UNUSED(pObject)
    m_pCurrentAudioOut = m_pNullAudioOut;
}
