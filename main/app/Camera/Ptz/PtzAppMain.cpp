#include "main/app/Camera/Ptz/PtzAppMain.h"

#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoJson.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Ptz/PtzAppAdvanced.h"
#include "main/app/Camera/Ptz/PtzAppPatrol.h"
#include "main/app/Camera/Ptz/PtzAppPreset.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/PreviewPlayer/PreviewCameraRequests.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"

#include <QPointer>
#include <QPushButton>

namespace {
QList<QPointer<PtzAppMain>>& Windows()
{
    static QList<QPointer<PtzAppMain>> windows;
    return windows;
}

const char* const kPresetTitle = "camera_camera_preset";
const char* const kPatrolTitle = "camera_camera_patrol";
const char* const kAdvancedTitle = "tq_common_advanced";
} // namespace

QList<PtzAppMain*> PtzAppMain::OpenWindows()
{
    QList<PtzAppMain*> out;
    for (const QPointer<PtzAppMain>& window : Windows())
        if (window)
            out.append(window.data());
    return out;
}

QList<int> PtzAppMain::GetPtzOsdButtonTypes()
{
    return {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 24, 25, 26, 27, 30, 28, 29};
}

PtzAppMain* PtzAppMain::Launch(QWidget* owner, int camId, const QString& camName)
{
    const QList<PtzAppMain*> open = OpenWindows();
    for (PtzAppMain* window : open) {
        if (window->GetCamId() == camId) {
            RaiseHostDesktopWin(window);
            return window;
        }
    }
    if (open.size() >= MAX_WINDOWS) {
        QWidget* main = GetHostMainWidget();
        ShowMsgBox(main ? static_cast<QObject*>(main) : owner, TranslateTextKey("desktop_app_cnt_limit"), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* window = new PtzAppMain();
    window->SetToolTipText(TranslateTextKey("camera_edit_ptz_control") + QStringLiteral(" - ") + camName);
    window->m_nCamId = camId;
    window->m_strCamName = camName;
    window->SetStickToWin(owner);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->show();
    window->Retranslate();
    window->m_pTabWidget->hide();
    window->LoadCap();
    return window;
}

PtzAppMain::PtzAppMain() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    Windows().append(this);
    AddWindowFlags(0x02);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("PTZ")),
                   TranslateTextKey("camera_edit_ptz_control"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("PTZ")));
    setFixedSize(700, 515);
    InitUi();
    InitBottomBar();
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &PtzAppMain::SlotClose);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &PtzAppMain::SlotTabChanged);
}

PtzAppMain::~PtzAppMain()
{
    if (m_pPlayer)
        m_pPlayer->ClearMessage();
    // The tabs read the window while they hide: they go while it is still whole.
    delete m_pTabWidget;
    m_pTabWidget = nullptr;
    m_pPresetTab = nullptr;
    m_pPatrolTab = nullptr;
    m_pAdvancedTab = nullptr;
    Windows().removeAll(QPointer<PtzAppMain>(this));
    Windows().removeAll(QPointer<PtzAppMain>());
}

void PtzAppMain::InitUi()
{
    m_pTabWidget = new UlvoTabWidget(this);
    m_pTabWidget->SetConfirmLostChange(true);
    m_pPlayer = new UlvoPreviewPlayer(this);
    m_pPlayer->hide();
    m_pOsdPanel = new UlvoOsdPanel(this, GetPtzOsdButtonTypes(), {}, false);
    AddContentWidget(m_pTabWidget);
}

void PtzAppMain::InitBottomBar()
{
    AddRight(BOTTOM_BAR_CLOSE);
    AddRight(BOTTOM_BAR_SAVE);
    if (QPushButton* save = GetButton(BOTTOM_BAR_SAVE))
        connect(save, &QPushButton::clicked, this, &PtzAppMain::SlotSave);
    if (QPushButton* close = GetButton(BOTTOM_BAR_CLOSE))
        connect(close, &QPushButton::clicked, this, &PtzAppMain::SlotClose);
}

void PtzAppMain::LoadCap()
{
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(513);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, MakeCameraCapParams(m_nCamId),
               MakeCustomCallback(this, &PtzAppMain::SlotLoadCapDone));
}

void PtzAppMain::SlotLoadCapDone(bool blSuccess, const Json::Value& jsonResp)
{
    if (!blSuccess) {
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
        m_pPlayer->ShowLoading(false);
        return;
    }
    m_MediaInfo = FillMediaInfoFromCamJson(jsonResp);
    InitTabs();
    if (m_pTabWidget->count() == 0) {
        // No tab loads anything that would take the mask and the status away.
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
        return;
    }
    m_pTabWidget->setCurrentIndex(0);
    m_pTabWidget->show();
}

void PtzAppMain::AddTab(QWidget* page, UlvoRevertable* revertable, const QString& titleKey)
{
    m_pTabWidget->AddRevertable(revertable);
    m_tabTitleKeys.append(titleKey);
    m_pTabWidget->addTab(page, GetTextByKey(titleKey));
}

