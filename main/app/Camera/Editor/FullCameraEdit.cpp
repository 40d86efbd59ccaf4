/*
 * Hosts the full camera editor: it makes the tab pages, owns the data objects they work on and
 * passes widget requests to the page in charge. Pages and data objects are made when first asked
 * for and have their signals connected at that moment, so code must go through the getters to be
 * sure that an object exists. InitUI arranges the pages in tabs and puts them all under one
 * BasicTabGroup, which the save and group queries then find through groupMap.
 */
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/app/Camera/Pages/LiveviewAdvEdit.h"
#include "main/app/Camera/Pages/RecAdvEdit.h"
#include "main/app/Camera/Pages/OptimizationGeneral.h"
#include "main/app/Camera/Pages/OptimizationAdvanced.h"
#include "main/app/Camera/Pages/LiveviewEdit.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/app/Camera/Pages/StreamProfileEdit.h"
#include "main/app/Camera/Pages/IntercomEdit.h"

#include "gui/Tab/UlvoGroupedLeftTabWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Editor/BasicTabGroup.h"
#include "main/app/Camera/Editor/CamEditIndexRoute.h"
#include "main/app/Camera/Model/CamEditLeftTabGroup.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Cgi/EdgeStorageRequests.h"
#include "main/app/Camera/Cgi/SpaceEstimater.h"
#include "main/app/Camera/Pages/DevAdvEdit.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Pages/VideoEdit.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#define EDIT_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

using namespace CamEditCmdLists;

namespace {

// Most rules reach only widgets inside a stacked widget, so the window's header is left alone. A
// dot before a class name matches that class and not its subclasses, so each kind of button has to
// be named.
const char* const kStyleSheet =
    "QStackedWidget QWidget { background: #EEEEEE; }"
    // The pages' grey would win over the client sheet's face of the drop-down fields drawn as
    // buttons (a window's own sheet beats the application's), so give them back the combo
    // box's face, as the combo boxes beside them keep it.
    "QStackedWidget UlvoTriggerButton { background-color: #E9EEF2; }"
    "QStackedWidget UlvoTriggerButton:disabled { background-color: #EBEEF0; }"
    "QStackedWidget QLabel, QStackedWidget QRadioButton { font-size: 12px; color: #36434D; }"
    "QStackedWidget UlvoCheckBox:disabled { color: #808080; }"
    "QStackedWidget QPushButton, QStackedWidget UlvoRadioButton { min-height: 28px; }"
    // A minimum in a style sheet counts the contents alone: the framed buttons, whose frame and
    // padding take 5 px, stay 28 px high in all, as everywhere else, and fit their rows.
    "QStackedWidget .UlvoButton, QStackedWidget .UlvoBlackButton, QStackedWidget .UlvoBlueButton,"
    " QStackedWidget .UlvoRedButton, QStackedWidget .UlvoYellowButton, QStackedWidget .UlvoFileButton,"
    " QStackedWidget .UlvoToggleButton, QStackedWidget .UlvoMenuButton, QStackedWidget UlvoTriggerButton"
    " { min-height: 23px; }"
    "DeviceEdit QLabel, VideoEdit QLabel, DevAdvEdit QLabel, RecordEdit QLabel, ScheduleEdit QLabel,"
    " RecAdvEdit QLabel, OptimizationGeneral QLabel, ScheduleEdit QRadioButton, LiveviewEdit UlvoLabel"
    " { min-height: 28px; }";
} // namespace

