/*
 * Shows the camera's presets in a list beside an edit form, and adds, plays, saves and deletes
 * them through asynchronous web API calls. The list reply fills m_presets, the panel rows and the
 * position box together; rows and box items then point back into m_presets by index or position.
 * ShowPresetInfo copies one entry into m_shown, IsDirty reads the form into m_edited, and Save
 * sends m_edited. Save and delete mask the window and normally end in a reload, whose reply lifts
 * the mask. Deletion is a server task that a single-shot timer polls until it finishes, fails or
 * stalls.
 */
#include "main/app/Camera/Ptz/PtzAppPreset.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItem>
#include <QTimer>

namespace {
// Used for setting, deleting and following a deletion; LoadPresets asks a different API for the
// list.
const QString kPresetApi = QStringLiteral("ULVO.Tarnwatch.PTZ.Preset");
const QColor kHomeColor(0x00, 0x79, 0xBC);
const QColor kPresetColor(0x36, 0x43, 0x4D);
} // namespace

// Keeps the home preset at the top in both sort orders. Descending order reverses the comparison,
// so home must count as the smallest entry when ascending and the largest when descending: with
// left as home, this returns true for ascending and false for descending. Two presets of the same
// kind fall through to the ordinary comparison.
bool PtzPresetSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The home preset is known by its type, whatever the operator named it.
    const bool leftHome = sourceModel()->data(left, TYPE_ROLE).toInt() == 1;
    const bool rightHome = sourceModel()->data(right, TYPE_ROLE).toInt() == 1;
    if (leftHome != rightHome)
        return leftHome == (sortOrder() == Qt::AscendingOrder);
    return QSortFilterProxyModel::lessThan(left, right);
}

// The window pointer must be valid and able to give its media info, since the camera's data is
// read through it. InitUi has to run before the connections, which need the panel and position box
// it creates.
PtzAppPreset::PtzAppPreset(QWidget* parent, PtzAppMain* window) : QWidget(parent), m_pWindow(window)
{
    m_pPollTimer = new QTimer(this);
    // Single shot, because the next poll is armed after the previous reply has been handled; a
    // slow server therefore never has polls piling up from this timer.
    m_pPollTimer->setSingleShot(true);
    connect(m_pPollTimer, &QTimer::timeout, this, &PtzAppPreset::SlotDelProgressPolling);
    InitUi();
    connect(m_pPanel, &UlvoAddDelGridPanel::SigPressed, this, &PtzAppPreset::SlotItemlSelected);
    connect(m_pPanel, &UlvoAddDelGridPanel::SigSelectionChanged, this, &PtzAppPreset::SlotSelectionChanged);
    connect(m_pPanel, &UlvoAddDelGridPanel::SigAddBtnClicked, this, &PtzAppPreset::SlotAddPreset);
    connect(m_pPanel, &UlvoAddDelGridPanel::SigDelBtnClicked, this, &PtzAppPreset::SlotDelPreset);
    connect(m_pPosCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PtzAppPreset::SlotPosIndexChanged);
    // Queued, so the show event returns before SlotPlayPreview measures the preview area.
    connect(this, &PtzAppPreset::SigAfterShowPreset, this, &PtzAppPreset::SlotPlayPreview, Qt::QueuedConnection);
    Retranslate();
    ResetToDefault();
}

