#include "main/app/Notification/NotifyWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoIconPaths.h"
#include "main/app/Help/HelpPageLocator.h"
#include "main/app/Notification/NotifyAdvancedWidget.h"

#include <QLayout>
#include <QPushButton>

NotifyWidget::NotifyWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabs->SetConfirmLostChange(true);
    m_pAdvanced = new NotifyAdvancedWidget(m_pTabs);
    m_pTabs->addTab(m_pAdvanced, QString());
    m_pTabs->AddRevertable(m_pAdvanced);
    AddContentWidget(m_pTabs);
    m_pBar = new UlvoBottomBar(GetContentWidget());
    m_pBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBar->AddRight(BOTTOM_BAR_SAVE);
    AddContentWidget(m_pBar);
    connect(m_pBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &UlvoBaseWindow::SigCloseClicked);
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigMask, this, [this](bool loading) { SlotMask(loading); });
    connect(m_pAdvanced, &NotifyAdvancedWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &NotifyWidget::SlotTabChanged);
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
    // The advanced tab says which settings the other tabs show, so it loads before them.
    if (!m_loaded.contains(m_pAdvanced)) {
        m_loaded << m_pAdvanced;
        m_pAdvanced->SlotLoad();
    }
    if (tab == m_pAdvanced) {
        m_tabConnections << connect(m_pBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, m_pAdvanced,
                                    &NotifyAdvancedWidget::SlotSave);
        m_tabConnections << connect(m_pAdvanced, &NotifyAdvancedWidget::SigShowStatus, this, &NotifyWidget::SlotShowStatus);
        m_tabConnections << connect(m_pAdvanced, &NotifyAdvancedWidget::SigClearStatus, this,
                                    &NotifyWidget::SlotClearStatus);
    }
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
    const int advanced = m_pTabs->indexOf(m_pAdvanced);
    const QString text = TranslateTextKey("tq_common_advanced");
    m_pTabs->SetTabTextElided(advanced, text);
    m_pTabs->setTabToolTip(advanced, text);
    m_pAdvanced->Retranslate();
    m_pBar->RetranslateButtons();
    UlvoAppWindow::Retranslate();
}