// The pages this build has. A page class joins here with one line when it exists.
static CamEditTab* MakeDefaultPage(FullCameraEdit* editor, int page)
{
    switch (page) {
    case CamEditCmdLists::PAGE_DEVICE:
        return new DeviceEdit(editor, editor);
    case CamEditCmdLists::PAGE_VIDEO:
        return new VideoEdit(editor, editor);
    case CamEditCmdLists::PAGE_DEV_ADV:
        return new DevAdvEdit(editor);
    case CamEditCmdLists::PAGE_RECORD:
        return new RecordEdit(editor);
    case CamEditCmdLists::PAGE_SCHEDULE:
        return new ScheduleEdit(editor);
    case CamEditCmdLists::PAGE_LIVEVIEW_ADV:
        return new LiveviewAdvEdit(editor);
    case CamEditCmdLists::PAGE_REC_ADV:
        return new RecAdvEdit(editor);
    case CamEditCmdLists::PAGE_OPTIMIZATION:
        return new OptimizationGeneral(editor);
    case CamEditCmdLists::PAGE_OPTIMIZATION_ADV:
        return new OptimizationAdvanced(editor);
    case CamEditCmdLists::PAGE_LIVEVIEW:
        return new LiveviewEdit(editor);
    case CamEditCmdLists::PAGE_STREAM_PROFILE:
        return new StreamProfileEdit(editor);
    case CamEditCmdLists::PAGE_INTERCOM:
        return new IntercomEdit(editor);
    // Callers take null to mean that the page is absent and go on without it.
    default:
        return nullptr;
    }
}

// The base class gets no owner window here, even when a parent is given: the parent is only
// watched for its destruction, and SetOwnerWindow sets the owner of the dialogs. A maker passed in
// replaces MakeDefaultPage for all pages.
FullCameraEdit::FullCameraEdit(QWidget* parent, int editorMode, PageMaker maker)
    : CamBaseEditWindow(nullptr), mode(editorMode), pageMaker(maker ? std::move(maker) : PageMaker(MakeDefaultPage))
{
    // Closing destroys the editor, so a pointer kept elsewhere must be guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(WIN_FLAG_MAXIMIZE);
    // An invalid mode is logged and construction goes on; GetCmdExecutor logs it again and then
    // leaves the editor kind at the executor's own value.
    if (mode < MODE_ADD || mode > MODE_BATCH_ADD)
        EDIT_LOG(LOG_ERROR, "camera editor mode invalid '%d'", mode);
    if (parent) {
        // The hosting wizard or window may go at any time: the editor goes with it, and no
        // chained page step runs on a half-destroyed owner.
        connect(parent, &QObject::destroyed, this, [this] {
            chainTimer.stop();
            DeleteWhenIdle();
        });
    }
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(QLatin1String(kStyleSheet));
    setMinimumSize(1006, 540);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &FullCameraEdit::SlotClose);
    // Only the edit mode listens to the program's events. The connection is kept so that the
    // destructor can cut it; in the other modes it stays empty, and disconnecting an empty one
    // does nothing.
    if (mode == MODE_EDIT) {
        if (UlvoAppEventRelay* relay = GetHostEventRelay())
            relayConnection = connect(relay, &UlvoAppEventRelay::SigQEvent, this, &FullCameraEdit::HandleOutsidePress);
    }
    // With interval 0 the timer fires once control is back in the event loop, and single shot
    // means that each further step must start it again.
    chainTimer.setInterval(0);
    chainTimer.setSingleShot(true);
}

FullCameraEdit::~FullCameraEdit()
{
    // The relay passes on every event of the program, also those the widget bases send while
    // they tear this editor down: after this body it would call into a destroyed editor.
    disconnect(relayConnection);
    chainTimer.stop();
}

