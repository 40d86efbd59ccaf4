#include "main/app/Camera/Intercom/IntercomApp.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Camera/Intercom/IntercomArchWidget.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"

#include <QLayout>
#include <QPointer>

namespace {
QList<QPointer<IntercomApp>>& IntercomWindows()
{
    static QList<QPointer<IntercomApp>> windows;
    return windows;
}

constexpr int kArchivePriv = 17;
} // namespace

QList<IntercomApp*> IntercomApp::OpenWindows()
{
    QList<IntercomApp*> out;
    for (const QPointer<IntercomApp>& window : IntercomWindows())
        if (window)
            out.append(window.data());
    return out;
}

IntercomApp* FindIntercomApp(int serverId, int cameraId)
{
    for (IntercomApp* window : IntercomApp::OpenWindows())
        if (window->GetCameraId() == cameraId && window->GetServerId() == serverId)
            return window;
    return nullptr;
}

IntercomApp* OpenIntercomApp(QWidget* stickTo, int serverId, int cameraId, const QString& name)
{
    if (IntercomApp* open = FindIntercomApp(serverId, cameraId)) {
        RaiseHostDesktopWin(open);
        return open;
    }
    auto* window = new IntercomApp;
    window->SetCamera(serverId, cameraId, name);
    window->SetStickToWin(stickTo);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->show();
    return window;
}

IntercomApp::IntercomApp() : UlvoBaseWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(940, 515);
    AddWindowFlags(0x02);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("Intercom")),
                   TranslateTextKey("camera_intercom_acs_log"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("Intercom")));
    SetupContent();
    if (QLayout* layout = GetContentWidget() ? GetContentWidget()->layout() : nullptr)
        layout->setContentsMargins(12, 0, 12, 0);
    IntercomWindows().append(this);
}

IntercomApp::~IntercomApp()
{
    IntercomWindows().removeAll(QPointer<IntercomApp>(this));
    IntercomWindows().removeAll(QPointer<IntercomApp>());
}

void IntercomApp::SetupContent()
{
    m_pTabWidget = new UlvoTabWidget(this);
    m_pLogTab = new IntercomLogWidget(m_pTabWidget);
    m_pArchTab = new IntercomArchWidget(m_pTabWidget);
    connect(m_pLogTab, &IntercomLogWidget::SigMaskAll, this, &UlvoBaseWindow::SlotMask);
    connect(m_pLogTab, &IntercomLogWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pArchTab, &IntercomArchWidget::SigMaskAll, this, &UlvoBaseWindow::SlotMask);
    connect(m_pArchTab, &IntercomArchWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pArchTab, &IntercomArchWidget::SigCloseClicked, this, &IntercomApp::SlotCloseApp);
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The log tab holds no changes; the archive tab asks before its changes are left.
    m_pTabWidget->AddRevertable(m_pTabWidget->GetNoDirty());
    m_pTabWidget->addTab(m_pLogTab, TranslateTextKey("tq_common_common_log"));
    m_pTabWidget->AddRevertable(m_pArchTab);
    m_pTabWidget->addTab(m_pArchTab, TranslateTextKey("tq_log_arch_settings"));
    m_pTabWidget->SetConfirmLostChange(true);
    m_pArchTab->setEnabled(HasAdvancedPriv(kArchivePriv));
    m_pTabWidget->setTabEnabled(1, HasAdvancedPriv(kArchivePriv));
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &IntercomApp::SlotCheckDirtyBeforeClose);
    AddContentWidget(m_pTabWidget);
}

void IntercomApp::SetCamera(int serverId, int cameraId, const QString& name)
{
    m_nServerId = serverId;
    m_nCameraId = cameraId;
    m_strCameraName = name;
    Retranslate();
    m_pLogTab->SetCamera(serverId, cameraId);
    m_pArchTab->SetCamera(serverId, cameraId);
}

QString IntercomApp::WindowTitle() const
{
    return TranslateTextKey("camera_intercom_acs_log") + QStringLiteral(" - ") + m_strCameraName;
}

void IntercomApp::Retranslate()
{
    SetTitle(WindowTitle());
    SetToolTipText(WindowTitle());
    m_pLogTab->Retranslate();
    m_pArchTab->Retranslate();
}

void IntercomApp::SlotCloseApp()
{
    close();
}

void IntercomApp::SlotCheckDirtyBeforeClose()
{
    m_pArchTab->SlotCheckClose();
}
