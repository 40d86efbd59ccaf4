/*
 * Builds the form that holds a camera's connection settings and answers the editor's questions
 * about it: which widget stands behind an index, whether the values differ from the saved ones and
 * whether they are legal. The widgets exist only after InitUI, so methods that need them either
 * call it first or return early on uiInited. Field values pass through SaveState into two hashes
 * with the same keys, and IsDirty refreshes currentState before comparing it with originalState.
 * Access by index goes through the rows hash, which AddRow fills while the grid is built. Clearing
 * the fields is left to edit commands run by the owner's executor.
 */
#include "main/app/Camera/Pages/DeviceEdit.h"

#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/CamEditCmdFactory.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define DEVICE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
using Edit = AbstractCameraEdit;

// State keys in the order every save and comparison uses.
const char* const kStateKeys[] = {"camName",       "camIP",        "camPort",     "camVendor",    "camModel",
                                  "camFirmware",   "camMountType", "camChannel",  "camVideoType", "camAudioType",
                                  "camSourcePath", "camUserName",  "camPassWord", "camTvStandard"};

// Rows the edit commands show only when the capability calls for them.
const int kOptionalRows[] = {Edit::EDITOR_TV_STANDARD, Edit::EDITOR_MOUNT_TYPE, Edit::EDITOR_CHANNEL,
                             Edit::EDITOR_SOURCE_PATH, Edit::EDITOR_VIDEO_TYPE, Edit::EDITOR_AUDIO_TYPE};

// AddRow gives this width to the whole field cell, so a composite cell ends flush with the plain
// ones. In the address row the 28 px button and the 4 px gap come out of it, which leaves 220 - 28
// - 4 = 188 px for the address itself.
const int kDeviceFieldWidth = 220;

// Of the fields made here, only the user name and the password pass blankAllowed as true.
UlvoLineEdit* MakeLine(QWidget* parent, int inputType, bool blankAllowed, int maxLength)
{
    return new UlvoLineEdit(parent, inputType, blankAllowed, maxLength, true);
}

// The line edit is created as a child of the combo it is handed to, so both go together when the
// combo is destroyed.
UlvoEditableComboBox* MakeEditableCombo(QWidget* parent)
{
    auto* combo = new UlvoEditableComboBox(parent);
    auto* editor = new UlvoLineEdit(combo, 0, false, -1, false);
    editor->setFixedHeight(23);
    combo->SetLineEdit(editor);
    return combo;
}
} // namespace

// The cast yields null when the owner is null or is not a widget, and the tab then starts without
// a parent. No child widget is made here; that waits for InitUI, so the widget pointers stay null
// until then.
DeviceEdit::DeviceEdit(AbstractCameraEdit* owner, QWidget* window)
    : CamEditTab(dynamic_cast<QWidget*>(owner)), ownerEditor(owner), ownerWindow(window)
{
    DEVICE_LOG(LOG_DEBUG2, "DeviceEdit CONSTRUCT");
}

DeviceEdit::~DeviceEdit()
{
    DEVICE_LOG(LOG_DEBUG2, "DeviceEdit DESTRUCT");
}

