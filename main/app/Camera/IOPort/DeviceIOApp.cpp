/*
 * Keeps one I/O port window per camera and takes it through loading, editing, saving and closing.
 * Open reuses a window from a file-wide list or builds one and starts the refresh of the camera's
 * record; the result of that refresh decides which tabs are made, and a tab is handed the camera
 * once its own UI is built. The tabs report back through SlotSetStatusWidget, which drives the
 * bottom bar and the mask they share. Dirty, revert and commit calls go on to the tab widget,
 * where both tabs are registered.
 */
#include "main/app/Camera/IOPort/DeviceIOApp.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/IOPort/DITab.h"
#include "main/app/Camera/IOPort/DOTab.h"
#include "gui/Window/Help/HelpPageLocator.h"

#include <QPointer>
#include <QPushButton>

namespace {
// The list is built on first use. Its QPointer entries turn null when a window is destroyed, so a
// reader has to test each entry but cannot meet a dangling one.
QList<QPointer<DeviceIOApp>>& IOWindows()
{
    static QList<QPointer<DeviceIOApp>> windows;
    return windows;
}

} // namespace

// Copies the live windows out, so a caller can loop while windows open or close. The copied
// pointers are plain ones and do not turn null by themselves.
QList<DeviceIOApp*> DeviceIOApp::OpenWindows()
{
    QList<DeviceIOApp*> out;
    for (const QPointer<DeviceIOApp>& window : IOWindows())
        if (window)
            out.append(window.data());
    return out;
}

DeviceIOApp* DeviceIOApp::FindByCamId(int camId)
{
    for (DeviceIOApp* window : OpenWindows())
        if (window->m_pCamera->GetId() == camId)
            return window;
    return nullptr;
}

DeviceIOApp* DeviceIOApp::Open(QWidget* stickTo, int camId, const QString& name, int tab)
{
    // A window already open keeps its title and its stick-to window; only the tab request is
    // applied, and asking for a tab the camera lacks leaves the current one shown.
    if (DeviceIOApp* open = FindByCamId(camId)) {
        RaiseHostDesktopWin(open);
        if (tab == TAB_INPUT && open->m_pInputTab)
            open->m_pTabWidget->setCurrentWidget(open->m_pInputTab);
        else if (tab == TAB_OUTPUT && open->m_pOutputTab)
            open->m_pTabWidget->setCurrentWidget(open->m_pOutputTab);
        return open;
    }
    // A new window has no tabs yet: they are made in SlotCamInfoRefresh once the camera's record
    // is in, so the tab argument acts on windows already open.
    auto* window = new DeviceIOApp;
    window->SetToolTipText(window->Title(name));
    window->SetCamera(camId, name);
    window->SetStickToWin(stickTo);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->show();
    return window;
}

DeviceIOApp::DeviceIOApp() : UlvoWindow(Json::Value())
{
    // Closing destroys the window, so a pointer from Open or FindByCamId must not be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x02);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("IOPort")),
                   TranslateTextKey("camera_io_port"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("IOPort")));
    m_pCamera = new CamInfo(this, CamInfo::MODE_DEVICE_IO);
    BuildContent();
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &DeviceIOApp::SlotClose);
    connect(GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &DeviceIOApp::SlotClose);
    connect(GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &DeviceIOApp::SlotSave);
    // Connected before SetCamera starts the refresh, so that the first load already masks the
    // window and builds the tabs.
    connect(m_pCamera, &CamInfo::SigCamInfoBeforeRefresh, this, &DeviceIOApp::SlotCamInfoBeforeRefresh);
    connect(m_pCamera, &CamInfo::SigCamInfoRefresh, this, &DeviceIOApp::SlotCamInfoRefresh);
    IOWindows().append(this);
}

DeviceIOApp::~DeviceIOApp()
{
    // The QObject part is still alive here, so the stored pointer still compares equal to this
    // window. The second pass drops entries that have gone null.
    IOWindows().removeAll(QPointer<DeviceIOApp>(this));
    IOWindows().removeAll(QPointer<DeviceIOApp>());
}

void DeviceIOApp::BuildContent()
{
    setFixedSize(680, 480);
    m_pTabWidget = new UlvoTabWidget(this);
    m_pTabWidget->SetConfirmLostChange(true);
    // QTabWidget also emits this when the first tab is added, at which point the other tab may not
    // exist; SlotTabShown therefore tests both pointers.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &DeviceIOApp::SlotTabShown);
    AddContentWidget(m_pTabWidget);
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
}

QString DeviceIOApp::Title(const QString& name) const
{
    return TranslateTextKey("camera_io_port") + QStringLiteral(" - ") + name;
}

void DeviceIOApp::SetCamera(int camId, const QString& name)
{
    m_pCamera->SetCamId(camId);
    m_pCamera->Refresh(false);
    SetTitle(Title(name));
}

void DeviceIOApp::MaskNow()
{
    if (IsMasked())
        return;
    SlotMask(false);
    // Paints at once instead of at the next turn of the event loop, so the mask is on screen
    // before the caller goes on.
    repaint();
}

void DeviceIOApp::SlotCamInfoBeforeRefresh()
{
    ShowLoadingStatus(TranslateTextKey("tq_common_common_loading"), 0);
    MaskNow();
}

