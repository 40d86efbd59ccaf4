#include "main/app/AddOns/AddOnsWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/AddOns/AddOnsContentWidget.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"
#include "main/app/AddOns/ManualInstWizard.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/Server/UlvoServerState.h"

#include <QLayout>
#include <QTimer>

static void InitAddOnsBundle()
{
    Q_INIT_RESOURCE(UlvoAddOns);
}

void InitAddOnsResources()
{
    static const bool done = (InitAddOnsBundle(), true);
    (void)done;
}

namespace {
QString AddOnsStyleSheet()
{
    return QStringLiteral(
        "#StatusWidget { background: #E5E5E5; }"
        "QLabel#StatusTitle { font-weight: bold; padding-top: 3px; padding-bottom: 4px; }"
        "QLabel#StatusContent { color: #575D61; padding-top: 3px; padding-bottom: 4px; }"
        "QLabel#DescTitle { font-size: 16px; border-bottom: 2px dashed #C4C7C9; }"
        "QPushButton#UpdateBtn { background: #F2A100; border: 1px solid #BD7F00; border-radius: 2px; color: #FFFFFF; }"
        "QPushButton#UpdateBtn:hover { background: #EB9500; }"
        "QPushButton#UpdateBtn:pressed { background: #EB8500; }"
        "QPushButton#UpdateBtn:disabled { color: #F9D99D; }");
}
} // namespace

AddOnsWidget::AddOnsWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    InitAddOnsResources();
    SetIcon(GetAppIconPath(1, QStringLiteral("AddOns"), QString()));
    setMinimumSize(800, 494);
    InitUi();
    Retranslate();
    SlotMask(true);
    connect(m_pRefresh, &QAbstractButton::clicked, this, &AddOnsWidget::SlotDoRefresh);
    connect(m_pManualInst, &QAbstractButton::clicked, this, &AddOnsWidget::SlotManualInstClick);
    connect(m_pTabs, &UlvoLeftTabWidget::SigLeftTabChanged, this, &AddOnsWidget::SlotRefreshCurrent);
}

AddOnsWidget::~AddOnsWidget()
{
    if (m_nUpdateInfoReq > 0)
        AbortReq(m_nUpdateInfoReq);
}

void AddOnsWidget::InitUi()
{
    InitButtonBar();
    InitTabs();
    QLayout* layout = GetContentWidget()->layout();
    if (!layout) {
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Failed to get layout");
        return;
    }
    layout->addWidget(m_pButtonBar);
    layout->addWidget(m_pTabs);
}

void AddOnsWidget::InitButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(GetContentWidget());
    m_pManualInst = new UlvoShadowButton(m_pButtonBar);
    m_pRefresh = new UlvoShadowButton(m_pButtonBar);
    m_pButtonBar->AddLeft(m_pManualInst);
    m_pButtonBar->AddLeft(m_pRefresh);
    SetLayoutLeftMargin(m_pButtonBar, 12);
}

void AddOnsWidget::InitTabs()
{
    m_pTabs = new UlvoLeftTabWidget(GetContentWidget());
    m_pTabs->HideBottomBar();
    m_pTabs->setStyleSheet(AddOnsStyleSheet());
    const QList<AddOnsServiceInfo> shown = GetShownAddOnsServices(GetCmsRoleMode(), GetRecServerModelName(GetHbId()));
    for (const AddOnsServiceInfo& info : shown) {
        auto* page = new AddOnsContentWidget(this, info);
        m_pages.insert(info.serviceId, page);
        connect(page, &AddOnsContentWidget::SigMask, this, &UlvoBaseWindow::SlotMask);
        connect(page, &AddOnsContentWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
        connect(page, &AddOnsContentWidget::SigStartUpdate, this, &AddOnsWidget::SlotStartUpdate);
        connect(page, &AddOnsContentWidget::SigUpdateAvailable, this, &AddOnsWidget::SlotUpdateAvailable);
        connect(page, &AddOnsContentWidget::SigRefreshAll, this, &AddOnsWidget::SlotDoRefresh);
        m_pTabs->AddTab(QStringLiteral("AddOnsTabButton"), info.nameTextId, page, false);
    }
}

void AddOnsWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    m_pManualInst->SetElidedText(TranslateTextKey("addons_manual_install"));
    m_pRefresh->SetElidedText(TranslateTextKey("tq_common_common_refresh"));
}

void AddOnsWidget::SetRestartHandler(std::function<void()> restart)
{
    m_restart = restart;
    for (AddOnsContentWidget* page : m_pages)
        page->SetRestartHandler(restart);
}

