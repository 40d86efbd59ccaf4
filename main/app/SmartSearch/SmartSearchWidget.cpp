// The smart search window: its widgets, the choice of server, camera and day, the camera
// request, activation and the window's layout.
#include "main/app/SmartSearch/SmartSearchWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/ComboBox/LenientMembers.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Panel/UlvoPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/SmartSearch/SmartSearchAdvSettingsWin.h"
#include "main/app/SmartSearch/SmartSearchResultsPanel.h"
#include "main/app/SmartSearch/SmartSearchTlSlider.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kPanelWidth = 176;
constexpr int kLeftWidth = 200;
constexpr int kResultsWidth = 200;
// Holds while the results list is closed; opening it raises the minimum by kResultsWidth to 1220.
constexpr int kMinWidth = 1020;
constexpr int kMinHeight = 600;
constexpr int kAdminMountStatus = 1;

QString WinText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

UlvoBaseButton* WinButton(QWidget* parent, const char* name)
{
    auto* button = new UlvoBaseButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Hands back two things: the content widget as the result, and its vertical layout through box, so
// the caller can fill it.
QWidget* PanelContent(QWidget* parent, QLayout** box)
{
    auto* content = new QWidget(parent);
    content->setFixedWidth(kPanelWidth);
    auto* vbox = new QVBoxLayout(content);
    vbox->setContentsMargins(0, 10, 0, 0);
    vbox->setSpacing(10);
    *box = vbox;
    return content;
}

bool CameraLess(const SrcItemInfo& a, const SrcItemInfo& b)
{
    // Compares by character code, not by locale, so "Zoo" sorts before "attic". The callers use a
    // stable sort, which keeps cameras of equal name in the order the server listed them.
    return a.name < b.name;
}

UlvoDevInfo DevOf(const SrcItemInfo& camera, int ownerHbId, int mountId, int status)
{
    UlvoDevInfo dev;
    dev.camId = camera.id;
    // With owner 0 both ids are the camera's own. A camera with id 12 that its recording server
    // knows as 3 gives camId 12 and camIdOnRecServer 3 under another owner, but 12 and 12 under
    // owner 0.
    dev.camIdOnRecServer = ownerHbId == 0 ? camera.id : camera.idOnRecServer;
    dev.ownerHbId = ownerHbId;
    dev.mountId = mountId;
    dev.name = camera.name;
    dev.camStatus = status;
    dev.feRegionList = camera.feRegionList;
    dev.stmFisheyeType = camera.stmFisheyeType;
    dev.deviceType = camera.deviceType;
    return dev;
}
} // namespace

// The order of the steps matters. BuildPlayerArea() sets texts on buttons that the earlier Build
// calls must have made, and it moves the view into its final parent. Wire() needs the analytics
// pointer and comes after the combos are filled, so filling them runs none of the handlers it
// connects. The camera request itself waits for Activate().
SmartSearchWidget::SmartSearchWidget(const Json::Value& launchParam)
    : UlvoAppWindow(APP_TYPE, launchParam), m_pSeekThread(std::make_unique<CallbackThread>()), m_Launch(launchParam)
{
    ClearBodyMargins();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    GetContentWidget()->setMouseTracking(true);
    m_pCameraJson = new Json::Value();

    m_pView = new SmartSearchView(this);
    m_pPlayer = new UlvoMpeg4Player;
    m_pPlayer->Init(m_pView, QRect(), QString(), MediaInfo(), 1, nullptr, 1, nullptr, true);
    m_pView->SetPlayer(m_pPlayer);
    m_pView->setMouseTracking(true);
    m_pController = new SmartSearchViewController;
    m_pController->SetView(m_pView);

    BuildPanels();
    BuildTimeline();
    m_pResultsPanel = new SmartSearchResultsPanel(GetContentWidget());
    m_pAnalytics = m_pView->GetImgAnalytics();

    setMinimumSize(kMinWidth, kMinHeight);
    SetIcon(GetAppTypeIconPath(APP_TYPE));
    BuildPlayerArea();
    FillServerCombo();
    FillCameraTree();
    SelectLaunchDate();
    BuildConfigureCombos();
    m_pView->raise();
    m_pTimeTip->raise();
    m_pDashLine->raise();
    m_pScrollBar->raise();

    Wire();
    // Started after Wire() has connected SigDone, so no finished seek goes unheard.
    m_pSeekThread->start();
    Retranslate();
    ResetState();
    SetPlayState(2);
    EnableControls(false);
    // Set last: until then resizeEvent() returns at once, since setMinimumSize() and the like may
    // resize a window whose widgets are not all there yet.
    m_blConstructed = true;
}

SmartSearchWidget::~SmartSearchWidget()
{
    m_blClosing = true;
    // Zero means that no request is running, here and in Deactivate().
    if (m_nMonthRequest)
        AbortReq(m_nMonthRequest);
    if (m_nDayRequest)
        AbortReq(m_nDayRequest);
    // The seek thread goes first: a seek still running opens recordings in the player.
    m_pSeekThread.reset();
    // The view is a child widget and is deleted only after this body, by the base class. It must
    // let go of the player before the player is deleted below.
    m_pView->SetPlayer(nullptr);
    // The analytics object was obtained from the view, so the player is detached from it before
    // being stopped and freed.
    m_pPlayer->SetMediaDataProcess(nullptr);
    m_pPlayer->Stop();
    m_pPlayer->Free();
    delete m_pPlayer;
    // Created without a parent, so Qt does not delete it.
    delete m_pController;
    delete m_pCameraJson;
}

