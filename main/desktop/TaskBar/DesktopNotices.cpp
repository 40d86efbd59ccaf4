// The desktop's notices (failover bar, mask over a managed or failed-over server), the
// report-bug button, the server's logo and the painting of wallpaper and logo.
#include "main/desktop/TaskBar/Desktop.h"

#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/WebApiUrl.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/TaskBar/InfoBottomWidget.h"
#include "main/desktop/TaskBar/InfoMaskWidget.h"
#include "main/desktop/TaskBar/ReportBugWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QNetworkReply>
#include <QPainter>

namespace {
// The link to the CMS app inside a notice text.
QString CmsLinkText(QString text)
{
    // The two markers enclose the words of the link, whose target is the plain word CMS rather
    // than a web address. A text without markers passes through unchanged.
    return text.replace(QStringLiteral("{0}"), QStringLiteral("<a href=\"CMS\" style=\"color: #FFFFFF\">"))
        .replace(QStringLiteral("{1}"), QStringLiteral("</a>"));
}
} // namespace

QString Desktop::GetFailoverAlertText() const
{
    if (IsAdminUser())
        return CmsLinkText(GetTextByKey(QStringLiteral("failover_desktop_alert_msg")));
    return GetTextByKey(QStringLiteral("failover_desktop_alert_msg_non_admin"));
}

void Desktop::SlotUpdateFailoverAlertText()
{
    m_pFailoverBar->SetText(GetFailoverAlertText());
}

void Desktop::UpdateFailoverNotice(bool show)
{
    m_pFailoverBar->SetText(GetFailoverAlertText());
    // Creates the mask when there is none yet, which the lines below rely on when they use
    // m_pInfoMask directly. Here the failover reason needs CMS mode 2 as well as show.
    EnsureInfoMask()->SetReason(InfoMaskWidget::REASON_FAILOVER, GetCmsRole()->GetCmsMode() == 2 && show);
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    // While a visible screen mask does not contain the notice mask, the bar is left as it is,
    // shown or hidden.
    if (mask && mask->isVisible() && !mask->Contains(m_pInfoMask))
        return;
    if (IsHostStandaloneApp()) {
        // In the standalone host the mask carries the notice whatever the CMS mode, replacing the
        // value set above, and the visibility of the bar is not touched.
        m_pInfoMask->SetReason(InfoMaskWidget::REASON_FAILOVER, show);
        return;
    }
    m_pFailoverBar->setVisible(show && !m_blFailoverDismissed);
}

void Desktop::SlotShowFailoverInfoCloseMsg()
{
    // The box gets plain words: the link markers are cut out instead of being turned into an
    // anchor.
    const QString text = IsAdminUser() ? GetTextByKey(QStringLiteral("failover_desktop_alert_msg"))
                                             .remove(QStringLiteral("{0}"))
                                             .remove(QStringLiteral("{1}"))
                                       : GetTextByKey(QStringLiteral("failover_desktop_alert_msg_non_admin"));
    // Set before the box opens, so that a notice update from here on does not bring the bar back.
    m_blFailoverDismissed = true;
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_INFO, MSG_BUTTONS_OK, true);
    // Without a box there is no OK to wait for, so the bar goes at once.
    if (!box) {
        m_pFailoverBar->hide();
        return;
    }
    // A guarded pointer, because the bar may be destroyed before OK is clicked.
    QPointer<InfoBottomWidget> bar = m_pFailoverBar;
    connect(box, &UlvoMsgWidget::SigOkClicked, this, [bar] {
        if (bar)
            bar->hide();
    });
}

void Desktop::SetCmsMask(bool on)
{
    EnsureInfoMask()->SetReason(InfoMaskWidget::REASON_REC_SERVER, on);
}

InfoMaskWidget* Desktop::EnsureInfoMask()
{
    if (m_pInfoMask)
        return m_pInfoMask;
    m_pInfoMask = new InfoMaskWidget(this);
    m_pInfoMask->adjustSize();
    // Centring needs the final size, hence adjustSize first. The 40 added before halving puts the
    // mask 20 pixels below the middle: 300 pixels high on a desktop of 1080, it lands at y = 410
    // instead of 390.
    m_pInfoMask->move((width() - m_pInfoMask->width()) / 2, (height() - m_pInfoMask->height() + 40) / 2);
    connect(m_pInfoMask, &InfoMaskWidget::SigMaskHidden, this, &Desktop::SigInfoMaskHidden);
    connect(m_pInfoMask, &InfoMaskWidget::SigCMSClicked, this, &Desktop::SigOpenCmsOverMask);
    connect(m_pInfoMask, &InfoMaskWidget::SigLogoutClicked, this, &Desktop::SigLogoutClicked);
    return m_pInfoMask;
}

void Desktop::UpdateReportBugButton()
{
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    if (info->GetBool(QStringLiteral("isBeta"), false)) {
        m_pReportBug->SetUrl(info->GetValue(QStringLiteral("reportURL")).toString());
        m_pReportBug->show();
    } else {
        m_pReportBug->hide();
    }
}

void Desktop::LoadLogo()
{
    // The build number in the query changes the address with the server's build, so a cached logo
    // of another build is not reused.
    const QString url =
        ScalePath(
            QStringLiteral("%1://%2:%3/webman/3rdparty/Tarnwatch/resources/images/%x/desktop/watermark_logo.png?v=%4"))
            .arg(GetServerScheme(0), GetLoginHost(), QString::number(GetLoginPort()),
                 QString::number(GlobalStore::GetTqInfo()->GetInt(QStringLiteral("build"), 0)));
    SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(),
            MakeSimpleCallback(this, &Desktop::LoadLogoCallback));
}

void Desktop::LoadLogoCallback(QNetworkReply* reply, DestructiblePtr)
{
    // A failed request keeps the logo held so far.
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Load logo request error: %s",
                 qUtf8Printable(reply->errorString()));
        return;
    }
    // m_logo changes only once the decoded image is handed over, so the repaint is requested there
    // and not when the reply arrives.
    DecodeServerImageLater(this, ServerImageUse::Icon, reply->readAll(), QSize(), [this](const QImage& image) {
        m_logo = image;
        update();
    });
}

void Desktop::SetWallpaperImage(const QImage& image)
{
    m_wallpaper = image;
    update();
}

void Desktop::SetShowLogo(bool show)
{
    m_blShowLogo = show;
    update();
}

void Desktop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn unscaled from the top left corner, so the image must already be laid out for the
    // desktop's size. The logo follows and therefore lies on top.
    painter.drawImage(QPoint(0, 0), m_wallpaper);
    // Bottom right corner: a logo of 200 by 60 on a desktop of 1920 by 1080 is drawn at (1720,
    // 1020).
    if (!m_logo.isNull() && m_blShowLogo)
        painter.drawImage(QPoint(width() - m_logo.width(), height() - m_logo.height()), m_logo);
}
