/*
 * Builds the multicast and link-validity settings, records them in state hashes and marks illegal
 * fields. Finishing an edit in the address or a first port field runs two slots: one compares the
 * page with its baseline and emits a status, the other sets the field's legal mark. The second
 * port of each pair is derived from the first and is neither saved nor validated.
 * SaveOriginalState has to run after the widgets are filled, since IsDirty measures against what
 * it recorded. Address and port rules apply while multicast is on; otherwise the fields are marked
 * legal.
 */
#include "main/app/Camera/Pages/LiveviewAdvEdit.h"
#include "main/app/Camera/Utils/MulticastRules.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define MULTICAST_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// The TEXT_ values are ids for GetText, and the STATUS_ values are the first argument of
// SigSetStatusWidget.
enum {
    TEXT_BAD_PORT = 638,
    TEXT_BAD_ADDRESS = 5287,
    TEXT_SAVE_TO_APPLY = 3630,
    STATUS_WARNING = 2,
    STATUS_CLEAR = 3,
};

// Accepts decimal text. On failure, including an empty text or a number too large for int, it
// returns false and leaves 0 in `value`.
bool ParseInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok;
}
} // namespace

// With a parent that is no camera editor nothing is connected here, and the signal InitUI emits
// goes unanswered by this connection.
LiveviewAdvEdit::LiveviewAdvEdit(QWidget* parent) : CamEditTab(parent)
{
    // The request ends with the editor that answers it, not with this page.
    if (auto* editor = dynamic_cast<AbstractCameraEdit*>(parent))
        connect(this, &LiveviewAdvEdit::SigEnsureVideoEditInited, editor->GetEditSignals(),
                [editor] { editor->SlotEnsureVideoEditInited(); });
}

void LiveviewAdvEdit::InitUI()
{
    if (blInited)
        return;
    // Emitted before any widget is built, so the video page is asked for ahead of this page's own
    // setup.
    emit SigEnsureVideoEditInited();
    QVBoxLayout* column = BuildScrollContent(content);
    BuildMulticast();
    BuildSharing();
    column->addWidget(multicastSet);
    column->addWidget(sharingSet);
    column->addStretch();
    // Until this point the slots guarded by blInited return at once, so signals raised during the
    // build have no effect. It precedes SigUIInited so that receivers can already use GetEditor.
    blInited = true;
    emit SigUIInited();
}

// Returns the holder widget and passes the two fields out through the references. multicastSet
// must exist already, as it is the holder's first parent.
QWidget* LiveviewAdvEdit::BuildPortPair(UlvoLineEdit*& first, UlvoLineEdit*& second)
{
    auto* holder = new QWidget(multicastSet);
    holder->setFixedWidth(250);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    first = new UlvoLineEdit(holder, 6);
    second = new UlvoLineEdit(holder, 0);
    auto* tilde = new QLabel(QStringLiteral("~"), holder);
    tilde->setFixedWidth(10);
    row->addWidget(first, 1);
    row->addWidget(tilde);
    row->addWidget(second, 1);
    // Both fields start disabled. Just the first is connected below, because the second is filled
    // by SlotSetSecondPortText.
    first->setEnabled(false);
    second->setEnabled(false);
    connect(first, &QLineEdit::editingFinished, this, &LiveviewAdvEdit::SlotCheckDirty);
    connect(first, &QLineEdit::editingFinished, this, &LiveviewAdvEdit::SlotValidatePorts);
    // textChanged also fires when the text is set by code, so the second port follows a loaded
    // value as well as a typed one. The slot tells the pairs apart by sender(), so it depends on
    // being reached through this signal.
    connect(first, &QLineEdit::textChanged, this, &LiveviewAdvEdit::SlotSetSecondPortText);
    return holder;
}