void FullCameraEdit::InitUI()
{
    // The flag is set at the very end of this method, so later calls add no second set of tabs and
    // buttons.
    if (blUIBuilt)
        return;
    contentWidget = new QWidget(GetContentWidget());
    auto* box = new QVBoxLayout(contentWidget);
    box->setContentsMargins(0, 10, 12, 0);

    leftTabWidget = new UlvoGroupedLeftTabWidget(this, contentWidget);
    connect(leftTabWidget, &UlvoGroupedLeftTabWidget::SigPageChanged, this, &FullCameraEdit::SlotTabChanged);
    if (UlvoBottomBar* bar = leftTabWidget->GetBottomBar()) {
        bar->AddRight(BOTTOM_BAR_CLOSE);
        bar->AddRight(BOTTOM_BAR_SAVE);
        connect(bar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this, &FullCameraEdit::SlotClose);
        connect(bar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this, &FullCameraEdit::SlotSave);
    }
    cameraTabs = new UlvoTabWidget(leftTabWidget);
    // The camera tabs are the only inner tabs whose changes are announced to the editor
    // beforehand.
    connect(cameraTabs, &UlvoTabWidget::SigBeforeTabChange, this, &FullCameraEdit::SlotDeviceTabBeforeChange);
    recordingTabs = new UlvoTabWidget(leftTabWidget);
    liveviewTabs = new UlvoTabWidget(leftTabWidget);
    optimizationTabs = new UlvoTabWidget(leftTabWidget);
    // GetPage creates the page on this call. One that cannot be made gets no tab, and the others
    // close up in the order listed.
    auto addPages = [this](UlvoTabWidget* tabs, std::initializer_list<std::pair<int, const char*>> list) {
        for (const auto& entry : list) {
            if (CamEditTab* page = GetPage(entry.first)) {
                tabs->addTab(page, TranslateTextKey(entry.second));
                tabs->AddRevertable(page);
            }
        }
    };
    addPages(cameraTabs, {{PAGE_DEVICE, "camera_camera_device"},
                          {PAGE_VIDEO, "camera_camera_video"},
                          {PAGE_DEV_ADV, "camera_camera_advanced"}});
    addPages(recordingTabs, {{PAGE_RECORD, "camera_recording"},
                             {PAGE_STREAM_PROFILE, "camera_profile"},
                             {PAGE_SCHEDULE, "camera_camera_schedule"},
                             {PAGE_REC_ADV, "camera_camera_advanced"}});
    addPages(liveviewTabs, {{PAGE_LIVEVIEW, "tq_common_general"}, {PAGE_LIVEVIEW_ADV, "camera_camera_advanced"}});
    addPages(optimizationTabs,
             {{PAGE_OPTIMIZATION, "tq_common_general"}, {PAGE_OPTIMIZATION_ADV, "camera_camera_advanced"}});
    // The intercom page has no inner tabs and goes into the left bar directly.
    QWidget* intercom = GetPage(PAGE_INTERCOM);
    // Reads the array instead of calling GetPage: addPages has already asked for these three, and
    // an entry still null is skipped.
    for (int page : {int(PAGE_RECORD), int(PAGE_LIVEVIEW), int(PAGE_OPTIMIZATION)}) {
        if (CamEditTab* tab = pages[page])
            tab->installEventFilter(this);
    }

    const bool russian = GetUiLanguage() == QLatin1String("rus");
    leftTabWidget->AddTab(QStringLiteral("CameraTabButton"), GetTextIdByKey("camera_device_setting"), cameraTabs,
                          false);
    leftTabWidget->AddTab(QStringLiteral("RecordingTabButton"), GetTextIdByKey("camera_edit_recording_settings"),
                          recordingTabs, false);
    leftTabWidget->AddTab(QStringLiteral("LiveviewTabButton"), GetTextIdByKey("camera_liveview_setting_header"),
                          liveviewTabs, russian);
    if (intercom)
        leftTabWidget->AddTab(QStringLiteral("IntercomTabButton"), GetTextIdByKey("camera_edit_intercom_settings"),
                              intercom, false);
    leftTabWidget->AddTab(QStringLiteral("OptimizationTabButton"), GetTextIdByKey("camera_edit_optimization"),
                          optimizationTabs, false);
    // Both tabs were added above and are hidden only now, so they keep their place in the order of
    // the left bar.
    if (intercom)
        leftTabWidget->HidePageTab(intercom);
    leftTabWidget->HidePageTab(optimizationTabs);
    box->addWidget(leftTabWidget);

    // Every left page saves through the one group of all pages.
    auto* group = new BasicTabGroup(this);
    // The group's constructor has asked for all twelve pages. They were made while the tabs were
    // filled, so it normally creates none.
    connect(group, &BasicTabGroup::SigSetStatusWidget, this, &FullCameraEdit::SlotSetStatusWidget);
    connect(group, &BasicTabGroup::SigSaved, this, &FullCameraEdit::SlotSaved);
    saveGroup = group;
    // The keys are the pages of the left bar, that is the four tab widgets and the intercom page,
    // not the pages inside the tabs. Lookups must pass what GetCurrentPage of the left bar
    // returns.
    for (QWidget* page : {static_cast<QWidget*>(cameraTabs), static_cast<QWidget*>(recordingTabs),
                          static_cast<QWidget*>(liveviewTabs), intercom, static_cast<QWidget*>(optimizationTabs)}) {
        if (page)
            groupMap.insert(page, saveGroup);
    }

    GetContentWidget()->layout()->addWidget(contentWidget);
    SetTitle(TranslateTextKey("camera_edit_camera"));
    blUIBuilt = true;
}

