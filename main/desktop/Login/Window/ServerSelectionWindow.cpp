#include "main/desktop/Login/Window/ServerSelectionWindow.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/Login/Window/ServerSelectionTab.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVBoxLayout>

namespace {
QString WindowKey(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

ServerSelectionWindow::ServerSelectionWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(WindowKey("tq_client_select_host"));

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("HbSearchContent"));
    content->setStyleSheet(QStringLiteral("QWidget#HbSearchContent { background-color: #EEEEEE; }"));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget = new UlvoTabWidget(content, true);
    m_pTabWidget->SetConfirmLostChange(false);
    m_pKeyword = m_pTabWidget->GetFilterBar();
    m_pHistoryTab = new HistoryTab(m_pTabWidget);
    m_pSearchTab = new SearchTab(m_pTabWidget);
    // Neither tab holds anything to save, so switching tabs never asks.
    m_pTabWidget->AddRevertable(m_pTabWidget->GetNoDirty());
    m_pTabWidget->insertTab(0, m_pHistoryTab, WindowKey("action_rule_rule_history"));
    m_pTabWidget->AddRevertable(m_pTabWidget->GetNoDirty());
    m_pTabWidget->insertTab(1, m_pSearchTab, WindowKey("camera_camera_search_btn"));
    m_pBottomBar = new UlvoBottomBar(content);
    m_pBottomBar->AddRight(BOTTOM_BAR_CANCEL);
    m_pBottomBar->AddRight(BOTTOM_BAR_OK);
    m_pBottomBar->GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    m_pBottomBar->RetranslateButtons();
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this,
            &ServerSelectionWindow::SlotHbSelected);

    auto* inner = new QVBoxLayout(content);
    inner->setSpacing(0);
    inner->setContentsMargins(12, 12, 12, 0);
    inner->addWidget(m_pTabWidget, 1);
    inner->addWidget(m_pBottomBar);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(content);

    for (ServerSelectionTab* tab :
         {static_cast<ServerSelectionTab*>(m_pHistoryTab), static_cast<ServerSelectionTab*>(m_pSearchTab)}) {
        connect(tab, &ServerSelectionTab::SigHbSelected, this, &ServerSelectionWindow::SigHbSelected);
        connect(tab->GetTable(), &UlvoTable::SigSelected, this, &ServerSelectionWindow::SlotUpdateOkButton);
        // Selections made by keyboard or by code count as well.
        connect(tab->GetTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ServerSelectionWindow::SlotUpdateOkButton);
        connect(tab->GetTable(), &QAbstractItemView::doubleClicked, this, &ServerSelectionWindow::SlotHbSelected);
    }
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &ServerSelectionWindow::SlotUpdateOkButton);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &ServerSelectionWindow::SlotUpdateSearchingVisible);
    connect(m_pTabWidget, &UlvoTabWidget::SigKeywordChanged, this, &ServerSelectionWindow::SlotFilterResult);
    connect(m_pSearchTab, &SearchTab::SigSearchingStatusChanged, this,
            &ServerSelectionWindow::SlotUpdateSearchingVisible);
    m_pTabWidget->setCurrentIndex(0);
}

ServerSelectionTab* ServerSelectionWindow::GetCurrentTab() const
{
    auto* tab = qobject_cast<ServerSelectionTab*>(m_pTabWidget->currentWidget());
    if (!tab)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to cast current tab to ServerSelectionTab");
    return tab;
}

void ServerSelectionWindow::SlotHbSelected()
{
    if (ServerSelectionTab* tab = GetCurrentTab())
        tab->EmitSelectedServer();
    close();
}

void ServerSelectionWindow::SlotUpdateOkButton()
{
    ServerSelectionTab* tab = GetCurrentTab();
    const bool one = tab && tab->GetTable()->selectionModel()->selectedRows().size() == 1;
    m_pBottomBar->GetButton(BOTTOM_BAR_OK)->setEnabled(one);
}

void ServerSelectionWindow::SlotFilterResult(const QString& strKeyword)
{
    m_pHistoryTab->SetFilterKeyword(strKeyword);
    m_pSearchTab->SetFilterKeyword(strKeyword);
    SlotUpdateOkButton();
}

void ServerSelectionWindow::SlotUpdateSearchingVisible()
{
    if (m_pTabWidget->currentWidget() == m_pSearchTab && m_pSearchTab->IsSearching())
        m_pBottomBar->ShowLoadingStatus(WindowKey("tq_common_searching2"), 0);
    else
        m_pBottomBar->ClearStatusAfter(0);
}