void LiveviewAdvEdit::BuildMulticast()
{
    multicastSet = new UlvoFieldSet(content);
    multicastSet->SetTitle(GetText(2884));
    auto* fieldContent = new QWidget(multicastSet);
    auto* grid = new QGridLayout(fieldContent);
    enable = new UlvoCheckBox(GetText(2876), fieldContent);
    enable->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    enable->setMaximumWidth(640);
    addressLabel = new QLabel(QStringLiteral("%1:").arg(GetText(2878)), fieldContent);
    videoLabel = new QLabel(QStringLiteral("%1:").arg(GetText(2894)), fieldContent);
    audioLabel = new QLabel(QStringLiteral("%1:").arg(GetText(2872)), fieldContent);
    address = new UlvoLineEdit(fieldContent, 2);
    address->setFixedWidth(250);
    address->setEnabled(false);
    addressInfo = new QWidget(fieldContent);
    auto* infoRow = new QHBoxLayout(addressInfo);
    infoRow->setContentsMargins(0, 0, 0, 0);
    infoRow->setSpacing(0);
    infoRow->addWidget(CreateInfoIndicatorLabel(addressInfo, GetText(2883), false));
    infoRow->addStretch();
    videoPorts = BuildPortPair(videoPort, videoPort2);
    audioPorts = BuildPortPair(audioPort, audioPort2);
    // The holders were created under the field set; they move to the content widget whose grid
    // lays them out.
    videoPorts->setParent(fieldContent);
    audioPorts->setParent(fieldContent);
    InitFieldStyle(grid, fieldContent, 240, 250);
    grid->addWidget(enable, 0, 0, 1, 3);
    grid->addWidget(addressLabel, 1, 0);
    grid->addWidget(address, 1, 1);
    grid->addWidget(addressInfo, 1, 2);
    grid->addWidget(videoLabel, 2, 0);
    grid->addWidget(videoPorts, 2, 1);
    grid->addWidget(audioLabel, 3, 0);
    grid->addWidget(audioPorts, 3, 1);
    multicastSet->SetContentWidget(fieldContent);
    connect(enable, &QAbstractButton::toggled, this, &LiveviewAdvEdit::SlotCheckDirty);
    connect(address, &QLineEdit::editingFinished, this, &LiveviewAdvEdit::SlotCheckDirty);
    connect(address, &QLineEdit::editingFinished, this, &LiveviewAdvEdit::SlotValidateIps);
}

void LiveviewAdvEdit::BuildSharing()
{
    sharingSet = new UlvoFieldSet(content);
    sharingSet->SetTitle(GetText(2891));
    auto* fieldContent = new QWidget(sharingSet);
    auto* grid = new QGridLayout(fieldContent);
    validityLabel = new QLabel(QStringLiteral("%1:").arg(GetText(2888)), fieldContent);
    validity = new UlvoComboBox(fieldContent);
    // The second argument is the item data that SaveState stores as rtspPathTimeout, so the order
    // of the items can change without changing the saved value.
    validity->AddItem(GetText(2887), 0);
    validity->AddItem(GetText(119), 1);
    auto* tipHolder = new QWidget(fieldContent);
    auto* tipRow = new QHBoxLayout(tipHolder);
    tipRow->setContentsMargins(0, 0, 0, 0);
    tipRow->setSpacing(0);
    validityTip = CreateInfoIndicatorLabel(tipHolder, GetText(2893), false);
    tipRow->addWidget(validityTip);
    tipRow->addStretch();
    InitFieldStyle(grid, fieldContent, 240, 250);
    grid->addWidget(validityLabel, 0, 0);
    grid->addWidget(validity, 0, 1);
    grid->addWidget(tipHolder, 0, 2);
    sharingSet->SetContentWidget(fieldContent);
    // Connected after the items are added, so filling the combo box does not run it. Choosing the
    // item with data 1 hides the tip; the item with data 0 shows it.
    connect(validity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { validityTip->setVisible(validity->currentData().toInt() != 1); });
}

