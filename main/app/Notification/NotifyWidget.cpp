#include "main/app/Notification/NotifyWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/app/Notification/NotifyAdvancedWidget.h"
#include "main/app/Notification/NotifyEmailWidget.h"
#include "main/app/Notification/NotifyPushWidget.h"
#include "main/app/Notification/NotifySettingsWidget.h"

#include <QLayout>
#include <QPushButton>

NotifyWidget::NotifyWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->SetConfirmLostChange(true);
    m_pEmail = new NotifyEmailWidget(m_pTabs);
    m_pTabs->addTab(m_pEmail, QString());
    m_pTabs->AddRevertable(m_pEmail);
    m_pPush = new NotifyPushWidget(m_pTabs);
    m_pTabs->addTab(m_pPush, QString());
    m_pTabs->AddRevertable(m_pPush);
    m_pSettings = new NotifySettingsWidget(m_pTabs);
    m_pTabs->addTab(m_pSettings, QString());
    // The settings tab holds no edits of its own; its entry keeps the later tabs' entries at
    // their tabs' places, so leaving a tab asks about, and reverts, only that tab.
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pAdvanced = new NotifyAdvancedWidget(m_pTabs);
    m_pTabs->addTab(m_pAdvanced, QString());
    m_pTabs->AddRevertable(m_pAdvanced);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigUpdateSyncHollex, m_pEmail,
            &NotifyEmailWidget::SlotUpdateSyncHollex);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigUpdateCompactMsg, m_pEmail,
            &NotifyEmailWidget::SlotUpdateCompactMsg);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigUpdateSyncHollex, m_pPush, &NotifyPushWidget::SlotUpdateSyncHollex);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigUpdateCompactMsg, m_pPush, &NotifyPushWidget::SlotUpdateCompactMsg);
    AddContentWidget(m_pTabs);
    m_pBar = new UlvoBottomBar(GetContentWidget());
    m_pBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBar->AddRight(BOTTOM_BAR_SAVE);
    AddContentWidget(m_pBar);
    connect(m_pBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &NotifyWidget::SlotTabChanged);
    connect(m_pEmail, &NotifyEmailWidget::SigSaveAllowedChanged, this, &NotifyWidget::UpdateSaveButton);
    connect(m_pPush, &NotifyPushWidget::SigSaveAllowedChanged, this, &NotifyWidget::UpdateSaveButton);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigSaveAllowedChanged, this, &NotifyWidget::UpdateSaveButton);
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Notification"), QString()));
    Retranslate();
    SlotTabChanged(m_pTabs->currentIndex());
}

QString NotifyWidget::GetHelpPage()
{
    return GetHelpPageIdForServer(APP_TYPE, QStringList{QString()}, 0);
}

void NotifyWidget::SlotTabChanged(int Index)
{
    for (const QMetaObject::Connection& connection : m_tabConnections)
        disconnect(connection);
    m_tabConnections.clear();
    QWidget* tab = m_pTabs->widget(Index);
    if (tab) {
        UpdateSaveButton();
        // The settings tab has nothing to save: no bottom bar while it is shown.
        m_pBar->setVisible(tab != m_pSettings);
        // Every tab speaks the same signals; only the current one reaches the window. They are
        // connected before its first load, whose mask and "Loading..." would otherwise be lost
        // and leave the empty form open to edits while the load hangs.
        m_tabConnections << connect(tab, SIGNAL(SigMask(bool)), this, SLOT(SlotTabMask(bool)));
        m_tabConnections << connect(tab, SIGNAL(SigUnmask()), this, SLOT(SlotUnmask()));
        if (tab != m_pSettings) {
            m_tabConnections << connect(m_pBar->GetButton(BOTTOM_BAR_SAVE), SIGNAL(clicked()), tab, SLOT(SlotSave()));
            m_tabConnections << connect(tab, SIGNAL(SigShowStatus(int)), this, SLOT(SlotShowStatus(int)));
            m_tabConnections << connect(tab, SIGNAL(SigClearStatus()), this, SLOT(SlotClearStatus()));
        }
    }
    // The advanced tab says which settings the other tabs show, so it loads before them.
    for (QWidget* first : {static_cast<QWidget*>(m_pAdvanced), tab}) {
        if (!first || m_loaded.contains(first))
            continue;
        m_loaded << first;
        QMetaObject::invokeMethod(first, "SlotLoad");
    }
}

void NotifyWidget::UpdateSaveButton()
{
    // A tab whose settings could not be read keeps Save disabled: it would send defaults.
    QWidget* tab = m_pTabs->currentWidget();
    bool allowed = true;
    if (tab == m_pEmail)
        allowed = m_pEmail->IsSaveAllowed();
    else if (tab == m_pPush)
        allowed = m_pPush->IsSaveAllowed();
    else if (tab == m_pAdvanced)
        allowed = m_pAdvanced->IsSaveAllowed();
    m_pBar->GetButton(BOTTOM_BAR_SAVE)->setEnabled(allowed);
}

void NotifyWidget::SlotTabMask(bool blShowLoading)
{
    SlotMask(blShowLoading);
}

void NotifyWidget::SlotShowStatus(int StatusId)
{
    m_pBar->ShowStatusByCode(StatusId);
}

void NotifyWidget::SlotClearStatus()
{
    m_pBar->ClearStatusAfter(0);
}

void NotifyWidget::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_notification"));
    const QList<QPair<QWidget*, const char*>> titles{{m_pEmail, "tq_notification_email_notification"},
                                                     {m_pPush, "tq_notification_pushservice_notification"},
                                                     {m_pSettings, "tq_notification_schedule_setting"},
                                                     {m_pAdvanced, "tq_common_advanced"}};
    for (const auto& title : titles) {
        const int index = m_pTabs->indexOf(title.first);
        const QString text = TranslateTextKey(title.second);
        m_pTabs->SetTabTextElided(index, text);
        m_pTabs->setTabToolTip(index, text);
    }
    m_pEmail->Retranslate();
    m_pPush->Retranslate();
    m_pSettings->Retranslate();
    m_pAdvanced->Retranslate();
    m_pBar->RetranslateButtons();
    UlvoAppWindow::Retranslate();
}
