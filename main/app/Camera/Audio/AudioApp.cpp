/*
 * Runs the window that talks through a camera and edits its output gain. Launch reuses or creates
 * a window, and Open shows it with its content hidden while Load asks the server. LoadDone fills
 * the widgets, decides between list and range input and starts the audio. SlotSave sends the
 * changes, and SaveDone takes them over as saved values and closes. The saved values are what
 * IsDirty compares against, and the closing paths end in SlotClose, which stops the audio first.
 */
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Audio/AudioSettingsReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "lib/TwoWayAudio/AudioOutUIInfo.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

const QString AudioApp::kKeptGain = QStringLiteral("--");

namespace {
const QString kAudioOutApi = QStringLiteral("ULVO.Tarnwatch.AudioOut");
constexpr int kLabelWidth = 136;
constexpr int kDigitsInput = 7;

// The list is built on first use. The guarded pointers turn null when a window is destroyed, so a
// stale entry cannot be dereferenced.
QList<QPointer<AudioApp>>& AudioWindows()
{
    static QList<QPointer<AudioApp>> windows;
    return windows;
}

// Hands the new label back through the reference, still without text; LoadDone sets it. The field
// is moved under the row, and the fixed label width lines up the fields of both rows.
QWidget* NewRow(QWidget* parent, QLabel*& label, QWidget* field)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(row);
    label->setFixedWidth(kLabelWidth);
    field->setParent(row);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(label);
    layout->addWidget(field);
    return row;
}

// Style sheet rules that select by object name are applied when a widget is polished, so a renamed
// widget keeps its old look until this is done.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

// Returns a snapshot of plain pointers, good for immediate use but not for keeping, since the
// windows delete themselves on close.
QList<AudioApp*> AudioApp::OpenWindows()
{
    QList<AudioApp*> out;
    for (const QPointer<AudioApp>& window : AudioWindows())
        if (window)
            out.append(window.data());
    return out;
}

// Returns the camera's window, or null when the limit is reached. The search comes before the
// limit test, so with five windows open a call for one of their cameras still raises it, and only
// a sixth camera is refused. A window that is already open keeps the server and name it was
// launched with.
AudioApp* AudioApp::Launch(QWidget* parent, int camId, int serverId, int camIdOnRecServer, const QString& name)
{
    const QList<AudioApp*> open = OpenWindows();
    for (AudioApp* window : open)
        if (window->GetCamId() == camId) {
            RaiseHostDesktopWin(window);
            return window;
        }
    if (open.size() >= MAX_WINDOWS) {
        QWidget* main = GetHostMainWidget();
        ShowMsgBox(main ? static_cast<QObject*>(main) : parent, TranslateTextKey("desktop_app_cnt_limit"),
                   MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* window = new AudioApp;
    // These are set before Open, because Load sends the camera id and the title contains the name.
    window->m_nCamId = camId;
    window->m_nServerId = serverId;
    window->m_nCamIdOnRecServer = camIdOnRecServer;
    window->m_strCamName = name;
    window->SetToolTipText(window->Title());
    window->m_pAudioOut->SetSrcMic(true);
    window->SetStickToWin(parent);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->Open();
    return window;
}

AudioApp::AudioApp() : UlvoWindow(Json::Value())
{
    // close() leads to deletion, so a pointer kept by a caller goes stale once the window is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(530, 400);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AddWindowFlags(0x02);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("TwoWayAudio")));
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("TwoWayAudio")),
                   TranslateTextKey("camera_two_way_audio"), false);
    // Creates the widgets that the connections below and SlotMicStateChanged use, so it has to run
    // before them.
    BuildContent();
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &AudioApp::SlotCheckClose);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &AudioApp::SlotSave);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &AudioApp::SlotCheckClose);
    connect(m_pKeepBox, &QAbstractButton::toggled, this, &AudioApp::SlotKeepSetting);
    connect(m_pGainEdit, &QLineEdit::editingFinished, this, &AudioApp::SlotGainRangeChanged);
    SetAudioOut(CreateAudioOut(this, true));
    SetTitle(Title());
    m_pKeepBox->SetElidedText(TranslateTextKey("camera_keep_original_camera_settings"));
    m_pMicLabel->setText(TranslateTextKey("audio_output_listening"));
    GetBottomBar()->RetranslateButtons();
    AudioWindows().append(this);
}