// Makes a page on its first request and returns the same one from then on. Asking is therefore
// never a pure query: even hiding a field can create its page.
CamEditTab* FullCameraEdit::GetPage(int page)
{
    if (page < 0 || page >= PAGE_COUNT)
        return nullptr;
    // A null result is not remembered, so the maker is asked again on the next call.
    if (!pages[page] && pageMaker) {
        CamEditTab* made = pageMaker(this, page);
        if (made) {
            // The entry stays empty until the maker returns. A page's constructor must not ask the
            // editor for that same page, or a second one would be made.
            pages[page] = made;
            connect(made, &CamEditTab::SigUIInited, this, &FullCameraEdit::SlotPageUIInited);
            connect(made, &CamEditTab::SigSetStatusWidget, this, &FullCameraEdit::SlotSetStatusWidget);
            // Only the record page has the storage signals, whichever maker built it.
            if (auto* record = qobject_cast<RecordEdit*>(made))
                ConnectStorageRequests(record);
        }
    }
    return pages[page];
}

// The save source's page kinds are the editor's page numbers (see CamSaveSource::PAGE).
static_assert(int(CamSaveSource::PAGE_DEVICE) == CamEditCmdLists::PAGE_DEVICE &&
                  int(CamSaveSource::PAGE_VIDEO) == CamEditCmdLists::PAGE_VIDEO &&
                  int(CamSaveSource::PAGE_DEV_ADV) == CamEditCmdLists::PAGE_DEV_ADV &&
                  int(CamSaveSource::PAGE_RECORD) == CamEditCmdLists::PAGE_RECORD &&
                  int(CamSaveSource::PAGE_STREAM_PROFILE) == CamEditCmdLists::PAGE_STREAM_PROFILE &&
                  int(CamSaveSource::PAGE_SCHEDULE) == CamEditCmdLists::PAGE_SCHEDULE &&
                  int(CamSaveSource::PAGE_REC_ADV) == CamEditCmdLists::PAGE_REC_ADV &&
                  int(CamSaveSource::PAGE_LIVEVIEW) == CamEditCmdLists::PAGE_LIVEVIEW &&
                  int(CamSaveSource::PAGE_LIVEVIEW_ADV) == CamEditCmdLists::PAGE_LIVEVIEW_ADV &&
                  int(CamSaveSource::PAGE_INTERCOM) == CamEditCmdLists::PAGE_INTERCOM &&
                  int(CamSaveSource::PAGE_OPTIMIZATION_GENERAL) == CamEditCmdLists::PAGE_OPTIMIZATION &&
                  int(CamSaveSource::PAGE_OPTIMIZATION_ADVANCED) == CamEditCmdLists::PAGE_OPTIMIZATION_ADV,
              "the save source and the editor number their pages alike");

CamStatePage* FullCameraEdit::GetStatePage(PAGE page)
{
    // Null both for a missing page and for one that is not a CamStatePage.
    return dynamic_cast<CamStatePage*>(GetPage(int(page)));
}

