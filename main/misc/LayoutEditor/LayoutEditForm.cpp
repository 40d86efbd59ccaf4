/*
 * Builds the form that edits one layout: name and option boxes on top, then the type buttons, the
 * source list beside a stack of three displays, and the bottom bar. The displays are handed the
 * same edit status object, and they share one drag scope id with the source list, which is what
 * lets items travel between them. Construction creates the widgets first and fills in their texts
 * last, through Retranslate. Customizing happens in a separate window built anew for each opening;
 * its display works on that same status object, and its close button asks before changes are lost.
 */
#include "main/misc/LayoutEditor/LayoutEditForm.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Tab/UlvoLostChangeBox.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Tools/UlvoListener.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/List/LayoutEditorResources.h"
#include "main/misc/LayoutEditor/SequenceLayoutDisplayWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedLayout>
#include <QUuid>
#include <QVBoxLayout>

namespace {
// The part of a type button's object name after "LayoutTypeBtn_".
QString TypeButtonSuffix(int type, int appType)
{
    // The resulting object name is what tells the buttons apart for the style sheet, so a changed
    // suffix loses the picture. Type 25 gives "LayoutTypeBtn_25". Type 14 is a second arrangement
    // of 13 cells and so becomes "13_b", and type 6 has a name of its own for app type 2.
    switch (type) {
    case -2:
        return QStringLiteral("camera_group");
    case 0:
        return QStringLiteral("sequence");
    case 14:
        return QStringLiteral("13_b");
    case 6:
        return appType == 2 ? QStringLiteral("6_vd") : QStringLiteral("6");
    default:
        return QString::number(type);
    }
}

// The archId counts only for app type 1, where a nonzero one selects mode 6 instead of 4. App
// types other than 0 and 1 share mode 5.
int SrcListMode(int appType, int archId)
{
    switch (appType) {
    case 0:
        return 3;
    case 1:
        return archId != 0 ? 6 : 4;
    default:
        return 5;
    }
}
} // namespace

// The order here is the order of the buttons in the type row. The list is static, so the returned
// reference stays valid.
const QList<int>& LayoutEditForm::AllLayoutTypes()
{
    static const QList<int> types{1, 4, 6, 9, 10, 13, 14, 16, 25, 36, 49, 64, 81, 100, -2, 0};
    return types;
}

// The status object is created in the initializer list because BuildEditPanel hands it to every
// display. It is a child of the form and is deleted with it.
LayoutEditForm::LayoutEditForm(QWidget* parent, int appType, int serverId, int archId)
    : QWidget(parent), m_nAppType(appType), m_nServerId(serverId), m_nArchId(archId),
      m_pStatus(new LayoutEditStatusInfo(this, appType))
{
    setObjectName(QStringLiteral("LayoutPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pStatus, &LayoutEditStatusInfo::SigUpdateUi, this, &LayoutEditForm::SlotUpdateUi);

    InitNamePanel();
    BuildEditPanel();
    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->setFixedHeight(52);
    m_pBottomBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Both buttons have to be added before GetButton can hand them out for the connections below.
    m_pBottomBar->AddRight(BOTTOM_BAR_RESET);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    // The form only passes the two clicks on as its own signals; storing or restoring the layout
    // is up to whoever is connected to them.
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this, &LayoutEditForm::SigSave);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_RESET), &QAbstractButton::clicked, this, &LayoutEditForm::SigReset);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pNamePanel);
    layout->addSpacing(8);
    // The name panel and the bottom bar have fixed heights, so the edit panel alone takes up a
    // change in the form's height.
    layout->addWidget(m_pEditPanel);
    layout->addSpacing(12);
    layout->addWidget(m_pBottomBar);

    // Without a desktop host there is no screen mask, and so no drop on it to end.
    if (UlvoScreenMask* mask = UlvoScreenMask::Instance())
        connect(mask, &UlvoScreenMask::SigScreenMaskDropped, this, &LayoutEditForm::SlotScreenMaskDropped);
    // Has to come last: it writes to labels, boxes and buttons of all three parts without checking
    // that they exist.
    Retranslate();
}

