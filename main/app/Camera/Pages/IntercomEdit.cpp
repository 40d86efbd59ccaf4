/*
 * Builds the intercom settings form, records its widget values in state hashes and previews an
 * audio pattern. InitUI creates the widgets and then asks a lister for the patterns. The answer
 * arrives in SlotAudioPatternListed, which fills the combo box, lets an editor command select the
 * stored entry and takes the baseline that IsDirty compares against. The widget pointers are null
 * until InitUI has run, so methods such as GetEditor and SaveState test blInited first. Switching
 * the notification off and on carries the duration through currentState. Playback uses one shared
 * player, so the page listens to its stop signal just for its own run.
 */
#include "main/app/Camera/Pages/IntercomEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/app/Camera/WebApi/AudioPatternLister.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The level is prefixed with DebugLogger::, so callers pass the bare name, as in ICM_LOG(LOG_WARN,
// ...).
#define ICM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

const QString IntercomEdit::kNoDuration = QStringLiteral("--");

namespace {
constexpr int kDigitsInput = 7;
constexpr int kSecondsMaxLength = 5;
// The selectors depend on the object names set in InitUI, so renaming a widget there drops its
// style. The checked rules swap the play icon for the stop icon, which makes the button's checked
// state the visible sign of playback.
const QString kStyle =
    QStringLiteral("IntercomEdit QPushButton#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_play_normal.png) no-repeat center;}"
                   "IntercomEdit QPushButton:hover:!pressed#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_play_hover.png) no-repeat center;}"
                   "IntercomEdit QPushButton:pressed#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_play_pressed.png) no-repeat center;}"
                   "IntercomEdit QPushButton:checked#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_stop_normal.png) no-repeat center;}"
                   "IntercomEdit QPushButton:checked:hover:!pressed#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_stop_hover.png) no-repeat center;}"
                   "IntercomEdit QPushButton:checked:pressed#PlayAudioButton{border: none; background: "
                   "url(:/gui/images/%x/Audio/icon_btn_mini_stop_pressed.png) no-repeat center;}"
                   "IntercomEdit QLabel#AudioPatternLabel{padding-left: 23px;}"
                   "IntercomEdit QLabel#AudioDurationLabel{padding-left: 23px;}");

QString ColonLabel(const char* key)
{
    return QStringLiteral("%1:").arg(TranslateTextKey(key));
}

// Both texts go in with one arg() call, so a percent marker inside the first translation is not
// replaced by the second. With "%1(%2):" and the texts A and B the result is "A(B):".
QString SecondsLabel(const char* format, const char* key)
{
    return QString::fromLatin1(format).arg(TranslateTextKey(key), TranslateTextKey("tq_common_common_second"));
}
} // namespace

// The cast leaves `editor` null when the parent is no camera editor. The code that uses it checks
// for that, and SetCameraEdit can supply one later.
IntercomEdit::IntercomEdit(QWidget* parent) : CamEditTab(parent), editor(dynamic_cast<AbstractCameraEdit*>(parent))
{
    setStyleSheet(ScalePath(kStyle));
}

UlvoLabel* IntercomEdit::NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new UlvoLabel(parent);
    label->SetElidedText(text);
    return label;
}

// The lower bound is fixed at 1 and the caller picks the upper one: 1000 for the unlock time, 60
// for the pattern duration.
UlvoLineEdit* IntercomEdit::NewSecondsEdit(QWidget* parent, int max)
{
    auto* edit = new UlvoLineEdit(parent, kDigitsInput, false, kSecondsMaxLength, true);
    edit->SetRange(1, max, true);
    return edit;
}

// Hands back two things: the field set as the result and the grid through `grid`. The grid is
// installed on the content widget, so callers get that widget from grid->parentWidget(), fill it,
// and attach it to the set at the end of InitUI.
UlvoFieldSet* IntercomEdit::NewFieldSet(const char* titleKey, QGridLayout*& grid)
{
    auto* set = new UlvoFieldSet(content);
    set->SetTitle(TranslateTextKey(titleKey));
    auto* c = new QWidget(set);
    grid = new QGridLayout(c);
    InitFieldStyle(grid, c, 260, 220);
    return set;
}

