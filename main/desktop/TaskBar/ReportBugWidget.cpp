/*
 * Checks the stored address at the click, not when it is set, and hands it to the desktop services
 * if ReportUrl accepts it.
 */
#include "main/desktop/TaskBar/ReportBugWidget.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QDesktopServices>
#include <QUrl>

ReportBugWidget::ReportBugWidget(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &ReportBugWidget::OpenReportPage);
}

QUrl ReportBugWidget::ReportUrl(const QString& text)
{
    // fromUserInput gives a bare host name the http scheme and an absolute local path the file
    // scheme, which the check below refuses.
    const QUrl url = QUrl::fromUserInput(text.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

void ReportBugWidget::OpenReportPage()
{
    const QUrl url = ReportUrl(m_strUrl);
    if (url.isEmpty()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Report URL is not a web address, not opened");
        return;
    }
    QDesktopServices::openUrl(url);
}