// Joins the record page to its three requests in both directions: the page's signals start or
// abort them, and their results come back to the page's slots. The page itself needs to know none
// of the request classes.
void FullCameraEdit::ConnectStorageRequests(RecordEdit* record)
{
    // Children of the tab: a reply after the tab went is dropped with them.
    auto* check = new CheckStorage(record);
    auto* format = new FormatStorage(record);
    auto* estimate = new SpaceEstimater(record);
    // The requests get their editor before any signal is connected, so none can start without it.
    for (CamEditRequest* request : {static_cast<CamEditRequest*>(check), static_cast<CamEditRequest*>(format),
                                    static_cast<CamEditRequest*>(estimate)})
        request->SetCameraEdit(this);
    connect(record, &RecordEdit::SigCheckStorageRequested, check, &CheckStorage::Check);
    connect(record, &RecordEdit::SigFormatStorageRequested, format, &FormatStorage::Format);
    connect(record, &RecordEdit::SigSpaceEstimateRequested, estimate, &SpaceEstimater::Estimate);
    // One cancel signal aborts all three requests, whichever of them is running.
    connect(record, &RecordEdit::SigStorageRequestsCancelled, check, &CamEditRequest::Abort);
    connect(record, &RecordEdit::SigStorageRequestsCancelled, format, &CamEditRequest::Abort);
    connect(record, &RecordEdit::SigStorageRequestsCancelled, estimate, &CamEditRequest::Abort);
    connect(check, &CheckStorage::SigCheckDone, record, &RecordEdit::SlotCheckDone);
    connect(format, &FormatStorage::SigFormatDone, record, &RecordEdit::SlotFormatDone);
    connect(estimate, &SpaceEstimater::SigBeforeEstimate, record, &RecordEdit::SlotBeforeEstimate);
    // The signal carries no text, so the lambda fetches it when the estimate is ready. The record
    // page is the context object, which ends the connection with the page, and the estimate lives
    // as long because it is the page's child.
    connect(estimate, &SpaceEstimater::SigEstimateSuccess, record,
            [record, estimate] { record->SlotEstimateSuccess(estimate->GetSpaceUsageText()); });
    connect(estimate, &SpaceEstimater::SigEstimateFailed, record, &RecordEdit::SlotEstimateFailed);
}

QWidget* FullCameraEdit::PageWidget(int page)
{
    return GetPage(page);
}

// Creating this source does not make it the current one; GetCapInfo decides that. The three
// sources report to the same two slots, so those slots run for a source that is not current as
// well.
UpnpCapInfo* FullCameraEdit::GetUpnpCapInfo()
{
    if (!upnpCap) {
        upnpCap = new UpnpCapInfo(this);
        connect(upnpCap, &CameraCapInfo::SigBeforeRefetch, this, &FullCameraEdit::SlotCapInfoBeforeRefresh);
        connect(upnpCap, &CameraCapInfo::SigRefetch, this, &FullCameraEdit::SlotCapInfoRefreshed);
    }
    return upnpCap;
}

OnvifCapInfo* FullCameraEdit::GetOnvifCapInfo()
{
    // The ONVIF source is made only when asked for, so an editor that never needs it has no such
    // object.
    if (!onvifCap) {
        onvifCap = new OnvifCapInfo(this);
        connect(onvifCap, &CameraCapInfo::SigBeforeRefetch, this, &FullCameraEdit::SlotCapInfoBeforeRefresh);
        connect(onvifCap, &CameraCapInfo::SigRefetch, this, &FullCameraEdit::SlotCapInfoRefreshed);
    }
    return onvifCap;
}

UserDefinedCapInfo* FullCameraEdit::GetUserDefinedCapInfo()
{
    if (!userDefinedCap) {
        // As a child of the editor the source is deleted with it, like the other two.
        userDefinedCap = new UserDefinedCapInfo(this);
        connect(userDefinedCap, &CameraCapInfo::SigBeforeRefetch, this, &FullCameraEdit::SlotCapInfoBeforeRefresh);
        connect(userDefinedCap, &CameraCapInfo::SigRefetch, this, &FullCameraEdit::SlotCapInfoRefreshed);
    }
    return userDefinedCap;
}