void PtzAppPreset::InitUi()
{
    m_pPanel = new UlvoAddDelGridPanel(this, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    m_pPanel->setFixedWidth(220);
    m_pPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Several rows can be selected, so a deletion may carry more than one position.
    m_pPanel->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pPanel->SetButtonsEnabled(true, false);
    auto* delegate = new UlvoAddDelListViewDelegate(m_pPanel);
    m_pPanel->SetListDelegate(delegate);
    m_pProxy = new PtzPresetSortFilterProxyModel(this);
    m_pProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_pPanel->SetListModel(m_pProxy);

    auto* form = new QWidget(this);
    // The leading dot matches plain QWidget objects and not subclasses, which keeps this
    // background off the line edit and combo boxes inside the form.
    form->setStyleSheet(QStringLiteral(".QWidget{background-color: #E3E6E8;}QLabel{color: #36434D; font-size: 12px;}"));
    m_pNameLabel = new QLabel(form);
    m_pNameEdit = new UlvoLineEdit(form, 1, false, -1, true);
    m_pSpeedLabel = new QLabel(form);
    m_pSpeedCombo = new UlvoComboBox(form);
    FillPtzSpeedCombo(m_pSpeedCombo);
    m_pPosLabel = new QLabel(form);
    m_pPosCombo = new UlvoComboBox(form);
    // Item 0 exists before the first list reply, so Retranslate and ShowPresetInfo can use it at
    // once. SlotLoadPresetDone rebuilds it with the home preset's real position.
    m_pPosCombo->AddItem(TranslateTextKey("tq_common_default"), 0);
    m_pPreviewArea = new QWidget(form);
    m_pPreviewArea->setStyleSheet(QStringLiteral("QWidget{border: 1px solid #B1BFC1; margin-top: 0px}"));
    m_pNoteLabel = new QLabel(form);
    m_pNoteLabel->setStyleSheet(QStringLiteral("QLabel{color: #36434D;}"));
    m_pNoteLabel->setWordWrap(true);

    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(14, 19, 14, 11);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->addWidget(m_pNameLabel, 0, 0);
    grid->addWidget(m_pNameEdit, 0, 2);
    grid->addWidget(m_pSpeedLabel, 1, 0);
    grid->addWidget(m_pSpeedCombo, 1, 2);
    grid->addWidget(m_pPosLabel, 2, 0);
    grid->addWidget(m_pPosCombo, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, 300);
    grid->setRowMinimumHeight(3, 8);
    grid->setRowMinimumHeight(4, 256);
    grid->addWidget(m_pPreviewArea, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->addWidget(m_pNoteLabel, 6, 0, 1, 3);

    auto* row = new QHBoxLayout(this);
    // The tab's left edge lies on the pane's frame line: two pixels keep the list's Add button
    // whole there, its rounded edge and its shadow.
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_pPanel);
    row->addWidget(form);
}

void PtzAppPreset::Retranslate()
{
    m_pNameLabel->setText(TranslateTextKey("tq_common_common_name") + QStringLiteral(":"));
    m_pSpeedLabel->setText(TranslateTextKey("camera_speed") + QStringLiteral(":"));
    m_pPosLabel->setText(TranslateTextKey("camera_cam_param_position") + QStringLiteral(":"));
    // Item 0 alone has a translated text; the items after it show preset names and stay as they
    // are.
    if (m_pPosCombo->count() > 0)
        m_pPosCombo->setItemText(0, TranslateTextKey("tq_common_default"));
    m_pNoteLabel->setText(QStringLiteral("* ") + TranslateTextKey("camera_save_home_hint"));
    m_pPanel->Retranslate();
}

// The interval is at least 1 ms because the stall counter grows by one interval per unchanged
// reply, and with 0 it would never reach a positive limit. A stall limit of 0 ends the task at the
// first reply below 100.
void PtzAppPreset::SetDelPollTiming(int intervalMs, int stallMs)
{
    m_nPollIntervalMs = qMax(1, intervalMs);
    m_nPollStallMs = stallMs;
}

const sMediaInfo& PtzAppPreset::Camera() const
{
    return m_pWindow->GetMediaInfo();
}

int PtzAppPreset::HbId() const
{
    return Camera().HBId;
}

// Returns the lowest position from 0 up that no preset holds: 0, 1 and 3 give 2, and an empty list
// gives 0. The loop ends because n presets can occupy at most n of the positions 0 to n.
int PtzAppPreset::FirstFreePosition(const QList<PresetInfo>& presets)
{
    int position = 0;
    for (;;) {
        bool taken = false;
        for (const PresetInfo& preset : presets)
            taken = taken || preset.position == position;
        if (!taken)
            return position;
        ++position;
    }
}

// Translates a server position into an index of m_presets, or -1 when no preset has it. The two
// differ as soon as positions have gaps: with positions 0 and 4, position 4 is index 1.
int PtzAppPreset::PresetIndexOfPosition(int position) const
{
    for (int i = 0; i < m_presets.size(); ++i)
        if (m_presets.at(i).position == position)
            return i;
    return -1;
}

namespace {
// The position box's item with that position; the separator carries no data and never matches.
int PositionItem(const QComboBox* box, int position)
{
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        // An invalid QVariant converts to 0, so without the validity test the separator would
        // match position 0.
        if (data.isValid() && data.toInt() == position)
            return i;
    }
    return -1;
}
} // namespace