// Can be called any number of times, because everything after the first complete run is skipped.
// The grid has to be built before the tab order and the connections, since both use the field
// pointers that BuildGrid sets.
void DeviceEdit::InitUI()
{
    if (uiInited)
        return;
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 0, 27, 8);
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(content);
    top->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(24);
    gridWidget = new QWidget(top);
    BuildGrid();
    topLayout->addWidget(gridWidget);

    // The snapshot column: the camera picture until a snapshot replaces it.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    snapshotFrame = new QWidget(top);
    snapshotFrame->setMinimumSize(272, 214);
    snapshotFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    snapshotFrame->setStyleSheet(
        QStringLiteral("QWidget{border-image: url(%1);}")
            .arg(ScalePath(QStringLiteral(":/Camera/images/%x/Default/icon_camera_normal.png"))));
    auto* frameColumn = new QVBoxLayout(snapshotFrame);
    auto* frameRow = new QHBoxLayout;
    snapshotLabel = new QLabel(snapshotFrame);
    // SlotSnapshotLoaded shows the label again once it has a picture. Until then only the frame's
    // own style is visible.
    snapshotLabel->hide();
    frameRow->addStretch();
    frameRow->addWidget(snapshotLabel);
    frameRow->addStretch();
    frameColumn->addStretch();
    frameColumn->addLayout(frameRow);
    frameColumn->addStretch();
    column->addWidget(snapshotFrame);
    column->addStretch();
    topLayout->addLayout(column);
    topLayout->addStretch(1);

    contentLayout->addWidget(top);
    contentLayout->addStretch();
    scroll->setWidget(content);
    page->addWidget(scroll, 1);
    // The foot note is added to the page and not to the scrolled content, so it stays in view at
    // the bottom while the fields scroll.
    footnote = new UlvoWordWrapLabel(this);
    footnote->setObjectName(QStringLiteral("CameraEditFootNote"));
    footnote->SetLineHeight(16);
    footnote->hide();
    page->addWidget(footnote, 0);

    // Lists the widgets that take the focus, so the address and TV standard rows appear through
    // their inner fields and not through their containers. The loop links each entry to the one
    // before it, which is why it starts at 1: 17 widgets give 16 links. A new field must be
    // entered here at its visual position.
    QWidget* order[] = {nameEdit,      ipEdit,   searchButton, portEdit,     vendorCombo, modelCombo,
                        firmwareCombo, tvCombo,  mountCombo,   channelCombo, videoCombo,  audioCombo,
                        pathEdit,      userEdit, passwordEdit, testWidget,   renewWidget};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(searchButton, &QAbstractButton::clicked, this, &DeviceEdit::SlotShowCamSearch);
    // A change of model can switch the connection test off or on, see SlotUpdateTestConn.
    connect(modelCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &DeviceEdit::SlotUpdateTestConn);
    connect(testWidget, &UlvoTestConnWidget::SigTestClicked, this, &DeviceEdit::SlotTestConnect);
    connect(renewWidget, &UlvoTestConnWidget::SigTestClicked, this, &DeviceEdit::SlotRenewCap);

    // The flag must be set before the optional rows are hidden, because SetEditorVisible ignores
    // calls while it is false and the rows would stay visible. The signal comes last, so listeners
    // meet a finished tab.
    uiInited = true;
    HideOptionalRows();
    emit SigUIInited();
}