void LayoutEditForm::InitNamePanel()
{
    // The height of 68 px holds the two 28 px rows and the 4 px between them, 60 px in all, with 8
    // px to spare.
    m_pNamePanel = new QWidget(this);
    m_pNamePanel->setFixedHeight(68);
    m_pNamePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pNameLabel = new QLabel(m_pNamePanel);
    m_pNameLabel->setFixedWidth(105);
    m_pEmapLabel = new QLabel(m_pNamePanel);
    m_pEmapLabel->setFixedWidth(105);
    m_pNameEdit = new UlvoLineEdit(m_pNamePanel, 1, false, 32, true);
    m_pNameEdit->setFixedWidth(330);
    m_pNameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pNameEdit->setMouseTracking(true);
    m_pNameEdit->setFocusPolicy(Qt::ClickFocus);
    // Drags out of a display carry the item's text, which must not end up in the name when it is
    // dropped here.
    m_pNameEdit->setAcceptDrops(false);
    m_pEmapCombo = new UlvoComboBox(m_pNamePanel);
    m_pEmapCombo->setFixedWidth(330);
    m_pEmapCombo->setEnabled(false);
    // Empty until the map list arrives: that is the state nothing has changed from.
    m_pEmapCombo->Commit();
    m_pDefaultBox = new UlvoCheckBox(m_pNamePanel);
    m_pDefaultBox->setFixedWidth(255);
    m_pDefaultBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pDefaultBox->setFocusPolicy(Qt::NoFocus);
    m_pDefaultBox->setEnabled(false);
    m_pDefaultBox->setChecked(false);
    m_pFixRatioBox = new UlvoCheckBox(m_pNamePanel);
    m_pFixRatioBox->setFixedWidth(255);
    m_pFixRatioBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pFixRatioBox->setVisible(m_nAppType == 2);
    // The clicked signal comes from the user's click and not from setChecked, so setting the box
    // in code does not run the slot.
    connect(m_pFixRatioBox, &QAbstractButton::clicked, this, &LayoutEditForm::SlotFixAspectRatioModeChanged);

    auto* grid = new QGridLayout(m_pNamePanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setRowMinimumHeight(0, 28);
    grid->setRowMinimumHeight(1, 28);
    // App type 0 has two labelled rows, the name and the map, with the default box to the right of
    // the name. The 346 px column leaves 16 px between the 330 px fields and that box, and the
    // empty fourth column absorbs the remaining width.
    if (m_nAppType == 0) {
        grid->setColumnMinimumWidth(0, 105);
        grid->setColumnMinimumWidth(1, 346);
        grid->setColumnMinimumWidth(2, 255);
        grid->setColumnStretch(3, 1);
        grid->addWidget(m_pNameLabel, 0, 0);
        grid->addWidget(m_pNameEdit, 0, 1);
        grid->addWidget(m_pDefaultBox, 0, 2);
        grid->addWidget(m_pEmapLabel, 1, 0);
        grid->addWidget(m_pEmapCombo, 1, 1);
        grid->addWidget(m_pFixRatioBox, 1, 2);
    } else if (m_nAppType == 1 || m_nAppType == 2) {
        // Without the map row, the two boxes move under the name. The edit spans both 255 px
        // columns, because its 330 px would otherwise widen the first one and push the second box
        // to the right.
        grid->setColumnMinimumWidth(0, 105);
        grid->setColumnMinimumWidth(1, 255);
        grid->setColumnMinimumWidth(2, 255);
        grid->setColumnStretch(3, 1);
        grid->addWidget(m_pNameLabel, 0, 0);
        grid->addWidget(m_pNameEdit, 0, 1, 1, 2);
        grid->addWidget(m_pDefaultBox, 1, 1);
        grid->addWidget(m_pFixRatioBox, 1, 2);
        m_pEmapLabel->hide();
        m_pEmapCombo->hide();
    } else {
        // The widgets still exist in this case, so later calls such as Retranslate keep working;
        // they are just not arranged by the grid.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "LayoutEditForm: Incorrect App type %d", m_nAppType);
    }
}

QWidget* LayoutEditForm::BuildTypePanel(QWidget* parent)
{
    // The style sheet draws each type button as its layout's picture from this bundle.
    InitLayoutEditorResources();
    m_pTypePanel = new QWidget(parent);
    m_pTypePanel->setObjectName(QStringLiteral("LayoutBtnPanel"));
    m_pTypePanel->setFixedHeight(48);
    m_pTypePanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(m_pTypePanel);
    // 10 px above and below leave the 48 px panel room for the 28 px type pictures, which
    // 12 px margins squeezed to 24 px and cut at top and bottom.
    row->setContentsMargins(2, 10, 2, 10);
    row->setSpacing(10);
    // Radio buttons with the same parent exclude each other, so no button group is needed as long
    // as they all sit directly in this panel.
    for (int type : AllLayoutTypes()) {
        auto* button = new QRadioButton(m_pTypePanel);
        button->setObjectName(QStringLiteral("LayoutTypeBtn_") + TypeButtonSuffix(type, m_nAppType));
        // Without focus the arrow keys cannot move the choice, and with it the layout type, from
        // one button to the next.
        button->setFocusPolicy(Qt::NoFocus);
        button->setContextMenuPolicy(Qt::NoContextMenu);
        connect(button, &QAbstractButton::clicked, this, &LayoutEditForm::SlotLayoutTypeChanged);
        // Retranslate and ShowLayoutTypes find the buttons through this map, keyed by layout type.
        m_typeButtons.insert(type, button);
        row->addWidget(button);
    }
    // Keeps the buttons together at the left, also when ShowLayoutTypes has hidden some of them.
    row->addStretch();
    return m_pTypePanel;
}

QWidget* LayoutEditForm::BuildEditButtonBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("LayoutEditButtonBar"));
    bar->setFixedHeight(38);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pIntervalLabel = new QLabel(bar);
    m_pIntervalCombo = new UlvoComboBox(bar);
    m_pIntervalCombo->setFixedWidth(78);
    m_pCustomizeButton = new UlvoButton(bar);
    m_pPreviewButton = new UlvoButton(bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 0);
    row->setSpacing(8);
    row->addWidget(m_pIntervalLabel);
    row->addSpacing(10);
    row->addWidget(m_pIntervalCombo);
    // The stretch takes the room the window gains; the buttons keep the width of their texts,
    // where they grew to half a maximised window each.
    row->addStretch(1);
    row->addWidget(m_pCustomizeButton);
    row->addWidget(m_pPreviewButton);
    // This is connected before the items are added, so an item becoming current during the filling
    // can already reach the slot. The source list and the displays exist by then, while the type
    // buttons and the bottom bar are created later.
    connect(m_pIntervalCombo, &QComboBox::currentTextChanged, this, &LayoutEditForm::SlotIntervalChanged);
    connect(m_pCustomizeButton, &QAbstractButton::clicked, this, &LayoutEditForm::SlotShowCustomLayout);
    connect(m_pPreviewButton, &QAbstractButton::clicked, this, &LayoutEditForm::SlotPreviewOnOff);
    // Only app type 0 offers an interval, and it starts out disabled. The other app types get the
    // same widgets hidden, so code that uses them needs no null check.
    if (m_nAppType == 0) {
        for (const char* seconds : {"5", "10", "15", "20", "25", "30", "40", "50", "60", "90", "120"})
            m_pIntervalCombo->AddItem(QString::fromLatin1(seconds));
        m_pIntervalLabel->setEnabled(false);
        m_pIntervalCombo->setEnabled(false);
    } else {
        m_pIntervalLabel->hide();
        m_pIntervalCombo->hide();
    }
    return bar;
}