// Runs its body once; a second call returns at the flag. The widgets are built and connected
// first, then the page is announced, and the pattern list is requested last.
void IntercomEdit::InitUI()
{
    if (blInited)
        return;
    // This comes before the field sets because NewFieldSet makes `content` their parent.
    QVBoxLayout* column = BuildScrollContent(content);

    QGridLayout* wires = nullptr;
    fieldSets[0] = NewFieldSet("camera_intercom_connected_wires", wires);
    QWidget* c0 = wires->parentWidget();
    doorLockLabel = NewLabel(ColonLabel("camera_intercom_door_lock"), c0);
    doorbellLabel = NewLabel(ColonLabel("camera_intercom_doorbell"), c0);
    rexLabel = NewLabel(ColonLabel("camera_intercom_rex_button"), c0);
    doorLock = new UlvoComboBox(c0);
    doorbell = new UlvoComboBox(c0);
    rexButton = new UlvoComboBox(c0);
    // The position in this list is also the grid row, so reordering the entries reorders the form.
    const QList<QPair<UlvoLabel*, QWidget*>> wireRows = {
        {doorLockLabel, doorLock}, {doorbellLabel, doorbell}, {rexLabel, rexButton}};
    for (int row = 0; row < wireRows.size(); ++row) {
        wires->addWidget(wireRows.at(row).first, row, 0);
        wires->addWidget(wireRows.at(row).second, row, 1);
    }

    QGridLayout* access = nullptr;
    fieldSets[1] = NewFieldSet("camera_intercom_door_access", access);
    QWidget* c1 = access->parentWidget();
    unlockLabel = NewLabel(SecondsLabel("%1 (%2):", "axis_access_controller_access_time"), c1);
    unlockTime = NewSecondsEdit(c1, 1000);
    // A whole number without leading zeros, checked over the whole text.
    unlockTime->AddValidator(
        new UlvoRegularExpressionValidator(QStringLiteral("^[1-9][0-9]*$"), QString(), unlockTime));
    unlockTime->setText(QStringLiteral("0"));
    access->addWidget(unlockLabel, 0, 0);
    access->addWidget(unlockTime, 0, 1);

    QGridLayout* notify = nullptr;
    fieldSets[2] = NewFieldSet("tq_common_tq_settings", notify);
    QWidget* c2 = notify->parentWidget();
    callingNotify = new UlvoCheckBox(TranslateTextKey("camera_enable_doorbell_audio"), c2);
    patternLabel = NewLabel(ColonLabel("camera_audio_pattern"), c2);
    patternLabel->setObjectName(QStringLiteral("AudioPatternLabel"));
    patternCombo = new UlvoWidgetCombo(c2, 0);
    playButton = new QPushButton(c2);
    playButton->setObjectName(QStringLiteral("PlayAudioButton"));
    playButton->setCheckable(true);
    playButton->setFixedSize(32, 32);
    durationLabel = NewLabel(SecondsLabel("%1(%2):", "audio_pattern_duration"), c2);
    durationLabel->setObjectName(QStringLiteral("AudioDurationLabel"));
    duration = NewSecondsEdit(c2, 60);
    notify->addWidget(callingNotify, 0, 0, 1, 3);
    notify->addWidget(patternLabel, 1, 0);
    notify->addWidget(patternCombo, 1, 1);
    notify->addWidget(playButton, 1, 2, Qt::AlignLeft);
    notify->addWidget(durationLabel, 2, 0);
    notify->addWidget(duration, 2, 1);
    // These starting values are set before toggled is connected below, so SlotDesktopNotifyToggled
    // does not run on a half-built page.
    callingNotify->setChecked(false);
    patternCombo->setEnabled(false);
    duration->setEnabled(false);

    // The set numbers match the ones SetEditorVisible passes to RefitFieldSet: 0 for the wires, 1
    // for the door access, 2 for the notification.
    for (int set = 0; set < 3; ++set) {
        fieldContents[set] = set == 0 ? c0 : set == 1 ? c1 : c2;
        fieldSets[set]->SetContentWidget(fieldContents[set]);
        connect(fieldSets[set], &UlvoPanel::SigSizeChanged, this, &IntercomEdit::SlotFieldSetSizeChanged);
        column->addWidget(fieldSets[set]);
    }
    column->addStretch();
    connect(callingNotify, &QAbstractButton::toggled, this, &IntercomEdit::SlotDesktopNotifyToggled);
    connect(playButton, &QAbstractButton::clicked, this, &IntercomEdit::SlotPlayClicked);
    // The flag is set before the signal so that a receiver calling GetEditor from its handler gets
    // the widgets instead of null.
    blInited = true;
    emit SigUIInited();

    // One lister serves the page for its whole life and is its child. Without an editor the
    // request goes out with the id 0.
    if (!lister) {
        lister = new AudioPatternLister(this, editor ? editor->GetHbId() : 0);
        connect(lister, &AudioPatternLister::SigListed, this, &IntercomEdit::SlotAudioPatternListed);
        lister->List();
    }
}

