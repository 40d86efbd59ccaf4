/*
 * Edits one joystick model's setting in widgets only: the rows and speed radios hold the edits,
 * IsChanged compares them with the controller's record, and SlotSave sends them to the controller.
 * The constructor builds everything from the installed services and connects the worker's signals,
 * which drive the live picture and the row highlights. A pending load or a save masks the window
 * until a controller signal ends it. Rows are keyed by button index while stored options follow
 * GetJoystickButtonOrder, so code that pairs the two walks that order. The free functions at the
 * end find the one window among the desktop area's children.
 */
#include "main/desktop/JoystickSetting/JoystickSettingWidget.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Joystick/JoystickController.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/desktop/JoystickSetting/JoystickExportWidget.h"
#include "main/desktop/JoystickSetting/JoystickImportWidget.h"
#include "main/desktop/JoystickSetting/JoystickLevelBar.h"
#include "main/desktop/JoystickSetting/JoystickModelPanels.h"
#include "main/desktop/JoystickSetting/UlvoJoystickConfig.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kTitleTextId = 2113;
constexpr int kConfigTextId = 556;
constexpr int kExportTextId = 554;
constexpr int kImportTextId = 555;
constexpr int kResetTextId = 3446;
constexpr int kSpeedTextId = 2130;
constexpr int kFixedTextId = 2136;
constexpr int kAmplitudeTextId = 2134;
constexpr int kSpeedTipTextId = 2135;
constexpr int kJoystickNoteTextId = 2106;
constexpr int kMouseNoteTextId = 2107;

// A function-local static is built on first use, so it can be reached whatever order static
// objects are initialised in. It starts with null pointers and an empty raise, hence the checks
// before they are used.
JoystickSettingServices& Services()
{
    static JoystickSettingServices services;
    return services;
}

QGroupBox* MakeGroup(QWidget* parent, int height)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("JoystickGroupbox"));
    group->setFixedHeight(height);
    return group;
}

// The pair at position i of a setting, or "no action" past its end.
JS_SETTING_ITEM_PAIR PairAt(const JoystickSettingRec& setting, int i)
{
    return i < setting.options.size() ? setting.options[i] : JS_SETTING_ITEM_PAIR(0, -1);
}
} // namespace

ULVO_REGISTER_HOOK("SetJoystickSettingServices",
                   [] { return Services().thread && Services().controller && Services().raise; });

// Replaces all three services at once. A window already open keeps the signal connections made in
// its constructor, so install them before opening one.
void SetJoystickSettingServices(const JoystickSettingServices& services)
{
    Services() = services;
}

const JoystickSettingServices& GetJoystickSettingServices()
{
    return Services();
}

