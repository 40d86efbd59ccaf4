/*
 * Builds the help window and passes user input on to the controller and the search panel. The
 * controller answers through signals that set the back and forward buttons, the source and the
 * title. m_nSource holds the chosen source and decides whether a search runs locally or online.
 * The first showing forces an offline load; the RPC server hands the controller its client on
 * connecting, and until then an online load falls back to offline.
 */
#include "main/app/Help/HelpAppWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Help/HelpAppController.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/HelpRpcServer.h"
#include "main/app/Help/HelpSearchPanel.h"
#include "main/app/Help/HelpWebView.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWebEngineHistory>

namespace {
QString HelpLaunchText(const Json::Value& param, const char* key)
{
    // isObject is tested first because jsoncpp doesn't allow access by key on arrays, numbers or
    // strings. A missing or non-string value gives an empty text, which later means the home page.
    return param.isObject() && param[key].isString() ? QString::fromStdString(param[key].asString()) : QString();
}
} // namespace

HelpAppWidget::HelpAppWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitHelpResources();
    m_strStartPageId = HelpLaunchText(launchParam, "HelpInitPageId");
    setMinimumSize(940, 515);
    SetTitle(TranslateTextKey("helpbrowser_apptitle"));
    SetIcon(GetAppIconPath(1, QStringLiteral("Help"), QStringLiteral("Help")));
    GetContentWidget()->setContentsMargins(12, 0, 0, 5);
    // The bar comes first because the search panel takes the search box made in it.
    BuildButtonBar();
    // Not placed in a layout: it lies over the other widgets, so it has to be raised whenever it
    // is shown.
    m_pSearchPanel = new HelpSearchPanel(m_pSearchBox, GetMainWidget() ? GetMainWidget() : this);
    m_pSearchPanel->hide();
    m_pIndexPanel = new HelpIndexPanel(GetContentWidget());
    m_pWebView = new HelpWebView(GetContentWidget());

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pButtonBar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pIndexPanel, 1);
    row->addWidget(m_pWebView, 1);
    row->setAlignment(Qt::AlignLeft);
    column->addLayout(row, 1);
    AddContentLayout(column);

    m_pController = new HelpAppController(this);
    m_pController->SetIndexPanel(m_pIndexPanel);
    m_pController->SetWebView(m_pWebView);
    m_pController->SetSearchPanel(m_pSearchPanel);
    // Has to be set before the first load, which uses it up.
    m_pController->SetPendingPageId(m_strStartPageId);
    connect(m_pController, &HelpAppController::SigChangeButtonStatus, this,
            &HelpAppWidget::SlotSetPrevNextButtonEnabled);
    connect(m_pController, &HelpAppController::SigOnlineStatus, this, &HelpAppWidget::SlotUpdateSourceButtons);
    connect(m_pController, &HelpAppController::SigTitleChange, this, &HelpAppWidget::SlotUpdateWindowTitle);
    // Touches the buttons, the search panel and the controller, so it can't run before they exist.
    ResetState();
    m_pRpcServer = new HelpRpcServer(this);
    connect(m_pRpcServer, &HelpRpcServer::SigConnected, m_pController, &HelpAppController::SetRpcClient);
}

