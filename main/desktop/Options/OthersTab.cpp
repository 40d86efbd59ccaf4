/*
 * Lays out the preferences controls and translates between stored settings and combo box
 * positions. The constructor builds the controls, SetDefAppList adds the app choices, and
 * InitSettings then selects among them, so they have to run in that order. The getters turn the
 * current positions back into values when the options window saves. The page stores nothing
 * itself: edits live in the controls until Commit makes them the new baseline, and a confirmed
 * desktop reset is passed on to the window.
 */
#include "main/desktop/Options/OthersTab.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/desktop/Options/OptionsFields.h"
#include "main/desktop/Options/OptionsWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OthersTab::OthersTab(QWidget* parent, OptionsWidget* window) : QWidget(parent), m_pWindow(window)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(4);

    m_pResMon = MakeOptionsCheckBox(QStringLiteral("tq_client_enable_resource_monitor"), this);
    // Hidden, not left out: for other users the box is still loaded and read back on saving, so
    // the stored value is written back as it was.
    m_pResMon->setVisible(IsAdminUser());
    m_pRestore = MakeOptionsCheckBox(QStringLiteral("options_remember_window_state"), this);
    m_pRunApp = MakeOptionsCheckBox(QStringLiteral("options_enable_default_app"), this);

    auto* appRow = new QHBoxLayout;
    appRow->setContentsMargins(30, 0, 30, 0);
    appRow->setSpacing(6);
    auto* appLabel = new QLabel(GetTextByKey(QStringLiteral("tq_common_application")) + QLatin1Char(':'), this);
    appLabel->setMinimumWidth(120);
    m_pAppBox = new UlvoComboBox(this);
    m_pAppBox->setFixedWidth(260);
    // Needed as the starting state: setChecked(false) on an unchecked box emits no toggled signal,
    // so the connection below would not disable the list.
    m_pAppBox->setEnabled(false);
    appRow->addWidget(appLabel);
    appRow->addWidget(m_pAppBox);
    appRow->addStretch();
    connect(m_pRunApp, &QAbstractButton::toggled, m_pAppBox, &QWidget::setEnabled);

    auto* timeRow = new QHBoxLayout;
    timeRow->setContentsMargins(0, 0, 0, 0);
    timeRow->setSpacing(6);
    auto* timeLabel = new QLabel(GetTextByKey(QStringLiteral("options_display_time_from")) + QLatin1Char(':'), this);
    timeLabel->setWordWrap(true);
    timeLabel->setMinimumWidth(150);
    timeLabel->setMinimumHeight(28);
    m_pTimeBox = new UlvoComboBox(this);
    m_pTimeBox->setFixedWidth(260);
    // The order is relied on elsewhere: position 0 means client time in InitSettings,
    // IsTimeFromClient and the info icon's slot.
    m_pTimeBox->AddItem(GetTextByKey(QStringLiteral("tq_common_from_client")), 0);
    m_pTimeBox->AddItem(GetTextByKey(QStringLiteral("tq_common_tarnwatch_server")), 1);
    m_pTimeInfo = new UlvoInfoIcon(this);
    m_pTimeInfo->setToolTip(GetTextByKey(QStringLiteral("options_display_time_from_client_tip")));
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_pTimeBox);
    timeRow->addWidget(m_pTimeInfo);
    timeRow->addStretch();
    connect(m_pTimeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OthersTab::SlotUpdateTimeSourceInfoIcon);

    auto* resetLabel =
        new QLabel(GetTextByKey(QStringLiteral("options_reset_desktop_status")) + QLatin1Char(':'), this);
    resetLabel->setFixedHeight(28);
    m_pResetButton = new UlvoButton(GetTextByKey(QStringLiteral("options_reset_desktop")), this);
    connect(m_pResetButton, &QAbstractButton::clicked, this, &OthersTab::SlotComfirmResetDesktop);
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(m_pResetButton);
    resetRow->addStretch();

    layout->addWidget(m_pResMon);
    layout->addWidget(m_pRestore);
    layout->addWidget(m_pRunApp);
    layout->addLayout(appRow);
    layout->addLayout(timeRow);
    layout->addWidget(resetLabel);
    layout->addLayout(resetRow);
    layout->addStretch();
    // The items were added before the signal was connected, so the icon's first state has to be
    // set by hand.
    SlotUpdateTimeSourceInfoIcon(m_pTimeBox->currentIndex());
}

