/*
 * Builds three foldable groups of recording options on first use and turns the widgets' values
 * into a keyed state that can be compared for changes. InitUI creates everything once; until then
 * the widget pointers are null, and lookups, visibility changes and state saves return null or do
 * nothing. After that, callers reach the widgets through GetEditor, SaveOriginalState takes the
 * reference snapshot, and IsDirty takes a fresh one and compares the two key by key. Toggling the
 * extDI checkbox enables or disables the module and port choices and announces the change by
 * signal.
 */
#include "main/app/Camera/Pages/RecAdvEdit.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Fields/ExtDIPortMenu.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define RECADV_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    TEXT_MUTE_AUDIO = 959,
    TEXT_DISABLE_REC = 961,
    TEXT_DISABLE_REC_HINT = 962,
    TEXT_ENABLE_EXT_DI = 1045,
    TEXT_EXT_DI_HEADER = 1047,
    TEXT_PORTS = 1048,
    TEXT_MODULE_TIP = 1049,
    TEXT_ROTATE_REMOVE = 1140,
    TEXT_ROTATE_STOP = 1141,
    TEXT_ROTATION = 1143,
    TEXT_ROTATION_HEADER = 1145,
    TEXT_RECORDING = 3401,
    TEXT_IO_MODULE = 3417,
    TEXT_SELECT = 3451,
    // A pixel width, not a text id, although it shares the enum; it must not be handed to GetText.
    REC_ADV_FIELD_WIDTH = 200,
};

QString LabelText(int textId)
{
    return QStringLiteral("%1:").arg(GetText(textId));
}
} // namespace

RecAdvEdit::RecAdvEdit(QWidget* parent) : CamEditTab(parent) {}

// Returns the group and hands back its empty body through fieldContent. The caller lays out the
// body and then has to pass it to SetContentWidget and the group to AddToContent, as the three
// Init...Field methods do.
UlvoFieldSet* RecAdvEdit::NewFieldSet(int titleId, QWidget*& fieldContent)
{
    auto* set = new UlvoFieldSet(this);
    set->SetTitle(GetText(titleId));
    fieldContent = new QWidget(set);
    // The fixed vertical policy keeps the body as tall as its layout asks, while it may grow wider
    // than 660.
    fieldContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    fieldContent->setMinimumSize(660, 0);
    return set;
}

QGridLayout* RecAdvEdit::NewGrid(QWidget* fieldContent)
{
    auto* grid = new QGridLayout(fieldContent);
    InitFieldStyle(grid, fieldContent, 250, REC_ADV_FIELD_WIDTH);
    return grid;
}

void RecAdvEdit::AddToContent(UlvoFieldSet* set)
{
    if (!contentLayout) {
        RECADV_LOG(LOG_ERROR, "content layout is null, cannot add to content layout");
        return;
    }
    contentLayout->addWidget(set);
}

// Order matters: contentLayout has to exist before the Init...Field calls, as AddToContent drops a
// group without it, and those calls fix the top-to-bottom order. blInited is set before
// SigUIInited goes out, so a receiver can already use GetEditor.
void RecAdvEdit::InitUI()
{
    if (blInited)
        return;
    contentLayout = new QVBoxLayout(this);
    contentLayout->setContentsMargins(0, 0, 0, 8);
    contentLayout->setSpacing(8);
    InitRecordingField();
    InitRotatePolicyField();
    InitExtDIField();
    contentLayout->addStretch();
    blInited = true;
    emit SigUIInited();
}

