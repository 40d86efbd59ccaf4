/*
 * Loads the help contents and decides which page the view shows. A load runs from LoadIndex to the
 * contents file or to an RPC request answered in LoadCallback; a missing client, a failed request
 * or a reply that says not online ends in the offline load. Both paths fill the index panel, show
 * the pending page or the home page, and set m_blLoaded last. m_blOnline has to be right before a
 * page is shown, because it decides whether the address is built as a local or an online one.
 */
#include "main/app/Help/HelpAppController.h"

#include "lib/Json/JsonQtModel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoVersions.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/HelpSearchPanel.h"
#include "main/app/Help/Search/HelpToc.h"
#include "main/app/Help/HelpWebView.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>

namespace {
const char kHomeTopic[] = "tqc_desktop.html";
} // namespace

HelpAppController::HelpAppController(QObject* parent)
    : QObject(parent), m_strTocPath(QStringLiteral(":/Help/helptoc.conf"))
{
    InitHelpResources();
}

void HelpAppController::SetIndexPanel(HelpIndexPanel* panel)
{
    m_pIndexPanel = panel;
    // The lambda is needed because the signal has one argument and the slot two; default arguments
    // don't count when connecting to a member function pointer.
    if (panel)
        connect(panel, &HelpIndexPanel::SigItemClicked, this, [this](const QVariantMap& data) { SlotShowPage(data); });
}

void HelpAppController::SetWebView(HelpWebView* view)
{
    m_pWebView = view;
    if (!view)
        return;
    connect(view, &HelpWebView::SigCanNavigate, this, &HelpAppController::SigChangeButtonStatus);
    connect(view, &QWebEngineView::urlChanged, this, &HelpAppController::SlotFocusTopicInTree);
}

void HelpAppController::SetSearchPanel(HelpSearchPanel* panel)
{
    m_pSearchPanel = panel;
    if (!panel)
        return;
    panel->SetController(this);
    connect(panel, &HelpSearchPanel::SigClicked, this, &HelpAppController::SlotShowSearchPage);
}

void HelpAppController::LoadIndex(bool online, bool force)
{
    // Dropping the loaded mark makes a forced call load even the source already shown. Without
    // force such a call ends at the next check and the current page stays.
    if (force)
        m_blLoaded = false;
    if (m_blLoaded && online == m_blOnline)
        return;
    // A tree request from an earlier load is cancelled, since its reply would replace the contents
    // this load brings. An id of 0 means none was sent.
    if (m_nTreeRequestId > 0 && m_pRpcClient)
        m_pRpcClient->CancelCall(m_nTreeRequestId);
    if (m_pWebView)
        m_pWebView->ShowCover();
    if (online)
        LoadOnlineIndex();
    else
        LoadOfflineIndex();
}

void HelpAppController::LoadOfflineIndex()
{
    if (!m_blOnline && m_blLoaded)
        return;
    m_blLoaded = false;
    m_blOnline = false;
    QFile file(m_strTocPath);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QVariantList tree;
    if (!ParseHelpToc(text, IsNvrServer(), tree)) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_WARN, "Failed to parse helptoc.conf. [%s]", text.constData());
        return;
    }
    if (m_pIndexPanel) {
        m_pIndexPanel->setUpdatesEnabled(false);
        m_pIndexPanel->SetTree(tree, false);
        m_pIndexPanel->setUpdatesEnabled(true);
    }
    ShowPendingOrHome();
    if (m_pWebView)
        m_pWebView->ResetHistoryOnNextLoad();
    m_blLoaded = true;
}

void HelpAppController::LoadOnlineIndex()
{
    // A kept reply is applied again without asking the client, also for a forced load.
    if (!m_onlineReply.isEmpty()) {
        m_blOnline = true;
        ApplyOnlineIndex();
        return;
    }
    // Cleared before the fallback below: with offline contents loaded, LoadOfflineIndex would
    // otherwise return at once and show no page.
    m_blLoaded = false;
    if (!m_pRpcClient) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "Cannot Locate RpcClient, switch to Offline");
        emit SigOnlineStatus(false);
        LoadOfflineIndex();
        return;
    }
    // The reply may arrive after the controller is gone; the guarded pointer is null then and the
    // reply is dropped.
    QPointer<HelpAppController> self = this;
    m_nTreeRequestId = m_pRpcClient->Call("GetHelpIndexTree", [self](const Json::Value& reply) {
        if (!self)
            return;
        // A good reply is an array that starts with true, such as [true, data]. An empty array,
        // [false] or another type counts as a failure.
        const bool ok = reply.isArray() && reply.size() > 0 && reply[0].isBool() && reply[0].asBool();
        self->LoadCallback(ok, reply.isArray() && reply.size() > 1 ? reply[1] : Json::Value());
    });
}