// Fills the form from m_presets.at(index), or from a blank preset when the index is out of range.
// Index -1 with blEditable false means nothing is chosen; with true it is a new preset being
// entered. Existing presets are shown with blEditable false, so their name and speed are locked,
// while the home preset's position box follows m_blHomeBindable instead.
void PtzAppPreset::ShowPresetInfo(bool blEditable, int index)
{
    if (index < 0 || index >= m_presets.size()) {
        m_shown = PresetInfo();
        // A new preset takes its position here, and Save sends that same position to the server.
        m_shown.position = FirstFreePosition(m_presets);
        index = -1;
    } else {
        m_shown = m_presets.at(index);
    }
    m_pNameEdit->setEnabled(blEditable);
    m_pNameEdit->setText(m_shown.name);
    bool osdEnabled = false;
    if (m_shown.type == 1) {
        m_pSpeedLabel->hide();
        m_pSpeedCombo->hide();
        m_pPosLabel->show();
        m_pPosCombo->show();
        m_pPosCombo->setEnabled(m_blHomeBindable);
        const int item = m_blHomeBindable ? PositionItem(m_pPosCombo, m_nSavedBindPos) : -1;
        // Falls back to item 0, the home preset itself, when the camera cannot bind home or the
        // saved position belongs to no listed preset.
        m_pPosCombo->setCurrentIndex(item >= 0 ? item : 0);
        m_pNoteLabel->setVisible(m_blHomeBindable);
        // SlotPosIndexChanged applies this same condition when the operator changes the box; keep
        // the two in step.
        osdEnabled = m_blHomeSettable && m_pPosCombo->currentIndex() == 0;
    } else {
        m_pPosLabel->hide();
        m_pPosCombo->hide();
        m_pNoteLabel->hide();
        m_pSpeedLabel->show();
        m_pSpeedCombo->show();
        if (Camera().blPresetSpeed) {
            m_pSpeedCombo->setEnabled(blEditable);
            // The speed is left blank when nothing is chosen, but a new preset starts with the
            // default speed of a blank PresetInfo.
            if (blEditable || index != -1)
                m_pSpeedCombo->SetCurrentByData(m_shown.speed, -1);
            else
                m_pSpeedCombo->ClearSelection();
        } else {
            m_pSpeedCombo->setEnabled(false);
            m_pSpeedCombo->ClearSelection();
        }
        osdEnabled = blEditable;
    }
    emit SigSetOsdEnabled(osdEnabled);
}

// Drops everything known about the camera's presets and marks the tab as not loaded, so the next
// showEvent fetches the list again. Revert, by contrast, keeps the list and clears the selection
// and form.
void PtzAppPreset::ResetToDefault()
{
    m_pPollTimer->stop();
    m_blHomeSettable = false;
    m_blHomeBindable = false;
    m_shown = PresetInfo();
    m_edited = PresetInfo();
    m_nSavedBindPos = 0;
    m_nEditedBindPos = 0;
    // Must come before ShowPresetInfo, which picks the blank preset's position from m_presets;
    // once the list is empty that is 0.
    m_presets.clear();
    m_pPanel->ClearItems();
    m_pPanel->SetButtonsEnabled(true, false);
    ShowPresetInfo(false, -1);
    m_blNotLoaded = true;
    m_nDelTaskId = -1;
}