// Null means either that the page is not built yet or that the index is unknown; the second case
// is logged.
QWidget* LiveviewAdvEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_FIELDSET:
        return multicastSet;
    case INDEX_ENABLE:
        return enable;
    case INDEX_ADDRESS:
        return address;
    case INDEX_VIDEO_PORT:
        return videoPort;
    case INDEX_VIDEO_PORT2:
        return videoPort2;
    case INDEX_AUDIO_PORT:
        return audioPort;
    case INDEX_AUDIO_PORT2:
        return audioPort2;
    case INDEX_VALIDITY:
        return validity;
    default:
        MULTICAST_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return nullptr;
    }
}

void LiveviewAdvEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    switch (index) {
    case INDEX_FIELDSET:
        row = {multicastSet};
        break;
    case INDEX_ENABLE:
        row = {enable};
        break;
    case INDEX_ADDRESS:
        row = {addressLabel, address, addressInfo};
        break;
    // Either index of a pair addresses the whole row, so hiding one port also hides its partner
    // and the label.
    case INDEX_VIDEO_PORT:
    case INDEX_VIDEO_PORT2:
        row = {videoLabel, videoPorts};
        break;
    case INDEX_AUDIO_PORT:
    case INDEX_AUDIO_PORT2:
        row = {audioLabel, audioPorts};
        break;
    case INDEX_VALIDITY:
        row = {validityLabel, validity, validityTip};
        break;
    default:
        MULTICAST_LOG(LOG_ERROR, "unhandled editor index %d", index);
        return;
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
}

// Writes the multicast values twice, under plain keys and under keys for mobile, both from the
// same widgets. The address, for example, goes to multicastGrpAddr and multicastGrpAddrMobile.
void LiveviewAdvEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    for (const QString& suffix : {QString(), QStringLiteral("Mobile")}) {
        state.insert(QStringLiteral("enableMulticast") + suffix, enable->isChecked());
        // These keys hold whether the check box can be used, not whether it is checked. The mobile
        // name has its suffix in the middle, so it cannot be built by appending.
        state.insert(suffix.isEmpty() ? QStringLiteral("multicastEnable") : QStringLiteral("multicastMobileEnable"),
                     enable->isEnabled());
        state.insert(QStringLiteral("multicastGrpAddr") + suffix, address->text());
        state.insert(QStringLiteral("multicastVideoPort") + suffix, videoPort->text());
        state.insert(QStringLiteral("multicastAudioPort") + suffix, audioPort->text());
    }
    state.insert(QStringLiteral("rtspPathTimeout"), validity->currentData().toInt());
}

// Fills originalState alone; the IsDirty call below records currentState, and the two should then
// agree.
void LiveviewAdvEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    if (IsDirty())
        MULTICAST_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}

// Records currentState on each call before comparing. The mobile keys need no comparison, as they
// repeat the same widgets.
bool LiveviewAdvEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = CompareStateBool(QStringLiteral("enableMulticast"));
    // With multicast off, a differing address or port does not make the page dirty.
    if (currentState.value(QStringLiteral("enableMulticast")).toBool()) {
        // The comparison stands left of || so that it runs for each key even after a difference
        // was found.
        for (const char* key : {"multicastGrpAddr", "multicastVideoPort", "multicastAudioPort"})
            dirty = CompareStateString(QLatin1String(key)) || dirty;
    }
    dirty = CompareStateInt(QStringLiteral("rtspPathTimeout")) || dirty;
    return dirty;
}

// Changes no setting; it just unfolds both field sets.
void LiveviewAdvEdit::ResetToDefault()
{
    if (!blInited)
        return;
    multicastSet->SetCollapsed(false);
    sharingSet->SetCollapsed(false);
}

// The leading :: is needed to reach the free function, because this member hides it by name. A
// null field counts as not valid.
bool LiveviewAdvEdit::IsValidMulticastPort(QLineEdit* field) const
{
    return field && ::IsValidMulticastPort(field->text());
}

void LiveviewAdvEdit::ValidateGroupAddress(UlvoLineEdit* field)
{
    if (!field)
        return;
    if (IsValidMulticastGroupAddress(field->text()))
        field->SetLegalWithToolTip(true, QString(), true);
    else
        field->SetLegalWithToolTip(false, GetText(TEXT_BAD_ADDRESS), true);
}