void PtzAppMain::InitTabs()
{
    if (m_MediaInfo.PresetNum > 0 && !m_pPresetTab) {
        m_pPresetTab = new PtzAppPreset(m_pTabWidget, this);
        connect(m_pPresetTab, &PtzAppPreset::SigPlayPlayer, this, &PtzAppMain::SlotPlayPlayer);
        connect(m_pPresetTab, &PtzAppPreset::SigSetOsdEnabled, this, &PtzAppMain::SlotSetOsdEnabled);
        connect(m_pPresetTab, &PtzAppPreset::SigExecPreset, this, &PtzAppMain::SlotExecPreset);
        m_pPatrolTab = new PtzAppPatrol(m_pTabWidget, this);
        connect(m_pPatrolTab, &PtzAppPatrol::SigPlayPlayer, this, &PtzAppMain::SlotPlayPlayer);
        connect(m_pPatrolTab, &PtzAppPatrol::SigSetOsdEnabled, this, &PtzAppMain::SlotSetOsdEnabled);
        connect(m_pPresetTab, &PtzAppPreset::SigLoadPresetDone, m_pPatrolTab, &PtzAppPatrol::SlotUpdatePresetList);
        AddTab(m_pPresetTab, m_pPresetTab, QString::fromLatin1(kPresetTitle));
        AddTab(m_pPatrolTab, m_pPatrolTab, QString::fromLatin1(kPatrolTitle));
    }
    if (!m_pAdvancedTab) {
        m_pAdvancedTab = new PtzAppAdvanced(m_pTabWidget, this);
        connect(m_pAdvancedTab, &PtzAppAdvanced::SigPlayPlayer, this, &PtzAppMain::SlotPlayPlayer);
        connect(m_pAdvancedTab, &PtzAppAdvanced::SigSetOsdEnabled, this, &PtzAppMain::SlotSetOsdEnabled);
        if (m_pPresetTab)
            connect(m_pPresetTab, &PtzAppPreset::SigLoadPresetDone, m_pAdvancedTab,
                    &PtzAppAdvanced::SlotSetCmbAutoPanPos);
        AddTab(m_pAdvancedTab, m_pAdvancedTab, QString::fromLatin1(kAdvancedTitle));
    }
}

void PtzAppMain::SlotPlayPlayer(bool blPlay, const QRect& Rect)
{
    if (!blPlay) {
        m_pPlayer->lower();
        return;
    }
    auto* tab = qobject_cast<QWidget*>(sender());
    if (tab && m_pPlayer->parentWidget() != tab)
        m_pPlayer->setParent(tab);
    m_pPlayer->setGeometry(Rect);
    m_pPlayer->raise();
    m_pPlayer->ShowLoading(true);
    m_pPlayer->show();
    m_pPlayer->Play(m_MediaInfo);
    m_pOsdPanel->ConfigOsdPanel(m_pPlayer, UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_PTZ);
}

void PtzAppMain::SlotSetOsdEnabled(bool blEnabled)
{
    m_pOsdPanel->SetEnabled(blEnabled, true);
    if (!blEnabled)
        m_pOsdPanel->lower();
}

void PtzAppMain::SlotTabChanged()
{
    m_pPlayer->hide();
    GetBottomBar()->ClearStatusAfter(0);
}

void PtzAppMain::SlotExecPreset(const PresetInfo& Info)
{
    SendGoPreset(m_MediaInfo, Info.position, Info.speed, Info.type);
}

void PtzAppMain::SlotSave()
{
    QWidget* current = m_pTabWidget->currentWidget();
    if (current && current == m_pPresetTab)
        m_pPresetTab->Save();
    else if (current && current == m_pPatrolTab)
        m_pPatrolTab->Save();
    else if (current && current == m_pAdvancedTab)
        m_pAdvancedTab->SaveAdvanced();
}

void PtzAppMain::SlotClose()
{
    if (!m_pTabWidget->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, 1);
    if (box && box->GetButton(MSG_BTN_YES))
        connect(box->GetButton(MSG_BTN_YES), &QPushButton::clicked, this, &QWidget::close);
}

void PtzAppMain::ResetPatrolTab()
{
    // The patrols refer to presets; their tab reloads them when it is next shown.
    if (m_pPatrolTab)
        m_pPatrolTab->ResetToDefault();
}

void PtzAppMain::Retranslate()
{
    SetTitle(TranslateTextKey("camera_edit_ptz_control") + QStringLiteral(" - ") + m_strCamName);
    GetBottomBar()->RetranslateButtons();
    for (int i = 0; i < m_tabTitleKeys.size() && i < m_pTabWidget->count(); ++i)
        m_pTabWidget->setTabText(i, GetTextByKey(m_tabTitleKeys.at(i)));
    if (m_pPresetTab)
        m_pPresetTab->Retranslate();
    if (m_pPatrolTab)
        m_pPatrolTab->Retranslate();
    if (m_pAdvancedTab)
        m_pAdvancedTab->Retranslate();
}

QString PtzAppMain::GetHelpPage()
{
    QWidget* current = m_pTabWidget->currentWidget();
    QString page = QStringLiteral("ptz_control_advanced.html");
    if (current && current == m_pPresetTab)
        page = QStringLiteral("preset_position.html");
    else if (current && current == m_pPatrolTab)
        page = QStringLiteral("patrol.html");
    return GetHelpPageIdForApplication(CAMERA_APP_TYPE, QStringLiteral("PTZ"), page);
}