void PtzAppPreset::Revert()
{
    // The two bits are independent: a PtzHomeType of 6 sets both flags, 4 makes home bindable but
    // not settable. They are read again on each Revert because ResetToDefault clears them.
    m_blHomeSettable = (Camera().PtzHomeType & 0x2) != 0;
    m_blHomeBindable = (Camera().PtzHomeType & 0x4) != 0;
    m_pPanel->ClearCurrent();
    m_pPanel->SetButtonsEnabled(true, false);
    ShowPresetInfo(false, -1);
}

// Also copies the form into m_edited and m_nEditedBindPos, which Save sends, so Save has to call
// it first. Before the first successful load it returns false and leaves both untouched.
bool PtzAppPreset::IsDirty()
{
    if (m_blNotLoaded)
        return false;
    m_edited.name = m_pNameEdit->text();
    m_edited.type = m_shown.type;
    m_edited.position = m_shown.position;
    m_edited.speed = m_pSpeedCombo->GetCurrentData(3).toInt();
    if (m_edited.type == 1 && m_blHomeBindable)
        m_nEditedBindPos = m_pPosCombo->GetCurrentData(0).toInt();
    else
        m_nEditedBindPos = m_nSavedBindPos;
    return m_edited.name != m_shown.name || m_edited.speed != m_shown.speed || m_nEditedBindPos != m_nSavedBindPos;
}

// Loads the list on the first show and after ResetToDefault. A failed first load leaves
// m_blNotLoaded set, so showing the tab again retries. The preview is started on every show,
// loaded or not.
void PtzAppPreset::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blNotLoaded) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(513);
        Revert();
        LoadPresets();
    }
    emit SigAfterShowPreset();
}

// Unsaved edits and the selection are discarded whenever the tab is hidden.
void PtzAppPreset::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Revert();
}

void PtzAppPreset::LoadPresets()
{
    // Aborts a list request still under way so that an older reply does not overwrite a newer one;
    // SlotLoadPresetDone sets the id back to 0.
    if (m_nListReq > 0)
        AbortReq(m_nListReq);
    Json::Value params(Json::objectValue);
    params["cameraId"] = Camera().CamId;
    params["doSync"] = true;
    m_nListReq = SendWebApi(QStringLiteral("ULVO.Tarnwatch.PTZ"), QStringLiteral("ListPreset"), 4, HbId(), params,
                            MakeCustomCallback(this, &PtzAppPreset::SlotLoadPresetDone));
}

// Emits the player's rectangle in this tab's coordinates. The area is shrunk by one pixel per side
// to leave its border visible, so 400 by 256 becomes 398 by 254. Its geometry is relative to the
// form, hence the mapping from the form to the tab.
void PtzAppPreset::SlotPlayPreview()
{
    const QRect area = m_pPreviewArea->geometry().adjusted(1, 1, -1, -1);
    const QPoint topLeft = m_pPreviewArea->parentWidget()->mapTo(this, area.topLeft());
    emit SigPlayPlayer(true, QRect(topLeft, area.size()));
    emit SigSetOsdEnabled(false);
}