QList<AddOnsContentWidget*> AddOnsWidget::GetPages() const
{
    QList<AddOnsContentWidget*> pages;
    for (const AddOnsServiceInfo& info : GetAddOnsServiceList())
        if (AddOnsContentWidget* page = m_pages.value(info.serviceId))
            pages << page;
    return pages;
}

AddOnsContentWidget* AddOnsWidget::CurrentPage() const
{
    return qobject_cast<AddOnsContentWidget*>(m_pTabs->GetCurrentPage());
}

QString AddOnsWidget::GetHelpPage()
{
    AddOnsContentWidget* page = CurrentPage();
    return GetAddOnsHelpPage(page ? page->GetServiceId() : 0);
}

void AddOnsWidget::Activate()
{
    GetUpdateInfo(false);
}

void AddOnsWidget::OnEvent(QObject* target, QEvent* event)
{
    for (AddOnsContentWidget* page : m_pages)
        page->HideMenuOnPress(target, event);
}

void AddOnsWidget::GetUpdateInfo(bool blRefresh)
{
    if (m_nUpdateInfoReq != 0)
        return;
    Json::Value params(Json::objectValue);
    params["blRefresh"] = blRefresh;
    m_nUpdateInfoReq = SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("GetUpdateInfo"), 2,
                                  GetHbId(), params, MakeCustomCallback(this, &AddOnsWidget::GetUpdateInfoCallback));
    if (m_nUpdateInfoReq < 0)
        m_nUpdateInfoReq = 0;
}

void AddOnsWidget::GetUpdateInfoCallback(bool ok, const Json::Value& data)
{
    if (ok)
        emit SigSetBadgeNum(APP_TYPE, ReadNewUpdateCount(data));
    SlotUnmask();
    m_pRefresh->setEnabled(true);
    m_nUpdateInfoReq = 0;
}

void AddOnsWidget::SlotDoRefresh()
{
    SlotRefreshCurrent();
    GetUpdateInfo(true);
    m_pRefresh->setEnabled(false);
    QTimer::singleShot(kRefreshMaskDelayMs, this, &AddOnsWidget::SlotCheckRefreshFinished);
}

void AddOnsWidget::SlotCheckRefreshFinished()
{
    // Only a refresh that takes a while shows the mask; the update count's reply lifts it.
    if (m_nUpdateInfoReq != 0)
        SlotMask(true);
}

void AddOnsWidget::SlotRefreshCurrent()
{
    AddOnsContentWidget* page = CurrentPage();
    if (!page)
        return;
    if (!page->IsRefreshed())
        SlotMask(true);
    page->SlotRefresh();
}

void AddOnsWidget::SlotUpdateAvailable(int ServiceId, bool blAvailable)
{
    AddOnsContentWidget* page = m_pages.value(ServiceId);
    if (!page)
        return;
    UlvoLeftTabWidget::ShowTabBtnUpdateIndicator(m_pTabs->GetTabBtn(page), blAvailable);
}

void AddOnsWidget::SlotManualInstClick()
{
    if (!CurrentPage())
        return;
    QWidget* desktop = GetHostDesktopArea();
    auto* wizard = new ManualInstWizard(desktop ? desktop : parentWidget(), GetHbId());
    connect(wizard, &ManualInstWizard::SigStartUpdate, this, &AddOnsWidget::SlotStartUpdate);
    OpenDesktopWinOver(wizard, this);
}

void AddOnsWidget::SlotStartUpdate(int ServiceId, QString strFilePath)
{
    Json::Value params(Json::objectValue);
    params["filePath"] = strFilePath.toStdString();
    params["service"] = ServiceId;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AddOns"), QStringLiteral("Update"), 1, GetHbId(), params,
               MakeCustomCallback(this, &AddOnsWidget::StartUpdateCallback));
    if (ServiceId == ADDONS_RIGBOOK && GetHbId() == 0)
        ShowUpdatingMsg();
    else
        SlotMask(true);
}

void AddOnsWidget::ShowUpdatingMsg()
{
    QWidget* main = GetHostMainWidget();
    m_pUpdatingBox = ShowMsgBox(main ? static_cast<QObject*>(main) : this, TranslateTextKey("rigbook_updating"),
                                MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 1);
}

void AddOnsWidget::StartUpdateCallback(bool ok, const Json::Value&)
{
    if (!ok)
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Update failed");
    SlotUnmask();
    if (m_pUpdatingBox) {
        // The server restarted with the new package: the client logs in again either way.
        m_pUpdatingBox->close();
        m_pUpdatingBox = nullptr;
        emit SigForceClose();
        if (m_restart)
            m_restart();
        else
            RestartClientForAddOns();
        return;
    }
    SlotDoRefresh();
}
