/*
 * Lets the user set up, try out and save the live view analytics of one camera. Launch opens a
 * window or raises the camera's existing one; the camera data then loads into m_baseline, the form
 * is filled from it and the preview starts playing. Edits go straight to the preview, while
 * m_baseline keeps the last loaded or saved values, so reset, the dirty test and the type rules
 * compare against it. Saving sends the form to the recording server, and only a successful reply
 * moves the form into m_baseline and calls the saved hook.
 */
#include "main/app/Camera/Analytics/AnalyticsApp.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/PreviewPlayer/PreviewCameraRequests.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Region given to the preview when loitering is chosen and the stored type is another one.
// Loitering shows no zone panel, so the user cannot draw a region for it.
const QString AnalyticsApp::kLoiteringRegion = QStringLiteral("2500,2485,7500,2485,7500,7485,2500,7485,");

namespace {
constexpr int kColumnWidth = 220;
constexpr int kLoitering = 6;
constexpr int kForeignObject = 3;
// The position is the type number: InitSettingFields stores the index as the entry's data. Moving
// an entry would change the type that is saved, and kForeignObject (3) and kLoitering (6) would
// point at the wrong texts.
const char* const kTypeKeys[] = {"tq_common_common_none",
                                 "smartsearch_search_type_motion",
                                 "smartsearch_search_type_missing_object",
                                 "smartsearch_search_type_foreign_object",
                                 "smartsearch_search_type_occlusion",
                                 "smartsearch_search_type_focus_lost",
                                 "smartsearch_search_type_loitering_detection"};
const char* const kSensKeys[] = {"smartsearch_sensitivity_low", "smartsearch_sensitivity_medium",
                                 "smartsearch_sensitivity_high"};
// Each value is both the number shown in the entry and the data that is saved, so data and index
// differ: index 5 holds size 10.
const int kObjSizes[] = {1, 2, 3, 4, 5, 10, 20, 25};
const int kDwellTimes[] = {5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
// These values are the button ids in the zone group, the positions in the icon and tooltip lists,
// and the operation handed to the preview, so the lists must keep this order.
enum ZoneOperation { ZONE_ADD = 0, ZONE_DELETE = 1, ZONE_SELECT_ALL = 2, ZONE_CLEAR = 3 };

// Holds guarded pointers and does not own the windows; an entry turns null when its window is
// destroyed.
QList<QPointer<AnalyticsApp>>& AnalyticsWindows()
{
    static QList<QPointer<AnalyticsApp>> windows;
    return windows;
}

AnalyticsSavedHook& SavedHook()
{
    static AnalyticsSavedHook hook;
    return hook;
}

// The three show flags are not copied. They reach the preview as a mode when a simulation starts.
TileAnalyticsSetting ToTileSetting(const AnalyticsInfo& info)
{
    TileAnalyticsSetting setting;
    setting.Enabled = info.flag ? 1 : 0;
    setting.DwellSec = info.dwellTime;
    setting.ObjectSize = info.objSize;
    setting.Extra = info.direction;
    setting.Sensitivity = info.sens;
    setting.Type = info.type;
    setting.strRegion = info.region;
    return setting;
}

// The fallback is for a stored value that the list does not offer, such as a dwell time of 12.
// Callers pass the data of the list's first entry: 0 for sensitivity and type, 1 for object size,
// 5 for dwell time.
void SelectOrFirst(UlvoComboBox* box, int value, int fallback)
{
    box->SetCurrentByData(value, fallback);
    box->Commit();
}
} // namespace

// The check tells whether a hook has been set, not whether it works.
ULVO_REGISTER_HOOK("SetAnalyticsSavedHook", [] { return bool(SavedHook()); });

// There is one hook for the whole program: a new one replaces the old one, and an empty one turns
// the notification off.
void SetAnalyticsSavedHook(AnalyticsSavedHook hook)
{
    SavedHook() = std::move(hook);
}

// Skips entries whose window is gone. The plain pointers returned are not guarded, so use them at
// once and do not keep them.
QList<AnalyticsApp*> AnalyticsApp::OpenWindows()
{
    QList<AnalyticsApp*> out;
    for (const QPointer<AnalyticsApp>& window : AnalyticsWindows())
        if (window)
            out.append(window.data());
    return out;
}

AnalyticsApp* AnalyticsApp::Launch(QWidget* owner, int camId, const QString& camName)
{
    const QList<AnalyticsApp*> open = OpenWindows();
    // Looked up before the limit is tested, so a camera that already has a window can be raised
    // even when no further window may open.
    for (AnalyticsApp* window : open)
        if (window->m_nCamId == camId) {
            RaiseHostDesktopWin(window);
            return window;
        }
    // Callers get null here and must be ready for it. The message belongs to the main widget if
    // there is one, else to the owner.
    if (open.size() >= MAX_WINDOWS) {
        QWidget* main = GetHostMainWidget();
        ShowMsgBox(main ? static_cast<QObject*>(main) : owner, TranslateTextKey("desktop_app_cnt_limit"), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* window = new AnalyticsApp;
    window->SetToolTipText(TranslateTextKey("tq_common_common_liveview_analytics") + QStringLiteral(" - ") + camName);
    // The id must be set before LoadCamData, which builds its request from it. The name must be
    // set before Retranslate, which runs a second time here because the constructor's run had no
    // name for the title.
    window->m_nCamId = camId;
    window->m_strCamName = camName;
    window->LoadCamData();
    window->Retranslate();
    window->SetStickToWin(owner);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    window->show();
    return window;
}

AnalyticsApp::AnalyticsApp() : UlvoWindow(Json::Value())
{
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x02);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("Camera"), QStringLiteral("LiveviewAnalytics")),
                   TranslateTextKey("tq_common_common_liveview_analytics"), false);
    SetIcon(GetAppIconPath(1, QStringLiteral("Camera"), QStringLiteral("LiveviewAnalytics")));
    // The order matters: the bottom bar buttons must exist before InitConnections looks them up,
    // and Retranslate writes to labels and buttons that InitUi creates.
    InitUi();
    AddRight(BOTTOM_BAR_RESET);
    AddRight(BOTTOM_BAR_SAVE);
    InitConnections();
    Retranslate();
    AnalyticsWindows().append(this);
}