// Ends every load, including those after a save or deletion, so the status and mask are cleared on
// failure too. A failed reply keeps the previous m_presets and rows, and listeners of
// SigLoadPresetDone receive that kept list.
void PtzAppPreset::SlotLoadPresetDone(bool blSuccess, const Json::Value& data)
{
    m_nListReq = 0;
    if (blSuccess) {
        m_presets = ReadPresetList(data);
        m_pPanel->ClearItems();
        // Clearing and refilling the box changes its current index; blocking its signals keeps
        // SlotPosIndexChanged from treating that as a choice and moving the camera. The block ends
        // with this scope, before Revert.
        const QSignalBlocker blocker(m_pPosCombo);
        m_pPosCombo->clear();
        // Item 0 stands for the home preset itself, wherever the server lists it; the others
        // are every ordinary preset by name, each carrying its position.
        int homePosition = 0;
        for (const PresetInfo& preset : m_presets)
            if (preset.type == 1)
                homePosition = preset.position;
        m_pPosCombo->AddItem(TranslateTextKey("tq_common_default"), homePosition);
        QStringList names;
        for (int i = 0; i < m_presets.size(); ++i) {
            const PresetInfo& preset = m_presets.at(i);
            names.append(preset.name);
            auto* item = new QStandardItem(preset.name);
            item->setToolTip(preset.name);
            item->setSizeHint(QSize(0, 36));
            item->setForeground(preset.type == 1 ? kHomeColor : kPresetColor);
            // Sorting moves rows, so a row number says nothing about m_presets. Each item carries
            // its index there, and the selection and delete slots read it back from UserRole.
            item->setData(i, Qt::UserRole);
            item->setData(preset.type, PtzPresetSortFilterProxyModel::TYPE_ROLE);
            item->setEditable(false);
            m_pPanel->SetItem(i, item);
            if (preset.type == 1)
                continue;
            // The separator goes in with the first ordinary preset, so a list holding just the
            // home preset has none.
            if (m_pPosCombo->count() == 1)
                m_pPosCombo->insertSeparator(1);
            m_pPosCombo->AddItem(preset.name, preset.position);
        }
        m_pPanel->Resort();
        m_pPanel->SetItemCount(m_presets.size());
        m_pNameEdit->SetExistingNames(names);
        m_blHomeBindable = (Camera().PtzHomeType & 0x4) != 0;
        m_nSavedBindPos = m_blHomeBindable ? GetJsonIntInRange(data, "homeBindPosition", 0) : 0;
        m_blNotLoaded = false;
    }
    // Runs after m_presets is replaced, so the blank preset's free position is computed from the
    // new list.
    Revert();
    emit SigLoadPresetDone(m_presets);
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    m_pWindow->SlotUnmask();
}

// Pressing a row shows the preset and then emits it for execution. ShowPresetInfo must run first
// because the signal carries m_shown.
void PtzAppPreset::SlotItemlSelected(QModelIndex ModelIdx)
{
    if (!ModelIdx.isValid())
        return;
    ShowPresetInfo(false, ModelIdx.data(Qt::UserRole).toInt());
    emit SigExecPreset(m_shown);
}

void PtzAppPreset::SlotSelectionChanged()
{
    // Delete needs something to delete, and the home preset cannot go.
    const QModelIndexList selected = m_pPanel->GetSelectedIndexes();
    bool deletable = !selected.isEmpty();
    for (const QModelIndex& index : selected) {
        const int i = index.data(Qt::UserRole).toInt();
        if (i >= 0 && i < m_presets.size() && m_presets.at(i).type == 1)
            deletable = false;
    }
    // One home preset among the selected rows is enough to disable Delete for the whole selection.
    m_pPanel->SetButtonsEnabled(true, deletable);
}

// Opens a blank editable form and sends nothing; the preset is created when Save runs. With a
// PresetNum of 8, the form opens at 7 rows and the message appears at 8.
void PtzAppPreset::SlotAddPreset()
{
    if (m_pPanel->GetRowCount() < Camera().PresetNum) {
        m_pPanel->SetButtonsEnabled(false, false);
        m_pPanel->ClearCurrent();
        ShowPresetInfo(true, -1);
        m_pNameEdit->setFocus();
        return;
    }
    ShowMessage(TranslateTextKey("camera_camera_preset_alert_exceed"));
}

// Lets the operator see a binding by executing the chosen preset. Index changes made while the tab
// or box is hidden, or the box is disabled, are ignored so that they do not move the camera.
void PtzAppPreset::SlotPosIndexChanged(int Index)
{
    if (Index == -1 || !isVisible() || m_pPosCombo->isHidden() || !m_pPosCombo->isEnabled())
        return;
    emit SigSetOsdEnabled(m_blHomeSettable && Index == 0);
    if (Index == 0)
        return;
    const QVariant data = m_pPosCombo->itemData(Index);
    const int preset = data.isValid() ? PresetIndexOfPosition(data.toInt()) : -1;
    if (preset >= 0)
        emit SigExecPreset(m_presets.at(preset));
}