// Returns null both before InitUI and for an unknown index, so callers must test the result; just
// the unknown index is logged.
QWidget* IntercomEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_DOOR_LOCK:
        return doorLock;
    case INDEX_DOORBELL:
        return doorbell;
    case INDEX_REX_BUTTON:
        return rexButton;
    case INDEX_UNLOCK_TIME:
        return unlockTime;
    case INDEX_CALLING_NOTIFY:
        return callingNotify;
    case INDEX_AUDIO_PATTERN:
        return patternCombo;
    case INDEX_PATTERN_DURATION:
        return duration;
    default:
        ICM_LOG(LOG_WARN, "Intercom edit get editer unhandled index = [%d]", index);
        return nullptr;
    }
}

// A row is hidden together with its label, and `set` names the field set that has to be fitted
// again afterwards. A call made before InitUI is dropped, not remembered.
void IntercomEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    int set = 0;
    switch (index) {
    case INDEX_DOOR_LOCK:
        row = {doorLockLabel, doorLock};
        break;
    case INDEX_DOORBELL:
        row = {doorbellLabel, doorbell};
        break;
    case INDEX_REX_BUTTON:
        row = {rexLabel, rexButton};
        break;
    case INDEX_UNLOCK_TIME:
        row = {unlockLabel, unlockTime}, set = 1;
        break;
    case INDEX_CALLING_NOTIFY:
        row = {callingNotify}, set = 2;
        break;
    case INDEX_AUDIO_PATTERN:
        row = {patternLabel, patternCombo}, set = 2;
        break;
    case INDEX_PATTERN_DURATION:
        row = {durationLabel, duration}, set = 2;
        break;
    default:
        ICM_LOG(LOG_WARN, "Intercom edit set editer visible = [%d], unhandled index = [%d]", int(visible), index);
        return;
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
    RefitFieldSet(set);
}

// The content widget takes the size of its visible rows first, then the field set updates its
// geometry around it. `set` must be 0 to 2, as it indexes the arrays unchecked.
void IntercomEdit::RefitFieldSet(int set)
{
    fieldContents[set]->adjustSize();
    fieldSets[set]->UpdateContentGeometry();
}

// Before InitUI there is no field to check, so the answer is LINE_EDIT_OK.
int IntercomEdit::Validate()
{
    return blInited ? unlockTime->Validate() : LINE_EDIT_OK;
}

bool IntercomEdit::IsLocked()
{
    return blInited && Validate() != LINE_EDIT_OK;
}