AnalyticsApp::~AnalyticsApp()
{
    if (m_pPreview)
        m_pPreview->ClearMessage();
    // Guarded pointers are cleared only in the base class destructors, which run later, so the
    // window has to take out its own entry. The second call sweeps out entries that are already
    // null.
    AnalyticsWindows().removeAll(QPointer<AnalyticsApp>(this));
    AnalyticsWindows().removeAll(QPointer<AnalyticsApp>());
}

QString AnalyticsApp::GetHelpPage()
{
    return GetHelpPageIdForApplication(CAMERA_APP_TYPE, QStringLiteral("LiveviewAnalytics"),
                                       QStringLiteral("liveview_analytics.html"));
}

void AnalyticsApp::InitUi()
{
    setFixedSize(756, 505);
    QWidget* settings = InitSettingFields();
    // Creates the zone and display panels as members, so it must run before the left column adds
    // them.
    InitZonePanels();
    QWidget* simulation = InitSimulationArea();
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(settings);
    left->addSpacing(4);
    left->addWidget(m_pZonePanel);
    left->addSpacing(8);
    left->addWidget(m_pDisplayPanel);
    left->addStretch();
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addLayout(left, 1);
    row->addWidget(simulation, 2);
    AddContentLayout(row);
    if (QLayout* layout = GetContentWidget() ? GetContentWidget()->layout() : nullptr)
        layout->setContentsMargins(0, 0, 16, 0);
}

