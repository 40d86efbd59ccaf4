#pragma once
#include <QPushButton>
#include <QString>

// The desktop's button to the server's report page (feedback on a beta server version),
// opened in the PC's browser. Only a web address (http or https) is opened: the address
// comes from the server. GUI thread.
class ReportBugWidget : public QPushButton
{
    Q_OBJECT
public:
    explicit ReportBugWidget(QWidget* parent = nullptr);

    void SetUrl(const QString& url) { m_strUrl = url; }
    QString GetUrl() const { return m_strUrl; }
    // The address the click opens: the URL read tolerantly; empty unless http or https.
    static QUrl ReportUrl(const QString& text);

private:
    void OpenReportPage();

    QString m_strUrl;
};