// Writes into the given hash without clearing it, so a key that is skipped keeps its earlier
// value. The duration relies on this.
void IntercomEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    state.insert(QStringLiteral("doorLock"), doorLock->GetCurrentData(QVariant()));
    state.insert(QStringLiteral("doorbell"), doorbell->GetCurrentData(QVariant()));
    state.insert(QStringLiteral("rexButton"), rexButton->GetCurrentData(QVariant()));
    state.insert(QStringLiteral("acsDuration"), unlockTime->text());
    state.insert(QStringLiteral("enableCallingNotify"), callingNotify->isChecked());
    // The combo box is read by its shown text, which is then looked up among the listed patterns.
    // An empty combo box or a text that matches none gives 0, the same id the "none" entry is
    // added with.
    const QString shown = patternCombo->GetText(patternCombo->GetCurrentIndex());
    int patternId = 0;
    for (const AudioPatternData& pattern : patterns)
        if (!shown.isEmpty() && pattern.displayName == shown) {
            patternId = pattern.id;
            break;
        }
    state.insert(QStringLiteral("callingNotifyAudioPatternId"), patternId);
    // While the notification is off the field shows "--": the last duration stays recorded.
    if (duration->text() != kNoDuration)
        state.insert(QStringLiteral("callingNotifyAudioDuration"), duration->text());
}

void IntercomEdit::SaveCurrentState()
{
    SaveState(currentState);
}

// Both hashes are filled from the same widgets, so the comparison right after should find no
// difference. If it does, the error is logged and the baseline stays.
void IntercomEdit::SaveOriginalState()
{
    SaveCurrentState();
    SaveState(originalState);
    if (IsDirty())
        ICM_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}

// Asking has a side effect: currentState is recorded afresh from the widgets, which also moves the
// value RevertEditor returns to.
bool IntercomEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveCurrentState();
    bool dirty = false;
    for (const char* key : {"doorLock", "doorbell", "rexButton"})
        dirty |= CompareStateInt(QString::fromLatin1(key));
    dirty |= CompareStateString(QStringLiteral("acsDuration"));
    dirty |= CompareStateBool(QStringLiteral("enableCallingNotify"));
    if (callingNotify->isChecked()) {
        dirty |= CompareStateInt(QStringLiteral("callingNotifyAudioPatternId"));
        dirty |= CompareStateInt(QStringLiteral("callingNotifyAudioDuration"));
    }
    return dirty;
}

// Reads currentState, not originalState, so it does not undo an edit that SaveCurrentState or
// IsDirty has already recorded. With nothing recorded yet the field becomes empty.
void IntercomEdit::RevertEditor(int index)
{
    if (index != INDEX_PATTERN_DURATION) {
        ICM_LOG(LOG_ERROR, "Unhandled index for revert in intercom edit [%d]", index);
        return;
    }
    if (blInited)
        duration->setText(currentState.value(QStringLiteral("callingNotifyAudioDuration")).toString());
}

// Forwards mouse presses to the pattern combo's menu, if there is one; other events are ignored
// here.
void IntercomEdit::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (blInited && event && event->type() == QEvent::MouseButtonPress && patternCombo->GetMenu())
        patternCombo->GetMenu()->OnQEvent(watched, event);
}

// With 15 in the field, switching off records "15" and shows "--"; switching on again writes "15"
// back.
void IntercomEdit::SlotDesktopNotifyToggled(bool blChecked)
{
    patternCombo->setEnabled(blChecked);
    duration->setEnabled(blChecked);
    playButton->setEnabled(blChecked);
    if (blChecked) {
        RevertEditor(INDEX_PATTERN_DURATION);
        return;
    }
    // The record must be taken before the field is overwritten, otherwise a duration typed since
    // the last record would be lost.
    SaveCurrentState();
    duration->setText(kNoDuration);
}