// Creates the fields from top to bottom and registers each labelled one under its editor index.
// Expects gridWidget to exist already and is meant to run once, from InitUI.
void DeviceEdit::BuildGrid()
{
    grid = new QGridLayout(gridWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    // Rows 0 to 15 hold widgets. The empty row 16 takes up spare height, so the fields stay
    // together at the top when optional rows are hidden.
    grid->setRowStretch(16, 1);

    nameEdit = MakeLine(gridWidget, 1, false, -1);
    AddRow(0, "camera_camera_attr_name", nameEdit, Edit::EDITOR_NAME);

    ipRow = new QWidget(gridWidget);
    ipRow->setFocusPolicy(Qt::NoFocus);
    ipRow->setSizePolicy(QSizePolicy::MinimumExpanding, ipRow->sizePolicy().verticalPolicy());
    auto* ipLayout = new QHBoxLayout(ipRow);
    ipLayout->setContentsMargins(0, 0, 0, 0);
    ipLayout->setSpacing(4);
    ipEdit = MakeLine(ipRow, 5, false, -1);
    searchButton = new UlvoShadowButton(ipRow);
    searchButton->setFixedSize(28, 28);
    searchButton->SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/Filter/icon_search.png"),
                                                             Qt::AlignCenter, QStringLiteral("pressed"), {}));
    searchButton->setToolTip(TranslateTextKey("camera_camera_search_btn"));
    searchButton->setFocusPolicy(Qt::TabFocus);
    ipLayout->addWidget(ipEdit);
    ipLayout->addWidget(searchButton);
    // The container is registered, not the line edit, so hiding the row also takes the search
    // button away. GetEditor therefore has a case of its own that returns the line edit.
    AddRow(1, "camera_camera_attr_ip", ipRow, Edit::EDITOR_HOST);

    portEdit = MakeLine(gridWidget, 6, false, -1);
    // Port 0 lies outside the range, so the lowest value accepted is 1.
    portEdit->SetRange(1, 65535, true);
    AddRow(2, "camera_camera_attr_port", portEdit, Edit::EDITOR_PORT);
    vendorCombo = MakeEditableCombo(gridWidget);
    AddRow(3, "camera_camera_attr_vendor", vendorCombo, Edit::EDITOR_VENDOR);
    modelCombo = MakeEditableCombo(gridWidget);
    AddRow(4, "camera_camera_attr_model", modelCombo, Edit::EDITOR_MODEL);
    firmwareCombo = new UlvoComboBox(gridWidget);
    AddRow(5, "camera_camera_attr_firmware", firmwareCombo, Edit::EDITOR_FIRMWARE);

    tvRow = new QWidget(gridWidget);
    tvRow->setFocusPolicy(Qt::NoFocus);
    auto* tvLayout = new QHBoxLayout(tvRow);
    tvLayout->setContentsMargins(0, 0, 0, 0);
    tvLayout->setSpacing(4);
    tvCombo = new UlvoComboBox(tvRow);
    tvCombo->setSizePolicy(QSizePolicy::MinimumExpanding, tvCombo->sizePolicy().verticalPolicy());
    auto* tvInfo = new QLabel(tvRow);
    tvInfo->setFixedSize(28, 28);
    tvInfo->setFocusPolicy(Qt::NoFocus);
    tvInfo->setAlignment(Qt::AlignCenter);
    tvInfo->setPixmap(GetStatusIndicatorPixmap(1).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    tvInfo->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("camera_tv_standard_info")));
    tvLayout->addWidget(tvCombo);
    tvLayout->addWidget(tvInfo);
    // As with the address, the row is registered by its container so that the info icon hides with
    // the combo, and GetEditor returns the combo itself.
    AddRow(6, "camera_tv_standard", tvRow, Edit::EDITOR_TV_STANDARD);

    mountCombo = new UlvoComboBox(gridWidget);
    AddRow(7, "camera_mount_type", mountCombo, Edit::EDITOR_MOUNT_TYPE);
    channelCombo = new UlvoComboBox(gridWidget);
    AddRow(8, "camera_camera_attr_channel", channelCombo, Edit::EDITOR_CHANNEL);
    videoCombo = new UlvoComboBox(gridWidget);
    AddRow(9, "camera_camera_attr_video_type", videoCombo, Edit::EDITOR_VIDEO_TYPE);
    audioCombo = new UlvoComboBox(gridWidget);
    AddRow(10, "camera_camera_audio_format", audioCombo, Edit::EDITOR_AUDIO_TYPE);
    pathEdit = MakeLine(gridWidget, 0, false, 256);
    AddRow(11, "camera_camera_attr_path", pathEdit, Edit::EDITOR_SOURCE_PATH);
    userEdit = MakeLine(gridWidget, 0, true, 32);
    AddRow(12, "camera_camera_attr_user", userEdit, Edit::EDITOR_USER);
    passwordEdit = MakeLine(gridWidget, 0, true, 64);
    passwordEdit->setEchoMode(QLineEdit::Password);
    AddRow(13, "camera_camera_attr_password", passwordEdit, Edit::EDITOR_PASSWORD);

    // These two rows bypass AddRow: they have no label, no fixed field width and no entry in rows.
    // That is why GetEditor names testWidget directly, and why the renew button is shown through
    // SetRenewCapVisible instead of SetEditorVisible.
    auto makeButtonRow = [this](const char* textKey, int row) {
        auto* widget = new UlvoTestConnWidget(gridWidget);
        auto* button = new UlvoButton(TranslateTextKey(textKey), widget);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        button->setMaximumWidth(182);
        widget->ReplaceButton(button);
        grid->addWidget(widget, row, 1);
        return widget;
    };
    testWidget = makeButtonRow("camera_camera_test", 14);
    renewWidget = makeButtonRow("camera_cam_cap_renew", 15);
    renewWidget->hide();
}