UlvoDatePicker* SmartSearchWidget::GetDatePicker() const
{
    return m_pDateField->GetDatePicker();
}

void SmartSearchWidget::BuildPanels()
{
    QWidget* content = GetContentWidget();
    m_pLeftColumn = new QWidget(content);
    m_pPanelsContainer = new QWidget(m_pLeftColumn);
    m_pPanelsContainer->setFixedWidth(kPanelWidth);
    m_pPanelsContainer->move(12, 0);
    auto* panelsBox = new QVBoxLayout(m_pPanelsContainer);
    panelsBox->setContentsMargins(0, 0, 0, 0);
    panelsBox->setSpacing(8);
    m_pLeftShadow = new QWidget(content);
    m_pLeftShadow->setObjectName(QStringLiteral("DividerShadowLeft"));

    // Reused for each panel in turn: every PanelContent() call points it at the layout of the new
    // content widget.
    QLayout* box = nullptr;
    // Source.
    m_pSourcePanel = new UlvoPanel(m_pPanelsContainer);
    QWidget* source = PanelContent(m_pSourcePanel, &box);
    m_pServerCombo = new UlvoComboBox(source);
    m_pServerCombo->setFixedWidth(kPanelWidth);
    m_pCameraTree = new CamTreeComboBox(source, GetHostMainWidget() ? GetHostMainWidget() : this);
    m_pCameraTree->SetFixedWidth(kPanelWidth);
    m_pCameraTree->SetTreeStyle(true, true);
    m_pCameraTree->SetPlaceholderText(WinText("smartsearch_no_camera_available"));
    m_pDateField = new UlvoDateField(source);
    m_pDateField->setFixedWidth(kPanelWidth);
    box->addWidget(m_pServerCombo);
    box->addWidget(m_pCameraTree);
    box->addWidget(m_pDateField);
    m_pSourcePanel->SetContentWidget(source);

    // Configure, with the advanced settings button in its header.
    m_pConfigurePanel = new UlvoPanel(m_pPanelsContainer);
    QWidget* configure = PanelContent(m_pConfigurePanel, &box);
    m_pTypeCombo = new UlvoComboBox(configure);
    m_pSensitivityCombo = new UlvoComboBox(configure);
    m_pObjectSizeCombo = new UlvoComboBox(configure);
    m_pDwellCombo = new UlvoComboBox(configure);
    for (UlvoComboBox* combo : {m_pTypeCombo, m_pSensitivityCombo, m_pObjectSizeCombo, m_pDwellCombo}) {
        combo->setFixedWidth(kPanelWidth);
        box->addWidget(combo);
    }
    m_pDwellCombo->hide();
    m_pConfigurePanel->SetContentWidget(configure);
    auto* headerRight = new QWidget(m_pConfigurePanel);
    headerRight->setFixedSize(22, 18);
    headerRight->setMouseTracking(true);
    auto* headerBox = new QHBoxLayout(headerRight);
    headerBox->setContentsMargins(0, 0, 0, 0);
    headerBox->setSpacing(2);
    auto* split = new QWidget(headerRight);
    split->setObjectName(QStringLiteral("TqBtnSplit"));
    split->setFixedSize(1, 18);
    m_pSettingsButton = WinButton(headerRight, "TqBtnSettings");
    m_pSettingsButton->setFixedSize(18, 18);
    headerBox->addWidget(split, 0, Qt::AlignVCenter);
    headerBox->addWidget(m_pSettingsButton);
    m_pConfigurePanel->SetRightWidget(headerRight);

    // Detection zone.
    m_pZonePanel = new UlvoPanel(m_pPanelsContainer);
    QWidget* zone = PanelContent(m_pZonePanel, &box);
    auto* zoneGrid = new QGridLayout;
    zoneGrid->setContentsMargins(0, 0, 0, 0);
    // addLayout() is not part of QLayout. The cast holds because PanelContent() always creates a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(box)->addLayout(zoneGrid);
    m_pZoneGroup = new QButtonGroup(this);
    m_pZoneGroup->setExclusive(true);
    const struct
    {
        const char* icon;
        const char* state;
    } kZone[] = {{"add", "hover"}, {"delete", "hover"}, {"select_all", "pressed"}, {"clean", "pressed"}};
    // The index serves as grid position, group id and key to the texts set later: 0 and 1 fill the
    // first row, 2 and 3 the second. A new entry has to keep the same order in kZone, the glyphs
    // and the tooltips.
    for (int i = 0; i < 4; ++i) {
        auto* button = new UlvoShadowButton(zone);
        // arg() replaces only numbered places, lowest first, so %x and %2 remain in the path:
        // "add" gives icon_btn_add_%2.png.
        const QString path =
            QStringLiteral(":/gui/images/%x/SelectPanel/icon_btn_%1_%2.png").arg(QLatin1String(kZone[i].icon));
        button->SetIconDelegate(
            new UlvoButtonIconDelegate(path, Qt::AlignCenter, QLatin1String(kZone[i].state), QMap<int, QString>()));
        // The first two are modes that stay pressed, one at a time through the exclusive group.
        // The other two are plain buttons that do not hold a state.
        button->setCheckable(i < 2);
        zoneGrid->addWidget(button, i / 2, i % 2);
        m_pZoneGroup->addButton(button, i);
        m_ZoneButtons.append(button);
    }
    // An exclusive group does not check a button by itself, so one mode is chosen here.
    m_ZoneButtons.first()->setChecked(true);
    m_pZonePanel->SetContentWidget(zone);

    // Seek.
    m_pSeekPanel = new UlvoPanel(m_pPanelsContainer);
    auto* seek = new QWidget(m_pSeekPanel);
    seek->setFixedWidth(kPanelWidth);
    auto* seekGrid = new QGridLayout(seek);
    seekGrid->setContentsMargins(0, 10, 0, 10);
    seekGrid->setHorizontalSpacing(0);
    seekGrid->setVerticalSpacing(10);
    seekGrid->setAlignment(Qt::AlignCenter);
    // Fields and colons sit in the even columns 0 to 8; the empty odd columns between them share
    // the spare width equally.
    for (int c : {1, 3, 5, 7})
        seekGrid->setColumnStretch(c, 1);
    auto field = [seek](const char* format) {
        auto* f = new UlvoTimeField(seek);
        f->SetTimeFormat(format);
        f->setFixedWidth(52);
        return f;
    };
    auto colon = [seek] {
        auto* label = new QLabel(QStringLiteral(":"), seek);
        label->setObjectName(QStringLiteral("SmartSearchLabelColon"));
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    m_pHourField = field("H");
    m_pMinuteField = field("i");
    m_pSecondField = field("s");
    seekGrid->addWidget(m_pHourField, 0, 0);
    seekGrid->addWidget(colon(), 0, 2);
    seekGrid->addWidget(m_pMinuteField, 0, 4);
    seekGrid->addWidget(colon(), 0, 6);
    seekGrid->addWidget(m_pSecondField, 0, 8);
    m_pGotoButton = new UlvoShadowButton(seek);
    m_pGotoButton->setFixedWidth(kPanelWidth);
    // Spans all nine columns, so the button lies under the whole time.
    seekGrid->addWidget(m_pGotoButton, 2, 0, 1, 9);
    m_pSeekPanel->SetContentWidget(seek);

    // This list is an order of priority, not the order on screen: ExpandPanels() closes from its
    // end and reopens from its start, and SlotHandlePanelExpand() rearranges it. The position on
    // screen comes from the addWidget() calls below and stays fixed.
    m_Panels = {m_pSourcePanel, m_pConfigurePanel, m_pZonePanel, m_pSeekPanel};
    for (UlvoPanel* panel : m_Panels) {
        panel->SetCollapsible(true);
        panelsBox->addWidget(panel);
    }
}

void SmartSearchWidget::BuildPlayerArea()
{
    QWidget* content = GetContentWidget();
    m_pPlayerArea = new QWidget(content);
    m_pPlayerArea->setMouseTracking(true);
    // The view was created with the window as its parent, before this area existed.
    m_pView->setParent(m_pPlayerArea);
    m_pButtonBar = new QWidget(m_pPlayerArea);
    m_pButtonBar->setFixedHeight(52);
    auto* bar = new QHBoxLayout(m_pButtonBar);
    bar->setContentsMargins(18, 0, 18, 0);
    bar->setSpacing(18);
    m_pPlayButton = WinButton(m_pButtonBar, "TqBtnPlay");
    m_pStopButton = WinButton(m_pButtonBar, "TqBtnStop");
    m_pNextButton = WinButton(m_pButtonBar, "TqBtnNext");
    m_pPrevButton = WinButton(m_pButtonBar, "TqBtnPrev");
    m_pListButton = WinButton(m_pButtonBar, "TqBtnList");
    m_pListButton->setCheckable(true);
    m_pStopButton->hide();
    bar->addWidget(m_pPrevButton);
    bar->addWidget(m_pPlayButton);
    bar->addWidget(m_pStopButton);
    bar->addWidget(m_pNextButton);
    bar->addStretch(1);
    bar->addWidget(m_pListButton);
    // The style sheet has no pictures for these buttons yet: plain glyphs keep them usable.
    const QList<QPair<QAbstractButton*, QString>> glyphs = {
        {m_pPrevButton, QStringLiteral("\u00AB")},  {m_pPlayButton, QStringLiteral("\u25B6")},
        {m_pStopButton, QStringLiteral("\u2016")},  {m_pNextButton, QStringLiteral("\u00BB")},
        {m_pListButton, QStringLiteral("\u2630")},  {m_pSettingsButton, QStringLiteral("\u2026")},
        {m_pMinusButton, QStringLiteral("\u2212")}, {m_pPlusButton, QStringLiteral("+")}};
    for (const auto& glyph : glyphs)
        glyph.first->setText(glyph.second);
    const QStringList zoneGlyphs = {QStringLiteral("+"), QStringLiteral("\u2212"), QStringLiteral("\u25A3"),
                                    QStringLiteral("\u2715")};
    // value() yields an empty text if there are more buttons than glyphs, where an index would go
    // out of range.
    for (int i = 0; i < m_ZoneButtons.size(); ++i)
        m_ZoneButtons[i]->setText(zoneGlyphs.value(i));
    // Kept out of the bar's layout so that it can overlap the list button; UpdateBadge() places it
    // by hand.
    m_pBadge = new QWidget(m_pButtonBar);
    m_pBadge->setFixedSize(19, 14);
    m_pBadge->hide();
    auto* box = new QVBoxLayout(m_pPlayerArea);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // The view takes all spare height through its stretch of 1, while the bar stays at 52.
    box->addWidget(m_pView, 1);
    box->addWidget(m_pButtonBar);
}

void SmartSearchWidget::Wire()
{
    for (UlvoPanel* panel : m_Panels) {
        connect(panel, &UlvoPanel::SigSizeChanged, this, &SmartSearchWidget::SlotFieldSetSizeChanged);
        connect(panel, &UlvoPanel::SigBeforeExpand, this, &SmartSearchWidget::SlotHandlePanelExpand);
    }
    connect(m_pServerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        // The tree goes first, because SelectLaunchDate() enables the date field according to
        // whether the tree is enabled.
        FillCameraTree();
        SelectLaunchDate();
    });
    connect(m_pCameraTree, &UlvoTreeComboBox::SigActive, this, [this] { OnCameraActivated(); });
    connect(m_pTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartSearchWidget::SlotAnalyticsTypeChanged);
    connect(m_pZoneGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &SmartSearchWidget::SlotSetZoneOperation);
    connect(m_pSensitivityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_pAnalytics->SetSensitivity(m_pSensitivityCombo->CurrentDataToInt()); });
    connect(m_pObjectSizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_pAnalytics->SetObjectSize(m_pObjectSizeCombo->CurrentDataToInt()); });
    connect(m_pDwellCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_pAnalytics->SetIntParam(ImgAnalytics::PARAM_DWELL, m_pDwellCombo->CurrentDataToInt()); });
    connect(GetDatePicker(), &UlvoDatePicker::SigDateSelected, this, &SmartSearchWidget::SlotDateSelected);
    connect(GetDatePicker(), &UlvoDatePicker::SigPageChanged, this, &SmartSearchWidget::SlotLoadMonth);
    // Queued, since the seek thread finishes its work elsewhere while the slot deals with this
    // window.
    connect(m_pSeekThread.get(), &CallbackThread::SigDone, this, &SmartSearchWidget::SlotSliderSeekBack,
            Qt::QueuedConnection);
    connect(m_pSlider, &QAbstractSlider::sliderPressed, this, &SmartSearchWidget::SlotSliderPressed);
    connect(m_pSlider, &QAbstractSlider::sliderReleased, this, &SmartSearchWidget::SlotSliderReleased);
    connect(m_pSlider, &SmartSearchTlSlider::SigSliderHitAtPoint, this, &SmartSearchWidget::SlotSliderHitAtPoint);
    connect(m_pSlider, &SmartSearchTlSlider::SigSliderLeaveHit, this, &SmartSearchWidget::SlotSliderLeaveHit);
    connect(m_pMinusButton, &QAbstractButton::clicked, this, &SmartSearchWidget::SlotBtnTimespanMinusClicked);
    connect(m_pPlusButton, &QAbstractButton::clicked, this, &SmartSearchWidget::SlotBtnTimespanPlusClicked);
    connect(m_pScrollBar, &QAbstractSlider::valueChanged, this, &SmartSearchWidget::SlotScrollBarChanged);
    connect(m_pGotoButton, &QAbstractButton::clicked, this, &SmartSearchWidget::SlotBtnGotoClicked);
    // The player is started only if StartSearch() agrees; the two flags are cleared either way.
    connect(m_pPlayButton, &QAbstractButton::clicked, this, [this] {
        if (StartSearch())
            m_pPlayer->Play();
        m_blSearched = false;
        m_blIgnoreNextSeek = false;
    });
    connect(m_pStopButton, &QAbstractButton::clicked, this, &SmartSearchWidget::StopSearch);
    connect(m_pNextButton, &QAbstractButton::clicked, this, [this] { SkipHour(true); });
    connect(m_pPrevButton, &QAbstractButton::clicked, this, [this] { SkipHour(false); });
    connect(m_pListButton, &QAbstractButton::toggled, this, &SmartSearchWidget::SlotSetResultsPanelVisible);
    connect(m_pResultsPanel, &SmartSearchResultsPanel::SigClearAllAlarms, this, &SmartSearchWidget::SlotClearAllAlarms);
    connect(m_pSettingsButton, &QAbstractButton::clicked, this, &SmartSearchWidget::SlotOpenAdvSettingsWin);
    connect(m_pAnalytics, &ImgAnalytics::SigProcessAlarm, this, &SmartSearchWidget::SlotProcessAlarm);
    connect(this, &SmartSearchWidget::SigShowViewMask, m_pView, &SmartSearchView::SlotSetVideoMask);
}