QWidget* FullCameraEdit::GetEditor(int index, const QVariantList& options)
{
    // The vendor is looked at only for the video type in add mode; the order of the tests spares
    // the call for every other index. With a user-defined camera the request goes to the device
    // page, otherwise to the video page.
    const bool userVendorAdd = index == EDITOR_VIDEO_TYPE && mode == MODE_ADD && IsCurrentCameraUserDefined();
    const int route = CamEditIndexRoute::ForGet(index, mode, userVendorAdd);
    if (route == CamEditIndexRoute::ROUTE_INVALID) {
        EDIT_LOG(LOG_ERROR, "invalid Index = %d", index);
        return nullptr;
    }
    // An index in a gap of the table and one that the mode does not allow both end here, so a
    // caller must be ready for null.
    if (route == CamEditIndexRoute::ROUTE_UNHANDLED) {
        EDIT_LOG(LOG_ERROR, "unhandled case, Index = %d", index);
        return nullptr;
    }
    CamEditTab* page = GetPage(route);
    // A page that could not be made also gives null, but without a log entry.
    return page ? page->GetEditor(index, options) : nullptr;
}

void FullCameraEdit::SetEditorVisible(int index, bool visible, const QVariantList& options)
{
    // The rules differ from those of GetEditor: in edit mode an index from 154 to 157 has a
    // widget, yet a call to show or hide it is logged as unhandled and dropped.
    const int route = CamEditIndexRoute::ForVisible(index, mode);
    if (route == CamEditIndexRoute::ROUTE_INVALID) {
        EDIT_LOG(LOG_ERROR, "invalid Index = %d", index);
        return;
    }
    if (route == CamEditIndexRoute::ROUTE_UNHANDLED) {
        EDIT_LOG(LOG_ERROR, "unhandled case, Index = %d", index);
        return;
    }
    if (CamEditTab* page = GetPage(route))
        page->SetEditorVisible(index, visible, options);
}

// An empty text means that there is nothing to ask before saving.
QString FullCameraEdit::GetSaveConfirmText()
{
    if (!IsDuplicateIpPort())
        return QString();
    // Once the tabs exist, the question is asked only if the current page's group has changes, so
    // a duplicate that was there before does not bother a user who changed nothing. Before that,
    // the duplicate alone decides.
    if (leftTabWidget) {
        // A page without an entry gives a null group, which counts as unmodified.
        CamEditLeftTabGroup* group = groupMap.value(leftTabWidget->GetCurrentPage());
        if (!group || !group->IsModified())
            return QString();
    }
    return TranslateTextKey("camera_confirm_repeat_cam_ipport_edit");
}

int FullCameraEdit::GetCamIdOnRecServer() const
{
    // Reads the member instead of calling GetCamInfo, so this query does not create the camera
    // info; until something else does, the answer is 0.
    if (!camInfo)
        return 0;
    // A nonzero GetHbId selects the id that the camera has on its recording server. With GetHbId 0
    // and camId 12 the answer is 12.
    return GetHbId() != 0 ? camInfo->GetCamIdOnRecServer() : camId;
}

CamEditCmdExecutor* FullCameraEdit::GetCmdExecutor()
{
    if (!executor) {
        executor = new CamEditCmdExecutor(this);
        // The parameters are read, changed and written back, so values not set here keep what the
        // executor gave them.
        CamEditCmdParams params = executor->GetParams();
        switch (mode) {
        case MODE_ADD:
            params.editorKind = CamEditCmdParams::KIND_ADD;
            break;
        case MODE_EDIT:
            params.editorKind = CamEditCmdParams::KIND_EDIT;
            break;
        case MODE_BATCH_ADD:
            params.editorKind = CamEditCmdParams::KIND_BATCH_ADD;
            break;
        default:
            EDIT_LOG(LOG_ERROR, "Unhandled mode '%d'", mode);
            break;
        }
        // Both sources are copied once, when the executor is made. A later change of either member
        // does not reach the executor through this method and has to be set on it separately.
        params.capSource = capDataSource;
        params.ruleSource = ruleDataSource;
        executor->SetParams(params);
    }
    return executor;
}

CameraVendorInfo* FullCameraEdit::GetVendorInfo()
{
    // Shared by the whole program and not owned by the editor, unlike the other data objects here.
    return GlobalStore::GetCameraVendorInfo();
}

CameraCapInfo* FullCameraEdit::GetCapInfo()
{
    // Until another source is chosen the UPnP one is current, so callers get a capability object
    // even before any data has arrived.
    if (!currentCap)
        currentCap = GetUpnpCapInfo();
    return currentCap;
}