void LayoutEditForm::BuildEditPanel()
{
    m_pEditPanel = new QWidget(this);
    m_pEditPanel->setObjectName(QStringLiteral("LayoutEditPanel"));
    m_pEditPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Drags only travel between this form's source list and its displays.
    m_dragScopeId = QUuid::createUuid().toByteArray();

    m_pSrcList = new UlvoSrcListWidget(m_pEditPanel, SrcListMode(m_nAppType, m_nArchId), m_nServerId, m_nArchId);
    m_pSrcList->setFixedWidth(240);
    m_pSrcList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pSrcList->SetDragDropEnabled(true);
    // The same id goes to the list and to each display below. A display accepts an entering drag
    // only when the ids match, so one left without it would refuse drags from this list.
    m_pSrcList->SetDragScopeId(m_dragScopeId);
    connect(m_pSrcList, &UlvoSrcListWidget::SigListLoadDone, this, &LayoutEditForm::SlotSrcTreeLoadDone);
    connect(m_pSrcList, &UlvoSrcListWidget::SigListModeChanged, this, &LayoutEditForm::SlotFilterSrcList);

    auto* displays = new QWidget(m_pEditPanel);
    m_pDisplayStack = new QStackedLayout(displays);
    m_pGridDisplay = new DragDropLayoutDisplayWidget(displays, this, m_pStatus);
    m_pGridDisplay->SetDragScopeId(m_dragScopeId);
    m_pCamGroupDisplay = new CamGroupLayoutDisplayWidget(displays, this, m_pStatus);
    m_pCamGroupDisplay->SetDragScopeId(m_dragScopeId);
    m_pSequenceDisplay = new SequenceLayoutDisplayWidget(displays, this, m_pStatus);
    m_pSequenceDisplay->SetDragScopeId(m_dragScopeId);
    // A stacked layout shows the first widget added to it, so the grid display has to be added
    // first to agree with m_pCurrentDisplay below.
    m_pDisplayStack->addWidget(m_pGridDisplay);
    m_pDisplayStack->addWidget(m_pCamGroupDisplay);
    m_pDisplayStack->addWidget(m_pSequenceDisplay);
    m_pCurrentDisplay = m_pGridDisplay;

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(displays, 1);
    // The display column has the only stretch here, so the button bar keeps its 38 px and the
    // displays get the rest.
    column->addWidget(BuildEditButtonBar(m_pEditPanel));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pSrcList);
    row->addSpacing(11);
    row->addLayout(column, 1);

    auto* layout = new QVBoxLayout(m_pEditPanel);
    layout->setContentsMargins(12, 0, 12, 12);
    layout->setSpacing(0);
    // Placed at the top although it is built last; the order of creation does not affect the
    // arrangement.
    layout->addWidget(BuildTypePanel(m_pEditPanel));
    layout->addSpacing(8);
    layout->addLayout(row, 1);
}