// Can run more than once for a window: the null checks keep a second refresh from adding a tab
// twice, and a failed refresh leaves the existing tabs alone.
void DeviceIOApp::SlotCamInfoRefresh(bool blSuccess, QString strErrorMsg)
{
    if (!blSuccess) {
        ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
        return;
    }
    if (m_pCamera->HasDI() && !m_pInputTab) {
        m_pInputTab = new DITab(m_pTabWidget);
        connect(m_pInputTab, &DITab::SigUIInited, this, &DeviceIOApp::SlotInitDITabData);
        connect(m_pInputTab, &DITab::SigSetStatusWidget, this, &DeviceIOApp::SlotSetStatusWidget);
        m_pInputTab->InitUI();
        m_pTabWidget->AddRevertable(m_pInputTab);
        m_pTabWidget->addTab(m_pInputTab, TranslateTextKey("camera_abbre_camera_digital_input"));
    }
    if (m_pCamera->HasDO() && !m_pOutputTab) {
        m_pOutputTab = new DOTab(m_pTabWidget);
        // Must come before InitUI, which emits SigUIInited once, before it returns. Connected
        // later, the slot would miss it and the tab would not get its camera.
        connect(m_pOutputTab, &DOTab::SigUIInited, this, &DeviceIOApp::SlotInitDOTabData);
        connect(m_pOutputTab, &DOTab::SigSetStatusWidget, this, &DeviceIOApp::SlotSetStatusWidget);
        m_pOutputTab->InitUI();
        m_pTabWidget->AddRevertable(m_pOutputTab);
        m_pTabWidget->addTab(m_pOutputTab, TranslateTextKey("digital_output_digital_output"));
    }
    // Without any port there is nothing to load: the window does not stay masked.
    if (!m_pInputTab && !m_pOutputTab) {
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
    }
}

void DeviceIOApp::SlotInitDITabData()
{
    if (m_pInputTab)
        m_pInputTab->InitData(m_pCamera);
}

void DeviceIOApp::SlotInitDOTabData()
{
    if (m_pOutputTab)
        m_pOutputTab->InitData(m_pCamera);
}

// Type picks how the text is shown, and a value without a case clears the bar. Mask is judged
// apart from it: MASK_KEEP, sent while the user edits, matches neither test and leaves the mask as
// it is.
void DeviceIOApp::SlotSetStatusWidget(int Type, QString strText, int Mask, int Interval)
{
    switch (Type) {
    case DITab::STATUS_LOADING:
        ShowLoadingStatus(strText, Interval);
        break;
    case DITab::STATUS_SUCCESS:
        ShowSuccessStatus(strText, Interval);
        break;
    case DITab::STATUS_WARNING:
        ShowWarningStatus(strText, Interval);
        break;
    default:
        GetBottomBar()->ClearStatusAfter(0);
        break;
    }
    if (Mask == DITab::MASK_ON)
        MaskNow();
    else if (Mask == DITab::MASK_OFF)
        SlotUnmask();
}

void DeviceIOApp::SlotTabShown()
{
    QWidget* current = m_pTabWidget->currentWidget();
    const bool unreadable = (m_pInputTab && current == m_pInputTab && m_pInputTab->HasUnreadablePort()) ||
                            (m_pOutputTab && current == m_pOutputTab && m_pOutputTab->HasUnreadablePort());
    // A masked window is still loading or saving, so its progress text is not cleared by a change
    // of tab.
    if (unreadable)
        ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
    else if (!IsMasked())
        GetBottomBar()->ClearStatusAfter(0);
}

void DeviceIOApp::SlotSave()
{
    if (!IsDirty()) {
        GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    MaskNow();
    // Only the shown tab is saved. The mask set above comes off when that tab reports MASK_OFF.
    if (m_pInputTab && m_pTabWidget->currentWidget() == m_pInputTab)
        m_pInputTab->Save();
    else if (m_pOutputTab && m_pTabWidget->currentWidget() == m_pOutputTab)
        m_pOutputTab->Save();
}

void DeviceIOApp::SlotClose()
{
    if (!IsDirty()) {
        close();
        return;
    }
    // With unsaved changes the window closes only on Yes; otherwise it stays open with the edits
    // in place.
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

void DeviceIOApp::hideEvent(QHideEvent* event)
{
    // Input states need no polling while nobody sees them; showEvent takes it up again. The output
    // tab has no part in this, since it asks for a state once after a load, save or trigger.
    if (m_pInputTab)
        m_pInputTab->AbortPollingWebApi();
    UlvoWindow::hideEvent(event);
}

void DeviceIOApp::showEvent(QShowEvent* event)
{
    if (m_pInputTab)
        m_pInputTab->ResumePolling();
    UlvoWindow::showEvent(event);
}

QString DeviceIOApp::GetHelpPage()
{
    // Without a tab, or with a page that is no CameraEditPage, the cast gives null and the page id
    // is empty.
    if (auto* page = dynamic_cast<CameraEditPage*>(m_pTabWidget->currentWidget()))
        return GetHelpPageIdForApplication(CAMERA_APP_TYPE, QStringLiteral("DeviceIO"), page->GetHelpPage());
    return QString();
}

void DeviceIOApp::ResetToDefault()
{
    m_pTabWidget->ResetToDefault();
}

void DeviceIOApp::Revert()
{
    m_pTabWidget->Revert();
}

bool DeviceIOApp::IsDirty()
{
    return m_pTabWidget->IsDirty();
}

bool DeviceIOApp::IsDefault()
{
    return m_pTabWidget->IsDefault();
}

void DeviceIOApp::Commit()
{
    m_pTabWidget->Commit();
}