JoystickSettingWidget::JoystickSettingWidget(JOYSTICK_TYPE type) : UlvoWindow(Json::Value()), m_Type(type)
{
    setAttribute(Qt::WA_DeleteOnClose);
    RemoveWindowFlags(WIN_FLAG_RESIZABLE);
    AddWindowFlags(WIN_FLAG_MINIMIZE);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Joystick"), QString()), GetText(kTitleTextId), false);
    SetAppType(APP_TYPE);

    setMinimumSize(905, 606);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetTitle(GetText(kTitleTextId));
    QWidget* content = GetContentWidget();
    // The heights line up the two columns: 354 + 5 of spacing + 115 = 474.
    m_pPanelGroup = MakeGroup(content, 474);
    m_pRowsGroup = MakeGroup(content, 354);
    m_pScroll = new UlvoScrollArea(m_pRowsGroup);
    m_pRowsContent = new QWidget(m_pScroll);
    m_pRowsContent->setObjectName(QStringLiteral("ScrollAreaContent"));
    m_pSpeedGroup = MakeGroup(content, 115);

    InitPanel(m_pPanelGroup);
    m_pLevelBar = new JoystickLevelBar(content, m_Type);

    m_pConfigButton = new UlvoMenuButton(content);
    m_pExportItem = new QPushButton;
    m_pImportItem = new QPushButton;
    m_pConfigButton->InitMenu({m_pExportItem, m_pImportItem});
    m_pReset = new UlvoButton(content);

    InitSettingRows();

    m_pSpeedLabel = new UlvoElideLabel(m_pSpeedGroup);
    m_pSpeedHint = new UlvoInfoIcon(m_pSpeedGroup);
    m_pSpeedHint->setFixedSize(24, 24);
    m_pFixed = new UlvoRadioButton(m_pSpeedGroup);
    m_pAmplitude = new UlvoRadioButton(m_pSpeedGroup);
    JoystickController* controller = Services().controller;
    // Any value but 1 counts as fixed, in ApplySetting too. While the settings are still loading
    // this choice is provisional, and SlotWaitForLoadSetting sets the radios again.
    const int speed = controller ? controller->GetSetting(m_Type).speedControl : 0;
    (speed == 1 ? m_pAmplitude : m_pFixed)->setChecked(true);

    m_pNote = new UlvoNoteLabel(content);
    GetBottomBar()->AddRight(BOTTOM_BAR_CLOSE);
    GetBottomBar()->AddRight(BOTTOM_BAR_SAVE);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 8);
    top->setSpacing(6);
    top->addWidget(m_pConfigButton);
    top->addWidget(m_pReset);
    top->addStretch();
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(5);
    left->addWidget(m_pRowsGroup);
    left->addWidget(m_pSpeedGroup);
    auto* main = new QHBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(15);
    main->addLayout(left);
    main->addWidget(m_pPanelGroup);
    AddContentLayout(top);
    AddContentLayout(main);
    AddContentWidget(m_pNote);

    auto* rowsLayout = new QVBoxLayout(m_pRowsGroup);
    rowsLayout->setContentsMargins(0, 8, 8, 2);
    rowsLayout->setSpacing(15);
    rowsLayout->addWidget(m_pScroll);
    m_pScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pScroll->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScroll->setWidgetResizable(true);
    m_pRowsContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_pScroll->setWidget(m_pRowsContent);

    auto* speedLayout = new QGridLayout(m_pSpeedGroup);
    speedLayout->addWidget(m_pSpeedLabel, 0, 0, 1, 2);
    auto* fixedRow = new QHBoxLayout;
    fixedRow->addWidget(m_pFixed);
    fixedRow->addWidget(m_pSpeedHint);
    fixedRow->addStretch();
    speedLayout->addLayout(fixedRow, 1, 1);
    speedLayout->addWidget(m_pAmplitude, 2, 1);

    auto* panelLayout = new QVBoxLayout(m_pPanelGroup);
    panelLayout->setContentsMargins(32, 14, 32, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_pPanel, 0, Qt::AlignHCenter);
    panelLayout->addWidget(m_pLevelBar, 0, Qt::AlignHCenter);
    panelLayout->addStretch();

    if (JoystickThread* thread = Services().thread) {
        JoystickWorker* worker = thread->GetWorker();
        // These connections use the default type, so an emission from another thread is queued to
        // the receiver's thread, where widgets may be touched. Qt drops them when either end is
        // destroyed, so closing the window needs no disconnect.
        connect(worker, &JoystickWorker::SigAxisStateChanged, m_pPanel, &JoystickBasePanel::SlotUpdateAxisBar);
        connect(worker, &JoystickWorker::SigAxisStateChanged, m_pLevelBar, &JoystickLevelBar::SlotUpdateAxisBar);
        connect(worker, &JoystickWorker::SigButtonStateChanged, m_pPanel, &JoystickBasePanel::SlotUpdateButton);
        connect(worker, &JoystickWorker::SigButtonStateChanged, this, &JoystickSettingWidget::SlotToggleConfig);
        connect(worker, &JoystickWorker::SigModeChanged, this, &JoystickSettingWidget::SlotModeChanged);
        connect(worker, &JoystickWorker::SigUpdateJoystickNotify, this, &JoystickSettingWidget::SlotCloseUnplugged);
    }
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &JoystickSettingWidget::SlotCheckClose);
    // The close button only re-emits SigCloseClicked, so it takes the same path through
    // SlotCheckClose as any other source of that signal.
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(GetBottomBar()->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &JoystickSettingWidget::SlotSave);
    connect(m_pExportItem, &QPushButton::clicked, this, &JoystickSettingWidget::SlotShowExportImport);
    connect(m_pImportItem, &QPushButton::clicked, this, &JoystickSettingWidget::SlotShowExportImport);
    connect(m_pReset, &QPushButton::clicked, this, &JoystickSettingWidget::SlotResetSetting);
    if (controller)
        connect(controller, &JoystickController::SigSaveSettingFinished, this, &JoystickSettingWidget::SlotSaveDone);

    m_pConfigButton->setText(GetText(kConfigTextId));
    m_pExportItem->setText(GetText(kExportTextId));
    m_pImportItem->setText(GetText(kImportTextId));
    m_pReset->setText(GetText(kResetTextId));
    m_pSpeedLabel->setText(GetText(kSpeedTextId));
    m_pFixed->setText(GetText(kFixedTextId));
    m_pAmplitude->setText(GetText(kAmplitudeTextId));
    m_pSpeedHint->setToolTip(GetText(kSpeedTipTextId));
    // Picks the note for the mode in force now; SlotModeChanged handles later switches. Without a
    // thread the joystick text is used.
    const bool mouseMode = Services().thread && Services().thread->GetMode() == JoystickDevice::MOUSE_MODE;
    m_pNote->setText(GetText(mouseMode ? kMouseNoteTextId : kJoystickNoteTextId));
    adjustSize();
}