// Only overwrites texts, so it can run again at any time once the whole form is built, for
// instance after the language has changed.
void LayoutEditForm::Retranslate()
{
    m_pNameLabel->setText(GetTextByKey(QStringLiteral("liveview_liveview_layout_name")) + QLatin1Char(':'));
    m_pEmapLabel->setText(GetTextByKey(QStringLiteral("tq_common_common_emap")) + QLatin1Char(':'));
    m_pIntervalLabel->setText(QStringLiteral("%1 (%2):")
                                  .arg(GetTextByKey(QStringLiteral("liveview_liveview_layout_interval")),
                                       GetTextByKey(QStringLiteral("tq_common_common_second"))));
    m_pDefaultBox->SetElidedText(GetTextByKey(m_nAppType == 2
                                                  ? QStringLiteral("liveview_liveview_layout_default")
                                                  : QStringLiteral("liveview_liveview_layout_user_default")));
    m_pFixRatioBox->SetElidedText(GetTextByKey(QStringLiteral("liveview_fix_aspect_ratio")));
    m_pBottomBar->RetranslateButtons();
    m_pCustomizeButton->SetElidedText(GetTextByKey(QStringLiteral("tq_common_common_customize")));
    // The button names what a click switches to: texts while the preview is on, snapshots while it
    // is off.
    m_pPreviewButton->SetElidedText(GetTextByKey(IsPreviewOn()
                                                     ? QStringLiteral("liveview_liveview_layout_preview_text")
                                                     : QStringLiteral("liveview_liveview_layout_preview_snapshot")));
    const QString block = GetTextByKey(QStringLiteral("liveview_liveview_layout_block"));
    // Types above zero are named by their cell count, so type 9 gives "9 " followed by the block
    // text. Type 14 is shown as 13, which gives it the same tip as type 13.
    for (auto it = m_typeButtons.cbegin(); it != m_typeButtons.cend(); ++it) {
        const int type = it.key();
        QString tip;
        if (type == -2)
            tip = GetTextByKey(QStringLiteral("liveview_liveview_layout_camera_group"));
        else if (type == 0)
            tip = GetTextByKey(QStringLiteral("liveview_liveview_layout_sequence"));
        else
            tip = QStringLiteral("%1 ").arg(type == 14 ? 13 : type) + block;
        it.value()->setToolTip(tip);
    }
}