void SmartSearchWidget::FillServerCombo()
{
    m_pServerCombo->clear();
    // Data 0 stands for the local server, and FillCameraTree() tests for that same value.
    m_pServerCombo->AddItem(WinText("tq_common_local_host"), 0);
    if (UlvoServerList* servers = GlobalStore::GetServerList()) {
        for (const RecServerInfo& server : servers->GetServerList(0)) {
            // Only servers with status 0 are offered, so the launch parameter may name one that is
            // not in the list.
            if (server.status == 0)
                m_pServerCombo->AddItem(server.name, server.id);
        }
    }
    const Json::Value& launch = m_Launch;
    const int wanted = IntMember(launch, "HbId", 0);
    // findData() gives -1 for a server that is not listed. Nothing is selected then, and
    // FillCameraTree() falls back to the local server.
    m_pServerCombo->setCurrentIndex(m_pServerCombo->findData(wanted));
}

void SmartSearchWidget::FillCameraTree()
{
    m_pCameraTree->Clear();
    // Disabled until at least one camera is listed. Both early returns below leave it so, and
    // SelectLaunchDate() passes that state on to the date field.
    m_pCameraTree->setEnabled(false);
    m_pCameraTree->ClearSelection();
    const int serverId = m_pServerCombo->currentIndex() >= 0 ? m_pServerCombo->CurrentDataToInt() : 0;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return;
    const RecServerSrc server = serverId != 0 ? sources->GetRecServerSrc(serverId) : sources->GetLocalServerSrc();
    const QList<RecServerSrc> mounts = sources->GetMountList();
    if (HasAdvancedPriv(2)) {
        // A copy, because it is sorted here.
        QList<SrcItemInfo> cameras = server.cameras;
        std::stable_sort(cameras.begin(), cameras.end(), CameraLess);
        QList<UlvoDevInfo> fisheye;
        const bool viewer = IsViewerUser();
        for (const SrcItemInfo& camera : cameras) {
            // Skips cameras with status 8 and, for a viewer, those without bit 2 in their
            // privilege: 3 (binary 011) is listed, 5 (binary 101) is not.
            if (camera.camStatus == 8 || (viewer && !(camera.privilege & 2)))
                continue;
            // A negative owner means the camera belongs to the server it was listed from, so that
            // server's id is filled in.
            const UlvoDevInfo dev =
                DevOf(camera, camera.ownerHbId < 0 ? serverId : camera.ownerHbId, 0, camera.camStatus);
            if (camera.stmFisheyeType != 0)
                fisheye.append(dev);
            else
                m_pCameraTree->AddDevice(dev, true, true);
        }
        // Fisheye cameras follow all the others; both groups keep the name order of the sorted
        // list.
        for (const UlvoDevInfo& dev : fisheye)
            m_pCameraTree->AddDevice(dev, true, true);
        // Mounts are offered only to an administrator and only under the local server. Each mount
        // with status 0 gets a heading row followed by its own sorted cameras.
        if (serverId == 0 && IsAdminUser()) {
            for (const RecServerSrc& mount : mounts) {
                if (mount.status != 0)
                    continue;
                UlvoDevInfo header;
                header.name = mount.name;
                header.mountId = mount.id;
                header.camStatus = kAdminMountStatus;
                m_pCameraTree->AddItem(mount.name, QVariant::fromValue(header), false, false);
                QList<SrcItemInfo> members = mount.cameras;
                std::stable_sort(members.begin(), members.end(), CameraLess);
                for (SrcItemInfo camera : members) {
                    camera.idOnRecServer = camera.id;
                    m_pCameraTree->AddDevice(DevOf(camera, 0, mount.id, kAdminMountStatus), true, true);
                }
            }
        }
    }
    if (m_pCameraTree->Count() == 0)
        return;
    const Json::Value& launch = m_Launch;
    if (launch.isObject() && launch.isMember("CamId")) {
        // The launch parameters identify a camera by its owner, its id on that owner and its
        // mount, so only these fields are filled for the lookup. Missing members count as 0.
        UlvoDevInfo wanted;
        wanted.ownerHbId = IntMember(launch, "HbId", 0);
        wanted.camIdOnRecServer = IntMember(launch, "CamId", 0);
        wanted.mountId = IntMember(launch, "MountId", 0);
        m_pCameraTree->SelectByData(QVariant::fromValue(wanted), false);
    } else {
        m_pCameraTree->SetCurrentIndex(0, false);
    }
    m_pCameraTree->setEnabled(true);
}