AudioApp::~AudioApp()
{
    // The guarded pointer to this object is still set here, because Qt clears it only in the base
    // destructors. The second call drops entries that have already gone null.
    AudioWindows().removeAll(QPointer<AudioApp>(this));
    AudioWindows().removeAll(QPointer<AudioApp>());
}

void AudioApp::SetAudioOut(UlvoBaseAudioOut* audioOut)
{
    // Setting the current output again must return here; going on would delete the object and then
    // use it.
    if (m_pAudioOut == audioOut)
        return;
    delete m_pAudioOut;
    m_pAudioOut = audioOut;
    // Null is accepted and leaves the window without an output, which is why SlotClose tests for
    // it.
    if (!m_pAudioOut)
        return;
    m_pAudioOut->setParent(this);
    connect(m_pAudioOut, &UlvoBaseAudioOut::SigMicStateChanged, this, &AudioApp::SlotMicStateChanged);
}

QString AudioApp::Title() const
{
    return TranslateTextKey("camera_two_way_audio") + QStringLiteral(" - ") + m_strCamName;
}

QString AudioApp::GetHelpPage()
{
    return GetHelpPageIdForApplication(CAMERA_APP_TYPE, QStringLiteral("AudioOutput"),
                                       QStringLiteral("two_way_audio.html"));
}

// Builds both gain rows at once, since which of them applies is known only after the reply. The
// microphone label and icon stand outside the layout at fixed places and stay hidden until a state
// arrives.
void AudioApp::BuildContent()
{
    m_pContent = new QWidget(this);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(0);
    m_pKeepBox = new UlvoCheckBox(m_pContent);
    m_pKeepBox->setObjectName(QStringLiteral("ChkBox"));
    column->addWidget(WrapWithInfoIcon(m_pKeepBox, TranslateTextKey("camera_confirm_device_setting"), true));
    m_pGainCombo = new UlvoComboBox(m_pContent);
    m_pListRow = NewRow(m_pContent, m_pListLabel, m_pGainCombo);
    m_pGainEdit = new UlvoLineEdit(m_pContent, kDigitsInput, false, -1, true);
    m_pGainEdit->SetErrorText(LINE_EDIT_OUT_OF_RANGE, TranslateTextKey("camera_alert_gain_range"));
    m_pRangeRow = NewRow(m_pContent, m_pRangeLabel, m_pGainEdit);
    column->addWidget(m_pListRow);
    column->addWidget(m_pRangeRow);
    column->addStretch();
    m_pMicLabel = new QLabel(m_pContent);
    m_pMicLabel->setWordWrap(true);
    m_pMicLabel->setGeometry(20, 120, 220, 170);
    m_pMicLabel->hide();
    m_pMicIcon = new QWidget(m_pContent);
    m_pMicIcon->setGeometry(313, 150, 80, 80);
    m_pMicIcon->hide();
    m_pIndicatorHost = new QWidget(m_pContent);
    m_pIndicatorHost->hide();
    AddContentWidget(m_pContent);
}

void AudioApp::Open()
{
    SetTitle(Title());
    // The content stays hidden until LoadDone, so defaults are not seen as the camera's settings
    // while the request runs.
    m_pContent->hide();
    show();
    Load();
}

void AudioApp::Load()
{
    GetBottomBar()->ShowStatusByCode(513);
    // Paired with SlotUnmask at the end of LoadDone, which is reached on success and on failure.
    SlotMask(false);
    Json::Value params(Json::objectValue);
    params["camId"] = m_nCamId;
    SendWebApi(kAudioOutApi, QStringLiteral("EnumSetting"), 1, 0, params,
               MakeCustomCallback(this, &AudioApp::LoadDone));
}

// Text that is no number, or lies outside the range, is replaced by the minimum: with a range of 0
// to 100, "42" stays, while "150" and an empty text give "0".
void AudioApp::ShowSavedGainInEdit()
{
    bool ok = false;
    const int gain = m_strSavedGain.toInt(&ok);
    m_pGainEdit->setText(ok && gain >= m_nGainMin && gain <= m_nGainMax ? m_strSavedGain : QString::number(m_nGainMin));
}