void LayoutEditForm::SetBottomBarVisible(bool visible)
{
    m_pBottomBar->setVisible(visible);
}

// Types missing from the list are hidden, so an empty list hides the whole row. Numbers without a
// button are ignored, and the checked button stays checked even when it is hidden.
void LayoutEditForm::ShowLayoutTypes(const QList<int>& types)
{
    for (auto it = m_typeButtons.cbegin(); it != m_typeButtons.cend(); ++it)
        it.value()->setVisible(types.contains(it.key()));
}

void LayoutEditForm::ShowStatus(int kind, const QString& text)
{
    // The text argument is used by kind 6 alone; the others have fixed messages. Kind 5 clears the
    // status, and an unknown kind leaves the bar as it is.
    switch (kind) {
    case 0:
        m_pBottomBar->ShowLoadingStatus(GetTextByKey(QStringLiteral("tq_common_common_loading")), 0);
        break;
    case 1:
        m_pBottomBar->ShowLoadingStatus(GetTextByKey(QStringLiteral("tq_common_common_saving")), 0);
        break;
    case 2:
        m_pBottomBar->ShowSuccessStatus(GetTextByKey(QStringLiteral("tq_common_setting_applied")), 5000);
        break;
    case 3:
        m_pBottomBar->ShowWarningByCode(STATUS_NOTHING_CHANGED, 5000);
        break;
    case 4:
        m_pBottomBar->ShowWarningByCode(STATUS_FORM_INVALID, 5000);
        break;
    case 5:
        m_pBottomBar->ClearStatusAfter(0);
        break;
    case 6:
        m_pBottomBar->ShowWarningStatus(text, 5000);
        break;
    default:
        break;
    }
}

void LayoutEditForm::resizeEvent(QResizeEvent* event)
{
    // The hint panel is sized by hand to cover the edit panel, and there may be none. The form's
    // layout handles the resize before this handler runs, so the edit panel already has its new
    // size.
    if (m_pHint)
        m_pHint->resize(m_pEditPanel->size());
    QWidget::resizeEvent(event);
}

void LayoutEditForm::SlotScreenMaskDropped(QDropEvent* pEvent)
{
    // A drop on the screen mask lands nowhere: it only ends the drag.
    Q_UNUSED(pEvent)
}