// Appends without clearing, so it is meant to run once per page. The candidates 1, 2, 3, 5 in that
// order give positions 0 live view, 1 live view in full screen, 2 timeline, 3 recording and 4 IP
// camera, which InitSettings and GetDefaultApp count on. An unknown type is logged and adds no
// item.
void SetDefAppList(OthersTab* page, const QList<int>& appTypes)
{
    UlvoComboBox* box = page->m_pAppBox;
    for (int type : appTypes) {
        switch (type) {
        case 1: {
            const QString liveView = GetTextByKey(QStringLiteral("tq_common_common_liveview"));
            box->AddItem(liveView, QVariantList{1, false});
            box->AddItem(liveView + QStringLiteral(" - ") + GetTextByKey(QStringLiteral("tq_client_full_screen")),
                         QVariantList{1, true});
            break;
        }
        case 2:
            box->AddItem(GetTextByKey(QStringLiteral("event_event_timeline")), QVariantList{2, false});
            break;
        case 3:
            box->AddItem(GetTextByKey(QStringLiteral("camera_recording")), QVariantList{3, false});
            break;
        case 5:
            box->AddItem(GetTextByKey(QStringLiteral("camera_ip_camera")), QVariantList{5, false});
            break;
        default:
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Invalid app type [%d]", type);
            break;
        }
    }
}

// Maps an app type to its position in the list filled by SetDefAppList: type 5 gives 4, and type 1
// gives 1 in full screen or 0 otherwise. Full screen is ignored for the other types, and unknown
// types select position 0. With runApp false the list keeps its current choice.
void OthersTab::InitSettings(bool resourceMonitor, bool restoreWindows, bool runApp, int appType, bool fullScreen,
                             bool timeFromClient)
{
    m_pResMon->setChecked(resourceMonitor);
    m_pRestore->setChecked(restoreWindows);
    m_pRunApp->setChecked(runApp);
    if (runApp) {
        int index = 0;
        switch (appType) {
        case 1:
            index = fullScreen ? 1 : 0;
            break;
        case 2:
            index = 2;
            break;
        case 3:
            index = 3;
            break;
        case 5:
            index = 4;
            break;
        default:
            index = 0;
            break;
        }
        m_pAppBox->setCurrentIndex(index);
    }
    m_pTimeBox->setCurrentIndex(timeFromClient ? 0 : 1);
}

// The inverse of the mapping in InitSettings: position 4 gives type 5. Positions 0 and 1 are both
// live view and give 1, as does an empty list, whose position is -1.
int OthersTab::GetDefaultApp() const
{
    switch (m_pAppBox->currentIndex()) {
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    default:
        return 1;
    }
}

bool OthersTab::IsDefaultAppFullScreen() const
{
    return m_pAppBox->currentIndex() == 1;
}

bool OthersTab::IsTimeFromClient() const
{
    return m_pTimeBox->currentIndex() == 0;
}

void OthersTab::SlotUpdateTimeSourceInfoIcon(int Index)
{
    m_pTimeInfo->setVisible(Index == 0);
}

// Nothing is reset until Yes is clicked. The work then runs in the window, which holds the
// settings manager and the status bar.
void OthersTab::SlotComfirmResetDesktop()
{
    UlvoMsgWidget* box = ShowMsgBox(m_pWindow, GetTextByKey(QStringLiteral("options_reset_desktop_status_warn")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    if (box && m_pWindow)
        connect(box, &UlvoMsgWidget::SigYesClicked, m_pWindow, &OptionsWidget::SlotResetDesktop);
}

// Has to cover the same five controls as Commit; one missing there could keep the page dirty after
// a successful save.
bool OthersTab::IsDirty()
{
    return m_pResMon->IsDirty() || m_pRestore->IsDirty() || m_pRunApp->IsDirty() || m_pAppBox->IsDirty() ||
           m_pTimeBox->IsDirty();
}

void OthersTab::Commit()
{
    m_pResMon->Commit();
    m_pRestore->Commit();
    m_pRunApp->Commit();
    m_pAppBox->Commit();
    m_pTimeBox->Commit();
}