void RecAdvEdit::InitRecordingField()
{
    QWidget* fieldContent = nullptr;
    recordingSet = NewFieldSet(TEXT_RECORDING, fieldContent);
    auto* column = new QVBoxLayout(fieldContent);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(4);
    disableRecLine = new QWidget(fieldContent);
    auto* line = new QHBoxLayout(disableRecLine);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    disableRec = new UlvoCheckBox(GetText(TEXT_DISABLE_REC), disableRecLine);
    auto* hint = new QLabel(disableRecLine);
    hint->setPixmap(GetStatusIndicatorPixmap(1));
    hint->setToolTip(QStringLiteral("<a>%1</a>").arg(GetText(TEXT_DISABLE_REC_HINT)));
    line->addWidget(disableRec);
    line->addWidget(hint);
    line->addStretch();
    muteAudio = new UlvoCheckBox(GetText(TEXT_MUTE_AUDIO), fieldContent);
    column->addWidget(disableRecLine);
    column->addWidget(muteAudio);
    recordingSet->SetContentWidget(fieldContent);
    AddToContent(recordingSet);
}

void RecAdvEdit::InitRotatePolicyField()
{
    QWidget* fieldContent = nullptr;
    rotationSet = NewFieldSet(TEXT_ROTATION_HEADER, fieldContent);
    QGridLayout* grid = NewGrid(fieldContent);
    rotationLabel = new QLabel(LabelText(TEXT_ROTATION), fieldContent);
    rotation = new UlvoComboBox(fieldContent);
    rotation->setFixedWidth(REC_ADV_FIELD_WIDTH);
    rotation->AddItem(GetText(TEXT_ROTATE_REMOVE));
    rotation->AddItem(GetText(TEXT_ROTATE_STOP));
    // Adding items to an empty combo box can select the first one; index -1 clears that, so the
    // state holds an empty camRotOption until a value is chosen.
    rotation->setCurrentIndex(-1);
    grid->addWidget(rotationLabel, 0, 0);
    grid->addWidget(rotation, 0, 1);
    rotationSet->SetContentWidget(fieldContent);
    AddToContent(rotationSet);
}

void RecAdvEdit::InitExtDIField()
{
    QWidget* fieldContent = nullptr;
    extDISet = NewFieldSet(TEXT_EXT_DI_HEADER, fieldContent);
    QGridLayout* grid = NewGrid(fieldContent);
    extDI = new UlvoCheckBox(GetText(TEXT_ENABLE_EXT_DI), fieldContent);
    moduleLabel = new QLabel(LabelText(TEXT_IO_MODULE), fieldContent);
    module = new UlvoComboBox(fieldContent);
    module->setFixedWidth(REC_ADV_FIELD_WIDTH);
    module->SetPlaceholderText(GetText(TEXT_SELECT));
    moduleField = WrapWithInfoIcon(module, GetText(TEXT_MODULE_TIP), true);
    moduleField->setParent(fieldContent);
    portsLabel = new QLabel(LabelText(TEXT_PORTS), fieldContent);
    portsButton = new UlvoTriggerButton(fieldContent);
    portsButton->setFixedWidth(REC_ADV_FIELD_WIDTH);
    portsButton->setCheckable(true);
    grid->addWidget(extDI, 0, 0, 1, 3);
    grid->addWidget(moduleLabel, 1, 0);
    grid->addWidget(moduleField, 1, 1, 1, 2);
    grid->addWidget(portsLabel, 2, 0);
    grid->addWidget(portsButton, 2, 1);
    portMenu = new ExtDIPortMenu(fieldContent);
    // Qt shows child widgets together with their parent unless they were hidden explicitly, and
    // this menu sits in no grid cell.
    portMenu->hide();
    portMenu->SetTriggerButton(portsButton);
    extDISet->SetContentWidget(fieldContent);
    AddToContent(extDISet);
    // Connected after the combo and menu exist, since SlotEnableExtDI uses module and portMenu
    // without a null check.
    connect(extDI, &QAbstractButton::toggled, this, &RecAdvEdit::SlotEnableExtDI);
    connect(module, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RecAdvEdit::SigIOModualDevChanged);
}