void HelpAppWidget::BuildButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(GetContentWidget());
    auto* navigate = new QWidget(m_pButtonBar);
    navigate->setObjectName(QStringLiteral("NavigateButtonBox"));
    navigate->setFixedSize(63, 28);
    m_pPrev = new UlvoBaseButton(navigate);
    m_pPrev->setObjectName(QStringLiteral("PrevPageButton"));
    m_pPrev->setText(QStringLiteral("<"));
    m_pPrev->setGeometry(0, 0, 30, 28);
    m_pNext = new UlvoBaseButton(navigate);
    m_pNext->setObjectName(QStringLiteral("NextPageButton"));
    m_pNext->setText(QStringLiteral(">"));
    m_pNext->setGeometry(31, 0, 30, 28);
    m_pHome = new UlvoButton(TranslateTextKey("helpbrowser_home"), m_pButtonBar);
    m_pHome->setObjectName(QStringLiteral("HomePageButton"));

    m_pSourceButtons[SOURCE_ONLINE] = new UlvoTickButton(TranslateTextKey("helpbrowser_help_from_ulvo"), this);
    m_pSourceButtons[SOURCE_OFFLINE] = new UlvoTickButton(TranslateTextKey("helpbrowser_help_from_hb"), this);
    m_pFontButtons[0] = new UlvoTickButton(TranslateTextKey("helpbrowser_font_normal"), this);
    m_pFontButtons[1] = new UlvoTickButton(TranslateTextKey("helpbrowser_font_large"), this);
    m_pFontButtons[2] = new UlvoTickButton(TranslateTextKey("helpbrowser_font_extra_large"), this);
    for (UlvoTickButton* button : m_pSourceButtons) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    for (UlvoTickButton* button : m_pFontButtons) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
    }
    m_pSourceEntry = new UlvoRightMenuButton(this);
    m_pSourceEntry->setText(TranslateTextKey("helpbrowser_help_source"));
    m_pSourceEntry->InitMenu({m_pSourceButtons[SOURCE_ONLINE], m_pSourceButtons[SOURCE_OFFLINE]});
    m_pFontEntry = new UlvoRightMenuButton(this);
    m_pFontEntry->setText(TranslateTextKey("helpbrowser_font_size"));
    m_pFontEntry->InitMenu({m_pFontButtons[2], m_pFontButtons[1], m_pFontButtons[0]});
    m_pOptions = new UlvoMenuButton(TranslateTextKey("helpbrowser_options"), m_pButtonBar);
    m_pOptions->InitMenu({m_pSourceEntry, m_pFontEntry});
    m_pSearchBox = new UlvoFilterTextBar(m_pButtonBar);
    m_pSearchBox->setObjectName(QStringLiteral("HelpSearchBox"));
    m_pButtonBar->AddLeft(navigate);
    m_pButtonBar->AddLeft(m_pHome);
    m_pButtonBar->AddLeft(m_pOptions);
    m_pButtonBar->AddRight(m_pSearchBox);

    connect(m_pPrev, &QPushButton::clicked, this, &HelpAppWidget::SlotPrevPage);
    connect(m_pNext, &QPushButton::clicked, this, &HelpAppWidget::SlotNextPage);
    connect(m_pHome, &QPushButton::clicked, this, &HelpAppWidget::SlotHomePage);
    connect(m_pSearchBox, &QLineEdit::textChanged, this, &HelpAppWidget::SlotSearch);
    // The index is captured by value, so each button keeps its own: 0 for online, 1 for offline.
    for (int i = 0; i < 2; ++i)
        connect(m_pSourceButtons[i], &QPushButton::clicked, this, [this, i] { SlotChangeSource(i); });
    // Here the index is also the font level, from 0 for normal to 2 for extra large.
    for (int i = 0; i < 3; ++i)
        connect(m_pFontButtons[i], &QPushButton::clicked, this, [this, i] { SlotChangeFontSize(i); });
}

// An id can be looked up once the contents are loaded; before that it waits as the pending page,
// where a later id replaces an earlier one.
void HelpAppWidget::LoadPageById(const QString& id)
{
    if (m_pController->IsLoaded())
        m_pController->ShowPageById(id);
    else
        m_pController->SetPendingPageId(id);
}

void HelpAppWidget::SetOnlineAllowed(bool allowed)
{
    // Disallowing online also ticks the offline button, because the load below takes its source
    // from the ticks. That load is forced, so it runs even when contents are already there.
    m_pSourceButtons[SOURCE_ONLINE]->setEnabled(allowed);
    if (!allowed)
        m_pSourceButtons[SOURCE_OFFLINE]->setChecked(true);
    m_pController->LoadIndex(m_pSourceButtons[SOURCE_ONLINE]->isChecked(), true);
}

void HelpAppWidget::ResetPage()
{
    SetOnlineAllowed(false);
}

void HelpAppWidget::Activate()
{
    // Not forced, so coming back to a window whose contents are loaded from this source keeps the
    // page being read.
    m_pController->LoadIndex(m_nSource == SOURCE_ONLINE, false);
}

void HelpAppWidget::ResetState()
{
    m_nSource = SOURCE_OFFLINE;
    // Clearing a filled box sends textChanged, and SlotSearch then hides and empties the panel. A
    // box that is already empty sends nothing, so the results are cleared explicitly as well.
    m_pSearchBox->clear();
    m_pSearchPanel->ClearResults();
    m_pPrev->setEnabled(false);
    m_pNext->setEnabled(false);
    // setChecked doesn't emit clicked, so these ticks start no load and no font change; the
    // controller is reset separately below.
    m_pSourceButtons[SOURCE_OFFLINE]->setChecked(true);
    m_pFontButtons[0]->setChecked(true);
    m_pController->Reset();
}

void HelpAppWidget::RaiseHelpWindow()
{
    QWidget* top = GetMainWidget() ? GetMainWidget()->window() : window();
    top->show();
    // Takes away the minimized flag and adds the active one; others, such as maximized, are kept.
    top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    top->raise();
    top->activateWindow();
    show();
    raise();
}