QWidget* AnalyticsApp::InitSettingFields()
{
    m_pSettings = new QWidget(this);
    m_pSettings->setFixedWidth(kColumnWidth);
    auto* column = new QVBoxLayout(m_pSettings);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_pTypeLabel = new QLabel(m_pSettings);
    m_pType = new UlvoComboBox(m_pSettings);
    // Type and sensitivity use the index as data, so for these two lists index and saved value are
    // the same.
    for (int type = 0; type < 7; ++type)
        m_pType->AddItem(TranslateTextKey(kTypeKeys[type]), type);
    m_pSensLabel = new QLabel(m_pSettings);
    m_pSens = new UlvoComboBox(m_pSettings);
    for (int sens = 0; sens < 3; ++sens)
        m_pSens->AddItem(TranslateTextKey(kSensKeys[sens]), sens);
    m_pObjSizeLabel = new QLabel(m_pSettings);
    m_pObjSize = new UlvoComboBox(m_pSettings);
    for (int size : kObjSizes)
        m_pObjSize->AddItem(
            TranslateTextKey("smartsearch_sub_object_size").replace(QStringLiteral("{0}"), QString::number(size)),
            size);
    m_pDwellLabel = new QLabel(m_pSettings);
    m_pDwell = new UlvoComboBox(m_pSettings);
    for (int seconds : kDwellTimes)
        m_pDwell->AddItem(QString::number(seconds), seconds);
    const QList<QPair<QLabel*, UlvoComboBox*>> rows = {
        {m_pTypeLabel, m_pType}, {m_pSensLabel, m_pSens}, {m_pObjSizeLabel, m_pObjSize}, {m_pDwellLabel, m_pDwell}};
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            column->addSpacing(6);
        column->addWidget(rows.at(i).first);
        column->addWidget(rows.at(i).second);
    }
    return m_pSettings;
}

void AnalyticsApp::InitZonePanels()
{
    m_pZonePanel = new UlvoFieldSet(this);
    m_pZonePanel->setFixedWidth(kColumnWidth);
    auto* zone = new QWidget(m_pZonePanel);
    zone->setFixedWidth(kColumnWidth);
    auto* grid = new QGridLayout(zone);
    grid->setContentsMargins(0, 8, 0, 8);
    m_pZoneGroup = new QButtonGroup(this);
    // Exclusive applies to the checkable buttons, add and delete: one of them stays chosen. Select
    // all and clear are not checkable, so clicking them leaves that choice alone.
    m_pZoneGroup->setExclusive(true);
    static const char* const kZoneIcons[4] = {"add", "delete", "select_all", "clean"};
    for (int i = 0; i < 4; ++i) {
        m_pZoneButtons[i] = new UlvoButton(zone);
        m_pZoneButtons[i]->setCheckable(i == ZONE_ADD || i == ZONE_DELETE);
        // The chosen drawing operation stays lit; the one-shot operations look pressed.
        m_pZoneButtons[i]->SetIconDelegate(new UlvoButtonIconDelegate(
            QStringLiteral(":/gui/images/%x/SelectPanel/icon_btn_") + QLatin1String(kZoneIcons[i]) +
                QStringLiteral("_%1.png"),
            Qt::AlignCenter, m_pZoneButtons[i]->isCheckable() ? QStringLiteral("hover") : QStringLiteral("pressed"),
            {}));
        // The id equals the ZoneOperation value, which lets SlotSetZoneOperation pass it on
        // unchanged. In the grid, id 2 lands in row 1, column 0 (2 / 2 and 2 % 2).
        m_pZoneGroup->addButton(m_pZoneButtons[i], i);
        grid->addWidget(m_pZoneButtons[i], i / 2, i % 2);
    }
    m_pZoneButtons[ZONE_ADD]->setChecked(true);
    m_pZonePanel->SetContentWidget(zone);
    connect(m_pZoneGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &AnalyticsApp::SlotSetZoneOperation);

    m_pDisplayPanel = new UlvoFieldSet(this);
    m_pDisplayPanel->setFixedWidth(kColumnWidth);
    auto* display = new QWidget(m_pDisplayPanel);
    display->setFixedWidth(kColumnWidth);
    auto* checks = new QVBoxLayout(display);
    checks->setContentsMargins(0, 8, 0, 8);
    // The loop variable is a reference to the pointer, so each new box is stored in the member
    // array and not in a copy.
    for (UlvoWordWrapCheckBox*& box : m_pShow) {
        box = new UlvoWordWrapCheckBox(display);
        checks->addWidget(box);
    }
    m_pDisplayPanel->SetContentWidget(display);
}