QWidget* RecAdvEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_DISABLE_REC:
        return disableRec;
    case INDEX_ROTATION:
        return rotation;
    case INDEX_MUTE_AUDIO:
        return muteAudio;
    case INDEX_EXT_DI:
        return extDI;
    case INDEX_IO_MODULE:
        return module;
    case INDEX_PORTS:
        // The menu holds the port selection, so it is the editor here, while SetEditorVisible
        // shows and hides the button that triggers it.
        return portMenu;
    default:
        RECADV_LOG(LOG_ERROR, "unhandled camera editor index '%d'", index);
        return nullptr;
    }
}

// A request made before InitUI is dropped, not remembered, so visibility has to be set once the
// tab is built.
void RecAdvEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    UlvoFieldSet* set = nullptr;
    switch (index) {
    case INDEX_DISABLE_REC:
        row = {disableRec};
        set = recordingSet;
        break;
    case INDEX_ROTATION:
        row = {rotationLabel, rotation};
        set = rotationSet;
        break;
    case INDEX_MUTE_AUDIO:
        row = {muteAudio};
        set = recordingSet;
        break;
    case INDEX_EXT_DI:
        row = {extDI};
        set = extDISet;
        break;
    // The combo's info icon sits in its wrapper and goes with it.
    case INDEX_IO_MODULE:
        row = {moduleLabel, moduleField};
        set = extDISet;
        break;
    case INDEX_PORTS:
        row = {portsLabel, portsButton};
        set = extDISet;
        break;
    default:
        RECADV_LOG(LOG_ERROR, "unhandled camera editor index '%d'", index);
        return;
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
    set->adjustSize();
}

void RecAdvEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    state[QStringLiteral("blDisableRec")] = disableRec->isChecked();
    // The shown text is stored rather than the index, which is why IsDirty compares this key as a
    // string.
    state[QStringLiteral("camRotOption")] = rotation->currentText();
    state[QStringLiteral("blAudioDisableRec")] = muteAudio->isChecked();
    state[QStringLiteral("blEnableExtDI")] = extDI->isChecked();
    // Without a selection 0 is stored; otherwise it is the number kept as the item's user data, so
    // an item carrying 7 gives 7 whatever its row.
    state[QStringLiteral("extDIDev")] = module->currentIndex() < 0 ? 0 : module->currentData(Qt::UserRole).toInt();
    state[QStringLiteral("extDIPorts")] = portMenu->Export();
}

bool RecAdvEdit::IsDirty()
{
    // Unlike the recording tab, a tab never shown is built to answer.
    InitUI();
    SaveState(currentState);
    bool dirty = false;
    // The comparison stands left of ||, so it runs for each key even after a difference was found;
    // with dirty on the left the rest would be skipped.
    for (const char* key : {"blDisableRec", "blAudioDisableRec", "blEnableExtDI"})
        dirty = CompareStateBool(QLatin1String(key)) || dirty;
    dirty = CompareStateString(QStringLiteral("camRotOption")) || dirty;
    for (const char* key : {"extDIDev", "extDIPorts"})
        dirty = CompareStateInt(QLatin1String(key)) || dirty;
    return dirty;
}

void RecAdvEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    // IsDirty reads the widgets again, so right after the snapshot both states should match; the
    // log exposes a key whose saved value does not compare equal to itself.
    if (IsDirty())
        RECADV_LOG(LOG_ERROR, "IsDirty() return true right after original state saved");
}

// Unfolds the groups; the values in them stay as they are.
void RecAdvEdit::ResetToDefault()
{
    if (!blInited)
        return;
    for (UlvoFieldSet* set : {recordingSet, rotationSet, extDISet})
        set->SetCollapsed(false);
}

void RecAdvEdit::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (blInited)
        portMenu->HandleOutsidePress(watched, event);
}

void RecAdvEdit::SlotEnableExtDI(bool blEnable)
{
    module->setEnabled(blEnable);
    portMenu->EnableTriggerButton(blEnable);
    emit SigExtDIStsChanged();
}

void RecAdvEdit::SlotFieldSetSizeChanged()
{
    adjustSize();
}
