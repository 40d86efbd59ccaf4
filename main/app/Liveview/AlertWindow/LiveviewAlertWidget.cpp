#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

#include <QVBoxLayout>

namespace {
const int kWindowFlags = 13;
const int kTabSettings = 0;
const int kTabHistory = 1;
const int kTabAdvanced = 2;
} // namespace

LiveviewAlertWidget::LiveviewAlertWidget(UlvoBaseWindow* liveview) : UlvoBaseWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(kWindowFlags);
    SetParentAppWin(liveview);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content->setContentsMargins(12, 0, 12, 0);
    m_pTabs = new UlvoTabWidget(content);
    m_pTabs->SetConfirmLostChange(true);
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pTabs);
    AddContentWidget(content);

    m_pSettings = new LiveviewAlertSettingsWidget(m_pTabs);
    m_pHistory = new LiveviewAlertHistoryWidget(m_pTabs);
    m_pAdvanced = new LiveviewAlertAdvancedWidget(m_pTabs, 0);
    m_pTabs->AddRevertable(m_pSettings);
    m_pTabs->addTab(m_pSettings, QString());
    m_pTabs->AddRevertable(m_pHistory);
    m_pTabs->addTab(m_pHistory, QString());
    m_pTabs->AddRevertable(m_pAdvanced);
    m_pTabs->addTab(m_pAdvanced, QString());

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &LiveviewAlertWidget::SlotConfirmClose);
    connect(m_pSettings, &LiveviewAlertSettingsWidget::SigRequestClose, this, &LiveviewAlertWidget::SlotConfirmClose);
    connect(m_pSettings, &LiveviewAlertSettingsWidget::SigMask, this, [this](bool loading) { SlotMask(loading); });
    connect(m_pSettings, &LiveviewAlertSettingsWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pHistory, &LiveviewAlertHistoryWidget::SigMask, this, [this] { SlotMask(); });
    connect(m_pHistory, &LiveviewAlertHistoryWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pAdvanced, &LiveviewAlertAdvancedWidget::SigRequestClose, this, &LiveviewAlertWidget::SlotConfirmClose);
    connect(m_pAdvanced, &LiveviewAlertAdvancedWidget::SigMask, this, [this](bool loading) { SlotMask(loading); });
    connect(m_pAdvanced, &LiveviewAlertAdvancedWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &LiveviewAlertWidget::SlotLoadOnDemand);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigNonRecModeChanged, this, &LiveviewAlertWidget::SlotReload);
    connect(AppSignaler::Instance(), &AppSignaler::SigLiveviewAlertSettingsUpdate, this,
            &LiveviewAlertWidget::SlotReload);
    // The live-view window sits above this window's library: its slots are found by name.
    if (liveview) {
        connect(m_pSettings, SIGNAL(SigAlertSettingsChanged(Json::Value)), liveview,
                SLOT(SlotAlertSettingsChanged(Json::Value)));
        connect(m_pAdvanced, SIGNAL(SigAlertAdvancedChanged(bool, bool, int, int)), liveview,
                SLOT(SlotAlertAdvancedChanged(bool, bool, int, int)));
    }
    Retranslate();
}

void LiveviewAlertWidget::SetLayout(const Json::Value& layout)
{
    m_pSettings->SetLayout(layout);
    m_pHistory->SetLayout(layout);
    m_strLayoutName =
        layout.isObject() && layout["name"].isString() ? QString::fromStdString(layout["name"].asString()) : QString();
    ApplyTitle();
}

QString LiveviewAlertWidget::GetTitleText() const
{
    QString title = GetText(2243);
    if (!m_strLayoutName.isEmpty())
        title += QStringLiteral(" - ") + m_strLayoutName;
    return title;
}

void LiveviewAlertWidget::ApplyTitle()
{
    SetTitle(GetTitleText());
}

void LiveviewAlertWidget::Retranslate()
{
    m_pSettings->Retranslate();
    m_pHistory->Retranslate();
    m_pAdvanced->Retranslate();
    m_pTabs->SetTabTextElided(kTabSettings, GetText(3655));
    m_pTabs->SetTabTextElided(kTabHistory, GetText(2240));
    m_pTabs->SetTabTextElided(kTabAdvanced, GetText(3333));
    for (int tab = 0; tab < 3; ++tab)
        m_pTabs->setTabToolTip(tab, GetText(tab == 0 ? 3655 : tab == 1 ? 2240 : 3333));
    ApplyTitle();
}

void LiveviewAlertWidget::UpdateCamAlertSetting(int deviceId, int eventId, const Json::Value& params)
{
    m_pSettings->UpdateEventEntry(deviceId, eventId, params);
}

QString LiveviewAlertWidget::GetHelpPage()
{
    static const QStringList pages{QStringLiteral("liveview_alert_settings.html"),
                                   QStringLiteral("liveview_alert_history.html"),
                                   QStringLiteral("liveview_alert_advanced.html")};
    const int index = m_pTabs->currentIndex();
    return GetHelpPageId(PW_LIVEVIEW, index >= 0 && index < pages.size() ? pages.at(index) : QString());
}

void LiveviewAlertWidget::SlotLoadOnDemand(int Index)
{
    if (m_blHiding)
        return; // the tab change of a hiding window asks for nothing
    if (Index < 0 || Index > 2 || m_loaded[Index])
        return;
    m_loaded[Index] = true;
    if (Index == kTabSettings)
        m_pSettings->Load();
    else if (Index == kTabHistory)
        m_pHistory->Load(true, false);
    else
        m_pAdvanced->Load();
}

void LiveviewAlertWidget::SlotReload()
{
    m_pTabs->ResetToDefault();
    for (bool& loaded : m_loaded)
        loaded = false;
    SlotLoadOnDemand(m_pTabs->currentIndex());
}

void LiveviewAlertWidget::SlotConfirmClose()
{
    if (!m_pTabs->IsDirty()) {
        SlotClose();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LiveviewAlertWidget::SlotClose);
}

void LiveviewAlertWidget::SlotClose()
{
    close();
}

void LiveviewAlertWidget::showEvent(QShowEvent* event)
{
    m_pTabs->setTabEnabled(kTabSettings, HasManagerPriv());
    m_pTabs->setTabEnabled(kTabAdvanced, IsAdminUser());
    if (IsViewerUser())
        m_pTabs->setCurrentIndex(kTabHistory);
    UlvoBaseWindow::showEvent(event);
    SlotLoadOnDemand(m_pTabs->currentIndex());
}

void LiveviewAlertWidget::hideEvent(QHideEvent* event)
{
    m_blHiding = true;
    m_pTabs->ResetToDefault();
    m_pTabs->setCurrentIndex(kTabSettings);
    m_blHiding = false;
    for (bool& loaded : m_loaded)
        loaded = false;
    UlvoBaseWindow::hideEvent(event);
}