QWidget* AnalyticsApp::InitSimulationArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("AnalyticsSimulationWidget"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(12, 12, 12, 22);
    column->setSpacing(0);
    m_pPlayerFrame = new QWidget(area);
    m_pPlayerFrame->setObjectName(QStringLiteral("PlayerWidget"));
    m_pPlayerFrame->setFixedSize(460, 340);
    m_pPreview = new AnalyticsPlayerWin(m_pPlayerFrame);
    // The player is 2 pixels smaller than its 460 by 340 frame and starts at 1, 1, which leaves a
    // border of 1 pixel on each side.
    m_pPreview->setGeometry(1, 1, 458, 338);
    m_pSimulation = new UlvoButton(area);
    m_pSimulation->setCheckable(true);
    m_pSimulation->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addWidget(m_pPlayerFrame);
    column->addWidget(m_pSimulation, 0, Qt::AlignHCenter);
    return area;
}

// Must run after InitUi has filled the combo boxes. Adding the first entry to a combo box selects
// it and emits currentIndexChanged, and the slots use the preview, which is created after the
// boxes.
void AnalyticsApp::InitConnections()
{
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &AnalyticsApp::SlotClose);
    if (QPushButton* reset = GetButton(BOTTOM_BAR_RESET))
        connect(reset, &QPushButton::clicked, this, &AnalyticsApp::SlotReset);
    if (QPushButton* save = GetButton(BOTTOM_BAR_SAVE))
        connect(save, &QPushButton::clicked, this, &AnalyticsApp::SlotSave);
    connect(m_pSimulation, &QAbstractButton::clicked, this, &AnalyticsApp::SlotSimulationClicked);
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AnalyticsApp::SlotTypeChanged);
    connect(m_pSens, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AnalyticsApp::SlotSensitivityChanged);
    connect(m_pObjSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AnalyticsApp::SlotObjSizeChanged);
    connect(m_pDwell, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AnalyticsApp::SlotDwellTimeChanged);
    connect(m_pPreview, &AnalyticsPlayerWin::SigEnableAllBtn, this, &AnalyticsApp::SlotEnableAllBtn);
}

void AnalyticsApp::Retranslate()
{
    SetTitle(TranslateTextKey("tq_common_common_liveview_analytics") + QStringLiteral(" - ") + m_strCamName);
    GetBottomBar()->RetranslateButtons();
    m_pTypeLabel->setText(TranslateTextKey("liveview_analytics_analytics_type") + QLatin1Char(':'));
    m_pSensLabel->setText(TranslateTextKey("liveview_analytics_sensitivity") + QLatin1Char(':'));
    m_pObjSizeLabel->setText(TranslateTextKey("liveview_analytics_object_size") + QLatin1Char(':'));
    m_pDwellLabel->setText(
        QStringLiteral("%1 (%2):")
            .arg(TranslateTextKey("smartsearch_dwell_time"), TranslateTextKey("tq_common_common_second")));
    m_pZonePanel->SetTitle(TranslateTextKey("liveview_analytics_detection_zone"));
    m_pDisplayPanel->SetTitle(TranslateTextKey("tq_common_common_action"));
    const char* const tips[] = {"tq_common_common_add", "tq_common_common_delete", "liveview_analytics_select_all",
                                "liveview_analytics_clear_all"};
    for (int i = 0; i < 4; ++i)
        m_pZoneButtons[i]->setToolTip(TranslateTextKey(tips[i]));
    m_pSimulation->SetElidedText(TranslateTextKey("liveview_analytics_simulation"));
    m_pShow[0]->SetText(TranslateTextKey("liveview_analytics_show_tracking"));
    m_pShow[1]->SetText(TranslateTextKey("liveview_analytics_display_tracking_lines"));
    m_pShow[2]->SetText(TranslateTextKey("liveview_analytics_display_virtual_zones"));
}

// 0 is the tracking frame, 1 the tracking lines, 2 the virtual zones; any other number gives null.
UlvoWordWrapCheckBox* AnalyticsApp::GetShowBox(int which) const
{
    return which >= 0 && which < 3 ? m_pShow[which] : nullptr;
}