RbCameraSelector* FullCameraEdit::GetRuleEngine()
{
    if (!ruleEngine) {
        ruleEngine = new RbCameraSelector(this);
        // The selector is tied to its editor before anyone can receive it.
        ruleEngine->SetCameraEdit(this);
    }
    return ruleEngine;
}

CamInfo* FullCameraEdit::GetCamInfo() const
{
    // Created on first use, also through this const accessor of the interface.
    auto* self = const_cast<FullCameraEdit*>(this);
    // The info is made empty of any caller's choice, and its two signals are connected before the
    // first caller can start a refresh.
    if (!self->camInfo) {
        self->camInfo = new CamInfo(self, 0);
        connect(camInfo, &CamInfo::SigCamInfoBeforeRefresh, self, &FullCameraEdit::SlotCamInfoBeforeRefresh);
        connect(camInfo, &CamInfo::SigCamInfoRefresh, self, &FullCameraEdit::SlotCamInfoRefresh);
    }
    return camInfo;
}

ShareFolderInfo* FullCameraEdit::GetShareFolderInfo()
{
    if (!shareFolders) {
        shareFolders = new ShareFolderInfo(this);
        // Connected at creation, so the first refresh a caller starts already reaches the slot.
        connect(shareFolders, &ShareFolderInfo::SigRefresh, this, &FullCameraEdit::SlotUpdateShareFolder);
    }
    return shareFolders;
}

IOModuleCap* FullCameraEdit::GetIOModuleCap()
{
    if (!ioModules) {
        ioModules = new IOModuleCap(this);
        // Connected only once, inside the creation branch; outside it each call would add another
        // connection and run the slot several times per refresh.
        connect(ioModules, &IOModuleCap::SigRefreshed, this, &FullCameraEdit::SlotUpdateIOModule);
    }
    return ioModules;
}

// Every failed check is logged and answers true, so a caller sees a change of group only when both
// widgets are known and their groups differ. InitUI enters one group for all left pages, and with
// those entries the answer is true as well.
bool FullCameraEdit::IsSameGroup(QWidget* first, QWidget* second)
{
    if (!first) {
        EDIT_LOG(LOG_ERROR, "first widget for checking same group is null");
        return true;
    }
    if (!second) {
        EDIT_LOG(LOG_ERROR, "second widget for checking same group is null");
        return true;
    }
    if (!groupMap.contains(first)) {
        EDIT_LOG(LOG_ERROR, "first widget not found in group hash");
        return true;
    }
    if (!groupMap.contains(second)) {
        EDIT_LOG(LOG_ERROR, "second widget not found in group hash");
        return true;
    }
    return groupMap.value(first) == groupMap.value(second);
}

UlvoRevertable* FullCameraEdit::GetGroupRevertable(QWidget* page)
{
    if (!page) {
        EDIT_LOG(LOG_ERROR, "widget for getting group revertable is null");
        return nullptr;
    }
    // An inner page such as the video page is not a key, only the tab widget around it, so passing
    // the inner page gives null.
    if (!groupMap.contains(page)) {
        EDIT_LOG(LOG_ERROR, "widget not found in group hash");
        return nullptr;
    }
    return groupMap.value(page);
}

QString FullCameraEdit::GetHelpPage()
{
    // Before InitUI there is no left bar, and the help page is then an empty text.
    QWidget* current = leftTabWidget ? leftTabWidget->GetCurrentPage() : nullptr;
    while (current) {
        // Walks inward until it meets a page that knows its help page. With the camera tabs in
        // front, the first round finds only a tab widget and steps to its current tab, and the
        // second round answers with that page. A left page without inner tabs can answer in the
        // first round.
        if (auto* page = dynamic_cast<CameraEditPage*>(current))
            return GetHelpPageId(PW_CAMERA, page->GetHelpPage());
        auto* tabs = qobject_cast<QTabWidget*>(current);
        // A widget that is neither a help page nor a tab widget sets this to null and ends the
        // loop with an empty result.
        current = tabs ? tabs->currentWidget() : nullptr;
    }
    return QString();
}