// A failed request and a malformed reply end the same way: no audio starts, OK is disabled and a
// warning is shown. The modes are cleared first so that such a reply leaves neither active.
void AudioApp::LoadDone(bool success, const Json::Value& data, const Json::Value& params)
{
    m_blListMode = false;
    m_blRangeMode = false;
    const AudioSettings settings = success ? ReadAudioSettings(data) : AudioSettings();
    if (!settings.valid) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR,
                 "Failed to validate audio app data: [%s], jsonParam: [%s]", JsonToString(data, true).c_str(),
                 JsonToString(params, true).c_str());
    } else {
        const bool keep = settings.keep;
        m_nGainMin = settings.gainMin;
        m_nGainMax = settings.gainMax;
        const QString gainText = TranslateTextKey("audio_output_audio_output_gain");
        // With a gain text of "Gain", a unit of "dB" gives "Gain(dB):" and an empty unit gives
        // "Gain:".
        const QString label = settings.unit.isEmpty() ? QStringLiteral("%1:").arg(gainText)
                                                      : QStringLiteral("%1(%2):").arg(gainText, settings.unit);
        m_blSavedKeep = keep;
        m_strSavedGain = settings.savedGain;
        {
            // Without the blocker, toggled would run SlotKeepSetting before the modes and texts
            // below are set.
            const QSignalBlocker quiet(m_pKeepBox);
            m_pKeepBox->setChecked(keep);
        }
        if (settings.listed) {
            m_pGainCombo->clear();
            for (const QString& gain : settings.gains)
                m_pGainCombo->AddItem(gain);
            m_pGainCombo->SetCurrentByText(m_strSavedGain, 0);
            m_pListLabel->setText(label);
            m_blListMode = true;
        }
        // A range of 0 to 0 stands for no range. This test is separate from the list's, so both
        // rows can be visible; CurrentGainText then reads the list.
        if (m_nGainMin != 0 || m_nGainMax != 0) {
            ShowSavedGainInEdit();
            m_pGainEdit->SetRange(m_nGainMin, m_nGainMax, true);
            m_pRangeLabel->setText(label);
            m_blRangeMode = true;
        }
        m_pListRow->setVisible(m_blListMode);
        m_pRangeRow->setVisible(m_blRangeMode);
        // Called by hand because the signal was blocked, and because setChecked emits nothing when
        // the state stays the same.
        SlotKeepSetting(keep);
        CamAppAudioUIInfo ui;
        ui.indicator = m_pIndicatorHost;
        // The same square as the microphone icon's in BuildContent; the two have to be changed
        // together.
        ui.x = 313;
        ui.y = 150;
        ui.baseSize = 80;
        // A camera with server id 0 goes by its own id, others by their id on the recording
        // server: camera 7 known there as 2 is passed as 2 together with that server's id.
        m_pAudioOut->SetInfoAndStartTalk(m_nServerId != 0 ? m_nCamIdOnRecServer : m_nCamId, m_nServerId, ui);
    }
    m_pContent->show();
    GetBottomBar()->ClearStatusAfter(0);
    // The boxes would show defaults as the camera's settings: OK saves nothing until read.
    m_blUnreadable = !settings.valid;
    GetButton(BOTTOM_BAR_OK)->setEnabled(settings.valid);
    if (!settings.valid)
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
    SlotUnmask();
}

// Switches the fields between the kept display and the saved gain. Clearing the box brings back
// the saved gain, not a value typed before it was ticked.
void AudioApp::SlotKeepSetting(bool blKeep)
{
    if (m_blListMode) {
        m_pGainCombo->setEnabled(!blKeep);
        if (blKeep)
            m_pGainCombo->ClearSelection();
        else
            m_pGainCombo->SetCurrentByText(m_strSavedGain, 0);
    }
    if (m_blRangeMode) {
        m_pGainEdit->setEnabled(!blKeep);
        if (blKeep)
            m_pGainEdit->setText(kKeptGain);
        else
            ShowSavedGainInEdit();
        // Judges the new text again, so an error mark from the previous text does not remain.
        SlotGainRangeChanged();
    }
}

void AudioApp::SlotGainRangeChanged()
{
    // While the setting is kept the field shows kKeptGain, which is no number, so it is declared
    // legal instead of being validated.
    if (m_pKeepBox->isChecked())
        m_pGainEdit->SetLegalWithToolTip(true, QString(), true);
    else
        m_pGainEdit->Validate();
    if (!m_pGainEdit->IsLegal())
        ShowWarningByCode(259, 5000);
}

// The list wins when both modes are on, and without a mode the text is empty. While the setting is
// kept this is only what the field displays, so callers look at the keep box first.
QString AudioApp::CurrentGainText() const
{
    if (m_blListMode)
        return m_pGainCombo->currentText();
    if (m_blRangeMode)
        return m_pGainEdit->text();
    return QString();
}