// A box without a selection counts as 0, so callers need no test of their own.
int AnalyticsApp::BoxValue(UlvoComboBox* box) const
{
    return box->currentIndex() >= 0 ? box->CurrentDataToInt() : 0;
}

// Only tests whether the members can be read; the values are dropped, and LoadCamDataDone takes
// them from the parsed media info instead. A reply without a camera is tested as an empty object.
bool AnalyticsApp::AnalyticsMembersReadable(const Json::Value& data)
{
    const Json::Value cameras = data.isObject() ? data["cameras"] : Json::Value();
    // The reader reads the record in place: it must outlive the reader.
    const Json::Value camera = cameras.isArray() && !cameras.empty() ? cameras[0] : Json::Value(Json::objectValue);
    UlvoMemberReader read(camera);
    for (const char* flag : {"analyticsFrame", "analyticsLine", "analyticsVirtualFence"})
        read.Bool(flag, false);
    for (const char* number :
         {"analyticsDwellTime", "analyticsObjSize", "analyticsDirection", "analyticsSens", "analyticsType"})
        read.Int(number, 0);
    read.Text("analyticsRegion", false);
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::CAMERA, "camera analytics settings", read);
    return read.IsReadable();
}

void AnalyticsApp::LoadCamData()
{
    Json::Value params = MakeCameraCapParams(m_nCamId);
    params["liveviewAnalytics"] = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0, params,
               MakeCustomCallback(this, &AnalyticsApp::LoadCamDataDone));
    // The mask and the status stay until the reply, so each way out of LoadCamDataDone has to
    // remove the mask and replace or clear the status.
    SlotMask(false);
    GetBottomBar()->ShowStatusByCode(513);
}

void AnalyticsApp::LoadCamDataDone(bool success, const Json::Value& data)
{
    if (!success) {
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
        m_pPreview->ShowLoading(false);
        return;
    }
    // Every analytics member goes back with a save: one read as its default would replace
    // the camera's setting.
    m_blUnreadable = !AnalyticsMembersReadable(data);
    // The flag also makes SlotSave refuse, since m_baseline was not filled from this reply.
    if (m_blUnreadable) {
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
        SlotUnmask();
        m_pPreview->ShowLoading(false);
        return;
    }
    m_camera = FillMediaInfoFromCamJson(data);
    // m_baseline has to be complete before ResetToDefault, which fills the form from it.
    m_baseline.showFrame = m_camera.blAnalyticsFrame;
    m_baseline.showLine = m_camera.blAnalyticsLine;
    m_baseline.showVirtualFence = m_camera.blAnalyticsVirtualFence;
    m_baseline.dwellTime = m_camera.AnalyticsDwellTime;
    m_baseline.objSize = m_camera.AnalyticsObjSize;
    m_baseline.direction = m_camera.AnalyticsDirection;
    m_baseline.sens = m_camera.AnalyticsSens;
    m_baseline.type = m_camera.AnalyticsType;
    m_baseline.region = m_camera.strAnalyticsRegion;
    ResetToDefault();
    m_pPreview->Play(m_camera);
    SlotUnmask();
    GetBottomBar()->ClearStatusAfter(0);
}

void AnalyticsApp::ResetToDefault()
{
    ApplySettings(m_baseline);
}

void AnalyticsApp::ApplySettings(const AnalyticsInfo& info)
{
    // These three are set before the type, because SlotTypeChanged reads them to build the
    // preview's setting.
    SelectOrFirst(m_pSens, info.sens, 0);
    SelectOrFirst(m_pObjSize, info.objSize, 1);
    SelectOrFirst(m_pDwell, info.dwellTime, 5);
    m_pShow[0]->GetCheckBox()->setChecked(info.showFrame);
    m_pShow[1]->GetCheckBox()->setChecked(info.showLine);
    m_pShow[2]->GetCheckBox()->setChecked(info.showVirtualFence);
    // Remembered because Qt emits currentIndexChanged only for a real change. Reloading the type
    // already shown would otherwise skip SlotTypeChanged, which decides what is visible and
    // enabled.
    const int before = m_pType->currentIndex();
    SelectOrFirst(m_pType, info.type, 0);
    // The type's rules also hold when the selection did not change.
    if (m_pType->currentIndex() == before)
        SlotTypeChanged();
    // Sent last, so the complete setting replaces the partial ones the slots above have passed on,
    // including the region.
    m_pPreview->SetAnalyticsSetting(ToTileSetting(info));
}