// Adds the colon to the translated label, so the text itself should come without one. The label
// and the widget are stored as a pair, which lets SetEditorVisible switch both with one index.
void DeviceEdit::AddRow(int row, const char* labelKey, QWidget* widget, int index)
{
    auto* label = new QLabel(QStringLiteral("%1:").arg(TranslateTextKey(labelKey)), gridWidget);
    widget->setFixedWidth(kDeviceFieldWidth);
    grid->addWidget(label, row, 0);
    grid->addWidget(widget, row, 1);
    rows.insert(index, {label, widget});
}

// Runs after the build and after a reset, so in both cases a row that depends on the capability
// starts hidden until something asks for it.
void DeviceEdit::HideOptionalRows()
{
    for (int index : kOptionalRows)
        SetEditorVisible(index, false);
}

void DeviceEdit::showEvent(QShowEvent* event)
{
    // Has to come first: before the first build snapshotLabel is null and the next call would
    // dereference it.
    InitUI();
    // A snapshot shows only until the tab is left.
    snapshotLabel->hide();
    CamEditTab::showEvent(event);
}

// Returns null for an index outside the tab's range, which is also logged, and for any index while
// the tab is not built. Callers must therefore be ready for null.
QWidget* DeviceEdit::GetEditor(int index, const QVariantList&)
{
    if (index < Edit::EDITOR_NAME || index > Edit::EDITOR_TEST_CONNECTION) {
        DEVICE_LOG(LOG_ERROR, "unhandled eidtor element get '%d'", index);
        return nullptr;
    }
    if (!uiInited)
        return nullptr;
    switch (index) {
    case Edit::EDITOR_HOST:
        return ipEdit;
    case Edit::EDITOR_TV_STANDARD:
        return tvCombo;
    case Edit::EDITOR_TEST_CONNECTION:
        return testWidget;
    default:
        // An index in range without a row yields a default pair, whose second pointer is null.
        return rows.value(index).second;
    }
}

// A request that comes before the tab is built is dropped, not remembered, so InitUI must have run
// before rows are shown or hidden through here.
void DeviceEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!uiInited || !rows.contains(index))
        return;
    const QPair<QWidget*, QWidget*> row = rows.value(index);
    row.first->setVisible(visible);
    row.second->setVisible(visible);
}

// Unlike SetEditorVisible, this builds the tab when needed, so the wish is not lost if it arrives
// before the first show.
void DeviceEdit::SetRenewCapVisible(bool visible)
{
    InitUI();
    renewWidget->setVisible(visible);
}

// Writes every field into the given hash and overwrites earlier values. Vendor, model and firmware
// are kept by their item data, the other combos by the text they display, and whoever reads the
// state back must follow the same split. Keys added here also belong in kStateKeys, or IsDirty
// will not notice their changes. Before the build the hash is left as it was.
void DeviceEdit::SaveState(QVariantHash& state)
{
    if (!uiInited)
        return;
    state.insert(QStringLiteral("camName"), nameEdit->text());
    state.insert(QStringLiteral("camIP"), ipEdit->text());
    state.insert(QStringLiteral("camPort"), portEdit->text());
    state.insert(QStringLiteral("camVendor"), vendorCombo->currentData());
    state.insert(QStringLiteral("camModel"), modelCombo->currentData());
    state.insert(QStringLiteral("camFirmware"), firmwareCombo->currentData());
    state.insert(QStringLiteral("camMountType"), mountCombo->currentText());
    state.insert(QStringLiteral("camChannel"), channelCombo->currentText());
    state.insert(QStringLiteral("camVideoType"), videoCombo->currentText());
    state.insert(QStringLiteral("camAudioType"), audioCombo->currentText());
    state.insert(QStringLiteral("camSourcePath"), pathEdit->text());
    state.insert(QStringLiteral("camUserName"), userEdit->text());
    state.insert(QStringLiteral("camPassWord"), passwordEdit->text());
    state.insert(QStringLiteral("camTvStandard"), tvCombo->currentText());
}