void SmartSearchWidget::SelectLaunchDate()
{
    m_pDateField->setEnabled(m_pCameraTree->isEnabled());
    const Json::Value& launch = m_Launch;
    if (launch.isObject() && launch.isMember("StartTime")) {
        const TimeInfo* time = GlobalStore::GetTimeInfo();
        // The launch time is in seconds since the epoch.
        const uint start = uint(launch["StartTime"].asInt64());
        // The same instant can fall on different dates in different zones. TimeInfo does the
        // conversion if there is one; otherwise the date is that of this computer's local time.
        const QDate date = time ? time->ToDateTime(start, true).date() : QDateTime::fromSecsSinceEpoch(start).date();
        GetDatePicker()->SlotDateSelected(date, true);
        GetDatePicker()->ShowSelectedDate();
    }
}

// First step of loading a camera: the running search ends here, then RequestCamera() sends the
// query and CameraListCallback() carries on with the tile, the month and the day when the answer
// arrives.
void SmartSearchWidget::OnCameraActivated()
{
    StopViewAndAlarm(true);
    m_pAnalytics->Stop();
    RequestCamera();
}

void SmartSearchWidget::RequestCamera()
{
    const UlvoDevInfo dev = m_pCameraTree->CurrentData().value<UlvoDevInfo>();
    Json::Value params(Json::objectValue);
    params["blIncludeRecCnt"] = false;
    params["blIncludeAuInfo"] = false;
    params["blIncludeDeletedCam"] = true;
    params["blCameraIdChecked"] = true;
    params["basic"] = true;
    params["optimize"] = true;
    // The list is asked of the logged-in server, which knows the camera by its own id.
    params["camIdList"] = dev.camId;
    params["additional"] = "video";
    params["streamInfo"] = true;
    params["camStm"] = 1;
    params["fisheye"] = true;
    // Shown before the request goes out, since the answer comes later through the callback and the
    // window stays usable meanwhile.
    m_pView->ShowLoading(true);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, params,
               MakeCustomCallback(this, &SmartSearchWidget::CameraListCallback));
}

