#pragma once
#include "lib/Network/Base/JsonRpcClient.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class HelpIndexPanel;
class HelpSearchPanel;
class HelpWebView;

// The logic behind the help window: loads the contents from the contents file (offline)
// or through the client process (online), turns contents items into page addresses and
// shows them, keeps the page to show after the next load and the font size.
class HelpAppController : public QObject
{
    Q_OBJECT
public:
    explicit HelpAppController(QObject* parent);

    void SetIndexPanel(HelpIndexPanel* panel);
    void SetWebView(HelpWebView* view);
    void SetSearchPanel(HelpSearchPanel* panel);
    void SetPendingPageId(const QString& id) { m_strPendingPageId = id; }
    QString GetPendingPageId() const { return m_strPendingPageId; }
    void SetRpcClient(JsonRpcClient* client) { m_pRpcClient = client; }
    // The contents file; ":/Help/helptoc.conf" unless a test points elsewhere.
    void SetTocPath(const QString& path) { m_strTocPath = path; }

    void LoadIndex(bool online, bool force);
    void ShowPageById(const QString& id);
    void ShowHomePage();
    void SetFontSize(int level);
    void Reset();
    // Sends the keyword to the client process; the handler gets [success, data]. -1 (and
    // nothing sent) without a connection.
    int SearchOnline(const QString& keyword, JsonRpcClient::Callback handler);
    void CancelRequest(int id);

    bool IsLoaded() const { return m_blLoaded; }
    bool IsOnline() const { return m_blOnline; }
    int GetFontLevel() const { return m_nFontLevel; }
    QUrl GetLocalPageUrl(const QVariantMap& data) const;
    QUrl GetOnlinePageUrl(const QVariantMap& data) const;
    // The address last handed to the page view.
    QUrl GetShownUrl() const { return m_shownUrl; }

signals:
    void SigChangeButtonStatus(bool blPrevEnabled, bool blNextEnabled);
    void SigOnlineStatus(bool blOnline);
    void SigTitleChange(QString strTitle);

public slots:
    void SlotShowPage(QVariantMap Data, bool blForceRefresh = false);
    void SlotShowSearchPage(QVariantMap Data);
    void SlotFocusTopicInTree(QUrl Url);

private:
    void LoadOfflineIndex();
    void LoadOnlineIndex();
    void LoadCallback(bool success, const Json::Value& data);
    void ApplyOnlineIndex();
    void ShowPendingOrHome();
    void ShowUrl(const QUrl& url, bool force);

    bool m_blLoaded = false;
    bool m_blOnline = false;
    int m_nTreeRequestId = 0;
    int m_nFontLevel = 0;
    QString m_strPendingPageId;
    QString m_strOnlineBase;
    QVariantMap m_onlineReply;
    QString m_strTocPath;
    QUrl m_shownUrl;
    QPointer<JsonRpcClient> m_pRpcClient;
    QPointer<HelpSearchPanel> m_pSearchPanel;
    QPointer<HelpWebView> m_pWebView;
    QPointer<HelpIndexPanel> m_pIndexPanel;
};