void DeviceEdit::SaveCurrentState()
{
    SaveState(currentState);
}

// Makes the present values the reference for IsDirty. The check right after it also refreshes
// currentState, so both snapshots then hold the same values. A dirty result at this point is only
// logged.
void DeviceEdit::SaveOriginalState()
{
    SaveState(originalState);
    const bool dirty = IsDirty();
    if (dirty)
        DEVICE_LOG(LOG_ERROR, "is dirty is true right after data initialized");
    DEVICE_LOG(LOG_DEBUG3, "dirty value after data init: '%d'", int(dirty));
}

// Returns true when the values differ, not when they match. Both sides are compared as strings and
// a missing key reads as an empty one, so a field never saved equals a field left blank. With
// camPort saved as "554" and now "8554", the result is true.
bool DeviceEdit::CompareStateString(const QString& key)
{
    const QString original = originalState.value(key).toString();
    const QString current = currentState.value(key).toString();
    if (original == current)
        return false;
    // The password is the camera's secret: its values never reach the log.
    if (key == QLatin1String("camPassWord"))
        DEVICE_LOG(LOG_DEBUG3, "state '%s' is different", qUtf8Printable(key));
    else
        DEVICE_LOG(LOG_DEBUG3, "state '%s' is different, (ori, cur) = ('%s', '%s')", qUtf8Printable(key),
                   qUtf8Printable(original), qUtf8Printable(current));
    return true;
}

// An unbuilt tab counts as unchanged. The call is not a pure question: it overwrites currentState,
// which is also what RevertEditor restores from. The comparison stands left of the || so that it
// runs for each key and every difference is logged, not just the first.
bool DeviceEdit::IsDirty()
{
    if (!uiInited)
        return false;
    SaveCurrentState();
    bool dirty = false;
    for (const char* key : kStateKeys)
        dirty = CompareStateString(QLatin1String(key)) || dirty;
    return dirty;
}

// Builds the tab when needed, so the result holds all the keys even if the tab was never opened.
QVariantHash DeviceEdit::ExportState()
{
    InitUI();
    SaveCurrentState();
    return currentState;
}

// Puts one combo back to the last snapshot in currentState, not to the originally loaded value. If
// the snapshot has channel "2" and the user picks "3", this selects "2" again; had IsDirty or
// ExportState run in between, the snapshot would already say "3". Only the three indexes below are
// supported.
void DeviceEdit::RevertEditor(int index)
{
    const char* key = nullptr;
    UlvoComboBox* combo = nullptr;
    switch (index) {
    case Edit::EDITOR_TV_STANDARD:
        key = "camTvStandard";
        combo = tvCombo;
        break;
    case Edit::EDITOR_CHANNEL:
        key = "camChannel";
        combo = channelCombo;
        break;
    case Edit::EDITOR_MOUNT_TYPE:
        key = "camMountType";
        combo = mountCombo;
        break;
    default:
        DEVICE_LOG(LOG_ERROR, "Unhandled index in revert '%d'", index);
        return;
    }
    // The combos are null until the tab is built, and there is nothing to revert then.
    if (!combo)
        return;
    const QString value = currentState.value(QLatin1String(key)).toString();
    DEVICE_LOG(LOG_DEBUG3, "Revert %s to '%s'",
               index == Edit::EDITOR_TV_STANDARD ? "tv standard"
               : index == Edit::EDITOR_CHANNEL   ? "channel"
                                                 : "mount type",
               qUtf8Printable(value));
    // The three keys handled here are saved as displayed text, so the entry is looked up by text
    // as well.
    combo->SetCurrentByText(value, 0);
}