// Sends SetHome for the home preset and SetPreset for others. An invalid name or nothing to save
// returns before the mask goes up, since no reply would follow to lift it.
void PtzAppPreset::Save()
{
    if (m_pNameEdit->Validate() != LINE_EDIT_OK) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(259);
        m_pNameEdit->setFocus();
        return;
    }
    const bool dirty = IsDirty();
    // With item 0 chosen on a settable camera, saving home is a request in itself, so it goes out
    // even though no field differs from what was loaded.
    const bool setHomeHere = m_edited.type == 1 && m_blHomeSettable && m_pPosCombo->currentIndex() == 0;
    if (!dirty && !setHomeHere) {
        m_pWindow->GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    m_pWindow->SlotMask(false);
    m_pWindow->GetBottomBar()->ShowStatusByCode(514);
    Json::Value params(Json::objectValue);
    params["cameraId"] = Camera().CamId;
    if (m_edited.type == 1) {
        // -1 is sent when the camera cannot bind home to another preset.
        params["bindPosition"] = m_blHomeBindable ? m_nEditedBindPos : -1;
        SendWebApi(kPresetApi, QStringLiteral("SetHome"), 1, HbId(), params,
                   MakeCustomCallback(this, &PtzAppPreset::SlotSetPresetDone));
        return;
    }
    params["position"] = m_edited.position;
    params["name"] = m_edited.name.toStdString();
    params["speed"] = m_edited.speed;
    SendWebApi(kPresetApi, QStringLiteral("SetPreset"), 1, HbId(), params,
               MakeCustomCallback(this, &PtzAppPreset::SlotSetPresetDone));
}

// Shows the server's state instead of patching the local list. SlotLoadPresetDone later clears the
// status and lifts the mask set by the caller's operation.
void PtzAppPreset::ReloadAfterChange()
{
    m_pWindow->GetBottomBar()->ShowStatusByCode(513);
    Revert();
    LoadPresets();
}

// Success and failure take the same path: the form is reset and the list is read again.
void PtzAppPreset::SlotSetPresetDone(bool, const Json::Value&)
{
    m_pWindow->GetBottomBar()->ClearStatusAfter(0);
    ReloadAfterChange();
}

void PtzAppPreset::SlotDelPreset()
{
    UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_camera_preset_confirm_delete"), MSG_ICON_QUESTION,
                                    MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box && box->GetButton(MSG_BTN_YES))
        connect(box->GetButton(MSG_BTN_YES), &QPushButton::clicked, this, &PtzAppPreset::SlotConfirmDelPreset);
}

// Reads the selection when Yes is clicked, not when the question opened. Positions go out as one
// comma-separated string, for example "3,7".
void PtzAppPreset::SlotConfirmDelPreset()
{
    QStringList positions;
    for (const QModelIndex& index : m_pPanel->GetSelectedIndexes()) {
        const int i = index.data(Qt::UserRole).toInt();
        // The home preset is never deleted, whatever it is called.
        if (i >= 0 && i < m_presets.size() && m_presets.at(i).type != 1)
            positions.append(QString::number(m_presets.at(i).position));
    }
    // Must return before SlotMask: without a request there is no reply to unmask the window.
    if (positions.isEmpty())
        return;
    m_pWindow->SlotMask(false);
    m_pWindow->GetBottomBar()->ShowStatusByCode(514);
    Json::Value params(Json::objectValue);
    params["cameraId"] = Camera().CamId;
    params["position"] = positions.join(QLatin1Char(',')).toStdString();
    SendWebApi(kPresetApi, QStringLiteral("DelPreset"), 1, HbId(), params,
               MakeCustomCallback(this, &PtzAppPreset::SlotDelPresetDone));
}