// Judges the two ports as a pair first and singly afterwards.
void LiveviewAdvEdit::ValidateVideoAudioPorts(UlvoLineEdit* video, UlvoLineEdit* audio)
{
    if (!video) {
        MULTICAST_LOG(LOG_ERROR, "Video port line edit is null");
        return;
    }
    if (!audio) {
        MULTICAST_LOG(LOG_ERROR, "Audio port line edit is null");
        return;
    }
    // Equal ports are refused even if each would pass alone: 5000 and 5000 marks both fields. The
    // early return keeps the loop below from marking them legal again.
    if (video->text() == audio->text()) {
        video->SetLegalWithToolTip(false, GetText(TEXT_BAD_PORT), true);
        audio->SetLegalWithToolTip(false, GetText(TEXT_BAD_PORT), true);
        return;
    }
    for (UlvoLineEdit* field : {video, audio}) {
        if (IsValidMulticastPort(field))
            field->SetLegalWithToolTip(true, QString(), true);
        else
            field->SetLegalWithToolTip(false, GetText(TEXT_BAD_PORT), true);
    }
}

// A checked box that is disabled counts as off. It reads `enable` without a null check, so callers
// test blInited first.
bool LiveviewAdvEdit::MulticastOn() const
{
    return enable->isEnabled() && enable->isChecked();
}

void LiveviewAdvEdit::SlotValidateIps()
{
    if (!blInited)
        return;
    if (MulticastOn())
        ValidateGroupAddress(address);
    else
        address->SetLegalWithToolTip(true, QString(), true);
}

void LiveviewAdvEdit::SlotValidatePorts()
{
    if (!blInited)
        return;
    if (MulticastOn()) {
        ValidateVideoAudioPorts(videoPort, audioPort);
    } else {
        videoPort->SetLegalWithToolTip(true, QString(), true);
        audioPort->SetLegalWithToolTip(true, QString(), true);
    }
}

void LiveviewAdvEdit::Validate()
{
    SlotValidateIps();
    SlotValidatePorts();
}

// Reads the marks on the fields, so it validates first: toggling the check box or setting a text
// by code does not refresh them. A page that is not built yet reports false.
bool LiveviewAdvEdit::IsValid()
{
    if (!blInited)
        return false;
    Validate();
    return address->IsLegal() && videoPort->IsLegal() && audioPort->IsLegal();
}

void LiveviewAdvEdit::SlotSetSecondPortText(const QString& text)
{
    // A direct call has no sender, so it changes nothing.
    UlvoLineEdit* second = sender() == videoPort ? videoPort2 : sender() == audioPort ? audioPort2 : nullptr;
    if (!second)
        return;
    int value = 0;
    // The second port lies 5 above the first: 5000 gives 5005. Text that is no number, such as an
    // empty field, gives "NaN".
    second->setText(ParseInt(text, value) ? QString::number(value + 5) : QStringLiteral("NaN"));
}

// Stays silent while the page is hidden, so values loaded in the background do not raise the save
// hint.
void LiveviewAdvEdit::SlotCheckDirty()
{
    if (!blInited || !isVisible())
        return;
    if (IsDirty())
        emit SigSetStatusWidget(STATUS_WARNING, GetText(TEXT_SAVE_TO_APPLY), 0, 0);
    else
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), 0, 0);
}

// Texts set by code do not emit editingFinished, so the marks are brought up to date when the page
// appears.
void LiveviewAdvEdit::showEvent(QShowEvent* event)
{
    CamEditTab::showEvent(event);
    if (blInited)
        Validate();
}

// Clears the status on leaving, so this page's hint does not stay up beside another page.
void LiveviewAdvEdit::hideEvent(QHideEvent* event)
{
    CamEditTab::hideEvent(event);
    emit SigSetStatusWidget(STATUS_CLEAR, QString(), 0, 0);
}
