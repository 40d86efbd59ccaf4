/*
 * Builds the Client app's window around a tab widget whose second tab exists only when the user is
 * not a viewer. The constructor loads the resources first, because the style sheet names images
 * from them, then adds the tabs in the order of the tab enum. SetInitParam can switch to the
 * sessions tab at launch, and the current tab index also goes into the choice of help page.
 */
#include "main/app/Client/ClientAppWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Client/ClientDownloadWidget.h"
#include "main/app/Client/ClientListWidget.h"
#include "gui/Window/Help/HelpPageLocator.h"

#include <QLayout>

// Stays outside any namespace: Q_INIT_RESOURCE declares the bundle's init function where it
// stands, and inside a namespace the linker would not find it.
static void InitClientBundle()
{
    Q_INIT_RESOURCE(UlvoClient);
}

void InitClientResources()
{
    // The comma expression runs the init and yields true; a function static is initialised once,
    // so later calls do nothing.
    static const bool done = (InitClientBundle(), true);
    (void)done;
}

namespace {
QString ClientStyleSheet()
{
    // The two-string arg() fills %1 and %2 in one pass, so a percent sign in the first path is not
    // taken for a placeholder.
    return QStringLiteral("QLabel#Pc { border-image: url(%1); }"
                          "QLabel#Mobile { border-image: url(%2); }"
                          "#Panel { background: #E5E6E6; }"
                          "QLabel#Title, UlvoLabel#Title { min-height: 30px; font-weight: bold; }"
                          "UlvoBlueButton { font-size: 15px; }")
        .arg(ScalePath(QStringLiteral(":/Client/images/%x/pc.png")),
             ScalePath(QStringLiteral(":/Client/images/%x/mobile.png")));
}
} // namespace

ClientAppWidget::ClientAppWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitClientResources();
    setMinimumSize(1000, 560);
    SetTitle(TranslateTextKey("tq_client_client_management"));
    SetIcon(GetAppIconPath(1, QStringLiteral("Client"), QString()));
    RemoveWindowFlags(WIN_FLAG_MAXIMIZE | WIN_FLAG_RESIZABLE);
    if (QLayout* body = GetBodyWidget()->layout())
        body->setContentsMargins(12, 0, 12, 0);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setStyleSheet(ClientStyleSheet());
    m_pDownload = new ClientDownloadWidget(m_pTabs);
    m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
    m_pTabs->addTab(m_pDownload, TranslateTextKey("tq_common_common_download"));
    // For a viewer m_pList stays null, which is what ShowConnectedClientsTab() tests before it
    // uses the second tab's index.
    if (!IsViewerUser()) {
        m_pList = new ClientListWidget(m_pTabs);
        m_pTabs->AddRevertable(m_pTabs->GetNoDirty());
        m_pTabs->addTab(m_pList, TranslateTextKey("tq_client_connected_clients"));
    }
    AddContentWidget(m_pTabs);
}

QString ClientAppWidget::GetHelpPage()
{
    // The pages stand in tab order: index 0 goes with client_download.html, 1 with
    // client_conn.html.
    return GetHelpPageIdForServer(APP_TYPE,
                                  {QStringLiteral("client_download.html"), QStringLiteral("client_conn.html")},
                                  m_pTabs->currentIndex());
}

void ClientAppWidget::SetInitParam(const Json::Value& param)
{
    if (GetJsonBool(param, "blConnectedClients", false))
        ShowConnectedClientsTab();
}

void ClientAppWidget::ShowConnectedClientsTab()
{
    if (m_pList)
        m_pTabs->setCurrentIndex(TAB_CONNECTED_CLIENTS);
}