// The reply gives the id of a server task rather than the finished result. With a valid pid,
// polling starts at once, without waiting for the timer.
void PtzAppPreset::SlotDelPresetDone(bool blSuccess, const Json::Value& data)
{
    m_nDelTaskId = blSuccess ? GetJsonIntInRange(data, "pid", -1) : -1;
    if (m_nDelTaskId < 0) {
        // No task to follow: say why and show what the server holds now.
        m_pWindow->GetBottomBar()->ClearStatusAfter(0);
        if (blSuccess)
            ShowMessage(TranslateTextKey("tq_common_error_system"));
        else
            ShowWebApiError(data);
        ReloadAfterChange();
        return;
    }
    // -1 differs from a first progress of 0, so the first such reply counts as movement and the
    // stall count starts from zero.
    m_nLastProgress = -1;
    m_nStalledMs = 0;
    SlotDelProgressPolling();
}

void PtzAppPreset::SlotDelProgressPolling()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_nDelTaskId;
    SendWebApi(kPresetApi, QStringLiteral("GetDelProgress"), 1, HbId(), params,
               MakeCustomCallback(this, &PtzAppPreset::SlotGetDelProgressDone));
}

// Tells the server the task is finished with, whether it completed, failed or stalled. The id is
// put in the request before it is reset to -1.
void PtzAppPreset::EndDelTask()
{
    Json::Value params(Json::objectValue);
    params["pid"] = m_nDelTaskId;
    SendWebApi(kPresetApi, QStringLiteral("DelProgressDone"), 1, HbId(), params,
               MakeCustomCallback(this, &PtzAppPreset::SlotRegFinishProgressDone));
    m_nDelTaskId = -1;
}

// Handles one poll reply: an error, completion or a stall ends the task, and otherwise the timer
// is armed for another poll.
void PtzAppPreset::SlotGetDelProgressDone(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess) {
        m_pWindow->GetBottomBar()->ClearStatusAfter(0);
        EndDelTask();
        // This path does not reload the list, so it has to lift the mask itself.
        m_pWindow->SlotUnmask();
        ShowWebApiError(data);
        return;
    }
    const int progress = GetJsonIntInRange(data, "progress", 0);
    if (progress >= 100) {
        m_pWindow->GetBottomBar()->ClearStatusAfter(0);
        EndDelTask();
        ReloadAfterChange();
        // Patrols are made of presets, so the patrol tab is reset once the deletion has completed.
        m_pWindow->ResetPatrolTab();
        return;
    }
    if (progress != m_nLastProgress) {
        m_nLastProgress = progress;
        m_nStalledMs = 0;
    } else {
        // Counts poll intervals, not elapsed time, so waiting for replies is not included. With an
        // interval of 1000 and a limit of 3000, a progress of 40 gives 0, 1000, 2000 and 3000 over
        // four replies, and the fourth ends the task. Any change of progress starts the count
        // again.
        m_nStalledMs += m_nPollIntervalMs;
    }
    if (m_nStalledMs >= m_nPollStallMs) {
        // A task that stopped moving would keep the window masked for good.
        m_pWindow->GetBottomBar()->ClearStatusAfter(0);
        EndDelTask();
        ShowMessage(TranslateTextKey("tq_common_error_system"));
        ReloadAfterChange();
        return;
    }
    m_pPollTimer->start(m_nPollIntervalMs);
}

// The list and mask are handled by whoever called EndDelTask; this reply matters just for its
// error message.
void PtzAppPreset::SlotRegFinishProgressDone(bool blSuccess, const Json::Value& data)
{
    if (!blSuccess)
        ShowWebApiError(data);
}

void PtzAppPreset::ShowWebApiError(const Json::Value& data)
{
    ShowMessage(GetText(GetReplyErrorTextId(data)));
}

void PtzAppPreset::ShowMessage(const QString& text)
{
    ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