void HelpAppWidget::TerminateHelpProcess()
{
    QWidget* top = GetMainWidget() ? GetMainWidget()->window() : window();
    top->hide();
    top->close();
    // With no main widget to close, the event loop is ended directly.
    if (!GetMainWidget())
        QCoreApplication::quit();
}

void HelpAppWidget::SlotSetPrevNextButtonEnabled(bool blPrevEnabled, bool blNextEnabled)
{
    m_pPrev->setEnabled(blPrevEnabled);
    m_pNext->setEnabled(blNextEnabled);
}

void HelpAppWidget::SlotPrevPage()
{
    if (m_pWebView)
        m_pWebView->back();
}

void HelpAppWidget::SlotNextPage()
{
    if (m_pWebView)
        m_pWebView->forward();
}

void HelpAppWidget::SlotHomePage()
{
    m_pController->ShowHomePage();
}

void HelpAppWidget::SlotChangeSource(int Source)
{
    // A click on the source already in use loads nothing and keeps the search; its button is just
    // ticked again.
    if (Source != m_nSource) {
        m_nSource = Source;
        m_pSearchBox->clear();
        m_pSearchPanel->ClearResults();
        m_pController->LoadIndex(Source == SOURCE_ONLINE, false);
    }
    m_pSourceButtons[Source == SOURCE_ONLINE ? SOURCE_ONLINE : SOURCE_OFFLINE]->setChecked(true);
}

void HelpAppWidget::SlotChangeFontSize(int SizeLevel)
{
    // The clamp keeps the index inside the three font buttons. Level 1 ticks the large button and
    // gives zoom 1.25.
    m_pFontButtons[qBound(0, SizeLevel, 2)]->setChecked(true);
    m_pController->SetFontSize(SizeLevel);
}

void HelpAppWidget::SlotSearch(QString strKeyword)
{
    // Deleting the last character closes the panel instead of searching for an empty word.
    if (strKeyword.isEmpty()) {
        m_pSearchPanel->hide();
        m_pSearchPanel->ClearResults();
        return;
    }
    if (m_nSource == SOURCE_OFFLINE)
        m_pSearchPanel->SearchLocal(strKeyword);
    else
        m_pSearchPanel->SearchOnline(strKeyword);
    m_pSearchPanel->show();
    m_pSearchPanel->raise();
}

void HelpAppWidget::SlotUpdateSourceButtons(bool blOnline)
{
    // A fallback reaches the window here: if online was chosen but couldn't be loaded, the source
    // returns to offline and later searches run locally.
    m_nSource = blOnline ? SOURCE_ONLINE : SOURCE_OFFLINE;
    m_pSourceButtons[m_nSource]->setChecked(true);
}

void HelpAppWidget::SlotUpdateWindowTitle(QString strTitle)
{
    const QString app = TranslateTextKey("helpbrowser_apptitle");
    // An empty title leaves the app name alone, without the dash.
    SetTitle(strTitle.isEmpty() ? app : app + QStringLiteral(" - ") + strTitle);
}

void HelpAppWidget::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress)
        return;
    // A press on either entry leaves the submenus alone; one elsewhere closes both.
    if (pTarget != m_pSourceEntry && pTarget != m_pFontEntry) {
        m_pSourceEntry->CloseSubMenu();
        m_pFontEntry->CloseSubMenu();
    }
    // A press in the search box brings back the results of a text still standing there. Otherwise
    // the panel closes, unless the mouse is over it, so that its results can be clicked.
    if (pTarget == m_pSearchBox && !m_pSearchBox->text().isEmpty()) {
        m_pSearchPanel->show();
        m_pSearchPanel->raise();
    } else if (!m_pSearchPanel->underMouse()) {
        m_pSearchPanel->hide();
    }
}

bool HelpAppWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        SlotQEvent(watched, event);
    // Presses are observed and not consumed here; whether an event goes on to its target is left
    // to the base class.
    return UlvoAppWindow::eventFilter(watched, event);
}

void HelpAppWidget::showEvent(QShowEvent* event)
{
    // The filter sits on the application so that presses on other widgets reach SlotQEvent too.
    // The flag limits this to the first of possibly many showings.
    if (!m_blFilterInstalled) {
        qApp->installEventFilter(this);
        m_blFilterInstalled = true;
    }
    // The window's first showing loads the offline contents, whoever opened it.
    if (!m_pController->IsLoaded())
        ResetPage();
    UlvoAppWindow::showEvent(event);
}