// Painting is off during the pass so that the wandering focus does not flicker, and the earlier
// setting is restored at the end, which keeps an outer setUpdatesEnabled(false) in force. The
// focus does not return to the widget that had it before.
void DeviceEdit::ValidateByFocus(const QList<QWidget*>& fields)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    for (QWidget* field : fields)
        field->setFocus();
    // Moving the focus to the tab makes the last field in the list lose it too.
    setFocus();
    // A field validates when it loses focus; offscreen or unfocused windows get no focus
    // events, so each is asked directly as well.
    for (QWidget* field : fields) {
        if (auto* line = qobject_cast<UlvoLineEdit*>(field))
            line->Validate();
        else if (auto* combo = qobject_cast<UlvoComboBox*>(field))
            combo->Validate();
    }
    setUpdatesEnabled(updates);
}

// Validates the fields and so refreshes their marks, besides giving the answer. An unbuilt tab is
// reported as not legal, which makes IsLocked return true for it.
bool DeviceEdit::IsAllLegal()
{
    if (!uiInited)
        return false;
    ValidateByFocus({nameEdit, passwordEdit, ipEdit, portEdit, vendorCombo, modelCombo});
    // The user name is not part of the focus pass, so it is validated directly before its state is
    // read.
    userEdit->Validate();
    bool legal = nameEdit->IsLegal() && ipEdit->IsLegal() && portEdit->IsLegal() && vendorCombo->IsLegal() &&
                 modelCombo->IsLegal() && userEdit->IsLegal() && passwordEdit->IsLegal();
    // The stream path counts only for the vendor "User". Validate stands before the &&, so the
    // path is checked even when another field has already failed.
    if (vendorCombo->currentData().toString() == QLatin1String("User"))
        legal = pathEdit->Validate() == LINE_EDIT_OK && legal;
    return legal;
}

// Asking changes the state. After a failed refresh with all fields legal, the first call returns
// true and the second false, so one decision should rest on one call.
bool DeviceEdit::IsLocked()
{
    bool locked = false;
    // A failed refresh locks the page for one question only.
    if (!lastRefreshSucceeded) {
        lastRefreshSucceeded = true;
        DEVICE_LOG(LOG_INFO, "Last refresh is failed, page locked");
        locked = true;
    }
    // Runs even when the failed refresh has already locked the page, so illegal fields are
    // validated in the same call.
    if (!IsAllLegal()) {
        DEVICE_LOG(LOG_INFO, "Some field is not legal, page locked");
        return true;
    }
    return locked;
}

// Does nothing on an unbuilt tab. Without an owner or an executor the field values stay, and only
// the optional rows and the marks are reset.
void DeviceEdit::ResetToDefault()
{
    if (!uiInited)
        return;
    if (CamEditCmdExecutor* executor = ownerEditor ? ownerEditor->GetCmdExecutor() : nullptr) {
        // Commands still queued from earlier are dropped, so that only the clearing ones below
        // run.
        executor->ClearCommands();
        for (const char* name : {"CmdNameClear", "CmdIpClear", "CmdPortClear", "CmdVendorClear", "CmdModelClear",
                                 "CmdFirmwareClear", "CmdTvClear", "CmdMountClear", "CmdChannelClear", "CmdVideoClear",
                                 "CmdAudioClear", "CmdSourcePathClear", "CmdUserClear", "CmdPasswordClear"}) {
            // The factory may return null for a name, and such a command is skipped.
            if (AbstractCamEditCmd* cmd = CreateCamEditCmd(name, -1))
                executor->AddCommand(cmd);
        }
        executor->ExecuteAll();
    }
    // Comes after the commands, so the optional rows end up hidden whatever the commands did to
    // them.
    HideOptionalRows();
    // Name, address and port do not accept blanks, so an emptied form is set to legal by hand
    // instead of being validated. The next IsAllLegal judges the fields again.
    for (UlvoLineEdit* line : {nameEdit, ipEdit, portEdit, userEdit, passwordEdit})
        line->SetLegalWithToolTip(true, QString(), false);
    vendorCombo->SetLegalWithToolTip(true, QString());
    modelCombo->SetLegalWithToolTip(true, QString());
    gridWidget->adjustSize();
}