void JoystickSettingWidget::InitPanel(QWidget* parent)
{
    if (m_Type == JOYSTICK_CH_IPD) {
        m_pPanel = new JoystickCHProductsIPDPanel(parent);
        return;
    }
    // An unknown model is logged and gets the AT8311 picture, so m_pPanel is set on every path.
    // That picture reacts only to JOYSTICK_AXIS_T8311 updates and stays at rest for other types.
    if (m_Type != JOYSTICK_AXIS_T8311)
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_INFO, "Unrecognized joystick");
    m_pPanel = new JoystickAT8311Panel(parent);
}

void JoystickSettingWidget::InitSettingRows()
{
    const QList<int> order = GetJoystickButtonOrder(m_Type);
    if (order.isEmpty())
        return;
    JoystickController* controller = Services().controller;
    JoystickSettingRec setting = controller ? controller->GetSetting(m_Type) : JoystickSettingRec();
    const bool ready = controller && controller->IsSettingReady();
    if (setting.options.isEmpty())
        setting = GetDefaultJoystickSetting(m_Type);
    auto* layout = new QVBoxLayout(m_pRowsContent);
    layout->setContentsMargins(10, 8, 24, 8);
    layout->setSpacing(4);
    for (int button : order) {
        auto* row = new UlvoJoystickConfig(m_pRowsContent, button, m_Type);
        m_Rows.insert(button, row);
        layout->addWidget(row);
    }
    layout->addStretch();
    ShowRows(setting);
    // Connected after filling, so building the rows moves nothing between them.
    for (UlvoJoystickConfig* row : qAsConst(m_Rows))
        connect(row, &UlvoJoystickConfig::SigSelChannelChanged, this, &JoystickSettingWidget::SlotChangeSelChannel);
    if (!ready && controller) {
        connect(controller, &JoystickController::SigLoadSettingFinished, this,
                &JoystickSettingWidget::SlotWaitForLoadSetting);
        // The mask and the loading status stay until SlotWaitForLoadSetting, which overwrites the
        // rows and would discard anything entered before.
        SlotMask(false);
        GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
    }
}

QString JoystickSettingWidget::GetModelName() const
{
    return JoystickTypeToModelName(m_Type);
}

// Writes the pairs in button order rather than in the key order of m_Rows, because ShowRows and
// IsChanged read position i as the i-th button of that order. If an order began 3, 1, the pair of
// button 3 would come first although QMap sorts 1 before 3.
QString JoystickSettingWidget::BuildOptionsString() const
{
    QList<JS_SETTING_ITEM_PAIR> options;
    for (int button : GetJoystickButtonOrder(m_Type))
        if (UlvoJoystickConfig* row = m_Rows.value(button))
            options.append(row->GetOption());
    return MakeJoystickOptionsString(options);
}