// Ends with SigAudioPatternsListed on success and on failure alike, so a waiting receiver is
// released either way.
void IntercomEdit::SlotAudioPatternListed(const QString& strErrorMessage, QList<AudioPatternData> PatternList)
{
    // On an error the combo box, `patterns` and the recorded states are left as they were.
    if (!strErrorMessage.isEmpty()) {
        ShowMsgBox(this, strErrorMessage, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        emit SigAudioPatternsListed();
        return;
    }
    // The full list is kept, including patterns that get no entry below, since the lookups by
    // display name search it.
    patterns = PatternList;
    patternCombo->Clear();
    patternCombo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, TranslateTextKey("tq_common_common_none"), 0, true);
    patternCombo->AddSeparator();
    // Only the server's own patterns can notify a call.
    for (const AudioPatternData& pattern : patterns)
        if (pattern.isDefault)
            patternCombo->AddWidget(UlvoWidgetCombo::ENTRY_PUSH_BUTTON, pattern.displayName, pattern.id, true);
    // Now that the entries exist, the stored pattern can be selected.
    if (editor) {
        // Commands still queued in the editor are dropped first, so this run executes just the
        // selection.
        editor->ClearCmds();
        if (AbstractCamEditCmd* select = CreateCamEditCmd("CmdIntercomSelect", -1))
            editor->AddCmd(select);
        editor->ExecuteCmds();
    }
    // The baseline is taken after the selection. Taken earlier, it would hold the id from before
    // the entries existed, and the stored pattern would then look like a change by the user.
    SaveOriginalState();
    emit SigAudioPatternsListed();
}

// Returns a default-constructed entry when no display name matches, as for "none". The caller must
// check IsValid before using it.
AudioPatternData IntercomEdit::FindShownPattern() const
{
    const QString shown = patternCombo->GetText(patternCombo->GetCurrentIndex());
    for (const AudioPatternData& pattern : patterns)
        if (pattern.displayName == shown)
            return pattern;
    return AudioPatternData();
}

// The button is checkable, so Qt has already flipped it when clicked arrives: checked means start,
// unchecked means stop.
void IntercomEdit::SlotPlayClicked()
{
    const AudioPatternData pattern = FindShownPattern();
    AudioPatternThread* player = AudioPatternThread::Instance();
    if (!pattern.IsValid()) {
        ICM_LOG(LOG_ERROR, "Cannot find audio pattern data to play, play abort");
        // With nothing to play, the page stops listening and takes the check mark back. setChecked
        // does not emit clicked, so this slot is not entered again.
        disconnect(player, nullptr, this, nullptr);
        playButton->setChecked(false);
        return;
    }
    if (playButton->isChecked()) {
        ICM_LOG(LOG_INFO, "Play audio pattern");
        // Whatever plays now stops first; its stop is not this page's.
        disconnect(player, nullptr, this, nullptr);
        player->StopFor(nullptr);
        // Connected after the StopFor call above and before Restart, so the slot belongs to the
        // run that starts here.
        connect(player, &AudioPatternThread::SigAudioStop, this, &IntercomEdit::SlotAudioPatternStopped);
        AudioPatternPlayInfo info;
        info.id = pattern.id;
        info.length = pattern.length;
        info.isDefault = pattern.isDefault;
        info.fileName = pattern.name;
        info.hbId = pattern.serverId;
        // The page passes itself along with the pattern, the same pointer StopOwnPlayback later
        // hands to StopFor.
        player->SetPatternInfo(this, info);
        player->Restart();
        return;
    }
    ICM_LOG(LOG_INFO, "Stop audio pattern");
    StopOwnPlayback();
}

void IntercomEdit::StopOwnPlayback()
{
    AudioPatternThread::Instance()->StopFor(this);
}

// Dropping the connection keeps a later playback started elsewhere from touching this button; the
// next start connects again.
void IntercomEdit::SlotAudioPatternStopped()
{
    disconnect(AudioPatternThread::Instance(), nullptr, this, nullptr);
    playButton->setChecked(false);
}

// A field set that changes size changes the height of the column, so the scrolled content is
// fitted again. `content` is null until InitUI.
void IntercomEdit::SlotFieldSetSizeChanged()
{
    if (content)
        content->adjustSize();
}