void LayoutEditForm::SlotShowCustomLayout()
{
    // One customising window at a time: the second click of a double click comes before the
    // first window takes the pointer, and a second window, once it had replaced the first here,
    // closed the first with its close and could never be closed itself.
    if (m_pCustomWin) {
        m_pCustomWin->raise();
        return;
    }
    UlvoBaseWindow* owner = GetParentBaseWin(this);
    auto* window = new UlvoBaseWindow(Json::Value(Json::objectValue));
    // Closing deletes the window together with its content, so the next opening starts with a new
    // display built from the current status.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    window->setMinimumSize(589, 402);
    if (owner) {
        // The app parent is the topmost window, the modal parent the direct one. If the form sits
        // in a window B that belongs to app window A, the new window gets A and B; if its owner
        // has no app parent, the owner serves as both.
        window->SetParentAppWin(owner->GetParentAppWin() ? owner->GetParentAppWin() : owner);
        window->SetParentModalWin(owner);
    }
    window->SetTitle(GetTextByKey(QStringLiteral("tq_common_common_customize")));
    window->AddWindowFlags(0x0C);
    // Stays hidden while it is being filled and sized; the end of this method shows it.
    window->hide();
    // The close button goes through the confirming slot, while the save button below closes
    // without a question because it keeps the changes.
    connect(window, &UlvoBaseWindow::SigCloseClicked, this, &LayoutEditForm::SlotConfirmHideCustomLayout);
    m_pCustomWin = window;

    auto* content = new QWidget(window);
    m_pCustomDisplay = new CustomizeLayoutDisplayWidget(content, this, m_pStatus);
    m_pCustomBottomBar = new UlvoBottomBar(content);
    m_pCustomBottomBar->AddRight(BOTTOM_BAR_RESET);
    m_pCustomBottomBar->AddRight(BOTTOM_BAR_SAVE);
    // Slots run in the order they were connected, so the window closes first and the display takes
    // over the result afterwards. That works because WA_DeleteOnClose deletes the window later,
    // from the event loop, and the display is still alive for the second slot.
    connect(m_pCustomBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this,
            &LayoutEditForm::SlotHideCustomLayout);
    connect(m_pCustomBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, m_pCustomDisplay.data(),
            &CustomizeLayoutDisplayWidget::SlotCustomLayoutOK);
    // Reset reaches only the display, so the window stays open for further changes.
    connect(m_pCustomBottomBar->GetButton(BOTTOM_BAR_RESET), &QAbstractButton::clicked, m_pCustomDisplay.data(),
            &CustomizeLayoutDisplayWidget::SlotCustomLayoutReset);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCustomDisplay, 1);
    layout->addWidget(m_pCustomBottomBar);
    window->AddContentWidget(content);

    // The custom display starts at the size of the one on screen, so the cells appear in familiar
    // proportions. The 40 px added to the width are the content's left and right margins of 20 px
    // each: a display 900 px wide needs a window of 940 px.
    const QSize shown = m_pCurrentDisplay->size();
    m_pCustomDisplay->setGeometry(QRect(QPoint(0, 0), shown));
    window->resize(shown.width() + 40, shown.height() + m_pCustomBottomBar->sizeHint().height() + 36);

    // The listener is a child of the window and goes away with it. It reports resizes to the form,
    // which then has the display place its cells again.
    auto* listener = new UlvoListener(window);
    window->installEventFilter(listener);
    connect(listener, &UlvoListener::SigResizeListened, this, &LayoutEditForm::SlotResizeCustomWin);

    // With a desktop host the window is opened through it; without one it is shown directly.
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

// Closes without asking. The save button, the confirmed question and a close with nothing changed
// all end here.
void LayoutEditForm::SlotHideCustomLayout()
{
    if (m_pCustomWin)
        m_pCustomWin->close();
}

void LayoutEditForm::SlotConfirmHideCustomLayout()
{
    if (!m_pCustomWin)
        return;
    // Asks only when the display reports a change; otherwise the window closes right away.
    if (m_pCustomDisplay && m_pCustomDisplay->IsCustomLayoutChanged()) {
        UlvoMsgWidget* box = AskLostChange(m_pCustomWin);
        // The answer arrives later as a signal, so this method returns with the window still open.
        // Only a yes is connected here, and any other answer leaves the window and its changes as
        // they are.
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LayoutEditForm::SlotHideCustomLayout);
        return;
    }
    SlotHideCustomLayout();
}

// The cells are positioned by code and not by a Qt layout, so they do not follow the window's size
// on their own.
void LayoutEditForm::SlotResizeCustomWin()
{
    if (m_pCustomDisplay)
        m_pCustomDisplay->RelayoutAfterResize();
}