int JoystickSettingWidget::GetSpeedChoice() const
{
    return m_pFixed->isChecked() ? 0 : 1;
}

// Compares the widgets with the controller's record on each call, so undoing an edit by hand makes
// the window unchanged again and there is no flag to keep up to date.
bool JoystickSettingWidget::IsChanged() const
{
    JoystickController* controller = Services().controller;
    const JoystickSettingRec stored = controller ? controller->GetSetting(m_Type) : JoystickSettingRec();
    // A model with no stored options counts as changed, so the defaults shown for it can be saved
    // without an edit.
    if (GetSpeedChoice() != stored.speedControl || stored.options.isEmpty())
        return true;
    const QList<int> order = GetJoystickButtonOrder(m_Type);
    for (int i = 0; i < order.size(); ++i) {
        UlvoJoystickConfig* row = m_Rows.value(order[i]);
        // Stored options may be shorter than the order: with 3 pairs and 6 buttons, positions 3 to
        // 5 are compared with (0, -1).
        if (row && row->GetOption() != PairAt(stored, i))
            return true;
    }
    return false;
}

void JoystickSettingWidget::ApplySetting(const JoystickSettingRec& setting)
{
    (setting.speedControl == 1 ? m_pAmplitude : m_pFixed)->setChecked(true);
    ShowRows(setting);
}

void JoystickSettingWidget::ShowRows(const JoystickSettingRec& setting)
{
    // Forgets the old holder first, since the new setting may give no button JS_OPT_PTZ_CONTROL;
    // -1 then stands for no holder in SlotChangeSelChannel.
    m_nHolder = -1;
    const QList<int> order = GetJoystickButtonOrder(m_Type);
    for (int i = 0; i < order.size(); ++i) {
        UlvoJoystickConfig* row = m_Rows.value(order[i]);
        if (!row)
            continue;
        const JS_SETTING_ITEM_PAIR pair = PairAt(setting, i);
        // The action is set before the value list and the hints, which depend on it;
        // SlotChangeSelChannel keeps the same three steps.
        row->GetActionCombo()->setCurrentIndex(pair.first);
        row->FillValueList(pair);
        row->UpdateHints(pair.first);
        // Read back from the combo, so the holder matches what the row shows. If several rows had
        // the action, the last one in button order would be recorded.
        if (row->GetActionCombo()->currentIndex() == JS_OPT_PTZ_CONTROL)
            m_nHolder = order[i];
    }
}

// Keeps JS_OPT_PTZ_CONTROL on one button by a swap: the row that held it receives LastOption from
// the sender. Say button 2 is the holder and button 5 signals with (3, 1): row 2 is set to (3, 1)
// and m_nHolder becomes 5. With no holder, or when the sender is the holder, no row is altered and
// the sender is simply recorded.
void JoystickSettingWidget::SlotChangeSelChannel(JS_SETTING_ITEM_PAIR LastOption)
{
    // Qualified because the local variable hides the member function. The result is null when this
    // is called directly instead of through a row's signal.
    auto* sender = qobject_cast<UlvoJoystickConfig*>(QObject::sender());
    if (!sender)
        return;
    UlvoJoystickConfig* holder = m_Rows.value(m_nHolder);
    if (holder && holder != sender) {
        holder->GetActionCombo()->setCurrentIndex(LastOption.first);
        holder->FillValueList(LastOption);
        holder->UpdateHints(LastOption.first);
    }
    m_nHolder = sender->GetButtonIndex();
}

void JoystickSettingWidget::SlotSave()
{
    if (!IsChanged()) {
        GetBottomBar()->ShowStatusByCode(STATUS_NO_CHANGE);
        return;
    }
    Json::Value params(Json::objectValue);
    params["model"] = GetModelName().toStdString();
    params["options"] = BuildOptionsString().toStdString();
    params["speedControl"] = GetSpeedChoice();
    if (JoystickController* controller = Services().controller)
        controller->SaveSetting(params);
    // Stays until SlotSaveDone gets the result for this model, which also clears the loading
    // status.
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(STATUS_LOADING);
}