// Takes the saved form as the new point of comparison. The direction is left alone because the
// form has no field for it.
void AnalyticsApp::Commit()
{
    m_baseline.showFrame = m_pShow[0]->GetCheckBox()->isChecked();
    m_baseline.showLine = m_pShow[1]->GetCheckBox()->isChecked();
    m_baseline.showVirtualFence = m_pShow[2]->GetCheckBox()->isChecked();
    m_baseline.dwellTime = BoxValue(m_pDwell);
    m_baseline.objSize = BoxValue(m_pObjSize);
    m_baseline.sens = BoxValue(m_pSens);
    m_baseline.type = BoxValue(m_pType);
    m_baseline.region = m_pPreview->GetRegionString();
}

bool AnalyticsApp::IsDirty()
{
    // Without a playing preview the form counts as unchanged, so SlotClose closes without asking.
    if (!m_pPreview->IsPlaying())
        return false;
    if (m_pShow[0]->GetCheckBox()->isChecked() != m_baseline.showFrame ||
        m_pShow[1]->GetCheckBox()->isChecked() != m_baseline.showLine ||
        m_pShow[2]->GetCheckBox()->isChecked() != m_baseline.showVirtualFence ||
        BoxValue(m_pDwell) != m_baseline.dwellTime || BoxValue(m_pSens) != m_baseline.sens ||
        BoxValue(m_pType) != m_baseline.type || m_pPreview->IsRegionChanged())
        return true;
    // The object size counts only while its box is shown, which is for type 3. A different value
    // in the hidden box is no change the user can see.
    if (m_pObjSize->isHidden())
        return false;
    return BoxValue(m_pObjSize) != m_baseline.objSize;
}

// Applies the rules of the chosen type to the form and passes the resulting setting to the
// preview. It runs on a new selection and, through ApplySettings, also when the form is filled.
void AnalyticsApp::SlotTypeChanged()
{
    const int type = BoxValue(m_pType);
    const bool changed = type != m_baseline.type;
    // Another type than the stored one starts with fixed values; going back restores the stored
    // ones. With type 1 stored and the frame off, choosing 6 turns frame and zones on and lines
    // off, and choosing 1 again turns the frame off.
    m_pShow[0]->GetCheckBox()->setChecked(changed ? true : m_baseline.showFrame);
    m_pShow[1]->GetCheckBox()->setChecked(changed ? false : m_baseline.showLine);
    m_pShow[2]->GetCheckBox()->setChecked(changed ? true : m_baseline.showVirtualFence);
    // Only types 1 to 3 let the user draw a zone. The value is kept because a simulation hides the
    // panel and has to know whether to show it again.
    m_blZonePanelVisible = type >= 1 && type <= 3;
    m_pSens->setEnabled(type != 0);
    m_pShow[0]->setEnabled(type != 0);
    m_pObjSizeLabel->setVisible(type == kForeignObject);
    m_pObjSize->setVisible(type == kForeignObject);
    m_pDwellLabel->setVisible(type == kLoitering);
    m_pDwell->setVisible(type == kLoitering);
    m_pShow[1]->setVisible(type == 2 || type == 3 || type == kLoitering);
    m_pShow[2]->setVisible(type == kLoitering);
    m_pZonePanel->setVisible(m_blZonePanelVisible);
    m_pDisplayPanel->show();
    m_pSimulation->setEnabled(type != 0);
    AnalyticsInfo info;
    info.dwellTime = BoxValue(m_pDwell);
    info.objSize = BoxValue(m_pObjSize);
    info.sens = BoxValue(m_pSens);
    info.direction = m_baseline.direction;
    info.type = type;
    info.showFrame = m_pShow[0]->GetCheckBox()->isChecked();
    info.showLine = m_pShow[1]->GetCheckBox()->isChecked();
    info.showVirtualFence = m_pShow[2]->GetCheckBox()->isChecked();
    // The stored region belongs to the stored type. Loitering gets its fixed region, and other
    // types start with none, so for types 1 to 3 the user has to draw one.
    if (type == m_baseline.type)
        info.region = m_baseline.region;
    else if (type == kLoitering)
        info.region = kLoiteringRegion;
    m_pPreview->SetAnalyticsSetting(ToTileSetting(info));
    // Read by ZoneMissing before a simulation or a save.
    m_blZoneNeeded = type >= 1 && type <= 3;
    m_blObjSizeNeeded = type == kForeignObject;
}