void HelpAppController::LoadCallback(bool success, const Json::Value& data)
{
    if (!success) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "WebApi failed. Switch to Offline");
        emit SigOnlineStatus(false);
        LoadOfflineIndex();
        return;
    }
    m_onlineReply = ToQVariant(data).toMap();
    const bool online = m_onlineReply.value(QStringLiteral("online")).toBool();
    ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "Load Online Index Successfully. blOnline: %s",
             online ? "true" : "false");
    m_blOnline = online;
    emit SigOnlineStatus(online);
    if (online) {
        ApplyOnlineIndex();
        return;
    }
    // Emptied so that the next online load asks the client again; LoadOnlineIndex would take a
    // kept reply for online contents.
    m_onlineReply.clear();
    LoadOfflineIndex();
}

void HelpAppController::ApplyOnlineIndex()
{
    // The base address and the tree are set before the page is shown: the address is built on the
    // first, and a pending id is looked up in the second.
    m_strOnlineBase = m_onlineReply.value(QStringLiteral("onlineURL")).toString();
    if (m_pIndexPanel)
        m_pIndexPanel->SetTree(m_onlineReply.value(QStringLiteral("tree")).toList(), true);
    ShowPendingOrHome();
    if (m_pWebView)
        m_pWebView->ResetHistoryOnNextLoad();
    m_blLoaded = true;
}

void HelpAppController::ShowPendingOrHome()
{
    // A pending id serves one load; the next load opens the home page unless a new id has been
    // set.
    if (!m_strPendingPageId.isEmpty()) {
        ShowPageById(m_strPendingPageId);
        m_strPendingPageId.clear();
    } else {
        ShowHomePage();
    }
}

void HelpAppController::ShowPageById(const QString& id)
{
    if (!m_pIndexPanel)
        return;
    // An id the contents don't have gives empty data: no page is shown, and the panel is asked to
    // select an empty id.
    const QVariantMap data = m_pIndexPanel->GetItemData(id);
    if (!data.isEmpty())
        SlotShowPage(data, false);
    m_pIndexPanel->SelectItem(data.value(QStringLiteral("id")).toString());
}

void HelpAppController::ShowHomePage()
{
    SlotShowPage(
        {{QStringLiteral("topic"), QLatin1String(kHomeTopic)}, {QStringLiteral("link"), QLatin1String(kHomeTopic)}},
        true);
}

void HelpAppController::SetFontSize(int level)
{
    m_nFontLevel = level;
    // Levels 0, 1 and 2 give zoom factors 1, 1.25 and 1.5.
    if (m_pWebView)
        m_pWebView->SetZoom(1 + 0.25 * level);
}

void HelpAppController::Reset()
{
    m_nFontLevel = 0;
    if (m_pWebView) {
        m_pWebView->SetZoom(1);
        m_pWebView->ClearHistory();
    }
}

int HelpAppController::SearchOnline(const QString& keyword, JsonRpcClient::Callback handler)
{
    if (!m_pRpcClient)
        return -1;
    return m_pRpcClient->Call("SearchOnline", std::move(handler), keyword);
}

void HelpAppController::CancelRequest(int id)
{
    if (m_pRpcClient)
        m_pRpcClient->CancelCall(id);
}

QUrl HelpAppController::GetLocalPageUrl(const QVariantMap& data) const
{
    return ::GetLocalPageUrl(HelpPagesRoot(), GetHelpLanguage(), data.value(QStringLiteral("topic")).toString());
}

QUrl HelpAppController::GetOnlinePageUrl(const QVariantMap& data) const
{
    return ::GetOnlinePageUrl(m_strOnlineBase, GetHelpLanguage(), data.value(QStringLiteral("link")).toString(),
                              GetServerUnique(), GetClientVersion(false));
}

void HelpAppController::ShowUrl(const QUrl& url, bool force)
{
    m_shownUrl = url;
    if (m_pWebView)
        m_pWebView->ShowUrl(url, force);
}

void HelpAppController::SlotShowPage(QVariantMap Data, bool blForceRefresh)
{
    if (m_pIndexPanel) {
        // Colons become underscores to form the text key, e.g. "a:b" is looked up as "a_b".
        QString key = Data.value(QStringLiteral("text")).toString();
        emit SigTitleChange(GetTextByKey(key.replace(QLatin1Char(':'), QLatin1Char('_'))));
    }
    ShowUrl(m_blOnline ? GetOnlinePageUrl(Data) : GetLocalPageUrl(Data), blForceRefresh);
}

void HelpAppController::SlotShowSearchPage(QVariantMap Data)
{
    // An online result carries its own link. An offline one is found by its id in the contents,
    // whose item supplies the topic.
    if (m_blOnline) {
        ShowUrl(GetOnlinePageUrl(Data), false);
        return;
    }
    const QVariantMap item =
        m_pIndexPanel ? m_pIndexPanel->GetItemData(Data.value(QStringLiteral("id")).toString()) : QVariantMap();
    ShowUrl(GetLocalPageUrl(item), false);
}

void HelpAppController::SlotFocusTopicInTree(QUrl Url)
{
    // Keeps the tree in step when the reader follows a link or goes back, as this changes the
    // address without passing through SlotShowPage.
    if (m_pIndexPanel)
        m_pIndexPanel->FocusTopic(TopicOfUrl(Url, m_blOnline, GetHelpLanguage()));
}