void SmartSearchWidget::CameraListCallback(bool ok, const Json::Value& data)
{
    SlotUnmask();
    // A failure is reported but does not end the method: the steps below still run, with a null
    // camera record if the answer holds no list.
    if (!ok) {
        // Each level is checked before it is indexed, as the JSON library does not allow a member
        // lookup on a value that is not an object. Without an error object the code is 0.
        const int code = data.isObject() && data["error"].isObject() ? IntMember(data["error"], "code", 0) : 0;
        UlvoMsgWidget::ShowMsgBox(this, GetText(GetErrorTextId(code)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    // Gives the reference below something lasting to bind to when the answer is not an object.
    // Both branches are const references, so the list is not copied.
    static const Json::Value kNone;
    const Json::Value& cameras = data.isObject() ? data["cameras"] : kNone;
    *m_pCameraJson = cameras.isArray() && cameras.size() > 0 ? cameras[0] : Json::Value();
    // Emptied before the new camera is applied, so that panels, zoom and media info of the
    // previous camera do not carry over.
    m_pController->ResetView();
    ApplyCamera(m_pCameraTree->CurrentData().value<UlvoDevInfo>());
    SlotLoadMonth();
    LoadDay(1);
}

void SmartSearchWidget::ApplyCamera(const UlvoDevInfo& dev)
{
    m_CurrentDev = dev;
    SrcItemInfo camera(dev.name);
    // A device without a name, such as the default one from ResetState(), or a tree without a
    // selection counts as no camera, which is recorded as id -1.
    const bool chosen = !dev.name.isEmpty() && m_pCameraTree->Count() > 0 && m_pCameraTree->CurrentIndex() >= 0;
    // From here on the camera goes by the id its owner uses, not by camId, which RequestCamera()
    // sends to the logged-in server.
    camera.id = chosen ? dev.camIdOnRecServer : -1;
    camera.idOnRecServer = camera.id;
    camera.ownerHbId = dev.ownerHbId;
    camera.aux1 = dev.mountId;
    camera.feRegionList = dev.feRegionList;
    camera.stmFisheyeType = dev.stmFisheyeType;
    m_pController->SetCameraInfo(camera);
    // The day is known but no time has been reached yet, so the clock part is dashes.
    m_pView->SetTimeText(GetDatePicker()->SelectedDate().toString(QStringLiteral("yyyy/MM/dd")) +
                         QStringLiteral(" --:--:--"));
}

void SmartSearchWidget::Activate()
{
    // Activation after a deactivation restarts the tick and asks for the camera again.
    if (m_blActivated)
        return;
    // Animation is off while the panels are arranged, so they open at their final size; the usual
    // 200 is restored right after.
    for (UlvoPanel* panel : m_Panels)
        panel->SetAnimationDuration(0);
    ExpandPanels(nullptr);
    for (UlvoPanel* panel : m_Panels)
        panel->SetAnimationDuration(200);
    m_blActivated = true;
    m_blLoading = true;
    if (m_nTickTimer)
        killTimer(m_nTickTimer);
    m_nTickTimer = startTimer(100, Qt::CoarseTimer);
    LayoutAll();
    // A zero timer lets the pending events, such as the first layout and paint, go ahead before
    // the camera is requested. With this window as its context, the call is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, this, [this] { OnCameraActivated(); });
}

void SmartSearchWidget::Deactivate()
{
    // Ahead of the check on purpose of order: the player is stopped even if the window was not
    // active.
    m_pPlayer->Stop();
    if (!m_blActivated)
        return;
    m_pController->SetPointedTime(m_pController->GetCurrentTime());
    // Goes over pointers to the members, so each id is reset to 0 in place and cannot be killed a
    // second time. The requests below follow the same pattern.
    for (int* timer : {&m_nTickTimer, &m_nMonthTimer, &m_nDayTimer}) {
        if (*timer)
            killTimer(*timer);
        *timer = 0;
    }
    for (int* request : {&m_nMonthRequest, &m_nDayRequest}) {
        if (*request)
            AbortReq(*request);
        *request = 0;
    }
    // Cleared so that the next activation starts the tick and the camera request again.
    m_blActivated = false;
}

void SmartSearchWidget::ResetState()
{
    m_nPlayState = 2;
    m_nPlayRate = PLAY_RATE;
    m_blMouseOverTimeline = m_blSliderPressed = m_blSliderHit = false;
    m_nZoomLevel = 0;
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    const QDate today = time ? time->GetServerNow().date() : QDate::currentDate();
    m_DayStart = DisplayDayStart(today);
    // The end is the start of the next date rather than the start plus 86,400, so the two bounds
    // join up with the neighbouring day however long the day is.
    m_DayEnd = DisplayDayStart(today.addDays(1));
    // The old recordings and positions go before the current time is moved to the start of the new
    // day.
    m_pController->ClearRecordings();
    m_pView->SetFocused(true);
    m_pController->SetCurrentTime(m_DayStart);
    // A default device clears the camera: the controller then holds id -1 and the time text falls
    // back to dashes.
    ApplyCamera(UlvoDevInfo());
    m_nChangeHour = 0;
    m_nDayHours = 24;
    m_blLoading = false;
    m_SeekQueue.clear();
    // Comes after the day's bounds, the zoom level and the hours have been set.
    ResetTimeline();
    UlvoAppWindow::ResetState();
}

void SmartSearchWidget::Retranslate()
{
    SetTitle(WinText("tq_common_common_smartsearch"));
    m_pSourcePanel->SetTitle(WinText("tq_common_source"));
    m_pConfigurePanel->SetTitle(WinText("liveview_liveview_layout_config"));
    m_pZonePanel->SetTitle(WinText("smartsearch_edit_detection_zone"));
    m_pSeekPanel->SetTitle(WinText("event_action_seek"));
    m_pGotoButton->setText(WinText("liveview_seek"));
    m_pPlayButton->setToolTip(WinText("smartsearch_start_search"));
    m_pStopButton->setToolTip(WinText("smartsearch_stop_search"));
    m_pNextButton->setToolTip(WinText("smartsearch_go_next_hour"));
    m_pPrevButton->setToolTip(WinText("smartsearch_go_prev_hour"));
    m_pListButton->setToolTip(WinText("smartsearch_result_list_title"));
    // In the order of the button ids given out in BuildPanels().
    const char* zoneTips[] = {"tq_common_common_add", "tq_common_common_delete", "liveview_analytics_select_all",
                              "liveview_analytics_clear_all"};
    for (int i = 0; i < m_ZoneButtons.size(); ++i)
        m_ZoneButtons[i]->setToolTip(WinText(zoneTips[i]));
    m_pView->RetranslateUnsupportHint();
    m_pMinusButton->setToolTip(WinText("tq_common_timespan_increase"));
    m_pPlusButton->setToolTip(WinText("tq_common_timespan_decrease"));
    UlvoAppWindow::Retranslate();
}

void SmartSearchWidget::OnEvent(QObject* target, QEvent* event)
{
    m_pCameraTree->OnQEvent(target, event);
}

void SmartSearchWidget::SlotOpenAdvSettingsWin()
{
    auto* window = new SmartSearchAdvSettingsWin(m_AdvSettings);
    m_pAdvWin = window;
    // Connected before the window is opened, so its first apply already reaches this one.
    connect(window, &SmartSearchAdvSettingsWin::SigApplyAdvSettings, this, &SmartSearchWidget::SlotApplyAdvSettings);
    OpenDesktopWinOver(window, this);
}

void SmartSearchWidget::SlotApplyAdvSettings(TqAdvSettings AdvSettings)
{
    m_AdvSettings = AdvSettings;
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    // Both branches give the start of EndDate, and EndTime is added once to either. The fallback
    // subtracts it first because AdvEndInstant() already counts it. With a day starting at
    // 1,000,000 and an EndTime of 3,600 the result is 1,003,600.
    m_EndInstant = (time ? qint64(time->ToTimestampInZone(QDateTime(AdvSettings.EndDate, QTime(0, 0)), true))
                         : AdvEndInstant(AdvSettings, QTimeZone::systemTimeZone()) - AdvSettings.EndTime) +
                   AdvSettings.EndTime;
}

void SmartSearchWidget::SlotSetResultsPanelVisible(bool blVisible)
{
    // Read before the minimum changes, as a higher minimum may widen the window by itself. From
    // 1020 the new minimum already makes it 1220; adding 200 to that would give 1420, while 1020 +
    // 200 gives the wanted 1220.
    const int w = width();
    // Precedes the resizing, because resizeEvent() decides by the panel's hidden flag whether to
    // take its width off.
    m_pResultsPanel->setVisible(blVisible);
    // When the list closes, the minimum has to drop before resize(), or the window could not
    // shrink below 1220.
    setMinimumSize(blVisible ? kMinWidth + kResultsWidth : kMinWidth, kMinHeight);
    // A maximized window keeps its size, so the player area gives up or regains the room instead.
    if (IsMaximized()) {
        LayoutAll();
    } else {
        resize(blVisible ? w + kResultsWidth : w - kResultsWidth, height());
        // Called explicitly, since resize() to the size the window already has sends no resize
        // event.
        LayoutAll();
    }
    UpdateBadge();
}

void SmartSearchWidget::resizeEvent(QResizeEvent* event)
{
    if (!m_blConstructed)
        return;
    UlvoAppWindow::resizeEvent(event);
    LayoutAll();
    ExpandPanels(nullptr);
    if (!IsMaximized()) {
        if (m_pResultsPanel->isHidden()) {
            // The width is kept as it would be without the results list: 1220 with the list open
            // is stored as 1020, and the geometry is reported with that width too.
            m_nNormalWidth = width();
        } else {
            m_nNormalWidth = width() - kResultsWidth;
            emit SigUpdateGeom(this, QRect(pos(), QSize(m_nNormalWidth, height())));
        }
    }
    UpdateBadge();
}

void SmartSearchWidget::LayoutAll()
{
    const QSize size = GetContentSize();
    const int h = size.height();
    m_pLeftColumn->setGeometry(0, 3, kLeftWidth, h - 3);
    m_pLeftShadow->setGeometry(196, 0, 4, h - 3);
    // Before the player area, which takes its left edge from the timeline column.
    LayoutTimeline();
    LayoutPlayerArea();
}

void SmartSearchWidget::LayoutPlayerArea()
{
    const QSize size = GetContentSize();
    // QRect::right() is the last pixel inside, hence the + 1; the 4 is the gap. A column at x =
    // 200 that is 100 wide has right() 299, so the player area starts at 304.
    const int left = m_pTimelineColumn->geometry().right() + 1 + 4;
    // With the list open and a content width of 1220 this gives 1016. The area then ends at pixel
    // 1015, and the panel starts at 1019 and is 201 wide.
    const int right = size.width() - 2 - (m_pListButton->isChecked() ? kResultsWidth + 2 : 0);
    // A window narrower than its fixed columns gives a width of 0 instead of a negative one.
    m_pPlayerArea->setGeometry(left, 3, std::max(0, right - left), size.height() - 3);
    // Follows setGeometry(), because resizing the view is what recalculates its video rectangle.
    m_pAnalytics->ApplyViewRect(m_pView->GetVideoRect());
    if (m_pListButton->isChecked()) {
        const int panelLeft = m_pPlayerArea->geometry().right() + 1 + 3;
        m_pResultsPanel->SetPanelGeometry(QRect(panelLeft, 2, size.width() - panelLeft, size.height() - 2));
    }
}

// Fits the panels into the column's height. If the open ones need more than there is, they are
// closed from the end of m_Panels, sparing the one being expanded. Without such a panel, closed
// ones are then reopened from the front while they fit.
void SmartSearchWidget::ExpandPanels(UlvoPanel* expanding)
{
    // Without the block, opening a panel could lead through SlotHandlePanelExpand() back into this
    // method and rearrange m_Panels while it is being walked.
    for (UlvoPanel* panel : m_Panels)
        panel->blockSignals(true);
    // Counts the height left over and may go negative. With 560 to share, four headers of 30 and
    // open contents of 120, 150, 90 and 130, it ends at -50; closing the last panel gives back 130
    // and leaves 80.
    int free = GetContentSize().height() - 10 * m_Panels.size() - m_pSourcePanel->y();
    for (UlvoPanel* panel : m_Panels) {
        free -= panel->GetHeaderHeight();
        if (!panel->IsCollapsed())
            free -= panel->GetContentHeight();
    }
    for (int i = m_Panels.size() - 1; i >= 0 && free < 0; --i) {
        UlvoPanel* panel = m_Panels[i];
        if (panel == expanding || panel->IsCollapsed())
            continue;
        panel->SetCollapsed(true);
        free += panel->GetContentHeight();
    }
    if (!expanding) {
        for (UlvoPanel* panel : m_Panels) {
            if (free <= 0)
                break;
            // A panel that is too tall is passed over, and a smaller one further back may still
            // open.
            if (panel->IsCollapsed() && panel->GetContentHeight() <= free) {
                panel->SetCollapsed(false);
                free -= panel->GetContentHeight();
            }
        }
    }
    for (UlvoPanel* panel : m_Panels)
        panel->blockSignals(false);
    // The blocked signals would have led to SlotFieldSetSizeChanged(), so the container is
    // adjusted here instead.
    m_pPanelsContainer->adjustSize();
}

void SmartSearchWidget::SlotHandlePanelExpand()
{
    auto* panel = qobject_cast<UlvoPanel*>(sender());
    if (!panel)
        return;
    // Moved to the front, the panel used last is the last to be closed. Expanding the third of
    // source, configure, zone and seek gives zone, source, configure, seek, with seek the first to
    // give way.
    m_Panels.removeAll(panel);
    m_Panels.prepend(panel);
    ExpandPanels(panel);
}

void SmartSearchWidget::SlotFieldSetSizeChanged()
{
    m_pPanelsContainer->adjustSize();
}

void SmartSearchWidget::UpdateBadge()
{
    const int count = m_pResultsPanel->GetItemCount();
    // While the list is on screen its hits count as seen, so only those added after it is closed
    // raise the badge.
    if (!m_pResultsPanel->isHidden())
        m_nSeenHits = count;
    if (m_nSeenHits >= count) {
        m_pBadge->hide();
        return;
    }
    const int unseen = count - m_nSeenHits;
    // Every count above 99 is passed as 100, so 250 and 100 look the same.
    m_pBadge->setStyleSheet(GetNotificationBadgeStyle(unseen > 99 ? 100 : unseen));
    // Worked out anew on each call, because no layout moves the badge when the bar changes width;
    // resizeEvent() calls this method for that reason.
    m_pBadge->move(m_pButtonBar->width() - 30, m_pListButton->y() - 2);
    m_pBadge->show();
    m_pBadge->raise();
}