void JoystickSettingWidget::SlotSaveDone(bool blSuccess, QString strTitleName)
{
    // SigSaveSettingFinished reports by model name, and a result for another model must not unmask
    // this window.
    if (strTitleName != GetModelName())
        return;
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
    if (blSuccess)
        GetBottomBar()->ShowStatusByCode(STATUS_APPLIED);
}

// Closes at once when nothing differs; otherwise it asks, and only SigYesClicked closes. The
// answer comes through a signal, so the window may still be open when this returns.
void JoystickSettingWidget::SlotCheckClose()
{
    if (!IsChanged()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

// Unplugging this model goes through the same question as the close button, so unsaved edits are
// not dropped unasked.
void JoystickSettingWidget::SlotCloseUnplugged(bool blPlugged, JOYSTICK_TYPE Type)
{
    if (!blPlugged && Type == m_Type)
        SlotCheckClose();
}

void JoystickSettingWidget::SlotModeChanged(bool blJoystickMode)
{
    m_pNote->setText(GetText(blJoystickMode ? kJoystickNoteTextId : kMouseNoteTextId));
}

void JoystickSettingWidget::SlotToggleConfig(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx)
{
    UlvoJoystickConfig* row = m_Rows.value(Idx);
    if (Type != m_Type || !row || Idx < 0 || Idx >= Buttons.size())
        return;
    const bool held = Buttons[Idx] != 0;
    if (auto* label = row->findChild<UlvoElideLabel*>())
        label->SetHighlight(held);
    row->GetActionCombo()->SetHighlight(held);
}

void JoystickSettingWidget::SlotResetSetting()
{
    // Only the widgets change: the defaults become ordinary unsaved edits, and the controller
    // keeps its record until SlotSave.
    ApplySetting(GetDefaultJoystickSetting(m_Type));
}

void JoystickSettingWidget::SlotShowExportImport()
{
    UlvoWindow* dialog = nullptr;
    // The sender decides which dialog is built, so this works only as a slot of the two menu
    // items; a direct call returns without opening one.
    if (sender() == m_pExportItem)
        dialog = new JoystickExportWidget(this);
    else if (sender() == m_pImportItem)
        dialog = new JoystickImportWidget(this);
    if (!dialog)
        return;
    dialog->SetParentAppWin(this);
    dialog->SetParentModalWin(this);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(dialog);
}

void JoystickSettingWidget::SlotWaitForLoadSetting()
{
    if (JoystickController* controller = Services().controller) {
        // One-shot: a later load would otherwise overwrite edits made since.
        disconnect(controller, &JoystickController::SigLoadSettingFinished, this,
                   &JoystickSettingWidget::SlotWaitForLoadSetting);
        ApplySetting(controller->GetSetting(m_Type));
    }
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
}

// ---- The one window

JoystickSettingWidget* FindJoystickSetting()
{
    // Looks at direct children only, so the window must sit right under the desktop area. The
    // result is also null when there is no host or no area.
    UlvoDesktopHost* host = GetDesktopHost();
    QWidget* area = host ? host->GetDesktopArea() : nullptr;
    return area ? area->findChild<JoystickSettingWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void OpenJoystickSetting(JOYSTICK_TYPE type)
{
    UlvoDesktopHost* host = GetDesktopHost();
    if (!host || !host->GetDesktopArea())
        return;
    if (JoystickSettingWidget* open = FindJoystickSetting()) {
        if (Services().raise)
            Services().raise(open);
        else
            open->raise();
        return;
    }
    auto* window = new JoystickSettingWidget(type);
    window->SetStickToWin(host->GetDesktopArea());
    host->OpenDesktopWin(window);
}

// Forcing skips IsChanged and loses unsaved edits. Without force the window may still be open on
// return, waiting for an answer or kept by the user.
void CloseJoystickSetting(bool force)
{
    JoystickSettingWidget* window = FindJoystickSetting();
    if (!window)
        return;
    if (force)
        window->close();
    else
        window->SlotCheckClose();
}

bool IsJoystickSettingOpen()
{
    return FindJoystickSetting() != nullptr;
}
