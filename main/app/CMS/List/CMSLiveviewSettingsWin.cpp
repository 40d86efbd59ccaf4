#include "main/app/CMS/List/CMSLiveviewSettingsWin.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

QString SettingsHeader()
{
    return TranslateTextKey("camera_liveview_setting_header");
}

// The windows on the desktop area, and those a host shows as top-level windows; a window
// that is closed but not yet deleted no longer counts.
QList<CMSLiveviewSettingsWin*> OpenSettingsWindows()
{
    QList<CMSLiveviewSettingsWin*> found;
    UlvoDesktopHost* host = GetDesktopHost();
    if (QWidget* area = host ? host->GetDesktopArea() : nullptr)
        found = area->findChildren<CMSLiveviewSettingsWin*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<CMSLiveviewSettingsWin*>(top))
            if (!found.contains(win))
                found.append(win);
    QList<CMSLiveviewSettingsWin*> open;
    for (CMSLiveviewSettingsWin* win : found)
        if (win->isVisible())
            open.append(win);
    return open;
}
} // namespace

CMSLiveviewSettingsWin::CMSLiveviewSettingsWin(const Json::Value& params)
    : UlvoBaseWindow(params), m_nHbId(GetJsonIntInRange(params, "HbId", 0)),
      m_strHbName(QString::fromUtf8(GetJsonString(params, "HbName", "").c_str()))
{
    setFixedSize(750, 450);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HbId", m_nHbId);
    setProperty("HbName", m_strHbName);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Liveview"), QStringLiteral("Liveview")), SettingsHeader(), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Liveview"), QStringLiteral("Liveview")));

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    m_pPage = new LiveviewAlertAdvancedWidget(body, m_nHbId);
    // The alert reminder belongs to the client, not to the server: only the server's part shows.
    m_pPage->SetPanelVisible(0, false);
    layout->addWidget(m_pPage);
    AddContentWidget(body);

    connect(m_pPage, &LiveviewAlertAdvancedWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
    connect(m_pPage, &LiveviewAlertAdvancedWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pPage, &LiveviewAlertAdvancedWidget::SigRequestClose, this, &CMSLiveviewSettingsWin::RequestClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &CMSLiveviewSettingsWin::RequestClose);

    SetTitle(SettingsHeader() + QStringLiteral(" - ") + m_strHbName);
    m_pPage->Retranslate();
    m_pPage->Load();
}

QString CMSLiveviewSettingsWin::GetHelpPage()
{
    return GetHelpPageId(PW_LIVEVIEW, QStringLiteral("liveview_alert_advanced.html"));
}

void CMSLiveviewSettingsWin::ResetToDefault()
{
    m_pPage->ResetToDefault();
}

bool CMSLiveviewSettingsWin::IsDirty()
{
    return m_pPage->IsDirty();
}

void CMSLiveviewSettingsWin::Commit()
{
    m_pPage->Commit();
}

void CMSLiveviewSettingsWin::RequestClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, 1);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

CMSLiveviewSettingsWin* LaunchCmsLiveviewSettings(QObject* launcher, const Json::Value& params)
{
    const int hbId = GetJsonIntInRange(params, "HbId", 0);
    const QString name = QString::fromUtf8(GetJsonString(params, "HbName", "").c_str());
    const QList<CMSLiveviewSettingsWin*> open = OpenSettingsWindows();
    for (CMSLiveviewSettingsWin* win : open) {
        if (win->GetHbId() == hbId) {
            if (UlvoDesktopHost* host = GetDesktopHost())
                host->RaiseDesktopWin(win);
            return win;
        }
    }
    auto* launcherWidget = qobject_cast<QWidget*>(launcher);
    if (open.size() >= CMSLiveviewSettingsWin::kMaxOpen) {
        UlvoMsgWidget::ShowMsgBox(launcherWidget, TranslateTextKey("desktop_app_cnt_limit"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* win = new CMSLiveviewSettingsWin(params);
    // A server name is shown as written, never as markup.
    win->setToolTip(QString(SettingsHeader() + QStringLiteral(" - ") + name).toHtmlEscaped());
    if (launcherWidget)
        win->SetStickToWin(launcherWidget->window());
    OpenDesktopWin(win, launcherWidget);
    return win;
}