// A changed keep box counts by itself; if it is ticked as saved, the gain does not matter.
// Otherwise the texts are compared: with "5" saved, "5" is unchanged and "6" is dirty, while an
// empty text never is.
bool AudioApp::IsDirty()
{
    if (m_pKeepBox->isChecked() != m_blSavedKeep)
        return true;
    if (m_pKeepBox->isChecked())
        return false;
    const QString gain = CurrentGainText();
    return !gain.isEmpty() && gain != m_strSavedGain;
}

void AudioApp::SlotSave()
{
    // OK is disabled in this state, but the slot is public and can be called without the button.
    if (m_blUnreadable) {
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
        return;
    }
    if (m_blRangeMode && !m_pKeepBox->isChecked()) {
        // Validated here again, since the slot can run without the field having finished editing.
        m_pGainEdit->Validate();
        if (!m_pGainEdit->IsLegal()) {
            GetBottomBar()->ShowStatusByCode(259);
            return;
        }
    }
    // Nothing changed, so the window closes without a request.
    if (!IsDirty()) {
        SlotClose();
        return;
    }
    GetBottomBar()->ShowStatusByCode(514);
    Json::Value params(Json::objectValue);
    params["camId"] = m_nCamId;
    params["keepSetting"] = m_pKeepBox->isChecked();
    const QString gain = CurrentGainText();
    if (!m_pKeepBox->isChecked() && !gain.isEmpty())
        params["outputGain"] = gain.toStdString();
    // What was sent counts as saved only once the server has taken it.
    m_blPendingKeep = m_pKeepBox->isChecked();
    // A kept setting sends no gain, so the last saved one stays the reference.
    m_strPendingGain = m_pKeepBox->isChecked() ? m_strSavedGain : gain;
    SendWebApi(kAudioOutApi, QStringLiteral("SaveSetting"), 1, 0, params,
               MakeCustomCallback(this, &AudioApp::SaveDone));
}

// On failure the window stays open and the saved values are untouched, so the edits still count as
// dirty and can be sent again.
void AudioApp::SaveDone(bool success, const Json::Value& data, const Json::Value&)
{
    GetBottomBar()->ClearStatusAfter(0);
    if (success) {
        m_blSavedKeep = m_blPendingKeep;
        m_strSavedGain = m_strPendingGain;
        GetBottomBar()->ShowStatusByCode(1025);
        SlotClose();
        return;
    }
    ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void AudioApp::SlotCheckClose()
{
    if (!IsDirty()) {
        SlotClose();
        return;
    }
    // Only Yes closes; any other answer, or no box at all, leaves the window as it is.
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &AudioApp::SlotClose);
}

void AudioApp::SlotClose()
{
    // Has to come before close(), which may lead to the deletion of the window and its output.
    if (m_pAudioOut)
        m_pAudioOut->StopPlaying();
    close();
}

// Shows the state as text and icon. Occupied and failed share the disabled look and differ only in
// their text; a state not listed here leaves the display as it was.
void AudioApp::SlotMicStateChanged(UlvoBaseAudioOut::MIC_STATE State)
{
    QString text;
    QString labelName;
    QString iconName;
    switch (State) {
    case UlvoBaseAudioOut::MIC_TALKING:
        text = TranslateTextKey("audio_output_listening");
        labelName = QStringLiteral("LabelInputON");
        iconName = QStringLiteral("MicNormal");
        break;
    case UlvoBaseAudioOut::MIC_OCCUPIED:
        text = TranslateTextKey("audio_output_occupied");
        labelName = QStringLiteral("LabelInputOFF");
        iconName = QStringLiteral("MicDisabled");
        break;
    case UlvoBaseAudioOut::MIC_FAILED:
        text = TranslateTextKey("audio_output_check_mic_plug_correct");
        labelName = QStringLiteral("LabelInputOFF");
        iconName = QStringLiteral("MicDisabled");
        break;
    default:
        return;
    }
    // The font's own line height: a tighter one set the lines of a longer state over each
    // other, and a bare number is read as that many lines.
    m_pMicLabel->setText(text);
    // The names have to be set before Repolish below, which applies the style that belongs to
    // them.
    m_pMicLabel->setObjectName(labelName);
    m_pMicIcon->setObjectName(QStringLiteral("AudioIcon_") + iconName);
    for (QWidget* widget : {static_cast<QWidget*>(m_pMicLabel), m_pMicIcon}) {
        widget->show();
        widget->raise();
        Repolish(widget);
    }
}
