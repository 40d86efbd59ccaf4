/*
 * Shows the servers found on the network and passes the chosen one to the wizard's page manager,
 * which fills its pages from the record. SlotRefresh starts a search and locks the buttons; the
 * table's finish or abort signal unlocks Search and decides whether the table or the hint is
 * shown. A choice by OK or double click ends in one of three ways: the enable window opens, the
 * record is handed over and the window closes, or the reason for refusal is shown. A successful
 * enable starts the search again.
 */
#include "main/app/CMS/Wizard/CMSSearchWin.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchTable.h"
#include "main/app/CMS/Wizard/EnableCMSWin.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedLayout>

namespace {
constexpr int kSearchWinSearching = 515;
}

CMSSearchWin::CMSSearchWin(CMSPageMgr* pageMgr, int showCmsMode)
    : UlvoWindow(Json::Value()), m_nShowCmsMode(showCmsMode), m_pPageMgr(pageMgr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(900, 450);
    SetTitle(TranslateTextKey("tq_centralized_slave_hb_search_title"));
    auto* bar = new UlvoButtonBar(this);
    m_pFilter = new UlvoFilterTextBar(bar);
    bar->AddRight(m_pFilter);
    AddContentWidget(bar);
    auto* body = new QWidget(this);
    body->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pStack = new QStackedLayout(body);
    m_pTable = new CMSSearchTable(body, 0, pageMgr);
    m_pTable->SetFilterTextBar(m_pFilter);
    m_pHint = new UlvoHintPanel(body);
    m_pHint->SetHint(TranslateTextKey("tq_centralized_no_server_found"), 1);
    m_pStack->addWidget(m_pTable);
    m_pStack->addWidget(m_pHint);
    AddContentWidget(body);
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    AddRight(BOTTOM_BAR_SEARCH);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &CMSSearchWin::SlotHbSelected);
    connect(GetButton(BOTTOM_BAR_SEARCH), &QPushButton::clicked, this, &CMSSearchWin::SlotRefresh);
    connect(m_pTable, &CMSSearchTable::SigDoubleClicked, this, &CMSSearchWin::SlotHbSelected);
    // A click runs both slots in the order they are connected: the OK button follows the selection
    // first, then the clicked cell is tested for a link.
    connect(m_pTable, &QAbstractItemView::clicked, this, &CMSSearchWin::SlotUpdateOkButton);
    connect(m_pTable, &QAbstractItemView::clicked, this, &CMSSearchWin::SlotCheckEnableCMS);
    connect(m_pTable, &CMSSearchTable::SigFinishSearch, this, &CMSSearchWin::SlotSearchStopped);
    connect(m_pTable, &CMSSearchTable::SigAbortSearch, this, &CMSSearchWin::SlotSearchStopped);
    connect(m_pFilter, &QLineEdit::textChanged, this, &CMSSearchWin::SlotUpdateStackLayout);
    connect(m_pFilter, &QLineEdit::textChanged, this, &CMSSearchWin::SlotUpdateOkButton);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    // The first search starts last, because SlotRefresh uses the table and the bottom bar buttons
    // created above.
    SlotRefresh();
}

void CMSSearchWin::SlotRefresh()
{
    m_pTable->StopSearch();
    m_pTable->StartSearch();
    // The buttons are set after StopSearch, so an abort signal raised during the stop cannot leave
    // Search enabled while the new search runs.
    GetButton(BOTTOM_BAR_OK)->setEnabled(false);
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(false);
    GetBottomBar()->ShowStatusByCode(kSearchWinSearching);
}

void CMSSearchWin::SlotSearchStopped()
{
    GetButton(BOTTOM_BAR_SEARCH)->setEnabled(true);
    GetBottomBar()->ClearStatusAfter(0);
    SlotUpdateStackLayout();
}

void CMSSearchWin::SlotUpdateOkButton()
{
    GetButton(BOTTOM_BAR_OK)
        ->setEnabled(m_pTable->selectionModel() && !m_pTable->selectionModel()->selectedRows().isEmpty());
}

void CMSSearchWin::SlotUpdateStackLayout()
{
    // During a search the current page stays, so the hint that no server was found cannot appear
    // before the search has ended.
    if (m_pTable->IsSearching())
        return;
    const QAbstractItemModel* shown = m_pTable->model();
    m_pStack->setCurrentWidget(shown && shown->rowCount() > 0 ? static_cast<QWidget*>(m_pTable) : m_pHint);
}

void CMSSearchWin::SlotHbSelected()
{
    // The pointer turns null once the wizard is destroyed. There is then nobody to take the
    // record, so the window just closes.
    if (!m_pPageMgr) {
        close();
        return;
    }
    const HbRecord record = m_pTable->GetCurrentRecord();
    // Tested before the general refusal, because a server whose only obstacle is a disabled CMS
    // service can be helped from here instead of being turned away.
    if (m_pPageMgr->IsCmsDisabledButCompatible(record)) {
        auto* win = new EnableCMSWin(record, m_pPageMgr->GetSlaveMode());
        connect(win, &EnableCMSWin::SigEnableDone, this, &CMSSearchWin::SlotRefresh);
        OpenDesktopWin(win, this);
        return;
    }
    // An empty text means the server can be added. With any other text the window stays open, so
    // another server can be picked.
    const QString reason = m_pPageMgr->GetAddErrorText(record);
    if (reason.isEmpty()) {
        m_pPageMgr->SetDataFromRecord(record);
        close();
        return;
    }
    ShowMsgBox(this, reason, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CMSSearchWin::SlotCheckEnableCMS(const QModelIndex& index)
{
    // Clicks arrive here from every cell, so anything without a true link role is ignored.
    if (!m_pPageMgr || !index.isValid() || !index.data(CMSSearchTable::ROLE_LINK).toBool())
        return;
    if (!m_pPageMgr->IsCompatibleVersion(m_pTable->GetVersionAt(index))) {
        ShowMsgBox(this, TranslateTextKey("tq_centralized_upgrade_notification"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // The press that leads to a click has already made the clicked row current, so the current
    // record is the one whose link was clicked.
    auto* win = new EnableCMSWin(m_pTable->GetCurrentRecord(), m_pPageMgr->GetSlaveMode());
    connect(win, &EnableCMSWin::SigEnableDone, this, &CMSSearchWin::SlotRefresh);
    OpenDesktopWin(win, this);
}