// Locks the fields during a simulation or while the preview is not ready. Sensitivity and frame
// stay off for type 0 even when the rest is enabled. The zone panel is not handled here; callers
// show or hide it.
void AnalyticsApp::EnableControls(bool enabled)
{
    const int type = BoxValue(m_pType);
    m_pType->setEnabled(enabled);
    m_pObjSize->setEnabled(enabled);
    m_pDwell->setEnabled(enabled);
    m_pShow[1]->setEnabled(enabled);
    m_pShow[2]->setEnabled(enabled);
    m_pSens->setEnabled(enabled && type != 0);
    m_pShow[0]->setEnabled(enabled && type != 0);
}

void AnalyticsApp::SlotEnableAllBtn(bool blEnable)
{
    if (blEnable) {
        // A repeated enable signal is ignored, because SlotReset would throw away the user's
        // edits. Only the first enable after a disable, with the preview playing, resets the form.
        if (!m_pPreview->IsPlaying() || m_blPreviewEnabled)
            return;
        SlotReset();
    } else {
        EnableControls(false);
    }
    m_blPreviewEnabled = blEnable;
}

void AnalyticsApp::SlotReset()
{
    if (!m_pPreview->IsPlaying())
        return;
    // The simulation is stopped before the stored setting goes back to the preview.
    m_pPreview->StopAnalytics();
    ResetToDefault();
    // setChecked does not emit clicked, so SlotSimulationClicked does not run again from here.
    m_pSimulation->setChecked(false);
    m_pZonePanel->setVisible(m_blZonePanelVisible);
    // Comes after ResetToDefault because it reads the type from the form: with a stored type of 0,
    // sensitivity and frame must stay disabled.
    EnableControls(true);
}

void AnalyticsApp::SlotSensitivityChanged()
{
    m_pPreview->SetSensitivity(BoxValue(m_pSens));
}

void AnalyticsApp::SlotObjSizeChanged()
{
    m_pPreview->SetObjectSize(BoxValue(m_pObjSize));
}

void AnalyticsApp::SlotDwellTimeChanged()
{
    m_pPreview->SetDwellTime(BoxValue(m_pDwell));
}

void AnalyticsApp::SlotSetZoneOperation(QAbstractButton* pButton)
{
    const int id = m_pZoneGroup->id(pButton);
    // The group gives -1 for a button it does not know, which is treated as add.
    m_pPreview->SetZoneOperation(id >= 0 ? id : ZONE_ADD);
}

// Type 3 needs both a region and an object size, types 1 and 2 only a region, and types 0 and 6
// neither.
bool AnalyticsApp::ZoneMissing()
{
    return (m_blZoneNeeded && !m_pPreview->HasRegion()) || (m_blObjSizeNeeded && !m_pPreview->HasObjectSize());
}

void AnalyticsApp::ShowSetZoneMessage()
{
    // The click has already switched the button on, so it is switched off again because no
    // simulation starts. After a failed save attempt this also unticks it.
    m_pSimulation->setChecked(false);
    ShowMsgBox(this, TranslateTextKey("smartsearch_alert_set_zone"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

// A checkable button changes state before it emits clicked, so isChecked tells what the user wants
// now: on starts the simulation, off stops it.
void AnalyticsApp::SlotSimulationClicked()
{
    if (!m_pPreview->IsPlaying())
        return;
    if (ZoneMissing()) {
        ShowSetZoneMessage();
        return;
    }
    if (m_pSimulation->isChecked()) {
        // Each display option adds its own bit, so the sum is unambiguous: frame and virtual zones
        // without lines give 2 + 8 = 10.
        int mode = 0;
        if (m_pShow[0]->GetCheckBox()->isChecked())
            mode += 2;
        if (m_pShow[1]->GetCheckBox()->isChecked())
            mode += 4;
        if (m_pShow[2]->GetCheckBox()->isChecked())
            mode += 8;
        m_pPreview->SetAnalyticsMode(mode);
        m_pPreview->StartAnalytics();
    } else {
        m_pPreview->StopAnalytics();
    }
    // The form is locked while the simulation runs. The zone panel comes back afterwards only for
    // types that have one.
    EnableControls(!m_pSimulation->isChecked());
    m_pZonePanel->setVisible(!m_pSimulation->isChecked() && m_blZonePanelVisible);
}

Json::Value AnalyticsApp::MakeSaveParams()
{
    Json::Value params(Json::objectValue);
    params["action"] = "save";
    // The setting is stored by the recording server that holds the camera, which knows it by
    // its own id (the record's CamId); the logged-in server's id names another camera there.
    params["camId"] = m_camera.CamId;
    params["type"] = BoxValue(m_pType);
    params["showFrame"] = m_pShow[0]->GetCheckBox()->isChecked();
    params["showLine"] = m_pShow[1]->GetCheckBox()->isChecked();
    params["showVirtualFence"] = m_pShow[2]->GetCheckBox()->isChecked();
    params["sens"] = BoxValue(m_pSens);
    params["dwellTime"] = BoxValue(m_pDwell);
    // The form has no field for the direction, so the loaded value is sent back unchanged to keep
    // it from being lost.
    params["direction"] = m_baseline.direction;
    params["objSize"] = BoxValue(m_pObjSize);
    // The region comes from the preview, where the user draws it, and not from m_baseline.
    params["region"] = m_pPreview->GetRegionString().toStdString();
    return params;
}

void AnalyticsApp::SlotSave()
{
    // Tested first: after an unreadable reply the form does not hold the camera's settings, and a
    // save would overwrite them.
    if (m_blUnreadable) {
        GetBottomBar()->ShowWarningStatus(TranslateTextKey("tq_common_error_system"), 0);
        return;
    }
    if (ZoneMissing()) {
        ShowSetZoneMessage();
        return;
    }
    if (!IsDirty()) {
        GetBottomBar()->ShowStatusByCode(257);
        return;
    }
    GetBottomBar()->ShowStatusByCode(514);
    // HBId selects the server that receives the request and must go together with the CamId in the
    // parameters, since that id is valid on that server only.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Analytics.Setting"), QStringLiteral("Save"), 1, m_camera.HBId,
               MakeSaveParams(), MakeCustomCallback(this, &AnalyticsApp::SaveSettingDone));
}

void AnalyticsApp::SaveSettingDone(bool success, const Json::Value& data)
{
    // A failed save is not "nothing changed": the server's error is shown, the form keeps its
    // values for another try.
    if (!success) {
        GetBottomBar()->ClearStatusAfter(0);
        ShowErrorMsgBox(this, data);
        return;
    }
    GetBottomBar()->ShowStatusByCode(1025);
    // Commit has to come before ResetToDefault, which would otherwise put the old values back into
    // the form. The reset then also sends the saved setting to the preview.
    Commit();
    ResetToDefault();
    // Runs last, because it passes on m_baseline, which holds the saved values only after Commit.
    NotifyLiveViews();
}

void AnalyticsApp::NotifyLiveViews()
{
    // Both camera ids are passed, the one on the recording server and the one the window was
    // opened with, so the receiver can match a view by either.
    if (SavedHook())
        SavedHook()(m_camera.HBId, m_camera.CamId, m_nCamId, m_baseline);
}

void AnalyticsApp::SlotClose()
{
    // The question appears only when there are changes to lose. Any answer but Yes leaves the
    // window open with the form untouched.
    if (!IsDirty()) {
        close();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}
